#include "hotupdate/addressable_scene_load.h"

#include "platform/content/content_system.h"

namespace slipway {

void AddressableSceneLoad::OnCreate() {
  ContentSystem::Instance().LoadScene(LoadSceneName, ContentSystem::kDefaultScenePriority);
}

}  // namespace slipway
