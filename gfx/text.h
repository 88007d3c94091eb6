// Drawing and measuring text: the pixel font or, per string, the font path.
// Texts are UTF-8, placed by their top-left corner; one line is 11 x scale
// logical pixels high; widths are logical pixels.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/canvas.h"

namespace gfx {

int textWidth(const std::string& text, int scale = 1);
void text(Canvas& canvas, int x, int y, const std::string& text, uint32_t colour, int scale = 1);
// The text in shadowColour one step down-right, then in colour on top.
void textShadow(Canvas& canvas, int x, int y, const std::string& text, uint32_t colour, uint32_t shadowColour,
                int scale = 1);
// x is the centre of the text.
void textCentered(Canvas& canvas, int x, int y, const std::string& text, uint32_t colour, int scale = 1);

// The logo: always the pixel font, whatever the language.
int logoWidth(const std::string& text, int scale = 1);
void logoText(Canvas& canvas, int x, int y, const std::string& text, uint32_t colour, int scale = 1);

// True when the pixel font has a glyph for every code point of the text.
bool pixelCoversText(const std::string& text);

// Greedy wrap that breaks only where the script lets a line begin (newlines
// force a break); a piece wider than maxWidth is cut between code points,
// never before a combining mark or a Thai or Lao repetition mark, nor after
// a Thai or Lao leading vowel. A line without letters keeps the direction of
// the text it was cut from (an invisible mark in right-to-left languages).
std::vector<std::string> wrap(const std::string& text, int maxWidth, int scale = 1);

}  // namespace gfx
