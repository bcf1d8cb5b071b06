#include "backend/play_fab_static.h"

#include "login/channel_sdk_manager.h"
#include "support/scripted_sdks.h"
#include "support/test_build.h"

namespace slipway::test {
namespace {

ResultCompleteFunc NoteResult(const std::string& name = "done") {
  return [name](bool flag) { Note("{}({})", name, flag); };
}

class BackendClientTest : public EngineTest {
 protected:
  void SignIn() {
    PlayFabStatic::Start("kim", {});
    sdk.Answer(LoginResult{"P1"});
    sdk.Answer(TitleDataResult{TextMap{{"motd", "hi"}}});
    log.Take();
  }

  Build build{TestBuildSettings()};
  ScriptedBackend sdk;
};

TEST_F(BackendClientTest, ASignInCallsBackWithFalseAndThenReadsTheTitleData) {
  PlayFabStatic::Start("kim",
                       [](bool flag) { Note("{} as {}", flag, PlayFabStatic::PlayFabID()); });
  sdk.Answer(LoginResult{"P1", LoginResult::Token{}});
  EXPECT_THAT(log.Take(), ElementsAre("LoginWithCustomID(kim,true)", "Hello PlayFab！ P1",
                                      "false as P1", "GetTitleData"));
}

TEST_F(BackendClientTest, OverlappingSignInsCallTheLatestCallbackAndAFailureKeepsThePlayer) {
  PlayFabStatic::Start("kim", NoteResult("first"));
  PlayFabStatic::Start("", NoteResult("second"));
  sdk.Answer(LoginResult{"P1"});
  EXPECT_THAT(log.Take(), Contains("second(false)"));
  sdk.Fail();
  EXPECT_THAT(log.Take(), ElementsAre("[error] Call: refused", "second(false)"));
  EXPECT_EQ(PlayFabStatic::PlayFabID(), "P1");
}

// The sanitizer judges this one, as the process exits.
TEST_F(BackendClientTest, TheKeptCallbackMayTestAHandleWhenItIsFreedAtExit) {
  const std::shared_ptr<void> guard(nullptr, [object = SceneObject::Create("gone")](void*) {
    if (object) std::abort();
  });
  PlayFabStatic::Start("kim", [guard](bool) {});
}

TEST_F(BackendClientTest, ACallbackMayStartTheNextCall) {
  PlayFabStatic::Start("kim", [again = std::string(40, 'a')](bool) {
    PlayFabStatic::Start("again", [](bool) { PlayFabStatic::GetUserData({}); });
    Note("{}", again);
  });
  sdk.Fail();
  sdk.Answer(LoginResult{"P2"});
  EXPECT_THAT(log.Take(), AllOf(Contains(StartsWith("aaa")), Contains("GetUserData(P2)")));
}

TEST_F(BackendClientTest, EachCallIsRefusedInItsOwnWayBeforeASignIn) {
  const auto refused = Raises<NotSignedInError>("Must be logged in to call this method");
  EXPECT_THAT([] { PlayFabStatic::GetTitleData([] { Note("called"); }); }, refused);
  EXPECT_THAT([] { PlayFabStatic::GetUserData(NoteResult("read")); }, refused);
  PlayFabStatic::SetUserData({{"a", "1"}}, NoteResult("write"));
  PlayFabStatic::SendEvent("level", "won", "3");
  EXPECT_THAT(
      log.Take(),
      ElementsAre("write(false)",
                  "[warning] WritePlayerEvent error:Must be logged in to call this method"));
  EXPECT_EQ(PlayFabStatic::GetTitleData("motd"), "");
}

TEST_F(BackendClientTest, TitleDataOutlastsAFailedReadButNotOneWithoutAMap) {
  SignIn();
  const auto showMotd = [] { Note("motd={}", PlayFabStatic::GetTitleData("motd")); };
  PlayFabStatic::GetTitleData(showMotd);
  PlayFabStatic::GetTitleData(showMotd);
  log.Take();
  sdk.Fail();
  EXPECT_EQ(PlayFabStatic::GetTitleData("other"), "");
  sdk.Answer(TitleDataResult{});
  EXPECT_THAT(log.Take(), ElementsAre("[error] GetTitleData == Call: refused", "motd=hi", "motd="));
}

TEST_F(BackendClientTest, OverlappingWritesAreEachAnsweredBeforeTheyAreLogged) {
  SignIn();
  PlayFabStatic::SetUserData({{"a", "1"}}, NoteResult("first"));
  PlayFabStatic::SetUserData({{"b", "2"}}, NoteResult("second"));
  sdk.Answer(EmptyResult{}, 1);
  sdk.Fail();
  EXPECT_THAT(log.Take(),
              ElementsAre("UpdateUserData a=1;", "UpdateUserData b=2;", "second(true)",
                          "Successfully updated user data", "first(false)",
                          "Got error setting user data Ancestor to Brennow", "Call: refused"));
}

TEST_F(BackendClientTest, OnlyAReadThatBringsAMapReplacesThePlayerData) {
  SignIn();
  for (const char* name : {"a", "b", "c", "d"}) PlayFabStatic::GetUserData(NoteResult(name));
  log.Take();
  EXPECT_FALSE(PlayFabStatic::userDataDic);

  sdk.Answer(PlayerDataReadResult{PlayerData{{"gold", {"5"}}}});
  sdk.Answer(PlayerDataReadResult{});
  sdk.Fail();
  EXPECT_EQ(PlayFabStatic::userDataDic->at("gold").Value, "5");
  sdk.Answer(PlayerDataReadResult{PlayerData{}});
  EXPECT_THAT(PlayFabStatic::userDataDic, testing::Optional(IsEmpty()));
  EXPECT_THAT(log.Take(),
              ElementsAre("Got user data:", "a(true)", "result.Data.Count: 1",             //
                          "Got user data:", "No Ancestor", "b(false)",                     //
                          "c(false)", "Got error retrieving user data:", "Call: refused",  //
                          "Got user data:", "d(true)", "result.Data.Count: 0"));
}

TEST_F(BackendClientTest, AnEventCarriesTheCallersPairAndThenSixFixedOnes) {
  SignIn();
  ChannelSDKManager::uid = "open";
  ChannelSDKManager::uName = "Kim";
  ChannelSDKManager::uChannel = "taptap";
  PlayFabStatic::SendEvent("level", "won", "3");
  sdk.Answer(EmptyResult{});
  EXPECT_THAT(
      log.Take(),
      ElementsAre("level won=3;version=1.2.3;username=Kim;openid=open;channel=taptap;playfabid=P1;"
                  "dev=Model 7|Kim's phone|TestOS 14;",
                  "Event logged successfully"));

  PlayFabStatic::SendEvent("level", "dev", "3");
  EXPECT_THAT(log.Take(), ElementsAre("[warning] WritePlayerEvent error:An item with the same key "
                                      "has already been added. Key: dev"));

  PlayFabStatic::SendEvent("level", "lost", "4");
  sdk.Fail();
  EXPECT_THAT(log.TakeProblems(), ElementsAre("[error] Error logging event: refused"));
}

TEST_F(BackendClientTest, TheFileOperationsSendNothingAndNeverCallBack) {
  SignIn();
  PlayFabStatic::UploadFile_Data("save", "save.bin", NoteResult());
  PlayFabStatic::DownloadFile_Data({}, "save", "save.bin", NoteResult());
  RunFrames();
  EXPECT_THAT(log.Take(), IsEmpty());
}

}  // namespace
}  // namespace slipway::test
