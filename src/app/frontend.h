#pragma once

#include <functional>
#include <string>

#include "platform/engine/display.h"

namespace slipway {

// What the player has in front of them: a window or the terminal.
class Frontend : public Display {
 public:
  // Shows the frame that has just run, and feeds the player's input to the controls.
  virtual void Present() = 0;

  // Whether a player can act here. If so the program runs until they close it.
  virtual bool IsInteractive() const = 0;
  virtual bool WasClosed() const = 0;

  virtual void AskToSignIn(std::function<void(bool accepted)> answer) = 0;
  virtual void OpenWebAddress(const std::string& address) = 0;
};

}  // namespace slipway
