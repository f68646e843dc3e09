// variables.h - the symbol tables: variables, arrays, PROC/FN entries, library variables and the
// static integer variables; all records live in the heap and vanish with it.

#pragma once

#include <string>

#include "core/basicdefs.h"

// procfn_info: body (waddr), parameter count, single-integer flag, first formal_param.
constexpr std::uint32_t pf_body = 0, pf_parmcount = 4, pf_simple = 8, pf_parms = 12, procfn_info_size = 16;
// formal_param: next, lvalue type, lvalue address.
constexpr std::uint32_t fp_next = 0, fp_type = 4, fp_address = 8, formal_param_size = 12;
// library_record: next, name (waddr of NUL-terminated text), first line, size, def list, 64 chains.
constexpr std::uint32_t lr_next = 0, lr_name = 4, lr_base = 8, lr_size = 12, lr_deflist = 16,
                        lr_varlists = 20, library_record_size = 20 + 4 * hash_chains;

std::uint32_t hash(const char* name);
void init_staticvars();
inline waddr static_value(int index) { return basicvars.statics_base + 8 * std::uint32_t(index); }
void clear_varlists();
waddr create_variable(waddr name, std::uint32_t length, waddr library);
waddr find_variable(waddr name, std::uint32_t length);
// The same for a name given as text (a structure "s{" looked up from "s.member"); `position` is
// where the name is used, which decides the library whose variables come first.
waddr find_variable_named(const std::string& text, waddr position);
void define_array(waddr variable, bool on_stack);
waddr find_fnproc(waddr name, std::uint32_t length);
// The stored name of a variable record, for messages: "" when the record or its name link has
// been damaged. Never fails; the text is in a static buffer that the next call replaces.
const char* variable_name(waddr record);
// Bytes per element of an array of type vt_intarray, vt_floatarray or vt_strarray.
constexpr std::uint32_t array_element_size(std::int32_t array_type) {
    return array_type == vt_intarray ? 4 : 8;
}
// Checks an array descriptor read from the heap or the stack (dims and total consistent, the
// element storage of total * element_size bytes inside the workspace) and returns it; raises the
// internal error instead of trusting poked memory.
waddr checked_descriptor(waddr descriptor, std::uint32_t element_size);
// LVAR
void list_variables(char letter);
void list_libraries();
void detail_library(waddr library);
