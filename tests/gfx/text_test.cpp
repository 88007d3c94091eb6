// Pixel font and text drawing: glyph table, decoding, measuring, wrapping.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/extrachars.h"
#include "gfx/canvas.h"
#include "gfx/font.h"
#include "gfx/text.h"
#include "gfx/textpango.h"
#include "i18n/i18n.h"

namespace {

// kInk is the only colour drawn in these tests and kPaper the cleared background, so any pixel
// that is not kPaper was touched by drawing.
constexpr uint32_t kInk = 0xFF112233;
constexpr uint32_t kPaper = 0xFFFFFFFF;

// Compares with kInk exactly, so a shadow pixel or any other colour reads as not inked.
bool inked(const gfx::Canvas& c, int x, int y) { return c.get(x, y) == kInk; }

// Counts every pixel in the w × h box at (x0, y0) that differs from kPaper, whatever its colour.
// The tests below pass a 320 × 180 box so that all ink from one drawing is counted.
int inkCount(const gfx::Canvas& c, int x0, int y0, int w, int h) {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) n += c.get(x, y) != kPaper;
    return n;
}

// Formats the 11 rows of a glyph as space-separated two-digit hex bytes, so a glyph can be checked
// against one expected string. It returns "missing" when findGlyph gives null, which keeps an
// absent glyph apart from the '?' fallback that glyphFor returns.
std::string glyphRows(uint32_t cp) {
    const gfx::Glyph* g = gfx::findGlyph(cp);
    if (!g) return "missing";
    std::string s;
    // Two hex digits plus the terminating NUL; snprintf with sizeof buf cannot write past it.
    char buf[4];
    for (int i = 0; i < 11; ++i) {
        std::snprintf(buf, sizeof buf, "%02X", g->rows[i]);
        if (i) s += ' ';
        s += buf;
    }
    return s;
}

// Decodes only the code point at byte 0 and drops the advanced position.
uint32_t decodeOne(const std::string& s) {
    size_t pos = 0;
    return gfx::nextCp(s, pos);
}

}  // namespace

// kGlyphs must begin with printable ASCII 32..126 in order, each at index cp - 32. Each code point
// listed below must have no glyph at all, and glyphFor then gives the '?' glyph.
TEST(PixelFont, TableLayoutAndTellingGlyphs) {
    for (uint32_t cp = 32; cp <= 126; ++cp) EXPECT_EQ(gfx::kGlyphs[cp - 32].cp, cp);
    EXPECT_EQ(glyphRows('A'), "00 00 0E 11 11 1F 11 11 11 00 00");
    EXPECT_EQ(glyphRows('g'), "00 00 00 00 1E 11 11 1E 10 0E 00");
    EXPECT_EQ(glyphRows(0xC4), "00 0A 0E 11 11 1F 11 11 11 00 00");
    EXPECT_EQ(glyphRows(0xE7), "00 00 00 00 0E 01 01 01 0E 04 02");
    EXPECT_EQ(glyphRows('?'), "00 00 0E 11 10 08 04 00 04 00 00");
    for (uint32_t cp : {0xC3u, 0xCBu, 0xCFu, 0xD0u, 0xD9u, 0xDBu, 0x391u}) EXPECT_EQ(gfx::findGlyph(cp), nullptr);
    EXPECT_EQ(gfx::glyphFor(0xC3).cp, static_cast<uint32_t>('?'));
}

// Every glyph advances between 1 and 7 pixels. Since row >> advance must be zero, no bit at or
// above index advance is set, so no ink falls outside the glyph's own advance.
TEST(PixelFont, AdvancesAndNoInkBeyondThem) {
    struct Case {
        uint32_t cp;
        int advance;
    } cases[] = {{'!', 1}, {'i', 1}, {0x12F, 1}, {'l', 2}, {0x2BB, 2}, {' ', 3}, {'I', 3}, {0x131, 3},
                 {'c', 4}, {0x21B, 4}, {'A', 5}, {0x110, 6}, {0xA9, 7}, {0x153, 7}, {0x20AC, 5}};
    for (const auto& c : cases) EXPECT_EQ(gfx::glyphFor(c.cp).advance, c.advance) << std::hex << c.cp;
    for (const auto& g : gfx::kGlyphs) {
        EXPECT_GE(g.advance, 1);
        EXPECT_LE(g.advance, 7);
        for (uint8_t row : g.rows) EXPECT_EQ(row >> g.advance, 0) << std::hex << g.cp;
    }
}

// The characters names may use, and the two letters of "Tiếng Việt", so
// that every Latin language name is drawn at one size in the picker.
TEST(PixelFont, ExtensionIsTheExtraCharactersAndTheVietnameseName) {
    // extra starts with the two Vietnamese letters and gains one code point from each entry of
    // core::extraChars. font gets every glyph past the ASCII part of the table. The two sets must
    // be equal.
    std::set<uint32_t> font, extra{0x1EBF, 0x1EC7};
    for (size_t i = gfx::kAsciiGlyphs; i < gfx::kGlyphCount; ++i) font.insert(gfx::kGlyphs[i].cp);
    for (const char* s : core::extraChars) {
        // Each extraChars entry must be exactly one code point: after one nextCp the position must
        // be at the end of the string.
        size_t pos = 0;
        const std::string t(s);
        extra.insert(gfx::nextCp(t, pos));
        EXPECT_EQ(pos, t.size()) << s;
    }
    // Adding a glyph without an extraChars entry, or the reverse, breaks the equality on the next
    // line even when the count still matches.
    EXPECT_EQ(font.size(), 141u);
    EXPECT_EQ(font, extra);
}

namespace {

// The pixels in which two glyphs differ.
int differingPixels(uint32_t a, uint32_t b) {
    // XOR of matching rows leaves the bits where the glyphs disagree; popcount over all 11 rows
    // counts them. glyphFor is used, so a code point with no glyph compares as '?'.
    int n = 0;
    for (int i = 0; i < 11; ++i) n += __builtin_popcount(gfx::glyphFor(a).rows[i] ^ gfx::glyphFor(b).rows[i]);
    return n;
}

// The glyph's ink turned half a circle within its own box, as rows.
std::vector<uint8_t> turnedInk(uint32_t cp) {
    // Rows are read bottom to top and the first advance bits of each row are mirrored inside the
    // advance, turning the ink 180 degrees in its box. Blank rows before the first ink are skipped
    // and trailing blank rows popped, but blank rows between inked ones stay; a glyph inked in
    // rows 2..8 yields 7 rows.
    const gfx::Glyph& g = gfx::glyphFor(cp);
    std::vector<uint8_t> rows;
    for (int i = 10; i >= 0; --i) {
        uint8_t r = 0;
        for (int j = 0; j < g.advance; ++j)
            if (g.rows[i] & (1u << j)) r |= static_cast<uint8_t>(1u << (g.advance - 1 - j));
        if (r || !rows.empty()) rows.push_back(r);
    }
    while (!rows.empty() && rows.back() == 0) rows.pop_back();
    return rows;
}

}  // namespace

TEST(PixelFont, SchwaIsATurnedERatherThanAnA) {
    // Turned, it is an e with its bar, open lower right and end stroke.
    EXPECT_EQ(turnedInk(0x259), (std::vector<uint8_t>{0x0E, 0x11, 0x1F, 0x01, 0x11, 0x0E}));
    // The schwa must differ from 'a' in at least 8 pixels and from 0x18F in at least 4, so it
    // cannot be a near copy of either.
    EXPECT_GE(differingPixels(0x259, 'a'), 8);
    EXPECT_GE(differingPixels(0x259, 0x18F), 4);  // nor the capital
}

// A truncated lead byte yields '?' and advances one byte. The lead byte 0xE9 takes the next two
// bytes even though they are plain ASCII, giving 0x9862. A stray continuation byte and 0xFF also
// give '?'. Since every call moves at least one byte, loops over nextCp end.
TEST(PixelFont, DecodesUtf8AndNeverStalls) {
    size_t pos = 0;
    const std::string e = "\xC3\xA9";
    EXPECT_EQ(gfx::nextCp(e, pos), 0xE9u);
    EXPECT_EQ(pos, 2u);
    pos = 0;
    EXPECT_EQ(gfx::nextCp(std::string("\xC3"), pos), static_cast<uint32_t>('?'));
    EXPECT_EQ(pos, 1u);
    EXPECT_EQ(decodeOne("\xE9" "ab"), 0x9862u);
    EXPECT_EQ(decodeOne("\xF0\x9F\x98\x80"), 0x1F600u);
    EXPECT_EQ(decodeOne("\x80"), static_cast<uint32_t>('?'));
    EXPECT_EQ(decodeOne("\xFF"), static_cast<uint32_t>('?'));
}

// Width is the sum of advances with a one-pixel gap between neighbouring glyphs and none after the
// last, multiplied by the scale. For "ab\xE9" that is a (5) + 1 + b (5) + 1 + 5 for the '?' of the
// truncated sequence.
TEST(PixelFont, Widths) {
    EXPECT_EQ(gfx::textWidth("", 1), 0);
    EXPECT_EQ(gfx::textWidth("Hi", 1), 7);
    EXPECT_EQ(gfx::textWidth("Hi", 2), 14);
    EXPECT_EQ(gfx::textWidth("\xC3\x83", 1), 5);      // not in the font: "?"
    EXPECT_EQ(gfx::textWidth("ab\xE9", 1), 5 + 1 + 5 + 1 + 5);
    EXPECT_EQ(gfx::textWidth("\xE9" "ab", 1), 5);    // one code point swallows a and b
    EXPECT_EQ(gfx::logoWidth("Tuftlet", 1), gfx::textWidth("Tuftlet", 1));
}

// Empty text is covered, and a newline makes a text uncovered. Malformed bytes count as covered
// because they decode to '?', which has a glyph. A well-formed code point without a glyph does not
// count as covered.
TEST(PixelFont, CoverageOfTexts) {
    EXPECT_TRUE(gfx::pixelCoversText(""));
    EXPECT_TRUE(gfx::pixelCoversText("Gr\xC3\xBC\xC3\x9F" "e"));
    EXPECT_FALSE(gfx::pixelCoversText("a\nb"));
    EXPECT_TRUE(gfx::pixelCoversText("\xFF" "a"));
    EXPECT_TRUE(gfx::pixelCoversText("ab\xC3"));
    EXPECT_FALSE(gfx::pixelCoversText("\xCE\xB1"));  // Greek alpha
    EXPECT_FALSE(gfx::pixelCoversText("\xC3\x83"));
}

// Bit j of a row lands at x + j, and row i at y + i. The top bar 0x0E of row 2 inks x 11..13 but
// not 10. The A's rows hold 18 set bits. At scale 2 each pixel becomes a 2 × 2 block, hence 4 ×
// 18.
TEST(PixelFont, DrawsGlyphPixelsAtScaleOneAndTwo) {
    gfx::Canvas c;
    c.clear(kPaper);
    gfx::text(c, 10, 20, "A", kInk, 1);
    EXPECT_TRUE(inked(c, 11, 22));   // top bar of A
    EXPECT_FALSE(inked(c, 10, 22));
    EXPECT_TRUE(inked(c, 10, 25));   // cross bar row 5
    EXPECT_TRUE(inked(c, 14, 28));
    EXPECT_EQ(inkCount(c, 0, 0, 320, 180), 18);
    c.clear(kPaper);
    gfx::text(c, 0, 0, "A", kInk, 2);
    EXPECT_TRUE(inked(c, 2, 4) && inked(c, 3, 5));
    EXPECT_FALSE(inked(c, 0, 4));
    EXPECT_EQ(inkCount(c, 0, 0, 320, 180), 4 * 18);
}

// textCentered starts at x minus half the width in integer pixels: "Hi" is 7 wide, so 100 - 3 =
// 97. Empty texts, drawn centred or not, put down no pixel.
TEST(PixelFont, ShadowCentredAndEmptyTexts) {
    gfx::Canvas c;
    c.clear(kPaper);
    gfx::textShadow(c, 10, 10, "I", kInk, 0xFF000000, 1);
    EXPECT_TRUE(inked(c, 10, 12));
    EXPECT_EQ(c.get(13, 13), 0xFF000000u);  // shadow of the serif one step down-right
    c.clear(kPaper);
    gfx::textCentered(c, 100, 10, "", kInk, 1);
    gfx::text(c, 100, 10, "", kInk, 1);
    EXPECT_EQ(inkCount(c, 0, 0, 320, 180), 0);
    gfx::textCentered(c, 100, 10, "Hi", kInk, 1);  // 7 wide: left edge 97
    EXPECT_TRUE(inked(c, 97, 12));
    EXPECT_FALSE(inked(c, 96, 12));
}

// logoText draws a code point without a glyph as the '?' glyph, so both canvases hold the same ink
// in the first glyph box.
TEST(PixelFont, LogoUsesThePixelFontForMissingCharacters) {
    gfx::Canvas a, b;
    a.clear(kPaper);
    b.clear(kPaper);
    gfx::logoText(a, 0, 0, "\xC3\x83", kInk, 1);
    gfx::logoText(b, 0, 0, "?", kInk, 1);
    EXPECT_EQ(inkCount(a, 0, 0, 10, 11), inkCount(b, 0, 0, 10, 11));
    EXPECT_GT(inkCount(a, 0, 0, 10, 11), 0);
}

// An empty text gives no lines, and a trailing newline adds no empty line. A blank line between
// two newlines stays as "". Runs of spaces collapse to one, and spaces at either end are dropped.
TEST(Wrap, LinesSpacesAndNewlines) {
    using V = std::vector<std::string>;
    EXPECT_EQ(gfx::wrap("", 100, 1), V{});
    EXPECT_EQ(gfx::wrap("a\n", 100, 1), V{"a"});
    EXPECT_EQ(gfx::wrap("a\n\nb", 100, 1), (V{"a", "", "b"}));
    EXPECT_EQ(gfx::wrap("\n", 100, 1), V{""});
    EXPECT_EQ(gfx::wrap("  a   b ", 100, 1), V{"a b"});
    // "aaa" is 17 wide, "aaa aaa" 39.
    EXPECT_EQ(gfx::wrap("aaa aaa aaa", 39, 1), (V{"aaa aaa", "aaa"}));
    EXPECT_EQ(gfx::wrap("aaa aaa aaa", 38, 1), (V{"aaa", "aaa", "aaa"}));
    // At scale 2 every width doubles: "aaa aaa" is 78, so 78 fits one line and 77 splits it.
    EXPECT_EQ(gfx::wrap("aaa aaa", 78, 2), (V{"aaa aaa"}));
    EXPECT_EQ(gfx::wrap("aaa aaa", 77, 2), (V{"aaa", "aaa"}));
}

TEST(Wrap, LongWordsAreCutBetweenCodePoints) {
    using V = std::vector<std::string>;
    // "abc" is 17 wide and fits exactly, so the word is cut after every third letter.
    EXPECT_EQ(gfx::wrap("abcdefg", 17, 1), (V{"abc", "def", "g"}));
    // A single code point wider than the line stays whole.
    EXPECT_EQ(gfx::wrap("W", 3, 1), V{"W"});
    EXPECT_EQ(gfx::wrap("WW", 3, 1), (V{"W", "W"}));
    // A width of zero or less still puts one code point on each line, never an empty line or an
    // endless loop.
    EXPECT_EQ(gfx::wrap("ab", 0, 1), (V{"a", "b"}));
    EXPECT_EQ(gfx::wrap("ab", -5, 1), (V{"a", "b"}));
    // A combining accent never starts a line.
    EXPECT_EQ(gfx::wrap("ae\xCC\x81" "b", 11, 1), (V{"ae\xCC\x81", "b"}));
    // U+00E9 is two bytes: cut between code points, not bytes.
    EXPECT_EQ(gfx::wrap("\xC3\xA9\xC3\xA9\xC3\xA9", 11, 1), (V{"\xC3\xA9\xC3\xA9", "\xC3\xA9"}));
}

// For malformed inputs at widths including 0, wrap must return, and its lines may hold no more
// bytes than the input. Each line is then drawn to check that drawing malformed lines also
// returns.
TEST(Wrap, MalformedUtf8NeverLoops) {
    const std::string cases[] = {"\xC3", "\xE9" "ab cd", "\xFF\xFE\xFD \x80\x80", "a\xF0\x9F", std::string(50, '\xBF')};
    for (const auto& s : cases) {
        for (int w : {0, 1, 5, 30}) {
            auto lines = gfx::wrap(s, w, 1);
            size_t bytes = 0;
            for (const auto& l : lines) bytes += l.size();
            EXPECT_LE(bytes, s.size());
            gfx::Canvas c;
            for (const auto& l : lines) gfx::text(c, 0, 0, l, kInk, 1);
        }
    }
}

TEST(PixelFont, EnglishAndGermanTextsNeedNoOtherFont) {
    // Both are pixel-font languages: a stray typographic character would
    // switch a text to another font and make it look out of place.
    for (const auto& lang : i18n::builtInTexts()) {
        const std::string code = lang.code;
        if (code != "en" && code != "de") continue;
        for (size_t i = 0; i < lang.count; ++i)
            EXPECT_TRUE(gfx::pixelCoversText(lang.text(i))) << code << " " << lang.key(i);
    }
}
