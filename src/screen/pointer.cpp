// pointer.cpp - where the mouse pointer is, in the terms of the screen: graphics units of the
// current mode (origin applied, y up) against pixels of the display's frame. The mouse statements
// (src/os/mouse.cpp) convert through these; the pointer itself belongs to the window.

#include "screen/screen_internal.h"
#include "screen/screen.h"

namespace screen {

namespace {

// Division rounding down, so that points left of or below the screen stay outside it.
int floor_div(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) q--;
    return int(q);
}

// Graphics units per mode pixel; a text-only mode shown on the display counts two per pixel, as
// the graphics modes mostly do.
int units_x() { return st.mode_graphics && st.xgupp > 0 ? st.xgupp : 2; }
int units_y() { return st.mode_graphics && st.ygupp > 0 ? st.ygupp : 2; }

}  // namespace

}  // namespace screen

using namespace screen;

bool pointer_display() {
    start_if_needed();
    if (st.graphmode == console_pending) open_graphics();   // none to be had: stays off
    return st.graphmode == graphics_on;
}

void frame_to_graphics(int fx, int fy, std::int32_t& x, std::int32_t& y) {
    int px = floor_div(fx - st.xoffset, st.xscale), py = floor_div(fy - st.yoffset, st.yscale);
    std::int64_t gx = std::int64_t(px) * units_x(), gy = std::int64_t(st.screenheight - 1 - py) * units_y();
    x = std::int32_t(gx - st.xorigin);
    y = std::int32_t(gy - st.yorigin);
}

void graphics_to_frame(std::int32_t x, std::int32_t y, int& fx, int& fy) {
    int px = floor_div(std::int64_t(x) + st.xorigin, units_x());
    int py = st.screenheight - 1 - floor_div(std::int64_t(y) + st.yorigin, units_y());
    fx = st.xoffset + px * st.xscale + st.xscale / 2;
    fy = st.yoffset + py * st.yscale + st.yscale / 2;
}

void graphics_origin(std::int32_t& x, std::int32_t& y) {
    start_if_needed();
    x = st.xorigin;
    y = st.yorigin;
}
