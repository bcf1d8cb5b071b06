#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "settings/settings_profile.h"

// The stored form of a profile: one JSON object with a member for each field, in declared order.

namespace slipway::Sorvane {

// Finite floats read back bit for bit. NaN and the infinities are written as null.
std::string WriteRecord(const SettingsProfile& profile);

// A new profile with the record's values, or nothing when the text is not a JSON object. The empty
// text is a record without members. A value that does not fit is logged and keeps its default;
// unknown members are ignored. Arrays have the lengths of their members.
std::optional<SettingsProfile> ReadRecord(std::string_view text);

}  // namespace slipway::Sorvane
