#pragma once

#include <string>

#include "platform/base/callbacks.h"
#include "scene/singleton.h"

namespace slipway {

// The privacy-consent panel. The scene binds its accept button to AccpetClick and its policy link
// to LinkClick. There is no way to refuse: the callback waits until the player accepts.
class PrivacyPolicyManager : public Singleton<PrivacyPolicyManager> {
 public:
  // The panel. Without one, showing and hiding are skipped.
  Handle<SceneObject> m_Root;
  std::string m_linkUrl;

  // Whether the panel is showing.
  bool Enable() const;
  void SetEnable(bool value);

  // Calls `completeFunc` at once if the player has consented before, and otherwise shows the panel
  // and calls it on acceptance. Only the latest callback is kept.
  void Show(DoneFunc completeFunc);

  void AccpetClick();
  void LinkClick();

 private:
  DoneFunc m_completeFunc;
};

}  // namespace slipway
