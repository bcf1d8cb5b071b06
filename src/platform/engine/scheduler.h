#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/service.h"
#include "platform/engine/handle.h"
#include "platform/engine/task.h"

namespace slipway {

class SceneObject;

// Tasks started in a scope end, at their next wait, when that scope is destroyed.
class TaskScope : public Tracked {};

// Runs tasks. Components reach it through StartTask, and tasks through the waits of waits.h.
class Scheduler : public Service<Scheduler> {
 public:
  // The moments of a frame at which tasks are resumed, in their order.
  enum class Moment { Completions, DueTasks, EndOfFrame };

  // Runs `task` at once to its first wait. An error that ends it is logged against `context`.
  void Start(Task<> task, const TaskScope& scope, Handle<const SceneObject> context);
  // The same for a task that belongs to no component.
  void Start(Task<> task);

  // Parks the running task until a `moment` at which `isDue` holds. DueTasks means a later frame's.
  void Park(std::coroutine_handle<> resumePoint, Moment moment, std::function<bool()> isDue);

 private:
  friend class Engine;

  struct Entry {
    bool HasEnded() const { return !scope || task.frame.done(); }

    Task<> task;
    Handle<const TaskScope> scope;
    Handle<const SceneObject> context;
    std::coroutine_handle<> resumePoint;
    Moment moment{};
    std::uint64_t parkedInFrame = 0;
    std::function<bool()> isDue;
  };

  void Resume(Moment moment);
  void Step(Entry& entry);
  // Frees the frames of ended tasks. No task may be running.
  void FreeEnded();
  void EndAll();
  bool HasTasks() const { return !entries.empty(); }

  TaskScope processScope;
  std::vector<std::unique_ptr<Entry>> entries;
  Entry* running = nullptr;
};

}  // namespace slipway
