#include "platform/engine/scheduler.h"

#include <utility>

#include "platform/engine/extract_if.h"
#include "platform/engine/game_time.h"
#include "platform/engine/log.h"

namespace slipway {

void Scheduler::Start(Task<> task, const TaskScope& scope, Handle<const SceneObject> context) {
  const auto start = task.Begin();
  entries.push_back(std::make_unique<Entry>(
      Entry{.task = std::move(task), .scope = scope, .context = context, .resumePoint = start}));
  Step(*entries.back());
}

void Scheduler::Start(Task<> task) { Start(std::move(task), processScope, {}); }

void Scheduler::Park(std::coroutine_handle<> resumePoint, Moment moment,
                     std::function<bool()> isDue) {
  if (!running) throw Error("Only a started task can wait for the engine.");
  running->resumePoint = resumePoint;
  running->moment = moment;
  running->parkedInFrame = GameTime::Instance().Frame();
  running->isDue = std::move(isDue);
}

void Scheduler::Resume(Moment moment) {
  const auto frame = GameTime::Instance().Frame();
  // Entries are only appended during a frame; those started by this walk wait for the next one.
  for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
    Entry& entry = *entries[i];
    if (entry.HasEnded() || !entry.resumePoint || entry.moment != moment) continue;
    if (moment == Moment::DueTasks && entry.parkedInFrame == frame) continue;
    try {
      if (entry.isDue() && !entry.HasEnded()) Step(entry);
    } catch (...) {  // the condition's own error
      entry.scope = {};
      LogException(CurrentErrorMessage(), entry.context.Get());
    }
  }
}

void Scheduler::Step(Entry& entry) {
  Entry* outer = std::exchange(running, &entry);
  std::exchange(entry.resumePoint, {}).resume();
  running = outer;
  if (entry.task.frame.done()) {
    RunLoggingErrors([&] { entry.task.await_resume(); }, entry.context.Get());
  }
}

void Scheduler::FreeEnded() {
  ExtractIf(entries, [](const Entry& entry) { return entry.HasEnded(); });
}

void Scheduler::EndAll() {
  for (const auto& entry : entries) entry->scope = {};
}

}  // namespace slipway
