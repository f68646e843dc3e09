// fastexpr.h - pre-decoded forms of the numeric expressions in program lines.
//
// The first time an expression in a program line is evaluated after its references have been
// resolved, it is decoded once into a small typed tree kept in host memory outside the
// workspace, keyed by its position; later evaluations walk the tree with the values in C++
// locals instead of re-reading the tokens and going through the Basic stack. Only numeric
// expressions without side effects are decoded (constants, variables, elements of
// one-dimensional arrays, indirection reads, the arithmetic, comparison and logical operators
// and a few pure functions); anything else, and any case the tree is unsure of, falls back to
// the general evaluator, which then gives the exact result or error.
//
// The forms are dropped whenever the program's bytes or its variables may have changed:
// editing, loading, NEW, OLD, CHAIN, RUN, CLEAR, and any write by indirection into the program.

#pragma once

#include "core/basicdefs.h"

struct fast_number {
    bool is_int = true;
    std::int32_t i = 0;
    double d = 0.0;
};

// Where the decoded form of the expression at `position` is kept: a direct-mapped table indexed
// by the low bits of the position (positions are always inside the program's lines, so an empty
// slot, position 0, never matches).
struct fast_slot {
    waddr position = null_addr;
    std::uint32_t root = 0;       // the tree's root node
    std::uint16_t length = 0;     // bytes of the expression
    std::uint8_t depth = 0;       // operator-stack entries the general loop would need
    std::uint8_t tries = 0;       // failed attempts to decode (references not yet resolved)
    bool usable = false;
    // The commonest forms, an integer variable or one compared with or offset by a constant,
    // are run from here without the walk: `shape` says which (0: walk the tree).
    std::uint8_t shape = 0;
    waddr address = null_addr;    // the variable
    std::int32_t k = 0;           // the constant
};
inline constexpr std::uint32_t fast_slot_count = 8192;   // a power of two
inline constexpr std::uint8_t fast_max_tries = 3;        // failed decodings before a slot gives up
extern fast_slot fast_slots[fast_slot_count];

bool fast_run(const fast_slot& slot, fast_number& out);
bool fast_expression_slow(fast_number& out);

// Evaluates the expression at current through its decoded form. True with the value in `out`
// and current after the expression; false, with nothing changed, when the general evaluator
// must do it.
inline bool fast_expression(fast_number& out) {
    const fast_slot& slot = fast_slots[basicvars.current & (fast_slot_count - 1)];
    if (slot.position == basicvars.current) [[likely]] {
        if (slot.usable) [[likely]]
            return fast_run(slot, out);
        if (slot.tries >= fast_max_tries) return false;   // known not to decode
    }
    return fast_expression_slow(out);
}

// Drops every decoded form.
void forget_fast_forms();

// Called by every store into Basic memory: a write that reaches the program's lines drops the
// decoded forms (the program may be rewriting itself).
extern waddr fast_program_end;   // end of the program's lines while any form is kept, else 0
inline void note_program_write(std::uint32_t address) {
    if (address < fast_program_end) [[unlikely]] forget_fast_forms();
}
