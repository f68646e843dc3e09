// display.h - where the graphics screen is shown: an SDL2 window, or a frame kept in memory
// (headless). The screen draws palette indices into the frame; a display shows them.

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace display {

constexpr int frame_width = 800;
constexpr int frame_height = 600;
constexpr int palette_size = 256;

struct rgb {
    std::uint8_t r, g, b;
};

// A rectangle of frame pixels: left and top inclusive, right and bottom exclusive.
struct rect {
    int left, top, right, bottom;
    bool empty() const { return left >= right || top >= bottom; }
};

// The frame (frame_width x frame_height palette indices, row by row from the top) and its
// palette are kept here for every kind of display; the kinds differ in how they show them.
class device {
public:
    virtual ~device() = default;
    std::uint8_t* frame() { return pixels.data(); }
    const std::uint8_t* frame() const { return pixels.data(); }
    // Replaces palette entries [first, first + count); the whole frame counts as changed.
    void set_palette(int first, const rgb* entries, int count);
    const std::array<rgb, palette_size>& palette() const { return colours; }
    // Records that pixels in `r` have changed; they are shown by the next present.
    void changed(rect r);
    // Shows what has changed. Without `now`, a window presents at most about 60 times a second
    // and keeps the rest pending; flush() (or present(true)) shows whatever is still pending.
    virtual void present(bool now) = 0;
    // Brings the frame up to date (the refresh hook, below) and shows whatever is still pending.
    void flush() {
        if (refresh != nullptr) refresh();
        present(true);
    }
    // Whether present(false) would show the frame now. The screen leaves the frame behind while
    // nothing would show it (a headless display never does; a window between its frames), and
    // brings it up to date through the refresh hook when it is flushed or read back.
    virtual bool present_due() const { return true; }
    // The function that brings the frame up to date, called by flush(); set by the screen.
    void set_refresh(void (*hook)()) { refresh = hook; }
    // What the display shows, palette applied: frame_width * frame_height * 3 bytes of RGB.
    virtual std::vector<std::uint8_t> snapshot() const;
    // Handles what happened to a window since the last call (keys typed, a close). Cheap to call
    // often; does nothing for a headless display.
    virtual void poll_events() {}
    virtual bool is_window() const = 0;

protected:
    device();
    rect pending{0, 0, 0, 0};   // changed since the last present
    std::vector<std::uint8_t> pixels;
    std::array<rgb, palette_size> colours{};
    void (*refresh)() = nullptr;
};

// Opens the display that the environment allows: a headless frame when TOLVAN_DISPLAY is
// "headless", an SDL2 window when the user has an X or Wayland display, otherwise none
// (nullptr), in which case the screen stays on the text console.
std::unique_ptr<device> open_display();
// Whether the environment asks for the display kept in memory (TOLVAN_DISPLAY is "headless").
bool headless_wanted();
std::unique_ptr<device> make_headless_display();
std::unique_ptr<device> make_window_display();   // nullptr when no window can open

// Writes width x height RGB pixels to a PNG file; false (with errno-style text in `why`) on failure.
bool write_png(const std::string& path, const std::vector<std::uint8_t>& rgb_pixels, int width, int height,
               std::string& why);

}  // namespace display
