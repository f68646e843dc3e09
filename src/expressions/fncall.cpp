// fncall.cpp - placeholder: raises "Unsupported" until the module is written.
// Replaced wholesale by the module's owner.

#include "expressions/fncall.h"
#include "core/errors.h"

void do_xfunction() { error(err_unsupstate); }
void do_function() { error(err_unsupstate); }
void push_parameters(waddr, waddr) { error(err_unsupstate); }
