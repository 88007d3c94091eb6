// Taps on what grows: garden beds, berry bushes, fruit trees and forest tree
// spots. The garden rules decide; the room answers with sounds, toasts,
// particles and the pet coming over to look, and saves after every change.
#include "app/room/room_garden.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/room/room_activity.h"
#include "app/room/room_animals.h"
#include "app/room/room_can.h"
#include "app/room/room_forest.h"
#include "app/room/room_frame.h"
#include "app/room/room_lookups.h"
#include "app/room/room_particles.h"
#include "app/room/room_seeds.h"
#include "app/room/room_services.h"
#include "app/room/room_walk.h"
#include "app/ui.h"
#include "core/decor.h"
#include "core/game.h"
#include "core/garden.h"
#include "core/pantry.h"
#include "core/plants.h"
#include "core/skill.h"
#include "gfx/icons.h"
#include "i18n/i18n.h"
#include "platform/log.h"
#include "sound/sound.h"

namespace app {

namespace {

using sound::Sfx;

// The pet can come over: it is in the room shown, hatched and awake.
bool petHere(const core::Game& game) {
    // Reads the pet through the game rather than the frame, and tests only for the egg stage, not
    // whether the pet is alive.
    return game.petRoom == game.here && game.pet.stage != core::Stage::Egg && !game.pet.asleep;
}

// "ripe in 12 min" up to 59 minutes, then started hours.
std::string waitText(const std::string& name, int minutes) {
    // Below 60 minutes the wait is shown in minutes; from 60 on, hours rounded up, e.g. 60 gives
    // (60+59)/60 = 1 and 61 gives 2.
    if (minutes < 60) return fmt(i18n::T("plant.wait_m"), name.c_str(), minutes);
    return fmt(i18n::T("plant.wait_h"), name.c_str(), (minutes + 59) / 60);
}

std::string itemName(const std::string& item) { return i18n::T(("item." + item).c_str()); }

std::string cropName(const core::Placed& bed) {
    const core::CropDef* crop = core::findCrop(bed.text);
    // An unknown crop gives an empty name, so the wait and watering toasts still show, with a
    // blank where the name goes.
    return crop ? itemName(crop->product) : std::string();
}

}  // namespace

core::Placed* pieceHere(core::Game& game, size_t i) {
    std::vector<core::Placed>* pieces = shownPieces(game);
    // Null when the room shown has no piece list or i is past its end; callers that go on must
    // check it.
    return pieces && i < pieces->size() ? &(*pieces)[i] : nullptr;
}

void levelUp(const RoomFrame& f, RoomServices& s, const char* key, int level) {
    s.sfx(Sfx::Win);
    f.app.say(fmt(i18n::T(key), level), 3.0);
    // The star burst sits at a fixed point of the view rather than at the piece that gained the
    // level.
    s.burst(PartKind::Star, 8, 160, 44, 120, 20);
}

void openSeeds(SowingPanel& sowing, size_t i) {
    sowing.seedsOpen = true;
    // The choice and page are cleared so the panel opens fresh for this bed, not on another bed's
    // last pick.
    sowing.choice.clear();
    sowing.bed = i;
    sowing.page = 0;
}

// ---- beds ----

bool clickBed(const RoomFrame& f, RoomServices& s, SowingPanel& sowing, const WateringCan& can, Particles& fx,
              size_t i) {
    core::Game& game = f.game;
    const int64_t at = f.now;
    // The garden is brought up to the tap time first, so plotState reads the bed as it stands now.
    core::tickGarden(game, at, 0, false);
    core::Placed* bed = pieceHere(f.game, i);
    if (!bed || !core::isGardenBed(bed->id)) return false;
    const int state = core::plotState(*bed, at);
    const bool here = petHere(game);
    // An empty bed opens the seed panel and consumes the tap; false means the pet is not called
    // over.
    if (state == 0) {
        openSeeds(sowing, i);
        s.sfx(Sfx::Click);
        consumeTap(f.app);
        return false;
    }
    if (state == 3) return harvestBedHere(f, s, i, here);
    return waterBedHere(f, s, can, fx, i, state, here);
}

bool harvestBedHere(const RoomFrame& f, RoomServices& s, size_t i, bool here) {
    core::Game& game = f.game;
    core::Placed& bed = *pieceHere(f.game, i);
    const core::CropDef* crop = core::findCrop(bed.text);
    const std::string product = crop ? crop->product : "";
    // Storage is checked before harvesting, so a full pantry leaves the ripe crop in the bed
    // instead of losing it.
    if (core::storageFreeFor(game, product) < 1) {
        s.sfx(Sfx::Buzz);
        f.app.say(i18n::T("pantry.full"), 3.0);
        return false;
    }
    const core::GardenResult r = core::harvestBed(game, bed, f.now);
    if (r.failed) {
        s.sfx(Sfx::BadNews);
        f.app.say(i18n::T("garden.spoiled"), 2.0);
        s.burst(PartKind::Puff, 5, bed.x, bed.y - 6, 30, 8);
    } else {
        s.sfx(Sfx::Pickup);
        s.sfx(Sfx::Coin, 1.3, 0.12);
        f.app.say(fmt(i18n::T("garden.harvest"), r.count, itemName(product).c_str()), 2.0);
        s.burst(PartKind::Star, 5, bed.x, bed.y - 10, 30, 22);
    }
    if (r.levelUp) levelUp(f, s, "garden.level", core::skillLevel(game.gardenXp));
    s.storeGame();
    // True for a spoiled harvest too: the pet comes to look whenever it is here and the harvest
    // went ahead.
    return here;
}

// A growing bed: a moist one only tells its waiting time unless the can is
// in hand; a dry one is watered from the can straight away.
bool waterBedHere(const RoomFrame& f, RoomServices& s, const WateringCan& can, Particles& fx, size_t i, int state,
                  bool here) {
    core::Game& game = f.game;
    core::Placed& bed = *pieceHere(f.game, i);
    const std::string name = cropName(bed);
    // State 1 is a moist bed: without the can in hand the tap only tells the wait, and nothing is
    // watered.
    if (state == 1 && !can.canInHand) {
        s.sfx(Sfx::Tick, 1.3);
        f.app.say(waitText(name, core::plotMinutesLeft(bed)), 2.0);
        return false;
    }
    core::GardenResult r;
    switch (core::waterBedFromCan(game, bed, f.now, &r)) {
        case 0:
            s.sfx(Sfx::Sprinkle);
            for (int k = 0; k < 8; ++k)
                addParticle(fx, {bed.x - 16 + 4.5 * k, bed.y - 22.0, 0, 30, 0.5, 0.5, PartKind::Droplet});
            f.app.say(fmt(i18n::T("can.watered"), game.canWater, 10) + " " + waitText(name, core::plotMinutesLeft(bed)),
                      2.2);
            if (r.levelUp) levelUp(f, s, "garden.level", core::skillLevel(game.gardenXp));
            s.storeGame();
            // The pet comes over only when the bed was dry (state 2); watering a moist bed with
            // the can in hand calls no one.
            return state == 2 && here;
        case 1:
            s.sfx(Sfx::Denied);
            f.app.say(i18n::T("can.none"), 2.4);
            break;
        case 2:
            s.sfx(Sfx::Denied);
            f.app.say(i18n::T("can.empty"), 2.4);
            break;
        case 3:
            s.sfx(Sfx::Tick, 1.4);
            f.app.say(i18n::T("can.moist"), 1.4);
            break;
        default:
            break;
    }
    return false;
}

// ---- bushes and fruit trees ----

bool clickBush(const RoomFrame& f, RoomServices& s, GardenLife& garden, Animals& animals, Particles& fx, size_t i) {
    core::Game& game = f.game;
    syncCritters(animals, game);
    // The wobble and the poke timer are set before the row lookup, so even a piece with no bush
    // row wobbles.
    if (i < animals.crits.size()) animals.crits[i].wobble = 1;
    garden.pokeIdx = static_cast<int>(i);
    garden.pokeT = s.clock() + 3;
    core::Placed* plant = pieceHere(f.game, i);
    const core::BushDef* row = plant ? core::findBush(plant->id) : nullptr;
    if (!row) return false;
    // Storage is checked only for a ripe bush, so a tap on an unripe one still reaches harvestBush
    // and tells its wait.
    if (core::bushRipe(*plant) && core::storageFreeFor(game, row->fruit) < 1) {
        s.sfx(Sfx::Buzz);
        f.app.say(i18n::T("pantry.full"), 3.0);
        return false;
    }
    const bool here = petHere(game);
    const core::GardenResult r = core::harvestBush(game, *plant, f.now);
    const std::string name = i18n::T(("decor." + plant->id).c_str());
    if (r.code != 0) {
        s.sfx(Sfx::Tick, 1.3);
        // Minutes left are goal minus progress rounded up, e.g. 4.2 gives 5; anything at or below
        // 0 is shown as 1.
        const int m = static_cast<int>(std::ceil(plant->goal - plant->progress));
        f.app.say(waitText(name, std::max(m, 1)), 2.4);
        return false;
    }
    if (r.worms) {
        s.sfx(Sfx::BadNews);
        f.app.say(fmt(i18n::T("garden.worm"), name.c_str()), 3.0);
        garden.wormPiece = static_cast<int>(i);
        garden.wormUntil = s.clock() + 2.5;
        logline("INFO", fmt("worm in %s, harvest lost", plant->id.c_str()));
    } else {
        s.sfx(Sfx::Pickup);
        s.sfx(Sfx::Coin, 1.3, 0.12);
        f.app.say(fmt(i18n::T("garden.harvest"), r.count, itemName(row->fruit).c_str()), 2.0);
        // At most four fruit icons fly whatever the count, 8 pixels apart, every other one 6
        // pixels higher.
        for (int j = 0; j < std::min(r.count, 4); ++j)
            fx.flyIcons.push_back({gfx::itemIcon(row->fruit), plant->x - 12.0 + 8 * j,
                                     plant->y - 30.0 - 6 * (j % 2), 1.1});
        s.burst(PartKind::Star, 5, plant->x, plant->y - 18, 22, 20);
    }
    if (r.levelUp) levelUp(f, s, "garden.level", core::skillLevel(game.gardenXp));
    s.storeGame();
    // A worm-eaten harvest never calls the pet over.
    return !r.worms && here;
}

// ---- ripe plants under the pointer ----

int ripeAt(const RoomFrame& f) {
    const core::Game& game = f.game;
    const std::vector<core::Placed>& pieces = game.room();
    const int64_t at = f.now;
    std::vector<size_t> order;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const core::Placed& p = pieces[i];
        const bool bed = core::isGardenBed(p.id);
        if ((bed && core::plotState(p, at) == 3) || (!bed && core::isBush(p.id) && core::bushRipe(p)))
            order.push_back(i);
    }
    // Front-most first; equal rows keep the room's order.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t l, size_t r) { return pieces[l].y > pieces[r].y; });
    // Pass 0 tries only the plant's own box; pass 1 grows each box upward, 24 for a bed and 16 for
    // a bush, so a drawn crop still counts only when no box holds the pointer.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i : order) {
            const core::Placed& p = pieces[i];
            const core::DecorDef* def = core::findDecor(p.id);
            if (!def) continue;
            const int e = pass == 0 ? 0 : core::isGardenBed(p.id) ? 24 : 16;
            if (ui::inside(f.app, p.x - def->width / 2, p.y - def->height - e, def->width, def->height + e))
                return static_cast<int>(i);
        }
    }
    return -1;
}

bool clickTreeSpot(const RoomFrame& f, RoomServices& s, GardenLife& garden, Forest& forest, SowingPanel& sowing,
                   const PetWalk& walk, size_t i) {
    garden.pokeIdx = static_cast<int>(i);
    garden.pokeT = s.clock() + 3;
    // While a felling is still being shown, taps on tree spots are ignored.
    if (forest.fellActive) return false;
    core::Placed* spot = pieceHere(f.game, i);
    if (!spot) return false;
    if (spot->text.empty()) {
        openSeeds(sowing, i);
        s.sfx(Sfx::Click);
        consumeTap(f.app);
        return false;
    }
    const core::WoodDef* wood = core::findWood(spot->text);
    if (!core::treeGrown(*spot) || !wood) {
        s.sfx(Sfx::Tick, 1.3);
        const int m = static_cast<int>(std::ceil(spot->goal - spot->progress));
        f.app.say(waitText(i18n::T(("forest." + spot->text).c_str()), std::max(m, 1)), 2.4);
        return false;
    }
    // The wood row is the index of wood in the table woodTable returns.
    return fellTree(f, s, garden, forest, walk, *spot, static_cast<int>(wood - core::woodTable(nullptr)));
}

// The logs go into the inventory at once; the felling that follows is only
// a show, so leaving the room early loses nothing.
bool fellTree(const RoomFrame& f, RoomServices& s, GardenLife& garden, Forest& forest, const PetWalk& walk,
              core::Placed& spot, int woodRow) {
    core::Game& game = f.game;
    const int stage = static_cast<int>(f.pet.stage);
    // The pet swings the axe only when it is in this room, awake, not sick and its stage value is
    // from 3 to 5; otherwise the tree falls on its own.
    forest.fellByPet = game.petRoom == game.here && !f.pet.asleep && stage >= 3 && stage <= 5 && !f.pet.sick;
    // Felled by the pet, the tree falls away from it: to the right when the spot is right of the
    // pet; otherwise the side is set by whether spot.x is at most 159.
    forest.fellDir = forest.fellByPet ? (spot.x > walk.petX ? 1 : -1) : (spot.x <= 159 ? 1 : -1);
    forest.fellActive = true;
    forest.fellWood = woodRow;
    forest.fellX = spot.x;
    forest.fellY = spot.y;
    forest.fellLog = core::woodTable(nullptr)[woodRow].log;
    forest.fellTime = 0;
    garden.pokeT = 0;
    // The tree name is kept before chopTree is given the spot, so the log line reports the tree
    // that was felled.
    const std::string tree = spot.text;
    forest.fellLogs = core::chopTree(game, spot);
    // Saved right after chopTree, before the felling show has played.
    s.storeGame();
    logline("INFO", "tree felled: " + tree + ", " + std::to_string(forest.fellLogs) + " logs");
    return forest.fellByPet;
}

void petTakesAxe(const core::Game& game, const Forest& forest, PetWalk& walk, Activity& activity, Animals& animals,
                 PartnerHome& partner) {
    stopTrick(game, animals, activity, partner);
    activity.act = Act::None;
    walk.facingLeft = forest.fellDir < 0;
    // The pet is put 14 pixels on the side opposite the fall, e.g. fellX 200 with dir 1 gives petX
    // 186, facing right; setting targetX too keeps it from walking off.
    walk.petX = walk.targetX = forest.fellX - 14 * forest.fellDir;
}

}  // namespace app
