#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/audio.h"
#include "platform/engine/component.h"
#include "platform/engine/display.h"
#include "platform/engine/event.h"
#include "platform/engine/graphics.h"
#include "platform/engine/post_process_profile.h"
#include "settings/settings_profile.h"

namespace slipway::Sorvane {

class SettingsButton;
class SettingsComponent;

// A dropdown's option texts. Shared by identity, as profiles are.
using OptionsPtr = std::shared_ptr<std::vector<std::string>>;

// Owns the player's settings. It keeps two profiles: the applied one, which the engine runs with
// and which is stored, and the view, which the controls show and edit.
//
// The first runner to be created stays across scene loads; a later one removes itself. Before its
// set-up at creation, and after one that failed early, its profiles and lists are missing: a getter
// that merely hands one out gives null, and whatever needs one raises an error. A bad id or index
// raises IndexOutOfRangeError.
class SorvaneRunner final : public Component {
 public:
  using OnePerObject = SorvaneRunner;
  static constexpr std::string_view MenuPath = "Sorvane/Sorvane Runner";

  struct AudioMixerConfig {
    Handle<AudioMixer> audioMixer;
    std::string volumeVariable;  // the exposed parameter that receives the decibels
  };

  // What the scene gives its runner.
  struct Authored {
    ProfilePtr defaultSettings;
    std::vector<ProfilePtr> qualitySettings;
    std::vector<int> fpsOptions = {30, 60, 120, 240, Graphics::kDefaultPacing};
    std::vector<AudioMixerConfig> audioMixerConfigs;  // by position in `audioMixerVolume`
    std::vector<Handle<PostProcessProfile>> postProcessProfiles;
  };

  SorvaneRunner() = default;
  explicit SorvaneRunner(Authored authored) : authored(std::move(authored)) {}

  // A setting that is switched off is neither applied nor stored, though its control still edits
  // the view.
  bool enableBrightness = true;
  bool enableFps = true;
  bool enableFullscreen = true;
  bool enableResolution = true;
  bool enableRefreshRate = true;
  bool enableVsync = true;
  bool enableAntiAliasing = true;
  bool enableShadow = true;
  bool enableShadowDistance = true;
  bool enableShadowResolution = true;
  bool enableTextureResolution = true;
  bool enablePostProcessing = true;
  bool enableRenderFeature = true;  // read by nothing: renderer features are never applied
  bool enableMasterVolume = true;
  bool enableAudioMixerVolume = true;

  static Handle<SorvaneRunner> Instance() { return instance; }
  bool Initialized() const { return initialized; }

  // Raised after settings have been applied and saved.
  Event<>& onApplySettings() { return settingsApplied; }

  // Whole profiles. SetSettings may be given the view itself; it raises an error, and changes
  // nothing, for a missing profile or one with a short array or a negative display index.
  void SetSettings(std::shared_ptr<const SettingsProfile> settingsProfile);
  void ApplySettings() { SetSettings(viewSettings); }
  void ResetSettings() { SetSettings(authored.defaultSettings); }
  void UndoSettings();

  // The runner's own objects, not copies. An undo or a preset pick replaces the view.
  ProfilePtr GetNotAppliedSettings() const { return viewSettings; }
  ProfilePtr GetAppliedSettings() const { return appliedSettings; }
  std::vector<ProfilePtr>& GetQualitySettings() { return authored.qualitySettings; }

  // Each setter applies one value, saves and raises onApplySettings. Other pending edits stay
  // pending. It does nothing for a setting that is switched off, or for an id past the last one.
  void SetResolution(int value);
  void SetRefreshRate(int refreshRateIndex);
  void SetFullscreen(bool value);
  void SetFps(int value);
  void SetVsync(bool value);
  void SetBrightness(float value);
  void SetAntiAliasing(AntiAliasing value);
  void SetShadowMode(ShadowMode value);
  void SetShadowDistance(ShadowDistance value);
  void SetShadowResolution(ShadowResolution value);
  void SetTextureResolution(TextureResolution value);
  void SetPostProcessing(bool value);  // also applies the view's pending effect flags
  void SetPostProcessingEffect(PostProcessingEffect postProcessingEffect, bool value);
  void SetMasterVolume(float value);
  void SetAudioMixerVolume(int id, float value);
  void SetCustomFloat(int id, float value);
  void SetCustomBoolean(int id, bool value);
  void SetCustomInteger(int id, int value);
  void SetRendererFeature(int index, bool value);  // does nothing

  // Each getter gives the applied profile's field as it is stored, which may be 9999.
  int GetResolution() const { return Applied().resolutionIndex; }
  int GetRefreshRate() const { return Applied().refreshRateIndex; }
  bool GetFullscreen() const { return Applied().fullscreen; }
  int GetFps() const { return Applied().fpsIndex; }
  bool GetVsync() const { return Applied().vsync; }
  float GetBrightness() const { return Applied().brightness; }
  AntiAliasing GetAntiAliasing() const { return AntiAliasing{Applied().antiAliasingIndex}; }
  ShadowMode GetShadowMode() const { return ShadowMode{Applied().shadowModeIndex}; }
  ShadowDistance GetShadowDistance() const { return ShadowDistance{Applied().shadowDistanceIndex}; }
  ShadowResolution GetShadowResolution() const {
    return ShadowResolution{Applied().shadowResolutionIndex};
  }
  TextureResolution GetTextureResolution() const {
    return TextureResolution{Applied().textureResolutionIndex};
  }
  bool GetPostProcessing() const { return Applied().postProcessing; }
  bool GetPostProcessingEffect(PostProcessingEffect postProcessingEffect) const {
    return Applied().postProcessingEffect[static_cast<int>(postProcessingEffect)];
  }
  bool GetRendererFeature(int index) const { return Applied().rendererFeatures[index]; }
  float GetMasterVolume() const { return Applied().masterVolume; }
  float GetAudioMixerVolume(int id) const { return Applied().audioMixerVolume[id]; }
  float GetCustomFloat(int id) const { return Applied().customFloat[id]; }
  bool GetCustomBoolean(int id) const { return Applied().customBoolean[id]; }
  int GetCustomInteger(int id) const { return Applied().customInteger[id]; }

  // The display's distinct sizes, and the refresh rates of each, as of the runner's creation.
  const std::optional<CheckedArray<DisplayMode>>& SupportedScreenResolution() const {
    return screenSizes;
  }
  const std::optional<CheckedArray<CheckedArray<int>>>& SupportedRefreshRate() const {
    return refreshRates;
  }

  // Builds new option lists; those handed out before keep their texts.
  void UpdateDropdownOptions();
  OptionsPtr GetDropdownFpsOptions() const { return fpsTextOptions; }
  OptionsPtr GetDropdownResolutionOptions() const { return resolutionTextOptions; }
  OptionsPtr GetDropdownRefreshRateOptions(int resolutionIndex,
                                           FullScreenMode fullScreenMode) const;
  OptionsPtr GetDropdownAntiAliasingOptions() const { return antiAliasingOptions; }
  OptionsPtr GetDropdownShadowModeOptions() const { return shadowModeOptions; }
  OptionsPtr GetDropdownShadowDistanceOptions() const { return shadowDistanceOptions; }
  OptionsPtr GetDropdownShadowResolutionOptions() const { return shadowResolutionOptions; }
  OptionsPtr GetDropdownTextureResolutionOptions() const { return textureResolutionOptions; }

 private:
  friend class QualitySettingsController;
  friend class SettingsButton;
  friend class SettingsComponent;

  // The size, refresh rate and mode that one request will carry.
  using DisplayBuffer = ScreenState;

  // What a setter involves besides its apply step, the save and the event.
  enum class Involves { Nothing, Controls, DisplayAndControls };

  static constexpr const char* DefaultSaveKey = "Sorvane:Player";

  // Life cycle and registration: sorvane_runner.cpp.
  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void Initialize();
  void CheckRequisites();
  static void CloneDefaultRenderPipeline();
  void CreateTemporarySettingsProfiles();
  void RegisterSceneButtons();
  void RegisterSceneComponents();
  void RegisterButton(SettingsButton& button);
  void RegisterComponent(SettingsComponent& component);
  void RegisterSettingsChange();
  void UpdateComponents();
  void UpdateButtons();
  void UpdateControls();
  void SaveAndAnnounce();
  Task<> UpdateSettings();
  bool IsDirty() const { return dirty; }
  void RequireSetUp() const;
  [[noreturn]] static void RaiseNotSetUp();
  void RequireApplicable(const SettingsProfile& profile) const;
  SettingsProfile& Applied() const;

  // sorvane_runner_setters.cpp.
  void Change(bool allowed, Involves involves, const std::function<void()>& applyStep);

  // sorvane_runner_apply_steps.cpp. A step stores its value in both profiles and passes it on to
  // the engine, unless its setting is switched off.
  void SetBrightness_Internal(float value);
  void SetFps_Internal(int value);
  void SetVsync_Internal(bool value);
  void SetAntiAliasing_Internal(int value);
  void SetShadowMode_Internal(int value);
  void SetShadowDistance_Internal(int value);
  void SetShadowResolution_Internal(int value);
  void SetTextureResolution_Internal(int value);
  void SetPostProcessing_Internal(bool value);
  void SetPostProcessingEffect_Internal(PostProcessingEffect postProcessingEffect, bool value);
  void SetPostProcessingEffectActive_Builtin(EffectType type, bool value);
  void SetMasterVolume_Internal(float value);
  void SetAudioMixerVolume_Internal(int id, float value);
  void SetCustomFloat_Internal(int id, float value);
  void SetCustomBoolean_Internal(int id, bool value);
  void SetCustomInteger_Internal(int id, int value);
  void SetRendererFeature_Internal(int id, bool value);
  void ApplyEffectFlags(const SettingsProfile& source);
  void ApplyMixerVolumes(const SettingsProfile& source);
  bool HandlesMixer(int id) const;

  template <class T>
  T Store(T SettingsProfile::*field, T value) {
    SettingsProfile& applied = Applied();
    return applied.*field = (*viewSettings).*field = value;
  }
  template <class T>
  void Store(CheckedArray<T> SettingsProfile::*array, int id, T value) {
    T& applied = (Applied().*array)[id];
    applied = ((*viewSettings).*array)[id] = value;
  }

  // sorvane_runner_display.cpp. The display steps write into the buffer, between a clear and an
  // apply, so that one change is one request.
  void ComputeResolutions();
  void ClearDisplayBuffer();
  void ApplyDisplayBuffer();
  void SetResolution_Internal(int value);
  void SetRefreshRate_Internal(int refreshRateIndex);
  void SetFullscreen_Internal(bool value);
  int GetRefreshRateFromIndex(int refreshRateIndex) const;
  static bool IsCurrentResolution(const DisplayMode& resolution);
  bool FixResolution();
  bool FixFullscreen();
  bool FixExternalChanges();
  bool MayBeCatchingUp() const;
  Task<> WaitForDisplay();
  static void RefuseNegative(const char* setting, int index);

  // sorvane_runner_option_texts.cpp.
  void UpdateFpsOptions();
  void UpdateResolutionOptions();
  void UpdateRefreshRateOptions();
  void UpdateAntiAliasingOptions();
  void UpdateShadowOptions();
  void UpdateShadowDistanceOptions();
  void UpdateShadowResolutionOptions();
  void UpdateTextureResolutionOptions();

  // sorvane_runner_persistence.cpp.
  ProfilePtr LoadPlayerSettings() const;
  static void SavePlayerSettings(const SettingsProfile& settingsPreset);

  static Handle<SorvaneRunner> instance;
  // The project's own pipeline, which a run-time copy has replaced.
  static Handle<RenderPipeline> DefaultRenderPipeline;

  Authored authored;
  bool initialized = false;
  bool dirty = false;
  ProfilePtr appliedSettings;
  ProfilePtr viewSettings;
  std::vector<Handle<SettingsComponent>> settingsComponents;
  std::vector<Handle<SettingsButton>> settingsButtons;
  EventSource<> settingsApplied;

  std::optional<CheckedArray<DisplayMode>> screenSizes;
  std::optional<CheckedArray<CheckedArray<int>>> refreshRates;
  int supportedRefreshRateFallback = 60;
  DisplayBuffer displayBuffer;
  bool updatingDisplay = false;
  std::uint64_t displayRequestFrame = 0;

  OptionsPtr fpsTextOptions;
  OptionsPtr resolutionTextOptions;
  CheckedArray<OptionsPtr> refreshRateTextOptions;
  OptionsPtr refreshRateTextFallbackOptions;
  OptionsPtr antiAliasingOptions;
  OptionsPtr shadowModeOptions;
  OptionsPtr shadowDistanceOptions;
  OptionsPtr shadowResolutionOptions;
  OptionsPtr textureResolutionOptions;
};

}  // namespace slipway::Sorvane
