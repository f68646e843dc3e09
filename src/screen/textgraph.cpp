// textgraph.cpp - the VDU driver: the byte stream of PRINT and VDU with its control codes and
// parameter bytes, the text window and the text cursor, drawn on the console of src/platform.
//
// The driver owns the text cursor (xtext, ytext: cells from the screen's top-left) and the text
// window (twinleft..twinright, twintop..twinbottom, inclusive). The console only carries out what
// the driver decides. A control code collects its parameter bytes in vduqueue before it acts, so
// any byte after a code that wants parameters is taken as a parameter, whatever its value.
//
// On the plain stream (standard output not a terminal) the cursor is still kept, so POS and VPOS
// answer as usual, but lines never wrap: the stream is the text as written, one LF per line feed.

#include "screen/textgraph.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "core/errors.h"
#include "platform/console.h"

namespace {

// Parameter bytes wanted by each control code.
constexpr std::array<std::uint8_t, 32> vdubytes = {
    0, 1, 0, 0, 0, 0, 0, 0,   // 0-7
    0, 0, 0, 0, 0, 0, 0, 0,   // 8-15
    0, 1, 2, 5, 0, 0, 1, 9,   // 16-23
    8, 5, 0, 0, 4, 4, 0, 2,   // 24-31
};

constexpr int graphics_failed = 0, console_only = 1, console_pending = 2, graphics_on = 3;
constexpr int cursor_block = 0, cursor_underline = 1;
constexpr int cursor_unset = 0;
constexpr int default_mode = 46;
constexpr int highest_mode = 46;

struct mode_entry {
    std::int32_t xres, yres, coldepth, xgraphunits, ygraphunits, xtextsize, ytextsize, xscale, yscale;
    std::uint8_t graphics;
};

// The numbered screen modes.
constexpr std::array<mode_entry, 47> modetable = {{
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

constexpr int vscrwidth = 800, vscrheight = 600;   // the graphics display

// Colour numbers 0-15 (black, red, green, yellow, blue, magenta, cyan, white, then the second
// set) as console colours.
constexpr std::array<std::uint8_t, 16> colourmap = {0, 12, 10, 14, 9, 13, 11, 15, 8, 4, 2, 6, 1, 5, 3, 7};

struct screen_state {
    bool started = false;            // init_screen has run (or output came first)
    bool plain = true;               // the console is the plain stream
    int graphmode = console_pending;
    int realwidth = 80, realheight = 25;
    int textwidth = 80, textheight = 25;
    int twinleft = 0, twinright = 79, twintop = 0, twinbottom = 24;
    bool textwin = false;            // the window is smaller than the screen
    int xtext = 0, ytext = 0;        // text cursor from the screen's top-left
    int cursmode = cursor_underline;
    int cursorstate = cursor_unset;
    bool echo = true;                // not batching output
    bool vdu5mode = false;
    int vducmd = 0, vduneeded = 0, vdunext = 0;
    std::array<std::uint8_t, 16> vduqueue{};
    // the mode
    int screenmode = default_mode;   // as selected, bit 7 included
    int mode_textwidth = 80;         // text columns of the mode, before the console's width
    int screenwidth = 640, screenheight = 200;
    int xgraphunits = 1280, ygraphunits = 800;
    int xgupp = 2, ygupp = 4;
    int xscale = 1, yscale = 2;
    bool scaled = true;
    bool mode_graphics = true;       // the mode has graphics
    // colours
    int colourdepth = 16;
    int colourmask = 15;
    int text_forecol = 7, text_backcol = 0;       // logical colours
    int text_foretint = 0, text_backtint = 0;
    int text_physforecol = 7, text_physbackcol = 0;
    int graph_forecol = 7, graph_backcol = 0;
    int graph_foretint = 0, graph_backtint = 0;
    int graph_physforecol = 7, graph_physbackcol = 0;
    int graph_fore_action = 0, graph_back_action = 0;
    std::array<std::uint8_t, 16> logtophys{};
    bool colours_shown = false;      // the console's colours have been set by the program
    // the graphics cursor and window, in graphics units, origin included
    int xlast = 0, ylast = 0, xlast2 = 0, ylast2 = 0;
    int xorigin = 0, yorigin = 0;
    int gwinleft = 0, gwinright = 1279, gwinbottom = 0, gwintop = 799;
    bool clipping = false;
};

screen_state st;

console& con() { return active_console(); }

void start_if_needed();

// Brings the cursor of the device to (xtext, ytext).
void place_cursor() {
    if (!st.plain) con().move_to(st.xtext, st.ytext);
}

// ---- cursor movement inside the text window ----

// Down a line. On the plain stream only a real line feed (`lf`) writes anything.
void cursor_down(bool lf = false) {
    if (st.plain) {
        if (lf) con().line_feed();
        if (st.ytext < st.twinbottom) st.ytext++;
        return;
    }
    if (!st.textwin) {
        con().line_feed();                    // scrolls the whole terminal at its bottom line
        if (st.ytext < st.twinbottom) st.ytext++;
        return;
    }
    if (st.ytext < st.twinbottom) {
        st.ytext++;
    } else {
        con().scroll(st.twinleft, st.twintop, st.twinright, st.twinbottom, false);
    }
    place_cursor();
}

void cursor_up() {
    if (st.ytext > st.twintop) {
        st.ytext--;
    } else if (!st.plain) {
        con().scroll(st.twinleft, st.twintop, st.twinright, st.twinbottom, true);
    }
    place_cursor();
}

void cursor_left() {
    if (st.xtext > st.twinleft) {
        st.xtext--;
        place_cursor();
        return;
    }
    st.xtext = st.twinright;
    cursor_up();
}

void cursor_right() {
    if (st.xtext < st.twinright) {
        st.xtext++;
        place_cursor();
        return;
    }
    st.xtext = st.twinleft;
    place_cursor();
    cursor_down();
}

void carriage_return() {
    st.xtext = st.twinleft;
    if (st.plain) return;
    if (st.twinleft == 0) {
        con().carriage_return();
    } else {
        place_cursor();
    }
}

void home_cursor() {
    st.xtext = st.twinleft;
    st.ytext = st.twintop;
    place_cursor();
}

// ---- characters ----

// Follows the console's cursor `columns` cells to the right, wrapping at the window's edge.
void advance_text(int columns) {
    for (; columns > 0; columns--) {
        st.xtext++;
        if (st.xtext > st.twinright) {
            st.xtext = st.twinleft;
            if (st.twinleft == 0) {
                con().carriage_return();
            } else {
                place_cursor();
            }
            cursor_down();
        }
    }
}

void write_char(int c) {
    if (c == 127) c = ' ';
    if (st.plain) {
        con().put_char(static_cast<unsigned char>(c));
        // No wrapping on the plain stream: POS counts the characters of the line.
        if (st.xtext < std::numeric_limits<int>::max()) st.xtext++;
        return;
    }
    // A terminal may show several bytes as one character (UTF-8): the cursor moves as it says.
    advance_text(con().put_text_byte(static_cast<unsigned char>(c)));
}

// ---- windows and clearing ----

void clear_text_window() {
    if (st.textwin) {
        for (int y = st.twintop; y <= st.twinbottom; y++) con().clear_row(y, st.twinleft, st.twinright);
    } else {
        con().clear();
    }
    home_cursor();
}

void reset_text_window() {
    st.twinleft = 0;
    st.twintop = 0;
    st.twinright = st.textwidth - 1;
    st.twinbottom = st.textheight - 1;
    st.textwin = false;
}

void set_text_window(int left, int bottom, int right, int top) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    if (left >= st.textwidth || top >= st.textheight) return;
    // Edges beyond the screen are pulled back onto it, so drawing never leaves the screen.
    if (right >= st.textwidth) right = st.textwidth - 1;
    if (bottom >= st.textheight) bottom = st.textheight - 1;
    st.twinleft = left;
    st.twinright = right;
    st.twintop = top;
    st.twinbottom = bottom;
    st.textwin = left > 0 || right < st.textwidth - 1 || top > 0 || bottom < st.textheight - 1;
    home_cursor();
}

void move_text_cursor(int x, int y) {
    int column = st.twinleft + x, row = st.twintop + y;
    if (column > st.twinright || row > st.twinbottom) return;
    st.xtext = column;
    st.ytext = row;
    place_cursor();
}

// ---- graphics ----

// Starts the graphics display for an operation that needs it. This build has no raster
// display, so the attempt fails once: the screen stays on the console, graphics_failed is set,
// and the caller's operation reports "This version of the interpreter does not support graphics".
void switch_graphics() {
    st.graphmode = graphics_failed;
    error(err_nographics);
}

// For an operation that draws: false when the mode has no graphics (nothing happens); raises
// the graphics error when they cannot be had.
bool need_graphics() {
    if (st.graphmode == console_only) return false;
    if (st.graphmode == console_pending) switch_graphics();
    if (st.graphmode == graphics_failed) error(err_nographics);
    return true;
}

void reset_graphics_window() {
    st.gwinleft = 0;
    st.gwinbottom = 0;
    st.gwinright = st.xgraphunits > 0 ? st.xgraphunits - 1 : 0;
    st.gwintop = st.ygraphunits > 0 ? st.ygraphunits - 1 : 0;
    st.clipping = false;
}

void reset_graphics_points() {
    st.xlast = st.ylast = st.xlast2 = st.ylast2 = 0;
    st.xorigin = st.yorigin = 0;
}

// VDU 24: only with graphics on.
void set_graphics_window(int left, int bottom, int right, int top) {
    if (st.graphmode != graphics_on) return;
    left += st.xorigin;
    right += st.xorigin;
    bottom += st.yorigin;
    top += st.yorigin;
    if (left > right) std::swap(left, right);
    if (bottom > top) std::swap(bottom, top);
    if (right < 0 || top < 0 || left >= st.xgraphunits || bottom >= st.ygraphunits) return;
    st.gwinleft = left;
    st.gwinright = right;
    st.gwinbottom = bottom;
    st.gwintop = top;
    st.clipping = true;
}

// VDU 16 and CLG.
void clear_graphics_window() { (void)need_graphics(); }

// ---- colours ----

// The console colour that shows colour `c` of the current mode.
int map_colour(int c) {
    if (st.graphmode == graphics_on) return c;
    if (st.colourdepth <= 16) return colourmap[st.logtophys[std::size_t(c & 15)] & 15];
    int i = ((c >> 1) & 1) + 2 * ((c >> 3) & 1) + 4 * ((c >> 5) & 1);
    return colourmap[std::size_t(i)];
}

// Sends the text colours to the console. The console keeps its own colours until a program
// first asks for some, so that output looks as the user's terminal always does.
void show_console_colours() {
    st.colours_shown = true;
    con().set_colours(st.text_physforecol & 15, st.text_physbackcol & 15);
}

void recompute_physical() {
    if (st.colourdepth == 256 && st.graphmode == graphics_on) {
        st.text_physforecol = st.text_forecol * 4 + st.text_foretint;
        st.text_physbackcol = st.text_backcol * 4 + st.text_backtint;
        st.graph_physforecol = st.graph_forecol * 4 + st.graph_foretint;
        st.graph_physbackcol = st.graph_backcol * 4 + st.graph_backtint;
    } else {
        st.text_physforecol = map_colour(st.text_forecol);
        st.text_physbackcol = map_colour(st.text_backcol);
        st.graph_physforecol = map_colour(st.graph_forecol);
        st.graph_physbackcol = map_colour(st.graph_backcol);
    }
}

// Default colours of the mode: VDU 20 and every mode change.
void reset_colours(bool show) {
    int fore = 7;
    for (std::size_t i = 0; i < 16; i++) st.logtophys[i] = std::uint8_t(i);
    switch (st.colourdepth) {
    case 2:
        st.logtophys[0] = 0;
        st.logtophys[1] = 7;
        fore = 1;
        break;
    case 4:
        st.logtophys[0] = 0;
        st.logtophys[1] = 1;
        st.logtophys[2] = 3;
        st.logtophys[3] = 7;
        fore = 3;
        break;
    case 16: fore = 7; break;
    default: fore = 63; break;
    }
    st.colourmask = st.colourdepth == 256 ? 63 : st.colourdepth - 1;
    st.text_forecol = st.graph_forecol = fore;
    st.text_backcol = st.graph_backcol = 0;
    bool deep = st.colourdepth == 256;
    st.text_foretint = st.graph_foretint = deep ? 3 : 0;
    st.text_backtint = st.graph_backtint = 0;
    recompute_physical();
    if (show) show_console_colours();
}

// VDU 17: text colour; 128 and above is the background.
void set_text_colour(int n) {
    bool background = n >= 128;
    int colour = (background ? n - 128 : n) & st.colourmask;
    if (background) {
        st.text_backcol = colour;
    } else {
        st.text_forecol = colour;
    }
    recompute_physical();
    show_console_colours();
}

// VDU 18: graphics action and colour, recorded in every display state.
void set_graphics_colour(int action, int n) {
    if (st.graphmode == graphics_failed) error(err_nographics);
    if (action != 0) error(err_unsupported);
    bool background = n >= 128;
    int colour = (background ? n - 128 : n) & st.colourmask;
    if (background) {
        st.graph_backcol = colour;
        st.graph_back_action = action;
    } else {
        st.graph_forecol = colour;
        st.graph_fore_action = action;
    }
    recompute_physical();
}

// VDU 19: logical colour l shown as physical colour p, or (p = 16) a palette entry.
void set_palette(int l, int p, int, int, int) {
    l &= st.colourmask;
    if (p <= 15 && st.colourdepth <= 16) {
        st.logtophys[std::size_t(l & 15)] = std::uint8_t(p);
        return;
    }
    if (p == 16) return;   // palette entries exist only on the graphics display
    if (basicvars.run_flags & rf_flag_unsupported) error(err_unsupported);
}

// VDU 23,17: tints, and exchanging the text colours.
void set_tint_or_swap(int which, int value) {
    int tint = (value >> 6) & 3;
    switch (which) {
    case 0: st.text_foretint = tint; break;
    case 1: st.text_backtint = tint; break;
    case 2: st.graph_foretint = tint; break;
    case 3: st.graph_backtint = tint; break;
    case 5:
        std::swap(st.text_forecol, st.text_backcol);
        std::swap(st.text_foretint, st.text_backtint);
        std::swap(st.text_physforecol, st.text_physbackcol);
        return;
    default: return;
    }
    recompute_physical();
}

// ---- modes ----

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
    st.screenmode = mode;
    st.screenwidth = m.xres;
    st.screenheight = m.yres;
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
    if ((basicvars.run_flags & rf_start_graphics) == 0 || st.graphmode != graphics_on)
        st.textheight = st.realheight;
    // A terminal narrower than the mode would wrap lines itself: keep to its width.
    if (!st.plain && st.textwidth > st.realwidth) st.textwidth = st.realwidth;
    st.vdu5mode = false;
    st.echo = true;
    st.cursmode = cursor_underline;
    st.cursorstate = cursor_unset;
    if (st.mode_graphics) {
        st.xgupp = st.screenwidth > 0 ? st.xgraphunits / st.screenwidth : 1;
        st.ygupp = st.screenheight > 0 ? st.ygraphunits / st.screenheight : 1;
        reset_graphics_points();
        reset_graphics_window();
    }
    st.clipping = false;
    reset_text_window();
    st.xtext = st.ytext = 0;
    if (st.graphmode != graphics_failed) st.graphmode = st.mode_graphics ? console_pending : console_only;
    reset_colours(show_colours);
}

// ---- executing a control code whose parameters have all arrived ----

// Two parameter bytes, low first, as a signed 16-bit number.
int param16(std::size_t i) {
    return static_cast<std::int16_t>(std::uint16_t(st.vduqueue[i] | st.vduqueue[i + 1] << 8));
}

void execute_code() {
    st.vduneeded = 0;
    switch (st.vducmd) {
    case 4: st.vdu5mode = false; break;
    case 5:
        // Characters at the graphics cursor need the graphics display.
        if (st.graphmode == console_pending) switch_graphics();
        if (st.graphmode == graphics_on) st.vdu5mode = true;
        break;
    case 7: con().bell(); break;
    case 8: cursor_left(); break;
    case 9: cursor_right(); break;
    case 10: cursor_down(true); break;
    case 11: cursor_up(); break;
    case 12: clear_text_window(); break;
    case 13: carriage_return(); break;
    case 16: clear_graphics_window(); break;
    case 17: set_text_colour(st.vduqueue[0]); break;
    case 18: set_graphics_colour(st.vduqueue[0], st.vduqueue[1]); break;
    case 19:
        set_palette(st.vduqueue[0], st.vduqueue[1], st.vduqueue[2], st.vduqueue[3], st.vduqueue[4]);
        break;
    case 20: reset_colours(true); break;
    case 22: emulate_mode(st.vduqueue[0]); break;
    case 23:
        if (st.vduqueue[0] == 17) set_tint_or_swap(st.vduqueue[1], st.vduqueue[2]);
        break;
    case 24: set_graphics_window(param16(0), param16(2), param16(4), param16(6)); break;
    case 25: emulate_plot(st.vduqueue[0], param16(1), param16(3)); break;
    case 26:
        reset_graphics_window();
        reset_graphics_points();
        reset_text_window();
        home_cursor();
        break;
    case 27: con().escape_byte(); break;
    case 28: set_text_window(st.vduqueue[0], st.vduqueue[1], st.vduqueue[2], st.vduqueue[3]); break;
    case 29:
        st.xorigin = param16(0);
        st.yorigin = param16(2);
        break;
    case 30: home_cursor(); break;
    case 31: move_text_cursor(st.vduqueue[0], st.vduqueue[1]); break;
    default: break;   // accepted; the parameters have been consumed
    }
}

void start_if_needed() {
    if (!st.started) init_screen();
}

}   // namespace

bool init_screen() {
    st = screen_state{};
    st.started = true;
    console& c = con();
    st.plain = !c.is_terminal();
    st.realwidth = c.width();
    st.realheight = c.height();
    // Mode 46 on the console, or mode 31 for a start in graphics. Nothing is cleared, and the
    // console keeps its colours until the program chooses some.
    setup_mode((basicvars.run_flags & rf_start_graphics) ? 31 : default_mode, false);
    if (st.plain) {
        basicvars.run_flags |= rf_output_redirected;
    } else {
        basicvars.run_flags &= ~rf_output_redirected;
        find_cursor();
    }
    return true;
}

void end_screen() {
    close_console();
    st.started = false;
}

// One byte of the VDU stream.
void emulate_vdu(int code) {
    start_if_needed();
    code &= 0xff;
    if (st.vduneeded > 0) {   // collecting parameters: the byte is one, whatever its value
        st.vduqueue[std::size_t(st.vdunext)] = static_cast<std::uint8_t>(code);
        st.vdunext++;
        if (st.vdunext >= st.vduneeded) execute_code();
        return;
    }
    if (code >= 32) [[likely]] {
        write_char(code);
        if (st.echo && !st.plain) con().flush();
        return;
    }
    if (!st.plain) {
        advance_text(con().end_text());   // a control code ends the run of text
        if (!st.echo) con().flush();
    }
    st.vducmd = code;
    st.vduneeded = vdubytes[std::size_t(code)];
    st.vdunext = 0;
    if (st.vduneeded == 0) {
        execute_code();
        if (st.echo && !st.plain) con().flush();
    }
}

void emulate_vdustr(const char* text, int length) {
    if (text == nullptr) return;
    if (length == 0) length = static_cast<int>(std::strlen(text));
    echo_off();
    int i = 0;
    while (i < length) {
        // Fast path: on the plain stream a run of printable characters goes out in one write.
        if (st.plain && st.vduneeded == 0) {
            int run = i;
            while (run < length) {
                unsigned char c = static_cast<unsigned char>(text[run]);
                if (c < 32 || c == 127) break;
                run++;
            }
            if (run > i) {
                con().put_text(text + i, std::size_t(run - i));
                int room = std::numeric_limits<int>::max() - st.xtext;
                st.xtext += run - i < room ? run - i : room;
                i = run;
                continue;
            }
        }
        emulate_vdu(static_cast<unsigned char>(text[i]));
        i++;
    }
    echo_on();
}

void emulate_printf(const char* format, ...) {
    static std::vector<char> buffer(65536);
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buffer.data(), buffer.size(), format, args);
    va_end(args);
    if (n <= 0) return;
    if (std::size_t(n) >= buffer.size()) n = static_cast<int>(buffer.size() - 1);
    emulate_vdustr(buffer.data(), n);
}

void emulate_newline() {
    emulate_vdu(13);
    emulate_vdu(10);
}

void emulate_tab(int x, int y) {
    emulate_vdu(31);
    emulate_vdu(x);
    emulate_vdu(y);
}

void emulate_off() {
    emulate_vdu(23);
    emulate_vdu(1);
    for (int i = 0; i < 8; i++) emulate_vdu(0);
}

void emulate_on() {
    emulate_vdu(23);
    emulate_vdu(1);
    emulate_vdu(1);
    for (int i = 0; i < 7; i++) emulate_vdu(0);
}

std::int32_t emulate_pos() {
    start_if_needed();
    return st.xtext - st.twinleft;
}

std::int32_t emulate_vpos() {
    start_if_needed();
    return st.ytext - st.twintop;
}

std::int32_t emulate_vdufn(std::int32_t n) {
    start_if_needed();
    switch (n) {
    case 0: return st.graphmode == graphics_failed || st.graphmode == console_only ? 1 : 0;
    case 1: return st.textwidth - 1;
    case 2: return st.textheight - 1;
    case 3: return st.colourdepth - 1;
    case 11: return st.screenwidth - 1;
    case 12: return st.screenheight - 1;
    case 128: return st.xgupp > 0 ? st.gwinleft / st.xgupp : 0;
    case 129: return st.ygupp > 0 ? st.gwinbottom / st.ygupp : 0;
    case 130: return st.xgupp > 0 ? st.gwinright / st.xgupp : 0;
    case 131: return st.ygupp > 0 ? st.gwintop / st.ygupp : 0;
    case 132: return st.twinleft;
    case 133: return st.twinbottom;
    case 134: return st.twinright;
    case 135: return st.twintop;
    case 136: return st.xorigin;
    case 137: return st.yorigin;
    case 153: return st.graph_forecol;
    case 154: return st.graph_backcol;
    case 155: return st.text_forecol;
    case 156: return st.text_backcol;
    case 157: return st.graph_foretint;
    case 158: return st.graph_backtint;
    case 159: return st.text_foretint;
    case 160: return st.text_backtint;
    case 161: return highest_mode;
    default: return 0;
    }
}

std::int32_t emulate_modefn() {
    start_if_needed();
    return st.screenmode;
}

// Pixels can be read only from the graphics display; elsewhere they read as 0.
std::int32_t emulate_pointfn(std::int32_t, std::int32_t) { return 0; }
// The nearest colour. On the console (no palette to search) it is the mode's highest colour;
// in a mode with graphics the display is wanted first.
std::int32_t emulate_colourfn(std::int32_t, std::int32_t, std::int32_t) {
    start_if_needed();
    if (st.graphmode == console_pending) switch_graphics();
    return st.colourdepth - 1;
}
std::int32_t emulate_tintfn(std::int32_t, std::int32_t) { return 0; }

void emulate_wait() {
    if (basicvars.run_flags & rf_flag_unsupported) error(err_unsupported);
}

void echo_off() {
    start_if_needed();
    st.echo = false;
}

void echo_on() {
    start_if_needed();
    st.echo = true;
    if (!st.plain) con().flush();
}

void find_cursor() {
    if (st.plain) return;
    int x = 0, y = 0;
    if (con().read_cursor(x, y)) {
        st.xtext = x < st.textwidth ? x : st.textwidth - 1;
        st.ytext = y < st.textheight ? y : st.textheight - 1;
    }
}

void follow_console_size() {
    start_if_needed();
    if (st.plain || !con().refresh_size()) return;
    st.realwidth = con().width();
    st.realheight = con().height();
    st.textwidth = st.mode_textwidth < st.realwidth ? st.mode_textwidth : st.realwidth;
    st.textheight = st.realheight;
    if (!st.textwin || st.twinleft >= st.textwidth || st.twintop >= st.textheight) {
        reset_text_window();
    } else {
        if (st.twinright >= st.textwidth) st.twinright = st.textwidth - 1;
        if (st.twinbottom >= st.textheight) st.twinbottom = st.textheight - 1;
    }
    if (st.xtext > st.twinright) st.xtext = st.twinright;
    if (st.ytext > st.twinbottom) st.ytext = st.twinbottom;
    find_cursor();
}

void set_cursor(bool insert) {
    st.cursmode = insert ? cursor_underline : cursor_block;
    if (!st.plain) con().set_cursor_shape(st.cursmode == cursor_block);
}

// ---- modes and colours ----

void emulate_mode(std::int32_t mode) {
    start_if_needed();
    setup_mode(mode, true);
    con().clear();
}

void emulate_newmode(std::int32_t xres, std::int32_t yres, std::int32_t bpp, std::int32_t rate) {
    if (xres == 0 || yres == 0 || bpp == 0 || rate == 0) error(err_modenotavail);
    int colours = bpp == 1 ? 2 : bpp == 2 ? 4 : bpp == 4 ? 16 : 256;
    for (std::size_t n = 0; n < modetable.size(); n++) {
        const mode_entry& m = modetable[n];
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
    std::int32_t depth = colours != 0 ? colours : greys;
    for (std::size_t n = 0; n < modetable.size(); n++) {
        const mode_entry& m = modetable[n];
        if (m.xres == xres && m.yres == yres && m.coldepth == depth) {
            emulate_mode(std::int32_t(n));
            return;   // grey-level palettes exist only on the graphics display
        }
    }
    error(err_modenotavail);
}

// The colour-number forms store the colour as both logical and physical colour.
void emulate_setcolnum(bool background, std::int32_t colour) {
    start_if_needed();
    int c = colour & (st.colourdepth - 1);
    if (background) {
        st.text_backcol = st.text_physbackcol = c;
    } else {
        st.text_forecol = st.text_physforecol = c;
    }
    show_console_colours();
}

void emulate_setcolour(bool background, std::int32_t red, std::int32_t green, std::int32_t blue) {
    emulate_setcolnum(background, emulate_colourfn(red, green, blue));
}

void emulate_colourtint(std::int32_t colour, std::int32_t tint) {
    emulate_vdu(17);
    emulate_vdu(colour);
    emulate_tint(colour >= 128 ? 1 : 0, tint);
}

void emulate_mapcolour(std::int32_t logical, std::int32_t physical) {
    const int bytes[] = {19, logical, physical, 0, 0, 0};
    for (int b : bytes) emulate_vdu(b);
}

void emulate_defcolour(std::int32_t logical, std::int32_t red, std::int32_t green, std::int32_t blue) {
    const int bytes[] = {19, logical, 16, red, green, blue};
    for (int b : bytes) emulate_vdu(b);
}

void emulate_gcol(std::int32_t action, std::int32_t colour, std::int32_t tint) {
    emulate_vdu(18);
    emulate_vdu(action);
    emulate_vdu(colour);
    emulate_tint((colour & 0xff) >= 128 ? 3 : 2, tint);
}

void emulate_gcolnum(std::int32_t action, bool background, std::int32_t colour) {
    start_if_needed();
    int c = colour & (st.colourdepth - 1);
    if (background) {
        st.graph_backcol = st.graph_physbackcol = c;
        st.graph_back_action = action;
    } else {
        st.graph_forecol = st.graph_physforecol = c;
        st.graph_fore_action = action;
    }
}

void emulate_gcolrgb(std::int32_t action, bool background, std::int32_t red, std::int32_t green,
                     std::int32_t blue) {
    emulate_gcolnum(action, background, emulate_colourfn(red, green, blue));
}

void emulate_tint(std::int32_t which, std::int32_t tint) {
    emulate_vdu(23);
    emulate_vdu(17);
    emulate_vdu(which);
    emulate_vdu(tint <= 3 ? tint * 64 : tint);
    for (int i = 0; i < 7; i++) emulate_vdu(0);
}

// ---- plotting ----

// One plot command. The graphics cursor moves before the drawing is attempted, and on a
// console without a graphics mode nothing at all happens.
void emulate_plot(std::int32_t code, std::int32_t x, std::int32_t y) {
    start_if_needed();
    if (!need_graphics()) return;
    st.xlast2 = st.xlast;
    st.ylast2 = st.ylast;
    if (code & 4) {
        st.xlast = int(std::uint32_t(x) + std::uint32_t(st.xorigin));
        st.ylast = int(std::uint32_t(y) + std::uint32_t(st.yorigin));
    } else {
        st.xlast = int(std::uint32_t(st.xlast) + std::uint32_t(x));
        st.ylast = int(std::uint32_t(st.ylast) + std::uint32_t(y));
    }
    if ((code & 3) == 0) return;
    int group = code & ~7;
    if (group != 184 && (code & 3) == 2) error(err_unsupported);
    switch (group) {
    case 0: case 64: case 80: case 96: case 112: case 128: case 144: case 152:
    case 184: case 192: case 200:
        break;   // drawn on the graphics display, which only graphics_on reaches
    default: error(err_unsupported);
    }
}

void emulate_move(std::int32_t x, std::int32_t y) { emulate_plot(4, x, y); }
void emulate_moveby(std::int32_t x, std::int32_t y) { emulate_plot(0, x, y); }
void emulate_draw(std::int32_t x, std::int32_t y) { emulate_plot(5, x, y); }
void emulate_drawby(std::int32_t x, std::int32_t y) { emulate_plot(1, x, y); }
void emulate_point(std::int32_t x, std::int32_t y) { emulate_plot(69, x, y); }
void emulate_pointby(std::int32_t x, std::int32_t y) { emulate_plot(65, x, y); }
void emulate_pointto(std::int32_t, std::int32_t) { error(err_unsupported); }
void emulate_fill(std::int32_t x, std::int32_t y) { emulate_plot(133, x, y); }
void emulate_fillby(std::int32_t x, std::int32_t y) { emulate_plot(129, x, y); }

void emulate_line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    emulate_plot(4, x1, y1);
    emulate_plot(5, x2, y2);
}

void emulate_circle(std::int32_t x, std::int32_t y, std::int32_t radius, bool filled) {
    emulate_plot(4, x, y);
    emulate_plot(filled ? 157 : 149, std::int32_t(std::uint32_t(x) - std::uint32_t(radius)), y);
}

void emulate_ellipse(std::int32_t x, std::int32_t y, std::int32_t major, std::int32_t minor, double angle,
                     bool filled) {
    if (angle != 0.0) error(err_unsupported);
    emulate_plot(4, x, y);
    emulate_plot(4, std::int32_t(std::uint32_t(x) + std::uint32_t(major)), y);
    emulate_plot(filled ? 205 : 197, x, std::int32_t(std::uint32_t(y) + std::uint32_t(minor)));
}

void emulate_drawrect(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height, bool filled) {
    emulate_plot(4, x, y);
    if (filled) {
        emulate_plot(97, width, height);
        return;
    }
    emulate_plot(1, width, 0);
    emulate_plot(1, 0, height);
    emulate_plot(1, std::int32_t(0u - std::uint32_t(width)), 0);
    emulate_plot(1, 0, std::int32_t(0u - std::uint32_t(height)));
}

void emulate_moverect(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                      std::int32_t newx, std::int32_t newy, bool move) {
    emulate_plot(4, x, y);
    emulate_plot(0, width, height);
    emulate_plot(move ? 189 : 190, newx, newy);
}

void emulate_origin(std::int32_t x, std::int32_t y) {
    const int bytes[] = {29, x & 0xff, (x >> 8) & 0xff, y & 0xff, (y >> 8) & 0xff};
    for (int b : bytes) emulate_vdu(b);
}
