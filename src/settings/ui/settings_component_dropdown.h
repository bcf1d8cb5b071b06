#pragma once

#include <string>
#include <vector>

#include "platform/engine/controls.h"
#include "settings/ui/settings_value_component.h"

namespace slipway::Sorvane {

// Binds the dropdown on its object to an index. Of two dropdowns it serves the rich-text one alone.
// A subclass overrides Setup too, to fill the options.
class SettingsComponentDropdown : public SettingsValueComponent<int> {
 public:
  using OnePerObject = SettingsComponentDropdown;

 protected:
  SettingsComponentDropdown() = default;

  int& SettingsValue() override;
  bool AutoApplyValue() override;
  void ShowValue() final;

  // Replaces the options with copies of the texts, and silently selects the first.
  void CreateOptions(const std::vector<std::string>& options);
  void SetDropdownActive(bool value);
  void AddOption(std::string option);
  void RemoveOption(int index);
  int GetOptionsCount() const;

  // Keeps a trailing "Custom" after the `listed` options exactly while `index` is not among them.
  void OfferCustomOption(int index, int listed);

  Handle<RichDropdown> richDropdown;
  Handle<PlainDropdown> legacyDropdown;
  // The stored index counts from the end of the options.
  bool invertedIndex = false;

 private:
  Event<int>* FindControl() final;
  bool HasControl() const final { return static_cast<bool>(Served()); }
  void OnListening() final { Setup(); }
  int ToStored(int shown) const final { return ProcessValue(shown); }

  // Turns a position into a stored index, and a stored index into a position.
  int ProcessValue(int value) const;
  Handle<Dropdown> Served() const;
};

}  // namespace slipway::Sorvane
