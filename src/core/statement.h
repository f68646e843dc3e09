// statement.h - statement dispatch, the running of programs and immediate lines, and tracing.
// Handlers take no arguments: they start with current at their token and leave it at the end of
// their statement (0x00, ':' or a mid-line ELSE) or at the start of another statement.

#pragma once

#include "core/basicdefs.h"

using handler = void (*)();

void exec_statements(waddr p);
// Runs an FN body from `p` until its '=' has run: false when that has left the result on the stack
// and ended the call; true, with the number in `result`, when the call was entered through its
// decoded form with its frame's top at `frame` (0 for any other call) and the frame is left for
// end_fn_call to remove.
struct fast_number;
bool exec_fnstatements(waddr p, waddr frame, fast_number& result);
void exec_thisline();
void run_program(waddr start);     // start 0: the first program line
// Everything run_program does before the first statement: checks the program, clears variables,
// heap, strings, stack and cached references, and marks the run as going.
void prepare_run();
void next_line();
[[noreturn]] void end_run();
void init_interpreter();
void skip_colon();
bool isateol(waddr p);
void check_ateol();                // "Syntax error" unless current is at the end of a statement
[[noreturn]] void bad_syntax();
[[noreturn]] void bad_token();
void store_value(lvalue destination, std::int32_t value, bool nostring);
void trace_line(std::int32_t lineno);
void trace_proc(waddr name, bool entering);  // name: NUL-terminated name starting with PROC/FN token
void trace_branch(waddr from, waddr to);
// requested by program_control (CHAIN and RUN inside a running program)
// Leaves every PROC and FN being executed and carries on at current in the innermost run or
// immediate line, as if the statement there had been reached directly.
[[noreturn]] void carry_on_run();
