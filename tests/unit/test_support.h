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
