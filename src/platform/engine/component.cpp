#include "platform/engine/component.h"

#include <utility>

#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/waits.h"
#include "platform/engine/world.h"

namespace slipway {
namespace {

Task<> RunAfter(Seconds delay, std::function<void()> method) {
  co_await Delay(delay);
  method();
}

}  // namespace

SceneObject& Component::Owner() const {
  if (!owner) throw Error("A component has no object yet in its constructor; use OnCreate.");
  return *owner;
}

void Component::Destroy() {
  if (IsDestroyed()) return;
  MarkDestroyed();
  Disable();
  timedCalls.reset();
  World::Instance().hasDestroyed = true;
  if (stage >= Stage::Created) RunCallback(&Component::OnDestroy);
}

void Component::StartTask(Task<> task) {
  if (IsDestroyed() || !Owner().IsActiveInScene()) {
    throw Error("Cannot start a task on {:?}: it is inactive or destroyed.", Owner().Name());
  }
  if (!tasks) tasks = std::make_unique<TaskScope>();
  Scheduler::Instance().Start(std::move(task), *tasks, Owner());
}

void Component::CallAfter(const std::string& name, Seconds delay, std::function<void()> method) {
  if (IsDestroyed()) return;
  if (!timedCalls) timedCalls = std::make_unique<std::map<std::string, TaskScope>>();
  Scheduler::Instance().Start(RunAfter(delay, std::move(method)), (*timedCalls)[name], Owner());
}

void Component::CancelCalls(const std::string& name) {
  if (timedCalls) timedCalls->erase(name);
}

void Component::Wake() {
  World& world = World::Instance();
  // Asked again after each callback, which may have destroyed or deactivated anything.
  const auto mayRun = [&] { return !world.building && !IsDestroyed() && owner->IsActiveInScene(); };

  if (stage == Stage::Added && mayRun()) {
    stage = Stage::Creating;
    RunCallback(&Component::OnCreate);
    stage = Stage::Created;
  }
  if (stage >= Stage::Created && !enabled && mayRun()) {
    enabled = true;
    if (stage == Stage::Created) world.awaitingFirstFrame.emplace_back(*this);
    RunCallback(&Component::OnEnable);
  }
}

void Component::Disable() {
  enabled = false;
  tasks.reset();
}

void Component::RunCallback(void (Component::*callback)()) {
  RunLoggingErrors([&] { (this->*callback)(); }, owner);
}

}  // namespace slipway
