// A game-code module that tells the log when it runs, and shares a static with the test.

#include "login/channel_sdk_manager.h"
#include "platform/engine/log.h"
#include "platform/runtime/game_module.h"

namespace {

[[gnu::constructor]] void OnLoad() { slipway::LogInfo("game runs"); }

}  // namespace

void SlipwayRegisterScenes(slipway::SceneRegistry& scenes) {
  scenes.Add("StartScene", [] { slipway::ChannelSDKManager::uParam += " seen by the game"; });
}
