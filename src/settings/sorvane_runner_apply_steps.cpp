// The apply step of every setting but the three of the display. Indices are limited at the upper
// end only: a negative one is stored as it is.

#include <algorithm>
#include <array>
#include <cmath>

#include "settings/sorvane_runner.h"

namespace slipway::Sorvane {
namespace {

using Profile = SettingsProfile;

// Limits the upper end only, so a negative index passes through. The cast gives enum values and
// signed sizes the type of the index, as std::min needs. With an empty list last is -1, so the
// result is negative for every index.
int AtMost(int index, auto last) { return std::min(index, static_cast<int>(last)); }

struct ShadowRange {
  float distance;
  int cascades;
};
// Indexed by the stored shadow distance, so the rows must keep the order of ShadowDistance and
// reach as far as Ultra. Index 2 gives a distance of 75 with 4 cascades.
constexpr std::array<ShadowRange, 4> kShadowRanges{{{10, 1}, {30, 2}, {75, 4}, {150, 4}}};

// By PostProcessingEffect.
constexpr std::array<std::optional<EffectType>, kPostProcessingEffectCount> kEffectTypes{
    EffectType::Bloom,
    EffectType::ChromaticAberration,
    EffectType::DepthOfField,
    EffectType::Grain,
    EffectType::LensDistortion,
    EffectType::MotionBlur,
    std::nullopt,  // the engine has no Panini projection
    EffectType::Vignette,
    EffectType::AutoExposure,
    EffectType::ScreenSpaceReflections,
    EffectType::AmbientOcclusion,
};

// From -2 to +2 over a brightness of 0 to 1.
float PostExposure(float brightness) {
  // 0.25 gives -1, 0.5 gives 0, and 1 or more gives 2.
  return brightness > 0 ? std::min(brightness, 1.F) * 4 - 2 : -2;
}

// -80 dB for a volume of 0 or less.
float Decibels(float volume) { return 20 * std::log10((volume > 0 ? volume : 0) + 0.0001F); }

}  // namespace

void SorvaneRunner::SetBrightness_Internal(float value) {
  if (!enableBrightness) return;
  // Stored before the pipeline check, so the choice is kept even when a render pipeline is in use
  // and no profile is touched.
  Store(&Profile::brightness, value);
  if (Graphics::Instance().renderPipeline) return;
  for (const auto& profile : authored.postProcessProfiles) {
    if (profile && profile->colorGrading) {
      profile->colorGrading->postExposureOverridden = true;
      profile->colorGrading->postExposure = PostExposure(value);
    }
  }
}

void SorvaneRunner::SetFps_Internal(int value) {
  if (!enableFps) return;
  // The index is stored as given; only the copy used here is limited. With three options an index
  // of 7 is stored as 7 but takes option 2. An empty list makes cap negative and selects the
  // default pacing.
  const int cap = AtMost(Store(&Profile::fpsIndex, value), std::ssize(authored.fpsOptions) - 1);
  Graphics::Instance().targetFrameRate =
      cap < 0 ? Graphics::kDefaultPacing : authored.fpsOptions[cap];
}

void SorvaneRunner::SetVsync_Internal(bool value) {
  if (!enableVsync) return;
  Store(&Profile::vsync, value);
  // Turning it off does not bring the cap back; the next frame-rate step does.
  if (value) Graphics::Instance().targetFrameRate = Graphics::kDefaultPacing;
  Graphics::Instance().vsyncCount = value ? 1 : 0;
}

void SorvaneRunner::SetAntiAliasing_Internal(int value) {
  if (!enableAntiAliasing) return;
  const int index = Store(&Profile::antiAliasingIndex, AtMost(value, AntiAliasing::MSAA_8x));
  // The index is the exponent: 0 gives 1 sample, 2 gives 4, 3 gives 8. A negative one counts as 0
  // here, since shifting by a negative amount is undefined.
  Graphics::Instance().antiAliasingSamples = 1 << std::max(index, 0);
}

void SorvaneRunner::SetShadowMode_Internal(int value) {
  if (!enableShadow) return;
  const int index = Store(&Profile::shadowModeIndex, AtMost(value, ShadowMode::SoftShadows));
  if (index >= 0) Graphics::Instance().shadowQuality = ShadowQuality{index};
}

void SorvaneRunner::SetShadowDistance_Internal(int value) {
  if (!enableShadowDistance) return;
  const int index = Store(&Profile::shadowDistanceIndex, AtMost(value, ShadowDistance::Ultra));
  // The choice is stored by now, so with shadows off it is kept while the engine's distance and
  // cascades stay as they were.
  if (index < 0 || GetShadowMode() == ShadowMode::NoShadows) return;
  Graphics::Instance().shadowDistance = kShadowRanges[index].distance;
  Graphics::Instance().shadowCascades = kShadowRanges[index].cascades;
}

void SorvaneRunner::SetShadowResolution_Internal(int value) {
  if (!enableShadowResolution) return;
  const int index = Store(&Profile::shadowResolutionIndex, AtMost(value, ShadowResolution::Ultra));
  if (index < 0 || GetShadowMode() == ShadowMode::NoShadows) return;
  // No table lies in between: the index becomes the engine's value, so the two enums must keep the
  // same order.
  Graphics::Instance().shadowMapResolution = ShadowMapResolution{index};
}

void SorvaneRunner::SetTextureResolution_Internal(int value) {
  if (!enableTextureResolution) return;
  Graphics::Instance().textureMipmapLimit =
      Store(&Profile::textureResolutionIndex, AtMost(value, TextureResolution::Eighth));
}

void SorvaneRunner::SetPostProcessing_Internal(bool value) {
  // Only records the main switch. The effects follow when their own step next runs, which is why
  // SetPostProcessing calls ApplyEffectFlags afterwards.
  if (enablePostProcessing) Store(&Profile::postProcessing, value);
}

void SorvaneRunner::SetPostProcessingEffect_Internal(PostProcessingEffect postProcessingEffect,
                                                     bool value) {
  if (!enablePostProcessing) return;
  const int id = static_cast<int>(postProcessingEffect);
  CheckIndex(id, kPostProcessingEffectCount);
  Store(&Profile::postProcessingEffect, id, value);
  // An effect is active only if the main switch and its own flag are both on. Bloom chosen with
  // the main switch off is stored as true but passed on as false. An effect without an engine type
  // is just stored.
  if (const auto type = kEffectTypes[id])
    SetPostProcessingEffectActive_Builtin(*type, GetPostProcessing() && value);
}

void SorvaneRunner::SetPostProcessingEffectActive_Builtin(EffectType type, bool value) {
  if (Graphics::Instance().renderPipeline) return;
  for (const auto& profile : authored.postProcessProfiles) {
    if (profile && profile->effects.contains(type)) profile->effects[type].active = value;
  }
}

void SorvaneRunner::ApplyEffectFlags(const SettingsProfile& source) {
  // The main switch must be stored before this loop, since the step of each effect reads it.
  for (int id = 0; id < kPostProcessingEffectCount; ++id) {
    SetPostProcessingEffect_Internal(PostProcessingEffect{id}, source.postProcessingEffect[id]);
  }
}

void SorvaneRunner::SetMasterVolume_Internal(float value) {
  if (enableMasterVolume) Audio::Instance().listenerVolume = Store(&Profile::masterVolume, value);
}

bool SorvaneRunner::HandlesMixer(int id) const {
  return enableAudioMixerVolume && id < std::ssize(authored.audioMixerConfigs);
}

void SorvaneRunner::SetAudioMixerVolume_Internal(int id, float value) {
  if (!HandlesMixer(id)) return;
  Store(&Profile::audioMixerVolume, id, value);  // refuses a negative id
  // Must come after Store, which stops a negative id before it can index the list.
  const AudioMixerConfig& config = authored.audioMixerConfigs[id];
  // The profile keeps the linear volume; the mixer gets decibels, about 0 for 1 and about -6 for
  // 0.5.
  if (config.audioMixer) config.audioMixer->SetParameter(config.volumeVariable, Decibels(value));
}

void SorvaneRunner::ApplyMixerVolumes(const SettingsProfile& source) {
  for (int id = 0; id < Profile::MAX_AUDIO_MIXERS; ++id)
    SetAudioMixerVolume_Internal(id, source.audioMixerVolume[id]);
}

void SorvaneRunner::SetCustomFloat_Internal(int id, float value) {
  // An id past the end is ignored without an error, while a negative one goes on to Store, which
  // refuses it.
  if (id < Profile::MAX_CUSTOM_FLOAT) Store(&Profile::customFloat, id, value);
}

void SorvaneRunner::SetCustomBoolean_Internal(int id, bool value) {
  if (id < Profile::MAX_CUSTOM_BOOLEAN) Store(&Profile::customBoolean, id, value);
}

void SorvaneRunner::SetCustomInteger_Internal(int id, int value) {
  if (id < Profile::MAX_CUSTOM_INTEGER) Store(&Profile::customInteger, id, value);
}

// The engine has no renderer features to switch.
void SorvaneRunner::SetRendererFeature_Internal(int /*id*/, bool /*value*/) {}

}  // namespace slipway::Sorvane
