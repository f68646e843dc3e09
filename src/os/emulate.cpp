// emulate.cpp - placeholder: raises "Unsupported" until the module is written.
// Replaced wholesale by the module's owner.

#include "os/emulate.h"
#include "core/errors.h"

// Start-up reports success and shutdown does nothing, so a caller gets through both; every other
// entry point ignores its arguments and ends in error() with err_unsupstate.
bool init_emulation() { return true; }
void end_emulation() {}
// Has no return statement, so this and the other non-void entries rely on error() never coming
// back; running off the end would be undefined behaviour.
std::int32_t emulate_time() { error(err_unsupstate); }
void emulate_setime(std::int32_t) { error(err_unsupstate); }
void emulate_setimedol(const char*) { error(err_unsupstate); }
void emulate_oscli(const char*, const char*) { error(err_unsupstate); }
void emulate_key(const char*) { error(err_unsupstate); }
// Even this yes-or-no test raises rather than answering false.
bool check_command(const char*) { error(err_unsupstate); }
void emulate_call(std::int32_t, bool) { error(err_unsupstate); }
std::int32_t emulate_usr(std::int32_t) { error(err_unsupstate); }
void emulate_sys(std::int32_t) { error(err_unsupstate); }
void emulate_getswino(const char*, int) { error(err_unsupstate); }
void emulate_waitdelay(std::int32_t) { error(err_unsupstate); }
void emulate_endeq() { error(err_unsupstate); }
std::int32_t emulate_adval(std::int32_t) { error(err_unsupstate); }
std::int32_t emulate_beatfn() { error(err_unsupstate); }
std::int32_t emulate_tempofn() { error(err_unsupstate); }
// Raises unconditionally, without looking at any run flag.
void emulate_sound_unsupported() { error(err_unsupstate); }
void emulate_mouse_unsupported() { error(err_unsupstate); }
