// raster.h - the raster kit the graphics screen draws with: a buffer of 8-bit pixels with a clip
// rectangle, and the drawing operations on it. The screen keeps its mode screen in one of these.
//
// Coordinates are pixels from the buffer's top-left corner, as 32-bit signed values that may lie
// anywhere (far off the buffer too). Operations named `..._nc` ignore the clip rectangle but
// never write outside the buffer; the others draw only inside the clip rectangle. Every shape
// includes its boundary: a line both end points, a rectangle both corners, a triangle the lines
// between its corners.

#pragma once

#include <cstdint>
#include <vector>

namespace raster {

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
    void draw_point(int x, int y, std::uint8_t c);
    void draw_point_nc(int x, int y, std::uint8_t c);
    void draw_line(int x1, int y1, int x2, int y2, std::uint8_t c);
    void draw_line_nc(int x1, int y1, int x2, int y2, std::uint8_t c);
    void draw_h_line_nc(int x1, int y, int x2, std::uint8_t c);
    // Filled rectangle with opposite corners (x1,y1) and (x2,y2), given in any order.
    void draw_rect(int x1, int y1, int x2, int y2, std::uint8_t c);
    void draw_rect_nc(int x1, int y1, int x2, int y2, std::uint8_t c);
    void filled_triangle(int x1, int y1, int x2, int y2, int x3, int y3, std::uint8_t c);
    // Axis-aligned ellipse with centre (cx,cy) and semi-axes a (across) and b (down), in pixels.
    void draw_ellipse(int cx, int cy, int a, int b, std::uint8_t c);
    void filled_ellipse(int cx, int cy, int a, int b, std::uint8_t c);
    // Copies the rectangle with corners (x1,y1), (x2,y2) of `src` so that its top-left lands at
    // (x, y) here; `src` may be this buffer and the rectangles may overlap. The source is cut to
    // its buffer, the destination to the clip rectangle (or the buffer, for the _nc form).
    void blit(int x, int y, const buffer& src, int x1, int y1, int x2, int y2);
    void blit_nc(int x, int y, const buffer& src, int x1, int y1, int x2, int y2);

private:
    void span(const area& limit, int x1, int x2, int y, std::uint8_t c);
    void line(const area& limit, int x1, int y1, int x2, int y2, std::uint8_t c);
    void rect(const area& limit, int x1, int y1, int x2, int y2, std::uint8_t c);
    void copy(const area& limit, int x, int y, const buffer& src, int x1, int y1, int x2, int y2);
    area whole() const { return area{0, 0, w - 1, h - 1}; }

    int w = 0, h = 0;
    std::vector<std::uint8_t> pixels;
    area clip_area{0, 0, -1, -1};
};

// Copies the rectangle `from` of `src` (clipped to it) into a bare pixel array of dst_width x
// dst_height bytes, each source pixel becoming an xscale x yscale block; source pixel (0,0) goes to
// (dx, dy). Blocks falling outside the array are cut off. Returns the destination pixels written
// (an empty area when none).
area scale_copy(std::uint8_t* dst, int dst_width, int dst_height, int dx, int dy, const buffer& src, area from,
                int xscale, int yscale);

// The pixels of a line at one row, as the line operations draw them: false when the line does not
// reach row y, else its run there is [x_from, x_to] (x_from <= x_to).
bool line_run_at(int x1, int y1, int x2, int y2, int y, int& x_from, int& x_to);

}  // namespace raster
