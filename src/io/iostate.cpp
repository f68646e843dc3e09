// iostate.cpp - placeholder: raises "Unsupported" until the module is written.
// Replaced wholesale by the module's owner.

#include "io/iostate.h"
#include "core/errors.h"

void exec_print() { error(err_unsupstate); }
void exec_input() { error(err_unsupstate); }
void exec_line() { error(err_unsupstate); }
void exec_width() { error(err_unsupstate); }
void fn_tab() { error(err_unsupstate); }
void fn_spc() { error(err_unsupstate); }
int format_integer(char*, std::int32_t, std::int32_t, bool) { error(err_unsupstate); }
int format_float(char*, double, std::int32_t) { error(err_unsupstate); }
