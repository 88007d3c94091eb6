// Window geometry: where the window opens, how many logical columns and rows
// the canvas shows for the window's shape, and where the picture lands.
#include "app/window.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace app {

// The size switch wins and is centred as given; with no usable area known, 960x540 centred.
// Otherwise the saved size, or the largest whole multiple k of 320x180 (k at least 2) near half
// the area's width, is fitted to the area and placed.
WindowAsk initialGeometry(const Rect& usable, int sizeW, int sizeH, int savedW, int savedH,
                          bool hasPosition, int savedX, int savedY) {
    WindowAsk a;
    if (sizeW > 0) {
        a.w = sizeW;
        a.h = sizeH;
        a.centred = true;
        return a;
    }
    if (usable.w <= 0) {
        a.w = 960;
        a.h = 540;
        a.centred = true;
        return a;
    }
    int w, h;
    if (savedW > 0 && savedH > 0) {
        w = savedW;
        h = savedH;
    } else {
        // For a usable area of 1920x1080: lround(1920*0.48/320)=lround(2.88)=3, (1080-80)/180=5,
        // so k=3 and the window is 960x540.
        long k = std::max(2L, std::min(std::lround(usable.w * 0.48 / 320), static_cast<long>((usable.h - 80) / 180)));
        w = static_cast<int>(k * 320);
        h = static_cast<int>(k * 180);
    }
    // A saved size is limited too, leaving 20 pixels of width and 80 of height spare.
    w = std::min(w, usable.w - 20);
    h = std::min(h, usable.h - 80);
    a.w = w;
    a.h = h;
    if (hasPosition) {
        // The max keeps clamp's low bound at or below its high one when the window is wider or
        // taller than the area; the top stays at least 30 pixels below the area's top.
        a.x = std::clamp(savedX, usable.x, std::max(usable.x, usable.x + usable.w - w));
        a.y = std::clamp(savedY, usable.y + 30, std::max(usable.y + 30, usable.y + usable.h - h));
    } else {
        a.x = usable.x + (usable.w - w) / 2;
        // Example: usable.h 1000 and h 940 leave 60 spare, not over 61, so the top goes 30 below
        // the area's top.
        a.y = usable.h - h > 61 ? usable.y + (usable.h - h) / 2 : usable.y + 30;
    }
    return a;
}

bool limitToScreens(int& w, int& h, int largestW, int largestH) {
    // Example: largest mode 1920x1080 still allows 3840x2160, so w 5000 becomes 3840 and true is
    // answered.
    const int maxW = std::max(largestW, kScreenW), maxH = std::max(largestH, kScreenH);
    const bool limited = w > maxW || h > maxH;
    w = std::min(w, maxW);
    h = std::min(h, maxH);
    return limited;
}

Layout frameLayout(int outW, int outH, int windowW, bool ownsHeight, int insetsL, int insetsR) {
    Layout l;
    l.outW = outW;
    l.outH = outH;
    l.ratio = windowW < 1 ? 1.0 : static_cast<double>(outW) / windowW;
    l.insetL = 0;
    l.availW = outW;
    // Insets count only when both are given and leave some width; the sum is taken in long so it
    // cannot wrap.
    if (insetsL >= 0 && insetsR >= 0 && static_cast<long>(insetsL) + insetsR < outW) {
        l.insetL = insetsL;
        l.availW = outW - insetsL - insetsR;
    }
    // Example: 2560x1080 gives 2560*180/1080=426.7, so 427 columns and 180 rows; 1280x1024 gives
    // 225, clamped to 320, and rows lround(1024*320/1280)=256, clamped to 240.
    l.cw = static_cast<int>(std::clamp(std::lround(static_cast<double>(l.availW) * 180 / std::max(outH, 1)), 320L, 640L));
    if (l.cw > 320) l.ch = 180;
    else l.ch = static_cast<int>(std::clamp(std::lround(static_cast<double>(outH) * 320 / std::max(l.availW, 1)), 180L, 240L));
    l.viewX = (l.cw - 320) / 2;
    l.viewY = ownsHeight ? 0 : (l.ch - 180) / 2;
    double scale = std::max(0.25, std::min(static_cast<double>(l.availW) / l.cw, static_cast<double>(outH) / l.ch));
    l.dest.w = static_cast<int>(std::lround(l.cw * scale));
    l.dest.h = static_cast<int>(std::lround(l.ch * scale));
    l.dest.x = l.insetL + (l.availW - l.dest.w) / 2;
    l.dest.y = (outH - l.dest.h) / 2;
    double per = static_cast<double>(l.dest.w) / l.cw;
    // Columns needed to fill each margin, rounded up; the small epsilon keeps an exact fit from
    // costing a column. The sides together never exceed 640-cw, the left taking its share first.
    int left = static_cast<int>(std::ceil(l.dest.x / per - 0.000001));
    int right = static_cast<int>(std::ceil((outW - l.dest.x - l.dest.w) / per - 0.000001));
    int spare = 640 - l.cw;
    l.sideL = left < 0 ? 0 : std::min(left, spare);
    l.sideR = right < 0 ? 0 : std::min(right, spare - l.sideL);
    return l;
}

namespace {

// Sums over window coordinates are made in 64 bits and only then brought
// back to int, so a window placed or sized at the limits cannot wrap round.
int toInt(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

Rect bar(int64_t x, int64_t y, int64_t w, int64_t h) {
    // An empty Rect when the bar has no area, so the present can skip it.
    return (w > 0 && h > 0) ? Rect{toInt(x), toInt(y), toInt(w), toInt(h)} : Rect{};
}

}  // namespace

PresentPlan presentPlan(const Layout& l) {
    PresentPlan p;
    const int used = l.cw + l.sideL + l.sideR;
    // The texture holds two device pixels per column and row, so src is twice the used columns and
    // rows.
    p.src = {0, 0, 2 * used, 2 * l.ch};
    const double per = static_cast<double>(l.dest.w) / std::max(l.cw, 1);
    const int64_t x = int64_t{l.dest.x} - std::llround(l.sideL * per);
    const int64_t y = l.dest.y;
    const int64_t w = std::llround(used * per);
    const int64_t h = l.dest.h;
    p.target = {toInt(x), toInt(y), toInt(w), toInt(h)};
    // Example: cw 320, no sides, dest 1920x1080: src 640x360, w 1920, factor 3 and straight, as
    // 360*3 is 1080.
    const int64_t factor = static_cast<int64_t>(std::ceil(static_cast<double>(w) / std::max(p.src.w, 1)));
    p.factor = static_cast<int>(std::clamp<int64_t>(factor, 1, kMaxFactor));
    p.straight = w == int64_t{p.src.w} * p.factor && h == int64_t{p.src.h} * p.factor;
    p.barL = bar(0, y, x, h);
    p.barR = bar(x + w, y, int64_t{l.outW} - (x + w), h);
    p.barT = bar(0, 0, l.outW, y);
    p.barB = bar(0, y + h, l.outW, int64_t{l.outH} - (y + h));
    return p;
}

}  // namespace app
