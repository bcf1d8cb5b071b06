#pragma once

#include <cmath>
#include <optional>

#include <glm/gtc/quaternion.hpp>

namespace slipway {

// The rotation that points +Z along `offset`, with +Y as the up hint. Nothing for an offset that
// gives no direction.
inline std::optional<glm::quat> LookRotation(glm::dvec3 offset) {
  const double distance = glm::length(offset);
  if (!std::isnormal(distance)) return {};
  const double level = std::sqrt(offset.x * offset.x + offset.z * offset.z);

  // A turn about the up axis, then a tilt. Each is the (cosine, sine) of half its angle, up to a
  // factor, in the form that cannot cancel to zero. Straight up or down, any turn will do.
  const glm::dvec2 turn = level == 0      ? glm::dvec2(1, 0)
                          : offset.z >= 0 ? glm::dvec2(level + offset.z, offset.x)
                                          : glm::dvec2(offset.x, level - offset.z);
  const glm::dvec2 tilt(distance + level, -offset.y);
  return glm::quat(glm::normalize(
      glm::dquat(turn.x * tilt.x, turn.x * tilt.y, turn.y * tilt.x, -turn.y * tilt.y)));
}

}  // namespace slipway
