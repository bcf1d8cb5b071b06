/*
 * Keeps the arrays of a profile at their expected lengths, and compares or copies the part that a
 * quality preset covers. Two helpers list the arrays and the graphic fields once, so that the
 * methods built on them agree.
 */
#include "settings/settings_profile.h"

#include <tuple>

namespace slipway::Sorvane {
namespace {

// Calls `visit` with each array, its expected length and the value of its new elements.
void ForEachArray(auto& profile, auto visit) {
  visit(profile.postProcessingEffect, kPostProcessingEffectCount, true);
  visit(profile.rendererFeatures, SettingsProfile::MAX_RENDERER_FEATURES, true);
  visit(profile.audioMixerVolume, SettingsProfile::MAX_AUDIO_MIXERS, 1.F);
  visit(profile.customBoolean, SettingsProfile::MAX_CUSTOM_BOOLEAN, false);
  visit(profile.customFloat, SettingsProfile::MAX_CUSTOM_FLOAT, 0.F);
  visit(profile.customInteger, SettingsProfile::MAX_CUSTOM_INTEGER, 0);
}

// The tuple holds references, so one list serves both to compare fields and to assign through
// them.
auto GraphicPart(auto& profile) {
  return std::tie(profile.antiAliasingIndex, profile.shadowModeIndex, profile.shadowDistanceIndex,
                  profile.shadowResolutionIndex, profile.textureResolutionIndex,
                  profile.postProcessing, profile.postProcessingEffect, profile.rendererFeatures);
}

}  // namespace

void SettingsProfile::UpdateStruct() {
  ForEachArray(*this, [](auto& array, int length, auto value) {
    // The array is replaced, not padded: an audioMixerVolume of 4 elements becomes ten of 1.0, and
    // the 4 old values are lost.
    if (array.Length() != length) array = CheckedArray<decltype(value)>(length, value);
  });
}

bool SettingsProfile::HasShortArray() const {
  bool found = false;
  // A longer array passes, since every expected index exists in it.
  ForEachArray(*this,
               [&](const auto& array, int length, auto) { found |= array.Length() < length; });
  return found;
}

bool SettingsProfile::CompareGraphicQuality(SettingsProfile& other) {
  UpdateStruct();
  other.UpdateStruct();
  return GraphicPart(*this) == GraphicPart(other);
}

void SettingsProfile::CopyGraphicQuality(const SettingsProfile& preset) {
  GraphicPart(*this) = GraphicPart(preset);
}

FullScreenMode SettingsProfile::GetFullScreenMode() const {
  return fullscreen ? FullScreenMode::FullScreenWindow : FullScreenMode::Windowed;
}

}  // namespace slipway::Sorvane
