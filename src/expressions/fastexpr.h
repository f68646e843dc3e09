// fastexpr.h - pre-decoded forms of the numeric expressions in program lines.
//
// The first time an expression in a program line is evaluated after its references have been
// resolved, it is decoded once into a small typed tree kept in host memory outside the
// workspace, keyed by its position; later evaluations walk the tree with the values in C++
// locals instead of re-reading the tokens and going through the Basic stack. Only numeric
// expressions without side effects are decoded (constants, variables, elements of
// one- and two-dimensional arrays, indirection reads, the arithmetic, comparison and logical operators
// and a few pure functions); anything else, and any case the tree is unsure of, falls back to
// the general evaluator, which then gives the exact result or error.
//
// The forms are dropped whenever the program's bytes or its variables may have changed:
// editing, loading, NEW, OLD, CHAIN, RUN, CLEAR, and any write by indirection into the program.

#pragma once

#include "core/basicdefs.h"
#include "program/tokens.h"

// Set from the environment variable TOLVAN_GENERAL_PATH (any value) at start-up: no form is ever
// decoded, so every expression, assignment and call takes the general path. For checking the
// decoded forms against the general path (tests/tools/differential.py); never set otherwise.
extern const bool general_path_only;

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
// The short forms (fast_slot::shape), in order: the variable, and the variable with the constant
// added, subtracted, ANDed, compared by =, >, <, >=, <=, <>, or MOD the constant; then the
// variable compared by =, <>, >, <, >=, <= with a second integer variable (whose address is in k).
enum fast_shape : std::uint8_t { sh_walk, sh_iload, sh_iaddk, sh_isubk, sh_iandk, sh_ieqk, sh_igtk, sh_iltk,
                                 sh_igek, sh_ilek, sh_inek, sh_imodk, sh_ieqv, sh_inev, sh_igtv, sh_iltv,
                                 sh_igev, sh_ilev };

// Runs a short form where it is wanted, so that each caller's branch on the shape learns the
// shapes that caller sees.
[[gnu::always_inline]] inline void fast_short(const fast_slot& slot, fast_number& out) {
    std::int32_t v = gets32(slot.address), k = slot.k, r;
    auto sum = [](std::int32_t a, std::int32_t b) { return std::int32_t(std::uint32_t(a) + std::uint32_t(b)); };
    switch (slot.shape) {
    case sh_iload: r = v; break;
    case sh_iaddk: r = sum(v, k); break;
    case sh_isubk: r = std::int32_t(std::uint32_t(v) - std::uint32_t(k)); break;
    case sh_iandk: r = v & k; break;
    case sh_ieqk: r = v == k ? -1 : 0; break;
    case sh_igtk: r = v > k ? -1 : 0; break;
    case sh_iltk: r = v < k ? -1 : 0; break;
    case sh_igek: r = v >= k ? -1 : 0; break;
    case sh_inek: r = v != k ? -1 : 0; break;
    case sh_imodk: r = v % k; break;   // k is neither 0 nor -1
    case sh_ieqv: r = v == gets32(waddr(k)) ? -1 : 0; break;
    case sh_inev: r = v != gets32(waddr(k)) ? -1 : 0; break;
    case sh_igtv: r = v > gets32(waddr(k)) ? -1 : 0; break;
    case sh_iltv: r = v < gets32(waddr(k)) ? -1 : 0; break;
    case sh_igev: r = v >= gets32(waddr(k)) ? -1 : 0; break;
    case sh_ilev: r = v <= gets32(waddr(k)) ? -1 : 0; break;
    default: r = v <= k ? -1 : 0; break;
    }
    out.is_int = true;
    out.i = r;
    basicvars.current = slot.position + slot.length;
}

[[gnu::always_inline]] inline bool fast_expression(fast_number& out) {
    const fast_slot& slot = fast_slots[basicvars.current & (fast_slot_count - 1)];
    if (slot.position == basicvars.current) [[likely]] {
        if (slot.shape != sh_walk) [[likely]] {
            fast_short(slot, out);
            return true;
        }
        if (slot.usable) [[likely]]
            return fast_run(slot, out);
        if (slot.tries >= fast_max_tries) return false;   // known not to decode
    }
    return fast_expression_slow(out);
}

// Assignments with '=', += or -= to a plain numeric variable (@%, A%..Z%, a resolved integer or
// float variable) decoded whole, keyed by the statement's position: the variable's address, the
// decoded value, and the position after the statement (past its ':'), whose end was checked when
// it was decoded.
struct fast_assignment_form {
    waddr position = null_addr;
    waddr next = null_addr;       // past a ':', or where the end of the line or an ELSE leads
    waddr eol = null_addr;        // in the last two cases, the statement's end, where TRACE goes on
    waddr target = null_addr;
    waddr source = null_addr;     // the variable read by the shapes below
    std::int32_t k = 0;           // the constant of fast_assign_shift
    waddr source2 = null_addr;    // fast_assign_pair: the right operand's variable and constant
    std::int32_t k2 = 0;
    std::uint32_t root = 0;
    std::uint8_t kind = 0;    // what the statement does; 0 while it is not decoded
    std::uint8_t depth = 0;   // as in fast_slot
    std::uint8_t tries = 0;
    std::uint8_t left = 0, right = 0, pair_op = 0;   // the pairs: the operands' kinds, the operator
    double f = 0.0, f2 = 0.0;     // fast_assign_float_pair: the operands' constants
};
inline constexpr std::uint32_t fast_assignment_count = 4096;   // a power of two
inline constexpr std::uint32_t fast_trace_steps = trace_lines | trace_branches;   // TRACE ON and TRACE GOTO
extern fast_assignment_form fast_assignments[fast_assignment_count];

// The kind of the commonest shape, `V%=W%+k` (with `V%=W%`, `V%=W%-k`, `V%+=k` and `V%-=k`):
// the integer target gets the integer source plus a constant, wrapping.
inline constexpr std::uint8_t fast_assign_shift = 0xff;
// `V%=a OP b`, OP one of + - AND OR, each operand a variable, a constant, or a variable plus or
// ANDed with a constant.
inline constexpr std::uint8_t fast_assign_pair = 0xfe;
// `V=a OP b` for a float variable, OP one of + - *, each operand a float variable, a float
// constant, or an integer variable.
inline constexpr std::uint8_t fast_assign_float_pair = 0xfd;

bool run_fast_assignment(const fast_assignment_form& form);
void run_fast_pair(const fast_assignment_form& form);
void run_fast_float_pair(const fast_assignment_form& form);
bool fast_assignment_slow();

// Runs the assignment statement at current through its decoded form. True when done, with
// current after the statement; false, with nothing changed, when the general path must do it.
inline bool fast_assignment() {
    const fast_assignment_form& form = fast_assignments[basicvars.current & (fast_assignment_count - 1)];
    if (form.position == basicvars.current) [[likely]] {
        if (form.kind == fast_assign_shift) {
            put32(form.target, get32(form.source) + std::uint32_t(form.k));
            basicvars.current = form.eol != null_addr && (basicvars.trace_flags & fast_trace_steps) ? form.eol : form.next;
            return true;
        }
        if (form.kind == fast_assign_pair) {
            run_fast_pair(form);
            return true;
        }
        if (form.kind == fast_assign_float_pair) {
            run_fast_float_pair(form);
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
    if (slot.position == basicvars.current) [[likely]] {
        if (slot.shape != sh_walk) [[likely]] {
            fast_number n;
            fast_short(slot, n);
            return n.i != 0;
        }
        if (slot.usable && slot.pure) return fast_truth(slot);
    }
    return fast_condition_slow();
}

// The single-line IF whose token is at `token`, when its condition has a short form and its
// branch goes to a statement (not a line number) with no TRACE of lines or branches: true with
// current at the branch taken; false, with nothing changed, for the IF statement's other ways.
[[gnu::always_inline]] inline bool fast_singlif(waddr token) {
    const fast_slot& slot = fast_slots[(token + 5) & (fast_slot_count - 1)];
    if (slot.position != token + 5 || slot.shape == sh_walk) return false;
    fast_number truth;
    fast_short(slot, truth);
    const waddr field = truth.i != 0 ? token + 1 : token + 3;
    const waddr dest = field + get16(field);
    if (!in_arena(dest, 1) || byte_at(dest) == tk_linenum || byte_at(dest) == tk_xlinenum ||
        (basicvars.trace_flags & fast_trace_steps)) [[unlikely]] {
        basicvars.current = token;
        return false;
    }
    basicvars.current = dest;
    return true;
}

// Drops every decoded form.
void forget_fast_forms();
// Drops the decoded PROC calls (procedures.cpp); forget_fast_forms does it too.
void forget_call_forms();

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
