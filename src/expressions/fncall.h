// fncall.h - calls of user-defined functions and the binding of PROC/FN parameters.
// Also resolves PROC/FN call tokens for the PROC statements, which share the binding.

#pragma once

#include <string>

#include "core/basicdefs.h"

void do_xfunction();  // factor handler of tk_xprocfn
void do_function();   // factor handler of tk_procfn
// The expression at current when it is one FN call, or two joined by one binary operator, the
// calls compiled: evaluated as general_expression would, and 1 with the result on the stack, or 2
// with the integer result taken off into `out`; 0, with nothing done, otherwise. For the '=' of an FN
// whose frame is on top of the stack.
struct fast_number;
int fn_pair_expression(fast_number& out);
// Binds the arguments at current (on the '(') to the formals of procfn_info `info`.
void push_parameters(waddr info, waddr name);

// Calls through compiled frames. The first call at a PROC or FN call token compiles its site;
// later calls check the definition's records, evaluate the arguments and write the saves of all
// the formals with one room check. What the call's block needs when it is entered that way:
struct frame_entry {
    waddr name;         // the definition's name
    waddr body;         // its first statement
    waddr after;        // after the call's ')': where current is left
    std::uint32_t count;   // its formals
};
enum class frame_result {
    general,   // nothing done, current at the token: the general way makes the call
    entered,   // the formals are bound and the room for the block is checked: push it
    bound,     // the formals were bound by the general binding: push the block the general way
};
frame_result enter_frame(waddr token, bool is_fn, frame_entry& entry);
// Drops every compiled site (with the decoded forms, or when their slots are used up).
void forget_frames();

// Resolves the tk_xprocfn call at `token` (a FN call when `is_fn`, else a PROC call): finds the
// definition, rewrites the token as tk_procfn and checks that an argument list is given exactly
// when the definition has formals. Returns the definition's variable record.
waddr resolve_procfn(waddr token, bool is_fn);
// The variable record cached in the resolved call at `token`, checked (it must be a PROC or FN
// record as asked, with its procfn_info inside the arena).
waddr procfn_record(waddr token, bool is_fn);
// The name of a PROC/FN record's name text (token byte first) as the user writes it: "PROCfoo".
std::string procfn_display(waddr name);
