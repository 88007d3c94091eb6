// Moving things with the pointer: where a piece lands, carrying a piece with
// its riders through a door, and grabbing, dragging and throwing the pet, a
// ball or an animal.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "app/app.h"
#include "app/room/room_activity.h"
#include "app/room/room_animals.h"
#include "app/room/room_balls.h"
#include "app/room/room_edit.h"
#include "app/room/room_frame.h"
#include "app/room/room_hand.h"
#include "app/room/room_house.h"
#include "app/room/room_lookups.h"
#include "app/room/room_nav.h"
#include "app/room/room_services.h"
#include "app/room/room_walk.h"
#include "app/ui.h"
#include "core/decor.h"
#include "core/game.h"
#include "core/house.h"
#include "core/shelves.h"
#include "gfx/pet.h"
#include "i18n/i18n.h"
#include "platform/log.h"
#include "sound/sound.h"

namespace app {

namespace {

using sound::Sfx;

// Only these four ids turn to face a table when snapPlaced places them.
bool isChair(const std::string& id) {
    return id == "chair" || id == "chair_padded" || id == "stool" || id == "rocking_chair";
}

// A small piece stands on one of owner's surfaces, owner standing at ownerX.
bool ridesOn(const core::Placed& small, const core::Placed& owner, int ownerX) {
    // A piece never rides on itself, and only pieces that fit a shelf can ride. The owner's x is
    // passed in separately, so riders can be matched against the spot the owner stood on before a
    // move.
    if (&small == &owner || !core::fitsShelf(small.id)) return false;
    core::ShelfSurface s[core::kMaxSurfaces];
    const int n = core::shelfSurfaces(owner, s);
    for (int k = 0; k < n; ++k)
        if (small.y == s[k].y && std::abs(small.x - ownerX) <= s[k].half) return true;
    return false;
}

// A chair turns to the nearest table less than 60 px away.
void faceTable(const std::vector<core::Placed>& pieces, core::Placed& chair) {
    // Starting at 60, only a table strictly closer than 60 px counts, and each closer table
    // overrides the flip, so the nearest one decides; with none in range the chair keeps its flip.
    int best = 60;
    for (const core::Placed& q : pieces) {
        if (!core::isTable(q.id)) continue;
        const int d = std::abs(q.x - chair.x);
        if (d >= best) continue;
        best = d;
        // The chair flips when the table stands to its left.
        chair.flip = q.x < chair.x;
    }
}

// Turns the pointer y and the piece height into the stored y for its mount: ceiling pieces always
// at 14, rug and floor pieces by their bottom edge y + h/2 kept in a band, wall pieces by their
// top edge.
int mountY(int mount, int y, int h) {
    switch (mount) {
        case core::kCeiling: return 14;
        // E.g. a rug of height 10 at pointer y 140 gives 145, inside 130 to 152.
        case core::kRug: return std::clamp(y + h / 2, 130, 152);
        case core::kWall: {
            const int top = y - h / 2;
            // A top above 16 becomes 16, otherwise it is capped at 114 - h; e.g. h 30, pointer
            // 100: top 85, min(85, 84) gives 84.
            return top < 16 ? 16 : std::min(top, 114 - h);
        }
        default: return std::clamp(y + h / 2, 126, 151);
    }
}

}  // namespace

bool animalPiece(const core::Placed& p) {
    // A piece without a decor definition is never an animal.
    const core::DecorDef* def = core::findDecor(p.id);
    return def && def->mount == core::kAnimal;
}

// Riders are collected before piece.x changes, because ridesOn is given the old x; measured from
// the new spot they would no longer match.
void snapPlaced(std::vector<core::Placed>& pieces, core::Placed& piece, int x, int y) {
    const core::DecorDef* def = core::findDecor(piece.id);
    if (!def) return;
    const int w = def->width, h = def->height;
    const int ox = piece.x, oy = piece.y;
    std::vector<core::Placed*> riders;
    for (core::Placed& q : pieces)
        if (ridesOn(q, piece, ox)) riders.push_back(&q);

    // Keeps the whole width inside the 320 px room; e.g. width 40 clamps x to 21..299.
    piece.x = std::clamp(x, w / 2 + 1, 319 - w / 2);
    int sx = 0, sy = 0;
    // A shelf spot near the piece's bottom edge takes the piece outright; the return skips the
    // chair turn, the mount y and the rider shift.
    if (core::findShelfSpot(pieces, piece.id, piece.x, y + h / 2, &sx, &sy)) {
        piece.x = sx;
        piece.y = sy;
        return;
    }
    if (isChair(piece.id)) faceTable(pieces, piece);
    piece.y = mountY(def->mount, y, h);
    // Riders move by the same offset as the piece, taken from the position saved before the move.
    for (core::Placed* r : riders) {
        r->x += piece.x - ox;
        r->y += piece.y - oy;
    }
}

// ---- carrying through a door ----

namespace {

// A positive door gives a spot near the left edge, max(24, w/2 + 2), e.g. 32 for width 60.
// Otherwise it is near the right edge, min(296, 318 - w/2), e.g. 288. A piece with no definition
// uses 24 or 296.
int entryX(const core::Placed& piece, int door) {
    const core::DecorDef* def = core::findDecor(piece.id);
    if (!def) return door > 0 ? 24 : 296;
    return door > 0 ? std::max(24, def->width / 2 + 2) : std::min(296, 318 - def->width / 2);
}

// The piece first, then the small pieces on it that may stand in the target.
std::vector<size_t> travellers(const std::vector<core::Placed>& pieces, size_t index, const std::string& target) {
    // The piece is always first, so its copy is the first appended in movePieces, which returns
    // that position.
    std::vector<size_t> out{index};
    const core::Placed& piece = pieces[index];
    // Riders are matched at the piece's current x; one that may not stand in the target room stays
    // behind.
    for (size_t i = 0; i < pieces.size(); ++i)
        if (i != index && core::fitsRoom(pieces[i].id, target) && ridesOn(pieces[i], piece, piece.x))
            out.push_back(i);
    return out;
}

// The room behind the door when the piece may stand there; else empty, and
// the player is told when it is the piece that may not go.
std::string carryTarget(const RoomFrame& f, RoomServices& s, const Doors& doors, const CarryThrough& carry) {
    core::Game& game = f.game;
    std::string target(doorTo(f.game, doors, carry.door));
    // No room behind the door gives an empty target without a message.
    if (target.empty()) return target;
    const std::vector<core::Placed>& pieces = game.house[game.here];
    // An index past the list gives an empty target silently.
    if (carry.index >= pieces.size()) return {};
    // Either the piece not fitting the target or the target not being furnishable tells the player
    // and plays the denied sound.
    if (!core::fitsRoom(pieces[carry.index].id, target) || !core::canFurnish(game, target)) {
        f.app.say(i18n::T("edit.not_here"), 1.8);
        s.sfx(Sfx::Denied, 1.0, 0);
        return {};
    }
    return target;
}

// Moves the piece with its riders to the target's list, shifted to x entry;
// the piece's index there.
size_t movePieces(core::Game& game, size_t index, const std::string& target, int entry) {
    std::vector<core::Placed>& pieces = game.house[game.here];
    const std::vector<size_t> moving = travellers(pieces, index, target);
    // Every traveller shifts by the same amount, so riders keep their place on the piece; e.g. a
    // piece at 200 entering at 24 shifts all by -176.
    const int shift = entry - pieces[index].x;
    // Copies are taken before any erase, since erasing moves the later elements down.
    std::vector<core::Placed> copies;
    for (size_t i : moving) {
        copies.push_back(pieces[i]);
        copies.back().x += shift;
    }
    std::vector<size_t> order = moving;
    // Erasing from the highest index down keeps each lower index in moving valid.
    std::sort(order.rbegin(), order.rend());
    for (size_t i : order) pieces.erase(pieces.begin() + static_cast<long>(i));
    std::vector<core::Placed>& there = game.house[target];
    // The piece's copy lands at the target list's old size.
    const size_t k = there.size();
    there.insert(there.end(), copies.begin(), copies.end());
    return k;
}

// The hand lets go while the room goes through the door.
void emptyHand(Handling& hand) {
    // Both the edit carry and the grab are cleared, and edit mode is left; the Crossing keeps the
    // edit mode so pieceArrives can restore it.
    hand.grabMoved = false;
    hand.carried = -1;
    hand.grabKind = Grab::Nothing;
    hand.editMode = false;
}

}  // namespace

// A refused target returns an empty Crossing, which releaseGrab and crossingArrives treat as
// nothing crossed (side 0). Otherwise any trick is stopped and the activity cleared, because an
// activity refers to a piece by index and those indexes change.
Crossing carryPiece(const RoomFrame& f, RoomServices& s, Handling& hand, Animals& animals, Activity& activity,
                    PartnerHome& partner, const Doors& doors, const CarryThrough& carry) {
    const std::string target = carryTarget(f, s, doors, carry);
    if (target.empty()) return {};
    stopTrick(f.game, animals, activity, partner);
    activity.act = Act::None;

    Crossing crossing;
    crossing.side = carry.door;
    crossing.target = target;
    crossing.editing = hand.editMode;
    crossing.keepCarried = carry.keepCarried;
    // The entry x is worked out while the piece is still in the current room's list, before
    // movePieces erases it.
    crossing.entry = entryX(f.game.house[f.game.here][carry.index], carry.door);
    crossing.index = movePieces(f.game, carry.index, target, crossing.entry);
    emptyHand(hand);
    return crossing;
}

namespace {

void pieceArrives(const RoomFrame& f, RoomServices& s, Handling& hand, Animals& animals, const Crossing& crossing) {
    const core::Game& game = f.game;
    hand.editMode = crossing.editing;
    // Clearing first makes syncCritters build a fresh list whose indexes follow the target room's
    // pieces.
    animals.crits.clear();
    syncCritters(animals, game);

    const size_t k = crossing.index;
    const bool arrived = game.here == crossing.target;
    // Only when the shown room really is the target does the piece's animal start at the entry x
    // and, if asked, go back into the hand at its new index.
    if (arrived && k < animals.crits.size()) animals.crits[k].x = animals.crits[k].tx = crossing.entry;
    if (crossing.keepCarried && arrived) {
        hand.editDrag = 0;
        holdPiece(hand, game.room(), k);
    }
    s.sfx(Sfx::Bump, 1.1, 0);
    s.storeGame();
}

void petArrives(const RoomFrame& f, RoomServices& s, PetWalk& walk, const Crossing& crossing) {
    // A sleeping pet does not come along by itself; it is carried over.
    if (f.pet.asleep) {
        f.game.petRoom = crossing.target;
        // It stands near the side it came in by: x 30 for a positive side, 290 otherwise. An awake
        // pet is left to petFollows.
        walk.petX = walk.targetX = crossing.side > 0 ? 30 : 290;
    }
    s.storeGame();
}

}  // namespace

void crossingArrives(const RoomFrame& f, RoomServices& s, Handling& hand, PetWalk& walk, Animals& animals,
                     const Crossing& crossing) {
    // Side 0 means nothing crossed; otherwise the pet flag chooses which arrival runs.
    if (crossing.side == 0) return;
    if (crossing.pet) petArrives(f, s, walk, crossing);
    else pieceArrives(f, s, hand, animals, crossing);
}

// ---- grabbing ----

namespace {

struct PetBox {
    int w = 0, h = 0;
};

// The drawn size comes from the pet's stage and look and sizes every hit box of the pet.
PetBox petBox(const core::Pet& pet) {
    PetBox b;
    gfx::tuftletSize(static_cast<int>(pet.stage), &b.w, &b.h, pet.look.vary);
    return b;
}

void endGrab(Handling& hand) {
    // grabIdx and grabId are left as they are; only the kind tells whether anything is held.
    hand.grabKind = Grab::Nothing;
    hand.grabMoved = false;
}

// A press over a crying pet, a free ball, an animal or the pet picks it up.
void pressGrab(const RoomFrame& f, Handling& hand, const PetWalk& walk, const Animals& animals,
               const std::vector<core::Placed>& pieces) {
    const App& app = f.app;
    const core::Pet& pet = f.pet;
    hand.grabMoved = false;
    hand.grabKind = Grab::Nothing;
    hand.pressX = hand.lastX = app.mouseX;
    hand.pressY = hand.lastY = app.mouseY;
    // Each press starts the throw speed at rest.
    hand.throwVX = hand.throwVY = 0;
    // Only a pet that is shown can be picked up.
    const bool petHere = f.game.petRoom == f.game.here;
    const PetBox box = petBox(pet);
    const int px = static_cast<int>(walk.petX);
    // A crying pet wins over any ball or animal under the press. Its box is 2 px larger on each
    // side and ignores jumpY.
    if (petHere && pet.crying && ui::inside(app, px - box.w / 2 - 2, 144 - box.h, box.w + 4, box.h + 4)) {
        hand.grabKind = Grab::Pet;
        return;
    }
    const auto& crits = animals.crits;
    // Pieces and animals share indexes, so the loop stops at the shorter list, and the first match
    // in list order wins.
    for (size_t i = 0; i < pieces.size() && i < crits.size(); ++i) {
        const int cx = static_cast<int>(std::lround(crits[i].x));
        // cy is the thing's drawn foot: the piece's y raised by its height z.
        const int cy = static_cast<int>(pieces[i].y - crits[i].z);
        // A ball is hit in a 14 by 15 box over its foot, and only when ballFree allows.
        if (pieces[i].id == "ball" && ballFree(f.game, hand, i) && ui::inside(app, cx - 7, cy - 14, 14, 15)) {
            hand.grabKind = Grab::Ball;
        } else if (animalPiece(pieces[i]) && std::abs(app.mouseX - cx) <= 9 && app.mouseY >= cy - 17 &&
                   app.mouseY <= cy + 2) {
            // An animal is hit within 9 px either side, from 17 px above its foot to 2 px below.
            hand.grabKind = Grab::Animal;
        } else {
            continue;
        }
        hand.grabIdx = i;
        hand.grabId = pieces[i].id;
        return;
    }
    // Otherwise only a hatched, awake pet is taken, hit in a box lifted by its jump height.
    const bool awake = pet.stage != core::Stage::Egg && !pet.asleep;
    if (petHere && awake &&
        ui::inside(app, px - box.w / 2, static_cast<int>(146 - walk.jumpY - box.h), box.w, box.h))
        hand.grabKind = Grab::Pet;
}

std::string grabbedName(const Handling& hand, const std::vector<core::Placed>& pieces) {
    // For a ball or animal it reads pieces at grabIdx, which updateGrab has checked before any
    // drag.
    return hand.grabKind == Grab::Pet ? std::string("pet") : pieces[hand.grabIdx].id;
}

// The press has moved more than 5 px: it becomes a drag.
void startDrag(const RoomFrame& f, RoomServices& s, Handling& hand, PetWalk& walk, Activity& activity,
               const std::vector<core::Placed>& pieces) {
    hand.grabMoved = true;
    logline("INFO", "picked up " + grabbedName(hand, pieces) + " at " + std::to_string(hand.pressX) + "," +
                        std::to_string(hand.pressY));
    // Lifting the pet ends its activity and reaction, with a squeak pitched 15% above its voice.
    if (hand.grabKind == Grab::Pet) {
        activity.act = Act::None;
        walk.reaction = Reaction::None;
        s.sfx(Sfx::Squeak, pitch(f.pet) * 1.15, 0);
        return;
    }
    if (hand.grabKind == Grab::Animal) critterSound(s, pieces[hand.grabIdx].id);
    // Only an activity about this very piece ends.
    if (activity.act != Act::None && activity.actPiece == hand.grabIdx) activity.act = Act::None;
}

bool dragFrame(const RoomFrame& f, RoomServices& s, Handling& hand, PetWalk& walk, Animals& animals,
               Activity& activity, std::vector<core::Placed>& pieces, double dt) {
    const App& app = f.app;
    if (!hand.grabMoved) {
        // The press becomes a drag once the summed x and y distance passes 5 px; e.g. 3 right and
        // 3 down is 6, a drag.
        if (std::abs(app.mouseX - hand.pressX) + std::abs(app.mouseY - hand.pressY) <= 5) return false;
        startDrag(f, s, hand, walk, activity, pieces);
    }
    // Throw speed is an even blend of this frame's speed and the last estimate; e.g. 10 px in 0.02
    // s after 0 gives 250 px/s. A negative mouseX or zero dt leaves the speed and the last point
    // unchanged.
    if (app.mouseX >= 0 && dt > 0) {
        hand.throwVX = 0.5 * (app.mouseX - hand.lastX) / dt + 0.5 * hand.throwVX;
        hand.throwVY = 0.5 * (app.mouseY - hand.lastY) / dt + 0.5 * hand.throwVY;
        hand.lastX = app.mouseX;
        hand.lastY = app.mouseY;
    }
    // The held thing is kept 12 px inside each edge of the room.
    const int x = std::clamp(hand.lastX, 12, 308);
    if (hand.grabKind == Grab::Pet) {
        walk.petX = walk.targetX = x;
        // Held by its middle.
        walk.jumpY = std::max(0, 146 - (petBox(f.pet).h / 2 + hand.lastY));
        walk.jumpV = 0;
        return true;
    }
    // This is not the pet, so grabIdx indexes both lists; updateGrab has checked both sizes.
    Crit& c = animals.crits[hand.grabIdx];
    core::Placed& p = pieces[hand.grabIdx];
    c.x = x;
    // The thing hangs 6 px below the pointer, held as a height above its own floor y and never
    // below 0.
    c.z = std::max(0, p.y - (hand.lastY + 6));
    c.vz = c.vx = 0;
    // A held animal stops walking and drops its buddy, with wait set to 2 s and its target set to
    // where it hangs.
    if (hand.grabKind == Grab::Animal) {
        c.walking = false;
        c.buddy = -1;
        c.wait = 2.0;
        c.tx = x;
    }
    // The piece's x follows; its y stays, and the lift shows only through z.
    p.x = x;
    return true;
}

void dropPet(const Handling& hand, PetWalk& walk) {
    walk.idleTimer = 2.0;
    // An upward fling is not kept: the pet only falls.
    walk.jumpV = walk.jumpY > 0 ? std::clamp(hand.throwVY, 0.0, 300.0) : 0.0;
    // The pet stays where it was let go rather than walking on to an old target.
    walk.targetX = walk.petX;
}

void throwPiece(const RoomFrame& f, const Handling& hand, const GrabPlay& play, Grab kind, size_t index) {
    Crit& c = play.animals.crits[index];
    // Screen y grows downward while z grows upward, so vz is the negated throw speed kept within
    // -300..260; e.g. a fling at -400 px/s gives 260, and a drop at 500 px/s gives -300.
    c.vz = hand.throwVY > 300 ? -300 : hand.throwVY < -260 ? 260 : -hand.throwVY;
    if (kind == Grab::Ball) {
        // Sideways speed under 3 px/s becomes 0, and any faster speed is capped at 230 either way.
        c.vx = std::fabs(hand.throwVX) < 3 ? 0 : std::clamp(hand.throwVX, -230.0, 230.0);
        const core::Pet& pet = f.pet;
        // A hatched, living, awake, well pet with energy 15 or more in this room starts the ball
        // activity when the ball goes sideways faster than 30 px/s or is let go more than 10 px
        // up.
        const bool keen = pet.stage != core::Stage::Egg && pet.stage != core::Stage::Dead && !pet.asleep &&
                          !pet.sick && pet.energy >= 15 && f.game.petRoom == f.game.here;
        if (keen && (std::fabs(c.vx) > 30 || c.z > 10))
            startActivity(f, play.activity, play.animals, play.partner, play.signs, hand, Act::Ball, index);
    } else {
        // An animal keeps the zero sideways speed set while dragging and waits 2 s at its spot.
        c.wait = 2.0;
        c.tx = c.x;
    }
    // A thing on the floor that is not rising gets no vertical speed.
    if (c.z <= 0 && c.vz <= 0) c.vz = 0;
}

// The pet let go on a door goes through it with the room.
Crossing petThroughDoor(const core::Game& game, Handling& hand, PetWalk& walk, const Doors& doors, int door) {
    endGrab(hand);
    walk.jumpY = walk.jumpV = 0;
    Crossing crossing;
    crossing.side = door;
    crossing.pet = true;
    // Only a Crossing is returned here; crossingArrives handles the pet once the shown room
    // changes.
    crossing.target = doorTo(game, doors, door);
    return crossing;
}

bool releaseGrab(const RoomFrame& f, RoomServices& s, Handling& hand, PetWalk& walk, const GrabPlay& play,
                 const Doors& doors, const std::vector<core::Placed>& pieces, Crossing& crossing) {
    // A press that never passed 5 px is let go with no throw, and false is returned.
    if (!hand.grabMoved) {
        endGrab(hand);
        return false;
    }
    const Grab kind = hand.grabKind;
    const size_t index = hand.grabIdx;
    // The drop point is tested against the doors: the pet goes through alone, and any other thing
    // is carried with its riders.
    const int door = doorAt(f.game, doors, f.viewW, hand.lastX, hand.lastY, true);
    if (kind == Grab::Pet && door != 0) {
        crossing = petThroughDoor(f.game, hand, walk, doors, door);
        return true;
    }
    if (kind != Grab::Pet && door != 0) {
        const CarryThrough carry{index, door, false};
        // If the carry is refused, the thing is dropped or thrown in this room as usual.
        if (Crossing carried = carryPiece(f, s, hand, play.animals, play.activity, play.partner, doors, carry);
            carried.side != 0) {
            crossing = carried;
            return true;
        }
    }
    endGrab(hand);
    logline("INFO", "dropped " + (kind == Grab::Pet ? std::string("pet") : pieces[index].id) + " at " +
                        std::to_string(hand.lastX) + "," + std::to_string(hand.lastY) + ", speed " +
                        std::to_string(static_cast<int>(hand.throwVX)) + "," +
                        std::to_string(static_cast<int>(hand.throwVY)));
    if (kind == Grab::Pet) dropPet(hand, walk);
    else throwPiece(f, hand, play, kind, index);
    // Each real drop stores the game.
    s.storeGame();
    return true;
}

}  // namespace

bool updateGrab(const RoomFrame& f, RoomServices& s, Handling& hand, PetWalk& walk, const GrabPlay& play,
                const Doors& doors, Crossing& crossing, double dt) {
    const App& app = f.app;
    Animals& animals = play.animals;
    // Animals are synced first so their indexes match the shown pieces at the press.
    syncCritters(animals, f.game);
    // A room without a list of its own is not given one just by a press.
    std::vector<core::Placed> none;
    auto it = f.game.house.find(f.game.here);
    std::vector<core::Placed>& pieces = it != f.game.house.end() ? it->second : none;
    // A press counts only between y 14 and the bar.
    if (app.pressed && app.mouseY > 14 && app.mouseY < f.barY) pressGrab(f, hand, walk, animals, pieces);
    if (hand.grabKind == Grab::Nothing) return false;
    // A ball or animal grab ends when its index has left either list or a different id now stands
    // there.
    if (hand.grabKind != Grab::Pet && (hand.grabIdx >= pieces.size() || hand.grabIdx >= animals.crits.size() ||
                                  pieces[hand.grabIdx].id != hand.grabId)) {
        endGrab(hand);
        return false;
    }
    // While the button stays down and no click is reported the frame drags; otherwise the release
    // runs.
    if (app.down && !app.clicked) return dragFrame(f, s, hand, walk, animals, play.activity, pieces, dt);
    return releaseGrab(f, s, hand, walk, play, doors, pieces, crossing);
}

}  // namespace app
