// redirected_input.h - standard input when it is not a terminal (a pipe, a file, a FIFO): one
// buffered stream from which the prompt and INPUT take lines and GET and INKEY single bytes.

#pragma once

// What a read gives besides a byte (0-255).
constexpr int input_none = -1;          // nothing came within the time allowed
constexpr int input_end = -2;           // the input has ended (or can no longer be read)
constexpr int input_interrupted = -3;   // a signal broke off the wait and raised escape_flag

// The next byte, waiting at most `ms` milliseconds (-1: for as long as it takes).
int redirected_byte(int ms);

// Reads one line, line feed included, into `buffer` of `size` bytes (at most size - 1 bytes and
// a zero). A longer line is cut there and its rest dropped. Returns the number of bytes stored,
// input_end when the input had ended before any byte came, or input_interrupted.
int redirected_line(char* buffer, int size);
