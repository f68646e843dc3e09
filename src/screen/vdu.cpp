// vdu.cpp - the VDU driver: the byte stream of PRINT and VDU with its control codes and
// parameter bytes, the text window and the text cursor, on the console or the graphics display.
//
// The driver owns the text cursor (xtext, ytext: cells from the screen's top-left) and the text
// window (twinleft..twinright, twintop..twinbottom, inclusive). The console only carries out what
// the driver decides. A control code collects its parameter bytes in vduqueue before it acts, so
// any byte after a code that wants parameters is taken as a parameter, whatever its value.
//
// On the plain stream (standard output not a terminal) the cursor is still kept, and wraps at the
// window's right edge so that POS and VPOS answer as on a screen, but the stream itself is the
// text as written, one LF per line feed. The plain stream receives the text even while graphics
// are on; a terminal does not (the text is on the display).

#include "screen/screen.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

#include "core/errors.h"
#include "core/hooks.h"
#include "platform/window_events.h"
#include "screen/screen_internal.h"

namespace screen {

screen_state st;

namespace {

// Parameter bytes wanted by each control code.
constexpr std::array<std::uint8_t, 32> vdubytes = {
    0, 1, 0, 0, 0, 0, 0, 0,   // 0-7
    0, 0, 0, 0, 0, 0, 0, 0,   // 8-15
    0, 1, 2, 5, 0, 0, 1, 9,   // 16-23
    8, 5, 0, 0, 4, 4, 0, 2,   // 24-31
};

bool drawing() { return st.graphmode == graphics_on; }

// Text drawn on the display is copied to the plain stream as well, unless this is set (a report
// that goes to standard error instead).
bool display_only = false;

// Brings the cursor of a terminal to (xtext, ytext).
void place_cursor() {
    if (!st.plain && !drawing()) con().move_to(st.xtext, st.ytext);
}

// ---- the text window on the mode screen ----

// The window's pixels, cut to the mode screen (modes 14 and 17 have a text row that does not fit).
raster::area window_pixels() {
    return raster::area{st.twinleft * 8, st.twintop * 8, std::min((st.twinright + 1) * 8, st.screenwidth) - 1,
                        std::min((st.twinbottom + 1) * 8, st.screenheight) - 1};
}

// Moves the window's rows one text line up (or down), blanking the line that comes free.
void scroll_window(bool down) {
    if (st.teletext) return teletext_scroll(down);
    raster::area w = window_pixels();
    if (w.empty()) return;
    std::uint8_t back = std::uint8_t(st.text_physbackcol);
    raster::buffer& b = st.modescreen;
    if (w.bottom - w.top < 8) {
        b.draw_rect_nc(w.left, w.top, w.right, w.bottom, back);
    } else if (down) {
        b.blit_nc(w.left, w.top + 8, b, w.left, w.top, w.right, w.bottom - 8);
        b.draw_rect_nc(w.left, w.top, w.right, w.top + 7, back);
    } else {
        b.blit_nc(w.left, w.top, b, w.left, w.top + 8, w.right, w.bottom);
        b.draw_rect_nc(w.left, w.bottom - 7, w.right, w.bottom, back);
    }
    mark(w.left, w.top, w.right, w.bottom);
}

// One character cell at the text cursor: the background, then the glyph's bits.
void draw_text_char(int c) {
    if (st.teletext) return teletext_put(c);
    const std::uint8_t* g = glyph(c);
    int x = st.xtext * 8, y = st.ytext * 8;
    std::uint8_t fore = std::uint8_t(st.text_physforecol), back = std::uint8_t(st.text_physbackcol);
    raster::buffer& b = st.modescreen;
    for (int r = 0; r < 8 && y + r < b.height(); r++) {
        if (y + r < 0 || x < 0 || x + 8 > b.width()) continue;
        std::uint8_t* p = b.row(y + r) + x;
        for (int i = 0; i < 8; i++) p[i] = (g[r] & (0x80 >> i)) ? fore : back;
    }
    mark(x, y, x + 7, y + 7);
}

// ---- cursor movement inside the text window ----

// Down a line. On the plain stream only a real line feed (`lf`) writes anything.
void cursor_down(bool lf = false) {
    if (st.plain && lf && !display_only) con().line_feed();
    if (drawing()) {
        if (st.ytext < st.twinbottom) {
            st.ytext++;
        } else {
            scroll_window(false);
        }
        return;
    }
    if (st.plain) {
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
    } else if (drawing()) {
        scroll_window(true);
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
    if (st.plain || drawing()) return;
    if (st.twinleft == 0) {
        con().carriage_return();
    } else {
        place_cursor();
    }
}

// ---- the graphics cursor as a text cursor (VDU 5) ----

int cell_x() { return 8 * st.xgupp; }
int cell_y() { return 8 * st.ygupp; }

// The graphics cursor moves with wrapping arithmetic, as the plot commands move it.
int moved(int v, int by) { return int(std::uint32_t(v) + std::uint32_t(by)); }

void vdu5_down() {
    st.ylast = moved(st.ylast, -cell_y());
    if (st.ylast < st.gwinbottom) st.ylast = st.gwintop;
}

void vdu5_up() {
    st.ylast = moved(st.ylast, cell_y());
    if (st.ylast > st.gwintop) st.ylast = st.gwinbottom + cell_y() - 1;
}

void vdu5_left() {
    st.xlast = moved(st.xlast, -cell_x());
    if (st.xlast < st.gwinleft) {
        st.xlast = st.gwinright - cell_x() + 1;
        vdu5_up();
    }
}

void vdu5_right() {
    st.xlast = moved(st.xlast, cell_x());
    if (st.xlast > st.gwinright) {
        st.xlast = st.gwinleft;
        vdu5_down();
    }
}

// Control codes that move the cursor act on the graphics cursor in VDU 5 mode; true when handled.
bool vdu5_control(int code) {
    switch (code) {
    case 8: vdu5_left(); return true;
    case 9: vdu5_right(); return true;
    case 10: vdu5_down(); return true;
    case 11: vdu5_up(); return true;
    case 13: st.xlast = st.gwinleft; return true;
    case 30:
        st.xlast = st.gwinleft;
        st.ylast = st.gwintop;
        return true;
    case 31:
        st.xlast = st.gwinleft + st.vduqueue[0] * cell_x();
        st.ylast = st.gwintop - st.vduqueue[1] * cell_y() + 1;
        return true;
    case 12:
        clear_graphics_window();
        st.xlast = st.gwinleft;
        st.ylast = st.gwintop;
        return true;
    default: return false;
    }
}

// ---- characters ----

// Moves the plain stream's cursor on by `n` characters, wrapping at the window's right edge.
void advance_plain(std::int64_t n) {
    std::int64_t width = st.twinright - st.twinleft + 1;
    if (width <= 0) return;
    std::int64_t at = std::int64_t(st.xtext) - st.twinleft + n;
    if (at < 0) at = 0;
    std::int64_t rows = at / width;
    st.xtext = int(st.twinleft + at % width);
    st.ytext = int(std::min<std::int64_t>(st.ytext + rows, st.twinbottom));
}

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
    if (st.vdu5mode) {
        draw_vdu5_char(c);
        if (st.plain && !display_only) con().put_char(static_cast<unsigned char>(c == 127 ? ' ' : c));
        return;
    }
    if (drawing()) {
        draw_text_char(c);
        // A teletext control code is a space on the page; so it is in the text's plain copy.
        bool blank = c == 127 || (st.teletext && c >= 128 && c < 160);
        if (st.plain && !display_only) con().put_char(static_cast<unsigned char>(blank ? ' ' : c));
        st.xtext++;
        if (st.xtext > st.twinright) {
            st.xtext = st.twinleft;
            cursor_down();
        }
        return;
    }
    if (c == 127) c = ' ';
    if (st.plain) {
        con().put_char(static_cast<unsigned char>(c));
        advance_plain(1);
        return;
    }
    // A terminal may show several bytes as one character (UTF-8): the cursor moves as it says.
    advance_text(con().put_text_byte(static_cast<unsigned char>(c)));
}

// ---- windows ----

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

// VDU 23,1: the text cursor on or off, on the graphics display only. While a graphics mode is
// still on the console the choice is kept for the display: off stays off when it starts.
void cursor_on_off(int on) {
    if (st.graphmode == console_pending) {
        if (on == 0) st.cursorstate = cursor_off;
        if (on == 1 && st.cursorstate == cursor_off) st.cursorstate = cursor_unset;
        return;
    }
    if (!drawing()) return;
    if (on == 0) {
        st.cursorstate = cursor_off;
    } else if (on == 1 && st.cursorstate != cursor_unset) {
        st.cursorstate = cursor_drawn;
    }
}

// Two parameter bytes, low first, as a signed 16-bit number.
int param16(std::size_t i) {
    return static_cast<std::int16_t>(std::uint16_t(st.vduqueue[i] | st.vduqueue[i + 1] << 8));
}

void execute_code() {
    st.vduneeded = 0;
    if (st.vdu5mode && vdu5_control(st.vducmd)) return;
    switch (st.vducmd) {
    case 4:
        if (st.vdu5mode && st.cursorstate == cursor_off) st.cursorstate = cursor_drawn;
        st.vdu5mode = false;
        break;
    case 5:
        // Characters at the graphics cursor need the graphics display.
        if (st.graphmode == console_pending) switch_graphics();
        if (drawing() && st.mode_graphics) {
            st.vdu5mode = true;
            st.cursorstate = cursor_off;
        }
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
        if (st.vduqueue[0] == 1) cursor_on_off(st.vduqueue[1]);
        if (st.vduqueue[0] == 6) set_dot_pattern(&st.vduqueue[1]);
        if (st.vduqueue[0] == 17) set_tint_or_swap(st.vduqueue[1], st.vduqueue[2]);
        if (st.vduqueue[0] >= 32) define_glyph(st.vduqueue[0], &st.vduqueue[1]);
        break;
    case 24: set_graphics_window(param16(0), param16(2), param16(4), param16(6)); break;
    case 25: emulate_plot(st.vduqueue[0], param16(1), param16(3)); break;
    case 26:
        reset_graphics_window();
        reset_graphics_points();
        if (drawing()) set_clip_to_window();
        reset_text_window();
        st.twin_asked = false;
        st.xtext = st.ytext = 0;
        place_cursor();
        break;
    case 27:
        if (st.plain || !drawing()) con().escape_byte();
        break;
    case 28:
        st.twin_asked = true;
        st.twin_request = {st.vduqueue[0], st.vduqueue[1], st.vduqueue[2], st.vduqueue[3]};
        set_text_window(st.vduqueue[0], st.vduqueue[1], st.vduqueue[2], st.vduqueue[3]);
        break;
    case 29:
        st.xorigin = param16(0);
        st.yorigin = param16(2);
        break;
    case 30: home_cursor(); break;
    case 31: move_text_cursor(st.vduqueue[0], st.vduqueue[1]); break;
    default: break;   // accepted; the parameters have been consumed
    }
}

// After a byte, with output not batched: show it.
void after_output() {
    if (drawing()) {
        show();
    } else if (!st.plain) {
        con().flush();
    }
}

}  // namespace

void start_if_needed() {
    if (!st.started) init_screen();
}

// When the display opens: the text window the program last asked for, on the mode's own text
// cells (on the console it was cut to the console's rows, or ignored below them).
void text_window_for_display() {
    reset_text_window();
    if (!st.twin_asked) return;
    const std::array<int, 4>& w = st.twin_request;
    set_text_window(w[0], w[1], w[2], w[3]);
}

void reset_text_window() {
    st.twinleft = 0;
    st.twintop = 0;
    st.twinright = st.textwidth - 1;
    st.twinbottom = st.textheight - 1;
    st.textwin = false;
}

void home_cursor() {
    st.xtext = st.twinleft;
    st.ytext = st.twintop;
    place_cursor();
}

// VDU 12. In graphics, an unmagnified mode without a text window clears the border too.
void clear_text_window() {
    if (st.teletext) {
        teletext_clear();
    } else if (drawing()) {
        std::uint8_t back = std::uint8_t(st.text_physbackcol);
        if (!st.scaled && !st.textwin) {
            st.modescreen.fill_nc(back);
            fill_frame(back);
        } else {
            raster::area w = window_pixels();
            st.modescreen.draw_rect_nc(w.left, w.top, w.right, w.bottom, back);
            mark(w.left, w.top, w.right, w.bottom);
        }
    } else if (st.textwin) {
        for (int y = st.twintop; y <= st.twinbottom; y++) con().clear_row(y, st.twinleft, st.twinright);
    } else {
        con().clear();
    }
    home_cursor();
}

// A character at the graphics cursor: only its set bits, in the graphics foreground colour and
// action, cut to the graphics window; 127 blanks the cell in the graphics background's.
void draw_vdu5_char(int c) {
    raster::buffer& b = st.modescreen;
    // A cell wholly off the mode screen draws nothing; its place is kept within reach of int.
    int x = int(std::clamp<std::int64_t>(st.xlast / st.xgupp, -8, b.width()));
    int y = int(std::clamp<std::int64_t>((std::int64_t(st.ygraphunits) - st.ylast - 1) / st.ygupp, -8, b.height()));
    if (c == 127) {
        b.draw_rect(x, y, x + 7, y + 7, graphics_paint(true));
    } else {
        const std::uint8_t* g = glyph(c);
        raster::paint fore = graphics_paint(false);
        for (int r = 0; r < 8; r++) {
            for (int i = 0; i < 8; i++) {
                if (g[r] & (0x80 >> i)) b.draw_point(x + i, y + r, fore);
            }
        }
    }
    mark(x, y, x + 7, y + 7);
    vdu5_right();
}

}  // namespace screen

using namespace screen;

bool init_screen() {
    add_hook(hook_event::shutdown, end_screen);
    if (st.graphmode == graphics_on) switch_text();
    st = screen_state{};
    st.started = true;
    console& c = con();
    st.plain = !c.is_terminal();
    st.realwidth = c.width();
    st.realheight = c.height();
    if (st.plain) {
        basicvars.run_flags |= rf_output_redirected;
    } else {
        basicvars.run_flags &= ~rf_output_redirected;
    }
    // Mode 46 on the console, or mode 31 for a start in graphics. Nothing is cleared, and the
    // console keeps its colours until the program chooses some.
    if (basicvars.run_flags & rf_start_graphics) {
        setup_mode(graphics_mode, false);
        st.cursorstate = cursor_drawn;
        open_graphics();   // without a display, the screen stays on the console
    } else {
        setup_mode(default_mode, false);
        find_cursor();
    }
    return true;
}

void end_screen() {
    write_screenshot();
    if (st.graphmode == graphics_on) {
        switch_text();
        st.graphmode = console_pending;
    }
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
        if (st.vdunext >= st.vduneeded) {
            execute_code();
            if (st.echo) after_output();
        }
        return;
    }
    if (code >= 32) [[likely]] {
        write_char(code);
        if (st.echo) after_output();
        return;
    }
    if (!st.plain && !drawing()) {
        advance_text(con().end_text());   // a control code ends the run of text
        if (!st.echo) con().flush();
    }
    st.vducmd = code;
    st.vduneeded = vdubytes[std::size_t(code)];
    st.vdunext = 0;
    if (st.vduneeded == 0) {
        execute_code();
        if (st.echo) after_output();
    }
}

void emulate_vdustr(const char* text, int length) {
    if (text == nullptr) return;
    if (length == 0) length = static_cast<int>(std::strlen(text));
    echo_off();
    int i = 0;
    while (i < length) {
        // Fast path: on the plain stream a run of printable characters goes out in one write.
        if (st.plain && st.vduneeded == 0 && st.graphmode != graphics_on) {
            int run = i;
            while (run < length) {
                unsigned char c = static_cast<unsigned char>(text[run]);
                if (c < 32 || c == 127) break;
                run++;
            }
            if (run > i) {
                con().put_text(text + i, std::size_t(run - i));
                advance_plain(run - i);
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

bool screen_on_display() { return st.graphmode == graphics_on; }

void screen_display_only(bool on) { display_only = on; }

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
    case 0: return st.graphmode == graphics_failed || !st.mode_graphics ? 1 : 0;   // 1: no graphics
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

// WAIT: the display's next frame (at most about 1/60 s), so that animation keeps an even pace;
// without a window at once.
void emulate_wait() {
    start_if_needed();
    con().flush();   // a pause: what was printed is seen
    if (st.graphmode == graphics_on) refresh_frame();
    display::wait_for_frame();
}

void echo_off() {
    start_if_needed();
    st.echo = false;
}

void echo_on() {
    start_if_needed();
    st.echo = true;
    after_output();
}

void find_cursor() {
    if (st.plain || st.graphmode == graphics_on) return;
    int x = 0, y = 0;
    if (con().read_cursor(x, y)) {
        st.xtext = x < st.textwidth ? x : st.textwidth - 1;
        st.ytext = y < st.textheight ? y : st.textheight - 1;
    }
}

void follow_console_size() {
    start_if_needed();
    if (st.plain || st.graphmode == graphics_on || !con().refresh_size()) return;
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
    if (st.graphmode == graphics_on) show();
}
