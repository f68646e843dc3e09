// raster.h - the raster kit the graphics screen draws with: a buffer of 8-bit pixels with a clip
// rectangle, and the drawing operations on it. The screen keeps its mode screen in one of these.
//
// Coordinates are pixels from the buffer's top-left corner, as 32-bit signed values that may lie
// anywhere (far off the buffer too). Operations named `..._nc` ignore the clip rectangle but
// never write outside the buffer; the others draw only inside the clip rectangle. Every shape
// includes its boundary: a line both end points, a rectangle both corners, a triangle the lines
// between its corners.
//
// What a shape draws is given as a `paint`: a colour and the plotting action that combines it with
// each pixel under the shape (store, OR, AND, exclusive-or, invert...). Every operation touches each
// pixel of its shape once, so that an exclusive-or shape drawn twice leaves the buffer as it was.

#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace raster {

// How a colour c is combined with a pixel p (all within `mask`): p = c, p | c, p & c, p ^ c,
// p inverted, p left alone, p & ~c, p | ~c.
enum class action : std::uint8_t { store, or_with, and_with, eor_with, invert, leave, and_not, or_not };

std::uint8_t combine(action op, std::uint8_t p, std::uint8_t c, std::uint8_t mask);

struct paint {
    std::uint8_t colour = 0;
    action op = action::store;
    std::uint8_t mask = 0xff;   // the bits a pixel has
    paint(std::uint8_t c) : colour(c) {}   // NOLINT: a bare colour is stored
    paint(std::uint8_t c, action a, std::uint8_t m) : colour(c), op(a), mask(m) {}
    std::uint8_t on(std::uint8_t p) const { return combine(op, p, colour, mask); }
};

// A dotted line's pattern: bit 63 - (phase % 64) says whether the next pixel along is drawn. The
// line moves the phase on by the pixels it steps over.
struct dots {
    std::uint64_t pattern = 0xAAAAAAAAAAAAAAAAull;
    std::uint32_t phase = 0;
};

// Which pixels of an ellipse a shape keeps: offsets from the centre in pixels (x right, y down).
using pixel_test = std::function<bool(std::int64_t dx, std::int64_t dy)>;

// A rectangle of pixels, all four edges inclusive.
struct area {
    int left, top, right, bottom;
    bool empty() const { return left > right || top > bottom; }
};

class buffer {
public:
    buffer() = default;
    buffer(int w, int h);   // cleared to 0, clipped to the whole buffer

    int width() const { return w; }
    int height() const { return h; }
    std::uint8_t* row(int y) { return pixels.data() + std::size_t(y) * std::size_t(w); }
    const std::uint8_t* row(int y) const { return pixels.data() + std::size_t(y) * std::size_t(w); }
    const area& clip() const { return clip_area; }
    void set_clip(int left, int top, int right, int bottom);   // clamped to the buffer
    void reset_clip() { clip_area = area{0, 0, w - 1, h - 1}; }

    void fill(std::uint8_t c);      // the clip rectangle
    void fill_nc(std::uint8_t c);   // the whole buffer
    // The pixel's value; 0 outside the clip rectangle (or, for the _nc form, outside the buffer).
    std::uint8_t get_point(int x, int y) const;
    std::uint8_t get_point_nc(int x, int y) const;
    void draw_point(int x, int y, const paint& p);
    void draw_point_nc(int x, int y, const paint& p);
    void draw_line(int x1, int y1, int x2, int y2, const paint& p);
    void draw_line_nc(int x1, int y1, int x2, int y2, const paint& p);
    // A line from (x1,y1) to (x2,y2) with or without its first and last points, solid or, with
    // `dotted`, in the pattern (whose phase it moves on by the pixels it steps over).
    void draw_styled_line(int x1, int y1, int x2, int y2, const paint& p, bool first, bool last, dots* dotted);
    void draw_h_line_nc(int x1, int y, int x2, const paint& p);
    // Filled rectangle with opposite corners (x1,y1) and (x2,y2), given in any order.
    void draw_rect(int x1, int y1, int x2, int y2, const paint& p);
    void draw_rect_nc(int x1, int y1, int x2, int y2, const paint& p);
    void filled_triangle(int x1, int y1, int x2, int y2, int x3, int y3, const paint& p);
    // The parallelogram of corners 1, 2, 3 and 1 + 3 - 2: the two triangles (1, 2, 3) and
    // (3, 4, 1), each pixel drawn once.
    void filled_parallelogram(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, const paint& p);
    // Ellipse with centre (cx,cy) and semi-axes a (across) and b (down), in pixels. With a shear,
    // each row k rows below the centre is moved across by round(shear * k) pixels: an ellipse
    // turned from the axes. `keep`, when given, draws only the pixels it accepts.
    void draw_ellipse(int cx, int cy, int a, int b, const paint& p, double shear = 0.0,
                      const pixel_test* keep = nullptr);
    void filled_ellipse(int cx, int cy, int a, int b, const paint& p, double shear = 0.0,
                        const pixel_test* keep = nullptr);
    // Fills the four-way connected region around (x, y) of the clip rectangle's pixels that are
    // `key` (when `same`) or are not `key` (otherwise); nothing when (x, y) is not such a pixel.
    // Returns the box of the pixels filled.
    area flood_fill(int x, int y, std::uint8_t key, bool same, const paint& p);
    // The same along row y only, left and right from x, or (not `both_ways`) to the right only.
    area line_fill(int x, int y, std::uint8_t key, bool same, bool both_ways, const paint& p);
    // Copies the rectangle with corners (x1,y1), (x2,y2) of `src` so that its top-left lands at
    // (x, y) here; `src` may be this buffer and the rectangles may overlap. The source is cut to
    // its buffer, the destination to the clip rectangle (or the buffer, for the _nc form). Each
    // source pixel is the colour `op` combines with the pixel it lands on.
    void blit(int x, int y, const buffer& src, int x1, int y1, int x2, int y2, action op = action::store,
              std::uint8_t mask = 0xff);
    void blit_nc(int x, int y, const buffer& src, int x1, int y1, int x2, int y2);

private:
    void span(const area& limit, std::int64_t x1, std::int64_t x2, std::int64_t y, const paint& p);
    void line(const area& limit, int x1, int y1, int x2, int y2, const paint& p, bool first, bool last);
    void dotted_line(int x1, int y1, int x2, int y2, const paint& p, bool first, bool last, dots& d);
    void rect(const area& limit, int x1, int y1, int x2, int y2, const paint& p);
    // Rows y to y + rows - 1 of the clip rectangle, each from los[i] to his[i], cut to it.
    void paint_rows(std::int64_t y, std::int64_t rows, const std::int64_t* los, const std::int64_t* his,
                    const paint& p);
    void copy(const area& limit, int x, int y, const buffer& src, int x1, int y1, int x2, int y2, action op,
              std::uint8_t mask);
    area whole() const { return area{0, 0, w - 1, h - 1}; }

    int w = 0, h = 0;
    std::vector<std::uint8_t> pixels;
    area clip_area{0, 0, -1, -1};
    std::vector<std::uint64_t> fill_marks;   // flood_fill's pixels taken: all clear between fills
};

// Copies the rectangle `from` of `src` (clipped to it) into a bare pixel array of dst_width x
// dst_height bytes, each source pixel becoming an xscale x yscale block; source pixel (0,0) goes to
// (dx, dy). Blocks falling outside the array are cut off. Returns the destination pixels written
// (an empty area when none).
area scale_copy(std::uint8_t* dst, int dst_width, int dst_height, int dx, int dy, const buffer& src, area from,
                int xscale, int yscale);

}  // namespace raster
