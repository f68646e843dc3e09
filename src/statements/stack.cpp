// stack.cpp - placeholder: raises "Unsupported" until the module is written.
// Replaced wholesale by the module's owner.

#include "statements/stack.h"
#include "core/errors.h"

void init_stack() {}
void clear_stack() {}
bool safestack() { error(err_unsupstate); }
void push_int(std::int32_t) { error(err_unsupstate); }
void push_float(double) { error(err_unsupstate); }
void push_string(std::int32_t, waddr) { error(err_unsupstate); }
void push_dolstring(std::int32_t, waddr) { error(err_unsupstate); }
void push_strtemp(std::int32_t, waddr) { error(err_unsupstate); }
void push_array(waddr, std::int32_t) { error(err_unsupstate); }
void push_arraytemp(waddr, std::int32_t) { error(err_unsupstate); }
std::int32_t pop_int() { error(err_unsupstate); }
double pop_float() { error(err_unsupstate); }
string_value pop_string() { error(err_unsupstate); }
waddr pop_array() { error(err_unsupstate); }
void pop_arraytemp(waddr) { error(err_unsupstate); }
waddr make_opstack() { error(err_unsupstate); }
waddr make_restart(std::uint32_t) { error(err_unsupstate); }
void push_proc(waddr, std::int32_t) { error(err_unsupstate); }
void push_fn(waddr, std::int32_t) { error(err_unsupstate); }
call_block pop_proc() { error(err_unsupstate); }
call_block pop_fn() { error(err_unsupstate); }
waddr push_gosub() { error(err_unsupstate); }
gosub_record pop_gosub() { error(err_unsupstate); }
void push_while(waddr) { error(err_unsupstate); }
void push_repeat() { error(err_unsupstate); }
void push_intfor(std::int32_t, waddr, waddr, std::int32_t, std::int32_t, bool) { error(err_unsupstate); }
void push_floatfor(std::int32_t, waddr, waddr, double, double, bool) { error(err_unsupstate); }
waddr get_while() { error(err_unsupstate); }
waddr get_repeat() { error(err_unsupstate); }
waddr get_for() { error(err_unsupstate); }
void pop_while() { error(err_unsupstate); }
void pop_repeat() { error(err_unsupstate); }
void pop_for() { error(err_unsupstate); }
void push_error(bool, waddr, waddr) { error(err_unsupstate); }
error_save pop_error() { error(err_unsupstate); }
void push_data(waddr) { error(err_unsupstate); }
waddr pop_data() { error(err_unsupstate); }
void save_int(lvalue, std::int32_t) { error(err_unsupstate); }
void save_float(lvalue, double) { error(err_unsupstate); }
void save_string(lvalue, std::int32_t, waddr) { error(err_unsupstate); }
void save_array(lvalue) { error(err_unsupstate); }
void save_retint(lvalue, lvalue, std::int32_t) { error(err_unsupstate); }
void save_retfloat(lvalue, lvalue, double) { error(err_unsupstate); }
void save_retstring(lvalue, lvalue, std::int32_t, waddr) { error(err_unsupstate); }
void restore(int) { error(err_unsupstate); }
void restore_retparm(int) { error(err_unsupstate); }
void restore_parameters(int) { error(err_unsupstate); }
waddr alloc_stackmem(std::uint32_t) { error(err_unsupstate); }
waddr alloc_stackstrmem(std::uint32_t) { error(err_unsupstate); }
void free_stackmem() { error(err_unsupstate); }
void discard(stack_item_kind) { error(err_unsupstate); }
void empty_stack(stack_item_kind) { error(err_unsupstate); }
void reset_stack(waddr) {}
