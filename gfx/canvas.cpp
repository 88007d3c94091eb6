// Canvas painting, filters and the margin operations that keep the window's
// side bars filled.
#include "gfx/canvas.h"

#include "gfx/fitcheck.h"
#include "gfx/kalayoutcheck.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gfx {

namespace {

// Sets n words to c. Written out in 16-byte stores: at -O2 the compiler keeps
// a plain loop at one word per store, and whole frames are painted this way.
void setWords(uint32_t* p, size_t n, uint32_t c) {
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(static_cast<int>(c));
    for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), four);
#endif
    for (; i < n; ++i) p[i] = c;
}

// Blends c over n words. Painted areas are mostly flat, so the last result is
// kept for the next word of the same colour.
void blendWords(uint32_t* p, size_t n, uint32_t c) {
    if (n == 0) return;
    uint32_t lastIn = p[0] ^ 1u, lastOut = 0;
    for (size_t i = 0; i < n; ++i) {
        if (p[i] != lastIn) {
            lastIn = p[i];
            lastOut = blend(lastIn, c);
        }
        p[i] = lastOut;
    }
}

}  // namespace

Canvas::Canvas() : px(static_cast<size_t>(kStoreW) * kStoreH, 0xFF000000u) {}

void Canvas::clear(uint32_t colour) {
    // Only the part in use is shown and uploaded; the rest of the store is left as it is.
    const int cols = std::min(2 * usedW(), kStoreW);
    const int rows = std::clamp(2 * h, 0, kStoreH);
    if (cols >= kStoreW) {
        setWords(px.data(), static_cast<size_t>(rows) * kStoreW, colour);
        return;
    }
    for (int y = 0; y < rows && cols > 0; ++y) setWords(px.data() + static_cast<size_t>(y) * kStoreW, cols, colour);
}

uint32_t Canvas::get(int x, int y) const {
    int X = x + ox + sideL, Y = y + oy;
    if (X < 0 || Y < 0 || X >= usedW() || Y >= h) return 0;
    return at(2 * X, 2 * Y);
}

void Canvas::put(int x, int y, uint32_t c) {
    int DX = x + 2 * (ox + sideL), DY = y + 2 * oy;
    if (DX < 0 || DY < 0 || DX >= 2 * usedW() || DY >= 2 * h) return;
    if ((c >> 24) == 0) return;
    uint32_t& d = px[static_cast<size_t>(DY) * kStoreW + DX];
    d = blend(d, c);
    inkMark(*this, DX, DY, 1, 1);
}

void Canvas::pset(int x, int y, uint32_t c) {
    int X = x + ox + sideL, Y = y + oy;
    if (X < 0 || Y < 0 || X >= usedW() || Y >= h) return;
    if ((c >> 24) == 0) return;
    inkMark(*this, 2 * X, 2 * Y, 2, 2);
    uint32_t* row = px.data() + static_cast<size_t>(2 * Y) * kStoreW + 2 * X;
    if ((c >> 24) == 255) {
        row[0] = row[1] = row[kStoreW] = row[kStoreW + 1] = c;
        return;
    }
    row[0] = blend(row[0], c);
    row[1] = blend(row[1], c);
    row[kStoreW] = blend(row[kStoreW], c);
    row[kStoreW + 1] = blend(row[kStoreW + 1], c);
}

bool Canvas::clipRect(int x, int y, int fw, int fh, int& X0, int& Y0, int& X1, int& Y1) const {
    if (fw <= 0 || fh <= 0) return false;
    // 64-bit sums: callers may pass huge sizes.
    long long bx = static_cast<long long>(x) + ox + sideL;
    long long by = static_cast<long long>(y) + oy;
    X0 = static_cast<int>(std::max<long long>(0, bx));
    X1 = static_cast<int>(std::min<long long>(usedW(), bx + fw));
    Y0 = static_cast<int>(std::max<long long>(0, by));
    Y1 = static_cast<int>(std::min<long long>(h, by + fh));
    return X0 < X1 && Y0 < Y1;
}

void Canvas::paint(int X0, int Y0, int X1, int Y1, uint32_t c) {
    const uint32_t a = c >> 24;
    const size_t n = static_cast<size_t>(2 * (X1 - X0));
    for (int DY = 2 * Y0; DY < 2 * Y1; ++DY) {
        uint32_t* row = px.data() + static_cast<size_t>(DY) * kStoreW + 2 * X0;
        if (a == 255)
            setWords(row, n, c);
        else
            blendWords(row, n, c);
    }
}

void Canvas::fill(int x, int y, int fw, int fh, uint32_t c) {
    int X0, Y0, X1, Y1;
    if (!clipRect(x, y, fw, fh, X0, Y0, X1, Y1)) return;
    if ((c >> 24) == 0) return;
    inkMark(*this, 2 * X0, 2 * Y0, 2 * (X1 - X0), 2 * (Y1 - Y0));
    paint(X0, Y0, X1, Y1, c);
}

void Canvas::frame(int x, int y, int fw, int fh, uint32_t c) {
    if (fw < 1) return;
    hline(x, x + fw - 1, y, c);
    hline(x, x + fw - 1, y + fh - 1, c);
    if (fh >= 3) {
        vline(x, y + 1, y + fh - 2, c);
        vline(x + fw - 1, y + 1, y + fh - 2, c);
    }
}

// Runs paint the same device pixels as a pset per logical pixel, and report
// them to the fit checker that way too.
void Canvas::hline(int x0, int x1, int y, uint32_t c) {
    if (x0 > x1) return;
    // Clip first so a huge span costs nothing outside the canvas.
    int lo = std::max(x0, -(ox + sideL));
    int hi = std::min(x1, usedW() - ox - sideL - 1);
    int X0, Y0, X1, Y1;
    if (lo > hi || !clipRect(lo, y, hi - lo + 1, 1, X0, Y0, X1, Y1) || (c >> 24) == 0) return;
    if (gInk)
        for (int X = X0; X < X1; ++X) inkMark(*this, 2 * X, 2 * Y0, 2, 2);
    paint(X0, Y0, X1, Y1, c);
}

void Canvas::vline(int x, int y0, int y1, uint32_t c) {
    if (y0 > y1) return;
    int lo = std::max(y0, -oy);
    int hi = std::min(y1, h - oy - 1);
    int X0, Y0, X1, Y1;
    if (lo > hi || !clipRect(x, lo, 1, hi - lo + 1, X0, Y0, X1, Y1) || (c >> 24) == 0) return;
    if (gInk)
        for (int Y = Y0; Y < Y1; ++Y) inkMark(*this, 2 * X0, 2 * Y, 2, 2);
    paint(X0, Y0, X1, Y1, c);
}

void Canvas::line(int x0, int y0, int x1, int y1, uint32_t c) {
    long long dx = std::llabs(static_cast<long long>(x1) - x0);
    long long dy = -std::llabs(static_cast<long long>(y1) - y0);
    int sx = x1 > x0 ? 1 : -1;
    int sy = y1 > y0 ? 1 : -1;
    long long err = dx + dy;
    int x = x0, y = y0;
    for (;;) {
        pset(x, y, c);
        if (x == x1 && y == y1) break;
        long long e2 = 2 * err;
        if (e2 >= dy) { err += dy; x += sx; }
        if (e2 <= dx) { err += dx; y += sy; }
    }
}

void Canvas::ellipse(int cx, int cy, int rx, int ry, uint32_t c) {
    if (rx < 1 || ry < 1) return;
    const double rr = static_cast<double>(ry) * ry + 0.5;
    for (int i = -ry; i <= ry; ++i) {
        double t = 1.0 - (static_cast<double>(i) * i) / rr;
        int k = t > 0 ? static_cast<int>(std::floor(rx * std::sqrt(t) + 0.5)) : 0;
        hline(cx - k, cx + k, cy + i, c);
    }
}

namespace {

// A channel value truncated toward zero and held to 0..255 (NaN gives 0), so
// out-of-range factors never spill into the next channel.
uint32_t channel(double v) {
    if (!(v > 0)) return 0u;
    return v >= 255.0 ? 255u : static_cast<uint32_t>(v);
}

// Rewrites n device pixels of one row through one table per channel; the
// result is opaque. Neighbouring pixels are mostly alike (2 x 2 blocks, flat
// areas): the last pixel mapped is remembered, across rows too.
struct ChannelMap {
    const uint8_t* tr;
    const uint8_t* tg;
    const uint8_t* tb;
    uint32_t lastIn;
    uint32_t lastOut;

    void row(uint32_t* p, size_t n) {
        for (size_t i = 0; i < n; ++i) {
            const uint32_t v = p[i];
            if (v != lastIn) {
                lastIn = v;
                lastOut = 0xFF000000u | (uint32_t(tr[(v >> 16) & 0xFF]) << 16) | (uint32_t(tg[(v >> 8) & 0xFF]) << 8) |
                          tb[v & 0xFF];
            }
            p[i] = lastOut;
        }
    }
};

// Maps the device pixels of logical columns X0..X1-1 and rows Y0..Y1-1. The
// two device rows of a logical row are usually equal; the second is then a
// copy of the mapped first.
void mapChannels(uint32_t* px, int X0, int Y0, int X1, int Y1, const uint8_t* tr, const uint8_t* tg,
                 const uint8_t* tb) {
    const size_t n = static_cast<size_t>(2 * (X1 - X0));
    uint32_t* first = px + static_cast<size_t>(2 * Y0) * kStoreW + 2 * X0;
    ChannelMap m{tr, tg, tb, first[0] ^ 1u, 0};
    for (int Y = Y0; Y < Y1; ++Y) {
        uint32_t* row0 = px + static_cast<size_t>(2 * Y) * kStoreW + 2 * X0;
        uint32_t* row1 = row0 + kStoreW;
        const bool same = std::memcmp(row0, row1, n * sizeof(uint32_t)) == 0;
        m.row(row0, n);
        if (same)
            std::memcpy(row1, row0, n * sizeof(uint32_t));
        else
            m.row(row1, n);
    }
}

// The channel tables of shade and tint: the same byte always maps the same way.
void shadeTables(double f, uint8_t* tr, uint8_t* tg, uint8_t* tb) {
    const double keep = 1.0 - f, nr = 28.0 * f, ng = 24.0 * f, nb = 56.0 * f;
    for (int v = 0; v < 256; ++v) {
        tr[v] = static_cast<uint8_t>(channel(v * keep + nr));
        tg[v] = static_cast<uint8_t>(channel(v * keep + ng));
        tb[v] = static_cast<uint8_t>(channel(v * keep + nb));
    }
}

void tintTables(uint32_t colour, double f, uint8_t* tr, uint8_t* tg, uint8_t* tb) {
    const double kR = (1 - f) + (((colour >> 16) & 0xFF) / 255.0) * f;
    const double kG = (1 - f) + (((colour >> 8) & 0xFF) / 255.0) * f;
    const double kB = (1 - f) + ((colour & 0xFF) / 255.0) * f;
    for (int v = 0; v < 256; ++v) {
        tr[v] = static_cast<uint8_t>(channel(v * kR));
        tg[v] = static_cast<uint8_t>(channel(v * kG));
        tb[v] = static_cast<uint8_t>(channel(v * kB));
    }
}

}  // namespace

void Canvas::shade(int x, int y, int fw, int fh, double f) {
    int X0, Y0, X1, Y1;
    if (!clipRect(x, y, fw, fh, X0, Y0, X1, Y1)) return;
    uint8_t tr[256], tg[256], tb[256];
    shadeTables(f, tr, tg, tb);
    mapChannels(px.data(), X0, Y0, X1, Y1, tr, tg, tb);
}

void Canvas::dim(double f) {
    shade(-(ox + sideL), -oy, usedW(), h, f);
    // A strong dimming hides what lies below from the overlap check.
    if (f >= 0.4 && fitWatched(*this)) kalayout::cover(0, 0, 2 * usedW(), 2 * h);
}

// Adds a to two neighbouring device pixels, each byte saturating at 255.
static inline void addSaturated(uint32_t* two, uint64_t a) {
#if defined(__SSE2__)
    const __m128i p = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(two));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(two), _mm_adds_epu8(p, _mm_cvtsi64_si128(static_cast<long long>(a))));
#else
    uint64_t p;
    std::memcpy(&p, two, sizeof p);
    const uint64_t hi = 0x8080808080808080ull;
    const uint64_t t = (p & ~hi) + (a & ~hi);
    const uint64_t sum = t ^ ((p ^ a) & hi);
    const uint64_t carry = ((p & a) | ((p | a) & ~sum)) & hi;
    p = sum | ((carry >> 7) * 0xFF);
    std::memcpy(two, &p, sizeof p);
#endif
}

void Canvas::glow(int cx, int cy, int rx, int ry, uint32_t colour, double strength) {
    if (rx < 1 || ry < 1 || !(strength > 0.004)) return;
    const int n = rx > 60 ? 14 : 6;
    const int T = usedW();
    const int bx = ox + sideL;
    int xa = std::max(0, cx - rx + bx), xb = std::min(T - 1, cx + rx + bx);
    int ya = std::max(0, cy - ry + oy), yb = std::min(h - 1, cy + ry + oy);
    if (xa > xb || ya > yb) return;
    const double R = (colour >> 16) & 0xFF, G = (colour >> 8) & 0xFF, B = colour & 0xFF;
    // The light falls off in n rings, each adding one fixed amount per channel;
    // the squared column distances are the same on every row.
    uint64_t add[15];
    for (int k = 1; k <= n; ++k) {
        const double I = static_cast<double>(k) / n * strength;
        const uint64_t one = (static_cast<uint64_t>(std::min(255.0, R * I)) << 16) |
                             (static_cast<uint64_t>(std::min(255.0, G * I)) << 8) |
                             static_cast<uint64_t>(std::min(255.0, B * I));
        add[k] = one | (one << 32);
    }
    // The rings are symmetric about the centre column and row (the squared
    // distances are exactly equal on both sides), so each ring value is
    // worked out once for up to four pixels. Distances run from the nearest
    // to the farthest visible column and row.
    const int Xc = cx + bx, Yc = cy + oy;
    auto span = [](int c, int lo, int hi, int* near, int* far) {
        *near = c < lo ? lo - c : c > hi ? c - hi : 0;
        *far = std::max(std::abs(c - lo), std::abs(hi - c));
    };
    int dxLo, dxHi, dyLo, dyHi;
    span(Xc, xa, xb, &dxLo, &dxHi);
    span(Yc, ya, yb, &dyLo, &dyHi);
    double uu[kStoreW / 2 + 1];
    for (int dx = dxLo; dx <= dxHi; ++dx) {
        const double u = static_cast<double>(dx) / rx;
        uu[dx - dxLo] = u * u;
    }
    auto add2 = [&](int X, int Y, uint64_t a) {
        if (X < xa || X > xb) return;
        uint32_t* row0 = px.data() + static_cast<size_t>(2 * Y) * kStoreW + 2 * X;
        addSaturated(row0, a);
        addSaturated(row0 + kStoreW, a);
    };
    for (int dy = dyLo; dy <= dyHi; ++dy) {
        const int Ya = Yc - dy, Yb = Yc + dy;
        const bool upper = Ya >= ya && Ya <= yb, lower = dy > 0 && Yb >= ya && Yb <= yb;
        if (!upper && !lower) continue;
        const double v = static_cast<double>(dy) / ry;
        const double vv = v * v;
        for (int dx = dxLo; dx <= dxHi; ++dx) {
            const double d = uu[dx - dxLo] + vv;
            if (d >= 1) break;  // farther columns lie outside too
            const double ring = (1 - d) * n;
            int k = static_cast<int>(ring);
            if (k < ring) ++k;  // ceil of a positive value
            const uint64_t a = add[k];
            if (upper) {
                add2(Xc - dx, Ya, a);
                if (dx > 0) add2(Xc + dx, Ya, a);
            }
            if (lower) {
                add2(Xc - dx, Yb, a);
                if (dx > 0) add2(Xc + dx, Yb, a);
            }
        }
    }
}

void Canvas::tint(int x, int y, int fw, int fh, uint32_t colour, double f) {
    if (!(f > 0.004)) return;
    int X0, Y0, X1, Y1;
    if (!clipRect(x, y, fw, fh, X0, Y0, X1, Y1)) return;
    uint8_t tr[256], tg[256], tb[256];
    tintTables(colour, f, tr, tg, tb);
    mapChannels(px.data(), X0, Y0, X1, Y1, tr, tg, tb);
}

void Canvas::shadeTint(int x, int y, int fw, int fh, double f, uint32_t colour, double g) {
    if (!(g > 0.004)) {
        shade(x, y, fw, fh, f);
        return;
    }
    int X0, Y0, X1, Y1;
    if (!clipRect(x, y, fw, fh, X0, Y0, X1, Y1)) return;
    // Both passes map each channel through a table, so one pass through the
    // two tables chained gives the very same bytes.
    uint8_t sr[256], sg[256], sb[256], tr[256], tg[256], tb[256];
    shadeTables(f, sr, sg, sb);
    tintTables(colour, g, tr, tg, tb);
    for (int v = 0; v < 256; ++v) {
        sr[v] = tr[sr[v]];
        sg[v] = tg[sg[v]];
        sb[v] = tb[sb[v]];
    }
    mapChannels(px.data(), X0, Y0, X1, Y1, sr, sg, sb);
}

namespace {

// The most frequent of 12 words; among equals the first from the left wins.
uint32_t mostFrequent(const uint32_t* p) {
    uint32_t best = p[0];
    int bestCount = 0;
    for (int i = 0; i < 12; ++i) {
        int count = 0;
        for (int j = 0; j < 12; ++j) count += p[j] == p[i];
        if (count > bestCount) {
            bestCount = count;
            best = p[i];
        }
    }
    return best;
}

}  // namespace

void Canvas::extendSides(bool useSaved) {
    const int L = sideL + (w - 320) / 2;
    const int T = usedW();
    if (L < 1 && T <= 320) return;
    const int fL = 2 * L, fR = 2 * T - 2 * L - 640;
    if (useSaved && savedL == fL && savedR == fR &&
        savedEdges.size() == static_cast<size_t>(2 * h) * (fL + fR)) {
        for (int r = 0; r < 2 * h; ++r) {
            uint32_t* row = px.data() + static_cast<size_t>(r) * kStoreW;
            const uint32_t* s = savedEdges.data() + static_cast<size_t>(r) * (fL + fR);
            if (fL > 0) std::memcpy(row, s, sizeof(uint32_t) * fL);
            if (fR > 0) std::memcpy(row + fL + 640, s + fL, sizeof(uint32_t) * fR);
        }
        return;
    }
    if (fL < 0) return;  // only reachable with an inconsistent layout
    for (int r = 0; r < 2 * h; ++r) {
        uint32_t* row = px.data() + static_cast<size_t>(r) * kStoreW;
        uint32_t left = mostFrequent(row + fL);
        uint32_t right = mostFrequent(row + fL + 628);
        for (int i = 0; i < fL; ++i) row[i] = left;
        if (T > L + 320)
            for (int i = fL + 640; i < 2 * T; ++i) row[i] = right;
    }
}

void Canvas::saveEdges() {
    const int L = sideL + (w - 320) / 2;
    const int T = usedW();
    savedL = std::max(0, 2 * L);
    savedR = std::max(0, 2 * T - 2 * L - 640);
    const int stride = savedL + savedR;
    // Every word is copied below, so a steady size neither clears nor reallocates.
    savedEdges.resize(static_cast<size_t>(2 * h) * stride);
    for (int r = 0; r < 2 * h; ++r) {
        const uint32_t* row = px.data() + static_cast<size_t>(r) * kStoreW;
        uint32_t* s = savedEdges.data() + static_cast<size_t>(r) * stride;
        if (savedL > 0) std::memcpy(s, row, sizeof(uint32_t) * savedL);
        if (savedR > 0) std::memcpy(s + savedL, row + 2 * T - savedR, sizeof(uint32_t) * savedR);
    }
}

void Canvas::freezeSides(bool extendFirst) {
    if (usedW() <= 320) return;
    if (extendFirst) extendSides(false);
    saveEdges();
    sidesFrozen = true;
}

void Canvas::refreshEdgeRows(int y0, int y1) {
    if (!sidesFrozen) return;
    const int T = usedW();
    const int stride = savedL + savedR;
    int a = std::max(0, 2 * (oy + y0));
    int b = std::min(2 * (oy + y1), 2 * h);
    if (a >= b) return;
    if (savedEdges.size() < static_cast<size_t>(b) * stride) return;
    if (2 * T - savedR < 0) return;
    for (int r = a; r < b; ++r) {
        const uint32_t* row = px.data() + static_cast<size_t>(r) * kStoreW;
        uint32_t* s = savedEdges.data() + static_cast<size_t>(r) * stride;
        if (savedL > 0) std::memcpy(s, row, sizeof(uint32_t) * savedL);
        if (savedR > 0) std::memcpy(s + savedL, row + 2 * T - savedR, sizeof(uint32_t) * savedR);
    }
}

void Canvas::extendVertical() {
    if (h <= 180) return;
    const size_t bytes = sizeof(uint32_t) * 2 * usedW();
    const int top = 2 * oy;
    if (top < 0 || top >= 2 * h) return;
    const uint32_t* src = px.data() + static_cast<size_t>(top) * kStoreW;
    for (int r = 0; r < top; ++r) std::memcpy(px.data() + static_cast<size_t>(r) * kStoreW, src, bytes);
    if (oy + 180 < h) {
        const uint32_t* bot = px.data() + static_cast<size_t>(top + 359) * kStoreW;
        for (int r = top + 360; r < 2 * h; ++r)
            std::memcpy(px.data() + static_cast<size_t>(r) * kStoreW, bot, bytes);
    }
}

void Canvas::growFloor(int y0, int y1, int start, int n) {
    if (n <= 0 || y0 >= y1) return;
    const int s = 2 * (start + oy);
    if (s < 0) return;
    const size_t bytes = sizeof(uint32_t) * 2 * usedW();
    const int band = 2 * (y1 - y0);
    const int base = 2 * (y0 + oy);
    for (int k = 0; s + k < 2 * h && k < 2 * n; ++k) {
        int src = base + (k % band);
        if (src < 0 || src >= kStoreH || src == s + k) continue;  // never read outside the store
        std::memmove(px.data() + static_cast<size_t>(s + k) * kStoreW,
                     px.data() + static_cast<size_t>(src) * kStoreW, bytes);
    }
}

}  // namespace gfx
