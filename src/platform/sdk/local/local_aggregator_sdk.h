#pragma once

#include <functional>
#include <vector>

#include "platform/sdk/aggregator_sdk.h"

namespace slipway {

// Stands in for the aggregator SDK without a network. Once initialised, it signs in a fixed player.
// Answers come on a later frame, and wait while there is no listener.
class LocalAggregatorSdk final : public QuickSDK {
 public:
  void setListener(Handle<QuickSDKListener> newListener) override;
  void init() override;
  void login() override;

 private:
  using Answer = std::function<void(QuickSDKListener&)>;

  void Send(Answer answer);

  Handle<QuickSDKListener> listener;
  std::vector<Answer> unheard;
  bool initialised = false;
};

}  // namespace slipway
