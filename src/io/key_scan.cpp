// key_scan.cpp - INKEY(-n): keys from the window's key state, the mouse buttons from its pointer.
// The table of which PC keys answer which number is the window's (src/platform/window_keys.cpp).

#include "io/key_scan.h"

#include "core/errors.h"
#include "platform/display.h"
#include "platform/window_events.h"

namespace {

constexpr std::int32_t basic_true = -1, basic_false = 0;
constexpr std::int32_t select_button = 10, menu_button = 11, adjust_button = 12;

}  // namespace

std::int32_t scan_key(std::int32_t n) {
    if (!display::window_open()) {
        if (display::headless_wanted()) return basic_false;   // no one is at a display in memory
        error(err_unsupported);
    }
    if (n >= select_button && n <= adjust_button) {
        int x = 0, y = 0, buttons = 0;
        if (!display::window_pointer(x, y, buttons)) return basic_false;
        int wanted = n == select_button ? display::button_left
                     : n == menu_button ? display::button_middle
                                        : display::button_right;
        return (buttons & wanted) != 0 ? basic_true : basic_false;
    }
    return display::window_key_held(n) ? basic_true : basic_false;
}
