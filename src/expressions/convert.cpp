// convert.cpp - placeholder: raises "Unsupported" until the module is written.
// Replaced wholesale by the module's owner.

#include "expressions/convert.h"
#include "core/errors.h"

int todigit(int) { error(err_unsupstate); }
