// The text of the boxes shown before the window opens: the English beneath
// where SDL's own box cannot draw the language, and lines that fit a
// 1280 px screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "app/message_box.h"
#include "gfx/font.h"
#include "i18n/i18n.h"

namespace {

// The width of SDL's own box around one line, as measured under X11 with
// Debian's core fonts: 7 px a character, 17 for CJK and Hangul, 30 of frame.
int boxWidth(const std::string& line) {
    int px = 30;
    for (size_t at = 0; at < line.size();) {
        const uint32_t cp = gfx::nextCp(line, at);
        const bool wide = (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xD7A3) ||
                          (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFF60);
        px += wide ? 17 : 7;
    }
    return px;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1)
        lines.push_back(text.substr(from, at - from));
    lines.push_back(text.substr(from));
    return lines;
}

std::string textIn(const std::string& lang, const char* key) {
    i18n::setLanguage(lang);
    const std::string text = app::fmt(i18n::T(key), "/home/ravelomanantsoa/.local/share/kaTuftlet",
                                      "/media/ravelomanantsoa/USB-FLASH-DRIVE/kaTuftlet");
    i18n::setLanguage("en");
    return text;
}

}  // namespace

// A player who starts the game twice reads why in the box SDL draws with
// X11 core fonts. Where those fonts show the language as empty boxes, back
// to front or with its marks apart, the English stands beneath; Japanese,
// Chinese and Korean they draw, so those stay alone, like German. Without an
// X display the box is zenity's, which draws every script.
TEST(MessageBox, TheEnglishStandsBeneathWhereCoreFontsCannotDrawTheLanguage) {
    const struct {
        const char* lang;
        bool english;
    } cases[] = {
        {"ar", true},  {"fa", true},  {"ur", true},  {"ps", true},  {"he", true},    {"hi", true},  {"bn", true},
        {"ta", true},  {"si", true},  {"gu", true},  {"ml", true},  {"th", true},    {"lo", true},  {"km", true},
        {"my", true},  {"am", true},  {"yo", true},  {"de", false}, {"en", false},   {"fr", false}, {"ru", false},
        {"el", false}, {"hy", false}, {"ka", false}, {"vi", false}, {"ja", false},   {"zh", false}, {"zh_TW", false},
        {"ko", false},
    };
    const std::string english = "Tuftlet is already running.";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        const std::string own = textIn(c.lang, "msg.already_running");
        ASSERT_TRUE(c.lang == std::string("en") || own != english);
        EXPECT_EQ(app::messageBoxText(own, english, true), c.english ? own + "\n\n" + english : own);
        EXPECT_EQ(app::messageBoxText(own, english, false), own);
    }
    EXPECT_TRUE(app::boxDrawnWithCoreFonts(":0"));
    EXPECT_FALSE(app::boxDrawnWithCoreFonts(""));
    EXPECT_FALSE(app::boxDrawnWithCoreFonts(nullptr));
}

// Every refusal in every language, with long folder names, makes a box
// narrower than a 1280 px screen: lines break at spaces only, so every word
// and every character stands whole, in the order written.
TEST(MessageBox, EveryBoxFitsA1280PixelScreen) {
    const char* keys[] = {"msg.already_running", "msg.lock_failed", "msg.folder_unreadable", "msg.folder_missing"};
    for (const char* key : keys) {
        const std::string english = textIn("en", key);
        for (const i18n::Language& lang : i18n::languages()) {
            SCOPED_TRACE(lang.code + " " + key);
            const std::string translated = textIn(lang.code, key);
            const std::string text = app::messageBoxText(translated, english, true);
            std::string rejoined;
            bool own = true;
            for (const std::string& line : linesOf(text)) {
                EXPECT_LT(boxWidth(line), 1280) << line;
                if (line.empty()) own = false;  // the English follows
                if (own) rejoined += (rejoined.empty() ? "" : " ") + line;
            }
            EXPECT_EQ(rejoined, translated);
        }
    }
    // The Malagasy link message is wrapped, where whole it would be too wide.
    const std::string mg = textIn("mg", "msg.folder_missing");
    ASSERT_GE(boxWidth(mg), 1280);
    EXPECT_GE(linesOf(app::messageBoxText(mg, textIn("en", "msg.folder_missing"), true)).size(), 2u);
}
