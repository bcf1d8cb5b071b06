#include "scene/ortho_bill_board.h"

#include "platform/engine/world.h"

namespace slipway {

Handle<Camera> OrthoBillBoard::_camera;

void OrthoBillBoard::OnLateFrame() {
  if (const Transform* target = ActiveFacedObject()) Owner().GetTransform().LookAt(*target);
}

const Transform* OrthoBillBoard::ActiveFacedObject() const {
  if (FacedObject) return FacedObject.Get();
  if (!_camera) SearchForCamera();
  return _camera ? &_camera->Owner().GetTransform() : nullptr;
}

// A search that finds none has looked at every component, so it is not repeated in that frame.
void OrthoBillBoard::SearchForCamera() {
  static std::uint64_t frameWithoutCamera = 0;
  const std::uint64_t frame = GameTime::Instance().Frame();
  if (frame == frameWithoutCamera) return;
  _camera = World::Instance().FindFirst<Camera>();
  if (!_camera) frameWithoutCamera = frame;
}

}  // namespace slipway
