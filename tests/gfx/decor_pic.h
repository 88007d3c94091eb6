// Small picture helpers for the decor family tests: draw a piece on a plain
// wall, compare pictures, find the ink, and write contact sheets.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/decor.h"
#include "gfx/canvas.h"
#include "gfx/decor.h"
#include "gfx/text.h"
#include "support/bmp.h"

namespace decorpic {

constexpr uint32_t kWall = 0xFFE8DCC8;

inline gfx::Canvas blank(uint32_t colour = kWall) {
    gfx::Canvas c;
    c.clear(colour);
    return c;
}

inline gfx::Canvas drawn(std::string_view id, int x, int y, const gfx::RoomLook& look, bool flip = false,
                         uint32_t back = kWall) {
    gfx::Canvas c = blank(back);
    gfx::drawDecor(c, id, x, y, flip, look);
    return c;
}

using Pixels = std::vector<std::pair<int, int>>;

// Pixels of the design area where two pictures differ.
inline Pixels diff(const gfx::Canvas& a, const gfx::Canvas& b) {
    Pixels out;
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x)
            if (a.get(x, y) != b.get(x, y)) out.emplace_back(x, y);
    return out;
}

inline bool same(const gfx::Canvas& a, const gfx::Canvas& b) { return diff(a, b).empty(); }

// Pixels of exactly this colour inside a rectangle.
inline int count(const gfx::Canvas& c, uint32_t colour, int x0 = 0, int y0 = 0, int x1 = 319, int y1 = 179) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) n += c.get(x, y) == colour;
    return n;
}

struct Box {
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -(1 << 20), y1 = -(1 << 20);
    bool empty() const { return x1 < x0; }
};

inline Box inkBox(const gfx::Canvas& c, uint32_t back = kWall) {
    Box b;
    for (int y = 0; y < 180; ++y) {
        for (int x = 0; x < 320; ++x) {
            if (c.get(x, y) == back) continue;
            b.x0 = std::min(b.x0, x);
            b.x1 = std::max(b.x1, x);
            b.y0 = std::min(b.y0, y);
            b.y1 = std::max(b.y1, y);
        }
    }
    return b;
}

// Where a piece is anchored so that it sits in the middle of the design area.
inline std::pair<int, int> anchorFor(const core::DecorDef& row) {
    const bool hangs = row.mount == core::kWall || row.mount == core::kCeiling;
    return {160, hangs ? 90 - row.height / 2 : 90 + row.height / 2};
}

struct Cell {
    std::string id;
    gfx::RoomLook look;
    bool flip = false;
    std::string label;
};

// A sheet of cells, four to a row, each piece drawn on the wall colour with its label.
inline void writeSheet(const std::vector<Cell>& cells, const std::string& name) {
    const std::string path = testsupport::sheetPath(name + ".bmp");
    if (path.empty()) return;
    constexpr int kCellW = 160, kCellH = 104, kCols = 4;
    const int rows = static_cast<int>((cells.size() + kCols - 1) / kCols);
    const int w = kCellW * kCols, h = kCellH * rows;
    std::vector<uint32_t> sheet(static_cast<size_t>(w) * h, 0xFFFFFFFF);
    for (size_t i = 0; i < cells.size(); ++i) {
        const Cell& cell = cells[i];
        const core::DecorDef* row = core::findDecor(cell.id);
        const bool hangs = row && (row->mount == core::kWall || row->mount == core::kCeiling);
        gfx::Canvas c = blank();
        gfx::drawDecor(c, cell.id, 80, hangs ? 8 : 88, cell.flip, cell.look);
        gfx::text(c, 2, kCellH - 11, cell.label.empty() ? cell.id : cell.label, gfx::kOutline);
        const int ox = static_cast<int>(i % kCols) * kCellW, oy = static_cast<int>(i / kCols) * kCellH;
        for (int y = 0; y < kCellH - 1; ++y)
            for (int x = 0; x < kCellW - 1; ++x)
                sheet[static_cast<size_t>(oy + y) * w + ox + x] = c.get(x, y);
    }
    EXPECT_TRUE(testsupport::writePixelsBmp(sheet, w, h, path));
}

// The catalogue footprint of a piece anchored at (x, y), widened by a margin.
inline Box footprint(const core::DecorDef& row, int x, int y, int margin) {
    const bool hangs = row.mount == core::kWall || row.mount == core::kCeiling;
    const int top = hangs ? y : y - row.height;
    return {x - row.width / 2 - margin, top - margin, x + (row.width + 1) / 2 + margin, top + row.height + margin};
}

// Empty when the piece puts enough ink inside its footprint and none beyond
// the margin; otherwise what went wrong.
inline std::string footprintFault(std::string_view id, const gfx::RoomLook& look, int margin) {
    const core::DecorDef* row = core::findDecor(id);
    if (!row) return "not in the catalogue";
    const auto [x, y] = anchorFor(*row);
    const gfx::Canvas c = drawn(id, x, y, look);
    const Box ink = inkBox(c), fp = footprint(*row, x, y, 0), wide = footprint(*row, x, y, margin);
    if (ink.empty()) return "draws nothing";
    int inside = 0;
    for (auto [px, py] : diff(c, blank()))
        inside += px >= fp.x0 && px <= fp.x1 && py >= fp.y0 && py <= fp.y1;
    if (inside < std::min(row->width * row->height / 8, 60)) return "little ink inside: " + std::to_string(inside);
    if (ink.x0 < wide.x0 || ink.x1 > wide.x1 || ink.y0 < wide.y0 || ink.y1 > wide.y1)
        return "ink from (" + std::to_string(ink.x0 - x) + "," + std::to_string(ink.y0 - y) + ") to (" +
               std::to_string(ink.x1 - x) + "," + std::to_string(ink.y1 - y) + ") around the anchor";
    return "";
}

// Draws every id with absurd looks and places; passes when nothing crashes or hangs.
inline void drawOddLooks(const std::vector<std::string>& ids) {
    const double odd[] = {std::nan(""), 1e300, -1e300, -7, 1e9};
    gfx::Canvas c = blank();
    for (const std::string& id : ids) {
        for (double v : odd) {
            gfx::RoomLook look;
            look.clock = v;
            look.progress = v;
            look.wobble = v;
            look.phase = v;
            look.roomTemp = v;
            look.outdoorTemp = v;
            look.weatherBlend = v;
            look.weather = 2;
            look.state = v > 0 ? 1 << 30 : -(1 << 30);
            look.level = look.state;
            look.capacity = look.state;
            look.care = look.state;
            look.daySec = look.state;
            for (auto [x, y] : {std::pair{160, 90}, {-400, -400}, {900, 300}, {0, 0}}) {
                gfx::drawDecor(c, id, x, y, false, look);
                gfx::drawDecor(c, id, x, y, true, look);
            }
        }
    }
}

}  // namespace decorpic
