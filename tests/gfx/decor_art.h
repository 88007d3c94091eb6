// Shared checks of the decor family tests: draw a piece on a plain canvas,
// find its ink, compare pictures, and write a contact sheet of ids and looks
// when KT_SHEETS names a folder.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/decor.h"
#include "gfx/canvas.h"
#include "gfx/decor.h"
#include "support/bmp.h"

namespace art {

constexpr uint32_t kBack = 0xFF203040;

inline gfx::Canvas blank() {
    gfx::Canvas c;
    c.clear(kBack);
    return c;
}

inline gfx::Canvas drawn(std::string_view id, int x, int y, const gfx::RoomLook& look, bool flip = false) {
    gfx::Canvas c = blank();
    gfx::drawDecor(c, id, x, y, flip, look);
    return c;
}

struct Ink {
    int minX = 1 << 20, minY = 1 << 20, maxX = -(1 << 20), maxY = -(1 << 20), count = 0;
};

// Where the picture differs from the plain background.
inline Ink inkOf(const gfx::Canvas& c) {
    Ink k;
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x)
            if (c.get(x, y) != kBack) {
                k.minX = std::min(k.minX, x), k.maxX = std::max(k.maxX, x);
                k.minY = std::min(k.minY, y), k.maxY = std::max(k.maxY, y);
                ++k.count;
            }
    return k;
}

inline int diffCount(const gfx::Canvas& a, const gfx::Canvas& b) {
    int n = 0;
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x) n += a.get(x, y) != b.get(x, y);
    return n;
}

// The anchor of a piece near the middle of the canvas, by its mount.
inline int anchorY(const core::DecorDef& d) {
    return d.mount == core::kWall || d.mount == core::kCeiling ? 90 - d.height / 2 : 90 + d.height / 2;
}

// Every id draws ink inside its catalogue footprint and nothing more than
// `slack` pixels outside it.
inline void expectInFootprint(const std::vector<std::string>& ids, int slack = 3) {
    for (const std::string& id : ids) {
        const core::DecorDef* d = core::findDecor(id);
        ASSERT_NE(d, nullptr) << id;
        const int x = 160, y = anchorY(*d);
        const bool hangs = d->mount == core::kWall || d->mount == core::kCeiling;
        const int top = hangs ? y : y - d->height, bottom = hangs ? y + d->height - 1 : y - 1;
        for (bool flip : {false, true}) {
            const Ink k = inkOf(drawn(id, x, y, gfx::RoomLook{}, flip));
            ASSERT_GT(k.count, 20) << id;
            EXPECT_GE(k.minX, x - d->width / 2 - slack) << id << " flip " << flip;
            EXPECT_LE(k.maxX, x + d->width / 2 + slack) << id << " flip " << flip;
            EXPECT_GE(k.minY, top - slack) << id << " flip " << flip;
            EXPECT_LE(k.maxY, bottom + slack) << id << " flip " << flip;
        }
    }
}

// A flipped piece is the mirror of the plain one about its anchor column
// (column x + k becomes x - 1 - k, or x - k when `centred`).
inline int mirrorMisses(std::string_view id, const gfx::RoomLook& look, bool centred) {
    const gfx::Canvas a = drawn(id, 160, 120, look, false), b = drawn(id, 160, 120, look, true);
    int misses = 0;
    for (int y = 0; y < 180; ++y)
        for (int k = -60; k < 60; ++k) {
            const int m = centred ? 160 - k : 159 - k;
            misses += a.get(160 + k, y) != b.get(m, y);
        }
    return misses;
}

// Odd looks must not crash or hang.
inline void drawOddLooks(const std::vector<std::string>& ids) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    gfx::Canvas c = blank();
    for (double v : {nan, inf, -inf, 1e300, -1e300, -5.0, 7.5}) {
        gfx::RoomLook look;
        look.clock = v, look.progress = v, look.wobble = v, look.phase = v;
        look.level = static_cast<int>(std::isfinite(v) ? std::fmod(v, 1000) : 99);
        look.state = -look.level;
        look.capacity = look.level;
        look.daySec = 86399;
        look.liftLevel = -123456;
        look.liftDir = 1;
        look.liftOpen = v;
        for (const std::string& id : ids)
            for (bool flip : {false, true}) gfx::drawDecor(c, id, 160, 100, flip, look);
    }
}

// One cell of a contact sheet: a piece in a look with a caption-free frame.
struct Cell {
    std::string id;
    gfx::RoomLook look;
    bool flip = false;
};

// Cells of cellW x cellH on rows of `perRow`, written to $KT_SHEETS/<name>.bmp.
inline void writeSheet(const std::string& name, const std::vector<Cell>& cells, int cellW = 80, int cellH = 90,
                       int perRow = 4) {
    const char* dir = std::getenv("KT_SHEETS");
    if (!dir) return;
    const int rows = (static_cast<int>(cells.size()) + perRow - 1) / perRow;
    const int W = perRow * cellW, H = rows * cellH;
    std::vector<uint32_t> sheet(static_cast<size_t>(W) * H, 0xFFE8E0D0);
    for (size_t i = 0; i < cells.size(); ++i) {
        const core::DecorDef* d = core::findDecor(cells[i].id);
        gfx::Canvas c;
        c.clear(0xFFE8E0D0);
        const bool hangs = d && (d->mount == core::kWall || d->mount == core::kCeiling);
        const int ay = hangs ? 90 - cellH / 2 + 8 : 90 + cellH / 2 - 6;
        c.hline(0, 319, hangs ? ay - 1 : ay, 0xFFB8AC98);
        gfx::drawDecor(c, cells[i].id, 160, ay, cells[i].flip, cells[i].look);
        const int ox = static_cast<int>(i % perRow) * cellW, oy = static_cast<int>(i / perRow) * cellH;
        for (int y = 0; y < cellH; ++y)
            for (int x = 0; x < cellW; ++x)
                sheet[static_cast<size_t>(oy + y) * W + ox + x] = c.get(160 - cellW / 2 + x, 90 - cellH / 2 + y);
    }
    EXPECT_TRUE(testsupport::writePixelsBmp(sheet, W, H, std::string(dir) + "/" + name + ".bmp"));
}

}  // namespace art
