// The applied profile in the preference store.

#include "platform/engine/log.h"
#include "platform/engine/preference_store.h"
#include "settings/settings_record.h"
#include "settings/sorvane_runner.h"

namespace slipway::Sorvane {

ProfilePtr SorvaneRunner::LoadPlayerSettings() const {
  const PreferenceStore& preferences = PreferenceStore::Instance();
  std::optional<SettingsProfile> stored;
  if (const auto text = preferences.GetString(DefaultSaveKey)) stored = ReadRecord(*text);
  if (!stored && preferences.HasKey(DefaultSaveKey)) {
    LogError(fmt::format(
        "The settings stored under {:?} are not a JSON object; using the default profile.",
        DefaultSaveKey));
  }

  auto profile = std::make_shared<SettingsProfile>(stored.value_or(*authored.defaultSettings));
  profile->UpdateStruct();
  // The display steps refuse a negative index, which would end the set-up at every start.
  for (const auto index : {&SettingsProfile::resolutionIndex, &SettingsProfile::refreshRateIndex}) {
    if ((*profile).*index < 0) (*profile).*index = SettingsProfile().*index;
  }
  return profile;
}

void SorvaneRunner::SavePlayerSettings(const SettingsProfile& settingsPreset) {
  PreferenceStore::Instance().SetString(DefaultSaveKey, WriteRecord(settingsPreset));
  PreferenceStore::Instance().Save();
}

}  // namespace slipway::Sorvane
