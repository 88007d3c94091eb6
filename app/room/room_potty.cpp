// The potty trip's walking: door by door along a floor, by lift between the
// floors, straight into the room it heads for.
#include "app/room/room_potty.h"

#include <cmath>
#include <optional>
#include <string>

#include "app/app.h"
#include "app/room/room_activity.h"
#include "app/room/room_animals.h"
#include "app/room/room_care.h"
#include "app/room/room_family.h"
#include "app/room/room_frame.h"
#include "app/room/room_hand.h"
#include "app/room/room_lift.h"
#include "app/room/room_lookups.h"
#include "app/room/room_loot.h"
#include "app/room/room_nav.h"
#include "app/room/room_particles.h"
#include "app/room/room_seeds.h"
#include "app/room/room_services.h"
#include "app/room/room_signs.h"
#include "app/room/room_surprises.h"
#include "app/room/room_trick_scene.h"
#include "app/room/room_walk.h"
#include "app/ui.h"
#include "core/game.h"
#include "core/house.h"
#include "core/pet.h"
#include "gfx/pet.h"
#include "i18n/i18n.h"
#include "sound/sound.h"

namespace app {

using sound::Sfx;

namespace {

constexpr double kPottySpeed = 26;  // px/s, a hurried walk
constexpr double kBesideLift = 16;  // px from the lift's x: just outside its doors
constexpr double kInLift = 14;      // px from the lift's x that are inside it

int levelOf(const std::string& room) { return core::roomLevel(room); }

// Walks the pet toward x; true once it is there.
bool walkTo(const RoomFrame& f, PetWalk& walk, double x, double dt) {
    moveTo(f, walk, x, dt, kPottySpeed);
    return std::fabs(walk.petX - x) <= 1 || !walk.walking;
}

// The pet is in the room it headed for: on the way there it uses the toilet,
// on the way back the trip is over. A toilet gone meanwhile ends it too.
void arriveIn(const core::Game& game, RoomServices& s, PetSigns& signs, Activity& activity, Animals& animals,
              PartnerHome& partner, const PetWalk& walk, PottyState state) {
    signs.pottyState = PottyState::None;
    if (state != PottyState::Going) return;
    const int toilet = findRoom(game, "toilet");
    if (toilet < 0) return;
    startSurprise(game, s, activity, animals, partner, walk, Trick::Potty, static_cast<size_t>(toilet));
    signs.pottyState = PottyState::AtToilet;
}

// A room change on the way, for the room's driver to make.
PottyDoor enter(const PetSigns& signs, const std::string& next, int side, const std::string& dest) {
    return PottyDoor{next, side, next == dest, signs.pottyState};
}

// Along a floor to the door toward a room of it, and through.
std::optional<PottyDoor> walkToDoor(const RoomFrame& f, const PetSigns& signs, PetWalk& walk, const std::string& next,
                                    const std::string& dest, double dt) {
    const int side = roomIdx(next) < roomIdx(f.game.here) ? -1 : 1;
    const int ox = ui::viewOx();
    if (walkTo(f, walk, side < 0 ? 2 - ox : ox + 318, dt)) return enter(signs, next, side, dest);
    return std::nullopt;
}

std::optional<core::LiftStop> stopOnLevel(const core::Game& game, int level) {
    for (const core::LiftStop& s : core::liftStops(game))
        if (s.level == level) return s;
    return std::nullopt;
}

// The room of this floor whose lift the pet takes: this one when it has a
// lift piece; none when no lift joins the two floors.
std::optional<std::string> liftRoomFor(const core::Game& game, const std::string& dest) {
    if (!stopOnLevel(game, levelOf(dest))) return std::nullopt;
    if (liftIdx(game) >= 0) return game.here;
    if (const auto here = stopOnLevel(game, levelOf(game.here))) return here->room;
    return std::nullopt;
}

// At the lift the pet presses the button and waits beside the doors; once
// they are open it walks in, rising with the car's floor, and rides.
void rideLift(const RoomFrame& f, RoomServices& s, Lift& l, PetWalk& walk, int floor, double dt) {
    const core::Placed& piece = f.game.room()[static_cast<size_t>(liftIdx(f.game))];
    if (l.state == kLiftOpen) {
        if (walkTo(f, walk, piece.x, dt)) liftSendPet(s, l, floor);
        else if (std::fabs(walk.petX - piece.x) <= kInLift) l.petIn = true;
        return;
    }
    const double waitX = piece.x + (walk.petX < piece.x ? -kBesideLift : kBesideLift);
    if (!walkTo(f, walk, waitX, dt)) return;
    if (l.state == kLiftIdle || l.state == kLiftClosing) liftCall(f, s, l);
}

// Without a lift between the floors the pet goes down or up where the room
// joins them, or from its middle.
std::optional<PottyDoor> changeFloorWithoutLift(const RoomFrame& f, const PetSigns& signs, PetWalk& walk,
                                                const std::string& dest, double dt) {
    const int x = stairsX(f.game);
    if (walkTo(f, walk, x >= 0 ? x : 160, dt)) return enter(signs, dest, 0, dest);
    return std::nullopt;
}

bool ridingNow(const Lift& l) {
    return l.rider && l.petIn &&
           (l.state == kLiftDeparting || l.state == kLiftRiding || l.state == kLiftArriving);
}

}  // namespace

std::optional<PottyDoor> pottyWalk(const RoomFrame& f, RoomServices& s, const PetPlay& p, PartnerHome& partner,
                                   PetSigns& signs, Lift& lift, double dt) {
    PetWalk& walk = p.walk;
    const std::string dest = signs.pottyState == PottyState::Going ? signs.toiletRoom : signs.pottyReturnRoom;
    if (!core::findRoom(dest)) {
        signs.pottyState = PottyState::None;
        return std::nullopt;
    }
    if (ridingNow(lift)) {
        walk.walking = false;
        return std::nullopt;
    }
    if (f.game.here == dest) {  // came by lift
        arriveIn(f.game, s, signs, p.activity, p.animals, partner, walk, signs.pottyState);
        return std::nullopt;
    }
    if (levelOf(dest) == levelOf(f.game.here)) return walkToDoor(f, signs, walk, dest, dest, dt);
    const std::optional<std::string> liftRoom = liftRoomFor(f.game, dest);
    if (!liftRoom) return changeFloorWithoutLift(f, signs, walk, dest, dt);
    if (*liftRoom != f.game.here) return walkToDoor(f, signs, walk, *liftRoom, dest, dt);
    rideLift(f, s, lift, walk, levelOf(dest), dt);
    return std::nullopt;
}

void pottyEntered(const RoomFrame& f, RoomServices& s, PetSigns& signs, Activity& activity, Animals& animals,
                  PartnerHome& partner, const PetWalk& walk, const PottyDoor& door) {
    syncCritters(animals, f.game);
    if (door.last) arriveIn(f.game, s, signs, activity, animals, partner, walk, door.state);
    else signs.pottyState = door.state;
}

void pottyTrigger(const RoomFrame& f, PetSigns& signs) {
    const core::Pet& pet = f.pet;
    if (signs.toiletUsesSeen < 0) signs.toiletUsesSeen = pet.toiletUses;
    if (pet.toiletUses > signs.toiletUsesSeen) {
        signs.toiletUsesSeen = pet.toiletUses;
        signs.pottyWanted = true;
    }
    if (signs.pottySwitch && f.t > 1) {
        signs.pottySwitch = false;
        signs.pottyWanted = true;
    }
}

void pottyTrickOver(const RoomFrame& f, PetSigns& signs, const Activity& activity) {
    const core::Game& game = f.game;
    if (!core::hatchedAlive(f.pet) || f.pet.asleep) return;
    if (signs.pottyState == PottyState::AtToilet && activity.act == Act::None) {
        const bool home = signs.pottyReturnRoom == game.here || !core::findRoom(signs.pottyReturnRoom);
        signs.pottyState = home ? PottyState::None : PottyState::Returning;
    }
}

bool pottyWayClear(const RoomFrame& f, const Activity& activity, const PetWalk& walk, const Handling& hand,
                   const CareBar& care, const SowingPanel& sowing, const Loot& chests) {
    const core::Game& game = f.game;
    return !(game.here != game.petRoom || f.pet.crying || activity.act != Act::None ||
             walk.reaction != Reaction::None || hand.editMode || care.feedOpen || sowing.seedsOpen || walk.jumpY > 0 ||
             chests.state != LootState::None || hand.carried >= 0 || heldAndDragged(hand));
}

std::optional<size_t> pottyStart(const RoomFrame& f, RoomServices& s, PetSigns& signs, bool wayClear) {
    App& a = f.app;
    const core::Game& game = f.game;
    const core::Pet& pet = f.pet;
    if (!core::hatchedAlive(pet) || pet.asleep) return std::nullopt;
    if (signs.pottyState != PottyState::None || !signs.pottyWanted || !wayClear) return std::nullopt;
    signs.pottyWanted = false;
    signs.pottyReturnRoom = game.here;
    const int toilet = findRoom(f.game, "toilet");
    if (toilet >= 0) {
        signs.pottyState = PottyState::AtToilet;
        return static_cast<size_t>(toilet);
    }
    signs.toiletRoom.clear();
    for (const auto& [id, pieces] : game.house) {
        for (const core::Placed& p : pieces)
            if (p.id == "toilet") {
                signs.toiletRoom = id;
                break;
            }
        if (!signs.toiletRoom.empty()) break;
    }
    if (signs.toiletRoom.empty()) return std::nullopt;
    signs.pottyState = PottyState::Going;
    a.say(fmt(i18n::T("potty.going"), pet.name.c_str()), 2.2);
    s.sfx(Sfx::Squeak, pitch(pet));
    return std::nullopt;
}

bool pottyWalkBlocked(const CareBar& care, const SowingPanel& sowing, const Handling& hand, const Loot& chests,
                      const Family& family,
                      const Animals& animals, const Lift& lift) {
    return care.feedOpen || sowing.seedsOpen || hand.editMode || chests.state != LootState::None || hand.carried >= 0 ||
           animals.cardIndex >= 0 || care.careMore || family.nestAskOpen || lift.inside || heldAndDragged(hand);
}

}  // namespace app
