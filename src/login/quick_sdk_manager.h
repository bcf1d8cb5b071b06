#pragma once

#include "login/login_complete_func.h"
#include "platform/sdk/aggregator_sdk.h"

namespace slipway {

// A second channel wrapper, for the aggregator SDK. The launcher does not use it; a scene or the
// game's code adds it. It logs every answer of the SDK and reports login results.
class QuickSDKManager : public QuickSDKListener {
 public:
  // The manager created last.
  static Handle<QuickSDKManager> Instance;

  void Init();
  // Every later login answer goes to this callback.
  void Login(LoginCompleteFunc _completeFunc);

  void onInitSuccess() override;
  void onInitFailed(const ErrorMsg& errMsg) override;
  void onLoginSuccess(const UserInfo& userInfo) override;
  void onSwitchAccountSuccess(const UserInfo& userInfo) override;
  void onLoginFailed(const ErrorMsg& errMsg) override;
  void onLogoutSuccess() override;
  void onSucceed(const std::string& infos) override;
  void onFailed(const std::string& message) override;
  void onPaySuccess(const PayResult& payResult) override;
  void onPayFailed(const PayResult& payResult) override;
  void onPayCancel(const PayResult& payResult) override;
  void onExitSuccess() override;
  void onPrivaceAgree() override;
  void onPrivaceRefuse() override;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  LoginCompleteFunc completeFunc;
};

}  // namespace slipway
