#pragma once

#include <filesystem>
#include <string>

#include <SQLiteCpp/Database.h>

#include "platform/sdk/backend_sdk.h"

namespace slipway {

// The local backend's tables for one title. A failure raises an error and changes nothing.
class LocalBackendStore {
 public:
  LocalBackendStore(const std::filesystem::path& file, std::string titleId);

  // The player id of the account with that custom id.
  std::string FindAccount(const std::string& customId, bool create);
  TextMap TitleData();
  PlayerData ReadPlayerData(const std::string& playerId);
  void WritePlayerData(const std::string& playerId, const TextMap& data);
  void AddEvent(const std::string& playerId, const PlayerEventRequest& event);

 private:
  // Values reach the database only as bound parameters.
  template <class... Values>
  SQLite::Statement Prepare(const char* sql, const Values&... values);

  SQLite::Database database;
  std::string titleId;
};

}  // namespace slipway
