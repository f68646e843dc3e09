// teletext_screen.cpp - mode 7 on the display: the VDU driver keeps a page of 40 x 25 character
// codes, and the mode screen (640 x 500, unmagnified, centred in the frame) is the teletext
// picture that teletext.cpp draws from it. Characters, scrolling and clearing act on the page's
// cells; the picture is drawn again when the frame is brought up to date and the page has
// changed, or when its flashing cells change phase (in a window only: a headless display, and a
// screenshot, show them always, so that pictures of a page are always the same).
//
// On the console mode 7 stays plain text; these functions are used only while st.teletext.

#include <chrono>

#include "screen/screen_internal.h"
#include "screen/screen.h"

namespace screen {

namespace {

using teletext::columns;
using teletext::rows;

// A flashing cell is shown for the first two thirds of each second and hidden for the rest.
constexpr int flash_period_ms = 1000, flash_shown_ms = 667;

bool flash_forced = false;   // a screenshot is being taken: flashing cells are shown

bool flash_phase_shown() {
    if (flash_forced || st.device == nullptr || !st.device->is_window()) return true;
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                  std::chrono::steady_clock::now().time_since_epoch())
                  .count();
    return ms % flash_period_ms < flash_shown_ms;
}

// Rows `top` to `bottom` of the page have changed. A row with double height shapes the row below
// it too (its lower halves), so that one is drawn again as well.
void page_changed(int top, int bottom) {
    bottom = std::min(bottom + 1, rows - 1);
    if (st.page_top > st.page_bottom) {
        st.page_top = top;
        st.page_bottom = bottom;
        return;
    }
    st.page_top = std::min(st.page_top, top);
    st.page_bottom = std::max(st.page_bottom, bottom);
}

std::uint8_t* cell(int x, int y) { return st.page.data() + std::size_t(y) * columns + std::size_t(x); }

// The text window, cut to the page (it always lies on it: the mode has 40 x 25 text cells).
bool window_on_page() {
    return st.twinleft >= 0 && st.twintop >= 0 && st.twinright < columns && st.twinbottom < rows &&
           st.twinleft <= st.twinright && st.twintop <= st.twinbottom;
}

}  // namespace

// Mode 7 is a teletext screen on the display: the one already open, or one opened now if a
// display can be had. Without one (or once one has failed to open) mode 7 stays on the console.
void choose_teletext(bool mode7) {
    st.teletext = false;
    if (!mode7 || st.graphmode == graphics_failed) return;
    static bool unavailable = false;   // no display could be opened: do not try at every MODE 7
    if (st.graphmode != graphics_on && unavailable) return;
    const int width = st.screenwidth, height = st.screenheight, xscale = st.xscale, yscale = st.yscale;
    const bool scaled = st.scaled;
    st.screenwidth = teletext::width;
    st.screenheight = teletext::height;
    st.xscale = st.yscale = 1;
    st.scaled = false;
    st.xoffset = (vscrwidth - teletext::width) / 2;
    st.yoffset = (vscrheight - teletext::height) / 2;
    st.page.fill(' ');
    st.page_top = 0;
    st.page_bottom = rows - 1;
    st.page_flashes = false;
    st.teletext = true;
    if (st.graphmode == graphics_on) {
        st.modescreen = raster::buffer(st.screenwidth, st.screenheight);
        st.dirty = raster::area{0, 0, -1, -1};
        fill_frame(0);
        set_clip_to_window();
        return;
    }
    if (open_graphics()) return;
    // None to be had: the console's plain mode 7, as if nothing had been tried.
    unavailable = true;
    st.teletext = false;
    st.graphmode = console_only;
    st.screenwidth = width;
    st.screenheight = height;
    st.xscale = xscale;
    st.yscale = yscale;
    st.scaled = scaled;
    st.xoffset = (vscrwidth - st.screenwidth * st.xscale) / 2;
    st.yoffset = (vscrheight - st.screenheight * st.yscale) / 2;
}

void teletext_put(int code) {
    if (st.xtext < 0 || st.xtext >= columns || st.ytext < 0 || st.ytext >= rows) return;
    // Delete (127) blanks its cell, as in the other modes.
    *cell(st.xtext, st.ytext) = std::uint8_t(code == 127 ? ' ' : code);
    page_changed(st.ytext, st.ytext);
}

void teletext_scroll(bool down) {
    if (!window_on_page()) return;
    const int left = st.twinleft, width = st.twinright - st.twinleft + 1;
    if (down) {
        for (int y = st.twinbottom; y > st.twintop; y--) std::copy_n(cell(left, y - 1), width, cell(left, y));
        std::fill_n(cell(left, st.twintop), width, std::uint8_t(' '));
    } else {
        for (int y = st.twintop; y < st.twinbottom; y++) std::copy_n(cell(left, y + 1), width, cell(left, y));
        std::fill_n(cell(left, st.twinbottom), width, std::uint8_t(' '));
    }
    page_changed(st.twintop, st.twinbottom);
}

void teletext_clear() {
    if (!window_on_page()) return;
    const int width = st.twinright - st.twinleft + 1;
    for (int y = st.twintop; y <= st.twinbottom; y++) std::fill_n(cell(st.twinleft, y), width, std::uint8_t(' '));
    page_changed(st.twintop, st.twinbottom);
}

void teletext_draw() {
    if (!st.teletext || st.modescreen.width() != teletext::width || st.modescreen.height() != teletext::height)
        return;
    bool shown = flash_phase_shown();
    if (st.page_flashes && shown != st.flash_drawn) {
        st.page_top = 0;
        st.page_bottom = rows - 1;
    }
    if (st.page_top > st.page_bottom) return;
    teletext::render_page(st.page.data(), shown, st.modescreen.row(0));
    st.flash_drawn = shown;
    st.page_flashes = teletext::page_flashes(st.page.data());
    mark(0, st.page_top * teletext::cell_height, teletext::width - 1, (st.page_bottom + 1) * teletext::cell_height - 1);
    st.page_top = 0;
    st.page_bottom = -1;
}

void teletext_flash_on_screenshot() { flash_forced = true; }

}  // namespace screen
