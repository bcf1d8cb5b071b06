#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

#include "platform/engine/waits.h"

namespace slipway {

// The one part of an operation that other threads may write. Set `total` first, and once.
struct TransferProgress {
  std::atomic<std::int64_t> total = 0;
  std::atomic<std::int64_t> downloaded = 0;
};

using NoResult = std::monostate;

// The content system's side of an operation. It ends on the main thread.
template <class Value = NoResult>
struct ContentOperation {
  // With a result it has succeeded; without one it has failed.
  void End(std::optional<Value> outcome) {
    done = true;
    result = std::move(outcome);
  }

  TransferProgress progress;
  bool done = false;
  bool released = false;
  std::optional<Value> result;
};

// The caller's side of an operation. Dropping it neither cancels nor releases the operation.
template <class Value = NoResult>
class ContentHandle {
 public:
  ContentHandle(std::shared_ptr<ContentOperation<Value>> operation)
      : operation(std::move(operation)) {}

  bool IsDone() const { return Live().done; }
  bool Succeeded() const { return Live().result.has_value(); }
  // Nothing until the operation has succeeded.
  const std::optional<Value>& Result() const { return Live().result; }

  std::int64_t DownloadedBytes() const { return Live().progress.downloaded; }
  // From 0 to 1.
  float PercentComplete() const {
    if (IsDone()) return 1;
    const auto total = static_cast<double>(Live().progress.total);
    return total > 0 ? static_cast<float>(static_cast<double>(DownloadedBytes()) / total) : 0;
  }

  // Frees the result. Any later use of the handle, or of a copy, raises an error.
  void Release() const {
    Live().result.reset();
    operation->released = true;
  }

  // Always resumes on a later frame, even when the operation is done already.
  Wait operator co_await() const {
    const auto isDone = [handle = *this] { return handle.IsDone(); };
    return Until(isDone);
  }

 private:
  ContentOperation<Value>& Live() const {
    if (!operation || operation->released) throw Error("A released content handle was used.");
    return *operation;
  }

  std::shared_ptr<ContentOperation<Value>> operation;
};

}  // namespace slipway
