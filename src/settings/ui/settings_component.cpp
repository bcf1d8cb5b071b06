/*
 * Registers a settings component with the runner on creation, unless it already has one, and gives
 * the overridable operations default bodies that only raise an error naming the operation.
 */
#include "settings/ui/settings_component.h"

#include "settings/ui/not_implemented_error.h"

namespace slipway::Sorvane {

void SettingsComponent::OnCreate() {
  if (!sorvane && SorvaneRunner::Instance()) SorvaneRunner::Instance()->RegisterComponent(*this);
}

void SettingsComponent::UpdateComponent(SettingsProfile&) {
  throw NotImplementedError("UpdateComponent was not implemented!");
}

void SettingsComponent::AutoApply() { throw NotImplementedError("AutoApply was not implemented!"); }

void SettingsComponent::Setup() { throw NotImplementedError("Setup was not implemented!"); }

}  // namespace slipway::Sorvane
