/*
 * Provides the fixture and helpers that the settings tests share. Start builds a scene around one
 * runner from the authored data, so a test changes that data first; calling Start again after a
 * restart makes a new runner and new assets on the same display. Tests then compare three things
 * as JSON: the runner's pending view, the record in the preferences and a snapshot of the engine.
 * Changes reduces two such snapshots to the paths that differ.
 */
#pragma once

#include "settings/settings_record.h"
#include "settings/sorvane.h"
#include "support/scripted_display.h"

namespace slipway::test {

using namespace Sorvane;
using Json = nlohmann::json;

inline constexpr auto kFullScreen = FullScreenMode::FullScreenWindow;
inline constexpr auto kWindowed = FullScreenMode::Windowed;

// A runner with the three buttons, one mixer in the second of two slots and one post-processing
// profile. The display's sizes are 1920x1080 (60, 90 and 120 Hz), 1280x720 (50) and 800x600 (60).
class SettingsTest : public EngineTest {
 protected:
  // An empty record gives the built-in profile, and fields left out keep their built-in values. An
  // unreadable one throws from value().
  static ProfilePtr NewProfile(const char* record = "") {
    return std::make_shared<SettingsProfile>(ReadRecord(record).value());
  }

  // A control with a settings component, on an object of their own.
  template <class Kind, class Binding, class... Args>
  static Handle<Kind> Add(Args&&... args) {
    const auto control = Spawn<Kind>();
    control->Owner().template AddComponent<Binding>(std::forward<Args>(args)...);
    return control;
  }

  // Loads a scene with the runner; `more` adds to it before anything is created.
  void Start(const SceneBuilder& more = [] {}) {
    mixer = Assets::Create<AudioMixer>();
    mixer->exposedParameters["Music"] = 0;
    look = Assets::Create<PostProcessProfile>();
    look->colorGrading.emplace();
    look->effects = {{EffectType::Bloom, {}}, {EffectType::Grain, {}}, {EffectType::Vignette, {}}};
    authored.audioMixerConfigs = {{}, {mixer, "Music"}};
    authored.postProcessProfiles = {{}, look, Assets::Create<PostProcessProfile>()};
    LoadScene([&] {
      // One button comes before the runner and two after it, so registration has to work in either
      // order.
      apply = Add<Button, ApplySettingsButton>();
      runner = Spawn<SorvaneRunner>(authored);
      undo = Add<Button, UndoSettingsButton>();
      reset = Add<Button, ResetSettingsButton>();
      more();
    });
    // Counts and requests begin after the load, so what the runner does while it is set up is left
    // out.
    runner->onApplySettings().Subscribe([this] { ++applyEvents; });
    display.requests.clear();
  }

  // Do not keep the reference: an undo or a picked preset gives the runner another profile, and
  // this one may be destroyed.
  SettingsProfile& View() const { return *runner->GetNotAppliedSettings(); }
  static Json AsJson(const SettingsProfile& profile) { return Json::parse(WriteRecord(profile)); }
  std::string StoredText() const { return SavedPreferences().at("Sorvane:Player"); }
  Json Stored() const { return Json::parse(StoredText()); }

  bool IsDirty() const {
    // Apply and undo must be usable or locked together.
    EXPECT_EQ(apply->interactable, undo->interactable);
    return apply->interactable;
  }

  // All that the settings can do to the engine.
  Json EngineState() const {
    const Graphics& graphics = Graphics::Instance();
    const ScreenState screen = display.State();
    // Decibels are rounded to whole numbers, so -6.02 reads as -6.
    return {{"fps", graphics.targetFrameRate},
            {"vsync", graphics.vsyncCount},
            {"samples", graphics.antiAliasingSamples},
            {"shadows", graphics.shadowQuality},
            {"distance", graphics.shadowDistance},
            {"cascades", graphics.shadowCascades},
            {"shadowMap", graphics.shadowMapResolution},
            {"mipmaps", graphics.textureMipmapLimit},
            {"size", fmt::format("{}x{}", screen.width, screen.height)},
            {"hertz", screen.refreshRate},
            {"mode", screen.fullScreenMode},
            {"exposure", look->colorGrading->postExposureOverridden
                             ? Json(look->colorGrading->postExposure)
                             : Json("untouched")},
            {"bloom", look->effects[EffectType::Bloom].active},
            {"grain", look->effects[EffectType::Grain].active},
            {"vignette", look->effects[EffectType::Vignette].active},
            {"volume", Audio::Instance().listenerVolume},
            {"decibels", std::round(mixer->exposedParameters["Music"])}};
  }

  // The values that differ in `after`, by path: {"/customFloat/2": 0.5}.
  static Json Changes(const Json& before, const Json& after) {
    const Json old = before.flatten();
    const Json now = after.flatten();
    Json changes = Json::object();
    for (const auto& entry : now.items()) {
      // The default null makes a path that is new in `after` count as a change. Paths that exist
      // in `before` alone are not reported.
      if (old.value(entry.key(), Json()) != entry.value()) changes[entry.key()] = entry.value();
    }
    return changes;
  }

  ScriptedDisplay display;
  // Index 0 is a listed size, 1920x1080; the built-in 9999 is not in the list.
  SorvaneRunner::Authored authored{.defaultSettings = NewProfile(R"({"resolutionIndex": 0})")};
  Handle<SorvaneRunner> runner;
  Handle<AudioMixer> mixer;
  Handle<PostProcessProfile> look;
  Handle<Button> apply;
  Handle<Button> undo;
  Handle<Button> reset;
  int applyEvents = 0;
};

}  // namespace slipway::test
