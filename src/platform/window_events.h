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
// Closing includes the window destroyed from outside and its X server going away.
void set_window_hooks(void (*on_escape)(), void (*on_close)());
// With `is_key`, Escape typed in the window is the key code 27 instead of the escape hook.
void set_window_escape_is_key(bool is_key);
// Empties the queue of keys typed in the window.
void flush_window_keys();

// Whether the key that INKEY(-n) scans (n from 1 to 127, the dialect's internal key number
// n - 1) is held down in the window now; false without a window and for numbers of no key.
bool window_key_held(int n);

// The pointer: its position in frame pixels (outside the frame when the pointer is over the
// bars or has left the window) and the buttons held, added; false without a window.
constexpr int button_left = 1, button_middle = 2, button_right = 4;
bool window_pointer(int& x, int& y, int& buttons);
void move_window_pointer(int x, int y);   // to the centre of that frame pixel
void show_window_pointer(bool shown);
bool window_pointer_shown();
// Colour 1-3 of the pointer's own image (an arrow), which replaces the system's pointer.
void set_window_pointer_colour(int colour, int r, int g, int b);

// Waits for the window's next frame (at most about 1/60 s) and shows it; returns at once when no
// window is open.
void wait_for_frame();
// With `automatic` false, the window is brought up to date only when flushed (a key is awaited,
// the program ends, or flush_window) instead of at every frame.
void set_window_refresh(bool automatic);

}  // namespace display
