// textgraph.cpp - placeholder: raises "Unsupported" until the module is written.
// Replaced wholesale by the module's owner.

#include "screen/textgraph.h"
#include "core/errors.h"

bool init_screen() { return true; }
void end_screen() {}
void emulate_vdu(int) { error(err_unsupstate); }
void emulate_vdustr(const char*, int) { error(err_unsupstate); }
void emulate_printf(const char*, ...) { error(err_unsupstate); }
void emulate_newline() { error(err_unsupstate); }
void emulate_tab(int, int) { error(err_unsupstate); }
void emulate_off() { error(err_unsupstate); }
void emulate_on() { error(err_unsupstate); }
std::int32_t emulate_pos() { error(err_unsupstate); }
std::int32_t emulate_vpos() { error(err_unsupstate); }
std::int32_t emulate_vdufn(std::int32_t) { error(err_unsupstate); }
std::int32_t emulate_modefn() { error(err_unsupstate); }
std::int32_t emulate_pointfn(std::int32_t, std::int32_t) { error(err_unsupstate); }
std::int32_t emulate_colourfn(std::int32_t, std::int32_t, std::int32_t) { error(err_unsupstate); }
std::int32_t emulate_tintfn(std::int32_t, std::int32_t) { error(err_unsupstate); }
void emulate_wait() { error(err_unsupstate); }
void echo_off() {}
void echo_on() {}
void find_cursor() {}
void set_cursor(bool) {}
