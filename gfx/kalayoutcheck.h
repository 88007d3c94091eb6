// The layout-fit checker's core: cards, items and the texts of one frame on
// a surface of device pixels. It knows nothing of the canvas; the canvas
// hooks in gfx/fitcheck.h feed it. Findings print once per run, per screen.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kalayout {

struct Config {
    int width = 0;          // surface in device pixels
    int height = 0;
    int scale = 1;          // device pixels per canvas pixel; messages are divided by it
    int anchorX = 2;        // an item's anchor point from its left edge
    int anchorY = 3;        // ... and from its top edge
    int sameTextSlack = 2;  // the same label this close in x and y is one text drawn twice
    std::function<void(const std::string&)> sink;  // empty: standard error
};

// A card in device pixels.
struct Rect {
    int x, y, w, h;
};

// A text or icon of this frame: its half-open ink box (not clipped) and its label.
struct Text {
    int x0, y0, x1, y1;
    std::string label;
    bool icon = false;
};

// Another text touched by the one being collected, and how often.
using Hit = std::pair<uint16_t, int>;

void enable(const Config& config);
// Off, and every finding forgotten: a fresh run (tests).
void reset();
bool enabled();
int findings();

void setScreen(const std::string& name);
void beginFrame();
void frame(int x, int y, int w, int h);
void cover(int x, int y, int w, int h);
void item(int x, int y, int w, int h, const char* kind, const std::string& label);

// A text shortened (cut with "..") because it is width wide and only room
// fits; kind is "text" for labels and sentences, "name" for names of things.
void cut(const std::string& label, int width, int room, const char* kind = "text");

// An icon beside texts: its box takes part in the overlap check as a text's
// ink does, so a text running under it is reported, and it under a text.
void icon(int x, int y, int w, int h, const std::string& label);

void textBegin(const std::string& label);
void ink(int x, int y, int w, int h);
void textEnd();

namespace detail {
extern bool gCollect;
}  // namespace detail

}  // namespace kalayout
