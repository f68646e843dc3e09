// mainstate_proc.cpp - placeholder: raises "Unsupported" until the module is written.
// Replaced wholesale by the module's owner.

#include "statements/mainstate.h"
#include "core/errors.h"

void exec_xproc() { error(err_unsupstate); }
void exec_proc() { error(err_unsupstate); }
void exec_endproc() { error(err_unsupstate); }
void exec_fnreturn() { error(err_unsupstate); }
void exec_def() { error(err_unsupstate); }
void exec_local() { error(err_unsupstate); }
