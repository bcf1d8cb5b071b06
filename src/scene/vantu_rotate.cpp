#include "scene/vantu_rotate.h"

#include "platform/engine/scene_object.h"

namespace slipway {

void VantuRotate::OnFrame() {
  if (!canRotate) return;
  const auto frameTime = static_cast<float>(GameTime::Instance().FrameTime().count());
  Owner().GetTransform().Rotate({0, 0, speed * frameTime});
}

}  // namespace slipway
