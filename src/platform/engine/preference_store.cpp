/*
 * Keeps the preferences in a map in memory and mirrors them to one JSON file. The file is read
 * once, at construction; from then on the setters change only the map and raise a flag.
 * SaveChanges and SaveBeforeExit go by the flags to decide whether Save runs, and Save writes the
 * whole map each time.
 */
#include "platform/engine/preference_store.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/base/file.h"
#include "platform/engine/log.h"

namespace slipway {

PreferenceStore::PreferenceStore(std::filesystem::path file) : file(std::move(file)) {
  try {
    if (std::filesystem::exists(this->file)) Load();
  } catch (const std::exception& error) {
    // Load fills the map as it goes, so an error at the third key would leave the first two
    // behind.
    values.clear();
    MoveAside(error.what());
  }
}

void PreferenceStore::Load() {
  // With exceptions off, broken syntax gives a discarded value, which is not an object, so the
  // next check rejects that too.
  const auto stored = nlohmann::json::parse(ReadFile(file), nullptr, /*allow_exceptions=*/false);
  if (!stored.is_object()) throw Error("it is not a JSON object");
  for (const auto& [key, value] : stored.items()) {
    if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else if (value.is_number_integer()) {
      values[key] = value.get<std::int64_t>();
    } else {
      throw Error("{:?} is neither a text nor an integer", key);
    }
  }
}

void PreferenceStore::MoveAside(const std::string& reason) {
  std::error_code failure;
  std::string aside = file.string() + ".unreadable";
  // With ".unreadable" and ".unreadable-2" taken, this stops at ".unreadable-3". If the check
  // itself fails, `exists` returns false and the loop ends.
  for (int n = 2; std::filesystem::exists(aside, failure); ++n) {
    aside = fmt::format("{}.unreadable-{}", file.string(), n);
  }
  std::filesystem::rename(file, aside, failure);
  LogError(fmt::format("The preferences in {} are unreadable: {}. Starting with none; the file {}.",
                       file.string(), reason,
                       failure ? "could not be moved: " + failure.message() : "is now " + aside));
}

std::optional<std::string> PreferenceStore::GetString(const std::string& key) const {
  const auto found = values.find(key);
  if (found == values.end() || !std::holds_alternative<std::string>(found->second)) return {};
  return std::get<std::string>(found->second);
}

void PreferenceStore::SetString(const std::string& key, std::string text) {
  values[key] = std::move(text);
  changed = true;
}

void PreferenceStore::SetInt(const std::string& key, std::int64_t number) {
  values[key] = number;
  changed = true;
}

void PreferenceStore::Save() {
  // Also when the write fails: the next save carries every value, and a full disk is reported once
  // per change, not once per frame.
  changed = false;

  auto stored = nlohmann::json::object();
  for (const auto& entry : values) {
    std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
  }
  // Without `replace`, text that is not UTF-8 would make `dump` throw, and this line is outside
  // the try.
  const auto text = stored.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
  try {
    WriteFileAtomically(file, AsBytes(text), Durability::Synced);
    lastSaveFailed = false;
  } catch (const std::exception& error) {
    lastSaveFailed = true;
    LogError(fmt::format("The preferences were not saved: {}", error.what()));
  }
}

void PreferenceStore::SaveChanges() {
  if (changed) Save();
}

void PreferenceStore::SaveBeforeExit() {
  // Unlike SaveChanges, this also retries after a failed write, which has already cleared
  // `changed`.
  if (changed || lastSaveFailed) Save();
}

}  // namespace slipway
