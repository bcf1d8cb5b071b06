/*
 * Runs QuickSDKManager over the local aggregator SDK and checks that login answers reach the
 * callback, while the other answers only reach the log. The first test goes through the SDK and
 * its frames; the second calls the manager's handlers directly.
 */
#include "login/quick_sdk_manager.h"

#include "platform/sdk/local/local_aggregator_sdk.h"
#include "support/scripted_sdks.h"

namespace slipway::test {
namespace {

class AggregatorTest : public EngineTest {
 protected:
  LocalAggregatorSdk sdk;
  Handle<QuickSDKManager> manager = Spawn<QuickSDKManager>();
};

TEST_F(AggregatorTest, CallsMadeBeforeTheFirstFrameAreAnsweredAfterIt) {
  QuickSDKManager::Instance->Login(NoteLogin("first"));
  manager->Init();
  manager->Login(NoteLogin());
  // The answers come with the second RunFrames, in the order of the calls. The first login fails
  // although Init has been called by then, so what counts is the state at the time of the call.
  RunFrames();
  EXPECT_THAT(log.Take(), IsEmpty());
  RunFrames();
  EXPECT_THAT(
      log.Take(),
      ElementsAre("QuickSDK onLoginFailed:init has not been called", "report(false,,,)",
                  "QuickSDK onInitSuccess", "QuickSDK onLoginSuccess:Local Player",
                  testing::MatchesRegex(R"(report\(true,local-channel-user,Local Player,.+\))")));

  manager->Login(NoteLogin());
  // The login is still open here, and its answer must neither log nor report once the manager is
  // gone.
  manager->Destroy();
  RunFrames();
  EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(AggregatorTest, EveryOtherAnswerIsOnlyLogged) {
  // Leaves a callback waiting, so that a handler which wrongly used it would add a report line to
  // the list below.
  manager->Login(NoteLogin());
  manager->onInitFailed({"why"});
  // The expected line has the uid and the name but not the token, which must stay out of the log.
  manager->onSwitchAccountSuccess({.uid = "7", .userName = "Kim", .token = "secret"});
  manager->onLogoutSuccess();
  manager->onSucceed("yes");
  manager->onFailed("no");
  manager->onPaySuccess({"a"});
  manager->onPayFailed({"b"});
  manager->onPayCancel({"c"});
  manager->onExitSuccess();
  manager->onPrivaceAgree();
  manager->onPrivaceRefuse();
  EXPECT_THAT(
      log.Take(),
      ElementsAre("QuickSDK onInitFailed:why",
                  "QuickSDK onSwitchAccountSuccess uid: 7 userName: Kim",
                  "QuickSDK onLogoutSuccess", "QuickSDK onSucceed: yes", "QuickSDK onFailed: no",
                  "QuickSDK payResult: a", "QuickSDK onPayFailed: b", "QuickSDK onPayCancel: c",
                  "QuickSDK onExitSuccess", "QuickSDK onPrivaceAgree", "QuickSDK onPrivaceRefuse"));
}

}  // namespace
}  // namespace slipway::test
