// sdl_loader.cpp - opens libSDL2 with dlopen the first time the window or the audio needs it and
// fills the table of its functions; the display and sound layers call SDL only through it.

#include "platform/sdl_loader.h"

#include <dlfcn.h>
#include <signal.h>

#include <cstdlib>

namespace sdl {

namespace {

constexpr const char* default_library = "libSDL2-2.0.so.0";

library table;
void* handle = nullptr;
bool tried = false;
bool ready = false;
std::string failure;   // why the load failed, kept for later callers

// TOLVAN_SDL may name another build of the library (a path, or a name the loader searches for).
std::string library_name() {
    const char* chosen = std::getenv("TOLVAN_SDL");
    return chosen != nullptr && chosen[0] != 0 ? chosen : default_library;
}

bool resolve(const std::string& path) {
#define TOLVAN_SDL_RESOLVE(name, symbol)                                          \
    table.name = reinterpret_cast<decltype(table.name)>(dlsym(handle, #symbol)); \
    if (table.name == nullptr) {                                                  \
        failure = path + " has no " #symbol;                      \
        return false;                                                             \
    }
    TOLVAN_SDL_FUNCTIONS(TOLVAN_SDL_RESOLVE)
#undef TOLVAN_SDL_RESOLVE
    return true;
}

}  // namespace

const library* load(std::string& why) {
    if (!tried) {
        tried = true;
        // The libraries SDL brings in may start threads as they load; they must not take the
        // signals Tolvan handles on its main thread, so those are held off meanwhile.
        sigset_t held, old;
        sigemptyset(&held);
        for (int s : {SIGINT, SIGIO, SIGALRM, SIGWINCH, SIGQUIT, SIGTERM, SIGHUP}) sigaddset(&held, s);
        pthread_sigmask(SIG_BLOCK, &held, &old);
        std::string name = library_name();
        handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            const char* reason = dlerror();
            failure = reason != nullptr ? reason : name + " cannot be loaded";
        } else if (resolve(name)) {
            ready = true;
        } else {
            table = library{};
            dlclose(handle);
            handle = nullptr;
        }
        pthread_sigmask(SIG_SETMASK, &old, nullptr);
    }
    if (!ready) {
        why = failure;
        return nullptr;
    }
    return &table;
}

const library* loaded() { return ready ? &table : nullptr; }

void* symbol(const char* name) { return ready ? dlsym(handle, name) : nullptr; }

}  // namespace sdl
