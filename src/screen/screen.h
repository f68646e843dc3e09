// screen.h - the screen: the VDU driver (the byte stream of PRINT and VDU, text windows, the
// cursor), modes, colours and palettes, and graphics. Output goes to the console layer in
// src/platform, or to the graphics display once a program draws. The files of src/screen carry it
// out: vdu.cpp, modes.cpp, palette.cpp, plot.cpp, font.cpp and frame.cpp.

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
// Takes in a new size of the terminal, resized since the last look: the text screen follows it
// (a text window is pulled inside it) and the cursor is read back. Called before each line is
// edited, so that the line editor's moves match the terminal. (requested by keyboard)
void follow_console_size();
void set_cursor(bool insert);
// Whether text goes to the graphics display (a window or a headless frame) rather than to the
// console on standard output.
bool screen_on_display();
// While on, text drawn on the display is not also copied to the plain stream of a redirected
// standard output (for a report that goes to standard error).
void screen_display_only(bool on);

// Modes and colours: MODE, COLOUR, GCOL and TINT in their several forms. Each acts as the
// matching VDU codes do; `background` picks the background colour instead of the foreground.
void emulate_mode(std::int32_t mode);
void emulate_newmode(std::int32_t xres, std::int32_t yres, std::int32_t bpp, std::int32_t rate);
void emulate_modestr(std::int32_t xres, std::int32_t yres, std::int32_t colours, std::int32_t greys,
                     std::int32_t xeig, std::int32_t yeig, std::int32_t rate);
void emulate_setcolour(bool background, std::int32_t red, std::int32_t green, std::int32_t blue);
void emulate_setcolnum(bool background, std::int32_t colour);
void emulate_colourtint(std::int32_t colour, std::int32_t tint);
void emulate_mapcolour(std::int32_t logical, std::int32_t physical);
void emulate_defcolour(std::int32_t logical, std::int32_t red, std::int32_t green, std::int32_t blue);
void emulate_gcol(std::int32_t action, std::int32_t colour, std::int32_t tint);
void emulate_gcolrgb(std::int32_t action, bool background, std::int32_t red, std::int32_t green,
                     std::int32_t blue);
void emulate_gcolnum(std::int32_t action, bool background, std::int32_t colour);
void emulate_tint(std::int32_t which, std::int32_t tint);

// Plotting. Coordinates are graphics units; absolute ones have the graphics origin added.
void emulate_plot(std::int32_t code, std::int32_t x, std::int32_t y);
void emulate_move(std::int32_t x, std::int32_t y);
void emulate_moveby(std::int32_t x, std::int32_t y);
void emulate_draw(std::int32_t x, std::int32_t y);
void emulate_drawby(std::int32_t x, std::int32_t y);
void emulate_point(std::int32_t x, std::int32_t y);
void emulate_pointby(std::int32_t x, std::int32_t y);
void emulate_fill(std::int32_t x, std::int32_t y);
void emulate_fillby(std::int32_t x, std::int32_t y);
void emulate_line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
void emulate_circle(std::int32_t x, std::int32_t y, std::int32_t radius, bool filled);
void emulate_ellipse(std::int32_t x, std::int32_t y, std::int32_t major, std::int32_t minor, double angle,
                     bool filled);
void emulate_drawrect(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height, bool filled);
void emulate_moverect(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                      std::int32_t newx, std::int32_t newy, bool move);
void emulate_origin(std::int32_t x, std::int32_t y);

// pointer.cpp: the mouse pointer in graphics units. pointer_display opens the display if the
// mode wants one and it is not open yet; false when the screen is on the console.
bool pointer_display();
void frame_to_graphics(int fx, int fy, std::int32_t& x, std::int32_t& y);   // origin applied
void graphics_to_frame(std::int32_t x, std::int32_t y, int& fx, int& fy);
void graphics_origin(std::int32_t& x, std::int32_t& y);
