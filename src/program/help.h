// help.h - the manual's entries, built into the interpreter from doc/manual, for HELP with a word.
// commands.cpp shows what find_manual_entry finds; the entries are generated at build time.
#pragma once

#include <string>
#include <vector>

struct manual_entry {
    const char* keys;   // the names the entry answers to, split by '|'
    const char* text;   // the entry as plain text, lines ended by '\n'
};

extern const manual_entry manual_entries[];
extern const unsigned manual_entry_count;

// The entry whose name is `word` (case and runs of blanks ignored, a trailing "(" optional), or
// null. When there is none, `nearest` gets the names of the closest entries, best first.
const manual_entry* find_manual_entry(const std::string& word, std::vector<std::string>& nearest);
