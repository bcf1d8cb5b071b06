#pragma once

#include "app/frontend.h"
#include "app/terminal.h"

namespace slipway {

// Shows the launcher's bar and status text on the terminal, and signs in without asking. Its screen
// is imaginary, and is at once whatever it is asked to be.
class HeadlessFrontend final : public Frontend {
 public:
  explicit HeadlessFrontend(Terminal& terminal) : terminal(terminal) {}

  std::vector<DisplayMode> SupportedModes() const override { return {{1280, 720, 60}}; }
  ScreenState State() const override { return state; }
  void SetResolution(const ScreenState& request) override { state = request; }
  void KeepAwake() override {}

  void Present() override;
  bool IsInteractive() const override { return false; }
  bool WasClosed() const override { return false; }
  void AskToSignIn(std::function<void(bool)> answer) override { answer(true); }
  void OpenWebAddress(const std::string& address) override;

 private:
  Terminal& terminal;
  ScreenState state{1280, 720, 60, FullScreenMode::Windowed};
};

}  // namespace slipway
