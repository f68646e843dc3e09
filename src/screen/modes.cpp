// modes.cpp - the numbered screen modes and selecting one: MODE in its three forms, VDU 22.
// A mode fixes the mode screen's size, its graphics units, its text cells and its colours;
// selecting one resets windows, cursors and colours, and decides between console and display.

#include <algorithm>

#include "core/errors.h"
#include "screen/screen_internal.h"
#include "screen/screen.h"

namespace screen {

// The numbered screen modes.
const std::array<mode_entry, 47> modetable = {{
    {640, 256, 2, 1280, 1024, 80, 32, 1, 2, 1},     // 0
    {320, 256, 4, 1280, 1024, 40, 32, 2, 2, 1},     // 1
    {160, 256, 16, 1280, 1024, 20, 32, 4, 2, 1},    // 2
    {0, 0, 2, 0, 0, 80, 25, 1, 2, 0},               // 3
    {320, 256, 2, 1280, 1024, 40, 32, 2, 2, 1},     // 4
    {160, 256, 4, 1280, 1024, 20, 32, 4, 2, 1},     // 5
    {0, 0, 2, 0, 0, 40, 25, 2, 2, 0},               // 6
    {0, 0, 16, 0, 0, 40, 25, 2, 2, 0},              // 7
    {640, 256, 4, 1280, 1024, 80, 32, 1, 2, 1},     // 8
    {320, 256, 16, 1280, 1024, 40, 32, 2, 2, 1},    // 9
    {160, 256, 256, 1280, 1024, 20, 32, 4, 2, 1},   // 10
    {640, 250, 4, 1280, 1000, 80, 25, 1, 2, 1},     // 11
    {640, 256, 16, 1280, 1024, 80, 32, 1, 2, 1},    // 12
    {320, 256, 256, 1280, 1024, 40, 32, 2, 2, 1},   // 13
    {640, 250, 16, 1280, 1000, 80, 32, 1, 2, 1},    // 14
    {640, 256, 256, 1280, 1024, 80, 32, 1, 2, 1},   // 15
    {1056, 256, 16, 2112, 1024, 132, 32, 1, 2, 1},  // 16
    {1056, 250, 16, 2112, 1000, 132, 32, 1, 2, 1},  // 17
    {640, 512, 2, 1280, 1024, 80, 64, 1, 1, 1},     // 18
    {640, 512, 4, 1280, 1024, 80, 64, 1, 1, 1},     // 19
    {640, 512, 16, 1280, 1024, 80, 64, 1, 1, 1},    // 20
    {640, 512, 256, 1280, 1024, 80, 64, 1, 1, 1},   // 21
    {768, 288, 16, 768, 576, 96, 36, 1, 2, 1},      // 22
    {1152, 896, 2, 2304, 1792, 144, 56, 1, 1, 1},   // 23
    {1056, 256, 256, 2112, 1024, 132, 32, 1, 2, 1}, // 24
    {640, 480, 2, 1280, 960, 80, 60, 1, 1, 1},      // 25
    {640, 480, 4, 1280, 960, 80, 60, 1, 1, 1},      // 26
    {640, 480, 16, 1280, 960, 80, 60, 1, 1, 1},     // 27
    {640, 480, 256, 1280, 960, 80, 60, 1, 1, 1},    // 28
    {800, 600, 2, 1280, 1200, 100, 75, 1, 1, 1},    // 29
    {800, 600, 4, 1600, 1200, 100, 75, 1, 1, 1},    // 30
    {800, 600, 16, 1600, 1200, 100, 75, 1, 1, 1},   // 31
    {800, 600, 256, 1600, 1200, 100, 75, 1, 1, 1},  // 32
    {768, 288, 2, 1536, 1152, 96, 36, 1, 2, 1},     // 33
    {768, 288, 4, 1536, 1152, 96, 36, 1, 2, 1},     // 34
    {768, 288, 16, 1536, 1152, 96, 36, 1, 2, 1},    // 35
    {768, 288, 256, 1536, 1152, 96, 36, 1, 2, 1},   // 36
    {896, 352, 2, 1792, 1408, 112, 44, 1, 1, 1},    // 37
    {896, 352, 4, 1792, 1408, 112, 44, 1, 1, 1},    // 38
    {896, 352, 16, 1792, 1408, 112, 44, 1, 1, 1},   // 39
    {896, 352, 256, 1792, 1408, 112, 44, 1, 1, 1},  // 40
    {640, 352, 2, 1280, 1408, 80, 44, 1, 1, 1},     // 41
    {640, 352, 4, 1280, 1408, 80, 44, 1, 1, 1},     // 42
    {640, 352, 16, 1280, 1408, 80, 44, 1, 1, 1},    // 43
    {640, 200, 2, 1280, 800, 80, 25, 1, 2, 1},      // 44
    {640, 200, 4, 1280, 800, 80, 25, 1, 2, 1},      // 45
    {640, 200, 16, 1280, 800, 80, 25, 1, 2, 1},     // 46
}};

// Selects a mode without clearing the screen. Raises "Screen mode is not available" (changing
// nothing) when its resolution exceeds the display.
void setup_mode(int mode, bool show_colours) {
    std::uint32_t number = std::uint32_t(mode) & ~0x80u;
    if (number > std::uint32_t(highest_mode)) {
        number = 0;
        mode = 0;
    }
    const mode_entry& m = modetable[number];
    if (m.xres > vscrwidth || m.yres > vscrheight) error(err_modenotavail);
    // A display once open stays open: the new mode is drawn in it, a text-only mode as a screen of
    // its text cells (8 x 8 pixels each) on which graphics do nothing.
    bool keep_display = st.graphmode == graphics_on;
    st.screenmode = mode;
    st.modenumber = int(number);
    st.screenwidth = m.xres;
    st.screenheight = m.yres;
    if (keep_display && m.graphics == 0) {
        st.screenwidth = m.xtextsize * 8;
        st.screenheight = m.ytextsize * 8;
    }
    st.xgraphunits = m.xgraphunits;
    st.ygraphunits = m.ygraphunits;
    st.xscale = m.xscale;
    st.yscale = m.yscale;
    st.scaled = m.xscale != 1 || m.yscale != 1;
    st.mode_graphics = m.graphics != 0;
    st.colourdepth = m.coldepth;
    st.textwidth = st.mode_textwidth = m.xtextsize;
    st.textheight = m.ytextsize;
    // On the console every mode has the console's own height (graphics, when they start, take
    // the table's value).
    if (!keep_display) st.textheight = st.realheight;
    // A terminal narrower than the mode would wrap lines itself: keep to its width.
    if (!keep_display && !st.plain && st.textwidth > st.realwidth) st.textwidth = st.realwidth;
    st.vdu5mode = false;
    st.echo = true;
    st.cursmode = cursor_underline;
    st.cursorstate = cursor_unset;
    st.xoffset = (vscrwidth - st.screenwidth * st.xscale) / 2;
    st.yoffset = (vscrheight - st.screenheight * st.yscale) / 2;
    if (st.mode_graphics) {
        st.xgupp = st.xgraphunits / st.screenwidth;
        st.ygupp = st.ygraphunits / st.screenheight;
        reset_graphics_points();
        reset_graphics_window();
    }
    st.clipping = false;
    reset_text_window();
    st.twin_asked = false;
    st.xtext = st.ytext = 0;
    if (st.graphmode == graphics_on && !keep_display) {
        switch_text();
        st.graphmode = console_pending;
    }
    if (st.graphmode != graphics_failed && st.graphmode != graphics_on)
        st.graphmode = st.mode_graphics ? console_pending : console_only;
    reset_colours(show_colours);
    if (st.graphmode == graphics_on) {
        st.modescreen = raster::buffer(st.screenwidth, st.screenheight);
        st.dirty = raster::area{0, 0, -1, -1};
        st.cursorstate = cursor_drawn;
        fill_frame(0);
        set_clip_to_window();
    }
    choose_teletext(number == 7);
}

}  // namespace screen

using namespace screen;

void emulate_mode(std::int32_t mode) {
    start_if_needed();
    setup_mode(mode, true);
    if (st.graphmode == graphics_on) {
        // Both the mode screen and the whole frame, margins included, are filled directly, so
        // nothing needs marking as changed; show() then only has the cursor to add.
        st.modescreen.fill_nc(std::uint8_t(st.text_physbackcol));
        fill_frame(st.text_physbackcol);
        show();
    } else {
        con().clear();
    }
}

void emulate_newmode(std::int32_t xres, std::int32_t yres, std::int32_t bpp, std::int32_t rate) {
    if (xres == 0 || yres == 0 || bpp == 0 || rate == 0) error(err_modenotavail);
    // Any depth other than 1, 2 or 4 counts as 256 colours, including the 6 that exec_mode()
    // passes when none is given.
    int colours = bpp == 1 ? 2 : bpp == 2 ? 4 : bpp == 4 ? 16 : 256;
    for (std::size_t n = 0; n < modetable.size(); n++) {
        const mode_entry& m = modetable[n];
        // The lowest matching number wins: 768 by 288 in 16 colours gives mode 22, not 35, which
        // differs in its graphics units. The rate plays no part beyond the zero test.
        if (m.xres == xres && m.yres == yres && m.coldepth == colours) {
            emulate_mode(std::int32_t(n));
            return;
        }
    }
    error(err_modenotavail);
}

void emulate_modestr(std::int32_t xres, std::int32_t yres, std::int32_t colours, std::int32_t greys,
                     std::int32_t, std::int32_t, std::int32_t rate) {
    if (xres == 0 || yres == 0 || rate == 0 || (colours == 0 && greys == 0)) error(err_modenotavail);
    // A colour count takes precedence over greys, and either must equal a row's colour count
    // exactly. The two unnamed parameters are ignored.
    std::int32_t depth = colours != 0 ? colours : greys;
    for (std::size_t n = 0; n < modetable.size(); n++) {
        const mode_entry& m = modetable[n];
        if (m.xres != xres || m.yres != yres || m.coldepth != depth) continue;
        emulate_mode(std::int32_t(n));
        // Grey levels: equal red, green and blue in even steps, for the display (which takes
        // them when it starts, if the mode is still on the console).
        bool kept = st.graphmode == graphics_on || st.graphmode == console_pending;
        // This follows emulate_mode(), which resets the colours. More than one grey is needed to
        // keep the divisor above zero: 16 greys give a step of 255 / 15 = 17 and levels 0, 17, 34
        // up to 255.
        if (colours == 0 && kept && greys > 1) {
            int step = 255 / (greys - 1);
            for (int i = 0; i < greys && i < display::palette_size; i++) {
                std::uint8_t level = std::uint8_t((i * step) & 0xff);
                st.palette[std::size_t(i)] = display::rgb{level, level, level};
            }
            // Without a device this does nothing; the levels wait in st.palette until
            // open_graphics() loads them.
            load_palette();
            show();
        }
        return;
    }
    error(err_modenotavail);
}

std::int32_t emulate_modefn() {
    start_if_needed();
    // Gives the number as selected, bit 7 included, or 0 after an out-of-range request.
    return st.screenmode;
}
