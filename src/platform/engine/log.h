#pragma once

#include <string_view>

#include "platform/base/service.h"

// The engine's log. Main thread only. `context` is the scene object that a line is about.

namespace slipway {

class SceneObject;

enum class LogLevel { Info, Warning, Error, Exception };

// Where the log goes. Without one it goes to standard error.
class LogOutput : public Service<LogOutput> {
 public:
  virtual void Write(LogLevel level, std::string_view text, const SceneObject* context) = 0;
};

// A log entry as one line of text, without a line break.
std::string FormatLogLine(LogLevel level, std::string_view text, const SceneObject* context);

void LogInfo(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text, const SceneObject* context = nullptr);
void LogException(std::string_view text, const SceneObject* context = nullptr);

// Runs a callback so that an error ends only that callback, and is logged.
template <class Callback>
void RunLoggingErrors(Callback&& callback, const SceneObject* context = nullptr) {
  try {
    callback();
  } catch (...) {
    LogException(CurrentErrorMessage(), context);
  }
}

}  // namespace slipway
