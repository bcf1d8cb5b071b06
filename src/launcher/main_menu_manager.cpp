// The launch, top to bottom.

#include "launcher/main_menu_manager.h"

#include <algorithm>
#include <utility>

#include "backend/play_fab_static.h"
#include "hotupdate/driver_dll.h"
#include "launcher/cache_copy_manager.h"
#include "login/channel_sdk_manager.h"
#include "platform/engine/build_settings.h"
#include "platform/engine/device.h"
#include "platform/engine/display.h"
#include "platform/engine/graphics.h"
#include "platform/engine/log.h"
#include "platform/sdk/reporting_sdks.h"

namespace slipway {

bool MainMenuManager::IsSheid = false;

void MainMenuManager::OnCreate() {
  Graphics::Instance().targetFrameRate = 30;
  Graphics::Instance().vsyncCount = 0;
  Display::Instance().KeepAwake();
  CacheCopyManager::InitCacheCopy();
  InitBugly();
}

void MainMenuManager::InitBugly() {
  BuglyAgent::Instance().InitWithAppId(Build::Settings().crashReporterAppId);
  BuglyAgent::Instance().EnableExceptionHandler();
}

void MainMenuManager::OnFirstFrame() {
  ChannelSDKManager::Instance->Init();
  ChannelSDKManager::Instance->SetLoginCompleteFunc(
      WhilePresent(*this, &MainMenuManager::CompleteFunc));
  StartChannelLogin();
  InitUmeng();
}

void MainMenuManager::InitUmeng() {
  AnalyticsSdk::Instance().StartWithAppKeyAndChannelId(Build::Settings().analyticsAppKey,
                                                       ChannelSDKManager::uChannel);
}

void MainMenuManager::StartChannelLogin() { StartTask(IStartChannelLogin()); }

Task<> MainMenuManager::IStartChannelLogin() {
  co_await EndOfFrame();
  ChannelSDKManager::Instance->Login();
}

// The channel login has ended, or the compliance module has signed the player out.
void MainMenuManager::CompleteFunc(bool result, const std::string& uid, const std::string& uname,
                                   const std::string& paramStr) {
  if (!result) {
    if (const auto retry = ChannelSDKManager::Instance->LoginBtn) retry->SetActive(true);
    return;
  }
  ChannelSDKManager::uid = uid;
  ChannelSDKManager::uName = uname;
  ChannelSDKManager::uParam = paramStr;
  PlayFabStatic::Start(uid, WhilePresent(*this, &MainMenuManager::ActionFunc));
}

// The backend has answered. The game is entered whatever it said.
void MainMenuManager::ActionFunc(bool /*isSheid*/) { EnterGame(); }

void MainMenuManager::EnterGame() {
  // A player can log in more than once, but the module and the scene must be loaded only once.
  if (std::exchange(enteredGame, true)) return;
  StartTask(PreloadResources([this] { PreloadCompleteFunc(); }));
}

void MainMenuManager::PreloadCompleteFunc() {
  Owner().AddComponent<DriverDll>()->CompleteFunc =
      WhilePresent(*this, &MainMenuManager::DriverCompleteFunc);
}

void MainMenuManager::DriverCompleteFunc() { StartTask(AddressableSceneAsync(kStartScene)); }

Task<> MainMenuManager::AddressableSceneAsync(std::string sceneName) {
  // The rest of a load is its activation, which takes this display away.
  constexpr float kFullBar = 0.9F;

  const auto asyncLoad =
      ContentSystem::Instance().LoadScene(sceneName, ContentSystem::kDefaultScenePriority);
  while (!asyncLoad.IsDone()) {
    const float progress = std::clamp(asyncLoad.PercentComplete() / kFullBar, 0.F, 1.F);
    loadingSlider->SetValue(progress);
    loadingText->text = fmt::format("{:.2f}%", progress * 100);
    co_await NextFrame();
  }
  if (!asyncLoad.Succeeded())
    LogError(fmt::format("The scene {:?} could not be loaded.", sceneName));
}

void MainMenuManager::LinkAppInfoClick() {
  Device::Instance().OpenWebAddress(Build::Settings().filingAddress);
}

}  // namespace slipway
