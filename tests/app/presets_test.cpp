// The start-up presets: switch values against the game they produce, bad
// values, and one run of the real program that opens the room on a grown pet.
#include "app/presets.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>
#include <string>

#include "app/switches.h"
#include "core/auction.h"
#include "core/chest.h"
#include "core/clothes.h"
#include "core/decor.h"
#include "core/family.h"
#include "core/furnish.h"
#include "core/garden.h"
#include "core/items.h"
#include "core/livestock.h"
#include "core/pantry.h"
#include "core/recipes.h"
#include "core/save.h"
#include "support/child.h"
#include "support/tempdir.h"

using app::sw::PresetRun;
using app::sw::Values;

namespace {

// Each helper hands this value to the preset run as its clock, so every timestamp a preset writes
// can be checked exactly as kNow plus or minus a fixed number of seconds.
constexpr int64_t kNow = 1781000000;  // game clock; the wall clock plays no part

// A fresh player's game, as the store makes it.
core::Game starter() {
    // The 99 passed here is the same number the chest test hands to chestNewDay. Each test builds
    // its own starter game, so no case inherits another's changes.
    core::Game g;
    core::giveStarterKit(g, 99);
    return g;
}

// What one preset run reports back: saves counts calls to the save hook, and fridgeIdx is copied
// from the run once applyPresets returns.
struct Ran {
    int saves = 0;
    int fridgeIdx = -1;
};

// Runs the presets against g at kNow with a one-hour zone offset, and swaps the save hook for a
// counter so a test can tell which switches ask for a save.
Ran runPresets(core::Game& g, const Values& v) {
    PresetRun run{g, v};
    run.gameNow = kNow;
    run.tz = 3600;
    Ran r;
    // The lambda holds r by reference. That is sound only because applyPresets finishes before r
    // is returned by value.
    run.save = [&r] { ++r.saves; };
    app::sw::applyPresets(run);
    r.fridgeIdx = run.fridgeIdx;
    return r;
}

// A room that does not exist counts as zero pieces. Because g is const, the lookup goes through
// find.
int countIn(const core::Game& g, const std::string& room, const std::string& id) {
    auto it = g.house.find(room);
    if (it == g.house.end()) return 0;
    int n = 0;
    // The comparison adds 1 for each matching piece and 0 otherwise.
    for (const core::Placed& p : it->second) n += p.id == id;
    return n;
}

// Returns a pointer into the room's vector, or nullptr when the room or id is missing. The pointer
// stays valid only until that vector grows or shrinks.
const core::Placed* first(const core::Game& g, const std::string& room, const std::string& id) {
    auto it = g.house.find(room);
    if (it == g.house.end()) return nullptr;
    for (const core::Placed& p : it->second)
        if (p.id == id) return &p;
    return nullptr;
}

}  // namespace

// Each row pairs a PET value with the stage and age in days it should produce. Teen is 4 days, so
// ageSec is 345600 and born is kNow - 345600. The condition values sick, dirty, hungry and poop
// all build on a teen; thirsty and crying build on a baby.
TEST(PetPreset, StagesAndTheirFields) {
    struct Case {
        const char* value;
        core::Stage stage;
        double days;
    };
    const Case cases[] = {
        {"baby", core::Stage::Baby, 0.2},   {"child", core::Stage::Child, 1.5}, {"teen", core::Stage::Teen, 4},
        {"adult", core::Stage::Adult, 8},   {"senior", core::Stage::Senior, 16}, {"sick", core::Stage::Teen, 4},
        {"dirty", core::Stage::Teen, 4},    {"hungry", core::Stage::Teen, 4},   {"poop", core::Stage::Teen, 4},
        {"thirsty", core::Stage::Baby, 0.2}, {"crying", core::Stage::Baby, 0.2},
    };
    // A fresh starter game for each value, so every stage is laid from the same state.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        core::Game g = starter();
        Ran r = runPresets(g, {{"PET", c.value}});
        // A single PET switch asks for exactly one save.
        EXPECT_EQ(r.saves, 1);
        ASSERT_TRUE(g.hasPet);
        EXPECT_EQ(g.pet.name, "Testi");
        EXPECT_EQ(g.pet.stage, c.stage);
        EXPECT_DOUBLE_EQ(g.pet.ageSec, c.days * 86400);
        EXPECT_EQ(g.pet.lastTick, kNow);
        // The cast truncates toward zero, but every row's day count is a whole number of seconds;
        // for example 0.2 days is 17280 seconds.
        EXPECT_EQ(g.pet.born, kNow - static_cast<int64_t>(c.days * 86400));
        EXPECT_FALSE(g.pet.asleep);
        EXPECT_TRUE(g.pet.lightOn);
        // An egg simulated past its first minutes has its look rolled.
        EXPECT_NE(g.pet.look.vary, 0u);
    }
    // This second part reuses one game, so each value is applied on top of the pet the previous
    // run left. Each check looks only at the field that value is expected to set.
    core::Game g = starter();
    runPresets(g, {{"PET", "adult"}});
    EXPECT_EQ(g.pet.form, 1);
    runPresets(g, {{"PET", "sick"}});
    EXPECT_TRUE(g.pet.sick);
    EXPECT_EQ(g.pet.dosesNeeded, 1);
    runPresets(g, {{"PET", "dirty"}});
    EXPECT_EQ(g.pet.hygiene, 10);
    runPresets(g, {{"PET", "hungry"}});
    EXPECT_EQ(g.pet.satiety, 10);
    runPresets(g, {{"PET", "poop"}});
    EXPECT_EQ(g.pet.poops, 3);
    runPresets(g, {{"PET", "thirsty"}});
    EXPECT_EQ(g.pet.hydration, 10);
    runPresets(g, {{"PET", "crying"}});
    EXPECT_TRUE(g.pet.crying);
}

// NAME is applied together with PET. The look is captured before the adult run so the test can
// prove that run kept the same pet.
TEST(PetPreset, KeepsOrLaysThePet) {
    core::Game g = starter();
    runPresets(g, {{"PET", "teen"}, {"NAME", "Mimi"}});
    const core::Look look = g.pet.look;
    EXPECT_EQ(g.pet.name, "Mimi");
    // "adult" keeps the pet it finds; "egg" lays a new one.
    runPresets(g, {{"PET", "adult"}});
    EXPECT_EQ(g.pet.name, "Mimi");
    EXPECT_EQ(g.pet.look, look);
    EXPECT_EQ(g.pet.stage, core::Stage::Adult);
    runPresets(g, {{"PET", "egg"}});
    EXPECT_EQ(g.pet.name, "Testi");
    EXPECT_EQ(g.pet.stage, core::Stage::Egg);
    EXPECT_EQ(g.pet.laid, kNow);
    // The name switch counts even when empty.
    runPresets(g, {{"PET", "egg"}, {"NAME", ""}});
    EXPECT_EQ(g.pet.name, "");
    // Any other word keeps the pet as it is, only waking it.
    runPresets(g, {{"PET", "adult"}});
    // The pet is put to sleep by hand so the test can see that an unknown PET word still wakes it.
    g.pet.asleep = true;
    runPresets(g, {{"PET", "dragonish"}});
    EXPECT_EQ(g.pet.stage, core::Stage::Adult);
    EXPECT_FALSE(g.pet.asleep);
}

// The pet a switch lays is the same at any hour: checks that read its kind,
// character or favourite food give the same verdict on every run.
TEST(PetPreset, LaysTheSamePetAtAnyHour) {
    // The reference pet is laid at kNow. The loop lays it again 1 second, 1 hour 17 seconds, and
    // 40 days 5 seconds later, and expects the same look, trait and favourite food, while lastTick
    // follows each run's own clock.
    core::Game first = starter();
    runPresets(first, {{"PET", "adult"}});
    for (int64_t later : {int64_t{1}, int64_t{3600} + 17, int64_t{86400} * 40 + 5}) {
        SCOPED_TRACE(later);
        core::Game g = starter();
        // The PresetRun is built directly because runPresets always pins gameNow to kNow.
        PresetRun run{g, {{"PET", "adult"}}};
        run.gameNow = kNow + later;
        run.tz = 3600;
        run.save = [] {};
        app::sw::applyPresets(run);
        EXPECT_EQ(g.pet.look, first.pet.look);
        EXPECT_EQ(g.pet.trait, first.pet.trait);
        EXPECT_EQ(g.pet.favorite, first.pet.favorite);
        EXPECT_EQ(g.pet.lastTick, kNow + later);
    }
}

// KIND takes colon-separated fields in the order species, colour, pattern, variant, trait, gender,
// as the dragon case shows. A bare species keeps the current colour, and the test expects colour 9
// to come out as 4.
TEST(PetPreset, KindAndAlbum) {
    core::Game g = starter();
    runPresets(g, {{"PET", "adult"}});
    const core::Look before = g.pet.look;
    runPresets(g, {{"KIND", "kitten"}});
    EXPECT_EQ(g.pet.look.species, 2);
    EXPECT_EQ(g.pet.look.colour, before.colour);
    runPresets(g, {{"KIND", "kitten:9"}});
    EXPECT_EQ(g.pet.look.colour, 4);
    // The tidy dragon's look also gets its album key recorded, which is checked just after.
    runPresets(g, {{"KIND", "dragon:4:2:1:tidy:female"}});
    EXPECT_EQ(g.pet.look.species, 3);
    EXPECT_EQ(g.pet.look.pattern, 2);
    EXPECT_EQ(g.pet.look.variant, 1);
    EXPECT_EQ(g.pet.trait, core::Trait::Tidy);
    EXPECT_EQ(g.pet.look.gender, 1);
    EXPECT_EQ(g.album.count(core::albumKey(g.pet.look)), 1u);
    // For the unicorn line the test expects: the species stays 3, colour -7 becomes 0, pattern "x"
    // becomes 0, variant 99 becomes 2, an unknown trait keeps Tidy, and "male" sets gender 0.
    runPresets(g, {{"KIND", "unicorn:-7:x:99:grumpy:male"}});
    EXPECT_EQ(g.pet.look.species, 3);
    EXPECT_EQ(g.pet.look.colour, 0);
    EXPECT_EQ(g.pet.look.pattern, 0);
    EXPECT_EQ(g.pet.look.variant, 2);
    EXPECT_EQ(g.pet.trait, core::Trait::Tidy);
    EXPECT_EQ(g.pet.look.gender, 0);

    // ALBUM "half" fills 13 album keys, including the bear with colour 1. "all" fills 25.
    core::Game half = starter();
    runPresets(half, {{"ALBUM", "half"}});
    EXPECT_EQ(half.album.size(), 13u);
    core::Look bear1;
    bear1.species = 1;
    bear1.colour = 1;
    EXPECT_EQ(half.album.count(core::albumKey(bear1)), 1u);
    core::Game all = starter();
    runPresets(all, {{"ALBUM", "all"}});
    EXPECT_EQ(all.album.size(), 25u);
}

// Both CHEST values place today's chest one second before kNow, at x 70, y 140.
TEST(PossessionPresets, ChestParcelAndGoldChest) {
    for (const char* wish : {"broken", "open"}) {
        SCOPED_TRACE(wish);
        core::Game g = starter();
        runPresets(g, {{"CHEST", wish}});
        EXPECT_EQ(g.chest.at, kNow - 1);
        EXPECT_EQ(g.chest.x, 70);
        EXPECT_EQ(g.chest.y, 140);
        // Today's chest, and opened it does what the value asks for.
        core::ChestState today;
        // Today's chest is computed with the same clock, zone offset and 99 that the run and the
        // starter used, so the day numbers must agree.
        core::chestNewDay(today, kNow, 3600, 99);
        EXPECT_EQ(g.chest.day, today.day);
        EXPECT_TRUE(core::chestVisible(g.chest, kNow));
        for (bool trumpet : {false, true}) {
            // Each open works on a copy, so g.chest stays closed for the second trumpet case. With
            // or without the trumpet, loot is broken only for "broken", and decor is empty exactly
            // when the loot is broken.
            core::ChestState opened = g.chest;
            const core::ChestLoot loot = core::chestOpen(opened, g.seed, trumpet);
            EXPECT_EQ(loot.broken, std::string(wish) == "broken");
            EXPECT_EQ(loot.decor.empty(), loot.broken);
        }
    }
    // Both switches go in one run. The parcel is due 3 seconds after kNow and holds 3 apples and a
    // swing; GOLDCHEST adds one to the count the starter had.
    core::Game g = starter();
    const int gold = g.goldchest;
    runPresets(g, {{"PARCEL", "1"}, {"GOLDCHEST", "1"}});
    ASSERT_EQ(g.parcel.size(), 1u);
    EXPECT_EQ(g.parcel[0].arriveAt, kNow + 3);
    EXPECT_EQ(g.parcel[0].items.at("apple"), 3);
    EXPECT_EQ(g.parcel[0].decor.at("swing"), 1);
    EXPECT_EQ(g.parcel[0].x, 170);
    EXPECT_EQ(g.goldchest, gold + 1);
}

// AUCTION places one computer desk in the living room, three own lots, and two bids, and gives
// coins and auction points of at least the amounts checked.
TEST(PossessionPresets, AuctionOnlyOnce) {
    core::Game g = starter();
    runPresets(g, {{"AUCTION", "1"}});
    EXPECT_EQ(countIn(g, "living", "computer_desk"), 1);
    ASSERT_EQ(g.auctionLot.size(), 3u);
    // The first own lot is compared field by field; it started 30 minutes before kNow and ends 25
    // minutes after.
    EXPECT_EQ(g.auctionLot[0], (core::AuctionLot{"apple_pie", 0, 3, kNow - 1800, kNow + 1500, 20, 64, 12345}));
    EXPECT_EQ(g.auctionLot[2].finalPrice, 0);
    ASSERT_EQ(g.auctionBid.size(), 2u);
    // The first bid mirrors the fourth market lot at kNow and offers one coin over its current
    // price. The last bid is a chandelier at 230.
    const core::MarketLot fourth = core::auctionMarket(g, kNow)[3];
    EXPECT_EQ(g.auctionBid[0], (core::AuctionBid{fourth.id, fourth.item, fourth.type, fourth.count, fourth.end,
                                                 fourth.finalPrice, core::marketState(fourth, kNow).price + 1, false}));
    EXPECT_EQ(g.auctionBid.back().item, "chandelier");
    EXPECT_EQ(g.auctionBid.back().amount, 230);
    EXPECT_GE(g.coins, 2000);
    EXPECT_GE(g.auctionXp, 400);
    // Again: no second desk, lot or bid; still saved.
    Ran r = runPresets(g, {{"AUCTION", "1"}});
    EXPECT_EQ(r.saves, 1);
    EXPECT_EQ(countIn(g, "living", "computer_desk"), 1);
    EXPECT_EQ(g.auctionLot.size(), 3u);
}

// STOCK sets every item, decor and cloth count to the parsed number. The test expects "abc" and
// "-5" to give 0, and a number too long for any integer to give kItemCap.
TEST(PossessionPresets, StockSetsEveryCatalogueCount) {
    struct Case {
        const char* value;
        int count;
    };
    for (Case c : {Case{"0", 0}, Case{"7", 7}, Case{"abc", 0}, Case{"-5", 0},
                   Case{"99999999999999999999999", core::kItemCap}}) {
        SCOPED_TRACE(c.value);
        core::Game g = starter();
        runPresets(g, {{"STOCK", c.value}});
        int n = 0;
        const core::ItemDef* items = core::itemTable(&n);
        // Every entry of each catalogue table is checked. The scarf@1 key is checked too, though
        // it is not in the cloth table's ids.
        for (int i = 0; i < n; ++i) ASSERT_EQ(g.inv.at(items[i].id), c.count) << items[i].id;
        const core::DecorDef* decor = core::decorTable(&n);
        for (int i = 0; i < n; ++i) ASSERT_EQ(g.decor.at(decor[i].id), c.count) << decor[i].id;
        const core::ClothDef* cloth = core::clothTable(&n);
        for (int i = 0; i < n; ++i) ASSERT_EQ(g.wardrobe.at(cloth[i].id), c.count) << cloth[i].id;
        EXPECT_EQ(g.wardrobe.at("scarf@1"), c.count);
    }
}

TEST(PossessionPresets, EffectsAndJuice) {
    core::Game g = starter();
    runPresets(g, {{"EFFECTS", "1"}});
    // Each buff ends 18000 seconds (five hours) before the previous one: from kNow + 172200 for
    // the first down to kNow + 64200 for the seventh.
    const int64_t ahead[] = {172200, 154200, 136200, 118200, 100200, 82200, 64200};
    for (int i = 0; i < core::kBuffCount; ++i) EXPECT_EQ(g.pet.buff[i], kNow + ahead[i]);
    EXPECT_EQ(g.pet.garlicUntil, kNow + 3600);
    EXPECT_EQ(g.pet.sitterUntil, kNow + 28800);
    EXPECT_EQ(g.singleUntil, kNow + 172800);
    // Apples are counted before JUICE runs. The test expects six more afterwards, along with a
    // two-day energy buff, a five-hour fun buff, and at least 200 coins.
    const int apples = core::countOf(g.inv, "apple");
    runPresets(g, {{"JUICE", "1"}});
    EXPECT_EQ(g.pet.buff[core::BuffEnergy], kNow + 172800);
    EXPECT_EQ(g.pet.buff[core::BuffFun], kNow + 18000);
    EXPECT_EQ(core::countOf(g.inv, "apple"), apples + 6);
    EXPECT_GE(g.coins, 200);
}

TEST(PossessionPresets, FamilyWearAndSleepNeedAPet) {
    core::Game none = starter();
    // Without a pet, FAMILY, WEAR and ASLEEP leave the whole game equal to this copy and ask for
    // no save.
    const core::Game before = none;
    Ran r = runPresets(none, {{"FAMILY", "egg"}, {"WEAR", "winter"}, {"ASLEEP", "1"}});
    EXPECT_EQ(r.saves, 0);
    EXPECT_EQ(none, before);

    core::Game g = starter();
    // PET is given here so the later FAMILY, WEAR and ASLEEP runs have a pet to act on. The
    // partner moved in a minute before kNow and last dated ten minutes before it.
    runPresets(g, {{"PET", "adult"}, {"FAMILY", "partner"}});
    EXPECT_TRUE(g.partner.present);
    EXPECT_EQ(g.partner.dates, 3);
    EXPECT_EQ(g.partner.movedIn, kNow - 60);
    EXPECT_EQ(g.partner.lastDate, kNow - 600);

    // An egg with ROOM set puts the nest in that room at x 84. Its parents read "<pet> &
    // <partner>", and the partner's lastDate is reset to -1.
    runPresets(g, {{"FAMILY", "egg"}, {"ROOM", "bedroom"}});
    EXPECT_TRUE(g.nest.present);
    EXPECT_EQ(g.nest.room, "bedroom");
    EXPECT_EQ(g.nest.x, 84);
    EXPECT_EQ(g.nest.laid, kNow);
    EXPECT_EQ(g.nest.parents, g.pet.name + " & " + g.partner.name);
    EXPECT_EQ(g.partner.lastDate, -1);

    // BOOK is expected to clear the partner back to a default Partner, set generation 1, and
    // append exactly two ancestors: Mama, wearing the pet's look, and Papa, cause 7, born 1728000
    // seconds (20 days) before kNow.
    const size_t family = g.family.size();
    runPresets(g, {{"FAMILY", "book"}});
    EXPECT_FALSE(g.partner.present);
    EXPECT_EQ(g.partner, core::Partner{});
    EXPECT_EQ(g.generation, 1);
    ASSERT_EQ(g.family.size(), family + 2);
    EXPECT_EQ(g.family[family].name, "Mama");
    EXPECT_EQ(g.family[family].look, g.pet.look);
    EXPECT_EQ(g.family[family + 1].name, "Papa");
    EXPECT_EQ(g.family[family + 1].cause, 7);
    EXPECT_EQ(g.family[family + 1].born, kNow - 1728000);

    // The "winter" outfit puts a wool hat on the head slot and winter boots on the feet.
    runPresets(g, {{"WEAR", "winter"}});
    EXPECT_EQ(g.pet.wear[static_cast<int>(core::Slot::Head)], "hat_wool");
    EXPECT_EQ(g.pet.wear[static_cast<int>(core::Slot::Feet)], "boots_winter");
    // Ids that are no clothes land in the wardrobe but are not worn; empty pieces are skipped.
    runPresets(g, {{"WEAR", "crown,,rock"}});
    // crown replaces the wool hat on the head, and the empty piece between the commas adds no
    // empty id to the wardrobe.
    EXPECT_EQ(g.pet.wear[static_cast<int>(core::Slot::Head)], "crown");
    EXPECT_EQ(g.wardrobe.count(""), 0u);
    // ASLEEP is expected to set both asleep and napping, with energy at 40.
    runPresets(g, {{"ASLEEP", "1"}});
    EXPECT_TRUE(g.pet.asleep);
    EXPECT_TRUE(g.pet.napping);
    EXPECT_EQ(g.pet.energy, 40);
}

TEST(PossessionPresets, SkillPointsAndWhichSwitchesSave) {
    core::Game g = starter();
    // One run sets three skill point totals, gives 20 maple logs, and moves both the player and
    // the pet to the garden.
    Ran r = runPresets(g, {{"COOK", "900"}, {"TAILOR", "900"}, {"CARPENTRY", "900"}, {"ROOM", "garden"}});
    EXPECT_EQ(g.cookXp, 900);
    EXPECT_EQ(g.tailorXp, 900);
    EXPECT_EQ(g.carpentryXp, 900);
    EXPECT_EQ(core::countOf(g.inv, "log_maple"), 20);
    EXPECT_EQ(g.here, "garden");
    EXPECT_EQ(g.petRoom, "garden");
    // The loom's points and the start room only change the game in memory.
    EXPECT_EQ(r.saves, 2);
    // Neither BEAVER "live" nor an oversized TAILOR value asks for a save. The oversized tailor
    // value still leaves positive points.
    EXPECT_EQ(runPresets(g, {{"BEAVER", "live"}}).saves, 0);
    EXPECT_EQ(runPresets(g, {{"TAILOR", "99999999999999"}}).saves, 0);
    EXPECT_GT(g.tailorXp, 0);
}

// DECOR "all" replaces the living room with the default room plus ten pieces, so the hand-placed
// piano is gone. The player is moved to the living room, the toybox stands at x 290, and the
// placed-decor map ends up empty.
TEST(HousePresets, DecorFurnishesTheLivingRoom) {
    core::Game g = starter();
    g.here = "garden";
    g.house["living"].push_back(core::Placed{"piano", 10, 146, false, 0, "", 0, 0, 0, 0, 0, "", 0});
    runPresets(g, {{"DECOR", "all"}});
    EXPECT_EQ(g.here, "living");
    EXPECT_EQ(g.house["living"].size(), core::defaultRoom().size() + 10);
    EXPECT_EQ(countIn(g, "living", "piano"), 0);
    EXPECT_EQ(first(g, "living", "toybox")->x, 290);
    EXPECT_EQ(g.decor.at("tv"), 1);
    EXPECT_TRUE(g.placed.empty());

    // "huge" gives the third decor entry 12345 + 2000 pieces, marks the aquarium as placed, and
    // leaves 4 + 1234567 apples.
    core::Game huge = starter();
    runPresets(huge, {{"DECOR", "huge"}});
    int n = 0;
    const core::DecorDef* decor = core::decorTable(&n);
    EXPECT_EQ(huge.decor.at(decor[2].id), 12345 + 2000);
    EXPECT_EQ(huge.placed.count("aquarium"), 1u);
    EXPECT_EQ(core::countOf(huge.inv, "apple"), 4 + 1234567);
}

// Beds are gathered across the five growing rooms in this order. The first three are expected to
// hold the three mixed states: 30% grown and started a minute before kNow, 75% grown and due an
// hour after, and fully grown with random 0.99.
TEST(HousePresets, GardenMixedAndTheStartCrop) {
    core::Game g = starter();
    runPresets(g, {{"GARDEN", "mixed"}});
    std::vector<const core::Placed*> beds;
    for (const char* room : {"garden", "field", "acre", "orchard", "berry_garden"})
        for (const core::Placed& p : g.house[room])
            if (core::isGardenBed(p.id)) beds.push_back(&p);
    ASSERT_GE(beds.size(), 3u);
    int n = 0;
    const core::CropDef* crops = core::cropTable(&n);
    EXPECT_EQ(beds[0]->text, crops[0].id);
    EXPECT_DOUBLE_EQ(beds[0]->progress, 0.3 * beds[0]->goal);
    EXPECT_EQ(beds[0]->time1, kNow - 60);
    EXPECT_DOUBLE_EQ(beds[1]->progress, 0.75 * beds[1]->goal);
    EXPECT_EQ(beds[1]->time1, kNow + 3600);
    EXPECT_DOUBLE_EQ(beds[2]->progress, beds[2]->goal);
    EXPECT_EQ(beds[2]->random, 0.99);
    // Nine of the first crop's product land in the inventory.
    EXPECT_EQ(core::countOf(g.inv, crops[0].product), 9);

    // An unknown GARDEN_FROM and a missing one both fall back to the first crop. The empty string
    // stands for leaving the key out, because *from is false for it.
    for (const char* from : {"nothing_such", ""}) {
        core::Game h = starter();
        Values v{{"GARDEN", "ripe"}};
        if (*from) v["GARDEN_FROM"] = from;
        runPresets(h, v);
        // beds[0] still points into g, which is not touched again. Its id finds the matching bed
        // in h, since both games start from the same starter.
        EXPECT_EQ(first(h, "garden", beds[0]->id)->text, crops[0].id);
    }
    core::Game h = starter();
    // Naming the second crop plants it as a sprout at 10% of its goal.
    runPresets(h, {{"GARDEN", "sprout"}, {"GARDEN_FROM", crops[1].id}});
    const core::Placed* bed = nullptr;
    for (const core::Placed& p : h.house["garden"])
        if (core::isGardenBed(p.id) && !bed) bed = &p;
    ASSERT_NE(bed, nullptr);
    EXPECT_EQ(bed->text, crops[1].id);
    EXPECT_DOUBLE_EQ(bed->progress, 0.1 * bed->goal);
}

// An unknown ROOM leaves the player in the living room. The single tv lands at x 60, y 150, and
// the run saves once.
TEST(HousePresets, PlaceSpreadsPiecesInTheStartRoom) {
    core::Game g = starter();
    const size_t living = g.house["living"].size();
    Ran r = runPresets(g, {{"PLACE", "tv"}, {"ROOM", "no_such_room"}});
    EXPECT_EQ(g.here, "living");
    ASSERT_EQ(g.house["living"].size(), living + 1);
    EXPECT_EQ(g.house["living"].back().x, 60);
    EXPECT_EQ(g.house["living"].back().y, 150);
    EXPECT_EQ(r.saves, 1);

    // Ids that are not decor, and the empty piece, place nothing. The run still saves once.
    r = runPresets(g, {{"PLACE", "rock,,spaceship"}});
    EXPECT_EQ(r.saves, 1);
    EXPECT_EQ(g.house["living"].size(), living + 1);

    // The three real pieces in the bedroom sit 100 apart, at x 60, 160 and 260. The bogus id is
    // skipped without leaving a gap in the spacing.
    runPresets(g, {{"PLACE", "tv,bogus,lamp,sofa"}, {"ROOM", "bedroom"}});
    const auto& bed = g.house["bedroom"];
    ASSERT_GE(bed.size(), 3u);
    EXPECT_EQ(bed[bed.size() - 3].x, 60);
    EXPECT_EQ(bed[bed.size() - 2].x, 160);
    EXPECT_EQ(bed[bed.size() - 1].x, 260);
}

// Applying NEWSTUFF twice still leaves one vitrine and one snowglobe in the living room, and the
// padded kitchen chair flipped. SHELF then adds a second snowglobe.
TEST(HousePresets, NewStuffAndShelfAndFridge) {
    core::Game g = starter();
    runPresets(g, {{"NEWSTUFF", "1"}});
    runPresets(g, {{"NEWSTUFF", "1"}});
    EXPECT_EQ(countIn(g, "living", "vitrine"), 1);
    EXPECT_EQ(countIn(g, "living", "snowglobe"), 1);
    EXPECT_TRUE(first(g, "kitchen", "chair_padded")->flip);
    EXPECT_GE(g.carpentryXp, 97020);
    runPresets(g, {{"SHELF", "1"}});
    EXPECT_EQ(countIn(g, "living", "snowglobe"), 2);

    core::Game f = starter();
    // "freezer:3" places one freezer at level 3, or at the freezer's highest level if that is
    // lower. fridgeIdx is its index in the kitchen's vector.
    Ran r = runPresets(f, {{"FRIDGE", "freezer:3"}});
    EXPECT_EQ(countIn(f, "kitchen", "freezer"), 1);
    EXPECT_EQ(first(f, "kitchen", "freezer")->level, std::min(3, core::maxUpgradeLevel("freezer")));
    ASSERT_GE(r.fridgeIdx, 0);
    EXPECT_EQ(f.house["kitchen"][static_cast<size_t>(r.fridgeIdx)].id, "freezer");
    // A plain "freezer" adds a second freezer, and the loop after it expects every freezer in the
    // kitchen to be at level 0.
    runPresets(f, {{"FRIDGE", "freezer"}});
    EXPECT_EQ(countIn(f, "kitchen", "freezer"), 2);
    for (const core::Placed& p : f.house["kitchen"])
        if (p.id == "freezer") {
            EXPECT_EQ(p.level, 0);
        }
    // The numeric form is only tried when the kitchen has a fridge. The test expects 25 to stop at
    // the fridge's highest level.
    if (countIn(f, "kitchen", "fridge") > 0) {
        runPresets(f, {{"FRIDGE", "25"}});
        EXPECT_EQ(first(f, "kitchen", "fridge")->level, core::maxUpgradeLevel("fridge"));
    }
    EXPECT_GE(f.coins, 5000);
}

TEST(WorldPresets, MineFoxBeaverDirtBasketRatsSpoil) {
    core::Game g = starter();
    // The mine's dig count and mode come as "count:mode". The test expects "fed" to give moleFed
    // 3, "free" to stop the count at 14 with three storage cabinets in the vault, and "work" to
    // set moleFed 7 with the work started six hours before kNow.
    runPresets(g, {{"MINE", "6:fed"}});
    EXPECT_EQ(g.mine, 6);
    EXPECT_EQ(g.moleFed, 3);
    runPresets(g, {{"MINE", "20:free"}});
    EXPECT_EQ(g.mine, 14);
    EXPECT_EQ(countIn(g, "mine_vault", "storage_cabinet"), 3);
    runPresets(g, {{"MINE", "3:work"}});
    EXPECT_EQ(g.moleFed, 7);
    EXPECT_EQ(g.mineWork, kNow - 21600);
    // left=300 puts the work start 86100 seconds before kNow. An overflowing left value puts it at
    // kNow.
    runPresets(g, {{"MINE", "2:left=300"}});
    EXPECT_EQ(g.mineWork, kNow + 300 - 86400);
    runPresets(g, {{"MINE", "2:left=99999999999999999999"}});
    EXPECT_EQ(g.mineWork, kNow);

    // Five switches in one run. FOX 0 gives foxTaken 1. DIRT 99 puts six dirt spots 40 apart, from
    // x 50 to 250. RATS 7 gives three rats, drops at 120, 190 and 260, and two traps. SPOIL 6
    // spoils 2 milk and 1 lettuce. BASKET 30 leaves every basket at level 24.
    runPresets(g, {{"FOX", "0"}, {"DIRT", "99"}, {"BASKET", "30"}, {"RATS", "7"}, {"SPOIL", "6"}});
    EXPECT_EQ(g.foxTaken, 1);
    EXPECT_EQ(g.barnDirt["barn_hens"], (std::vector<int>{50, 90, 130, 170, 210, 250}));
    EXPECT_EQ(g.rats, 3);
    EXPECT_EQ(g.ratDrop["living"], (std::vector<int>{120, 190, 260}));
    EXPECT_EQ(countIn(g, "living", "rat_trap"), 2);
    EXPECT_EQ(first(g, "living", "rat_trap")->state, 1);
    EXPECT_EQ(g.ratNews[0], 2);
    EXPECT_EQ(g.spoil["milk"], 2);
    EXPECT_EQ(g.spoil["lettuce"], 1);
    EXPECT_EQ(g.spoiledSince, kNow);
    for (const auto& [room, pieces] : g.house)
        for (const core::Placed& p : pieces)
            if (p.id == "basket") {
                EXPECT_EQ(p.level, 24);
            }
    // Traps already set stay as they are.
    runPresets(g, {{"RATS", "1"}});
    EXPECT_EQ(countIn(g, "living", "rat_trap"), 2);

    // BEAVER 2 sets beaverTaken 2. When the forest has a tree spot, it is expected to be at state
    // 2 with no text.
    runPresets(g, {{"BEAVER", "2"}});
    EXPECT_EQ(g.beaverTaken, 2);
    if (const core::Placed* spot = first(g, "forest", "tree_spot")) {
        EXPECT_EQ(spot->state, 2);
        EXPECT_TRUE(spot->text.empty());
    }
}

TEST(WorldPresets, FarmStocksEveryBarn) {
    core::Game g = starter();
    // FARM fills the hen, cow and goat barns, puts hay in the cow trough at half its capacity, and
    // gives nine hay.
    runPresets(g, {{"FARM", "1"}});
    // Five hens beside any there were, the roosters they need, two chicks.
    EXPECT_GE(core::herdSize(g, "barn_hens", "chicken"), 5 + 2);
    EXPECT_EQ(core::herdSize(g, "barn_hens", "rooster"), core::roostersNeeded(5));
    EXPECT_EQ(countIn(g, "barn_cows", "cow"), 3);
    EXPECT_EQ(countIn(g, "barn_goats", "billy_goat"), 2);
    EXPECT_EQ(countIn(g, "barn_goats", "barn_lantern"), 1);
    const core::Placed* trough = first(g, "barn_cows", "trough");
    ASSERT_NE(trough, nullptr);
    EXPECT_EQ(trough->text, "hay");
    EXPECT_EQ(trough->state, core::troughCap(*trough) / 2);
    const auto& cows = g.house["barn_cows"];
    // The three cows are staged differently. The first holds a finished product due an hour after
    // kNow. The second has a time one minute before kNow. The third's state is kNow in minutes
    // less one day: 29683333 - 1440 = 29681893.
    EXPECT_EQ(cows[0].time1, kNow + 3600);
    EXPECT_DOUBLE_EQ(cows[0].progress, cows[0].goal);
    EXPECT_EQ(cows[1].time1, kNow - 60);
    EXPECT_EQ(cows[2].state, static_cast<int>(kNow / 60 - 1440));
    EXPECT_DOUBLE_EQ(cows[2].progress, 0);  // young: even index but no product
    // The hen barn ends with seven drops.
    EXPECT_EQ(g.drop["barn_hens"].size(), 7u);
    EXPECT_EQ(core::countOf(g.inv, "hay"), 9);

    // With seven hens already no adult hen is added.
    core::Game full = starter();
    // Seven hens are placed by hand first. With "nofeed" the run then adds only the two chicks and
    // gives no hay.
    for (int i = 0; i < 7; ++i) full.house["barn_hens"].push_back(core::Placed{"chicken", 50 + 20 * i, 146, false, 0, "", 0, 0, 0, 0, 0, "", 0});
    const int hens = core::herdSize(full, "barn_hens", "chicken");
    runPresets(full, {{"FARM", "nofeed"}});
    EXPECT_EQ(core::herdSize(full, "barn_hens", "chicken"), hens + 2);
    EXPECT_EQ(core::countOf(full.inv, "hay"), 0);
}

TEST(WorldPresets, CarePlantsOverdueOrDead) {
    core::Game g = starter();
    g.house["living"].push_back(core::Placed{"aquarium", 100, 146, false, 0, "", 0, 0, 0, 0, 0, "", 0});
    // CARE sets the aquarium's time1 an hour back and time2 to kNow rounded down to the hour:
    // 1781000000 - 800 = 1780999200.
    runPresets(g, {{"CARE", "1"}});
    const core::Placed* aq = first(g, "living", "aquarium");
    EXPECT_EQ(aq->time1, kNow - 3600);
    EXPECT_EQ(aq->time2, kNow - kNow % 3600);
    EXPECT_EQ(aq->random, 0);
    // "dead" sets random to 1 and time1 to three days (259200 seconds) before kNow.
    runPresets(g, {{"CARE", "dead"}});
    EXPECT_EQ(aq->random, 1.0);
    EXPECT_EQ(aq->time1, kNow - 259200);
}

// Every switch with values nobody means: nothing crashes, nothing runs away.
TEST(Presets, BadValuesAreHarmless) {
    // The list has 34 switch names, and each of them gets the same bad value. Each bad value is
    // run twice: once on a bare starter game, and once after an adult pet is laid, so the switches
    // that need a pet act too.
    int count = 0;
    const char* const* names = app::sw::presetNames(&count);
    EXPECT_EQ(count, 34);
    const std::string huge(5000, '9');
    for (const std::string& bad : std::vector<std::string>{"", "garbage", "-99999999999999999999", "99999999999999999999", " 12:::",
                                  huge, std::string("\xff\xfe", 2)}) {
        core::Game g = starter();
        Values all;
        for (int i = 0; i < count; ++i) all[names[i]] = bad;
        runPresets(g, all);
        core::Game h = starter();
        runPresets(h, {{"PET", "adult"}});
        runPresets(h, all);
        // After the bad values, no count may go negative, the mine must stay between 0 and 14, and
        // cook points may not be negative.
        for (const auto& [id, n] : h.inv) ASSERT_GE(n, 0) << id;
        for (const auto& [id, n] : h.spoil) ASSERT_GE(n, 0) << id;
        EXPECT_GE(h.mine, 0);
        EXPECT_LE(h.mine, 14);
        EXPECT_GE(h.cookXp, 0);
    }
}

TEST(Presets, PantrySwitchOpensOnTheChosenFridge) {
    app::App a(kNow);
    // fridgeTestIdx lives at namespace level, so the test sets it before each call and puts it
    // back to -1 at the end, where other tests expect it. With -1 the first call leaves one
    // screen; with 3 a second screen, named pantry, is pushed.
    app::sw::fridgeTestIdx = -1;
    app::sw::pushScreens(a, "pantry");
    ASSERT_EQ(a.screens.size(), 1u);
    app::sw::fridgeTestIdx = 3;
    app::sw::pushScreens(a, "pantry");
    ASSERT_EQ(a.screens.size(), 2u);
    EXPECT_STREQ(a.screens.back()->name(), "pantry");
    app::sw::fridgeTestIdx = -1;
}

namespace {

// A canvas shot of the real program: 32-bit BMP rows, read back top-down.
struct Shot {
    // px holds w*h pixels row by row from the top, already turned upright.
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    // at does no bounds check; the callers stay inside the 640-wide shot.
    uint32_t at(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
};

// Reads the standard BMP header: pixel data offset at byte 10, width at 18, height at 22. A
// missing, short or non-BM file gives a Shot with width 0, so the tests' width asserts fail
// instead of reading bytes that are not there.
Shot readShot(const std::string& path) {
    Shot s;
    const std::string b = testsupport::readAll(path);
    if (b.size() < 54 || b.compare(0, 2, "BM") != 0) return s;
    // Assembles four bytes little-endian. The top byte is widened to uint32_t first, so a value of
    // 0x80 or more does not shift into the sign bit of int.
    auto le32 = [&](size_t o) {
        return static_cast<int32_t>(uint8_t(b[o]) | uint8_t(b[o + 1]) << 8 | uint8_t(b[o + 2]) << 16 |
                                    uint32_t(uint8_t(b[o + 3])) << 24);
    };
    const int32_t off = le32(10), h = le32(22);
    s.w = le32(18);
    s.h = h < 0 ? -h : h;
    // Each pixel takes 4 bytes. A 640 by 480 shot, for example, needs off + 1,228,800 bytes, or
    // the empty Shot is returned.
    if (s.w <= 0 || b.size() < static_cast<size_t>(off) + 4ull * s.w * s.h) return Shot{};
    s.px.resize(static_cast<size_t>(s.w) * s.h);
    for (int y = 0; y < s.h; ++y) {
        // A negative height means rows are stored top-down. Otherwise they run bottom-up, so with
        // h = 3, y 0 reads stored row 2.
        const int row = h < 0 ? y : s.h - 1 - y;
        for (int x = 0; x < s.w; ++x) {
            const size_t o = static_cast<size_t>(off) + 4ull * (static_cast<size_t>(row) * s.w + x);
            s.px[static_cast<size_t>(y) * s.w + x] = static_cast<uint32_t>(le32(o));
        }
    }
    return s;
}

// Runs the game once in `dir` with the room on screen and returns its shot.
Shot roomShot(const std::string& dir, const std::map<std::string, std::string>& extra) {
    testsupport::ChildSpec spec;
    // Runs the built program with its data and home inside dir, SDL's dummy video and audio
    // drivers, sound muted, the room screen open, and the shot written into dir.
    spec.args = {KT_EXE};
    spec.env = {{"XDG_DATA_HOME", dir + "/data"}, {"HOME", dir},           {"SDL_VIDEODRIVER", "dummy"},
                {"SDL_AUDIODRIVER", "dummy"},     {"KATUFTLET_MUTE", "1"}, {"KATUFTLET_SCREEN", "room"},
                {"KATUFTLET_SHOT", dir + "/shot.bmp"}, {"KATUFTLET_SHOT_AT", "0.3"}};
    // extra may override any of the base variables.
    for (const auto& [k, v] : extra) spec.env[k] = v;
    spec.cwd = dir;
    // The old shot is removed first, so a run that writes nothing cannot hand back the picture
    // from an earlier run in the same directory.
    std::remove((dir + "/shot.bmp").c_str());
    testsupport::ChildResult r = testsupport::runChild(spec);
    // A non-zero exit shows the child's stderr, but the shot is still read.
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return readShot(dir + "/shot.bmp");
}

// Pixels that differ in the middle of the floor, where the pet stands.
int petPixels(const Shot& a, const Shot& b) {
    // The area spans logical x 140 to 180 and y 110 to 148, doubled into device pixels: 80 by 76,
    // or 6080 pixels, of which more than 400 must differ.
    int n = 0;
    for (int y = 2 * 110; y < 2 * 148; ++y)
        for (int x = 2 * 140; x < 2 * 180; ++x) n += a.at(x, y) != b.at(x, y);
    return n;
}

}  // namespace

TEST(PresetsProgram, RoomOpensOnTheGrownPet) {
    // Separate temp dirs keep the pet-less save apart from the one the preset writes.
    const std::string empty = testsupport::makeTempDir("nopet");
    const std::string grown = testsupport::makeTempDir("pet");
    const Shot without = roomShot(empty, {});
    const Shot with = roomShot(grown, {{"KATUFTLET_PET", "adult"}});
    ASSERT_EQ(with.w, 640);
    ASSERT_EQ(without.w, 640);
    // The pet stands on the floor; the empty room shows bare boards there.
    EXPECT_GT(petPixels(with, without), 400);
    // The preset wrote the save: the next start without it still has the pet.
    const Shot again = roomShot(grown, {});
    ASSERT_EQ(again.w, 640);
    EXPECT_GT(petPixels(again, without), 400);
    // The log lies under XDG_DATA_HOME, which points at grown's data folder.
    const std::string log = testsupport::readAll(grown + "/data/kaTuftlet/kaTuftlet.log");
    EXPECT_NE(log.find("[INFO] exit"), std::string::npos);
}

TEST(Presets, EmptyValuesCountAsUnsetExceptTheName) {
    const std::map<std::string, std::string> env = {
        {"KATUFTLET_PET", ""}, {"KATUFTLET_NAME", ""}, {"KATUFTLET_FOX", "3"}, {"KATUFTLET_SCREEN", "room"}};
    // The lookup returns nullptr for names not in the map. The c_str pointers stay valid because
    // env outlives readSwitches.
    const app::sw::Switches all = app::sw::readSwitches([&env](const char* name) -> const char* {
        auto it = env.find(name);
        return it == env.end() ? nullptr : it->second.c_str();
    });
    // The values come back without their KATUFTLET_ prefix. SCREEN is not a preset, an empty PET
    // counts as unset, and an empty NAME is kept.
    const Values v = app::sw::presetValues(all);
    EXPECT_EQ(v.count("SCREEN"), 0u);
    EXPECT_EQ(v.count("PET"), 0u);
    ASSERT_EQ(v.count("NAME"), 1u);
    EXPECT_EQ(v.at("NAME"), "");
    EXPECT_EQ(v.at("FOX"), "3");
}

namespace {

// The rubble of the vault at a place, in device pixels of a shot.
bool rubbleAt(const Shot& s, int x, int y) {
    // Earth is dark brown; the vault's stone wall is a light grey, warm
    // only in the lamp's light.
    const uint32_t p = s.at(2 * x, 2 * y);
    // In a 32-bit BMP pixel read little-endian, bits 16 to 23 hold red and bits 0 to 7 hold blue.
    // 0x604020 has red 96 and blue 32, a difference of 64, so it counts as rubble. 0xA0A0A0 fails
    // because its red is 160.
    const int r = static_cast<int>((p >> 16) & 0xff);
    return r < 130 && r - static_cast<int>(p & 0xff) > 20;
}

}  // namespace

TEST(PresetsProgram, MineShowsTheVaultAtItsDigState) {
    const std::string dir = testsupport::makeTempDir("mine");
    // Every run lays an adult pet and starts in the vault. Only the MINE value changes between
    // runs.
    const std::map<std::string, std::string> base = {{"KATUFTLET_PET", "adult"}, {"KATUFTLET_ROOM", "mine_vault"}};
    auto with = [&](const char* mine) {
        std::map<std::string, std::string> env = base;
        env["KATUFTLET_MINE"] = mine;
        return roomShot(dir, env);
    };
    // All three runs share one dir. roomShot deletes the previous shot before each run, so each
    // picture belongs to its own run.
    const Shot fresh = with("0");
    const Shot dug = with("12");
    const Shot free = with("20:free");
    ASSERT_EQ(fresh.w, 640);
    // The heap stands high on the first day, low after twelve dig days, and
    // a free vault shows none.
    EXPECT_TRUE(rubbleAt(fresh, 100, 100));
    EXPECT_FALSE(rubbleAt(dug, 100, 100));
    EXPECT_TRUE(rubbleAt(dug, 20, 115));
    EXPECT_FALSE(rubbleAt(free, 20, 115));
}
