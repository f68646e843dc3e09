// statements.h - the statement handlers of loops, branches, procedures, data and the other
// statements. Split by concern over flow.cpp (loops and branches), procedures.cpp
// (PROC, FN, LOCAL), program_control.cpp (RUN, CHAIN, ERROR, TRACE, OSCLI...) and
// data.cpp (DIM, DATA, READ, RESTORE, SWAP).

#pragma once

#include "core/basicdefs.h"

// loops and branches
void exec_for();
void exec_next();
void exec_repeat();
void exec_until();
void exec_while();
void exec_endwhile();
void exec_xif();
void exec_blockif();
void exec_singlif();
void exec_xelse();
void exec_xlhelse();
void exec_elsewhen();
void exec_endifcase();
void exec_xcase();
void exec_case();
void exec_xwhen();
void exec_goto();
void exec_gosub();
void exec_return();
void exec_on();
waddr set_linedest(waddr token);
// The rest of a NEXT's list from the ',' at p (the loops after one that EXIT FOR left).
void next_from_list(waddr comma);
// A statement starting with an unresolved variable: EXIT ..., PRIVATE ..., else an assignment.
void exec_variable_statement();
// True when the token at p is the unresolved variable EXIT (a FOR, REPEAT or WHILE after it is
// an EXIT's, not a loop's).
bool is_exit_word(waddr p);
// PRIVATE: entered with current on the first variable of its list; `token` is the word PRIVATE.
void exec_private(waddr token);
// procedures and functions
void exec_xproc();
void exec_proc();
void exec_endproc();
void exec_fnreturn();
// '=' ending a function entered through its decoded call, whose frame, with its block's payload
// at `block`, is on top of the stack: a number is evaluated into `out` and true returned, with the
// frame left for end_fn_call to remove; anything else ends the call as exec_fnreturn does.
struct fast_number;
struct fn_frame;
bool fn_return_value(waddr block, fast_number& out);
// The rest of that '=': the frame removed (compared with what was written, else the general way),
// the value pushed, and current back after the call.
void end_fn_call(const fn_frame& frame, const fast_number& value);
void exec_def();
void exec_local();
// other statements
void exec_chain();
void exec_run();
void exec_clear();
void exec_end();
void exec_stop();
void exec_quit();
void exec_library();
void exec_overlay();
void exec_oscli();
void exec_oscmd();
void exec_call();
void exec_sys();
void exec_error();
void exec_onerror();
void exec_report();
void exec_wait();
void exec_trace();
void exec_assembler();
void exec_asmend();
// data
void exec_dim();
void exec_data();
void exec_read();
void exec_restore();
void exec_swap();
