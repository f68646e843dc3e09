// fill_rate.cpp - how fast the raster kit fills large shapes, against memset over the same rows.
// Each shape is drawn many times into a large buffer; the rate is the pixels it lights per second
// (counted once from a drawing into an empty buffer), beside memset's rate over the same buffer:
// writing whole rows, and writing just the runs of the shape's own rows (the same pixels).
//
// Build: cmake --build build --target fill_rate; run: build/fill_rate [width height] (640 x 480
// when not given).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/raster.h"

namespace {

double seconds_of(const std::function<void()>& f, int times) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < times; i++) f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The pixels a shape lights, and the run it lights on each row (a filled convex shape has one).
struct runs {
    long long pixels = 0;
    std::vector<int> from, length;
};

runs lit(int w, int h, const std::function<void(raster::buffer&)>& draw) {
    raster::buffer b(w, h);
    draw(b);
    runs r;
    for (int y = 0; y < h; y++) {
        int first = -1, last = -2;
        for (int x = 0; x < w; x++) {
            if (b.row(y)[x] == 0) continue;
            r.pixels++;
            if (first < 0) first = x;
            last = x;
        }
        r.from.push_back(std::max(first, 0));
        r.length.push_back(last - first + 1);
    }
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    int w = argc > 2 ? std::atoi(argv[1]) : 640, h = argc > 2 ? std::atoi(argv[2]) : 480;
    raster::buffer b(w, h);
    // Each measure is the best of many short rounds, memset and the shape taking turns, so that
    // what else the machine is doing weighs as little as it can.
    const int rounds = 25, times = 40;
    int colour = 1;
    auto fill_rows = [&] {
        for (int y = 0; y < h; y++) std::memset(b.row(y), colour++ & 0xff, std::size_t(w));
    };
    struct shape {
        const char* name;
        std::function<void(raster::buffer&, std::uint8_t)> draw;
    };
    const shape shapes[] = {
        {"triangle, half the screen", [&](raster::buffer& t, std::uint8_t c) { t.filled_triangle(0, 0, w - 1, h / 3, w / 3, h - 1, c); }},
        {"triangle, corners far off", [&](raster::buffer& t, std::uint8_t c) {
             t.filled_triangle(-100000, -3000, 5 * w, h / 2, -w, 40000, c);
         }},
        {"circle filling the height", [&](raster::buffer& t, std::uint8_t c) { t.filled_ellipse(w / 2, h / 2, h / 2, h / 2, c); }},
        {"ellipse, the whole width", [&](raster::buffer& t, std::uint8_t c) { t.filled_ellipse(w / 2, h / 2, w / 2, h / 3, c); }},
        {"rectangle, the whole screen", [&](raster::buffer& t, std::uint8_t c) { t.draw_rect(0, 0, w - 1, h - 1, c); }},
    };
    std::printf("%d x %d pixels; Mpixel/s, best of %d rounds; memset of whole rows, and of the shape's rows\n", w, h,
                rounds);
    for (const shape& s : shapes) {
        runs shape_runs = lit(w, h, [&](raster::buffer& t) { s.draw(t, 1); });
        auto own_rows = [&] {
            for (int y = 0; y < h; y++)
                std::memset(b.row(y) + shape_runs.from[std::size_t(y)], colour++ & 0xff,
                            std::size_t(shape_runs.length[std::size_t(y)]));
        };
        double best_memset = 1e30, best_own = 1e30, best_shape = 1e30;
        for (int r = 0; r < rounds; r++) {
            best_memset = std::min(best_memset, seconds_of(fill_rows, times));
            best_own = std::min(best_own, seconds_of(own_rows, times));
            best_shape = std::min(best_shape, seconds_of([&] { s.draw(b, std::uint8_t(colour++ | 1)); }, times));
        }
        double px = double(shape_runs.pixels) * times;
        double memset_rate = double(w) * h * times / best_memset, own_rate = px / best_own, rate = px / best_shape;
        std::printf("%-28s %7.0f   rows %7.0f %5.1f%%   own rows %7.0f %5.1f%%\n", s.name, rate / 1e6, memset_rate / 1e6,
                    100.0 * rate / memset_rate, own_rate / 1e6, 100.0 * rate / own_rate);
    }
    return 0;
}
