// display_window.cpp - the SDL2 window display: a window titled "Tolvan" of 800 x 600 pixels
// showing the frame through the palette, and the keys typed in it.
//
// The frame's changed rectangle is converted through the palette into a streaming texture, and
// the texture is put on the screen by SDL's software renderer. Presenting is rate-limited to
// about 60 frames a second, so that a program drawing many small shapes is not held up by the
// window: a timer raises window_attention at each frame, and a present that comes before it
// leaves its changes pending. They are shown by the next one that is due, by a flush (the
// keyboard starts waiting, the program ends), or, while the program runs on without drawing, by
// the loops that see window_attention and attend the window. So output that stops is always
// shown once more.
//
// The window may be resized: the frame keeps its shape (black bars fill the rest) and is scaled
// by a whole number where the window is large enough, so that pixels stay square and sharp,
// otherwise (a window smaller than the frame) by as much as fits. Alt+Enter and F11 toggle full
// screen. The window starts at a whole multiple of the frame that fits the screen it opens on.
//
// Keys: printable characters come from SDL's text input (so that the keyboard layout and Shift
// apply), Return, Backspace, Tab, control characters and the extended keys from the key events.
// The keyboard module turns them into Basic key codes as it does the terminal's. Which keys are
// held down (key scanning) and the pointer are read from SDL's state as the events left it.

#include <signal.h>
#include <sys/time.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <utility>

#include "platform/display.h"
#include "platform/sdl_loader.h"
#include "platform/window_events.h"
#include "platform/window_x11.h"

namespace display {

volatile std::uint8_t window_attention = 0;

namespace {

constexpr int frame_microseconds = 16667;   // the timer that makes frames due: 60 a second
constexpr std::size_t max_queued_keys = 256;

// SDL, once a window has been asked for (it is loaded then, not at start-up).
const sdl::library* lib = nullptr;

void (*escape_hook)() = nullptr;
void (*close_hook)() = nullptr;
bool escape_is_key = false;        // Escape gives code 27 instead of interrupting
bool automatic_refresh = true;     // frames are shown as they fall due (else only when flushed)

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
    // A frame is due when the timer has ticked since the last: a byte read, no clock.
    bool present_due() const override { return window_attention != 0 && automatic_refresh && !gone; }
    std::vector<std::uint8_t> snapshot() const override;
    void poll_events() override { handle_events(0); }
    bool is_window() const override { return true; }

    void handle_events(int wait_ms);
    void catch_up(bool due);
    bool take_key(window_key& key);
    void flush_keys() { keys.clear(); }
    bool pointer(int& x, int& y, int& buttons) const;
    void move_pointer(int x, int y);
    void pointer_colour(int colour, rgb c);
    // The window has gone under Tolvan (destroyed from outside, or its X server): no more calls
    // of SDL's video are made, and the frame stands for what it showed.
    bool gone = false;
    bool lost = false;   // destroyed from outside, not yet handled

private:
    void upload(rect r);
    void show();
    void show_pending();
    SDL_Rect picture() const;
    void toggle_full_screen();
    void report_close();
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
    std::deque<window_key> keys;
    std::array<rgb, 4> pointer_colours{{{0, 0, 0}, {255, 255, 255}, {0, 0, 0}, {0, 160, 255}}};
    SDL_Cursor* cursor = nullptr;
    bool warped = false;   // moved by MOUSE TO, and SDL has not yet seen it move
    int warp_x = 0, warp_y = 0;
};

// The size the window starts at: the frame times the largest whole number that leaves a margin
// of the screen's usable area free, or, on a screen smaller than the frame, as much of the frame
// as fits (in its shape).
void initial_size(int& width, int& height) {
    width = frame_width;
    height = frame_height;
    SDL_Rect usable{};
    if (lib->get_display_usable_bounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    int room_w = usable.w * 9 / 10, room_h = usable.h * 9 / 10;   // room for the window's frame
    int k = std::min(room_w / frame_width, room_h / frame_height);
    if (k >= 1) {
        width = frame_width * k;
        height = frame_height * k;
    } else {
        double s = std::min(double(room_w) / frame_width, double(room_h) / frame_height);
        width = std::max(80, int(frame_width * s));
        height = std::max(60, int(frame_height * s));
    }
}

bool window_display::open() {
    signals_held held;
    // Tolvan handles the interrupt key itself; SDL must not take it over. A Basic program is no
    // reason to keep the screen saver away.
    lib->set_hint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    lib->set_hint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    lib->set_hint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // SDL's software renderer draws an 8-bit frame as well as a GPU's and opens in a fraction of
    // the time and memory (no GL stack is loaded).
    // SDL_RENDER_DRIVER in the environment, read by SDL itself, still chooses another; the window's
    // own surface is then drawn directly, not through a GPU texture behind SDL's back.
    lib->set_hint(SDL_HINT_RENDER_DRIVER, "software");
    lib->set_hint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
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
    int width = frame_width, height = frame_height;
    initial_size(width, height);
    window = lib->create_window("Tolvan", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                                SDL_WINDOW_RESIZABLE);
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
    guard_x11_window(window, [] { if (the_window != nullptr) the_window->lost = true; window_attention = 1; },
                     [] {
                         // The X server has gone: nothing more can be shown, so Tolvan ends as
                         // the close button ends it, without another call to the server.
                         if (the_window != nullptr) the_window->gone = true;
                         if (close_hook != nullptr) close_hook();
                         std::_Exit(0);
                     });
    upload(rect{0, 0, frame_width, frame_height});
    pending = rect{0, 0, 0, 0};
    show();
    start_timer();
    return true;
}

window_display::~window_display() {
    if (the_window == this) the_window = nullptr;
    stop_timer();
    if (gone) return;   // nothing of it is left to destroy
    unguard_x11_window();
    if (cursor != nullptr) lib->free_cursor(cursor);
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
    every.it_interval.tv_usec = frame_microseconds;
    every.it_value.tv_usec = frame_microseconds;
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
    if (gone) return;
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

// Where the frame goes in the window: centred, in its own shape, scaled by a whole number when
// the window holds it at least once, else shrunk to fit.
SDL_Rect window_display::picture() const {
    int w = frame_width, h = frame_height;
    if (lib->get_renderer_output_size(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return {0, 0, frame_width, frame_height};
    int k = std::min(w / frame_width, h / frame_height);
    int pw = frame_width * k, ph = frame_height * k;
    if (k < 1) {
        // Smaller than the frame: the largest size of the frame's shape that fits.
        if (std::int64_t(w) * frame_height <= std::int64_t(h) * frame_width) {
            pw = w;
            ph = std::max(1, int(std::int64_t(w) * frame_height / frame_width));
        } else {
            ph = h;
            pw = std::max(1, int(std::int64_t(h) * frame_width / frame_height));
        }
    }
    return {(w - pw) / 2, (h - ph) / 2, pw, ph};
}

void window_display::show() {
    if (gone) return;
    SDL_Rect where = picture();
    lib->set_render_draw_color(renderer, 0, 0, 0, 255);
    lib->render_clear(renderer);
    lib->render_copy(renderer, texture, nullptr, &where);
    lib->render_present(renderer);
}

void window_display::toggle_full_screen() {
    bool full = (lib->get_window_flags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    lib->set_window_fullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    show();
}

void window_display::show_pending() {
    if (!pending.empty()) {
        upload(pending);
        pending = rect{0, 0, 0, 0};
        show();
    }
}

void window_display::present(bool now) {
    if (!now) {
        if (window_attention == 0 || !automatic_refresh) return;
        // A program that draws keeps the window answering here. A flush does not look at events:
        // it comes from a reader of keys, which does, or from the exit, which must not be re-entered.
        window_attention = 0;
        handle_events(0);
    }
    show_pending();
}

std::vector<std::uint8_t> window_display::snapshot() const {
    if (gone) return device::snapshot();
    // What the renderer draws, read back: the texture as it is on the screen once all that is
    // pending has been shown. Scaled, the window holds no frame-sized picture to read: the
    // frame itself is what it shows.
    auto* self = const_cast<window_display*>(this);
    self->upload(pending);
    self->pending = rect{0, 0, 0, 0};
    SDL_Rect where = picture();
    if (where.w != frame_width || where.h != frame_height) {
        self->show();
        return device::snapshot();
    }
    std::vector<std::uint8_t> out(std::size_t(frame_width) * frame_height * 3);
    lib->set_render_draw_color(renderer, 0, 0, 0, 255);
    lib->render_clear(renderer);
    lib->render_copy(renderer, texture, nullptr, &where);
    if (lib->render_read_pixels(renderer, &where, SDL_PIXELFORMAT_RGB24, out.data(), frame_width * 3) != 0) {
        std::fprintf(stderr, "tolvan: the window could not be read back (%s): the frame is used\n",
                     lib->get_error());
        out = device::snapshot();
    }
    lib->render_present(renderer);
    return out;
}

// The pointer in frame pixels, from where SDL last saw it in the window, or where MOUSE TO put
// it until SDL has seen it move there.
bool window_display::pointer(int& x, int& y, int& buttons) const {
    if (gone) return false;
    int wx = 0, wy = 0, ww = 0, wh = 0, ow = 0, oh = 0;
    Uint32 held = lib->get_mouse_state(&wx, &wy);
    if (warped) {
        wx = warp_x;
        wy = warp_y;
    }
    lib->get_window_size(window, &ww, &wh);
    if (lib->get_renderer_output_size(renderer, &ow, &oh) != 0 || ww <= 0 || wh <= 0) ow = ww, oh = wh;
    // Window coordinates to output pixels (they differ on a scaled desktop), then to the frame.
    double px = double(wx) * ow / std::max(ww, 1), py = double(wy) * oh / std::max(wh, 1);
    SDL_Rect where = picture();
    x = int((px - where.x) * frame_width / std::max(where.w, 1));
    y = int((py - where.y) * frame_height / std::max(where.h, 1));
    buttons = ((held & SDL_BUTTON(SDL_BUTTON_LEFT)) ? button_left : 0) |
              ((held & SDL_BUTTON(SDL_BUTTON_MIDDLE)) ? button_middle : 0) |
              ((held & SDL_BUTTON(SDL_BUTTON_RIGHT)) ? button_right : 0);
    return true;
}

void window_display::move_pointer(int x, int y) {
    if (gone) return;
    int ww = 0, wh = 0, ow = 0, oh = 0;
    lib->get_window_size(window, &ww, &wh);
    if (lib->get_renderer_output_size(renderer, &ow, &oh) != 0 || ow <= 0 || oh <= 0) ow = ww, oh = wh;
    SDL_Rect where = picture();
    // The centre of the frame pixel, in output pixels, then in window coordinates.
    double px = where.x + (x + 0.5) * where.w / frame_width, py = where.y + (y + 0.5) * where.h / frame_height;
    warp_x = int(px * ww / std::max(ow, 1));
    warp_y = int(py * wh / std::max(oh, 1));
    warped = true;
    lib->warp_mouse_in_window(window, warp_x, warp_y);
}

// The pointer's own image, an arrow of three colours (1 its body, 2 its edge, 3 a shade along
// the body), used once the program sets one of the colours.
void window_display::pointer_colour(int colour, rgb c) {
    if (gone || colour < 1 || colour > 3) return;
    pointer_colours[std::size_t(colour)] = c;
    static constexpr const char* arrow[] = {
        "2           ", "22          ", "232         ", "2312        ", "23112       ", "231112      ",
        "2311112     ", "23111112    ", "231111112   ", "2311111112  ", "23111111112 ", "231112222222",
        "23122112    ", "2322 2112   ", "22   2112   ", "2     2112  ", "      2112  ", "       22   ",
    };
    constexpr int w = 12, h = 18;
    SDL_Surface* image = lib->create_rgb_surface_with_format(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (image == nullptr) return;
    for (int row = 0; row < h; row++) {
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(image->pixels) + row * image->pitch);
        for (int col = 0; col < w; col++) {
            char p = arrow[row][col];
            if (p == ' ') {
                out[col] = 0;
                continue;
            }
            const rgb& k = pointer_colours[std::size_t(p - '0')];
            out[col] = 0xff000000u | std::uint32_t(k.r) << 16 | std::uint32_t(k.g) << 8 | k.b;
        }
    }
    SDL_Cursor* made = lib->create_color_cursor(image, 0, 0);
    lib->free_surface(image);
    if (made == nullptr) return;
    lib->set_cursor(made);
    if (cursor != nullptr) lib->free_cursor(cursor);
    cursor = made;
}

void window_display::queue(window_key key) {
    if (keys.size() < max_queued_keys) keys.push_back(key);
}

void window_display::key_down(const SDL_KeyboardEvent& event) {
    SDL_Keycode key = event.keysym.sym;
    int mod = event.keysym.mod;
    bool ctrl = (mod & KMOD_CTRL) != 0;
    bool alt = (mod & KMOD_ALT) != 0;
    switch (key) {
    case SDLK_ESCAPE:
        if (escape_is_key) queue({27, 0, 0});
        else if (escape_hook != nullptr) escape_hook();
        return;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        if (alt) toggle_full_screen();
        else queue({13, 0, 0});
        return;
    case SDLK_F11:
        if ((mod & (KMOD_SHIFT | KMOD_CTRL | KMOD_ALT)) == 0) {
            toggle_full_screen();
            return;
        }
        break;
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

// The close is reported once; the hook may end Tolvan, so nothing follows it.
void window_display::report_close() {
    if (closed) return;
    closed = true;
    if (close_hook != nullptr) close_hook();
}

void window_display::handle_events(int wait_ms) {
    if (lost) {
        // Destroyed from outside: as the close button.
        gone = true;
        report_close();
        return;
    }
    if (gone) return;
    SDL_Event event;
    bool any = lib->poll_event(&event) != 0;
    if (!any && wait_ms > 0) any = lib->wait_event_timeout(&event, wait_ms) != 0;
    for (; any; any = lib->poll_event(&event) != 0) {
        switch (event.type) {
        case SDL_KEYDOWN: key_down(event.key); break;
        case SDL_TEXTINPUT: text_typed(event.text.text); break;
        case SDL_MOUSEMOTION: warped = false; break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                show();
            if (event.window.event != SDL_WINDOWEVENT_CLOSE) break;
            [[fallthrough]];
        case SDL_QUIT:
            if (!closed) {
                report_close();
                return;
            }
            break;
        default: break;
        }
    }
}

// Between frames, shows what the program has drawn since the last one: the screen brings the
// frame up to date first (it leaves it behind while no present is due).
void window_display::catch_up(bool due) {
    if (!due || !automatic_refresh) return;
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
    bool due = window_attention != 0;
    window_attention = 0;
    if (the_window == nullptr) return;
    the_window->handle_events(wait_ms);
    if (the_window != nullptr) the_window->catch_up(due);
}

void flush_window() {
    if (the_window != nullptr) the_window->flush();
}

void set_window_hooks(void (*on_escape)(), void (*on_close)()) {
    escape_hook = on_escape;
    close_hook = on_close;
}

}  // namespace display

namespace display {

bool window_pointer(int& x, int& y, int& buttons) {
    return the_window != nullptr && the_window->pointer(x, y, buttons);
}

void move_window_pointer(int x, int y) {
    if (the_window != nullptr) the_window->move_pointer(x, y);
}

void show_window_pointer(bool shown) {
    if (the_window != nullptr && !the_window->gone) lib->show_cursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

bool window_pointer_shown() {
    return the_window != nullptr && !the_window->gone && lib->show_cursor(SDL_QUERY) == SDL_ENABLE;
}

void set_window_pointer_colour(int colour, int r, int g, int b) {
    if (the_window == nullptr) return;
    auto level = [](int v) { return std::uint8_t(std::clamp(v, 0, 255)); };
    the_window->pointer_colour(colour, rgb{level(r), level(g), level(b)});
}

void wait_for_frame() {
    if (the_window == nullptr) return;
    // The timer raises window_attention at the next frame; a signal ends the sleep early.
    for (int i = 0; i < 4 && window_attention == 0; i++) {
        timespec step{0, 5000000};
        nanosleep(&step, nullptr);
    }
    bool due = window_attention != 0;
    window_attention = 0;
    the_window->handle_events(0);
    if (the_window != nullptr) the_window->catch_up(due);
}

void set_window_refresh(bool automatic) { automatic_refresh = automatic; }

void set_window_escape_is_key(bool is_key) { escape_is_key = is_key; }

void flush_window_keys() {
    if (the_window != nullptr) the_window->flush_keys();
}

}  // namespace display
