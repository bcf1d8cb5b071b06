/*
 * Tests the settings runner itself, mostly without controls: its lifetime across scenes, the order
 * and limits in which values reach the engine, and the handling of bad input. Setters apply and
 * store at once, controls edit a pending view, and ApplySettings, UndoSettings and ResetSettings
 * settle what is pending. Many tests take the stored record and the engine state before an action
 * and compare the differences after it. Changes to the authored data and to the pipeline come
 * before Start, since the runner is built there.
 */
#include "settings/settings_test.h"

namespace slipway::test {
namespace {

using RunnerTest = SettingsTest;

TEST_F(RunnerTest, TheFirstRunnerStaysAndALaterOneRemovesItself) {
  Handle<SorvaneRunner> second;
  Handle<SceneObject> itsObject;
  Start([&] {
    second = Spawn<SorvaneRunner>();
    itsObject = second->Owner();
    // Inside the builder nothing has been created yet, so the getter yields null and the calls
    // below raise an error.
    EXPECT_FALSE(second->Initialized() || second->SupportedScreenResolution());
    EXPECT_THAT([&] { second->SetFps(1); }, Raises("not been set up"));
    EXPECT_THAT([&] { second->UpdateDropdownOptions(); }, Raises("not been set up"));
    EXPECT_THAT([&] { second->GetDropdownRefreshRateOptions(0, kWindowed); },
                Raises("not been set up"));
  });
  // The later runner removes its component alone; the object it sat on stays in the scene.
  EXPECT_TRUE(!second && itsObject);

  LoadScene([] {});
  RunFrames();
  EXPECT_EQ(SorvaneRunner::Instance(), runner);
  runner->ApplySettings();  // past its destroyed buttons
  EXPECT_EQ(applyEvents, 1);
}

using RunnerWithoutDisplayTest = EngineTest;

// Builds on EngineTest because SettingsTest brings a display of its own.
TEST_F(RunnerWithoutDisplayTest, AfterAFailedSetUpTheListDropdownsRaiseAnError) {
  const auto runner = Spawn<SorvaneRunner>();
  EXPECT_THAT(log.TakeProblems().back(), HasSubstr("no Display"));
  EXPECT_THAT([&] { runner->UpdateDropdownOptions(); }, Raises("not been set up"));
  EXPECT_FALSE(runner->GetDropdownFpsOptions());

  Spawn<RichDropdown>()->Owner().AddComponent<FpsController>();
  Spawn<RichDropdown>()->Owner().AddComponent<ResolutionController>();
  Spawn<RichDropdown>()->Owner().AddComponent<RefreshRateController>();
  EXPECT_THAT(log.TakeProblems(), Contains(HasSubstr("not been set up")).Times(3));
}

TEST_F(RunnerTest, ShadowsSwitchedOnByTheirSetterAloneHaveARange) {
  authored.defaultSettings->shadowModeIndex = 0;
  Start();
  // The runner started with shadows off, so the distance must be above zero here without a call to
  // SetShadowDistance.
  runner->SetShadowMode(ShadowMode::SoftShadows);
  EXPECT_GT(Graphics::Instance().shadowDistance, 0);
}

TEST_F(RunnerTest, AWholeProfileIsAppliedInDependencyOrderWithOneDisplayRequest) {
  authored.defaultSettings =
      NewProfile(R"({"resolutionIndex": 1, "shadowModeIndex": 0, "postProcessing": false})");
  Start();
  const Json before = EngineState();
  // The event comes after saving, so a subscriber already reads the new record.
  runner->onApplySettings().Subscribe(
      [&] { Note("saved fps {}", Stored()["fpsIndex"].get<int>()); });

  runner->SetSettings(NewProfile(
      R"({"fpsIndex": 1, "vsync": true, "resolutionIndex": 0, "refreshRateIndex": 1, "fullscreen": false,
                                     "shadowModeIndex": 1, "shadowDistanceIndex": 2, "shadowResolutionIndex": 1})"));
  // Size, rate and mode arrive in one request. Index 1 counts down from 120 Hz and gives 90. The
  // new fps does not appear among the changes below because vsync holds the rate at -1.
  EXPECT_THAT(display.requests, ElementsAre(ScreenState{1920, 1080, 90, kWindowed}));
  EXPECT_EQ(Changes(before, EngineState()),
            R"({"/vsync": 1, "/size": "1920x1080", "/hertz": 90, "/mode": 3,
      "/shadows": 1, "/distance": 75, "/cascades": 4, "/shadowMap": 1,
      "/bloom": true, "/grain": true, "/vignette": true})"_json);
  EXPECT_THAT(log.Take(), ElementsAre("saved fps 1"));
}

TEST_F(RunnerTest, UndoRestoresTheViewAndResetAppliesTheDefaults) {
  Start();
  const Json defaults = Stored();
  const auto brightness = Add<Slider, BrightnessController>();
  runner->SetBrightness(0.25F);
  EXPECT_EQ(brightness->Value(), 50);  // a slider's setter refreshes nothing
  brightness->Drag(80);
  runner->SetFps(1);
  EXPECT_TRUE(IsDirty());  // a setter leaves other edits pending
  // Undo puts another profile in the view, so this one still holds the dragged 0.8 afterwards.
  const ProfilePtr earlierView = runner->GetNotAppliedSettings();

  // With the file gone, an undo that saved anything would bring it back.
  std::filesystem::remove(data / "preferences.json");
  undo->Click();
  EXPECT_EQ(brightness->Value(), 25);
  EXPECT_EQ(earlierView->brightness, 0.8F);
  EXPECT_FALSE(IsDirty());
  EXPECT_THAT(SavedPreferences(), IsEmpty());
  EXPECT_EQ(applyEvents, 2);

  brightness->Drag(80);
  reset->Click();
  EXPECT_EQ(brightness->Value(), 50);
  EXPECT_EQ(Stored(), defaults);
  EXPECT_FALSE(IsDirty());
  EXPECT_EQ(applyEvents, 3);
  // The runner limits its own copy to the last valid index and leaves the authored profile as it
  // was.
  EXPECT_EQ(authored.defaultSettings->antiAliasingIndex, 9999);
}

// The two columns differ where a limit acts on one side alone. Brightness 3 is stored as it is
// while the exposure stops at 2. An enum index past its list is stored as the last one, so
// antialiasing 9999 becomes 3 with 8 samples, but a negative index is stored unchanged. A negative
// frame rate index lifts the cap. Mixer slot 0 has no mixer, so its volume is stored and nothing
// is sent. Refresh index 3 of three rates gives the lowest, 60 Hz, and under an unlisted size the
// index leaves the display alone.
TEST_F(RunnerTest, ValuesAreLimitedOnTheirWayToTheEngine) {
  using R = SorvaneRunner;
  struct Case {
    std::function<void(R&)> set;
    const char* stored;
    const char* engine;
  };
  // Each row goes on from the one before.
  const std::vector<Case> table = {
      {[](R& r) { r.SetBrightness(-0.5F); }, R"({"/brightness": -0.5})", R"({"/exposure": -2})"},
      {[](R& r) { r.SetBrightness(3); }, R"({"/brightness": 3})", R"({"/exposure": 2})"},
      {[](R& r) { r.SetFps(3); }, R"({"/fpsIndex": 3})", R"({"/fps": 240})"},
      {[](R& r) { r.SetVsync(true); }, R"({"/vsync": true})", R"({"/fps": -1, "/vsync": 1})"},
      {[](R& r) { r.SetVsync(false); }, R"({"/vsync": false})", R"({"/vsync": 0})"},
      {[](R& r) { r.SetFps(0); }, R"({"/fpsIndex": 0})", R"({"/fps": 30})"},
      {[](R& r) { r.SetFps(-3); }, R"({"/fpsIndex": -3})", R"({"/fps": -1})"},
      {[](R& r) { r.SetAntiAliasing(AntiAliasing{-2}); }, R"({"/antiAliasingIndex": -2})",
       R"({"/samples": 1})"},
      {[](R& r) { r.SetAntiAliasing(AntiAliasing{9999}); }, R"({"/antiAliasingIndex": 3})",
       R"({"/samples": 8})"},
      {[](R& r) { r.SetShadowMode(ShadowMode{-1}); }, R"({"/shadowModeIndex": -1})", "{}"},
      {[](R& r) { r.SetShadowDistance(ShadowDistance::Low); }, R"({"/shadowDistanceIndex": 0})",
       R"({"/distance": 10, "/cascades": 1})"},
      {[](R& r) { r.SetShadowDistance(ShadowDistance{-1}); }, R"({"/shadowDistanceIndex": -1})",
       "{}"},
      {[](R& r) { r.SetShadowMode(ShadowMode::NoShadows); }, R"({"/shadowModeIndex": 0})",
       R"({"/shadows": 0})"},
      {[](R& r) { r.SetShadowDistance(ShadowDistance{7}); }, R"({"/shadowDistanceIndex": 3})",
       "{}"},
      {[](R& r) { r.SetShadowResolution(ShadowResolution::Low); },
       R"({"/shadowResolutionIndex": 0})", "{}"},
      {[](R& r) { r.SetShadowMode(ShadowMode{7}); }, R"({"/shadowModeIndex": 2})",
       R"({"/shadows": 2})"},
      {[](R& r) { r.SetTextureResolution(TextureResolution{-1}); },
       R"({"/textureResolutionIndex": -1})", R"({"/mipmaps": -1})"},
      {[](R& r) { r.SetPostProcessingEffect(PostProcessingEffect::PaniniProjection, false); },
       R"({"/postProcessingEffect/6": false})", "{}"},
      {[](R& r) { r.SetAudioMixerVolume(1, -0.5F); }, R"({"/audioMixerVolume/1": -0.5})",
       R"({"/decibels": -80})"},
      {[](R& r) { r.SetAudioMixerVolume(0, 0.5F); }, R"({"/audioMixerVolume/0": 0.5})", "{}"},
      {[](R& r) { r.SetRefreshRate(3); }, R"({"/refreshRateIndex": 3})", R"({"/hertz": 60})"},
      {[](R& r) { r.SetResolution(5); }, R"({"/resolutionIndex": 5})", "{}"},
      {[](R& r) { r.SetRefreshRate(0); }, R"({"/refreshRateIndex": 0})", "{}"}};
  Start();
  for (const auto& row : table) {
    const Json stored = Stored();
    const Json state = EngineState();
    row.set(*runner);
    EXPECT_EQ(Changes(stored, Stored()), Json::parse(row.stored));
    EXPECT_EQ(Changes(state, EngineState()), Json::parse(row.engine)) << row.stored;
  }
}

TEST_F(RunnerTest, BadIdsAndProfilesChangeNothing) {
  authored.defaultSettings->resolutionIndex = 9999;
  Start();
  const Json stored = Stored();
  // Both profiles also carry a valid new brightness, which would show up in the view if
  // SetSettings applied anything before it had checked the whole profile.
  const auto negativeRate = NewProfile(R"({"brightness": 1, "refreshRateIndex": -1})");
  const auto shortProfile = NewProfile(R"({"brightness": 1, "customInteger": [1]})");

  // An id past the end is ignored by these setters, while a negative id, or a getter's id past the
  // end, raises an error.
  runner->SetCustomFloat(10, 1);
  runner->SetCustomBoolean(10, true);
  runner->SetCustomInteger(10, 1);
  runner->SetAudioMixerVolume(2, 0);
  for (const auto& call : std::vector<std::function<void()>>{
           [&] { runner->SetResolution(-1); }, [&] { runner->SetRefreshRate(-1); },
           [&] { runner->SetCustomInteger(-1, 5); }, [&] { runner->SetAudioMixerVolume(-1, 0); },
           [&] { runner->SetPostProcessingEffect(PostProcessingEffect{11}, false); },
           [&] { runner->GetCustomFloat(10); }, [&] { runner->GetRendererFeature(30); },
           [&] { runner->GetDropdownRefreshRateOptions(-1, kFullScreen); },
           [&] { runner->SetSettings(shortProfile); },
           [&] { runner->SetSettings(negativeRate); }}) {
    EXPECT_THROW(call(), IndexOutOfRangeError);
  }
  EXPECT_THAT([&] { runner->SetSettings(nullptr); }, Raises("no profile"));

  EXPECT_EQ(AsJson(View()), stored);
  EXPECT_EQ(AsJson(*runner->GetAppliedSettings()), stored);
  EXPECT_THAT(display.requests, IsEmpty());
  EXPECT_EQ(applyEvents, 0);
}

TEST_F(RunnerTest, EachSwitchHoldsBackItsOwnSetting) {
  using R = SorvaneRunner;
  const std::vector<std::pair<bool R::*, const char*>> table = {
      {&R::enableBrightness, R"({"/brightness": 1})"},
      {&R::enableFps, R"({"/fpsIndex": 1})"},
      {&R::enableFullscreen, R"({"/fullscreen": false})"},
      {&R::enableResolution, R"({"/resolutionIndex": 1})"},
      {&R::enableRefreshRate, R"({"/refreshRateIndex": 1})"},
      {&R::enableVsync, R"({"/vsync": true})"},
      {&R::enableAntiAliasing, R"({"/antiAliasingIndex": 1})"},
      {&R::enableShadow, R"({"/shadowModeIndex": 1})"},
      {&R::enableShadowDistance, R"({"/shadowDistanceIndex": 1})"},
      {&R::enableShadowResolution, R"({"/shadowResolutionIndex": 1})"},
      {&R::enableTextureResolution, R"({"/textureResolutionIndex": 1})"},
      {&R::enablePostProcessing, R"({"/postProcessing": false, "/postProcessingEffect/0": false})"},
      {&R::enableMasterVolume, R"({"/masterVolume": 0})"},
      {&R::enableAudioMixerVolume, R"({"/audioMixerVolume/1": 0})"}};
  Start();
  // Flattened to paths so that each row's change can be written over it, then rebuilt. The result
  // differs from the defaults in every setting that the table lists.
  Json edited = Stored().flatten();
  for (const auto& row : table) edited.update(Json::parse(row.second));
  edited = edited.unflatten();

  for (const auto& [isEnabled, heldBack] : table) {
    (*runner).*isEnabled = false;
    runner->SetSettings(NewProfile(edited.dump().c_str()));
    // The stored record lacks exactly the value whose switch is off; the changes are what it would
    // need to become the edited profile.
    EXPECT_EQ(Changes(Stored(), edited), Json::parse(heldBack));
    (*runner).*isEnabled = true;
    // The switch goes back on first, so that the reset covers this setting too and the next row
    // starts from the defaults.
    runner->ResetSettings();
  }
}

TEST_F(RunnerTest, TheControlOfASwitchedOffSettingEditsOnlyTheView) {
  Start([&] { runner->enableAntiAliasing = false; });
  Add<RichDropdown, AntiAliasingController>(true)->Pick(1);
  EXPECT_EQ(applyEvents, 0);
  // An explicit apply does not carry the edit over either: the view keeps 1 and the applied value
  // stays at the authored 9999.
  runner->ApplySettings();
  EXPECT_EQ(View().antiAliasingIndex, 1);
  EXPECT_EQ(runner->GetAntiAliasing(), AntiAliasing{9999});
}

TEST_F(RunnerTest, TheMasterSwitchCommitsPendingEffectFlagsAndOverridesThem) {
  Start();
  Add<Toggle, PostProcessingEffectController>(false, PostProcessingEffect::FilmGrain)->Flip();
  // The value is already true, but the call also commits the effect flag that was still pending.
  runner->SetPostProcessing(true);
  EXPECT_FALSE(runner->GetPostProcessingEffect(PostProcessingEffect::FilmGrain));
  EXPECT_EQ(EngineState()["grain"], false);

  runner->SetPostProcessing(false);
  runner->SetPostProcessingEffect(PostProcessingEffect::FilmGrain, true);
  EXPECT_EQ(EngineState()["grain"], false);
}

TEST_F(RunnerTest, ARenderPipelineIsCopiedAndLeavesTheEffectProfilesAlone) {
  const auto pipeline = Graphics::Instance().renderPipeline =
      Assets::Create<RenderPipeline>("Mobile");
  authored.defaultSettings->postProcessing = false;
  Start();
  EXPECT_NE(Graphics::Instance().renderPipeline, pipeline);
  EXPECT_EQ(Graphics::Instance().renderPipeline->name, "Mobile");
  EXPECT_EQ(EngineState()["exposure"], "untouched");
  // With a pipeline in use the effects are not switched through the profiles, so bloom is still
  // active although post-processing is off.
  EXPECT_EQ(EngineState()["bloom"], true);
}

TEST_F(RunnerTest, MixerVolumesAreSentAgainBeforeTheFirstFrame) {
  authored.defaultSettings->audioMixerVolume[1] = 0.5F;
  Start();
  // Overwrites what Start sent. The following frames must send 0.5 again, and 20 * log10(0.5) is
  // about -6.02 dB.
  mixer->exposedParameters["Music"] = 0;
  RunFrames();
  EXPECT_NEAR(mixer->exposedParameters["Music"], -6.02, 0.01);

  mixer->Destroy();
  look->Destroy();
  RunFrames();
  runner->ApplySettings();
}

TEST_F(RunnerTest, OptionListsAreSharedUntilTheyAreRebuilt) {
  authored.fpsOptions = {30, -2, -1};
  Start();
  // Of the two negative values, -1 stands for unlimited and -2 is printed like a number.
  EXPECT_THAT(*runner->GetDropdownFpsOptions(), ElementsAre("30 FPS", "-2 FPS", "Unlimited FPS"));
  EXPECT_THAT(*runner->GetDropdownAntiAliasingOptions(),
              ElementsAre("Disabled", "2x MSAA", "4x MSAA", "8x MSAA"));
  EXPECT_THAT(
      *runner->GetDropdownTextureResolutionOptions(),
      ElementsAre("Full Resolution", "Half Resolution", "Quarter Resolution", "Eighth Resolution"));

  const auto early = Add<RichDropdown, ShadowModeController>();
  const OptionsPtr shared = runner->GetDropdownShadowModeOptions();
  // The dropdown added next reads this same list and finds nothing to select, hence its position
  // of -1. The rebuild makes new lists, so the old one stays empty.
  shared->clear();
  const auto late = Add<RichDropdown, ShadowModeController>();
  runner->UpdateDropdownOptions();
  runner->UndoSettings();
  EXPECT_THAT(early->options, ElementsAre("No shadows", "Hard shadows", "Soft shadows"));
  EXPECT_EQ(late->position, -1);
  EXPECT_THAT(*shared, IsEmpty());
  EXPECT_EQ(*runner->GetDropdownShadowModeOptions(), early->options);
}

}  // namespace
}  // namespace slipway::test
