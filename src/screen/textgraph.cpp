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
    int screenmode = default_mode;
    int colourdepth = 16;
    int text_forecol = 7, text_backcol = 0;       // logical colours
    int graph_forecol = 7, graph_backcol = 0;
    int text_foretint = 0, text_backtint = 0, graph_foretint = 0, graph_backtint = 0;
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

void write_char(int c) {
    if (c == 127) c = ' ';
    con().put_char(static_cast<unsigned char>(c));
    if (st.plain) {
        // No wrapping on the plain stream: POS counts the characters of the line.
        if (st.xtext < std::numeric_limits<int>::max()) st.xtext++;
        return;
    }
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

// ---- colours (on the console: the 16 PC colours) ----

void apply_console_colours() {
    con().set_colours(st.text_forecol & 15, st.text_backcol & 15);
}

void set_text_colour(int n) {
    if (n < 128) {
        st.text_forecol = n % st.colourdepth;
    } else {
        st.text_backcol = (n - 128) % st.colourdepth;
    }
    apply_console_colours();
}

void default_colours() {
    st.text_forecol = st.graph_forecol = 7;
    st.text_backcol = st.graph_backcol = 0;
    st.text_foretint = st.text_backtint = st.graph_foretint = st.graph_backtint = 0;
    apply_console_colours();
}

// ---- executing a control code whose parameters have all arrived ----

void execute_code() {
    st.vduneeded = 0;
    switch (st.vducmd) {
    case 4: st.vdu5mode = false; break;
    case 7: con().bell(); break;
    case 8: cursor_left(); break;
    case 9: cursor_right(); break;
    case 10: cursor_down(true); break;
    case 11: cursor_up(); break;
    case 12: clear_text_window(); break;
    case 13: carriage_return(); break;
    case 17: set_text_colour(st.vduqueue[0]); break;
    case 20: default_colours(); break;
    case 26:
        reset_text_window();
        home_cursor();
        break;
    case 27: con().escape_byte(); break;
    case 28: set_text_window(st.vduqueue[0], st.vduqueue[1], st.vduqueue[2], st.vduqueue[3]); break;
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
    st.screenmode = default_mode;
    st.colourdepth = 16;
    // Mode 46 has 80 columns; on the console every mode has the console's own height.
    st.textwidth = st.realwidth < 80 ? st.realwidth : 80;
    st.textheight = st.realheight;
    reset_text_window();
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
    if (!st.echo && !st.plain) con().flush();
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
    for (int i = 0; i < length; i++) emulate_vdu(static_cast<unsigned char>(text[i]));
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
    case 132: return st.twinleft;
    case 133: return st.twinbottom;
    case 134: return st.twinright;
    case 135: return st.twintop;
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

std::int32_t emulate_pointfn(std::int32_t, std::int32_t) { error(err_unsupported); }
std::int32_t emulate_colourfn(std::int32_t, std::int32_t, std::int32_t) { error(err_unsupported); }
std::int32_t emulate_tintfn(std::int32_t, std::int32_t) { error(err_unsupported); }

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

void set_cursor(bool insert) {
    st.cursmode = insert ? cursor_underline : cursor_block;
    if (!st.plain) con().set_cursor_shape(st.cursmode == cursor_block);
}
