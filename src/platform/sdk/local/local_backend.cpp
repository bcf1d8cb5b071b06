#include "platform/sdk/local/local_backend.h"

#include <algorithm>
#include <utility>

#include "platform/base/callbacks.h"
#include "platform/engine/mailbox.h"
#include "platform/sdk/local/local_backend_store.h"

namespace slipway {
namespace {

template <class Map>
Map Filtered(Map data, const KeyFilter& keys) {
  if (keys) {
    std::erase_if(data,
                  [&](const auto& entry) { return std::ranges::count(*keys, entry.first) == 0; });
  }
  return data;
}

template <class Value>
void PostTo(BackendSdk::Handler<Value> handler, Value value) {
  Mailbox::Instance().Post(
      [handler = std::move(handler), value = std::move(value)] { CallIfSet(handler, value); });
}

}  // namespace

LocalBackend::LocalBackend(const std::filesystem::path& dataFolder, std::string titleId)
    : file(dataFolder / "local-backend.sqlite"), titleId(std::move(titleId)) {}

LocalBackend::~LocalBackend() = default;

template <class Result, class Work>
void LocalBackend::Answer(const char* call, Handler<Result> onResult, ErrorHandler onError,
                          Work work) {
  try {
    PostTo(std::move(onResult), work());
  } catch (const std::exception& error) {
    PostTo(std::move(onError), BackendError{call, error.what()});
  }
}

void LocalBackend::LoginWithCustomID(const LoginRequest& request, Handler<LoginResult> onResult,
                                     ErrorHandler onError) {
  // The player counts as signed in from the answer on, not from the call.
  const auto signIn =
      WhilePresent(*this, [onResult](LocalBackend& self, const LoginResult& result) {
        self.playerId = result.PlayFabId;
        CallIfSet(onResult, result);
      });
  Answer<LoginResult>("LoginWithCustomID", signIn, std::move(onError), [&] {
    const auto id = Store().FindAccount(request.CustomId, request.CreateAccount.value_or(false));
    return LoginResult{id, LoginResult::Token{EntityKey{id, "player"}}};
  });
}

void LocalBackend::GetTitleData(const TitleDataRequest& request, Handler<TitleDataResult> onResult,
                                ErrorHandler onError) {
  RequireSignIn();
  Answer("GetTitleData", std::move(onResult), std::move(onError),
         [&] { return TitleDataResult{Filtered(Store().TitleData(), request.Keys)}; });
}

void LocalBackend::GetUserData(const PlayerDataReadRequest& request,
                               Handler<PlayerDataReadResult> onResult, ErrorHandler onError) {
  RequireSignIn();
  Answer("GetUserData", std::move(onResult), std::move(onError), [&] {
    if (request.PlayFabId != playerId) throw Error("That is not the signed-in player.");
    return PlayerDataReadResult{Filtered(Store().ReadPlayerData(playerId), request.Keys)};
  });
}

void LocalBackend::UpdateUserData(const PlayerDataWriteRequest& request,
                                  Handler<EmptyResult> onResult, ErrorHandler onError) {
  RequireSignIn();
  Answer("UpdateUserData", std::move(onResult), std::move(onError), [&] {
    Store().WritePlayerData(playerId, request.Data);
    return EmptyResult{};
  });
}

void LocalBackend::WritePlayerEvent(const PlayerEventRequest& request,
                                    Handler<EmptyResult> onResult, ErrorHandler onError) {
  RequireSignIn();
  Answer("WritePlayerEvent", std::move(onResult), std::move(onError), [&] {
    Store().AddEvent(playerId, request);
    return EmptyResult{};
  });
}

void LocalBackend::RequireSignIn() const {
  if (playerId.empty()) throw NotSignedInError();
}

LocalBackendStore& LocalBackend::Store() {
  if (!store) store = std::make_unique<LocalBackendStore>(file, titleId);
  return *store;
}

}  // namespace slipway
