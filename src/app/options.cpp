/*
 * Turns the command line into the folders and the mode that the program runs with, or into an exit
 * status when the parser has already printed help or a complaint. What the command line leaves
 * open is filled in from the environment and from the place of the executable.
 */
#include "app/options.h"

#include <cstdlib>
#include <string>

#include <CLI/CLI.hpp>

#include "platform/base/error.h"

namespace slipway {
namespace {

std::filesystem::path FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::filesystem::path DefaultDataFolder() {
  // An unset variable gives an empty path, which is not absolute either, so unset and relative
  // values both fall through to HOME.
  if (const auto data = FromEnvironment("XDG_DATA_HOME"); data.is_absolute())
    return data / "slipway";
  if (const auto home = FromEnvironment("HOME"); !home.empty())
    return home / ".local/share/slipway";
  throw Error("Neither XDG_DATA_HOME nor HOME is set; name a data folder with --data.");
}

}  // namespace

std::variant<Options, ExitStatus> ParseOptions(int argc, const char* const* argv) {
  std::string data;
  std::string package = ProgramFolder() / "package";
  bool headless = false;

  CLI::App app("Takes a player from the launcher scene to the game's start scene.", "slipway");
  app.add_option("--data", data, "The persistent data folder (default: $XDG_DATA_HOME/slipway)")
      ->type_name("DIR");
  app.add_option("--package", package,
                 "The application package (default: package/ beside the program)")
      ->type_name("DIR");
  app.add_flag("--headless", headless,
               "Show the launch on the terminal, and end at the start scene");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 throws for --help too, with exit code 0, which sets it apart from a real complaint.
    return app.exit(error) == 0 ? ExitStatus::Success : ExitStatus::BadSetUp;
  }
  // The default is worked out only without --data, so naming a folder works even where neither
  // variable is set.
  return Options{app.count("--data") ? std::filesystem::path(data) : DefaultDataFolder(), package,
                 headless};
}

std::filesystem::path ProgramFolder() {
  return std::filesystem::canonical("/proc/self/exe").parent_path();
}

}  // namespace slipway
