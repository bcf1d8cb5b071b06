#include "scene/ortho_bill_board.h"

#include "platform/engine/world.h"

namespace slipway {

Handle<Camera> OrthoBillBoard::_camera;

void OrthoBillBoard::OnLateFrame() {
  if (const Transform* target = ActiveFacedObject()) Owner().GetTransform().LookAt(*target);
}

const Transform* OrthoBillBoard::ActiveFacedObject() const {
  if (FacedObject) return FacedObject.Get();
  if (!_camera) _camera = World::Instance().FindFirst<Camera>();
  return _camera ? &_camera->Owner().GetTransform() : nullptr;
}

}  // namespace slipway
