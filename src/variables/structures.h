// structures.h - the later dialect's variable forms beside BASIC V's: structures (s{}, members
// s.a%, arrays of structures p{(i)}), byte variables and arrays (n&, g&()), the address of a
// variable (^v) and zero-terminated strings at an address ($$p).
//
// Each form is taken only where the older rules give an error, so the resolvers of variable
// references (evaluate.cpp, lvalue.cpp) hand a name over only when it has one of these shapes.

#pragma once

#include <cstdint>
#include <string>

#include "core/basicdefs.h"

// True when the name at `name` (`length` bytes, as skip_name measures it) ends in "{", "&" or
// "&(", or is followed in the source form by ".member": a form that is resolved here.
bool extended_name(waddr name, std::uint32_t length);
// First evaluation of such a reference at current (a tk_xvar): resolves and evaluates it and
// returns true; false when the older reading stands (a.b, with no structure a{}, is a, .  and b).
bool extended_factor();
// The same where a place is wanted; always resolves (or raises the error).
void extended_lvalue(lvalue& place);

// Operand handlers of the resolved tokens (factor_table) and their lvalue forms.
void factor_bytevar();
void factor_bytearray();
void factor_structure();
void lvalue_bytevar(lvalue& place);
void lvalue_bytearray(lvalue& place);
void lvalue_structure(lvalue& place);

void factor_addressof();   // ^v: the address of a variable, element, member or structure record
void factor_zstring();     // $$p, entered at the first '$'

// DIM s{...}, DIM p{(n) ...}, DIM t{} = s{}: current after the name's token; `on_stack` when the
// structure was made LOCAL by the innermost PROC or FN, so that its data may go on the stack.
void dim_structure(waddr record, bool on_stack);
// DIM(s{}): true with the size pushed when current (after "DIM(") is at a structure.
bool structure_size();

// Assignment: t{} = s{} (the value evaluated, the structure remembered by the evaluation), and
// $$p = text, $$p += text.
void assign_structure(waddr slot);
void assign_structure_data(waddr data);   // p{(i)} = s{}, s.f{} = t{}
void assign_zstring(waddr address);
void assiplus_zstring(waddr address);

// LOCAL t{}: saves the two words of the record and leaves it without data.
void make_local_structure(waddr slot);
// Before the save of a LOCAL structure is put back: when its data lies in the stack space that
// has just been given up (the routine's own DIM put it there), its strings are freed.
void release_local_structure(std::uint32_t first, std::uint32_t data);
// A structure argument for a formal a{}: the two words of the structure named at current, which
// is left after it ("Type mismatch: structure wanted" for anything else).
void structure_argument(std::uint32_t& layout, std::uint32_t& data);
// Binds a formal a{} to an argument's words, saving the formal's own for the return.
void bind_structure(waddr slot, std::uint32_t layout, std::uint32_t data);

// Where the structure reference at p (s{}, p{(i)}, s.a%, p{(i)}.e%(j), as tokens of the executable
// form) ends, or 0 when p starts none; `opens` tells the tokens that open a bracketed part, for
// the subscripts inside. For scans that step over operands without evaluating them.
waddr structure_operand_end(waddr p, bool (*opens)(waddr));

// LVAR's text for a structure record.
std::string structure_entry(waddr record);
