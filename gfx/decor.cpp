// The decor drawing entry: the chain of ids that picks each piece's drawing,
// the care recolouring, the wobble shift and the glints of glossy pieces.
// Families whose own drawing is not there yet draw a stand-in of the piece's
// footprint; drawFamily is the one place where a family takes over.
#include "gfx/decor.h"

#include <algorithm>
#include <cmath>

#include "core/decor.h"
#include "gfx/decor_families.h"

namespace gfx {

namespace {

using F = DecorFamily;

struct ChainRow {
    const char* id;
    int group;
    DecorFamily family;
};

// The dispatch chain in its order; the prefix tests for bushes and fruit
// trees sit between groups 4 and 6.
constexpr ChainRow kChain[] = {
    {"xmas_tree", 1, F::Christmas}, {"xmas_tree_deco", 1, F::Christmas}, {"bauble_garland", 1, F::Christmas},
    {"advent_wreath", 1, F::Christmas}, {"xmas_star", 1, F::Christmas}, {"stocking", 1, F::Christmas},
    {"snowman", 1, F::Christmas}, {"gingerbread", 1, F::Christmas}, {"tree_spot", 1, F::Stations},
    {"trough", 1, F::Stations}, {"rat_trap", 1, F::Stations}, {"computer_desk", 1, F::Stations},
    {"workbench", 1, F::Stations}, {"loom", 1, F::Stations},

    {"window", 3, F::WallPieces}, {"clock", 3, F::WallPieces}, {"lamp", 3, F::Lamps},
    {"floorlamp", 3, F::Lamps}, {"hoop", 3, F::RugsPlantToys}, {"arclamp", 3, F::Lamps},
    {"chandelier", 3, F::Lamps}, {"pendantlamp", 3, F::Lamps}, {"paperlamp", 3, F::Lamps},
    {"mine_lamp", 3, F::Lamps}, {"vent_fan", 3, F::Climate}, {"barn_lantern", 3, F::Lamps},
    {"plant", 3, F::RugsPlantToys}, {"basket", 3, F::Beds}, {"bed", 3, F::Beds}, {"bed_double", 3, F::Beds},
    {"radiator", 3, F::Climate}, {"fireplace", 3, F::Climate}, {"fan", 3, F::Climate},
    {"rug", 3, F::RugsPlantToys}, {"rug_blue", 3, F::RugsPlantToys}, {"rug_star", 3, F::RugsPlantToys},
    {"picture", 3, F::WallPieces}, {"shelf", 3, F::WallPieces}, {"vase", 3, F::WallPieces},
    {"ball", 3, F::RugsPlantToys}, {"poster", 3, F::WallPieces}, {"mirror", 3, F::WallPieces},
    {"garland", 3, F::WallPieces}, {"wardrobe", 3, F::Furniture}, {"bookshelf", 3, F::Furniture},
    {"armchair", 3, F::Furniture}, {"table", 3, F::Furniture}, {"toybox", 3, F::RugsPlantToys},

    {"aquarium", 4, F::Aquarium}, {"tv", 4, F::Kitchen}, {"stove", 4, F::Kitchen}, {"fridge", 4, F::Kitchen},
    {"storage_cabinet", 4, F::Kitchen}, {"pantry_shelf", 4, F::Kitchen}, {"freezer", 4, F::Kitchen},
    {"counter", 4, F::Kitchen}, {"garden_bed", 4, F::Garden}, {"fence", 4, F::Garden}, {"tree", 4, F::Garden},
    {"flowers", 4, F::Garden}, {"birdbath", 4, F::Garden}, {"raised_bed", 4, F::Garden},
    {"tulips", 4, F::Garden}, {"daisies", 4, F::Garden}, {"lavender", 4, F::Garden},
    {"sunflowers", 4, F::Garden}, {"rosebush", 4, F::Garden}, {"well", 4, F::Garden}, {"sink", 4, F::Kitchen},
    {"flowerpot", 4, F::Garden}, {"hangingbasket", 4, F::Garden}, {"scarecrow", 4, F::Garden},
    {"kettlebell", 4, F::Gym}, {"benchpress", 4, F::Gym}, {"pecdeck", 4, F::Gym}, {"treadmill", 4, F::Gym},
    {"punchbag", 4, F::Gym}, {"pullupbar", 4, F::Gym}, {"rower", 4, F::Gym},

    {"bike", 6, F::Gym}, {"console", 6, F::Hobby}, {"easel", 6, F::Hobby}, {"trumpet", 6, F::Hobby},
    {"keyboard", 6, F::Hobby}, {"lavalamp", 6, F::Hobby}, {"globe", 6, F::Hobby}, {"pet_bowl", 6, F::Hobby},
    {"cactus", 6, F::Garden}, {"candle", 6, F::Hobby}, {"hourglass", 6, F::Hobby}, {"sailboat", 6, F::Prizes},
    {"fishbowl", 6, F::Prizes}, {"windchime", 6, F::Hanging}, {"dreamcatcher", 6, F::Hanging},
    {"kite", 6, F::Hanging}, {"cuckoo_clock", 6, F::Hanging}, {"crystal", 6, F::Lights},
    {"disco_ball", 6, F::Lights}, {"star_projector", 6, F::Lights}, {"golden_tree", 6, F::Prizes},
    {"snowglobe", 6, F::Lights}, {"fairylights", 6, F::Lights}, {"rainbow", 6, F::Lights},
    {"beanbag", 6, F::Seats}, {"moonlamp", 6, F::Lights}, {"plush", 6, F::Toys}, {"musicbox", 6, F::Toys},
    {"telescope", 6, F::Prizes}, {"fountain", 6, F::Prizes}, {"golden_statue", 6, F::Prizes},
    {"swing", 6, F::Playground}, {"sandbox", 6, F::Playground}, {"slide", 6, F::Playground},
    {"seesaw", 6, F::Playground}, {"rockinghorse", 6, F::Playground}, {"duck_toy", 6, F::Toys},
    {"dollhouse", 6, F::Toys}, {"doll", 6, F::Toys}, {"stool", 6, F::Seats}, {"side_table", 6, F::Seats},
    {"chair", 6, F::Seats}, {"chair_padded", 6, F::Seats}, {"rocking_chair", 6, F::Seats},
    {"sofa", 6, F::Seats}, {"sofa_cozy", 6, F::Seats}, {"sofa_big", 6, F::Seats},
    {"coffee_table", 6, F::Seats}, {"dining_table", 6, F::Seats}, {"vitrine", 6, F::Bathroom},
    {"vanity", 6, F::Bathroom}, {"spintop", 6, F::Toys}, {"rings", 6, F::Toys}, {"blocks", 6, F::Toys},
    {"ballpit", 6, F::Playground}, {"trampoline", 6, F::Playground}, {"elevator", 6, F::Lift},
    {"stairs", 6, F::Lift}, {"stairs_up", 6, F::Lift}, {"bathtub", 6, F::Bathroom}, {"shower", 6, F::Bathroom},
    {"toilet", 6, F::Bathroom}, {"trophy", 6, F::Prizes},
};

const ChainRow* chainRow(std::string_view id) {
    for (const ChainRow& r : kChain)
        if (id == r.id) return &r;
    return nullptr;
}

// ---- stand-ins: a piece of the right size and place until its family draws it ----

uint32_t idHash(std::string_view id) {
    uint32_t h = 2166136261u;
    for (unsigned char ch : id) h = (h ^ ch) * 16777619u;
    return h;
}

uint32_t familyColour(DecorFamily f) {
    static constexpr uint32_t kColours[] = {
        0xFFD8433C,  // Christmas
        0xFFB07A4A,  // Stations
        0xFF5AA0E0,  // WallPieces (the inside of the frame)
        0xFFF7D154,  // Lamps
        0xFF8E96A6,  // Climate
        0xFF5AA0E0,  // RugsPlantToys
        0xFFB07A4A,  // Furniture
        0xFF6CBF5A,  // Orchard
        0xFF5AA0E0,  // Aquarium
        0xFF6B6474,  // Gym
        0xFFC8CCD8,  // Kitchen
        0xFF8A6A48,  // Garden
        0xFF9A6AD0,  // Hobby
        0xFFCC6E4A,  // Seats
        0xFFBDE6FA,  // Bathroom
        0xFFE8665C,  // Playground
        0xFF7A8296,  // Lift
        0xFFF4A6B8,  // Toys
        0xFFC8DCFF,  // Lights
        0xFFF7D154,  // Prizes
        0xFF6CBF5A,  // Hanging
        0xFF6CBF5A,  // ForestTree
        0xFF7A9CD8,  // Beds
        0xFFA89080,  // Critters
    };
    return kColours[static_cast<int>(f)];
}

// The family colour, a little lighter or darker per id so neighbours differ.
uint32_t pieceColour(DecorFamily f, std::string_view id) {
    const double k = static_cast<double>(idHash(id) % 5) / 10.0;
    return idHash(id) & 8 ? mixC2(familyColour(f), 0xFFFFFFFF, k * 0.5) : mixC2(familyColour(f), 0xFF000000, k * 0.4);
}

bool isGreenPiece(DecorFamily f, std::string_view id) {
    if (f == F::Orchard || f == F::ForestTree) return true;
    static constexpr const char* kGreen[] = {"plant", "flowers", "tulips", "daisies", "lavender", "sunflowers",
                                             "rosebush", "flowerpot", "hangingbasket", "cactus", "tree"};
    for (const char* g : kGreen)
        if (id == g) return true;
    return false;
}

void standInPlant(Canvas& c, std::string_view id, int x, int top, int w, int h, bool hangs) {
    const bool tall = h >= 50;
    const int potH = tall ? 0 : std::max(4, h / 4);
    const int leafBottom = hangs ? top + h - 2 : top + h - potH;
    if (tall) {
        c.fill(x - 3, top + h / 2, 6, h / 2, kOutline);
        c.fill(x - 2, top + h / 2, 4, h / 2 - 1, 0xFF9A5D3A);
    } else if (!hangs) {
        box(c, x - std::max(3, w / 4), top + h - potH, 2 * std::max(3, w / 4), potH, 0xFFF08A3C, 0xFFC8643C);
    } else {
        c.vline(x, top, top + h / 3, kOutline);
        box(c, x - w / 3, top + h / 3, 2 * (w / 3), std::max(4, h / 4), 0xFFF08A3C, 0xFFC8643C);
    }
    const int rx = std::max(2, w / 2 - 1);
    const int ry = std::max(2, (tall ? h * 3 / 5 : leafBottom - top) / 2);
    const int cy = tall ? top + ry : leafBottom - ry;
    const uint32_t leaf = (idHash(id) & 1) ? 0xFF6CBF5A : 0xFF4FA85A;
    c.ellipse(x, cy, rx, ry, kOutline);
    c.ellipse(x, cy, rx - 1, ry - 1, leaf);
    c.ellipse(x + rx / 3, cy + ry / 3, std::max(1, rx / 2), std::max(1, ry / 2), 0xFF3E8A48);
    c.hline(x - rx / 2, x, cy - ry + 1, 0x5AFFF7E8);
}

void standInWindow(Canvas& c, int x, int y, const RoomLook& look) {
    box(c, x - 37, y, 74, 58, 0xFFF7E8D0, 0xFFD9C8A8);
    const SkyLook s = skyOf(look);
    sky(c, x - 31, y + 6, 62, 46, s, look.clock);
    drawPrecip(c, x - 31, y + 6, 62, 46, s, look.clock);
    c.vline(x, y + 6, y + 51, 0xFFF7E8D0);
    c.hline(x - 31, x + 30, y + 29, 0xFFF7E8D0);
}

void standInAnimal(Canvas& c, std::string_view id, int x, int y, bool flip, int w, int h, double clock) {
    static constexpr uint32_t kFur[] = {0xFFA89080, 0xFFD9A066, 0xFFF7F0E0, 0xFF6B5A50, 0xFFE0B070, 0xFFB0B0B8};
    const uint32_t fur = kFur[idHash(id) % 6];
    const int s = flip ? -1 : 1;
    const int bodyRx = std::max(3, w / 2 - 4), bodyRy = std::max(2, h / 4);
    const int bodyY = y - 3 - bodyRy;
    const int bob = static_cast<int>(std::lround(std::sin(clock * 2) * 0.6));
    // Legs, then body, head and ear, each outlined by a one pixel larger copy.
    for (int k : {-bodyRx / 2, bodyRx / 2}) {
        c.fill(x + k - 1, bodyY, 3, y - bodyY, kOutline);
        c.vline(x + k, bodyY, y - 2, fur);
    }
    c.ellipse(x, bodyY, bodyRx + 1, bodyRy + 1, kOutline);
    c.ellipse(x, bodyY, bodyRx, bodyRy, fur);
    const int headR = std::max(2, h / 5);
    const int hx = x + s * bodyRx, hy = bodyY - bodyRy - headR / 2 + bob;
    c.ellipse(hx, hy - headR, 2, headR, kOutline);
    c.ellipse(hx, hy, headR + 1, headR + 1, kOutline);
    c.ellipse(hx, hy, headR, headR, fur);
    c.pset(hx + s * (headR / 2), hy - 1, kOutline);
    c.hline(x - bodyRx / 2, x + bodyRx / 2, bodyY - bodyRy + 1, 0x5AFFF7E8);
}

void standInHanging(Canvas& c, DecorFamily f, std::string_view id, int x, int y, int w, int h, const RoomLook& look) {
    const int cord = std::max(2, h / 3);
    c.vline(x, y, y + cord, kOutline);
    uint32_t colour = pieceColour(f, id);
    if (f == F::Lamps && !look.lightsOn) colour = mixC2(colour, 0xFFA8A2B0, 0.6);
    const int top = y + cord, bottom = y + h - 1, hw = std::max(2, w / 2 - 1);
    auto mask = [&](int px, int py) {
        if (py < top || py > bottom) return false;
        const double k = static_cast<double>(py - top) / std::max(bottom - top, 1);
        return std::abs(px - x) <= 2 + k * (hw - 2);
    };
    shape(c, x - hw - 1, top, x + hw + 1, bottom, mask, [&](int px, int) {
        return px < x - hw / 3 ? mixC2(colour, 0xFFFFFFFF, 0.3) : colour;
    });
}

void drawStandIn(Canvas& c, DecorFamily f, std::string_view id, int x, int y, bool flip, const RoomLook& look) {
    const core::DecorDef* row = core::findDecor(id);
    if (f == F::Critters || (row && row->mount == core::kAnimal)) {
        standInAnimal(c, id, x, y, flip, row ? row->width : 16, row ? row->height : 12, look.clock);
        return;
    }
    const int w = row ? row->width : 30, h = row ? row->height : 40;
    const int mount = row ? row->mount : core::kFloor;
    if (id == "window") return standInWindow(c, x, y, look);
    if (f == F::Christmas && (id == "xmas_tree" || id == "xmas_tree_deco")) {
        c.fill(x - 3, y - 12, 6, 12, kOutline);
        c.fill(x - 2, y - 12, 4, 11, 0xFF9A5D3A);
        firTiers(c, x, y - h, id == "xmas_tree" ? 82 : 100, id == "xmas_tree" ? 64 : 72);
        return;
    }
    if (f == F::ForestTree) return standInPlant(c, id, x, y - 60, 40, 60, false);
    if (isGreenPiece(f, id)) return standInPlant(c, id, x, mount == core::kWall ? y : y - h, w, h, mount == core::kWall);
    const uint32_t colour = pieceColour(f, id);
    const uint32_t shade = mixC2(colour, 0xFF2B1D33, 0.3);
    switch (mount) {
        case core::kRug:
            rug(c, x, y, w / 2, std::max(1, h / 2 - 1), shade, colour, mixC2(colour, 0xFFFFF7E8, 0.5));
            return;
        case core::kCeiling:
            return standInHanging(c, f, id, x, y, w, h, look);
        case core::kWall:
            box(c, x - w / 2, y, w, h, 0xFFD9A066, 0xFFB07A4A);
            if (w > 6 && h > 6) c.fill(x - w / 2 + 3, y + 3, w - 7, h - 6, colour);
            return;
        default:
            box(c, x - w / 2, y - h, w, h, colour, shade);
            if (h >= 14 && w >= 14) c.fill(x - w / 2 + 3, y - h + 4, w - 8, 2, mixC2(colour, 0xFFFFFFFF, 0.35));
            return;
    }
}

// The one switch from a family to its drawing. A family that gets its own
// drawing replaces its stand-in line here.
void drawFamily(DecorFamily f, Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look) {
    switch (f) {
        case F::Christmas: return drawXmas(c, id, x, y, flip, look);
        case F::Stations: return drawStations(c, id, x, y, flip, look);
        case F::WallPieces: return drawWallPieces(c, id, x, y, flip, look);
        case F::Lamps: return drawLamps(c, id, x, y, flip, look);
        case F::Climate: return drawClimate(c, id, x, y, flip, look);
        case F::RugsPlantToys: return drawRugsPlantToys(c, id, x, y, flip, look);
        case F::Furniture: return drawFurniture(c, id, x, y, flip, look);
        case F::Orchard: return drawOrchard(c, id, x, y, flip, look);
        case F::Aquarium: return drawAquarium(c, id, x, y, flip, look);
        case F::Gym:
        case F::Kitchen:
        case F::Garden:
        case F::Hobby:
        case F::Seats:
        case F::Bathroom:
        case F::Playground:
        case F::Lift:
        case F::Toys:
        case F::Lights:
        case F::Prizes:
        case F::Hanging:
        case F::ForestTree:
        case F::Beds:
        case F::Critters:
            return drawStandIn(c, f, id, x, y, flip, look);
    }
}

// ---- care recolouring ----

bool keptColour(uint32_t c) {
    static constexpr uint32_t kKeep[] = {0xFF9A5D3A, 0xFF63392A, 0xFFD9A066, 0xFFF08A3C, 0xFFC8643C,
                                         0xFFE08A5C, 0xFFFFF7E8, 0xFFD7D2DC, 0xFFA8A2B0};
    for (uint32_t k : kKeep)
        if (c == k) return true;
    return false;
}

// The colour a changed pixel takes for a care state; the pixel itself when it stays.
uint32_t careColour(uint32_t c, int care) {
    const int R = (c >> 16) & 0xFF, G = (c >> 8) & 0xFF, B = c & 0xFF;
    const int lum = 3 * R + 6 * G + B;
    if (lum <= 599 || keptColour(c)) return c;
    if (G > R + 8 && G >= B) {
        if (care == 1) return lum <= 1209 ? 0xFF8A8A38 : 0xFFC0B050;
        return lum <= 1209 ? 0xFF6A5030 : 0xFF9A7A48;
    }
    if (care == 1) return c;
    return lum <= 1409 ? 0xFF7A6458 : 0xFFA89080;
}

void drawWithCare(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look) {
    const core::DecorDef* row = core::findDecor(id);
    const int w = row ? row->width : 30, h = row ? row->height : 40;
    const int x0 = x - (w + 2), x1 = x + (w + 2), y0 = y - h - 10, y1 = y + h + 4;
    const int bw = x1 - x0 + 1;
    std::vector<uint32_t> saved(static_cast<size_t>(bw) * (y1 - y0 + 1));
    for (int py = y0; py <= y1; ++py)
        for (int px = x0; px <= x1; ++px) saved[static_cast<size_t>(py - y0) * bw + (px - x0)] = c.get(px, py);
    RoomLook fine = look;
    fine.care = 0;
    drawDecor(c, id, x, y, flip, fine);
    for (int py = y0; py <= y1; ++py) {
        for (int px = x0; px <= x1; ++px) {
            const uint32_t now = c.get(px, py);
            if (now == saved[static_cast<size_t>(py - y0) * bw + (px - x0)]) continue;
            const uint32_t to = careColour(now, look.care);
            if (to != now) c.pset(px, py, to | 0xFF000000u);
        }
    }
}

bool recolours(const DecorRoute& r, std::string_view id, const RoomLook& look) {
    return r.group > 1 && look.care > 0 && id != "aquarium";
}

// ---- wobble shift ----

void wobbleShift(std::string_view id, double w, int& x, int& y) {
    if (!(w > 0)) return;
    static constexpr const char* kSway[] = {"picture", "poster", "mirror", "clock", "vase", "trophy", "shelf", "counter"};
    for (const char* s : kSway) {
        if (id == s) {
            x += static_cast<int>(std::lround(2 * std::sin(18 * w) * w));
            return;
        }
    }
    if (id == "armchair") y += static_cast<int>(std::lround(1.5 * std::sin(20 * w) * w));
}

// ---- glints ----

// The diagonal (p, x + y + k - p) for p from p0 to p1.
void streak(Canvas& c, int x, int y, int k, int p0, int p1, uint32_t colour) {
    for (int p = p0; p <= p1; ++p) c.pset(p, x + y + k - p, colour);
}

void windowGlint(Canvas& c, int x, int y, const RoomLook& look) {
    const int k = static_cast<int>(std::lround(46 * std::clamp(look.progress, 0.0, 1.0)));
    auto glint = [&](int px, int py, uint32_t colour) {
        if (py >= y + 6 + k) c.pset(px, py, colour);
    };
    for (int i = 0; i <= 9; ++i) glint(x - 26 + i, y + 22 - i, 0x5FFFF7E8);
    for (int i = 0; i <= 5; ++i) glint(x - 22 + i, y + 25 - i, 0x3CFFF7E8);
    for (int i = 0; i <= 7; ++i) glint(x + 11 + i, y + 48 - i, 0x46FFF7E8);
}

void mirrorGlint(Canvas& c, int x, int y, double clock) {
    const double f = std::fmod(0.3 * clock + 0.011 * x, 1.0);
    if (!(f >= 0 && f < 0.22)) return;
    const int s = x - 14 + static_cast<int>(f / 0.22 * 34);
    for (int r = y + 4; r <= y + 28; ++r) {
        const int j = r - y - 16;
        const int p = s - j / 2;
        for (int q : {p, p + 1}) {
            const double u = (q - x) * 0.125, v = j / 13.0;
            if (u * u + v * v < 0.95) c.pset(q, r, 0x82FFF7E8);
        }
    }
}

void addGlints(Canvas& c, std::string_view id, int x, int y, const RoomLook& look) {
    if (id == "window") {
        windowGlint(c, x, y, look);
    } else if (id == "aquarium") {
        streak(c, x, y, -40, x - 16, x - 8, 0x78FFF7E8);
        streak(c, x, y, -34, x - 12, x - 7, 0x4BFFF7E8);
        streak(c, x, y, -8, x + 6, x + 10, 0x3CFFF7E8);
        c.vline(x + 17, y - 38, y - 13, 0x1A2B1D33);
    } else if (id == "computer_desk") {
        streak(c, x, y, -45, x - 12, x - 9, 0x37FFF7E8);
    } else if (id == "vanity") {
        streak(c, x, y, -37, x - 4, x, 0x5AFFF7E8);
    } else if (id == "tv") {
        streak(c, x, y, -32, x - 11, x - 6, 0x46FFF7E8);
        streak(c, x, y, -29, x - 9, x - 6, 0x2DFFF7E8);
    } else if (id == "fridge" || id == "freezer") {
        if (const core::DecorDef* row = core::findDecor(id)) {
            const int w = row->width, h = row->height;
            c.vline(x - w / 2 + 3, y - h + 5, y - 7, 0x5AFFF7E8);
            c.vline(x + w / 2 - 4, y - h + 5, y - 7, 0x162B1D33);
        }
    } else if (id == "trophy") {
        twinkle(c, x - 3, y - 18, look.clock, x);
        twinkle(c, x + 4, y - 12, look.clock + 1.4, x + 5);
    } else if (id == "golden_statue") {
        if (const core::DecorDef* row = core::findDecor(id)) {
            const int h = row->height;
            twinkle(c, x - 3, y - 3 * h / 4, look.clock, x);
            twinkle(c, x + 3, y - h / 3, look.clock + 1.7, x + 9);
        }
    } else if (id == "xmas_star") {
        twinkle(c, x, y + 8, look.clock, x);
    } else if (id == "mirror") {
        mirrorGlint(c, x, y, look.clock);
    }
}

}  // namespace

SkyLook skyOf(const RoomLook& look) {
    SkyLook s;
    s.daySec = look.daySec;
    s.dayOfYear = look.dayOfYear;
    s.weather = look.weather;
    s.weatherBlend = look.weatherBlend;
    s.lightning = look.lightning;
    s.moonPhase = look.moonPhase;
    s.rainbow = look.rainbow;
    s.daySeed = look.daySeed;
    s.wetness = 0;
    return s;
}

DecorRoute decorRoute(std::string_view id, const RoomLook& look) {
    const ChainRow* row = chainRow(id);
    if (row && row->group <= 4) {
        if (id == "tree_spot" && look.woodKind >= 0) return {1, F::ForestTree};
        return {row->group, row->family};
    }
    if (id.substr(0, 5) == "bush_" || id.substr(0, 5) == "tree_") return {5, F::Orchard};
    if (row) return {row->group, row->family};
    return {7, F::Critters};
}

namespace {

void drawRouted(Canvas& c, const DecorRoute& route, std::string_view id, int x, int y, bool flip,
                const RoomLook& look) {
    if (recolours(route, id, look)) return drawWithCare(c, id, x, y, flip, look);
    if (route.group > 1) wobbleShift(id, look.wobble, x, y);
    drawFamily(route.family, c, id, x, y, flip, look);
}

}  // namespace

void drawDecorRaw(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look) {
    drawRouted(c, decorRoute(id, look), id, x, y, flip, look);
}

void drawDecor(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look) {
    const DecorRoute route = decorRoute(id, look);
    drawRouted(c, route, id, x, y, flip, look);
    // A recoloured piece got its glints (recoloured too) from the inner drawing.
    if (!recolours(route, id, look)) addGlints(c, id, x, y, look);
}

}  // namespace gfx
