// The watering can and the taps on pieces that need care: filling the can
// at a well or sink, watering care plants and beds, feeding the aquarium's
// fish, and clearing a withered plant or buying new fish with a second tap.
#include "app/room/room_can.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/room/room_animals.h"
#include "app/room/room_frame.h"
#include "app/room/room_garden.h"
#include "app/room/room_nav.h"
#include "app/room/room_paint.h"
#include "app/room/room_particles.h"
#include "app/room/room_services.h"
#include "app/ui.h"
#include "core/game.h"
#include "core/garden.h"
#include "core/pieces.h"
#include "core/plants.h"
#include "i18n/i18n.h"
#include "platform/log.h"
#include "sound/sound.h"

namespace app {

namespace {

using sound::Sfx;

// The full count shown beside game.canWater in the can messages.
constexpr int kCanFull = 10;
// Shown in the aquarium texts; charging is left to restockAquarium.
constexpr int kFishPrice = 40;

bool tips(const std::string& id) {
    // A can tap on one of these with state 1 sets its state back to 0 instead of tending anything.
    return id == "plant" || id == "vase" || id == "trophy" || id == "picture" || id == "poster" || id == "mirror";
}

// What the can reaches: care plants, the water sources and sown beds.
bool canCandidate(const core::Placed& p) {
    // A bed counts only when its text is not empty.
    return core::isCarePlant(p.id) || p.id == "well" || p.id == "sink" ||
           (core::isGardenBed(p.id) && !p.text.empty());
}

// Mouse position moved from screen to room pixels by the view offset less the current offset.
int pointerX(const App& a) { return a.mouseX + ui::viewOx() - ui::curOx(); }
int pointerY(const App& a) { return a.mouseY + ui::viewOy() - ui::curOy(); }

}  // namespace

bool careClick(const RoomFrame& f, RoomServices& s, WateringCan& can, Animals& animals, size_t i) {
    App& a = f.app;
    core::Game& game = f.game;
    core::Placed* piece = pieceHere(game, i);
    if (!piece) return false;
    // Synced before crits is indexed; crit stays null when the list is still shorter than i.
    syncCritters(animals, game);
    Crit* crit = i < animals.crits.size() ? &animals.crits[i] : nullptr;
    if (piece->id == "well" || piece->id == "sink") {
        if (crit) crit->wobble = 1.2;
        s.sfx(Sfx::Splash, piece->id == "well" ? 0.8 : 1.3);
        // Without a can, tapping a water source only splashes and says so.
        if (!core::hasCan(game)) {
            a.say(i18n::T("can.none"), 2.4);
            return true;
        }
        // A fill also puts the can in the player's hand.
        core::fillCan(game);
        can.canInHand = true;
        a.say(fmt(i18n::T("can.filled"), game.canWater, kCanFull), 1.8);
        s.storeGame();
        return true;
    }
    if (!core::needsCare(piece->id)) return false;
    // Care state 2 goes to the two-tap question before anything else.
    const int state = core::careState(*piece, f.now);
    if (state == 2) return deadConfirm(f, s, can, animals, i, *piece);
    if (core::isCarePlant(piece->id)) {
        // A plant is tended when the can is in hand, or at state 1 even without it; waterPlant
        // then reports what is missing.
        if (!can.canInHand && state != 1) return false;
        return waterCarePlant(f, s, animals, i, *piece);
    }
    // An aquarium is fed only at state 1; any other state leaves the tap untaken.
    if (state != 1) return false;
    return feedAquarium(f, s, animals, i, *piece);
}

// A dead plant or aquarium: the first tap says what a second tap within 4 s
// will do; the second does it.
bool deadConfirm(const RoomFrame& f, RoomServices& s, WateringCan& can, Animals& animals, size_t i,
                 core::Placed& piece) {
    App& a = f.app;
    core::Game& game = f.game;
    const bool aquarium = piece.id == "aquarium";
    const std::string where = game.here + "/" + piece.id;
    // A new question starts when the piece, its room and id, or the 4 s window differ; deadWhere
    // stops an index that now names another piece from being confirmed.
    if (can.deadPiece != static_cast<int>(i) || can.deadWhere != where || s.clock() >= can.deadUntil) {
        can.deadPiece = static_cast<int>(i);
        can.deadWhere = where;
        can.deadUntil = s.clock() + 4;
        if (aquarium) {
            s.sfx(Sfx::Tick, 0.8);
            a.say(fmt(i18n::T("fish.empty"), kFishPrice), 3.0);
        } else {
            s.sfx(Sfx::Tick, 0.7);
            a.say(i18n::T("plant.dead"), 2.6);
        }
        return true;
    }
    if (!aquarium) {
        // A failed clear still takes the tap and leaves the question armed.
        if (!core::clearDeadPlant(game, game.here, i)) return true;
        can.deadPiece = -1;
        // The list lost a piece: the live states are made again for it.
        animals.crits.clear();
        animals.critIds.clear();
        s.sfx(Sfx::Sweep);
        a.say(i18n::T("plant.cleared"), 1.6);
        logline("INFO", "dead plant cleared");
        s.storeGame();
        return true;
    }
    // On failure deadPiece stays set, so another tap inside the window tries to buy again.
    if (!core::restockAquarium(game, piece, f.now)) {
        s.sfx(Sfx::Denied);
        a.say(fmt(i18n::T("fish.nocoins"), kFishPrice), 2.2);
        return true;
    }
    can.deadPiece = -1;
    if (i < animals.crits.size()) animals.crits[i].wobble = 1.5;
    s.sfx(Sfx::Splash, 1.2);
    s.sfx(Sfx::Coin, 1.0, 0.2);
    s.burst(PartKind::Bubble, 6, piece.x, piece.y - 20, 24, 12);
    a.say(i18n::T("fish.restocked"), 2.2);
    logline("INFO", "aquarium restocked");
    s.storeGame();
    return true;
}

bool waterCarePlant(const RoomFrame& f, RoomServices& s, Animals& animals, size_t i, core::Placed& plant) {
    App& a = f.app;
    core::Game& game = f.game;
    // Result codes as their messages show: 0 watered, 1 no can, 2 can empty, 3 soil still moist;
    // any other code leaves the tap untaken.
    switch (core::waterPlant(game, plant, f.now)) {
        case 0: {
            if (i < animals.crits.size()) animals.crits[i].wobble = 1;
            s.sfx(Sfx::Splash, 1.5);
            s.burst(PartKind::Bubble, 4, plant.x, placedRect(plant).y + 2, 10, 6);
            a.say(fmt(i18n::T("can.watered"), game.canWater, kCanFull), 1.6);
            s.storeGame();
            return true;
        }
        case 1:
            s.sfx(Sfx::Denied);
            a.say(i18n::T("can.none"), 2.4);
            return true;
        case 2:
            s.sfx(Sfx::Denied);
            a.say(i18n::T("can.empty"), 2.4);
            return true;
        case 3:
            s.sfx(Sfx::Tick, 1.4);
            a.say(i18n::T("can.moist"), 1.4);
            return true;
        default:
            return false;
    }
}

bool feedAquarium(const RoomFrame& f, RoomServices& s, Animals& animals, size_t i, core::Placed& tank) {
    App& a = f.app;
    // 0 fed, 2 no fish food; 1 and any other code return false.
    switch (core::feedFish(f.game, tank, f.now)) {
        case 0:
            if (i < animals.crits.size()) animals.crits[i].wobble = 1;
            s.sfx(Sfx::Bump, 1.4);
            s.burst(PartKind::Crumb, 5, tank.x, tank.y - 38, 16, 6);
            a.say(i18n::T("fish.fed"), 1.8);
            s.storeGame();
            return true;
        case 2:
            s.sfx(Sfx::Denied);
            a.say(i18n::T("fish.nofood"), 2.4);
            return true;
        default:
            return false;
    }
}

// ---- the can in hand ----

CanTap clickWithCan(const RoomFrame& f, RoomServices& s, WateringCan& can, Animals& animals, const Doors& doors) {
    App& a = f.app;
    // The back key puts the can away and is erased so no later handler reacts to it too.
    if (a.hit(Key::Back)) {
        can.canInHand = false;
        std::erase(a.keys, Key::Back);
        s.sfx(Sfx::Back);
        return {true};
    }
    if (!a.clicked) return {};
    const int x = pointerX(a), y = pointerY(a);
    // Taps above y 14 or at or below the bar are not taken, so the top strip and the bar keep
    // them.
    if (y < 14 || y >= f.barY) return {};
    // Taps on a door are left to the door.
    if (doorAt(f.game, doors, f.viewW, x, y, false) != 0) return {};
    const int hit = canTarget(f, animals);
    consumeTap(a);
    // A tap on nothing the can reaches puts the can away.
    if (hit < 0) {
        can.canInHand = false;
        s.sfx(Sfx::Back);
        return {true};
    }
    const size_t i = static_cast<size_t>(hit);
    core::Placed& p = *pieceHere(f.game, i);
    if (tips(p.id) && p.state == 1) {
        p.state = 0;
        s.sfx(Sfx::Bump, 1.2);
        s.storeGame();
    } else if (core::isGardenBed(p.id)) {
        // The bed's index goes back to the caller, which handles the bed's own tap.
        return {true, hit};
    } else {
        // The tap counts as taken whatever careClick returns.
        careClick(f, s, can, animals, i);
    }
    return {true};
}

// The front-most candidate under the pointer, first by its own box widened
// by 2 px at the sides and below, then also reaching above it; -1 for none.
int canTarget(const RoomFrame& f, Animals& animals) {
    const App& a = f.app;
    const core::Game& game = f.game;
    syncCritters(animals, game);
    const std::vector<core::Placed>& pieces = game.room();
    std::vector<size_t> order;
    for (size_t i = 0; i < pieces.size(); ++i)
        if (canCandidate(pieces[i])) order.push_back(i);
    // Highest y first, so the front-most piece wins; the stable sort keeps list order on equal y.
    std::stable_sort(order.begin(), order.end(), [&](size_t l, size_t r) { return pieces[l].y > pieces[r].y; });
    // Pass 0 tries every box widened 2 px each side and 2 below; only then does pass 1 also reach
    // 26 px above a bed or 16 above others. Example: a bed with box y 100, h 10 is hit in pass 1
    // from y 74 to 112.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i : order) {
            const Rect r = placedRect(pieces[i]);
            const int up = pass == 0 ? 0 : core::isGardenBed(pieces[i].id) ? 26 : 16;
            if (ui::inside(a, r.x - 2, r.y - up, r.w + 4, r.h + 2 + up)) return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace app
