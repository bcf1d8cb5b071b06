#include "platform/engine/transform.h"

#include "platform/engine/look_rotation.h"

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
  const auto rotation = LookRotation(target.Position() - Position());
  if (!rotation) return;
  localRotation = parent ? glm::inverse(parent->Rotation()) * *rotation : *rotation;
}

void Transform::Detach() {
  localPosition = Position();
  localRotation = Rotation();
  parent = nullptr;
}

}  // namespace slipway
