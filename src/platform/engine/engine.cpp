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
  world.DestroyFrom(0);
  scheduler.EndAll();
  FreeDestroyed();
  preferences.SaveBeforeExit();
}

void Engine::FreeDestroyed() {
  // A task's locals may refer to its component, so the tasks go while the remains are still held.
  const auto remains = world.TakeDestroyed();
  scheduler.FreeEnded();
  ExtractIf(assets.assets, [](const Asset& asset) { return asset.IsDestroyed(); });
}

}  // namespace slipway
