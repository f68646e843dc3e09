// display.cpp - what every display shares: the frame, its palette and the changed rectangle,
// and the choice of display made when graphics start.
// The window (display_window.cpp) and the headless frame (display_headless.cpp) build on this.

#include "platform/display.h"

#include <strings.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace display {

device::device() : pixels(std::size_t(frame_width) * frame_height, 0) {}

void device::set_palette(int first, const rgb* entries, int count) {
    for (int i = 0; i < count; i++) {
        if (first + i >= 0 && first + i < palette_size) colours[std::size_t(first + i)] = entries[i];
    }
    changed(rect{0, 0, frame_width, frame_height});
}

void device::changed(rect r) {
    r.left = std::max(r.left, 0);
    r.top = std::max(r.top, 0);
    r.right = std::min(r.right, frame_width);
    r.bottom = std::min(r.bottom, frame_height);
    if (r.empty()) return;
    if (pending.empty()) {
        pending = r;
        return;
    }
    pending.left = std::min(pending.left, r.left);
    pending.top = std::min(pending.top, r.top);
    pending.right = std::max(pending.right, r.right);
    pending.bottom = std::max(pending.bottom, r.bottom);
}

std::vector<std::uint8_t> device::snapshot() const {
    std::vector<std::uint8_t> out(pixels.size() * 3);
    for (std::size_t i = 0; i < pixels.size(); i++) {
        const rgb& c = colours[pixels[i]];
        out[i * 3] = c.r;
        out[i * 3 + 1] = c.g;
        out[i * 3 + 2] = c.b;
    }
    return out;
}

bool headless_wanted() {
    const char* wanted = std::getenv("TOLVAN_DISPLAY");
    return wanted != nullptr && strcasecmp(wanted, "headless") == 0;
}

std::unique_ptr<device> open_display() {
    if (headless_wanted()) return make_headless_display();
    return make_window_display();
}

}  // namespace display
