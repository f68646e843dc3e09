// window_x11.cpp - the window's guard against X11 ending under it: the window destroyed by
// another client (xdotool windowclose) or the X server gone. Xlib's own handlers print a message
// and exit at once, files unflushed; these hand both cases to the window, which ends Tolvan as
// its close button does. Only this file sees Xlib's types; SDL itself loads Xlib.

#include "platform/window_x11.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <dlfcn.h>

#include "platform/sdl_loader.h"

namespace display {

namespace {

XID watched = 0;                       // our window
void (*destroyed)() = nullptr;         // told when it has been destroyed
void (*server_gone)() = nullptr;       // told when the connection has broken: must not return

// Errors about our window once it has been destroyed say that it has been; any other error is
// SDL's business and is passed over quietly rather than ending Tolvan.
int on_error(Display*, XErrorEvent* event) {
    if (watched != 0 && event->resourceid == watched &&
        (event->error_code == BadWindow || event->error_code == BadDrawable)) {
        watched = 0;
        if (destroyed != nullptr) destroyed();
    }
    return 0;
}

int on_io_error(Display*) {
    if (server_gone != nullptr) server_gone();
    return 0;   // not reached: Xlib would exit here
}

}  // namespace

void guard_x11_window(SDL_Window* window, void (*on_destroyed)(), void (*on_server_gone)()) {
    auto get_info = reinterpret_cast<decltype(&SDL_GetWindowWMInfo)>(sdl::symbol("SDL_GetWindowWMInfo"));
    if (get_info == nullptr) return;
    SDL_SysWMinfo info{};
    SDL_VERSION(&info.version);
    if (get_info(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
    // SDL has loaded Xlib; its handler setters are looked up there, not linked.
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (xlib == nullptr) return;
    auto set_error = reinterpret_cast<decltype(&XSetErrorHandler)>(dlsym(xlib, "XSetErrorHandler"));
    auto set_io_error = reinterpret_cast<decltype(&XSetIOErrorHandler)>(dlsym(xlib, "XSetIOErrorHandler"));
    if (set_error == nullptr || set_io_error == nullptr) return;
    watched = info.info.x11.window;
    destroyed = on_destroyed;
    server_gone = on_server_gone;
    set_error(on_error);
    set_io_error(on_io_error);
}

void unguard_x11_window() { watched = 0; }

}  // namespace display
