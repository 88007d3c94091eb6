// Berry bushes and fruit trees whose pictures follow the ripeness: unripe
// berries, blossom, fruit set, half-coloured and ripe fruit; and the banana plant.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "gfx/decor_families.h"
#include "gfx/decor_num.h"

namespace gfx {

namespace {

using num::nearest;

constexpr uint32_t kCream = 0xFFFFF7E8;

struct Blob {
    // A leaf clump: its centre offset from the anchor and its radius, in px.
    int dx, dy, r;
};

struct Spread {
    // Offsets given as fractions of a clump's radius.
    double x, y;
};

// Where the pieces of fruit sit within their clump, in the order they are used.
constexpr Spread kSpread[] = {{-0.45, -0.25}, {0.4, 0.3}, {0.1, -0.55}, {-0.3, 0.45}, {0.55, -0.35}, {-0.05, 0.1}};

// Ripeness as the pictures use it: 0..1, a broken value as unripe.
double ripeness(double p) { return p == p ? std::clamp(p, 0.0, 1.0) : 0.0; }

// ---- berry bushes ----

enum class Support { Stem, Canes, Trellis };
enum class Berry { Round, Cluster, Kiwi };

struct BushStyle {
    const char* id;
    // The ripe fruit colour and its shade, then three leaf layers: base, lower-right dark and
    // upper-left light.
    uint32_t fruit, shade, leaf, dark, light;
    Support support;
    Berry berry;
    // How many of the four clump slots are used.
    int n;
    Blob clumps[4];
};

// The first entry is also the fallback look returned by bushStyle.
constexpr BushStyle kBushes[] = {
    {"bush_raspberry", 0xFFE0406A, 0xFFB02050, 0xFF4F9A4A, 0xFF2F6E3A, 0xFF74BC5E, Support::Canes, Berry::Round, 3,
     {{-7, -14, 6}, {7, -14, 6}, {0, -21, 7}}},
    {"bush_blackberry", 0xFF4A2A6E, 0xFF2C1848, 0xFF3E7E40, 0xFF24562C, 0xFF5E9E58, Support::Stem, Berry::Round, 4,
     {{-9, -11, 8}, {8, -12, 8}, {0, -19, 8}, {13, -6, 5}}},
    {"bush_currant", 0xFFE82A2A, 0xFFA01818, 0xFF5CA650, 0xFF2F6E3A, 0xFF8ACC70, Support::Canes, Berry::Round, 3,
     {{-5, -12, 6}, {5, -12, 6}, {0, -22, 7}}},
    {"bush_blueberry", 0xFF4A70D8, 0xFF2C4898, 0xFF4E8A70, 0xFF2E6050, 0xFF88BCA4, Support::Stem, Berry::Round, 3,
     {{-9, -9, 7}, {9, -9, 7}, {0, -13, 8}}},
    {"bush_gooseberry", 0xFFB8D868, 0xFF7CA038, 0xFF58A24A, 0xFF2F6E3A, 0xFF9AD07A, Support::Stem, Berry::Round, 1,
     {{0, -13, 12}}},
    {"bush_cranberry", 0xFFC8283A, 0xFF80182A, 0xFF3E7A44, 0xFF2A5630, 0xFF6A9E5E, Support::Stem, Berry::Round, 3,
     {{-9, -6, 6}, {0, -8, 7}, {9, -6, 6}}},
    {"bush_elderberry", 0xFF3A2A52, 0xFF1E142E, 0xFF467E3C, 0xFF2C5A28, 0xFF78AE5E, Support::Canes, Berry::Cluster, 3,
     {{-8, -13, 7}, {8, -13, 7}, {0, -22, 8}}},
    {"bush_grape", 0xFF8446B4, 0xFF542880, 0xFF6AA83E, 0xFF467C28, 0xFF9ACC6A, Support::Trellis, Berry::Cluster, 3,
     {{-8, -16, 7}, {8, -16, 7}, {0, -22, 6}}},
    {"bush_kiwi", 0xFF9A7A48, 0xFF6A5030, 0xFF4E8E3A, 0xFF2E5E24, 0xFF7AB45A, Support::Trellis, Berry::Kiwi, 4,
     {{-11, -18, 7}, {11, -18, 7}, {0, -24, 8}, {-3, -15, 5}}},
};

// An unknown bush takes the raspberry's look.
const BushStyle& bushStyle(std::string_view id) {
    // A linear search by id, in which the first match wins.
    for (const BushStyle& s : kBushes)
        if (id == s.id) return s;
    return kBushes[0];
}

// The stem reaches up to the lowest clump, at least 5 px.
int stemHeight(const BushStyle& s) {
    int m = 0, b = -1000;
    for (int i = 0; i < s.n; ++i) {
        // v lies 2 px above a clump's bottom edge. The smallest v (the highest one) sets the
        // height unless the largest v, clamped to [-5, -2], is smaller, and the result is at least
        // 5. Raspberry has v = -10, -10, -16, which gives 1 + 16 = 17 px; gooseberry has v = -3,
        // which gives 4, raised to 5.
        const int v = s.clumps[i].dy + s.clumps[i].r - 2;
        m = std::min(m, v);
        b = std::max(b, v);
    }
    b = std::clamp(b, -5, -2);
    return std::max(5, 1 - std::min(m, b));
}

void bushSupport(Canvas& c, const BushStyle& s, int x, int xs, int y) {
    // A trellis replaces the stem with a 28 px post and crossbar and never calls stemHeight.
    if (s.support == Support::Trellis) {
        c.fill(x - 2, y - 28, 4, 28, kOutline);
        c.fill(x - 1, y - 27, 2, 27, 0xFF9A5D3A);
        c.fill(x - 13, y - 25, 26, 3, kOutline);
        c.hline(x - 12, x + 11, y - 24, 0xFF9A5D3A);
        return;
    }
    const int h = stemHeight(s);
    // The stem stays at the unswayed x; only the canes, leaves and berries follow xs.
    c.fill(x - 2, y - h, 4, h, 0xFF63392A);
    if (s.support != Support::Canes) return;
    // The canes stand at xs - 6, xs and xs + 6; the middle one reaches y - 27 and the outer ones y
    // - 24, and all run down to y - 18.
    for (int j = -1; j <= 1; ++j) c.vline(xs + 6 * j, y - 27 + 3 * std::abs(j), y - 18, 0xFF63392A);
}

void bushLeaves(Canvas& c, const BushStyle& s, int xs, int y) {
    // Each layer is drawn for every clump before the next layer starts, so a later clump's outline
    // never cuts across an earlier clump's leaves; max(1, ...) keeps the radii of small clumps at
    // 1 or more.
    for (int i = 0; i < s.n; ++i) {
        const Blob& b = s.clumps[i];
        c.ellipse(xs + b.dx, y + b.dy, b.r + 1, b.r, kOutline);
    }
    for (int i = 0; i < s.n; ++i) {
        const Blob& b = s.clumps[i];
        c.ellipse(xs + b.dx, y + b.dy, b.r, b.r - 1, s.leaf);
    }
    for (int i = 0; i < s.n; ++i) {
        const Blob& b = s.clumps[i];
        c.ellipse(xs + b.dx + 2, y + b.dy + 2, std::max(1, b.r - 3), std::max(1, b.r - 4), s.dark);
    }
    for (int i = 0; i < s.n; ++i) {
        const Blob& b = s.clumps[i];
        c.ellipse(xs + b.dx - 2, y + b.dy - 3, std::max(1, b.r - 5), std::max(1, b.r - 6), s.light);
    }
}

void ripeBerry(Canvas& c, const BushStyle& s, int bx, int by) {
    // Kiwi, cluster and round berries use differently sized outlined blocks; round ones also get
    // side outline pixels, a shaded bottom row and a highlight.
    switch (s.berry) {
        case Berry::Kiwi:
            c.fill(bx - 1, by - 1, 3, 4, kOutline);
            c.fill(bx, by, 1, 2, s.fruit);
            c.pset(bx - 1, by, s.shade);
            c.pset(bx + 1, by + 1, s.shade);
            return;
        case Berry::Cluster:
            c.fill(bx - 1, by - 1, 4, 4, kOutline);
            c.fill(bx, by, 2, 2, s.fruit);
            c.pset(bx, by, s.shade);
            return;
        case Berry::Round:
            c.fill(bx - 1, by - 1, 3, 3, kOutline);
            c.pset(bx - 2, by, kOutline);
            c.pset(bx + 2, by, kOutline);
            c.fill(bx - 1, by - 1, 3, 2, s.fruit);
            c.hline(bx - 1, bx + 1, by + 1, s.shade);
            c.pset(bx - 1, by - 1, kCream);
            return;
    }
}

void berries(Canvas& c, const BushStyle& s, int xs, int y, double q) {
    // The count follows ripeness: round(12·q) gives 6 at q = 0.5 and 12 at q = 1, spread clump by
    // clump. With n = 1, berries 6 to 11 land on the same spots as berries 0 to 5.
    const int count = nearest(12 * q);
    for (int i = 0; i < count; ++i) {
        const Blob& b = s.clumps[i % s.n];
        const Spread& p = kSpread[(i / s.n) % 6];
        const int bx = xs + b.dx + nearest(b.r * p.x), by = y + b.dy + nearest(b.r * p.y);
        // Only a fully ripe bush (q at 1) shows real berries; below that each berry is a 2x2 dot,
        // light under 0.5 and shaded from 0.5 on.
        if (q >= 1) ripeBerry(c, s, bx, by);
        else c.fill(bx, by, 2, 2, q < 0.5 ? s.light : s.shade);
    }
}

void bush(Canvas& c, std::string_view id, int x, int y, const RoomLook& look) {
    const double w = look.wobble;
    // The bush shakes only while wobble is positive, by round(1.5·w·sin(16·w)); w = 0.5 gives
    // 0.74, so 1 px.
    const int xs = x + (w > 0 ? nearest(1.5 * w * std::sin(16 * w)) : 0);
    const BushStyle& s = bushStyle(id);
    bushSupport(c, s, x, xs, y);
    bushLeaves(c, s, xs, y);
    berries(c, s, xs, y, ripeness(look.progress));
}

// ---- fruit trees ----

enum Kind { Apple, Pear, Cherry, Plum, Peach, Apricot, Orange, Lemon };

struct TreeStyle {
    const char* id;
    Kind kind;
    // Trunk height in px, then the colours: trunk and bark, leaf and highlight, ripe fruit and its
    // shade.
    int trunkH;
    uint32_t trunk, bark, leaf, light, fruit, shade;
    // How many of the five clump slots are used.
    int n;
    Blob clumps[5];
};

// The first entry is the fallback of treeStyle. Each kind also indexes kBloom, whose eight entries
// follow the Kind order.
constexpr TreeStyle kTrees[] = {
    {"tree_apple", Apple, 42, 0xFF9A5D3A, 0xFF63392A, 0xFF6CBF5A, 0xFFB8E870, 0xFFD83A32, 0xFF9E2420, 5,
     {{0, -52, 16}, {-12, -44, 11}, {12, -44, 11}, {-6, -62, 10}, {7, -62, 10}}},
    {"tree_pear", Pear, 36, 0xFF7A7064, 0xFF5A5248, 0xFF86C452, 0xFFC8EC8C, 0xFFC8D860, 0xFF8EA438, 5,
     {{0, -46, 12}, {0, -58, 11}, {0, -67, 7}, {-9, -42, 8}, {9, -42, 8}}},
    {"tree_cherry", Cherry, 42, 0xFF8A4A3A, 0xFF5E2C24, 0xFF3E8A3E, 0xFF7CC064, 0xFFC01E32, 0xFF7E1020, 5,
     {{0, -50, 13}, {-14, -46, 10}, {14, -46, 10}, {-7, -58, 10}, {8, -58, 10}}},
    {"tree_plum", Plum, 38, 0xFF5E4436, 0xFF3E2C22, 0xFF4E8E6E, 0xFF8CC4A0, 0xFF6A3E9C, 0xFF44246C, 4,
     {{0, -50, 13}, {-10, -44, 9}, {10, -44, 9}, {0, -60, 9}}},
    {"tree_peach", Peach, 42, 0xFF8C5E40, 0xFF64402A, 0xFF92C84E, 0xFFD0EE8C, 0xFFF4A080, 0xFFD8705C, 5,
     {{-9, -50, 10}, {9, -50, 10}, {0, -60, 10}, {-15, -42, 7}, {15, -42, 7}}},
    {"tree_apricot", Apricot, 48, 0xFF9A5D3A, 0xFF63392A, 0xFF7AB443, 0xFFBEE07C, 0xFFF4B848, 0xFFD88C30, 5,
     {{0, -58, 13}, {-13, -54, 9}, {13, -54, 9}, {-6, -64, 8}, {7, -64, 8}}},
    {"tree_orange", Orange, 42, 0xFF9A5D3A, 0xFF63392A, 0xFF2F7A3E, 0xFF6CB45A, 0xFFF08C24, 0xFFC06414, 2,
     {{0, -52, 17}, {0, -60, 12}}},
    {"tree_lemon", Lemon, 34, 0xFF7A6A52, 0xFF56483A, 0xFF3F8E4A, 0xFF74BC5E, 0xFFF8E050, 0xFFC8A82C, 4,
     {{-8, -44, 10}, {8, -44, 10}, {0, -53, 12}, {0, -62, 8}}},
};

// Blossom colour by fruit kind.
constexpr uint32_t kBloom[] = {0xFFFFE4EC, 0xFFFFF7E8, 0xFFFFB8D0, 0xFFFFF7E8,
                               0xFFFF9CC0, 0xFFFFEEDC, 0xFFFFF7E8, 0xFFF4E8FF};

// An unknown tree takes the apple tree's look.
const TreeStyle& treeStyle(std::string_view id) {
    // A linear search by id, in which the first match wins.
    for (const TreeStyle& s : kTrees)
        if (id == s.id) return s;
    return kTrees[0];
}

// Halfway from the colour to green, for fruit still growing.
uint32_t greener(uint32_t c, int addR, int addG, int addB) {
    // Each channel is halved, raised by its add and rounded, and the top byte is set to 0xFF: 0xD8
    // with 78 gives 108 + 78 = 186. With adds of up to 108 a channel stays at 236 or less, within
    // a byte.
    auto ch = [](uint32_t v, int add) { return static_cast<uint32_t>((v & 0xFF) / 2.0 + add + 0.5); };
    return 0xFF000000u | (ch(c >> 16, addR) << 16) | (ch(c >> 8, addG) << 8) | ch(c, addB);
}

void trunk(Canvas& c, const TreeStyle& s, int x, int y) {
    const int h = s.trunkH;
    c.fill(x - 4, y - h, 8, h, kOutline);
    // The fill is 2 px narrower and one row shorter than the outline box, leaving an outline on
    // the sides and bottom.
    c.fill(x - 3, y - h, 6, h - 1, s.trunk);
    c.vline(x + 1, y - h + 2, y - 2, s.bark);
    if (s.kind != Cherry) return;
    // Only cherry trees get short bark bands, every 5 px from 6 below the top to 3 above the base.
    for (int yy = y - h + 6; yy < y - 3; yy += 5) c.hline(x - 2, x, yy, s.bark);
}

void crown(Canvas& c, const TreeStyle& s, int x, int y, int sway) {
    // The layer order is the same as in bushLeaves, and the whole crown moves by sway while the
    // trunk stays put. Each highlight sits r/4 up-left with radius r/3 in integer division, so 3
    // for r = 10.
    for (int i = 0; i < s.n; ++i) {
        const Blob& b = s.clumps[i];
        c.ellipse(x + b.dx + sway, y + b.dy, b.r + 1, b.r, kOutline);
    }
    for (int i = 0; i < s.n; ++i) {
        const Blob& b = s.clumps[i];
        c.ellipse(x + b.dx + sway, y + b.dy, b.r, b.r - 1, s.leaf);
    }
    for (int i = 0; i < s.n; ++i) {
        const Blob& b = s.clumps[i];
        c.ellipse(x + b.dx + sway - b.r / 4, y + b.dy - b.r / 4, b.r / 3, b.r / 3, s.light);
    }
}

void blossom(Canvas& c, Kind kind, int fx, int fy) {
    // A plus of four petals in the kind's bloom colour around a centre pixel.
    c.pset(fx - 1, fy, kBloom[kind]);
    c.pset(fx + 1, fy, kBloom[kind]);
    c.pset(fx, fy - 1, kBloom[kind]);
    c.pset(fx, fy + 1, kBloom[kind]);
    c.pset(fx, fy, 0xFFF7D154);
}

// One fruit of its kind; u = 1 while growing (a pixel smaller), 0 when ripe.
void fruit(Canvas& c, Kind kind, int fx, int fy, uint32_t c1, uint32_t c2, int u) {
    const bool ripe = u == 0;
    // Every kind starts with a stem pixel, one row lower while growing.
    c.pset(fx, fy - 3 + u, 0xFF5A3A22);
    switch (kind) {
        case Pear:
            c.fill(fx - 1, fy - 2 + u, 3, 3, kOutline);
            c.ellipse(fx, fy + 2, 3 - u, 3 - u, kOutline);
            c.fill(fx, fy - 1 + u, 1, 2, c1);
            c.ellipse(fx, fy + 2, 2 - u, 2 - u, c1);
            c.pset(fx + 1, fy + 3 - u, c2);
            c.pset(fx - 1, fy + 1, 0xFFF0F8B0);
            return;
        case Cherry:
            c.pset(fx - 1, fy - 2, 0xFF5A3A22);
            c.pset(fx + 1, fy - 2, 0xFF5A3A22);
            // Cherry and apricot each draw a pair of fruit per place.
            for (int cx : {fx - 2, fx + 2}) {
                c.fill(cx - 1, fy - 1, 3, 3, kOutline);
                c.pset(cx, fy, c1);
                if (ripe) c.pset(cx, fy - 1, 0xFFFF6A78);
            }
            return;
        case Plum:
            c.fill(fx - 2, fy - 2 + u, 4, 5 - u, kOutline);
            c.fill(fx - 1, fy - 1 + u, 2, 3 - u, c1);
            c.pset(fx - 1, fy - 1 + u, 0xFFB8A0E0);
            c.pset(fx, fy + 1, c2);
            return;
        case Peach:
            c.ellipse(fx, fy, 3 - u, 3 - u, kOutline);
            c.ellipse(fx, fy, 2 - u, 2 - u, c1);
            if (!ripe) return;
            c.fill(fx, fy, 2, 2, 0xFFE85A48);
            c.pset(fx - 1, fy - 1, 0xFFFFD0B0);
            c.vline(fx, fy - 2, fy - 1, c2);
            return;
        case Apricot:
            for (auto [ax, ay] : {std::pair{fx - 2, fy}, {fx + 2, fy + 1}}) {
                c.fill(ax - 2, ay - 1, 4, 4, kOutline);
                c.fill(ax - 1, ay, 2, 2, c1);
                c.pset(ax, ay + 1, c2);
                if (ripe) c.pset(ax - 1, ay, 0xFFFFE0A0);
            }
            return;
        case Orange:
            c.ellipse(fx, fy, 3 - u, 3 - u, kOutline);
            c.ellipse(fx, fy, 2 - u, 2 - u, c1);
            c.pset(fx + 1, fy + 1, c2);
            c.pset(fx - 1, fy - 1, 0xFFFFC870);
            c.pset(fx, fy - 2 + u, 0xFF2F6E3A);
            return;
        case Lemon:
            // Lemon ignores u for its size; while growing only its colours and highlight change.
            c.ellipse(fx, fy, 3, 2, kOutline);
            c.pset(fx - 4, fy, kOutline);
            c.pset(fx + 4, fy, kOutline);
            c.ellipse(fx, fy, 2, 1, c1);
            c.pset(fx - 3, fy, c1);
            c.pset(fx + 3, fy, c2);
            c.pset(fx - 1, fy - 1, ripe ? 0xFFFFF8B0 : c1);
            c.pset(fx + 1, fy + 1, c2);
            return;
        case Apple:
            c.ellipse(fx, fy, 3 - u, 3 - u, kOutline);
            c.ellipse(fx, fy, 2 - u, 2 - u, c1);
            c.pset(fx + 1, fy + 1, c2);
            c.pset(fx - 1, fy - 1, 0xFFFF9C90);
            c.pset(fx + 1, fy - 3 + u, 0xFF4E9A3A);
            return;
    }
}

// Each place shows blossom, a fruitlet, a growing or a ripe fruit by the stage.
void treePlace(Canvas& c, const TreeStyle& s, int i, int fx, int fy, double q) {
    if (q < 0.35) {
        // Blossom opens place by place: place i shows once q reaches 0.05 + 0.03·i, so place 0 at
        // 0.05 and place 9 at 0.32.
        if (0.03 * i + 0.05 <= q) blossom(c, s.kind, fx, fy);
        return;
    }
    if (q < 0.7) {
        // From 0.35 to just under 0.7 each place shows a small green fruitlet.
        c.fill(fx - 1, fy - 1, 3, 3, kOutline);
        c.pset(fx, fy, 0xFF9CD850);
        return;
    }
    // ripeness clamps to 1, so only q exactly 1 draws ripe fruit; from 0.7 up to that point the
    // fruit are drawn smaller and in greener colours.
    if (q >= 1) return fruit(c, s.kind, fx, fy, s.fruit, s.shade, 0);
    fruit(c, s.kind, fx, fy, greener(s.fruit, 78, 108, 40), greener(s.shade, 54, 84, 28), 1);
}

int treeSway(const RoomLook& look) {
    const double w = look.wobble;
    // A wobble term plus a slow idle sway of sin(0.9·clock). A NaN clock or wobble makes the sum
    // NaN, which nearest turns into 0.
    return nearest(2 * w * std::sin(14 * w) + std::sin(0.9 * look.clock));
}

void fruitTree(Canvas& c, std::string_view id, int x, int y, const RoomLook& look) {
    const TreeStyle& s = treeStyle(id);
    const int sway = treeSway(look);
    trunk(c, s, x, y);
    crown(c, s, x, y, sway);
    const double q = ripeness(look.progress);
    // Ten places per tree, nine for cherry.
    const int places = s.kind == Cherry ? 9 : 10;
    for (int i = 0; i < places; ++i) {
        const Blob& b = s.clumps[i % s.n];
        const Spread& p = kSpread[(i / s.n) % 6];
        // Place i goes to clump i mod n at spread (i / n) mod 6, pulled in to 0.85 and 0.8 of the
        // radius. For the apple tree, i = 7 uses clump (12, -44, 11) and spread (0.4, 0.3), which
        // gives x + 16 + sway and y - 41.
        const int fx = x + b.dx + sway + nearest(0.85 * b.r * p.x), fy = y + b.dy + nearest(0.8 * b.r * p.y);
        treePlace(c, s, i, fx, fy, q);
    }
}

// ---- banana plant ----

struct Tip {
    // Where a leaf ends, relative to the base point (x, y).
    int dx, dy;
};
// Seven leaves; the two ending at dy = -38 are the drooping ones.
constexpr Tip kLeaf[] = {{-22, -38}, {22, -38}, {-21, -58}, {21, -58}, {-8, -70}, {9, -70}, {-2, -66}};

// The k-th of the 17 points along a leaf; the two low leaves droop at their ends.
std::pair<int, int> leafPoint(const Tip& tip, int k, int x, int y, int sway) {
    // Points run in a straight line from (x, y - 48) at k = 0 to the tip at k = 16. Only the tip
    // moves with sway, and a drooping leaf sinks by 8·f², up to 8 px at its end.
    const double f = k / 16.0;
    const int droop = tip.dy >= -49 ? 1 : 0;
    return {nearest((tip.dx + sway) * f + x), nearest(8 * f * f * droop + (tip.dy + 48) * f + y - 48)};
}

void bananaPlant(Canvas& c, int x, int y, int sway, const RoomLook& look) {
    c.fill(x - 3, y - 46, 6, 46, kOutline);
    c.fill(x - 2, y - 46, 4, 45, 0xFF8C9A54);
    // Darker bands every 6 px up the 46 px stem.
    for (int yy = y - 42; yy <= y - 6; yy += 6) c.hline(x - 2, x + 1, yy, 0xFF5E6A34);
    // All leaf outlines are drawn before any leaf core, so crossing leaves don't outline over each
    // other's green.
    for (const Tip& tip : kLeaf) {
        for (int k = 0; k <= 16; ++k) {
            auto [px, py] = leafPoint(tip, k, x, y, sway);
            c.fill(px - 2, py - 1, 4, 3, kOutline);
        }
    }
    for (const Tip& tip : kLeaf) {
        for (int k = 0; k <= 16; ++k) {
            auto [px, py] = leafPoint(tip, k, x, y, sway);
            c.fill(px - 1, py, 2, 1, 0xFF58B048);
            // Every fourth point along a leaf gets a darker vein pixel.
            c.pset(px, py, k % 4 == 0 ? 0xFF3A7E36 : 0xFF58B048);
        }
    }
    const double q = ripeness(look.progress);
    // round(8·q) bananas in rows of four beside the stem, at most two rows at y - 44 and y - 39,
    // green until q reaches 1.
    const int count = nearest(8 * q);
    for (int i = 0; i < count; ++i) {
        const int bx = x + 5 + 2 * (i % 4) + sway, by = y - 44 + 5 * (i / 4);
        c.fill(bx - 1, by - 1, 3, 5, kOutline);
        c.vline(bx, by, by + 2, q < 1 ? 0xFF9CD850 : 0xFFF4D848);
    }
}

}  // namespace

void drawOrchard(Canvas& c, std::string_view id, int x, int y, bool, const RoomLook& look) {
    // substr(0, 5) of a shorter id returns the whole id and just fails to match. Ids outside the
    // bush and banana cases fall to fruitTree, which draws any unknown id as an apple tree.
    if (id.substr(0, 5) == "bush_") return bush(c, id, x, y, look);
    if (id == "tree_banana") return bananaPlant(c, x, y, treeSway(look), look);
    fruitTree(c, id, x, y, look);
}

}  // namespace gfx
