/*
 * Turns the launcher's progress into one line of terminal text, and logs web addresses instead of
 * opening them.
 */
#include "app/headless_frontend.h"

#include "launcher/main_menu_manager.h"
#include "platform/engine/world.h"

namespace slipway {

void HeadlessFrontend::Present() {
  constexpr int kBarWidth = 24;
  const auto launcher = World::Instance().FindFirst<MainMenuManager>();
  if (!launcher) return;
  // A value of 0.5 gives 12 marks, and the format fills the other 12 places with dashes.
  const auto filled = static_cast<std::size_t>(launcher->loadingSlider->Value() * kBarWidth);
  terminal.ShowStatus(fmt::format("[{:-<{}}] {}", std::string(filled, '#'), kBarWidth,
                                  launcher->loadingText->text));
}

void HeadlessFrontend::OpenWebAddress(const std::string& address) {
  LogInfo("There is no browser here to show " + address);
}

}  // namespace slipway
