#pragma once

#include <SDL.h>

namespace slipway {

// Whether the window system shows `window` in full screen, whoever asked for that. On X11, SDL's
// own flag follows only this program's requests.
bool IsReallyFullScreen(SDL_Window& window);

}  // namespace slipway
