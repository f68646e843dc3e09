// display_window.cpp - the SDL2 window display: a window titled "Tolvan" of 800 x 600 pixels
// showing the frame through the palette, and the keys typed in it.
//
// The frame's changed rectangle is converted through the palette into a streaming texture, and
// the texture is put on the screen. Presenting is rate-limited to about 60 frames a second, so
// that a program drawing many small shapes is not held up by the window: a present that comes
// too soon leaves its changes pending, and they are shown by the next one that is due, by a
// flush (the keyboard starts waiting, the program ends), or by the timer that raises
// window_attention while the program runs on without drawing. So output that stops is always
// shown once more.
//
// Keys: printable characters come from SDL's text input (so that the keyboard layout and Shift
// apply), Return, Backspace, Tab, control characters and the extended keys from the key events.
// The keyboard module turns them into Basic key codes as it does the terminal's.

#include <signal.h>
#include <sys/time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <utility>

#include "platform/display.h"
#include "platform/sdl_loader.h"
#include "platform/window_events.h"

namespace display {

volatile std::uint8_t window_attention = 0;

namespace {

using clock = std::chrono::steady_clock;
constexpr auto frame_interval = std::chrono::microseconds(16667);
constexpr std::size_t max_queued_keys = 256;

// SDL, once a window has been asked for (it is loaded then, not at start-up).
const sdl::library* lib = nullptr;

void (*escape_hook)() = nullptr;
void (*close_hook)() = nullptr;

bool set_in_environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != 0;
}

// Whether the user has a display a window can open on. SDL's own initialisation is no guide: it
// succeeds without one, on its offscreen driver.
bool window_possible() {
    return set_in_environment("DISPLAY") || set_in_environment("WAYLAND_DISPLAY") ||
           set_in_environment("SDL_VIDEODRIVER");
}

// SDL and the libraries under it (X11, GL drivers) may start threads. They must not take the
// signals Tolvan handles on its main thread (the interrupt key, typed-ahead input, the window
// timer), so those are held off while SDL starts anything; the threads inherit the mask.
class signals_held {
public:
    signals_held() {
        sigset_t set;
        sigemptyset(&set);
        for (int s : {SIGINT, SIGIO, SIGALRM, SIGWINCH, SIGQUIT, SIGTERM, SIGHUP}) sigaddset(&set, s);
        pthread_sigmask(SIG_BLOCK, &set, &old);
    }
    ~signals_held() { pthread_sigmask(SIG_SETMASK, &old, nullptr); }
    signals_held(const signals_held&) = delete;
    signals_held& operator=(const signals_held&) = delete;

private:
    sigset_t old;
};

void attention_tick(int) { window_attention = 1; }

// The PC scan code of an extended key, or 0 for a key that is not one.
int scan_code(SDL_Keycode key, bool numlock) {
    switch (key) {
    case SDLK_F1: return 59;
    case SDLK_F2: return 60;
    case SDLK_F3: return 61;
    case SDLK_F4: return 62;
    case SDLK_F5: return 63;
    case SDLK_F6: return 64;
    case SDLK_F7: return 65;
    case SDLK_F8: return 66;
    case SDLK_F9: return 67;
    case SDLK_F10: return 68;
    case SDLK_F11: return 133;
    case SDLK_F12: return 134;
    case SDLK_HOME: return 71;
    case SDLK_UP: return 72;
    case SDLK_PAGEUP: return 73;
    case SDLK_LEFT: return 75;
    case SDLK_RIGHT: return 77;
    case SDLK_END: return 79;
    case SDLK_DOWN: return 80;
    case SDLK_PAGEDOWN: return 81;
    case SDLK_INSERT: return 82;
    case SDLK_DELETE: return 83;
    default: break;
    }
    if (numlock) return 0;   // the keypad types digits, which come as text
    switch (key) {
    case SDLK_KP_7: return 71;
    case SDLK_KP_8: return 72;
    case SDLK_KP_9: return 73;
    case SDLK_KP_4: return 75;
    case SDLK_KP_6: return 77;
    case SDLK_KP_1: return 79;
    case SDLK_KP_2: return 80;
    case SDLK_KP_3: return 81;
    case SDLK_KP_0: return 82;
    case SDLK_KP_PERIOD: return 83;
    default: return 0;
    }
}

class window_display;
window_display* the_window = nullptr;

class window_display final : public device {
public:
    window_display() = default;
    ~window_display() override;
    bool open();
    void present(bool now) override;
    bool present_due() const override { return clock::now() - last_present >= frame_interval; }
    std::vector<std::uint8_t> snapshot() const override;
    void poll_events() override { handle_events(0); }
    bool is_window() const override { return true; }

    void handle_events(int wait_ms);
    void catch_up();
    bool take_key(window_key& key);

private:
    void upload(rect r);
    void show();
    void show_pending();
    void key_down(const SDL_KeyboardEvent& event);
    void text_typed(const char* text);
    void queue(window_key key);
    void start_timer();
    void stop_timer();

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    bool timer_running = false;
    bool closed = false;   // the close has been reported
    struct sigaction old_alarm{};
    clock::time_point last_present{};
    clock::time_point last_events{};
    std::deque<window_key> keys;
};

bool window_display::open() {
    signals_held held;
    // Tolvan handles the interrupt key itself; SDL must not take it over. A Basic program is no
    // reason to keep the screen saver away.
    lib->set_hint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    lib->set_hint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    lib->set_hint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // Only the displays the user has are tried (SDL would otherwise go on to drawing off the
    // screen), unless a driver was asked for.
    bool x11 = set_in_environment("DISPLAY"), wayland = set_in_environment("WAYLAND_DISPLAY");
    bool chosen = set_in_environment("SDL_VIDEODRIVER");
    if (!chosen) lib->set_hint(SDL_HINT_VIDEODRIVER, x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland");
    // SDL's video stays up once started: a program that changes mode closes its window and
    // opens another, and connecting to the display afresh each time can fail on a busy server.
    static bool video_up = false;
    if (!video_up) {
        if (lib->init_subsystem(SDL_INIT_VIDEO) != 0) {
            std::fprintf(stderr, "tolvan: no window: %s\n", lib->get_error());
            return false;
        }
        video_up = true;
    }
    const char* driver = lib->get_current_video_driver();
    if (!chosen && (driver == nullptr || (std::strcmp(driver, "x11") != 0 && std::strcmp(driver, "wayland") != 0))) {
        std::fprintf(stderr, "tolvan: no window: the display cannot be reached\n");
        return false;
    }
    window = lib->create_window("Tolvan", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, frame_width,
                              frame_height, 0);
    if (window != nullptr) renderer = lib->create_renderer(window, -1, 0);
    if (renderer != nullptr) {
        texture = lib->create_texture(renderer, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING,
                                    frame_width, frame_height);
    }
    if (texture == nullptr) {
        std::fprintf(stderr, "tolvan: no window: %s\n", lib->get_error());
        return false;
    }
    lib->start_text_input();
    upload(rect{0, 0, frame_width, frame_height});
    pending = rect{0, 0, 0, 0};
    show();
    last_present = last_events = clock::now();
    start_timer();
    return true;
}

window_display::~window_display() {
    if (the_window == this) the_window = nullptr;
    stop_timer();
    if (texture != nullptr) lib->destroy_texture(texture);
    if (renderer != nullptr) lib->destroy_renderer(renderer);
    if (window != nullptr) lib->destroy_window(window);
}

void window_display::start_timer() {
    struct sigaction action{};
    action.sa_handler = attention_tick;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (sigaction(SIGALRM, &action, &old_alarm) != 0) return;
    itimerval every{};
    every.it_interval.tv_usec = 16667;
    every.it_value.tv_usec = 16667;
    setitimer(ITIMER_REAL, &every, nullptr);
    timer_running = true;
}

void window_display::stop_timer() {
    if (!timer_running) return;
    itimerval off{};
    setitimer(ITIMER_REAL, &off, nullptr);
    sigaction(SIGALRM, &old_alarm, nullptr);
    timer_running = false;
    window_attention = 0;
}

// Converts the frame's pixels in `r` through the palette into the texture.
void window_display::upload(rect r) {
    if (r.empty()) return;
    std::uint32_t lookup[palette_size];
    for (int i = 0; i < palette_size; i++) {
        const rgb& c = colours[std::size_t(i)];
        lookup[i] = std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b;
    }
    SDL_Rect area{r.left, r.top, r.right - r.left, r.bottom - r.top};
    void* out = nullptr;
    int pitch = 0;
    if (lib->lock_texture(texture, &area, &out, &pitch) != 0) return;
    for (int y = r.top; y < r.bottom; y++) {
        const std::uint8_t* from = pixels.data() + std::size_t(y) * frame_width + std::size_t(r.left);
        auto* to = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(out) + std::size_t(y - r.top) * std::size_t(pitch));
        for (int x = 0; x < area.w; x++) to[x] = lookup[from[x]];
    }
    lib->unlock_texture(texture);
}

void window_display::show() {
    lib->render_clear(renderer);
    lib->render_copy(renderer, texture, nullptr, nullptr);
    lib->render_present(renderer);
}

void window_display::show_pending() {
    if (!pending.empty()) {
        upload(pending);
        pending = rect{0, 0, 0, 0};
        show();
    }
    last_present = clock::now();
}

void window_display::present(bool now) {
    clock::time_point t = clock::now();
    if (!now && t - last_present < frame_interval) return;
    // A program that draws keeps the window answering here. A flush does not look at events: it
    // comes from a reader of keys, which does, or from the exit, which must not be re-entered.
    if (!now && t - last_events >= frame_interval) handle_events(0);
    show_pending();
}

std::vector<std::uint8_t> window_display::snapshot() const {
    // What the renderer draws, read back: the texture as it is on the screen once all that is
    // pending has been shown.
    auto* self = const_cast<window_display*>(this);
    self->upload(pending);
    self->pending = rect{0, 0, 0, 0};
    std::vector<std::uint8_t> out(std::size_t(frame_width) * frame_height * 3);
    lib->render_clear(renderer);
    lib->render_copy(renderer, texture, nullptr, nullptr);
    if (lib->render_read_pixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, out.data(), frame_width * 3) != 0) {
        std::fprintf(stderr, "tolvan: the window could not be read back (%s): the frame is used\n",
                     lib->get_error());
        out = device::snapshot();
    }
    lib->render_present(renderer);
    self->last_present = clock::now();
    return out;
}

void window_display::queue(window_key key) {
    if (keys.size() < max_queued_keys) keys.push_back(key);
}

void window_display::key_down(const SDL_KeyboardEvent& event) {
    SDL_Keycode key = event.keysym.sym;
    int mod = event.keysym.mod;
    bool ctrl = (mod & KMOD_CTRL) != 0;
    switch (key) {
    case SDLK_ESCAPE:
        if (escape_hook != nullptr) escape_hook();
        return;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: queue({13, 0, 0}); return;
    case SDLK_BACKSPACE: queue({127, 0, 0}); return;   // as a terminal's Backspace key sends
    case SDLK_TAB: queue({9, 0, 0}); return;
    default: break;
    }
    int scan = scan_code(key, (mod & KMOD_NUM) != 0);
    if (scan != 0) {
        int modifiers = ((mod & KMOD_SHIFT) ? mod_shift : 0) | ((mod & KMOD_ALT) ? mod_alt : 0) |
                        (ctrl ? mod_ctrl : 0);
        queue({-1, scan, modifiers});
        return;
    }
    // Control characters: no text comes for them. Ctrl+C is the interrupt key, as at a terminal.
    if (ctrl) {
        if (key == SDLK_c) {
            if (escape_hook != nullptr) escape_hook();
        } else if (key >= SDLK_a && key <= SDLK_z) {
            queue({int(key - SDLK_a) + 1, 0, 0});
        } else if (key == SDLK_LEFTBRACKET) {
            if (escape_hook != nullptr) escape_hook();
        } else if (key == SDLK_BACKSLASH) {
            queue({28, 0, 0});
        } else if (key == SDLK_RIGHTBRACKET) {
            queue({29, 0, 0});
        }
    }
}

// Characters typed, as UTF-8: each one that has a Latin-1 code is a key; the others are dropped.
void window_display::text_typed(const char* text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p != 0) {
        unsigned int c = *p++;
        int more = c < 0x80 ? 0 : c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : c >= 0xc0 ? 1 : -1;
        if (more < 0) continue;
        unsigned int code = c & (0x7fu >> more);
        bool broken = false;
        for (int i = 0; i < more; i++) {
            if ((*p & 0xc0) != 0x80) {
                broken = true;
                break;
            }
            code = code << 6 | (*p++ & 0x3fu);
        }
        if (!broken && code <= 0xff) queue({int(code), 0, 0});
    }
}

void window_display::handle_events(int wait_ms) {
    last_events = clock::now();
    SDL_Event event;
    bool any = lib->poll_event(&event) != 0;
    if (!any && wait_ms > 0) any = lib->wait_event_timeout(&event, wait_ms) != 0;
    for (; any; any = lib->poll_event(&event) != 0) {
        switch (event.type) {
        case SDL_KEYDOWN: key_down(event.key); break;
        case SDL_TEXTINPUT: text_typed(event.text.text); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) show();
            if (event.window.event != SDL_WINDOWEVENT_CLOSE) break;
            [[fallthrough]];
        case SDL_QUIT:
            if (!closed) {
                closed = true;
                if (close_hook != nullptr) close_hook();   // may end Tolvan: nothing follows
                return;
            }
            break;
        default: break;
        }
    }
}

// Between frames, shows what the program has drawn since the last one: the screen brings the
// frame up to date first (it leaves it behind while no present is due).
void window_display::catch_up() {
    if (!present_due()) return;
    if (refresh != nullptr) refresh();
    show_pending();
}

bool window_display::take_key(window_key& key) {
    if (keys.empty()) return false;
    key = keys.front();
    keys.pop_front();
    return true;
}

}  // namespace

std::unique_ptr<device> make_window_display() {
    if (!window_possible() || the_window != nullptr) return nullptr;
    if (lib == nullptr) {
        static bool reported = false;   // the reason is given once, not at every MODE
        std::string why;
        lib = sdl::load(why);
        if (lib == nullptr) {
            if (!std::exchange(reported, true)) std::fprintf(stderr, "tolvan: no window: libSDL2 cannot be loaded (%s); the window needs libSDL2 (Debian: libsdl2-2.0-0)\n",
                         why.c_str());
            return nullptr;
        }
    }
    auto shown = std::make_unique<window_display>();
    if (!shown->open()) return nullptr;
    the_window = shown.get();
    return shown;
}

bool window_open() { return the_window != nullptr; }

bool next_window_key(window_key& key) { return the_window != nullptr && the_window->take_key(key); }

void attend_window(int wait_ms) {
    window_attention = 0;
    if (the_window == nullptr) return;
    the_window->handle_events(wait_ms);
    if (the_window != nullptr) the_window->catch_up();
}

void flush_window() {
    if (the_window != nullptr) the_window->flush();
}

void set_window_hooks(void (*on_escape)(), void (*on_close)()) {
    escape_hook = on_escape;
    close_hook = on_close;
}

}  // namespace display
