// teletext_test.cpp - drawing mode 7 pages: which colours each cell's pixels take as the row's
// control codes set them, the codes that act on their own cell against those that act from the
// next, mosaics contiguous and separated, held graphics, concealed and flashing text, and the two
// halves of double height.

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "screen/teletext.h"

namespace {

using namespace teletext;

struct page {
    std::uint8_t codes[rows * columns];
    std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(std::size_t(width) * height);

    page() { std::memset(codes, ' ', sizeof codes); }
    void put(int row, int column, const std::string& text) {
        for (std::size_t i = 0; i < text.size(); ++i) codes[row * columns + column + int(i)] = std::uint8_t(text[i]);
    }
    void draw(bool flash_shown = true) { render_page(codes, flash_shown, pixels.data()); }
    std::uint8_t at(int x, int y) const { return pixels[std::size_t(y) * width + std::size_t(x)]; }
    // The colours found in one cell.
    std::set<int> colours(int row, int column) const {
        std::set<int> found;
        for (int y = 0; y < cell_height; ++y)
            for (int x = 0; x < cell_width; ++x) found.insert(at(column * cell_width + x, row * cell_height + y));
        return found;
    }
    // The rows of a cell with any pixel of colour c, as a string of '#' and '.'.
    std::string rows_with(int row, int column, int c) const {
        std::string out;
        for (int y = 0; y < cell_height; ++y) {
            bool any = false;
            for (int x = 0; x < cell_width; ++x) any = any || at(column * cell_width + x, row * cell_height + y) == c;
            out += any ? '#' : '.';
        }
        return out;
    }
};

TEST(Teletext, ColoursActFromTheNextCellAndBackgroundsFromTheirOwn) {
    page p;
    p.put(0, 0, "A\x81" "B\x84\x9d" "C\x9c" "D");
    p.put(1, 0, "E");
    p.draw();
    EXPECT_EQ(p.colours(0, 0), (std::set<int>{black, white}));   // a row starts white on black
    EXPECT_EQ(p.colours(0, 1), (std::set<int>{black}));          // a control code shows as a space
    EXPECT_EQ(p.colours(0, 2), (std::set<int>{black, 1}));       // red from the next cell
    EXPECT_EQ(p.colours(0, 4), (std::set<int>{4}));              // new background: blue, at once
    EXPECT_EQ(p.colours(0, 5), (std::set<int>{4}));              // C in blue on blue
    EXPECT_EQ(p.colours(0, 6), (std::set<int>{black}));          // black background, at once
    EXPECT_EQ(p.colours(0, 7), (std::set<int>{black, 4}));
    EXPECT_EQ(p.colours(1, 0), (std::set<int>{black, white}));   // the next row starts afresh
}

TEST(Teletext, MosaicsContiguousAndSeparated) {
    page p;
    // Green graphics; &FF is all six blocks, &A1 the top left one, then separated all six.
    p.put(0, 0, "\x92\xff\xa1\x9a\xff\x99\xff");
    p.draw();
    EXPECT_EQ(p.colours(0, 1), (std::set<int>{2}));   // a full block covers the cell
    EXPECT_EQ(p.at(cell_width * 2 + 1, 1), 2);         // top left block only
    EXPECT_EQ(p.at(cell_width * 2 + 12, 1), black);
    EXPECT_EQ(p.at(cell_width * 2 + 1, 15), black);
    // Separated: gaps on the left and at the bottom of each block.
    EXPECT_EQ(p.at(cell_width * 4 + 0, 1), black);
    EXPECT_EQ(p.at(cell_width * 4 + 3, 1), 2);
    EXPECT_EQ(p.at(cell_width * 4 + 3, cell_height - 1), black);
    EXPECT_EQ(p.colours(0, 6), (std::set<int>{2}));   // contiguous again
    // Capital letters stay letters in graphics.
    p.put(1, 0, "\x92Q");
    p.draw();
    EXPECT_NE(p.colours(1, 1), (std::set<int>{2}));
}

TEST(Teletext, HoldGraphicsRepeatsTheLastMosaicInControlCells) {
    page p;
    p.put(0, 0, "\x96\x9e\xff\x81" "A\x96\x9f\x82");
    p.draw();
    EXPECT_EQ(p.colours(0, 3), (std::set<int>{6}));       // the held block in the alpha code's cell
    EXPECT_EQ(p.colours(0, 6), (std::set<int>{black}));   // released: a space
}

TEST(Teletext, ConcealAndFlash) {
    page p;
    p.put(0, 0, "\x98" "A");
    p.put(1, 0, "\x88" "B\x89" "C");
    p.draw(false);
    EXPECT_EQ(p.colours(0, 1), (std::set<int>{black}));
    EXPECT_EQ(p.colours(1, 1), (std::set<int>{black}));   // flashing, in its hidden phase
    EXPECT_EQ(p.colours(1, 3), (std::set<int>{black, white}));
    p.draw(true);
    EXPECT_EQ(p.colours(1, 1), (std::set<int>{black, white}));
    EXPECT_TRUE(page_flashes(p.codes));
}

TEST(Teletext, DoubleHeightShowsUpperHalvesThenLowerHalvesOnTheRowBelow) {
    page p;
    p.put(0, 1, "H");
    p.put(2, 0, "\x8dH");
    p.put(3, 0, "\x8dH");
    p.put(3, 4, "\x8cx");   // normal height on a lower-halves row: not shown
    p.draw();
    std::string normal = p.rows_with(0, 1, white);
    std::string upper = p.rows_with(2, 1, white), lower = p.rows_with(3, 1, white);
    // The glyph's rows, each drawn twice, split across the two rows.
    std::string doubled;
    for (char c : normal) doubled += std::string(2, c);
    EXPECT_EQ(upper + lower, doubled);
    EXPECT_EQ(p.colours(3, 5), (std::set<int>{black}));
    EXPECT_FALSE(page_flashes(p.codes));
}

}  // namespace
