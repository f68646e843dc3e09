// display_headless.cpp - a display with no window: the frame is only kept in memory, to be read
// back by POINT and written out as a screenshot at exit.

#include "platform/display.h"

namespace display {

namespace {

class headless_display final : public device {
public:
    void present(bool) override { pending = rect{0, 0, 0, 0}; }
    bool present_due() const override { return false; }   // nothing is shown until read back
    bool is_window() const override { return false; }
};

}  // namespace

std::unique_ptr<device> make_headless_display() { return std::make_unique<headless_display>(); }

}  // namespace display
