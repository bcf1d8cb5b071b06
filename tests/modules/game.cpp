// A game-code module that tells the log when it runs, and shares statics with the test.

#include "login/channel_sdk_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/preference_store.h"
#include "platform/runtime/game_module.h"
#include "scene/privacy_policy_manager.h"

using namespace slipway;

namespace {

[[gnu::constructor]] void OnLoad() { LogInfo("game runs"); }

}  // namespace

void SlipwayRegisterScenes(SceneRegistry& scenes) {
  scenes.Add("StartScene", [] {});
  scenes.Add("Witness", [] {
    PreferenceStore::Instance().SetString(
        "seen", ChannelSDKManager::uid + " " + PrivacyPolicyManager::Instance()->m_linkUrl);
  });
}
