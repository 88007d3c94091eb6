/*
 * Writes a picture as an uncompressed 32-bit BMP file. sheetPath decides whether and where a
 * picture goes, from KT_SHEETS. writePixelsBmp emits the two headers and then the pixel words in
 * order, all little-endian through the u16/u32 lambdas.
 */
#include "support/bmp.h"

#include <cstdio>
#include <cstdlib>

namespace testsupport {

std::string sheetPath(const std::string& file) {
    const char* dir = std::getenv("KT_SHEETS");
    if (!dir || !*dir) return "";
    return std::string(dir) + "/" + file;
}

bool writePixelsBmp(const std::vector<uint32_t>& px, int w, int h, const std::string& path) {
    // A zero or negative size, or fewer words than w*h, writes nothing and creates no file.
    if (w <= 0 || h <= 0 || px.size() < static_cast<size_t>(w) * h) return false;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    auto u16 = [&](unsigned v) { std::fputc(v & 0xFF, f), std::fputc((v >> 8) & 0xFF, f); };
    auto u32 = [&](unsigned v) { u16(v & 0xFFFF), u16(v >> 16); };
    // For example, w=2 and h=3 give 24 pixel bytes and a 78-byte file.
    const unsigned size = static_cast<unsigned>(w * h * 4);
    std::fputc('B', f), std::fputc('M', f);
    // The 54 is the 14-byte file header plus the 40-byte info header, so pixels start right after
    // them; 2835 below is pixels per metre.
    u32(54 + size), u32(0), u32(54);
    // A negative height: rows top-down.
    u32(40), u32(w), u32(static_cast<unsigned>(-h)), u16(1), u16(32), u32(0), u32(size), u32(2835), u32(2835),
        u32(0), u32(0);
    // The alpha byte is forced to 0xFF, so every written pixel is opaque.
    for (size_t i = 0; i < static_cast<size_t>(w) * h; ++i) u32(px[i] | 0xFF000000u);
    return std::fclose(f) == 0;
}

}  // namespace testsupport
