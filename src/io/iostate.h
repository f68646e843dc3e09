// iostate.h - PRINT, INPUT and WIDTH to the screen, with the @% number formats.

#pragma once

#include "core/basicdefs.h"

void exec_print();
void exec_input();
void exec_line();
void exec_width();
void fn_tab();
void fn_spc();
// Formats a number as PRINT and STR$ do with format word `format` (@%) into `out` (host buffer,
// at least 64 bytes); returns the length. Integers print as integers; `hex` gives the ~ form.
int format_integer(char* out, std::int32_t value, std::int32_t format, bool hex);
int format_float(char* out, double value, std::int32_t format);
