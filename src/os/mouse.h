// mouse.h - the MOUSE statements: the pointer of the window in graphics units, its buttons, and
// its look. With the display kept in memory the pointer is where MOUSE TO put it, no button
// held; on the console (no display) every form is "Unsupported Basic V feature found".

#pragma once

#include <cstdint>

struct mouse_reading {
    std::int32_t x, y, buttons, time;   // buttons: 4 left, 2 middle, 1 right, added
};

mouse_reading emulate_mouse();
void emulate_mouse_on(std::int32_t shape);   // the pointer shown (any shape number: the one arrow)
void emulate_mouse_off();
void emulate_mouse_to(std::int32_t x, std::int32_t y);   // MOUSE TO and POINT TO: moves the pointer
void emulate_mouse_step(std::int32_t x, std::int32_t y); // accepted: a host pointer keeps its speed
void emulate_mouse_colour(std::int32_t colour, std::int32_t r, std::int32_t g, std::int32_t b);
void emulate_mouse_rectangle(std::int32_t left, std::int32_t bottom, std::int32_t right, std::int32_t top);
