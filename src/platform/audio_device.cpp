// audio_device.cpp - the audio output over SDL2, loaded (sdl_loader) and started, audio part only,
// the first time a device is wanted. Every SDL call of the sound lives in this file.

#include "platform/audio_device.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <initializer_list>
#include <string>

#include "platform/sdl_loader.h"

namespace audio {

namespace {

SDL_AudioDeviceID device = 0;
const sdl::library* lib = nullptr;
fill_function filler = nullptr;

void pull(void*, Uint8* stream, int bytes) {
    filler(reinterpret_cast<std::int16_t*>(stream), bytes / 4);
}

}  // namespace

bool open_device(int rate, int buffer, fill_function fill) {
    if (device != 0) return true;
    std::string why;
    lib = sdl::load(why);
    if (lib == nullptr) return false;   // no SDL: no device, quietly
    // SDL must leave Tolvan's signals alone, and its audio thread must not take them: they are
    // held off while it starts, and the thread inherits the mask.
    sigset_t held, old;
    sigemptyset(&held);
    for (int s : {SIGINT, SIGIO, SIGALRM, SIGWINCH, SIGQUIT, SIGTERM, SIGHUP}) sigaddset(&held, s);
    pthread_sigmask(SIG_BLOCK, &held, &old);
    lib->set_hint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The sound libraries under SDL write their complaints to the standard error stream when they
    // find no device; having none is not an error, so they write to nowhere meanwhile.
    int saved_errors = dup(STDERR_FILENO);
    int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_errors >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
    bool ok = lib->init_subsystem(SDL_INIT_AUDIO) == 0;
    if (ok) {
        SDL_AudioSpec wanted{};
        wanted.freq = rate;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = 2;
        wanted.samples = Uint16(buffer);
        wanted.callback = pull;
        SDL_AudioSpec got{};
        filler = fill;
        device = lib->open_audio_device(nullptr, 0, &wanted, &got, 0);
        if (device == 0) {
            lib->quit_subsystem(SDL_INIT_AUDIO);
            ok = false;
        } else {
            lib->pause_audio_device(device, 0);
        }
    }
    if (saved_errors >= 0 && nowhere >= 0) dup2(saved_errors, STDERR_FILENO);
    if (saved_errors >= 0) close(saved_errors);
    if (nowhere >= 0) close(nowhere);
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    return ok;
}

void close_device() {
    if (device == 0) return;
    lib->close_audio_device(device);
    device = 0;
    lib->quit_subsystem(SDL_INIT_AUDIO);
}

}  // namespace audio
