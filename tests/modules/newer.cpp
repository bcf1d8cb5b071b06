// A game-code module built against a version of the library with a function that this one lacks.

#include "platform/runtime/game_module.h"

namespace slipway {
void BuildNewerScene();
}

void SlipwayRegisterScenes(slipway::SceneRegistry& scenes) {
  scenes.Add("StartScene", [] { slipway::BuildNewerScene(); });
}
