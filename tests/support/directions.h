#pragma once

#include <glm/geometric.hpp>
#include <gmock/gmock.h>

namespace slipway::test {

// Matches a unit vector along (x, y, z). NaN never matches.
MATCHER_P3(PointsAlong, x, y, z, "") {
  *result_listener << "it is " << arg.x << ", " << arg.y << ", " << arg.z;
  return glm::distance(arg, glm::normalize(glm::vec3(x, y, z))) < 1e-4F;
}

}  // namespace slipway::test
