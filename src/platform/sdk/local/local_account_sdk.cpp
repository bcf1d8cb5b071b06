#include "platform/sdk/local/local_account_sdk.h"

#include <random>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/base/callbacks.h"
#include "platform/base/file.h"
#include "platform/engine/log.h"
#include "platform/engine/mailbox.h"

namespace slipway {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(TapTapAccount, openId, unionId, name, avatar)

namespace {

std::string RandomId() {
  std::random_device random;
  return fmt::format("{:08x}{:08x}{:08x}", random(), random(), random());
}

}  // namespace

LocalAccountSdk::LocalAccountSdk(const std::filesystem::path& dataFolder, Prompt prompt)
    : accountFile(dataFolder / "local-account.json"), prompt(std::move(prompt)) {}

void LocalAccountSdk::Init(const TapTapSdkOptions&, const ModuleOptions&) { initialised = true; }

TapTapLogin::AccountOperation LocalAccountSdk::GetCurrentTapAccount() {
  RequireInit();
  std::promise<std::optional<TapTapAccount>> account;
  account.set_value(StoredAccount());
  return account.get_future();
}

TapTapLogin::AccountOperation LocalAccountSdk::LoginWithScopes(const std::vector<std::string>&) {
  RequireInit();
  // The task hands its account or its error to the operation.
  const auto signIn = std::make_shared<std::packaged_task<std::optional<TapTapAccount>(bool)>>(
      [self = Handle(*this)](bool accepted) {
        if (!accepted) throw SignInCancelled();
        // Of two sign-ins that overlap, the second must not replace the first one's player.
        const auto account = self->StoredAccount();
        return account ? *account : self->CreateAccount();
      });
  auto operation = signIn->get_future();
  prompt([signIn](bool accepted) { (*signIn)(accepted); });
  return operation;
}

void LocalAccountSdk::Logout() { std::filesystem::remove(accountFile); }

void LocalAccountSdk::RegisterComplianceCallback(Callback callback) {
  complianceCallback = std::move(callback);
}

void LocalAccountSdk::Startup(const std::string&) {
  RequireInit();
  Mailbox::Instance().Post(WhilePresent(*this, [](LocalAccountSdk& self) {
    CallIfSet(self.complianceCallback, StartUpResult::LOGIN_SUCCESS, "");
  }));
}

void LocalAccountSdk::RequireInit() const {
  if (!initialised) throw Error("The account SDK was used before its Init.");
}

std::optional<TapTapAccount> LocalAccountSdk::StoredAccount() const {
  if (!exists(accountFile)) return {};
  try {
    return nlohmann::json::parse(ReadFile(accountFile)).get<TapTapAccount>();
  } catch (const nlohmann::json::exception&) {
    // An error here would fail every login from now on.
    LogWarning(fmt::format("{} is damaged, so nobody is signed in.", accountFile.string()));
    return {};
  }
}

TapTapAccount LocalAccountSdk::CreateAccount() const {
  TapTapAccount account{.openId = RandomId(), .unionId = RandomId(), .name = "Local Player"};
  WriteFileAtomically(accountFile, AsBytes(nlohmann::json(account).dump(2)), Durability::Synced);
  return account;
}

}  // namespace slipway
