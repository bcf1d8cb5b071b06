#pragma once

#include <string>

#include "login/login_complete_func.h"
#include "platform/engine/component.h"
#include "platform/engine/scene_object.h"

namespace slipway {

// Signs the player in through the account SDK and starts its play-time compliance module.
//
// A login reports one result. The compliance module may sign the player out at any later time,
// which is reported to the same callback as a failed login.
class TapTapManager : public Component {
 public:
  // The manager created last.
  static Handle<TapTapManager> Instance;

  // For the scene's own use.
  Handle<SceneObject> TapLoginBtn;

  void Init();
  // Replaces the callback, also for logins that are still waiting, and starts a login.
  void Login(LoginCompleteFunc _completeFunc);
  // Static, since the manager has gone with the launcher scene by the time the game calls it.
  static void Logout();

 private:
  void OnCreate() override;

  // These outlive the component, as the SDK's answers do.
  static Task<> TapLogin(Handle<TapTapManager> self);
  static void ComplianceCallback(int code, const std::string& errorMsg);
  static LoginCompleteFunc CallbackOf(Handle<TapTapManager> manager);

  LoginCompleteFunc CompleteFunc;
};

}  // namespace slipway
