/*
 * Builds the settings screen out of pairs: a control that the player moves and a controller for
 * its setting, both on one object. A single runner is given the defaults, the quality presets, the
 * mixer and the effects. It is made first, and only if there is none yet; then come three columns
 * of controls and a row of buttons.
 */
#include "settings_screen.h"

#include "settings/sorvane.h"

namespace sample {
namespace {

using namespace slipway;
using namespace slipway::Sorvane;

constexpr bool kAtOnce = true;
constexpr bool kOnApply = false;

// `level` runs from 0 to 2. The texture index runs against the others, so Low has shadows at 0 and
// textures at 2, and High the reverse. Post-processing is off at level 0 only.
ProfilePtr Preset(const char* name, int level) {
  auto preset = std::make_shared<SettingsProfile>();
  preset->name = name;
  preset->antiAliasingIndex = preset->shadowModeIndex = level;
  preset->shadowDistanceIndex = preset->shadowResolutionIndex = level;
  preset->textureResolutionIndex = 2 - level;
  preset->postProcessing = level > 0;
  return preset;
}

// On an object of its own, since that object stays across scenes.
void AddRunner() {
  // A separate profile from the Medium preset, though made with the same level, so the changes
  // below do not reach that preset.
  const auto defaults = Preset("Default", 1);
  defaults->fullscreen = false;
  defaults->fpsIndex = 1;

  const auto music = Assets::Create<AudioMixer>();
  // The key has to match the name given beside `music` in audioMixerConfigs below.
  music->exposedParameters["Volume"] = 0;
  const auto effects = Assets::Create<PostProcessProfile>();
  // Gives the profile an entry, with default values, for the effect that the Bloom toggle names.
  effects->effects[EffectType::Bloom] = {};
  effects->colorGrading = PostProcessProfile::ColorGrading();

  SceneObject::Create("Settings runner")
      ->AddComponent<SorvaneRunner>(SorvaneRunner::Authored{
          .defaultSettings = defaults,
          .qualitySettings = {Preset("Low", 0), Preset("Medium", 1), Preset("High", 2)},
          .audioMixerConfigs = {{music, "Volume"}},
          .postProcessProfiles = {effects}});
}

// A control and its controller share an object.
template <class Kind, class Controller, class... Args>
void Add(Handle<SceneObject> column, const char* name, Args... args) {
  // The control is added first, and its owner then gets the controller. `args` go to the
  // controller alone. The word `template` is needed because the type of Owner() depends on Kind.
  column->CreateChild(name)->AddComponent<Kind>()->Owner().template AddComponent<Controller>(
      args...);
}

Handle<SceneObject> AddColumn(Handle<SceneObject> columns, const char* heading) {
  const auto column = columns->CreateChild(heading);
  AddLabel(column, heading, Look::Note);
  return column;
}

}  // namespace

void AddSettingsScreen(Handle<SceneObject> screen, DoneFunc onBack) {
  // The runner stays across scenes, so it may be there already when this screen is built again.
  if (!SorvaneRunner::Instance()) AddRunner();
  AddLabel(screen, "Settings", Look::Title);
  const auto columns = AddChild(screen, "Columns", Look::Columns);

  const auto display = AddColumn(columns, "DISPLAY");
  Add<RichDropdown, ResolutionController>(display, "Resolution");
  Add<Toggle, FullscreenController>(display, "Full screen");
  Add<Toggle, VsyncController>(display, "Vertical sync");
  Add<RichDropdown, RefreshRateController>(display, "Refresh rate");
  Add<RichDropdown, FpsController>(display, "Frame rate");
  Add<Slider, BrightnessController>(display, "Brightness", kAtOnce);
  Add<Toggle, RendererFeatureController>(display, "Outlines", kOnApply, 0);

  const auto graphics = AddColumn(columns, "GRAPHICS");
  Add<RichDropdown, QualitySettingsController>(graphics, "Quality");
  Add<RichDropdown, AntiAliasingController>(graphics, "Anti-aliasing");
  Add<RichDropdown, TextureResolutionController>(graphics, "Textures");
  Add<RichDropdown, ShadowModeController>(graphics, "Shadows");
  Add<RichDropdown, ShadowDistanceController>(graphics, "Shadow range");
  Add<RichDropdown, ShadowResolutionController>(graphics, "Shadow detail");
  Add<Toggle, PostProcessingController>(graphics, "Effects");
  Add<Toggle, PostProcessingEffectController>(graphics, "Bloom", kOnApply,
                                              PostProcessingEffect::Bloom);

  const auto game = AddColumn(columns, "SOUND AND PLAY");
  Add<Slider, MasterVolumeController>(game, "Volume", kAtOnce);
  Add<Slider, AudioMixerVolumeController>(game, "Music", kAtOnce, 0);
  Add<PlainDropdown, CustomIntegerController>(game, "Seas", kOnApply, 0,
                                              std::vector<std::string>{"Calm", "Choppy", "Stormy"});
  Add<Slider, CustomFloatController>(game, "Camera sway", kOnApply, 0);
  Add<Toggle, CustomBooleanController>(game, "Subtitles", kOnApply, 0);

  const auto buttons = AddChild(screen, "Buttons", Look::Row);
  // Apply, Undo and Reset are given no function; each gets a component on its own object instead.
  AddButton(buttons, "Apply", {}, Look::Primary)->Owner().AddComponent<ApplySettingsButton>();
  AddButton(buttons, "Undo", {})->Owner().AddComponent<UndoSettingsButton>();
  AddButton(buttons, "Reset", {})->Owner().AddComponent<ResetSettingsButton>();
  AddButton(buttons, "Back", std::move(onBack));
}

}  // namespace sample
