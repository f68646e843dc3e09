// star_commands.h - the star commands Tolvan answers itself, before the host's shell is asked.

#pragma once

#include <string>
#include <vector>

// One command: its name in upper case (the first word of the command, matched in any case) and
// what runs it, with the rest of the command after the word and the text it prints.
struct star_command {
    const char* name;
    void (*run)(const char* args, std::string& out);
};

// The commands; a module that answers commands of its own adds rows at start-up.
extern std::vector<star_command> star_table;

// Runs `command` (without its "*") when it is one of the table's; false when the shell must.
// What it prints is appended to `out`.
bool run_star_command(const char* command, std::string& out);
