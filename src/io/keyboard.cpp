// keyboard.cpp - placeholder: raises "Unsupported" until the module is written.
// Replaced wholesale by the module's owner.

#include "io/keyboard.h"
#include "core/errors.h"

bool init_keyboard() { return true; }
void end_keyboard() {}
std::int32_t emulate_get() { error(err_unsupstate); }
std::int32_t emulate_inkey(std::int32_t) { error(err_unsupstate); }
void set_fn_string(int, const char*, int) { error(err_unsupstate); }
readstate emulate_readline(char*, int) { error(err_unsupstate); }
