// stack.h - the Basic stack: operand items and control blocks, growing down from HIMEM.
// Every control push is checked against heap_limit; errors cut the stack back through reset_stack().

#pragma once

#include <cstring>

#include "core/basicdefs.h"

// Entry layouts. An entry is addressed by its kind word; every field below is an offset from it,
// 32-bit little-endian unless said otherwise. `proc_block` and `gosub_block` point at the payload
// (entry + 4), and the `cb_` and `gb_` offsets count from there.
// Statement code that reads an entry in place must treat the positions and addresses in it as
// untrusted (a program can poke the stack): check them with `checked_position` and friends.
constexpr std::uint32_t item_payload = 4;
constexpr std::uint32_t while_cond = 4, while_body = 8, while_size = 12;
constexpr std::uint32_t repeat_body = 4, repeat_size = 8;
// FOR: simple flag, lvalue type and address of the control variable, body position, then the
// limit and step (int32 at the start of an 8-byte slot for item_intfor, double for item_floatfor).
constexpr std::uint32_t for_simple = 4, for_type = 8, for_address = 12, for_body = 16, for_limit = 20,
                        for_step = 28, for_size = 36;
// PROC/FN call blocks (offsets from the payload, i.e. from proc_block): previous block, return
// position, parameter count, name; an FN block then holds operator_top, operator_limit and
// local_restart of the caller.
constexpr std::uint32_t cb_last = 0, cb_return = 4, cb_parmcount = 8, cb_name = 12,
                        cb_optop = 16, cb_oplimit = 20, cb_restart = 24;
constexpr std::uint32_t gb_last = 0, gb_return = 4, gosub_size = 12;   // gosub_size: the whole entry
constexpr std::uint32_t opstack_words = 20, opstack_size = 4 + 4 * opstack_words;

struct call_block {
    waddr last_block;
    waddr return_pos;
    std::int32_t parm_count;
    waddr name;
};
struct gosub_record {
    waddr last_block;
    waddr return_pos;
};
struct error_save {
    bool is_local;
    waddr handler;
    waddr stack_level;
};
struct string_value {   // a string_descriptor taken off the stack
    std::int32_t length;
    waddr text;
};

void init_stack();
void clear_stack();
inline waddr get_stacktop() { return basicvars.stack_top; }
inline waddr get_safestack() { return basicvars.safe_stack; }
inline stack_item_kind get_topitem() { return stack_item_kind(gets32(basicvars.stack_top)); }
bool safestack();

void push_int(std::int32_t value);
void push_float(double value);
void push_string(std::int32_t length, waddr text);
void push_dolstring(std::int32_t length, waddr text);
void push_strtemp(std::int32_t length, waddr text);
void push_array(waddr descriptor, std::int32_t vartype);
void push_arraytemp(waddr descriptor, std::int32_t vartype);
std::int32_t pop_int();
double pop_float();
string_value pop_string();
waddr pop_array();
void pop_arraytemp(waddr destination);

waddr make_opstack();                  // address of the 20-word block (the first word is its base)
waddr make_restart(std::uint32_t id);   // address of the id word of a new item_restart

void push_proc(waddr name, std::int32_t parm_count);
void push_fn(waddr name, std::int32_t parm_count);
// What an FN call wrote on the stack: its block, operator stack and resumption context, as
// push_fn, make_opstack and make_restart would leave them. Its end compares the stack with it.
struct fn_frame {
    waddr top = null_addr;   // the stack top after the frame: the resumption context's entry
    std::uint32_t restart_id = 0;
    std::uint32_t image[8];  // the block's words from its kind word on, as written
    waddr last_block() const { return image[1]; }
    waddr return_position() const { return image[2]; }
    std::uint32_t parm_count() const { return image[3]; }
    waddr name() const { return image[4]; }
};
// The whole entry of an FN call in one step: the call block, a fresh operator stack and the
// resumption context `restart_id`, as push_fn, make_opstack and make_restart would leave them,
// described in `frame`. Returns the context's address (make_restart's), or 0 with nothing pushed
// when the room is short, so that the caller takes the step by step way and fails where it would.
waddr push_fn_frame(waddr name, std::int32_t parm_count, std::uint32_t restart_id, fn_frame& frame);
// The sizes of an FN call's block entry and of the resumption context's entry, and the room
// push_fn_frame needs.
constexpr std::uint32_t fn_entry_size = 32, restart_entry_size = 8;
constexpr std::uint32_t fn_frame_room = fn_entry_size + opstack_size + 160;
// The end of a call while nothing else lies above its frame and the frame is word for word what
// was written: removes it and restores the formals, as pop_fn_call and restore_parameters would,
// and returns true; false, with nothing changed, when pop_fn_call or the general way must do it.
bool pop_fn_known(const fn_frame& frame);
call_block pop_proc();
call_block pop_fn();
// The usual end of an FN call in one step: when nothing but the call's own context and operator
// stack lies above its block (the innermost call), removes all three as empty_stack and pop_fn
// would and returns true; false, with nothing changed, when the general way must do it. The
// formals' saves are left for restore_parameters.
bool pop_fn_call(call_block& back);
// The same for a PROC call whose block is on top of the stack.
bool pop_proc_frame(call_block& back);
waddr push_gosub();
gosub_record pop_gosub();

void push_while(waddr condition);
void push_repeat();
void push_intfor(std::int32_t type, waddr address, waddr body, std::int32_t limit, std::int32_t step,
                 bool simple);
void push_floatfor(std::int32_t type, waddr address, waddr body, double limit, double step, bool simple);
waddr get_while();
waddr get_repeat();
waddr get_for();
void pop_while();
void pop_repeat();
void pop_for();

void push_error(bool is_local, waddr handler, waddr stack_level);
error_save pop_error();
void push_data(waddr pointer);
waddr pop_data();

// A LOCAL save entry: kind, lvalue type, address, then the old value in an 8-byte slot.
constexpr std::uint32_t local_entry_size = 20;
constexpr std::uint32_t proc_entry_size = 20;   // a PROC block with its kind word
[[noreturn]] void stack_full();
// True when `bytes` more can be pushed (grow's check).
inline bool stack_room(std::uint32_t bytes) {
    return std::uint64_t(basicvars.stack_top) >= std::uint64_t(basicvars.heap_limit) + bytes;
}
// Pushes a save entry of a plain variable without the room check: for callers that checked
// stack_room for all they push.
inline void save_plain_unchecked(std::int32_t type, waddr address, std::uint32_t low, std::uint32_t high) {
    waddr e = basicvars.stack_top - local_entry_size;
    basicvars.stack_top = e;
    std::uint8_t* p = basicvars.memory + e;
    auto word = [p](std::uint32_t offset, std::uint32_t v) { std::memcpy(p + offset, &v, 4); };
    word(0, std::uint32_t(item_local));
    word(4, std::uint32_t(type));
    word(8, address);
    word(12, low);
    word(16, high);
}
inline void save_int(lvalue where, std::int32_t old) {
    if (!stack_room(local_entry_size)) [[unlikely]]
        stack_full();
    save_plain_unchecked(where.type, where.address, std::uint32_t(old), 0);
}
inline void save_float(lvalue where, double old) {
    if (!stack_room(local_entry_size)) [[unlikely]]
        stack_full();
    std::uint32_t words[2];
    std::memcpy(words, &old, 8);
    save_plain_unchecked(where.type, where.address, words[0], words[1]);
}
void save_string(lvalue where, std::int32_t length, waddr text);
void save_array(lvalue where);
void save_retint(lvalue caller, lvalue formal, std::int32_t old);
void save_retfloat(lvalue caller, lvalue formal, double old);
void save_retstring(lvalue caller, lvalue formal, std::int32_t length, waddr text);
void restore(int n);
void restore_retparm(int n);
void restore_parameters(int n);
// Restores up to `n` LOCAL saves of plain integer and float variables from the top, stopping at
// anything else; returns how many it restored.
int restore_plain_locals(int n);
// The usual end of a PROC call: restores the plain LOCAL saves above the innermost call's block
// (as restore_plain_locals would), removes the block as pop_proc_frame would, and restores the
// plain saves of its parameters. Returns how many parameter saves are left for restore_parameters,
// or -1 when the innermost call is not a PROC block on top of its LOCALs: then the general way
// must end the call, and the plain LOCALs restored already are those it would restore first.
int end_proc_call(call_block& back);

waddr alloc_stackmem(std::uint32_t size);      // 0 when it does not fit
waddr alloc_stackstrmem(std::uint32_t size);
void free_stackmem();

void discard(stack_item_kind kind);
void empty_stack(stack_item_kind kind);
void reset_stack(waddr level);
// Before an immediate line: drops whatever an earlier line left above the prompt's expression
// level (an untrapped error, END inside a PROC) without restoring anything, so LOCAL variables
// keep the values they had; gives back the strings those entries owned while the heap is still
// the one they came from. Never raises.
void abandon_stack();

// A position read back from the stack (a loop body, a return position), checked to lie in the
// arena so that it can be executed; raises the internal error naming `stack` otherwise.
waddr checked_position(waddr p);
// The address of a variable-type lvalue read back from the stack, checked to hold `size` bytes in
// the workspace or the static variables.
waddr checked_varaddr(waddr p, std::uint32_t size);
// The removal of a PRIVATE variable's save entry (private_vars.cpp): keeps the variable's value
// for the routine's next call and puts back the outer value (`low`, `high`: the saved 8 bytes).
void restore_private(std::int32_t type, std::uint32_t index, std::uint32_t low, std::uint32_t high);
