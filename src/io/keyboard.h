// keyboard.h - keys, function-key strings and the line editor; redirected input reads lines.

#pragma once

#include <cstdint>

bool init_keyboard();
void end_keyboard();
// Whether a person types the keys (a terminal, or an open graphics window), so that keys can be
// read one at a time and lines are edited; false when lines come from redirected input.
bool keyboard_interactive();
// The Escape poll of a running program: first lets an open window handle its events when its
// timer asks for it (window_attention), then raises "Escape" when it has been pressed.
void poll_escape();
// *ESC OFF / ON: with the Escape key off it is an ordinary key (code 27 to GET and INKEY) and
// does not interrupt the program.
void set_escape_key(bool on);
std::int32_t emulate_get();
std::int32_t emulate_inkey(std::int32_t n);
void set_fn_string(int key, const char* text, int length);
enum readstate { read_ok = 0, read_escape = 1, read_eof = 2 };
// Reads a line into `buffer` (host memory, may hold initial text) of `size` bytes.
readstate emulate_readline(char* buffer, int size);
