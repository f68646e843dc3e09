// teletext.h - mode 7 on a display: a page of 40 x 25 character codes drawn as teletext, where
// the codes 128-159 set the colours, mosaics, flashing, height and so on of the rest of a row.
// The VDU driver keeps the codes; this module only turns a page of them into pixels.
#pragma once

#include <cstdint>

namespace teletext {

constexpr int columns = 40, rows = 25;
constexpr int cell_width = 16, cell_height = 20;
constexpr int width = columns * cell_width, height = rows * cell_height;   // 640 x 500

// The colour numbers drawn: 0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan,
// 7 white (mode 7's palette holds these colours in those entries).
constexpr std::uint8_t black = 0, white = 7;

// Draws `page` (rows x columns codes, the top row first) into `pixels` (width x height colour
// numbers, the top row first). Flashing characters are drawn when `flash_shown`, and are
// background otherwise.
void render_page(const std::uint8_t* page, bool flash_shown, std::uint8_t* pixels);

// Whether any row of the page flashes, so that it must be drawn again when the phase changes.
bool page_flashes(const std::uint8_t* page);

}  // namespace teletext
