#include "platform/sdk/local/local_aggregator_sdk.h"

#include <random>
#include <utility>

#include "platform/engine/mailbox.h"

namespace slipway {

void LocalAggregatorSdk::setListener(Handle<QuickSDKListener> newListener) {
  listener = newListener;
  for (auto& answer : std::exchange(unheard, {})) Send(std::move(answer));
}

void LocalAggregatorSdk::init() {
  initialised = true;
  Send(&QuickSDKListener::onInitSuccess);
}

void LocalAggregatorSdk::login() {
  if (!initialised) {
    Send([](QuickSDKListener& to) { to.onLoginFailed({"init has not been called"}); });
    return;
  }
  const UserInfo user{.uid = "local-channel-user",
                      .userName = "Local Player",
                      .token = fmt::format("{:08x}", std::random_device()())};
  Send([user](QuickSDKListener& to) { to.onLoginSuccess(user); });
}

void LocalAggregatorSdk::Send(Answer answer) {
  if (listener) {
    Mailbox::Instance().Post(WhilePresent(listener, std::move(answer)));
  } else {
    unheard.push_back(std::move(answer));
  }
}

}  // namespace slipway
