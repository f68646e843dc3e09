// tokens_list.cpp - placeholder: raises "Unsupported" until the module is written.
// Replaced wholesale by the module's owner.

#include "program/tokens.h"
#include "core/errors.h"

void expand(waddr, char*) { error(err_unsupstate); }
void reset_indent() {}
