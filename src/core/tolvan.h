// tolvan.h - the entry point's services: the orderly exit and the command-line state.

#pragma once

#include "core/basicdefs.h"

[[noreturn]] void exit_interpreter(int status);
void announce();
void show_help();
