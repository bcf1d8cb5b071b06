// The runner's life cycle, whole-profile apply, and the controls that register with it.

#include "settings/sorvane_runner.h"

#include "platform/engine/log.h"
#include "platform/engine/waits.h"
#include "platform/engine/world.h"
#include "settings/ui/settings_button.h"
#include "settings/ui/settings_component.h"

namespace slipway::Sorvane {
namespace {

constexpr Seconds kOutsideChangeInterval{1};

void ReportMissingControl(const Component& component) {
  LogError(fmt::format("This {} is skipped: its object has no control of the kind it needs.",
                       TypeName(typeid(component))),
           &component.Owner());
}

}  // namespace

Handle<SorvaneRunner> SorvaneRunner::instance;
Handle<RenderPipeline> SorvaneRunner::DefaultRenderPipeline;

void SorvaneRunner::OnCreate() {
  if (instance) {
    Destroy();
    return;
  }
  // From here Instance() gives this runner, though Initialized() stays false until Initialize has
  // finished.
  instance = *this;
  Owner().KeepAcrossScenes();
  Initialize();
}

void SorvaneRunner::OnEnable() { StartTask(UpdateSettings()); }

// Again, for mixers that were not ready to take a volume at the runner's creation.
void SorvaneRunner::OnFirstFrame() { ApplyMixerVolumes(Applied()); }

// Each step relies on earlier ones: the default profile must exist before it is copied, and
// SetSettings needs both profiles and the option lists. Controls register after the stored
// settings are applied, so their first refresh shows those.
void SorvaneRunner::Initialize() {
  initialized = false;
  CheckRequisites();
  CloneDefaultRenderPipeline();
  CreateTemporarySettingsProfiles();
  ComputeResolutions();
  UpdateDropdownOptions();
  SetSettings(LoadPlayerSettings());
  RegisterSceneButtons();
  RegisterSceneComponents();
  initialized = true;
}

void SorvaneRunner::CheckRequisites() {
  if (authored.defaultSettings) return;
  authored.defaultSettings = std::make_shared<SettingsProfile>();
  LogError(
      "Default settings cannot be empty because it's used to set default values for all "
      "properties.",
      &Owner());
}

void SorvaneRunner::CloneDefaultRenderPipeline() {
  // A reference to the engine's own handle, so assigning the clone below makes the engine use the
  // copy.
  Handle<RenderPipeline>& assigned = Graphics::Instance().renderPipeline;
  if (!assigned) return;
  DefaultRenderPipeline = assigned;
  assigned = assigned->Clone();
}

void SorvaneRunner::CreateTemporarySettingsProfiles() {
  // Done before the copies, so that both start with arrays of full length. They are separate
  // objects, which keeps edits of the view away from the applied profile and the defaults.
  authored.defaultSettings->UpdateStruct();
  appliedSettings = std::make_shared<SettingsProfile>(*authored.defaultSettings);
  viewSettings = std::make_shared<SettingsProfile>(*authored.defaultSettings);
}

Task<> SorvaneRunner::UpdateSettings() {
  // If the set-up fails, the flag stays false and the loop is never entered.
  co_await Until([this] { return initialized; });
  for (;;) {
    co_await WaitForDisplay();
    // A pass that reports no change writes nothing to storage. When there is one, dirty is left as
    // it was, so pending edits stay pending.
    if (FixExternalChanges()) {
      SavePlayerSettings(Applied());
      UpdateControls();
    }
    co_await Delay(kOutsideChangeInterval);
  }
}

// The pointer is taken by value, which keeps the profile alive even if the view is replaced during
// the call.
void SorvaneRunner::SetSettings(std::shared_ptr<const SettingsProfile> settingsProfile) {
  RequireSetUp();
  if (!settingsProfile) throw Error("SetSettings was given no profile.");
  const SettingsProfile& profile = *settingsProfile;
  // Checked before the first step, so a refused profile leaves the engine and both profiles as
  // they were.
  RequireApplicable(profile);

  // The order matters: vertical sync overrides the cap, the refresh rate depends on the size, the
  // shadow details on the shadow mode, and the effects on their master switch.
  ClearDisplayBuffer();
  // The steps store into both profiles. When the source is the view itself, each writes back to
  // the field whose value it was just given.
  SetBrightness_Internal(profile.brightness);
  SetFps_Internal(profile.fpsIndex);
  SetFullscreen_Internal(profile.fullscreen);
  SetResolution_Internal(profile.resolutionIndex);
  SetVsync_Internal(profile.vsync);
  SetRefreshRate_Internal(profile.refreshRateIndex);
  SetAntiAliasing_Internal(profile.antiAliasingIndex);
  SetShadowMode_Internal(profile.shadowModeIndex);
  SetShadowDistance_Internal(profile.shadowDistanceIndex);
  SetShadowResolution_Internal(profile.shadowResolutionIndex);
  SetTextureResolution_Internal(profile.textureResolutionIndex);
  SetPostProcessing_Internal(profile.postProcessing);
  ApplyEffectFlags(profile);
  SetMasterVolume_Internal(profile.masterVolume);
  ApplyMixerVolumes(profile);
  // These loops run to the fixed maximum and not to the array's length, relying on the short-array
  // check above. Elements beyond the maximum are ignored.
  for (int id = 0; id < SettingsProfile::MAX_CUSTOM_FLOAT; ++id)
    SetCustomFloat_Internal(id, profile.customFloat[id]);
  for (int id = 0; id < SettingsProfile::MAX_CUSTOM_BOOLEAN; ++id)
    SetCustomBoolean_Internal(id, profile.customBoolean[id]);
  for (int id = 0; id < SettingsProfile::MAX_CUSTOM_INTEGER; ++id)
    SetCustomInteger_Internal(id, profile.customInteger[id]);
  ApplyDisplayBuffer();

  // Cleared before the refresh, so that a button asking IsDirty sees no pending change. Listeners
  // run last, after the controls are refreshed and the profile is saved.
  dirty = false;
  UpdateControls();
  SaveAndAnnounce();
}

void SorvaneRunner::RequireApplicable(const SettingsProfile& profile) const {
  if (profile.HasShortArray()) {
    throw IndexOutOfRangeError("The profile {:?} has a short array; call its UpdateStruct first.",
                               profile.name);
  }
  // Only negative indices are refused; large ones pass, because 9999 is a legitimate value that
  // stands for the last option. A display setting that is switched off is not checked.
  if (enableResolution) RefuseNegative("resolution", profile.resolutionIndex);
  if (enableRefreshRate) RefuseNegative("refresh rate", profile.refreshRateIndex);
}

void SorvaneRunner::UndoSettings() {
  // The engine already runs with the applied profile, so replacing the view is enough: nothing is
  // applied, saved or announced.
  viewSettings = std::make_shared<SettingsProfile>(Applied());
  dirty = false;
  UpdateControls();
}

void SorvaneRunner::SaveAndAnnounce() {
  SavePlayerSettings(Applied());
  settingsApplied.Raise();
}

// Those on inactive objects are not found; they register themselves when they are created.
void SorvaneRunner::RegisterSceneButtons() {
  for (const auto& button : World::Instance().FindAll<SettingsButton>()) {
    if (button) RegisterButton(*button);
  }
}

void SorvaneRunner::RegisterSceneComponents() {
  for (const auto& component : World::Instance().FindAll<SettingsComponent>()) {
    if (component) RegisterComponent(*component);
  }
}

void SorvaneRunner::RegisterButton(SettingsButton& button) {
  // Listed before the control is checked, so a button without one stays in the list and
  // UpdateButtons passes over it.
  settingsButtons.emplace_back(button);
  button.Initialize(*this);
  if (!button.HasControl()) return ReportMissingControl(button);
  button.UpdateButton(*GetNotAppliedSettings());
}

void SorvaneRunner::RegisterComponent(SettingsComponent& component) {
  RequireSetUp();  // controls rely on the lists
  settingsComponents.emplace_back(component);
  component.Initialize(*this);
  if (!component.HasControl()) return ReportMissingControl(component);
  component.UpdateComponent(*GetNotAppliedSettings());
}

void SorvaneRunner::RegisterSettingsChange() {
  // Changes reported while Initialize is still filling the controls are not player edits, and must
  // not mark the view as dirty.
  if (!initialized) return;
  dirty = true;
  UpdateControls();
}

void SorvaneRunner::UpdateControls() {
  // Components go first, so the buttons are given whatever view the component refreshes leave
  // behind.
  UpdateComponents();
  UpdateButtons();
}

// A refresh may register further controls or replace the view, so both loops walk a snapshot and
// hold the view for the length of each call.
void SorvaneRunner::UpdateComponents() {
  // A component registered during the loop is not in the snapshot, but RegisterComponent has
  // already refreshed it.
  for (const auto& component : std::vector(settingsComponents)) {
    if (component && component->HasControl()) component->UpdateComponent(*GetNotAppliedSettings());
  }
}

void SorvaneRunner::UpdateButtons() {
  for (const auto& button : std::vector(settingsButtons)) {
    if (button && button->HasControl()) button->UpdateButton(*GetNotAppliedSettings());
  }
}

void SorvaneRunner::RequireSetUp() const {
  // Tests the last list and not the initialized flag, because Initialize itself calls SetSettings
  // and RegisterComponent while that flag is still false.
  if (!textureResolutionOptions) RaiseNotSetUp();  // the last of the profiles and lists to be made
}

void SorvaneRunner::RaiseNotSetUp() {
  throw Error(
      "The settings runner has not been set up: its object has never been active, or its set-up "
      "failed.");
}

// Const applies to the pointer and not to the profile, so the const getters and the writing Store
// can share this access.
SettingsProfile& SorvaneRunner::Applied() const {
  RequireSetUp();
  return *appliedSettings;
}

}  // namespace slipway::Sorvane
