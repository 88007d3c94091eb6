// The potty trip's walking: door by door along a floor, by lift between the
// floors, straight into the room it heads for.
#include "app/room/room_potty.h"

#include <cmath>
#include <optional>
#include <string>

#include "app/room/room.h"
#include "app/ui.h"
#include "core/house.h"

namespace app {

namespace {

constexpr double kPottySpeed = 26;  // px/s, a hurried walk
constexpr double kBesideLift = 16;  // px from the lift's x: just outside its doors
constexpr double kInLift = 14;      // px from the lift's x that are inside it

int levelOf(const std::string& room) { return core::roomLevel(room); }

// Walks the pet toward x; true once it is there.
bool walkTo(Room& room, double x, double dt) {
    moveTo(room.walk, x, dt, kPottySpeed);
    return std::fabs(room.walk.petX - x) <= 1 || !room.walk.walking;
}

// The pet is in the room it headed for: on the way there it uses the toilet,
// on the way back the trip is over. A toilet gone meanwhile ends it too.
void arriveIn(Room& room, int state) {
    room.signs.pottyState = 0;
    if (state != 1) return;
    const int toilet = findRoom("toilet");
    if (toilet < 0) return;
    RoomServices s = room.services();
    startSurprise(s, room.activity, room.animals, room.hold, room.walk, Room::Trick::Potty, static_cast<size_t>(toilet));
    room.signs.pottyState = 2;
}

// A room change on the way; the trip goes on unless it was the last one.
void enter(const RoomFrame& f, Room& room, const std::string& next, int side, const std::string& dest) {
    const int state = room.signs.pottyState;
    goTo(f, room, next, side);
    syncCritters(room.animals, f.game);
    if (next == dest) arriveIn(room, state);
    else room.signs.pottyState = state;
}

// Along a floor to the door toward a room of it, and through.
void walkToDoor(const RoomFrame& f, Room& room, const std::string& next, const std::string& dest, double dt) {
    const int side = roomIdx(next) < roomIdx(f.game.here) ? -1 : 1;
    const int ox = ui::viewOx();
    if (walkTo(room, side < 0 ? 2 - ox : ox + 318, dt)) enter(f, room, next, side, dest);
}

std::optional<core::LiftStop> stopOnLevel(const core::Game& game, int level) {
    for (const core::LiftStop& s : core::liftStops(game))
        if (s.level == level) return s;
    return std::nullopt;
}

// The room of this floor whose lift the pet takes: this one when it has a
// lift piece; none when no lift joins the two floors.
std::optional<std::string> liftRoomFor(const Room&, const core::Game& game, const std::string& dest) {
    if (!stopOnLevel(game, levelOf(dest))) return std::nullopt;
    if (liftIdx() >= 0) return game.here;
    if (const auto here = stopOnLevel(game, levelOf(game.here))) return here->room;
    return std::nullopt;
}

// At the lift the pet presses the button and waits beside the doors; once
// they are open it walks in, rising with the car's floor, and rides.
void rideLift(const RoomFrame& f, Room& room, int floor, double dt) {
    const core::Placed& piece = f.game.room()[static_cast<size_t>(liftIdx())];
    Lift& l = room.lift;
    if (l.liftState == kLiftOpen) {
        if (walkTo(room, piece.x, dt)) liftSendPet(room, floor);
        else if (std::fabs(room.walk.petX - piece.x) <= kInLift) l.liftPetIn = true;
        return;
    }
    const double waitX = piece.x + (room.walk.petX < piece.x ? -kBesideLift : kBesideLift);
    if (!walkTo(room, waitX, dt)) return;
    if (l.liftState == kLiftIdle || l.liftState == kLiftClosing) liftCall(f, room);
}

// Without a lift between the floors the pet goes down or up where the room
// joins them, or from its middle.
void changeFloorWithoutLift(const RoomFrame& f, Room& room, const std::string& dest, double dt) {
    const int x = stairsX();
    if (walkTo(room, x >= 0 ? x : 160, dt)) enter(f, room, dest, 0, dest);
}

bool ridingNow(const Lift& l) {
    return l.liftRider && l.liftPetIn &&
           (l.liftState == kLiftDeparting || l.liftState == kLiftRiding || l.liftState == kLiftArriving);
}

}  // namespace

void pottyWalk(const RoomFrame& f, Room& room, double dt) {
    const std::string dest = room.signs.pottyState == 1 ? room.signs.toiletRoom : room.signs.pottyReturnRoom;
    if (!core::findRoom(dest)) {
        room.signs.pottyState = 0;
        return;
    }
    if (ridingNow(room.lift)) {
        room.walk.walking = false;
        return;
    }
    if (f.game.here == dest) {  // came by lift
        arriveIn(room, room.signs.pottyState);
        return;
    }
    if (levelOf(dest) == levelOf(f.game.here)) {
        walkToDoor(f, room, dest, dest, dt);
        return;
    }
    const std::optional<std::string> liftRoom = liftRoomFor(room, f.game, dest);
    if (!liftRoom) changeFloorWithoutLift(f, room, dest, dt);
    else if (*liftRoom != f.game.here) walkToDoor(f, room, *liftRoom, dest, dt);
    else rideLift(f, room, levelOf(dest), dt);
}

}  // namespace app
