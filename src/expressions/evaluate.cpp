// evaluate.cpp - placeholder: raises "Unsupported" until the module is written.
// Replaced wholesale by the module's owner.

#include "expressions/evaluate.h"
#include "core/errors.h"

void expression() { error(err_unsupstate); }
void factor() { error(err_unsupstate); }
std::int32_t eval_integer() { error(err_unsupstate); }
std::int32_t eval_intfactor() { error(err_unsupstate); }
double eval_float() { error(err_unsupstate); }
void init_expressions() {}
void reset_opstack() {}
[[noreturn]] void want_number() { error(err_unsupstate); }
[[noreturn]] void want_string() { error(err_unsupstate); }
[[noreturn]] void want_array() { error(err_unsupstate); }
[[noreturn]] void eval_badcall() { error(err_unsupstate); }
bool check_arrays(waddr, waddr) { error(err_unsupstate); }
std::int32_t to_int(double) { error(err_unsupstate); }
