// The text of the message boxes shown before the window opens.
#include "app/message_box.h"

#include <cstdint>
#include <vector>

#include "gfx/font.h"

namespace app {

namespace {

struct Range {
    uint32_t first, last;
};

// Scripts that X11 core fonts draw as empty boxes, back to front or with
// their marks apart from their letters.
constexpr Range kMisdrawn[] = {
    {0x0300, 0x036F},    // combining accents (Yoruba tone marks)
    {0x0590, 0x05FF},    // Hebrew
    {0x0600, 0x08FF},    // Arabic, Syriac, Thaana, NKo and more
    {0x0900, 0x0DFF},    // Devanagari to Sinhala
    {0x0E00, 0x0FFF},    // Thai, Lao, Tibetan
    {0x1000, 0x109F},    // Myanmar
    {0x1200, 0x139F},    // Ethiopic
    {0x1780, 0x17FF},    // Khmer
    {0x19E0, 0x19FF},    // Khmer symbols
    {0x2D80, 0x2DDF},    // Ethiopic extended
    {0xA9E0, 0xA9FF},    // Myanmar extended
    {0xAB00, 0xAB2F},    // Ethiopic extended
    {0xFB1D, 0xFDFF},    // Hebrew and Arabic presentation forms
    {0xFE70, 0xFEFF},    // Arabic presentation forms
};

// Characters the core fonts draw two and a half cells wide: CJK, kana,
// Hangul and the full-width forms.
constexpr Range kWide[] = {
    {0x1100, 0x115F}, {0x2E80, 0x303E}, {0x3041, 0x33FF}, {0x3400, 0x4DBF}, {0x4E00, 0x9FFF},  {0xA000, 0xA4CF},
    {0xAC00, 0xD7A3}, {0xF900, 0xFAFF}, {0xFE30, 0xFE4F}, {0xFF00, 0xFF60}, {0xFFE0, 0xFFE6}, {0x20000, 0x3FFFD},
};

// Measured on SDL's own box: 7 px a cell, about 17 for a wide character.
constexpr int kCellPx = 7;
constexpr int kWidePx = 18;
// 80 cells: the box stays under 1280 px even with a long folder name on a
// line of its own.
constexpr int kLinePx = 80 * kCellPx;

template <size_t N>
bool within(const Range (&ranges)[N], uint32_t cp) {
    for (const Range& r : ranges)
        if (cp >= r.first && cp <= r.last) return true;
    return false;
}

int widthOf(const std::string& text) {
    int px = 0;
    for (size_t at = 0; at < text.size();) px += within(kWide, gfx::nextCp(text, at)) ? kWidePx : kCellPx;
    return px;
}

std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at; (at = text.find(sep, from)) != std::string::npos; from = at + 1)
        parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

// One paragraph broken at its spaces, greedily; a word too long for a line
// stands alone on its own.
std::string wrapped(const std::string& paragraph) {
    std::string out, line;
    for (const std::string& word : split(paragraph, ' ')) {
        if (!line.empty() && widthOf(line) + kCellPx + widthOf(word) > kLinePx) {
            out += line + '\n';
            line.clear();
        } else if (!line.empty()) {
            line += ' ';
        }
        line += word;
    }
    return out + line;
}

std::string wrappedLines(const std::string& text) {
    std::string out;
    bool first = true;
    for (const std::string& paragraph : split(text, '\n')) {
        if (!first) out += '\n';
        out += wrapped(paragraph);
        first = false;
    }
    return out;
}

}  // namespace

bool boxDrawnWithCoreFonts(const char* display) { return display && *display; }

bool coreFontsMisdraw(const std::string& text) {
    for (size_t at = 0; at < text.size();)
        if (within(kMisdrawn, gfx::nextCp(text, at))) return true;
    return false;
}

std::string messageBoxText(const std::string& own, const std::string& english, bool coreFonts) {
    std::string text = wrappedLines(own);
    if (coreFonts && coreFontsMisdraw(own) && english != own) text += "\n\n" + wrappedLines(english);
    return text;
}

}  // namespace app
