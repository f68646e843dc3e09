// display_window.cpp - the SDL2 window display. (Placeholder until the window is written: no
// window can open yet, so graphics need TOLVAN_DISPLAY=headless.)

#include "platform/display.h"

namespace display {

std::unique_ptr<device> make_window_display() { return nullptr; }

}  // namespace display
