/*
 * Wires the parts of the launch together and drives them frame by frame. Run loads the launcher
 * scene, then pairs each engine frame with a presented one until the launch has started or
 * stopped; an interactive frontend goes on until it is closed or interrupted. The last error
 * logged to the terminal doubles as the reason for a stopped launch.
 */
#include "app/program.h"

#include <utility>

#include "app/frame_pacer.h"
#include "app/headless_frontend.h"
#include "app/launcher_scene.h"
#include "app/window/window_frontend.h"
#include "launcher/content_cdn.h"
#include "launcher/main_menu_manager.h"
#include "platform/base/file.h"

namespace slipway {
namespace {

std::filesystem::path PrepareDataFolder(const std::filesystem::path& folder) {
  try {
    create_directories(folder);
    // Creating a folder that already exists succeeds even if it is read-only, so a file in it is
    // tried as well.
    const AtomicFile neverCommitted(folder / "write-test");
    return absolute(folder);
  } catch (const std::exception& error) {
    throw Error("The data folder {:?} cannot be used: {}", folder.string(), error.what());
  }
}

std::unique_ptr<Frontend> OpenFrontend(const Options& options, Terminal& terminal) {
  if (auto window = options.headless ? nullptr : OpenWindow()) return window;
  return std::make_unique<HeadlessFrontend>(terminal);
}

}  // namespace

// Members are built in the header's order: the terminal exists before the frontend that receives
// it, and the data folder is checked before a window opens.
Program::Program(const Options& options)
    : build(BuildSettings::Read(options.packageFolder / "build_settings.json")),
      engine(PrepareDataFolder(options.dataFolder)),
      frontend(OpenFrontend(options, terminal)),
      device(*frontend),
      package(options.packageFolder),
      content(engine.DataFolder(), ContentCdn::cdn_url),
      accountSdk(engine.DataFolder(),
                 [this](auto answer) { frontend->AskToSignIn(std::move(answer)); }),
      backend(engine.DataFolder(), Build::Settings().backendTitleId) {}

Program::~Program() {
  // The members are still alive here; they are destroyed after this body.
  RunLoggingErrors([this] { engine.Shutdown(); });
}

std::optional<std::string> Program::Run(const volatile std::sig_atomic_t& interruption) {
  World& world = World::Instance();
  world.LoadScene("Launcher", BuildLauncherScene);

  const auto isAtStart = [&] { return world.SceneName() == MainMenuManager::kStartScene; };

  FramePacer pacer;
  bool started = false;
  while (!interruption && !frontend->WasClosed()) {
    started |= isAtStart();  // a scene has its first frame in the frame after its load
    engine.RunFrame(pacer.WaitForNextFrame());
    frontend->Present();

    // If the start scene loads during frame 5, neither flag is set yet; frame 6 sets started, and
    // a headless run ends after presenting it.
    const bool stopped = !started && !isAtStart() && !engine.HasPendingWork();
    if ((started || stopped) && !frontend->IsInteractive()) break;
    if (stopped) ShowIfLaunchFailed(ReasonForStopping());
  }

  if (started) return {};
  return ReasonForStopping();
}

std::string Program::ReasonForStopping() const {
  return terminal.LastError().empty() ? "The start scene was not reached." : terminal.LastError();
}

}  // namespace slipway
