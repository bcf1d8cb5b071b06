#include "platform/engine/log.h"
#include "platform/runtime/game_module.h"

void SlipwayRegisterScenes(slipway::SceneRegistry& scenes) {
  scenes.Add("StartScene", [] { slipway::LogInfo("The sample game has started."); });
}
