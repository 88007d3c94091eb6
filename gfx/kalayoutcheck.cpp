// The layout-fit checker: items checked against the innermost card that
// holds them, an owner map of which text painted which device pixel, and
// findings reported once per run.
#include "gfx/kalayoutcheck.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace kalayout {

namespace detail {
// True only between an accepted textBegin and its textEnd; ink is dropped while it is false.
bool gCollect = false;
std::string gLabel;
// Owner id of the text being collected: one more than its index in gTexts, so 0 in the owner map
// means no text.
uint16_t gCur = 0;
// One pair for each other owner met while painting, holding its id and the number of neighbourhood
// touches counted.
std::vector<Hit> gHits;
bool gIcon = false;
// The ink box starts inverted, so the first growInkBox call sets it outright. A text that never
// inks keeps x0 > x1 and is skipped in textEnd.
int gIx0 = 1 << 30, gIy0 = 1 << 30, gIx1 = -(1 << 30), gIy1 = -(1 << 30);
}  // namespace detail

namespace {

using namespace detail;

// Owner ids are 16 bits; one short of the top keeps room for every id.
constexpr size_t kMaxTexts = 65000;

bool gOn = false;
Config gCfg;
std::string gScreen;
std::vector<Rect> gFrames;
std::vector<Text> gTexts;
// One owner id per surface pixel, width × height entries, row by row; only enable reallocates it.
std::vector<uint16_t> gOwner;
// Keys of findings already reported, screen name first. beginFrame leaves this set alone, so a
// finding repeats only after reset.
std::set<std::string> gSeen;
int gFound = 0;

// A scale below 2 counts as 1, so message values are divided only when the surface is scaled up.
int divisor() { return gCfg.scale < 2 ? 1 : gCfg.scale; }
// Rounds positive values up and others toward zero, e.g. divUp(5, 2) = 3 and divUp(-5, 2) = -2.
int divUp(int v, int s) { return v > 0 ? (v + s - 1) / s : v / s; }

int clampInt(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

// A finding whose key was already seen for this screen is dropped without counting. Otherwise it
// counts once and goes to the sink, or to stderr when no sink is set.
void report(const std::string& key, const char* message) {
    std::string full = gScreen + "|" + key;
    if (!gSeen.insert(std::move(full)).second) return;
    ++gFound;
    if (gCfg.sink)
        gCfg.sink(message);
    else
        std::fprintf(stderr, "%s\n", message);
}

// The surface part of a rectangle; false when nothing of it lies on the surface.
bool clip(int x, int y, int w, int h, int& x0, int& y0, int& x1, int& y1) {
    // The sums run in long long, so an x + w past INT_MAX clamps instead of wrapping.
    x0 = clampInt(std::max<long long>(0, x));
    y0 = clampInt(std::max<long long>(0, y));
    x1 = clampInt(std::min<long long>(gCfg.width, static_cast<long long>(x) + w));
    y1 = clampInt(std::min<long long>(gCfg.height, static_cast<long long>(y) + h));
    return x0 < x1 && y0 < y1;
}

// ---- Item check ----------------------------------------------------------

// The most recently recorded card that holds the point, or none.
const Rect* cardAt(int ax, int ay) {
    for (auto it = gFrames.rbegin(); it != gFrames.rend(); ++it) {
        const Rect& r = *it;
        if (r.x <= ax && ax < static_cast<long long>(r.x) + r.w && r.y <= ay && ay < static_cast<long long>(r.y) + r.h)
            return &r;
    }
    return nullptr;
}

// The largest distance by which any edge passes the card. An item at x 10 with w 30 on a card at x
// 0 with w 35 gives 40 - 35 = 5, while an item fully inside gives zero or less.
long long overhang(int x, int y, int w, int h, const Rect& c) {
    return std::max({static_cast<long long>(x) + w - (static_cast<long long>(c.x) + c.w),
                     static_cast<long long>(c.x) - x, static_cast<long long>(c.y) - y,
                     static_cast<long long>(y) + h - (static_cast<long long>(c.y) + c.h)});
}

void reportItem(int x, int y, int w, int h, const char* kind, const std::string& label, const Rect& c, int over) {
    const int s = divisor();
    char msg[640];
    std::snprintf(msg, sizeof msg, "FITCHECK %s %s \"%s\" sticks out %d: item %d,%d %dx%d card %d,%d %dx%d",
                  gScreen.c_str(), kind, label.c_str(), divUp(over, s), x / s, y / s, w / s, h / s, c.x / s,
                  c.y / s, c.w / s, c.h / s);
    // The key leaves out the position, so the same kind and label on a card of the same size
    // reports once per screen.
    report(std::string(kind) + "|" + label + "|" + std::to_string(c.w) + "x" + std::to_string(c.h), msg);
}

// ---- Text collection -----------------------------------------------------

void addHit(uint16_t owner) {
    // Each owner keeps one pair, and repeated touches raise its count.
    for (Hit& h : gHits)
        if (h.first == owner) {
            ++h.second;
            return;
        }
    gHits.emplace_back(owner, 1);
}

// Grows the box with the unclipped rectangle, so ink off the surface still widens the reported
// box.
void growInkBox(int x, int y, int w, int h) {
    gIx0 = std::min(gIx0, x);
    gIy0 = std::min(gIy0, y);
    gIx1 = std::max(gIx1, clampInt(static_cast<long long>(x) + w));
    gIy1 = std::max(gIy1, clampInt(static_cast<long long>(y) + h));
}

// Counts the other texts' pixels around (px, py), itself included, then takes the pixel.
void paintPixel(int px, int py) {
    const int W = gCfg.width, H = gCfg.height;
    // Scans the 3 × 3 neighbourhood clipped to the surface, so touching pixels count as well as
    // overlapping ones. One foreign pixel can be counted by up to nine of this text's pixels.
    for (int ny = std::max(0, py - 1); ny <= std::min(H - 1, py + 1); ++ny) {
        const uint16_t* row = gOwner.data() + static_cast<size_t>(ny) * W;
        for (int nx = std::max(0, px - 1); nx <= std::min(W - 1, px + 1); ++nx) {
            const uint16_t o = row[nx];
            if (o != 0 && o != gCur) addHit(o);
        }
    }
    // The later text takes the pixel, so each pixel keeps only its last owner.
    gOwner[static_cast<size_t>(py) * W + px] = gCur;
}

// Two boxes this close with one label are the same text drawn twice.
bool sameText(const Text& a, const Text& b) {
    return a.label == b.label && std::abs(static_cast<long long>(a.x0) - b.x0) <= gCfg.sameTextSlack &&
           std::abs(static_cast<long long>(a.y0) - b.y0) <= gCfg.sameTextSlack;
}

void reportOverlap(const Text& t, const Text& other, int count) {
    const int s = divisor();
    char msg[900];
    std::snprintf(msg, sizeof msg,
                  "FITCHECK %s %s \"%s\" overlaps \"%s\" (%d pixels touched): ink %d,%d %dx%d against %d,%d %dx%d",
                  gScreen.c_str(), t.icon ? "icon" : "text", t.label.c_str(), other.label.c_str(), count, t.x0 / s, t.y0 / s,
                  divUp(t.x1 - t.x0, s), divUp(t.y1 - t.y0, s), other.x0 / s, other.y0 / s,
                  divUp(other.x1 - other.x0, s), divUp(other.y1 - other.y0, s));
    report("over|" + t.label + "|" + other.label, msg);
}

}  // namespace

void enable(const Config& config) {
    gCfg = config;
    // A surface of at least 1 × 1 turns the checker on with an all-zero owner map. Anything
    // smaller turns it off, frees the map and stops any collection.
    if (gCfg.width >= 1 && gCfg.height >= 1) {
        gOn = true;
        gOwner.assign(static_cast<size_t>(gCfg.width) * gCfg.height, 0);
    } else {
        gOn = false;
        gOwner.clear();
        gOwner.shrink_to_fit();
        gCollect = false;
    }
}

void reset() {
    // Reapplies a default Config, then clears the screen name, the per-frame lists, the seen keys,
    // the count and the collection state.
    enable(Config{});
    gScreen.clear();
    gFrames.clear();
    gTexts.clear();
    gSeen.clear();
    gFound = 0;
    gHits.clear();
    gLabel.clear();
    gIcon = false;
}

bool enabled() { return gOn; }
int findings() { return gFound; }

void setScreen(const std::string& name) { gScreen = name; }

void beginFrame() {
    if (!gOn) return;
    // Only per-frame state is cleared here; gSeen and gFound carry over between frames.
    gFrames.clear();
    gTexts.clear();
    std::fill(gOwner.begin(), gOwner.end(), 0);
    gCollect = false;
}

void frame(int x, int y, int w, int h) {
    // Cards with no area are ignored, so they never hold an item.
    if (!gOn || w <= 0 || h <= 0) return;
    gFrames.push_back(Rect{x, y, w, h});
}

// Clears ownership under an opaque cover, so text hidden beneath it is not counted against text
// painted later.
void cover(int x, int y, int w, int h) {
    if (!gOn) return;
    int x0, y0, x1, y1;
    if (!clip(x, y, w, h, x0, y0, x1, y1)) return;
    for (int py = y0; py < y1; ++py) {
        uint16_t* row = gOwner.data() + static_cast<size_t>(py) * gCfg.width;
        std::fill(row + x0, row + x1, 0);
    }
}

void item(int x, int y, int w, int h, const char* kind, const std::string& label) {
    if (!gOn || gFrames.empty() || w <= 0 || h <= 0) return;
    // The anchor sits anchorX, anchorY inside the item but never past its last pixel: anchorX 4 on
    // a 3-wide item gives x + 2.
    const int ax = clampInt(static_cast<long long>(x) + std::min(gCfg.anchorX, w - 1));
    const int ay = clampInt(static_cast<long long>(y) + std::min(gCfg.anchorY, h - 1));
    const Rect* card = cardAt(ax, ay);
    if (!card) return;
    // Only a positive overhang is reported, measured against the card found at the anchor rather
    // than any card the item crosses.
    const long long over = overhang(x, y, w, h, *card);
    if (over <= 0) return;
    reportItem(x, y, w, h, kind ? kind : "", label, *card, clampInt(over));
}

void cut(const std::string& label, int width, int room, const char* kind) {
    if (!gOn) return;
    const int s = divisor();
    char msg[640];
    std::snprintf(msg, sizeof msg, "FITCHECK %s %s \"%s\" cut to fit: %d wide, room %d", gScreen.c_str(), kind,
                  label.c_str(), divUp(width, s), room / s);
    // The room is part of the key, so the same label cut to a different room reports again.
    report("cut|" + label + "|" + std::to_string(room), msg);
}

void icon(int x, int y, int w, int h, const std::string& label) {
    // An icon is not started while a text is collecting, so it never nests inside one.
    if (!gOn || gCollect || w <= 0 || h <= 0) return;
    textBegin(label);
    // textBegin refuses once kMaxTexts texts are stored, which leaves collection off.
    if (!gCollect) return;
    gIcon = true;
    ink(x, y, w, h);
    textEnd();
}

void textBegin(const std::string& label) {
    if (!gOn || gTexts.size() >= kMaxTexts) return;
    gCollect = true;
    gLabel = label;
    // The first text of a frame gets id 1. The cast holds because gTexts.size() stays below
    // kMaxTexts.
    gCur = static_cast<uint16_t>(gTexts.size() + 1);
    gHits.clear();
    gIx0 = gIy0 = 1 << 30;
    gIx1 = gIy1 = -(1 << 30);
}

void ink(int x, int y, int w, int h) {
    // Ink outside a textBegin/textEnd pair is ignored.
    if (!gCollect || w <= 0 || h <= 0) return;
    growInkBox(x, y, w, h);
    int x0, y0, x1, y1;
    if (!clip(x, y, w, h, x0, y0, x1, y1)) return;
    for (int py = y0; py < y1; ++py)
        for (int px = x0; px < x1; ++px) paintPixel(px, py);
}

void textEnd() {
    if (!gCollect) return;
    gCollect = false;
    // The text is stored even when its box is empty, so ids keep matching indices.
    gTexts.push_back(Text{gIx0, gIy0, gIx1, gIy1, gLabel, gIcon});
    gIcon = false;
    const Text& t = gTexts.back();
    // A text with no ink reports nothing.
    if (t.x0 >= t.x1 || t.y0 >= t.y1) return;
    for (const Hit& hit : gHits) {
        if (hit.first >= gTexts.size()) continue;  // only finished texts own pixels
        // Id n sits at index n - 1.
        const Text& other = gTexts[hit.first - 1];
        if (sameText(t, other) || (t.icon && other.icon)) continue;  // icons side by side are a picture
        reportOverlap(t, other, hit.second);
    }
}

}  // namespace kalayout
