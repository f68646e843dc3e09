// teletext.cpp - drawing a mode 7 page: each row is read left to right with the row's state
// (colours, graphics, flash, height, conceal, separated, hold), as a teletext decoder does.
// The glyphs are the system font's, doubled and with their diagonals rounded, so they are Tolvan's own.

#include "screen/teletext.h"

#include <array>
#include <cstring>

#include "screen/screen_internal.h"

namespace teletext {

namespace {

// A glyph of the system font (5 columns of 8 rows) doubled to 10 x 16 and rounded: where two set
// pixels touch only at a corner, the two half-pixels beside that corner are set too, so that
// strokes run smoothly instead of in steps.
using glyph_bits = std::array<std::uint16_t, 16>;   // bit 15 is the leftmost of 10 columns

glyph_bits round_glyph(const std::uint8_t* rows8) {
    auto source = [&](int r, int c) {          // the 5-column picture uses bits 0x40..0x04
        if (r < 0 || r > 7 || c < 0 || c > 4) return false;
        return (rows8[r] & (0x40 >> c)) != 0;
    };
    glyph_bits out{};
    auto set = [&](int y, int x) { out[std::size_t(y)] = std::uint16_t(out[std::size_t(y)] | (0x8000 >> x)); };
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 5; ++c) {
            if (source(r, c)) {
                set(2 * r, 2 * c);
                set(2 * r, 2 * c + 1);
                set(2 * r + 1, 2 * c);
                set(2 * r + 1, 2 * c + 1);
                continue;
            }
            // An empty source pixel: fill the quarter of it that a diagonal stroke crosses.
            bool up = source(r - 1, c), down = source(r + 1, c), left = source(r, c - 1), right = source(r, c + 1);
            if (up && left && !source(r - 1, c - 1)) set(2 * r, 2 * c);
            if (up && right && !source(r - 1, c + 1)) set(2 * r, 2 * c + 1);
            if (down && left && !source(r + 1, c - 1)) set(2 * r + 1, 2 * c);
            if (down && right && !source(r + 1, c + 1)) set(2 * r + 1, 2 * c + 1);
        }
    }
    return out;
}

const std::array<glyph_bits, 96>& glyphs() {
    static const std::array<glyph_bits, 96> table = [] {
        std::array<glyph_bits, 96> t{};
        for (int code = 32; code < 128; ++code) t[std::size_t(code - 32)] = round_glyph(screen::system_glyph(code));
        return t;
    }();
    return table;
}

constexpr int glyph_left = 3, glyph_top = 2;   // the 10 x 16 glyph inside its 16 x 20 cell

// One cell of the page as the row's state leaves it: what to draw and in which colours.
struct cell_look {
    bool mosaic = false, separated = false, flash = false, hidden = false;
    int shape = 32;          // a character code 32-127, or the six mosaic bits
    std::uint8_t fore = white, back = black;
    bool double_height = false;
};

bool is_mosaic_code(int c) { return (c & 0x20) != 0; }   // 32-63 and 96-127 (+128): mosaics in graphics

int mosaic_bits(int c) { return (c & 0x1f) | ((c & 0x40) != 0 ? 0x20 : 0); }

// Reads one row of codes into the look of each of its cells; true when the row has double height.
bool read_row(const std::uint8_t* codes, std::array<cell_look, columns>& looks) {
    std::uint8_t fore = white, back = black;
    bool graphics = false, flash = false, twice = false, conceal = false, separated = false, hold = false;
    bool any_double = false;
    int held = 0;                 // the last mosaic shown, for hold graphics
    bool held_separated = false;
    for (int x = 0; x < columns; ++x) {
        int c = codes[x];
        cell_look& look = looks[std::size_t(x)];
        bool control = c >= 128 && c < 160;
        if (control) {
            // The codes that act on their own cell.
            switch (c) {
            case 137: flash = false; break;
            case 140:
                if (twice) held = 0;
                twice = false;
                break;
            case 153: separated = false; break;
            case 154: separated = true; break;
            case 156: back = black; break;
            case 157: back = fore; break;
            case 158: hold = true; break;
            default: break;
            }
            look.back = back;
            look.flash = flash;
            look.double_height = twice;
            look.hidden = conceal;
            if (hold && graphics) {
                look.mosaic = true;
                look.shape = held;
                look.separated = held_separated;
                look.fore = fore;
            } else {
                look.shape = 32;
                look.fore = fore;
            }
            // The codes that act from the next cell.
            if (c >= 129 && c <= 135) {
                fore = std::uint8_t(c - 128);
                if (graphics) held = 0;
                graphics = false;
                conceal = false;
            } else if (c >= 145 && c <= 151) {
                fore = std::uint8_t(c - 144);
                graphics = true;
                conceal = false;
            } else if (c == 136) {
                flash = true;
            } else if (c == 141) {
                if (!twice) held = 0;
                twice = true;
                any_double = true;
            } else if (c == 152) {
                conceal = true;
            } else if (c == 159) {
                hold = false;
            }
            continue;
        }
        int code = c & 0x7f;
        if (code < 32) code = 32;
        look.fore = fore;
        look.back = back;
        look.flash = flash;
        look.hidden = conceal;
        look.double_height = twice;
        if (graphics && is_mosaic_code(code)) {
            look.mosaic = true;
            look.separated = separated;
            look.shape = mosaic_bits(code);
            held = look.shape;
            held_separated = separated;
        } else {
            look.mosaic = false;
            look.shape = code == 127 ? 32 : code;
        }
    }
    return any_double;
}

// The 16 x 20 picture of a cell (true: foreground), before any doubling of its height.
void cell_picture(const cell_look& look, bool picture[cell_height][cell_width]) {
    std::memset(picture, 0, sizeof(bool) * cell_height * cell_width);
    if (look.mosaic) {
        // Two columns of eight pixels; rows of seven, six and seven.
        static constexpr int row_top[3] = {0, 7, 13}, row_bottom[3] = {6, 12, 19};
        for (int block = 0; block < 6; ++block) {
            if ((look.shape & (1 << block)) == 0) continue;
            int left = (block & 1) * 8, right = left + 7;
            int top = row_top[block / 2], bottom = row_bottom[block / 2];
            if (look.separated) {
                left += 2;
                bottom -= 2;
            }
            for (int y = top; y <= bottom; ++y)
                for (int x = left; x <= right; ++x) picture[y][x] = true;
        }
        return;
    }
    const glyph_bits& g = glyphs()[std::size_t(look.shape - 32)];
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 10; ++x)
            if (g[std::size_t(y)] & (0x8000 >> x)) picture[glyph_top + y][glyph_left + x] = true;
}

// Draws one cell. `half`: 0 normal, 1 the upper half doubled, 2 the lower half doubled.
void draw_cell(const cell_look& look, int half, bool flash_shown, std::uint8_t* pixels, int column, int row) {
    bool picture[cell_height][cell_width];
    cell_picture(look, picture);
    bool shown = !look.hidden && (!look.flash || flash_shown);
    for (int y = 0; y < cell_height; ++y) {
        int from = half == 0 ? y : (half == 1 ? y / 2 : cell_height / 2 + y / 2);
        std::uint8_t* out = pixels + std::size_t(row * cell_height + y) * width + std::size_t(column * cell_width);
        for (int x = 0; x < cell_width; ++x) out[x] = shown && picture[from][x] ? look.fore : look.back;
    }
}

}  // namespace

void render_page(const std::uint8_t* page, bool flash_shown, std::uint8_t* pixels) {
    std::array<cell_look, columns> looks;
    bool lower_halves = false;   // this row shows the lower halves of the double height above
    for (int row = 0; row < rows; ++row) {
        looks.fill(cell_look{});
        bool doubled = read_row(page + std::size_t(row) * columns, looks);
        for (int x = 0; x < columns; ++x) {
            const cell_look& look = looks[std::size_t(x)];
            if (lower_halves) {
                if (look.double_height) {
                    draw_cell(look, 2, flash_shown, pixels, x, row);
                } else {
                    cell_look blank = look;
                    blank.mosaic = false;
                    blank.shape = 32;
                    draw_cell(blank, 0, flash_shown, pixels, x, row);
                }
            } else {
                draw_cell(look, look.double_height ? 1 : 0, flash_shown, pixels, x, row);
            }
        }
        lower_halves = doubled && !lower_halves;
    }
}

bool page_flashes(const std::uint8_t* page) {
    for (int i = 0; i < rows * columns; ++i)
        if (page[i] == 136) return true;
    return false;
}

}  // namespace teletext
