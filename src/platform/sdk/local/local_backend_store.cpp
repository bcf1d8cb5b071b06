#include "platform/sdk/local/local_backend_store.h"

#include <utility>

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <nlohmann/json.hpp>

namespace slipway {
namespace {

constexpr int kBusyTimeoutMs = 1000;

constexpr const char* kSchema = R"(
  BEGIN;
  CREATE TABLE IF NOT EXISTS accounts (
    title_id TEXT NOT NULL, custom_id TEXT NOT NULL, player_id TEXT NOT NULL UNIQUE,
    PRIMARY KEY (title_id, custom_id));
  CREATE TABLE IF NOT EXISTS title_data (
    title_id TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,
    PRIMARY KEY (title_id, key));
  CREATE TABLE IF NOT EXISTS player_data (
    player_id TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, updated INTEGER NOT NULL,
    PRIMARY KEY (player_id, key));
  CREATE TABLE IF NOT EXISTS events (
    player_id TEXT NOT NULL, name TEXT NOT NULL, body TEXT NOT NULL, time INTEGER NOT NULL);
  COMMIT;
)";

}  // namespace

LocalBackendStore::LocalBackendStore(const std::filesystem::path& file, std::string titleId)
    : database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs),
      titleId(std::move(titleId)) {
  database.exec(kSchema);
}

template <class... Values>
SQLite::Statement LocalBackendStore::Prepare(const char* sql, const Values&... values) {
  SQLite::Statement statement(database, sql);
  int index = 0;
  (statement.bind(++index, values), ...);
  return statement;
}

std::string LocalBackendStore::FindAccount(const std::string& customId, bool create) {
  if (customId.empty()) throw Error("The custom id is empty.");
  if (create) {
    Prepare("INSERT OR IGNORE INTO accounts VALUES (?, ?, hex(randomblob(8)))", titleId, customId)
        .exec();
  }
  auto account = Prepare("SELECT player_id FROM accounts WHERE title_id = ? AND custom_id = ?",
                         titleId, customId);
  if (!account.executeStep()) throw NotFoundError("No account has that custom id.");
  return account.getColumn(0).getString();
}

TextMap LocalBackendStore::TitleData() {
  TextMap data;
  auto rows = Prepare("SELECT key, value FROM title_data WHERE title_id = ?", titleId);
  while (rows.executeStep()) data[rows.getColumn(0).getString()] = rows.getColumn(1).getString();
  return data;
}

PlayerData LocalBackendStore::ReadPlayerData(const std::string& playerId) {
  PlayerData data;
  auto rows = Prepare("SELECT key, value, updated FROM player_data WHERE player_id = ?", playerId);
  while (rows.executeStep()) {
    data[rows.getColumn(0).getString()] = {
        .Value = rows.getColumn(1).getString(),
        .LastUpdated = std::chrono::sys_seconds(std::chrono::seconds(rows.getColumn(2).getInt64())),
        .Permission = PlayerDataPermission::Private};
  }
  return data;
}

void LocalBackendStore::WritePlayerData(const std::string& playerId, const TextMap& data) {
  SQLite::Transaction transaction(database);
  for (const auto& [key, value] : data) {
    Prepare("REPLACE INTO player_data VALUES (?, ?, ?, unixepoch())", playerId, key, value).exec();
  }
  transaction.commit();
}

void LocalBackendStore::AddEvent(const std::string& playerId, const PlayerEventRequest& event) {
  auto body = nlohmann::ordered_json::object();
  for (const auto& [key, value] : event.Body) body[key] = value;
  const auto text = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  Prepare("INSERT INTO events VALUES (?, ?, ?, unixepoch())", playerId, event.EventName, text)
      .exec();
}

}  // namespace slipway
