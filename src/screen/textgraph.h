// textgraph.h - the VDU driver: the byte stream of PRINT and VDU, text windows, the cursor,
// and (later) modes, colours and graphics. Output goes to the console layer in src/platform.

#pragma once

#include <cstdint>

bool init_screen();
void end_screen();
void emulate_vdu(int code);
void emulate_vdustr(const char* text, int length);   // length 0: up to the first NUL
void emulate_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void emulate_newline();
void emulate_tab(int x, int y);
void emulate_off();
void emulate_on();
std::int32_t emulate_pos();
std::int32_t emulate_vpos();
std::int32_t emulate_vdufn(std::int32_t n);
std::int32_t emulate_modefn();
std::int32_t emulate_pointfn(std::int32_t x, std::int32_t y);
std::int32_t emulate_colourfn(std::int32_t r, std::int32_t g, std::int32_t b);
std::int32_t emulate_tintfn(std::int32_t x, std::int32_t y);
void emulate_wait();
void echo_off();
void echo_on();
void find_cursor();
void set_cursor(bool insert);
