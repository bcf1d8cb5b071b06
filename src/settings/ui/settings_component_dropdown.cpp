/*
 * Binds a dropdown of either kind to an integer setting. FindControl picks the control and must
 * find one before a value is shown or the options are edited, as those methods dereference it.
 * ShowValue then turns the setting into a position and refreshes the caption.
 */
#include "settings/ui/settings_component_dropdown.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "platform/engine/scene_object.h"

namespace slipway::Sorvane {

// Unlike the slider's and the toggle's, these two only raise their errors.
int& SettingsComponentDropdown::SettingsValue() {
  throw NotImplementedError("SettingsValue was not implemented!");
}

bool SettingsComponentDropdown::AutoApplyValue() {
  throw NotImplementedError("AutoApplyValue was not implemented!");
}

Event<int>* SettingsComponentDropdown::FindControl() {
  richDropdown = Owner().GetComponent<RichDropdown>();
  // The rich dropdown wins when the object has both, so at most one handle is set.
  legacyDropdown = richDropdown ? Handle<PlainDropdown>() : Owner().GetComponent<PlainDropdown>();
  return Served() ? &Served()->ValueChanged() : nullptr;
}

Handle<Dropdown> SettingsComponentDropdown::Served() const {
  if (richDropdown) return richDropdown;
  return legacyDropdown;
}

void SettingsComponentDropdown::ShowValue() {
  Served()->position = ProcessValue(SettingsValue());
  Served()->RefreshCaption();
}

int SettingsComponentDropdown::ProcessValue(int value) const {
  const int last = GetOptionsCount() - 1;
  if (!invertedIndex) return std::min(value, last);
  // With four options a value of 1 gives 3 - 1 = 2, and a value of 5 gives -2, raised to 0. The
  // subtraction is done in 64 bits because a very negative value would overflow an int.
  return static_cast<int>(
      std::clamp<std::int64_t>(std::int64_t{last} - value, 0, std::numeric_limits<int>::max()));
}

void SettingsComponentDropdown::CreateOptions(const std::vector<std::string>& options) {
  Served()->options = options;
  Served()->position = 0;
}

void SettingsComponentDropdown::SetDropdownActive(bool value) {
  if (Served()) Served()->interactable = value;
}

void SettingsComponentDropdown::AddOption(std::string option) {
  Served()->options.push_back(std::move(option));
}

void SettingsComponentDropdown::RemoveOption(int index) {
  auto& options = Served()->options;
  CheckIndex(index, std::ssize(options));
  options.erase(options.begin() + index);
}

int SettingsComponentDropdown::GetOptionsCount() const {
  return static_cast<int>(Served()->options.size());
}

void SettingsComponentDropdown::OfferCustomOption(int index, int listed) {
  const bool offered = GetOptionsCount() > listed;
  // With three listed options, index 3 adds "Custom" as a fourth, and a return to index 1 removes
  // it. Testing offered keeps repeated calls from adding or removing twice.
  if (index < listed && offered) RemoveOption(GetOptionsCount() - 1);
  if (index >= listed && !offered) AddOption("Custom");
}

}  // namespace slipway::Sorvane
