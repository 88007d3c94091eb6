// The depth-sorted draw list: floor pieces, animals, the pet and the drops,
// drawn back to front by their floor line.
#include "app/room/room_drawlist.h"

#include <algorithm>
#include <cmath>

#include "app/room/room.h"
#include "app/room/room_lookups.h"
#include "app/room/room_pet.h"
#include "app/room/room_pieces.h"
#include "app/room/room_signs.h"
#include "app/ui.h"
#include "core/decor.h"
#include "core/livestock.h"
#include "core/shelves.h"
#include "gfx/beds.h"
#include "gfx/decor.h"
#include "gfx/icons.h"
#include "gfx/pet.h"
#include "gfx/sprites.h"

namespace app {

namespace {

using ui::kInk;
constexpr uint32_t kCream = ui::kLight;

enum Kind { kPiece = 0, kAnimal = 1, kPet = 2, kChest = 3, kDropped = 4, kGoldChest = 5, kCourier = 6 };

// The front of the shower over the pet taking a shower in it.
void showerOverPet(const Activity& activity, const Animals& animals, gfx::Canvas& c, const core::Game& game,
                   const gfx::RoomLook& frameLook) {
    const std::vector<core::Placed>& pieces = game.room();
    const size_t i = activity.actPiece;
    if (activity.trick != Trick::Showerbath || i >= pieces.size() || pieces[i].id != "shower") return;
    gfx::RoomLook look = frameLook;
    if (i < animals.crits.size()) look.wobble = animals.crits[i].wobble;
    gfx::showerFront(c, pieces[i].x, pieces[i].y, pieces[i].flip, look);
}

// The basket's rim or the bed's blanket over the sleeper lying in it.
void coverSleeper(const core::Game& game, gfx::Canvas& c, bool lyingInBed) {
    const core::Placed* bed = lyingInBed ? sleepPlaced(game) : nullptr;
    if (!bed) return;
    if (bed->id == "basket")
        gfx::basketFront(c, bed->x, bed->y, bed->level);
    else
        gfx::drawBedBlanket(c, bed->id, bed->x, bed->y, bed->flip);
}

// Just behind the pet on an equal line: the partner, and the visitor, who
// sorts with its seat while it sits.
constexpr int kPartner = 7;
constexpr int kVisitor = 8;

// How near the hens of here are to hatching a young one, 0..1: the breeding
// count of the most advanced hen over the minutes a young one takes.
double hatchProgressOf(const std::vector<core::Placed>& pieces) {
    const core::LivestockDef* row = core::findLivestock("chicken");
    if (!row) return 0;
    const double limit = std::max(1, row->breedMinutes);
    double most = 0;
    for (const core::Placed& p : pieces)
        if (p.id == "chicken") most = std::max(most, p.random / limit);
    return most;
}

constexpr double kPetHalfWidth = 14;  // half the width of the grown pet's body

// The awake pet's floor line: in front of every floor piece its body stands
// in, even one placed nearer the front than the pet walks (the starting
// basket is), so no piece hides it where it stops. Its pieces come first in
// the list, so an equal line puts the pet on top.
int inFrontOfWhatItStandsAt(const std::vector<core::Placed>& pieces, double petX, int petY) {
    for (const core::Placed& p : pieces) {
        const core::DecorDef* def = core::findDecor(p.id);
        if (!def || def->mount != core::kFloor || p.y <= petY) continue;
        if (std::abs(petX - p.x) < def->width * 0.5 + kPetHalfWidth) petY = p.y;
    }
    return petY;
}

}  // namespace

namespace {

// The pet's floor line: a bed's, a trick's depth, or where the awake pet stands.
int petFloorLine(const RoomFrame& f, const PetWalk& walk, const Activity& activity) {
    const core::Pet& pet = f.pet;
    if (inBed(f.game, walk)) {
        const core::Placed* bed = sleepPlaced(f.game);
        return bed ? bed->y + 1 : 147;
    }
    if (activity.run.depth != 0) return activity.run.depth;
    if (!pet.asleep) return inFrontOfWhatItStandsAt(f.game.room(), walk.petX, 146);
    return 146;
}

// The floor pieces and the animals; a toy swung in front of the pet sorts
// just in front of it.
void pushPieces(const RoomFrame& f, RoomDrawing& drawing, const Animals& animals, int petY) {
    const std::vector<core::Placed>& pieces = f.game.room();
    for (size_t i = 0; i < pieces.size(); ++i) {
        const core::DecorDef* def = core::findDecor(pieces[i].id);
        int kind;
        if (!def || def->mount == core::kFloor)
            kind = kPiece;
        else if (def->mount == core::kAnimal)
            kind = kAnimal;
        else
            continue;
        const bool front = i < animals.crits.size() && animals.crits[i].inTrick;
        drawing.drawList.push_back({front ? std::max(147, petY + 1) : pieces[i].y, kind, i});
    }
}

// The drops lying here; notes the hen's egg among them and how near it is to
// hatching.
void pushDrops(const RoomFrame& f, RoomDrawing& drawing, Animals& animals, PetSigns& signs) {
    const core::Game& game = f.game;
    auto it = game.drop.find(game.here);
    if (it == game.drop.end()) return;
    signs.hatchProgress = hatchProgressOf(game.room());
    for (size_t d = 0; d < it->second.size(); ++d) {
        if (animals.henEggDrop < 0 && it->second[d].item == "hen_egg") animals.henEggDrop = static_cast<int>(d);
        drawing.drawList.push_back({it->second[d].y, kDropped, d});
    }
}

// A stable insertion sort: the list is short and mostly in order already,
// and it needs no buffer of its own (the frame allocates nothing).
void sortBackToFront(std::vector<DrawItem>& list) {
    for (size_t i = 1; i < list.size(); ++i) {
        const DrawItem item = list[i];
        size_t j = i;
        for (; j > 0 && list[j - 1].y > item.y; --j) list[j] = list[j - 1];
        list[j] = item;
    }
}

}  // namespace

void buildDrawList(const RoomFrame& f, Room& room) {
    RoomDrawing& drawing = room.drawing;
    drawing.drawList.clear();
    room.animals.henEggDrop = -1;
    room.signs.hatchProgress = 0;
    const int petY = petFloorLine(f, room.walk, room.activity);
    pushPieces(f, drawing, room.animals, petY);
    pushDrops(f, drawing, room.animals, room.signs);
    if (room.partner.x >= 0) drawing.drawList.push_back({146, kPartner, 0});
    if (room.visit.here) drawing.drawList.push_back({visitorDepth(room.visit, f.game), kVisitor, 0});
    drawing.drawList.push_back({petY, kPet, 0});
    pushPorchItems(f, drawing, room.chests, room.porch, f.now);
    sortBackToFront(drawing.drawList);
}

// The chests and the courier on the porch stand among the other things.
void pushPorchItems(const RoomFrame& f, RoomDrawing& drawing, const Loot& chests, const Porch& porch,
                    int64_t now) {
    const core::Game& game = f.game;
    int y = 0;
    if (dailyChestShown(chests, game, now, &y)) drawing.drawList.push_back({y, kChest, 0});
    if (goldChestShown(chests, game, &y)) drawing.drawList.push_back({y, kGoldChest, 0});
    if (game.here == "porch" && (porch.courierState == CourierState::Carrying || porch.courierState == CourierState::WalkingBack))
        drawing.drawList.push_back({146, kCourier, 0});
}

DropView dropView(const Animals& animals, const PetSigns& signs, const CareBar& care, const Handling& hand,
                  const SowingPanel& sowing) {
    return DropView{animals.henEggDrop, signs.hatchProgress,
                    !care.feedOpen && !hand.editMode && !sowing.seedsOpen && !care.careMore};
}

void drawDrop(const RoomFrame& f, const DropView& view, gfx::Canvas& c, const core::Drop& drop, size_t d, double t) {
    App& app = f.app;
    const int x = drop.x, y = drop.y;
    c.ellipse(x, y, 5, 1, 0x462b1d33);
    const int h = drop.item == "milk" ? 12 : drop.item == "truffle" ? 9 : 10;
    const bool hatching = static_cast<int>(d) == view.henEgg && view.hatchProgress > 0.8;
    int e = 0;
    if (hatching && std::fmod(t, 1.4) < 0.5) e = std::fmod(7 * t, 1.0) < 0.5 ? 1 : -1;
    gfx::blit(c, gfx::icon(gfx::dropIcon(drop.item)), x + e - 6, y - h);
    if (hatching && view.hatchProgress > 0.92) {
        c.pset(x + e, y - 7, kInk);
        c.pset(x + e - 1, y - 6, kInk);
        c.pset(x + e, y - 5, kInk);
        c.pset(x + e + 1, y - 4, kInk);
    }
    if (std::fmod(0.37 * static_cast<double>(d) + t, 2.4) < 0.18) c.pset(x + 3, y - 9, kCream);
    if (view.hoverable && ui::inside(app, x - 7, y - 13, 14, 15)) app.hover = 1;
}

void drawPetSlot(const RoomFrame& f, Room& room, gfx::Canvas& c, const gfx::RoomLook& look) {
    const core::Game& game = f.game;
    drawPullStrings(f, room.activity, room.walk, room.visit, c);
    const bool petHere = game.petRoom == game.here;
    // The pet rises and sinks with the lift car while it stands over it.
    const int a = liftRaise(room.lift, room.walk, game);
    if (!(room.lift.inside && room.lift.petIn)) {
        const int oy = c.oy;
        c.oy = oy + a;
        const bool mirrored = petHere && !inBed(f.game, room.walk) && room.activity.trick == Trick::None &&
                              room.walk.jumpY < 1 && a == 0 &&
                              reflectBegin(room.drawing, c, static_cast<int>(std::lround(room.walk.petX)), 16, 147);
        drawTuftletNow(f, room, c);
        if (mirrored) reflectEnd(room.drawing, c);
        c.oy = oy;
    }
    if (petHere) showerOverPet(room.activity, room.animals, c, game, look);
    drawMirrorImage(f, room.walk, c);
    drawLiftDoorsOverPet(room.lift, game, c);
    if (petHere) coverSleeper(f.game, c, inBed(f.game, room.walk));
}

void drawDrawList(const RoomFrame& f, Room& room, gfx::Canvas& c, const gfx::RoomLook& look) {
    App& app = f.app;
    const core::Game& game = f.game;
    RoomDrawing& drawing = room.drawing;
    const std::vector<core::Placed>& pieces = game.room();
    const std::vector<core::Drop>* drops = nullptr;
    if (auto it = game.drop.find(game.here); it != game.drop.end()) drops = &it->second;
    const GrowingView growing = growingView(room.hand, room.care, room.sowing, room.garden, room.forest);
    const DropView dropsShow = dropView(room.animals, room.signs, room.care, room.hand, room.sowing);
    for (const DrawItem& item : drawing.drawList) {
        switch (item.kind) {
        case kPiece: {
            if (item.index >= pieces.size()) break;
            const core::Placed& p = pieces[item.index];
            // A vitrine draws what stands on its boards, except the piece carried off.
            if (core::vitrineOf(pieces, p) >= 0 && room.hand.carried != static_cast<int>(item.index)) break;
            const core::DecorDef* def = core::findDecor(p.id);
            const int hw = def ? def->width / 2 + 2 : 8;
            const bool mirrored = reflectBegin(drawing, c, p.x, hw, p.y);
            drawPieceItem(f, room.drawing, room.animals, room.hand, growing, c, item.index, look);
            if (mirrored) reflectEnd(drawing, c);
            break;
        }
        case kAnimal: {
            if (item.index >= pieces.size()) break;
            const core::Placed& p = pieces[item.index];
            const int x =
                item.index < room.animals.crits.size() ? static_cast<int>(room.animals.crits[item.index].x) : p.x;
            const bool mirrored = reflectBegin(drawing, c, x, 14, p.y);
            drawCritterAt(f, room.animals, room.hand, room.activity, room.drawing, c, item.index);
            if (mirrored) reflectEnd(drawing, c);
            break;
        }
        case kPet:
            drawPetSlot(f, room, c, look);
            break;
        case kChest:
            drawDailyChest(room.chests, c, game, app.t);
            break;
        case kGoldChest:
            drawGoldChest(c, game, app.t);
            break;
        case kCourier:
            drawCourier(c, room.porch);
            break;
        case kDropped:
            if (drops && item.index < drops->size())
                drawDrop(f, dropsShow, c, (*drops)[item.index], item.index, app.t);
            break;
        case kPartner:
            drawPartnerFigure(f, room.partner, room.walk, room.activity, room.lift, c);
            break;
        case kVisitor:
            drawVisitorFigure(f, room.drawing, room.visit, room.walk, c);
            break;
        default:
            break;
        }
    }
}

}  // namespace app
