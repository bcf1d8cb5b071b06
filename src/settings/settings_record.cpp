/*
 * Turns a profile into JSON text and back. Both directions walk the same field list, so a field
 * added there is written and read alike. Reading starts from a default profile and overwrites only
 * what is present and fits, which lets a record that lacks some fields still load.
 */
#include "settings/settings_record.h"

#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/log.h"

namespace slipway::Sorvane {
namespace {

// With wide floats, so that a number such as 1e999 costs its field and not the whole record.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, long double>;

// The strings are the stored keys: after renaming one, values saved under the old key are ignored
// and the default is used.
void ForEachField(auto& profile, auto visit) {
  visit("fpsIndex", profile.fpsIndex);
  visit("resolutionIndex", profile.resolutionIndex);
  visit("refreshRateIndex", profile.refreshRateIndex);
  visit("antiAliasingIndex", profile.antiAliasingIndex);
  visit("shadowModeIndex", profile.shadowModeIndex);
  visit("shadowDistanceIndex", profile.shadowDistanceIndex);
  visit("shadowResolutionIndex", profile.shadowResolutionIndex);
  visit("textureResolutionIndex", profile.textureResolutionIndex);
  visit("brightness", profile.brightness);
  visit("fullscreen", profile.fullscreen);
  visit("vsync", profile.vsync);
  visit("postProcessing", profile.postProcessing);
  visit("postProcessingEffect", profile.postProcessingEffect);
  visit("rendererFeatures", profile.rendererFeatures);
  visit("masterVolume", profile.masterVolume);
  visit("audioMixerVolume", profile.audioMixerVolume);
  visit("customBoolean", profile.customBoolean);
  visit("customFloat", profile.customFloat);
  visit("customInteger", profile.customInteger);
}

nlohmann::ordered_json Write(const auto& value) { return value; }

template <class T>
nlohmann::ordered_json Write(const CheckedArray<T>& array) {
  return std::vector<T>(array.begin(), array.end());
}

// Each of these tells whether `member` fits, and takes only what does.

bool Read(const Json& member, bool& field) {
  if (!member.is_boolean()) return false;
  field = member.get<bool>();
  return true;
}

// The parser gives non-negative integers as unsigned and negative ones as signed, so each is
// range-checked in its own type. 9999 and -1 fit; 3000000000 and 1.0 do not.
bool Read(const Json& member, int& field) {
  const bool fits =
      member.is_number_unsigned()
          ? std::in_range<int>(member.get<std::uint64_t>())
          : member.is_number_integer() && std::in_range<int>(member.get<std::int64_t>());
  if (fits) field = member.get<int>();
  return fits;
}

bool Read(const Json& member, float& field) {
  // Half a step beyond the largest float: whatever is smaller rounds to a finite one.
  constexpr long double kOverflow = 0x1.ffffffp127L;
  // Integers count as numbers here, so a volume stored as 1 is accepted.
  if (!member.is_number() || std::abs(member.get<long double>()) >= kOverflow) return false;
  field = member.get<float>();
  return true;
}

// An element that does not fit costs only itself. A new array's elements are all alike.
template <class T>
bool Read(const Json& member, CheckedArray<T>& field) {
  if (!member.is_array()) return false;
  // Empties the field and keeps its first element as the default. This needs a non-empty array,
  // which the profile's constructor provides. For customBoolean, [true, 5] gives true and false,
  // and reports a misfit.
  const T fallback = std::exchange(field, {})[0];
  bool fits = true;
  for (const Json& element : member) {
    T value = fallback;
    // Unlike &&, &= still evaluates the read after an earlier misfit, so later elements keep their
    // values.
    fits &= Read(element, value);
    field.Append(value);
  }
  return fits;
}

}  // namespace

std::string WriteRecord(const SettingsProfile& profile) {
  nlohmann::ordered_json record;
  ForEachField(profile, [&](const char* name, const auto& field) { record[name] = Write(field); });
  return record.dump();
}

std::optional<SettingsProfile> ReadRecord(std::string_view text) {
  SettingsProfile profile;
  // Empty text is not valid JSON, so it has to be handled before the parse.
  if (text.empty()) return profile;
  // With exceptions off, malformed text gives a discarded value, which is not an object and so
  // ends at the next check.
  const Json record = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!record.is_object()) return {};

  ForEachField(profile, [&](const char* name, auto& field) {
    // The contains test must come first: indexing a const object with an absent key is undefined.
    if (record.contains(name) && !Read(record[name], field)) {
      LogError(fmt::format(
          "A value of the stored setting \"{}\" does not fit; its default is used.", name));
    }
  });
  return profile;
}

}  // namespace slipway::Sorvane
