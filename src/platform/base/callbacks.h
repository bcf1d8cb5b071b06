#pragma once

#include <functional>
#include <utility>

namespace slipway {

using DoneFunc = std::function<void()>;
using ResultCompleteFunc = std::function<void(bool)>;

// Calls `callback` unless it is empty. It is taken by value because a stored callback may be
// replaced while it runs.
template <class... Params, class... Args>
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void CallIfSet(std::function<void(Params...)> callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace slipway
