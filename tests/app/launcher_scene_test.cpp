#include "launcher/launch_test.h"

namespace slipway::test {
namespace {

class FailureNoticeTest : public LaunchTest {
 protected:
  // Lets the launch come to rest, and tells whether the player then reads that it has failed.
  bool ShowsFailure() {
    RunFor(2s);
    log.Take();
    EXPECT_FALSE(engine->HasPendingWork());
    for (const char* reason : {"the reason", "a later error"}) ShowIfLaunchFailed(reason);

    Lines texts;
    for (const auto& label : World::Instance().FindAll<Label>()) texts.push_back(label->text);
    const bool shown = launcher->loadingText->text == "The game could not start.";
    EXPECT_THAT(texts, AllOf(Contains("the reason").Times(shown), Not(Contains("a later error"))));
    EXPECT_NE(launcher->loadingSlider->Owner().IsActiveInScene(), shown);
    return shown;
  }

  static void Pause() {
    for (int tap = 0; tap < 5; ++tap) Visible("Slipway")->Click();
  }
};

TEST_F(FailureNoticeTest, WaitingForARetryIsNoFailureButWhatFollowsItMayBe) {
  content.assets.erase("game");
  OpenLauncher();
  account.Fail(Error("offline"));
  EXPECT_FALSE(ShowsFailure());

  Visible("Log in")->Click();
  RunFrames();
  account.Answer(TapTapAccount{"kim"});
  backend.Fail();
  EXPECT_TRUE(ShowsFailure());
}

TEST_F(FailureNoticeTest, APauseIsNoFailureEvenAfterErrorsThatStopNothing) {
  content.assets["labelconfig"] = "a,unknown";
  StartPreload();
  Pause();
  EXPECT_FALSE(ShowsFailure());
}

TEST_F(FailureNoticeTest, APauseThatComesTooLateHidesNoFailure) {
  content.assets.erase("game");
  StartPreload();
  RunFor(2s);
  Pause();
  EXPECT_TRUE(ShowsFailure());
}

TEST_F(FailureNoticeTest, APauseThatIsNeverReachedHidesNoFailure) {
  content.newCatalogs = Lines{"next"};
  content.updateFails = true;
  StartPreload();
  Pause();
  EXPECT_TRUE(ShowsFailure());
}

}  // namespace
}  // namespace slipway::test
