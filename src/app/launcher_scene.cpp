/*
 * Builds the first screen in code and wires it to the managers for the launcher, the channel login
 * and the content address. The managers get handles to the controls, and the buttons call the
 * managers back. The same state later tells whether a stopped launch has failed: it is reported
 * only if it waits neither for a new login nor for the pause to end.
 */
#include "app/launcher_scene.h"

#include "hotupdate/driver_dll.h"
#include "launcher/cdn_manager.h"
#include "launcher/main_menu_manager.h"
#include "login/channel_sdk_manager.h"
#include "platform/engine/ui.h"
#include "platform/engine/world.h"

namespace slipway {
namespace {

void AddAddressEditor(Handle<SceneObject> screen, Handle<CdnManager> cdn) {
  cdn->CdnURLText = AddLabel(screen, "", Look::Note);
  // The manager keeps the object as well as the label, because showing and hiding works on
  // objects.
  cdn->CdnURL = cdn->CdnURLText->Owner();
  cdn->CdnInput = AddChild(screen, "Content address")->AddComponent<TextInput>();
  cdn->CdnBtn =
      AddButton(screen, "Use at next launch", WhilePresent(cdn, &CdnManager::CdnBtnHandler))
          ->Owner();

  cdn->CdnURL->SetActive(false);
  cdn->CdnInput->Owner().SetActive(false);
  cdn->CdnBtn->SetActive(false);
}

void AddNotices(Handle<SceneObject> screen, Handle<MainMenuManager> launcher) {
  const ByteView advice = AsBytes("Play in moderation, and take regular breaks.");
  // The bytes are copied into the asset, and the label below reads its text from there, so the
  // advice is written in one place.
  launcher->textAsset = std::make_shared<TextAsset>(TextAsset{{advice.begin(), advice.end()}});

  const auto notices = AddChild(screen, "Notices", Look::Row);
  launcher->ageIcon = AddLabel(notices, "12+", Look::Note)->Owner();
  launcher->HealthAdvice =
      AddLabel(notices, std::string(launcher->textAsset->Text()), Look::Note)->Owner();
  AddButton(notices, "Filing information",
            WhilePresent(launcher, &MainMenuManager::LinkAppInfoClick), Look::Link);
}

// The retry button stays in view after the login that succeeds, so it does not tell by itself.
bool WaitsForRetry() {
  // So the visible button counts only together with an empty `uid`.
  return ChannelSDKManager::uid.empty() && ChannelSDKManager::Instance->LoginBtn->IsActiveInScene();
}

// The pause holds a launch at one point only: between the end of the preload and the module loader.
bool IsHeldByPause(const MainMenuManager& launcher) {
  // A full bar marks the end of the preload, and a DriverDll on the launcher's object marks that
  // the module loader has taken over.
  return CdnManager::isPause && launcher.loadingSlider->Value() == 1 &&
         !launcher.Owner().GetComponent<DriverDll>();
}

}  // namespace

void BuildLauncherScene() {
  // The managers come first because the buttons below need their handles.
  const auto launcher = SceneObject::Create("Launcher")->AddComponent<MainMenuManager>();
  const auto channel = SceneObject::Create("Channel")->AddComponent<ChannelSDKManager>();
  const auto cdn = SceneObject::Create("Content override")->AddComponent<CdnManager>();

  const auto screen = SceneObject::Create("Screen");
  // The title doubles as the tap area of the hidden address editor.
  AddButton(screen, "Slipway", WhilePresent(cdn, &CdnManager::OpenCdnHandler), Look::Title);
  launcher->loadingSlider = AddChild(screen, "Progress", Look::Progress)->AddComponent<Slider>();
  launcher->loadingText = AddLabel(screen, "Sign in to play");
  channel->LoginBtn =
      AddButton(screen, "Log in", WhilePresent(launcher, &MainMenuManager::StartChannelLogin),
                Look::Primary)
          ->Owner();
  AddAddressEditor(screen, cdn);
  AddNotices(screen, launcher);
}

void ShowIfLaunchFailed(const std::string& reason) {
  const auto launcher = World::Instance().FindFirst<MainMenuManager>();
  if (!launcher || WaitsForRetry() || IsHeldByPause(*launcher)) return;

  SceneObject& bar = launcher->loadingSlider->Owner();
  if (!bar.IsActiveInScene()) return;  // it has been said
  // The hidden bar is also the mark that a reason has been given, so later calls return above.
  bar.SetActive(false);
  launcher->loadingText->text = "The game could not start.";
  AddLabel(launcher->loadingText->Owner(), reason, Look::Note);
}

}  // namespace slipway
