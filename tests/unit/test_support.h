// test_support.h - what the unit tests share: catching a Basic error, and a fresh interpreter
// with an immediate line tokenised into it.

#pragma once

#include <string>

#include "core/basicdefs.h"
#include "core/errors.h"
#include "core/heap.h"
#include "core/statement.h"
#include "program/editor.h"
#include "program/tokens.h"
#include "platform/console.h"

// True when `body` raised a Basic error.
template <class Body>
bool raises(Body body) {
    try {
        body();
    } catch (const basic_unwind&) {
        return true;
    }
    return false;
}

// The message of the error `body` raised, or "" when it raised none.
template <class Body>
std::string error_of(Body body) {
    try {
        body();
    } catch (const basic_unwind&) {
        return get_lasterror();
    }
    return "";
}

// A new workspace with an empty program and the interpreter initialised, as at start-up.
struct fresh_interpreter {
    fresh_interpreter() {
        release_workspace();
        init_workspace(0);
        clear_program();
        init_interpreter();
    }
};

// Tokenises `text` as an immediate line and returns the start of its executable form.
inline waddr tokenise(const char* text) {
    tokenize(text, basicvars.thisline, false);
    return basicvars.thisline + get_exec(basicvars.thisline);
}

// A console that shows nothing: tests derive from it and override what they record.
class null_console : public console {
public:
    bool is_terminal() const override { return true; }
    int width() const override { return 80; }
    int height() const override { return 25; }
    void put_char(unsigned char) override {}
    void put_text(const char*, std::size_t) override {}
    void carriage_return() override {}
    void line_feed() override {}
    void move_to(int, int) override {}
    void bell() override {}
    void escape_byte() override {}
    void set_colours(int, int) override {}
    void clear() override {}
    void clear_row(int, int, int) override {}
    void scroll(int, int, int, int, bool) override {}
    void set_cursor_shape(bool) override {}
    void show_cursor(bool) override {}
    bool read_cursor(int&, int&) override { return false; }
    void flush() override {}
};
