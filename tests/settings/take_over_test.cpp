/*
 * Checks how the settings follow a screen that changes without being asked, and how that meets a
 * player's choice still on its way. Each test starts the settings over a scripted display, changes
 * one side or both, runs frames, then compares what was asked of the display with what was stored.
 */
#include "settings/settings_test.h"

namespace slipway::test {
namespace {

class TakeOverTest : public SettingsTest {
 protected:
  // What is stored, and asked of the screen, within a second and a bit of an outside change.
  Json TakeOver(const ScreenState& outside, const std::vector<ScreenState>& requests) {
    const Json before = Stored();
    // Requests from set-up or an earlier step must not count. The 1.25 s below make 40 frames of
    // 1/32 s.
    display.requests.clear();
    display.ChangeFromOutside(outside);
    RunFor(1.25s);
    EXPECT_EQ(display.requests, requests);
    return Changes(before, Stored());
  }
};

TEST_F(TakeOverTest, OutsideChangesAreSavedAndShownWithoutTheEvent) {
  Start();
  const auto size = Add<RichDropdown, ResolutionController>();
  size->Pick(2);
  // Size and mode already match what is stored, so the rate of 75 alone causes neither a write nor
  // a request.
  EXPECT_THAT(TakeOver({1920, 1080, 75, kFullScreen}, {}), IsEmpty());

  EXPECT_EQ(TakeOver({1280, 720, 75, kWindowed}, {{1280, 720, 75, kWindowed}}),
            R"({"/resolutionIndex": 1, "/fullscreen": false})"_json);
  EXPECT_EQ(size->Caption(), "1280x720");
  // No listed mode has this size. The five modes hold three distinct sizes, at indices 0 to 2, so
  // 3, one past them, means a custom size.
  EXPECT_EQ(TakeOver({1000, 700, 75, kWindowed}, {{1000, 700, 75, kWindowed}}),
            R"({"/resolutionIndex": 3})"_json);
  EXPECT_EQ(size->Caption(), "Custom");
  EXPECT_EQ(TakeOver({1000, 700, 75, FullScreenMode::ExclusiveFullScreen},
                     {{1000, 700, 75, kFullScreen}}),
            R"({"/fullscreen": true})"_json);
  EXPECT_TRUE(IsDirty());
  EXPECT_EQ(applyEvents, 0);

  runner->enableResolution = runner->enableFullscreen = false;
  EXPECT_THAT(TakeOver({800, 600, 60, kWindowed}, {}), IsEmpty());
}

TEST_F(TakeOverTest, WithoutDisplayModesTheScreenKeepsItsSize) {
  display.modes = {};
  authored.defaultSettings->resolutionIndex = 9999;
  Start();
  // With no sizes listed, one past the end is 0, which replaces the 9999.
  EXPECT_EQ(TakeOver({640, 480, 60, kFullScreen}, {{640, 480, 60, kFullScreen}}),
            R"({"/resolutionIndex": 0})"_json);
}

TEST_F(TakeOverTest, ASlowScreenNeverCostsThePlayersChoice) {
  display.lag = 5;
  // The choice falls in and after each frame of the wait after set-up, and of the second after it.
  for (int moment = 0; moment < 90; ++moment) {
    std::filesystem::remove(data / "preferences.json");
    Restart();
    // The timeline is keyed by frame number, so entries of the previous round could otherwise show
    // up in this one.
    display.Reset();
    Start();
    RunFrames(moment / 2);
    // For example, moment 6 chooses directly after three frames, and moment 7 posts the choice
    // after the same three.
    if (moment % 2 == 0) {
      runner->SetResolution(1);
    } else {
      Mailbox::Instance().Post([&] { runner->SetResolution(1); });
    }
    RunFor(2s);
    EXPECT_EQ(display.requests.size(), 1) << "moment " << moment;
    EXPECT_EQ(Stored()["resolutionIndex"], 1);
  }
}

TEST_F(TakeOverTest, ASecondChoiceDoesNotUndoOneThatASlowScreenHasYetToShow) {
  display.lag = 5;
  Start();
  runner->SetResolution(2);
  RunFrames();
  // The screen still shows the old size here, one frame into a lag of five, so this request has to
  // build on the 800x600 already asked for.
  runner->SetFullscreen(false);
  RunFor(2s);
  EXPECT_EQ(display.State(), (ScreenState{800, 600, 120, kWindowed}));
  EXPECT_EQ(Stored()["resolutionIndex"], 2);
}

}  // namespace
}  // namespace slipway::test
