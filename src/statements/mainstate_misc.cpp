// mainstate_misc.cpp - placeholder: raises "Unsupported" until the module is written.
// Replaced wholesale by the module's owner.

#include "statements/mainstate.h"
#include "core/errors.h"

// Every handler here hands the same code, err_unsupstate, to error() without reading its operands
// or moving basicvars.current, so the statement's arguments are neither evaluated nor checked for
// syntax first.
void exec_chain() { error(err_unsupstate); }
void exec_run() { error(err_unsupstate); }
void exec_clear() { error(err_unsupstate); }
void exec_end() { error(err_unsupstate); }
void exec_stop() { error(err_unsupstate); }
void exec_quit() { error(err_unsupstate); }
void exec_library() { error(err_unsupstate); }
void exec_overlay() { error(err_unsupstate); }
void exec_oscli() { error(err_unsupstate); }
void exec_oscmd() { error(err_unsupstate); }
void exec_call() { error(err_unsupstate); }
void exec_sys() { error(err_unsupstate); }
void exec_error() { error(err_unsupstate); }
// The handler stores nothing in basicvars.error_handler before it raises the error, so whatever
// was set there is still in force at that point.
void exec_onerror() { error(err_unsupstate); }
void exec_report() { error(err_unsupstate); }
void exec_wait() { error(err_unsupstate); }
void exec_trace() { error(err_unsupstate); }
void exec_assembler() { error(err_unsupstate); }
void exec_asmend() { error(err_unsupstate); }
