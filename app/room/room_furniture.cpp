// Furniture answering the player's tap: the hit test that lets the piece drawn
// in front win, and the reactions by piece family, each family trying its own
// in a fixed order until one applies.
#include "app/room/room_furniture.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "app/app.h"
#include "app/room/room_activity.h"
#include "app/room/room_animals.h"
#include "app/room/room_balls.h"
#include "app/room/room_can.h"
#include "app/room/room_care.h"
#include "app/room/room_forest.h"
#include "app/room/room_frame.h"
#include "app/room/room_garden.h"
#include "app/room/room_hand.h"
#include "app/room/room_lift.h"
#include "app/room/room_lookups.h"
#include "app/room/room_particles.h"
#include "app/room/room_seeds.h"
#include "app/room/room_services.h"
#include "app/room/room_sounds.h"
#include "app/room/room_surprises.h"
#include "app/room/room_taps.h"
#include "app/screens.h"
#include "app/ui.h"
#include "core/decor.h"
#include "core/garden.h"
#include "core/house.h"
#include "core/housepets.h"
#include "core/plants.h"
#include "core/rats.h"
#include "i18n/i18n.h"
#include "platform/log.h"
#include "sound/sound.h"

namespace app {

namespace {

using sound::Sfx;

// Linear search over the brace list; a piece id matches only when it equals one entry exactly.
bool oneOf(std::string_view id, std::initializer_list<std::string_view> ids) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Pieces a pet or a surprise can knock over.
bool knockable(std::string_view id) { return oneOf(id, {"plant", "vase", "trophy", "picture", "poster", "mirror"}); }

// ---- the hit test ----

bool hitsBox(const Input& in, const Rect& r) { return ui::inside(in, r.x, r.y, r.w, r.h); }

// ---- the reactions ----

void bump(PieceTap& tap, double seconds) {
    // The index guard keeps a tap from writing a wobble past the end of the critters list when it
    // holds fewer entries than the room has pieces.
    if (tap.i < tap.animals.crits.size()) tap.animals.crits[tap.i].wobble = seconds;
}
void burstAt(PieceTap& tap, PartKind kind, int n, int dx, int dy, double spread, double speed) {
    // dx and dy are offsets from the piece's anchor point, so the same burst follows the piece
    // wherever it stands.
    tap.s.burst(kind, n, tap.piece.x + dx, tap.piece.y + dy, spread, speed);
}
void objectSound(PieceTap& tap) { app::objectSound(tap.s, tap.piece.id); }
// A new state for an on/off piece; answers it.
int toggle(PieceTap& tap) {
    // Any state other than 0 flips to 0, so a stray value such as 2 is treated as on and goes to
    // 0.
    tap.piece.state = tap.piece.state == 0 ? 1 : 0;
    return tap.piece.state;
}
void openScreen(PieceTap& tap, ScreenPtr screen) { tap.f.app.push(std::move(screen)); }

// ---- pieces that need looking after ----

bool mendToppled(PieceTap& tap) {
    // For a knockable piece, state 1 means it lies toppled; setting it back to 0 stands it up, and
    // tapBox then goes back to the upright box.
    if (!knockable(tap.piece.id) || tap.piece.state != 1) return false;
    tap.piece.state = 0;
    tap.s.sfx(Sfx::Bump, 1.2);
    burstAt(tap, PartKind::Sparkle, 3, 0, -8, 14, 8);
    // The upright state is saved at once, so a toppled piece does not come back on the next load.
    tap.s.storeGame();
    return true;
}

// ---- the wash room ----

bool bath(PieceTap& tap, PetWalk& walk, Activity& activity, PartnerHome& partner, PetSigns& signs) {
    if (!oneOf(tap.piece.id, {"bathtub", "shower"})) return false;
    // The tap ends here even if runBath starts nothing; a tub or shower never falls through to the
    // later families.
    runBath(tap.f, tap.s, walk, activity, tap.animals, partner, signs);
    return true;
}

bool toiletFlush(PieceTap& tap, PetWalk& walk, Activity& activity, PartnerHome& partner) {
    if (tap.piece.id != "toilet") return false;
    bump(tap, 1.5);
    tap.s.sfx(Sfx::Clink, tap.j);
    tap.s.sfx(Sfx::Flush, 1, 0.12);
    // The potty trick starts only when the pet stands by and is idle; stopTrick runs first so the
    // surprise never stacks on a trick already running.
    if (tap.present && activity.act == Act::None) {
        stopTrick(tap.f.game, tap.animals, activity, partner);
        startSurprise(tap.f.game, tap.s, activity, tap.animals, partner, walk, Trick::Potty, tap.i);
    }
    return true;
}

// ---- the home's things ----

// The work pieces: each opens the screen that belongs to it.
struct Station {
    const char* id;
    Sfx sound;
    // Multiplied into the tap pitch, e.g. 1.3 × 0.98 = 1.274 for the computer desk.
    double factor;   // of the tap pitch
    // Both pantry rows leave this null because the pantry screen needs the room and the piece's
    // index, which a function taking no arguments cannot receive.
    ScreenPtr (*open)();  // null: the pantry of this piece
};
constexpr Station kStations[] = {
    {"stove", Sfx::PanClink, 1, makeKitchen},
    {"workbench", Sfx::Saw, 1, makeWorkbench},
    {"computer_desk", Sfx::Bleep, 1.3, makeAuction},
    {"loom", Sfx::LoomClack, 1, makeLoom},
    {"pantry_shelf", Sfx::WoodKnock, 1.1, nullptr},
    {"storage_cabinet", Sfx::WoodKnock, 1.1, nullptr},
};

// Walks the table in order and stops at the first matching id; every station wobbles and plays its
// sound before its screen is pushed.
bool station(PieceTap& tap) {
    for (const Station& s : kStations) {
        if (tap.piece.id != s.id) continue;
        bump(tap, 1);
        tap.s.sfx(s.sound, tap.j * s.factor);
        openScreen(tap, s.open ? s.open() : makePantry(tap.f.game.here, static_cast<int>(tap.i)));
        return true;
    }
    return false;
}

bool coldStore(PieceTap& tap) {
    if (!oneOf(tap.piece.id, {"fridge", "freezer"})) return false;
    // State 1 is open: opening saves and then pushes the pantry for this piece; closing only plays
    // a thud and saves.
    if (toggle(tap) == 1) {
        tap.s.sfx(Sfx::FridgeOpen, tap.j);
        tap.s.storeGame();
        openScreen(tap, makePantry(tap.f.game.here, static_cast<int>(tap.i)));
    } else {
        tap.s.sfx(Sfx::Thump, tap.j * 1.3);
        tap.s.storeGame();
    }
    return true;
}

bool vitrine(PieceTap& tap) {
    if (tap.piece.id != "vitrine") return false;
    if (toggle(tap) == 1) tap.s.sfx(Sfx::DoorCreak, tap.j * 1.2);
    else tap.s.sfx(Sfx::GlassTing, tap.j);
    tap.s.storeGame();
    return true;
}

bool wardrobe(PieceTap& tap) {
    if (tap.piece.id != "wardrobe") return false;
    // The door state is saved whatever the pet is, but the dress screen opens only when the door
    // was just opened and the pet has hatched.
    const bool opened = toggle(tap) == 1;
    tap.s.sfx(Sfx::DoorCreak, opened ? tap.j : tap.j * 0.8);
    tap.s.storeGame();
    if (opened && tap.f.pet.stage != core::Stage::Egg) openScreen(tap, makeDress());
    return true;
}

bool window(PieceTap& tap) {
    if (tap.piece.id != "window") return false;
    // The blind sounds a little lower when the new state is 1 and a little higher when it is 0, so
    // the two directions sound different.
    tap.s.sfx(Sfx::WindowBlind, toggle(tap) == 1 ? tap.j * 0.9 : tap.j * 1.1);
    tap.s.storeGame();
    return true;
}

bool ventFan(PieceTap& tap) {
    if (tap.piece.id != "vent_fan") return false;
    bump(tap, 2.5);
    tap.s.sfx(Sfx::Whoosh, tap.j * 1.2, 0.6);
    return true;
}

// State 0 is lit, as a new lantern comes.
bool lantern(PieceTap& tap) {
    if (!oneOf(tap.piece.id, {"barn_lantern", "mine_lamp"})) return false;
    // Because state 0 means lit, toggle returning 0 means the lamp has just been switched on, and
    // only then do sparkles fall below it.
    const bool lit = toggle(tap) == 0;
    bump(tap, 1.5);
    tap.s.sfx(Sfx::LightSwitch, lit ? 1.15 : 0.8);
    if (lit) burstAt(tap, PartKind::Sparkle, 4, 0, 22, 12, 6);
    tap.s.storeGame();
    return true;
}

bool trophy(PieceTap& tap) {
    if (tap.piece.id != "trophy") return false;
    bump(tap, 1);
    tap.s.sfx(Sfx::Chime, tap.j * 0.85);
    burstAt(tap, PartKind::Sparkle, 4, 0, -20, 14, 10);
    return true;
}

bool garland(PieceTap& tap) {
    if (tap.piece.id != "garland") return false;
    bump(tap, 2);
    tap.s.sfx(Sfx::LightSwitch, 1.2);
    tap.s.sfx(Sfx::Chime, tap.j * 1.2, 0.06);
    return true;
}

bool xmasTreeLights(PieceTap& tap) {
    if (tap.piece.id != "xmas_tree_deco") return false;
    // Same meaning as the lantern: toggle returning 0 means the lights have just come on, and only
    // then does the sparkle rise.
    const bool lit = toggle(tap) == 0;
    bump(tap, 1);
    tap.s.sfx(Sfx::Toggle);
    if (lit) burstAt(tap, PartKind::Sparkle, 5, 0, -40, 22, 26);
    tap.s.storeGame();
    return true;
}

// Its state counts the lit candles; the fifth tap puts them out.
bool adventWreath(PieceTap& tap) {
    if (tap.piece.id != "advent_wreath") return false;
    // A negative state counts as 0; the cycle runs 0→1→2→3→4→0, e.g. a wreath at 4 goes to (4+1)%5
    // = 0 and gets the bump sound of candles going out.
    tap.piece.state = (std::max(tap.piece.state, 0) + 1) % 5;
    if (tap.piece.state > 0) tap.s.sfx(Sfx::Toggle);
    else tap.s.sfx(Sfx::Bump, 0.9);
    tap.s.storeGame();
    return true;
}

bool xmasDecoration(PieceTap& tap) {
    if (!oneOf(tap.piece.id, {"xmas_tree", "bauble_garland", "stocking", "snowman", "xmas_star", "gingerbread"}))
        return false;
    bump(tap, 1);
    objectSound(tap);
    burstAt(tap, PartKind::Sparkle, 3, 0, -10, 16, 10);
    return true;
}

// Always true, which is why it must stay last in kHomeThings: any entry after it would never be
// reached.
bool anything(PieceTap& tap) {
    bump(tap, 1);
    objectSound(tap);
    return true;
}

// ---- the pet's things ----

bool seat(PieceTap& tap, Activity& activity, PartnerHome& partner, PetSigns& signs, const Handling& hand) {
    // A seat takes the tap only while the pet stands by; otherwise the tap falls through to the
    // next family.
    if (!core::isSeat(tap.piece.id) || !tap.present) return false;
    bump(tap, 1);
    tap.s.sfx(Sfx::Boing, tap.j * 0.8);
    startActivity(tap.f, activity, tap.animals, partner, signs, hand, Act::Play, tap.i);
    return true;
}

// State 0 is on, so a new tv comes switched on.
bool tv(PieceTap& tap, Activity& activity, PartnerHome& partner, PetSigns& signs, const Handling& hand) {
    if (tap.piece.id != "tv") return false;
    const bool on = toggle(tap) == 0;
    tap.s.sfx(on ? Sfx::TvOn : Sfx::TvOff, tap.j);
    const core::Pet& pet = tap.f.pet;
    // The toggle and the save happen either way; the pet comes to watch only on switching on, when
    // it stands by, is not sick and has at least 15 energy.
    if (on && tap.present && !pet.sick && pet.energy >= 15)
        startActivity(tap.f, activity, tap.animals, partner, signs, hand, Act::Tv, tap.i);
    tap.s.storeGame();
    return true;
}

bool hoop(PieceTap& tap, Activity& activity, PartnerHome& partner, PetSigns& signs, const Handling& hand) {
    if (tap.piece.id != "hoop") return false;
    bump(tap, 0.5);
    tap.s.sfx(Sfx::Boing, tap.j * 1.4);
    // The activity is started on the ball's index, not the hoop's; findRoom returns a negative
    // number when the room has no ball, and then nothing starts.
    const int b = findRoom(tap.f.game, "ball");
    const core::Pet& pet = tap.f.pet;
    if (b >= 0 && tap.present && ballFree(tap.f.game, hand, static_cast<size_t>(b)) && activity.act == Act::None &&
        !pet.sick && pet.energy >= 15) {
        // Set before startActivity so the ball activity knows this run should end in a shot at the
        // hoop.
        activity.shootNext = true;
        startActivity(tap.f, activity, tap.animals, partner, signs, hand, Act::Ball, static_cast<size_t>(b));
    }
    return true;
}

bool aquarium(PieceTap& tap, Activity& activity, PartnerHome& partner, PetSigns& signs, const Handling& hand) {
    if (tap.piece.id != "aquarium") return false;
    bump(tap, 1.5);
    tap.s.sfx(Sfx::GlassTing, tap.j * 0.8);
    tap.s.sfx(Sfx::Bubble, tap.j, 0.08);
    tap.s.sfx(Sfx::Bubble, 1.3, 0.2);
    burstAt(tap, PartKind::Bubble, 4, 0, -20, 24, 12);
    if (tap.present)
        startActivity(tap.f, activity, tap.animals, partner, signs, hand, Act::Look, tap.i);
    return true;
}

bool mirror(PieceTap& tap, Activity& activity, PartnerHome& partner, PetSigns& signs, const Handling& hand) {
    if (tap.piece.id != "mirror") return false;
    bump(tap, 1);
    tap.s.sfx(Sfx::Chime, tap.j);
    burstAt(tap, PartKind::Sparkle, 3, 0, 14, 14, 8);
    if (tap.present)
        startActivity(tap.f, activity, tap.animals, partner, signs, hand, Act::Look, tap.i);
    return true;
}

bool plant(PieceTap& tap, Activity& activity, PartnerHome& partner, PetSigns& signs, const Handling& hand) {
    if (tap.piece.id != "plant") return false;
    bump(tap, 1);
    tap.s.sfx(Sfx::Rustle, tap.j);
    // A sick pet does not come to sniff, though the plant still rustles.
    if (tap.present && !tap.f.pet.sick)
        startActivity(tap.f, activity, tap.animals, partner, signs, hand, Act::Sniff, tap.i);
    return true;
}

// ---- lights and beds: the pet's rest ----

// The pet's light: switched from any lamp of the room the pet is in.
void switchLight(PieceTap& tap, PetWalk& walk) {
    core::Pet& pet = tap.f.pet;
    // answer decides from toggleLight's result whether the switch went through; when it did not,
    // nothing here plays, changes or saves.
    if (!answer(tap.f, tap.s, walk, core::toggleLight(pet))) return;
    tap.s.sfx(Sfx::LightSwitch, pet.lightOn ? 1.1 : 0.9);
    tap.f.app.say(i18n::T(pet.lightOn ? "msg.light_on" : "msg.light_off"), 1.4);
    // Turning the light off while the pet is awake also sends it to bed; turning it on leaves a
    // sleeping pet as it is.
    if (!pet.lightOn && !pet.asleep) doBed(tap.f, tap.s, walk, true);
    tap.s.storeGame();
}

bool lamp(PieceTap& tap, PetWalk& walk) {
    if (!core::isLamp(tap.piece.id)) return false;
    const core::Game& game = tap.f.game;
    // In the parents' room, or when the pet is in another room, a lamp only clicks and never
    // touches the pet's light; the toast naming the pet's room is left out in the parents' room.
    if (core::isParentsRoom(game.here) || game.petRoom != game.here) {
        bump(tap, 0.6);
        tap.s.sfx(Sfx::LightSwitch, tap.j);
        if (!core::isParentsRoom(game.here))
            tap.f.app.say(fmt(i18n::T("msg.pet_elsewhere"), tap.f.pet.name.c_str(),
                              roomName(game.petRoom).c_str()),
                          2);
        return true;
    }
    switchLight(tap, walk);
    return true;
}

bool bed(PieceTap& tap, PetWalk& walk) {
    if (!oneOf(tap.piece.id, {"basket", "bed", "bed_double"})) return false;
    bump(tap, 1);
    tap.s.sfx(tap.piece.id == "basket" ? Sfx::Scrunch : Sfx::Boing, tap.j * 1.2);
    burstAt(tap, PartKind::Sparkle, 3, 0, -10, 24, 6);
    // present is false for a sleeping pet, so a tap on a bed in the room where the pet sleeps
    // wakes it, and a tap where the pet is awake sends it to bed.
    if (tap.present) doBed(tap.f, tap.s, walk, false);
    else if (tap.f.pet.asleep) doWake(tap.f, tap.s, walk);
    return true;
}

// Each family tries its reactions in order; the first that applies ends the
// tap. The order of the families themselves is the chain in the `furniture`
// tap rule (room_taps.cpp); a new family joins that chain.
using PetThing = bool (*)(PieceTap&, Activity&, PartnerHome&, PetSigns&, const Handling&);
// Tried left to right by tapPetsThing; every entry checks its own id first, so only a piece
// matching more than one entry depends on this order.
constexpr PetThing kPetThings[] = {seat, tv, hoop, aquarium, mirror, plant};
constexpr bool (*kRestPieces[])(PieceTap&, PetWalk&) = {lamp, bed};
// The last one takes every piece.
constexpr bool (*kHomeThings[])(PieceTap&) = {
    station, coldStore, vitrine, wardrobe, window, ventFan, lantern, trophy, garland,
    xmasTreeLights, adventWreath, xmasDecoration, anything,
};

}  // namespace

double tapPitch(double roomClock) {
    // The fractional part of 7.31×clock lies in [0, 1), so the pitch stays in [0.94, 1.06); e.g.
    // clock 1.0 gives x 7.31, fraction 0.31, pitch 0.94 + 0.0372 = 0.9772.
    const double x = 7.31 * roomClock;
    return 0.94 + 0.12 * (x - std::floor(x));
}

std::vector<size_t> tapOrder(const std::vector<core::Placed>& pieces) {
    // Pieces with no catalogue row, toys and pieces of any other mount go into no list, so they
    // never take a furniture tap.
    std::vector<size_t> floor, ceiling, wall;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const core::DecorDef* def = core::findDecor(pieces[i].id);
        if (!def || core::isToy(pieces[i].id)) continue;
        if (def->mount == core::kFloor) floor.push_back(i);
        else if (def->mount == core::kCeiling) ceiling.push_back(i);
        else if (def->mount == core::kWall) wall.push_back(i);
    }
    // Lower on the screen stands in front; equal feet keep the list order.
    std::stable_sort(floor.begin(), floor.end(), [&](size_t a, size_t b) { return pieces[a].y > pieces[b].y; });
    // Ceiling and wall pieces keep their list order and are tried only after every floor piece, so
    // a floor piece wins wherever the boxes overlap.
    floor.insert(floor.end(), ceiling.begin(), ceiling.end());
    floor.insert(floor.end(), wall.begin(), wall.end());
    return floor;
}

Rect tapBox(const core::Placed& piece, const core::DecorDef& def) {
    // Worked example, w 20, h 30 at (100, 150): upright floor box {90, 120, 20, 30}; toppled {70,
    // 126, 60, 26}, with width and height swapped and the box a little taller than the piece's
    // width.
    const int w = def.width, h = def.height;
    if (def.mount == core::kFloor && knockable(piece.id) && piece.state == 1)
        return {piece.x - h, piece.y - w - 4, 2 * h, w + 6};
    // Floor pieces stand on their y, so the box reaches up from it; ceiling and wall pieces hang
    // from their y, so the box reaches down.
    return {piece.x - w / 2, def.mount == core::kFloor ? piece.y - h : piece.y, w, h};
}

int tapReach(const core::Placed& piece, int64_t now) {
    // A bed with a crop name in its text is sown; its crop is drawn above the box, so it reaches
    // 24 pixels higher, more than a ripe bush or a due care piece (16).
    if (core::isGardenBed(piece.id) && !piece.text.empty()) return 24;
    if (core::isBush(piece.id) && core::bushRipe(piece)) return 16;
    if (core::needsCare(piece.id) && core::careState(piece, now) == 1) return 16;
    return 0;
}

int furnitureAt(const Input& in, const std::vector<core::Placed>& pieces, int64_t now) {
    const std::vector<size_t> order = tapOrder(pieces);
    // The dereference of findDecor relies on tapOrder having kept only pieces with a catalogue
    // row.
    for (size_t i : order)
        if (hitsBox(in, tapBox(pieces[i], *core::findDecor(pieces[i].id)))) return static_cast<int>(i);
    // Only when no piece's own box holds the pointer: the crop just above.
    for (size_t i : order) {
        // The second pass tries the same front-first order, so among several stretched boxes the
        // piece in front still wins.
        const int g = tapReach(pieces[i], now);
        if (g <= 0) continue;
        Rect r = tapBox(pieces[i], *core::findDecor(pieces[i].id));
        // Growing the box upward by g while adding g to its height keeps the bottom edge where it
        // was: only the area above is added.
        r.y -= g;
        r.h += g;
        if (hitsBox(in, r)) return static_cast<int>(i);
    }
    return -1;
}

std::optional<PieceTap> pieceTapped(const RoomFrame& f, RoomServices& s, Animals& animals) {
    auto it = f.game.house.find(f.game.here);
    // A room with no entry in the house map has no pieces, so no tap can reach furniture there.
    if (it == f.game.house.end()) return std::nullopt;
    const int hit = furnitureAt(f.app, it->second, f.now);
    if (hit < 0) return std::nullopt;
    return pieceAt(f, s, animals, static_cast<size_t>(hit));
}

PieceTap pieceAt(const RoomFrame& f, RoomServices& s, Animals& animals, size_t i) {
    // The pet stands by only when it is in the room shown, is hatched and alive, and is awake; the
    // reactions use this to decide whether the pet comes to use a piece.
    const bool present = f.game.petRoom == f.game.here && core::hatchedAlive(f.pet) && !f.pet.asleep;
    // The pitch comes from the services' clock, so two taps at different moments sound slightly
    // different.
    return PieceTap{f, s, animals, i, *pieceHere(f.game, i), tapPitch(s.clock()), present};
}

bool tapCarePiece(PieceTap& tap, WateringCan& can) {
    // A toppled piece is stood up before any care is tried; the care step runs only when
    // mendToppled returns false.
    return mendToppled(tap) || careClick(tap.f, tap.s, can, tap.animals, tap.i);
}

bool tapLiftPiece(PieceTap& tap, Lift& lift, PetWalk& walk, Activity& activity, PartnerHome& partner) {
    // The id check comes first, so callLift runs only for lift pieces; when it answers false the
    // tap goes on to the next family.
    return core::isLiftPiece(tap.piece.id) && callLift(tap.f, tap.s, lift, walk, tap.animals, activity, partner, tap.i);
}

bool tapWashPiece(PieceTap& tap, PetWalk& walk, Activity& activity, PartnerHome& partner, PetSigns& signs, Particles& fx) {
    // If fishBallOut gives a ball back from the toilet, the tap ends there and the flush does not
    // happen.
    return bath(tap, walk, activity, partner, signs) ||
           (tap.piece.id == "toilet" && fishBallOut(tap.f.game, tap.s, tap.animals, fx, tap.piece)) ||
           toiletFlush(tap, walk, activity, partner);
}

bool tapTreeSpot(PieceTap& tap, GardenLife& garden, Forest& forest, SowingPanel& sowing, PetWalk& walk,
                 Activity& activity, PartnerHome& partner) {
    if (tap.piece.id != "tree_spot") return false;
    // The pet steps up to swing the axe once the tree is felled.
    if (clickTreeSpot(tap.f, tap.s, garden, forest, sowing, walk, tap.i))
        petTakesAxe(tap.f.game, forest, walk, activity, tap.animals, partner);
    return true;
}

bool tapGardenBed(PieceTap& tap, SowingPanel& sowing, const WateringCan& can, Particles& fx, Activity& activity,
                  PartnerHome& partner, PetSigns& signs, const Handling& hand) {
    if (!core::isGardenBed(tap.piece.id)) return false;
    // clickBed is true only when the pet should come over, so the look activity starts just then;
    // the bed takes the tap either way.
    if (clickBed(tap.f, tap.s, sowing, can, fx, tap.i))
        startActivity(tap.f, activity, tap.animals, partner, signs, hand, Act::Look, tap.i);
    return true;
}

bool tapBush(PieceTap& tap, GardenLife& garden, Particles& fx, Activity& activity, PartnerHome& partner, PetSigns& signs,
             const Handling& hand) {
    if (!core::isBush(tap.piece.id)) return false;
    if (clickBush(tap.f, tap.s, garden, tap.animals, fx, tap.i))
        startActivity(tap.f, activity, tap.animals, partner, signs, hand, Act::Look, tap.i);
    return true;
}

bool tapPetsThing(PieceTap& tap, Activity& activity, PartnerHome& partner, PetSigns& signs, const Handling& hand) {
    for (PetThing reaction : kPetThings)
        if (reaction(tap, activity, partner, signs, hand)) return true;
    return false;
}

bool tapRestPiece(PieceTap& tap, PetWalk& walk) {
    for (auto reaction : kRestPieces)
        if (reaction(tap, walk)) return true;
    return false;
}

bool tapHomeThing(PieceTap& tap) {
    for (auto reaction : kHomeThings)
        if (reaction(tap)) return true;
    return false;
}

// The piece's index is not used; the lift works from the frame and its own state.
bool callLift(const RoomFrame& f, RoomServices& s, Lift& lift, PetWalk& walk, Animals& animals, Activity& activity,
              PartnerHome& partner, size_t) {
    return liftTap(f, s, lift, walk, animals, activity, partner);
}

bool tapPetBowl(const RoomFrame& f, RoomServices& s, Animals& animals) {
    auto it = f.game.house.find(f.game.here);
    if (it == f.game.house.end()) return false;
    std::vector<core::Placed>& pieces = it->second;
    for (size_t i = 0; i < pieces.size(); ++i) {
        core::Placed& bowl = pieces[i];
        // The bowl's box is 18 wide, centred on x, and runs from 11 pixels above its anchor to 2
        // below.
        if (bowl.id != "pet_bowl" || !ui::inside(f.app, bowl.x - 9, bowl.y - 11, 18, 13)) continue;
        const int code = core::fillBowl(f.game, bowl);
        // The critters are synced before the wobble is set, so index i matches this bowl's entry.
        syncCritters(animals, f.game);
        if (i < animals.crits.size()) animals.crits[i].wobble = 1;
        // fillBowl code 0 fills the bowl and saves; code 1 tells the bowl is already full; any
        // other code tells that more food is needed.
        if (code == 0) {
            s.sfx(Sfx::Scrunch, 1.3);
            s.burst(PartKind::Crumb, 5, bowl.x, bowl.y - 8, 8, 16);
            f.app.say(fmt(i18n::T("pet.bowl_filled"), bowl.state), 2.0);
            s.storeGame();
        } else {
            s.sfx(Sfx::Denied);
            f.app.say(i18n::T(code == 1 ? "pet.bowl_full" : "pet.bowl_need"), 2.4);
        }
        // The tap is consumed whether the bowl was filled or refused, and the search stops at the
        // first bowl under the pointer.
        consumeTap(f.app);
        return true;
    }
    return false;
}

void ratNews(const RoomFrame& f, RoomServices& s) {
    int* n = f.game.ratNews;
    // The news waits until the player is in a room rats visit; when none of the three counts is
    // positive, nothing is told.
    if ((n[0] <= 0 && n[1] <= 0 && n[2] <= 0) || !core::ratRoom(f.game.here)) return;
    std::string text = i18n::T("rat.news");
    static constexpr const char* kLines[3] = {"rat.food", "rat.eggs", "rat.animal"};
    for (int k = 0; k < 3; ++k)
        if (n[k] > 0) text.append(" ").append(fmt(i18n::T(kLines[k]), n[k]));
    f.app.say(text, 5.0);
    s.sfx(Sfx::BadNews, 1);
    logline("INFO", fmt("rats while away: %d food, %d eggs, %d animals", n[0], n[1], n[2]));
    // The counts are cleared and saved right after the toast, so the same news is told only once.
    n[0] = n[1] = n[2] = 0;
    s.storeGame();
}

}  // namespace app
