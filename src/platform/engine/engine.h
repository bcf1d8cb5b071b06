#pragma once

#include <filesystem>

#include "platform/base/service.h"
#include "platform/engine/assets.h"
#include "platform/engine/audio.h"
#include "platform/engine/game_time.h"
#include "platform/engine/graphics.h"
#include "platform/engine/mailbox.h"
#include "platform/engine/preference_store.h"
#include "platform/engine/scene_registry.h"
#include "platform/engine/scheduler.h"
#include "platform/engine/world.h"

namespace slipway {

// Owns the engine's services and steps them frame by frame. The thread that makes it is the main
// thread.
//
// `Instance` is const: only the engine's owner may run a frame or shut down, since from inside a
// callback either would free what is running.
class Engine : public Service<const Engine> {
 public:
  // `dataFolder` is the persistent data folder, and must exist.
  explicit Engine(std::filesystem::path dataFolder);
  ~Engine() override;

  const std::filesystem::path& DataFolder() const { return dataFolder; }

  // The engine reads no clock: its caller says how much real time has passed since the last frame.
  void RunFrame(Seconds elapsed);

  // Whether a task, a timed call, an answer or a first-frame callback is still to come.
  bool HasPendingWork() const;

  // Destroys every object, ends every task and writes the preferences. Call it while the services
  // that OnDestroy callbacks use still exist.
  void Shutdown();

 private:
  void DestroyEverything();
  void FreeDestroyed();

  std::filesystem::path dataFolder;
  GameTime time;
  Assets assets;
  Audio audio;
  Graphics graphics;
  Mailbox mailbox;
  PreferenceStore preferences;
  SceneRegistry scenes;
  World world;
  Scheduler scheduler;
};

}  // namespace slipway
