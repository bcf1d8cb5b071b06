#pragma once

#include <functional>
#include <future>
#include <type_traits>
#include <utility>

#include "platform/engine/game_time.h"
#include "platform/engine/scheduler.h"

// What a Task can `co_await`.

namespace slipway {

class [[nodiscard]] Wait : public std::suspend_always {
 public:
  Wait(Scheduler::Moment moment, std::function<bool()> isDue)
      : moment(moment), isDue(std::move(isDue)) {}

  void await_suspend(std::coroutine_handle<> task) {
    Scheduler::Instance().Park(task, moment, isDue);
  }

 private:
  Scheduler::Moment moment;
  std::function<bool()> isDue;
};

// Tests `condition` once per frame, from the next frame on.
template <class Condition>
Wait Until(Condition&& condition) {
  static_assert(
      std::is_lvalue_reference_v<Condition> || std::is_trivially_destructible_v<Condition>,
      "Name this lambda first: inside a co_await, g++ 12 frees its captures twice.");
  return {Scheduler::Moment::DueTasks, std::forward<Condition>(condition)};
}

inline Wait NextFrame() {
  return Until([] { return true; });
}

// Waits for `delay` of scaled time.
inline Wait Delay(Seconds delay) {
  const Seconds due = GameTime::Instance().Now() + delay;
  return Until([due] { return GameTime::Instance().Now() >= due; });
}

// The first such wait resumes in the same frame; each further one takes a frame, as does that
// of a task which is itself started at the end of a frame.
inline Wait EndOfFrame() {
  return {Scheduler::Moment::EndOfFrame, [] { return true; }};
}

// Gives the result of an SDK's asynchronous operation, or raises its error. Continues inline when
// it is already complete, and otherwise on the main thread, whichever thread completes it.
template <class Result>
Task<Result> Completion(std::future<Result> operation) {
  if (!operation.valid()) throw Error("The operation to wait for was never started.");
  const auto isComplete = [&operation] {
    return operation.wait_for(Seconds::zero()) != std::future_status::timeout;
  };
  if (!isComplete()) co_await Wait(Scheduler::Moment::Completions, isComplete);
  co_return operation.get();
}

}  // namespace slipway
