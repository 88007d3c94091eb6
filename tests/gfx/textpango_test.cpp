// The font path: font loading, per-language choice of path, rendering and cache.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "gfx/canvas.h"
#include "gfx/text.h"
#include "gfx/textpango.h"
#include "i18n/i18n.h"
#include "platform/paths.h"
#include "support/tempdir.h"
#include "support/bmp.h"

namespace {

constexpr uint32_t kInk = 0xFF112233;
constexpr uint32_t kPaper = 0xFFFFFFFF;

// The function-local static resolves the asset path once and returns a reference that stays valid
// for every later call.
const std::string& fontDir() {
    static const std::string d = paths::asset("assets/fonts");
    return d;
}

// Loads the real fonts before each test and resets the text language to English. A test that
// changes the language therefore starts from "en" no matter what ran before it.
class FontPath : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gfx::initFonts(fontDir())) << fontDir();
        gfx::setTextLanguage("en");
    }
};

// Reads the canvas through at(), in device pixels. The tests here treat one text pixel at scale 1
// as two device pixels, as the box at 749 shows.
int deviceInk(const gfx::Canvas& c, int X0, int Y0, int W, int H) {
    int n = 0;
    for (int Y = Y0; Y < Y0 + H; ++Y)
        for (int X = X0; X < X0 + W; ++X) n += c.at(X, Y) != kPaper;
    return n;
}

}  // namespace

TEST(FontLoading, ReportsLoadedFilesAndIgnoresOtherNames) {
    const std::string dir = testsupport::makeTempDir("fonts");
    std::ifstream src(fontDir() + "/unifont.otf", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(src)), {});
    ASSERT_FALSE(bytes.empty());
    for (const char* name : {"b.otf", "c.TTF", ".ttf", "d.ttf.bak"}) std::ofstream(dir + "/" + name) << bytes;
    std::ofstream(dir + "/a.ttf") << "not a font";
    EXPECT_TRUE(gfx::initFonts(dir));
    EXPECT_EQ(gfx::fontReport(), std::vector<std::string>{"Font: b.otf"});
}

// With no font files, initFonts returns false and the single report line starts with "Font: none
// found in " followed by the directory; rfind at position 0 tests that prefix. Greek then falls
// back to three '?' glyphs, 5 + 1 + 5 + 1 + 5 = 17 wide, and unknownGlyphs returns -1 in this
// state.
TEST(FontLoading, WithoutFontsEverythingUsesThePixelFont) {
    const std::string dir = testsupport::makeTempDir("empty");
    EXPECT_FALSE(gfx::initFonts(dir));
    const auto report = gfx::fontReport();
    ASSERT_EQ(report.size(), 1u);
    EXPECT_EQ(report[0].rfind("Font: none found in " + dir, 0), 0u);
    gfx::setTextLanguage("el");
    const std::string greek = "\xCE\xB1\xCE\xB2\xCE\xB3";  // three letters: three "?" glyphs
    EXPECT_TRUE(gfx::usePixelFont(greek));
    EXPECT_EQ(gfx::textWidth(greek, 1), 17);
    EXPECT_EQ(gfx::unknownGlyphs(greek), -1);
    gfx::Canvas c;
    c.clear(kPaper);
    gfx::text(c, 0, 0, greek, kInk, 1);
    EXPECT_GT(deviceInk(c, 0, 0, 40, 22), 0);
}

TEST_F(FontPath, EveryLanguageNameRendersWithoutUnknownGlyphs) {
    for (const auto& row : i18n::kLanguages) {
        gfx::setTextLanguage(row.code);
        EXPECT_EQ(gfx::unknownGlyphs(row.name), 0) << row.code;
        EXPECT_GT(gfx::textWidth(row.name, 1), 0) << row.code;
    }
}

TEST_F(FontPath, ScriptSamplesDrawInk) {
    struct Case {
        const char* lang;
        const char* text;
    } cases[] = {
        {"el", "Καλημέρα"}, {"hi", "नमस्ते दोस्त"}, {"ar", "مرحبا بالعالم"}, {"ja", "こんにちは世界"}, {"th", "สวัสดีครับ"},
    };
    for (const auto& c : cases) {
        gfx::setTextLanguage(c.lang);
        EXPECT_FALSE(gfx::usePixelFont(c.text)) << c.lang;
        EXPECT_EQ(gfx::unknownGlyphs(c.text), 0) << c.lang;
        gfx::Canvas canvas;
        canvas.clear(kPaper);
        gfx::text(canvas, 4, 4, c.text, kInk, 1);
        const int ink = deviceInk(canvas, 0, 0, 640, 60);
        EXPECT_GT(ink, 40) << c.lang;
        // Everything lies inside the measured box (x from 8 device px, 22 px high line).
        EXPECT_EQ(deviceInk(canvas, 8, 8, 2 * gfx::textWidth(c.text, 1) + 1, 26), ink) << c.lang;
    }
}

// Japanese sends even digits to the font path. German stays in the pixel font while every
// character is covered, and one uncovered character moves the whole text to the font path. French
// uses the font path even for plain ASCII. logoWidth stays at the pixel width of 7.
TEST_F(FontPath, ChoiceOfPathFollowsTheTextLanguage) {
    gfx::setTextLanguage("ja");
    EXPECT_FALSE(gfx::usePixelFont("12345"));
    gfx::setTextLanguage("de");
    EXPECT_TRUE(gfx::usePixelFont("Gr\xC3\xBC\xC3\x9F" "e"));
    EXPECT_FALSE(gfx::usePixelFont("\xC3\x83" "o"));
    gfx::setTextLanguage("fr");
    EXPECT_FALSE(gfx::usePixelFont("Bonjour"));
    // The logo stays in the pixel font.
    EXPECT_EQ(gfx::logoWidth("Hi", 1), 7);
    EXPECT_NE(gfx::textWidth("Hi", 1), 0);
}

// The cache key is language plus text: measuring the same text twice in "ru" adds one entry, and
// the same text in "uk" adds another. The size is compared with before because earlier tests leave
// entries behind.
TEST_F(FontPath, CacheKeepsOneEntryPerLanguageAndText) {
    const size_t before = gfx::textCacheSize();
    gfx::setTextLanguage("ru");
    gfx::textWidth("\xD0\x94\xD0\xB0", 1);
    gfx::textWidth("\xD0\x94\xD0\xB0", 1);
    gfx::setTextLanguage("uk");
    gfx::textWidth("\xD0\x94\xD0\xB0", 1);
    EXPECT_EQ(gfx::textCacheSize(), before + 2);
}

// Empty text still measures as a 1 × 1 bitmap: width 1 at scales 1 and 2 and 2 at scale 3. It
// draws no ink. Malformed texts still get a positive width and at least one wrapped line.
TEST_F(FontPath, EmptyAndMalformedTexts) {
    gfx::setTextLanguage("ja");
    EXPECT_EQ(gfx::pangoWidth("", 1), 1);  // a 1 x 1 bitmap
    EXPECT_EQ(gfx::pangoWidth("", 2), 1);
    EXPECT_EQ(gfx::pangoWidth("", 3), 2);
    gfx::Canvas c;
    c.clear(kPaper);
    gfx::text(c, 0, 0, "", kInk, 1);
    EXPECT_EQ(deviceInk(c, 0, 0, 100, 40), 0);
    for (const char* s : {"\xFF\xFE", "ab\xC3", "\xE3\x81"}) {
        gfx::text(c, 0, 0, s, kInk, 1);
        EXPECT_GT(gfx::textWidth(s, 1), 0);
        EXPECT_FALSE(gfx::wrap(s, 5, 1).empty());
    }
}

TEST_F(FontPath, WrapMeasuresWithTheFontPath) {
    gfx::setTextLanguage("ja");
    const std::string text = "こんにちは世界こんにちは世界";
    const auto lines = gfx::wrap(text, 40, 1);
    ASSERT_GT(lines.size(), 1u);
    std::string joined;
    for (const auto& l : lines) {
        EXPECT_LE(gfx::textWidth(l, 1), 40) << l;
        joined += l;
    }
    // Joining the lines gives back the text byte for byte, since a text with no spaces or newlines
    // loses nothing when wrapped.
    EXPECT_EQ(joined, text);
}

// Draws printable ASCII through logoText in rows of 48 characters, 12 px apart, then a row of
// non-ASCII pixel glyphs, then one shadowed sample per language. The picture is written only when
// sheetPath returns a non-empty path. SUCCEED keeps the test passing when nothing is written.
TEST_F(FontPath, SheetPicture) {
    gfx::Canvas c;
    c.clear(kPaper);
    std::string line;
    int y = 2;
    for (uint32_t cp = 32; cp < 127; ++cp) {
        line += static_cast<char>(cp);
        if (line.size() == 48 || cp == 126) {
            gfx::logoText(c, 2, y, line, 0xFF2B1D33, 1);
            line.clear();
            y += 12;
        }
    }
    gfx::logoText(c, 2, y, "\xC3\x84\xC3\x96\xC3\x9C \xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F \xC3\xA9\xC3\xA8\xC3\xAA \xC3\xA7\xC3\xB1 \xC5\x81\xC5\x82 \xC5\x9E\xC5\x9F \xC4\x9E\xC4\x9F \xC4\xB0\xC4\xB1 \xC5\x90\xC5\x91 \xC6\x8F\xC9\x99 \xE2\x82\xAC \xC2\xA9 \xC2\xB0 \xC2\xBF\xC2\xA1", 0xFF2B1D33, 1);
    y += 14;
    struct Sample {
        const char* lang;
        const char* text;
    } samples[] = {{"de", "Schön, dass du da bist!"}, {"el", "Καλημέρα, φίλε!"}, {"hi", "नमस्ते दोस्त"},
                   {"ar", "مرحبا بالعالم"},          {"ja", "こんにちは世界"},   {"th", "สวัสดีครับ"},
                   {"ml", "മലയാളം"},                {"my", "မြန်မာ"}};
    for (const auto& s : samples) {
        gfx::setTextLanguage(s.lang);
        gfx::textShadow(c, 2, y, s.text, 0xFF2B1D33, 0xFFC8C0D0, 1);
        y += 13;
    }
    if (const std::string path = testsupport::sheetPath("text_sheet.bmp"); !path.empty()) {
        EXPECT_TRUE(testsupport::writeDeviceBmp(c, path));
    }
    SUCCEED();
}
