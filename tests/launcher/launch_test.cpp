#include "launcher/launch_test.h"

#include "launcher/cdn_manager.h"
#include "launcher/content_cdn.h"
#include "login/channel_sdk_manager.h"

namespace slipway::test {
namespace {

constexpr const char* kDefaultAddress =
    "https://cdn.example/client_api/v1/buckets/bucket/release_by_badge/currver3/content";

TEST_F(LaunchTest, StartsUpInOrderAndLogsInAtTheEndOfTheFirstFrame) {
  WriteText(packed / "CacheCopy/Android/content-cache/objects/one", "1");
  WriteText(packed / "CacheCopy/Android/other", "packed");
  WriteText(data / "other", "replaced");
  OpenLauncher();

  EXPECT_THAT(log.Take(), ElementsAre("CopyStreamingAssetsToPersistent",
                                      "CacheCopy 目录已复制到 persistentDataPath",
                                      "InitWithAppId(crash-id)", "EnableExceptionHandler",
                                      StartsWith("Init("), "StartAnalytics(analytics-key,taptap)"));
  EXPECT_EQ(account.waiting.size(), 1);
  EXPECT_EQ(Graphics::Instance().targetFrameRate, 30);
  EXPECT_EQ(Graphics::Instance().vsyncCount, 0);
  EXPECT_TRUE(display.awake);
  EXPECT_EQ(ReadText(data / "content-cache/objects/one"), "1");
  EXPECT_EQ(ReadText(data / "other"), "packed");

  Visible("Filing information")->Click();
  EXPECT_THAT(log.Take(), ElementsAre("open https://filing.example"));

  OpenLauncher();  // the cache is there now
  EXPECT_EQ(log.Take().at(0), "InitWithAppId(crash-id)");
}

TEST_F(LaunchTest, AFailedSeedingLeavesWholeFilesAndCostsOnlyTheCrashReporter) {
  WriteText(packed / "CacheCopy/Android/content-cache/a", "fits");
  WriteText(packed / "CacheCopy/Android/content-cache/b", std::string(200, 'x'));
  const FullDisk full(100);
  OpenLauncher();

  EXPECT_THAT(log.Take(),
              ElementsAre("CopyStreamingAssetsToPersistent", StartsWith("[exception] cannot write"),
                          StartsWith("Init("), StartsWith("StartAnalytics")));
  EXPECT_EQ(ReadText(data / "content-cache/a"), "fits");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data / "content-cache"), {}), 1);
}

TEST_F(LaunchTest, ThePlayerRetriesUntilTheLoginSucceedsAndAFailedBackendStopsNothing) {
  OpenLauncher();
  EXPECT_FALSE(Visible("Log in"));
  for (int attempt = 0; attempt < 2; ++attempt) {
    account.Fail(Error("offline"));
    RunFrames();
    EXPECT_FALSE(engine->HasPendingWork());
    EXPECT_EQ(ChannelSDKManager::uid, "");
    Visible("Log in")->Click();
    RunFrames();
  }
  account.Answer(TapTapAccount{"kim", "union", "Kim", "face"});
  EXPECT_EQ(log.Take().back(), "LoginWithCustomID(kim,true)");
  EXPECT_THAT((Lines{ChannelSDKManager::uid, ChannelSDKManager::uName, ChannelSDKManager::uParam}),
              ElementsAre("kim", "Kim", "union|face"));

  backend.Fail();
  RunFor(2s);
  EXPECT_EQ(log.Take().back(), kStartSceneRequested);
}

TEST_F(LaunchTest, ASignOutDuringThePreloadOffersALoginButLaunchesOnlyOnce) {
  StartPreload();
  account.sendCode(1001, "");
  EXPECT_EQ(ChannelSDKManager::uid, "kim");
  Visible("Log in")->Click();
  RunFrames();
  account.Answer(TapTapAccount{"lee"});
  backend.Answer(LoginResult{"P2"}, 1);
  RunFor(2s);

  EXPECT_EQ(ChannelSDKManager::uid, "lee");
  EXPECT_THAT(log.Take(), AllOf(Not(Contains("> init")), Contains("game runs").Times(1),
                                Contains(kStartSceneRequested).Times(1)));
}

TEST_F(LaunchTest, AnswersAfterTheStartSceneHasOpenedTouchNoLauncher) {
  StartPreload();
  launcher->StartChannelLogin();
  RunFrames();
  account.Answer(TapTapAccount{"kim"});
  RunFor(2s);
  LoadScene(SceneRegistry::Instance().Find("StartScene"));
  RunFrames();
  log.Take();

  account.sendCode(1000, "bye");
  backend.Fail(1);
  EXPECT_THAT(log.Take(), ElementsAre("Logout", "ComplianceCallback - code: 1000 errorMsg: bye",
                                      "[error] Call: refused"));
}

TEST_F(LaunchTest, TheSceneLoadFillsTheBarAtNinetyPerCentAndItsFailureIsLogged) {
  const auto load = content.Hold("Start", 100);
  StartPreload();
  RunFor(2s);
  for (const auto& [percent, shown] : {std::pair{45, "0.50 50.00%"}, {95, "1.00 100.00%"}}) {
    load->progress.downloaded = percent;
    RunFrames();
    EXPECT_EQ(Shown(), shown);
  }
  load->End(std::nullopt);
  RunFrames();
  EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("\"Start\" could not be loaded")));
  EXPECT_FALSE(engine->HasPendingWork());
}

TEST_F(LaunchTest, FiveTapsOpenTheAddressEditorAndPauseTheLaunch) {
  StartPreload();
  const auto cdn = World::Instance().FindFirst<CdnManager>();
  for (int tap = 1; tap <= 6; ++tap) {
    cdn->CdnInput->text = "an edit";
    Visible("Slipway")->Click();
    EXPECT_EQ(cdn->CdnURL->IsActiveInScene(), tap >= 3);
    EXPECT_EQ(cdn->CdnURLText->text, tap >= 3 ? kDefaultAddress : "");
    EXPECT_EQ(cdn->CdnInput->Owner().IsActiveInScene(), tap >= 5);
    EXPECT_EQ(cdn->CdnInput->text, tap >= 5 ? kDefaultAddress : "an edit");
    EXPECT_EQ(CdnManager::isPause, tap >= 5);
  }

  cdn->CdnInput->text = " not an address ";
  Visible("Use at next launch")->Click();
  EXPECT_EQ(cdn->CdnURLText->text, " not an address  Set Success");
  RunFor(2s);
  EXPECT_EQ(log.Take().back(), "All assets downloaded successfully.");
  EXPECT_FALSE(engine->HasPendingWork());
  EXPECT_EQ(ContentCdn::cdn_url(), kDefaultAddress);

  Restart();
  OpenLauncher();
  EXPECT_EQ(ContentCdn::cdn_url(), " not an address ");
}

TEST_F(LaunchTest, AnEmptyOverrideCountsToo) {
  PreferenceStore::Instance().SetString("cdn_url", "");
  OpenLauncher();
  EXPECT_EQ(ContentCdn::cdn_url(), "");
}

using ContentCdnTest = EngineTest;

TEST_F(ContentCdnTest, AHostsTrailingSlashIsNotDoubled) {
  BuildSettings settings = TestBuildSettings();
  settings.contentHost += '/';
  const Build build(settings);
  EXPECT_EQ(ContentCdn::cdn_url(), kDefaultAddress);
}

}  // namespace
}  // namespace slipway::test
