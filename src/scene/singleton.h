#pragma once

#include "platform/base/shared_static.h"
#include "platform/engine/component.h"
#include "platform/engine/world.h"

namespace slipway {

// The base of a component that the process keeps one of. The first stays across scene loads; each
// later one destroys its own object.
template <class T>
class Singleton : public Component {
 public:
  // The registered component; else the first active one; else a new one on an object of its own.
  static Handle<T> Instance() {
    Handle<T>& instance = Registered();
    if (!instance) instance = World::Instance().FindFirst<T>();
    if (!instance) instance = SceneObject::Create(TypeName(typeid(T)))->AddComponent<T>();
    return instance;
  }

 protected:
  void OnCreate() override {
    Handle<T>& instance = Registered();
    // `Instance` may have found this very component before its creation.
    if (instance && instance.Get() != this) {
      Owner().Destroy();
      return;
    }
    instance = dynamic_cast<T&>(*this);
    Owner().KeepAcrossScenes();
  }

 private:
  static Handle<T>& Registered() { return SharedStatic<Singleton, Handle<T>>(); }
};

}  // namespace slipway
