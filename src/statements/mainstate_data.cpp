// mainstate_data.cpp - placeholder: raises "Unsupported" until the module is written.
// Replaced wholesale by the module's owner.

#include "statements/mainstate.h"
#include "core/errors.h"

void exec_dim() { error(err_unsupstate); }
void exec_data() { error(err_unsupstate); }
void exec_read() { error(err_unsupstate); }
void exec_restore() { error(err_unsupstate); }
void exec_swap() { error(err_unsupstate); }
