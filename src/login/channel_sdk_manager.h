#pragma once

#include <string>

#include "login/login_complete_func.h"
#include "platform/engine/component.h"
#include "platform/engine/scene_object.h"

namespace slipway {

// The account that the player has signed in with. It lasts for the process and is never cleared,
// not even by a later failed login. Reach it through ChannelSDKManager: `ChannelSDKManager::uid`.
struct ChannelAccount {
  static std::string uid;
  static std::string uName;
  static std::string uParam;  // the login's extra text
  static std::string uChannel;
};

// The launcher's way to the channel's account SDK.
class ChannelSDKManager : public Component, public ChannelAccount {
 public:
  // The manager created last.
  static Handle<ChannelSDKManager> Instance;

  // The retry button: hidden at creation, shown by the launcher after a failed login.
  Handle<SceneObject> LoginBtn;

  static bool IsWebPay() { return uChannel != "googleplay"; }

  // Initialises the account SDK and names the channel.
  void Init();
  // Sets the callback that later logins report to.
  void SetLoginCompleteFunc(LoginCompleteFunc _completeFunc);
  // Starts a login, whether or not one is running. Raises an error before Init.
  void Login();

 private:
  void OnCreate() override;

  LoginCompleteFunc CompleteFunc;
};

}  // namespace slipway
