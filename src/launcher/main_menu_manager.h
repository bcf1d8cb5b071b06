#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/callbacks.h"
#include "platform/content/content_system.h"
#include "platform/engine/controls.h"
#include "platform/engine/scene_object.h"

namespace slipway {

// Drives the launch: channel login, backend sign-in, content preload, game-code module, start
// scene. Each step is started by the end of the one before, and none has a time limit. Its scene
// must also hold a ChannelSDKManager.
class MainMenuManager : public Component {
 public:
  static constexpr const char* kStartScene = "Start";

  // Both must be set.
  Handle<Slider> loadingSlider;
  Handle<Label> loadingText;

  // For the scene and the game's code; the launcher uses none of these.
  static bool IsSheid;
  std::shared_ptr<const TextAsset> textAsset;
  Handle<SceneObject> ageIcon;
  Handle<SceneObject> HealthAdvice;

  // For the retry button. Starts another login, whether or not one is running.
  void StartChannelLogin();
  // For the link to the filing-information site.
  void LinkAppInfoClick();

 private:
  using Labels = std::vector<std::string>;

  // The launch, in its order.
  void OnCreate() override;
  static void InitBugly();
  void OnFirstFrame() override;
  static void InitUmeng();
  static Task<> IStartChannelLogin();
  void CompleteFunc(bool result, const std::string& uid, const std::string& uname,
                    const std::string& paramStr);
  void ActionFunc(bool isSheid);
  void EnterGame();
  void PreloadCompleteFunc();
  void DriverCompleteFunc();
  Task<> AddressableSceneAsync(std::string sceneName);

  // The preload and its steps.
  Task<> PreloadResources(DoneFunc completeFunc);
  Task<bool> UpdateCatalogs();
  Task<int> DownloadLabels(Labels labels, std::int64_t totalSize);
  void ShowProgress(float progress, std::string text);

  bool enteredGame = false;
};

}  // namespace slipway
