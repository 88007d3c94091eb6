// Crops in garden beds (three small plants per bed, four growth stages,
// green or parched) and the forest trees from sapling to full size.
#include <algorithm>
#include <cmath>

#include "gfx/decor.h"
#include "gfx/decor_families.h"
#include "gfx/growing.h"

namespace gfx {

namespace {

constexpr uint32_t kDark = 0xFF3E8A48, kMid = 0xFF6CBF5A, kLight = 0xFF9CD860;
constexpr uint32_t kWood = 0xFF9A5D3A, kCream = 0xFFFFF7E8, kYellow = 0xFFF7D154, kRed = 0xFFD8433C;

// This version has no finiteness check. swayOf checks its own input, and the other callers pass
// values derived from clamped growth or fixed angles.
int nearest(double v) { return static_cast<int>(std::lround(v)); }

// The parched palette: every green of the crops turns straw-coloured, the
// rest (fruit, flowers, wood) keeps its colour.
uint32_t parched(uint32_t c) {
    switch (c) {
        case kDark: case 0xFF2E6A3A: case 0xFF2E7A3A: case 0xFF3E8A4E: case 0xFF5AA87A: return 0xFF7A7440;
        case kMid: case 0xFF4E9A7A: return 0xFFA8A060;
        case kLight: case 0xFF7CD850: case 0xFF7CC4A0: return 0xFFC8C080;
        default: return c;
    }
}

enum class Crop {
    Carrot, Radish, Beetroot, Lettuce, Tomato, Strawberry, Potato, Wheat, Oats, Pumpkin, Watermelon,
    Cucumber, Zucchini, Corn, Blueberry, Sunflower, Rose, Onion, Garlic, Leek, BellPepper, Chili, Eggplant,
    Peas, Beans, Spinach, Cabbage, Broccoli, Cauliflower, Basil, Grass, None,
};

struct CropName {
    const char* id;
    Crop crop;
};

// Entries are in no particular order relative to the enum. Crop::None has no entry and serves as
// the result for unknown ids.
constexpr CropName kCrops[] = {
    {"carrot", Crop::Carrot}, {"lettuce", Crop::Lettuce}, {"tomato", Crop::Tomato},
    {"strawberry", Crop::Strawberry}, {"potato", Crop::Potato}, {"wheat", Crop::Wheat},
    {"pumpkin", Crop::Pumpkin}, {"cucumber", Crop::Cucumber}, {"corn", Crop::Corn},
    {"blueberry", Crop::Blueberry}, {"sunflower", Crop::Sunflower}, {"rose", Crop::Rose},
    {"onion", Crop::Onion}, {"garlic", Crop::Garlic}, {"bell_pepper", Crop::BellPepper},
    {"chili", Crop::Chili}, {"zucchini", Crop::Zucchini}, {"eggplant", Crop::Eggplant},
    {"peas", Crop::Peas}, {"beans", Crop::Beans}, {"radish", Crop::Radish}, {"spinach", Crop::Spinach},
    {"cabbage", Crop::Cabbage}, {"broccoli", Crop::Broccoli}, {"cauliflower", Crop::Cauliflower},
    {"beetroot", Crop::Beetroot}, {"leek", Crop::Leek}, {"watermelon", Crop::Watermelon},
    {"basil", Crop::Basil}, {"grass", Crop::Grass}, {"oats", Crop::Oats},
};

// The exact id is matched linearly. Any unknown crop is drawn as a plain stalk through Crop::None.
Crop cropOf(std::string_view id) {
    for (const CropName& n : kCrops)
        if (id == n.id) return n.crop;
    return Crop::None;
}

// Growth of 0.25 or more is stage 1, 0.6 or more is stage 2, and 1 or more is stage 3. For
// example, 0.3 gives stage 1. Negative or NaN growth fails every test and gives stage 0.
int stageOf(double g) {
    if (g >= 1) return 3;
    if (g >= 0.6) return 2;
    if (g >= 0.25) return 1;
    return 0;
}

// These crops hold still in the wind at the given stage: broad, low or fruiting forms. For
// example, strawberry is still at stages 1 and 3 but sways at 2 while in flower. drawCrop asks
// only when stage > 0, so sprouts always sway.
bool stillPlant(Crop k, int stage) {
    switch (k) {
        case Crop::Lettuce: case Crop::Pumpkin: case Crop::Watermelon: case Crop::Cabbage:
        case Crop::Broccoli: case Crop::Cauliflower:
            return true;
        case Crop::Strawberry: case Crop::Potato: case Crop::Blueberry:
            return stage == 1 || stage == 3;
        case Crop::Wheat: case Crop::Oats: case Crop::Cucumber: case Crop::Zucchini: case Crop::Sunflower:
        case Crop::Rose:
            return stage == 1;
        case Crop::Onion:
            return stage == 3;
        default:
            return false;
    }
}

// One plant drawn around its foot. Coordinates are offsets from the foot
// (dy negative upwards); the "s" forms add the sway to the column of the
// part that sits on top, while stalks and the feet of lines stay put.
struct Plant {
    // fx, fy is the plant's foot. Every coordinate passed to the helpers is an offset from it.
    Canvas& c;
    int fx, fy;
    int b;  // sway of this plant
    bool dry;

    // In dry mode every colour passes through parched, so each helper draws in the dry palette
    // without any check in the crop code.
    uint32_t col(uint32_t k) const { return dry ? parched(k) : k; }
    void dot(int dx, int dy, uint32_t k) { c.pset(fx + dx, fy + dy, col(k)); }
    void dotS(int dx, int dy, uint32_t k) { dot(dx + b, dy, k); }
    void run(int dx, int y0, int y1, uint32_t k) { c.vline(fx + dx, fy + y0, fy + y1, col(k)); }
    void runS(int dx, int y0, int y1, uint32_t k) { run(dx + b, y0, y1, k); }
    void block(int dx, int dy, int w, int h, uint32_t k) { c.fill(fx + dx, fy + dy, w, h, col(k)); }
    void blockS(int dx, int dy, int w, int h, uint32_t k) { block(dx + b, dy, w, h, k); }
    // A line whose upper end sways.
    void leaf(int x0, int y0, int x1, int y1, uint32_t k) { c.line(fx + x0, fy + y0, fx + x1 + b, fy + y1, col(k)); }
    void line(int x0, int y0, int x1, int y1, uint32_t k) { c.line(fx + x0, fy + y0, fx + x1, fy + y1, col(k)); }
    void ell(int dx, int dy, int a, int e, uint32_t k) { c.ellipse(fx + dx, fy + dy, a, e, col(k)); }
    void ellS(int dx, int dy, int a, int e, uint32_t k) { ell(dx + b, dy, a, e, k); }
    // The outline ellipse is one larger on both axes and is drawn first, so the fill leaves a 1 px
    // rim.
    void oell(int dx, int dy, int a, int e, uint32_t k) {
        c.ellipse(fx + dx, fy + dy, a + 1, e + 1, kOutline);
        ell(dx, dy, a, e, k);
    }
    void oellS(int dx, int dy, int a, int e, uint32_t k) { oell(dx + b, dy, a, e, k); }
};

void sprout(Plant& p) {
    // The stem stays put and the two leaf dots on top sway.
    p.run(0, -8, -6, kDark);
    p.dotS(-1, -9, kMid);
    p.dotS(1, -9, kMid);
}

void carrot(Plant& p, int st) {
    // Five fronds fan out from (0,-7) to tips two columns apart, alternating dark and mid green.
    static constexpr int kTipX[] = {-4, -2, 0, 2, 4};
    static constexpr uint32_t kCol[] = {kDark, kMid, kDark, kMid, kDark};
    if (st == 1) {
        static constexpr int kTop[] = {-8, -9, -10, -9, -8};
        for (int i = 0; i < 5; ++i) p.leaf(0, -7, kTipX[i], kTop[i], kCol[i]);
        return;
    }
    // From stage 2 the fronds reach 4 rows higher and each gets a swaying light tip dot.
    static constexpr int kTop[] = {-12, -13, -14, -13, -12};
    static constexpr int kDotX[] = {-5, -3, 1, 3, 5};
    static constexpr int kDotY[] = {-11, -12, -13, -12, -11};
    for (int i = 0; i < 5; ++i) p.leaf(0, -7, kTipX[i], kTop[i], kCol[i]);
    for (int i = 0; i < 5; ++i) p.dotS(kDotX[i], kDotY[i], kLight);
    if (st == 3) {
        // The ripe root's orange shoulder shows at the soil line, drawn unswayed below the fronds.
        p.block(-2, -8, 5, 3, kOutline);
        p.block(-1, -8, 3, 2, 0xFFF08A3C);
        p.dot(-1, -8, 0xFFFFC070);
    }
}

void rootLeaves(Plant& p, int st, bool beet) {
    // After stage 1 the leaves lift 3 rows. Beetroot swaps to dark red stalks and centres, and
    // radish uses green.
    const int sy = st == 1 ? 0 : -3;
    const uint32_t stalk = beet ? 0xFF9B2A35 : kDark, leafCol = beet ? kDark : kMid;
    const uint32_t centre = beet ? 0xFF9B2A35 : kLight;
    static constexpr int kX[] = {-3, 0, 3};
    static constexpr int kStalkY[] = {-7, -8, -7};
    static constexpr int kLeafY[] = {-9, -10, -9};
    for (int i = 0; i < 3; ++i) p.leaf(0, -7, kX[i], kStalkY[i] + sy, stalk);
    for (int i = 0; i < 3; ++i) {
        p.ellS(kX[i], kLeafY[i] + sy, 1, 2, leafCol);
        p.dotS(kX[i], kLeafY[i] + sy, centre);
    }
    if (st < 3) return;
    if (beet) {
        p.oell(0, -8, 2, 2, 0xFF8A2A5A);
        p.dot(-1, -9, 0xFFC05088);
    } else {
        // The radish bulb is red with a pale highlight and a cream root tip below it at row -6.
        p.oell(0, -8, 2, 2, kRed);
        p.dot(-1, -9, 0xFFFF9C90);
        p.dot(0, -6, kCream);
    }
}

void lettuce(Plant& p, int st) {
    // Lettuce is in stillPlant at every stage, and it only uses unswayed helpers anyway.
    if (st == 1) return p.oell(0, -7, 2, 1, kMid);
    if (st == 2) {
        p.oell(0, -9, 4, 3, kMid);
        p.ell(0, -10, 2, 2, kLight);
        for (int dx : {-3, 3}) p.dot(dx, -8, kDark);
        for (int dx : {-1, 1}) p.dot(dx, -7, kDark);
        p.dot(0, -10, kLight);
        return;
    }
    p.oell(0, -10, 5, 4, kMid);
    p.ell(0, -11, 3, 3, kLight);
    for (int dx : {-4, -2, 2, 4}) p.dot(dx, -7, kDark);
    p.dot(0, -8, kDark);
    p.dot(0, -11, 0xFFE0F8A8);
}

void tomato(Plant& p, int st) {
    if (st == 1) {
        // The stake at column 4 is unswayed wood, and it grows 4 rows taller after stage 1.
        p.run(4, -15, -6, kWood);
        p.leaf(0, -6, 1, -12, kDark);
        p.dotS(-1, -10, kMid), p.dotS(-2, -11, kMid), p.dotS(2, -8, kMid), p.dotS(3, -9, kMid);
        p.dotS(-1, -6, kLight), p.dotS(-2, -7, kLight);
        return;
    }
    p.run(4, -19, -6, kWood);
    p.leaf(0, -6, 1, -16, kDark);
    p.dotS(-1, -14, kMid), p.dotS(-2, -15, kMid), p.dotS(2, -12, kMid), p.dotS(3, -13, kMid);
    p.dotS(-1, -10, kLight), p.dotS(-2, -11, kLight);
    // Stage 2 shows a flower and a small green fruit. Stage 3 replaces it with three red fruits
    // and a calyx dot.
    if (st == 2) {
        p.dotS(-2, -12, kYellow);
        p.oellS(2, -9, 1, 1, 0xFF8CC850);
        p.dotS(2, -9, kLight);
        return;
    }
    p.oellS(-2, -12, 1, 1, kRed);
    p.dotS(-2, -12, 0xFFFF9C90);
    p.oellS(2, -9, 2, 2, kRed);
    p.dotS(1, -10, 0xFFFF9C90);
    p.oellS(-2, -8, 1, 1, 0xFFE85030);
    p.dotS(-2, -8, 0xFFFFB090);
    p.dotS(2, -12, kDark);
}

void strawberry(Plant& p, int st) {
    if (st == 1) {
        p.ell(0, -8, 3, 2, kDark);
        p.ell(0, -9, 2, 2, kMid);
    } else {
        p.ell(0, -8, 5, 2, kDark);
        p.ell(0, -9, 4, 2, kMid);
    }
    p.dotS(-1, -10, kLight);
    p.dotS(2, -9, kDark);
    if (st == 2) {
        // Stage 2 shows cream flowers with a yellow centre on top of the leaves.
        p.dotS(-3, -11, kCream), p.dotS(-2, -12, kCream), p.dotS(3, -11, kCream);
        p.dotS(-2, -11, kYellow);
        return;
    }
    // Only stage 1 reaches this check, and it stops here without fruit.
    if (st != 3) return;
    for (int k = 0; k < 2; ++k) {
        // The second berry is offset 8 px right and 1 px down from the first. Both are unswayed
        // because the plant is still at stage 3.
        const int ox = k ? 8 : 0, oy = k ? 1 : 0;
        p.block(-6 + ox, -10 + oy, 4, 4, kOutline);
        p.block(-5 + ox, -9 + oy, 2, 2, kRed);
        p.dot(-5 + ox, -7 + oy, kOutline);
        p.dot(-5 + ox, -9 + oy, kYellow);
        p.dot(-4 + ox, -10 + oy, kLight);
    }
}

void potato(Plant& p, int st) {
    if (st == 1) {
        p.ell(0, -8, 3, 2, kDark);
        p.ell(0, -9, 2, 1, kMid);
        p.dot(-2, -8, kDark), p.dot(1, -9, kDark);
        return;
    }
    if (st == 2) {
        p.ellS(0, -10, 5, 4, kDark);
        p.ellS(0, -11, 4, 3, kMid);
        p.dotS(-2, -10, kDark), p.dotS(1, -11, kDark);
        p.dotS(0, -15, kCream), p.dotS(1, -15, 0xFFC8A8F0), p.dotS(0, -14, kYellow);
        return;
    }
    // When ripe, the haulm yellows and two tubers show at the soil line.
    p.ell(0, -10, 5, 4, 0xFFA89E48);
    p.ell(0, -11, 4, 3, 0xFFC8C060);
    p.oell(-3, -7, 1, 1, 0xFFD9A066);
    p.dot(-3, -7, 0xFFF0DCB0);
    p.oell(3, -7, 2, 1, 0xFFD9A066);
    p.dot(2, -7, 0xFFF0DCB0);
    p.dot(4, -7, 0xFF9A7A50);
}

void grain(Plant& p, int st, bool oats) {
    static constexpr int kX[] = {-3, 0, 3};
    if (st == 1) {
        p.run(-3, -11, -6, kMid), p.run(0, -13, -6, kMid), p.run(3, -11, -6, kMid);
        return;
    }
    const bool ripe = st == 3;
    // Ripe stalks turn straw-coloured, paler for oats.
    const uint32_t stalk = ripe ? (oats ? 0xFFC8B060 : 0xFFC99A2E) : kMid;
    static constexpr int kTop[] = {-15, -17, -15};
    for (int i = 0; i < 3; ++i) p.run(kX[i], kTop[i], -6, stalk);
    if (oats) {
        // Three oat stalks, each with eight spikelets zigzagging down from its top in pairs, all
        // swayed.
        static constexpr int kSpike[3][8][2] = {
            {{-4, -18}, {-5, -17}, {-2, -16}, {-1, -15}, {-4, -14}, {-5, -13}, {-2, -12}, {-1, -11}},
            {{-1, -20}, {-2, -19}, {1, -18}, {2, -17}, {-1, -16}, {-2, -15}, {1, -14}, {2, -13}},
            {{2, -18}, {1, -17}, {4, -16}, {5, -15}, {2, -14}, {1, -13}, {4, -12}, {5, -11}},
        };
        const uint32_t sp = ripe ? 0xFFE8D890 : kLight;
        for (const auto& stalkDots : kSpike)
            for (const auto& d : stalkDots) p.dotS(d[0], d[1], sp);
        return;
    }
    static constexpr int kEarTop[] = {-19, -21, -19};
    for (int i = 0; i < 3; ++i) {
        const int ex = kX[i], ey = kEarTop[i];
        // Each wheat ear is a 2×4 block on its stalk. When ripe, the top pixel leans outward, left
        // for the left ear and right for the others, and a stalk-coloured dot marks the ear's
        // base.
        p.blockS(ex, ey, 2, 4, ripe ? kYellow : kLight);
        const int topX = ripe ? (i == 0 ? ex - 1 : ex + 1) : ex;
        p.dotS(topX, ey - 1, ripe ? kYellow : kLight);
        p.dotS(ex - 1, ey - 1, ripe ? stalk : kMid);
        p.dotS(ex + 2, ey - 1, ripe ? stalk : kMid);
        if (ripe) p.dotS(ex, ey + 1, stalk);
    }
}

void vine(Plant& p, int st, bool melon) {
    // The runner lies flat at row -7, unswayed, under two leaves.
    p.line(-5, -7, 5, -7, kDark);
    p.ell(-4, st == 1 ? -9 : -10, 2, 2, kMid);
    p.dot(-4, st == 1 ? -9 : -10, kLight);
    p.ell(4, -9, 2, 1, kMid);
    // Stage 1 is a single yellow flower. Stage 2 is a small oval fruit. Stage 3 is a full fruit
    // with dark rib columns.
    if (st == 1) return p.dot(1, -9, kYellow);
    if (st == 2) {
        p.oell(0, -8, 2, 1, melon ? 0xFF7CC060 : 0xFFB8D850);
        p.dot(-1, -8, kLight);
        return;
    }
    if (melon) {
        p.oell(0, -10, 5, 3, 0xFF4EA84E);
        p.dot(-1, -11, 0xFFB8E890);
        p.run(-3, -11, -9, 0xFF1E6A2E), p.run(-1, -12, -8, 0xFF1E6A2E);
        p.run(1, -12, -8, 0xFF1E6A2E), p.run(3, -11, -9, 0xFF1E6A2E);
        return;
    }
    p.oell(0, -10, 5, 3, 0xFFF08A3C);
    p.dot(-1, -11, 0xFFFFC878);
    // The pumpkin gets three orange ribs and a short stalk pixel pair on top.
    p.run(-3, -11, -9, 0xFFC86414), p.run(0, -12, -8, 0xFFC86414), p.run(3, -11, -9, 0xFFC86414);
    p.block(0, -15, 1, 2, kDark);
    p.dot(1, -15, kDark);
}

void gourd(Plant& p, int st, bool zucchini) {
    p.line(-5, -7, 5, -7, kDark);
    if (zucchini) {
        p.ellS(-3, -10, 3, 2, kMid);
        p.ellS(3, -10, 2, 2, kMid);
    } else {
        p.ellS(-3, -10, 2, 2, kMid);
        p.ellS(3, -10, 2, 1, kMid);
    }
    p.dotS(-3, -10, kLight);
    // Stage 2 and above add a flower. Only stage 3 adds the fruit, which lies along the ground
    // under the leaves and is drawn unswayed.
    if (st == 1) return;
    p.dotS(0, -12, kYellow), p.dotS(1, -13, kYellow), p.dotS(-1, -13, 0xFFFFE890);
    if (st != 3) return;
    if (zucchini) {
        p.block(-4, -10, 9, 4, kOutline);
        p.block(-3, -9, 7, 2, 0xFF5AA84E);
        for (int dx : {-3, -1, 1, 3}) p.dot(dx, -9, 0xFFC8E490);
        p.dot(4, -9, kDark);
    } else {
        p.block(-5, -9, 10, 3, kOutline);
        p.block(-4, -8, 8, 1, 0xFF2E7A3A);
        for (int dx : {-3, -1, 1, 3}) p.dot(dx, -8, 0xFF7CC060);
        p.dot(5, -8, kDark);
    }
}

void corn(Plant& p, int st) {
    // The stalk is 12, 17 or 20 px above the foot by stage. A new leaf pair appears at stages 2
    // and 3.
    p.run(0, st == 1 ? -12 : st == 2 ? -17 : -20, -6, kDark);
    p.leaf(0, -9, -3, -12, kMid);
    p.dotS(-4, -11, kLight);
    if (st == 1) return;
    p.leaf(0, -13, 3, -16, kMid);
    p.dotS(4, -15, kLight);
    constexpr uint32_t kTassel = 0xFFC99A2E;
    if (st == 2) {
        p.dotS(0, -18, kTassel), p.dotS(-1, -19, kTassel), p.dotS(1, -19, kTassel);
        return;
    }
    p.leaf(0, -17, -3, -20, kMid);
    p.dotS(-4, -19, kLight);
    p.dotS(0, -21, kTassel), p.dotS(-1, -22, kTassel), p.dotS(1, -22, kTassel);
    // The ripe cob sits on the right of the stalk and sways with the leaves.
    p.blockS(1, -15, 4, 6, kOutline);
    p.blockS(2, -14, 2, 4, kYellow);
    p.dotS(2, -13, 0xFFFFF0A0);
    p.dotS(3, -11, kTassel);
    p.dotS(2, -10, kLight);
    p.dotS(3, -16, 0xFFB07830);
}

void blueberry(Plant& p, int st) {
    p.run(0, -8, -6, kWood);
    // For example, stage 3 gives k = 2, so the bush is 6×5 around row -12.
    const int k = st - 1;  // each stage a size larger and a row higher
    p.ellS(0, -10 - k, 4 + k, 3 + k, kDark);
    p.ellS(0, -11 - k, 3 + k, 2 + k, kMid);
    p.dotS(-2, -12 - k, kLight);
    // The stage 2 flowers sit at fixed rows that match the bush after its k = 1 shift.
    if (st == 2) p.dotS(-2, -10, kCream), p.dotS(2, -12, kCream);
    if (st != 3) return;
    // The berries are 2×2 blocks with a highlight at their top-left pixel.
    static constexpr int kBerry[][2] = {{-3, -12}, {-2, -11}, {2, -13}, {3, -12}, {0, -10}, {1, -15}};
    for (const auto& d : kBerry) {
        p.blockS(d[0], d[1], 2, 2, 0xFF3A5F9E);
        p.dotS(d[0], d[1], 0xFF8CA8F0);
    }
}

void sunflower(Plant& p, int st) {
    // The stalk height grows by stage, and lift raises the two leaves by 0, 2 or 4 rows.
    const int top = st == 1 ? -12 : st == 2 ? -17 : -20;
    p.run(0, top, -6, kDark);
    const int lift = st == 1 ? 0 : st == 2 ? 2 : 4;
    p.ellS(-2, -9 - lift, 2, 1, kMid);
    p.ellS(2, -6 - lift, 2, 1, kMid);
    if (st == 2) {
        p.oellS(0, -18, 1, 1, 0xFFB8D850);
        p.dotS(0, -18, kLight);
        return;
    }
    if (st != 3) return;
    // Eight petals, an eighth of a turn apart, in two rings of radius 4 and 3 around (0,-22). For
    // example, k = 0 gives (4,-22) and (3,-22), and k = 2 gives (0,-18) and (0,-19).
    for (int k = 0; k < 8; ++k) {
        const double a = 0.7854 * k;
        p.dotS(nearest(4 * std::cos(a)), -22 + nearest(4 * std::sin(a)), kYellow);
        p.dotS(nearest(3 * std::cos(a)), -22 + nearest(3 * std::sin(a)), 0xFFFFD040);
    }
    p.ellS(0, -22, 2, 2, 0xFF63392A);
    p.dotS(-1, -23, kWood);
    p.dotS(1, -22, 0xFF3A2418);
}

void rose(Plant& p, int st) {
    // After stage 1 the leaves lift 2 rows. The thorn dot at (1,-8) stays put with the stem.
    const int s = st == 1 ? 0 : -2;
    p.run(0, st == 1 ? -11 : -15, -6, 0xFF2E6A3A);
    p.dotS(-1, -8 + s, kDark), p.dotS(-2, -9 + s, kDark);
    p.dotS(1, -10 + s, kMid), p.dotS(2, -11 + s, kMid);
    p.dot(1, -8, 0xFF63392A);
    if (st == 2) {
        // Stage 2 is a closed bud with a red tip. Stage 3 is an open outlined bloom with inner
        // shading.
        p.blockS(-1, -17, 2, 3, kDark);
        p.dotS(0, -18, kRed);
    } else if (st == 3) {
        p.oellS(0, -17, 2, 2, kRed);
        p.dotS(-1, -18, 0xFFFF8C98);
        p.dotS(0, -17, 0xFF9B2A35), p.dotS(1, -16, 0xFF9B2A35);
        p.dotS(1, -14, kLight), p.dotS(2, -15, kLight);
    }
}

// An upright leaf whose tip pixel sways.
void bladeUp(Plant& p, int dx, int top, int bottom, uint32_t k) {
    // The blade's body from top+1 down is unswayed; only its tip pixel follows the wind.
    p.run(dx, top + 1, bottom, k);
    p.dotS(dx, top, k);
}

void onion(Plant& p, int st) {
    // Later stages lengthen the blades by 4 rows.
    const int s = st == 1 ? 0 : -4;
    bladeUp(p, -1, -11 + s, -7, kMid);
    bladeUp(p, 1, -9 + s, -7, kDark);
    // Before ripening a third, tallest blade stands in the middle. At stage 3 it falls over as a
    // sideways line, and the bulb shows at the soil.
    if (st != 3) return bladeUp(p, 0, -12 + s, -7, kLight);
    p.line(0, -9, 5, -10, 0xFFB8B860);
    p.oell(0, -8, 2, 2, 0xFFD8A050);
    p.dot(-1, -9, 0xFFF4D898);
    p.dot(0, -11, 0xFFB07830);
}

void garlic(Plant& p, int st) {
    if (st == 1) {
        p.leaf(0, -7, -3, -10, kMid);
        p.leaf(0, -7, 3, -9, kDark);
        return bladeUp(p, 0, -11, -7, kLight);
    }
    p.leaf(0, -7, -3, -14, kMid);
    p.leaf(0, -7, 3, -13, kDark);
    // From stage 2 the central scape carries a small swaying bud cluster. At stage 3 the white
    // bulb appears at the soil.
    p.run(0, -15, -7, kLight);
    p.dotS(1, -16, kLight), p.dotS(2, -15, kLight), p.dotS(1, -14, kLight);
    if (st != 3) return;
    p.oell(0, -8, 2, 2, kCream);
    p.dot(-1, -9, kCream);
    p.run(0, -9, -7, 0xFFD7D2DC);
    p.dot(0, -11, 0xFFF7E3C4);
}

void leek(Plant& p, int st) {
    // The shaft is 3 rows tall at stage 1 and 6 later. It turns cream when ripe, and the leaves
    // lengthen 5 rows after stage 1.
    const int tall = st == 1 ? 3 : 6, top = -6 - tall;
    p.block(-1, top, 3, tall, kOutline);
    p.run(0, top + 1, -7, st == 3 ? kCream : 0xFFD7D2DC);
    const int r = st == 1 ? 0 : -5;
    p.leaf(0, top, -4, -12 + r, 0xFF4E9A7A);
    p.leaf(0, top, 4, -12 + r, 0xFF4E9A7A);
    p.leaf(0, top, -1, -13 + r, 0xFF7CC4A0);
    p.leaf(0, top, 2, -13 + r, 0xFF7CC4A0);
}

void pepperFruit(Plant& p, Crop k) {
    if (k == Crop::BellPepper) {
        p.blockS(-4, -12, 4, 6, kOutline);
        p.blockS(-3, -11, 2, 4, kRed);
        p.dotS(-3, -11, 0xFFFF9C90);
        p.dotS(-2, -13, kDark);
        p.blockS(1, -11, 4, 5, kOutline);
        p.blockS(2, -10, 2, 3, kYellow);
        p.dotS(2, -12, kDark);
    } else if (k == Crop::Chili) {
        // Two chili pods hang at ±3, their lower ends curling outward.
        for (int dx : {-3, 3}) {
            const int out = dx < 0 ? -1 : 1;
            p.dotS(dx, -13, kDark);
            p.runS(dx, -12, -9, kRed);
            p.dotS(dx + out, -8, kRed);
            p.dotS(dx + out, -7, 0xFF9B2A35);
            p.dotS(dx, -12, 0xFFFF9C90);
        }
    } else {
        // This branch is the eggplant, the only remaining kind drawPlant passes here. It draws two
        // purple fruits, the second 6 right and 1 down.
        for (int k2 = 0; k2 < 2; ++k2) {
            const int ox = 6 * k2, oy = k2;
            p.blockS(-4 + ox, -13 + oy, 3, 3, kOutline);
            p.blockS(-5 + ox, -11 + oy, 5, 5, kOutline);
            p.dotS(-3 + ox, -12 + oy, 0xFF6A4596);
            p.blockS(-4 + ox, -10 + oy, 3, 3, 0xFF6A4596);
            p.dotS(-4 + ox, -10 + oy, 0xFF9A6AD0);
            p.dotS(-3 + ox, -13 + oy, kDark);
        }
    }
}

void pepper(Plant& p, int st, Crop k) {
    const int s = st == 1 ? 0 : -4;
    // The main stem is a fixed line, while the two leaves sway at their tips. Later stages lift
    // the leaves 4 rows.
    p.line(0, -6, 0, -11 + s, kDark);
    p.leaf(0, -8 + s, -3, -11 + s, kMid);
    p.leaf(0, -9 + s, 3, -12 + s, kMid);
    p.dotS(-3, -12 + s, kLight), p.dotS(3, -13 + s, kLight);
    p.dotS(0, -12 + s, kMid);
    // A stage 2 flower is purple for eggplant and cream for the peppers.
    if (st == 2) p.dotS(1, -14, k == Crop::Eggplant ? 0xFF9A6AD0 : kCream);
    if (st == 3) pepperFruit(p, k);
}

void climber(Plant& p, int st, bool beans) {
    p.run(2, st == 1 ? -14 : -20, -6, kWood);
    // Twelve vine dots zigzag up the pole from the bottom. Stage 1 uses only the first six, up to
    // row -12.
    static constexpr int kVine[][2] = {{1, -7}, {1, -8}, {3, -9}, {3, -10}, {1, -11}, {1, -12},
                                       {3, -13}, {3, -14}, {1, -15}, {1, -16}, {3, -17}, {3, -18}};
    const int n = st == 1 ? 6 : 12;
    for (int i = 0; i < n; ++i) p.dot(kVine[i][0], kVine[i][1], kDark);
    p.dotS(1, -8, kLight), p.dotS(0, -9, kLight), p.dotS(3, -11, kMid), p.dotS(4, -12, kMid);
    if (st == 1) return;
    p.dotS(1, -14, kLight), p.dotS(0, -15, kLight), p.dotS(3, -17, kMid), p.dotS(4, -18, kMid);
    // Peas add one extra leaf dot. The stage 2 flower is red for beans and cream for peas.
    if (!beans) p.dotS(-2, -17, kLight);
    if (st == 2) return p.dotS(0, -16, beans ? kRed : kCream);
    // Ripe beans hang as two long dark pods. Peas hang as shorter light pods with a bulge pixel
    // beside each.
    if (beans) {
        p.runS(-1, -16, -11, 0xFF3E8A3E);
        p.dotS(-1, -11, 0xFF2A6A2E), p.dotS(-2, -10, 0xFF2A6A2E);
        p.runS(5, -13, -8, 0xFF3E8A3E);
        p.dotS(5, -8, 0xFF2A6A2E), p.dotS(6, -7, 0xFF2A6A2E);
    } else {
        p.runS(-1, -16, -13, 0xFF9ED860);
        p.dotS(-1, -13, 0xFF6CA838);
        p.dotS(-2, -15, 0xFF9ED860), p.dotS(-2, -14, 0xFF9ED860);
        p.runS(5, -13, -10, 0xFF9ED860);
        p.dotS(5, -10, 0xFF6CA838);
        p.dotS(6, -12, 0xFF9ED860), p.dotS(6, -11, 0xFF9ED860);
    }
}

void spinach(Plant& p, int st) {
    static constexpr int kX[] = {-4, -2, 0, 2, 4};
    static constexpr int kDy[] = {-7, -8, -8, -8, -7};
    static constexpr int kRib[] = {-7, -8, -9, -8, -7};
    // k = st - 1 makes each leaf 1 row taller per stage and raises each rib 2 rows. Stage 0 never
    // reaches this function.
    const int k = st - 1;
    for (int i = 0; i < 5; ++i) {
        p.ellS(kX[i], kDy[i] - k, 1, 1 + k, 0xFF2E7A3A);
        p.runS(kX[i], kRib[i] - 2 * k, -7, i % 2 ? kMid : kLight);
    }
}

void brassica(Plant& p, int st, Crop k) {
    // Cabbage keeps a bluer leaf green. Broccoli and cauliflower share a darker one.
    const uint32_t green = k == Crop::Cabbage ? 0xFF5AA87A : 0xFF3E8A4E;
    if (st == 1) {
        p.oell(0, -7, 3, 1, green);
        p.dot(-2, -8, kLight), p.dot(2, -8, kLight);
        p.line(-2, -8, -4, -9, kDark);
        p.line(2, -8, 4, -9, kDark);
        return;
    }
    const bool ripe = st == 3;
    // A ripe plant has a larger rosette, and s lifts the head 2 rows. For cabbage, 2 - s/2 widens
    // the head from radius 2 to 3.
    const int s = ripe ? -2 : 0;
    if (ripe) {
        p.oell(0, -9, 5, 3, green);
        p.dot(-4, -10, kLight), p.dot(4, -10, kLight);
        p.line(-4, -8, -5, -11, kDark);
        p.line(4, -8, 5, -11, kDark);
    } else {
        p.oell(0, -8, 4, 2, green);
        p.dot(-3, -9, kLight), p.dot(3, -9, kLight);
        p.line(-3, -8, -4, -10, kDark);
        p.line(3, -8, 4, -10, kDark);
    }
    if (k == Crop::Cabbage) {
        p.oell(0, -10 + s, 2 - s / 2, 2 - s / 2, 0xFFC8F0C0);
        p.dot(-1, -11 + s, kCream);
        p.line(0, -11 + s, 1, -10, 0xFF9CD8A0);
    } else if (k == Crop::Broccoli) {
        // Broccoli gets a short stem and three outlined florets.
        p.run(0, ripe ? -10 : -9, ripe ? -9 : -8, kLight);
        for (const auto& d : {std::pair{-2, -10}, std::pair{0, -12}, std::pair{2, -10}}) {
            p.oell(d.first, d.second + s, 1, 1, 0xFF2E7A3A);
            p.dot(d.first, d.second + s, 0xFF6CB45A);
        }
    } else if (ripe) {
        p.oell(0, -12, 3, 2, 0xFFF7E3C4);
        p.dot(-1, -13, kCream), p.dot(1, -11, kCream);
        p.dot(-1, -10, 0xFFE8DCC0);
    } else {
        p.oell(0, -10, 2, 1, 0xFFF7E3C4);
        p.dot(-1, -10, kCream), p.dot(1, -10, kCream);
        p.dot(-1, -9, 0xFFE8DCC0);
    }
}

void basilPair(Plant& p, int row, int reach) {
    // The left leaf spans -reach..-1 and the right one 1..reach, so the stem column stays
    // uncovered.
    p.blockS(-reach, row, reach, 1, 0xFF7CD850);
    p.blockS(1, row, reach, 1, 0xFF7CD850);
}

void basil(Plant& p, int st) {
    p.run(0, st == 1 ? -10 : -14, -6, kDark);
    basilPair(p, -8, 3);
    p.dotS(-2, -9, 0xFFB8F090);
    p.dotS(2, -7, kDark);
    // top is the crown tip just above the stalk, which grows 4 rows after stage 1.
    const int top = st == 1 ? -11 : -15;
    if (st >= 2) {
        for (int row : {-11, -14}) {
            basilPair(p, row, 2);
            p.dotS(-1, row - 1, 0xFFB8F090);
            p.dotS(1, row + 1, kDark);
        }
    }
    p.dotS(0, top, 0xFF7CD850), p.dotS(-1, top + 1, 0xFF7CD850), p.dotS(1, top + 1, 0xFF7CD850);
    if (st == 3) {
        // Ripe basil carries a cream flower spike above the crown.
        p.runS(0, -19, -16, kCream);
        p.dotS(-1, -17, kCream), p.dotS(1, -18, kCream);
    }
}

void grass(Plant& p, int st) {
    static constexpr int kFoot[] = {-2, -1, 0, 1, 2};
    static constexpr int kTipX[] = {-3, -2, 0, 2, 3};
    static constexpr int kTip[] = {-9, -10, -11, -10, -9};
    // Each stage lengthens the blades, by 0, 4 or 6 rows.
    const int s = st == 1 ? 0 : st == 2 ? -4 : -6;
    for (int i = 0; i < 5; ++i) {
        // Five blades fan out from feet at -2..2 to tips at -3..3. Only the tips sway, and at
        // stage 3 each tip turns seed-coloured.
        p.leaf(kFoot[i], -6, kTipX[i], kTip[i] + s, i % 2 ? kMid : kDark);
        if (st == 3) p.dotS(kTipX[i], kTip[i] + s, 0xFFD8D070);
    }
}

void plainStalk(Plant& p, int st) { p.run(0, st == 1 ? -11 : -15, -6, kMid); }

void drawPlant(Plant& p, Crop k, int st) {
    // Every crop shares the same sprout at stage 0.
    if (st == 0) return sprout(p);
    switch (k) {
        case Crop::Carrot: return carrot(p, st);
        case Crop::Radish: return rootLeaves(p, st, false);
        case Crop::Beetroot: return rootLeaves(p, st, true);
        case Crop::Lettuce: return lettuce(p, st);
        case Crop::Tomato: return tomato(p, st);
        case Crop::Strawberry: return strawberry(p, st);
        case Crop::Potato: return potato(p, st);
        case Crop::Wheat: return grain(p, st, false);
        case Crop::Oats: return grain(p, st, true);
        case Crop::Pumpkin: return vine(p, st, false);
        case Crop::Watermelon: return vine(p, st, true);
        case Crop::Cucumber: return gourd(p, st, false);
        case Crop::Zucchini: return gourd(p, st, true);
        case Crop::Corn: return corn(p, st);
        case Crop::Blueberry: return blueberry(p, st);
        case Crop::Sunflower: return sunflower(p, st);
        case Crop::Rose: return rose(p, st);
        case Crop::Onion: return onion(p, st);
        case Crop::Garlic: return garlic(p, st);
        case Crop::Leek: return leek(p, st);
        case Crop::BellPepper: case Crop::Chili: case Crop::Eggplant: return pepper(p, st, k);
        case Crop::Peas: return climber(p, st, false);
        case Crop::Beans: return climber(p, st, true);
        case Crop::Spinach: return spinach(p, st);
        case Crop::Cabbage: case Crop::Broccoli: case Crop::Cauliflower: return brassica(p, st, k);
        case Crop::Basil: return basil(p, st);
        case Crop::Grass: return grass(p, st);
        case Crop::None: return plainStalk(p, st);
    }
}

// The wind's offset of plant i (-1, 0, +1): -1, 0 or +1 px.
int swayOf(int i, double t) {
    // The amplitude is 0.6, so after rounding a plant leans 1 px only while |sin| is at least
    // about 0.83. The 1.3·i phase keeps the three plants in a bed out of step.
    const double v = 0.6 * std::sin(1.3 * i + 1.7 * t);
    return std::isfinite(v) ? nearest(v) : 0;
}

void ripeSparkles(Canvas& c, int x, int y, double t) {
    // The two sparkle pixels show during the first 0.6 of every 1.2 time units. Written as !(f <
    // 0.6), the test also hides them for a NaN time.
    const double f = std::fmod(t, 1.2);
    if (!(f < 0.6)) return;
    c.pset(x - 9, y - 16, kCream);
    c.pset(x + 10, y - 14, kYellow);
}

// ---- forest trees ----

struct Clump {
    // dx and dy are a leaf clump's centre offset from the tree's foot, and r its radius, all at
    // full size. drawCrown scales them by the growth factor.
    int dx, dy, r;
};
constexpr Clump kOak[] = {{0, -40, 15}, {-12, -33, 11}, {12, -33, 11}, {-6, -50, 10}, {7, -50, 10}};
constexpr Clump kBirch[] = {{0, -46, 8}, {-6, -38, 6}, {6, -39, 6}, {0, -55, 6}};
constexpr Clump kMaple[] = {{0, -40, 13}, {-12, -34, 9}, {12, -34, 9}, {-6, -50, 9}, {7, -50, 9}};

struct Trunk {
    int g, h;
    uint32_t colour;
};

// g is the trunk width and h the trunk height, both scaled by f with floors of 2 and 3 px. Kind 0
// is the oak-crowned tree, 1 the birch, 2 the fir; kind 3 has its own trunk but falls to the
// default crown. For example, kind 0 at f = 0.25 gives g = 2 and h = 8.
Trunk trunkOf(int kind, double f) {
    switch (kind) {
        case 0: return {std::max(nearest(7 * f), 2), std::max(nearest(30 * f), 3), 0xFF6E4A2C};
        case 1: return {std::max(nearest(4 * f), 2), std::max(nearest(40 * f), 3), 0xFFF0EEE6};
        case 2: return {std::max(nearest(4 * f), 2), std::max(nearest(14 * f), 3), 0xFF6A4A30};
        case 3: return {std::max(nearest(5 * f), 2), std::max(nearest(28 * f), 3), 0xFF8A6A4E};
        default: return {std::max(nearest(5 * f), 2), std::max(nearest(28 * f), 3), 0xFF6E4A2C};
    }
}

void drawTrunk(Canvas& c, int kind, int x, int y, const Trunk& tr) {
    const int g = tr.g, h = tr.h;
    // The outline is 1 px wider on each side and one row taller than the fill, so it also closes
    // the trunk's bottom row.
    c.fill(x - g / 2 - 1, y - h, g + 2, h, kOutline);
    c.fill(x - g / 2, y - h, g, h - 1, tr.colour);
    if (kind != 1) {
        // Non-birch trunks get a translucent shade line down their right edge.
        c.vline(x + g / 2 - 1, y - h + 1, y - 2, 0x462B1D33);
        return;
    }
    // Birch bark marks are short dark dashes every 5 rows, 2 or 3 px long depending on the row's
    // parity.
    for (int r = y - h + 3; r < y - 2; r += 5) c.hline(x - g / 2, x - g / 2 + 1 + ((r % 2 + 2) % 2), r, kOutline);
}

template <size_t N>
void drawCrown(Canvas& c, const Clump (&clumps)[N], int x, int y, double f, uint32_t leaf, uint32_t hi) {
    auto radius = [&](const Clump& k) { return nearest(k.r * f); };
    auto cx = [&](const Clump& k) { return x + nearest(k.dx * f); };
    auto cy = [&](const Clump& k) { return y + nearest(k.dy * f); };
    // There are three passes: every outline first, then every fill, then every highlight. Fills
    // therefore cover the inner outlines, and overlapping clumps merge into one outlined crown. A
    // clump scaled below radius 1 still gets a 2×1 outline.
    for (const Clump& k : clumps) {
        const int R = radius(k);
        if (R < 1) c.ellipse(cx(k), cy(k), 2, 1, kOutline);
        else c.ellipse(cx(k), cy(k), R + 1, R, kOutline);
    }
    for (const Clump& k : clumps) {
        const int R = radius(k);
        c.ellipse(cx(k), cy(k), std::max(R, 1), R < 2 ? 1 : R - 1, leaf);
    }
    for (const Clump& k : clumps) {
        const int R = radius(k);
        // Only clumps larger than radius 3 get a highlight, a third of their size, shifted up and
        // left by R/4.
        if (R > 3) c.ellipse(cx(k) - R / 4, cy(k) - R / 4, R / 3, R / 3, hi);
    }
}

void drawFir(Canvas& c, int x, int y, int h, double f) {
    static constexpr int kStep[] = {17, 14, 11, 8};
    // Each of the four tiers is K = round(20f) rows tall. Since f is at least 0.25, K is at least
    // 5.
    const int K = nearest(20 * f);
    for (int k = 0; k < 4; ++k) {
        // A tier's bottom row B starts at the trunk top and rises 13f per tier. Its half-width M
        // shrinks 17, 14, 11, 8 scaled by f. For example, at f = 1 the widest outline row of the
        // lowest tier spans x-18..x+18.
        const int B = (y - h) - nearest(13 * k * f), M = nearest(kStep[k] * f);
        for (int j = 0; j <= K; ++j) {
            const int w = std::max(K > 0 ? j * M / K : 0, 1);
            c.hline(x - w - 1, x + w + 1, B - K + j, kOutline);
        }
        // The fill skips the tier's first and last rows and stays 1 px inside the outline. Rows
        // narrower than 2 get a single centre pixel, and wide rows get a lighter needle pixel on
        // the left.
        for (int j = 1; j <= K - 1; ++j) {
            const int n = j * M / K, row = B - K + j;
            if (n < 2) {
                c.pset(x, row, 0xFF2E6A3A);
                continue;
            }
            c.hline(x - (n - 1), x + (n - 1), row, 0xFF2E6A3A);
            if (n - 1 > 2) c.pset(x - (n - 1) / 2, row, 0xFF4A8A50);
        }
    }
}

void drawNotch(Canvas& c, int x, int y, int g, int notch, int side) {
    // notch 0 draws nothing. notch 1 cuts a pale wedge into the trunk's edge on side, 3, 2 and 1
    // px deep over rows y-7..y-5. notch 2 or more adds a cut line across to the centre.
    if (notch < 1) return;
    const int e = x + side * (g / 2);
    for (int i = 0; i < 3; ++i) c.line(e, y - 7 + i, e - side * (3 - i), y - 7 + i, 0xFFE8C890);
    c.pset(e, y - 8, kOutline);
    c.pset(e, y - 4, kOutline);
    if (notch >= 2) c.line(x, y - 7, x - side * (g / 2), y - 7, kOutline);
}

}  // namespace

void drawCrop(Canvas& c, std::string_view crop, int x, int y, double growth, bool dry, double t) {
    const Crop k = cropOf(crop);
    const int st = stageOf(growth);
    // Three plants per bed, at x-13, x and x+13. Dry plants never sway, and still crops are set to
    // zero sway at their still stages.
    for (int i = -1; i <= 1; ++i) {
        int b = dry ? 0 : swayOf(i, t);
        if (st > 0 && stillPlant(k, st)) b = 0;
        Plant p{c, x + 13 * i, y, b, dry};
        drawPlant(p, k, st);
    }
    // Only a fully grown bed sparkles, with the two pixels placed around the bed's centre.
    if (st == 3) ripeSparkles(c, x, y, t);
}

void drawForestTree(Canvas& c, int kind, int x, int y, double growth, int notch, int side) {
    // Growth is clamped to 0..1 and mapped to a size factor of 0.25..1, so a new tree is already a
    // quarter size. For example, growth 0.5 gives f = 0.625, and NaN is treated as 0.
    const double f = 0.25 + 0.75 * std::clamp(std::isnan(growth) ? 0.0 : growth, 0.0, 1.0);
    const Trunk tr = trunkOf(kind, f);
    drawTrunk(c, kind, x, y, tr);
    switch (kind) {
        case 0: drawCrown(c, kOak, x, y, f, 0xFF3E7A34, 0xFF5E9A48); break;
        case 1: drawCrown(c, kBirch, x, y, f, 0xFF8CC85A, 0xFFB8E07A); break;
        // The fir takes the trunk height, so its lowest tier starts where the trunk ends.
        case 2: drawFir(c, x, y, tr.h, f); break;
        default: drawCrown(c, kMaple, x, y, f, 0xFFD8642C, 0xFFF0A040); break;
    }
    // The notch goes last so it cuts visibly into the trunk. Any negative side means left and
    // every other value means right.
    drawNotch(c, x, y, tr.g, notch, side < 0 ? -1 : 1);
}

void drawTreeSpotTree(Canvas& c, std::string_view, int x, int y, bool, const RoomLook& look) {
    // The tree spot draws whatever woodKind the room holds, at the look's progress, never notched.
    drawForestTree(c, look.woodKind, x, y, look.progress, 0, 1);
}

}  // namespace gfx
