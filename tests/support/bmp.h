// Writing pictures as 32-bit BMP files, for tests that leave an image to look at.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// Where a picture for a look by eye goes: `file` in the KT_SHEETS folder,
// or empty when KT_SHEETS is unset or empty (nothing is written then).
std::string sheetPath(const std::string& file);

// Top-down rows of 0xAARRGGBB words, written opaque.
bool writePixelsBmp(const std::vector<uint32_t>& px, int w, int h, const std::string& path);

// A rectangle of logical pixels of a canvas-like picture (anything with
// get(x, y) relative to its origin), one file pixel per logical pixel.
template <class Picture>
bool writeLogicalBmp(const Picture& c, int w, int h, const std::string& path) {
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px[static_cast<size_t>(y) * w + x] = c.get(x, y);
    return writePixelsBmp(px, w, h, path);
}

// The device pixels in use of a canvas-like picture (usedW(), h, at(dx, dy)).
template <class Picture>
bool writeDeviceBmp(const Picture& c, const std::string& path) {
    const int w = 2 * c.usedW(), h = 2 * c.h;
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px[static_cast<size_t>(y) * w + x] = c.at(x, y);
    return writePixelsBmp(px, w, h, path);
}

}  // namespace testsupport
