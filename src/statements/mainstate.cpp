// mainstate.cpp - placeholder: raises "Unsupported" until the module is written.
// Replaced wholesale by the module's owner.

#include "statements/mainstate.h"
#include "core/errors.h"

// Every handler here ends at once in error() with err_unsupstate, without reading its operands,
// moving basicvars.current or pushing anything on the stack, so the statement has had no effect
// when the error is raised.
void exec_for() { error(err_unsupstate); }
void exec_next() { error(err_unsupstate); }
void exec_repeat() { error(err_unsupstate); }
void exec_until() { error(err_unsupstate); }
void exec_while() { error(err_unsupstate); }
void exec_endwhile() { error(err_unsupstate); }
void exec_xif() { error(err_unsupstate); }
void exec_blockif() { error(err_unsupstate); }
void exec_singlif() { error(err_unsupstate); }
void exec_xelse() { error(err_unsupstate); }
void exec_xlhelse() { error(err_unsupstate); }
void exec_elsewhen() { error(err_unsupstate); }
void exec_endifcase() { error(err_unsupstate); }
void exec_xcase() { error(err_unsupstate); }
void exec_case() { error(err_unsupstate); }
void exec_xwhen() { error(err_unsupstate); }
void exec_goto() { error(err_unsupstate); }
void exec_gosub() { error(err_unsupstate); }
void exec_return() { error(err_unsupstate); }
void exec_on() { error(err_unsupstate); }
// Needs no return statement despite its waddr result, because error() does not come back: a caller
// never receives an address to store or jump to, and the token position passed in is left unread.
waddr set_linedest(waddr) { error(err_unsupstate); }
