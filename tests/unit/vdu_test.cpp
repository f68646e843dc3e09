// vdu_test.cpp - the VDU stream on the plain console: the bytes written for characters and
// control codes, parameter bytes kept in step, and the text cursor behind POS and VPOS.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/basicdefs.h"
#include "core/errors.h"
#include "platform/console.h"
#include "screen/screen.h"
#include "test_support.h"

namespace {

// Sends bytes to a fresh screen whose standard output is a file, and returns what was written.
class plain_screen {
public:
    plain_screen() {
        std::fflush(stdout);
        saved = dup(STDOUT_FILENO);
        file = std::tmpfile();
        dup2(fileno(file), STDOUT_FILENO);
        end_screen();
        init_screen();
    }
    ~plain_screen() {
        finish();
        std::fclose(file);
    }
    std::string finish() {
        if (saved >= 0) {
            end_screen();
            std::fflush(stdout);
            dup2(saved, STDOUT_FILENO);
            close(saved);
            saved = -1;
            std::rewind(file);
            int c;
            while ((c = std::fgetc(file)) != EOF) out.push_back(char(c));
        }
        return out;
    }
    void send(std::initializer_list<int> bytes) {
        for (int b : bytes) emulate_vdu(b);
    }

private:
    int saved = -1;
    std::FILE* file = nullptr;
    std::string out;
};

TEST(plain_stream, characters_and_newlines) {
    plain_screen s;
    emulate_vdustr("AB", 0);
    emulate_newline();
    emulate_printf("%d-%s", 42, "x");
    emulate_vdu(127);
    emulate_newline();
    EXPECT_TRUE(basicvars.run_flags & rf_output_redirected);
    EXPECT_EQ(s.finish(), "AB\n42-x \n");
}

// Codes that only move the cursor, clear, ring the bell or set colours write nothing, and every
// parameter byte is swallowed, whatever its value.
TEST(plain_stream, control_codes_keep_in_step) {
    struct row {
        std::vector<int> bytes;
        const char* out;
    };
    const std::vector<row> rows = {
        {{'A', 17, 13, 'B'}, "AB"},
        {{1, 'A', 'B'}, "B"},
        {{7, 8, 9, 11, 12, 13, 30, 0, 2, 3, 6, 14, 15, 21, 'X'}, "X"},
        {{18, 0, 'b', 'C'}, "C"},
        {{19, 1, 2, 'c', 'd', 'e', 'F'}, "F"},
        {{22, 10, 'M'}, "M"},
        {{23, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'J'}, "J"},
        {{24, 1, 2, 3, 4, 5, 6, 7, 8, 'Y'}, "Y"},
        {{22, 7, 25, 'a', 10, 'b', 13, 'c', 'P'}, "P"},   // mode 7: plotting does nothing
        {{28, 'a', 'b', 'c', 'd', 'W'}, "W"},
        {{29, 10, 10, 10, 10, 'O'}, "O"},
        {{31, 10, 13, 'T'}, "T"},
        {{'A', 10, 'B', 13, 10}, "A\nB\n"},
    };
    for (const row& r : rows) {
        plain_screen s;
        for (int b : r.bytes) emulate_vdu(b);
        EXPECT_EQ(s.finish(), r.out) << "first byte " << r.bytes[0];
    }
}

TEST(plain_stream, string_with_length_zero_stops_at_nul) {
    plain_screen s;
    const char text[] = {'a', 'b', 0, 'c'};
    emulate_vdustr(text, 0);
    emulate_vdustr(text, 4);
    std::string out = s.finish();
    EXPECT_EQ(out, "ababc");   // the zero byte is VDU 0, which does nothing
}

TEST(text_cursor, pos_and_vpos_follow_the_stream) {
    plain_screen s;
    emulate_vdustr("ABC", 0);
    EXPECT_EQ(emulate_pos(), 3);
    EXPECT_EQ(emulate_vpos(), 0);
    emulate_vdu(8);
    EXPECT_EQ(emulate_pos(), 2);
    emulate_newline();
    EXPECT_EQ(emulate_pos(), 0);
    EXPECT_EQ(emulate_vpos(), 1);
    emulate_tab(5, 3);
    EXPECT_EQ(emulate_pos(), 5);
    EXPECT_EQ(emulate_vpos(), 3);
    emulate_vdu(30);
    EXPECT_EQ(emulate_pos(), 0);
    EXPECT_EQ(emulate_vpos(), 0);
    // Past the window's right edge the cursor wraps to the next line, one character at a time
    // or in a run; the stream itself gains no newline.
    for (int i = 0; i < 100; i++) emulate_vdu('x');
    EXPECT_EQ(emulate_pos(), 20);
    EXPECT_EQ(emulate_vpos(), 1);
    emulate_vdustr(std::string(145, 'y').c_str(), 0);
    EXPECT_EQ(emulate_pos(), 5);
    EXPECT_EQ(emulate_vpos(), 3);
}

TEST(text_cursor, windows) {
    plain_screen s;
    s.send({28, 10, 20, 30, 5});   // columns 10-30, rows 5-20
    EXPECT_EQ(emulate_vdufn(132), 10);
    EXPECT_EQ(emulate_vdufn(133), 20);
    EXPECT_EQ(emulate_vdufn(134), 30);
    EXPECT_EQ(emulate_vdufn(135), 5);
    EXPECT_EQ(emulate_pos(), 0);
    EXPECT_EQ(emulate_vpos(), 0);
    emulate_tab(5, 3);
    EXPECT_EQ(emulate_pos(), 5);
    EXPECT_EQ(emulate_vpos(), 3);
    emulate_tab(25, 0);   // outside the window: ignored
    EXPECT_EQ(emulate_pos(), 5);
    s.send({28, 30, 5, 10, 20});   // the same window, corners the other way round
    EXPECT_EQ(emulate_vdufn(132), 10);
    EXPECT_EQ(emulate_vdufn(135), 5);
    s.send({28, 90, 10, 95, 0});   // left edge off the screen: ignored
    EXPECT_EQ(emulate_vdufn(132), 10);
    s.send({26});
    EXPECT_EQ(emulate_vdufn(132), 0);
    EXPECT_EQ(emulate_vdufn(134), 79);
    EXPECT_EQ(emulate_vdufn(161), 46);
}

TEST(text_cursor, off_and_on_are_ten_bytes) {
    plain_screen s;
    emulate_off();
    emulate_vdu('a');
    emulate_on();
    emulate_vdu('b');
    EXPECT_EQ(s.finish(), "ab");
}

}   // namespace

namespace {

// Any byte stream leaves the driver in a sound state: errors are Basic errors, never crashes,
// and the cursor stays inside the window.
TEST(vdu_stream, random_bytes_never_break_the_driver) {
    plain_screen s;
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) & 0xff);
    };
    for (int i = 0; i < 200000; i++) {
        int b = next();
        if (b == 22 && (next() & 1)) b = 7;   // keep mode changes from dominating
        try {
            emulate_vdu(b);
        } catch (const basic_unwind&) {
        }
        ASSERT_GE(emulate_pos(), 0);
        ASSERT_GE(emulate_vpos(), 0);
        ASSERT_LE(emulate_vpos(), emulate_vdufn(133) - emulate_vdufn(135));
    }
}

}   // namespace

namespace {

// A terminal that keeps its cells, so that the driver's wrapping and scrolling can be seen.
class grid_console final : public console {
public:
    static constexpr int cols = 80, rows = 25;
    std::vector<std::string> cells = std::vector<std::string>(rows, std::string(cols, '.'));
    int cx = 0, cy = 0;

    bool is_terminal() const override { return true; }
    int width() const override { return cols; }
    int height() const override { return rows; }
    void put_char(unsigned char c) override {
        cells[std::size_t(cy)][std::size_t(cx)] = char(c);
        if (cx < cols - 1) cx++;
    }
    void put_text(const char* text, std::size_t length) override {
        for (std::size_t i = 0; i < length; i++) put_char(static_cast<unsigned char>(text[i]));
    }
    void carriage_return() override { cx = 0; }
    void line_feed() override {
        if (cy < rows - 1) cy++;
        else scroll(0, 0, cols - 1, rows - 1, false);
    }
    void move_to(int x, int y) override {
        cx = x;
        cy = y;
    }
    void bell() override {}
    void escape_byte() override {}
    void set_colours(int, int) override {}
    void clear() override {
        for (auto& r : cells) r.assign(cols, ' ');
        cx = cy = 0;
    }
    void clear_row(int y, int left, int right) override {
        for (int x = left; x <= right; x++) cells[std::size_t(y)][std::size_t(x)] = ' ';
    }
    char& cell(int x, int y) { return cells[std::size_t(y)][std::size_t(x)]; }
    void scroll(int left, int top, int right, int bottom, bool down) override {
        if (down) {
            for (int y = bottom; y > top; y--)
                for (int x = left; x <= right; x++) cell(x, y) = cell(x, y - 1);
            for (int x = left; x <= right; x++) cell(x, top) = ' ';
        } else {
            for (int y = top; y < bottom; y++)
                for (int x = left; x <= right; x++) cell(x, y) = cell(x, y + 1);
            for (int x = left; x <= right; x++) cell(x, bottom) = ' ';
        }
    }
    void set_cursor_shape(bool) override {}
    void show_cursor(bool) override {}
    bool read_cursor(int& x, int& y) override {
        x = cx;
        y = cy;
        return true;
    }
    void flush() override {}
};

class terminal_screen {
public:
    terminal_screen() {
        auto owned = std::make_unique<grid_console>();
        grid = owned.get();
        end_screen();
        replace_console(std::move(owned));
        init_screen();
    }
    ~terminal_screen() { end_screen(); }
    void send(std::initializer_list<int> bytes) {
        for (int b : bytes) emulate_vdu(b);
    }
    void text(const char* s) { emulate_vdustr(s, 0); }
    char at(int x, int y) const { return grid->cells[std::size_t(y)][std::size_t(x)]; }
    grid_console* grid;
};

TEST(terminal, lines_wrap_at_the_last_column) {
    terminal_screen s;
    s.send({12});   // clear, home
    for (int i = 0; i < 80; i++) emulate_vdu('a');
    emulate_vdu('b');
    EXPECT_EQ(s.at(79, 0), 'a');
    EXPECT_EQ(s.at(0, 1), 'b');
    EXPECT_EQ(emulate_pos(), 1);
    EXPECT_EQ(emulate_vpos(), 1);
    EXPECT_EQ(s.grid->cx, 1);
    EXPECT_EQ(s.grid->cy, 1);
}

TEST(terminal, a_window_wraps_and_scrolls_by_itself) {
    terminal_screen s;
    s.send({12});
    s.text("outside");
    s.send({28, 10, 6, 14, 5});   // columns 10-14, rows 5-6
    s.text("ABCDE");               // fills row 5 and wraps
    EXPECT_EQ(emulate_pos(), 0);
    EXPECT_EQ(emulate_vpos(), 1);
    s.text("FGHIJ");               // the bottom-right cell: the window scrolls
    EXPECT_EQ(emulate_vpos(), 1);
    EXPECT_EQ(s.grid->cells[5].substr(10, 5), "FGHIJ");
    EXPECT_EQ(s.grid->cells[6].substr(10, 5), "     ");
    EXPECT_EQ(s.grid->cells[0].substr(0, 7), "outside");   // the rest of the screen stays
    EXPECT_EQ(s.at(9, 5), ' ');
    s.send({30, 8});   // VDU 8 at the top-left: to the right edge, the window scrolls down
    EXPECT_EQ(emulate_pos(), 4);
    EXPECT_EQ(emulate_vpos(), 0);
    EXPECT_EQ(s.grid->cells[6].substr(10, 5), "FGHIJ");
    EXPECT_EQ(s.grid->cells[5].substr(10, 5), "     ");
    s.text("x");
    EXPECT_EQ(s.at(14, 5), 'x');
    s.send({12});   // CLS blanks the window only
    EXPECT_EQ(s.grid->cells[6].substr(10, 5), "     ");
    EXPECT_EQ(s.grid->cells[0].substr(0, 7), "outside");
    s.send({26});
    EXPECT_EQ(emulate_pos(), 0);
    EXPECT_EQ(emulate_vpos(), 0);
}

TEST(terminal, cursor_moves_follow_the_device) {
    terminal_screen s;
    s.send({12, 31, 5, 3});
    EXPECT_EQ(s.grid->cx, 5);
    EXPECT_EQ(s.grid->cy, 3);
    s.send({127, 8, 8, 11, 9, 10, 13});
    EXPECT_EQ(s.at(5, 3), ' ');
    EXPECT_EQ(s.grid->cx, 0);
    EXPECT_EQ(s.grid->cy, 3);
    EXPECT_EQ(emulate_pos(), 0);
    EXPECT_EQ(emulate_vpos(), 3);
    s.send({30, 11});   // up from the top line: the screen scrolls down
    EXPECT_EQ(emulate_vpos(), 0);
    s.send({22, 7});    // MODE 7: 40 columns
    EXPECT_EQ(emulate_vdufn(1), 39);
    for (int i = 0; i < 41; i++) emulate_vdu('m');
    EXPECT_EQ(emulate_vpos(), 1);
    EXPECT_EQ(emulate_pos(), 1);
}

}   // namespace

namespace {

// A terminal whose window the user can resize.
class resizable_console final : public null_console {
public:
    int cols = 80, rows = 25;
    bool resized = false;
    int width() const override { return cols; }
    int height() const override { return rows; }
    bool refresh_size() override {
        bool was = resized;
        resized = false;
        return was;
    }
    void resize(int c, int r) {
        cols = c;
        rows = r;
        resized = true;
    }
};

// After the terminal is resized the text screen takes its new size (never more columns than the
// mode has), a text window is pulled inside it or, when it would lie outside, given up, and the
// cursor stays on the screen.
TEST(terminal, the_screen_follows_a_resized_terminal) {
    auto owned = std::make_unique<resizable_console>();
    resizable_console* term = owned.get();
    end_screen();
    replace_console(std::move(owned));
    init_screen();
    follow_console_size();   // nothing has changed
    EXPECT_EQ(emulate_vdufn(1), 79);
    EXPECT_EQ(emulate_vdufn(2), 24);
    for (int b : {28, 10, 20, 70, 5, 31, 50, 10}) emulate_vdu(b);
    term->resize(60, 15);
    follow_console_size();
    EXPECT_EQ(emulate_vdufn(1), 59);
    EXPECT_EQ(emulate_vdufn(2), 14);
    EXPECT_EQ(emulate_vdufn(132), 10);
    EXPECT_EQ(emulate_vdufn(134), 59);
    EXPECT_EQ(emulate_vdufn(133), 14);
    EXPECT_EQ(emulate_vdufn(135), 5);
    EXPECT_EQ(emulate_pos(), 49);
    EXPECT_EQ(emulate_vpos(), 9);
    term->resize(120, 40);   // wider than the mode's 80 columns
    follow_console_size();
    EXPECT_EQ(emulate_vdufn(1), 79);
    EXPECT_EQ(emulate_vdufn(2), 39);
    term->resize(8, 4);      // the window's corner is off the screen now
    follow_console_size();
    EXPECT_EQ(emulate_vdufn(132), 0);
    EXPECT_EQ(emulate_vdufn(134), 7);
    EXPECT_EQ(emulate_vdufn(133), 3);
    EXPECT_LE(emulate_pos(), 7);
    EXPECT_LE(emulate_vpos(), 3);
    end_screen();
}

}   // namespace
