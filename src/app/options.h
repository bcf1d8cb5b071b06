#pragma once

#include <filesystem>
#include <variant>

namespace slipway {

enum class ExitStatus { Success = 0, LaunchStopped = 1, BadSetUp = 2 };

struct Options {
  std::filesystem::path dataFolder;
  std::filesystem::path packageFolder;
  bool headless = false;
};

// The options with their defaults filled in; or, once help or a complaint has been printed, the
// status to exit with.
std::variant<Options, ExitStatus> ParseOptions(int argc, const char* const* argv);

// The folder that holds the running program.
std::filesystem::path ProgramFolder();

}  // namespace slipway
