#pragma once

#include <string>

#include "platform/base/service.h"
#include "platform/engine/component.h"

// What the launcher needs of the channel-aggregator SDK. Everything happens on the main thread.

namespace slipway {

struct ErrorMsg {
  std::string errMsg;
};

struct UserInfo : ErrorMsg {
  std::string uid;
  std::string userName;
  std::string token;
};

struct PayResult {
  std::string orderId;
};

class QuickSDKListener : public Component {
 public:
  virtual void onInitSuccess() = 0;
  virtual void onInitFailed(const ErrorMsg& errMsg) = 0;
  virtual void onLoginSuccess(const UserInfo& userInfo) = 0;
  virtual void onSwitchAccountSuccess(const UserInfo& userInfo) = 0;
  virtual void onLoginFailed(const ErrorMsg& errMsg) = 0;
  virtual void onLogoutSuccess() = 0;
  virtual void onSucceed(const std::string& infos) = 0;
  virtual void onFailed(const std::string& message) = 0;
  virtual void onPaySuccess(const PayResult& payResult) = 0;
  virtual void onPayFailed(const PayResult& payResult) = 0;
  virtual void onPayCancel(const PayResult& payResult) = 0;
  virtual void onExitSuccess() = 0;
  virtual void onPrivaceAgree() = 0;
  virtual void onPrivaceRefuse() = 0;
};

class QuickSDK : public Service<QuickSDK> {
 public:
  static QuickSDK& getInstance() { return Instance(); }

  // The listener may be destroyed at any time; test the handle before each callback.
  virtual void setListener(Handle<QuickSDKListener> listener) = 0;
  // Answers with onInitSuccess or onInitFailed.
  virtual void init() = 0;
  // Answers with onLoginSuccess or onLoginFailed.
  virtual void login() = 0;
};

}  // namespace slipway
