// The built-in pixel font: glyph records and UTF-8 decoding.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace gfx {

struct Glyph {
    uint32_t cp;
    uint8_t advance;   // width in font pixels; no ink beyond it
    uint8_t rows[11];  // top row first; bit j = column j from the left
};

constexpr size_t kGlyphCount = 236;
constexpr size_t kAsciiGlyphs = 95;  // records 0..94 are code points 32..126
extern const Glyph kGlyphs[kGlyphCount];

// The glyph of a code point, or nullptr when the font lacks it.
const Glyph* findGlyph(uint32_t cp);
// The glyph drawn for a code point: the "?" glyph stands in for a missing one.
const Glyph& glyphFor(uint32_t cp);

// Decodes one code point at pos and advances pos; a byte that cannot start a
// sequence, or a sequence cut off by the end, gives "?" and one byte.
// Continuation bytes are not checked, so the decoder never stalls.
uint32_t nextCp(const std::string& text, size_t& pos);

}  // namespace gfx
