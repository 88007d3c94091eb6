// Immediate-mode widgets: the coordinate state the frame loop sets, the hit
// test, the bevelled buttons, the title bar, the short-text helpers, and the
// cards, bubbles, toasts and wallpapers drawn under and over them.
#include "app/ui.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/app.h"
#include "gfx/canvas.h"
#include "gfx/fitcheck.h"
#include "gfx/sprites.h"
#include "gfx/text.h"
#include "gfx/textpango.h"
#include "i18n/i18n.h"
#include "sound/sound.h"

namespace app::ui {

namespace {
// View offset; with the recorded origin it turns the window pointer into local coordinates (mouseX
// + view - origin).
int g_viewOx = 0;
int g_viewOy = 0;
// Mirror of the canvas origin last set by origin/originY, so hit tests need no canvas.
int g_curOx = 0;
int g_curOy = 0;
// When set, takes every button sound in place of sound::play.
SoundSink g_sink = nullptr;

// Alpha is the top byte: a darker row right under a raised button and a fainter one below it.
constexpr uint32_t kShadowNear = 0x642b1d33;
constexpr uint32_t kShadowFar = 0x2d2b1d33;

// The four colours of a bevelled face.
struct Face {
    uint32_t top, base, light, dark;
};
// top and base fill the upper and lower halves of the face, light is the top highlight and dark
// the bottom edge.
constexpr Face kNormal{0xfffff7e8, 0xfff8e9d8, 0xfffff7e8, 0xffd9c4b8};
constexpr Face kHovered{0xffffe6ec, 0xffffd3dc, 0xfffff7e8, 0xfff4a6b8};
constexpr Face kPrimary{0xfffce07a, 0xfff7d154, 0xfffff7e8, 0xffc99a2e};
constexpr Face kPrimaryHovered{0xffffefa6, 0xfffbe27e, 0xfffff7e8, 0xffc99a2e};
constexpr Face kPressedFlat{0xfff4a6b8, 0xfff4a6b8, 0xfffff7e8, 0xfff4a6b8};
constexpr Face kTextDisabled{0xffd7d2dc, 0xffd7d2dc, 0xffe6e2ea, 0xffa8a2b0};
constexpr Face kIconDisabled{0xffd7d2dc, 0xffd7d2dc, 0xfffff7e8, 0xffa8a2b0};

// Swaps the alpha byte, e.g. withAlpha(0xfffff7e8, 0x82) gives 0x82fff7e8.
uint32_t withAlpha(uint32_t colour, uint32_t alpha) { return (colour & 0x00ffffffu) | (alpha << 24); }

void playSound(sound::Sfx effect) {
    if (g_sink)
        g_sink(effect);
    else
        sound::play(effect, 1, 0);
}

// Pointer in the current local coordinates.
int localX(const Input& in) { return in.mouseX + g_viewOx - g_curOx; }
int localY(const Input& in) { return in.mouseY + g_viewOy - g_curOy; }

// The inside splits at v=(h-2)/2: for h=14, rows y+1..y+6 take top and y+7..y+12 take base. Faces
// taller than 11 get a second, fainter highlight row and a 2-px dark bottom. The ink outline
// leaves the corners open and sets an ink dot diagonally inside each, which rounds them.
void bevel(gfx::Canvas& c, int x, int y, int w, int h, const Face& f) {
    const int v = (h - 2) / 2;
    c.fill(x + 1, y + 1, w - 2, v, f.top);
    c.fill(x + 1, y + 1 + v, w - 2, h - 2 - v, f.base);
    c.hline(x + 2, x + w - 3, y + 1, f.light);
    int g = 1;
    if (h > 11) {
        c.hline(x + 3, x + w - 4, y + 2, withAlpha(f.light, 0x82));
        g = 2;
    }
    c.vline(x + 1, y + 2, y + h - 4, withAlpha(f.light, 0x96));
    c.fill(x + 1, y + h - 1 - g, w - 2, g, f.dark);
    c.vline(x + w - 2, y + 2, h > 11 ? y + h - 4 : y + h - 3, withAlpha(f.dark, 0x96));
    c.hline(x + 2, x + w - 3, y, kInk);
    c.hline(x + 2, x + w - 3, y + h - 1, kInk);
    c.vline(x, y + 2, y + h - 3, kInk);
    c.vline(x + w - 1, y + 2, y + h - 3, kInk);
    c.pset(x + 1, y + 1, kInk);
    c.pset(x + w - 2, y + 1, kInk);
    c.pset(x + 1, y + h - 2, kInk);
    c.pset(x + w - 2, y + h - 2, kInk);
}

// The raised look: shadow lines under the unshifted button; the result is
// the face's shift, lifted while hovered and sunk while held.
int raise(gfx::Canvas& c, int x, int y, int w, int h, bool hovered, bool held) {
    // The shadow stays at the unshifted bottom while the face moves; dropping the far row while
    // held makes the button look pressed down.
    c.hline(x + 2, x + w - 3, y + h, kShadowNear);
    if (!held) c.hline(x + 3, x + w - 4, y + h + 1, kShadowFar);
    // Returns -1 (one px up) when hovered, +1 when also held.
    if (!hovered) return 0;
    return held ? 1 : -1;
}

// A slanted band of light that crosses a primary button every 2.8 s.
void shine(gfx::Canvas& c, int x, int y, int w, int h, double t) {
    // The 0.013-per-pixel phase offset makes buttons at different x shine at different moments.
    // The band shows during 0.5 s of each 2.8 s cycle, sweeping from x-6 to x+w+4.
    const double p = std::fmod(0.013 * x + t, 2.8);
    if (p >= 0.5) return;
    const int sx = x - 6 + static_cast<int>((w + 10) * 2 * p);
    auto dot = [&](int col, int row, uint32_t colour) {
        // Keeps dots strictly between x+1 and x+w-2, inside the outline.
        if (x + 1 < col && col < x + w - 2) c.pset(col, row, colour);
    };
    for (int i = 1; i <= h - 4; ++i) {
        // Each row shifts half a pixel left per row down, which slants the band; the middle of the
        // three dots is brighter.
        const int j0 = sx - i / 2;
        dot(j0, y + i, 0x50fff7e8);
        dot(j0 + 1, y + i, 0x96fff7e8);
        dot(j0 + 2, y + i, 0x50fff7e8);
    }
}

void label(gfx::Canvas& c, int x, int y, int w, int h, const std::string& text, uint32_t colour) {
    const int cx = x + w / 2, ty = y + (h - 11) / 2 - 1;
    // Text narrower than w-3 is drawn whole; otherwise fitText cuts it to w-4 and also passes the
    // overflow to gfx::fitCut.
    if (gfx::textWidth(text, 1) < w - 3)
        gfx::textCentered(c, cx, ty, text, colour, 1);
    else
        gfx::textCentered(c, cx, ty, fitText(text, w - 4), colour, 1);
}

// UTF-8 continuation bytes have the form 10xxxxxx.
bool isContinuation(unsigned char b) { return b >= 0x80 && b <= 0xBF; }

// Drops the last whole UTF-8 character.
void popChar(std::string& s) {
    while (!s.empty() && isContinuation(static_cast<unsigned char>(s.back()))) s.pop_back();
    // After the continuation bytes, this removes the lead byte; an ASCII character loses just this
    // one byte, and an empty string is left alone.
    if (!s.empty()) s.pop_back();
}
}  // namespace

void setSoundSink(SoundSink sink) { g_sink = sink; }

// ---- Coordinate state --------------------------------------------------

void resetView() { g_viewOx = g_viewOy = g_curOx = g_curOy = 0; }
void setView(int v) { g_viewOx = v; }
void setViewY(int v) { g_viewOy = v; }
// Records the origin too, so inside() can take it off the pointer.
void origin(gfx::Canvas& c, int ox) {
    c.ox = ox;
    g_curOx = ox;
}
void originY(gfx::Canvas& c, int oy) {
    c.oy = oy;
    g_curOy = oy;
}
int viewOx() { return g_viewOx; }
int viewOy() { return g_viewOy; }
int curOx() { return g_curOx; }
int curOy() { return g_curOy; }

// ---- Hit test and buttons ----------------------------------------------

bool inside(const Input& in, int x, int y, int w, int h) {
    // Half-open: columns x..x+w-1 and rows y..y+h-1 count.
    const int px = localX(in), py = localY(in);
    return x <= px && px < x + w && y <= py && py < y + h;
}

bool button(App& app, gfx::Canvas& c, int x, int y, int w, int h, const std::string& text, bool enabled,
            bool primary) {
    // A disabled button is drawn flat and grey and ignores the pointer: no hover flag, no click.
    if (!enabled) {
        raise(c, x, y, w, h, false, false);
        bevel(c, x, y, w, h, kTextDisabled);
        gfx::fitFrame(c, x, y, w, h);
        label(c, x, y, w, h, text, kGrey);
        return false;
    }
    const bool hovered = inside(app, x, y, w, h);
    // Only ever set to 1 here, never cleared.
    if (hovered) app.hover = 1;
    const Face& face = primary ? (hovered ? kPrimaryHovered : kPrimary) : (hovered ? kHovered : kNormal);
    // held requires hovered, so the face sinks only while the pointer stays over the button.
    const int ys = y + raise(c, x, y, w, h, hovered, hovered && app.down);
    bevel(c, x, ys, w, h, face);
    gfx::fitFrame(c, x, ys, w, h);
    // Primary buttons 24 px wide or less get no shine.
    if (primary && w > 24) shine(c, x, ys, w, h, app.t);
    label(c, x, ys, w, h, text, kInk);
    // Only a click landing inside this frame counts; the click sound plays then.
    if (!(hovered && app.clicked)) return false;
    playSound(sound::Sfx::Click);
    return true;
}

bool iconButton(App& app, gfx::Canvas& c, int x, int y, int w, int h, gfx::Icon icon, bool enabled, bool blink,
                bool flat) {
    // A disabled icon button is never hovered, so it never sets app.hover or returns true.
    const bool hovered = enabled && inside(app, x, y, w, h);
    if (hovered) app.hover = 1;
    const bool held = hovered && app.down;
    // Blink shows the primary face for 0.4 s of every 0.8 s.
    const bool blinkOn = blink && std::fmod(app.t, 0.8) < 0.4;

    // Checked in order: disabled, a flat button being held, blink, hover, else normal. A flat
    // button never rises or casts a shadow.
    const Face& face = !enabled        ? kIconDisabled
                       : flat && held  ? kPressedFlat
                       : blinkOn       ? kPrimary
                       : hovered       ? kHovered
                                       : kNormal;
    const int ys = flat ? y : y + raise(c, x, y, w, h, hovered, held);
    bevel(c, x, ys, w, h, face);

    const gfx::Sprite& s = gfx::icon(icon);
    // On buttons taller than 13 the icon sits one pixel above centre.
    const int d = h > 13 ? 1 : 0;
    const int px = x + (w - s.w) / 2;
    const int py = ys + (h - s.h) / 2 - d;
    if (!enabled) {
        gfx::blitTinted(c, s, px, py, kGrey, false, 1);
        return false;
    }
    // The icon lifts a pixel while blinking on, and bobs while hovered but not held (up for 0.25 s
    // of every 0.5 s).
    const int lift = blinkOn || (hovered && !held && std::fmod(app.t, 0.5) < 0.25) ? 1 : 0;
    gfx::blit(c, s, px, py - lift, false, 1);
    if (!(hovered && app.clicked)) return false;
    playSound(sound::Sfx::Click);
    return true;
}

// A 320×16 purple bar with a lighter top band, a darker bottom band, an ink line and two fading
// shadow rows under it, the title at x=24 and a back button at 3,1. Returns true when that button
// is clicked or app.hit(Key::Back) reports the key; the back sound then plays on top of the
// button's own click sound.
bool header(App& app, gfx::Canvas& c, const std::string& title) {
    c.fill(0, 0, 320, 16, 0xff6a4596);
    c.fill(0, 0, 320, 2, 0xff7c54ac);
    c.fill(0, 2, 320, 3, 0xff7049a0);
    c.fill(0, 13, 320, 3, 0xff5e3c88);
    c.hline(0, 319, 16, kInk);
    c.hline(0, 319, 17, 0x242b1d33);
    c.hline(0, 319, 18, 0x0e2b1d33);
    gfx::textShadow(c, 24, 3, title, kLight, kInk, 1);
    const bool clicked = iconButton(app, c, 3, 1, 16, 14, gfx::Icon::Back, true, false, false);
    if (!clicked && !app.hit(Key::Back)) return false;
    playSound(sound::Sfx::Back);
    return true;
}

// ---- Sell amounts ------------------------------------------------------

namespace {
// One candidate button of the sell row.
struct B {
    // width is the label width plus 8 px of padding.
    int amount;
    std::string label;
    int width;
};

std::vector<B> sellCandidates(int have, const std::string& allText) {
    // The all button comes first with the whole amount; then 1, 100, 10 and 25, in that order,
    // each only if strictly below have. So have=10 gives all and 1, and have=1 gives only all.
    // This order is also the priority sellFitting keeps: 100 is tried before 10 and 25.
    std::vector<B> out{{have, allText, 0}};
    for (int n : {1, 100, 10, 25})
        if (n < have) out.push_back({n, std::to_string(n), 0});
    for (B& b : out) b.width = gfx::textWidth(b.label, 1) + 8;
    return out;
}

// Takes candidates in order while they fit; later ones are still tried
// after one is skipped. total becomes the width of the row.
std::vector<B> sellFitting(const std::vector<B>& all, int xLeft, int xRight, int& total) {
    std::vector<B> taken;
    total = 0;
    for (const B& b : all) {
        const int gap = taken.empty() ? 0 : 2;
        // A candidate is skipped if the row would then start left of xLeft. E.g. 60 px and widths
        // 30, 13, 23 take the first two (30+2+13=45) and skip the third (45+2+23=70).
        if (xRight - (total + b.width + gap) < xLeft) continue;
        taken.push_back(b);
        total += b.width + gap;
    }
    return taken;
}
}  // namespace

// Returns 0 when have<1 or no button fits.
int sellAmounts(App& app, gfx::Canvas& c, int xLeft, int xRight, int y, int have) {
    if (have < 1) return 0;
    const std::string allText = i18n::T("shop.sell_all");
    int total = 0;
    std::vector<B> row = sellFitting(sellCandidates(have, allText), xLeft, xRight, total);
    if (row.empty()) return 0;
    // The kept buttons are ordered by amount ascending, with all last, so all ends up at the right
    // end.
    std::stable_sort(row.begin(), row.end(), [&](const B& a, const B& b) {
        const bool aAll = a.label == allText, bAll = b.label == allText;
        if (aAll != bAll) return bAll;
        return a.amount < b.amount;
    });

    int result = 0;
    // The row is right-aligned on xRight, with 2 px gaps and a fixed 13-px height.
    int bx = xRight - total;
    for (const B& b : row) {
        const bool hovered = inside(app, bx, y, b.width, 13);
        if (hovered) app.hover = 1;
        const int ys = y + raise(c, bx, y, b.width, 13, hovered, hovered && app.down);
        bevel(c, bx, ys, b.width, 13, hovered ? kHovered : kNormal);
        gfx::fitFrame(c, bx, ys, b.width, 13);
        label(c, bx, ys, b.width, 13, b.label, kInk);
        // The buttons never overlap, so at most one can take the click; the sound plays once.
        if (hovered && app.clicked) result = b.amount;
        bx += b.width + 2;
    }
    if (result != 0) playSound(sound::Sfx::Click);
    return result;
}

// ---- Counters and short texts ------------------------------------------

void hearts(gfx::Canvas& c, int x, int y, double value) {
    // Above 100 gives five hearts; from 0 to 100, one heart per started 20, with 0.01 of slack so
    // exact multiples don't round up. So 40 gives ceil(1.99)=2, 41 gives 3, 0 gives 0, and any
    // negative value none.
    int full = 0;
    if (value > 100)
        full = 5;
    else if (value >= 0)  // also keeps NaN at no heart
        full = static_cast<int>(std::ceil(value / 20 - 0.01));
    for (int i = 0; i < 5; ++i)
        gfx::blit(c, gfx::icon(i < full ? gfx::Icon::HeartSmall : gfx::Icon::HeartEmpty), x + 8 * i, y);
    // The 39×6 fit box spans the five hearts drawn 8 px apart.
    gfx::fitIcon(c, x, y, 39, 6, "hearts");
}

void coins(gfx::Canvas& c, int x, int y, int n, uint32_t colour) {
    gfx::blit(c, gfx::icon(gfx::Icon::Coin), x, y);
    // Up to 999999 the number shows in full, above that in short form, e.g. 1500000 gives "1,5M".
    const std::string s = n <= 999999 ? std::to_string(n) : amount(n);
    // Ink text has no shadow; any other colour gets an ink shadow.
    if (colour == kInk)
        gfx::text(c, x + 10, y - 1, s, colour, 1);
    else
        gfx::textShadow(c, x + 10, y - 1, s, colour, kInk, 1);
}

namespace {
// The text cut with ".." to maxWidth, without telling the fit checker.
std::string shorten(const std::string& text, int maxWidth) {
    // Drops whole UTF-8 characters from the end until the text plus ".." fits, and trims trailing
    // spaces before the dots. If nothing fits it returns ".." alone, which may still overflow.
    if (gfx::textWidth(text, 1) <= maxWidth) return text;
    std::string s = text;
    while (!s.empty()) {
        if (gfx::textWidth(s + "..", 1) <= maxWidth) {
            while (!s.empty() && s.back() == ' ') s.pop_back();
            return s + "..";
        }
        popChar(s);
    }
    return "..";
}
}  // namespace

std::string fitText(const std::string& text, int maxWidth) {
    const int width = gfx::textWidth(text, 1);
    if (width <= maxWidth) return text;
    // Passes the full width and the limit to the fit checker before cutting; fitName does the same
    // with the "name" tag.
    gfx::fitCut(text, width, maxWidth);
    return shorten(text, maxWidth);
}

std::string fitName(const std::string& text, int maxWidth) {
    const int width = gfx::textWidth(text, 1);
    if (width <= maxWidth) return text;
    gfx::fitCut(text, width, maxWidth, "name");
    return shorten(text, maxWidth);
}

// n=0 gives no lines, and a name that fits gives one line. Beyond n wrapped lines, everything from
// line n on is joined with spaces and shortened into the last kept line: wrapping to a, b, c with
// n=2 gives a and shorten("b c").
std::vector<std::string> nameLines(const std::string& name, int maxWidth, size_t n) {
    if (n == 0) return {};
    if (gfx::textWidth(name, 1) <= maxWidth) return {name};
    std::vector<std::string> lines = gfx::wrap(name, maxWidth, 1);
    if (lines.size() <= n) return lines;
    std::string rest = lines[n - 1];
    for (size_t i = n; i < lines.size(); ++i) rest += " " + lines[i];
    lines.resize(n);
    gfx::fitCut(name, gfx::textWidth(name, 1), maxWidth, "name");
    lines.back() = shorten(rest, maxWidth);
    return lines;
}

// n=0 empties the lines; n at or above their count leaves them unchanged. Only lines n-1 and n are
// joined; later ones are dropped.
void keepLines(std::vector<std::string>& lines, size_t n, int maxWidth) {
    if (lines.size() <= n || n == 0) {
        if (n == 0) lines.clear();
        return;
    }
    // The first word that no longer fits forces the "..".
    const std::string last = lines[n - 1] + " " + lines[n];
    lines.resize(n);
    lines.back() = fitText(last, maxWidth);
}

std::string dropLastChar(const std::string& s) {
    // Scans back from the last byte to the start of the final UTF-8 character and cuts there: "ab"
    // gives "a". Byte 0 is never checked, so a single character, or a string whose last lead byte
    // is at 0, gives an empty string.
    for (size_t i = s.size(); i-- > 1;)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return s.substr(0, i);
    return std::string();
}

std::string oneLineName(std::string name) {
    // German only. A hyphen is dropped when an ASCII lowercase letter or the UTF-8 lead byte 0xC3
    // follows it: "Blumen-topf" becomes "Blumentopf". "Blumen-Topf" and a trailing hyphen stay as
    // they are.
    if (i18n::effectiveLanguage() != "de") return name;
    std::string out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '-' && i + 1 < name.size()) {
            const unsigned char next = static_cast<unsigned char>(name[i + 1]);
            if ((next >= 'a' && next <= 'z') || next == 0xC3) continue;
        }
        out += name[i];
    }
    return out;
}

// Below 1000 the number is exact, negatives included. Below 10 units it shows one truncated
// decimal after a comma: 1234 gives t=12, "1,2k", and 9999 gives "9,9k". Above that, whole units
// ("10k".."999k"), then millions capped at 999, so 5000000000 gives "999M".
std::string amount(int64_t n) {
    if (n < 1000) return std::to_string(n);
    const int64_t divisor = n < 1000000 ? 1000 : 1000000;
    const char* unit = n < 1000000 ? "k" : "M";
    if (n < 10 * divisor) {
        const int64_t t = 10 * n / divisor;
        return std::to_string(t / 10) + "," + std::to_string(t % 10) + unit;
    }
    return std::to_string(std::min<int64_t>(n / divisor, 999)) + unit;
}

// ---- Panels, bubbles and toasts ----------------------------------------

void panel(gfx::Canvas& c, int x, int y, int w, int h, uint32_t fill) {
    gfx::fitFrame(c, x, y, w, h);
    // The cover is reported only for an opaque fill (alpha 0xff).
    if ((fill >> 24) == 0xff) gfx::fitCover(c, x, y, w, h);
    // Two shadow layers, offset 2 and 3 px down-right, lie under the fill; the inner corner dots
    // and edge shading need w and h above 7.
    c.fill(x + 3, y + 3, w - 2, h - 2, 0x282b1d33);
    c.fill(x + 2, y + 2, w - 1, h - 1, 0x462b1d33);
    c.fill(x + 1, y + 1, w - 2, h - 2, fill);
    c.hline(x + 2, x + w - 3, y, kInk);
    c.hline(x + 2, x + w - 3, y + h - 1, kInk);
    c.vline(x, y + 2, y + h - 3, kInk);
    c.vline(x + w - 1, y + 2, y + h - 3, kInk);
    if (w > 7 && h > 7) {
        c.pset(x + 1, y + 1, kInk);
        c.pset(x + w - 2, y + 1, kInk);
        c.pset(x + 1, y + h - 2, kInk);
        c.pset(x + w - 2, y + h - 2, kInk);
        c.hline(x + 2, x + w - 3, y + h - 2, 0x222b1d33);
        c.vline(x + w - 2, y + 2, y + h - 3, 0x162b1d33);
    }
    c.hline(x + 2, x + w - 3, y + 1, kLight);
}

namespace {
// A bubble's text wrapped into lines, kept while the same text shows in the
// same language: a toast or a speech stays up for many frames, and wrapping
// it anew each frame would allocate every frame.
struct WrappedText {
    // text, language and width are the key; lines and widest follow from them.
    std::string text, language;
    int width = 0;
    std::vector<std::string> lines;
    int widest = 0;
};

// Four slots, reused round-robin: each miss overwrites the next slot in turn, so a returned
// reference stays valid only until four more misses.
const WrappedText& wrapped(const std::string& text, int width) {
    // A few at once: the toast, the pet's speech and a talking visitor.
    static WrappedText cache[4];
    static size_t next = 0;
    const std::string& language = gfx::textLanguage();
    for (const WrappedText& w : cache)
        if (w.text == text && w.language == language && w.width == width) return w;
    WrappedText& w = cache[next];
    next = (next + 1) % std::size(cache);
    w.text = text;
    w.language = language;
    w.width = width;
    w.lines = gfx::wrap(text, width, 1);
    w.widest = 0;
    for (const std::string& line : w.lines) w.widest = std::max(w.widest, gfx::textWidth(line, 1));
    return w;
}
}  // namespace

void bubble(gfx::Canvas& c, int x, int y, const std::string& text, int wrapWidth) {
    const WrappedText& w = wrapped(text, wrapWidth);
    const std::vector<std::string>& lines = w.lines;
    const int widest = w.widest;
    // The box is 10 px wider than the widest line, with 10 px per line plus 6.
    const int bw = 10 + widest;
    const int bh = 10 * static_cast<int>(lines.size()) + 6;
    // Inside x 2..318; the left edge wins for a box too wide for both.
    int left = x - bw / 2;
    // E.g. bw=100 at x=300: left=250, limited to 318-100=218.
    left = left <= 1 ? 2 : std::max(2, std::min(left, 318 - bw));
    // The box bottom sits 4 px above y, leaving room for the tail, whose ink tip is at y-2.
    const int top = y - bh - 4;
    panel(c, left, top, bw, bh, kLight);
    // The tail's first row opens the panel's bottom outline.
    c.hline(x - 3, x + 3, y - 5, kLight);
    c.hline(x - 2, x + 2, y - 4, kLight);
    c.hline(x - 1, x + 1, y - 3, kLight);
    // The tip dot and the two dots beside the tail's top row close the outline around it.
    c.pset(x, y - 2, kInk);
    c.pset(x - 4, y - 5, kInk);
    c.pset(x + 4, y - 5, kInk);
    for (size_t i = 0; i < lines.size(); ++i)
        gfx::textCentered(c, left + bw / 2, top + 2 + 10 * static_cast<int>(i), lines[i], kInk, 1);
}

namespace {
// Vertical offset of the toast: drops in from above with a small dip, rises
// during its last 0.12 s.
int toastOffset(double t, double start, double until) {
    // Over the first 0.14 s, f goes 0 to 1 and the offset eases from -7 to 0 (at t=start+0.07,
    // -lround(1.75)=-2). It then sits one px low until f=1.6, about 0.22 s, and returns to 0. In
    // the last 0.12 s the rise to -5 overrides all of this.
    const double f = std::max(0.0, (t - start) / 0.14);
    int off = 0;
    if (f < 1)
        off = -static_cast<int>(std::lround(7 * (1 - f) * (1 - f)));
    else if (f < 1.6)
        off = 1;
    const double e = (until - t) / 0.12;
    if (e < 1) off = -static_cast<int>(std::lround(5 * (1 - e)));
    return off;
}
}  // namespace

void toast(App& app, gfx::Canvas& c, int x, int y, int wrapWidth) {
    // An empty or expired toast draws nothing.
    if (app.toast.empty() || app.t >= app.toastUntil) return;
    bubble(c, x, y + toastOffset(app.t, app.toastStart, app.toastUntil), app.toast, wrapWidth);
}

void toastFromTop(App& app, gfx::Canvas& c, int x, int top, int wrapWidth) {
    if (app.toast.empty() || app.t >= app.toastUntil) return;
    const int lines = static_cast<int>(wrapped(app.toast, wrapWidth).lines.size());
    // The bubble is 10 px per line plus 6 high and sits 4 px above its point, so top+10*lines+10
    // puts its top edge at top (before the drop-in offset).
    toast(app, c, x, top + 10 * lines + 10, wrapWidth);
}

Grid grid(const gfx::Canvas& c, int y, int rows, int cellH, int gapY, int minCellW, int minCols, int maxCols) {
    // The width is the canvas less 16 px of margin, widened to fit minCols cells. The column count
    // is what fits with 6-px gaps, held to minCols..maxCols. E.g. c.w=320, minCellW=60: width 304,
    // fit 310/66=4, cellW (304-18)/4=71, rest 2, so x=9-ox.
    const int width = std::max(c.w - 16, minCellW * minCols);
    const int fit = (width + 6) / std::max(1, minCellW + 6);
    // At least one column, so that nonsense arguments cannot divide by zero.
    const int cols = std::max(1, fit < minCols ? minCols : std::min(fit, maxCols));
    const int cellW = (width - 6 * (cols - 1)) / cols;
    const int rest = width - cols * cellW - 6 * (cols - 1);
    return Grid{8 - c.ox + rest / 2, y, cols, rows, cellW, cellH, 6, gapY};
}

// ---- Marquee -----------------------------------------------------------

namespace {
// Device rows first..last-1 of the store, kept aside while the text scrolls.
std::vector<uint32_t>& bandCopy() {
    // One buffer for every marquee and sliding name, so its capacity is reused across frames.
    static std::vector<uint32_t> band;
    return band;
}

// Runs draw for a text line at y, then puts back whatever it painted outside
// the columns x0..x1. Clipping by whole device rows is cheaper than clipping
// each glyph.
template <class Draw>
void clipToColumns(gfx::Canvas& c, int x0, int x1, int y, Draw draw) {
    // Device rows are twice the logical ones. The band runs from two device rows above the line to
    // 13 logical rows below its top, limited to the canvas height. When that leaves nothing, draw
    // is not run at all.
    const int a = std::max(0, 2 * (y + c.oy) - 4);
    const int b = 2 * std::min(y + c.oy + 13, c.h);
    if (a >= b) return;
    const size_t first = static_cast<size_t>(a) * gfx::kStoreW;
    const size_t count = static_cast<size_t>(b - a) * gfx::kStoreW;
    std::vector<uint32_t>& band = bandCopy();
    band.assign(c.px.begin() + first, c.px.begin() + first + count);
    draw();
    // L and R are the device columns of x0 and x1 after the origin and side margin; only columns L
    // up to R keep the new drawing.
    const int L = std::clamp(2 * (x0 + c.ox + c.sideL), 0, gfx::kStoreW);
    const int R = std::max(0, 2 * (x1 + c.ox + c.sideL));
    for (int r = 0; r < b - a; ++r) {
        uint32_t* row = c.px.data() + first + static_cast<size_t>(r) * gfx::kStoreW;
        const uint32_t* saved = band.data() + static_cast<size_t>(r) * gfx::kStoreW;
        std::copy(saved, saved + L, row);
        if (R < gfx::kStoreW) std::copy(saved + R, saved + gfx::kStoreW, row + R);
    }
}

constexpr double kSlideHold = 1.5;  // seconds a sliding name rests at each end
constexpr double kSlideSpeed = 12;  // logical pixels a second, as the marquee

// How far along a name that overruns its slot by d pixels has slid at t:
// resting at its start, sliding to its end, resting, sliding back.
int slideOffset(int d, double t) {
    // E.g. d=24: run 2 s, cycle 7 s. The name rests to 1.5 s, slides to 3.5 s, rests to 5 s and
    // slides back by 7 s; a negative t folds into the cycle.
    const double run = d / kSlideSpeed;
    const double cycle = 2 * (kSlideHold + run);
    double u = std::fmod(t, cycle);
    if (u < 0) u += cycle;
    double p = 0;
    if (u < kSlideHold)
        p = 0;
    else if (u < kSlideHold + run)
        p = (u - kSlideHold) / run;
    else if (u < 2 * kSlideHold + run)
        p = 1;
    else
        p = 1 - (u - 2 * kSlideHold - run) / run;
    return static_cast<int>(std::lround(p * d));
}
}  // namespace

void marquee(gfx::Canvas& c, int x0, int x1, int y, const std::string& text, uint32_t colour, double t) {
    const int tw = gfx::textWidth(text, 1);
    const int slot = x1 - x0;
    if (slot >= tw) {
        // A text that fits is centred and does not scroll.
        gfx::textShadow(c, x0 + (slot - tw) / 2, y, text, colour, kInk, 1);
        return;
    }
    if (gfx::gFitCheck) {
        // A still, shortened text: the checker judges the slot, not the scroll.
        const std::string s = shorten(text, slot);
        gfx::textShadow(c, x0 + (slot - gfx::textWidth(s, 1)) / 2, y, s, colour, kInk, 1);
        return;
    }
    // Scrolls left 12 px a second, starting 6 px inside x0; a second copy tw+48 px behind makes
    // the loop seamless. Negative time counts as 0.
    const double phase = std::fmod(std::max(t, 0.0) * 12, tw + 48);
    const int sx = x0 + 6 - static_cast<int>(phase);
    clipToColumns(c, x0, x1, y, [&] {
        gfx::textShadow(c, sx, y, text, colour, kInk, 1);
        gfx::textShadow(c, sx + tw + 48, y, text, colour, kInk, 1);
    });
}

void slidingName(gfx::Canvas& c, int x, int y, int room, const std::string& prefix, const std::string& name,
                 uint32_t colour, double t) {
    const std::string whole = prefix + name;
    if (gfx::textWidth(whole, 1) <= room) {
        gfx::text(c, x, y, whole, colour, 1);
        return;
    }
    // A right-to-left line begins at its right end: the prefix stands there
    // and the name first shows its right part.
    const bool rtl = i18n::rightToLeft(i18n::effectiveLanguage());
    // The prefix is drawn without its trailing spaces, but the name's slot still leaves room for
    // its full width.
    const int pw = gfx::textWidth(prefix, 1);
    std::string mark = prefix;
    while (!mark.empty() && mark.back() == ' ') mark.pop_back();
    if (!mark.empty()) gfx::text(c, rtl ? x + room - gfx::textWidth(mark, 1) : x, y, mark, colour, 1);
    const int x0 = rtl ? x : x + pw;
    const int x1 = rtl ? x + room - pw : x + room;
    // With no room after the prefix, only the prefix is drawn.
    if (x1 <= x0) return;
    if (gfx::gFitCheck) {
        const std::string s = shorten(name, x1 - x0);
        gfx::text(c, rtl ? x1 - gfx::textWidth(s, 1) : x0, y, s, colour, 1);
        return;
    }
    const int d = gfx::textWidth(name, 1) - (x1 - x0);
    const int along = d > 0 ? slideOffset(d, t) : 0;
    // Left to right, the name starts at x0 and moves left by along; right to left, it is aligned
    // on x1 and moves right, so its left part shows last.
    const int nx = rtl ? x1 - gfx::textWidth(name, 1) + along : x0 - along;
    clipToColumns(c, x0, x1, y, [&] { gfx::text(c, nx, y, name, colour, 1); });
}

// ---- Backdrops ---------------------------------------------------------

namespace {
void wallHearts(gfx::Canvas& c, double t) {
    constexpr uint32_t kHeart = 0xfffbd3ce;
    // The pattern drifts 5 px/s right and 3 px/s down and repeats every 24 px; odd rows are offset
    // half a tile.
    const int a = static_cast<int>(std::fmod(5 * t, 24));
    const int b = static_cast<int>(std::fmod(3 * t, 24));
    for (int r = -1; r <= 7; ++r) {
        const int hy = b + 24 * r;
        const int shift = r % 2 != 0 ? 12 : 0;
        for (int k = 0; k <= 15; ++k) {
            const int hx = a + shift - 30 + 24 * k;
            // A tile is skipped unless its corner lies within 0..304 by 0..143; big and small
            // hearts alternate like a chessboard.
            if (hx < 0 || hx > 304 || hy < 0 || hy > 143) continue;
            if ((r + k) % 2 == 0) {
                c.pset(hx + 7, hy, kHeart);
                c.pset(hx + 9, hy, kHeart);
                c.hline(hx + 6, hx + 10, hy + 1, kHeart);
                c.hline(hx + 7, hx + 9, hy + 2, kHeart);
                c.pset(hx + 8, hy + 3, kHeart);
            } else {
                c.pset(hx + 8, hy, kHeart);
                c.hline(hx + 7, hx + 9, hy + 1, kHeart);
                c.pset(hx + 8, hy + 2, kHeart);
            }
        }
    }
}

void floorBoards(gfx::Canvas& c) {
    constexpr uint32_t kBoardLine = 0xff9a5d3a;
    c.fill(0, 150, 320, 30, 0xffd9a066);
    for (int fy = 150; fy <= 174; fy += 6) c.hline(0, 319, fy, kBoardLine);
    for (int fy = 150; fy <= 174; fy += 6) {
        // Plank lines every 6 px from row 150 to 174; the joints are 80 px apart, starting at 60
        // or 20 by the parity of fy/6 (150 gives 60, 156 gives 20).
        const int start = (fy / 6) % 2 != 0 ? 60 : 20;
        for (int jx = start; jx < 320; jx += 80) c.vline(jx, fy + 1, fy + 5, kBoardLine);
    }
}
}  // namespace

void backdrop(gfx::Canvas& c, double t) {
    c.fill(0, 0, 320, 150, 0xffffe9d2);
    wallHearts(c, t);
    // Three shadow rows, darkening towards the floor, lie on the wall just above it.
    c.hline(0, 319, 146, 0x082b1d33);
    c.hline(0, 319, 147, 0x102b1d33);
    c.hline(0, 319, 148, 0x1e2b1d33);
    floorBoards(c);
    // Drawn after the floor, so the skirting line at 149 and the shadow rows at 151..153 lie over
    // the boards.
    c.hline(0, 319, 149, 0xff63392a);
    c.hline(0, 319, 151, 0x282b1d33);
    c.hline(0, 319, 152, 0x182b1d33);
    c.hline(0, 319, 153, 0x0c2b1d33);
}

void wideBackdrop(gfx::Canvas& c) { c.extendSides(false); }

}  // namespace app::ui
