// stack.h - the Basic stack: operand items and control blocks, growing down from HIMEM.
// Every control push is checked against heap_limit; errors cut the stack back through reset_stack().

#pragma once

#include "core/basicdefs.h"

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

waddr make_opstack();
waddr make_restart(std::uint32_t id);

void push_proc(waddr name, std::int32_t parm_count);
void push_fn(waddr name, std::int32_t parm_count);
call_block pop_proc();
call_block pop_fn();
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

void save_int(lvalue where, std::int32_t old);
void save_float(lvalue where, double old);
void save_string(lvalue where, std::int32_t length, waddr text);
void save_array(lvalue where);
void save_retint(lvalue caller, lvalue formal, std::int32_t old);
void save_retfloat(lvalue caller, lvalue formal, double old);
void save_retstring(lvalue caller, lvalue formal, std::int32_t length, waddr text);
void restore(int n);
void restore_retparm(int n);
void restore_parameters(int n);

waddr alloc_stackmem(std::uint32_t size);      // 0 when it does not fit
waddr alloc_stackstrmem(std::uint32_t size);
void free_stackmem();

void discard(stack_item_kind kind);
void empty_stack(stack_item_kind kind);
void reset_stack(waddr level);
