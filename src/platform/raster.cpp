// raster.cpp - the raster kit: clipped drawing into a byte-per-pixel buffer.
// Every shape is drawn as horizontal runs, one per row (two for an ellipse's outline; a dotted line
// pixel by pixel along its major axis), so that the work is bounded by the clip rectangle however
// far off it the shape's corners lie.
//
// A line from (x1,y1) to (x2,y2) lights, along its major axis, pixel i (0..major) at minor offset
// floor((2*i*minor + major) / (2*major)): the nearest pixel, halves rounded away from the start.
// A filled triangle is, on each row, the span between the outermost pixels of its three edge
// lines on that row, so its outline is exactly the lines between its corners. The runs of a line
// are stepped from row to row with a quotient and remainder; only the first row of a line that
// starts far off the clip rectangle needs a (128-bit) division.

#include "platform/raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace raster {

namespace {

using wide = __int128;

// floor((a * j + b) / d) for d > 0, kept as a quotient and a remainder in [0, d) as j moves by one.
class stepper {
public:
    stepper() = default;
    stepper(std::int64_t a, std::int64_t b, std::int64_t divisor, std::int64_t j) : d(divisor) {
        wide n = wide(a) * j + b;
        wide q = n / d, r = n % d;
        if (r < 0) {
            r += d;
            q -= 1;
        }
        value = std::int64_t(q);
        rest = std::int64_t(r);
        step_q = a / d;
        step_r = a % d;   // a >= 0 here
    }
    std::int64_t value = 0;
    // Without branches: whether the remainder carries depends on the slope and is hard to guess.
    void up() {
        rest += step_r;
        std::int64_t carry = -std::int64_t(rest >= d);   // all ones or zero
        value += step_q - carry;
        rest -= d & carry;
    }
    void down() {
        rest -= step_r;
        std::int64_t borrow = -std::int64_t(rest < 0);
        value -= step_q - borrow;
        rest += d & borrow;
    }

    std::int64_t d = 1, rest = 0, step_q = 0, step_r = 0;
};

// The runs of one line on its rows, from a given row downwards. On row j of the line (counted
// from its start) the run is [max(cur, 0), min(nxt - 1, adx)] across from the start: for a line
// nearer horizontal, cur and nxt are the first pixels of rows j and j + 1; for a steeper line,
// cur is row j's pixel and nxt the one after it.
class edge {
public:
    std::int64_t top = 0, bottom = -1;   // the rows the line reaches

    edge() = default;
    edge(std::int64_t from_x, std::int64_t from_y, std::int64_t to_x, std::int64_t to_y)
        : top(std::min(from_y, to_y)), bottom(std::max(from_y, to_y)), x1(from_x), y1(from_y) {
        adx = std::llabs(to_x - from_x);
        ady = std::llabs(to_y - from_y);
        rightwards = to_x >= from_x;
        downwards = to_y >= from_y;
        flat = adx >= ady;
    }

    // Places the walk at row y (top <= y <= bottom).
    void start(std::int64_t y) {
        std::int64_t j = std::llabs(y - y1);
        if (ady == 0) {
            cur = 0;
            nxt = adx + 1;
        } else if (flat) {
            // The first pixel of row j: ceil((2j - 1) * adx / (2 * ady)), for j > 0.
            step = stepper(2 * adx, 2 * ady - 1 - adx, 2 * ady, downwards ? j + 1 : j);
            std::int64_t other = stepper(2 * adx, 2 * ady - 1 - adx, 2 * ady, downwards ? j : j + 1).value;
            cur = downwards ? other : step.value;
            nxt = downwards ? step.value : other;
        } else {
            step = stepper(2 * adx, ady, 2 * ady, j);
            cur = step.value;
            nxt = cur + 1;
        }
    }

    // The run at the current row.
    void run(std::int64_t& from, std::int64_t& to) const {
        std::int64_t lo = std::max<std::int64_t>(cur, 0), hi = std::min(nxt - 1, adx);
        from = rightwards ? x1 + lo : x1 - hi;
        to = rightwards ? x1 + hi : x1 - lo;
    }

    // On to the row below.
    void next() {
        if (ady == 0) return;
        if (flat) {
            if (downwards) {
                cur = nxt;
                step.up();
                nxt = step.value;
            } else {
                nxt = cur;
                step.down();
                cur = step.value;
            }
        } else {
            if (downwards) {
                step.up();
            } else {
                step.down();
            }
            cur = step.value;
            nxt = cur + 1;
        }
    }

    std::int64_t x1 = 0, y1 = 0, adx = 0, ady = 0, cur = 0, nxt = 1;
    bool rightwards = true, downwards = true, flat = true;
    stepper step;
};

// Where a shape stored in one colour goes: its first row (row 0 of the buffer, moved on by the
// caller), the row length and the clip rectangle's columns.
struct row_sink {
    std::uint8_t* row;
    std::int64_t width, left, right;
    std::uint8_t colour;
};

// The runs of `rows` rows of an edge (not horizontal) into the tables, or (`merge`) widening what
// they hold, or (`sink`) widened and stored at once in the rows; the edge is left at the row
// after. The same steps as edge::run and edge::next, with the kind of line fixed so that the loop
// is short.
template <bool flat, bool down, bool right, bool merge, bool sink = false>
void edge_runs(edge& e, std::int64_t rows, std::int64_t* los, std::int64_t* his, row_sink* out = nullptr) {
    std::int64_t cur = e.cur, nxt = e.nxt, value = e.step.value, rest = e.step.rest;
    const std::int64_t d = e.step.d, sq = e.step.step_q, sr = e.step.step_r, x1 = e.x1, adx = e.adx;
    for (std::int64_t r = 0; r < rows; r++) {
        std::int64_t lo = std::max<std::int64_t>(cur, 0), hi = std::min(nxt - 1, adx);
        std::int64_t from = right ? x1 + lo : x1 - hi, to = right ? x1 + hi : x1 - lo;
        if (sink) {
            std::int64_t a = std::max(std::min(los[r], from), out->left);
            std::int64_t b = std::min(std::max(his[r], to), out->right);
            if (a <= b) std::memset(out->row + a, out->colour, std::size_t(b - a) + 1u);
            out->row += out->width;
        } else if (merge) {
            los[r] = std::min(los[r], from);
            his[r] = std::max(his[r], to);
        } else {
            los[r] = from;
            his[r] = to;
        }
        if (down) {
            rest += sr;
            std::int64_t carry = -std::int64_t(rest >= d);
            value += sq - carry;
            rest -= d & carry;
        } else {
            rest -= sr;
            std::int64_t borrow = -std::int64_t(rest < 0);
            value -= sq - borrow;
            rest += d & borrow;
        }
        if (flat) {
            if (down) {
                cur = nxt;
                nxt = value;
            } else {
                nxt = cur;
                cur = value;
            }
        } else {
            cur = value;
            nxt = value + 1;
        }
    }
    e.cur = cur;
    e.nxt = nxt;
    e.step.value = value;
    e.step.rest = rest;
}

template <bool merge, bool sink = false>
void runs_of(edge& e, std::int64_t rows, std::int64_t* los, std::int64_t* his, row_sink* out = nullptr) {
    if (sink && e.ady != 0) {
        int kind = (e.flat ? 4 : 0) + (e.downwards ? 2 : 0) + (e.rightwards ? 1 : 0);
        switch (kind) {
        case 0: edge_runs<false, false, false, true, true>(e, rows, los, his, out); break;
        case 1: edge_runs<false, false, true, true, true>(e, rows, los, his, out); break;
        case 2: edge_runs<false, true, false, true, true>(e, rows, los, his, out); break;
        case 3: edge_runs<false, true, true, true, true>(e, rows, los, his, out); break;
        case 4: edge_runs<true, false, false, true, true>(e, rows, los, his, out); break;
        case 5: edge_runs<true, false, true, true, true>(e, rows, los, his, out); break;
        case 6: edge_runs<true, true, false, true, true>(e, rows, los, his, out); break;
        default: edge_runs<true, true, true, true, true>(e, rows, los, his, out); break;
        }
        return;
    }
    if (e.ady == 0) {   // one row
        for (std::int64_t r = 0; r < rows; r++) {
            std::int64_t from = 0, to = 0;
            e.run(from, to);
            los[r] = merge ? std::min(los[r], from) : from;
            his[r] = merge ? std::max(his[r], to) : to;
        }
        return;
    }
    int kind = (e.flat ? 4 : 0) + (e.downwards ? 2 : 0) + (e.rightwards ? 1 : 0);
    switch (kind) {
    case 0: edge_runs<false, false, false, merge>(e, rows, los, his); break;
    case 1: edge_runs<false, false, true, merge>(e, rows, los, his); break;
    case 2: edge_runs<false, true, false, merge>(e, rows, los, his); break;
    case 3: edge_runs<false, true, true, merge>(e, rows, los, his); break;
    case 4: edge_runs<true, false, false, merge>(e, rows, los, his); break;
    case 5: edge_runs<true, false, true, merge>(e, rows, los, his); break;
    case 6: edge_runs<true, true, false, merge>(e, rows, los, his); break;
    default: edge_runs<true, true, true, merge>(e, rows, los, his); break;
    }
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

// How far across a sheared ellipse moves row k.
std::int64_t shear_shift(double shear, std::int64_t k) {
    if (shear == 0.0) return 0;
    double s = std::clamp(std::floor(shear * double(k) + 0.5), -1e15, 1e15);
    return std::int64_t(s);
}

area intersect(const area& a, const area& b) {
    return area{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

// Applies a paint to n pixels from p.
void apply(std::uint8_t* p, std::size_t n, const paint& c) {
    const std::uint8_t v = c.colour, m = c.mask;
    switch (c.op) {
    case action::store: std::memset(p, v, n); break;
    case action::or_with:
        for (std::size_t i = 0; i < n; i++) p[i] = std::uint8_t((p[i] | v) & m);
        break;
    case action::and_with:
        for (std::size_t i = 0; i < n; i++) p[i] = std::uint8_t(p[i] & v & m);
        break;
    case action::eor_with:
        for (std::size_t i = 0; i < n; i++) p[i] = std::uint8_t((p[i] ^ v) & m);
        break;
    case action::invert:
        for (std::size_t i = 0; i < n; i++) p[i] = std::uint8_t((p[i] ^ m) & m);
        break;
    case action::leave: break;
    case action::and_not:
        for (std::size_t i = 0; i < n; i++) p[i] = std::uint8_t(p[i] & ~v & m);
        break;
    case action::or_not:
        for (std::size_t i = 0; i < n; i++) p[i] = std::uint8_t((p[i] | ~v) & m);
        break;
    }
}

// The rows of a convex shape given by its edge lines: on each row, the span from the leftmost to
// the rightmost pixel of the edges that reach it. The rows are taken in bands between the edges'
// end rows, so that each band steps only the edges that cross it, and given to `span` a piece
// at a time: span(first row, rows, the runs' starts, the runs' ends). With a sink, a band of two
// edges stores its rows as the second edge is stepped.
template <std::size_t count, class Span>
void polygon_rows(const area& clip, const int (&edges)[count][4], Span span, const row_sink* sink = nullptr) {
    std::array<edge, count> walk;
    std::int64_t first = INT64_MAX, last = INT64_MIN;
    std::array<std::int64_t, 2 * count + 1> cuts{};
    std::size_t ncuts = 0;
    for (std::size_t i = 0; i < count; i++) {
        walk[i] = edge(edges[i][0], edges[i][1], edges[i][2], edges[i][3]);
        first = std::min(first, walk[i].top);
        last = std::max(last, walk[i].bottom);
        cuts[ncuts++] = walk[i].top;
        cuts[ncuts++] = walk[i].bottom + 1;
    }
    std::int64_t top = std::max<std::int64_t>(first, clip.top), bottom = std::min<std::int64_t>(last, clip.bottom);
    if (top > bottom) return;
    cuts[ncuts++] = bottom + 1;
    std::sort(cuts.begin(), cuts.begin() + std::ptrdiff_t(ncuts));
    for (edge& e : walk) {
        if (e.bottom >= top) e.start(std::max(e.top, top));
    }
    std::int64_t y = top;
    for (std::size_t c = 0; c < ncuts && y <= bottom; c++) {
        std::int64_t end = std::min(cuts[c], bottom + 1);   // the band is rows y to end - 1
        if (end <= y) continue;
        std::array<edge*, count> active;
        std::size_t n = 0;
        for (edge& e : walk) {
            if (e.top <= y && e.bottom >= end - 1) active[n++] = &e;
        }
        if (n == 0) {
            y = end;
            continue;
        }
        // A piece of the band at a time: each edge's runs into the tables, then the spans.
        constexpr std::int64_t piece = 128;
        std::array<std::int64_t, piece> los, his;
        while (y < end) {
            std::int64_t rows = std::min(piece, end - y);
            runs_of<false>(*active[0], rows, los.data(), his.data());
            if (n == 2 && sink != nullptr && active[1]->ady != 0) {
                row_sink out = *sink;
                out.row += y * out.width;
                runs_of<true, true>(*active[1], rows, los.data(), his.data(), &out);
            } else {
                for (std::size_t i = 1; i < n; i++) runs_of<true>(*active[i], rows, los.data(), his.data());
                span(y, rows, los.data(), his.data());
            }
            y += rows;
        }
    }
}

// Paints the run [x1, x2] of a row of the clip rectangle, cut to it.
inline void put(std::uint8_t* row, std::int64_t x1, std::int64_t x2, const area& clip, const paint& p) {
    x1 = std::max<std::int64_t>(x1, clip.left);
    x2 = std::min<std::int64_t>(x2, clip.right);
    if (x1 > x2) return;
    if (p.op == action::store) {
        std::memset(row + x1, p.colour, std::size_t(x2 - x1) + 1u);
    } else {
        apply(row + x1, std::size_t(x2 - x1) + 1u, p);
    }
}

}  // namespace

std::uint8_t combine(action op, std::uint8_t p, std::uint8_t c, std::uint8_t mask) {
    switch (op) {
    case action::store: return c;
    case action::or_with: return std::uint8_t((p | c) & mask);
    case action::and_with: return std::uint8_t(p & c & mask);
    case action::eor_with: return std::uint8_t((p ^ c) & mask);
    case action::invert: return std::uint8_t((p ^ mask) & mask);
    case action::leave: return p;
    case action::and_not: return std::uint8_t(p & ~c & mask);
    case action::or_not: return std::uint8_t((p | ~c) & mask);
    }
    return p;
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

void buffer::span(const area& limit, std::int64_t x1, std::int64_t x2, std::int64_t y, const paint& p) {
    if (y < limit.top || y > limit.bottom) return;
    if (x1 > x2) std::swap(x1, x2);
    x1 = std::max<std::int64_t>(x1, limit.left);
    x2 = std::min<std::int64_t>(x2, limit.right);
    if (x1 > x2) return;
    apply(row(int(y)) + x1, std::size_t(x2 - x1) + 1u, p);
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

void buffer::draw_point(int x, int y, const paint& p) { span(clip_area, x, x, y, p); }

void buffer::draw_point_nc(int x, int y, const paint& p) { span(whole(), x, x, y, p); }

void buffer::line(const area& limit, int x1, int y1, int x2, int y2, const paint& p, bool first, bool last) {
    edge e(x1, y1, x2, y2);
    std::int64_t top = std::max<std::int64_t>(e.top, limit.top), bottom = std::min<std::int64_t>(e.bottom, limit.bottom);
    if (top > bottom) return;
    e.start(top);
    for (std::int64_t y = top; y <= bottom; y++, e.next()) {
        std::int64_t from = 0, to = 0;
        e.run(from, to);
        // An end point left out is the end of its row's run.
        auto leave_out = [&](std::int64_t x) {
            if (from == x) {
                from++;
            } else if (to == x) {
                to--;
            }
        };
        if (!first && y == y1) leave_out(x1);
        if (!last && y == y2 && from <= to) leave_out(x2);
        if (from > to || to < limit.left || from > limit.right) continue;
        span(limit, from, to, y, p);
    }
}

void buffer::dotted_line(int x1, int y1, int x2, int y2, const paint& p, bool first, bool last, dots& d) {
    std::int64_t adx = std::llabs(std::int64_t(x2) - x1), ady = std::llabs(std::int64_t(y2) - y1);
    std::int64_t sx = x2 >= x1 ? 1 : -1, sy = y2 >= y1 ? 1 : -1;
    bool x_major = adx >= ady;
    std::int64_t major = x_major ? adx : ady, minor = x_major ? ady : adx;
    std::int64_t i0 = first ? 0 : 1, i1 = last ? major : major - 1;
    if (i0 > i1) return;
    std::uint64_t count = std::uint64_t(i1 - i0 + 1);
    std::uint32_t phase0 = d.phase;
    d.phase = std::uint32_t((phase0 + count) % 64u);
    // Only the steps whose major coordinate lies in the clip rectangle.
    std::int64_t m1 = x_major ? x1 : y1, sm = x_major ? sx : sy;
    std::int64_t lo_limit = x_major ? clip_area.left : clip_area.top, hi_limit = x_major ? clip_area.right : clip_area.bottom;
    std::int64_t from = sm > 0 ? lo_limit - m1 : m1 - hi_limit, to = sm > 0 ? hi_limit - m1 : m1 - lo_limit;
    from = std::max(from, i0);
    to = std::min(to, i1);
    if (from > to) return;
    stepper off(2 * minor, major, 2 * std::max<std::int64_t>(major, 1), from);
    std::int64_t n1 = x_major ? y1 : x1, sn = x_major ? sy : sx;
    for (std::int64_t i = from; i <= to; i++, off.up()) {
        std::uint32_t bit = std::uint32_t((phase0 + std::uint64_t(i - i0)) % 64u);
        if (((d.pattern >> (63 - bit)) & 1u) == 0) continue;
        std::int64_t m = m1 + sm * i, n = n1 + sn * off.value;
        if (x_major) {
            span(clip_area, m, m, n, p);
        } else {
            span(clip_area, n, n, m, p);
        }
    }
}

void buffer::draw_line(int x1, int y1, int x2, int y2, const paint& p) { line(clip_area, x1, y1, x2, y2, p, true, true); }

void buffer::draw_line_nc(int x1, int y1, int x2, int y2, const paint& p) { line(whole(), x1, y1, x2, y2, p, true, true); }

void buffer::draw_styled_line(int x1, int y1, int x2, int y2, const paint& p, bool first, bool last, dots* dotted) {
    if (dotted != nullptr) {
        dotted_line(x1, y1, x2, y2, p, first, last, *dotted);
    } else {
        line(clip_area, x1, y1, x2, y2, p, first, last);
    }
}

void buffer::draw_h_line_nc(int x1, int y, int x2, const paint& p) { span(whole(), x1, x2, y, p); }

void buffer::rect(const area& limit, int x1, int y1, int x2, int y2, const paint& p) {
    if (y1 > y2) std::swap(y1, y2);
    int top = std::max(y1, limit.top), bottom = std::min(y2, limit.bottom);
    for (int y = top; y <= bottom; y++) span(limit, x1, x2, y, p);
}

void buffer::draw_rect(int x1, int y1, int x2, int y2, const paint& p) { rect(clip_area, x1, y1, x2, y2, p); }

void buffer::draw_rect_nc(int x1, int y1, int x2, int y2, const paint& p) { rect(whole(), x1, y1, x2, y2, p); }

void buffer::paint_rows(std::int64_t y, std::int64_t rows, const std::int64_t* los, const std::int64_t* his,
                        const paint& p) {
    const std::int64_t left = clip_area.left, right = clip_area.right;
    std::uint8_t* r = row(int(y));
    if (p.op == action::store) {
        for (std::int64_t i = 0; i < rows; i++, r += w) {
            std::int64_t lo = std::max(los[i], left), hi = std::min(his[i], right);
            if (lo <= hi) std::memset(r + lo, p.colour, std::size_t(hi - lo) + 1u);
        }
        return;
    }
    for (std::int64_t i = 0; i < rows; i++, r += w) {
        std::int64_t lo = std::max(los[i], left), hi = std::min(his[i], right);
        if (lo <= hi) apply(r + lo, std::size_t(hi - lo) + 1u, p);
    }
}

void buffer::filled_triangle(int x1, int y1, int x2, int y2, int x3, int y3, const paint& p) {
    const int edges[3][4] = {{x1, y1, x2, y2}, {x2, y2, x3, y3}, {x3, y3, x1, y1}};
    row_sink sink{row(0), w, clip_area.left, clip_area.right, p.colour};
    polygon_rows(clip_area, edges, [&](std::int64_t y, std::int64_t rows, const std::int64_t* los,
                                       const std::int64_t* his) { paint_rows(y, rows, los, his, p); },
                 p.op == action::store ? &sink : nullptr);
}

void buffer::filled_parallelogram(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, const paint& p) {
    const int edges[6][4] = {{x1, y1, x2, y2}, {x2, y2, x3, y3}, {x3, y3, x1, y1},
                             {x3, y3, x4, y4}, {x4, y4, x1, y1}, {x1, y1, x3, y3}};
    row_sink sink{row(0), w, clip_area.left, clip_area.right, p.colour};
    polygon_rows(clip_area, edges, [&](std::int64_t y, std::int64_t rows, const std::int64_t* los,
                                       const std::int64_t* his) { paint_rows(y, rows, los, his, p); },
                 p.op == action::store ? &sink : nullptr);
}

namespace {

// Draws the run [x1, x2] of row y, cut to `limit`; with a test, only the pixels it keeps.
template <class Span>
void kept_runs(const area& limit, std::int64_t x1, std::int64_t x2, std::int64_t y, std::int64_t cx, std::int64_t cy,
               const pixel_test* keep, Span span) {
    if (y < limit.top || y > limit.bottom) return;
    x1 = std::max<std::int64_t>(x1, limit.left);
    x2 = std::min<std::int64_t>(x2, limit.right);
    if (x1 > x2) return;
    if (keep == nullptr) {
        span(x1, x2);
        return;
    }
    std::int64_t start = -1;
    for (std::int64_t x = x1; x <= x2; x++) {
        bool in = (*keep)(x - cx, y - cy);
        if (in && start < 0) start = x;
        if (!in && start >= 0) {
            span(start, x - 1);
            start = -1;
        }
    }
    if (start >= 0) span(start, x2);
}

}  // namespace

void buffer::draw_ellipse(int cx, int cy, int a, int b, const paint& p, double shear, const pixel_test* keep) {
    std::int64_t sa = std::llabs(std::int64_t(a)), sb = std::llabs(std::int64_t(b));
    std::int64_t top = std::max<std::int64_t>(std::int64_t(cy) - sb, clip_area.top);
    std::int64_t bottom = std::min<std::int64_t>(std::int64_t(cy) + sb, clip_area.bottom);
    auto part = [&](std::int64_t x1, std::int64_t x2, std::int64_t y) {
        kept_runs(clip_area, x1, x2, y, cx, cy, keep, [&](std::int64_t f, std::int64_t t) { span(clip_area, f, t, y, p); });
    };
    for (std::int64_t y = top; y <= bottom; y++) {
        std::int64_t k = y - cy, ak = std::llabs(k);
        // Each side of a row reaches towards its end on the row nearer the middle, so that the
        // outline has no gaps; the top and bottom rows reach the centre line too.
        std::int64_t width = ellipse_width(sa, sb, ak), s = shear_shift(shear, k);
        std::int64_t right = s + width, left = s - width;
        std::int64_t r_lo = right, r_hi = right, l_lo = left, l_hi = left;
        if (ak > 0) {
            std::int64_t inner = k > 0 ? k - 1 : k + 1;
            std::int64_t iw = ellipse_width(sa, sb, ak - 1), is = shear_shift(shear, inner);
            std::int64_t in_right = is + iw, in_left = is - iw;
            r_lo = std::min(right, in_right + 1);
            r_hi = std::max(right, in_right - 1);
            l_lo = std::min(left, in_left + 1);
            l_hi = std::max(left, in_left - 1);
        }
        if (ak == sb) {
            r_lo = std::min(r_lo, s);
            l_hi = std::max(l_hi, s);
        }
        std::int64_t x0 = cx;
        if (l_hi >= r_lo - 1) {   // the two sides meet: one run, each pixel once
            part(x0 + std::min(l_lo, r_lo), x0 + std::max(l_hi, r_hi), y);
        } else {
            part(x0 + r_lo, x0 + r_hi, y);
            part(x0 + l_lo, x0 + l_hi, y);
        }
    }
}

void buffer::filled_ellipse(int cx, int cy, int a, int b, const paint& p, double shear, const pixel_test* keep) {
    std::int64_t sa = std::llabs(std::int64_t(a)), sb = std::llabs(std::int64_t(b));
    std::int64_t top = std::max<std::int64_t>(std::int64_t(cy) - sb, clip_area.top);
    std::int64_t bottom = std::min<std::int64_t>(std::int64_t(cy) + sb, clip_area.bottom);
    if (top > bottom) return;
    auto row_at = [&](std::int64_t k, std::int64_t half) {
        std::int64_t y = std::int64_t(cy) + k;
        if (y < top || y > bottom) return;
        std::int64_t s = std::int64_t(cx) + shear_shift(shear, k);
        if (keep == nullptr) {
            put(row(int(y)), s - half, s + half, clip_area, p);
            return;
        }
        kept_runs(clip_area, s - half, s + half, y, cx, cy, keep,
                  [&](std::int64_t f, std::int64_t t) { span(clip_area, f, t, y, p); });
    };
    // Rows the same distance above and below the centre share their width.
    std::int64_t k_from = std::max<std::int64_t>(0, std::max(top - cy, cy - bottom));
    std::int64_t k_to = std::max(cy - top, bottom - cy);
    for (std::int64_t k = k_from; k <= k_to; k++) {
        std::int64_t half = ellipse_width(sa, sb, k);
        row_at(-k, half);
        if (k != 0) row_at(k, half);
    }
}

area buffer::line_fill(int x, int y, std::uint8_t key, bool same, bool both_ways, const paint& p) {
    const area& c = clip_area;
    if (x < c.left || x > c.right || y < c.top || y > c.bottom) return area{0, 0, -1, -1};
    const std::uint8_t* r = row(y);
    auto in = [&](int i) { return (r[i] == key) == same; };
    if (!in(x)) return area{0, 0, -1, -1};
    int left = x, right = x;
    if (both_ways) {
        while (left > c.left && in(left - 1)) left--;
    }
    while (right < c.right && in(right + 1)) right++;
    span(c, left, right, y, p);
    return area{left, y, right, y};
}

// A scan-line fill: each run of the region is found once (a bit per pixel of the buffer
// remembers the pixels taken), painted, and the first pixel of every run of the region touching
// it above and below is kept to be looked at. However the region winds, the work and the seeds
// kept are bounded by the pixels of the clip rectangle.
area buffer::flood_fill(int x, int y, std::uint8_t key, bool same, const paint& p) {
    const area c = clip_area;
    area filled{0, 0, -1, -1};
    if (c.empty() || x < c.left || x > c.right || y < c.top || y > c.bottom) return filled;
    if ((row(y)[x] == key) != same) return filled;
    // The marks are kept with the buffer, so that many small fills do not each clear a screen's
    // worth; only the rows a fill reached are cleared after it.
    std::vector<std::uint64_t>& taken = fill_marks;
    const std::size_t across = std::size_t(w);
    if (taken.size() != (std::size_t(w) * std::size_t(h) + 63) / 64) taken.assign((std::size_t(w) * std::size_t(h) + 63) / 64, 0);
    auto bit = [&](int px, int py) { return std::size_t(py) * across + std::size_t(px); };
    auto in = [&](int px, int py) {
        std::size_t i = bit(px, py);
        if ((taken[i / 64] >> (i % 64)) & 1u) return false;
        return (row(py)[px] == key) == same;
    };
    std::vector<std::array<int, 2>> seeds;
    seeds.push_back({x, y});
    filled = area{x, y, x, y};
    while (!seeds.empty()) {
        auto [sx, sy] = seeds.back();
        seeds.pop_back();
        if (!in(sx, sy)) continue;
        int left = sx, right = sx;
        while (left > c.left && in(left - 1, sy)) left--;
        while (right < c.right && in(right + 1, sy)) right++;
        for (int i = left; i <= right; i++) {
            std::size_t b = bit(i, sy);
            taken[b / 64] |= std::uint64_t(1) << (b % 64);
        }
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < c.top || ny > c.bottom) continue;
            bool previous = false;
            for (int i = left; i <= right; i++) {
                bool now = in(i, ny);
                if (now && !previous) seeds.push_back({i, ny});
                previous = now;
            }
        }
        apply(row(sy) + left, std::size_t(right - left + 1), p);
        filled.left = std::min(filled.left, left);
        filled.right = std::max(filled.right, right);
        filled.top = std::min(filled.top, sy);
        filled.bottom = std::max(filled.bottom, sy);
    }
    std::fill(taken.begin() + std::ptrdiff_t(bit(0, filled.top) / 64),
              taken.begin() + std::ptrdiff_t((bit(0, filled.bottom + 1) + 63) / 64), 0);
    return filled;
}

void buffer::copy(const area& limit, int x, int y, const buffer& src, int x1, int y1, int x2, int y2, action op,
                  std::uint8_t mask) {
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
    if (width <= 0 || height <= 0 || op == action::leave) return;
    if (op != action::store) {
        // Combined pixel by pixel: the source is taken out first, as the two may overlap.
        std::vector<std::uint8_t> from(std::size_t(width) * std::size_t(height));
        for (std::int64_t r = 0; r < height; r++)
            std::memcpy(from.data() + std::size_t(r * width), src.row(int(st + r)) + sl, std::size_t(width));
        for (std::int64_t r = 0; r < height; r++) {
            std::uint8_t* d = row(int(dt + r)) + dl;
            const std::uint8_t* s = from.data() + std::size_t(r * width);
            for (std::int64_t i = 0; i < width; i++) d[i] = combine(op, d[i], s[i], mask);
        }
        return;
    }
    // Rows move bottom first when they move down in the same buffer, so none is overwritten first.
    bool upward = &src != this || dt <= st;
    for (std::int64_t i = 0; i < height; i++) {
        std::int64_t r = upward ? i : height - 1 - i;
        std::memmove(row(int(dt + r)) + dl, src.row(int(st + r)) + sl, std::size_t(width));
    }
}

void buffer::blit(int x, int y, const buffer& src, int x1, int y1, int x2, int y2, action op, std::uint8_t mask) {
    copy(clip_area, x, y, src, x1, y1, x2, y2, op, mask);
}

void buffer::blit_nc(int x, int y, const buffer& src, int x1, int y1, int x2, int y2) {
    copy(whole(), x, y, src, x1, y1, x2, y2, action::store, 0xff);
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
