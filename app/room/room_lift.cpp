// The lift: the car called to this floor, its doors, the ride that changes
// the room, the cabin view with its floor buttons, and the pet riding along.
#include "app/room/room_lift.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/app.h"
#include "app/room/room_activity.h"
#include "app/room/room_frame.h"
#include "app/room/room_nav.h"
#include "app/room/room_scratch.h"
#include "app/room/room_services.h"
#include "app/room/room_signs.h"
#include "app/room/room_taps.h"
#include "app/room/room_walk.h"
#include "app/ui.h"
#include "core/game.h"
#include "core/house.h"
#include "core/pet.h"
#include "gfx/canvas.h"
#include "gfx/decor.h"
#include "gfx/pet.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "sound/sound.h"

namespace app {

namespace {

using sound::Sfx;

constexpr uint32_t kInk = 0xff2b1d33;
constexpr double kInDoorway = 14;  // px from the lift's x that count as in the lift

// The floor of the room shown, from its room id; the car and the floor buttons are measured in
// these floors.
int hereFloor(const core::Game& game) { return core::roomLevel(game.here); }

// Null when the room has no lift piece; otherwise points into the room's piece list at the index
// liftIdx gives.
const core::Placed* liftPiece(const core::Game& game) {
    const int i = liftIdx(game);
    return i < 0 ? nullptr : &game.room()[static_cast<size_t>(i)];
}

bool petHere(const core::Game& game) { return game.petRoom == game.here; }

// The pet that rode along leaves the lift: it walks a step out of the doors.
void stepOut(Lift& l, PetWalk& walk) {
    // The walk target is 30 px to the right, kept within 14..306: a pet at 290 heads for 306.
    // Restarting openT gives the doors their full wait after the pet leaves.
    walk.walking = true;
    walk.targetX = std::clamp(walk.petX + 30, 14.0, 306.0);
    l.openT = 0;
}

// The doors stay open with their wait restarted, so they close kDoorsWait seconds later unless the
// pet still stands in the doorway.
void closeCabin(Lift& l, PetWalk& walk) {
    l.inside = false;
    l.openT = 0;
    l.state = kLiftOpen;
    if (l.rider && l.petIn) stepOut(l, walk);
}

// Moves the car toward a floor by one frame, humming; true once it is there.
bool moveCar(RoomServices& s, Lift& l, double to, double dt) {
    // The car moves 1/kSecondsPerFloor floors per second, so a 0.016 s frame moves it 0.01 floor.
    // Within one step of the target it snaps exactly onto it, and that exact value is what the
    // equality test below relies on.
    const double step = dt / kSecondsPerFloor;
    if (std::fabs(to - l.car) <= step) l.car = to;
    else l.car += to > l.car ? step : -step;
    // liftCall and closeDoors set humT to 0, so the first moving frame hums at once, and then
    // every kHumEvery seconds.
    l.humT -= dt;
    if (l.humT <= 0) {
        l.humT = kHumEvery;
        s.sfx(Sfx::LiftHum, 0.6);
    }
    return l.car == to;
}

// The call lamp goes out and the doors start opening; the state machine then runs openDoors.
void carArrivesHere(RoomServices& s, Lift& l) {
    l.called = false;
    s.sfx(Sfx::LiftDing, 1);
    s.sfx(Sfx::LiftDoor, 1, 0.25);
    l.state = kLiftOpening;
}

void openDoors(Lift& l, PetWalk& walk, double dt) {
    l.door += dt / kDoorSeconds;
    if (l.door < 1) return;
    // Kept before the state changes, since only the opening after a ride closes the cabin view and
    // lets a riding pet step out.
    const bool afterRide = l.state == kLiftArriving;
    l.door = 1;
    l.state = kLiftOpen;
    l.openT = 0;
    if (!afterRide) return;
    l.inside = false;
    if (l.petIn && l.rider) stepOut(l, walk);
}

bool petInDoorway(const Lift& l, const PetWalk& walk, const core::Game& game) {
    const core::Placed* piece = liftPiece(game);
    return l.petIn && petHere(game) && piece && std::fabs(walk.petX - piece->x) <= kInDoorway;
}

void waitOpen(RoomServices& s, Lift& l, const PetWalk& walk, const core::Game& game, double dt) {
    l.openT += dt;
    // The doors close only with the cabin view shut, after more than kDoorsWait seconds open, and
    // with no pet within kInDoorway px of the lift.
    if (l.inside || l.openT <= kDoorsWait || petInDoorway(l, walk, game)) return;
    l.state = kLiftClosing;
    s.sfx(Sfx::LiftDoor, 1);
}

void closeDoors(Lift& l, double dt) {
    l.door -= dt / kDoorSeconds;
    if (l.door > 0) return;
    l.door = 0;
    l.humT = 0;
    // humT is cleared so a ride that follows hums on its first frame. Departing doors lead into
    // the ride; doors closing after standing open leave the lift idle.
    l.state = l.state == kLiftDeparting ? kLiftRiding : kLiftIdle;
}

std::optional<core::LiftStop> stopOn(const core::Game& game, int floor) {
    // Takes the first stop on that floor whose room is not the one shown; a floor whose only stop
    // is this room gives none.
    for (const core::LiftStop& s : core::liftStops(game))
        if (s.level == floor && s.room != game.here) return s;
    return std::nullopt;
}

void openAfterRide(RoomServices& s, Lift& l) {
    l.state = kLiftArriving;
    l.door = 0;
    s.sfx(Sfx::LiftDoor, 1, 0.25);
}

// The car is at the chosen floor: the room changes to that floor's stop
// (liftArrived goes on there), or, with no stop, the doors open at once.
std::optional<LiftArrival> rideArrives(const RoomFrame& f, RoomServices& s, Lift& l, const PetSigns& signs) {
    // The ding sounds in both cases: on a change of room, or on doors opening in place.
    s.sfx(Sfx::LiftDing, 1);
    if (const auto stop = stopOn(f.game, l.target))
        return LiftArrival{stop->room, stop->x, signs.pottyState, !l.inside};
    openAfterRide(s, l);
    return std::nullopt;
}

std::optional<LiftArrival> runStates(const RoomFrame& f, RoomServices& s, Lift& l, PetWalk& walk,
                                     const PetSigns& signs, double dt) {
    // Coming, Riding and Idle move or wait; the opening and closing pairs share a door routine
    // that tells them apart by state. Only the end of a ride can answer an arrival.
    switch (l.state) {
    case kLiftComing:
        if (moveCar(s, l, hereFloor(f.game), dt)) carArrivesHere(s, l);
        break;
    case kLiftOpening:
    case kLiftArriving: openDoors(l, walk, dt); break;
    case kLiftOpen: waitOpen(s, l, walk, f.game, dt); break;
    case kLiftDeparting:
    case kLiftClosing: closeDoors(l, dt); break;
    case kLiftRiding:
        if (moveCar(s, l, l.target, dt)) return rideArrives(f, s, l, signs);
        break;
    default: break;
    }
    return std::nullopt;
}

void resetLift(Lift& l) {
    // The car's floor is kept, so a room with a lift later still shows where the car was.
    l.state = kLiftIdle;
    l.door = 0;
    l.called = false;
    l.petIn = false;
}

// The pet has walked out of the lift.
void leaveDoorway(Lift& l, const PetWalk& walk, const core::Game& game) {
    // While the cabin view is shown, the pet counts as inside. Outside it, being more than
    // kInDoorway px from the lift, or having no lift piece, ends petIn.
    if (!l.petIn || l.inside) return;
    const core::Placed* piece = liftPiece(game);
    if (!piece || std::fabs(walk.petX - piece->x) > kInDoorway) l.petIn = false;
}

void backKey(const RoomFrame& f, Lift& l, PetWalk& walk) {
    // Only while the cabin is shown with its doors open. usedBack marks this frame's back key as
    // taken; liftStep clears it at the start of each frame.
    if (!l.inside || l.state != kLiftOpen || !f.app.hit(Key::Back)) return;
    closeCabin(l, walk);
    l.usedBack = true;
}

// ---- the cabin view ----

void drawCabinWalls(gfx::Canvas& c, bool riding, double t) {
    c.fill(37, 20, 130, 140, kInk);
    c.fill(38, 21, 128, 138, 0xffe2c18e);
    for (int x : {70, 102, 134}) c.vline(x, 33, 149, 0xffc9a374);
    // While riding, the ceiling lamp dims for the first 0.05 s of every 1.7 s.
    c.fill(52, 23, 100, 4, riding && std::fmod(t, 1.7) < 0.05 ? 0xffe8dca8 : 0xfffff6c8);
    c.fill(42, 27, 120, 10, 0x46fff6c8);
    c.fill(38, 115, 128, 2, 0xff7c8894);
    c.hline(38, 165, 115, 0xffd8e0e8);
    c.fill(38, 150, 128, 9, 0xff6a584a);
    c.hline(38, 165, 150, 0xff8a7864);
}

gfx::Mood cabinMood(const core::Pet& pet) {
    using gfx::Mood;
    if (pet.asleep) return Mood::Asleep;
    if (pet.crying) return Mood::Sad;
    if (pet.sick) return Mood::Sick;
    if (pet.hygiene < 25) return Mood::Grubby;
    if (pet.satiety < 25 || pet.hydration < 25 || pet.fun < 25 || pet.love < 25) return Mood::Sad;
    if (pet.fun > 75 && pet.love > 75) return Mood::Happy;
    return Mood::Neutral;
}

// Any nonzero alpha byte counts as drawn.
bool opaque(uint32_t colour) { return (colour >> 24) != 0; }

// The pet drawn small on its own canvas, then copied in blocks of 2 or 3.
void drawCabinPet(RoomDrawing& drawing, const Lift& l, const core::Pet& pet, gfx::Canvas& c, double t) {
    gfx::TuftletPose pose;
    pose.stage = static_cast<int>(pet.stage);
    pose.form = pet.form;
    gfx::setLook(pose, pet.look);
    pose.clothes = pet.wear;
    pose.clock = t;
    pose.mood = static_cast<int>(cabinMood(pet));
    pose.dirty = pet.hygiene < 35;
    pose.heavy = pet.weight > core::heavyWeight(pet.stage);
    gfx::Canvas& small = scratchCanvas(drawing);
    gfx::drawTuftlet(small, 160, 120, pose);

    // The scan finds the highest drawn row and the widest reach from column 160 on either side,
    // and these decide the copy's scale.
    int top = 121, half = 0;
    for (int row = 40; row <= 117; ++row)
        for (int col = 121; col <= 200; ++col) {
            if (!opaque(small.get(col, row))) continue;
            top = std::min(top, row);
            half = std::max({half, col - 160, 1 - (col - 160)});
        }
    // Scale 3 is used only when the pet stays within the cabin at that size. For example, a top
    // row of 80 gives 3 × 41 = 123 > 122, so the scale drops to 2.
    const int s = 3 * (121 - top) <= 122 && 3 * half <= 62 ? 3 : 2;
    // While riding, the pet bobs 1 px down for the first half of every 0.18 s.
    const int bob = l.state == kLiftRiding && std::fmod(t, 0.18) < 0.09 ? 1 : 0;
    for (int row = 40; row <= 123; ++row)
        for (int col = 120; col <= 199; ++col) {
            const uint32_t colour = small.get(col, row);
            if (!opaque(colour)) continue;
            // Pixel (160, 121) of the small canvas lands at (102, 152) in the cabin. Blocks
            // falling outside the cabin's interior are skipped.
            const int x = 102 + s * (col - 160);
            const int y = 152 + bob + s * (row - 121);
            if (x > 37 && x + s <= 166 && y > 20) c.fill(x, y, s, s, colour);
        }
}

void drawCabinDoors(gfx::Canvas& c, double door) {
    // Each door leaf is 64 px wide when the doors are shut, so both leaves meet in the middle; at
    // door 0.5 each is 32 px, and fully open draws nothing. The shading lines appear only on
    // leaves wider than 8 px.
    const int w = static_cast<int>(std::lround((1 - door) * 64));
    if (w <= 0) return;
    c.fill(38, 21, w, 138, 0xffb8c3ce);
    c.vline(w + 37, 21, 158, kInk);
    c.fill(166 - w, 21, w, 138, 0xffb8c3ce);
    c.vline(166 - w, 21, 158, kInk);
    if (w <= 8) return;
    c.vline(42, 25, 154, 0xffdce4ec);
    c.vline(43, 25, 154, 0xffa4b0bc);
    c.vline(161, 25, 154, 0xffdce4ec);
    c.vline(160, 25, 154, 0xffa4b0bc);
}

void drawControlPanel(gfx::Canvas& c, const Lift& l, const core::Game& game, double t) {
    c.fill(171, 20, 112, 140, kInk);
    c.fill(172, 21, 110, 138, 0xffc4cdd6);
    c.fill(182, 25, 90, 16, kInk);
    c.fill(183, 26, 88, 14, 0xff1c1a24);
    // The display shows the car's floor rounded, so a car between floors shows the nearer one.
    const double car = liftShownFloor(l, game);
    gfx::drawLiftNumber(c, 231, 28, static_cast<int>(std::lround(car)), 0xffffb43c, 2);
    // While riding, the arrow blinks, lit 0.35 s of every 0.5 s, pointing up when the target is
    // above the car.
    if (l.state == kLiftRiding && std::fmod(t, 0.5) < 0.35) {
        const bool up = l.target > car;
        for (int i = 0; i < 4; ++i) c.hline(190 - i, 190 + i, up ? 31 + i : 34 - i, 0xff7ce070);
    }
    gfx::textCentered(c, 227, 45, ui::fitText(i18n::T("lift.pick"), 106), kInk);
}

void floorButtons(const RoomFrame& f, RoomServices& s, Lift& l, gfx::Canvas& c) {
    const std::vector<core::LiftStop> stops = core::liftStops(f.game);
    const int floor = hereFloor(f.game);
    const bool moving = l.state == kLiftDeparting || l.state == kLiftRiding;
    // At most four stops get buttons, 17 px apart. A button acts only with the doors open and on
    // another floor; the current floor, or the target while moving, is drawn as primary.
    for (size_t i = 0; i < stops.size() && i < 4; ++i) {
        const int level = stops[i].level;
        const bool enabled = l.state == kLiftOpen && level != floor;
        const bool primary = level == floor || (moving && level == l.target);
        const int y = 59 + 17 * static_cast<int>(i);
        if (!ui::button(f.app, c, 176, y, 102, 14, liftFloorLabel(level), enabled, primary)) continue;
        // The button itself clicks.
        l.target = level;
        // Pressing a floor closes the doors first; closeDoors then turns Departing into Riding
        // toward target.
        l.state = kLiftDeparting;
        s.sfx(Sfx::LiftDoor, 1);
        consumeTap(f.app);
    }
}

void exitButton(const RoomFrame& f, RoomServices& s, Lift& l, PetWalk& walk, gfx::Canvas& c) {
    // The exit button is enabled only while the doors stand open.
    if (!ui::button(f.app, c, 176, 141, 102, 14, i18n::T("lift.exit"), l.state == kLiftOpen, false))
        return;
    s.sfx(Sfx::Back, 1);
    consumeTap(f.app);
    closeCabin(l, walk);
}

}  // namespace

bool liftRide(const Lift& l) {
    // This is true only when the pet is inside and rides along, during door closing and the ride
    // itself.
    return l.rider && l.petIn && (l.state == kLiftDeparting || l.state == kLiftRiding);
}

bool liftRideEnd(const Lift& l) { return l.rider && l.petIn && l.state == kLiftArriving; }

double liftCarFloor(Lift& lift, const core::Game& game) {
    // Values above 1e8 mean kCarUnset; the first read places the car on the floor of the room
    // shown.
    if (lift.car > 1e8) lift.car = hereFloor(game);
    return lift.car;
}

double liftShownFloor(const Lift& lift, const core::Game& game) {
    return lift.car > 1e8 ? hereFloor(game) : lift.car;
}

int liftDirection(const Lift& lift, const core::Game& game) {
    if (lift.state != kLiftComing && lift.state != kLiftRiding) return 0;
    // While Coming, the car heads for this room's floor; while Riding, for the chosen target.
    const int target = lift.state == kLiftRiding ? lift.target : hereFloor(game);
    return target > liftShownFloor(lift, game) ? 1 : -1;
}

bool liftTap(const RoomFrame& f, RoomServices& s, Lift& lift, PetWalk& walk, Animals& animals, Activity& activity,
             PartnerHome& partner) {
    consumeTap(f.app);
    // The car gets its floor before the state decides the outcome. Taps during Departing, Riding
    // or Arriving do nothing beyond using up the tap.
    liftCarFloor(lift, f.game);
    switch (lift.state) {
    case kLiftIdle:
    case kLiftClosing: liftCall(f, s, lift); break;
    case kLiftOpening:
    case kLiftOpen: liftEnter(f, s, lift, walk, animals, activity, partner); break;
    case kLiftComing: s.sfx(Sfx::Click, 1); break;
    default: break;
    }
    return true;
}

void liftCall(const RoomFrame& f, RoomServices& s, Lift& l) {
    s.sfx(Sfx::Click, 1);
    // A car already within 0.01 floor of here opens at once. Otherwise it is called only once:
    // later taps while it comes just click.
    if (std::fabs(liftCarFloor(l, f.game) - hereFloor(f.game)) < 0.01) {
        l.state = kLiftOpening;
        s.sfx(Sfx::LiftDoor, 1);
    } else if (!l.called) {
        l.state = kLiftComing;
        l.called = true;
        l.humT = 0;
        f.app.say(i18n::T("lift.coming"), 2);
    }
}

void liftEnter(const RoomFrame& f, RoomServices& s, Lift& l, PetWalk& walk, Animals& animals, Activity& activity,
               PartnerHome& partner) {
    const core::Pet& pet = f.pet;
    const core::Placed* piece = liftPiece(f.game);
    // The pet comes along only when it is in this room, hatched and alive, awake, and there is a
    // lift piece. It is then placed on the lift's x, standing still, with any trick or act
    // stopped.
    l.rider = petHere(f.game) && core::hatchedAlive(pet) && !pet.asleep && piece;
    if (l.rider) {
        walk.petX = walk.targetX = piece->x;
        walk.walking = false;
        stopTrick(f.game, animals, activity, partner);
        activity.act = Act::None;
        l.petIn = true;
    }
    l.inside = true;
    l.openT = 0;
    s.sfx(Sfx::Click, 1, 0);
    consumeTap(f.app);
}

void liftSendPet(RoomServices& s, Lift& l, int floor) {
    // inside is left unchanged, so the cabin view does not open for this trip.
    l.rider = true;
    l.petIn = true;
    l.target = floor;
    l.state = kLiftDeparting;
    s.sfx(Sfx::LiftDoor, 1);
}

void applyLiftSwitch(const RoomFrame& f, RoomServices& s, Lift& l, PetWalk& walk, Animals& animals,
                     Activity& activity, PartnerHome& partner) {
    // The value is taken only in a room with a lift and cleared once used. "inside" steps in with
    // the doors open; "ride" also leaves for the ground floor, or for floor -1 when already on the
    // ground.
    if (!l.switchValue || liftIdx(f.game) < 0) return;
    const std::string value = l.switchValue;
    l.switchValue = nullptr;
    l.state = kLiftOpen;
    l.door = 1;
    l.car = hereFloor(f.game);
    if (value == "inside" || value == "ride") liftEnter(f, s, l, walk, animals, activity, partner);
    if (value == "ride") {
        l.target = hereFloor(f.game) == 0 ? -1 : 0;
        l.state = kLiftDeparting;
    }
}

std::optional<LiftArrival> liftStep(const RoomFrame& f, RoomServices& s, Lift& l, PetWalk& walk, PetSigns& signs,
                                    double dt) {
    // usedBack is cleared each frame so it reports only this frame's back key.
    l.usedBack = false;
    liftCarFloor(l, f.game);
    std::optional<LiftArrival> arrival;
    // The state machine runs while the room has a lift or the cabin is shown; otherwise the lift
    // is reset. An arrival skips the doorway and back key here, because liftArrived runs them
    // after the room change.
    if (liftIdx(f.game) >= 0 || l.inside) arrival = runStates(f, s, l, walk, signs, dt);
    else resetLift(l);
    if (arrival) return arrival;  // the step ends in liftArrived, in the new room
    leaveDoorway(l, walk, f.game);
    backKey(f, l, walk);
    return std::nullopt;
}

void liftArrived(const RoomFrame& f, RoomServices& s, Lift& l, PetWalk& walk, PetSigns& signs,
                 const LiftArrival& arrival) {
    // Only the pet rides with the cabin closed, on its way to or from the
    // toilet: that trip goes on after the ride.
    if (arrival.errand && (arrival.potty == PottyState::Going || arrival.potty == PottyState::Returning))
        signs.pottyState = arrival.potty;
    // The pet is placed at the car's x only when the room really changed to the stop reached.
    if (l.rider && f.game.here == arrival.room) {
        walk.petX = walk.targetX = arrival.x;
        walk.walking = false;
        l.petIn = true;
    }
    openAfterRide(s, l);
    leaveDoorway(l, walk, f.game);
    backKey(f, l, walk);
}

void drawLiftCabin(const RoomFrame& f, RoomServices& s, Lift& l, PetWalk& walk, RoomDrawing& drawing, gfx::Canvas& c) {
    const double t = f.app.t;
    // The room is dimmed behind the cabin. The doors are drawn after the pet so they close in
    // front of it, and the buttons act during drawing.
    c.dim(0.55);
    ui::panel(c, 32, 15, 256, 150, 0xff9aa6b2);
    drawCabinWalls(c, l.state == kLiftRiding, t);
    if (l.rider && l.petIn) drawCabinPet(drawing, l, f.pet, c, t);
    drawCabinDoors(c, l.door);
    drawControlPanel(c, l, f.game, t);
    floorButtons(f, s, l, c);
    exitButton(f, s, l, walk, c);
}

int liftRaise(const Lift& lift, const PetWalk& walk, const core::Game& game) {
    const core::Placed* piece = liftPiece(game);
    if (!lift.petIn || !petHere(game) || !piece) return 0;
    // k falls from 1 at the lift's x to 0 at kInDoorway px away. For example, with piece->y of 140
    // and the pet 7 px off, the raise is lround(-6 × 0.5) = -3.
    const double k = std::clamp(1 - std::fabs(walk.petX - piece->x) / kInDoorway, 0.0, 1.0);
    return static_cast<int>(std::lround((piece->y - 146) * k));
}

void drawLiftDoorsOverPet(const Lift& lift, const core::Game& game, gfx::Canvas& c) {
    const core::Placed* piece = liftPiece(game);
    if (lift.petIn && petHere(game) && piece) gfx::drawLiftDoors(c, piece->x, piece->y, lift.door);
}

std::string liftFloorLabel(int floor) {
    // Floor 0 and -1 have their own labels; deeper floors pass their depth as a positive number,
    // so -3 gives 3, and upper floors pass their floor number.
    if (floor == 0) return i18n::T("lift.ground");
    if (floor == -1) return i18n::T("lift.cellar");
    if (floor < -1) return fmt(i18n::T("lift.lower"), -floor);
    return fmt(i18n::T("lift.upper"), floor);
}

}  // namespace app
