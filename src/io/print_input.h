// print_input.h - PRINT, INPUT and WIDTH to the screen, with the @% number formats.
// Output goes only through the VDU driver, lines come from read_line; STR$ and INPUT# share parts.

#pragma once

#include "core/basicdefs.h"

void exec_print();
void exec_input();
void exec_line();    // LINE INPUT, and the graphics LINE x1,y1,x2,y2
void exec_width();
void fn_tab();       // entered just after the two bytes of TAB(; only PRINT and INPUT call it
void fn_spc();       // entered just after the two bytes of SPC

// Room for the longest text format_integer and format_float can produce (fixed form with 255
// digits of a number near the top of the double range).
constexpr int number_text_size = 640;

// The number formats of PRINT and STR$. `format` is laid out as @%: bits 0-7 the field width
// (0: the natural width, no padding), bits 8-15 the digits (0 means 10), bits 16-23 the form
// (1 exponent, 2 fixed, anything else general). Other bits are ignored. `out` is host memory of
// at least number_text_size bytes; the text is NUL-terminated and its length returned.
// format_integer uses only the width; `hex` gives the ~ form (two's complement, upper case).
int format_integer(char* out, std::int32_t value, std::int32_t format, bool hex);
int format_float(char* out, double value, std::int32_t format);
// STR$ of a float: @% when its bit 24 is set, else &A0A, always without a field.
int format_strdol(char* out, double value);

// Stores a number read by INPUT or INPUT# into `destination` (any numeric lvalue type): integers
// take floats through to_int.
void store_input_number(const lvalue& destination, bool is_integer, std::int32_t i, double f);
// Stores `length` bytes of host text into a string lvalue (vt_stringdol or vt_dolstrptr).
void store_input_string(const lvalue& destination, const char* text, std::int32_t length);
