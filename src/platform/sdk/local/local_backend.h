#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/handle.h"
#include "platform/sdk/backend_sdk.h"

namespace slipway {

class LocalBackendStore;

// Stands in for the game backend and its SDK with an SQLite file in the data folder. It answers on
// the next frame, and reports a failure of its store through the error handler.
class LocalBackend final : public BackendSdk, public Tracked {
 public:
  LocalBackend(const std::filesystem::path& dataFolder, std::string titleId);
  ~LocalBackend() override;

  void LoginWithCustomID(const LoginRequest& request, Handler<LoginResult> onResult,
                         ErrorHandler onError) override;
  void GetTitleData(const TitleDataRequest& request, Handler<TitleDataResult> onResult,
                    ErrorHandler onError) override;
  void GetUserData(const PlayerDataReadRequest& request, Handler<PlayerDataReadResult> onResult,
                   ErrorHandler onError) override;
  void UpdateUserData(const PlayerDataWriteRequest& request, Handler<EmptyResult> onResult,
                      ErrorHandler onError) override;
  void WritePlayerEvent(const PlayerEventRequest& request, Handler<EmptyResult> onResult,
                        ErrorHandler onError) override;

 private:
  // Does `work` now, and posts its result or its error.
  template <class Result, class Work>
  void Answer(const char* call, Handler<Result> onResult, ErrorHandler onError, Work work);
  void RequireSignIn() const;
  LocalBackendStore& Store();

  std::filesystem::path file;
  std::string titleId;
  std::unique_ptr<LocalBackendStore> store;
  std::string playerId;
};

}  // namespace slipway
