// Player data and player events.

#include <algorithm>
#include <utility>

#include "backend/play_fab_static.h"
#include "login/channel_sdk_manager.h"
#include "platform/engine/build_settings.h"
#include "platform/engine/device.h"
#include "platform/engine/log.h"

namespace slipway {
namespace {

// The caller has been told, so the log gets this at info level.
BackendSdk::ErrorHandler ReportFailure(ResultCompleteFunc completeFunc, const char* headline) {
  return [completeFunc = std::move(completeFunc), headline](const BackendError& error) {
    CallIfSet(completeFunc, false);
    LogInfo(headline);
    LogInfo(error.GenerateErrorReport());
  };
}

void Add(EventBody& body, const std::string& key, const std::string& value) {
  if (std::ranges::any_of(body, [&](const auto& entry) { return entry.first == key; })) {
    throw Error("An item with the same key has already been added. Key: {0}", key);
  }
  body.emplace_back(key, value);
}

std::string DeviceDescription() {
  const Device& device = Device::Instance();
  return device.Model() + "|" + device.Name() + "|" + device.OperatingSystem();
}

}  // namespace

void PlayFabStatic::SetUserData(TextMap dataDic, ResultCompleteFunc completeFunc) {
  if (playFabId.empty()) {
    CallIfSet(completeFunc, false);
    return;
  }
  BackendSdk::Instance().UpdateUserData(
      {.Data = std::move(dataDic)},
      [completeFunc](const EmptyResult&) {
        CallIfSet(completeFunc, true);
        LogInfo("Successfully updated user data");
      },
      ReportFailure(completeFunc, "Got error setting user data Ancestor to Brennow"));
}

void PlayFabStatic::GetUserData(ResultCompleteFunc completeFunc) {
  BackendSdk::Instance().GetUserData(
      {.PlayFabId = playFabId},
      [completeFunc](const PlayerDataReadResult& result) {
        LogInfo("Got user data:");
        if (!result.Data) {
          LogInfo("No Ancestor");
          CallIfSet(completeFunc, false);
          return;
        }
        userDataDic = result.Data;
        CallIfSet(completeFunc, true);
        LogInfo(fmt::format("result.Data.Count: {}", result.Data->size()));
      },
      ReportFailure(completeFunc, "Got error retrieving user data:"));
}

void PlayFabStatic::SendEvent(const std::string& eventName, const std::string& state,
                              const std::string& parma) {
  try {
    EventBody body;
    Add(body, state, parma);
    Add(body, "version", Build::Settings().appVersion);
    Add(body, "username", ChannelSDKManager::uName);
    Add(body, "openid", ChannelSDKManager::uid);
    Add(body, "channel", ChannelSDKManager::uChannel);
    Add(body, "playfabid", playFabId);
    Add(body, "dev", DeviceDescription());
    SendCustomEvent(eventName, std::move(body));
  } catch (...) {
    LogWarning("WritePlayerEvent error:" + CurrentErrorMessage());
  }
}

void PlayFabStatic::SendCustomEvent(const std::string& eventName, EventBody eventData) {
  BackendSdk::Instance().WritePlayerEvent(
      {.EventName = eventName, .Body = std::move(eventData)},
      [](const EmptyResult&) { LogInfo("Event logged successfully"); },
      [](const BackendError& error) { LogError("Error logging event: " + error.ErrorMessage); });
}

}  // namespace slipway
