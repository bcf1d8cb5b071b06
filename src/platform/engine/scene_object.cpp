/*
 * Builds the tree of scene objects, attaches components and carries activity and destruction down
 * through the children. The World's lists own the objects and components, while the tree holds
 * plain pointers to them. SetActive and Destroy both settle the state of the whole subtree first
 * and gather components in a local list, and only then wake or destroy those.
 */
#include "platform/engine/scene_object.h"

#include "platform/engine/world.h"

namespace slipway {

SceneObject::SceneObject(Key, std::string name, SceneObject* parent)
    : name(std::move(name)),
      parent(parent),
      transform(parent ? &parent->transform : nullptr),
      activeInScene(!parent || parent->activeInScene) {}

Handle<SceneObject> SceneObject::Create(std::string name) {
  return Create(std::move(name), nullptr);
}

Handle<SceneObject> SceneObject::CreateChild(std::string childName) {
  RequirePresent();
  return Create(std::move(childName), this);
}

Handle<SceneObject> SceneObject::Create(std::string name, SceneObject* parent) {
  auto& objects = World::Instance().objects;
  objects.push_back(std::make_unique<SceneObject>(Key{}, std::move(name), parent));
  if (parent) parent->children.push_back(objects.back().get());
  return *objects.back();
}

std::vector<Handle<SceneObject>> SceneObject::Children() const {
  std::vector<Handle<SceneObject>> present;
  present.reserve(children.size());
  for (SceneObject* child : children) {
    if (!child->IsDestroyed()) present.emplace_back(*child);
  }
  return present;
}

void SceneObject::SetActive(bool value) {
  active = value;
  std::vector<Component*> activated;
  UpdateActivity(activated);
  for (Component* component : activated) component->Wake();
}

void SceneObject::UpdateActivity(std::vector<Component*>& activated) {
  const bool now = active && !IsDestroyed() && (!parent || parent->activeInScene);
  // Children depend on this object only through `activeInScene`, so no change here means none
  // below. Switching on a parent thus stops at a child whose own `active` is false.
  if (std::exchange(activeInScene, now) == now) return;
  for (Component* component : components) {
    if (now) {
      activated.push_back(component);
    } else {
      component->Disable();
    }
  }
  for (SceneObject* child : children) child->UpdateActivity(activated);
}

void SceneObject::Destroy() {
  std::vector<Component*> doomed;
  MarkSubtreeDestroyed(doomed);
  World::Instance().hasDestroyed = true;
  for (Component* component : doomed) component->Destroy();
}

void SceneObject::MarkSubtreeDestroyed(std::vector<Component*>& doomed) {
  // A child destroyed earlier in the frame is still listed, and its components were gathered then.
  if (IsDestroyed()) return;
  MarkDestroyed();
  transform.MarkDestroyed();
  activeInScene = false;
  doomed.insert(doomed.end(), components.begin(), components.end());
  for (SceneObject* child : children) child->MarkSubtreeDestroyed(doomed);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  RequirePresent();
  // The reference is to the component, not to the list's element, so it holds even if the list
  // grows during Wake.
  Component& added = *World::Instance().components.emplace_back(std::move(component));
  added.owner = this;
  components.push_back(&added);
  added.Wake();
}

void SceneObject::RequirePresent() const {
  if (IsDestroyed()) throw AbsentError("Cannot add to {:?}: it has been destroyed.", name);
}

void SceneObject::Detach() {
  // Needs a parent, since the old pointer is dereferenced at once.
  std::erase(std::exchange(parent, nullptr)->children, this);
  transform.Detach();
  // The flag keeps its value, but the parent no longer counts: an active object from under an
  // inactive parent becomes active in the scene here, and its components wake.
  SetActive(active);
}

}  // namespace slipway
