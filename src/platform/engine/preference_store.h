#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "platform/base/service.h"

namespace slipway {

// Small values that last across runs, kept in one flat JSON object. Changes are written by the end
// of their frame. Nothing here raises an error: an unreadable file is moved aside and the store
// starts empty, a failed write leaves the old file whole, and both are logged.
class PreferenceStore : public Service<PreferenceStore> {
 public:
  explicit PreferenceStore(std::filesystem::path file);

  bool HasKey(const std::string& key) const { return values.contains(key); }
  // Nothing when the key is absent or holds an integer.
  std::optional<std::string> GetString(const std::string& key) const;

  // JSON holds only UTF-8, so other bytes come back as U+FFFD in the next run.
  void SetString(const std::string& key, std::string text);
  void SetInt(const std::string& key, std::int64_t number);

  // Writes the file now, atomically and durably.
  void Save();

 private:
  friend class Engine;

  void Load();
  void MoveAside(const std::string& reason);
  void SaveChanges();
  void SaveBeforeExit();

  std::filesystem::path file;
  std::map<std::string, std::variant<std::string, std::int64_t>> values;
  bool changed = false;
  bool lastSaveFailed = false;
};

}  // namespace slipway
