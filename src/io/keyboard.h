// keyboard.h - keys, function-key strings and the line editor; redirected input reads lines.

#pragma once

#include <cstdint>
#include <string>
#include <vector>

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
// *FX 4,1: the cursor keys and Copy (End) give the codes 136-139 and 135 to GET and INKEY at once,
// with no 0 before them; the line editor still edits with them.
void set_cursor_key_codes(bool on);
// Empties the keyboard buffer: keys typed ahead (at the terminal and in the window), held codes
// and the rest of a function key's text.
void flush_keyboard();
std::int32_t emulate_get();
std::int32_t emulate_inkey(std::int32_t n);
void set_fn_string(int key, const char* text, int length);
enum readstate { read_ok = 0, read_escape = 1, read_eof = 2 };
// Where Tab finds the words it completes (the prompt's lines only): fills `words`.
using completion_source = void (*)(std::vector<std::string>& words);
void set_completion_source(completion_source source);
// Between the two calls the lines read are commands typed at the prompt: Tab completes words,
// and at a terminal each line is kept in the history file as well,
// $XDG_STATE_HOME/tolvan/history (~/.local/state/tolvan/history by default), from which the
// history of the next session starts.
void keyboard_reading_commands(bool on);
// Reads a line into `buffer` (host memory, may hold initial text) of `size` bytes.
readstate emulate_readline(char* buffer, int size);
