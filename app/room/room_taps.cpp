// The one tap of a frame on the room itself: handed down a fixed list of
// handlers, most specific first, until one takes it.
#include <cmath>
#include <optional>

#include "app/app.h"
#include "app/room/room.h"
#include "app/room/room_activity.h"
#include "app/room/room_animals.h"
#include "app/room/room_balls.h"
#include "app/room/room_barn.h"
#include "app/room/room_can.h"
#include "app/room/room_card.h"
#include "app/room/room_care.h"
#include "app/room/room_farm.h"
#include "app/room/room_frame.h"
#include "app/room/room_furniture.h"
#include "app/room/room_hand.h"
#include "app/room/room_lookups.h"
#include "app/room/room_particles.h"
#include "app/room/room_rats.h"
#include "app/room/room_seeds.h"
#include "app/room/room_signs.h"
#include "app/room/room_taps.h"
#include "app/room/room_update.h"
#include "app/room/room_walk.h"
#include "app/screens.h"
#include "app/ui.h"
#include "core/chest.h"
#include "core/decor.h"
#include "core/game.h"
#include "core/garden.h"
#include "core/house.h"
#include "core/livestock.h"
#include "core/pet.h"
#include "gfx/pet.h"
#include "i18n/i18n.h"
#include "sound/sound.h"

namespace app {

namespace {

using sound::Sfx;

// Tests the pointer against a rectangle given as left, top, width and height in design pixels;
// most handlers below find their target with it.
bool hit(const App& app, int x, int y, int w, int h) { return ui::inside(app, x, y, w, h); }

// The pointer in design pixels, as the widgets see it.
int pointerX(const App& app) { return app.mouseX + ui::viewOx() - ui::curOx(); }
// Same shift as pointerX, on the vertical axis: the screen position plus the view offset, minus
// the current offset.
int pointerY(const App& app) { return app.mouseY + ui::viewOy() - ui::curOy(); }

// An id with no decor definition is never an animal, because the null check fails before the mount
// is read.
bool isAnimal(const std::string& id) {
    const core::DecorDef* def = core::findDecor(id);
    return def && def->mount == core::kAnimal;
}

// The size depends on the growth stage, passed as its integer value, and on the pet's look
// variation; it is written through the two pointers.
void petSize(const core::Pet& pet, int* w, int* h) {
    gfx::tuftletSize(static_cast<int>(pet.stage), w, h, pet.look.vary);
}

}  // namespace

// Droppings are kept per room in game.petPoop as x positions, each with a 14 by 13 box centred on
// x from y 136; x = 100 hits from 93 to 107. Only the first pile hit is swept, so one tap cleans
// one pile. When the last pile goes, the room's map entry is erased so a later find fails at once.
// The game is stored right after.
bool tapPoop(const RoomFrame& f, RoomServices& s) {
    App& app = f.app;
    core::Game& game = f.game;
    auto it = game.petPoop.find(game.here);
    if (it == game.petPoop.end()) return false;
    std::vector<int>& xs = it->second;
    for (size_t i = 0; i < xs.size(); ++i) {
        const int x = xs[i];
        if (!hit(app, x - 7, 136, 14, 13)) continue;
        s.burst(PartKind::Sparkle, 5, x, 140, 10, 10);
        s.sfx(Sfx::Sweep, 1);
        xs.erase(xs.begin() + static_cast<long>(i));
        if (xs.empty()) game.petPoop.erase(it);
        consumeTap(app);
        s.storeGame();
        return true;
    }
    return false;
}

// There are two exits. Inside pony_stable, a box at the left edge leaves through enterRoom with
// -1. On the field, either of two boxes stores the current room in doors.stableReturn before going
// to pony_stable.
bool tapStable(const RoomFrame& f, RoomServices& s, Room& room) {
    App& app = f.app;
    const std::string& here = f.game.here;
    if (here == "pony_stable" && hit(app, 12, 54, 30, 64)) {
        consumeTap(app);
        s.sfx(Sfx::DoorCreak, 1);
        enterRoom(f, s, room, -1);
        return true;
    }
    if (here == "field" && (hit(app, 222, 64, 28, 34) || hit(app, 228, 96, 20, 22))) {
        consumeTap(app);
        room.doors.stableReturn = here;
        s.sfx(Sfx::DoorCreak, 1);
        s.sfx(Sfx::Neigh, 1, 0.35);
        goTo(f, s, room, "pony_stable", 0);
        return true;
    }
    return false;
}

// Only on the porch. The daily chest wins: the gold chest is tried only when the daily one was not
// hit, so one tap never opens both. Both boxes are 24 by 22 and centred on the chest's x; with y =
// 100 a box spans 80 to 102.
bool tapChests(const RoomFrame& f, RoomServices& s, Loot& chests) {
    App& app = f.app;
    const core::Game& game = f.game;
    if (game.here != "porch") return false;
    const bool daily = core::chestVisible(game.chest, f.now) && hit(app, game.chest.x - 12, game.chest.y - 20, 24, 22);
    const bool gold = !daily && game.goldchest > 0 && hit(app, game.goldchestX - 12, game.goldchestY - 20, 24, 22);
    if (!daily && !gold) return false;
    openChest(f, s, chests, gold);
    consumeTap(app);
    return true;
}

bool tapMoles(const RoomFrame& f, RoomServices& s, Particles& fx) { return tapMoleScene(f, s, fx); }

// Each stall sets a bounce of 0.8 on its animal and pushes its own screen. The tap is consumed
// before the push, so the room does not act on it again.
bool tapStreet(const RoomFrame& f, RoomServices& s, Animals& animals) {
    App& app = f.app;
    if (f.game.here != "street") return false;
    if (hit(app, 98, 54, 124, 62)) {
        animals.octopusBounce = 0.8;
        s.sfx(Sfx::Bump, 0.6);
        consumeTap(app);
        app.push(makeMerchant());
        return true;
    }
    if (hit(app, 236, 58, 68, 70)) {
        animals.turtleBounce = 0.8;
        s.sfx(Sfx::Bump, 0.9);
        consumeTap(app);
        app.push(makeJuiceBar());
        return true;
    }
    return false;
}

// Its rule is not tap-only, so it checks app.clicked here itself. It also refuses while a door
// walk runs, the feed panel is open or edit mode is on. Setting walk to a tiny positive value
// starts the walk, and the walk > 0 test then blocks another tap. dir is 1 in attic_right and -1
// on the balcony.
bool tapSceneryDoor(const RoomFrame& f, RoomServices& s, Doors& doors, const CareBar& care, const Handling& hand) {
    App& app = f.app;
    if (!app.clicked || doors.walk > 0 || care.feedOpen || hand.editMode) return false;
    const std::string& here = f.game.here;
    int dir = 0;
    if (here == "attic_right" && hit(app, 266, 36, 32, 82)) dir = 1;
    else if (here == "balcony" && hit(app, 8, 44, 26, 74)) dir = -1;
    if (dir == 0) return false;
    consumeTap(app);
    doors.walk = 0.001;
    doors.dir = dir;
    s.sfx(Sfx::DoorCreak, 1.2);
    return true;
}

// It works only in the pet's room while the pet cries. The box is 2 px wider on each side than the
// pet and reaches down to y 148. With w = 20 and h = 30 it spans petX-12 to petX+12 and y 114 to
// 148. It runs well before tapPet, so a crying pet is always cuddled through here.
bool tapCryingPet(const RoomFrame& f, RoomServices& s, PetWalk& walk, PetSigns& signs, Activity& activity) {
    App& app = f.app;
    const core::Pet& pet = f.pet;
    const core::Game& game = f.game;
    if (game.here != game.petRoom || !pet.crying) return false;
    int w = 0, h = 0;
    petSize(pet, &w, &h);
    if (!hit(app, static_cast<int>(walk.petX) - w / 2 - 2, 144 - h, w + 4, h + 4)) return false;
    doCuddle(f, s, walk, signs, activity);
    return true;
}

bool tapAnimalTag(const RoomFrame& f, RoomServices& s, Animals& animals) {
    return openAnimalCard(f, s, animals);
}

// Pieces and their live critter states are paired by index, bounded by the shorter list, which is
// why syncAnimals runs before this rule. The first animal under the pointer takes the tap. Its
// label is kept at least 3.5 s from now, and the max never cuts an existing time short. The tap
// counts as taken even when neither farmClick nor an activity follows.
bool tapAnimals(const RoomFrame& f, RoomServices& s, Animals& animals, Particles& fx, Activity& activity, PartnerHome& partner,
                PetSigns& signs, Handling& hand) {
    App& app = f.app;
    const core::Game& game = f.game;
    const core::Pet& pet = f.pet;
    const auto& pieces = game.room();
    for (size_t i = 0; i < pieces.size() && i < animals.crits.size(); ++i) {
        const core::Placed& p = pieces[i];
        if (!isAnimal(p.id)) continue;
        if (!onAnimal(p, animals.crits[i].x, pointerX(app), pointerY(app), true)) continue;
        animals.crits[i].hop = 1.2;
        animals.tagIndex = static_cast<int>(i);
        animals.tagUntil = std::max(f.t + 3.5, animals.tagUntil);
        critterSound(s, p.id);
        if (core::isLivestock(p.id)) farmClick(f, s, animals, fx, i);
        else if (core::canPlay(pet)) startActivity(f, activity, animals, partner, signs, hand, Act::Animal, i);
        return true;
    }
    return false;
}

// A ball is hit on a 14 by 15 box above its ground line, raised by its height z. With a hoop in
// the room and a pet able to play, the ball is not kicked: a shooting Ball activity starts.
// Otherwise the ball flies away from the pointer at 95 to 135 px/s. With t = 2, fmod(74, 40) = 34,
// giving a speed of 129.
bool tapToys(const RoomFrame& f, RoomServices& s, Animals& animals, Activity& activity, PartnerHome& partner, PetSigns& signs,
             Handling& hand) {
    App& app = f.app;
    const core::Game& game = f.game;
    const core::Pet& pet = f.pet;
    const auto& pieces = game.room();
    const bool hoop = findRoom(f.game, "hoop") >= 0;
    for (size_t i = 0; i < pieces.size() && i < animals.crits.size(); ++i) {
        const core::Placed& p = pieces[i];
        if (!core::isToy(p.id)) continue;
        if (p.id == "ball") {
            if (!ballFree(f.game, hand, i)) continue;
            Crit& c = animals.crits[i];
            const int bx = static_cast<int>(std::lround(c.x));
            if (!hit(app, bx - 7, p.y - static_cast<int>(c.z) - 14, 14, 15)) continue;
            const double d = bx < pointerX(app) ? -1 : 1;
            if (hoop && core::canPlay(pet)) {
                s.sfx(Sfx::Bump, 1.5);
                activity.shootNext = true;
                startActivity(f, activity, animals, partner, signs, hand, Act::Ball, i);
                return true;
            }
            c.hop = 0;
            c.vz = 70;
            c.vx = (95 + std::fmod(37 * f.t, 40.0)) * d;
            s.sfx(Sfx::Bump, 1.5);
            if (!hoop && core::canPlay(pet)) startActivity(f, activity, animals, partner, signs, hand, Act::Ball, i);
            return true;
        }
        if (!toyHit(f, p)) continue;
        animals.crits[i].wobble = 1;
        s.sfx(Sfx::Tick, 1.2);
        s.burst(PartKind::Star, 3, p.x, p.y - 26, 12, 22);
        // Pitch ratios within one octave, from 1.0 up to 2.0; the keyboard plays one at random,
        // and the trumpet scales 392 Hz by one.
        static constexpr double kTones[6] = {1.0, 1.125, 1.25, 1.5, 1.6875, 2.0};
        if (p.id == "keyboard") s.sfx(Sfx::PianoNote, kTones[s.rngIndex(6)]);
        if (p.id == "trumpet") s.trumpet({sound::Note{392 * kTones[s.rngIndex(6)], 0.22}}, 0);
        if (p.id == "bike") s.sfx(Sfx::BikeBell, 1);
        toyAnswer(f, activity, animals, partner, signs, hand, i);
        return true;
    }
    return false;
}

// A toybox uses its decor size, or 28 by 30 when it has no definition, plus 4 px above its top.
// The bottom of the box is p.y. Every other toy gets a fixed 28 by 31 box centred on x, reaching 1
// px below p.y.
bool toyHit(const RoomFrame& f, const core::Placed& p) {
    const App& app = f.app;
    if (p.id == "toybox") {
        const core::DecorDef* def = core::findDecor(p.id);
        const int w = def ? def->width : 28;
        const int h = def ? def->height : 30;
        return hit(app, p.x - w / 2, p.y - h - 4, w, h + 4);
    }
    return hit(app, p.x - 14, p.y - 30, 28, 31);
}

// A hobby the pet's stage does not allow gives a message instead: too old for a senior, too small
// otherwise. Eggs skip this check. When the pet cannot play, at most one reason is said, in this
// order: asleep (not for eggs), sick, or tired below 15 energy (not for eggs). If none applies,
// nothing is said.
void toyAnswer(const RoomFrame& f, Activity& activity, Animals& animals, PartnerHome& partner, PetSigns& signs, Handling& hand,
               size_t i) {
    App& app = f.app;
    const core::Pet& pet = f.pet;
    const std::string& id = f.game.room()[i].id;
    const char* name = pet.name.c_str();
    const bool egg = pet.stage == core::Stage::Egg;
    if (core::isHobby(id) && !hobbyOk(pet.stage, id) && !egg) {
        const char* key = pet.stage == core::Stage::Senior ? "hobby.tooold" : "hobby.toosmall";
        app.say(fmt(i18n::T(key), name), 1.8);
        return;
    }
    if (core::canPlay(pet)) {
        startActivity(f, activity, animals, partner, signs, hand, Act::Play, i);
        return;
    }
    if (pet.asleep && !egg) app.say(fmt(i18n::T("msg.asleep"), name), 1.8);
    else if (pet.sick) app.say(fmt(i18n::T("msg.cantplay_sick"), name), 1.8);
    else if (!egg && pet.energy < 15) app.say(fmt(i18n::T("msg.cantplay_tired"), name), 1.8);
}

// Eggs are left to tapEgg. The box is exactly the pet's size, with its bottom at y 146.
bool tapPet(const RoomFrame& f, RoomServices& s, PetWalk& walk, PetSigns& signs, Activity& activity) {
    App& app = f.app;
    const core::Pet& pet = f.pet;
    const core::Game& game = f.game;
    if (game.here != game.petRoom || pet.stage == core::Stage::Egg) return false;
    int w = 0, h = 0;
    petSize(pet, &w, &h);
    if (!hit(app, static_cast<int>(walk.petX) - w / 2, 146 - h, w, h)) return false;
    doCuddle(f, s, walk, signs, activity);
    return true;
}

// The egg sits at a fixed 20 by 24 box from (150, 122). A hit only sets a 0.6 wobble and plays a
// crack, and returns nothing, so it never ends the dispatch.
void tapEgg(const RoomFrame& f, RoomServices& s, PetSigns& signs) {
    App& app = f.app;
    const core::Pet& pet = f.pet;
    const core::Game& game = f.game;
    if (game.here != game.petRoom || pet.stage != core::Stage::Egg) return;
    if (!hit(app, 150, 122, 20, 24)) return;
    signs.eggWobble = 0.6;
    s.sfx(Sfx::Crack, 1.2);
}

namespace {

// ---- the rules of the dispatch, each named for what it takes ----

// Door zones belong to the door arrows drawn later in the frame.
bool doorZone(const RoomFrame& f, Room& room, RoomServices&) {
    // Returns true without acting, so the dispatch stops and the tap stays unconsumed for the door
    // arrows.
    return doorAt(f.game, room.doors, room.viewW, pointerX(f.app), pointerY(f.app), false) != 0;
}
bool poop(const RoomFrame& f, Room&, RoomServices& s) { return tapPoop(f, s); }
bool petBowl(const RoomFrame& f, Room& room, RoomServices& s) { return tapPetBowl(f, s, room.animals); }
bool stable(const RoomFrame& f, Room& room, RoomServices& s) { return tapStable(f, s, room); }
bool chests(const RoomFrame& f, Room& room, RoomServices& s) { return tapChests(f, s, room.chests); }
bool moles(const RoomFrame& f, Room& room, RoomServices& s) { return tapMoles(f, s, room.fx); }
bool street(const RoomFrame& f, Room& room, RoomServices& s) { return tapStreet(f, s, room.animals); }
bool parcel(const RoomFrame& f, Room& room, RoomServices& s) { return clickParcel(f, s, room.chests, room.fx); }
bool family(const RoomFrame& f, Room& room, RoomServices& s) {
    return clickFamily(f, s, room.family, room.visit, room.partner, room.signs);
}
bool sceneryDoor(const RoomFrame& f, Room& room, RoomServices& s) {
    return tapSceneryDoor(f, s, room.doors, room.care, room.hand);
}
bool cryingPet(const RoomFrame& f, Room& room, RoomServices& s) {
    return tapCryingPet(f, s, room.walk, room.signs, room.activity);
}

// A bed tapped as a piece: the pet may come over to look.
void bed(const RoomFrame& f, Room& room, RoomServices& s, size_t i) {
    // Used only for the bed that the watering can reports.
    PieceTap tap = pieceAt(f, s, room.animals, i);
    tapGardenBed(tap, room.sowing, room.can, room.fx, room.activity, room.partner, room.signs, room.hand);
}

// The can in hand takes the back key and every tap off the doors.
bool wateringCan(const RoomFrame& f, Room& room, RoomServices& s) {
    // Its rule is not tap-only, so it runs on frames without a click too; clickWithCan decides. A
    // bed it reports is handled before the taken flag ends the dispatch.
    if (!room.can.canInHand) return false;
    const CanTap tap = clickWithCan(f, s, room.can, room.animals, room.doors);
    if (tap.bed >= 0) bed(f, room, s, static_cast<size_t>(tap.bed));
    return tap.taken;
}
// The animals' live states follow the room's list before a tap looks at them.
bool syncAnimals(const RoomFrame& f, Room& room, RoomServices&) {
    // Always false, so it never ends the dispatch. It is listed twice so that both animalTag and
    // animals see the list freshly synced.
    syncCritters(room.animals, f.game);
    return false;
}
bool animalTag(const RoomFrame& f, Room& room, RoomServices& s) { return tapAnimalTag(f, s, room.animals); }
bool drop(const RoomFrame& f, Room& room, RoomServices& s) { return clickDrop(f, s, room.fx); }
bool animals(const RoomFrame& f, Room& room, RoomServices& s) {
    return tapAnimals(f, s, room.animals, room.fx, room.activity, room.partner, room.signs, room.hand);
}
bool toys(const RoomFrame& f, Room& room, RoomServices& s) {
    return tapToys(f, s, room.animals, room.activity, room.partner, room.signs, room.hand);
}

// A ripe garden bed or bush.
bool crops(const RoomFrame& f, Room& room, RoomServices& s) {
    // A negative index means no ripe piece is under the pointer. The tap is taken even when
    // neither the bed nor the bush handler accepts it.
    const int r = ripeAt(f);
    if (r < 0) return false;
    PieceTap tap = pieceAt(f, s, room.animals, static_cast<size_t>(r));
    tapGardenBed(tap, room.sowing, room.can, room.fx, room.activity, room.partner, room.signs, room.hand) ||
        tapBush(tap, room.garden, room.fx, room.activity, room.partner, room.signs, room.hand);
    return true;
}
bool rats(const RoomFrame& f, Room& room, RoomServices& s) { return clickRats(f, s, room.rats, room.animals, room.hand); }
bool pet(const RoomFrame& f, Room& room, RoomServices& s) { return tapPet(f, s, room.walk, room.signs, room.activity); }

// A placed piece, tried by family; the last family takes every piece.
bool furniture(const RoomFrame& f, Room& room, RoomServices& s) {
    // The || chain stops at the first family that accepts, so this order decides which handler
    // owns a piece. The result of the chain is ignored: any piece found takes the tap.
    std::optional<PieceTap> found = pieceTapped(f, s, room.animals);
    if (!found) return false;
    PieceTap& tap = *found;
    tapCarePiece(tap, room.can) || tapLiftPiece(tap, room.lift, room.walk, room.activity, room.partner) ||
        tapWashPiece(tap, room.walk, room.activity, room.partner, room.signs, room.fx) ||
        tapTreeSpot(tap, room.garden, room.forest, room.sowing, room.walk, room.activity, room.partner) ||
        tapGardenBed(tap, room.sowing, room.can, room.fx, room.activity, room.partner, room.signs, room.hand) ||
        tapBush(tap, room.garden, room.fx, room.activity, room.partner, room.signs, room.hand) ||
        tapPetsThing(tap, room.activity, room.partner, room.signs, room.hand) || tapRestPiece(tap, room.walk) ||
        tapHomeThing(tap);
    // A piece under a bar button must not press the button too when the
    // bars are drawn later in the frame.
    consumeTap(f.app);
    return true;
}
bool egg(const RoomFrame& f, Room& room, RoomServices& s) {
    // This is the last rule and it is always false, so dispatchTap returns false when no earlier
    // rule took the tap.
    tapEgg(f, s, room.signs);
    return false;
}

// One rule of the dispatch; most look only at a tap, a few also at keys or
// at a tap on what they own.
struct TapRule {
    // When true, the rule is skipped on frames without a click.
    bool tapOnly;
    // Returns true when the rule ends the dispatch.
    bool (*take)(const RoomFrame& f, Room& room, RoomServices& s);
};

// Most specific first.
constexpr TapRule kTapRules[] = {
    {true, doorZone},    {true, poop},       {true, petBowl},      {true, stable},    {true, chests},
    {true, moles},       {true, street},     {true, parcel},       {true, family},    {false, sceneryDoor},
    {true, cryingPet},   {false, wateringCan}, {false, syncAnimals}, {true, animalTag}, {true, drop},
    {false, syncAnimals}, {true, animals},   {true, toys},         {true, crops},     {true, rats},
    {true, pet},         {true, furniture},  {true, egg},
};

}  // namespace

// The rules are tried in list order, and the first true ends it. The && short-circuits, so a
// tap-only rule's function is never called without a click.
bool dispatchTap(const RoomFrame& f, RoomServices& s, Room& room) {
    for (const TapRule& rule : kTapRules)
        if ((!rule.tapOnly || f.app.clicked) && rule.take(f, room, s)) return true;
    return false;
}

bool anyPanelOpen(const CareBar& care, const Handling& hand, const SowingPanel& sowing, const Animals& animals) {
    // A cardIndex of -1 or below means no animal card is open.
    return care.feedOpen || hand.editMode || sowing.seedsOpen || care.careMore || animals.cardIndex >= 0;
}

}  // namespace app
