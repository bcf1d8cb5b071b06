#pragma once

#include "platform/engine/camera.h"
#include "platform/engine/component.h"
#include "platform/engine/transform.h"

namespace slipway {

// Keeps its object turned towards `FacedObject`, or else towards the first camera.
class OrthoBillBoard : public Component {
 public:
  Handle<Transform> FacedObject;

 private:
  void OnLateFrame() override;
  const Transform* ActiveFacedObject() const;
  static void SearchForCamera();

  // Shared, so that all billboards face the same camera and only one of them has to search.
  static Handle<Camera> _camera;
};

}  // namespace slipway
