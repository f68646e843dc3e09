// raster_test.cpp - the raster kit on small buffers: which pixels each shape lights, that clipping
// cuts a shape without moving its other pixels, and copies that overlap their source.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/raster.h"

namespace {

// The buffer as rows of '.' (0) and the digit of each other value.
std::string picture(const raster::buffer& b) {
    // Each row ends in a newline, and the buffer is read through row(), so the picture shows
    // stored values whatever the clip is.
    std::string out;
    for (int y = 0; y < b.height(); y++) {
        for (int x = 0; x < b.width(); x++) {
            int v = b.row(y)[x];
            // Only the last digit is shown: 3 prints as '3', 12 as '2', and 10 as '0', which still
            // differs from the '.' of an empty pixel.
            out += v == 0 ? '.' : char('0' + v % 10);
        }
        out += '\n';
    }
    return out;
}

// Builds the expected text in the layout picture() gives, a newline after every row including the
// last, so the two strings compare directly.
std::string lines(std::initializer_list<const char*> rows) {
    std::string out;
    for (const char* r : rows) out += std::string(r) + "\n";
    return out;
}

TEST(raster, points_and_reads_respect_the_clip) {
    raster::buffer b(4, 3);
    b.set_clip(1, 1, 9, 9);   // clamped to the buffer
    // Clip edges are inclusive, so a buffer 4 wide and 3 high ends at column 3 and row 2.
    EXPECT_EQ(b.clip().right, 3);
    EXPECT_EQ(b.clip().bottom, 2);
    b.draw_point(0, 0, 5);    // outside the clip: nothing
    b.draw_point(2, 1, 6);
    // The _nc calls pass over the clip but still stop at the buffer's edge: (0, 0) lies outside
    // the clip and takes 7, while column 4 of a 4-wide buffer is dropped.
    b.draw_point_nc(0, 0, 7);
    b.draw_point_nc(-1, 0, 7);   // outside the buffer: nothing, no crash
    b.draw_point_nc(4, 2, 7);
    EXPECT_EQ(picture(b), lines({"7...", "..6.", "...."}));
    EXPECT_EQ(b.get_point(0, 0), 0);      // outside the clip reads 0
    EXPECT_EQ(b.get_point_nc(0, 0), 7);
    EXPECT_EQ(b.get_point_nc(100, 0), 0);
    EXPECT_EQ(b.get_point(2, 1), 6);
}

TEST(raster, lines_include_both_ends_and_round_to_the_nearest_pixel) {
    struct row {
        int x1, y1, x2, y2;
        std::string want;
    };
    // The sloping line appears from both ends with one expected picture, so direction must not
    // change the pixels. In row 1 of (0,0) to (5,2) the exact height 2x/5 rounds to 1 for x = 2
    // and 3 only.
    const std::vector<row> rows = {
        {0, 0, 5, 0, lines({"111111", "......", "......"})},
        {5, 2, 0, 0, lines({"11....", "..11..", "....11"})},
        {0, 0, 5, 2, lines({"11....", "..11..", "....11"})},
        {1, 0, 1, 2, lines({".1....", ".1....", ".1...."})},
        {3, 1, 3, 1, lines({"......", "...1..", "......"})},
        {0, 2, 2, 0, lines({"..1...", ".1....", "1....."})},
    };
    for (const row& r : rows) {
        raster::buffer b(6, 3);
        b.draw_line(r.x1, r.y1, r.x2, r.y2, 1);
        EXPECT_EQ(picture(b), r.want) << r.x1 << "," << r.y1 << " to " << r.x2 << "," << r.y2;
    }
}

// A clipped line lights exactly the pixels of the whole line that lie inside the clip, however
// far away its ends are.
TEST(raster, clipping_cuts_a_line_without_moving_it) {
    // The two longest lines span about 4 thousand million pixels, more than a 32-bit int can hold,
    // so even the difference between their ends needs a wider type.
    const int ends[][4] = {{-7, -3, 20, 11}, {15, -2, -4, 9}, {-2000000000, 3, 2000000000, 5}, {3, -2147483000, 4, 2147483000},
                           {0, 0, 11, 7}};
    for (const auto& e : ends) {
        raster::buffer whole(12, 8), clipped(12, 8);
        // The reference line ignores the clip but is still cut to the 12 by 8 buffer, which
        // contains the whole clip rectangle.
        whole.draw_line_nc(e[0], e[1], e[2], e[3], 1);
        clipped.set_clip(2, 1, 8, 5);
        clipped.draw_line(e[0], e[1], e[2], e[3], 1);
        for (int y = 0; y < 8; y++) {
            for (int x = 0; x < 12; x++) {
                // Outside the clip the wanted value is 0, so a pixel that strays over the edge
                // fails just as a missing one does.
                int want = (x >= 2 && x <= 8 && y >= 1 && y <= 5) ? whole.row(y)[x] : 0;
                EXPECT_EQ(clipped.row(y)[x], want) << "line " << e[0] << "," << e[1] << " pixel " << x << "," << y;
            }
        }
    }
}

TEST(raster, rectangles_take_corners_in_any_order) {
    raster::buffer b(5, 4);
    b.draw_rect(3, 2, 1, 1, 2);
    b.set_clip(0, 0, 3, 3);
    // Columns 2 to 9 are asked for, but the clip ends at 3, so only columns 2 and 3 of the bottom
    // row change.
    b.draw_rect(2, 3, 9, 3, 3);
    EXPECT_EQ(picture(b), lines({".....", ".222.", ".222.", "..33."}));
    // fill keeps to the clip, so column 4 stays empty.
    b.fill(4);
    EXPECT_EQ(picture(b), lines({"4444.", "4444.", "4444.", "4444."}));
}

TEST(raster, a_triangle_includes_its_edges) {
    raster::buffer tri(8, 6), edges(8, 6);
    // The corners are x, y pairs: (0,0), (7,2) and (2,5).
    const int p[6] = {0, 0, 7, 2, 2, 5};
    tri.filled_triangle(p[0], p[1], p[2], p[3], p[4], p[5], 1);
    EXPECT_EQ(picture(tri), lines({"11......", "111111..", ".1111111", ".111111.", "..111...", "..1....."}));
    edges.draw_line(p[0], p[1], p[2], p[3], 1);
    edges.draw_line(p[2], p[3], p[4], p[5], 1);
    edges.draw_line(p[4], p[5], p[0], p[1], 1);
    for (int y = 0; y < 6; y++) {
        for (int x = 0; x < 8; x++) {
            // The check runs one way only: edge pixels must be in the triangle, while the triangle
            // also holds interior pixels that no edge lights.
            if (edges.row(y)[x] != 0) {
                EXPECT_EQ(tri.row(y)[x], 1) << x << "," << y;
            }
        }
    }
    raster::buffer clipped(8, 6);   // a triangle with corners far off the buffer fills the clip
    clipped.set_clip(1, 1, 6, 4);
    // Near row 0 this triangle reaches about 50000 pixels to each side of column 0, so it covers
    // every column of the clip.
    clipped.filled_triangle(-100000, -100000, 100000, -100000, 0, 100000, 3);
    EXPECT_EQ(picture(clipped), lines({"........", ".333333.", ".333333.", ".333333.", ".333333.", "........"}));
}

TEST(raster, ellipses_outline_and_fill) {
    raster::buffer outline(9, 7), filled(9, 7);
    // Centre (4,3) with radii 4 and 3 spans columns 0 to 8 and rows 0 to 6, exactly the 9 by 7
    // buffer.
    outline.draw_ellipse(4, 3, 4, 3, 1);
    filled.filled_ellipse(4, 3, 4, 3, 1);
    EXPECT_EQ(picture(outline), lines({"..11111..", ".1.....1.", "1.......1", "1.......1", "1.......1", ".1.....1.",
                                       "..11111.."}));
    EXPECT_EQ(picture(filled), lines({"..11111..", ".1111111.", "111111111", "111111111", "111111111", ".1111111.",
                                      "..11111.."}));
    raster::buffer flat(5, 3);   // no height: a line across; no width: a line down
    flat.draw_ellipse(2, 1, 2, 0, 1);
    // Drawn second, the vertical line overwrites the centre pixel, which is why the middle row
    // reads 11211.
    flat.filled_ellipse(2, 1, 0, 1, 2);
    EXPECT_EQ(picture(flat), lines({"..2..", "11211", "..2.."}));
}

// A copy within one buffer gives what copying through a spare buffer gives, in every direction
// of overlap, and cuts to the clip.
TEST(raster, overlapping_copies_are_correct) {
    // Each pair shifts a block 4 wide and 3 high whose top left is (2,1). With (-1,-2) its first
    // row lands on row -1 and is cut; with (5,5) it starts at row 6, below the buffer, so nothing
    // may change.
    const int moves[][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {2, 1}, {-1, -2}, {5, 5}};
    for (const auto& m : moves) {
        raster::buffer b(8, 6), spare(8, 6), want(8, 6);
        // The values run from 1 to 9, so no source pixel looks empty. A shift by (dx, dy) changes
        // the value by dx + 3dy modulo 9, which is nonzero for every move listed, so a block left
        // in place or shifted wrongly by one step shows up.
        for (int y = 0; y < 6; y++)
            for (int x = 0; x < 8; x++) b.draw_point(x, y, std::uint8_t(1 + (x + 3 * y) % 9));
        spare.blit_nc(0, 0, b, 0, 0, 7, 5);
        want.blit_nc(0, 0, b, 0, 0, 7, 5);
        // The reference reads from spare, which is never written during the move, so overlap
        // cannot affect it.
        want.blit_nc(2 + m[0], 1 + m[1], spare, 2, 1, 5, 3);
        b.blit_nc(2 + m[0], 1 + m[1], b, 5, 3, 2, 1);   // corners in either order
        EXPECT_EQ(picture(b), picture(want)) << m[0] << "," << m[1];
    }
    raster::buffer src(3, 2), dst(4, 3);
    src.fill_nc(5);
    dst.set_clip(0, 0, 1, 2);
    // The source would cover columns -1 to 1 and rows 1 to 2; the clip leaves columns 0 and 1.
    dst.blit(-1, 1, src, 0, 0, 2, 1);
    EXPECT_EQ(picture(dst), lines({"....", "55..", "55.."}));
}

TEST(raster, magnified_copy_into_a_frame) {
    raster::buffer src(3, 2);
    src.draw_point(0, 0, 1);
    src.draw_point(2, 1, 2);
    std::vector<std::uint8_t> frame(8 * 5, 0);
    // Three by two pixels doubled make six by four, so from (1,1) the inclusive area ends at
    // (6,4). Source pixel (2,1) starts at column 1 + 2*2 = 5 and row 1 + 1*2 = 3.
    raster::area done = raster::scale_copy(frame.data(), 8, 5, 1, 1, src, raster::area{0, 0, 2, 1}, 2, 2);
    EXPECT_EQ(done.left, 1);
    EXPECT_EQ(done.top, 1);
    EXPECT_EQ(done.right, 6);
    EXPECT_EQ(done.bottom, 4);
    std::string got;
    for (int y = 0; y < 5; y++) {
        for (int x = 0; x < 8; x++) got += char('0' + frame[std::size_t(y * 8 + x)]);
        got += '\n';
    }
    EXPECT_EQ(got, lines({"00000000", "01100000", "01100000", "00000220", "00000220"}));
    // Cut at the frame's edge.
    done = raster::scale_copy(frame.data(), 8, 5, 6, 3, src, raster::area{0, 0, 2, 1}, 2, 2);
    // Uncut, the copy would reach (11,6); the returned area describes only what fits in the 8 by 5
    // frame.
    EXPECT_EQ(done.right, 7);
    EXPECT_EQ(done.bottom, 4);
}

}  // namespace

namespace {

// Random shapes with corners near the buffer and far beyond it: drawn with a clip rectangle,
// each gives exactly the pixels of the same shape drawn on the whole buffer, inside the clip.
TEST(raster, clipping_never_moves_a_shape_random_cases) {
    // The fixed seed makes every run draw the same cases, so a round number in a failure message
    // can be reproduced.
    std::uint32_t seed = 12345;
    auto next = [&seed]() {
        seed = seed * 1103515245u + 12345u;
        // Unsigned arithmetic wraps by definition. The low bits of such a generator repeat
        // quickly, so they are dropped, leaving 24-bit values.
        return seed >> 8;
    };
    auto coordinate = [&]() -> int {
        switch (next() % 4) {
        case 0: return int(next() % 40) - 10;                              // near the buffer
        // The shift moves the 24 random bits to the top of the word, so the sign bit varies and
        // both halves of the int range occur.
        case 1: return int(next() % 2000) - 1000;                          // a little way off
        case 2: return int(std::int32_t(next() << 8));                     // anywhere
        // The lowest int is written as a subtraction because 2147483648 on its own does not fit an
        // int.
        default: return next() % 2 ? 2147483647 : -2147483647 - 1;        // the extremes
        }
    };
    for (int round = 0; round < 3000; round++) {
        raster::buffer whole(20, 16), clipped(20, 16);
        // The corners come in random order, so l may exceed r. The comparison below therefore uses
        // the rectangle read back from clip(), not these four numbers.
        int l = int(next() % 20), t = int(next() % 16), r = int(next() % 20), b = int(next() % 16);
        clipped.set_clip(l, t, r, b);
        const raster::area& c = clipped.clip();
        int p[6];
        for (int& v : p) v = coordinate();
        int shape = int(next() % 5);
        auto draw = [&](raster::buffer& into) {
            switch (shape) {
            case 0: into.draw_line(p[0], p[1], p[2], p[3], 1); break;
            case 1: into.draw_rect(p[0], p[1], p[2], p[3], 1); break;
            case 2: into.filled_triangle(p[0], p[1], p[2], p[3], p[4], p[5], 1); break;
            // The remainder keeps the sign, so these values run from -63 to 63 and negative radii
            // occur. The filled ellipse below takes its radii unreduced, up to the int extremes.
            case 3: into.draw_ellipse(p[0] % 64, p[1] % 64, p[2] % 64, p[3] % 64, 1); break;
            default: into.filled_ellipse(p[0] % 64, p[1] % 64, p[2], p[3], 1); break;
            }
        };
        draw(whole);
        draw(clipped);
        for (int y = 0; y < 16; y++) {
            for (int x = 0; x < 20; x++) {
                bool inside = x >= c.left && x <= c.right && y >= c.top && y <= c.bottom;
                // ASSERT stops the test at the first wrong pixel, since one misplaced shape could
                // otherwise report hundreds.
                ASSERT_EQ(clipped.row(y)[x], inside ? whole.row(y)[x] : 0)
                    << "shape " << shape << " round " << round << " pixel " << x << "," << y;
            }
        }
    }
}

// The rows of a line as the kit defined them before its edges were stepped: each row's run
// computed on its own with 128-bit divisions. Triangles are the hull of their edges' runs.
bool reference_run(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, std::int64_t y,
                   std::int64_t& from, std::int64_t& to) {
    using wide = __int128;
    // For a row the edge does not reach, from and to are left untouched, so the caller must test
    // the result before using them.
    if (y < std::min(y1, y2) || y > std::max(y1, y2)) return false;
    // Each distance can reach 2^32 - 1, and the doubled products below then approach 2^65, too
    // large for 64 bits.
    wide adx = x2 >= x1 ? x2 - x1 : x1 - x2, ady = y2 >= y1 ? y2 - y1 : y1 - y2, sx = x2 >= x1 ? 1 : -1;
    // Steps are counted from the first end whichever way the line runs, and sx turns a column
    // count back into a coordinate.
    wide j = y >= y1 ? y - y1 : y1 - y;
    // Rounds up correctly only for n of at least 0 and d above 0, which the guards on j and ady
    // ensure.
    auto ceil_div = [](wide n, wide d) { return (n + d - 1) / d; };
    if (adx >= ady) {
        wide lo = 0, hi = adx;
        // A column belongs to row j when its exact height rounds to j. For (0,0) to (5,2) and j =
        // 1, lo = ceil(5/4) = 2 and hi = ceil(15/4) - 1 = 3. The first and last rows keep the
        // line's own ends as limits, and a level line keeps the full run.
        if (ady != 0) {
            if (j > 0) lo = ceil_div((2 * j - 1) * adx, 2 * ady);
            if (j < ady) hi = ceil_div((2 * j + 1) * adx, 2 * ady) - 1;
        }
        from = std::int64_t(x1 + sx * lo);
        to = std::int64_t(x1 + sx * hi);
        // A line running left gives its run backwards; the callers need from <= to.
        if (from > to) std::swap(from, to);
    } else {
        // A steep line has one pixel in each row. Adding ady before dividing by 2 * ady rounds to
        // the nearest column, with halves going away from the first end: (0,0) to (1,2) at j = 1
        // gives (2 + 2) / 4 = 1.
        from = to = std::int64_t(x1 + sx * ((2 * j * adx + ady) / (2 * ady)));
    }
    return true;
}

TEST(raster, stepped_edges_light_the_same_pixels_as_dividing_each_row) {
    std::uint32_t seed = 777;
    auto next = [&seed]() {
        seed = seed * 1103515245u + 12345u;
        return seed >> 8;
    };
    auto coordinate = [&]() -> int {
        switch (next() % 4) {
        case 0: return int(next() % 90) - 20;
        case 1: return int(next() % 4000) - 2000;
        case 2: return int(std::int32_t(next() << 8));
        default: return next() % 2 ? 2147483647 : -2147483647 - 1;
        }
    };
    for (int round = 0; round < 4000; round++) {
        raster::buffer drawn(48, 40), expected(48, 40);
        int p[6];
        for (int& v : p) v = coordinate();
        bool triangle = next() % 2 == 0;
        if (triangle) {
            drawn.filled_triangle(p[0], p[1], p[2], p[3], p[4], p[5], 1);
        } else {
            drawn.draw_line(p[0], p[1], p[2], p[3], 1);
        }
        // The third edge closes the triangle; for a line only the first entry is used.
        const int edges[3][4] = {{p[0], p[1], p[2], p[3]}, {p[2], p[3], p[4], p[5]}, {p[4], p[5], p[0], p[1]}};
        for (int y = 0; y < 40; y++) {
            // The starting limits are crossed, so a row that no edge reaches has lo > hi and
            // paints nothing.
            std::int64_t lo = INT64_MAX, hi = INT64_MIN;
            for (int e = 0; e < (triangle ? 3 : 1); e++) {
                std::int64_t from = 0, to = 0;
                if (!reference_run(edges[e][0], edges[e][1], edges[e][2], edges[e][3], y, from, to)) continue;
                lo = std::min(lo, from);
                hi = std::max(hi, to);
            }
            // Cutting the run to columns 0 to 47 before looping keeps the index inside the row and
            // avoids stepping through thousands of millions of columns for far corners.
            for (std::int64_t x = std::max<std::int64_t>(lo, 0); x <= std::min<std::int64_t>(hi, 47); x++)
                expected.row(y)[x] = 1;
        }
        ASSERT_EQ(picture(drawn), picture(expected)) << "round " << round << (triangle ? " triangle" : " line");
    }
}

TEST(raster, each_shape_paints_each_pixel_once) {
    // Exclusive-or on an empty buffer lights exactly what storing does: no pixel is painted twice.
    const raster::paint eor(1, raster::action::eor_with, 0xff);
    // Runs the same drawing with both paints. A pixel painted twice would go 0, 1, 0 under
    // exclusive-or and show '.' where the stored picture shows 1.
    auto both = [&](auto draw) {
        raster::buffer stored(40, 30), eored(40, 30);
        draw(stored, raster::paint(1));
        draw(eored, eor);
        return picture(stored) == picture(eored);
    };
    EXPECT_TRUE(both([](raster::buffer& b, const raster::paint& p) { b.filled_parallelogram(2, 3, 30, 5, 36, 27, 8, 25, p); }));
    EXPECT_TRUE(both([](raster::buffer& b, const raster::paint& p) { b.filled_parallelogram(20, 0, 39, 15, 20, 29, 1, 14, p); }));
    // Radii start at 0, where opposite halves of the outline fall on the same row or column and
    // could easily be painted twice.
    for (int a = 0; a < 5; a++) {
        for (int bb = 0; bb < 5; bb++) {
            EXPECT_TRUE(both([&](raster::buffer& b, const raster::paint& p) { b.draw_ellipse(20, 15, a, bb, p); }));
            EXPECT_TRUE(both([&](raster::buffer& b, const raster::paint& p) { b.draw_ellipse(20, 15, a * 3, bb, p, 1.5); }));
        }
    }
    raster::dots d;
    // All 64 bits are set, so the pattern leaves no gaps in the line.
    d.pattern = ~std::uint64_t(0);
    EXPECT_TRUE(both([&](raster::buffer& b, const raster::paint& p) { b.draw_styled_line(1, 1, 37, 20, p, true, true, &d); }));
}

TEST(raster, a_solid_pattern_draws_the_solid_line) {
    // From (3,25) these ends give lines to the left and right, up and down, both steep and
    // shallow.
    for (int x2 : {0, 5, 17, 39}) {
        for (int y2 : {0, 3, 29}) {
            raster::buffer solid(40, 30), dotted(40, 30);
            raster::dots d;
            d.pattern = ~std::uint64_t(0);
            solid.draw_line(3, 25, x2, y2, 1);
            dotted.draw_styled_line(3, 25, x2, y2, 1, true, true, &d);
            EXPECT_EQ(picture(solid), picture(dotted)) << x2 << "," << y2;
        }
    }
}

TEST(raster, every_action_on_every_pixel_value) {
    // Read bit by bit, p and c hold all four pairings of old and new bits, so one call covers an
    // action's whole truth table.
    const std::uint8_t p = 0b0101, c = 0b0011, m = 15;
    // In order: c, p OR c, p AND c, p XOR c, NOT p, p unchanged, p AND NOT c, p OR NOT c. The mask
    // holds inverted results to four bits, so NOT 0101 gives 10.
    const int expect[8] = {3, 7, 1, 6, 10, 5, 4, 13};
    for (int a = 0; a < 8; a++) EXPECT_EQ(raster::combine(raster::action(a), p, c, m), expect[a]) << a;
}

TEST(raster, flood_fill_of_a_maze_fills_the_whole_region) {
    // A spiral corridor one pixel wide: every turn needs a new seed.
    raster::buffer b(41, 41);
    // Walls of successive turns lie two pixels apart. The bottom and left sides start two pixels
    // further in, so no turn closes on itself: at i = 2 the bottom wall begins at column 4,
    // leaving column 3 open as the way inward.
    for (int i = 0; i < 20; i += 2) {
        b.draw_rect(i, i, 40 - i, i, 1);
        b.draw_rect(40 - i, i, 40 - i, 40 - i, 1);
        b.draw_rect(i + 2, 40 - i, 40 - i, 40 - i, 1);
        b.draw_rect(i + 2, i + 2, i + 2, 40 - i, 1);
    }
    // Counted before filling, so the sum below can show that no wall pixel was painted.
    int background = 0;
    for (int y = 0; y < 41; y++)
        for (int x = 0; x < 41; x++) background += b.row(y)[x] == 0;
    raster::area box = b.flood_fill(1, 1, 0, true, 2);
    int filled = 0, left = 0;
    for (int y = 0; y < 41; y++) {
        for (int x = 0; x < 41; x++) {
            filled += b.row(y)[x] == 2;
            left += b.row(y)[x] == 0;
        }
    }
    // The outermost turn holds only 192 pixels, so passing 300 proves that the fill went on round
    // the corners into the inner turns.
    EXPECT_GT(filled, 300);
    EXPECT_EQ(filled + left, background);
    EXPECT_FALSE(box.empty());
    // The next fill starts afresh: the same region again.
    b.flood_fill(1, 1, 2, true, 3);
    int again = 0;
    for (int y = 0; y < 41; y++)
        for (int x = 0; x < 41; x++) again += b.row(y)[x] == 3;
    EXPECT_EQ(again, filled);
}

}  // namespace
