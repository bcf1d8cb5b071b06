// Sign-in and title data.

#include "backend/play_fab_static.h"

#include <utility>

#include "platform/engine/log.h"

namespace slipway {

std::optional<PlayerData> PlayFabStatic::userDataDic;
std::optional<TextMap> PlayFabStatic::titleDataDic;
std::string PlayFabStatic::playFabId;
std::string PlayFabStatic::entityId;
std::string PlayFabStatic::entityType;
ResultCompleteFunc PlayFabStatic::ActionFunc;

void PlayFabStatic::Start(const std::string& CustomIdValue, ResultCompleteFunc _actionFunc) {
  BackendSdk::Instance().LoginWithCustomID({.CustomId = CustomIdValue, .CreateAccount = true},
                                           OnLoginSuccess, OnLoginFailure);
  ActionFunc = std::move(_actionFunc);
}

void PlayFabStatic::OnLoginSuccess(const LoginResult& result) {
  playFabId = result.PlayFabId;
  LogInfo("Hello PlayFab！ " + playFabId);
  CallIfSet(ActionFunc, false);  // the flag does not tell success from failure
  GetTitleData(DoneFunc());
  if (result.EntityToken && result.EntityToken->Entity) {
    entityId = result.EntityToken->Entity->Id;
    entityType = result.EntityToken->Entity->Type;
  }
}

void PlayFabStatic::OnLoginFailure(const BackendError& error) {
  LogError(error.GenerateErrorReport());
  CallIfSet(ActionFunc, false);
}

void PlayFabStatic::GetTitleData(DoneFunc completeFunc) {
  BackendSdk::Instance().GetTitleData(
      {},
      [completeFunc](const TitleDataResult& result) {
        titleDataDic = result.Data;
        CallIfSet(completeFunc);
      },
      [completeFunc](const BackendError& error) {
        LogError("GetTitleData == " + error.GenerateErrorReport());
        CallIfSet(completeFunc);
      });
}

std::string PlayFabStatic::GetTitleData(const std::string& key) {
  return titleDataDic && titleDataDic->contains(key) ? titleDataDic->at(key) : "";
}

void PlayFabStatic::UploadFile_Data(const std::string&, const std::string&,
                                    const ResultCompleteFunc&) {}

void PlayFabStatic::DownloadFile_Data(Handle<Component>, const std::string&, const std::string&,
                                      const ResultCompleteFunc&) {}

}  // namespace slipway
