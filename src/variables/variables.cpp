// variables.cpp - placeholder: raises "Unsupported" until the module is written.
// Replaced wholesale by the module's owner.

#include "variables/variables.h"
#include "core/errors.h"

std::uint32_t hash(const char*) { error(err_unsupstate); }
void init_staticvars() {}
void clear_varlists() {}
waddr create_variable(waddr, std::uint32_t, waddr) { error(err_unsupstate); }
waddr find_variable(waddr, std::uint32_t) { error(err_unsupstate); }
void define_array(waddr, bool) { error(err_unsupstate); }
waddr find_fnproc(waddr, std::uint32_t) { error(err_unsupstate); }
waddr checked_descriptor(waddr) { error(err_unsupstate); }
void list_variables(char) { error(err_unsupstate); }
void list_libraries() { error(err_unsupstate); }
void detail_library(waddr) { error(err_unsupstate); }
