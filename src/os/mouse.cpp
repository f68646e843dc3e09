// mouse.cpp - the MOUSE statements over the window's pointer: positions converted by the screen
// between the frame's pixels and graphics units, MOUSE RECTANGLE's limits applied to what is
// read, and the place of the last MOUSE TO kept for a display that has no pointer.

#include "os/mouse.h"

#include <algorithm>

#include "core/errors.h"
#include "os/os.h"
#include "platform/window_events.h"
#include "screen/screen.h"

namespace {

// Positions are kept in absolute graphics units (origin included), so that a later ORIGIN moves
// what MOUSE reports as it moves the drawing.
struct mouse_state {
    std::int32_t x = 0, y = 0;            // the last MOUSE TO
    bool limited = false;                 // MOUSE RECTANGLE given
    std::int32_t left = 0, bottom = 0, right = 0, top = 0;
};

mouse_state mouse;

constexpr std::int32_t basic_left = 4, basic_middle = 2, basic_right = 1;

// True with a window to point in, false with the display in memory; on the console the error.
bool pointer_in_window() {
    if (!pointer_display()) error(err_unsupported);
    return display::window_open();
}

}  // namespace

mouse_reading emulate_mouse() {
    bool window = pointer_in_window();
    std::int32_t ox = 0, oy = 0;
    graphics_origin(ox, oy);
    std::int32_t x = mouse.x, y = mouse.y, buttons = 0;
    int fx = 0, fy = 0, held = 0;
    if (window && display::window_pointer(fx, fy, held)) {
        frame_to_graphics(fx, fy, x, y);
        x = std::int32_t(std::int64_t(x) + ox);
        y = std::int32_t(std::int64_t(y) + oy);
        buttons = ((held & display::button_left) ? basic_left : 0) |
                  ((held & display::button_middle) ? basic_middle : 0) |
                  ((held & display::button_right) ? basic_right : 0);
    }
    if (mouse.limited) {
        x = std::clamp(x, mouse.left, mouse.right);
        y = std::clamp(y, mouse.bottom, mouse.top);
    }
    return mouse_reading{std::int32_t(std::int64_t(x) - ox), std::int32_t(std::int64_t(y) - oy), buttons,
                         emulate_time()};
}

void emulate_mouse_on(std::int32_t) {
    if (pointer_in_window()) display::show_window_pointer(true);
}

void emulate_mouse_off() {
    if (pointer_in_window()) display::show_window_pointer(false);
}

void emulate_mouse_to(std::int32_t x, std::int32_t y) {
    bool window = pointer_in_window();
    std::int32_t ox = 0, oy = 0;
    graphics_origin(ox, oy);
    mouse.x = std::int32_t(std::int64_t(x) + ox);
    mouse.y = std::int32_t(std::int64_t(y) + oy);
    if (window) {
        int fx = 0, fy = 0;
        graphics_to_frame(x, y, fx, fy);
        display::move_window_pointer(fx, fy);
    }
}

void emulate_mouse_step(std::int32_t, std::int32_t) { (void)pointer_in_window(); }

void emulate_mouse_colour(std::int32_t colour, std::int32_t r, std::int32_t g, std::int32_t b) {
    if (pointer_in_window()) display::set_window_pointer_colour(colour, r, g, b);
}

void emulate_mouse_rectangle(std::int32_t left, std::int32_t bottom, std::int32_t right, std::int32_t top) {
    (void)pointer_in_window();
    std::int32_t ox = 0, oy = 0;
    graphics_origin(ox, oy);
    auto absolute = [](std::int32_t v, std::int32_t o) {
        return std::int32_t(std::clamp<std::int64_t>(std::int64_t(v) + o, INT32_MIN, INT32_MAX));
    };
    mouse.left = absolute(std::min(left, right), ox);
    mouse.right = absolute(std::max(left, right), ox);
    mouse.bottom = absolute(std::min(bottom, top), oy);
    mouse.top = absolute(std::max(bottom, top), oy);
    mouse.limited = true;
}
