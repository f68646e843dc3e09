// fncall.h - calls of user-defined functions and the binding of PROC/FN parameters.

#pragma once

#include "core/basicdefs.h"

void do_xfunction();   // factor handler of tk_xprocfn
void do_function();    // factor handler of tk_procfn
// Binds the arguments at current (on the '(') to the formals of procfn_info `info`.
void push_parameters(waddr info, waddr name);
