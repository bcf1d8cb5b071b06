#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/transform.h"

namespace slipway {

// A named thing in the open scene that carries components and may have children. The engine owns
// it; keep a Handle.
class SceneObject final : public Tracked {
  struct Key {};

 public:
  // A new active object, without a parent or as the last child of one.
  static Handle<SceneObject> Create(std::string name);
  Handle<SceneObject> CreateChild(std::string childName);

  SceneObject(Key, std::string name, SceneObject* parent);

  const std::string& Name() const { return name; }
  Transform& GetTransform() { return transform; }
  std::vector<Handle<SceneObject>> Children() const;

  // Whether this object and all its parents are active.
  bool IsActiveInScene() const { return activeInScene; }
  void SetActive(bool value);

  // Spares this object and its children when another scene is loaded.
  void KeepAcrossScenes() { stays = true; }

  // Destroys this object with its components and children, as Component::Destroy does.
  void Destroy();

  // Adds a T made from `args`. On an active object, outside the building of a scene, its OnCreate
  // has run when this returns, so the handle is absent if it destroyed itself there.
  template <std::derived_from<Component> T, class... Args>
  Handle<T> AddComponent(Args&&... args) {
    if constexpr (requires { typename T::OnePerObject; }) {
      if (GetComponent<typename T::OnePerObject>()) {
        throw Error("Cannot add a {} to {:?}: an object carries only one {}.", TypeName(typeid(T)),
                    name, TypeName(typeid(typename T::OnePerObject)));
      }
    }
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    Handle<T> handle(*component);
    Attach(std::move(component));
    return handle;
  }

  // The first T on this object, or an absent handle.
  template <class T>
  Handle<T> GetComponent() const {
    for (Component* component : components) {
      if (auto* match = dynamic_cast<T*>(component); match && !match->IsDestroyed()) return *match;
    }
    return {};
  }

 private:
  friend class World;

  static Handle<SceneObject> Create(std::string name, SceneObject* parent);
  void Attach(std::unique_ptr<Component> component);
  void RequirePresent() const;
  bool Stays() const { return stays || (parent && parent->Stays()); }
  void Detach();
  // Both bring this subtree's state up to date and list the components that are owed a callback.
  void UpdateActivity(std::vector<Component*>& activated);
  void MarkSubtreeDestroyed(std::vector<Component*>& doomed);

  std::string name;
  SceneObject* parent;
  Transform transform;
  bool active = true;
  bool activeInScene;
  bool stays = false;
  // Owned by the World. Destroyed ones stay listed until the end of the frame.
  std::vector<SceneObject*> children;
  std::vector<Component*> components;
};

}  // namespace slipway
