#include "login/quick_sdk_manager.h"

#include <utility>

#include "platform/base/callbacks.h"
#include "platform/engine/log.h"

namespace slipway {
namespace {

void LogAnswer(std::string_view answer, std::string_view detail = {}) {
  LogInfo(fmt::format("QuickSDK {}{}", answer, detail));
}

}  // namespace

Handle<QuickSDKManager> QuickSDKManager::Instance;

void QuickSDKManager::OnCreate() { Instance = *this; }

void QuickSDKManager::OnFirstFrame() { QuickSDK::getInstance().setListener(*this); }

void QuickSDKManager::Init() { QuickSDK::getInstance().init(); }

void QuickSDKManager::Login(LoginCompleteFunc _completeFunc) {
  completeFunc = std::move(_completeFunc);
  QuickSDK::getInstance().login();
}

void QuickSDKManager::onLoginSuccess(const UserInfo& userInfo) {
  LogAnswer("onLoginSuccess:", userInfo.userName);
  CallIfSet(completeFunc, true, userInfo.uid, userInfo.userName, userInfo.token);
}

void QuickSDKManager::onLoginFailed(const ErrorMsg& errMsg) {
  LogAnswer("onLoginFailed:", errMsg.errMsg);
  CallIfSet(completeFunc, false, "", "", "");
}

// The other answers, a switched account among them, are only logged.

void QuickSDKManager::onInitSuccess() { LogAnswer("onInitSuccess"); }

void QuickSDKManager::onInitFailed(const ErrorMsg& errMsg) {
  LogAnswer("onInitFailed:", errMsg.errMsg);
}

void QuickSDKManager::onSwitchAccountSuccess(const UserInfo& userInfo) {
  LogAnswer("onSwitchAccountSuccess uid: ", userInfo.uid + " userName: " + userInfo.userName);
}

void QuickSDKManager::onLogoutSuccess() { LogAnswer("onLogoutSuccess"); }

void QuickSDKManager::onSucceed(const std::string& infos) { LogAnswer("onSucceed: ", infos); }

void QuickSDKManager::onFailed(const std::string& message) { LogAnswer("onFailed: ", message); }

void QuickSDKManager::onPaySuccess(const PayResult& payResult) {
  LogAnswer("payResult: ", payResult.orderId);
}

void QuickSDKManager::onPayFailed(const PayResult& payResult) {
  LogAnswer("onPayFailed: ", payResult.orderId);
}

void QuickSDKManager::onPayCancel(const PayResult& payResult) {
  LogAnswer("onPayCancel: ", payResult.orderId);
}

void QuickSDKManager::onExitSuccess() { LogAnswer("onExitSuccess"); }

void QuickSDKManager::onPrivaceAgree() { LogAnswer("onPrivaceAgree"); }

void QuickSDKManager::onPrivaceRefuse() { LogAnswer("onPrivaceRefuse"); }

}  // namespace slipway
