// Window geometry: where the window opens, how many logical columns and rows
// the canvas shows for the window's shape, and where the picture lands.
#include "app/window.h"

#include <algorithm>
#include <cmath>

namespace app {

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
        long k = std::max(2L, std::min(std::lround(usable.w * 0.48 / 320), static_cast<long>((usable.h - 80) / 180)));
        w = static_cast<int>(k * 320);
        h = static_cast<int>(k * 180);
    }
    w = std::min(w, usable.w - 20);
    h = std::min(h, usable.h - 80);
    a.w = w;
    a.h = h;
    if (hasPosition) {
        a.x = std::clamp(savedX, usable.x, std::max(usable.x, usable.x + usable.w - w));
        a.y = std::clamp(savedY, usable.y + 30, std::max(usable.y + 30, usable.y + usable.h - h));
    } else {
        a.x = usable.x + (usable.w - w) / 2;
        a.y = usable.h - h > 61 ? usable.y + (usable.h - h) / 2 : usable.y + 30;
    }
    return a;
}

Layout frameLayout(int outW, int outH, int windowW, bool ownsHeight, int insetsL, int insetsR) {
    Layout l;
    l.outW = outW;
    l.outH = outH;
    l.ratio = windowW < 1 ? 1.0 : static_cast<double>(outW) / windowW;
    l.insetL = 0;
    l.availW = outW;
    if (insetsL >= 0 && insetsR >= 0 && static_cast<long>(insetsL) + insetsR < outW) {
        l.insetL = insetsL;
        l.availW = outW - insetsL - insetsR;
    }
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
    int left = static_cast<int>(std::ceil(l.dest.x / per - 0.000001));
    int right = static_cast<int>(std::ceil((outW - l.dest.x - l.dest.w) / per - 0.000001));
    int spare = 640 - l.cw;
    l.sideL = left < 0 ? 0 : std::min(left, spare);
    l.sideR = right < 0 ? 0 : std::min(right, spare - l.sideL);
    return l;
}

PresentPlan presentPlan(const Layout& l) {
    PresentPlan p;
    const int used = l.cw + l.sideL + l.sideR;
    p.src = {0, 0, 2 * used, 2 * l.ch};
    double per = static_cast<double>(l.dest.w) / l.cw;
    p.target.x = l.dest.x - static_cast<int>(std::lround(l.sideL * per));
    p.target.y = l.dest.y;
    p.target.w = static_cast<int>(std::lround(used * per));
    p.target.h = l.dest.h;
    p.factor = std::max(1, static_cast<int>(std::ceil(static_cast<double>(p.target.w) / p.src.w)));
    p.straight = p.target.w == p.src.w * p.factor && p.target.h == 2 * l.ch * p.factor;
    auto bar = [](int x, int y, int w, int h) { return (w > 0 && h > 0) ? Rect{x, y, w, h} : Rect{}; };
    p.barL = bar(0, p.target.y, p.target.x, p.target.h);
    p.barR = bar(p.target.x + p.target.w, p.target.y, l.outW - (p.target.x + p.target.w), p.target.h);
    p.barT = bar(0, 0, l.outW, p.target.y);
    p.barB = bar(0, p.target.y + p.target.h, l.outW, l.outH - (p.target.y + p.target.h));
    return p;
}

}  // namespace app
