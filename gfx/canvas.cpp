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
    size_t i = 0;
#if defined(__SSE2__)
    // Four words at a time while they all equal the last one.
    for (; i + 4 <= n; i += 4) {
        __m128i* q = reinterpret_cast<__m128i*>(p + i);
        const __m128i four = _mm_loadu_si128(q);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(four, _mm_set1_epi32(static_cast<int>(lastIn)))) == 0xFFFF) {
            _mm_storeu_si128(q, _mm_set1_epi32(static_cast<int>(lastOut)));
            continue;
        }
        for (size_t j = i; j < i + 4; ++j) {
            if (p[j] != lastIn) {
                lastIn = p[j];
                lastOut = blend(lastIn, c);
            }
            p[j] = lastOut;
        }
    }
#endif
    for (; i < n; ++i) {
        if (p[i] != lastIn) {
            lastIn = p[i];
            lastOut = blend(lastIn, c);
        }
        p[i] = lastOut;
    }
}

}  // namespace

Canvas::Canvas() : px(static_cast<size_t>(kStoreW) * kStoreH, 0xFF000000u) {}

Canvas& scratchCanvas() {
    thread_local Canvas c;
    c.setView(Canvas::View{});
    c.sidesFrozen = false;
    c.savedEdges.clear();
    c.savedL = c.savedR = 0;
    c.clear(0);
    return c;
}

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

namespace {

// Adds a to n device pixels (n even), each byte saturating at 255.
void addSpan(uint32_t* p, size_t n, uint64_t a) {
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi64x(static_cast<long long>(a));
    for (; i + 4 <= n; i += 4) {
        __m128i* q = reinterpret_cast<__m128i*>(p + i);
        _mm_storeu_si128(q, _mm_adds_epu8(_mm_loadu_si128(q), four));
    }
#endif
    for (; i < n; i += 2) addSaturated(p + i, a);
}

// The rings of one glow shape: on row dy of the quarter ellipse, column
// offsets [from, to) lie in ring k, by the pixel formula
// d = (dx/rx)^2 + (dy/ry)^2, k = ceil((1 - d) n), 0 outside (d >= 1).
// Rings only fall with the distance, so a row is at most n runs, nearest
// first, each found by halving.
struct GlowRun {
    int from, to, k;
};

struct GlowRing {
    int rx, n;
    double vv;

    int at(int dx) const {
        const double u = static_cast<double>(dx) / rx;
        const double d = u * u + vv;
        if (d >= 1) return 0;
        const double ring = (1 - d) * n;
        int k = static_cast<int>(ring);
        if (k < ring) ++k;  // ceil of a positive value
        return k;
    }
};

// Appends the runs of row dy; returns how many.
int glowRow(int rx, int ry, int n, int dy, GlowRun* out) {
    const double v = static_cast<double>(dy) / ry;
    const GlowRing ring{rx, n, v * v};
    int count = 0;
    for (int from = 0; from < rx;) {
        const int k = ring.at(from);
        if (k == 0) break;
        int lo = from, hi = rx;  // ring(lo) == k; hi past the run (dx = rx lies outside)
        while (hi - lo > 1) {
            const int mid = lo + (hi - lo) / 2;
            (ring.at(mid) == k ? lo : hi) = mid;
        }
        out[count++] = {from, lo + 1, k};
        from = lo + 1;
    }
    return count;
}

constexpr int kMaxRuns = 15;

// The runs of every row of one glow size, worked out once.
struct GlowShape {
    int rx = 0, ry = 0, n = 0;
    std::vector<int> rowAt;  // runs of row dy: rowAt[dy] .. rowAt[dy + 1]
    std::vector<GlowRun> runs;

    void build(int srx, int sry, int sn) {
        rx = srx;
        ry = sry;
        n = sn;
        rowAt.assign(1, 0);
        runs.clear();
        GlowRun row[kMaxRuns];
        for (int dy = 0; dy <= ry; ++dy) {
            const int m = glowRow(rx, ry, n, dy, row);
            runs.insert(runs.end(), row, row + m);
            rowAt.push_back(static_cast<int>(runs.size()));
        }
    }
};

// The shapes of the glows drawn lately. Glow sizes are constants of the
// drawing code, so a frame finds all of its shapes here after the first.
// Sizes beyond any view are not kept: their visible rows are worked out
// each time.
constexpr int kKeptRadius = 1024;

const GlowShape& glowShape(int rx, int ry, int n) {
    constexpr size_t kKept = 64;
    thread_local std::vector<GlowShape> kept;
    thread_local size_t next = 0;
    for (const GlowShape& s : kept)
        if (s.rx == rx && s.ry == ry && s.n == n) return s;
    if (kept.size() < kKept) {
        kept.emplace_back();
        kept.back().build(rx, ry, n);
        return kept.back();
    }
    GlowShape& s = kept[next];
    next = (next + 1) % kKept;
    s.build(rx, ry, n);
    return s;
}

}  // namespace

namespace {

// The added amount of each ring of a glow, per channel, twice over for two
// device pixels.
void glowRings(uint32_t colour, double strength, int n, uint64_t* add) {
    const double R = (colour >> 16) & 0xFF, G = (colour >> 8) & 0xFF, B = colour & 0xFF;
    for (int k = 1; k <= n; ++k) {
        const double I = static_cast<double>(k) / n * strength;
        const uint64_t one = (static_cast<uint64_t>(std::min(255.0, R * I)) << 16) |
                             (static_cast<uint64_t>(std::min(255.0, G * I)) << 8) |
                             static_cast<uint64_t>(std::min(255.0, B * I));
        add[k] = one | (one << 32);
    }
}

// Calls span(Y, X0, X1, add) for the runs of canvas columns X0..X1 of row Y
// that one glow lights, within columns 0..T-1 and rows 0..H-1.
template <typename Span>
void glowSpans(const Glow& g, int bx, int oy, int T, int H, Span span) {
    const int cx = g.cx, cy = g.cy, rx = g.rx, ry = g.ry;
    if (rx < 1 || ry < 1 || !(g.strength > 0.004)) return;
    const int n = rx > 60 ? 14 : 6;
    // 64-bit sums: the centre may lie far outside with a huge radius.
    const long long lxa = std::max<long long>(0, static_cast<long long>(cx) - rx + bx);
    const long long lxb = std::min<long long>(T - 1, static_cast<long long>(cx) + rx + bx);
    const long long lya = std::max<long long>(0, static_cast<long long>(cy) - ry + oy);
    const long long lyb = std::min<long long>(H - 1, static_cast<long long>(cy) + ry + oy);
    if (lxa > lxb || lya > lyb) return;
    const int xa = static_cast<int>(lxa), xb = static_cast<int>(lxb);
    const int ya = static_cast<int>(lya), yb = static_cast<int>(lyb);
    // The light falls off in n rings, each adding one fixed amount per channel.
    uint64_t add[15];
    glowRings(g.colour, g.strength, n, add);
    // Each visible row adds its runs of the shape on both sides of the centre
    // column, clipped to the visible columns: the cost is the lit area.
    const GlowShape* shape = rx <= kKeptRadius && ry <= kKeptRadius ? &glowShape(rx, ry, n) : nullptr;
    GlowRun own[kMaxRuns];
    const long long Xc = static_cast<long long>(cx) + bx, Yc = static_cast<long long>(cy) + oy;
    auto clipped = [&](int Y, long long X0, long long X1, uint64_t a) {
        X0 = std::max<long long>(X0, xa);
        X1 = std::min<long long>(X1, xb);
        if (X0 <= X1) span(Y, static_cast<int>(X0), static_cast<int>(X1), a);
    };
    for (int Y = ya; Y <= yb; ++Y) {
        const long long dy = Y > Yc ? Y - Yc : Yc - Y;
        if (dy > ry) continue;
        const GlowRun* runs = own;
        int m = 0;
        if (shape) {
            runs = shape->runs.data() + shape->rowAt[static_cast<size_t>(dy)];
            m = shape->rowAt[static_cast<size_t>(dy) + 1] - shape->rowAt[static_cast<size_t>(dy)];
        } else {
            m = glowRow(rx, ry, n, static_cast<int>(dy), own);
        }
        for (int r = 0; r < m; ++r) {
            const GlowRun& run = runs[r];
            const uint64_t a = add[run.k];
            clipped(Y, Xc + run.from, Xc + run.to - 1, a);
            const int from = std::max(run.from, 1);  // the centre column once
            if (from < run.to) clipped(Y, Xc - run.to + 1, Xc - from, a);
        }
    }
}

// Adds a to n logical pixels of a sum, each byte saturating at 255.
void addWords(uint32_t* p, size_t n, uint32_t a) {
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(static_cast<int>(a));
    for (; i + 4 <= n; i += 4) {
        __m128i* q = reinterpret_cast<__m128i*>(p + i);
        _mm_storeu_si128(q, _mm_adds_epu8(_mm_loadu_si128(q), four));
    }
#endif
    for (; i < n; ++i) {
        uint32_t two[2] = {p[i], 0};
        addSaturated(two, a);
        p[i] = two[0];
    }
}

// Adds a to the device pixels of columns L..R of row Y.
void addColumns(uint32_t* px, int Y, int L, int R, uint64_t a) {
    if (L > R) return;
    uint32_t* row = px + static_cast<size_t>(2 * Y) * kStoreW + 2 * L;
    const size_t words = static_cast<size_t>(2 * (R - L + 1));
    addSpan(row, words, a);
    addSpan(row + kStoreW, words, a);
}

// Adds the sums of n logical pixels to their 2n device pixels of one row.
void addSums(uint32_t* row, const uint32_t* sum, size_t n) {
    size_t i = 0;
#if defined(__SSE2__)
    for (; i + 2 <= n; i += 2) {
        const __m128i s = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(sum + i));
        __m128i* q = reinterpret_cast<__m128i*>(row + 2 * i);
        _mm_storeu_si128(q, _mm_adds_epu8(_mm_loadu_si128(q), _mm_unpacklo_epi32(s, s)));
    }
#endif
    for (; i < n; ++i) addSaturated(row + 2 * i, sum[i] | static_cast<uint64_t>(sum[i]) << 32);
}

}  // namespace

void Canvas::glow(int cx, int cy, int rx, int ry, uint32_t colour, double strength) {
    glowSpans(Glow{cx, cy, rx, ry, colour, strength}, ox + sideL, oy, usedW(), h,
              [&](int Y, int X0, int X1, uint64_t a) { addColumns(px.data(), Y, X0, X1, a); });
}

void Canvas::tint(int x, int y, int fw, int fh, uint32_t colour, double f) {
    if (!(f > 0.004)) return;
    int X0, Y0, X1, Y1;
    if (!clipRect(x, y, fw, fh, X0, Y0, X1, Y1)) return;
    uint8_t tr[256], tg[256], tb[256];
    tintTables(colour, f, tr, tg, tb);
    mapChannels(px.data(), X0, Y0, X1, Y1, tr, tg, tb);
}

namespace {

// The tables of shade(f) chained with those of tint(colour, g): both passes
// map each channel through a table, so one pass through the two chained
// gives the very same bytes.
void shadeTintTables(double f, uint32_t colour, double g, uint8_t* sr, uint8_t* sg, uint8_t* sb) {
    shadeTables(f, sr, sg, sb);
    if (!(g > 0.004)) return;
    uint8_t tr[256], tg[256], tb[256];
    tintTables(colour, g, tr, tg, tb);
    for (int v = 0; v < 256; ++v) {
        sr[v] = tr[sr[v]];
        sg[v] = tg[sg[v]];
        sb[v] = tb[sb[v]];
    }
}

}  // namespace

void Canvas::shadeTint(int x, int y, int fw, int fh, double f, uint32_t colour, double g) {
    int X0, Y0, X1, Y1;
    if (!clipRect(x, y, fw, fh, X0, Y0, X1, Y1)) return;
    uint8_t sr[256], sg[256], sb[256];
    shadeTintTables(f, colour, g, sr, sg, sb);
    mapChannels(px.data(), X0, Y0, X1, Y1, sr, sg, sb);
}

namespace {

// A run of one glow that falls outside the rectangle of the light pass: added
// straight to the picture.
struct OutsideRun {
    int Y, L, R;
    uint64_t a;
};

// The summed glows over one rectangle of the light pass, with the runs
// outside it. Lamps stay put from frame to frame, so the sums are worked out
// again only when the glows or the rectangle change.
struct GlowSums {
    std::vector<Glow> glows;
    int key[8] = {};  // view offsets and size, then the rectangle
    std::vector<uint32_t> sum;
    std::vector<OutsideRun> outside;
    bool built = false;

    bool same(const Glow* g, size_t n, const int* k) const {
        if (!built || n != glows.size() || !std::equal(k, k + 8, key)) return false;
        for (size_t i = 0; i < n; ++i) {
            const Glow& a = glows[i];
            if (a.cx != g[i].cx || a.cy != g[i].cy || a.rx != g[i].rx || a.ry != g[i].ry ||
                a.colour != g[i].colour || !(a.strength == g[i].strength))
                return false;
        }
        return true;
    }

    // Glows only add, each byte saturating at 255, so adding their sum held
    // at 255 gives the same bytes as adding them one by one.
    void build(const Glow* g, size_t n, const int* k) {
        glows.assign(g, g + n);
        std::copy(k, k + 8, key);
        const int bx = k[0], oy = k[1], T = k[2], H = k[3], X0 = k[4], Y0 = k[5], X1 = k[6], Y1 = k[7];
        const int W = X1 - X0;
        sum.assign(static_cast<size_t>(W) * (Y1 - Y0), 0);
        outside.clear();
        for (size_t i = 0; i < n; ++i)
            glowSpans(g[i], bx, oy, T, H, [&](int Y, int A, int B, uint64_t a) {
                auto direct = [&](int L, int R) {
                    if (L <= R) outside.push_back({Y, L, R, a});
                };
                if (Y < Y0 || Y >= Y1) {
                    direct(A, B);
                    return;
                }
                direct(A, std::min(B, X0 - 1));
                direct(std::max(A, X1), B);
                const int L = std::max(A, X0), R = std::min(B, X1 - 1);
                if (L <= R)
                    addWords(sum.data() + static_cast<size_t>(Y - Y0) * W + (L - X0), static_cast<size_t>(R - L + 1),
                             static_cast<uint32_t>(a));
            });
        built = true;
    }
};

// The light pass's input and result of the last frame, for the first device
// row of each logical row. Most of a room is the same from frame to frame: a
// chunk that comes in as it did last time, with the same tables and sums,
// gets the same result back without being mapped again.
struct LightMemo {
    static constexpr size_t kChunk = 64;  // device pixels
    int rect[4] = {};
    double f = 0, g = 0;
    uint32_t colour = 0;
    std::vector<uint32_t> in, out;
    bool filled = false;

    // Forgets the last frame unless it was lit the same way over the same rectangle.
    void keep(bool sameSums, const int* r, double sf, uint32_t sc, double sg) {
        const size_t words = static_cast<size_t>(2 * (r[2] - r[0])) * (r[3] - r[1]);
        if (!(sameSums && std::equal(r, r + 4, rect) && sf == f && sc == colour && sg == g && in.size() == words))
            filled = false;
        std::copy(r, r + 4, rect);
        f = sf;
        colour = sc;
        g = sg;
        if (in.size() != words) {
            in.resize(words);
            out.resize(words);
        }
    }
};

}  // namespace

void Canvas::shadeTintGlows(int x, int y, int fw, int fh, double f, uint32_t colour, double g, const Glow* glows,
                            size_t n) {
    int X0, Y0, X1, Y1;
    if (n == 0 || !clipRect(x, y, fw, fh, X0, Y0, X1, Y1)) {
        shadeTint(x, y, fw, fh, f, colour, g);
        for (size_t i = 0; i < n; ++i) glow(glows[i].cx, glows[i].cy, glows[i].rx, glows[i].ry, glows[i].colour,
                                             glows[i].strength);
        return;
    }
    // The sums are kept per logical pixel of the rectangle; what falls outside
    // it is added directly, as nothing else touches those pixels here.
    const int key[8] = {ox + sideL, oy, usedW(), h, X0, Y0, X1, Y1};
    thread_local GlowSums sums;
    const bool sameSums = sums.same(glows, n, key);
    if (!sameSums) sums.build(glows, n, key);
    for (const OutsideRun& r : sums.outside) addColumns(px.data(), r.Y, r.L, r.R, r.a);
    thread_local LightMemo memo;
    memo.keep(sameSums, key + 4, f, colour, g);
    // The one pass: each row mapped through the chained tables, then its sums added.
    uint8_t sr[256], sg[256], sb[256];
    shadeTintTables(f, colour, g, sr, sg, sb);
    const int W = X1 - X0;
    const size_t words = static_cast<size_t>(2 * W);
    uint32_t* first = px.data() + static_cast<size_t>(2 * Y0) * kStoreW + 2 * X0;
    ChannelMap m{sr, sg, sb, first[0] ^ 1u, 0};
    const size_t bytes = LightMemo::kChunk * sizeof(uint32_t);
    for (int Y = Y0; Y < Y1; ++Y) {
        uint32_t* row0 = px.data() + static_cast<size_t>(2 * Y) * kStoreW + 2 * X0;
        uint32_t* row1 = row0 + kStoreW;
        const uint32_t* s = sums.sum.data() + static_cast<size_t>(Y - Y0) * W;
        uint32_t* in = memo.in.data() + static_cast<size_t>(Y - Y0) * words;
        uint32_t* out = memo.out.data() + static_cast<size_t>(Y - Y0) * words;
        // Chunk by chunk; the lower device row is usually the same as the upper.
        for (size_t i = 0; i < words; i += LightMemo::kChunk) {
            const size_t k = std::min(LightMemo::kChunk, words - i);
            const size_t kb = k == LightMemo::kChunk ? bytes : k * sizeof(uint32_t);
            uint32_t* p0 = row0 + i;
            uint32_t* p1 = row1 + i;
            const bool known = memo.filled && std::memcmp(p0, in + i, kb) == 0;
            const bool same = std::memcmp(p0, p1, kb) == 0;
            if (!known) {
                std::memcpy(in + i, p0, kb);
                m.row(p0, k);
                addSums(p0, s + i / 2, k / 2);
                std::memcpy(out + i, p0, kb);
            } else {
                std::memcpy(p0, out + i, kb);
            }
            if (same) {
                std::memcpy(p1, out + i, kb);
            } else {
                m.row(p1, k);
                addSums(p1, s + i / 2, k / 2);
            }
        }
    }
    memo.filled = true;
}

namespace {

// Copies n words unless they are there already: the margins are saved and
// put back every frame, and reading both is cheaper than writing.
void copyChanged(uint32_t* to, const uint32_t* from, size_t n) {
    if (std::memcmp(to, from, n * sizeof(uint32_t)) != 0) std::memcpy(to, from, n * sizeof(uint32_t));
}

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
            if (fL > 0) copyChanged(row, s, fL);
            if (fR > 0) copyChanged(row + fL + 640, s + fL, fR);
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
        if (savedL > 0) copyChanged(s, row, savedL);
        if (savedR > 0) copyChanged(s + savedL, row + 2 * T - savedR, savedR);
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
