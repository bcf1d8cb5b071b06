#pragma once

#include <filesystem>
#include <functional>

#include "platform/engine/handle.h"
#include "platform/sdk/account_sdk.h"

namespace slipway {

// Stands in for the account SDK without a network. The signed-in account is kept in the data
// folder; signing in makes a new one, and everybody passes the compliance check.
class LocalAccountSdk final : public TapTapSDK,
                              public TapTapLogin,
                              public TapTapCompliance,
                              public Tracked {
 public:
  // Asks the player to sign in, and calls `answer` with their decision, at once or later.
  using Prompt = std::function<void(std::function<void(bool accepted)> answer)>;

  LocalAccountSdk(const std::filesystem::path& dataFolder, Prompt prompt);

  void Init(const TapTapSdkOptions& coreOption, const ModuleOptions& otherOptions) override;

  AccountOperation GetCurrentTapAccount() override;
  AccountOperation LoginWithScopes(const std::vector<std::string>& scopes) override;
  void Logout() override;

  void RegisterComplianceCallback(Callback callback) override;
  void Startup(const std::string& userId) override;

 private:
  void RequireInit() const;
  std::optional<TapTapAccount> StoredAccount() const;
  TapTapAccount CreateAccount() const;

  std::filesystem::path accountFile;
  Prompt prompt;
  Callback complianceCallback;
  bool initialised = false;
};

}  // namespace slipway
