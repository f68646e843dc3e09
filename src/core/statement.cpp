// statement.cpp - placeholder: raises "Unsupported" until the module is written.
// Replaced wholesale by the module's owner.

#include "core/statement.h"
#include "core/errors.h"

void exec_statements(waddr) { error(err_unsupstate); }
void exec_fnstatements(waddr) { error(err_unsupstate); }
void exec_thisline() { error(err_unsupstate); }
void run_program(waddr) { error(err_unsupstate); }
void next_line() { error(err_unsupstate); }
[[noreturn]] void end_run() { error(err_unsupstate); }
void init_interpreter() {}
void skip_colon() { error(err_unsupstate); }
bool isateol(waddr) { error(err_unsupstate); }
void check_ateol() { error(err_unsupstate); }
[[noreturn]] void bad_syntax() { error(err_unsupstate); }
[[noreturn]] void bad_token() { error(err_unsupstate); }
[[noreturn]] void unsupported_statement() { error(err_unsupstate); }
void store_value(lvalue, std::int32_t, bool) { error(err_unsupstate); }
void trace_line(std::int32_t) { error(err_unsupstate); }
void trace_proc(waddr, bool) { error(err_unsupstate); }
void trace_branch(waddr, waddr) { error(err_unsupstate); }
