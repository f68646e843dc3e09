// evaluate_internal.h - what the evaluator's precedence loop and its operator routines share:
// the routine table, the operand kinds it is indexed by, and the type-error helpers.

#pragma once

#include <array>
#include <cmath>

#include "core/basicdefs.h"
#include "core/errors.h"
#include "program/tokens.h"

// Operator indexes: the low byte of an optable entry and the row of opfunctions.
constexpr int op_plus = 1, op_minus = 2, op_mul = 3, op_matmul = 4, op_div = 5, op_intdiv = 6,
              op_mod = 7, op_pow = 8, op_lsl = 9, op_lsr = 10, op_asr = 11, op_eq = 12, op_ne = 13,
              op_gt = 14, op_lt = 15, op_ge = 16, op_le = 17, op_and = 18, op_or = 19, op_eor = 20;
constexpr int operator_count = 21;
constexpr int operand_kinds = 12;   // item_bottom .. item_strarraytemp

using operator_routine = void (*)();

// opfunctions[operator index][kind of the right operand]. Contract of every cell: the right
// operand is the top item and the left operand lies beneath it; both are replaced by the result;
// failures go through error() only and leave the operands for the unwinding to discard.
extern const std::array<std::array<operator_routine, operand_kinds>, operator_count> opfunctions;

// factor_table[first byte of an operand]: evaluates one operand at current, pushes it and leaves
// current after it.
extern const std::array<operator_routine, 256> factor_table;

// "@" and a system variable's name (@dir$, @tmp$, @usr$, @cmd$, @lib$): pushes its value
// (system_vars.cpp).
void do_system_variable();

// The type error that fits an operand of `kind` where a number (a string) was needed.
[[noreturn]] void want_number_for(std::int32_t kind);
[[noreturn]] void want_string_for(std::int32_t kind);

// ---- optable: priority * 256 + operator index for every binary operator token, else 0 ----
constexpr std::uint32_t op_entry(std::uint32_t priority, std::uint32_t index) { return priority << 8 | index; }
constexpr std::uint32_t priority_of(std::uint32_t entry) { return entry >> 8; }
constexpr std::uint32_t compare_priority = 4;   // comparisons and shifts: they do not chain

inline constexpr auto optable = [] {
    std::array<std::uint32_t, 256> t{};
    t['^'] = op_entry(7, op_pow);
    t['*'] = op_entry(6, op_mul);
    t['/'] = op_entry(6, op_div);
    t['.'] = op_entry(6, op_matmul);
    t[tk_div] = op_entry(6, op_intdiv);
    t[tk_mod] = op_entry(6, op_mod);
    t['+'] = op_entry(5, op_plus);
    t['-'] = op_entry(5, op_minus);
    t['='] = op_entry(4, op_eq);
    t[tk_ne] = op_entry(4, op_ne);
    t['>'] = op_entry(4, op_gt);
    t['<'] = op_entry(4, op_lt);
    t[tk_ge] = op_entry(4, op_ge);
    t[tk_le] = op_entry(4, op_le);
    t[tk_lsl] = op_entry(4, op_lsl);
    t[tk_lsr] = op_entry(4, op_lsr);
    t[tk_asr] = op_entry(4, op_asr);
    t[tk_and] = op_entry(3, op_and);
    t[tk_or] = op_entry(2, op_or);
    t[tk_eor] = op_entry(2, op_eor);
    return t;
}();

// ---- integer arithmetic by the dialect's rules, shared by the operators and the fast forms ----

inline std::int32_t wrap_add(std::int32_t l, std::int32_t r) { return std::int32_t(std::uint32_t(l) + std::uint32_t(r)); }
inline std::int32_t wrap_sub(std::int32_t l, std::int32_t r) { return std::int32_t(std::uint32_t(l) - std::uint32_t(r)); }

// Integer product: small operands directly, others checked against the 32-bit range.
inline std::int32_t checked_mul(std::int32_t l, std::int32_t r) {
    if (std::uint32_t(l) <= 32767 && std::uint32_t(r) <= 32767) return l * r;
    double product = double(l) * double(r);
    if (std::fabs(product) > 2147483647.0) error(err_range);
    return std::int32_t(product);
}

inline std::int32_t checked_divisor(std::int32_t r) {
    if (r == 0) error(err_divzero);
    return r;
}

inline std::int32_t int_quotient(std::int32_t l, std::int32_t r) {
    checked_divisor(r);
    if (l == INT32_MIN && r == -1) error(err_floatexcept);
    return l / r;
}

inline std::int32_t int_remainder(std::int32_t l, std::int32_t r) {
    checked_divisor(r);
    if (l == INT32_MIN && r == -1) error(err_floatexcept);
    return l % r;
}

