// editor.cpp - placeholder: raises "Unsupported" until the module is written.
// Replaced wholesale by the module's owner.

#include "program/editor.h"
#include "core/errors.h"

void edit_line() { error(err_unsupstate); }
void insert_line(waddr) { error(err_unsupstate); }
void delete_line(std::uint32_t) { error(err_unsupstate); }
void delete_range(std::uint32_t, std::uint32_t) { error(err_unsupstate); }
void renumber_program(waddr, std::uint32_t, std::uint32_t) { error(err_unsupstate); }
void clear_refs() {}
void clear_program() {}
void preserve() { error(err_unsupstate); }
void reinstate() { error(err_unsupstate); }
bool isvalidprog() { error(err_unsupstate); }
void recover_program() { error(err_unsupstate); }
void mark_end(waddr) { error(err_unsupstate); }
void adjust_heaplimits() { error(err_unsupstate); }
std::FILE* open_file(const char*) { error(err_unsupstate); }
void read_basic(const char*) { error(err_unsupstate); }
void read_library(const char*, bool) { error(err_unsupstate); }
void write_text(const char*) { error(err_unsupstate); }
