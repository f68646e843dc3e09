// window_x11.h - what the window display needs from X11 beyond SDL: being told when its window
// is destroyed from outside or the X server goes away. Used by display_window.cpp only.

#pragma once

#include <SDL.h>

namespace display {

// Watches `window` when it is an X11 window (otherwise does nothing). `on_destroyed` is called,
// from inside Xlib, once the window has been destroyed by someone else: it may only record the
// fact. `on_server_gone` is called when the connection to the X server breaks: it must end
// Tolvan without another call of SDL's video or Xlib, and does not return.
void guard_x11_window(SDL_Window* window, void (*on_destroyed)(), void (*on_server_gone)());
// The window is being destroyed by Tolvan itself: errors about it are no longer news.
void unguard_x11_window();

}  // namespace display
