// The sample game-code module: its entry function and its two scenes.

#include "home_screen.h"
#include "hotupdate/addressable_scene_load.h"
#include "login/quick_sdk_manager.h"
#include "platform/engine/ui.h"
#include "platform/runtime/game_module.h"
#include "scene/ortho_bill_board.h"
#include "scene/privacy_policy_manager.h"
#include "scene/vantu_loading_manager.h"
#include "scene/vantu_rotate.h"
#include "settings_screen.h"

namespace sample {
namespace {

using namespace slipway;

// Nothing is loaded until the function is called; it then makes an object whose component does the
// load. Only the pointer is captured, so the address has to be a literal or otherwise outlive the
// function.
DoneFunc GoTo(const char* sceneAddress) {
  return
      [=] { SceneObject::Create("Scene load")->AddComponent<AddressableSceneLoad>(sceneAddress); };
}

// The handles are copied into the function, which can therefore run after the caller has returned.
// The same pair in the other order makes the way back.
DoneFunc Swap(Handle<SceneObject> hidden, Handle<SceneObject> shown) {
  return [=] {
    hidden->SetActive(false);
    shown->SetActive(true);
  };
}

// The panel is a child of its manager's object, so that it stays across scenes with it.
void AddPrivacyPanel() {
  const auto privacy = SceneObject::Create("Privacy")->AddComponent<PrivacyPolicyManager>();
  privacy->m_linkUrl = "https://privacy.example/";
  const auto panel = privacy->m_Root = AddChild(privacy->Owner(), "Privacy panel", Look::Dialog);
  AddLabel(panel, "This game keeps your progress with your account.");
  AddButton(panel, "Read the privacy policy",
            WhilePresent(privacy, &PrivacyPolicyManager::LinkClick), Look::Link);
  AddButton(panel, "Accept", WhilePresent(privacy, &PrivacyPolicyManager::AccpetClick),
            Look::Primary);
  // Starts hidden; HomeScreen calls Show on its first frame.
  panel->SetActive(false);
}

void AddLoadingOverlay() {
  const auto overlay = SceneObject::Create("Loading")->AddComponent<VantuLoadingManager>();
  overlay->Root = AddChild(overlay->Owner(), "Loading overlay", Look::Dialog);
  AddChild(overlay->Root, "Spinner", Look::Spinner)->AddComponent<VantuRotate>();
  AddLabel(overlay->Root, "Opening your logbook...");
}

// HomeScreen reaches the privacy, loading and channel managers through their `Instance`, so this
// scene has to set up all three along with it.
void BuildStartScene() {
  AddPrivacyPanel();
  AddLoadingOverlay();
  SceneObject::Create("Channel")->AddComponent<QuickSDKManager>();
  SceneObject::Create("Camera")->AddComponent<Camera>()->Owner().GetTransform().localPosition = {
      10, 2, 0};
  SceneObject::Create("Signpost")->AddComponent<OrthoBillBoard>();

  const auto home = SceneObject::Create("Home");
  const auto settings = SceneObject::Create("Settings");
  settings->SetActive(false);
  // The settings start hidden, and their Back button reverses what the Settings button in the menu
  // does.
  AddSettingsScreen(settings, Swap(settings, home));

  AddLabel(home, "Welcome aboard", Look::Title);
  // On an object of its own rather than under `home`, so that opening the settings does not
  // deactivate it.
  const auto screen = SceneObject::Create("Game")->AddComponent<HomeScreen>();
  // Both labels stay empty until HomeScreen fills them in.
  screen->logbook = AddLabel(home, "");
  screen->news = AddLabel(home, "", Look::Note);
  const auto menu = AddChild(home, "Menu", Look::Row);
  AddButton(menu, "Settings", Swap(home, settings));
  AddButton(menu, "Visit the harbour", GoTo("Harbour"));
}

void BuildHarbourScene() {
  LogInfo("The sample game is at the harbour.");
  const auto screen = SceneObject::Create("Harbour");
  AddLabel(screen, "The harbour", Look::Title);
  AddLabel(screen, "A second scene, loaded from content by its address.");
  AddButton(screen, "Back", GoTo("Start"), Look::Primary);
}

}  // namespace
}  // namespace sample

// content.json gives each of these names a content address.
void SlipwayRegisterScenes(slipway::SceneRegistry& scenes) {
  // GoTo takes the content address and not the name given here, so renaming a scene means changing
  // content.json as well.
  scenes.Add("StartScene", sample::BuildStartScene);
  scenes.Add("HarbourScene", sample::BuildHarbourScene);
}
