// window_events.h - what the keyboard and the running program need from an open window: the
// keys typed in it, a way to keep it answering, and what happens on Escape or a close.

#pragma once

#include <cstdint>

namespace display {

// Modifier keys held with an extended key.
constexpr int mod_shift = 1;
constexpr int mod_alt = 2;
constexpr int mod_ctrl = 4;

// A key typed in the window: a character code (0-255) in `character`, or, when `character` is
// negative, an extended key (cursor, editing and function keys) as its PC scan code in `scan`
// with the modifiers held with it.
struct window_key {
    int character;
    int scan;
    int modifiers;
};

// Whether a window display is open.
bool window_open();
// Takes the next key typed in the window; false when none is waiting.
bool next_window_key(window_key& key);
// Handles what has happened to the window: keys are queued, Escape and a close go to their hooks,
// an uncovered window is drawn again, and changes left pending are shown when they are due. With
// `wait_ms` > 0 and nothing to handle, waits that long for something to happen.
void attend_window(int wait_ms);
// Shows at once whatever is pending (the program now waits for a key: all it drew must be seen).
void flush_window();

// Raised about 60 times a second, by a timer, while a window is open. Places that poll Escape
// while a program runs look at it too and then call attend_window(0), so that a program that
// neither draws nor reads keys keeps its window answering and its last drawing shown.
extern volatile std::uint8_t window_attention;

// What Escape typed in the window does, and what closing the window does. Either may be null.
void set_window_hooks(void (*on_escape)(), void (*on_close)());

}  // namespace display
