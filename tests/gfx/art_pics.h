// Small helpers for the tests of the drawn scene art: a blank canvas, the
// box of ink a drawing left, and contact sheets written when KT_SHEETS names
// a folder.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "gfx/canvas.h"
#include "support/bmp.h"

namespace artpics {

constexpr uint32_t kBack = 0xFF203040;

inline gfx::Canvas blank(uint32_t colour = kBack) {
    gfx::Canvas c;
    c.w = 640;
    c.h = 240;
    c.clear(colour);
    return c;
}

struct Ink {
    int minX = 1 << 20, minY = 1 << 20, maxX = -(1 << 20), maxY = -(1 << 20), count = 0;
    bool empty() const { return count == 0; }
};

// The pixels of the 640 x 240 view that are no longer the background.
inline Ink inkOf(const gfx::Canvas& c, uint32_t back = kBack) {
    Ink k;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 640; ++x) {
            if (c.get(x, y) == back) continue;
            ++k.count;
            k.minX = std::min(k.minX, x), k.maxX = std::max(k.maxX, x);
            k.minY = std::min(k.minY, y), k.maxY = std::max(k.maxY, y);
        }
    return k;
}

inline bool samePicture(const gfx::Canvas& a, const gfx::Canvas& b) {
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 640; ++x)
            if (a.get(x, y) != b.get(x, y)) return false;
    return true;
}

// The canvas mirrored about column x0 equals the other (within the view).
inline bool mirrored(const gfx::Canvas& a, const gfx::Canvas& b, int x0, int shift = 0) {
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 640; ++x) {
            const int m = 2 * x0 - x + shift;
            if (m < 0 || m >= 640) continue;
            if (a.get(x, y) != b.get(m, y)) return false;
        }
    return true;
}

// Pages of 640 x 240 written one under the other as $KT_SHEETS/<name>.bmp.
class Sheet {
public:
    explicit Sheet(std::string name) : name_(std::move(name)) { page_ = blank(0xFFE8DCC8); }
    gfx::Canvas& page() { return page_; }
    void nextPage() {
        pixels_.resize(static_cast<size_t>(640) * (rows_ + 240));
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 640; ++x) pixels_[static_cast<size_t>(rows_ + y) * 640 + x] = page_.get(x, y);
        rows_ += 240;
        page_.clear(0xFFE8DCC8);
    }
    bool write() {
        nextPage();
        const char* dir = std::getenv("KT_SHEETS");
        if (!dir) return true;
        return testsupport::writePixelsBmp(pixels_, 640, rows_, std::string(dir) + "/" + name_ + ".bmp");
    }

private:
    std::string name_;
    gfx::Canvas page_;
    std::vector<uint32_t> pixels_;
    int rows_ = 0;
};

}  // namespace artpics
