// The decor drawing entry: the chain of ids that picks each piece's drawing,
// the care recolouring, the wobble shift and the glints of glossy pieces.
// drawFamily is the one switch from a family to its own drawing.
#include "gfx/decor.h"

#include <algorithm>
#include <cmath>

#include "core/decor.h"
#include "gfx/decor_families.h"

namespace gfx {

namespace {

using F = DecorFamily;

// One row of the dispatch chain: the id it matches exactly, its group and the family that draws
// it. Group 1 rows are never recoloured for care nor shifted by wobble, because both need a group
// above 1.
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

// Scans kChain in table order and returns the first row whose id equals the given one, or nullptr.
// Prefix ids such as "bush_oak" are never found here; decorRoute tests those prefixes itself.
const ChainRow* chainRow(std::string_view id) {
    for (const ChainRow& r : kChain)
        if (id == r.id) return &r;
    return nullptr;
}

// The one switch from a family to its drawing.
void drawFamily(DecorFamily f, Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look) {
    // Orchard, ForestTree and Critters appear in no kChain row; only decorRoute's own returns
    // produce them. A value matching no case draws nothing.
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
        case F::Gym: return drawGym(c, id, x, y, flip, look);
        case F::Kitchen: return drawKitchen(c, id, x, y, flip, look);
        case F::Garden: return drawGarden(c, id, x, y, flip, look);
        case F::Hobby: return drawHobby(c, id, x, y, flip, look);
        case F::Seats: return drawSeats(c, id, x, y, flip, look);
        case F::Bathroom: return drawBathroom(c, id, x, y, flip, look);
        case F::Playground: return drawPlayground(c, id, x, y, flip, look);
        case F::Lift: return drawLift(c, id, x, y, flip, look);
        case F::Toys: return drawToys(c, id, x, y, flip, look);
        case F::Lights: return drawLights(c, id, x, y, flip, look);
        case F::Prizes: return drawPrizes(c, id, x, y, flip, look);
        case F::Hanging: return drawHanging(c, id, x, y, flip, look);
        case F::ForestTree: return drawTreeSpotTree(c, id, x, y, flip, look);
        case F::Beds: return drawBeds(c, id, x, y, flip, look);
        case F::Critters: return drawCritters(c, id, x, y, flip, look);
    }
}

// ---- care recolouring ----

bool keptColour(uint32_t c) {
    // These exact opaque colours are left untouched by care recolouring. The match is on the whole
    // word, alpha included, so a translucent pixel of the same shade is not kept.
    static constexpr uint32_t kKeep[] = {0xFF9A5D3A, 0xFF63392A, 0xFFD9A066, 0xFFF08A3C, 0xFFC8643C,
                                         0xFFE08A5C, 0xFFFFF7E8, 0xFFD7D2DC, 0xFFA8A2B0};
    for (uint32_t k : kKeep)
        if (c == k) return true;
    return false;
}

// The colour a changed pixel takes for a care state; the pixel itself when it stays.
uint32_t careColour(uint32_t c, int care) {
    // lum weights red, green and blue 3:6:1, so it runs from 0 to 2550. Dark pixels (lum up to
    // 599) stay as they are. For example, 0xFF40A040 gives lum 192+960+64 = 1216. It counts as
    // greenish, since G > R+8 and G >= B. At care 1 it becomes 0xFFC0B050, because 1216 > 1209; at
    // any other care it becomes 0xFF9A7A48. Non-green pixels keep their colour at care 1 and
    // otherwise take one of two colours, split at lum 1409.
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

// Snapshots a box around the piece, draws it with care 0, then recolours only the pixels the
// drawing changed. The box is sized from the decor definition, or 30x40 when the id has none. With
// w=30, h=40 at (100,150), it spans columns 68..132 (bw 65) and rows 100..194, saving 6175 pixels.
// Drawing outside the box is not recoloured.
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
    // The nested drawDecor sees care 0, so recolours is false there and this cannot recurse. That
    // inner call also applies the wobble and adds the glints, so glints come out recoloured as
    // well.
    drawDecor(c, id, x, y, flip, fine);
    for (int py = y0; py <= y1; ++py) {
        for (int px = x0; px <= x1; ++px) {
            const uint32_t now = c.get(px, py);
            if (now == saved[static_cast<size_t>(py - y0) * bw + (px - x0)]) continue;
            const uint32_t to = careColour(now, look.care);
            // The colour is forced opaque so that, under the blend rule, the new colour replaces
            // the pixel instead of mixing with it.
            if (to != now) c.pset(px, py, to | 0xFF000000u);
        }
    }
}

// The one test both drawRouted and drawDecor use, so they agree on whether the inner drawing
// already added the glints.
bool recolours(const DecorRoute& r, std::string_view id, const RoomLook& look) {
    return r.group > 1 && look.care > 0 && id != "aquarium";
}

// ---- wobble shift ----

void wobbleShift(std::string_view id, double w, int& x, int& y) {
    // !(w > 0) also rejects NaN. For the swaying ids, w=1 gives round(2*sin(18)*1) = round(-1.50)
    // = -2 columns; w=0.5 gives round(0.41) = 0. The armchair moves vertically instead; every
    // other id is left in place.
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
    // Steps one row up per column to the right. For example, x=100, y=150, k=-40 over p 84..92
    // runs from row 126 up to row 118.
    for (int p = p0; p <= p1; ++p) c.pset(p, x + y + k - p, colour);
}

// The glints are cut off at row y+6+k, and a rising progress moves that cut down past the streaks.
// At progress 0.5, k=23 and the cut is at y+29, which hides the first two streaks (rows
// y+13..y+25) and keeps the third (y+41..y+48). At progress 1 the cut is at y+52, which hides all
// three.
void windowGlint(Canvas& c, int x, int y, const RoomLook& look) {
    const int k = static_cast<int>(std::lround(46 * std::clamp(look.progress, 0.0, 1.0)));
    auto glint = [&](int px, int py, uint32_t colour) {
        if (py >= y + 6 + k) c.pset(px, py, colour);
    };
    for (int i = 0; i <= 9; ++i) glint(x - 26 + i, y + 22 - i, 0x5FFFF7E8);
    for (int i = 0; i <= 5; ++i) glint(x - 22 + i, y + 25 - i, 0x3CFFF7E8);
    for (int i = 0; i <= 7; ++i) glint(x + 11 + i, y + 48 - i, 0x46FFF7E8);
}

// f is the phase of a cycle of about 3.33 clock units. The 0.011*x term offsets mirrors at
// different columns. A negative fmod result, from a negative clock, is rejected here. The band
// shows only for f below 0.22, during which its start s sweeps from x-14 to x+19.
void mirrorGlint(Canvas& c, int x, int y, double clock) {
    const double f = std::fmod(0.3 * clock + 0.011 * x, 1.0);
    if (!(f >= 0 && f < 0.22)) return;
    const int s = x - 14 + static_cast<int>(f / 0.22 * 34);
    // For rows y+4..y+28, j runs from -12 to 12. The two-column band leans by j/2 (truncated
    // division) and is kept only inside an ellipse with a half-width of 8 columns and a
    // half-height of 13 rows.
    for (int r = y + 4; r <= y + 28; ++r) {
        const int j = r - y - 16;
        const int p = s - j / 2;
        for (int q : {p, p + 1}) {
            const double u = (q - x) * 0.125, v = j / 13.0;
            if (u * u + v * v < 0.95) c.pset(q, r, 0x82FFF7E8);
        }
    }
}

// Glints are drawn at the unshifted x, y, since wobble moved only drawRouted's own copies. Fridge,
// freezer and golden statue size their glints from the decor definition and draw none when the id
// has no definition.
void addGlints(Canvas& c, std::string_view id, int x, int y, const RoomLook& look) {
    if (id == "window") {
        windowGlint(c, x, y, look);
    } else if (id == "aquarium") {
        streak(c, x, y, -40, x - 16, x - 8, 0x78FFF7E8);
        streak(c, x, y, -34, x - 12, x - 7, 0x4BFFF7E8);
        streak(c, x, y, -8, x + 6, x + 10, 0x3CFFF7E8);
        // A faint line in the outline colour at low alpha.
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

// Copies only the sky fields of the room look; wetness is always 0 here.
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

// The order of tests decides the route. Rows of group 4 or lower win first, so "tree" and
// "tree_spot" never fall to the "tree_" prefix; "tree_spot" goes to the forest tree once woodKind
// is set. Next come the bush_/tree_ prefixes, which are routed to Orchard as group 5. After that
// come the later chain rows, and any other id becomes a group-7 critter. substr on an id shorter
// than 5 characters just yields the shorter id.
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

// A recoloured piece skips the wobble here only because the inner drawDecor in drawWithCare
// applies it.
void drawRouted(Canvas& c, const DecorRoute& route, std::string_view id, int x, int y, bool flip,
                const RoomLook& look) {
    if (recolours(route, id, look)) return drawWithCare(c, id, x, y, flip, look);
    if (route.group > 1) wobbleShift(id, look.wobble, x, y);
    drawFamily(route.family, c, id, x, y, flip, look);
}

}  // namespace

// Routes and draws like drawDecor but never adds glints.
void drawDecorRaw(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look) {
    drawRouted(c, decorRoute(id, look), id, x, y, flip, look);
}

// The route is computed once and reused, so the glint test sees the same group as the drawing did.
void drawDecor(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look) {
    const DecorRoute route = decorRoute(id, look);
    drawRouted(c, route, id, x, y, flip, look);
    // A recoloured piece got its glints (recoloured too) from the inner drawing.
    if (!recolours(route, id, look)) addGlints(c, id, x, y, look);
}

}  // namespace gfx
