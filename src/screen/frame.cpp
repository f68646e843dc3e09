// frame.cpp - the graphics display behind the screen: starting and stopping it, copying the
// changed part of the mode screen into its frame (magnified and centred), the text cursor laid
// over the frame, the palette, and the screenshot written at exit.
// The display itself (a window or a headless frame) comes from src/platform/display.h.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/errors.h"
#include "platform/console.h"
#include "screen/screen_internal.h"
#include "screen/screen.h"

namespace screen {

namespace {

// The frame pixels covered by the text cursor, cut to the mode's area.
// A cell is 8 x 8 mode-screen pixels magnified, or a teletext cell; the underline is its bottom
// pixel row (two of a teletext cell's twenty).
raster::area cursor_pixels() {
    int width = st.teletext ? teletext::cell_width : st.xscale * 8;
    int height = st.teletext ? teletext::cell_height : st.yscale * 8;
    int line = st.teletext ? 2 : 1;
    int left = st.xoffset + st.xtext * width;
    int right = left + width - 1;
    int top = st.cursmode == cursor_underline ? st.yoffset + (st.ytext + 1) * height - line
                                              : st.yoffset + st.ytext * height;
    int bottom = st.cursmode == cursor_underline ? top + line - 1 : top + height - 1;
    int area_right = st.xoffset + st.screenwidth * st.xscale - 1;
    int area_bottom = st.yoffset + st.screenheight * st.yscale - 1;
    return raster::area{std::max(left, st.xoffset), std::max(top, st.yoffset), std::min(right, area_right),
                        std::min(bottom, area_bottom)};
}

// Inverts the colour numbers of a frame rectangle: c becomes colourdepth - 1 - c (7 - c among
// teletext's eight colours). Doing it twice gives the pixels back.
void invert(const raster::area& a) {
    if (a.empty()) return;
    const int highest = st.teletext ? teletext::white : st.colourdepth - 1;
    std::uint8_t* frame = st.device->frame();
    for (int y = a.top; y <= a.bottom; y++) {
        std::uint8_t* p = frame + std::size_t(y) * vscrwidth;
        for (int x = a.left; x <= a.right; x++) p[x] = std::uint8_t(highest - p[x]);
    }
    st.device->changed(display::rect{a.left, a.top, a.right + 1, a.bottom + 1});
}

}  // namespace

bool open_graphics() {
    std::unique_ptr<display::device> device = display::open_display();
    if (device == nullptr) {
        st.graphmode = graphics_failed;
        return false;
    }
    st.device = std::move(device);
    st.device->set_refresh(refresh_frame);
    st.graphmode = graphics_on;
    st.modescreen = raster::buffer(st.screenwidth, st.screenheight);
    st.dirty = raster::area{0, 0, -1, -1};
    st.cursor_shown = false;
    recompute_physical();
    load_palette();   // the mode's palette, with what the program set while on the console
    // The display has the mode's own text rows, not the console's.
    st.textwidth = modetable[std::size_t(st.modenumber)].xtextsize;
    st.textheight = modetable[std::size_t(st.modenumber)].ytextsize;
    text_window_for_display();
    home_cursor();
    set_clip_to_window();
    fill_frame(0);
    clear_text_window();
    if (st.cursorstate == cursor_unset) st.cursorstate = cursor_drawn;
    show();
    return true;
}

void no_graphics() {
    // The dialect's error, and the first time one line that says how to get a display.
    static bool hinted = false;
    if (!hinted) {
        hinted = true;
        active_console().flush();
        std::fputs("tolvan: no display to draw on: set DISPLAY for a window, or TOLVAN_DISPLAY=headless to draw "
                   "without one\n",
                   stderr);
    }
    error(err_nographics);
}

void switch_graphics() {
    if (!open_graphics()) no_graphics();
}

void switch_text() {
    st.teletext = false;
    st.device.reset();
    st.modescreen = raster::buffer();
    st.dirty = raster::area{0, 0, -1, -1};
    st.cursor_shown = false;
}

bool need_graphics() {
    start_if_needed();
    if (st.graphmode == console_only) return false;
    if (st.graphmode == graphics_on && !st.mode_graphics) return false;   // a text-only mode shown
    if (st.graphmode == console_pending) switch_graphics();
    if (st.graphmode == graphics_failed) no_graphics();
    return true;
}

void mark(int left, int top, int right, int bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, st.screenwidth - 1);
    bottom = std::min(bottom, st.screenheight - 1);
    if (left > right || top > bottom) return;
    raster::area& d = st.dirty;
    if (d.empty()) {
        d = raster::area{left, top, right, bottom};
        return;
    }
    d.left = std::min(d.left, left);
    d.top = std::min(d.top, top);
    d.right = std::max(d.right, right);
    d.bottom = std::max(d.bottom, bottom);
}

// Copies what has changed in the mode screen to the frame and puts the cursor's image where the
// cursor now is. The image comes off first, so the frame under it is the mode screen's.
void refresh_frame() {
    if (st.graphmode != graphics_on || st.device == nullptr) return;
    if (st.cursor_shown) {
        invert(st.cursor_area);
        st.cursor_shown = false;
    }
    if (st.teletext) teletext_draw();
    if (!st.dirty.empty()) {
        raster::area done = raster::scale_copy(st.device->frame(), vscrwidth, vscrheight, st.xoffset, st.yoffset,
                                               st.modescreen, st.dirty, st.xscale, st.yscale);
        if (!done.empty()) st.device->changed(display::rect{done.left, done.top, done.right + 1, done.bottom + 1});
        st.dirty = raster::area{0, 0, -1, -1};
    }
    if (st.cursorstate == cursor_drawn && !st.vdu5mode) {
        st.cursor_area = cursor_pixels();
        invert(st.cursor_area);
        st.cursor_shown = true;
    }
}

void show() {
    if (st.graphmode != graphics_on || st.device == nullptr || !st.device->present_due()) return;
    refresh_frame();
    st.device->present(false);
}

void fill_frame(int colour) {
    if (st.device == nullptr) return;
    st.cursor_shown = false;
    std::memset(st.device->frame(), colour & 0xff, std::size_t(vscrwidth) * vscrheight);
    st.device->changed(display::rect{0, 0, vscrwidth, vscrheight});
}

void load_palette() {
    if (st.device != nullptr) st.device->set_palette(0, st.palette.data(), display::palette_size);
}

// At exit, with TOLVAN_SCREENSHOT naming a file: what the display shows, cursor included. When
// there is nothing to write, standard error says so, so that a missing file is not a mystery.
void write_screenshot() {
    const char* path = std::getenv("TOLVAN_SCREENSHOT");
    if (st.device == nullptr || st.graphmode != graphics_on) {
        if (path == nullptr || *path == '\0') return;
        active_console().flush();
        std::fprintf(stderr, "tolvan: no screenshot written to %s: %s\n", path,
                     st.graphmode == graphics_failed ? "no display could be opened"
                                                     : "the program never drew, so no display was opened");
        return;
    }
    teletext_flash_on_screenshot();
    st.device->flush();
    if (path == nullptr || *path == '\0') return;
    std::string why;
    if (!display::write_png(path, st.device->snapshot(), vscrwidth, vscrheight, why))
        std::fprintf(stderr, "tolvan: cannot write the screenshot %s: %s\n", path, why.c_str());
}

}  // namespace screen
