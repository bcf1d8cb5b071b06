/*
 * Lets a test play the account and backend services by hand. Calls from the code under test leave
 * a promise or a pair of handlers waiting, and the test ends them with Answer or Fail. The account
 * side completes a future and then runs a frame so that the result is picked up, while the backend
 * side calls the handler directly. The backend refuses everything but a login until a login has
 * been answered.
 */
#pragma once

#include <any>
#include <deque>

#include <fmt/ranges.h>

#include "login/login_complete_func.h"
#include "platform/sdk/account_sdk.h"
#include "platform/sdk/backend_sdk.h"
#include "support/engine_test.h"

// SDKs that note each call in the log and answer when the test tells them to.

namespace slipway::test {

inline LoginCompleteFunc NoteLogin(const std::string& name = "report") {
  // Holds its own copy of the name, as the callback may run long after this returns. A success
  // reads like "report(true,...)".
  return [name](bool success, const auto& id, const auto& userName, const auto& extra) {
    Note("{}({},{},{},{})", name, success, id, userName, extra);
  };
}

class ScriptedAccountSdk : public TapTapSDK, public TapTapLogin, public TapTapCompliance {
 public:
  explicit ScriptedAccountSdk(Engine& engine) : engine(engine) {}

  void Init(const TapTapSdkOptions& core, const ModuleOptions& others) override {
    // Leaves the function on a mismatch, so the access to the first option below stays in range.
    ASSERT_EQ(others.size(), 1);
    const auto& compliance = dynamic_cast<const TapTapComplianceOption&>(*others[0]);
    Note("Init({},{},switch={},age={})", core.clientId, core.clientToken,
         compliance.showSwitchAccount, compliance.useAgeRange);
  }
  // Adds no log line, unlike the login, but its promise joins the same queue, so answers must
  // follow the order of both kinds of call.
  AccountOperation GetCurrentTapAccount() override { return waiting.emplace_back().get_future(); }
  AccountOperation LoginWithScopes(const std::vector<std::string>& scopes) override {
    Note("LoginWithScopes({})", fmt::join(scopes, ","));
    return waiting.emplace_back().get_future();
  }
  void Logout() override {
    Note("Logout");
    // Thrown after the note, so the log shows the attempt even when it fails.
    if (logoutFails) throw Error("no logout");
  }
  void RegisterComplianceCallback(Callback callback) override { sendCode = std::move(callback); }
  void Startup(const std::string& userId) override {
    Note("Startup({})", userId);
    if (startupFails) throw Error("no compliance");
  }

  // Both end the oldest waiting operation and run a frame.
  void Answer(const std::optional<TapTapAccount>& account) {
    // Raises out_of_range when no operation waits.
    waiting.at(0).set_value(account);
    Deliver();
  }
  template <class E>
  void Fail(const E& error) {
    // Stores a copy of type E, so pass the error as its concrete type; through a base reference
    // the derived part would be lost.
    waiting.at(0).set_exception(std::make_exception_ptr(error));
    Deliver();
  }

  std::deque<std::promise<std::optional<TapTapAccount>>> waiting;
  Callback sendCode;
  bool startupFails = false;
  bool logoutFails = false;

 private:
  void Deliver() {
    waiting.pop_front();
    // A frame of zero length delivers the result without moving game time on.
    engine.RunFrame(Seconds::zero());
  }

  Engine& engine;
};

class ScriptedBackend : public BackendSdk {
 public:
  void LoginWithCustomID(const LoginRequest& request, Handler<LoginResult> onResult,
                         ErrorHandler onError) override {
    // The request must state CreateAccount, because value() throws on an empty optional. This call
    // bypasses Accept, which would refuse it before the first login.
    Note("LoginWithCustomID({},{})", request.CustomId, request.CreateAccount.value());
    calls.emplace_back(onResult, onError);
  }
  void GetTitleData(const TitleDataRequest& request, Handler<TitleDataResult> onResult,
                    ErrorHandler onError) override {
    EXPECT_FALSE(request.Keys);
    Accept("GetTitleData", onResult, onError);
  }
  void GetUserData(const PlayerDataReadRequest& request, Handler<PlayerDataReadResult> onResult,
                   ErrorHandler onError) override {
    EXPECT_FALSE(request.Keys);
    Accept(fmt::format("GetUserData({})", request.PlayFabId), onResult, onError);
  }
  void UpdateUserData(const PlayerDataWriteRequest& request, Handler<EmptyResult> onResult,
                      ErrorHandler onError) override {
    Accept("UpdateUserData " + Pairs(request.Data), onResult, onError);
  }
  void WritePlayerEvent(const PlayerEventRequest& request, Handler<EmptyResult> onResult,
                        ErrorHandler onError) override {
    Accept(request.EventName + " " + Pairs(request.Body), onResult, onError);
  }

  // Both answer one of the calls that still wait, by default the oldest.
  template <class Result>
  void Answer(const Result& result, int which = 0) {
    // Set before the handler runs, so that the handler can already make calls that need a login.
    // It stays set from then on.
    signedIn |= std::is_same_v<Result, LoginResult>;
    // Result must be the type that the chosen call expects, or the cast throws. The call has left
    // the list by now, so the handler may add new ones.
    std::any_cast<Handler<Result>>(Take(which).first)(result);
  }
  void Fail(int which = 0) { Take(which).second({"Call", "refused"}); }

 private:
  using Call = std::pair<std::any, ErrorHandler>;

  // Two entries read "a=1;b=2;", in the container's own order.
  static std::string Pairs(const auto& pairs) {
    std::string text;
    for (const auto& [key, value] : pairs) text += key + "=" + value + ";";
    return text;
  }

  void Accept(const std::string& description, std::any onResult, ErrorHandler onError) {
    // A refused call throws before it is noted or queued, so it leaves no trace in the log and
    // takes no index.
    if (!signedIn) throw NotSignedInError();
    Note("{}", description);
    calls.emplace_back(std::move(onResult), std::move(onError));
  }

  Call Take(int which) {
    Call call = calls.at(which);
    // Later calls move down by one: after call 0 is taken, the former call 1 is the new 0.
    calls.erase(calls.begin() + which);
    return call;
  }

  std::vector<Call> calls;
  bool signedIn = false;
};

}  // namespace slipway::test
