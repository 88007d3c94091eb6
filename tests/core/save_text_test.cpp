// Save text primitives and the settings text.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "core/save_text.h"
#include "core/settings.h"

namespace {

TEST(SaveText, DoubleFormKeepsEveryBit) {
    // num writes 'x' and the 16 upper-case hex digits of the double's bits, so -0.0 stays apart
    // from 0.0.
    EXPECT_EQ(core::num(0.0), "x0000000000000000");
    EXPECT_EQ(core::num(-0.0), "x8000000000000000");
    EXPECT_EQ(core::num(1.0), "x3FF0000000000000");
    EXPECT_EQ(core::num(-1e9), "xC1CDCD6500000000");
    // Reading the hex form restores the exact bits, the sign of zero included.
    EXPECT_EQ(std::bit_cast<uint64_t>(core::toD("x8000000000000000")), 0x8000000000000000ULL);
    EXPECT_EQ(std::bit_cast<uint64_t>(core::toD("x0000000000000000")), 0u);
    for (double v : {0.1, -123.456, 1e-300, 5e-324, std::numeric_limits<double>::max()})
        EXPECT_EQ(core::toD(core::num(v)), v);
}

TEST(SaveText, DoubleRule) {
    struct Case {
        const char* text;
        double want;
    } cases[] = {
        {"x7FF0000000000000", 0.0},  // infinity
        {"xFFF8000000000000", 0.0},  // NaN
        {"x3ff0000000000000", 1.0},  // lower-case digits
        {"1.5", 1.5},
        {"-2.25e1", -22.5},
        {"", 0.0},
        {"x", 0.0},
        {"abc", 0.0},
        {"nan", 0.0},
        {"inf", 0.0},
        {"1e400", 0.0},
        {"x3FF0000000000000FFFF", 0.0},  // too many digits
    };
    // Text that is not finite, does not parse, overflows as decimal (1e400) or has more than 16
    // hex digits reads as 0.0; plain decimal text is accepted too.
    for (const Case& c : cases) EXPECT_EQ(core::toD(c.text), c.want) << c.text;
    double d = 7.0;
    // readDouble reports failure instead of giving 0.0, and leaves the output at 7.0.
    EXPECT_FALSE(core::readDouble("nan", &d));
    // This hex pattern has every exponent bit set and a nonzero fraction, a NaN under IEEE 754,
    // and is refused like the text "nan".
    EXPECT_FALSE(core::readDouble("x7FF8000000000001", &d));
    EXPECT_EQ(d, 7.0);
}

TEST(SaveText, IntegerParses) {
    // toInt reads leading digits and stops at the first other character; blanks and a plus sign
    // may precede them, and no digits give 0.
    EXPECT_EQ(core::toInt("12abc"), 12);
    EXPECT_EQ(core::toInt("abc"), 0);
    EXPECT_EQ(core::toInt("  -7"), -7);
    EXPECT_EQ(core::toInt("+9"), 9);
    // Out-of-range text clamps to the type's limits instead of failing.
    EXPECT_EQ(core::toLong("99999999999999999999999"), INT64_MAX);
    EXPECT_EQ(core::toLong("-99999999999999999999999"), INT64_MIN);
    EXPECT_EQ(core::toInt("4294967301"), INT32_MAX);  // saturates, never wraps
    EXPECT_EQ(core::toInt("-4294967301"), INT32_MIN);
    EXPECT_EQ(core::toU64("18446744073709551615"), UINT64_MAX);
    EXPECT_EQ(core::toU64("18446744073709551616"), UINT64_MAX);
    // toU32 keeps the low 32 bits instead: 4294967297 is 2^32 + 1, so it reads as 1.
    EXPECT_EQ(core::toU32("4294967297"), 1u);
    // toIntIn clamps into the given range, here 0 to 3.
    EXPECT_EQ(core::toIntIn("99999999999", 0, 3), 3);
    // Only the exact text "1" is true; a leading blank or a trailing carriage return makes it
    // false.
    EXPECT_TRUE(core::toBool("1"));
    EXPECT_FALSE(core::toBool(" 1"));
    EXPECT_FALSE(core::toBool("1\r"));
}

TEST(SaveText, LinesAndSplitting) {
    std::vector<std::pair<std::string, std::string>> lines;
    // Lines split at '\n', trailing '\r' is dropped, each line splits at its first '=', lines
    // without '=' are skipped, the key keeps its leading blank and a last line without newline is
    // still read.
    const bool any = core::forEachLine("a=1\r\nnoequals\n k=v=w\nb=2\r\r\nlast=x", [&](auto k, auto v) {
        lines.emplace_back(std::string(k), std::string(v));
    });
    // The return value tells whether any key-value line was seen.
    EXPECT_TRUE(any);
    const std::vector<std::pair<std::string, std::string>> want = {
        {"a", "1"}, {" k", "v=w"}, {"b", "2"}, {"last", "x"}};
    EXPECT_EQ(lines, want);
    EXPECT_FALSE(core::forEachLine("", [](auto, auto) {}));
    EXPECT_FALSE(core::forEachLine("\n\nplain\n", [](auto, auto) {}));

    using V = std::vector<std::string_view>;
    // split keeps empty fields, so n separators give n + 1 fields and empty text one empty field.
    EXPECT_EQ(core::split("a||b", '|'), (V{"a", "", "b"}));
    EXPECT_EQ(core::split("a|", '|'), (V{"a", ""}));
    EXPECT_EQ(core::split("", '|'), (V{""}));
}

TEST(SaveText, Looks) {
    core::Look look{2, 3, 1, 0, 1, 305419897u};
    // The six fields are joined with '|' in declaration order.
    EXPECT_EQ(core::lookText(look), "2|3|1|0|1|305419897");
    const std::vector<std::string_view> four = {"1", "9", "-3", "2"};
    const core::Look a = core::lookFrom(four, 0);
    // With four fields the second (9) clamps to 4, the third (-3) to 0, the missing gender becomes
    // -1 and vary 0.
    EXPECT_EQ(a, (core::Look{1, 4, 0, 2, -1, 0}));
    std::vector<std::string_view> five = {"1", "9", "-3", "2", "-1"};
    // A present gender field is clamped to 0 or 1, so -1 only arises when the field is missing.
    EXPECT_EQ(core::lookFrom(five, 0).gender, 0);
    five[4] = "7";
    EXPECT_EQ(core::lookFrom(five, 0).gender, 1);
}

TEST(SaveText, NameHashes) {
    // The time argument changes both results; the exact values pin the hashes that migrate uses
    // for looks.
    EXPECT_EQ(core::varyFrom("abc", 0), 1900177059u);
    EXPECT_EQ(core::genderFrom("abc", 0), 1);
    EXPECT_EQ(core::varyFrom("abc", 1700000000), 2040905467u);
    EXPECT_EQ(core::genderFrom("abc", 1700000000), 0);
    EXPECT_EQ(core::varyFrom("", 0), 3083350515u);
}

TEST(SaveText, CountLists) {
    // Zero counts are written, and an empty map gives empty text.
    EXPECT_EQ(core::countList({{"apple", 3}, {"pear", 0}}), "apple:3,pear:0");
    EXPECT_EQ(core::countList({}), "");
    std::map<std::string, int> m;
    // Duplicates add up (3 + 2), and an entry with an empty id or without ':' is skipped.
    core::readCountList("apple:3,apple:2,:4,pear", &m);
    EXPECT_EQ(m, (std::map<std::string, int>{{"apple", 5}}));
    m.clear();
    core::readCountList("gold:999999999,gold:999999999", &m);
    // The sum stops at 999999999 instead of reaching 1999999998.
    EXPECT_EQ(m["gold"], 999999999);
}

TEST(SettingsText, DefaultRecordAndBack) {
    const core::Settings def;
    // Every field is written as a key=value line, booleans as 0 or 1.
    EXPECT_EQ(core::encodeSettings(def),
              "lang=\nvolume=70\nfullscreen=0\nmusic=1\nwindowW=0\nwindowH=0\nwindowX=0\nwindowY=0\n"
              "hasPosition=0\nmaximized=0\n");
    core::Settings s;
    s.lang = "pt_BR";
    s.volume = 100;
    s.music = false;
    s.fullscreen = true;
    s.windowW = 1280;
    s.windowH = 720;
    s.windowX = -30;
    s.windowY = 44;
    s.hasPosition = true;
    s.maximized = true;
    core::Settings back;
    ASSERT_TRUE(core::decodeSettings(core::encodeSettings(s), &back));
    EXPECT_EQ(back, s);
}

// Window numbers are read into what a screen can hold.
TEST(SettingsText, WindowNumbersAreReadIntoTheirRanges) {
    core::Settings s;
    ASSERT_TRUE(core::decodeSettings("windowW=-1\nwindowH=99999999999\nwindowX=-99999999999\nwindowY=40000\n", &s));
    EXPECT_EQ(s.windowW, 0);
    // A width below 0 becomes 0; height and position are clamped to plus or minus kMaxWindowSpan,
    // which 40000 exceeds.
    EXPECT_EQ(s.windowH, core::kMaxWindowSpan);
    EXPECT_EQ(s.windowX, -core::kMaxWindowSpan);
    EXPECT_EQ(s.windowY, core::kMaxWindowSpan);
}

TEST(SettingsText, TolerantReading) {
    core::Settings s;
    s.lang = "de";
    s.windowW = 800;
    // A text with no key=value line fails and leaves the record unchanged.
    EXPECT_FALSE(core::decodeSettings("", &s));
    EXPECT_FALSE(core::decodeSettings("no equals here\n", &s));
    EXPECT_EQ(s.lang, "de");

    ASSERT_TRUE(core::decodeSettings("volume=30", &s));
    core::Settings want;
    want.volume = 30;
    EXPECT_EQ(s, want);  // what the record held before is gone

    struct Case {
        const char* text;
        bool music;
        int volume;
        const char* lang;
    } cases[] = {
        {"music=0", false, 70, ""},
        {"music=yes", false, 70, ""},
        {"music=1", true, 70, ""},
        {"volume=abc", true, 0, ""},
        {"volume=-5", true, 0, ""},
        {"volume=250", true, 100, ""},
        {"volume=99999999999", true, 100, ""},
        {"lang=fr\nlang=it", true, 70, "it"},
        {"lang=", true, 70, ""},
    };
    // Each case decodes into a fresh record, so fields it does not name keep their defaults; music
    // is true only for "1", volume reads 0 when not a number and clamps to 0..100, and a repeated
    // lang keeps the last value.
    for (const Case& c : cases) {
        core::Settings r;
        ASSERT_TRUE(core::decodeSettings(c.text, &r)) << c.text;
        EXPECT_EQ(r.music, c.music) << c.text;
        EXPECT_EQ(r.volume, c.volume) << c.text;
        EXPECT_EQ(r.lang, c.lang) << c.text;
    }
}

}  // namespace
