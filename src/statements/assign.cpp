// assign.cpp - placeholder: raises "Unsupported" until the module is written.
// Replaced wholesale by the module's owner.

#include "statements/assign.h"
#include "core/errors.h"

void get_lvalue(lvalue&) { error(err_unsupstate); }
void exec_assignment() { error(err_unsupstate); }
void assign_staticvar() { error(err_unsupstate); }
void assign_intvar() { error(err_unsupstate); }
void assign_floatvar() { error(err_unsupstate); }
void assign_stringvar() { error(err_unsupstate); }
void exec_let() { error(err_unsupstate); }
void assign_pseudovar() { error(err_unsupstate); }
std::int32_t decode_format(std::int32_t, waddr) { error(err_unsupstate); }
