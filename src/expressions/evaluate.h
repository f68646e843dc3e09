// evaluate.h - the expression evaluator: operand handlers by token, the precedence loop and the
// operators over integers, floats, strings and whole arrays. Results are left on the Basic stack.

#pragma once

#include "core/basicdefs.h"

// All of these read the executable form at current and leave current on the first token that
// is not part of what they evaluated; they fail only through error().
void expression();            // one expression: pushes its result as one operand item
void general_expression();    // the same without trying the decoded form (fastexpr.h) first
void factor();                // one operand, no binary operators ("Syntax error in expression")
// For an FN body's '=' whose expression is two FN calls joined by an operator (fncall.cpp): whether
// the byte `b` is a binary operator; that operator applied to the two operands on top of the stack,
// as the expression loop applies it; and what the FN factor does to the operands on the stack
// before its call.
bool binary_operator(std::uint8_t b);
void apply_binary(std::uint8_t b);
void pin_operands();
std::int32_t eval_integer();  // an expression as an integer, a float truncated by to_int
std::int32_t eval_intfactor();   // the same for one operand
// Both fail with "Type mismatch: number wanted" for a string or an array.

// Pops the top item as an integer: an integer as it is, a float truncated by to_int; any other
// item fails with "Type mismatch: number wanted".
std::int32_t pop_anyint();

void init_expressions();      // a fresh operator stack on the Basic stack, and init_functions()
void reset_opstack();         // empties the current operator stack (after a trapped error)
// The type error that fits the item on top of the Basic stack: a string where a number is
// wanted, a number where a string is wanted, any array where neither will do, and so on.
[[noreturn]] void want_number();
[[noreturn]] void want_string();
[[noreturn]] void want_array();
[[noreturn]] void eval_badcall();      // the internal error of an impossible operator cell
bool check_arrays(waddr a, waddr b);   // two array descriptors of the same dimensions and sizes
// Converts a float to a 32-bit integer by the dialect's rule: the fraction is discarded (towards
// zero); a value outside -2147483648..2147483647 (once truncated), and a NaN, fail with "Number
// is out of range". The one place that turns floats into integers.
std::int32_t to_int(double value);
