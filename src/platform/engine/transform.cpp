#include "platform/engine/transform.h"

#include <cmath>

namespace slipway {

glm::vec3 Transform::PositionThroughParents() const {
  return parent->Position() + parent->Rotation() * localPosition;
}

glm::quat Transform::Rotation() const {
  return parent ? parent->Rotation() * localRotation : localRotation;
}

void Transform::Rotate(glm::vec3 degrees) {
  localRotation = glm::normalize(localRotation * glm::quat(glm::radians(degrees)));
}

void Transform::LookAt(const Transform& target) {
  const glm::dvec3 offset(target.Position() - Position());
  const double distance = glm::length(offset);
  if (!std::isnormal(distance)) return;
  const double level = std::sqrt(offset.x * offset.x + offset.z * offset.z);

  // A turn about the up axis, then a tilt. Each is the (cosine, sine) of half its angle, up to a
  // factor, in the form that cannot cancel to zero. Straight up or down, any turn will do.
  const glm::dvec2 turn = level == 0      ? glm::dvec2(1, 0)
                          : offset.z >= 0 ? glm::dvec2(level + offset.z, offset.x)
                                          : glm::dvec2(offset.x, level - offset.z);
  const glm::dvec2 tilt(distance + level, -offset.y);
  const glm::quat rotation(glm::normalize(
      glm::dquat(turn.x * tilt.x, turn.x * tilt.y, turn.y * tilt.x, -turn.y * tilt.y)));
  localRotation = parent ? glm::inverse(parent->Rotation()) * rotation : rotation;
}

void Transform::Detach() {
  localPosition = Position();
  localRotation = Rotation();
  parent = nullptr;
}

}  // namespace slipway
