// The public setters: one shape, and what each puts into it.

#include "settings/sorvane_runner.h"

namespace slipway::Sorvane {

// Runs one setting's change from start to end. applyStep is finished before this returns, which
// lets the setters capture their parameters by reference; keeping it for later would leave those
// references dangling. If the step throws, as RefuseNegative does for a resolution of -1, nothing
// is requested, saved or announced.
void SorvaneRunner::Change(bool allowed, Involves involves,
                           const std::function<void()>& applyStep) {
  // The apply steps test their own switch too, but without this test a disabled setting would
  // still refresh the controls, save and announce.
  if (!allowed) return;
  // A display step changes only its own part of the buffer, and the whole buffer is then
  // requested. The refill keeps the other fields at what the screen shows or is about to show.
  if (involves == Involves::DisplayAndControls) ClearDisplayBuffer();
  applyStep();
  if (involves == Involves::DisplayAndControls) ApplyDisplayBuffer();
  if (involves != Involves::Nothing) UpdateControls();
  SaveAndAnnounce();
}

void SorvaneRunner::SetResolution(int value) {
  Change(enableResolution, Involves::DisplayAndControls, [&] { SetResolution_Internal(value); });
}

void SorvaneRunner::SetRefreshRate(int refreshRateIndex) {
  // The index counts back from the last listed rate of the stored resolution, so the same index
  // can mean another rate after a change of resolution.
  Change(enableRefreshRate, Involves::DisplayAndControls,
         [&] { SetRefreshRate_Internal(refreshRateIndex); });
}

void SorvaneRunner::SetFullscreen(bool value) {
  Change(enableFullscreen, Involves::DisplayAndControls, [&] { SetFullscreen_Internal(value); });
}

void SorvaneRunner::SetFps(int value) {
  Change(enableFps, Involves::Controls, [&] { SetFps_Internal(value); });
}

void SorvaneRunner::SetVsync(bool value) {
  Change(enableVsync, Involves::Controls, [&] { SetVsync_Internal(value); });
}

void SorvaneRunner::SetAntiAliasing(AntiAliasing value) {
  Change(enableAntiAliasing, Involves::Controls,
         [&] { SetAntiAliasing_Internal(static_cast<int>(value)); });
}

void SorvaneRunner::SetShadowMode(ShadowMode value) {
  Change(enableShadow, Involves::Controls,
         [&] { SetShadowMode_Internal(static_cast<int>(value)); });
}

void SorvaneRunner::SetShadowDistance(ShadowDistance value) {
  Change(enableShadowDistance, Involves::Controls,
         [&] { SetShadowDistance_Internal(static_cast<int>(value)); });
}

void SorvaneRunner::SetShadowResolution(ShadowResolution value) {
  Change(enableShadowResolution, Involves::Controls,
         [&] { SetShadowResolution_Internal(static_cast<int>(value)); });
}

void SorvaneRunner::SetTextureResolution(TextureResolution value) {
  Change(enableTextureResolution, Involves::Controls,
         [&] { SetTextureResolution_Internal(static_cast<int>(value)); });
}

void SorvaneRunner::SetPostProcessing(bool value) {
  Change(enablePostProcessing, Involves::Controls, [&] {
    SetPostProcessing_Internal(value);
    // Storing the main switch does not touch the effects, so each flag goes through its step
    // again, after the switch. The flags come from the view, so effect choices there that were not
    // yet applied are applied as well.
    ApplyEffectFlags(*viewSettings);
  });
}

void SorvaneRunner::SetPostProcessingEffect(PostProcessingEffect postProcessingEffect, bool value) {
  Change(enablePostProcessing, Involves::Controls,
         [&] { SetPostProcessingEffect_Internal(postProcessingEffect, value); });
}

void SorvaneRunner::SetCustomBoolean(int id, bool value) {
  // An id past the end is dropped without saving; a negative one passes this test and is left for
  // Store to refuse.
  Change(id < SettingsProfile::MAX_CUSTOM_BOOLEAN, Involves::Controls,
         [&] { SetCustomBoolean_Internal(id, value); });
}

void SorvaneRunner::SetCustomInteger(int id, int value) {
  Change(id < SettingsProfile::MAX_CUSTOM_INTEGER, Involves::Controls,
         [&] { SetCustomInteger_Internal(id, value); });
}

// These four are driven by sliders, many times a second, and no other control depends on them.

void SorvaneRunner::SetBrightness(float value) {
  Change(enableBrightness, Involves::Nothing, [&] { SetBrightness_Internal(value); });
}

void SorvaneRunner::SetMasterVolume(float value) {
  Change(enableMasterVolume, Involves::Nothing, [&] { SetMasterVolume_Internal(value); });
}

void SorvaneRunner::SetAudioMixerVolume(int id, float value) {
  // HandlesMixer is asked here too, so an id past the authored mixers causes no save.
  Change(HandlesMixer(id), Involves::Nothing, [&] { SetAudioMixerVolume_Internal(id, value); });
}

void SorvaneRunner::SetCustomFloat(int id, float value) {
  Change(id < SettingsProfile::MAX_CUSTOM_FLOAT, Involves::Nothing,
         [&] { SetCustomFloat_Internal(id, value); });
}

// With nothing to apply, there is nothing to save or to announce.
void SorvaneRunner::SetRendererFeature(int index, bool value) {
  SetRendererFeature_Internal(index, value);
}

}  // namespace slipway::Sorvane
