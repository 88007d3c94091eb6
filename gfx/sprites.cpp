// Palette-letter sprites and the three ways of putting them on a canvas.
#include "gfx/sprites.h"

#include <algorithm>
#include <cstring>

#include "gfx/fitcheck.h"

namespace gfx {

namespace {

// Letter and colour of every palette entry; the lookup table over the bytes
// 'B' (66) .. 'y' (121) is built from it, 0 where a byte is no letter.
struct PaletteEntry {
    char letter;
    uint32_t colour;
};
// The 24 entries below are the only letters with a colour; any letter must lie in 'B'..'y', or the
// constexpr build of kPalette stops compiling.
constexpr PaletteEntry kLetters[] = {
    {'B', 0xFF3A5F9E}, {'G', 0xFF3E8A48}, {'N', 0xFF63392A}, {'P', 0xFFD77A96},
    {'R', 0xFF9B2A35}, {'S', 0xFF6B6474}, {'V', 0xFF6A4596}, {'Y', 0xFFC99A2E},
    {'b', 0xFF5AA0E0}, {'c', 0xFF9AD8F0}, {'e', 0xFFF7E3C4}, {'g', 0xFF6CBF5A},
    {'k', 0xFF2B1D33}, {'l', 0xFFD7D2DC}, {'n', 0xFF9A5D3A}, {'o', 0xFFF08A3C},
    {'p', 0xFFF4A6B8}, {'q', 0xFFFFD3DC}, {'r', 0xFFD8433C}, {'s', 0xFFA8A2B0},
    {'t', 0xFFD9A066}, {'v', 0xFF9A6AD0}, {'w', 0xFFFFF7E8}, {'y', 0xFFF7D154},
};
struct PaletteTable {
    // One slot per byte from 66 to 121 inclusive, so 56 slots, all zero until makeTable fills
    // them.
    uint32_t c[56] = {};
};
constexpr PaletteTable makeTable() {
    PaletteTable t;
    // A letter's slot is its byte minus 66: 'b' (98) lands in slot 32.
    for (const auto& e : kLetters) t.c[e.letter - 66] = e.colour;
    return t;
}
constexpr PaletteTable kPalette = makeTable();
static_assert(sizeof(kLetters) / sizeof(kLetters[0]) == 24);

// Source pixel of row i, column j, mirrored when flip is set.
inline uint32_t source(const Sprite& s, int i, int j, bool flip) {
    // When flipped, column j reads from the mirrored column: with w = 8, j = 0 reads column 7.
    // Callers keep i < h and j < w.
    return s.px[static_cast<size_t>(i) * s.w + (flip ? s.w - 1 - j : j)];
}

}  // namespace

uint32_t paletteColour(unsigned char letter) {
    if (letter < 66 || letter > 121) return 0;
    return kPalette.c[letter - 66];
}

Sprite makeSprite(const std::vector<const char*>& rows) {
    Sprite s;
    s.h = static_cast<int>(rows.size());
    // The sprite is as wide as its longest row; a null row counts as empty.
    for (const char* r : rows) s.w = std::max(s.w, static_cast<int>(r ? std::strlen(r) : 0));
    // Shorter rows stay padded with 0, which is transparent.
    s.px.assign(static_cast<size_t>(s.w) * s.h, 0u);
    for (int i = 0; i < s.h; ++i) {
        const char* r = rows[i];
        if (!r) continue;
        // Spaces, dots and any byte that is not a palette letter become 0, so they are
        // transparent.
        for (int j = 0; r[j]; ++j) s.px[static_cast<size_t>(i) * s.w + j] = paletteColour(static_cast<unsigned char>(r[j]));
    }
    return s;
}

Sprite makeSprite(std::initializer_list<const char*> rows) {
    return makeSprite(std::vector<const char*>(rows));
}

namespace {
const std::string kNoLabel;
}  // namespace

void blit(Canvas& c, const Sprite& s, int x, int y, bool flip, int scale) {
    // Reports the scaled size to the fit checker before anything is drawn.
    fitItem(c, x, y, scale * s.w, scale * s.h, "symbol", kNoLabel);
    for (int i = 0; i < s.h; ++i)
        for (int j = 0; j < s.w; ++j) {
            uint32_t p = source(s, i, j, flip);
            if (!p) continue;
            // At scale 2 or more, each source pixel becomes a scale × scale block.
            if (scale == 1) c.pset(x + j, y + i, p);
            else c.fill(x + j * scale, y + i * scale, scale, scale, p);
        }
}

void blitAlpha(Canvas& c, const Sprite& s, int x, int y, int alpha) {
    if (alpha <= 0) return;
    // Only fully opaque drawing is reported to the fit checker.
    if (alpha >= 255) fitItem(c, x, y, s.w, s.h, "symbol", kNoLabel);
    for (int i = 0; i < s.h; ++i)
        for (int j = 0; j < s.w; ++j) {
            uint32_t p = source(s, i, j, false);
            if (!p) continue;
            if (alpha >= 255) {
                c.pset(x + j, y + i, p);
            } else {
                // The pixel's own alpha is scaled: 0xFF with alpha 128 gives 128. The colour bits
                // are kept. This path never flips or scales.
                uint32_t a = (p >> 24) * static_cast<uint32_t>(alpha) / 255;
                c.pset(x + j, y + i, (a << 24) | (p & 0xFFFFFF));
            }
        }
}

void blitTinted(Canvas& c, const Sprite& s, int x, int y, uint32_t colour, bool flip, int scale) {
    // Draws a silhouette: every non-transparent pixel becomes colour. Nothing is reported to the
    // fit checker.
    for (int i = 0; i < s.h; ++i)
        for (int j = 0; j < s.w; ++j)
            if (source(s, i, j, flip)) c.fill(x + j * scale, y + i * scale, scale, scale, colour);
}

}  // namespace gfx
