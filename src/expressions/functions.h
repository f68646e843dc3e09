// functions.h - the built-in functions and pseudo-variables, dispatched from the evaluator.
// Each handler starts at its token and pushes one result.

#pragma once

#include "core/basicdefs.h"

void exec_function();   // the 0xff prefix: dispatch on the second byte
void init_functions();
// keyword tokens that also act as functions
void fn_mod();
void fn_beat();
void fn_colour();
void fn_dim();
void fn_end();
void fn_false();
void fn_mode();
void fn_not();
void fn_quit();
void fn_tint();
void fn_top();
void fn_trace();
void fn_true();
void fn_vdu();
void fn_width();
std::uint32_t nextrandom();
double randomfraction();
