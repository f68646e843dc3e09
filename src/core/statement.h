// statement.h - statement dispatch, the running of programs and immediate lines, and tracing.
// Handlers take no arguments: they start with current at their token and leave it at the end of
// their statement (0x00, ':' or a mid-line ELSE) or at the start of another statement.

#pragma once

#include "core/basicdefs.h"

using handler = void (*)();

void exec_statements(waddr p);
void exec_fnstatements(waddr p);   // returns when a '=' has left the FN result on the stack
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
