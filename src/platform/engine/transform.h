#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/handle.h"

namespace slipway {

// Where a scene object is and which way it faces. +Y is up and +Z is forward. It is present for as
// long as its object is.
class Transform : public Tracked {
 public:
  // Relative to the parent.
  glm::vec3 localPosition{0};
  glm::quat localRotation{1, 0, 0, 0};

  // In the world.
  glm::vec3 Position() const { return parent ? PositionThroughParents() : localPosition; }
  glm::quat Rotation() const;

  // Turns by Euler angles in degrees, about the transform's own axes.
  void Rotate(glm::vec3 degrees);

  // Points the forward axis at `target`, with the world's up as the up hint. A target at this very
  // position gives no direction, and leaves the rotation as it is.
  void LookAt(const Transform& target);

 private:
  friend class SceneObject;

  explicit Transform(const Transform* parent) : parent(parent) {}

  glm::vec3 PositionThroughParents() const;
  // Becomes a root without moving.
  void Detach();

  const Transform* parent;
};

}  // namespace slipway
