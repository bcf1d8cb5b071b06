/*
 * Asks the X server itself whether a window is in full screen, by looking for the full-screen atom
 * among the window's states. Elsewhere, and while the window is minimised, SDL's flag decides.
 */
#include "app/window/full_screen.h"

#include <algorithm>
#include <span>

#include <SDL_syswm.h>

#include "platform/base/c_handle.h"

namespace slipway {
namespace {

bool HasFullScreenState(::Display* display, ::Window window) {
  constexpr long kMaxStates = 64;
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long bytesLeft = 0;
  unsigned char* data = nullptr;
  XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_STATE", False), 0, kMaxStates,
                     False, XA_ATOM, &type, &format, &count, &bytesLeft, &data);
  const CHandle<unsigned char, XFree> owner(data);
  // Xlib hands over 32-bit items as an array of longs, which is what makes the cast to Atom below
  // fit. A window without the property gives format 0 and ends here.
  if (format != 32) return false;
  return std::ranges::count(std::span(reinterpret_cast<const Atom*>(data), count),
                            XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False)) > 0;
}

}  // namespace

bool IsReallyFullScreen(SDL_Window& window) {
  const Uint32 flags = SDL_GetWindowFlags(&window);
  SDL_SysWMinfo system{};
  // SDL reads this version to know the struct's layout, so it must be set before the query.
  SDL_VERSION(&system.version);
  const bool onX11 = SDL_GetWindowWMInfo(&window, &system) && system.subsystem == SDL_SYSWM_X11;
  // A minimised window is out of full screen only until it is restored.
  if (!onX11 || (flags & SDL_WINDOW_MINIMIZED) != 0) return (flags & SDL_WINDOW_FULLSCREEN) != 0;
  return HasFullScreenState(system.info.x11.display, system.info.x11.window);
}

}  // namespace slipway
