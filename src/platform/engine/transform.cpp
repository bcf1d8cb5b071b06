#include "platform/engine/transform.h"

#include <cmath>

namespace slipway {

glm::vec3 Transform::Position() const {
  glm::vec3 position = localPosition;
  for (const Transform* above = parent; above; above = above->parent) {
    position = above->localPosition + above->localRotation * position;
  }
  return position;
}

glm::quat Transform::Rotation() const {
  return parent ? parent->Rotation() * localRotation : localRotation;
}

void Transform::Rotate(glm::vec3 degrees) {
  localRotation = glm::normalize(localRotation * glm::quat(glm::radians(degrees)));
}

void Transform::LookAt(const Transform& target) {
  const glm::vec3 offset = target.Position() - Position();
  const float distanceSquared = glm::dot(offset, offset);
  if (!std::isnormal(distanceSquared)) return;
  const glm::vec3 forward = offset / std::sqrt(distanceSquared);

  // Straight up or down, the hint names no side, and any will do.
  const glm::vec3 side = glm::cross(glm::vec3(0, 1, 0), forward);
  const float sideSquared = glm::dot(side, side);
  const glm::vec3 right =
      std::isnormal(sideSquared) ? side / std::sqrt(sideSquared) : glm::vec3(1, 0, 0);

  const glm::quat rotation = glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
  localRotation = parent ? glm::inverse(parent->Rotation()) * rotation : rotation;
}

void Transform::Detach() {
  localPosition = Position();
  localRotation = Rotation();
  parent = nullptr;
}

}  // namespace slipway
