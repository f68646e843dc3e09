// flow_internal.h - helpers shared by the loop and branch statements and the PROC statements.
// Internal to flow.cpp and procedures.cpp; no other module includes it.

#pragma once

#include "core/basicdefs.h"
#include "core/errors.h"
#include "io/keyboard.h"
#include "platform/window_events.h"

// The Escape poll of every statement that loops, jumps or calls. An open window's timer asks
// here, too, for the window to be attended to.
inline void check_escape() {
    if (basicvars.escape_flag | display::window_attention) [[unlikely]]
        poll_escape();
}

// A position read back from a token operand or a heap record: it must lie in the arena, else the
// internal error (the program has been overwritten). Positions from stack entries are checked by
// the stack module's checked_position.
waddr checked_dest(waddr p);

// Called when a PROC, FN or subroutine has ended and the stack is back at its caller's level: an
// ON ERROR LOCAL handler set inside it (without LOCAL ERROR to put the outer one back) would
// otherwise stay set with a stack level inside the finished call, which later calls may cover
// again with entries of other shapes. It goes out of scope with the call instead.
inline void drop_finished_handler() {
    if (basicvars.error_is_local && basicvars.error_handler != 0 && basicvars.error_stack < basicvars.stack_top)
        basicvars.error_handler = 0;
}

// Trace output of a taken jump: the branch (TRACE GOTO) and, when it lands on another line, the
// new line's number (TRACE ON).
void trace_jump(waddr from, waddr to);

// The first end-of-statement byte (0x00, ':' or a mid-line ELSE) at or after token `p`.
waddr statement_end(waddr p);

// The first statement after the end-of-statement byte at `p`: over one ':', and over the end of
// the line to the next line's executable form (tracing its number when `trace` is set).
waddr statement_after(waddr p, bool trace);

// Starts the procedure whose resolved call token is at `token`. Arguments are bound, then the
// PROC block is pushed with the return position: the end of the call statement (`from_on` false,
// which insists that the statement ends after the call) or the statement after the whole ON
// statement (`from_on` true). Leaves current at the procedure's body.
void enter_procedure(waddr token, bool from_on);

// The innermost FN block's payload on the chain of PROC/FN blocks, or 0 when no FN is running.
waddr innermost_fn_block();
