// The tick driver: brings the simulation up to the game clock every frame and
// turns what changed into sounds, toasts, saves and the death screen.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/screens.h"
#include "core/clock.h"
#include "core/decor.h"
#include "core/delivery.h"
#include "core/family.h"
#include "core/farm.h"
#include "core/garden.h"
#include "core/game.h"
#include "core/heating.h"
#include "core/house.h"
#include "core/housepets.h"
#include "core/livestock.h"
#include "core/pantry.h"
#include "core/plants.h"
#include "core/rats.h"
#include "core/timemath.h"
#include "i18n/i18n.h"
#include "platform/log.h"
#include "sound/sound.h"
#include "store/store.h"

namespace app {

namespace {

using sound::Sfx;

SfxSink g_sfxSink = nullptr;
CatchUpStop g_stop = nullptr;

// What the pet was like before this frame's tick.
struct Before {
    core::Stage stage;
    bool needs;
    bool crying;
};

int dropsIn(const core::RoomXs& lists, const std::string& room) {
    auto it = lists.find(room);
    return it == lists.end() ? 0 : static_cast<int>(it->second.size());
}

void countDroppings(core::Game& g) {
    g.pet.roomRatDrops = dropsIn(g.ratDrop, g.petRoom);
    g.pet.roomPetPoops = dropsIn(g.petPoop, g.petRoom);
}

// What the whole house holds for the pet, kept until the ids of the house
// change: counting asks the catalogue about every piece, every frame.
struct HouseSummary {
    std::vector<std::string> ids;  // every piece's id, rooms in map order
    int companions = 0;
    int toys = 0;
    bool toilet = false;
};

HouseSummary g_house;

// Ids are short: two words from each end compare them without a call into
// the C library for every piece of the house.
bool sameId(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    if (n < 8 || n > 16) return a == b;
    uint64_t a0, a1, b0, b1;
    std::memcpy(&a0, a.data(), 8);
    std::memcpy(&b0, b.data(), 8);
    std::memcpy(&a1, a.data() + n - 8, 8);
    std::memcpy(&b1, b.data() + n - 8, 8);
    return a0 == b0 && a1 == b1;
}

bool sameIds(const core::Game& g, const std::vector<std::string>& ids) {
    std::size_t k = 0;
    for (const auto& [room, pieces] : g.house)
        for (const core::Placed& piece : pieces) {
            if (k >= ids.size() || !sameId(ids[k], piece.id)) return false;
            ++k;
        }
    return k == ids.size();
}

const HouseSummary& houseSummary(const core::Game& g) {
    if (sameIds(g, g_house.ids)) return g_house;
    HouseSummary& s = g_house;
    s.ids.clear();
    s.companions = s.toys = 0;
    s.toilet = false;
    for (const auto& [room, pieces] : g.house) {
        s.companions += core::companionsIn(pieces);
        s.toys += core::toysIn(pieces);
        for (const core::Placed& piece : pieces) {
            if (piece.id == "toilet") s.toilet = true;
            s.ids.push_back(piece.id);
        }
    }
    return s;
}

void fillSurroundings(core::Game& g) {
    core::Pet& p = g.pet;
    const HouseSummary& house = houseSummary(g);
    p.companions = house.companions;
    p.toys = house.toys;
    p.hasToilet = house.toilet;
    const core::RoomDef* row = core::findRoom(g.petRoom);
    p.outdoors = row && row->outdoor;
    p.worldSeed = g.seed;
    p.roomHeated = core::roomHeated(g, g.petRoom);
    p.roomFan = core::roomHasFan(g, g.petRoom);
    countDroppings(g);
}

// The whole-day replay of pet, pantry, farm and rats comes first, so that the
// pet lives through the days the program was closed in step with the house;
// then each of the world's clocks catches up from the time it stored. The
// time is read afresh for every rule, as the game clock may have moved on.
int advanceWorld(App& app, core::Game& g, int64_t until, TzCache& tz) {
    const auto now = [&] { return std::min(app.now(), until); };
    const core::OffsetFn tzAt = std::ref(tz);
    int born = core::catchUpRats(g, now(), tzAt, true);
    countDroppings(g);
    core::advance(g.pet, now(), tzAt);
    core::tickGarden(g, now(), tz(now()), true);
    core::tickCare(g, now(), tz(now()), true);
    core::tickPantry(g, now());
    core::clampParcels(g, now());
    core::tickRats(g, now());
    core::tickPets(g, now());
    born += core::tickFarm(g, now());
    return born;
}

// A long absence (or a clock that jumped by years) is lived through in
// slices of a month, so that a quit request is honoured between two; the
// world comes out the same whatever the slices. Once the days change
// nothing but the clocks, the rest goes in one step.
constexpr int64_t kSlice = 30 * 86400;

// Where the world still lives day by day from: the pet's own clock while it
// lives, and the day replay of the house (which carries the pantry and the
// farm along), passed on to where a day may change more than the clocks.
// A slice before it has nothing to live, however far back a save's times lie.
// Within a slice of the end (every frame but a catch-up's) nothing is asked.
int64_t livingFrom(const core::Game& g, int64_t end) {
    int64_t from = g.ratAt != 0 ? core::clampTime(g.ratAt) : end;
    if (!core::petAtRest(g)) from = std::min(from, core::clampTime(g.pet.lastTick));
    from = std::min(from, end);
    return end - from <= kSlice ? from : core::restsUntil(g, from, end, true);
}

// True when a barn animal's clock stands more than a slice before `meet`;
// a look at the clocks alone, as every frame asks.
bool barnsLag(const core::Game& g, int64_t meet) {
    for (const auto& [room, pieces] : g.house)
        for (const core::Placed& p : pieces)
            if (p.time2 != 0 && p.time2 < meet - kSlice && core::isLivestock(p.id)) return true;
    return false;
}

// Barns whose clocks lag behind the rest of the house live alone until the
// first rats' day of the catch-up (nothing else touches a barn): they are
// brought up to it in slices, from where they may still change, so that a
// quit request is honoured between two however far back their clocks lie.
// False when one was.
bool catchUpBarns(core::Game& g, int64_t end, int& born) {
    const int64_t meet = g.ratAt != 0 ? std::min(core::clampTime(g.ratAt), end) : end;
    // A dirt clock never set is set by the day replay, at its first day: the
    // barns wait for it.
    if (g.dirtAt == 0 || !barnsLag(g, meet)) return true;
    for (int64_t t = core::farmBusyFrom(g); t != 0 && t < meet - kSlice; t = core::farmBusyFrom(g)) {
        born += core::tickFarm(g, t + kSlice);
        if (g_stop && g_stop()) return false;
    }
    return true;
}

int catchUp(App& app, core::Game& g) {
    int born = 0;
    TzCache tz;
    const int64_t end = core::clampTime(app.now());
    if (!catchUpBarns(g, end, born)) return born;
    g.pet.lastTick = core::clampTime(g.pet.lastTick);
    for (int64_t t = g.pet.lastTick; g.pet.lastTick != 0;) {
        t = std::max(t, livingFrom(g, end)) + kSlice;
        if (t >= end) break;
        born += advanceWorld(app, g, t, tz);
        if (g_stop && g_stop()) return born;
        if (core::daysAtRest(g, true)) break;
    }
    return born + advanceWorld(app, g, INT64_MAX, tz);
}

void reportBirthInBarn(App& app) {
    playSfx(Sfx::Celebrate, 1.3, 0);
    app.say(i18n::T("farm.born"), 2.6);
    store::saveGame();
}

// Closes every screen above the bottom one and shows the death notice. The
// screens above are gone before anything draws again, and the frame's input
// is spent, so no screen can queue another change behind the notice.
void showDeathScreen(App& app, ScreenPtr death) {
    app.pending.clear();
    app.pops = 0;
    while (app.screens.size() > 1) app.screens.pop_back();
    app.screens.push_back(std::move(death));
    app.keys.clear();
    app.pressed = app.clicked = app.back = false;
    app.wheel = 0;
    app.text.clear();
    app.fadeRequest = true;
}

void reportDeath(App& app, core::Game& g) {
    const core::Grave grave = core::makeGrave(g.pet);
    const double age = core::ageDays(g.pet);
    g.grave.push_back(grave);
    g.hasPet = false;
    g.partner = core::Partner{};
    core::undress(g);
    store::saveGame();
    logline("INFO", "pet died: cause " + std::to_string(grave.cause) + ", score " + std::to_string(grave.score));
    playSfx(Sfx::Death, 1, 0);
    showDeathScreen(app, makeDeath(grave.name, grave.cause, grave.stageReached, grave.form, age, grave.score));
}

std::string kindText(const core::Look& look) {
    std::string kind = i18n::T(("species." + std::string(core::speciesId(look.species))).c_str());
    if (look.colour == 4) kind = std::string(i18n::T("rarity.rare")) + " " + kind;
    return kind;
}

void reportHatch(App& app, core::Game& g, bool newEntry) {
    const double baby = sound::voicePitch(1);
    playSfx(Sfx::Crack, 1, 0);
    playSfx(Sfx::Crack, 1.1, 0.25);
    playSfx(Sfx::Celebrate, 1, 0.5);
    playSfx(Sfx::Babble, baby, 1.4);
    playSfx(Sfx::Giggle, baby, 1.9);
    const std::string trait =
        i18n::T(("trait." + std::string(core::traitId(static_cast<int>(g.pet.trait)))).c_str());
    app.say(fmt(i18n::T("egg.hatched_kind"), g.pet.name.c_str(), kindText(g.pet.look).c_str(), trait.c_str()), 5);
    if (newEntry) playSfx(Sfx::Win, 1, 2.2);
    store::saveGame();
}

void reportGrowth(App& app, core::Game& g) {
    playSfx(Sfx::Success, 1, 0);
    playSfx(Sfx::Squeak, sound::voicePitch(static_cast<int>(g.pet.stage)), 0.5);
    app.say(fmt(i18n::T("msg.grown"), g.pet.name.c_str()), 3.5);
    store::saveGame();
}

void reportNeeds(App& app, const core::Game& g, const Before& before) {
    if (!before.needs && core::needsAttention(g.pet)) playSfx(Sfx::Alert, 1, 0);
    if (!before.crying && g.pet.crying) app.say(fmt(i18n::T("msg.crying"), g.pet.name.c_str()), 3);
}

}  // namespace

void setSfxSink(SfxSink sink) { g_sfxSink = sink; }

void setCatchUpStop(CatchUpStop stop) { g_stop = stop; }

void playSfx(Sfx effect, double pitch, double delay) {
    if (g_sfxSink)
        g_sfxSink(effect, pitch, delay);
    else
        sound::play(effect, pitch, delay);
}

void followClock(App& app) {
    const double wall = wallSeconds();  // one reading for both clocks
    core::followClock(store::game(), app.clockWatch, app.clockAt(wall), app.realAt(wall), app.tzOffset());
}

void tickPet(App& app) {
    core::Game& g = store::game();
    followClock(app);  // before any rule looks at its clock
    if (!g.hasPet) return;  // nothing of the world moves without a pet
    const Before before{g.pet.stage, core::needsAttention(g.pet), g.pet.crying};
    fillSurroundings(g);
    const int born = catchUp(app, g);
    if (born > 0) reportBirthInBarn(app);
    // Seen before this hatch? Asked before the hatch is counted, which puts
    // the look into the album.
    const bool newEntry = g.album.count(core::albumKey(g.pet.look)) == 0;
    // An egg that hatched and then grew or died within one catch-up still
    // counts as raised and enters the album.
    const bool hatched = core::countHatching(g, before.stage);
    if (g.pet.stage == core::Stage::Dead) {
        reportDeath(app, g);
        return;
    }
    if (hatched && g.pet.stage == core::Stage::Baby)
        reportHatch(app, g, newEntry);
    else if (g.pet.stage != before.stage)
        reportGrowth(app, g);
    reportNeeds(app, g, before);
}

}  // namespace app
