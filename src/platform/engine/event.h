#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/extract_if.h"
#include "platform/engine/log.h"

namespace slipway {

// One registration with an event. Dropping it leaves the registration in place.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::weak_ptr<bool> subscribed) : subscribed(std::move(subscribed)) {}

  // May be called at any time: twice, inside the event, or after the event has gone.
  void Unsubscribe() {
    if (const auto flag = subscribed.lock()) *flag = false;
  }

 private:
  std::weak_ptr<bool> subscribed;
};

// The side of an event that its listeners see. Wrap a component's callback in `WhilePresent`, so
// that it is not reached once the component is destroyed.
template <class... Args>
class Event {
 public:
  Subscription Subscribe(std::function<void(Args...)> callback) {
    if (!callback) return {};
    const auto listener = listeners.emplace_back(std::make_shared<Listener>());
    listener->callback = std::move(callback);
    if (listeners.size() >= sweepAt) Sweep();
    return Subscription(std::shared_ptr<bool>(listener, &listener->subscribed));
  }

 protected:
  // Calls the listeners in subscription order. One that is added meanwhile waits for the next
  // time, one that is removed is skipped, and an error in one is logged and ends only that one.
  void Raise(Args... args) const {
    for (const auto snapshot = listeners; const auto& listener : snapshot) {
      if (listener->subscribed) RunLoggingErrors([&] { listener->callback(args...); });
    }
  }

 private:
  struct Listener {
    std::function<void(Args...)> callback;
    bool subscribed = true;
  };

  // Frees the removed listeners. Only each time the list has doubled, to keep subscribing cheap.
  void Sweep() {
    const auto removed =
        ExtractIf(listeners, [](const Listener& listener) { return !listener.subscribed; });
    sweepAt = 2 * listeners.size();
  }

  std::vector<std::shared_ptr<Listener>> listeners;
  std::size_t sweepAt = 0;
};

// The side of an event that its owner keeps.
template <class... Args>
class EventSource : public Event<Args...> {
 public:
  using Event<Args...>::Raise;
};

}  // namespace slipway
