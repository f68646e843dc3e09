// miscprocs.cpp - placeholder: raises "Unsupported" until the module is written.
// Replaced wholesale by the module's owner.

#include "core/miscprocs.h"
#include "core/errors.h"

// Each function here passes err_unsupstate straight to error(), which never returns, so those with
// a result type need no return statement. The parameters are unnamed because none is read: the
// outcome is the same for every argument, and control leaves by the unwind to the ON ERROR handler
// or the command loop.
void check_read(std::uint32_t, std::uint32_t) { error(err_unsupstate); }
void check_write(std::uint32_t, std::uint32_t) { error(err_unsupstate); }
std::int32_t get_integer(std::uint32_t) { error(err_unsupstate); }
void store_integer(std::uint32_t, std::int32_t) { error(err_unsupstate); }
double get_float(std::uint32_t) { error(err_unsupstate); }
void store_float(std::uint32_t, double) { error(err_unsupstate); }
waddr alignaddr(waddr) { error(err_unsupstate); }
waddr find_line(std::uint32_t) { error(err_unsupstate); }
waddr find_linestart(waddr) { error(err_unsupstate); }
waddr find_library(waddr) { error(err_unsupstate); }
waddr skip_blanks(waddr) { error(err_unsupstate); }
void save_current() { error(err_unsupstate); }
void restore_current() { error(err_unsupstate); }
// A caller's test for end of input is not reached, since the unwind passes it by.
bool read_line(char*, int) { error(err_unsupstate); }
bool amend_line(char*, int) { error(err_unsupstate); }
int secure_tmpfile(std::string&) { error(err_unsupstate); }
void show_byte(std::uint32_t, std::uint32_t) { error(err_unsupstate); }
void show_word(std::uint32_t, std::uint32_t) { error(err_unsupstate); }
