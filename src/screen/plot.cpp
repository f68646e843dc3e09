// plot.cpp - graphics: the PLOT protocol (VDU 25) and the shapes of its plot codes, the graphics
// window (VDU 24) and its clearing (VDU 16), the shape operations behind MOVE, DRAW, LINE, POINT,
// FILL, CIRCLE, ELLIPSE and RECTANGLE, and reading pixels back for POINT( and TINT(.
//
// Points are kept in graphics units, origin included. A point (x, y) is mode-screen pixel column
// x / xgupp, row (ygraphunits - y - 1) / ygupp, both divisions truncating toward zero. Everything
// drawn is clipped to the graphics window (or the mode's area) and marked for the display.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "core/errors.h"
#include "screen/screen_internal.h"
#include "screen/screen.h"

namespace screen {

namespace {

int clamp_int(std::int64_t v) {
    return int(std::clamp<std::int64_t>(v, std::int64_t(INT32_MIN), std::int64_t(INT32_MAX)));
}

int pixel_x(std::int64_t x) { return clamp_int(x / st.xgupp); }
int pixel_y(std::int64_t y) { return clamp_int((std::int64_t(st.ygraphunits) - y - 1) / st.ygupp); }

raster::area window_in_pixels() {
    return raster::area{pixel_x(st.gwinleft), pixel_y(st.gwintop), pixel_x(st.gwinright), pixel_y(st.gwinbottom)};
}

void mark_area(const raster::area& a) {
    if (!a.empty()) mark(a.left, a.top, a.right, a.bottom);
}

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

// Marks the box of an ellipse: centre, semi-axes and how far its shear moves the top row.
void mark_ellipse(int cx, int cy, std::int64_t a, std::int64_t b, std::int64_t lean) {
    std::int64_t across = a + std::llabs(lean);
    mark(clamp_int(std::int64_t(cx) - across), clamp_int(std::int64_t(cy) - b), clamp_int(std::int64_t(cx) + across),
         clamp_int(std::int64_t(cy) + b));
}

// The pattern of the dotted lines (VDU 23,6) and where along it the next one goes on.
raster::dots dot_pattern;

// Plot codes 185-191: the rectangle with corners P3 and P2 is copied so that its bottom-left lands
// at P1, each pixel combined with the one it lands on by the foreground action; a move (189) then
// clears what the copy did not cover of the source, in the background colour and action.
void copy_rectangle(int code, int x3, int y3, int x2, int y2, int x1, int y1) {
    raster::area src{std::min(x3, x2), std::min(y3, y2), std::max(x3, x2), std::max(y3, y2)};
    raster::area dst{x1, clamp_int(std::int64_t(y1) - src.bottom + src.top),
                     clamp_int(std::int64_t(x1) + src.right - src.left), y1};
    raster::buffer& b = st.modescreen;
    raster::paint fore = graphics_paint(false);
    b.blit(dst.left, dst.top, b, src.left, src.top, src.right, src.bottom, fore.op, fore.mask);
    mark_area(dst);
    if (code != 189) return;
    raster::paint back = graphics_paint(true);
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

// Whether the direction (x, y) lies on the anticlockwise turn from direction s to direction e,
// both included; a turn back to the start direction (or from no direction) is the whole circle.
struct turn {
    std::int64_t sx, sy, ex, ey;
    bool whole, narrow;   // narrow: less than half a turn
    turn(std::int64_t start_x, std::int64_t start_y, std::int64_t end_x, std::int64_t end_y)
        : sx(start_x), sy(start_y), ex(end_x), ey(end_y) {
        __int128 cross = __int128(sx) * ey - __int128(sy) * ex, dot = __int128(sx) * ex + __int128(sy) * ey;
        whole = (cross == 0 && dot > 0) || (sx == 0 && sy == 0) || (ex == 0 && ey == 0);
        narrow = cross > 0;
    }
    bool holds(std::int64_t x, std::int64_t y) const {
        if (whole) return true;
        __int128 from_start = __int128(sx) * y - __int128(sy) * x;   // > 0: anticlockwise of s
        __int128 to_end = __int128(x) * ey - __int128(y) * ex;       // > 0: clockwise of e
        if (narrow) return from_start >= 0 && to_end >= 0;
        return !(from_start < 0 && to_end < 0);
    }
};

// Plot groups 160, 168 and 176: an arc, a segment or a sector of the circle about P3 through P2,
// anticlockwise from P2 to the direction of P1.
void draw_arc_shape(int group, const raster::paint& p, std::int64_t cx, std::int64_t cy, std::int64_t x2,
                    std::int64_t y2, std::int64_t x1, std::int64_t y1) {
    std::int64_t sx = x2 - cx, sy = y2 - cy, ex = x1 - cx, ey = y1 - cy;
    double radius = std::hypot(double(sx), double(sy));
    std::int64_t r = std::int64_t(std::min(std::floor(radius + 0.5), 4e18));
    int a = clamp_int(r / st.xgupp), bb = clamp_int(r / st.ygupp);
    int pcx = pixel_x(cx), pcy = pixel_y(cy);
    const std::int64_t xg = st.xgupp, yg = st.ygupp;
    turn t(sx, sy, ex, ey);
    raster::pixel_test keep;
    if (group == 168) {
        // The side of the chord from the start to the end point on the circle that holds the arc.
        double len = std::hypot(double(ex), double(ey));
        double fx = double(sx), fy = double(sy);
        double tx = len > 0 ? double(ex) * radius / len : fx, ty = len > 0 ? double(ey) * radius / len : fy;
        bool whole = t.whole;
        keep = [=](std::int64_t dx, std::int64_t dy) {
            if (whole) return true;
            double px = double(dx * xg) - fx, py = double(-dy * yg) - fy;
            return (tx - fx) * py - (ty - fy) * px <= 0.0;
        };
    } else {
        keep = [=](std::int64_t dx, std::int64_t dy) { return t.holds(dx * xg, -dy * yg); };
    }
    raster::buffer& b = st.modescreen;
    if (group == 160) {
        b.draw_ellipse(pcx, pcy, a, bb, p, 0.0, &keep);
    } else {
        b.filled_ellipse(pcx, pcy, a, bb, p, 0.0, &keep);
    }
    mark_ellipse(pcx, pcy, a, bb, 0);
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

// The graphics colour and action as the raster kit paints them; pixels hold colour numbers of the
// mode (with the tint, in 256 colours) and the actions work on all their bits.
raster::paint graphics_paint(bool background) {
    int colour = background ? st.graph_physbackcol : st.graph_physforecol;
    int act = (background ? st.graph_back_action : st.graph_fore_action) & 7;
    return raster::paint(std::uint8_t(colour), raster::action(act), std::uint8_t(st.colourdepth - 1));
}

// VDU 23,6: the pattern of dotted lines, the first byte's highest bit first; it starts afresh.
void set_dot_pattern(const std::uint8_t* bytes) {
    std::uint64_t pattern = 0;
    for (int i = 0; i < 8; i++) pattern = (pattern << 8) | bytes[i];
    dot_pattern.pattern = pattern;
    dot_pattern.phase = 0;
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
    if (!st.mode_graphics) return;   // a text-only mode on the display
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
    const raster::area& c = st.modescreen.clip();
    st.modescreen.draw_rect(c.left, c.top, c.right, c.bottom, graphics_paint(true));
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
    // Low bits 1: the foreground colour and action; 3: the background's; 2: the inverse colour.
    raster::paint colour = (code & 3) == 2 ? raster::paint(0, raster::action::invert, std::uint8_t(st.colourdepth - 1))
                                           : graphics_paint((code & 3) == 3);
    raster::buffer& b = st.modescreen;
    int px1 = pixel_x(st.xlast), py1 = pixel_y(st.ylast);
    int px2 = pixel_x(st.xlast2), py2 = pixel_y(st.ylast2);
    int px3 = pixel_x(x3), py3 = pixel_y(y3);
    std::uint8_t fore = std::uint8_t(st.graph_physforecol), back = std::uint8_t(st.graph_physbackcol);
    switch (group) {
    case 0:
        b.draw_line(px2, py2, px1, py1, colour);
        mark_points({{px1, py1}, {px2, py2}});
        break;
    case 8:    // solid, without the last point
    case 16:   // dotted from the pattern's start
    case 24:   // the same without the last point
    case 32:   // solid, without the first point
    case 40:   // solid, without either end point
    case 48:   // dotted on from the last dotted line, without the first point
    case 56: { // the same without either end point
        bool dotted = (group & 16) != 0;
        if (dotted && group < 32) dot_pattern.phase = 0;
        b.draw_styled_line(px2, py2, px1, py1, colour, group < 32, (group & 8) == 0, dotted ? &dot_pattern : nullptr);
        mark_points({{px1, py1}, {px2, py2}});
        break;
    }
    case 64:
        b.draw_point(px1, py1, colour);
        mark_points({{px1, py1}});
        break;
    case 72:    // along the row both ways over the background
    case 88:    // to the right, up to the background
    case 104:   // both ways, up to the foreground
    case 120:   // to the right over the foreground
        mark_area(b.line_fill(px1, py1, group < 104 ? back : fore, group == 72 || group == 120, group == 72 || group == 104,
                              colour));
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
        b.filled_parallelogram(px3, py3, px2, py2, px1, py1, px4, py4, colour);
        mark_points({{px1, py1}, {px2, py2}, {px3, py3}, {px4, py4}});
        break;
    }
    case 128: mark_area(b.flood_fill(px1, py1, back, true, colour)); break;
    case 136: mark_area(b.flood_fill(px1, py1, fore, false, colour)); break;
    case 144:
    case 152: {
        std::int64_t r = std::llabs(std::int64_t(st.xlast) - st.xlast2);
        int a = clamp_int(r / st.xgupp), bb = clamp_int(r / st.ygupp);
        if (group == 144) {
            b.draw_ellipse(px2, py2, a, bb, colour);
        } else {
            b.filled_ellipse(px2, py2, a, bb, colour);
        }
        mark_ellipse(px2, py2, a, bb, 0);
        break;
    }
    case 160:
    case 168:
    case 176: draw_arc_shape(group, colour, x3, y3, st.xlast2, st.ylast2, st.xlast, st.ylast); break;
    case 184:
        if (code != 184 && code != 188) copy_rectangle(code, px3, py3, px2, py2, px1, py1);
        break;
    case 192:
    case 200: {
        // Centre P3; P2 gives the half-width across the centre, P1 the top (or bottom) point. A top
        // point to one side of the centre leans the ellipse: each row moves across in proportion.
        int a = clamp_int(std::llabs(std::int64_t(st.xlast2) - x3) / st.xgupp);
        int bb = clamp_int(std::llabs(std::int64_t(st.ylast) - y3) / st.ygupp);
        std::int64_t lean = std::int64_t(st.xlast) - x3, rise = std::int64_t(st.ylast) - y3;
        double shear = rise == 0 ? 0.0 : -double(lean) * st.ygupp / (double(rise) * st.xgupp);
        if (group == 192) {
            b.draw_ellipse(px3, py3, a, bb, colour, shear);
        } else {
            b.filled_ellipse(px3, py3, a, bb, colour, shear);
        }
        mark_ellipse(px3, py3, a, bb, rise == 0 ? 0 : clamp_int(std::llabs(lean) / st.xgupp + 1));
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

// An ellipse turned `angle` radians anticlockwise is given to the plot as the point where it crosses
// the centre's row and its highest point, which leans to the side its major axis rises.
void emulate_ellipse(std::int32_t x, std::int32_t y, std::int32_t major, std::int32_t minor, double angle,
                     bool filled) {
    if (angle != 0.0) {
        double a = std::fabs(double(major)), b = std::fabs(double(minor));
        double c = std::cos(angle), s = std::sin(angle);
        double top = std::sqrt(a * a * s * s + b * b * c * c);
        double lean = top > 0 ? (a * a - b * b) * s * c / top : 0.0;
        double across = top > 0 ? a * b / top : std::sqrt(a * a * c * c + b * b * s * s);
        auto units = [](double v) { return std::int32_t(std::clamp(std::floor(v + 0.5), -2147483648.0, 2147483647.0)); };
        auto plus = [](std::int32_t p, std::int32_t d) { return std::int32_t(std::uint32_t(p) + std::uint32_t(d)); };
        emulate_plot(4, x, y);
        emulate_plot(4, plus(x, units(across)), y);
        emulate_plot(filled ? 205 : 197, plus(x, units(lean)), plus(y, units(top)));
        return;
    }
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
    // Each side leaves out its last point, the next side's first, so that no corner is drawn twice.
    emulate_plot(9, width, 0);
    emulate_plot(9, 0, height);
    emulate_plot(9, std::int32_t(0u - std::uint32_t(width)), 0);
    emulate_plot(9, 0, std::int32_t(0u - std::uint32_t(height)));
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
    if (st.graphmode != graphics_on || !st.mode_graphics) return 0;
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
