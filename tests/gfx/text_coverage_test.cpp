// Every translated text draws whole in its language: each character is in
// the pixel font or in the language's own font, so no box glyph ever shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/text.h"
#include "gfx/textpango.h"
#include "i18n/i18n.h"
#include "platform/paths.h"

namespace {

std::vector<std::string> translatedCodes() {
    std::vector<std::string> codes;
    for (const auto& t : i18n::builtInTexts()) codes.emplace_back(t.code);
    return codes;
}

class TextCoverage : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override { ASSERT_TRUE(gfx::initFonts(paths::asset("assets/fonts"))); }
    void TearDown() override { gfx::setTextLanguage("en"); }
};

TEST_P(TextCoverage, EveryTextHasAGlyphForEveryCharacter) {
    const std::string code = GetParam();
    gfx::setTextLanguage(code);
    for (const auto& t : i18n::builtInTexts()) {
        if (code != t.code) continue;
        ASSERT_GT(t.count, 0u);
        for (size_t i = 0; i < t.count; ++i) {
            const std::string text = t.text(i);
            if (gfx::usePixelFont(text)) continue;
            EXPECT_EQ(gfx::unknownGlyphs(text), 0) << code << " " << t.key(i) << ": " << text;
        }
    }
}

// In the languages drawn with a script font, Latin letters and digits come
// from that font or from Noto Sans beside it, never from Unifont, which is
// not made for their small size.
std::string familyOf(const std::string& code) {
    bool pixel = true;
    std::string family;
    int size = 0;
    i18n::languageFont(code, pixel, family, size);
    return family;
}

std::vector<std::string> scriptFontCodes() {
    std::vector<std::string> codes;
    for (const auto& code : translatedCodes())
        if (familyOf(code) != "Unifont") codes.push_back(code);
    return codes;
}

class ScriptFontCoverage : public TextCoverage {};

TEST_P(ScriptFontCoverage, LatinAndDigitsComeFromTheLanguagesFonts) {
    const std::string code = GetParam();
    const std::string family = familyOf(code);
    gfx::setTextLanguage(code);
    for (const auto& t : i18n::builtInTexts()) {
        if (code != t.code) continue;
        for (size_t i = 0; i < t.count; ++i) {
            const std::string text = std::string(t.text(i)) + " Testi 0123456789";
            for (const auto& [run, font] : gfx::fontRuns(text)) {
                if (run.find_first_of("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") ==
                    std::string::npos)
                    continue;
                EXPECT_TRUE(font == family || font == "Noto Sans")
                    << code << " " << t.key(i) << ": " << run << " in " << font;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextCoverage, ::testing::ValuesIn(translatedCodes()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });
INSTANTIATE_TEST_SUITE_P(Languages, ScriptFontCoverage, ::testing::ValuesIn(scriptFontCodes()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
