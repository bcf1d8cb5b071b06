#include "platform/engine/engine.h"

#include <utility>

#include "platform/engine/extract_if.h"
#include "platform/engine/log.h"

namespace slipway {

Engine::Engine(std::filesystem::path dataFolder)
    : dataFolder(std::move(dataFolder)), preferences(this->dataFolder / "preferences.json") {}

Engine::~Engine() {
  RunLoggingErrors([this] { Shutdown(); });
}

void Engine::RunFrame(Seconds elapsed) {
  time.BeginFrame(elapsed);
  world.BeginFrame();

  mailbox.Deliver();
  scheduler.Resume(Scheduler::Moment::Completions);
  world.RunFirstFrameCallbacks();
  world.RunFrameCallbacks();
  scheduler.Resume(Scheduler::Moment::DueTasks);
  world.RunLateFrameCallbacks();
  scheduler.Resume(Scheduler::Moment::EndOfFrame);

  FreeDestroyed();
  preferences.SaveChanges();
}

bool Engine::HasPendingWork() const {
  return scheduler.HasTasks() || !mailbox.IsEmpty() || !world.awaitingFirstFrame.empty();
}

void Engine::Shutdown() {
  // An OnDestroy may make new objects, as asking for a singleton does, and theirs may too, without
  // end. So those that are left after a few rounds go without one.
  constexpr int kRoundsWithCallbacks = 3;
  for (int round = 0; round < kRoundsWithCallbacks; ++round) DestroyEverything();
  world.WaiveDestroyCallbacks();
  DestroyEverything();
  preferences.SaveBeforeExit();
}

void Engine::DestroyEverything() {
  world.DestroyFrom(0);
  scheduler.EndAll();
  FreeDestroyed();
}

void Engine::FreeDestroyed() {
  // A task's locals may refer to its component, so the tasks go while the remains are still held.
  const auto remains = world.TakeDestroyed();
  scheduler.FreeEnded();
  ExtractIf(assets.assets, [](const Asset& asset) { return asset.IsDestroyed(); });
}

}  // namespace slipway
