// The pixel font's drawing and measuring, the choice of path, and wrapping.
#include "gfx/text.h"

#include "gfx/fitcheck.h"
#include "gfx/font.h"
#include "gfx/textpango.h"

namespace gfx {

namespace {

void pixelText(Canvas& canvas, int x, int y, const std::string& s, uint32_t colour, int scale) {
    int pen = x;
    for (size_t pos = 0; pos < s.size();) {
        const Glyph& g = glyphFor(nextCp(s, pos));
        for (int i = 0; i < 11; ++i) {
            const uint8_t bits = g.rows[i];
            if (bits == 0) continue;
            for (int j = 0; j < g.advance; ++j) {
                if (!(bits & (1u << j))) continue;
                if (scale == 1)
                    canvas.pset(pen + j, y + i, colour);
                else
                    canvas.fill(pen + j * scale, y + i * scale, scale, scale, colour);
            }
        }
        pen += (g.advance + 1) * scale;
    }
}

int pixelWidth(const std::string& s, int scale) {
    if (s.empty()) return 0;
    int sum = 0, n = 0;
    for (size_t pos = 0; pos < s.size(); ++n) sum += glyphFor(nextCp(s, pos)).advance;
    return scale * (sum + n - 1);
}

// For the fit checker: the text as an item of itemW logical pixels, then
// the start of collecting its ink.
void reportText(const Canvas& canvas, int x, int y, const std::string& s, int itemW, int scale) {
    fitItem(canvas, x, y, itemW, 8 * scale, "text", s);
    inkBegin(s);
}

// Marks that attach to the letter before them. Thai and Lao leading vowels
// (U+0E40-U+0E44, U+0EC0-U+0EC4) stand before their consonant and are not marks.
bool isCombining(uint32_t cp) {
    if (cp >= 0x300 && cp <= 0x36F) return true;
    if (cp >= 0x900 && cp <= 0xDFF) return (cp & 0x7F) >= 0x3E;
    if (cp >= 0xE31 && cp <= 0xE4E) return cp < 0xE40 || cp > 0xE44;
    if (cp >= 0xEB1 && cp <= 0xECD) return cp < 0xEC0 || cp > 0xEC4;
    if (cp >= 0x102B && cp <= 0x103E) return true;
    if (cp >= 0x17B6 && cp <= 0x17D3) return true;
    return cp == 0x200C || cp == 0x200D;
}

// Besides marks, the Thai and Lao repetition marks never begin a line.
bool neverBeginsLine(uint32_t cp) { return isCombining(cp) || cp == 0xE46 || cp == 0xEC6; }

bool isLeadingVowel(uint32_t cp) { return (cp >= 0xE40 && cp <= 0xE44) || (cp >= 0xEC0 && cp <= 0xEC4); }

// Length of a well-formed-looking sequence starting with lead byte b, 0 when
// b cannot start one.
size_t leadLength(unsigned char b) {
    if (b < 0x80) return 1;
    if ((b & 0xE0) == 0xC0) return 2;
    if ((b & 0xF0) == 0xE0) return 3;
    if ((b & 0xF8) == 0xF0) return 4;
    return 0;
}

// Where a too-wide line is cut: after the longest fitting prefix, but never
// before the end of the first code point, never in front of a mark or a
// repetition mark and never right after a leading vowel, which belongs to the
// letter after it.
size_t cutPoint(const std::string& line, int maxWidth, int scale) {
    size_t pos = 0;
    nextCp(line, pos);
    const size_t first = pos;
    size_t p = pos, before = 0;
    while (pos < line.size()) {
        const size_t at = pos;
        nextCp(line, pos);
        if (textWidth(line.substr(0, pos), scale) > maxWidth) break;
        before = at;
        p = pos;
    }
    size_t q = before;
    if (isLeadingVowel(nextCp(line, q))) {
        if (p > first)
            p = before;
        else if (p < line.size())
            nextCp(line, p);  // the vowel alone would fill the line: its consonant comes along
    }
    while (p < line.size()) {
        size_t q = p;
        if (!neverBeginsLine(nextCp(line, q))) break;
        p = q;
    }
    return p;
}

bool singleCodePoint(const std::string& s) {
    size_t pos = 0;
    nextCp(s, pos);
    return pos >= s.size();
}

std::string trimRight(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Leading and trailing spaces dropped, runs of spaces made one.
std::string squeezeSpaces(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += c;
    }
    return trimRight(std::move(out));
}

// Greedy filling of one paragraph (no newline), breaking only where the
// script lets a line begin; a piece wider than a line is cut.
struct Wrapper {
    int maxWidth;
    int scale;
    std::vector<std::string>& out;
    std::string line;

    int width(const std::string& s) const { return textWidth(trimRight(s), scale); }

    void add(const std::string& piece) {
        std::string candidate = line + piece;
        if (!trimRight(line).empty() && width(candidate) > maxWidth) {
            out.push_back(trimRight(line));
            line = piece;
        } else {
            line = std::move(candidate);
        }
        cutLongLine();
    }

    void cutLongLine() {
        while (width(line) > maxWidth && !singleCodePoint(trimRight(line))) {
            size_t p = cutPoint(line, maxWidth, scale);
            out.push_back(trimRight(line.substr(0, p)));
            line.erase(0, p);
        }
    }

    void paragraph(const std::string& text) {
        const std::string s = squeezeSpaces(text);
        size_t from = 0;
        for (size_t start : lineStarts(s)) {
            add(s.substr(from, start - from));
            from = start;
        }
        if (from < s.size()) add(s.substr(from));
        if (!trimRight(line).empty()) out.push_back(trimRight(line));
        line.clear();
    }
};

}  // namespace

int textWidth(const std::string& s, int scale) {
    if (!usePixelFont(s)) return pangoWidth(s, scale);
    return pixelWidth(s, scale);
}

void text(Canvas& canvas, int x, int y, const std::string& s, uint32_t colour, int scale) {
    if (s.empty()) return;
    if (gFitCheck) reportText(canvas, x, y, s, textWidth(s, scale), scale);
    if (usePixelFont(s))
        pixelText(canvas, x, y, s, colour, scale);
    else
        pangoText(canvas, x, y, s, colour, scale);
    inkEnd();
}

void textShadow(Canvas& canvas, int x, int y, const std::string& s, uint32_t colour, uint32_t shadowColour,
                int scale) {
    if (s.empty()) return;
    // Shadow and text are one text for the fit checker.
    if (gFitCheck) reportText(canvas, x, y, s, textWidth(s, scale) + scale, scale);
    if (usePixelFont(s)) {
        pixelText(canvas, x + scale, y + scale, s, shadowColour, scale);
        pixelText(canvas, x, y, s, colour, scale);
    } else {
        pangoTextFine(canvas, 2 * x + scale, 2 * y + scale, s, shadowColour, scale);
        pangoTextFine(canvas, 2 * x, 2 * y, s, colour, scale);
    }
    inkEnd();
}

void textCentered(Canvas& canvas, int x, int y, const std::string& s, uint32_t colour, int scale) {
    const int tw = textWidth(s, scale);
    if (s.empty()) return;
    text(canvas, x - tw / 2, y, s, colour, scale);
}

int logoWidth(const std::string& s, int scale) { return pixelWidth(s, scale); }

void logoText(Canvas& canvas, int x, int y, const std::string& s, uint32_t colour, int scale) {
    if (!s.empty()) pixelText(canvas, x, y, s, colour, scale);
}

bool pixelCoversText(const std::string& s) {
    for (size_t pos = 0; pos < s.size();) {
        const size_t len = leadLength(static_cast<unsigned char>(s[pos]));
        if (len == 0 || pos + len > s.size()) {
            ++pos;
            continue;
        }
        const uint32_t cp = nextCp(s, pos);
        if (!findGlyph(cp)) return false;
    }
    return true;
}

std::vector<std::string> wrap(const std::string& s, int maxWidth, int scale) {
    std::vector<std::string> out;
    Wrapper w{maxWidth, scale, out, {}};
    for (size_t from = 0;;) {
        const size_t nl = s.find('\n', from);
        const size_t before = out.size();
        w.paragraph(s.substr(from, nl == std::string::npos ? std::string::npos : nl - from));
        if (nl == std::string::npos) break;
        // A newline always ends a line, an empty one too.
        if (out.size() == before) out.emplace_back();
        from = nl + 1;
    }
    keepTextDirection(s, out);
    return out;
}

}  // namespace gfx
