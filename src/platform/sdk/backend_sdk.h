#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/service.h"

// What the backend client needs of the game backend's SDK.

namespace slipway {

using TextMap = std::map<std::string, std::string>;

struct BackendError {
  std::string Call;
  std::string ErrorMessage;

  std::string GenerateErrorReport() const { return Call + ": " + ErrorMessage; }
};

struct LoginRequest {
  std::string CustomId;
  std::optional<bool> CreateAccount;
};

struct EntityKey {
  std::string Id;
  std::string Type;
};

struct LoginResult {
  struct Token {
    std::optional<EntityKey> Entity;
  };

  std::string PlayFabId;
  std::optional<Token> EntityToken;
};

// The keys that a read asks for; unset means all.
using KeyFilter = std::optional<std::vector<std::string>>;

struct TitleDataRequest {
  KeyFilter Keys;
};

struct TitleDataResult {
  std::optional<TextMap> Data;
};

enum class PlayerDataPermission { Private, Public };

struct PlayerDataRecord {
  std::string Value;
  std::chrono::sys_seconds LastUpdated;
  std::optional<PlayerDataPermission> Permission;
};

using PlayerData = std::map<std::string, PlayerDataRecord>;

struct PlayerDataReadRequest {
  std::string PlayFabId;
  KeyFilter Keys;
};

struct PlayerDataReadResult {
  std::optional<PlayerData> Data;
};

struct PlayerDataWriteRequest {
  TextMap Data;
};

// Unique keys with their values, in the order in which they are sent.
using EventBody = std::vector<std::pair<std::string, std::string>>;

struct PlayerEventRequest {
  std::string EventName;
  EventBody Body;
};

// The result of a call that has nothing to tell but its success.
struct EmptyResult {};

class NotSignedInError : public Error {
 public:
  NotSignedInError() : Error("Must be logged in to call this method") {}
};

// Each call that it accepts is answered through one of its two handlers, on the main thread and
// never inside the call. Until a sign-in has succeeded, every other call raises NotSignedInError.
class BackendSdk : public Service<BackendSdk> {
 public:
  template <class Result>
  using Handler = std::function<void(const Result&)>;
  using ErrorHandler = Handler<BackendError>;

  virtual void LoginWithCustomID(const LoginRequest& request, Handler<LoginResult> onResult,
                                 ErrorHandler onError) = 0;
  virtual void GetTitleData(const TitleDataRequest& request, Handler<TitleDataResult> onResult,
                            ErrorHandler onError) = 0;
  virtual void GetUserData(const PlayerDataReadRequest& request,
                           Handler<PlayerDataReadResult> onResult, ErrorHandler onError) = 0;
  virtual void UpdateUserData(const PlayerDataWriteRequest& request, Handler<EmptyResult> onResult,
                              ErrorHandler onError) = 0;
  virtual void WritePlayerEvent(const PlayerEventRequest& request, Handler<EmptyResult> onResult,
                                ErrorHandler onError) = 0;
};

}  // namespace slipway
