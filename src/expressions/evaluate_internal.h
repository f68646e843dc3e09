// evaluate_internal.h - what the evaluator's precedence loop and its operator routines share:
// the routine table, the operand kinds it is indexed by, and the type-error helpers.

#pragma once

#include <array>

#include "core/basicdefs.h"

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

// The type error that fits an operand of `kind` where a number (a string) was needed.
[[noreturn]] void want_number_for(std::int32_t kind);
[[noreturn]] void want_string_for(std::int32_t kind);
