// strings.cpp - placeholder: raises "Unsupported" until the module is written.
// Replaced wholesale by the module's owner.

#include "variables/strings.h"
#include "core/errors.h"

waddr alloc_string(std::int32_t) { error(err_unsupstate); }
void free_string(std::int32_t, waddr) { error(err_unsupstate); }
waddr resize_string(waddr, std::int32_t, std::int32_t) { error(err_unsupstate); }
void discard_strings(waddr, std::uint32_t) { error(err_unsupstate); }
void clear_strings() {}
std::int32_t get_stringlen(std::uint32_t) { error(err_unsupstate); }
