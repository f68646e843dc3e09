// plot.cpp - graphics: the PLOT protocol (VDU 25) and the shapes of its plot codes, the graphics
// window (VDU 24) and its clearing (VDU 16), the shape operations behind MOVE, DRAW, LINE, POINT,
// FILL, CIRCLE, ELLIPSE and RECTANGLE, and reading pixels back for POINT( and TINT(.
//
// Points are kept in graphics units, origin included. A point (x, y) is mode-screen pixel column
// x / xgupp, row (ygraphunits - y - 1) / ygupp, both divisions truncating toward zero. Everything
// drawn is clipped to the graphics window (or the mode's area) and marked for the display.

#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/errors.h"
#include "screen/screen_internal.h"
#include "screen/screen.h"

namespace screen {

namespace {

constexpr int max_seeds = 500;   // pending seeds of a flood fill

int clamp_int(std::int64_t v) {
    return int(std::clamp<std::int64_t>(v, std::int64_t(INT32_MIN), std::int64_t(INT32_MAX)));
}

int pixel_x(std::int64_t x) { return clamp_int(x / st.xgupp); }
int pixel_y(std::int64_t y) { return clamp_int((std::int64_t(st.ygraphunits) - y - 1) / st.ygupp); }

raster::area window_in_pixels() {
    return raster::area{pixel_x(st.gwinleft), pixel_y(st.gwintop), pixel_x(st.gwinright), pixel_y(st.gwinbottom)};
}

void mark_area(const raster::area& a) { mark(a.left, a.top, a.right, a.bottom); }

// Marks the box of some points, cut to the clip rectangle.
void mark_points(std::initializer_list<std::array<int, 2>> points) {
    int left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
    for (const auto& p : points) {
        left = std::min(left, p[0]);
        right = std::max(right, p[0]);
        top = std::min(top, p[1]);
        bottom = std::max(bottom, p[1]);
    }
    const raster::area& c = st.modescreen.clip();
    mark(std::max(left, c.left), std::max(top, c.top), std::min(right, c.right), std::min(bottom, c.bottom));
}

// Fills the four-way connected region of background-coloured pixels around (column, row), inside
// the graphics window, one horizontal run at a time. More than max_seeds pending seeds abandon the
// fill where it stands. A fill in the background colour itself would change nothing: it is skipped.
void flood_fill(int column, int row, std::uint8_t colour) {
    raster::buffer& b = st.modescreen;
    raster::area w = window_in_pixels();
    w.left = std::max(w.left, 0);
    w.top = std::max(w.top, 0);
    w.right = std::min(w.right, b.width() - 1);
    w.bottom = std::min(w.bottom, b.height() - 1);
    std::uint8_t back = std::uint8_t(st.graph_physbackcol);
    if (column < w.left || column > w.right || row < w.top || row > w.bottom) return;
    if (b.get_point_nc(column, row) != back || colour == back) return;
    std::array<std::array<int, 2>, max_seeds> seeds;
    int count = 0;
    seeds[std::size_t(count++)] = {column, row};
    raster::area filled{column, row, column, row};
    bool full = false;
    // Looks at the pixel above or below column x of row y; pushes the first of each run.
    auto look = [&](int x, int y, bool& previous) {
        bool now = b.get_point_nc(x, y) == back;
        if (now && !previous) {
            if (count == max_seeds) {
                full = true;
            } else {
                seeds[std::size_t(count++)] = {x, y};
            }
        }
        previous = now;
    };
    while (count > 0 && !full) {
        auto [x, y] = seeds[std::size_t(--count)];
        bool above = false, below = false;
        int lx = x;
        while (!full && lx >= w.left && b.get_point_nc(lx, y) == back) {
            if (y > w.top) look(lx, y - 1, above);
            if (y < w.bottom) look(lx, y + 1, below);
            lx--;
        }
        above = below = false;
        int rx = x + 1;
        while (!full && rx <= w.right && b.get_point_nc(rx, y) == back) {
            if (y > w.top) look(rx, y - 1, above);
            if (y < w.bottom) look(rx, y + 1, below);
            rx++;
        }
        if (full) break;   // abandoned: the run being scanned is not drawn
        if (lx + 1 <= rx - 1) {
            b.draw_h_line_nc(lx + 1, y, rx - 1, colour);
            filled.left = std::min(filled.left, lx + 1);
            filled.right = std::max(filled.right, rx - 1);
            filled.top = std::min(filled.top, y);
            filled.bottom = std::max(filled.bottom, y);
        }
    }
    mark_area(filled);
}

// Plot codes 185-191: the rectangle with corners P3 and P2 is copied so that its bottom-left lands
// at P1; a move (189) then clears what the copy did not cover of the source.
void copy_rectangle(int code, int x3, int y3, int x2, int y2, int x1, int y1) {
    raster::area src{std::min(x3, x2), std::min(y3, y2), std::max(x3, x2), std::max(y3, y2)};
    raster::area dst{x1, clamp_int(std::int64_t(y1) - src.bottom + src.top),
                     clamp_int(std::int64_t(x1) + src.right - src.left), y1};
    raster::buffer& b = st.modescreen;
    b.blit(dst.left, dst.top, b, src.left, src.top, src.right, src.bottom);
    mark_area(dst);
    if (code != 189) return;
    std::uint8_t back = std::uint8_t(st.graph_physbackcol);
    bool overlap = dst.left <= src.right && dst.right >= src.left && dst.top <= src.bottom && dst.bottom >= src.top;
    if (!overlap) {
        b.draw_rect(src.left, src.top, src.right, src.bottom, back);
    } else {
        // The band above or below the destination, the source's full width, then the strip
        // beside it over the rows the two share.
        if (src.top < dst.top) b.draw_rect(src.left, src.top, src.right, dst.top - 1, back);
        if (src.bottom > dst.bottom) b.draw_rect(src.left, dst.bottom + 1, src.right, src.bottom, back);
        int top = std::max(src.top, dst.top), bottom = std::min(src.bottom, dst.bottom);
        if (src.left < dst.left) b.draw_rect(src.left, top, dst.left - 1, bottom, back);
        if (src.right > dst.right) b.draw_rect(dst.right + 1, top, src.right, bottom, back);
    }
    mark_area(src);
}

}  // namespace

void reset_graphics_window() {
    st.gwinleft = 0;
    st.gwinbottom = 0;
    st.gwinright = st.xgraphunits > 0 ? st.xgraphunits - 1 : 0;
    st.gwintop = st.ygraphunits > 0 ? st.ygraphunits - 1 : 0;
    st.clipping = false;
}

void reset_graphics_points() {
    st.xlast = st.ylast = st.xlast2 = st.ylast2 = 0;
    st.xorigin = st.yorigin = 0;
}

void set_clip_to_window() {
    if (st.clipping) {
        raster::area w = window_in_pixels();
        st.modescreen.set_clip(w.left, w.top, w.right, w.bottom);
    } else {
        st.modescreen.reset_clip();
    }
}

// VDU 24: with graphics on, or kept for them while a graphics mode is still on the console.
void set_graphics_window(int left, int bottom, int right, int top) {
    if (st.graphmode != graphics_on && st.graphmode != console_pending) return;
    left += st.xorigin;
    right += st.xorigin;
    bottom += st.yorigin;
    top += st.yorigin;
    if (left > right) std::swap(left, right);
    if (bottom > top) std::swap(bottom, top);
    if (right < 0 || top < 0 || left >= st.xgraphunits || bottom >= st.ygraphunits) return;
    st.gwinleft = left;
    st.gwinright = right;
    st.gwinbottom = bottom;
    st.gwintop = top;
    st.clipping = true;
    if (st.graphmode == graphics_on) set_clip_to_window();
}

// VDU 16 and CLG.
void clear_graphics_window() {
    if (!need_graphics()) return;
    st.modescreen.fill(std::uint8_t(st.graph_physbackcol));
    mark_area(st.modescreen.clip());
    show();
}

}  // namespace screen

using namespace screen;

// One plot command. The graphics cursor moves before the drawing is attempted, and on a
// console without a graphics mode nothing at all happens.
void emulate_plot(std::int32_t code, std::int32_t x, std::int32_t y) {
    if (!need_graphics()) return;
    code &= 0xff;
    std::int32_t x3 = st.xlast2, y3 = st.ylast2;
    st.xlast2 = st.xlast;
    st.ylast2 = st.ylast;
    if (code & 4) {
        st.xlast = int(std::uint32_t(x) + std::uint32_t(st.xorigin));
        st.ylast = int(std::uint32_t(y) + std::uint32_t(st.yorigin));
    } else {
        st.xlast = int(std::uint32_t(st.xlast) + std::uint32_t(x));
        st.ylast = int(std::uint32_t(st.ylast) + std::uint32_t(y));
    }
    if ((code & 3) == 0) return;
    int group = code & ~7;
    std::uint8_t colour = 0;
    if (group != 184) {
        if ((code & 3) == 2) error(err_unsupported);
        colour = std::uint8_t((code & 3) == 1 ? st.graph_physforecol : st.graph_physbackcol);
    }
    raster::buffer& b = st.modescreen;
    int px1 = pixel_x(st.xlast), py1 = pixel_y(st.ylast);
    int px2 = pixel_x(st.xlast2), py2 = pixel_y(st.ylast2);
    int px3 = pixel_x(x3), py3 = pixel_y(y3);
    switch (group) {
    case 0:
        b.draw_line(px2, py2, px1, py1, colour);
        mark_points({{px1, py1}, {px2, py2}});
        break;
    case 64:
        b.draw_point(px1, py1, colour);
        mark_points({{px1, py1}});
        break;
    case 80:
        b.filled_triangle(px3, py3, px2, py2, px1, py1, colour);
        mark_points({{px1, py1}, {px2, py2}, {px3, py3}});
        break;
    case 96:
        b.draw_rect(px2, py2, px1, py1, colour);
        mark_points({{px1, py1}, {px2, py2}});
        break;
    case 112: {
        std::int64_t x4 = std::int64_t(x3) + st.xlast - st.xlast2, y4 = std::int64_t(y3) + st.ylast - st.ylast2;
        int px4 = pixel_x(x4), py4 = pixel_y(y4);
        b.filled_triangle(px3, py3, px2, py2, px1, py1, colour);
        b.filled_triangle(px1, py1, px4, py4, px3, py3, colour);
        mark_points({{px1, py1}, {px2, py2}, {px3, py3}, {px4, py4}});
        break;
    }
    case 128: flood_fill(px1, py1, colour); break;
    case 144:
    case 152: {
        std::int64_t r = std::llabs(std::int64_t(st.xlast) - st.xlast2);
        int a = clamp_int(r / st.xgupp), bb = clamp_int(r / st.ygupp);
        if (group == 144) {
            b.draw_ellipse(px2, py2, a, bb, colour);
        } else {
            b.filled_ellipse(px2, py2, a, bb, colour);
        }
        mark(clamp_int(std::int64_t(px2) - a), clamp_int(std::int64_t(py2) - bb), clamp_int(std::int64_t(px2) + a),
             clamp_int(std::int64_t(py2) + bb));
        break;
    }
    case 184:
        if (code != 184 && code != 188) copy_rectangle(code, px3, py3, px2, py2, px1, py1);
        break;
    case 192:
    case 200: {
        int a = clamp_int(std::llabs(std::int64_t(st.xlast2) - x3) / st.xgupp);
        int bb = clamp_int(std::llabs(std::int64_t(st.ylast) - y3) / st.ygupp);
        if (group == 192) {
            b.draw_ellipse(px3, py3, a, bb, colour);
        } else {
            b.filled_ellipse(px3, py3, a, bb, colour);
        }
        mark(clamp_int(std::int64_t(px3) - a), clamp_int(std::int64_t(py3) - bb), clamp_int(std::int64_t(px3) + a),
             clamp_int(std::int64_t(py3) + bb));
        break;
    }
    default: error(err_unsupported);
    }
    show();
}

void emulate_move(std::int32_t x, std::int32_t y) { emulate_plot(4, x, y); }
void emulate_moveby(std::int32_t x, std::int32_t y) { emulate_plot(0, x, y); }
void emulate_draw(std::int32_t x, std::int32_t y) { emulate_plot(5, x, y); }
void emulate_drawby(std::int32_t x, std::int32_t y) { emulate_plot(1, x, y); }
void emulate_point(std::int32_t x, std::int32_t y) { emulate_plot(69, x, y); }
void emulate_pointby(std::int32_t x, std::int32_t y) { emulate_plot(65, x, y); }
void emulate_fill(std::int32_t x, std::int32_t y) { emulate_plot(133, x, y); }
void emulate_fillby(std::int32_t x, std::int32_t y) { emulate_plot(129, x, y); }

void emulate_line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    emulate_plot(4, x1, y1);
    emulate_plot(5, x2, y2);
}

void emulate_circle(std::int32_t x, std::int32_t y, std::int32_t radius, bool filled) {
    emulate_plot(4, x, y);
    emulate_plot(filled ? 157 : 149, std::int32_t(std::uint32_t(x) - std::uint32_t(radius)), y);
}

void emulate_ellipse(std::int32_t x, std::int32_t y, std::int32_t major, std::int32_t minor, double angle,
                     bool filled) {
    if (angle != 0.0) error(err_unsupported);
    emulate_plot(4, x, y);
    emulate_plot(4, std::int32_t(std::uint32_t(x) + std::uint32_t(major)), y);
    emulate_plot(filled ? 205 : 197, x, std::int32_t(std::uint32_t(y) + std::uint32_t(minor)));
}

void emulate_drawrect(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height, bool filled) {
    emulate_plot(4, x, y);
    if (filled) {
        emulate_plot(97, width, height);
        return;
    }
    emulate_plot(1, width, 0);
    emulate_plot(1, 0, height);
    emulate_plot(1, std::int32_t(0u - std::uint32_t(width)), 0);
    emulate_plot(1, 0, std::int32_t(0u - std::uint32_t(height)));
}

void emulate_moverect(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                      std::int32_t newx, std::int32_t newy, bool move) {
    emulate_plot(4, x, y);
    emulate_plot(0, width, height);
    emulate_plot(move ? 189 : 190, newx, newy);
}

void emulate_origin(std::int32_t x, std::int32_t y) {
    const int bytes[] = {29, x & 0xff, (x >> 8) & 0xff, y & 0xff, (y >> 8) & 0xff};
    for (int b : bytes) emulate_vdu(b);
}

// Pixels can be read only from the graphics display; elsewhere, and outside the graphics
// window, they read as 0.
std::int32_t emulate_pointfn(std::int32_t x, std::int32_t y) {
    start_if_needed();
    if (st.graphmode != graphics_on) return 0;
    std::uint8_t v = st.modescreen.get_point(pixel_x(std::int64_t(x) + st.xorigin),
                                             pixel_y(std::int64_t(y) + st.yorigin));
    return st.colourdepth == 256 ? v / 4 : v;
}

std::int32_t emulate_tintfn(std::int32_t x, std::int32_t y) {
    start_if_needed();
    if (st.graphmode != graphics_on || st.colourdepth != 256) return 0;
    std::uint8_t v = st.modescreen.get_point(pixel_x(std::int64_t(x) + st.xorigin),
                                             pixel_y(std::int64_t(y) + st.yorigin));
    return (v & 3) * 64;
}
