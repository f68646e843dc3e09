// console.cpp - the two consoles behind the VDU driver: a terminal driven with ANSI sequences, and
// the plain stream that standard output becomes when it is a pipe or a file.

#include "platform/console.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <array>
#include <cstring>
#include <vector>

// The locale named by the environment, as the C library would choose it.
bool terminal_uses_utf8() {
    const char* names[] = {"LC_ALL", "LC_CTYPE", "LANG"};
    for (const char* name : names) {
        const char* v = std::getenv(name);
        if (v != nullptr && *v != 0) return std::strstr(v, "UTF-8") != nullptr || std::strstr(v, "utf8") != nullptr;
    }
    return false;
}

namespace {

volatile std::sig_atomic_t window_resized = 0;   // SIGWINCH has come since the size was read

void note_resize(int) { window_resized = 1; }

void watch_window_size() {
    struct sigaction action{};
    action.sa_handler = note_resize;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGWINCH, &action, nullptr);
}

void (*output_failure_hook)(int) = nullptr;

// Called after writing to standard output: a write that failed calls the hook once.
void check_output() {
    if (!std::ferror(stdout) || output_failure_hook == nullptr) [[likely]]
        return;
    int error = errno;
    auto hook = output_failure_hook;
    output_failure_hook = nullptr;
    hook(error);
}

// The plain stream: printable characters as bytes and a line feed as one LF. Moves, the bell,
// colours and clearing write nothing, so that redirected output is clean text.
class plain_console final : public console {
public:
    bool is_terminal() const override { return false; }
    int width() const override { return 80; }
    int height() const override { return 25; }
    void put_char(unsigned char c) override {
        std::putc(c, stdout);
        check_output();
    }
    void put_text(const char* text, std::size_t length) override {
        std::fwrite(text, 1, length, stdout);
        check_output();
    }
    void carriage_return() override {}
    void line_feed() override {
        std::putc('\n', stdout);
        check_output();
    }
    void move_to(int, int) override {}
    void bell() override {}
    void escape_byte() override { std::putc(27, stdout); }
    void set_colours(int, int) override {}
    void clear() override {}
    void clear_row(int, int, int) override {}
    void scroll(int, int, int, int, bool) override {}
    void set_cursor_shape(bool) override {}
    void show_cursor(bool) override {}
    bool read_cursor(int&, int&) override { return false; }
    void flush() override {
        std::fflush(stdout);
        check_output();
    }
};

// The terminal: characters at the terminal's cursor, moves as ANSI sequences. A shadow copy of
// the cells lets a text window narrower than the terminal scroll by being redrawn.
class terminal_console final : public console {
public:
    terminal_console() {
        winsize ws{};
        if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0) {
            cols = ws.ws_col;
            rows = ws.ws_row;
        }
        cells.assign(std::size_t(cols) * std::size_t(rows), cell{' ', 7, 0});
        watch_window_size();
        utf8 = terminal_uses_utf8();
        // TERM=dumb: a terminal that knows no escape sequence at all, so none is ever sent (no
        // colours, no cursor moves other than backspace, carriage return and line feed, no
        // query of the cursor). NO_COLOR (set and not empty): no colour sequences.
        const char* term = std::getenv("TERM");
        dumb = term != nullptr && std::strcmp(term, "dumb") == 0;
        const char* no_color = std::getenv("NO_COLOR");
        colour = !dumb && (no_color == nullptr || *no_color == 0);
    }
    ~terminal_console() override {
        // plain colours, cursor shown, usual shape
        if (colour) std::fputs("\x1b[0m", stdout);
        if (!dumb) std::fputs("\x1b[?25h\x1b[0 q", stdout);
        std::fflush(stdout);
    }
    bool is_terminal() const override { return true; }
    int width() const override { return cols; }
    int height() const override { return rows; }

    // One byte as one character: at a UTF-8 terminal a byte above 127 is the Latin-1 character
    // of that code.
    void put_char(unsigned char c) override { show(c); }
    void put_text(const char* text, std::size_t length) override {
        for (std::size_t i = 0; i < length; i++) put_char(static_cast<unsigned char>(text[i]));
    }
    // Text at a UTF-8 terminal: the bytes of a valid UTF-8 sequence are shown as the one character
    // they encode, any other byte above 127 as its Latin-1 character. The first byte of what may
    // be a sequence is shown at once as its Latin-1 character, taking a column, and the rest are
    // held back; when they complete the sequence, its character is written over that cell (which
    // a wrap at the window's edge may have left behind on the line above), and they take no
    // column. Bytes that break a sequence off show what was held back, then themselves.
    int put_text_byte(unsigned char c) override {
        int columns = 0;
        if (held.need > 0) {
            if (continues_held(c)) {
                held.bytes[std::size_t(held.have++)] = c;
                if (held.have == held.need) complete_held();
                return 0;
            }
            columns = give_up_held();
        }
        int x = cx, y = cy;
        show(c);
        int need = utf8 ? sequence_length(c) : 0;
        if (need > 1) held = held_sequence{{c, 0, 0, 0}, 1, need, x, y};
        return columns + 1;
    }
    int end_text() override { return held.need > 0 ? give_up_held() : 0; }
    void carriage_return() override {
        std::putc('\r', stdout);
        cx = 0;
    }
    void line_feed() override {
        if (dumb) {
            dumb_line_feed();
            return;
        }
        // ESC D moves down a line and scrolls at the bottom without touching the column.
        std::fputs("\x1b" "D", stdout);
        if (cy < rows - 1) {
            cy++;
        } else {
            shadow_scroll(0, 0, cols - 1, rows - 1, false);
        }
    }
    // Moves are relative, so that text stays in place even when the terminal could not say
    // where its cursor was at start-up.
    void move_to(int x, int y) override {
        x = clampi(x, 0, cols - 1);
        y = clampi(y, 0, rows - 1);
        if (dumb) {
            dumb_move_to(x, y);
            return;
        }
        if (x == 0 && cx != 0) {
            std::putc('\r', stdout);
            cx = 0;
        }
        if (x > cx) std::fprintf(stdout, "\x1b[%dC", x - cx);
        if (x < cx) std::fprintf(stdout, "\x1b[%dD", cx - x);
        if (y > cy) std::fprintf(stdout, "\x1b[%dB", y - cy);
        if (y < cy) std::fprintf(stdout, "\x1b[%dA", cy - y);
        cx = x;
        cy = y;
    }
    void bell() override { std::putc(7, stdout); }
    void escape_byte() override {
        if (!dumb) std::putc(27, stdout);
    }
    void set_colours(int foreground, int background) override {
        fg = foreground & 15;
        bg = background & 15;
        emit_colours();
    }
    void clear() override {
        // A dumb terminal cannot be cleared: the text starts again on a line of its own.
        if (dumb) {
            if (cx != 0) std::fputs("\r\n", stdout);
        } else {
            std::fputs("\x1b[2J\x1b[H", stdout);
        }
        for (auto& c : cells) c = cell{' ', fg, bg};
        cx = cy = 0;
        held.y = -1;
    }
    void clear_row(int y, int left, int right) override {
        if (y < 0 || y >= rows) return;
        left = clampi(left, 0, cols - 1);
        right = clampi(right, 0, cols - 1);
        int sx = cx, sy = cy;
        move_to(left, y);
        for (int x = left; x <= right; x++) put_char(' ');
        move_to(sx, sy);
    }
    void scroll(int left, int top, int right, int bottom, bool down) override {
        left = clampi(left, 0, cols - 1);
        right = clampi(right, 0, cols - 1);
        top = clampi(top, 0, rows - 1);
        bottom = clampi(bottom, 0, rows - 1);
        if (left > right || top > bottom) return;
        int sx = cx, sy = cy;
        if (dumb) {
            // Only the terminal's own scrolling at its bottom line is at hand.
            shadow_scroll(left, top, right, bottom, down);
            if (!down && left == 0 && right == cols - 1 && bottom == rows - 1) {
                std::fputs("\r\n", stdout);
                cx = 0;
                cy = rows - 1;
                dumb_move_to(sx, sy);
            }
            return;
        }
        if (left == 0 && right == cols - 1) {
            // Full-width rows: let the terminal scroll a region, which is fast and exact.
            std::fprintf(stdout, "\x1b[%d;%dr", top + 1, bottom + 1);
            std::fprintf(stdout, "\x1b[%d;1H", (down ? top : bottom) + 1);
            std::fputs(down ? "\x1bM" : "\x1b" "D", stdout);
            std::fputs("\x1b[r", stdout);   // (this homes the cursor)
            cx = cy = 0;
            shadow_scroll(left, top, right, bottom, down);
        } else {
            shadow_scroll(left, top, right, bottom, down);
            int ofg = fg, obg = bg;
            for (int y = top; y <= bottom; y++) {
                std::fprintf(stdout, "\x1b[%d;%dH", y + 1, left + 1);
                cx = left;
                cy = y;
                for (int x = left; x <= right; x++) {
                    const cell c = at(x, y);
                    if (c.fg != fg || c.bg != bg) {
                        fg = c.fg;
                        bg = c.bg;
                        emit_colours();
                    }
                    emit(c.ch);
                    cx++;
                }
            }
            if (fg != ofg || bg != obg) {
                fg = ofg;
                bg = obg;
                emit_colours();
            }
        }
        move_to(sx, sy);
    }
    void set_cursor_shape(bool block) override {
        if (!dumb) std::fputs(block ? "\x1b[2 q" : "\x1b[4 q", stdout);
    }
    void show_cursor(bool on) override {
        if (!dumb) std::fputs(on ? "\x1b[?25h" : "\x1b[?25l", stdout);
    }

    // Asks the terminal for its cursor (ESC [ 6 n) on the controlling terminal, waiting briefly.
    // The handler that takes in typed keys is held off meanwhile, so that it leaves the answer.
    bool read_cursor(int& x, int& y) override {
        if (query_failed || dumb) return false;   // a terminal that did not answer once never will
        std::fflush(stdout);
        sigset_t io, old;
        sigemptyset(&io);
        sigaddset(&io, SIGIO);
        sigprocmask(SIG_BLOCK, &io, &old);
        bool ok = query_terminal(x, y);
        sigprocmask(SIG_SETMASK, &old, nullptr);
        return ok;
    }
    bool query_terminal(int& x, int& y) {
        int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) return false;
        bool ok = false;
        termios saved{};
        if (tcgetattr(fd, &saved) == 0) {
            termios raw = saved;
            raw.c_lflag &= tcflag_t(~(ICANON | ECHO));
            raw.c_cc[VMIN] = 0;
            raw.c_cc[VTIME] = 0;
            if (tcsetattr(fd, TCSANOW, &raw) == 0) {
                ok = query_position(fd, x, y);
                tcsetattr(fd, TCSANOW, &saved);
            }
        }
        close(fd);
        query_failed = !ok;
        if (ok) {
            cx = x = clampi(x, 0, cols - 1);
            cy = y = clampi(y, 0, rows - 1);
        }
        return ok;
    }
    void flush() override {
        std::fflush(stdout);
        check_output();
    }
    bool refresh_size() override {
        if (!window_resized) return false;
        window_resized = 0;
        winsize ws{};
        if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) != 0 || ws.ws_col == 0 || ws.ws_row == 0) return false;
        if (ws.ws_col == cols && ws.ws_row == rows) return false;
        // What was on the screen is the terminal's to keep or lose now: the shadow starts blank.
        cols = ws.ws_col;
        rows = ws.ws_row;
        cells.assign(std::size_t(cols) * std::size_t(rows), cell{' ', fg, bg});
        cx = clampi(cx, 0, cols - 1);
        cy = clampi(cy, 0, rows - 1);
        held.y = -1;
        query_failed = false;
        return true;
    }

private:
    struct cell {
        char32_t ch;               // the character shown: a byte's code, or what a sequence encodes
        int fg, bg;
    };
    // The bytes of a UTF-8 sequence that has begun, and the cell its first byte was shown in
    // (y is -1 once that cell has been cleared or scrolled away).
    struct held_sequence {
        std::array<unsigned char, 4> bytes;
        int have, need;            // need 0: nothing is held
        int x, y;
    };
    int cols = 80, rows = 25;
    int cx = 0, cy = 0;
    int fg = 7, bg = 0;
    bool query_failed = false;
    bool utf8 = false;             // the terminal expects UTF-8
    bool dumb = false;             // TERM=dumb: no escape sequences at all
    bool colour = true;            // colour sequences may be sent
    std::vector<cell> cells;
    held_sequence held{{0, 0, 0, 0}, 0, 0, 0, -1};

    static int clampi(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }
    cell& at(int x, int y) { return cells[std::size_t(y) * std::size_t(cols) + std::size_t(x)]; }

    // Writes a character for the terminal: as UTF-8 when it expects that, else as its byte.
    // Codes 128-159 are controls, not characters, which a terminal shows as nothing (or acts
    // on): the replacement character stands in for them, so that each still takes its column.
    void emit(char32_t code) {
        if (utf8 && code >= 0x80 && code < 0xa0) code = 0xfffd;
        if (!utf8 || code < 0x80) {
            std::putc(int(code & 0xff), stdout);
        } else if (code < 0x800) {
            std::putc(int(0xc0 | (code >> 6)), stdout);
            std::putc(int(0x80 | (code & 0x3f)), stdout);
        } else if (code < 0x10000) {
            std::putc(int(0xe0 | (code >> 12)), stdout);
            std::putc(int(0x80 | ((code >> 6) & 0x3f)), stdout);
            std::putc(int(0x80 | (code & 0x3f)), stdout);
        } else {
            std::putc(int(0xf0 | (code >> 18)), stdout);
            std::putc(int(0x80 | ((code >> 12) & 0x3f)), stdout);
            std::putc(int(0x80 | ((code >> 6) & 0x3f)), stdout);
            std::putc(int(0x80 | (code & 0x3f)), stdout);
        }
    }
    // Shows a character in the cell at the cursor, which moves one cell right (after the last
    // column the terminal holds its cursor there until the next character).
    void show(char32_t code) {
        emit(code);
        if (cx >= 0 && cx < cols && cy >= 0 && cy < rows) {
            at(cx, cy) = cell{code, fg, bg};
            if (held.need > 0 && cx == held.x && cy == held.y) held.y = -1;   // written over
        }
        if (cx < cols - 1) cx++;
    }

    // The length of the UTF-8 sequence that `c` begins, or 0 when it begins none.
    static int sequence_length(unsigned char c) {
        if (c >= 0xc2 && c <= 0xdf) return 2;
        if (c >= 0xe0 && c <= 0xef) return 3;
        if (c >= 0xf0 && c <= 0xf4) return 4;
        return 0;
    }
    // Whether `c` goes on with the held sequence. The second byte is held to the ranges that
    // keep out overlong forms, surrogates and codes above U+10FFFF.
    bool continues_held(unsigned char c) const {
        if ((c & 0xc0) != 0x80) return false;
        if (held.have > 1) return true;
        switch (held.bytes[0]) {
        case 0xe0: return c >= 0xa0;
        case 0xed: return c <= 0x9f;
        case 0xf0: return c >= 0x90;
        case 0xf4: return c <= 0x8f;
        default: return true;
        }
    }
    // The sequence is whole: its character replaces the first byte's in that byte's cell.
    void complete_held() {
        static constexpr unsigned char lead_bits[5] = {0, 0, 0x1f, 0x0f, 0x07};
        char32_t code = held.bytes[0] & lead_bits[held.need];
        for (int i = 1; i < held.need; i++) code = (code << 6) | (held.bytes[std::size_t(i)] & 0x3fu);
        held.need = 0;
        int x = held.x, y = held.y;
        if (y < 0 || y >= rows || x < 0 || x >= cols) return;   // that cell is gone
        at(x, y).ch = code;
        redraw_cell(x, y);
    }
    // The sequence is broken off: its first byte keeps its cell; the others are shown at the
    // cursor. Returns the columns they took.
    int give_up_held() {
        int count = held.have;
        held.need = 0;
        for (int i = 1; i < count; i++) show(held.bytes[std::size_t(i)]);
        return count - 1;
    }
    // Writes the cell (x, y) again from the shadow, the cursor staying where it is.
    void redraw_cell(int x, int y) {
        const cell c = at(x, y);
        bool recolour = c.fg != fg || c.bg != bg;
        if (recolour) emit_colours(c.fg, c.bg);
        if (y == cy && x == cx - 1) {
            std::putc('\b', stdout);   // the usual case: the cell just left
            emit(c.ch);
        } else if (!dumb) {
            // Columns are set absolutely (which also ends a wait at the last column) and rows
            // relatively, as every other move.
            if (y < cy) std::fprintf(stdout, "\x1b[%dA", cy - y);
            if (y > cy) std::fprintf(stdout, "\x1b[%dB", y - cy);
            std::fprintf(stdout, "\x1b[%dG", x + 1);
            emit(c.ch);
            if (y < cy) std::fprintf(stdout, "\x1b[%dB", cy - y);
            if (y > cy) std::fprintf(stdout, "\x1b[%dA", y - cy);
            std::fprintf(stdout, "\x1b[%dG", cx + 1);
        }
        if (recolour) emit_colours(fg, bg);
    }

    void emit_colours() { emit_colours(fg, bg); }
    void emit_colours(int foreground, int background) {
        if (!colour) return;
        static constexpr int ansi[8] = {0, 4, 2, 6, 1, 5, 3, 7};   // PC order to ANSI order
        int f = (foreground & 8 ? 90 : 30) + ansi[foreground & 7];
        int b = (background & 8 ? 100 : 40) + ansi[background & 7];
        std::fprintf(stdout, "\x1b[0;%d;%dm", f, b);
    }
    // A dumb terminal's moves: backspace and carriage return go left, what the shadow holds is
    // written again to go right, a line feed goes down; up is out of its reach, so the cursor
    // stays on the terminal's row while the screen's model moves.
    void dumb_move_to(int x, int y) {
        while (cy < y) {
            dumb_line_feed();
            if (cy >= rows - 1) break;
        }
        cy = y;
        if (x < cx) {
            if (x == 0 || cx - x > x) {
                std::putc('\r', stdout);
                cx = 0;
            } else {
                for (; cx > x; cx--) std::putc('\b', stdout);
            }
        }
        for (; cx < x; cx++) emit(at(cx, cy).ch);
    }
    // Down a line keeping the column: the line feed (which the terminal turns into CR LF) and
    // the cells before the column written again.
    void dumb_line_feed() {
        int x = cx;
        std::putc('\n', stdout);
        if (cy < rows - 1) cy++;
        else shadow_scroll(0, 0, cols - 1, rows - 1, false);
        cx = 0;
        for (; cx < x; cx++) emit(at(cx, cy).ch);
    }
    void shadow_scroll(int left, int top, int right, int bottom, bool down) {
        if (held.need > 0 && held.x >= left && held.x <= right && held.y >= top && held.y <= bottom) {
            held.y += down ? 1 : -1;
            if (held.y < top || held.y > bottom) held.y = -1;
        }
        if (down) {
            for (int y = bottom; y > top; y--)
                for (int x = left; x <= right; x++) at(x, y) = at(x, y - 1);
            for (int x = left; x <= right; x++) at(x, top) = cell{' ', fg, bg};
        } else {
            for (int y = top; y < bottom; y++)
                for (int x = left; x <= right; x++) at(x, y) = at(x, y + 1);
            for (int x = left; x <= right; x++) at(x, bottom) = cell{' ', fg, bg};
        }
    }
    static bool query_position(int fd, int& x, int& y) {
        if (write(fd, "\x1b[6n", 4) != 4) return false;
        char reply[32];
        std::size_t n = 0;
        while (n < sizeof reply - 1) {
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, 200) <= 0) return false;
            char c;
            if (read(fd, &c, 1) != 1) return false;
            reply[n++] = c;
            if (c == 'R') break;
        }
        reply[n] = 0;
        const char* esc = std::strchr(reply, '\x1b');
        int row = 0, col = 0;
        if (esc == nullptr || std::sscanf(esc, "\x1b[%d;%dR", &row, &col) != 2) return false;
        x = col - 1;
        y = row - 1;
        return true;
    }
};

std::unique_ptr<console> the_console;

termios normal_mode{};        // the terminal as it was before raw mode
bool raw_active = false;

void restore_keyboard() { set_keyboard_raw(false); }

// Bytes taken in by the SIGIO handler. The reader blocks SIGIO while it looks at them, so the
// handler and the reader never touch them at once.
constexpr int typeahead_size = 256;
unsigned char typeahead[typeahead_size];
volatile std::sig_atomic_t typeahead_first = 0, typeahead_count = 0;
void (*volatile escape_hook)() = nullptr;
constexpr unsigned char esc_byte = 27;

void keep_byte(unsigned char c) {
    typeahead[(typeahead_first + typeahead_count) % typeahead_size] = c;
    typeahead_count = typeahead_count + 1;
}

int take_byte() {
    int c = typeahead[typeahead_first];
    typeahead_first = (typeahead_first + 1) % typeahead_size;
    typeahead_count = typeahead_count - 1;
    return c;
}

// SIGIO, which comes only while no read is waiting (a program running): takes in what has been
// typed. A terminal sends each key's bytes in one piece, so an ESC that ends what has come is
// the Escape key, not the start of a key's sequence.
void take_typed_keys(int) {
    int saved = errno;
    bool escape = false;
    for (;;) {
        int room = typeahead_size - typeahead_count;
        if (room <= 0) break;   // the rest waits in the terminal for the reader
        pollfd p{STDIN_FILENO, POLLIN, 0};
        if (poll(&p, 1, 0) <= 0 || (p.revents & POLLIN) == 0) break;
        unsigned char chunk[64];
        ssize_t n = read(STDIN_FILENO, chunk, std::size_t(room) < sizeof chunk ? std::size_t(room) : sizeof chunk);
        if (n <= 0) break;
        for (ssize_t i = 0; i < n; i++) keep_byte(chunk[i]);
        escape = chunk[n - 1] == esc_byte;
    }
    void (*hook)() = escape_hook;
    if (escape && hook != nullptr) {
        typeahead_count = typeahead_count - 1;
        hook();
    }
    errno = saved;
}

// Signals typed input (SIGIO) to this process while raw mode is on.
void set_typeahead(bool on) {
    int flags = fcntl(STDIN_FILENO, F_GETFL);
    if (flags < 0) return;
    if (!on) {
        if (flags & O_ASYNC) fcntl(STDIN_FILENO, F_SETFL, flags & ~O_ASYNC);
        return;
    }
    struct sigaction action{};
    action.sa_handler = take_typed_keys;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (sigaction(SIGIO, &action, nullptr) != 0) return;
    if (fcntl(STDIN_FILENO, F_SETOWN, getpid()) != 0) return;
    fcntl(STDIN_FILENO, F_SETFL, flags | O_ASYNC);
}

}   // namespace

std::unique_ptr<console> make_console() {
    if (isatty(STDOUT_FILENO)) return std::make_unique<terminal_console>();
    return std::make_unique<plain_console>();
}

console& active_console() {
    if (!the_console) the_console = make_console();
    return *the_console;
}

void replace_console(std::unique_ptr<console> replacement) {
    if (the_console) the_console->flush();
    the_console = std::move(replacement);
}

void close_console() {
    if (the_console) the_console->flush();
    the_console.reset();
}

bool set_keyboard_raw(bool on) {
    bool was = raw_active;
    if (!isatty(STDIN_FILENO)) return was;
    if (on && raw_active) {
        // The shell puts the terminal back to normal when Tolvan is stopped and resumed.
        termios now{};
        if (tcgetattr(STDIN_FILENO, &now) == 0 && (now.c_lflag & (ICANON | ECHO)) != 0) {
            now.c_lflag &= tcflag_t(~(ICANON | ECHO));
            now.c_iflag &= tcflag_t(~(ICRNL | INLCR | IXON));
            now.c_cc[VMIN] = 1;
            now.c_cc[VTIME] = 0;
            tcsetattr(STDIN_FILENO, TCSANOW, &now);
            set_typeahead(true);
        }
        return was;
    }
    if (on == raw_active) return was;
    if (!on) {
        set_typeahead(false);
        tcsetattr(STDIN_FILENO, TCSANOW, &normal_mode);
        raw_active = false;
        return was;
    }
    if (tcgetattr(STDIN_FILENO, &normal_mode) != 0) return was;
    termios raw = normal_mode;
    raw.c_lflag &= tcflag_t(~(ICANON | ECHO));
    raw.c_iflag &= tcflag_t(~(ICRNL | INLCR | IXON));
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) != 0) return was;
    raw_active = true;
    set_typeahead(true);
    static bool registered = false;
    if (!registered) {
        registered = true;
        std::atexit(restore_keyboard);
    }
    return was;
}

void set_escape_hook(void (*on_escape)()) { escape_hook = on_escape; }

void set_output_failure_hook(void (*on_failure)(int error)) { output_failure_hook = on_failure; }

int read_keyboard_byte(int ms, const volatile std::uint8_t& stop) {
    sigset_t held, old;
    sigemptyset(&held);
    sigaddset(&held, SIGIO);
    sigaddset(&held, SIGINT);
    sigprocmask(SIG_BLOCK, &held, &old);
    int result = -1;
    if (typeahead_count > 0) {
        result = take_byte();
    } else if (stop) {
        result = -2;
    } else {
        // The wait lets the interrupt signal in but not SIGIO: keys typed meanwhile stay in the
        // terminal and are read here one at a time, so that what this read does not want (the
        // rest of a pasted text after QUIT or before a host command) is left to whoever wants it.
        sigset_t waiting = old;
        sigaddset(&waiting, SIGIO);
        sigdelset(&waiting, SIGINT);
        timespec limit{ms / 1000, long(ms % 1000) * 1000000L};
        pollfd p{STDIN_FILENO, POLLIN, 0};
        int r = ppoll(&p, 1, ms < 0 ? nullptr : &limit, &waiting);
        if (typeahead_count > 0) {
            result = take_byte();
        } else if (r < 0) {
            result = errno == EINTR ? -2 : -1;
        } else if (r > 0) {
            unsigned char c;
            ssize_t n = read(STDIN_FILENO, &c, 1);
            result = n == 1 ? c : n < 0 && errno == EINTR ? -2 : -1;
        }
        // The SIGIO for keys that came during the wait is this read's business: drop it.
        const timespec now{0, 0};
        sigset_t io;
        sigemptyset(&io);
        sigaddset(&io, SIGIO);
        while (sigtimedwait(&io, nullptr, &now) == SIGIO) {
        }
    }
    sigprocmask(SIG_SETMASK, &old, nullptr);
    return result;
}
