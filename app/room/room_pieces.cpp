// Placed pieces in the room: each piece drawn by the decor art with its live
// state, pieces tipped over or swinging, balls in the air or in a toilet,
// the spoiled-food badge, the glows of shining pieces and the duck's string.
#include "app/room/room_pieces.h"

#include <algorithm>
#include <cmath>

#include "app/room/room_activity.h"
#include "app/room/room_animals.h"
#include "app/room/room_care.h"
#include "app/room/room_drawlist.h"
#include "app/room/room_forest.h"
#include "app/room/room_frame.h"
#include "app/room/room_garden.h"
#include "app/room/room_hand.h"
#include "app/room/room_hash.h"
#include "app/room/room_paint.h"
#include "app/room/room_scratch.h"
#include "app/room/room_seeds.h"
#include "app/room/room_visit.h"
#include "app/room/room_walk.h"
#include "app/ui.h"
#include "core/auction.h"
#include "core/decor.h"
#include "core/garden.h"
#include "core/pantry.h"
#include "core/plants_farm.h"
#include "gfx/canvas.h"
#include "gfx/decor.h"
#include "gfx/growing.h"
#include "gfx/icons.h"
#include "gfx/pet.h"
#include "gfx/sprites.h"
#include "gfx/text.h"
#include "i18n/i18n.h"

namespace app {

namespace {

using ui::kInk;
constexpr uint32_t kCream = ui::kLight;
constexpr double kPi = 3.14159265358979323846;

// ARGB colours: the garland lights take kLights in order, and the disco spots cycle through kSpot
// by j % 5.
constexpr uint32_t kLights[5] = {0xffff6a5a, 0xffffd860, 0xff7ae07a, 0xffff9cc0, 0xff7ac8ff};
constexpr uint32_t kSpot[5] = {0xffff7a9c, 0xffffd860, 0xff7ae0a0, 0xff7ac8ff, 0xfff0a0ff};

// Largest angle in degrees of the pieces that tip over or swing; 0 for the rest.
double tipDegrees(const std::string& id) {
    // drawPlaced routes any piece with a nonzero angle to drawTipped once its blend passes 0.01.
    // The blend then scales this angle.
    if (id == "plant") return 78;
    if (id == "vase") return 90;
    if (id == "trophy") return 80;
    if (id == "picture" || id == "poster" || id == "mirror") return 12;
    return 0;
}

void blinkingHint(gfx::Canvas& c, gfx::Icon icon, int x, int top, double clock) {
    // The hint shows for 0.85 s of every 1.2 s and bobs by up to 1.5 px.
    if (std::fmod(clock, 1.2) >= 0.85) return;
    gfx::blit(c, gfx::icon(icon), x - 6, top - 13 + static_cast<int>(1.5 * std::sin(3 * clock)));
}

void spoilBadge(gfx::Canvas& c, int x, int top, double clock) {
    // The badge shows for three quarters of each second: a red disc with an ink rim and a cream
    // bar and dot.
    if (std::fmod(clock, 1.0) >= 0.75) return;
    const int cy = top - 9 + static_cast<int>(1.5 * std::sin(3 * clock));
    c.ellipse(x, cy, 6, 6, kInk);
    c.ellipse(x, cy, 5, 5, 0xffd8433c);
    c.fill(x - 1, cy - 4, 2, 5, kCream);
    c.fill(x - 1, cy + 2, 2, 2, kCream);
}

// A growth bar under a bed, tree spot or bush: an outlined strip and its fill.
void growthBar(gfx::Canvas& c, int x, int y, int half, double progress, uint32_t colour) {
    c.fill(x - half, y + 1, 2 * half, 3, kInk);
    // The ink strip is 3 rows high with a 1-row fill inside it. For example, half 16 and progress
    // 0.5 fill 15 of 30 px. Progress is clamped to 0..1.
    c.fill(x - half + 1, y + 2, static_cast<int>((2 * half - 2) * std::clamp(progress, 0.0, 1.0)), 1, colour);
}

// The small cream name tag over a bed, tree spot or bush, kept on screen.
void nameTag(gfx::Canvas& c, int x, int top, const std::string& text) {
    const int w = gfx::textWidth(text, 1) + 8;
    int left = x - w / 2;
    // The tag keeps a left edge of at least 2 and a right edge of at most 318. For example, a
    // computed left of -3 becomes 2.
    left = left <= 1 ? 2 : std::min(left, 318 - w);
    ui::panel(c, left, top, w, 12, kCream);
    gfx::text(c, left + 4, top + 1, text, kInk, 1);
}

// A worm poking out of a picked fruit tree, wriggling with the room clock.
void drawWorm(gfx::Canvas& c, int x, int y, int h, double t) {
    const int top = y - (2 * h) / 3;
    for (int k = 0; k < 6; ++k) {
        // The first two segments stay still and the rest sway. Each segment rises 1 px, and x
        // stays at +3 until k = 4, so the worm bends outward.
        const int d = k >= 2 ? static_cast<int>(std::lround(1.2 * std::sin(9 * t + 0.9 * k))) : 0;
        c.fill(x + std::max(k, 3), top - k + d, 2, 2, k == 5 ? 0xffc85a78 : 0xfff0a0b8);
    }
    c.pset(x + 6, top - 6, kInk);
}

// Progress is truncated, so 0.999 shows "99%".
std::string percent(double progress) { return std::to_string(static_cast<int>(100 * progress)) + "%"; }

// How many storage pieces of the shown kinds stand before `piece` in the house,
// weighted by the foods each shows: rooms in the house's order, pieces in theirs.
int foodsBefore(const core::Game& game, const core::Placed& piece, bool shelves) {
    // The piece is found by address, so it must be the piece held in game.house. If it is not
    // found, the total is returned. For example, a fridge and a freezer before this fridge give 9.
    int n = 0;
    for (const auto& [room, pieces] : game.house)
        for (const core::Placed& p : pieces) {
            if (&p == &piece) return n;
            if (shelves && p.id == "pantry_shelf") n += 6;
            if (!shelves && p.id == "fridge") n += 6;
            if (!shelves && p.id == "freezer") n += 3;
        }
    return n;
}

// A string of five lights: its drop below the piece, the size of each glow,
// its colours (or one colour for all) and how the lights twinkle along it.
struct LightString {
    int drop, rx, ry;
    const uint32_t* colours;
    uint32_t one;
    double k1, k2;  // phase along the string, speed
};

constexpr LightString kGarlandLights{8, 13, 11, kLights, 0, 1.7, 2.2};
constexpr LightString kFairyLights{6, 12, 10, nullptr, 0xffffe6a0, 1.3, 1.8};

// Five glows sit 16 px apart from x-32 to x+32. Their strength swings between 0.1*s and 0.2*s.
void lights5(gfx::Canvas& c, const core::Placed& p, const LightString& l, double clock, double s) {
    for (int j = 0; j < 5; ++j)
        c.glow(p.x + 16 * j - 32, p.y + l.drop, l.rx, l.ry, l.colours ? l.colours[j] : l.one,
               (0.75 + 0.25 * std::sin(l.k1 * j + l.k2 * clock)) * 0.2 * s);
}

void discoSpots(gfx::Canvas& c, int x, int y, double clock, double s) {
    // 14 spots swing on cosines of radius 40..149 around x at rows 44 and below. Spots outside x
    // 4..315 or y 18..149 are dropped, and a soft glow sits under the ball.
    for (int j = 0; j < 14; ++j) {
        const double a = 1.449 * j + 0.5 * clock;
        const int sx = x + static_cast<int>(((37 * j) % 110 + 40) * std::cos(a));
        const int sy = (53 * j) % 103 + static_cast<int>(8 * std::sin(1.3 * (0.449 * j + 0.5 * clock) + j)) + 44;
        if (sx >= 4 && sx <= 315 && sy >= 18 && sy <= 149) c.glow(sx, sy, 7, 5, kSpot[j % 5], 0.42 * s);
    }
    c.glow(x, y + 13, 22, 20, 0xfffff7e8, 0.14 * s);
}

void projectorStars(gfx::Canvas& c, int x, int y, double clock, double s) {
    const uint32_t ux = static_cast<uint32_t>(x);
    for (uint32_t k = 0; k < 22; ++k) {
        // Star places hash from the star's number and the projector's x, so each projector keeps a
        // fixed sky within ±70 px and rows 20..109.
        const int sx = x - 70 + static_cast<int>(140 * unitHash(k * 0x28b7bc6fu + ux * 0x9e3779b1u));
        const int sy = 20 + static_cast<int>(90 * unitHash(0x8ff34739u + k * 0x3a5a1869u));
        const double q = 0.5 + 0.5 * std::sin((0.8 + 1.6 * unitHash(k * 0x538453d7u)) * clock + k);
        if (sx < 2 || sx > 317) continue;
        // The twinkle goes into the alpha byte, and every fifth star also gets a glow.
        c.pset(sx, sy, (static_cast<uint32_t>(static_cast<int>(230 * s * q)) << 24) | 0xfff4c0);
        if (k % 5 == 0) c.glow(sx, sy, 4, 4, 0xfffff4c0, 0.3 * s * q);
    }
    c.glow(x, y - 8, 14, 10, 0xffc8b8ff, 0.16 * s);
}

}  // namespace

Rect placedRect(const core::Placed& p) {
    const core::DecorDef* def = core::findDecor(p.id);
    // Wall and ceiling pieces hang down from y, while floor pieces stand on it. A floor piece 24
    // wide and 30 high at (100,140) gives (88,110,24,30). Unknown ids get a 12x12 box.
    if (!def) return {p.x - 6, p.y - 6, 12, 12};
    const int top = def->mount == core::kWall || def->mount == core::kCeiling ? p.y : p.y - def->height;
    return {p.x - def->width / 2, top, def->width, def->height};
}

void drawTipped(RoomDrawing& drawing, gfx::Canvas& c, const core::Placed& p, gfx::RoomLook& look) {
    // Progress is clamped at 1, so a vase at progress 0.5 turns 45 degrees. flip reverses the
    // direction, and progress is then zeroed so the art itself draws upright.
    const double a = std::min(look.progress, 1.0) * tipDegrees(p.id) * kPi / 180.0 * (p.flip ? -1 : 1);
    look.progress = 0;
    gfx::Canvas& s = scratchCanvas(drawing);
    gfx::drawDecor(s, p.id, p.x, p.y, p.flip, look);
    const core::DecorDef* def = core::findDecor(p.id);
    const int w = def ? def->width : 12, h = def ? def->height : 12;
    const bool wall = def && (def->mount == core::kWall || def->mount == core::kCeiling);
    // Floor pieces pivot on the bottom corner they fall over, while hanging pieces pivot at their
    // hook.
    const double px = wall ? p.x : (p.flip ? p.x - w / 2.0 : p.x + w / 2.0);
    const double py = p.y;
    const int R = std::max(w, h) + 4;
    const double ca = std::cos(a), sa = std::sin(a);
    for (int Y = static_cast<int>(py) - R; Y <= static_cast<int>(py) + R; ++Y) {
        if (Y < 0 || Y > 179) continue;
        for (int X = static_cast<int>(px) - R; X <= static_cast<int>(px) + R; ++X) {
            if (X < 0 || X > 319) continue;
            // Each screen pixel within R of the pivot is rotated back into the upright drawing, so
            // the turned image has no holes. Only opaque pixels are copied.
            const int sx = static_cast<int>(std::lround(px + ca * (X - px) + sa * (Y - py)));
            const int sy = static_cast<int>(std::lround(py - sa * (X - px) + ca * (Y - py)));
            if (sx < 0 || sx > 319 || sy < 0 || sy > 179) continue;
            const uint32_t v = s.get(sx, sy);
            if ((v >> 24) != 0) c.pset(X, Y, v);
        }
    }
}

void drawToiletBall(const RoomFrame& f, RoomDrawing& drawing, gfx::Canvas& c, const core::Placed& toilet,
                    const gfx::RoomLook& look) {
    const core::Game& game = f.game;
    // The bowl's centre is 2 px toward the side the toilet faces. A ball with state 1 within 3 px
    // of it counts as in the bowl.
    const int cx = toilet.flip ? toilet.x + 2 : toilet.x - 2;
    const core::Placed* ball = nullptr;
    for (const core::Placed& p : game.room())
        if (p.id == "ball" && p.state == 1 && std::abs(p.x - cx) <= 3) {
            ball = &p;
            break;
        }
    if (!ball) return;
    const double clock = look.clock;
    gfx::Canvas& s = scratchCanvas(drawing);
    gfx::RoomLook bl = look;
    // The ball is drawn at a fixed spot on the scratch canvas, and its 20x20 square around
    // (160,120) is copied over the bowl.
    gfx::drawDecor(s, "ball", 160, 120, false, bl);
    // The ball bobs by 1 px at 1.6 Hz. Rows below toilet.y-13 are cut off so it sits in the water.
    const int top = toilet.y - 32 + (std::fmod(1.6 * clock, 1.0) >= 0.5 ? 1 : 0);
    for (int r = 0; r < 20; ++r) {
        const int y = top + r;
        if (y > toilet.y - 13) break;
        for (int col = 0; col < 20; ++col) {
            const uint32_t v = s.get(150 + col, 100 + r);
            if ((v >> 24) != 0) c.pset(cx - 10 + col, y, v);
        }
    }
    c.hline(cx - 4, cx + 4, toilet.y - 12, 0xa0fff7e8);
    // A bubble rises from the water for the first 0.25 s of every 2.3 s.
    if (std::fmod(clock, 2.3) < 0.25)
        c.pset(cx + 4, toilet.y - 15 - static_cast<int>(12 * std::fmod(clock, 2.3)), 0xfffff7e8);
}

GrowingView growingView(const Handling& hand, const CareBar& care, const SowingPanel& sowing,
                        const GardenLife& garden, const Forest& forest) {
    // The pointer counts only inside the view, outside edit mode and with the feed and seed panels
    // closed.
    return GrowingView{hand.ptrIn && !hand.editMode && !care.feedOpen && !sowing.seedsOpen, hand.ptrX, hand.ptrY,
                       garden, forest.fellActive};
}

void drawPlaced(const RoomFrame& f, RoomDrawing& drawing, const Animals& animals, const GrowingView& growing,
                gfx::Canvas& c, const core::Placed& p, size_t i, const gfx::RoomLook& frameLook) {
    gfx::RoomLook look = frameLook;
    const Crit* crit = i < animals.crits.size() ? &animals.crits[i] : nullptr;
    // A negative crit blend is floored to 0.
    look.progress = crit ? std::max(0.0, crit->onBlend) : 0.0;
    if (crit) {
        look.wobble = crit->wobble;
        look.phase = crit->angle;
    }
    look.level = p.level;
    look.state = p.state;
    look.text = p.text;
    if (p.id == "sandbox") look.progress = p.state != 0 ? 1.0 : 0.0;  // the sand castle
    if (p.id == "trough") look.capacity = core::troughCap(p);

    // Tipping is checked first, ahead of the toilet ball and the garden pieces.
    if (tipDegrees(p.id) > 0 && look.progress > 0.01) {
        drawTipped(drawing, c, p, look);
        return;
    }
    // A ball lying in a toilet shows only as the bobbing ball of that toilet.
    if (p.id == "ball" && p.state == 1) return;
    int lift = 0;
    if (p.id == "ball" && crit)
        lift = static_cast<int>(std::lround(crit->z + (crit->phase > 0 ? 5 * std::sin(2 * kPi * crit->phase) : 0)));
    if (core::isGardenBed(p.id)) return drawBedPiece(f, growing, c, p, look);
    if (p.id == "tree_spot") return drawTreeSpot(f, growing, c, p, i, look);
    if (core::findBush(p.id)) return drawBushPiece(f, growing, c, p, i, look);
    const core::Game& game = f.game;
    if (p.id == "pantry_shelf" || p.id == "fridge" || p.id == "freezer") showStoredFoods(game, drawing, p, look);
    // The desk's care flag is the auction's news: something waits to be collected.
    look.care = p.id == "computer_desk" ? core::auctionNews(game, f.now) : core::careState(p, f.now);
    gfx::drawDecor(c, p.id, p.x, p.y - lift, p.flip, look);

    if (p.id == "toilet") drawToiletBall(f, drawing, c, p, look);
    const Rect r = placedRect(p);
    if (look.care == 1 && p.id != "computer_desk")
        blinkingHint(c, p.id == "aquarium" ? gfx::Icon::FishFood : gfx::Icon::WateringCan, p.x, r.y, look.clock);
    if ((p.id == "fridge" || p.id == "freezer") && !game.spoil.empty()) spoilBadge(c, p.x, r.y, look.clock);
}

// The pointer over a piece's rectangle widened upward, while no panel or edit
// mode takes the pointer.
bool pointsAt(const GrowingView& growing, const core::Placed& p, int widenUp) {
    if (!growing.pointerFree) return false;
    const Rect r = placedRect(p);
    // The pointer is moved from screen to room coordinates by the difference between the view and
    // current offsets.
    const int x = growing.ptrX + ui::viewOx() - ui::curOx();
    const int y = growing.ptrY + ui::viewOy() - ui::curOy();
    return x >= r.x && x < r.x + r.w && y >= r.y - widenUp && y < r.y + r.h;
}

// Consecutive storage pieces show consecutive slices of the stored foods. The
// lists are rebuilt only when the inventory changed, not every frame.
void showStoredFoods(const core::Game& game, RoomDrawing& drawing, const core::Placed& p, gfx::RoomLook& look) {
    // The cached copy of the inventory is compared, and the food lists are rebuilt only when it
    // differs.
    if (game.inv != drawing.shelfInv) {
        drawing.shelfInv = game.inv;
        drawing.shelfFoods = core::storedFoods(game);
        drawing.shelfDryFoods = core::storedDryFoods(game);
    }
    const bool shelf = p.id == "pantry_shelf";
    look.foods = shelf ? &drawing.shelfDryFoods : &drawing.shelfFoods;
    look.foodFirst = foodsBefore(game, p, shelf);
}

void drawBedPiece(const RoomFrame& f, const GrowingView& growing, gfx::Canvas& c, const core::Placed& p,
                  gfx::RoomLook& look) {
    // State 0 draws only the soil. 1 is darker moist soil with a green bar, 2 is dry with a yellow
    // bar and the watering can, and 3 is ripe.
    const int st = core::plotState(p, f.now);
    const double progress = core::plotProgress(p);
    look.progress = st == 1 ? 1.0 : 0.0;  // moist soil shows darker
    gfx::drawDecor(c, p.id, p.x, p.y, p.flip, look);
    if (st == 0) return;
    gfx::drawCrop(c, p.text, p.x, p.id == "raised_bed" ? p.y - 6 : p.y, progress, st == 2, look.clock);
    if (st == 1 || st == 2) growthBar(c, p.x, p.y, 16, progress, st == 2 ? 0xfff7d154 : 0xff6cbf5a);
    if (st == 2 && std::fmod(look.clock, 1.2) < 0.85)
        gfx::blit(c, gfx::icon(gfx::Icon::WateringCan), p.x - 6,
                  p.y - 34 + static_cast<int>(1.5 * std::sin(3 * look.clock)));
    // widenUp 20 lets the pointer hit the crop growing above the bed.
    if (!pointsAt(growing, p, 20)) return;
    const core::CropDef* crop = core::findCrop(p.text);
    // An unknown crop gives an empty name.
    const std::string name = crop ? i18n::T(("item." + std::string(crop->product)).c_str()) : std::string();
    const std::string what = st == 3   ? name + " - " + i18n::T("garden.ripe")
                             : st == 2 ? name + " - " + i18n::T("garden.dry")
                                       : name + " " + percent(progress);
    nameTag(c, p.x, p.y - 40, what);
}

void drawTreeSpot(const RoomFrame& f, const GrowingView& growing, gfx::Canvas& c, const core::Placed& p, size_t i,
                  gfx::RoomLook& look) {
    const GardenLife& garden = growing.garden;
    const double progress = core::treeProgress(p);
    look.progress = progress;
    look.woodKind = -1;
    int kinds = 0;
    const core::WoodDef* woods = core::woodTable(&kinds);
    for (int k = 0; k < kinds; ++k)
        if (p.text == woods[k].id) look.woodKind = k;
    gfx::drawDecor(c, p.id, p.x, p.y, p.flip, look);
    const bool planted = !p.text.empty();
    if (planted && !core::treeGrown(p)) growthBar(c, p.x, p.y, 13, progress, 0xff6cbf5a);
    // The tag shows while the spot is pointed at or was poked until pokeT, and never during
    // felling.
    if (growing.felling || (!pointsAt(growing, p, 0) &&
                              !(garden.pokeIdx == static_cast<int>(i) && garden.pokeT > f.t)))
        return;
    const std::string tree = i18n::T(("forest." + p.text).c_str());
    const std::string what = !planted              ? std::string(i18n::T("decor.tree_spot"))
                             : core::treeGrown(p) ? tree + " - " + i18n::T("forest.ready")
                                                  : tree + " " + percent(progress);
    const core::DecorDef* def = core::findDecor(p.id);
    // The tag follows the tree's growth from 25% to 100% of its height. For example, height 60 at
    // progress 0.5 gives 37, so the tag sits at y-53 but no higher than row 16.
    const int h = !planted ? 14 : static_cast<int>((0.75 * progress + 0.25) * (def ? def->height : 0));
    nameTag(c, p.x, std::max(16, p.y - h - 16), what);
}

void drawBushPiece(const RoomFrame& f, const GrowingView& growing, gfx::Canvas& c, const core::Placed& p, size_t i,
                   gfx::RoomLook& look) {
    const GardenLife& garden = growing.garden;
    const double progress = core::bushProgress(p);
    look.progress = progress;
    gfx::drawDecor(c, p.id, p.x, p.y, p.flip, look);
    const core::DecorDef* def = core::findDecor(p.id);
    const int h = def ? def->height : 0;
    const bool ripe = core::bushRipe(p);
    if (garden.wormPiece == static_cast<int>(i) && f.t < garden.wormUntil) drawWorm(c, p.x, p.y, h, f.t);
    if (ripe) {
        const core::BushDef* bush = core::findBush(p.id);
        // findBush succeeded in drawPlaced before it routed here, so bush is set.
        gfx::blit(c, gfx::icon(gfx::itemIcon(bush->fruit)), p.x - 6,
                  p.y - h - 12 + static_cast<int>(1.5 * std::sin(3 * look.clock)));
    } else {
        growthBar(c, p.x, p.y, 13, progress, 0xff6cbf5a);
    }
    if (!pointsAt(growing, p, 0) && !(garden.pokeIdx == static_cast<int>(i) && garden.pokeT > f.t))
        return;
    const std::string name = i18n::T(("decor." + p.id).c_str());
    nameTag(c, p.x, std::max(16, p.y - h - 26), ripe ? name + " - " + i18n::T("garden.ripe") : name + " " + percent(progress));
}

// The frame is not named f here: f is the flicker of the glows below.
void drawEmitters(const RoomFrame& frame, const Animals& animals, gfx::Canvas& c, double clock, double s) {
    const std::vector<core::Placed>& pieces = frame.game.room();
    // One flicker of 0.8..1.0 changes nine times a second and is shared by all pieces.
    const double f = 0.8 + 0.2 * unitHash(static_cast<uint32_t>(static_cast<int64_t>(9 * clock)) * 0x9e3779b1u);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const core::Placed& p = pieces[i];
        const std::string& id = p.id;
        const int x = p.x, y = p.y;
        // The crit blend, clamped to 0..1, turns the TV and the lamps off from 0.5.
        const double v = i < animals.crits.size() ? std::clamp(animals.crits[i].onBlend, 0.0, 1.0) : 0.0;
        if (id == "aquarium" && p.random != 1.0) {
            c.glow(x, y - 22, 40, 32, 0xff4cc4e8, 0.22 * s);
            c.glow(x, y + 2, 30, 6, 0xff4cc4e8, 0.14 * s);
        } else if (id == "computer_desk") {
            c.glow(x, y - 36, 36, 26, 0xffc8d8f8, 0.18 * s * f);
            c.glow(x, y - 23, 30, 5, 0xffc8d8f8, 0.12 * s * f);
        } else if (id == "tv" && v < 0.5) {
            c.glow(x - 2, y - 20, 46, 34, 0xff9cc8f4, 0.2 * s * f);
            c.glow(x - 2, y + 3, 34, 7, 0xff9cc8f4, 0.14 * s * f);
        } else if (id == "garland" || id == "bauble_garland") {
            lights5(c, p, kGarlandLights, clock, s);
        } else if (id == "fireplace") {
            c.glow(x, y - 14, 56, 42, 0xffff8434, 0.26 * s * f);
            c.glow(x, y + 4, 44, 9, 0xffff8434, 0.2 * s * f);
        } else if (id == "mine_lamp" && v < 0.5) {
            c.glow(x, y + 18, 100, 86, 0xffffd88a, 0.3 * s);
            c.glow(x, y + 18, 26, 22, 0xfffff0c0, 0.24 * s);
            c.glow(x, 136, 70, 12, 0xffffd88a, 0.14 * s);
        } else if (id == "barn_lantern" && v < 0.5) {
            const double k =
                0.86 + 0.14 * unitHash((static_cast<uint32_t>(x) + static_cast<uint32_t>(11 * clock)) * 0x9e3779b1u);
            c.glow(x, y + 22, 96, 84, 0xffffae54, 0.3 * s * k);
            c.glow(x, y + 22, 30, 26, 0xffffd48a, 0.22 * s * k);
            c.glow(x, 136, 70, 12, 0xffffae54, 0.14 * s * k);
        } else if (id == "fairylights") {
            lights5(c, p, kFairyLights, clock, s);
        } else if (id == "candle") {
            c.glow(x, y - 16, 26, 22, 0xffffb050, 0.22 * s * f);
        } else if (id == "crystal") {
            c.glow(x, y - 9, 22, 22, 0xffb8c8ff, (0.8 + 0.2 * std::sin(1.3 * clock)) * 0.2 * s);
        } else if (id == "fishbowl") {
            c.glow(x, y - 7, 16, 14, 0xff7cd0f0, 0.12 * s);
        } else if (id == "disco_ball") {
            discoSpots(c, x, y, clock, s);
        } else if (id == "star_projector") {
            projectorStars(c, x, y, clock, s);
        } else if (id == "golden_tree") {
            c.glow(x, y - 16, 24, 24, 0xffffe080, 0.12 * s);
        } else if (id == "moonlamp") {
            c.glow(x, y + 14, 40, 34, 0xffc8d8ff, 0.22 * s);
        } else if (id == "lavalamp") {
            c.glow(x, y - 10, 16, 18, 0xffff62b0, 0.24 * s);
        } else if ((id == "xmas_tree" || id == "xmas_tree_deco") && p.state == 0) {
            c.glow(x, y - 28, 34, 38, 0xffffd070, (0.85 + 0.15 * std::sin(2.6 * clock)) * 0.16 * s);
        } else if (id == "xmas_star") {
            c.glow(x, y + 12, 18, 18, 0xffffe080, 0.2 * s);
        } else if (id == "advent_wreath" && p.state > 0) {
            c.glow(x, y - 8, 20, 16, 0xffffa850, 0.18 * s * f);
        }
    }
}

void drawPullStrings(const RoomFrame& f, const Activity& activity, const PetWalk& walk, const Visit& visit,
                     gfx::Canvas& c) {
    const core::Game& game = f.game;
    const core::Pet& pet = f.pet;
    const std::vector<core::Placed>& pieces = game.room();
    auto string = [&](size_t idx, double px, double py) {
        if (idx >= pieces.size() || pieces[idx].id != "duck_toy") return;
        const core::Placed& toy = pieces[idx];
        // The string runs from the duck's hook (10 px on its facing side, 1 px up) via a point 2
        // px below the lower end to the hand, so it sags.
        const int hx = toy.flip ? toy.x - 10 : toy.x + 10, hy = toy.y - 1;
        const int ex = static_cast<int>(std::lround(px)), ey = static_cast<int>(std::lround(py));
        const int m = (hx + ex) / 2;
        const int my = std::max(hy, ey) + 2;
        c.line(hx, hy, m, my, 0xffc8b898);
        c.line(m, my, ex, ey, 0xffc8b898);
    };
    if (game.petRoom == game.here && activity.trick == Trick::Pullduck && activity.run.phase == 1) {
        int w = 0, h = 0;
        gfx::tuftletSize(static_cast<int>(pet.stage), &w, &h, pet.look.vary);
        string(activity.actPiece, walk.petX - (0.5 * w - 1) * activity.run.dir, 146 - walk.jumpY - 0.42 * h);
    }
    // A visitor pulls only in play 4, after 0.3 s of turning, and is sized as stage 3.
    if (visit.here && visit.turning && visit.play == 4 && visit.turnTime > 0.3) {
        int w = 0, h = 0;
        gfx::tuftletSize(3, &w, &h, visit.look.vary);
        string(visit.playPiece, visit.x - (0.5 * w - 1) * visit.duckSide, 146 - 0.42 * h);
    }
}

}  // namespace app
