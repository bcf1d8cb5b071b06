#pragma once

#include "app/launcher_scene.h"
#include "launcher/main_menu_manager.h"
#include "platform/engine/packed_files.h"
#include "platform/runtime/shared_object_runtime.h"
#include "platform/sdk/reporting_sdks.h"
#include "support/scripted_display.h"
#include "support/scripted_sdks.h"
#include "support/test_module.h"

namespace slipway::test {

class ScriptedReporting : public BuglyAgent, public AnalyticsSdk {
  void InitWithAppId(const std::string& id) override { Note("InitWithAppId({})", id); }
  void EnableExceptionHandler() override { Note("EnableExceptionHandler"); }
  void StartWithAppKeyAndChannelId(const std::string& key, const std::string& channel) override {
    Note("StartAnalytics({},{})", key, channel);
  }
};

// The real launcher scene on scripted SDKs and content.
class LaunchTest : public EngineTest {
 protected:
  static constexpr std::int64_t kMegabyte = 1 << 20;
  static constexpr const char* kStartSceneRequested = "> scene Start 100";

  LaunchTest() {
    content.assets["labelconfig"] = "a";
    content.sizes["a"] = kMegabyte;
  }

  void OpenLauncher() {
    LoadScene(BuildLauncherScene);
    launcher = World::Instance().FindFirst<MainMenuManager>();
    RunFrames();
  }

  // Opens the launcher and signs in, up to the first step of the preload.
  void StartPreload() {
    OpenLauncher();
    account.Answer(TapTapAccount{"kim"});
    backend.Answer(LoginResult{"P1"});
    log.Take();
  }

  // The button with that text, if the player can see it.
  static Handle<Button> Visible(const std::string& text) {
    for (const auto& button : World::Instance().FindAll<Button>()) {
      if (button->text == text) return button;
    }
    return {};
  }

  // The bar and the status text.
  std::string Shown() const {
    return fmt::format("{:.2f} {}", launcher->loadingSlider->Value(), launcher->loadingText->text);
  }

  ScratchFolder packed;
  PackageFolder package{packed.Path()};
  ScriptedContent content;
  Build build{PublishModules(content)};
  SharedObjectRuntime runtime;
  ScriptedDisplay display;
  ScriptedAccountSdk account{*engine};
  ScriptedBackend backend;
  ScriptedReporting reporting;
  Handle<MainMenuManager> launcher;
};

}  // namespace slipway::test
