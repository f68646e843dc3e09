// assign.h - lvalues and the assignment statements, including the pseudo-variables and @%.

#pragma once

#include "core/basicdefs.h"
#include "statements/stack.h"

void get_lvalue(lvalue& destination);   // parses the lvalue at current, leaves current after it
void exec_assignment();
void assign_element();   // an array element: name(subscript) = ...
void assign_staticvar();
void assign_intvar();
void assign_floatvar();
void assign_stringvar();
void exec_let();
// Stores the value on top of the Basic stack into `place`, as "=" stores it.
void assign_to_place(const lvalue& place);
// ---- compound assignment (compound_assign.cpp) ----
// The operator index of a compound operator ("*=", "/=", "DIV=", "MOD=", "AND=", "OR=",
// "EOR=") at p, or 0.
int compound_operator(waddr p);
// `place op= expression` with current on the operator; leaves current at the end of the statement.
void compound_assignment(const lvalue& place);
// Pushes the present value of `place` as an operand.
void push_place_value(const lvalue& place);
void assign_pseudovar();
std::int32_t decode_format(std::int32_t length, waddr text);   // @% = "format"

// ---- string stores, shared with READ and SWAP ----
// A string value taken off the Basic stack; `temp` says the text is owned and must be taken over
// or freed.
struct popped_string {
    std::int32_t length;
    waddr text;
    bool temp;
};
// Pops a string ("Type mismatch: string wanted" for anything else).
popped_string pop_stringvalue();
void free_if_temp(const popped_string& s);
// True when length and text can be a string of the arena.
bool sane_text(std::int32_t length, waddr text);
// Frees a variable's old text, unless poked memory has made it implausible.
void release_text(std::int32_t length, waddr text);
// The string_descriptor at `descriptor`, checked (the internal error when it is implausible).
string_value checked_string(waddr descriptor);
// Stores a value into the string_descriptor at `descriptor`, taking a temporary text over and
// copying any other; the old text is freed.
void store_string(waddr descriptor, const popped_string& s);
// Writes the text and a CR at a Basic address ("Address is out of range" if not writable).
void store_dollar(waddr address, const popped_string& s);
// The "=" and "+=" handlers of string variables: the value is on the stack.
void assign_stringdol(waddr descriptor);
void assiplus_stringdol(waddr descriptor);
