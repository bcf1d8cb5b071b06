#include "app/window/window_frontend.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <utility>

#include "app/options.h"
#include "app/window/full_screen.h"
#include "app/window/imgui_binding.h"
#include "app/window/scene_view.h"
#include "platform/engine/graphics.h"
#include "platform/engine/log.h"

namespace slipway {
namespace {

using Clock = std::chrono::steady_clock;

constexpr SDL_Point kFirstSize{1152, 700};
// A window system that has not done as it was asked by then has answered no.
constexpr std::chrono::seconds kAnswerTime{2};

template <class T>
T* Checked(T* made) {
  if (!made) throw Error("{}", SDL_GetError());
  return made;
}

int Hertz(const SDL_DisplayMode& mode) { return mode.refresh_rate > 0 ? mode.refresh_rate : 60; }

struct Video {
  Video() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");  // never one that shows nothing
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw Error("{}", SDL_GetError());
  }
  Video(const Video&) = delete;
  ~Video() { SDL_Quit(); }
};

class WindowFrontend final : public Frontend {
 public:
  std::vector<DisplayMode> SupportedModes() const override;
  ScreenState State() const override { return unanswered.value_or(ActualState()); }
  void SetResolution(const ScreenState& request) override;
  void KeepAwake() override { SDL_DisableScreenSaver(); }

  void Present() override;
  bool IsInteractive() const override { return true; }
  bool WasClosed() const override { return closed; }
  void AskToSignIn(std::function<void(bool)> answer) override;
  void OpenWebAddress(const std::string& address) override;

 private:
  int DisplayIndex() const { return std::max(SDL_GetWindowDisplayIndex(window.get()), 0); }
  ScreenState ActualState() const;
  SDL_Point PictureSize() const;
  void ReadEvents();

  Video video;
  CHandle<SDL_Window, SDL_DestroyWindow> window{
      Checked(SDL_CreateWindow("Slipway", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               kFirstSize.x, kFirstSize.y, SDL_WINDOW_RESIZABLE))};
  CHandle<SDL_Renderer, SDL_DestroyRenderer> renderer{
      Checked(SDL_CreateRenderer(window.get(), -1, 0))};
  ImGuiBinding binding{*renderer};
  SceneView view{ProgramFolder() / "font.ttf"};

  std::optional<ScreenState> unanswered;
  Clock::time_point askedAt;
  Clock::time_point drawnAt = Clock::now();
  bool vsync = false;
  bool closed = false;
};

std::vector<DisplayMode> WindowFrontend::SupportedModes() const {
  std::vector<DisplayMode> modes;
  // SDL lists the best first, and a profile's first refresh rate is the last one listed.
  for (int i = SDL_GetNumDisplayModes(DisplayIndex()) - 1; i >= 0; --i) {
    if (SDL_DisplayMode mode{}; SDL_GetDisplayMode(DisplayIndex(), i, &mode) == 0)
      modes.push_back({mode.w, mode.h, Hertz(mode)});
  }
  return modes;
}

// A maximised window counts as windowed, or the settings would restore it a second later.
ScreenState WindowFrontend::ActualState() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(DisplayIndex(), &mode);
  const bool fullScreen = IsReallyFullScreen(*window);
  SDL_Point size = PictureSize();
  if (!fullScreen) SDL_GetWindowSize(window.get(), &size.x, &size.y);
  return {size.x, size.y, Hertz(mode),
          fullScreen ? FullScreenMode::FullScreenWindow : FullScreenMode::Windowed};
}

SDL_Point WindowFrontend::PictureSize() const {
  SDL_Point size{};
  SDL_RenderGetLogicalSize(renderer.get(), &size.x, &size.y);
  if (size.x == 0) SDL_GetWindowSize(window.get(), &size.x, &size.y);
  return size;
}

// A full-screen window keeps the desktop's mode, refresh rate included, and scales its picture.
void WindowFrontend::SetResolution(const ScreenState& request) {
  const ScreenState before = State();
  unanswered = request;
  askedAt = Clock::now();

  const bool fullScreen = IsFullScreen();
  // SDL skips a request for what it believes to be so already, so it is first told what is.
  for (const bool on : {IsReallyFullScreen(*window), fullScreen})
    SDL_SetWindowFullscreen(window.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  SDL_RenderSetLogicalSize(renderer.get(), fullScreen ? request.width : 0,
                           fullScreen ? request.height : 0);
  // Not when nothing changes, which would disturb a player who is dragging the window's edge.
  const bool changes = request.width != before.width || request.height != before.height ||
                       request.fullScreenMode != before.fullScreenMode;
  if (!fullScreen && changes) {
    SDL_RestoreWindow(window.get());
    SDL_SetWindowSize(window.get(), request.width, request.height);
  }
}

void WindowFrontend::ReadEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    closed |= event.type == SDL_QUIT;
    if (!ImGuiBinding::Feed(event)) break;
  }
  if (!unanswered) return;
  ScreenState actual = ActualState();
  actual.refreshRate = unanswered->refreshRate;
  if (actual == unanswered || Clock::now() - askedAt > kAnswerTime) unanswered.reset();
}

void WindowFrontend::Present() {
  ReadEvents();
  if (const bool wanted = Graphics::Instance().vsyncCount > 0;
      wanted != std::exchange(vsync, wanted)) {
    SDL_RenderSetVSync(renderer.get(), vsync ? 1 : 0);
  }

  const SDL_Point size = PictureSize();
  const auto now = Clock::now();
  binding.BeginFrame({static_cast<float>(size.x), static_cast<float>(size.y)},
                     std::chrono::duration<float>(now - std::exchange(drawnAt, now)).count());
  const auto actions = view.Draw();
  binding.DrawFrame(Theme::kBackground);
  for (const auto& action : actions) action();
}

void WindowFrontend::AskToSignIn(std::function<void(bool)> answer) {
  const auto dialog = SceneObject::Create("Sign-in");
  dialog->AddComponent<Style>(Look::Dialog);
  AddLabel(dialog, "Sign in as Local Player?");
  AddLabel(dialog, "This account is kept on this computer only.", Look::Note);
  const auto choice = [&](bool accepted) {
    return [dialog, answer, accepted] {
      dialog->Destroy();
      answer(accepted);
    };
  };
  const auto buttons = AddChild(dialog, "Buttons", Look::Row);
  AddButton(buttons, "Sign in", choice(true), Look::Primary);
  AddButton(buttons, "Cancel", choice(false));
}

// SDL hands the address to the desktop as one argument, with no shell in between.
void WindowFrontend::OpenWebAddress(const std::string& address) {
  if (!address.starts_with("https://") && !address.starts_with("http://")) {
    LogError(fmt::format("Cannot open {:?}: it is not a web address.", address));
  } else if (SDL_OpenURL(address.c_str()) != 0) {
    LogError(fmt::format("Cannot open {:?}: {}", address, SDL_GetError()));
  }
}

}  // namespace

std::unique_ptr<Frontend> OpenWindow() {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return nullptr;
  try {
    return std::make_unique<WindowFrontend>();
  } catch (const Error& error) {
    LogWarning(fmt::format("Running without a window: {}", error.what()));
    return nullptr;
  }
}

}  // namespace slipway
