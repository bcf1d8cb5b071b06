#pragma once

#include <string>

#include "platform/engine/log.h"

namespace slipway {

// Writes the log to standard error and a status to standard output: as one redrawn line on a TTY,
// and otherwise as a new line whenever it changes.
class Terminal final : public LogOutput {
 public:
  Terminal();
  ~Terminal() override;

  void Write(LogLevel level, std::string_view text, const SceneObject* context) override;
  void ShowStatus(const std::string& text);

  // Empty when no error has been logged.
  const std::string& LastError() const { return lastError; }

 private:
  bool IsStatusOnScreen() const { return redraws && !status.empty(); }
  void Redraw(std::string_view text) const;

  const bool redraws;
  std::string status;
  std::string lastError;
};

}  // namespace slipway
