// commands.cpp - placeholder: raises "Unsupported" until the module is written.
// Replaced wholesale by the module's owner.

#include "program/commands.h"
#include "core/errors.h"

void exec_command() { error(err_unsupstate); }
void init_commands() {}
