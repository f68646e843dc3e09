// console.h - the text console the VDU driver writes to: a real terminal, a plain byte stream, or
// (later) a graphics screen. The driver keeps the text cursor; a console only carries out moves.

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// Colours are the 16 PC text attributes (0 black .. 7 light grey, 8 dark grey .. 15 white).
// Coordinates are text cells from the top-left corner (0,0). Every operation is safe to call in
// any state; a console that cannot show something (colours on a byte stream) ignores it.
class console {
public:
    virtual ~console() = default;
    virtual bool is_terminal() const = 0;
    // Size in character cells, read when the console is made.
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Writes a character at the cursor; the cursor moves one cell right (the driver wraps lines).
    virtual void put_char(unsigned char c) = 0;
    // Writes a run of characters that fits on the line, as put_char would one by one.
    virtual void put_text(const char* text, std::size_t length) = 0;
    // Writes one byte of the text stream and returns how many columns the cursor moved, for the
    // driver to follow (wrapping at its window's edge after each). A console that shows a byte as
    // one character (the usual case) moves one; a UTF-8 terminal groups the bytes of a UTF-8
    // sequence into one character, so the bytes that complete one move none, and a sequence
    // broken off can show the bytes it held back at once.
    virtual int put_text_byte(unsigned char c) {
        put_char(c);
        return 1;
    }
    // The end of a run of text (a control code follows): a sequence still held back is given up
    // and its bytes shown as they are. Returns the columns the cursor moved, as put_text_byte.
    virtual int end_text() { return 0; }
    virtual void carriage_return() = 0;                // to column 0
    virtual void line_feed() = 0;                      // down a line; scrolls at the bottom
    virtual void move_to(int x, int y) = 0;            // absolute cursor position
    virtual void bell() = 0;
    virtual void escape_byte() = 0;                    // VDU 27: the byte itself goes to the device
    virtual void set_colours(int foreground, int background) = 0;
    virtual void clear() = 0;                          // whole console, cursor home
    // Blanks columns [left, right] of row y in the current colours.
    virtual void clear_row(int y, int left, int right) = 0;
    // Moves rows top+1..bottom (columns left..right) up one line, or down with `down`; the freed
    // row is blanked.
    virtual void scroll(int left, int top, int right, int bottom, bool down) = 0;
    virtual void set_cursor_shape(bool block) = 0;
    virtual void show_cursor(bool on) = 0;
    // Reads the device's cursor position back; false when the device cannot tell.
    virtual bool read_cursor(int& x, int& y) = 0;
    // Takes in a new size of the device (a terminal window resized since it was last asked);
    // true when the size has changed. A device of fixed size keeps it.
    virtual bool refresh_size() { return false; }
    virtual void flush() = 0;
};

// Whether the terminal expects UTF-8, as the locale of the environment says. Bytes of text that
// form a valid UTF-8 sequence are then shown as the character they encode, and other bytes
// 128-255 as the Latin-1 characters of the same codes; keys typed come as their Latin-1 codes.
bool terminal_uses_utf8();

// Makes the console for standard output: a terminal console when it is a terminal, otherwise the
// plain stream console.
std::unique_ptr<console> make_console();
// The console the screen writes to, made on first use (so output before start-up works), and its
// release at exit, which flushes it and gives the terminal back in its normal state.
console& active_console();
void close_console();
// Puts another console (a graphics screen, or a test's recording console) behind the screen.
void replace_console(std::unique_ptr<console> replacement);
// What to do when writing to standard output fails (a closed pipe, a full device): the hook is
// called once, with the errno of the failure, and is then dropped, so that whatever the hook
// writes on its way out is not reported again. With no hook the failure is ignored.
void set_output_failure_hook(void (*on_failure)(int error));

// The keyboard's raw mode: with standard input a terminal, keys arrive one at a time without
// the terminal's echo or line editing (the interrupt key still signals). Returns whether raw mode
// was on before, so that a host command can be run in the terminal's normal mode and the state
// put back afterwards. Does nothing when standard input is not a terminal.
bool set_keyboard_raw(bool on);

// While raw mode is on, bytes typed when nothing reads the keyboard (a program running) are taken
// in at once by a signal handler and kept for the next read. An ESC byte that ends what arrived
// (the Escape key, not the start of another key's sequence) is not kept: it is reported to the
// hook instead, so that Escape interrupts a running program as the interrupt key does. The hook
// runs inside the signal handler and may only set a flag. Bytes that arrive while a read waits
// stay in the terminal until they are read.
void set_escape_hook(void (*on_escape)());
// Waits up to `ms` milliseconds (-1: for ever) for the next byte typed, the kept ones first:
// the byte, -1 when none came (or standard input has ended), -2 when a signal broke off the wait
// or `stop` (a flag that the interrupt signal or the hook sets) is set; it is tested with the
// signals held off, so that one arriving just before the wait still ends it.
int read_keyboard_byte(int ms, const volatile std::uint8_t& stop);
