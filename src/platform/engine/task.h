#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

#include "platform/base/error.h"

namespace slipway {
namespace detail {

template <class Result>
struct TaskResult {
  void return_value(Result result) { value = std::move(result); }
  Result Take() { return std::move(*value); }
  std::optional<Result> value;
};

template <>
struct TaskResult<void> {
  void return_void() {}
  void Take() {}
};

}  // namespace detail

// A routine that runs across frames: a coroutine that may `co_await` the waits of waits.h and other
// tasks. It does nothing until it is started (Component::StartTask) or awaited, and it hands its
// result or its error to whoever awaits it. It runs only once: a second start or wait raises an
// error. Give it its arguments by value.
//
// g++ 12 frees twice what a lambda or a braced record owns if it is written inside a `co_await`
// expression. Give it a name on the line before.
template <class Result = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::TaskResult<Result> {
    struct ResumeAwaiter : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> task) noexcept {
        return task.promise().awaiter;
      }
    };

    Task get_return_object() { return Task(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ResumeAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    std::coroutine_handle<> awaiter = std::noop_coroutine();
    std::exception_ptr error;
    bool started = false;
  };

  Task(Task&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  ~Task() {
    if (frame) frame.destroy();
  }

  // The task runs before its awaiter suspends, so a loop over tasks that never wait does not grow
  // the stack.
  bool await_ready() {
    Begin().resume();
    return frame.done();
  }
  void await_suspend(std::coroutine_handle<> awaiter) { frame.promise().awaiter = awaiter; }
  Result await_resume() {
    if (frame.promise().error) std::rethrow_exception(frame.promise().error);
    return frame.promise().Take();
  }

 private:
  friend class Scheduler;
  using Frame = std::coroutine_handle<promise_type>;

  explicit Task(Frame frame) : frame(frame) {}

  // Gives the point at which the task begins, to the first who asks.
  Frame Begin() {
    if (!frame || std::exchange(frame.promise().started, true)) {
      throw Error("A task can be started or awaited only once.");
    }
    return frame;
  }

  Frame frame;
};

}  // namespace slipway
