// The depth-sorted draw list: floor pieces, animals, the pet and the drops,
// drawn back to front by their floor line.
#include <algorithm>
#include <cmath>

#include "app/room/room.h"
#include "app/ui.h"
#include "core/decor.h"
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
void showerOverPet(gfx::Canvas& c, const Room& room, const core::Game& game, const gfx::RoomLook& frameLook) {
    const std::vector<core::Placed>& pieces = game.room();
    const size_t i = room.activity.actPiece;
    if (room.activity.trick != Room::Trick::Showerbath || i >= pieces.size() || pieces[i].id != "shower") return;
    gfx::RoomLook look = frameLook;
    if (i < room.animals.crits.size()) look.wobble = room.animals.crits[i].wobble;
    gfx::showerFront(c, pieces[i].x, pieces[i].y, pieces[i].flip, look);
}

// The basket's rim or the bed's blanket over the sleeper lying in it.
void coverSleeper(gfx::Canvas& c, const Room& room, const core::Pet& pet) {
    const core::Placed* bed = inBed(room, pet) ? sleepPlaced(room) : nullptr;
    if (!bed) return;
    if (bed->id == "basket")
        gfx::basketFront(c, bed->x, bed->y, bed->level);
    else
        gfx::drawBedBlanket(c, bed->id, bed->x, bed->y, bed->flip);
}

constexpr int kVisitors = 7;  // the partner and the visitor, just behind the pet

}  // namespace

void Room::buildDrawList(const core::Game& game, const core::Pet& pet) {
    drawing.drawList.clear();
    animals.henEggDrop = -1;
    signs.hatchProgress = 0;
    const std::vector<core::Placed>& pieces = game.room();
    for (size_t i = 0; i < pieces.size(); ++i) {
        const core::DecorDef* def = core::findDecor(pieces[i].id);
        int kind;
        if (!def || def->mount == core::kFloor)
            kind = kPiece;
        else if (def->mount == core::kAnimal)
            kind = kAnimal;
        else
            continue;
        // A toy swung in front of the pet sorts just in front of it.
        const bool front = i < animals.crits.size() && animals.crits[i].inTrick;
        drawing.drawList.push_back({front ? 147 : pieces[i].y, kind, i});
    }
    if (auto it = game.drop.find(game.here); it != game.drop.end()) {
        for (size_t d = 0; d < it->second.size(); ++d) {
            if (animals.henEggDrop < 0 && it->second[d].item == "hen_egg") animals.henEggDrop = static_cast<int>(d);
            drawing.drawList.push_back({it->second[d].y, kDropped, d});
        }
    }
    if (hold.visiting || partner.partnerX >= 0) drawing.drawList.push_back({146, kVisitors, 0});
    int petY = 146;
    if (inBed(*this, pet)) {
        const core::Placed* bed = sleepPlaced(*this);
        petY = bed ? bed->y + 1 : 147;
    } else if (activity.trickDepth != 0) {
        petY = activity.trickDepth;
    }
    drawing.drawList.push_back({petY, kPet, 0});
    pushPorchItems(game);
    // A stable insertion sort: the list is short and mostly in order already,
    // and it needs no buffer of its own (the frame allocates nothing).
    for (size_t i = 1; i < drawing.drawList.size(); ++i) {
        const DrawItem item = drawing.drawList[i];
        size_t j = i;
        for (; j > 0 && drawing.drawList[j - 1].y > item.y; --j) drawing.drawList[j] = drawing.drawList[j - 1];
        drawing.drawList[j] = item;
    }
}

// The chests and the courier on the porch stand among the other things.
void Room::pushPorchItems(const core::Game& game) {
    int y = 0;
    if (dailyChestShown(*this, game, now, &y)) drawing.drawList.push_back({y, kChest, 0});
    if (goldChestShown(*this, game, &y)) drawing.drawList.push_back({y, kGoldChest, 0});
    if (game.here == "porch" && (porch.courierState == 2 || porch.courierState == 3))
        drawing.drawList.push_back({146, kCourier, 0});
}

void Room::drawDrop(App& app, gfx::Canvas& c, const core::Drop& drop, size_t d, double t) {
    const int x = drop.x, y = drop.y;
    c.ellipse(x, y, 5, 1, 0x462b1d33);
    const int h = drop.item == "milk" ? 12 : drop.item == "truffle" ? 9 : 10;
    const bool hatching = static_cast<int>(d) == animals.henEggDrop && signs.hatchProgress > 0.8;
    int e = 0;
    if (hatching && std::fmod(t, 1.4) < 0.5) e = std::fmod(7 * t, 1.0) < 0.5 ? 1 : -1;
    gfx::blit(c, gfx::icon(gfx::dropIcon(drop.item)), x + e - 6, y - h);
    if (hatching && signs.hatchProgress > 0.92) {
        c.pset(x + e, y - 7, kInk);
        c.pset(x + e - 1, y - 6, kInk);
        c.pset(x + e, y - 5, kInk);
        c.pset(x + e + 1, y - 4, kInk);
    }
    if (std::fmod(0.37 * static_cast<double>(d) + t, 2.4) < 0.18) c.pset(x + 3, y - 9, kCream);
    if (!care.feedOpen && !hand.editMode && !sowing.seedsOpen && !care.careMore && ui::inside(app, x - 7, y - 13, 14, 15)) app.hover = 1;
}

void Room::drawPetSlot(App& app, gfx::Canvas& c, const core::Game& game, const core::Pet& pet,
                       const gfx::RoomLook& look) {
    drawPullStrings(c, game, pet);
    const bool petHere = game.petRoom == game.here;
    // The pet rises and sinks with the lift car while it stands over it.
    const int a = liftRaise(*this, game);
    if (!(lift.liftInside && lift.liftPetIn)) {
        const int oy = c.oy;
        c.oy = oy + a;
        const bool mirrored = petHere && !inBed(*this, pet) && activity.trick == Trick::None && walk.jumpY < 1 && a == 0 &&
                              reflectBegin(c, static_cast<int>(std::lround(walk.petX)), 16, 147);
        drawTuftletNow(app, c, pet, static_cast<long>(now));
        if (mirrored) reflectEnd(c);
        c.oy = oy;
    }
    if (petHere) showerOverPet(c, *this, game, look);
    drawMirrorImage(c, game, pet);
    drawLiftDoorsOverPet(*this, game, c);
    if (petHere) coverSleeper(c, *this, pet);
}

void Room::drawDrawList(App& app, gfx::Canvas& c, const core::Game& game, const core::Pet& pet,
                        const gfx::RoomLook& look) {
    const std::vector<core::Placed>& pieces = game.room();
    const std::vector<core::Drop>* drops = nullptr;
    if (auto it = game.drop.find(game.here); it != game.drop.end()) drops = &it->second;
    for (const DrawItem& item : drawing.drawList) {
        switch (item.kind) {
        case kPiece: {
            if (item.index >= pieces.size()) break;
            const core::Placed& p = pieces[item.index];
            // A vitrine draws what stands on its boards, except the piece carried off.
            if (core::vitrineOf(pieces, p) >= 0 && hand.carried != static_cast<int>(item.index)) break;
            const core::DecorDef* def = core::findDecor(p.id);
            const int hw = def ? def->width / 2 + 2 : 8;
            const bool mirrored = reflectBegin(c, p.x, hw, p.y);
            drawPieceItem(c, game, item.index, look);
            if (mirrored) reflectEnd(c);
            break;
        }
        case kAnimal: {
            if (item.index >= pieces.size()) break;
            const core::Placed& p = pieces[item.index];
            const int x = item.index < animals.crits.size() ? static_cast<int>(animals.crits[item.index].x) : p.x;
            const bool mirrored = reflectBegin(c, x, 14, p.y);
            drawCritterAt(*this, c, item.index);
            if (mirrored) reflectEnd(c);
            break;
        }
        case kPet:
            drawPetSlot(app, c, game, pet, look);
            break;
        case kChest:
            drawDailyChest(c, *this, game, app.t);
            break;
        case kGoldChest:
            drawGoldChest(c, game, app.t);
            break;
        case kCourier:
            drawCourier(c, porch);
            break;
        case kDropped:
            if (drops && item.index < drops->size()) drawDrop(app, c, (*drops)[item.index], item.index, app.t);
            break;
        case kVisitors:
            drawVisitor(*this, app, c);
            break;
        default:
            break;
        }
    }
}

}  // namespace app
