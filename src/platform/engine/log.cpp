/*
 * Turns log entries into lines and passes each to the LogOutput service, or to standard error
 * while there is none.
 */
#include "platform/engine/log.h"

#include <array>
#include <iostream>

#include "platform/engine/scene_object.h"

namespace slipway {
namespace {

void Write(LogLevel level, std::string_view text, const SceneObject* context) {
  if (LogOutput::Exists()) {
    LogOutput::Instance().Write(level, text, context);
  } else {
    std::cerr << FormatLogLine(level, text, context) << '\n';
  }
}

}  // namespace

std::string FormatLogLine(LogLevel level, std::string_view text, const SceneObject* context) {
  constexpr std::array kLevelNames{"info", "warning", "error", "exception"};
  // The level is the index into the names, so they must keep the order of the enum. A Warning
  // "disk low" about an object named Door becomes "[warning] disk low (on Door)".
  std::string line = fmt::format("[{}] {}", kLevelNames.at(static_cast<int>(level)), text);
  if (context) line += fmt::format(" (on {})", context->Name());
  return line;
}

void LogInfo(std::string_view text) { Write(LogLevel::Info, text, nullptr); }

void LogWarning(std::string_view text) { Write(LogLevel::Warning, text, nullptr); }

void LogError(std::string_view text, const SceneObject* context) {
  Write(LogLevel::Error, text, context);
}

void LogException(std::string_view text, const SceneObject* context) {
  Write(LogLevel::Exception, text, context);
}

}  // namespace slipway
