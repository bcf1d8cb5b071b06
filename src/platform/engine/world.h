#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/service.h"
#include "platform/engine/scene_object.h"

namespace slipway {

// A scene is a function that creates its objects and gives them their authored values.
using SceneBuilder = std::function<void()>;

// Owns every scene object and component. Searches and callbacks go in the order of adding.
class World : public Service<World> {
 public:
  // Replaces the open scene, sparing the objects that are marked to stay. The new objects all exist
  // before the first of them is created. If `build` raises an error, the open scene stays; so that
  // is still open while `build` runs, and searches find its components first. To find the new
  // scene's, search in OnCreate.
  //
  // For the program and the content system, between callbacks. Components load scenes through the
  // content system.
  void LoadScene(std::string name, const SceneBuilder& build);

  const std::string& SceneName() const { return sceneName; }

  // The objects without a parent.
  std::vector<Handle<SceneObject>> Roots() const;

  // Searches find the components of active objects, whether or not they have been created yet.
  template <class T>
  Handle<T> FindFirst() const {
    for (const auto& component : components) {
      if (T* match = ActiveAs<T>(*component)) return *match;
    }
    return {};
  }

  template <class T>
  std::vector<Handle<T>> FindAll() const {
    std::vector<Handle<T>> matches;
    for (const auto& component : components) {
      if (T* match = ActiveAs<T>(*component)) matches.emplace_back(*match);
    }
    return matches;
  }

 private:
  friend class Component;
  friend class Engine;
  friend class SceneObject;

  // Destroyed objects and components on their way to being freed, components first.
  struct Remains {
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<std::unique_ptr<Component>> components;
  };

  template <class T>
  static T* ActiveAs(Component& component) {
    const bool active = !component.IsDestroyed() && component.owner->IsActiveInScene();
    return active ? dynamic_cast<T*>(&component) : nullptr;
  }

  void CloseScene(std::size_t objectCount);
  void WakeAll();
  void DestroyFrom(std::size_t firstObject);
  void WaiveDestroyCallbacks();

  void BeginFrame();
  void RunFirstFrameCallbacks();
  void RunFrameCallbacks() { RunOnEach(&Component::OnFrame); }
  void RunLateFrameCallbacks() { RunOnEach(&Component::OnLateFrame); }
  void RunOnEach(void (Component::*callback)());
  Remains TakeDestroyed();

  std::string sceneName;
  // Only appended to during a frame, so a walk by index is a walk over a snapshot.
  std::vector<std::unique_ptr<SceneObject>> objects;
  std::vector<std::unique_ptr<Component>> components;
  std::vector<Handle<Component>> awaitingFirstFrame;
  std::vector<Handle<Component>> dueForFirstFrame;
  bool building = false;  // holds back creation
  bool closing = false;
  bool hasDestroyed = false;
};

}  // namespace slipway
