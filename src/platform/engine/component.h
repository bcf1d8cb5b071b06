#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/game_time.h"
#include "platform/engine/handle.h"
#include "platform/engine/scheduler.h"
#include "platform/engine/task.h"

namespace slipway {

class SceneObject;

// A piece of behaviour on a scene object, made by SceneObject::AddComponent and owned by the
// engine. Constructor arguments are its authored values; its work begins in OnCreate.
//
// A class that declares `using OnePerObject = X;` cannot be added to an object that already carries
// an X or a subclass of X.
class Component : public Tracked {
 public:
  // The object that carries this component. Not yet available in the constructor.
  SceneObject& Owner() const;

  // Removes this component and leaves its object. Its handles become absent and its tasks end at
  // once; its memory lasts until the end of the frame. May be called twice.
  void Destroy();

  // Runs `task` at once to its first wait. It ends when this component is destroyed or its object
  // deactivated. Raises an error when either is already so.
  void StartTask(Task<> task);

 protected:
  Component() = default;

  // An error in a callback is logged and ends only that callback.
  virtual void OnCreate() {}      // once, when the object is first active
  virtual void OnEnable() {}      // after creation, and each time the object is active again
  virtual void OnFirstFrame() {}  // once, on a frame after that of the creation
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}  // after every OnFrame and due task of the frame
  virtual void OnDestroy() {}    // only after an OnCreate that the component survived

  // Calls `method` after `delay` of scaled time, also while the object is inactive, unless this
  // component is destroyed or the calls under `name` are cancelled first.
  void CallAfter(const std::string& name, Seconds delay, std::function<void()> method);
  void CancelCalls(const std::string& name);

 private:
  friend class SceneObject;
  friend class World;

  enum class Stage : std::uint8_t { Added, Creating, Created, Running };

  // Runs whichever of OnCreate and OnEnable are due.
  void Wake();
  void Disable();
  void RunCallback(void (Component::*callback)());

  SceneObject* owner = nullptr;
  Stage stage = Stage::Added;
  bool enabled = false;
  // Made on first use: most components need neither, and a frame walks them all.
  std::unique_ptr<TaskScope> tasks;
  std::unique_ptr<std::map<std::string, TaskScope>> timedCalls;
};

}  // namespace slipway
