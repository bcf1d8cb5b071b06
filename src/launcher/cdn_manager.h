#pragma once

#include "platform/engine/controls.h"
#include "platform/engine/scene_object.h"

namespace slipway {

// Applies the stored override of the content address, and offers a hidden editor for it: the third
// tap on the tap area shows the address in use, and the fifth opens the editor and pauses the
// launch.
class CdnManager : public Component {
 public:
  // While it is raised, the preload does not hand over. Nothing lowers it.
  static bool isPause;

  // All four must be set. The scene hides their objects at the start.
  Handle<TextInput> CdnInput;
  Handle<SceneObject> CdnBtn;
  Handle<SceneObject> CdnURL;
  Handle<Label> CdnURLText;

  // For each tap on the tap area.
  void OpenCdnHandler();
  // For the confirm button. The stored address takes effect at the next launch.
  void CdnBtnHandler();

 private:
  void OnCreate() override;

  int openCdnCount = 0;
};

}  // namespace slipway
