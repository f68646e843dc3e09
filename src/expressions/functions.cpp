// functions.cpp - placeholder: raises "Unsupported" until the module is written.
// Replaced wholesale by the module's owner.

#include "expressions/functions.h"
#include "core/errors.h"

void exec_function() { error(err_unsupstate); }
void init_functions() {}
void fn_mod() { error(err_unsupstate); }
void fn_beat() { error(err_unsupstate); }
void fn_colour() { error(err_unsupstate); }
void fn_dim() { error(err_unsupstate); }
void fn_end() { error(err_unsupstate); }
void fn_false() { error(err_unsupstate); }
void fn_mode() { error(err_unsupstate); }
void fn_not() { error(err_unsupstate); }
void fn_quit() { error(err_unsupstate); }
void fn_tint() { error(err_unsupstate); }
void fn_top() { error(err_unsupstate); }
void fn_trace() { error(err_unsupstate); }
void fn_true() { error(err_unsupstate); }
void fn_vdu() { error(err_unsupstate); }
void fn_width() { error(err_unsupstate); }
std::uint32_t nextrandom() { error(err_unsupstate); }
double randomfraction() { error(err_unsupstate); }
