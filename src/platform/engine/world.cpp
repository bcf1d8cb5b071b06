#include "platform/engine/world.h"

#include <utility>

#include "platform/engine/extract_if.h"
#include "platform/engine/log.h"

namespace slipway {

void World::LoadScene(std::string name, const SceneBuilder& build) {
  if (building || closing)
    throw Error("Cannot load the scene {:?} while another is being loaded.", name);
  const std::size_t oldObjectCount = objects.size();
  building = true;
  try {
    build();
  } catch (...) {
    building = false;
    DestroyFrom(oldObjectCount);
    WakeAll();
    throw;
  }
  building = false;
  CloseScene(oldObjectCount);
  sceneName = std::move(name);
  WakeAll();
}

void World::CloseScene(std::size_t objectCount) {
  closing = true;
  for (std::size_t i = 0; i < objectCount; ++i) {
    SceneObject& object = *objects[i];
    if (object.stays && object.parent && !object.parent->Stays()) object.Detach();
  }
  for (std::size_t i = 0; i < objectCount; ++i) {
    if (!objects[i]->Stays()) objects[i]->Destroy();
  }
  closing = false;
}

void World::WakeAll() {
  for (std::size_t i = 0, count = components.size(); i < count; ++i) components[i]->Wake();
}

void World::DestroyFrom(std::size_t firstObject) {
  for (std::size_t i = firstObject, count = objects.size(); i < count; ++i) objects[i]->Destroy();
}

void World::WaiveDestroyCallbacks() {
  for (const auto& component : components) component->stage = Component::Stage::Added;
}

std::vector<Handle<SceneObject>> World::Roots() const {
  std::vector<Handle<SceneObject>> roots;
  for (const auto& object : objects) {
    if (!object->parent && !object->IsDestroyed()) roots.emplace_back(*object);
  }
  return roots;
}

void World::BeginFrame() {
  dueForFirstFrame.swap(awaitingFirstFrame);
  awaitingFirstFrame.clear();
}

void World::RunFirstFrameCallbacks() {
  for (const auto& component : dueForFirstFrame) {
    // One that has been deactivated is listed again when it is next enabled.
    if (!component || !component->enabled || component->stage != Component::Stage::Created) {
      continue;
    }
    component->stage = Component::Stage::Running;
    component->RunCallback(&Component::OnFirstFrame);
  }
}

void World::RunOnEach(void (Component::*callback)()) {
  for (std::size_t i = 0, count = components.size(); i < count; ++i) {
    Component& component = *components[i];
    if (component.enabled && component.stage == Component::Stage::Running) {
      component.RunCallback(callback);
    }
  }
}

World::Remains World::TakeDestroyed() {
  if (!std::exchange(hasDestroyed, false)) return {};

  const auto isDestroyed = [](const Tracked& thing) { return thing.IsDestroyed(); };
  const auto pointsToDestroyed = [](const Tracked* thing) { return thing->IsDestroyed(); };
  // Destroyed objects too: a component's destructor may still look at its object.
  for (const auto& object : objects) {
    std::erase_if(object->children, pointsToDestroyed);
    std::erase_if(object->components, pointsToDestroyed);
  }
  return {ExtractIf(objects, isDestroyed), ExtractIf(components, isDestroyed)};
}

}  // namespace slipway
