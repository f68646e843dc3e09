// tokens.cpp - placeholder: raises "Unsupported" until the module is written.
// Replaced wholesale by the module's owner.

#include "program/tokens.h"
#include "core/errors.h"

waddr skip_token(waddr) { error(err_unsupstate); }
void set_address(waddr, waddr) { error(err_unsupstate); }
void set_dest(waddr, waddr) { error(err_unsupstate); }
waddr skip_source(waddr) { error(err_unsupstate); }
waddr skip_name(waddr) { error(err_unsupstate); }
void clear_varaddrs(waddr) {}
void clear_branches(waddr) {}
void clear_linerefs(waddr) {}
void clear_varptrs() {}
void resolve_linenums(waddr) { error(err_unsupstate); }
void reset_linenums(waddr) {}
bool isvalid(waddr) { error(err_unsupstate); }
void tokenize(const char*, waddr, bool) { error(err_unsupstate); }
const std::array<std::int8_t, 256> skiptable{};
