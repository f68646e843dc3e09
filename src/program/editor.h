// editor.h - the program in memory: inserting and deleting lines, renumbering, NEW and OLD,
// and loading programs and libraries from text or tokenised files; saving as text.

#pragma once

#include <cstdio>

#include "core/basicdefs.h"

void edit_line();
void insert_line(waddr line);
void delete_line(std::uint32_t number);
void delete_range(std::uint32_t low, std::uint32_t high);
void renumber_program(waddr first_line, std::uint32_t start, std::uint32_t step);
void clear_refs();
void clear_program();
void preserve();
void reinstate();
bool isvalidprog();
void recover_program();
void mark_end(waddr p);
void adjust_heaplimits();
std::FILE* open_file(const char* name);
void read_basic(const char* name);
void read_library(const char* name, bool onheap);
void write_text(const char* name);
