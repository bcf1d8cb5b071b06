#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/service.h"

// What the launcher needs of the channel's account SDK. It is called on the main thread.

namespace slipway {

struct TapTapSdkOptions {
  std::string clientId;
  std::string clientToken;
};

// The options of one of the SDK's modules.
struct TapTapSdkBaseOptions {
  virtual ~TapTapSdkBaseOptions() = default;
};

struct TapTapComplianceOption : TapTapSdkBaseOptions {
  bool showSwitchAccount = false;
  bool useAgeRange = false;
};

// A text that the account lacks is empty.
struct TapTapAccount {
  std::string openId;
  std::string unionId;
  std::string name;
  std::string avatar;
};

class TapTapSDK : public Service<TapTapSDK> {
 public:
  using ModuleOptions = std::vector<std::shared_ptr<const TapTapSdkBaseOptions>>;

  virtual void Init(const TapTapSdkOptions& coreOption, const ModuleOptions& otherOptions) = 0;
};

// How a sign-in ends when the player cancels it.
class SignInCancelled : public Error {
 public:
  SignInCancelled() : Error("The player cancelled the sign-in.") {}
};

class TapTapLogin : public Service<TapTapLogin> {
 public:
  // May be completed from any thread, with an account, with none or with an error.
  using AccountOperation = std::future<std::optional<TapTapAccount>>;

  virtual AccountOperation GetCurrentTapAccount() = 0;
  virtual AccountOperation LoginWithScopes(const std::vector<std::string>& scopes) = 0;
  virtual void Logout() = 0;
};

// The compliance module's result codes. It may send others too.
struct StartUpResult {
  static constexpr int LOGIN_SUCCESS = 500;
  static constexpr int EXITED = 1000;
  static constexpr int SWITCH_ACCOUNT = 1001;
  static constexpr int PERIOD_RESTRICT = 1030;
  static constexpr int DURATION_LIMIT = 1050;
  static constexpr int AGE_LIMIT = 1100;
  static constexpr int INVALID_CLIENT_OR_NETWORK_ERROR = 1200;
  static constexpr int REAL_NAME_STOP = 9002;
};

// Applies the real-name, age and play-time rules to the signed-in player.
class TapTapCompliance : public Service<TapTapCompliance> {
 public:
  // Called on the main thread, at any time, but never inside the call that caused it.
  using Callback = std::function<void(int code, const std::string& errorMsg)>;

  virtual void RegisterComplianceCallback(Callback callback) = 0;
  virtual void Startup(const std::string& userId) = 0;
};

}  // namespace slipway
