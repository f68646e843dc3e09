// raster.cpp - the raster kit: clipped drawing into a byte-per-pixel buffer.
// Every shape is drawn as horizontal runs, one per row, computed directly for that row, so that
// the work is bounded by the clip rectangle however far off it the shape's corners lie.
//
// A line from (x1,y1) to (x2,y2) lights, along its major axis, pixel i (0..major) at minor offset
// floor((2*i*minor + major) / (2*major)): the nearest pixel, halves rounded away from the start.
// A filled triangle is, on each row, the span between the outermost pixels of its three edge
// lines on that row, so its outline is exactly the lines between its corners.

#include "platform/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace raster {

namespace {

using wide = __int128;

std::int64_t clamp64(std::int64_t v, std::int64_t lo, std::int64_t hi) { return v < lo ? lo : v > hi ? hi : v; }

// The smallest q with q * d >= n, for n >= 0 and d > 0.
template <class T> T ceil_div(T n, T d) { return (n + d - 1) / d; }

template <class T>
bool run_at(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, std::int64_t y, std::int64_t& from,
            std::int64_t& to) {
    if (y < std::min(y1, y2) || y > std::max(y1, y2)) return false;
    T adx = T(std::llabs(x2 - x1)), ady = T(std::llabs(y2 - y1));
    T sx = x2 >= x1 ? 1 : -1;
    T j = T(std::llabs(y - y1));
    if (adx >= ady) {
        T lo = 0, hi = adx;
        if (ady != 0) {
            if (j > 0) lo = ceil_div<T>((2 * j - 1) * adx, 2 * ady);
            if (j < ady) hi = ceil_div<T>((2 * j + 1) * adx, 2 * ady) - 1;
        }
        from = std::int64_t(x1 + sx * lo);
        to = std::int64_t(x1 + sx * hi);
        if (from > to) std::swap(from, to);
    } else {
        from = to = std::int64_t(x1 + sx * ((2 * j * adx + ady) / (2 * ady)));
    }
    return true;
}

// Signed 64-bit arithmetic is exact while the distances stay below 2^30; beyond that, 128 bits.
bool run_at64(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, std::int64_t y, std::int64_t& from,
              std::int64_t& to) {
    constexpr std::int64_t small = std::int64_t(1) << 30;
    if (std::llabs(x2 - x1) < small && std::llabs(y2 - y1) < small)
        return run_at<std::int64_t>(x1, y1, x2, y2, y, from, to);
    return run_at<wide>(x1, y1, x2, y2, y, from, to);
}

// Half-width of a filled ellipse with semi-axes a, b at `k` rows from its centre. The rows are
// measured to their middles against a semi-axis half a pixel longer, so that the top and bottom
// rows are runs rather than single points.
std::int64_t ellipse_width(std::int64_t a, std::int64_t b, std::int64_t k) {
    double t = double(k) / (double(b) + 0.5);
    double s = 1.0 - t * t;
    if (s <= 0) return 0;
    return std::int64_t(std::floor(double(a) * std::sqrt(s) + 0.5));
}

area intersect(const area& a, const area& b) {
    return area{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

}  // namespace

bool line_run_at(int x1, int y1, int x2, int y2, int y, int& x_from, int& x_to) {
    std::int64_t from = 0, to = 0;
    if (!run_at64(x1, y1, x2, y2, y, from, to)) return false;
    x_from = int(from);
    x_to = int(to);
    return true;
}

buffer::buffer(int width, int height)
    : w(std::max(width, 0)), h(std::max(height, 0)), pixels(std::size_t(w) * std::size_t(h), 0) {
    reset_clip();
}

void buffer::set_clip(int left, int top, int right, int bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    clip_area = intersect(area{left, top, right, bottom}, whole());
}

void buffer::span(const area& limit, int x1, int x2, int y, std::uint8_t c) {
    if (y < limit.top || y > limit.bottom) return;
    if (x1 > x2) std::swap(x1, x2);
    x1 = std::max(x1, limit.left);
    x2 = std::min(x2, limit.right);
    if (x1 > x2) return;
    std::memset(row(y) + x1, c, unsigned(x2) - unsigned(x1) + 1u);   // x1 <= x2 here
}

void buffer::fill(std::uint8_t c) { rect(clip_area, clip_area.left, clip_area.top, clip_area.right, clip_area.bottom, c); }

void buffer::fill_nc(std::uint8_t c) { std::fill(pixels.begin(), pixels.end(), c); }

std::uint8_t buffer::get_point(int x, int y) const {
    if (x < clip_area.left || x > clip_area.right || y < clip_area.top || y > clip_area.bottom) return 0;
    return row(y)[x];
}

std::uint8_t buffer::get_point_nc(int x, int y) const {
    if (x < 0 || x >= w || y < 0 || y >= h) return 0;
    return row(y)[x];
}

void buffer::draw_point(int x, int y, std::uint8_t c) { span(clip_area, x, x, y, c); }

void buffer::draw_point_nc(int x, int y, std::uint8_t c) { span(whole(), x, x, y, c); }

void buffer::line(const area& limit, int x1, int y1, int x2, int y2, std::uint8_t c) {
    int top = std::max(std::min(y1, y2), limit.top), bottom = std::min(std::max(y1, y2), limit.bottom);
    for (int y = top; y <= bottom; y++) {
        std::int64_t from = 0, to = 0;
        if (!run_at64(x1, y1, x2, y2, y, from, to)) continue;
        if (to < limit.left || from > limit.right) continue;
        span(limit, int(clamp64(from, limit.left, limit.right)), int(clamp64(to, limit.left, limit.right)), y, c);
    }
}

void buffer::draw_line(int x1, int y1, int x2, int y2, std::uint8_t c) { line(clip_area, x1, y1, x2, y2, c); }

void buffer::draw_line_nc(int x1, int y1, int x2, int y2, std::uint8_t c) { line(whole(), x1, y1, x2, y2, c); }

void buffer::draw_h_line_nc(int x1, int y, int x2, std::uint8_t c) { span(whole(), x1, x2, y, c); }

void buffer::rect(const area& limit, int x1, int y1, int x2, int y2, std::uint8_t c) {
    if (y1 > y2) std::swap(y1, y2);
    int top = std::max(y1, limit.top), bottom = std::min(y2, limit.bottom);
    for (int y = top; y <= bottom; y++) span(limit, x1, x2, y, c);
}

void buffer::draw_rect(int x1, int y1, int x2, int y2, std::uint8_t c) { rect(clip_area, x1, y1, x2, y2, c); }

void buffer::draw_rect_nc(int x1, int y1, int x2, int y2, std::uint8_t c) { rect(whole(), x1, y1, x2, y2, c); }

void buffer::filled_triangle(int x1, int y1, int x2, int y2, int x3, int y3, std::uint8_t c) {
    int top = std::max(std::min({y1, y2, y3}), clip_area.top);
    int bottom = std::min(std::max({y1, y2, y3}), clip_area.bottom);
    const int edges[3][4] = {{x1, y1, x2, y2}, {x2, y2, x3, y3}, {x3, y3, x1, y1}};
    for (int y = top; y <= bottom; y++) {
        std::int64_t lo = INT64_MAX, hi = INT64_MIN;
        for (const auto& e : edges) {
            std::int64_t from = 0, to = 0;
            if (!run_at64(e[0], e[1], e[2], e[3], y, from, to)) continue;
            lo = std::min(lo, from);
            hi = std::max(hi, to);
        }
        if (lo > hi || hi < clip_area.left || lo > clip_area.right) continue;
        span(clip_area, int(clamp64(lo, clip_area.left, clip_area.right)),
             int(clamp64(hi, clip_area.left, clip_area.right)), y, c);
    }
}

void buffer::draw_ellipse(int cx, int cy, int a, int b, std::uint8_t c) {
    std::int64_t sa = std::llabs(std::int64_t(a)), sb = std::llabs(std::int64_t(b));
    std::int64_t top = std::max<std::int64_t>(std::int64_t(cy) - sb, clip_area.top);
    std::int64_t bottom = std::min<std::int64_t>(std::int64_t(cy) + sb, clip_area.bottom);
    auto part = [&](std::int64_t x1, std::int64_t x2, int y) {
        if (x2 < clip_area.left || x1 > clip_area.right) return;
        span(clip_area, int(clamp64(x1, clip_area.left, clip_area.right)),
             int(clamp64(x2, clip_area.left, clip_area.right)), y, c);
    };
    for (std::int64_t y = top; y <= bottom; y++) {
        std::int64_t k = std::llabs(y - cy);
        // Each row reaches towards the wider row nearer the middle, so the outline has no gaps;
        // the top and bottom rows are drawn whole.
        std::int64_t width = ellipse_width(sa, sb, k);
        std::int64_t lo = k == sb ? 0 : width;
        std::int64_t hi = k == 0 ? width : std::max(width, ellipse_width(sa, sb, k - 1) - 1);
        part(std::int64_t(cx) + lo, std::int64_t(cx) + hi, int(y));
        part(std::int64_t(cx) - hi, std::int64_t(cx) - lo, int(y));
    }
}

void buffer::filled_ellipse(int cx, int cy, int a, int b, std::uint8_t c) {
    std::int64_t sa = std::llabs(std::int64_t(a)), sb = std::llabs(std::int64_t(b));
    std::int64_t top = std::max<std::int64_t>(std::int64_t(cy) - sb, clip_area.top);
    std::int64_t bottom = std::min<std::int64_t>(std::int64_t(cy) + sb, clip_area.bottom);
    for (std::int64_t y = top; y <= bottom; y++) {
        std::int64_t half = ellipse_width(sa, sb, std::llabs(y - cy));
        std::int64_t x1 = std::int64_t(cx) - half, x2 = std::int64_t(cx) + half;
        if (x2 < clip_area.left || x1 > clip_area.right) continue;
        span(clip_area, int(clamp64(x1, clip_area.left, clip_area.right)),
             int(clamp64(x2, clip_area.left, clip_area.right)), int(y), c);
    }
}

void buffer::copy(const area& limit, int x, int y, const buffer& src, int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // Cut the source to its buffer and the destination to the limit, moving the other with it.
    std::int64_t sl = x1, st = y1, sr = x2, sb = y2, dl = x, dt = y;
    auto cut = [](std::int64_t& lo, std::int64_t& hi, std::int64_t& other, std::int64_t min, std::int64_t max) {
        if (lo < min) {
            other += min - lo;
            lo = min;
        }
        if (hi > max) hi = max;
    };
    cut(sl, sr, dl, 0, src.w - 1);
    cut(st, sb, dt, 0, src.h - 1);
    std::int64_t dr = dl + (sr - sl), db = dt + (sb - st);
    cut(dl, dr, sl, limit.left, limit.right);
    cut(dt, db, st, limit.top, limit.bottom);
    std::int64_t width = std::min(sr - sl, dr - dl) + 1, height = std::min(sb - st, db - dt) + 1;
    if (width <= 0 || height <= 0) return;
    // Rows move bottom first when they move down in the same buffer, so none is overwritten first.
    bool upward = &src != this || dt <= st;
    for (std::int64_t i = 0; i < height; i++) {
        std::int64_t r = upward ? i : height - 1 - i;
        std::memmove(row(int(dt + r)) + dl, src.row(int(st + r)) + sl, std::size_t(width));
    }
}

void buffer::blit(int x, int y, const buffer& src, int x1, int y1, int x2, int y2) {
    copy(clip_area, x, y, src, x1, y1, x2, y2);
}

void buffer::blit_nc(int x, int y, const buffer& src, int x1, int y1, int x2, int y2) {
    copy(whole(), x, y, src, x1, y1, x2, y2);
}

area scale_copy(std::uint8_t* dst, int dst_width, int dst_height, int dx, int dy, const buffer& src, area from,
                int xscale, int yscale) {
    from = intersect(from, area{0, 0, src.width() - 1, src.height() - 1});
    if (from.empty() || xscale < 1 || yscale < 1) return area{0, 0, -1, -1};
    // The destination columns and rows the source rectangle covers, cut to the array.
    std::int64_t left = std::max<std::int64_t>(std::int64_t(dx) + std::int64_t(from.left) * xscale, 0);
    std::int64_t right = std::min<std::int64_t>(std::int64_t(dx) + (std::int64_t(from.right) + 1) * xscale - 1,
                                                dst_width - 1);
    std::int64_t top = std::max<std::int64_t>(std::int64_t(dy) + std::int64_t(from.top) * yscale, 0);
    std::int64_t bottom = std::min<std::int64_t>(std::int64_t(dy) + (std::int64_t(from.bottom) + 1) * yscale - 1,
                                                 dst_height - 1);
    if (left > right || top > bottom) return area{0, 0, -1, -1};
    for (std::int64_t y = top; y <= bottom; y++) {
        const std::uint8_t* in = src.row(int((y - dy) / yscale));
        std::uint8_t* out = dst + std::size_t(y) * std::size_t(dst_width);
        if (xscale == 1) {
            std::memcpy(out + left, in + (left - dx), std::size_t(right - left + 1));
        } else {
            for (std::int64_t x = left; x <= right; x++) out[x] = in[(x - dx) / xscale];
        }
    }
    return area{int(left), int(top), int(right), int(bottom)};
}

}  // namespace raster
