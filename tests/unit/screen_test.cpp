// screen_test.cpp - the graphics screen on a headless display: the mode screen magnified and
// centred in the frame, and the text cursor laid over the frame by inverting its pixels, in both
// shapes, hidden by VDU 23,1,0 and in VDU 5 mode.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/console.h"
#include "screen/screen_internal.h"
#include "screen/screen.h"

namespace {

// A fresh screen writing its text to a file, with the display kept in memory.
class headless_screen {
public:
    headless_screen() {
        setenv("TOLVAN_DISPLAY", "headless", 1);
        unsetenv("TOLVAN_SCREENSHOT");
        std::fflush(stdout);
        saved = dup(STDOUT_FILENO);
        file = std::tmpfile();
        dup2(fileno(file), STDOUT_FILENO);
        end_screen();
        init_screen();
    }
    ~headless_screen() {
        end_screen();
        std::fflush(stdout);
        dup2(saved, STDOUT_FILENO);
        close(saved);
        std::fclose(file);
        unsetenv("TOLVAN_DISPLAY");
    }
    void send(std::initializer_list<int> bytes) {
        for (int b : bytes) emulate_vdu(b);
    }
    // A frame pixel, with the frame brought up to date first.
    int frame(int x, int y) {
        display::device* d = screen::st.device.get();
        if (d == nullptr) return -1;
        d->flush();
        return d->frame()[y * display::frame_width + x];
    }

private:
    int saved = -1;
    std::FILE* file = nullptr;
};

// Mode 1: 320 x 256 pixels shown twice as large each way at (80, 44); 4 colours, so the cursor
// turns colour c into 3 - c.
TEST(graphics_cursor, underline_and_block_shapes_invert_the_frame) {
    headless_screen s;
    emulate_mode(1);
    s.send({16});   // CLG opens the display
    ASSERT_EQ(screen::st.graphmode, screen::graphics_on);
    EXPECT_EQ(s.frame(80, 59), 3);    // underline: the cell's last display row
    EXPECT_EQ(s.frame(95, 59), 3);
    EXPECT_EQ(s.frame(96, 59), 0);
    EXPECT_EQ(s.frame(80, 58), 0);
    EXPECT_EQ(s.frame(79, 59), 0);    // the border
    set_cursor(false);                // block: the whole doubled cell, 16 display rows
    EXPECT_EQ(s.frame(80, 44), 3);
    EXPECT_EQ(s.frame(95, 51), 3);
    EXPECT_EQ(s.frame(80, 52), 3);
    EXPECT_EQ(s.frame(95, 59), 3);
    EXPECT_EQ(s.frame(80, 60), 0);
    EXPECT_EQ(s.frame(80, 43), 0);
    set_cursor(true);
    s.send({'A'});                    // the cursor follows the text
    EXPECT_EQ(s.frame(80, 59), 0);
    EXPECT_EQ(s.frame(96, 59), 3);
}

TEST(graphics_cursor, hidden_by_vdu_23_1_and_in_vdu_5_mode) {
    headless_screen s;
    emulate_mode(1);
    s.send({16});
    s.send({23, 1, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(s.frame(80, 59), 0);
    s.send({23, 1, 1, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(s.frame(80, 59), 3);
    s.send({5});
    EXPECT_EQ(s.frame(80, 59), 0);
    s.send({4});
    EXPECT_EQ(s.frame(80, 59), 3);
}

// A character cell of the mode screen covers xscale x yscale display pixels per pixel; the
// frame under a removed cursor is the mode screen's again.
TEST(graphics_frame, the_mode_screen_is_magnified_and_centred) {
    headless_screen s;
    emulate_mode(1);
    s.send({16, 17, 1, 17, 130, 12});   // red on yellow, cleared
    s.send({23, 1, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(s.frame(80, 44), 2);      // the window cleared to the background
    EXPECT_EQ(s.frame(719, 555), 2);
    EXPECT_EQ(s.frame(79, 44), 0);      // a magnified mode keeps its border
    EXPECT_EQ(s.frame(80, 43), 0);
    EXPECT_EQ(s.frame(720, 555), 0);
    emulate_plot(4, 0, 0);
    emulate_plot(69, 0, 0);             // the bottom-left pixel, drawn in the foreground (3)
    EXPECT_EQ(s.frame(80, 554), 3);
    EXPECT_EQ(s.frame(81, 555), 3);
    EXPECT_EQ(s.frame(82, 555), 2);
    EXPECT_EQ(s.frame(80, 553), 2);
}

}  // namespace
