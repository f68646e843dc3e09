// memory.h - the core's access to the workspace: checked reads and writes at Basic addresses,
// line lookup, identifier classes, the saved-position stack, name conversion and line input.

#pragma once

#include <string>

#include "core/basicdefs.h"

// Indirection bounds: "Address is out of range" unless [address, address+size) is allowed.
void check_read(std::uint32_t address, std::uint32_t size);
void check_write(std::uint32_t address, std::uint32_t size);
std::int32_t get_integer(std::uint32_t address);
void store_integer(std::uint32_t address, std::int32_t value);
double get_float(std::uint32_t address);
void store_float(std::uint32_t address, double value);
waddr alignaddr(waddr p);

waddr find_line(std::uint32_t number);   // first line numbered at least `number` (maybe the end marker)
waddr find_linestart(waddr p);           // start of the line holding p, or 0
waddr find_library(waddr p);             // library record whose lines hold p, or 0

inline bool isidstart(int c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '`';
}
inline bool isidchar(int c) { return isidstart(c) || (c >= '0' && c <= '9'); }
inline bool isident(int c) { return isidchar(c); }
waddr skip_blanks(waddr p);
inline waddr skip(waddr p) { return skip_blanks(p); }
const char* skip_blanks(const char* p);

void save_current();       // "Expression is too complex to evaluate" beyond max_saved_positions
void restore_current();

// A NUL-terminated copy of a name held in a line (static buffer, at most 255 characters).
const char* tocstring(waddr p, std::uint32_t length);
// Reads a line from the line editor into `buffer` (host memory); false at end of input.
bool read_line(char* buffer, int length);
bool amend_line(char* buffer, int length);
// A fresh, safely created temporary file in $TMPDIR (or /tmp) whose name ends in `suffix`; its
// name in `name`. Returns the open descriptor or -1.
int secure_tmpfile(std::string& name, const char* suffix = "");
