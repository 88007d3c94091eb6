// A canvas on a plain background with the probes the pet-drawing tests use.
#pragma once
#include <cstdint>

#include "gfx/canvas.h"

namespace petpic {

// The colour the constructor clears to; blank, topRow, rightmost and leftmost count every other
// value as painted.
constexpr uint32_t kBg = 0xFF4080C0;
constexpr uint32_t O = 0xFF2B1D33;

struct Pic {
    gfx::Canvas c;
    Pic() { c.clear(kBg); }
    uint32_t at(int x, int y) const { return c.get(x, y); }
    // Walks the fixed 320 by 180 area row by row and stops at the first differing pixel, so
    // nothing outside that area is compared.
    bool same(const Pic& o) const {
        for (int y = 0; y < 180; ++y)
            for (int x = 0; x < 320; ++x)
                if (at(x, y) != o.at(x, y)) return false;
        return true;
    }
    bool blank() const {
        for (int y = 0; y < 180; ++y)
            for (int x = 0; x < 320; ++x)
                if (at(x, y) != kBg) return false;
        return true;
    }
    // Topmost painted row in columns x0..x1, or 999.
    int topRow(int x0, int x1) const {
        // Rows are scanned top down and both column bounds are inclusive; with x1 below x0 no
        // column is read and the result is 999.
        for (int y = 0; y < 180; ++y)
            for (int x = x0; x <= x1; ++x)
                if (at(x, y) != kBg) return y;
        return 999;
    }
    // Scans columns from 319 leftward over rows y0..y1 inclusive; its not-found value is -1 while
    // leftmost returns 999, so callers test the two against different values.
    int rightmost(int y0, int y1) const {
        for (int x = 319; x >= 0; --x)
            for (int y = y0; y <= y1; ++y)
                if (at(x, y) != kBg) return x;
        return -1;
    }
    int leftmost(int y0, int y1) const {
        for (int x = 0; x < 320; ++x)
            for (int y = y0; y <= y1; ++y)
                if (at(x, y) != kBg) return x;
        return 999;
    }
};

}  // namespace petpic
