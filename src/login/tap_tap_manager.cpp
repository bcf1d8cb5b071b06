#include "login/tap_tap_manager.h"

#include <utility>

#include "platform/base/callbacks.h"
#include "platform/engine/build_settings.h"
#include "platform/engine/log.h"
#include "platform/engine/waits.h"
#include "platform/sdk/account_sdk.h"

namespace slipway {
namespace {

using MaybeAccount = std::optional<TapTapAccount>;

// Each of these three steps logs its own failure.

Task<MaybeAccount> SignIn() {
  const std::vector<std::string> scopes{"public_profile"};
  try {
    MaybeAccount account = co_await Completion(TapTapLogin::Instance().LoginWithScopes(scopes));
    if (!account) throw Error("The sign-in completed without an account.");
    LogInfo("登录成功，当前用户 ID：" + account->unionId);
    co_return account;
  } catch (const SignInCancelled&) {
    LogInfo("用户取消登录");
  } catch (...) {
    LogInfo(fmt::format("登录失败，出现异常：{0}", CurrentErrorDescription()));
  }
  co_return std::nullopt;
}

Task<MaybeAccount> CurrentOrNewAccount() {
  try {
    MaybeAccount account = co_await Completion(TapTapLogin::Instance().GetCurrentTapAccount());
    if (account) {
      LogInfo("GetCurrentTapAccount- openId: " + account->openId + " name: " + account->name);
      co_return account;
    }
    LogInfo("GetCurrentTapAccount- account = null");
    co_return co_await SignIn();
  } catch (...) {
    LogInfo("获取用户信息失败 " + CurrentErrorMessage());
  }
  co_return std::nullopt;
}

bool StartCompliance(const TapTapAccount& account) {
  try {
    TapTapCompliance::Instance().Startup(account.unionId);
    return true;
  } catch (...) {
    LogError("The compliance module did not start: " + CurrentErrorMessage());
    return false;
  }
}

}  // namespace

Handle<TapTapManager> TapTapManager::Instance;

void TapTapManager::OnCreate() { Instance = *this; }

void TapTapManager::Init() {
  const TapTapSdkOptions coreOption{.clientId = Build::Settings().accountClientId,
                                    .clientToken = Build::Settings().accountClientToken};
  const auto compliance = std::make_shared<TapTapComplianceOption>();
  compliance->showSwitchAccount = false;
  compliance->useAgeRange = true;
  TapTapSDK::Instance().Init(coreOption, {compliance});
  TapTapCompliance::Instance().RegisterComplianceCallback(ComplianceCallback);
}

void TapTapManager::Login(LoginCompleteFunc _completeFunc) {
  CompleteFunc = std::move(_completeFunc);
  Scheduler::Instance().Start(TapLogin(*this));
}

void TapTapManager::Logout() { TapTapLogin::Instance().Logout(); }

Task<> TapTapManager::TapLogin(Handle<TapTapManager> self) {
  const MaybeAccount account = co_await CurrentOrNewAccount();
  if (account && StartCompliance(*account)) {
    CallIfSet(CallbackOf(self), true, account->openId, account->name,
              account->unionId + "|" + account->avatar);
  } else {
    CallIfSet(CallbackOf(self), false, "", "", "");
  }
}

void TapTapManager::ComplianceCallback(int code, const std::string& errorMsg) {
  switch (code) {
    case StartUpResult::EXITED:
    case StartUpResult::SWITCH_ACCOUNT:
    case StartUpResult::REAL_NAME_STOP:
      RunLoggingErrors(Logout);
      RunLoggingErrors([] { CallIfSet(CallbackOf(Instance), false, "", "", ""); });
      break;
    case StartUpResult::LOGIN_SUCCESS:
    case StartUpResult::AGE_LIMIT:
    case StartUpResult::INVALID_CLIENT_OR_NETWORK_ERROR:
      break;
    // Restrictions are only logged: acting on them is the compliance module's job.
    case StartUpResult::PERIOD_RESTRICT:
    case StartUpResult::DURATION_LIMIT:
    default:
      LogInfo("其他可选回调");
  }
  LogInfo(fmt::format("ComplianceCallback - code: {} errorMsg: {}", code, errorMsg));
}

LoginCompleteFunc TapTapManager::CallbackOf(Handle<TapTapManager> manager) {
  return manager ? manager->CompleteFunc : nullptr;
}

}  // namespace slipway
