// evaluate.h - the expression evaluator: operand handlers by token, the precedence loop and the
// operators over integers, floats, strings and whole arrays. Results are left on the Basic stack.

#pragma once

#include "core/basicdefs.h"

void expression();            // evaluates one expression at current and pushes its result
void factor();                // evaluates one operand
std::int32_t eval_integer();  // expression as an integer ("Type mismatch: number wanted")
std::int32_t eval_intfactor();
double eval_float();          // expression as a float (integers converted)
void init_expressions();
void reset_opstack();
[[noreturn]] void want_number();
[[noreturn]] void want_string();
[[noreturn]] void want_array();
[[noreturn]] void eval_badcall();
bool check_arrays(waddr a, waddr b);   // same dimensions
// Converts a float to a 32-bit integer by the dialect's rule: the fraction is discarded (towards
// zero); a value outside the 32-bit range, and a NaN, give -2147483648. No error is raised. The
// one place that turns floats into integers.
std::int32_t to_int(double value);
