#include "login/channel_sdk_manager.h"

#include <utility>

#include "login/tap_tap_manager.h"

namespace slipway {

std::string ChannelAccount::uid;
std::string ChannelAccount::uName;
std::string ChannelAccount::uParam;
std::string ChannelAccount::uChannel;
Handle<ChannelSDKManager> ChannelSDKManager::Instance;

void ChannelSDKManager::OnCreate() {
  Instance = *this;
  if (LoginBtn) LoginBtn->SetActive(false);
}

void ChannelSDKManager::Init() {
  Owner().AddComponent<TapTapManager>();
  TapTapManager::Instance->Init();
  uChannel = "taptap";
}

void ChannelSDKManager::SetLoginCompleteFunc(LoginCompleteFunc _completeFunc) {
  CompleteFunc = std::move(_completeFunc);
}

void ChannelSDKManager::Login() {
  if (!TapTapManager::Instance) throw Error("Call ChannelSDKManager::Init before Login.");
  TapTapManager::Instance->Login(CompleteFunc);
}

}  // namespace slipway
