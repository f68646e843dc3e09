// tolvan.h - the entry point's services: start-up, the command loop and the orderly exit.

#pragma once

#include "core/basicdefs.h"

// Runs the interpreter with the process's command line; returns only through exit_interpreter.
[[noreturn]] void tolvan_main(int argc, char* argv[]);
[[noreturn]] void exit_interpreter(int status);
void announce();
void show_help();
extern const char banner_text[];
