// The font-based text path: fonts from the asset folder in a private font
// configuration, texts shaped by Pango in the text language's family and
// size, rendered without anti-aliasing to one bit per device pixel, cached.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "gfx/canvas.h"

namespace gfx {

// Loads the .ttf and .otf files of a folder; false when none loaded (every
// text then uses the pixel font).
bool initFonts(const std::string& folder);
// Back to no fonts at all, as before initFonts (tests).
void closeFonts();
// One line per loaded font, or one line saying that none was found.
std::vector<std::string> fontReport();

// The language whose font settings all text functions use ("en" at start).
void setTextLanguage(const std::string& code);
const std::string& textLanguage();

// True when the pixel font draws the text in the current text language.
bool usePixelFont(const std::string& text);
// Width in logical pixels of the text on the font path.
int pangoWidth(const std::string& text, int scale);
// Draws at device coordinates (2 per logical pixel) relative to the origin.
void pangoTextFine(Canvas& canvas, int X, int Y, const std::string& text, uint32_t colour, int scale);
void pangoText(Canvas& canvas, int x, int y, const std::string& text, uint32_t colour, int scale);

// The lines wrapped from a text keep the text's direction: in a right-to-left
// language, a line without letters cut from a text with letters ("100." at
// the end of a sentence) gets an invisible right-to-left mark, so it is not
// laid out left to right as a text without letters would be.
void keepTextDirection(const std::string& text, std::vector<std::string>& lines);

// For tests and tools: glyphs the loaded fonts lack for this text in the
// current text language (-1 without fonts), and the number of cached texts.
int unknownGlyphs(const std::string& text);
// Each run of the laid-out text with the family of the font that draws it.
std::vector<std::pair<std::string, std::string>> fontRuns(const std::string& text);

// Byte offsets where a line of the text may begin, by the Unicode line
// breaking rules of the text language's script (dictionary word ends for
// Thai, Lao, Khmer and Burmese; Korean only after spaces); works without fonts.
std::vector<size_t> lineStarts(const std::string& text);
size_t textCacheSize();

}  // namespace gfx
