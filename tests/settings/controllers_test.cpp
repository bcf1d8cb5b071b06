/*
 * Drives settings controls as a player would and checks what changes in the runner's pending view,
 * the stored record and the engine. The table of cases feeds one parameterized fixture, which runs
 * every row with and without auto-apply; its baselines are taken right after Start, and changes
 * are measured against them. The plain tests that follow cover how controls depend on each other
 * and how quality presets are picked, matched and captioned. Presets and other authored data must
 * be set before Start, which builds the runner from them.
 */
#include "settings/settings_test.h"

namespace slipway::test {
namespace {

// A controller, what the player does to its control, and everything that must change as a result.
struct Case {
  const char* name;
  std::function<void(bool autoApply)> addAndUse;
  // Paths and values as Changes reports them, such as /customInteger/9. The whole object is
  // compared, so a value that changes without being listed here fails the case.
  const char* profileChanges;
  const char* engineChanges = "{}";
};

// Derives from the fixture to reach its protected static Add. The helpers run while kCases is
// being built, before a test exists, so they only return closures that do the work later.
struct Player : SettingsTest {
  template <class Controller, class... Args>
  static auto Picks(int option, Args... args) {
    return [=](bool autoApply) {
      const auto dropdown = Add<RichDropdown, Controller>(autoApply, args...);
      dropdown->interactable = true;  // who may use which is tested below
      dropdown->Pick(option);
    };
  }
  template <class Controller, class... Args>
  static auto Drags(float value, Args... args) {
    return [=](bool autoApply) { Add<Slider, Controller>(autoApply, args...)->Drag(value); };
  }
  template <class Controller, class... Args>
  static auto Flips(Args... args) {
    return [=](bool autoApply) { Add<Toggle, Controller>(autoApply, args...)->Flip(); };
  }
};

// Some results need working out. Refresh rates are listed upwards but indexed from the highest, so
// option 0 of 60, 90 and 120 Hz is index 2. Slider values are percentages rounded to whole ones:
// 74.6 becomes 0.75, which gives exposure 1 on the scale from -2 to 2. A volume of 0.5 is 20 *
// log10(0.5), about -6 dB. Vsync also lifts the frame rate cap, hence fps -1.
const std::vector<Case> kCases = {
    {"AntiAliasing", Player::Picks<AntiAliasingController>(1), R"({"/antiAliasingIndex": 1})",
     R"({"/samples": 2})"},
    {"CustomInteger", Player::Picks<CustomIntegerController>(2, 9, Lines{"a", "b", "c"}),
     R"({"/customInteger/9": 2})"},
    {"Fps", Player::Picks<FpsController>(1), R"({"/fpsIndex": 1})", R"({"/fps": 60})"},
    {"RefreshRate", Player::Picks<RefreshRateController>(0), R"({"/refreshRateIndex": 2})",
     R"({"/hertz": 60})"},
    {"Resolution", Player::Picks<ResolutionController>(1), R"({"/resolutionIndex": 1})",
     R"({"/size": "1280x720"})"},
    {"ShadowDistance", Player::Picks<ShadowDistanceController>(1), R"({"/shadowDistanceIndex": 1})",
     R"({"/distance": 30, "/cascades": 2})"},
    {"ShadowMode", Player::Picks<ShadowModeController>(1), R"({"/shadowModeIndex": 1})",
     R"({"/shadows": 1})"},
    {"ShadowResolution", Player::Picks<ShadowResolutionController>(2),
     R"({"/shadowResolutionIndex": 2})", R"({"/shadowMap": 2})"},
    {"TextureResolution", Player::Picks<TextureResolutionController>(3),
     R"({"/textureResolutionIndex": 3})", R"({"/mipmaps": 3})"},
    {"AudioMixerVolume", Player::Drags<AudioMixerVolumeController>(50, 1),
     R"({"/audioMixerVolume/1": 0.5})", R"({"/decibels": -6})"},
    {"Brightness", Player::Drags<BrightnessController>(74.6F), R"({"/brightness": 0.75})",
     R"({"/exposure": 1})"},
    {"CustomFloat", Player::Drags<CustomFloatController>(25, 3), R"({"/customFloat/3": 0.25})"},
    {"MasterVolume", Player::Drags<MasterVolumeController>(25), R"({"/masterVolume": 0.25})",
     R"({"/volume": 0.25})"},
    {"CustomBoolean", Player::Flips<CustomBooleanController>(4), R"({"/customBoolean/4": true})"},
    {"Fullscreen", Player::Flips<FullscreenController>(), R"({"/fullscreen": false})",
     R"({"/mode": 3})"},
    {"PostProcessing", Player::Flips<PostProcessingController>(), R"({"/postProcessing": false})",
     R"({"/bloom": false, "/grain": false, "/vignette": false})"},
    {"PostProcessingEffect",
     Player::Flips<PostProcessingEffectController>(PostProcessingEffect::Vignette),
     R"({"/postProcessingEffect/7": false})", R"({"/vignette": false})"},
    {"RendererFeature", Player::Flips<RendererFeatureController>(29),
     R"({"/rendererFeatures/29": false})"},
    {"Vsync", Player::Flips<VsyncController>(), R"({"/vsync": true})",
     R"({"/vsync": 1, "/fps": -1})"},
};

class EachControllerTest : public SettingsTest, public testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    display.modes[2].refreshRate = 120;  // so that a change of size is no change of rate
    // Index 0 is a cap of 30 fps, so the Vsync row has a cap to lift and the Fps row a different
    // index to pick.
    authored.defaultSettings->fpsIndex = 0;
    Start();
    storedBefore = Stored();
    engineBefore = EngineState();
  }

  // A renderer feature changes the view alone: applying it neither stores the flag nor leaves the
  // buttons enabled. The name is compared as std::string because two char pointers would compare
  // by address.
  static bool IsNeverApplied() { return GetParam().name == std::string("RendererFeature"); }

  void ExpectInTheView() {
    EXPECT_EQ(Changes(storedBefore, AsJson(View())), Json::parse(GetParam().profileChanges));
  }

  void ExpectApplied() {
    ExpectInTheView();
    EXPECT_EQ(Changes(engineBefore, EngineState()), Json::parse(GetParam().engineChanges));
    EXPECT_EQ(Stored(), IsNeverApplied() ? storedBefore : AsJson(View()));
    EXPECT_FALSE(IsDirty());
  }

  Json storedBefore;
  Json engineBefore;
};

TEST_P(EachControllerTest, AppliesAtOnceWithAutoApply) {
  GetParam().addAndUse(true);
  ExpectApplied();
  EXPECT_EQ(applyEvents, IsNeverApplied() ? 0 : 1);
}

TEST_P(EachControllerTest, WaitsForApplyAndIsFoundAgainAfterARestart) {
  GetParam().addAndUse(false);
  ExpectInTheView();
  EXPECT_TRUE(IsDirty());
  EXPECT_EQ(EngineState(), engineBefore);
  EXPECT_EQ(Stored(), storedBefore);

  apply->Click();
  ExpectApplied();
  EXPECT_EQ(applyEvents, 1);
  if (IsNeverApplied()) return;

  Restart();
  // Moves the display away from the stored settings, so that the second Start must set size, rate
  // and mode again from the record.
  display.ChangeFromOutside({800, 600, 60, kWindowed});
  Start();
  ExpectApplied();
}

INSTANTIATE_TEST_SUITE_P(All, EachControllerTest, testing::ValuesIn(kCases), kCaseName);

using ControllersTest = SettingsTest;

TEST_F(ControllersTest, SomeControlsDependOnOtherSettings) {
  Start();
  const std::vector<Handle<Control>> controls = {Add<RichDropdown, FpsController>(),
                                                 Add<RichDropdown, RefreshRateController>(),
                                                 Add<RichDropdown, ShadowDistanceController>(),
                                                 Add<RichDropdown, ShadowResolutionController>(),
                                                 Add<Toggle, PostProcessingEffectController>()};
  const auto usable = [&] {
    std::string flags;
    for (const auto& control : controls) flags += control->interactable ? 'y' : 'n';
    return flags;
  };
  // One letter for each control in the order above. Vsync swaps the first two: without it the
  // frame rate can be chosen, with it the refresh rate.
  EXPECT_EQ(usable(), "ynyyy");
  Add<Toggle, VsyncController>()->Flip();
  EXPECT_EQ(usable(), "nyyyy");
  Add<RichDropdown, ShadowModeController>()->Pick(0);
  EXPECT_EQ(usable(), "nynny");
  Add<Toggle, PostProcessingController>()->Flip();
  // A negative mode counts as no shadows here, so both shadow controls stay locked as they were
  // with mode 0.
  runner->SetShadowMode(ShadowMode{-1});
  EXPECT_EQ(usable(), "nynnn");
}

TEST_F(ControllersTest, TheDisplayDropdownsFollowTheViewsSizeAndMode) {
  Start();
  const auto size = Add<RichDropdown, ResolutionController>();
  const auto rate = Add<PlainDropdown, RefreshRateController>();
  EXPECT_THAT(size->options, ElementsAre("1920x1080", "1280x720", "800x600"));
  EXPECT_THAT(rate->options, ElementsAre("60 Hz", "90 Hz", "120 Hz"));
  EXPECT_EQ(rate->Caption(), "120 Hz");

  for (const int unlisted : {3, 9999}) {
    runner->SetResolution(unlisted);
    EXPECT_THAT(size->options, ElementsAre("1920x1080", "1280x720", "800x600", "Custom"));
    EXPECT_EQ(size->Caption(), "Custom");
    EXPECT_THAT(rate->options, ElementsAre("60 Hz"));
  }
  size->Pick(3);
  EXPECT_EQ(View().resolutionIndex, 3);

  size->Pick(1);
  EXPECT_EQ(size->options.size(), 3);
  EXPECT_THAT(rate->options, ElementsAre("50 Hz"));
  // The size's own rate is 50 Hz, so the 60 Hz offered in a window shows that the mode matters as
  // well as the size.
  Add<Toggle, FullscreenController>()->Flip();
  EXPECT_THAT(rate->options, ElementsAre("60 Hz"));
}

class PresetsTest : public SettingsTest {
 protected:
  // Call before Start. Fields that the record leaves out take their built-in values, so they
  // belong to the preset too.
  void AddPreset(const char* name, const char* record) {
    authored.qualitySettings.push_back(NewProfile(record));
    authored.qualitySettings.back()->name = name;
  }
};

TEST_F(PresetsTest, APickIsAPendingChangeOfTheGraphicPartAlone) {
  // Brightness and vsync are there to be ignored: the changes expected after the pick do not list
  // them.
  const char* low =
      R"({"antiAliasingIndex": 0, "shadowModeIndex": 0, "shadowDistanceIndex": 1, "shadowResolutionIndex": 2,
                        "textureResolutionIndex": 3, "postProcessing": false, "brightness": 0.1, "vsync": true})";
  AddPreset("Low", low);
  AddPreset("Twin", low);
  authored.qualitySettings[0]->postProcessingEffect[1] =
      authored.qualitySettings[1]->postProcessingEffect[1] = false;
  authored.qualitySettings[0]->rendererFeatures[2] =
      authored.qualitySettings[1]->rendererFeatures[2] = false;
  Start();
  const auto quality = Add<RichDropdown, QualitySettingsController>();
  const auto samples = Add<RichDropdown, AntiAliasingController>();
  EXPECT_THAT(quality->options, ElementsAre("Low", "Twin", "Custom"));
  // Held across the pick to show that the runner replaces the view's profile and does not edit
  // this one in place.
  const ProfilePtr earlierView = runner->GetNotAppliedSettings();
  const Json stored = Stored();

  quality->Pick(1);
  EXPECT_THAT(quality->options, ElementsAre("Low", "Twin"));
  EXPECT_EQ(quality->Caption(), "Low");  // the first that matches
  EXPECT_EQ(samples->Caption(), "Disabled");
  EXPECT_EQ(Changes(stored, AsJson(View())),
            R"({"/antiAliasingIndex": 0, "/shadowModeIndex": 0, "/shadowDistanceIndex": 1,
      "/shadowResolutionIndex": 2, "/textureResolutionIndex": 3, "/postProcessing": false,
      "/postProcessingEffect/1": false, "/rendererFeatures/2": false})"_json);
  EXPECT_EQ(AsJson(*earlierView), stored);
  EXPECT_EQ(Stored(), stored);
  EXPECT_TRUE(IsDirty());

  // Brightness takes no part in the match, while the renderer feature does: flipping it on leaves
  // no preset equal to the view.
  Add<Slider, BrightnessController>()->Drag(90);
  EXPECT_EQ(quality->Caption(), "Low");
  const auto feature = Add<Toggle, RendererFeatureController>(false, 2);
  feature->Flip();
  EXPECT_EQ(quality->Caption(), "Custom");
  quality->Pick(0);
  EXPECT_FALSE(feature->isOn);
}

TEST_F(PresetsTest, WithoutPresetsCustomIsAllThereIs) {
  Start();
  const auto quality = Add<RichDropdown, QualitySettingsController>();
  // Custom holds no values to copy, so the view stays equal to the stored record, yet the pick
  // still counts as a pending change.
  quality->Pick(0);
  EXPECT_THAT(quality->options, ElementsAre("Custom"));
  EXPECT_EQ(AsJson(View()), Stored());
  EXPECT_TRUE(IsDirty());
}

TEST_F(PresetsTest, AMissingPresetIsSkippedAndARaggedOneNormalised) {
  AddPreset(
      "Ultra",
      R"({"antiAliasingIndex": 3, "shadowModeIndex": 2, "shadowDistanceIndex": 3, "shadowResolutionIndex": 3})");
  // A null entry gets no option, so Ragged is option 1 although it is at index 2 of the authored
  // list.
  authored.qualitySettings.emplace_back();
  AddPreset("Ragged", R"({"postProcessingEffect": [false], "rendererFeatures": []})");
  Start();
  const auto vignette =
      Add<Toggle, PostProcessingEffectController>(false, PostProcessingEffect::Vignette);
  const auto quality = Add<RichDropdown, QualitySettingsController>();
  EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("presets is missing")));
  EXPECT_THAT(quality->options, ElementsAre("Ultra", "Ragged"));

  quality->Pick(1);
  EXPECT_EQ(quality->Caption(), "Ragged");
  // The vignette has index 7, beyond the preset's one-element list, and such a missing flag reads
  // as on.
  EXPECT_TRUE(vignette->isOn);
}

}  // namespace
}  // namespace slipway::test
