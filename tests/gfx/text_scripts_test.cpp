// Text in every script: lines break only where the script lets a line begin,
// right-to-left paragraphs run by the language, Latin runs inside the
// script-font languages come from Noto Sans.
#include <gtest/gtest.h>
#include <glib.h>
#include <unicode/ubrk.h>
#include <unicode/utext.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gfx/canvas.h"
#include "gfx/text.h"
#include "gfx/textpango.h"
#include "i18n/i18n.h"
#include "platform/paths.h"

namespace {

constexpr uint32_t kInk = 0xFF112233;
constexpr uint32_t kPaper = 0xFFFFFFFF;

class Scripts : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(gfx::initFonts(paths::asset("assets/fonts"))); }
    void TearDown() override {
        gfx::setTextLanguage("en");
        i18n::setLanguage("en");
    }
};

gunichar firstCp(const std::string& s) { return s.empty() ? 0 : g_utf8_get_char(s.c_str()); }
gunichar lastCp(const std::string& s) {
    return s.empty() ? 0 : g_utf8_get_char(g_utf8_find_prev_char(s.c_str(), s.c_str() + s.size()));
}

// Closing punctuation, small kana, the prolonged sound mark, marks and the
// Thai and Lao repetition marks may not begin a line.
bool mayNotStart(gunichar c) {
    if (c == 0xE46 || c == 0xEC6) return true;
    switch (g_unichar_break_type(c)) {
    case G_UNICODE_BREAK_CLOSE_PUNCTUATION:
    case G_UNICODE_BREAK_CLOSE_PARANTHESIS:
    case G_UNICODE_BREAK_EXCLAMATION:
    case G_UNICODE_BREAK_INFIX_SEPARATOR:
    case G_UNICODE_BREAK_NON_STARTER:
    case G_UNICODE_BREAK_CONDITIONAL_JAPANESE_STARTER:
    case G_UNICODE_BREAK_COMBINING_MARK:
        return true;
    default:
        return g_unichar_ismark(c);
    }
}

// Thai and Lao leading vowels belong to the consonant after them.
bool mayNotEnd(gunichar c) { return (c >= 0xE40 && c <= 0xE44) || (c >= 0xEC0 && c <= 0xEC4); }

// Word ends by ICU's own dictionaries, independent of Pango's.
std::vector<size_t> icuWordEnds(const std::string& s, const char* lang) {
    std::vector<size_t> ends;
    UErrorCode err = U_ZERO_ERROR;
    UText* ut = utext_openUTF8(nullptr, s.data(), static_cast<int64_t>(s.size()), &err);
    UBreakIterator* bi = ubrk_open(UBRK_WORD, lang, nullptr, 0, &err);
    ubrk_setUText(bi, ut, &err);
    for (int32_t b = ubrk_first(bi); b != UBRK_DONE; b = ubrk_next(bi)) ends.push_back(static_cast<size_t>(b));
    ubrk_close(bi);
    utext_close(ut);
    return ends;
}

std::string squeezed(const std::string& s) {
    std::string out;
    for (char c : s)
        if (!(c == ' ' && (out.empty() || out.back() == ' '))) out += c;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Word ends: by the dictionary for scripts without spaces between words,
// the spaces for Korean; none (any break may split) for the rest.
std::vector<size_t> wordEnds(const std::string& code, const std::string& s) {
    if (code == "th" || code == "lo" || code == "km" || code == "my") return icuWordEnds(s, code.c_str());
    if (code != "ko") return {};
    std::vector<size_t> ends{0};
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i] == ' ') ends.insert(ends.end(), {i, i + 1});
    ends.push_back(s.size());
    return ends;
}

// The word around byte pos, between the word ends before and after it.
std::string wordAround(const std::string& s, const std::vector<size_t>& ends, size_t pos) {
    const auto after = std::upper_bound(ends.begin(), ends.end(), pos);
    const size_t from = after == ends.begin() ? 0 : *(after - 1);
    const size_t to = after == ends.end() ? s.size() : *after;
    return s.substr(from, to - from);
}

struct Breaks {
    int all = 0;
    int insideWords = 0;            // splitting a word that fits a line
    std::vector<std::string> bad;   // each as "line | next line"
};

// The breaks of the wrapped text that split a word narrower than the line
// or put a forbidden character at a line's start or end.
Breaks breaksOf(const std::string& code, const std::string& text, int width) {
    Breaks b;
    const std::string s = squeezed(text);
    const auto lines = gfx::wrap(s, width, 1);
    const auto words = wordEnds(code, s);
    size_t pos = 0;
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        pos += lines[i].size();
        const bool atSpace = pos < s.size() && s[pos] == ' ';
        if (atSpace) ++pos;
        const bool splitsWord = !words.empty() && !atSpace && !std::binary_search(words.begin(), words.end(), pos) &&
                                gfx::textWidth(wordAround(s, words, pos), 1) <= width;
        ++b.all;
        b.insideWords += splitsWord;
        if (mayNotStart(firstCp(lines[i + 1])) || mayNotEnd(lastCp(lines[i])) || splitsWord)
            b.bad.push_back(lines[i] + " | " + lines[i + 1]);
    }
    return b;
}

std::vector<std::string> badBreaks(const std::string& code, const std::string& text, int width) {
    return breaksOf(code, text, width).bad;
}

TEST_F(Scripts, WrapBreaksWhereTheScriptAllows) {
    struct Case {
        const char* lang;
        const char* text;
        int width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        // No line starts with "。", "ー" or a small kana.
        {"ja", "こんにちは。ちょっとまってー、ください！", 40, {"こんにち", "は。ちょっ", "とまっ", "てー、くだ", "さい！"}},
        {"zh", "你好！我是中国人。（好）", 30, {"你好！", "我是中", "国人。", "（好）"}},
        // Thai words stay whole; a leading vowel stays with its consonant.
        {"th", "ไปกินข้าวที่ร้านอาหารไทยกัน", 40, {"ไปกินข้าวที่", "ร้านอาหาร", "ไทยกัน"}},
        {"lo", "ເຈົ້າໄດ້ຮັບຫຼຽນຄຳ ຂ້ອຍຮັກພາສາລາວຫລາຍ", 50, {}},
        // The repetition mark stays with the word it repeats.
        {"th", "สร้างด้วยใจ โดยสตูดิโออินดี้เล็ก ๆ", 100, {}},
        // Korean breaks at spaces only.
        {"ko", "작은 인디 스튜디오가 사랑을 담아 만들었어요", 100, {}},
        // A space before "!" or ":" does not let the mark start a line.
        {"fr", "Bonjour tout le monde ! Oui : non", 60, {}},
    };
    for (const Case& c : cases) {
        gfx::setTextLanguage(c.lang);
        const auto lines = gfx::wrap(c.text, c.width, 1);
        if (!c.lines.empty()) {
            EXPECT_EQ(lines, c.lines) << c.lang;
        }
        EXPECT_GT(lines.size(), 1u) << c.lang;
        EXPECT_EQ(badBreaks(c.lang, c.text, c.width), std::vector<std::string>{}) << c.lang;
        for (const auto& l : lines) EXPECT_LE(gfx::textWidth(l, 1), c.width) << c.lang << ": " << l;
    }
}

TEST_F(Scripts, NoTextBreaksBadlyAtAnyWidth) {
    for (const char* code : {"ja", "zh", "zh_TW", "th", "lo", "km", "my", "ko", "fr"}) {
        gfx::setTextLanguage(code);
        int bad = 0, all = 0, insideWords = 0;
        std::string first;
        for (const auto& t : i18n::builtInTexts()) {
            if (t.code != std::string(code)) continue;
            for (size_t i = 0; i < t.count; ++i)
                for (int width : {100, 160, 240}) {
                    const Breaks found = breaksOf(code, t.text(i), width);
                    if (!found.bad.empty() && first.empty())
                        first = std::string(t.key(i)) + " at " + std::to_string(width) + ": " + found.bad[0];
                    bad += static_cast<int>(found.bad.size());
                    all += found.all;
                    insideWords += found.insideWords;
                }
        }
        EXPECT_EQ(bad, 0) << code << ": " << insideWords << " of " << all << " breaks inside words, first " << first;
    }
}

TEST(ThaiLeadingVowel, IsNotAMarkAndNeverEndsALine) {
    // Without fonts each code point is a 5-pixel "?" glyph: "ไก่ไก่" cut at
    // 17 px would leave the second ไ alone at the end of the first line.
    gfx::closeFonts();
    gfx::setTextLanguage("th");
    const std::string s = "\xE0\xB9\x84\xE0\xB8\x81\xE0\xB9\x88\xE0\xB9\x84\xE0\xB8\x81\xE0\xB9\x88";
    for (int width : {5, 11, 17, 23}) {
        const auto lines = gfx::wrap(s, width, 1);
        for (size_t i = 0; i + 1 < lines.size(); ++i) {
            EXPECT_FALSE(mayNotEnd(lastCp(lines[i]))) << width << ": " << lines[i];
            EXPECT_FALSE(mayNotStart(firstCp(lines[i + 1]))) << width << ": " << lines[i + 1];
        }
    }
    gfx::setTextLanguage("en");
}

// Ink per column of the device rows of one drawn line.
std::vector<int> columns(const std::string& text) {
    gfx::Canvas c;
    c.clear(kPaper);
    gfx::text(c, 0, 0, text, kInk, 1);
    std::vector<int> cols;
    for (int X = 0; X < 2 * gfx::textWidth(text, 1); ++X) {
        int n = 0;
        for (int Y = 0; Y < 30; ++Y) n += c.at(X, Y) != kPaper;
        cols.push_back(n);
    }
    while (!cols.empty() && cols.back() == 0) cols.pop_back();
    return cols;
}

TEST_F(Scripts, RightToLeftLineKeepsALeadingLatinNameAtItsRightEnd) {
    struct Case {
        const char* lang;
        const char* text;  // begins with the name
    };
    const Case cases[] = {
        {"ar", "Testi - \xD8\xB1\xD8\xA7\xD8\xA6\xD8\xB9"},
        {"he", "Testi \xD7\xA0\xD7\xA4\xD7\x98\xD7\xA8."},
        {"fa", "Testi \xD8\xAE\xD9\x88\xD8\xA8 \xD8\xA7\xD8\xB3\xD8\xAA"},
    };
    for (const Case& c : cases) {
        gfx::setTextLanguage(c.lang);
        const std::vector<int> name = columns("Testi");
        const std::vector<int> line = columns(c.text);
        ASSERT_GT(line.size(), name.size() + 8) << c.lang;
        const std::vector<int> rightEnd(line.end() - static_cast<long>(name.size()), line.end());
        const std::vector<int> leftEnd(line.begin(), line.begin() + static_cast<long>(name.size()));
        EXPECT_EQ(rightEnd, name) << c.lang;
        EXPECT_NE(leftEnd, name) << c.lang;
    }
    // Left-to-right languages keep the name on the left.
    gfx::setTextLanguage("de");
    const std::vector<int> name = columns("Testi");
    const std::vector<int> line = columns("Testi ist froh");
    EXPECT_EQ(std::vector<int>(line.begin(), line.begin() + static_cast<long>(name.size())), name);
}

// The runs of the laid-out line, left to right as they stand on screen,
// without the invisible direction marks.
std::string visualOrder(const std::string& text) {
    std::string out;
    for (const auto& run : gfx::fontRuns(text)) out += run.first;
    for (const char* mark : {"\xE2\x81\xA6", "\xE2\x81\xA9", "\xE2\x80\x8F"})
        for (size_t p; (p = out.find(mark)) != std::string::npos;) out.erase(p, 3);
    return out;
}

// The direction belongs to the whole text: a wrapped line of a sentence that
// holds no letter ("100." at its end) still runs right to left, its stop on
// the left; only a text with no letters at all runs left to right.
TEST_F(Scripts, ALetterlessLineOfARightToLeftSentenceKeepsItsDirection) {
    struct Case {
        const char* lang;
        const char* text;
        int width;           // 0: drawn whole
        const char* last;    // the last line as it stands on screen
    };
    const Case cases[] = {
        // The toast of a trough that lacks its feed, and the fish that cost
        // more coins than there are, at the widths that leave the number alone.
        {"he", "אין במזווה: חציר. נגיעה נוספת: שדרוג במחיר 100.", 180, ".100"},
        {"ar", "سعر الأسماك الجديدة: 40.", 60, ".40"},
        {"he", "המדד עולה: +12.", 40, ".+12"},
        // Brackets are mirrored in a right-to-left line: ")" at the left is
        // drawn as "(", so the line reads ".(12/12)".
        {"ar", "جمعت البيض (12/12).", 40, ".)12/12("},
        // Whole texts without letters.
        {"he", "100.", 0, "100."},
        {"ar", "(12/12).", 0, "(12/12)."},
        {"he", "+12", 0, "+12"},
        {"ar", "<", 0, "<"},
    };
    for (const Case& c : cases) {
        gfx::setTextLanguage(c.lang);
        const std::vector<std::string> lines =
            c.width > 0 ? gfx::wrap(c.text, c.width, 1) : std::vector<std::string>{c.text};
        ASSERT_FALSE(lines.empty()) << c.lang << " " << c.text;
        EXPECT_EQ(visualOrder(lines.back()), c.last) << c.lang << " at " << c.width << ": " << c.text;
        if (c.width > 0) {
            EXPECT_GT(lines.size(), 1u) << c.lang << " at " << c.width << ": " << c.text;
            for (const std::string& line : lines) EXPECT_LE(gfx::textWidth(line, 1), c.width) << c.lang << ": " << line;
        }
    }
}

TEST_F(Scripts, SignedNumbersAndPerCentReadLeftToRightInRightToLeftLines) {
    for (const char* lang : {"ar", "he", "ur"}) {
        gfx::setTextLanguage(lang);
        for (const char* n : {"+25 %", "+25%", "-3", "12:30", "F11"}) EXPECT_EQ(visualOrder(n), n) << lang;
        // "F11" at the start of a line stays "F11", not "11F".
        const std::string f11 = visualOrder("F11 \xD9\x81\xD9\x8A");
        EXPECT_NE(f11.find("F11"), std::string::npos) << lang << ": " << f11;
        // Inside a sentence the number keeps its sign on its left.
        const std::string coins = visualOrder("\xD8\xA8\xD9\x90\xD9\x8A\xD8\xB9: +5 \xD8\xB9\xD9\x85\xD9\x84\xD8\xA9");
        EXPECT_NE(coins.find("+5"), std::string::npos) << lang << ": " << coins;
    }
}

TEST_F(Scripts, LatinAndDigitsInScriptFontLanguagesComeFromNotoSans) {
    for (const auto& row : i18n::kLanguages) {
        if (std::string(row.family) == "Unifont") continue;
        gfx::setTextLanguage(row.code);
        for (const auto& [run, family] : gfx::fontRuns("Testi F11 0123456789")) {
            EXPECT_NE(family, "Unifont") << row.code << ": " << run;
            if (run.find_first_of("TestiF") != std::string::npos) {
                EXPECT_EQ(family, "Noto Sans") << row.code << ": " << run;
            }
        }
    }
}

}  // namespace
