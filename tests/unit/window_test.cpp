// window_test.cpp - the SDL2 window display on SDL's dummy video driver (no X server needed):
// what it shows, read back from its renderer, and the keys typed in it as GET, INKEY and the line
// editor see them. tests/tools/window_test.py runs these again on an X server of its own
// (TOLVAN_TEST_X11 names it), where it also types at the window.

#include <gtest/gtest.h>

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <string>
#include <optional>
#include <thread>
#include <vector>

#include "core/basicdefs.h"
#include "io/keyboard.h"
#include "platform/console.h"
#include "platform/display.h"
#include "platform/window_events.h"
#include "screen/screen.h"
#include "test_support.h"

namespace {

// The environment variables that decide whether a window can open, set for one test and put
// back afterwards.
class display_environment {
public:
    display_environment() {
        for (std::size_t i = 0; i < names.size(); i++) {
            const char* v = std::getenv(names[i]);
            saved[i] = v != nullptr ? std::optional<std::string>(v) : std::nullopt;
            unsetenv(names[i]);
        }
    }
    ~display_environment() {
        for (std::size_t i = 0; i < names.size(); i++) {
            if (saved[i]) setenv(names[i], saved[i]->c_str(), 1);
            else unsetenv(names[i]);
        }
    }
    void set(const char* name, const char* value) { setenv(name, value, 1); }

private:
    const std::array<const char*, 4> names{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "TOLVAN_DISPLAY"};
    std::array<std::optional<std::string>, 4> saved;
};

// The line editor's echo goes nowhere.
class silent_console final : public null_console {
public:
    bool is_terminal() const override { return false; }
};

// A window on the dummy driver, with standard input redirected (so that the window is the only
// keyboard) and hooks that record Escape and a close instead of ending the test.
int escapes = 0, closes = 0;
const char* const x_display = std::getenv("TOLVAN_TEST_X11");

class dummy_window {
public:
    dummy_window() {
        // Under tests/tools/window_test.py the window opens on the X server it started instead.
        if (x_display != nullptr) env.set("DISPLAY", x_display);
        else env.set("SDL_VIDEODRIVER", "dummy");
        saved_stdin = dup(STDIN_FILENO);
        int null = open("/dev/null", O_RDONLY);
        dup2(null, STDIN_FILENO);
        close(null);
        end_screen();
        replace_console(std::make_unique<silent_console>());
        init_screen();
        init_keyboard();
        display::set_window_hooks([] { escapes++; basicvars.escape_flag = 1; }, [] { closes++; });
        escapes = closes = 0;
        shown = display::make_window_display();
    }
    ~dummy_window() {
        shown.reset();
        basicvars.escape_flag = 0;
        dup2(saved_stdin, STDIN_FILENO);
        close(saved_stdin);
        end_screen();
        close_console();
        init_screen();
        init_keyboard();
    }
    std::unique_ptr<display::device> shown;

private:
    display_environment env;
    int saved_stdin = -1;
};

void push_text(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof e.text.text, "%s", text);
    SDL_PushEvent(&e);
}

void push_key(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
}

// GET, but giving up (with -2) after a second instead of waiting for ever for a key that is lost.
int get_key() {
    int key = emulate_inkey(100);
    return key < 0 ? -2 : key;
}

// The frame as the base class shows it: palette applied, nothing read back from a renderer.
std::vector<std::uint8_t> frame_colours(const display::device& d) { return d.device::snapshot(); }

TEST(window_display, needs_a_display_to_open_on) {
    display_environment env;
    EXPECT_EQ(display::make_window_display(), nullptr);
    EXPECT_EQ(display::open_display(), nullptr);
    EXPECT_FALSE(display::window_open());
    // A display named but not there: SDL would fall back to drawing off the screen.
    env.set("DISPLAY", ":9999");
    EXPECT_EQ(display::make_window_display(), nullptr);
    env.set("TOLVAN_DISPLAY", "headless");
    auto headless = display::open_display();
    ASSERT_NE(headless, nullptr);
    EXPECT_FALSE(headless->is_window());
}

TEST(window_display, shows_the_frame_through_the_palette) {
    dummy_window w;
    ASSERT_NE(w.shown, nullptr) << SDL_GetError();
    display::device& d = *w.shown;
    EXPECT_TRUE(d.is_window());
    EXPECT_TRUE(display::window_open());
    std::vector<display::rgb> palette(256);
    for (int i = 0; i < 256; i++) palette[std::size_t(i)] = {std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i * 7)};
    d.set_palette(0, palette.data(), 256);
    for (int y = 0; y < display::frame_height; y++)
        for (int x = 0; x < display::frame_width; x++) d.frame()[y * display::frame_width + x] = std::uint8_t(x ^ y);
    d.changed({0, 0, display::frame_width, display::frame_height});
    d.present(false);
    EXPECT_EQ(d.snapshot(), frame_colours(d));

    // A change presented too soon after the last present is kept pending, and shown by a flush.
    d.present(true);
    d.frame()[10 * display::frame_width + 20] = 3;
    d.changed({20, 10, 21, 11});
    d.present(false);
    d.flush();
    EXPECT_EQ(d.snapshot(), frame_colours(d));

    // Only the changed rectangle goes to the window: a pixel changed without being reported is
    // not seen until a rectangle covering it is.
    d.frame()[500 * display::frame_width + 700] = 200;
    d.frame()[5 * display::frame_width + 5] = 100;
    d.changed({0, 0, 10, 10});
    d.flush();
    std::vector<std::uint8_t> seen = d.snapshot(), meant = frame_colours(d);
    std::size_t hidden = (500 * display::frame_width + 700) * 3, shown = (5 * display::frame_width + 5) * 3;
    EXPECT_NE(seen[hidden], meant[hidden]);
    EXPECT_EQ(seen[shown], meant[shown]);
    d.changed({700, 500, 701, 501});
    EXPECT_EQ(d.snapshot(), meant);

    // A palette change recolours what is already shown.
    palette[3] = {1, 2, 3};
    d.set_palette(3, &palette[3], 1);
    d.flush();
    EXPECT_EQ(d.snapshot(), frame_colours(d));
}

TEST(window_display, its_timer_asks_for_attention_while_open) {
    {
        dummy_window w;
        ASSERT_NE(w.shown, nullptr) << SDL_GetError();
        display::window_attention = 0;
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!display::window_attention && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_TRUE(display::window_attention);
    }
    EXPECT_FALSE(display::window_open());
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(display::window_attention);
}

TEST(window_keys, characters_and_extended_keys_as_get_sees_them) {
    dummy_window w;
    ASSERT_NE(w.shown, nullptr) << SDL_GetError();
    ASSERT_TRUE(basicvars.run_flags & rf_input_redirected);
    EXPECT_TRUE(keyboard_interactive());
    struct row {
        void (*type)();
        std::vector<int> codes;
    };
    const row rows[] = {
        {[] { push_text("A"); }, {65}},
        {[] { push_text("\xc2\xa3"); }, {163}},        // a pound sign typed: its Latin-1 code
        {[] { push_text("\xe2\x82\xac" "b"); }, {98}},  // no Latin-1 code for the euro sign
        {[] { push_key(SDLK_a); push_text("a"); }, {97}},   // the key event of a character is not a second key
        {[] { push_key(SDLK_RETURN); }, {13}},
        {[] { push_key(SDLK_BACKSPACE); }, {127}},
        {[] { push_key(SDLK_TAB); }, {9}},
        {[] { push_key(SDLK_a, KMOD_LCTRL); }, {1}},
        {[] { push_key(SDLK_z, KMOD_RCTRL); }, {26}},
        {[] { push_key(SDLK_HOME); }, {30}},
        {[] { push_key(SDLK_LEFT); }, {0, 140}},
        {[] { push_key(SDLK_RIGHT); }, {0, 141}},
        {[] { push_key(SDLK_DOWN); }, {0, 142}},
        {[] { push_key(SDLK_UP); }, {0, 143}},
        {[] { push_key(SDLK_END); }, {0, 139}},
        {[] { push_key(SDLK_PAGEDOWN); }, {0, 158}},
        {[] { push_key(SDLK_PAGEUP); }, {0, 159}},
        {[] { push_key(SDLK_INSERT); }, {0, 205}},
        {[] { push_key(SDLK_DELETE); }, {0, 127}},
        {[] { push_key(SDLK_F1); }, {0, 129}},
        {[] { push_key(SDLK_F9); }, {0, 137}},
        {[] { push_key(SDLK_F10); }, {0, 202}},
        {[] { push_key(SDLK_F12); }, {0, 204}},
        {[] { push_key(SDLK_F1, KMOD_LSHIFT); }, {0, 145}},
        {[] { push_key(SDLK_F10, KMOD_LSHIFT); }, {0, 218}},
        {[] { push_key(SDLK_F11, KMOD_RSHIFT); }, {0, 219}},
        {[] { push_key(SDLK_F1, KMOD_LCTRL); }, {0, 161}},
        {[] { push_key(SDLK_F10, KMOD_RCTRL); }, {0, 234}},
        {[] { push_key(SDLK_F12, KMOD_LCTRL); }, {0, 236}},
        {[] { push_key(SDLK_F3, KMOD_LALT); }, {0, 106}},
        {[] { push_key(SDLK_HOME, KMOD_LCTRL); }, {30}},
        {[] { push_key(SDLK_END, KMOD_LCTRL); }, {0, 171}},
        {[] { push_key(SDLK_LEFT, KMOD_LCTRL); }, {0, 172}},
        {[] { push_key(SDLK_RIGHT, KMOD_LCTRL); }, {0, 173}},
        {[] { push_key(SDLK_DOWN, KMOD_LCTRL); }, {0, 174}},
        {[] { push_key(SDLK_UP, KMOD_LCTRL); }, {0, 175}},
        {[] { push_key(SDLK_PAGEDOWN, KMOD_LCTRL); }, {0, 190}},
        {[] { push_key(SDLK_PAGEUP, KMOD_LCTRL); }, {0, 191}},
        {[] { push_key(SDLK_INSERT, KMOD_LCTRL); }, {0, 237}},
        {[] { push_key(SDLK_DELETE, KMOD_LCTRL); }, {0, 127}},
        {[] { push_key(SDLK_PAGEUP, KMOD_LALT); }, {0, 0}},
        {[] { push_key(SDLK_KP_4); }, {0, 140}},     // the keypad with Num Lock off
        {[] { push_key(SDLK_KP_4, KMOD_NUM); push_text("4"); }, {52}},
    };
    for (const row& r : rows) {
        r.type();
        for (int code : r.codes) EXPECT_EQ(get_key(), code) << "row " << (&r - rows);
        EXPECT_EQ(emulate_inkey(0), -1) << "row " << (&r - rows) << ": a key too many";
    }
}

TEST(window_keys, inkey_waits_for_the_window_and_function_keys_deliver_their_text) {
    dummy_window w;
    ASSERT_NE(w.shown, nullptr) << SDL_GetError();
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(emulate_inkey(20), -1);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(190));
    set_fn_string(2, "RUN", 3);
    push_key(SDLK_F2);
    EXPECT_EQ(emulate_inkey(10), 'R');
    EXPECT_EQ(get_key(), 'U');
    EXPECT_EQ(get_key(), 'N');
    set_fn_string(2, "", 0);
}

TEST(window_keys, the_line_editor_takes_its_keys_from_the_window) {
    dummy_window w;
    ASSERT_NE(w.shown, nullptr) << SDL_GetError();
    push_text("HELO");
    push_key(SDLK_LEFT);
    push_text("L");
    push_key(SDLK_END);
    push_text("!");
    push_key(SDLK_RETURN);
    char buffer[64] = "";
    EXPECT_EQ(emulate_readline(buffer, sizeof buffer), read_ok);
    EXPECT_STREQ(buffer, "HELLO!");
}

TEST(window_keys, escape_and_close_go_to_their_hooks) {
    dummy_window w;
    ASSERT_NE(w.shown, nullptr) << SDL_GetError();
    push_key(SDLK_ESCAPE);
    EXPECT_EQ(error_of([] { emulate_get(); }), "Escape");
    EXPECT_EQ(escapes, 1);
    basicvars.escape_flag = 0;
    push_key(SDLK_c, KMOD_LCTRL);   // the interrupt key, as at a terminal
    EXPECT_EQ(error_of([] { emulate_get(); }), "Escape");
    EXPECT_EQ(escapes, 2);
    basicvars.escape_flag = 0;

    // Escape in the window while a program runs: the statement loop's poll raises it once the
    // window's timer has had it attended to.
    push_key(SDLK_ESCAPE);
    display::window_attention = 1;
    EXPECT_EQ(error_of([] { poll_escape(); }), "Escape");
    basicvars.escape_flag = 0;

    char buffer[16] = "";
    push_text("AB");
    push_key(SDLK_ESCAPE);
    EXPECT_EQ(emulate_readline(buffer, sizeof buffer), read_escape);
    basicvars.escape_flag = 0;

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    display::attend_window(0);
    EXPECT_EQ(closes, 1);
}

}  // namespace

// Real key presses at the X server: xdotool types at the window, which must have the focus.
// The window most recently made (SDL numbers windows upwards; the dummy driver has no focus).
SDL_Window* newest_window() {
    SDL_Window* found = nullptr;
    for (Uint32 id = 1; id < 4096; id++)
        if (SDL_Window* w = SDL_GetWindowFromID(id)) found = w;
    return found;
}

TEST(window_display, alt_enter_and_f11_toggle_full_screen) {
    dummy_window w;
    ASSERT_NE(w.shown, nullptr) << SDL_GetError();
    SDL_Window* window = newest_window();
    ASSERT_NE(window, nullptr);
    auto full = [window] { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0; };
    EXPECT_FALSE(full());
    EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_RESIZABLE);
    push_key(SDLK_RETURN, KMOD_LALT);
    display::attend_window(0);
    EXPECT_TRUE(full());
    push_key(SDLK_F11);
    display::attend_window(0);
    EXPECT_FALSE(full());
    // Neither reached the program; Return alone and Shift+F11 still do.
    push_key(SDLK_RETURN);
    push_key(SDLK_F11, KMOD_LSHIFT);
    EXPECT_EQ(get_key(), 13);
    EXPECT_EQ(get_key(), 0);
    EXPECT_EQ(get_key(), 219);
    EXPECT_FALSE(full());
}

TEST(window_display, the_pointer_is_shown_and_hidden) {
    dummy_window w;
    ASSERT_NE(w.shown, nullptr) << SDL_GetError();
    EXPECT_TRUE(display::window_pointer_shown());
    display::show_window_pointer(false);
    EXPECT_FALSE(display::window_pointer_shown());
    display::show_window_pointer(true);
    EXPECT_TRUE(display::window_pointer_shown());
    // Its own image, once a colour is set (the dummy driver has no pointer images to make); a
    // colour outside 1-3 is passed over.
    display::set_window_pointer_colour(7, 0, 0, 0);
    EXPECT_EQ(SDL_GetCursor(), SDL_GetDefaultCursor());
    display::set_window_pointer_colour(1, 255, 0, 0);
    if (x_display != nullptr) {
        EXPECT_NE(SDL_GetCursor(), SDL_GetDefaultCursor());
    }
}

TEST(window_keys, escape_as_a_key) {
    dummy_window w;
    ASSERT_NE(w.shown, nullptr) << SDL_GetError();
    display::set_window_escape_is_key(true);
    push_key(SDLK_ESCAPE);
    EXPECT_EQ(get_key(), 27);
    EXPECT_EQ(escapes, 0);
    display::set_window_escape_is_key(false);
    push_key(SDLK_ESCAPE);
    display::attend_window(0);
    EXPECT_EQ(escapes, 1);
}

TEST(window_keys, typed_at_an_x_server) {
    if (x_display == nullptr) GTEST_SKIP() << "needs an X server (tests/tools/window_test.py starts one)";
    dummy_window w;
    ASSERT_NE(w.shown, nullptr) << SDL_GetError();
    display::attend_window(100);
    // xdotool runs while the keys are read: a character missing from the keyboard map (the pound
    // sign) is typed through a key it maps for a moment, so the window must see it meanwhile.
    int status = std::system(
        "timeout 20 xdotool search --sync --onlyvisible --name '^Tolvan$' windowfocus --sync || exit 1;"
        " (xdotool type --delay 30 'Hi \xc2\xa3'"
        " && xdotool key --delay 20 F1 Left ctrl+Left shift+F2 alt+F3 ctrl+Insert Home Return BackSpace Tab ctrl+b)"
        " >/dev/null 2>&1 &");
    ASSERT_EQ(status, 0);
    const int expected[] = {'H', 'i', ' ', 163, 0, 129, 0, 140, 0, 172, 0, 146, 0, 106, 0, 237, 30, 13, 127, 9, 2};
    for (int code : expected) ASSERT_EQ(emulate_inkey(300), code);
    EXPECT_EQ(emulate_inkey(0), -1);
}
