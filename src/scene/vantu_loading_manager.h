#pragma once

#include "platform/engine/component.h"
#include "platform/engine/scene_object.h"

namespace slipway {

// A loading overlay for the game's code. It hides itself 30 seconds after the latest Show.
class VantuLoadingManager : public Component {
 public:
  // The manager created last. It goes with its scene, so test it before use.
  static Handle<VantuLoadingManager> Instance;

  // The overlay. Without one, Show and Hide do nothing.
  Handle<SceneObject> Root;

  void Show();
  // Leaves the automatic hide pending; it then finds nothing to do.
  void Hide();

 private:
  void OnCreate() override;
};

}  // namespace slipway
