// screen_internal.h - what the files of the screen module share: the screen state, the mode
// table and the helpers each file offers the others. Nothing outside src/screen includes this.
//
// The screen draws into `modescreen`, a buffer of the mode's own resolution holding physical
// colour numbers. The display's frame (800 x 600) receives it magnified and centred: changes are
// gathered in `dirty` (mode-screen pixels) and copied across by `refresh_frame`, which also lays the
// text cursor over the frame by inverting its pixels. The frame is brought up to date whenever the
// display would show it (present_due) and always before it is flushed or read back, so a program
// that draws a great deal pays for one copy per frame shown rather than one per shape.

#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/console.h"
#include "platform/display.h"
#include "platform/raster.h"
#include "screen/teletext.h"

namespace screen {

constexpr int graphics_failed = 0, console_only = 1, console_pending = 2, graphics_on = 3;
constexpr int cursor_block = 0, cursor_underline = 1;
constexpr int cursor_unset = 0, cursor_off = 1, cursor_drawn = 3;
constexpr int default_mode = 46;
constexpr int graphics_mode = 31;   // the mode of a start in graphics
constexpr int highest_mode = 46;
constexpr int vscrwidth = display::frame_width, vscrheight = display::frame_height;

struct mode_entry {
    std::int32_t xres, yres, coldepth, xgraphunits, ygraphunits, xtextsize, ytextsize, xscale, yscale;
    std::uint8_t graphics;
};
extern const std::array<mode_entry, 47> modetable;

struct screen_state {
    bool started = false;            // init_screen has run (or output came first)
    bool plain = true;               // the console is the plain stream
    int graphmode = console_pending;
    int realwidth = 80, realheight = 25;
    int textwidth = 80, textheight = 25;
    int twinleft = 0, twinright = 79, twintop = 0, twinbottom = 24;
    bool textwin = false;            // the window is smaller than the screen
    // The last text window asked for (VDU 28: left, bottom, right, top) since the mode changed or
    // VDU 26; the display, when it opens, sets it again with the mode's own rows, which the console
    // may not have had.
    bool twin_asked = false;
    std::array<int, 4> twin_request{};
    int xtext = 0, ytext = 0;        // text cursor from the screen's top-left
    int cursmode = cursor_underline;
    int cursorstate = cursor_unset;
    bool echo = true;                // not batching output
    bool vdu5mode = false;
    int vducmd = 0, vduneeded = 0, vdunext = 0;
    std::array<std::uint8_t, 16> vduqueue{};
    // the mode
    int screenmode = default_mode;   // as selected, bit 7 included
    int modenumber = default_mode;   // the entry of the table in use
    int mode_textwidth = 80;         // text columns of the mode, before the console's width
    int screenwidth = 640, screenheight = 200;
    int xgraphunits = 1280, ygraphunits = 800;
    int xgupp = 2, ygupp = 4;
    int xscale = 1, yscale = 2;
    bool scaled = true;
    bool mode_graphics = true;       // the mode has graphics
    int xoffset = 80, yoffset = 100; // where the mode screen lies on the display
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
    // Colours given as colour numbers (COLOUR OF n, GCOL ON n...) are their own physical colours:
    // no tint or console mapping applies to them until the next VDU 17/18 or reset.
    bool text_fore_direct = false, text_back_direct = false;
    bool graph_fore_direct = false, graph_back_direct = false;
    std::array<std::uint8_t, 16> logtophys{};
    // The mode's palette. It is kept while the console is in use too, so that what a program
    // sets before graphics start (VDU 19, grey levels) is what the display opens with.
    std::array<display::rgb, display::palette_size> palette{};
    bool colours_shown = false;      // the console's colours have been set by the program
    // the graphics cursor and window, in graphics units, origin included
    int xlast = 0, ylast = 0, xlast2 = 0, ylast2 = 0;
    int xorigin = 0, yorigin = 0;
    int gwinleft = 0, gwinright = 1279, gwinbottom = 0, gwintop = 799;
    bool clipping = false;
    // the graphics display, while graphics are on
    std::unique_ptr<display::device> device;
    raster::buffer modescreen;
    raster::area dirty{0, 0, -1, -1};            // mode-screen pixels not yet copied to the frame
    bool cursor_shown = false;                   // the cursor's image is in the frame, at cursor_area
    raster::area cursor_area{0, 0, -1, -1};      // frame pixels
    // Mode 7 on the display: a teletext screen. The page holds the character code of each cell,
    // and the mode screen is the picture drawn from it (teletext.h), brought up to date when the
    // frame is: the rows from page_top to page_bottom have changed since it was drawn.
    bool teletext = false;
    std::array<std::uint8_t, teletext::columns * teletext::rows> page{};
    int page_top = 0, page_bottom = -1;
    bool page_flashes = false;       // the picture has flashing cells
    bool flash_drawn = true;         // whether they are shown in the picture
};

extern screen_state st;

inline console& con() { return active_console(); }
void start_if_needed();

// frame.cpp: the graphics display.
[[noreturn]] void no_graphics();   // "This version of the interpreter does not support graphics"
bool open_graphics();            // false (and graphics_failed) when no display can be had
void switch_graphics();          // raises "This version of the interpreter does not support graphics"
void switch_text();
bool need_graphics();            // false: the mode has no graphics (do nothing)
void mark(int left, int top, int right, int bottom);   // mode-screen pixels changed
void show();                     // after an operation: let the display show what changed
void refresh_frame();
void fill_frame(int colour);     // the whole display, border included
void load_palette();
void write_screenshot();

// font.cpp
const std::uint8_t* glyph(int code);
const std::uint8_t* system_glyph(int code);              // as drawn for Tolvan, whatever VDU 23 did
void define_glyph(int code, const std::uint8_t* rows);   // VDU 23,code: 8 rows, the top first

// modes.cpp
void setup_mode(int mode, bool show_colours);

// teletext_screen.cpp: mode 7 on the display, a page of codes drawn as teletext.
void choose_teletext(bool mode7);       // at the end of each mode change: mode 7 opens the display
void teletext_put(int code);            // a character at the text cursor
void teletext_scroll(bool down);        // the text window's cells one row up (or down)
void teletext_clear();                  // the text window's cells become spaces
void teletext_draw();                   // the picture brought up to date (frame.cpp's refresh)
void teletext_flash_on_screenshot();    // from now on flashing cells are drawn shown

// palette.cpp
void reset_colours(bool show);
void recompute_physical();
void set_text_colour(int n);
void set_graphics_colour(int action, int n);
void set_palette(int l, int p, int r, int g, int b);
void set_tint_or_swap(int which, int value);
void show_console_colours();
void build_default_palette();

// plot.cpp
void reset_graphics_window();
void reset_graphics_points();
void set_graphics_window(int left, int bottom, int right, int top);
void clear_graphics_window();
void set_clip_to_window();
raster::paint graphics_paint(bool background);
void set_dot_pattern(const std::uint8_t* bytes);

// vdu.cpp
void clear_text_window();
void reset_text_window();
void text_window_for_display();
void home_cursor();
void draw_vdu5_char(int c);

}  // namespace screen
