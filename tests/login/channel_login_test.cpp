/*
 * Drives a channel login against an account SDK whose answers the tests script, and checks what is
 * logged and in which order. A test initialises the channel, sets a callback and starts a login;
 * the SDK then settles the query for the current account and, if that account is null, a second
 * request for a sign-in. The SDK's calls, the managers' messages and the callback's report share
 * one log, so a single ElementsAre checks content and order together. Taking the log also empties
 * it, so an expectation covers only what came after the previous one.
 */
#include "login/channel_sdk_manager.h"
#include "login/tap_tap_manager.h"
#include "support/scripted_sdks.h"
#include "support/test_build.h"

namespace slipway::test {
namespace {

const TapTapAccount kKim{"open", "union", "Kim", "face.png"};
// The last field joins two parts of the account, its second and its fourth, with a bar; the bar
// stays when the fourth is empty.
constexpr const char* kKimReported = "report(true,open,Kim,union|face.png)";
constexpr const char* kFailureReported = "report(false,,,)";

class ChannelLoginTest : public EngineTest {
 protected:
  // The query for the current account is still open on return, so the test settles it with
  // sdk.Answer or sdk.Fail.
  void InitAndLogIn(LoginCompleteFunc callback = NoteLogin()) {
    channel->Init();
    channel->SetLoginCompleteFunc(std::move(callback));
    channel->Login();
    log.Take();
  }

  // Starts a login and takes it as far as the SDK's sign-in screen.
  void ReachSignIn() {
    channel->Login();
    // Null means that nobody is signed in, which leads to the sign-in request; the next Answer or
    // Fail settles that one.
    sdk.Answer(std::nullopt);
    EXPECT_THAT(log.Take(), ElementsAre("GetCurrentTapAccount- account = null",
                                        "LoginWithScopes(public_profile)"));
  }

  Build build{TestBuildSettings()};
  ScriptedAccountSdk sdk{*engine};
  Handle<ChannelSDKManager> channel = Spawn<ChannelSDKManager>();
};

TEST_F(ChannelLoginTest, InitComesFirstAndNamesTheChannel) {
  EXPECT_THAT([&] { channel->Login(); }, Raises("Init before Login"));
  EXPECT_EQ(ChannelSDKManager::uChannel, "");

  channel->Init();
  EXPECT_THAT(log.Take(), ElementsAre("Init(client-id,client-token,switch=false,age=true)"));
  EXPECT_EQ(ChannelSDKManager::uChannel, "taptap");
  EXPECT_EQ(&TapTapManager::Instance->Owner(), &channel->Owner());
  EXPECT_TRUE(ChannelSDKManager::IsWebPay());
  ChannelSDKManager::uChannel = "googleplay";
  EXPECT_FALSE(ChannelSDKManager::IsWebPay());
}

TEST_F(ChannelLoginTest, ASignedInPlayerSeesNoSignIn) {
  InitAndLogIn();
  sdk.Answer(kKim);
  EXPECT_THAT(log.Take(), ElementsAre("GetCurrentTapAccount- openId: open name: Kim",
                                      "Startup(union)", kKimReported));
}

TEST_F(ChannelLoginTest, EachOutcomeIsLoggedAndReportedOnce) {
  InitAndLogIn();
  sdk.Fail(Error("offline"));
  EXPECT_THAT(log.Take(), ElementsAre("获取用户信息失败 offline", kFailureReported));

  ReachSignIn();
  sdk.Fail(SignInCancelled());
  EXPECT_THAT(log.Take(), ElementsAre("用户取消登录", kFailureReported));

  ReachSignIn();
  sdk.Fail(NotFoundError("no server"));
  EXPECT_THAT(log.Take(),
              ElementsAre("登录失败，出现异常：NotFoundError: no server", kFailureReported));

  ReachSignIn();
  // A null account is an ordinary answer to the first query but a failure here, after the sign-in
  // itself.
  sdk.Answer(std::nullopt);
  EXPECT_THAT(log.Take(), ElementsAre(StartsWith("登录失败，出现异常："), kFailureReported));

  ReachSignIn();
  sdk.Answer(TapTapAccount{"open", "union", "Kim"});
  EXPECT_THAT(log.Take(), ElementsAre("登录成功，当前用户 ID：union", "Startup(union)",
                                      "report(true,open,Kim,union|)"));
}

TEST_F(ChannelLoginTest, AFailedComplianceStartIsOneFailedLogin) {
  InitAndLogIn();
  // The account has arrived by then, yet no success may be reported before Startup has gone
  // through.
  sdk.startupFails = true;
  sdk.Answer(kKim);
  EXPECT_THAT(log.Take(), ElementsAre(testing::_, "Startup(union)", HasSubstr("no compliance"),
                                      kFailureReported));
}

TEST_F(ChannelLoginTest, AnErrorInTheCallbackBringsNoSecondReport) {
  // If the error were taken for a failed login, the callback would run again and "got false" would
  // follow.
  InitAndLogIn([](bool success, auto&&...) { throw Error("got {}", success); });
  sdk.Answer(kKim);
  RunFrames();
  EXPECT_THAT(log.TakeProblems(), ElementsAre("[exception] got true"));
}

TEST_F(ChannelLoginTest, ThreeComplianceCodesSignThePlayerOut) {
  // Each row pairs codes with the lines expected ahead of the ComplianceCallback line, which ends
  // the handling of every code here.
  const std::vector<std::pair<std::vector<int>, Lines>> table = {
      {{1000, 1001, 9002}, {"Logout", kFailureReported}},
      {{500, 1100, 1200}, {}},
      {{1030, 1050, 0, -1}, {"其他可选回调"}}};
  InitAndLogIn();
  for (const auto& [codes, handling] : table) {
    for (const int code : codes) {
      Lines expected = handling;
      expected.push_back(fmt::format("ComplianceCallback - code: {} errorMsg: why", code));
      sdk.sendCode(code, "why");
      EXPECT_EQ(log.Take(), expected);
    }
  }
}

TEST_F(ChannelLoginTest, AFailedSignOutIsLoggedAndLosesNeitherTheReportNorTheCode) {
  InitAndLogIn();
  sdk.logoutFails = true;
  sdk.sendCode(1000, "why");
  EXPECT_THAT(log.Take(), ElementsAre("Logout", "[exception] no logout", kFailureReported,
                                      "ComplianceCallback - code: 1000 errorMsg: why"));
}

TEST_F(ChannelLoginTest, OverlappingLoginsReportToTheLatestCallback) {
  InitAndLogIn(NoteLogin("first"));
  // Replaces the callback while the first query is still open, so even that login's answer must go
  // to "second".
  channel->SetLoginCompleteFunc(NoteLogin("second"));
  channel->Login();
  for (int i = 0; i < 2; ++i) {
    sdk.Answer(kKim);
    EXPECT_THAT(log.Take(), ElementsAre(testing::_, testing::_, StartsWith("second(true")));
  }
}

TEST_F(ChannelLoginTest, TheCallbackMayStartTheNextLogin) {
  // The callback replaces itself while it runs and then reads its capture. Forty characters
  // usually need heap storage, so the read would touch freed memory if the running function were
  // destroyed by the replacement.
  InitAndLogIn([this, retried = std::string(40, 'r')](auto&&...) {
    channel->SetLoginCompleteFunc(NoteLogin());
    channel->Login();
    Note("{}", retried);
  });
  sdk.Fail(Error("offline"));
  sdk.Answer(kKim);
  EXPECT_THAT(log.Take(), AllOf(Contains(StartsWith("rrr")), Contains(kKimReported)));
}

TEST_F(ChannelLoginTest, AnswersAfterTheSceneHasGoneReportToNobody) {
  InitAndLogIn();
  LoadScene([] {});
  RunFrames();
  // Late answers still reach the log, Startup and Logout; only the reports are gone.
  sdk.Answer(kKim);
  sdk.sendCode(9002, "");
  EXPECT_THAT(log.Take(), ElementsAre(StartsWith("GetCurrentTapAccount-"), "Startup(union)",
                                      "Logout", StartsWith("ComplianceCallback - code: 9002")));
}

}  // namespace
}  // namespace slipway::test
