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
    bool pure = false;            // the tree has no effects: walking it twice is walking it once
};
inline constexpr std::uint32_t fast_slot_count = 8192;   // a power of two
extern fast_slot fast_slots[fast_slot_count];

bool fast_run(const fast_slot& slot, fast_number& out);
bool fast_expression_slow(fast_number& out);

// Evaluates the expression at current through its decoded form. True with the value in `out`
// and current after the expression; false, with nothing changed, when the general evaluator
// must do it.
inline bool fast_expression(fast_number& out) {
    const fast_slot& slot = fast_slots[basicvars.current & (fast_slot_count - 1)];
    if (slot.position == basicvars.current && slot.usable) [[likely]]
        return fast_run(slot, out);
    return fast_expression_slow(out);
}

// Assignments with '=', += or -= to a plain numeric variable (@%, A%..Z%, a resolved integer or
// float variable) decoded whole, keyed by the statement's position: the variable's address, the
// decoded value, and the position after the statement (past its ':'), whose end was checked when
// it was decoded.
struct fast_assignment_form {
    waddr position = null_addr;
    waddr next = null_addr;
    waddr target = null_addr;
    waddr source = null_addr;     // the variable read by the shapes below
    std::int32_t k = 0;           // the constant of fast_assign_shift
    std::uint32_t root = 0;
    std::uint8_t kind = 0;    // what the statement does; 0 while it is not decoded
    std::uint8_t depth = 0;   // as in fast_slot
    std::uint8_t tries = 0;
};
inline constexpr std::uint32_t fast_assignment_count = 4096;   // a power of two
extern fast_assignment_form fast_assignments[fast_assignment_count];

// The kind of the commonest shape, `V%=W%+k` (with `V%=W%`, `V%=W%-k`, `V%+=k` and `V%-=k`):
// the integer target gets the integer source plus a constant, wrapping.
inline constexpr std::uint8_t fast_assign_shift = 0xff;

bool run_fast_assignment(const fast_assignment_form& form);
bool fast_assignment_slow();

// Runs the assignment statement at current through its decoded form. True when done, with
// current after the statement; false, with nothing changed, when the general path must do it.
inline bool fast_assignment() {
    const fast_assignment_form& form = fast_assignments[basicvars.current & (fast_assignment_count - 1)];
    if (form.position == basicvars.current) [[likely]] {
        if (form.kind == fast_assign_shift) {
            put32(form.target, get32(form.source) + std::uint32_t(form.k));
            basicvars.current = form.next;
            return true;
        }
        if (form.kind != 0) return run_fast_assignment(form);
    }
    return fast_assignment_slow();
}

// The value of the expression at `position` when it is a number written out (a constant, or a
// negated one), with `end` the position after it; false otherwise.
bool fast_constant(waddr position, fast_number& value, waddr& end);

// Counts every dropping of the decoded forms, so that other caches built from the program's bytes
// can tell that theirs are gone too; keep_fast_forms() says such a cache has been built.
extern std::uint32_t fast_generation;
void keep_fast_forms();

// The truth of the condition (IF, UNTIL, WHILE) at current through its decoded form: 1 or 0, with
// current after it, as a number is true when it is not 0 (a float truncated toward zero); -1, with
// nothing changed, when the general evaluator must do it.
int fast_truth(const fast_slot& slot);
int fast_condition_slow();
inline int fast_condition() {
    const fast_slot& slot = fast_slots[basicvars.current & (fast_slot_count - 1)];
    if (slot.position == basicvars.current && slot.usable && slot.pure) [[likely]]
        return fast_truth(slot);
    return fast_condition_slow();
}

// Drops every decoded form.
void forget_fast_forms();

// The decoded forms keep checked views of the one-dimensional arrays they use (where the elements
// are, how many), each valid while this count is what it was when the view was taken and the
// array's record still holds the same descriptor. Anything that may write a descriptor other
// than through a record bumps it: every store by indirection, making or moving an array.
extern std::uint64_t array_generation;
inline void note_array_change() { ++array_generation; }

// Called by every store by indirection into Basic memory: a write that reaches the program's
// lines drops the decoded forms (the program may be rewriting itself); any may reach an array's
// descriptor.
extern waddr fast_program_end;   // end of the program's lines while any form is kept, else 0
inline void note_program_write(std::uint32_t address) {
    note_array_change();
    if (address < fast_program_end) [[unlikely]] forget_fast_forms();
}

// Runs the statement at current when it is `name(subscript) = value` (or += or -=) on a
// one-dimensional integer or float array and its decoded form applies: true with current at the
// end of the statement; false, with nothing changed, when the caller must run it.
bool fast_element_store();
