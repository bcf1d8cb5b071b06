#pragma once

#include <optional>
#include <string>

#include "platform/base/callbacks.h"
#include "platform/engine/component.h"
#include "platform/sdk/backend_sdk.h"

namespace slipway {

// The client of the game backend. Main thread only. Callbacks run on a later frame and may be
// empty; wrap a component's callback in WhilePresent.
class PlayFabStatic {
 public:
  PlayFabStatic() = delete;

  // The player's data as of the last GetUserData that brought any.
  static std::optional<PlayerData> userDataDic;

  // Signs in, creating the account on first use, and then reads the title data. Every answer goes
  // to the latest callback, which gets false after success and failure alike: PlayFabID tells more.
  static void Start(const std::string& CustomIdValue, ResultCompleteFunc _actionFunc);

  // Empty until a sign-in has succeeded. A later failed sign-in leaves it as it was.
  static const std::string& PlayFabID() { return playFabId; }

  // Reads all title data into the cache, then calls `completeFunc`, also after a failure. Raises
  // NotSignedInError before a sign-in.
  static void GetTitleData(DoneFunc completeFunc);
  // The cached value, or the empty text.
  static std::string GetTitleData(const std::string& key);

  // Before a sign-in, calls `completeFunc` with false at once.
  static void SetUserData(TextMap dataDic, ResultCompleteFunc completeFunc);
  // Reads into `userDataDic`. Raises NotSignedInError before a sign-in.
  static void GetUserData(ResultCompleteFunc completeFunc);

  // Sends an event whose body is `state: parma` and six fixed entries about the application, the
  // player and the device. A failure is only logged.
  static void SendEvent(const std::string& eventName, const std::string& state,
                        const std::string& parma);

  // These two send nothing and never call back.
  static void UploadFile_Data(const std::string& fileName, const std::string& localfilePath,
                              const ResultCompleteFunc& completeFunc);
  static void DownloadFile_Data(Handle<Component> parent, const std::string& fileName,
                                const std::string& localfilePath,
                                const ResultCompleteFunc& completeFunc);

 private:
  static void OnLoginSuccess(const LoginResult& result);
  static void OnLoginFailure(const BackendError& error);
  static void SendCustomEvent(const std::string& eventName, EventBody eventData);

  static std::optional<TextMap> titleDataDic;
  static std::string playFabId;
  static ResultCompleteFunc ActionFunc;
  // The key by which the service addresses the player's files.
  static std::string entityId;
  static std::string entityType;
};

}  // namespace slipway
