// assign.h - lvalues and the assignment statements, including the pseudo-variables and @%.

#pragma once

#include "core/basicdefs.h"

void get_lvalue(lvalue& destination);   // parses the lvalue at current, leaves current after it
void exec_assignment();
void assign_staticvar();
void assign_intvar();
void assign_floatvar();
void assign_stringvar();
void exec_let();
void assign_pseudovar();
std::int32_t decode_format(std::int32_t length, waddr text);   // @% = "format"
