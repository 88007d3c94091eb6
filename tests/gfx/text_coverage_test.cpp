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
            const std::string text = t.rows[i].text;
            if (gfx::usePixelFont(text)) continue;
            EXPECT_EQ(gfx::unknownGlyphs(text), 0) << code << " " << t.rows[i].key << ": " << text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextCoverage, ::testing::ValuesIn(translatedCodes()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
