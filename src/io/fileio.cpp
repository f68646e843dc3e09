// fileio.cpp - placeholder: raises "Unsupported" until the module is written.
// Replaced wholesale by the module's owner.

#include "io/fileio.h"
#include "core/errors.h"

void init_fileio() {}
std::int32_t fileio_openin(const char*, std::int32_t) { error(err_unsupstate); }
std::int32_t fileio_openout(const char*, std::int32_t) { error(err_unsupstate); }
std::int32_t fileio_openup(const char*, std::int32_t) { error(err_unsupstate); }
void fileio_close(std::int32_t) { error(err_unsupstate); }
void fileio_shutdown() { error(err_unsupstate); }
std::int32_t fileio_bget(std::int32_t) { error(err_unsupstate); }
std::int32_t fileio_getdol(std::int32_t, char*) { error(err_unsupstate); }
void fileio_getnumber(std::int32_t, bool&, std::int32_t&, double&) { error(err_unsupstate); }
std::int32_t fileio_getstring(std::int32_t, char*) { error(err_unsupstate); }
void fileio_bput(std::int32_t, std::int32_t) { error(err_unsupstate); }
void fileio_bputstr(std::int32_t, const char*, std::int32_t) { error(err_unsupstate); }
void fileio_printint(std::int32_t, std::int32_t) { error(err_unsupstate); }
void fileio_printfloat(std::int32_t, double) { error(err_unsupstate); }
void fileio_printstring(std::int32_t, const char*, std::int32_t) { error(err_unsupstate); }
std::int32_t fileio_getptr(std::int32_t) { error(err_unsupstate); }
void fileio_setptr(std::int32_t, std::int32_t) { error(err_unsupstate); }
std::int32_t fileio_getext(std::int32_t) { error(err_unsupstate); }
void fileio_setext(std::int32_t, std::int32_t) { error(err_unsupstate); }
bool fileio_eof(std::int32_t) { error(err_unsupstate); }
bool isapath(const char*) { error(err_unsupstate); }
void exec_bput() { error(err_unsupstate); }
void exec_close() { error(err_unsupstate); }
void print_file() { error(err_unsupstate); }
void input_file() { error(err_unsupstate); }
