/*
 * Binds toggles to the boolean settings, pairing each profile field with its runner setter through
 * template arguments. Controllers of array elements also take the id of their element. The effect
 * toggle depends on another setting as well: it reads the master switch from the view at each
 * refresh.
 */
#pragma once

#include "settings/controllers/controller_shapes.h"
#include "settings/ui/settings_component_toggle.h"

namespace slipway::Sorvane {

class FullscreenController
    : public FieldController<SettingsComponentToggle, &SettingsProfile::fullscreen,
                             &SorvaneRunner::SetFullscreen> {
 public:
  static constexpr std::string_view MenuPath = "Sorvane/Display/Fullscreen Toggle";
  using FieldController::FieldController;
};

class VsyncController : public FieldController<SettingsComponentToggle, &SettingsProfile::vsync,
                                               &SorvaneRunner::SetVsync> {
 public:
  static constexpr std::string_view MenuPath = "Sorvane/Display/Vsync Toggle";
  using FieldController::FieldController;
};

class PostProcessingController
    : public FieldController<SettingsComponentToggle, &SettingsProfile::postProcessing,
                             &SorvaneRunner::SetPostProcessing> {
 public:
  static constexpr std::string_view MenuPath = "Sorvane/Effect/Post Processing Toggle";
  using FieldController::FieldController;
};

// Interactable only while post-processing is on.
class PostProcessingEffectController
    : public ElementController<SettingsComponentToggle, &SettingsProfile::postProcessingEffect,
                               &SorvaneRunner::SetPostProcessingEffect, PostProcessingEffect> {
 public:
  static constexpr std::string_view MenuPath = "Sorvane/Effect/Post Processing Effect Toggle";
  // The id is the enum itself, whose number is the position in postProcessingEffect: Bloom is 0
  // and AmbientOcclusion is 10, the last of the 11 flags.
  explicit PostProcessingEffectController(
      bool autoApply = false,
      PostProcessingEffect postProcessingEffect = PostProcessingEffect::Bloom)
      : ElementController(autoApply, postProcessingEffect) {}

 private:
  void UpdateComponent(SettingsProfile&) override {
    // Reads the pending value and not the applied one, so switching post-processing in the view
    // changes this toggle at the next refresh, before anything is applied.
    SetToggleActive(View()->postProcessing);
    // This override replaces the inherited refresh, so it has to show the value itself.
    ShowValue();
  }
};

// Its changes stay in the view: renderer features are never applied.
class RendererFeatureController
    : public ElementController<SettingsComponentToggle, &SettingsProfile::rendererFeatures,
                               &SorvaneRunner::SetRendererFeature> {
 public:
  static constexpr std::string_view MenuPath =
      "Sorvane/Effect/Renderer Feature Toggle (scriptable render pipeline only)";
  // Ids run from 0 to MAX_RENDERER_FEATURES - 1, which is 29.
  explicit RendererFeatureController(bool autoApply = false, int renderFeatureId = 0)
      : ElementController(autoApply, renderFeatureId) {}
};

// The id picks one of the ten customBoolean flags, which start as false.
class CustomBooleanController
    : public ElementController<SettingsComponentToggle, &SettingsProfile::customBoolean,
                               &SorvaneRunner::SetCustomBoolean> {
 public:
  static constexpr std::string_view MenuPath = "Sorvane/Custom/Custom Boolean Toggle";
  explicit CustomBooleanController(bool autoApply = false, int customBooleanId = 0)
      : ElementController(autoApply, customBooleanId) {}
};

}  // namespace slipway::Sorvane
