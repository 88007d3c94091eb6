// The start-up presets of the game record. Each one is a small function over
// the game and the run's clocks, so a table test can drive them without a
// process; only applyPresets(App&, ...) touches the store.
#include "app/presets.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "app/switches.h"
#include "core/auction.h"
#include "core/chest.h"
#include "core/clothes.h"
#include "core/decor.h"
#include "core/family.h"
#include "core/furnish.h"
#include "core/garden.h"
#include "core/livestock.h"
#include "core/farm.h"
#include "core/pantry.h"
#include "core/pet.h"
#include "core/plants.h"
#include "core/quests.h"
#include "core/recipes.h"
#include "core/skill.h"
#include "store/store.h"

namespace app::sw {

int fridgeTestIdx = -1;

namespace {

using core::Game;
using core::Placed;


// Tells whether the switch was given at all, even with an empty value.
bool has(const Values& v, const char* key) { return v.count(key) != 0; }

// Returns the switch's value, or an empty string when it was not given, so a caller that must tell
// those two apart checks has first.
std::string get(const Values& v, const char* key) {
    auto it = v.find(key);
    return it == v.end() ? std::string() : it->second;
}

// The leading integer, clamped; a huge or garbage value never overflows.
int num(const std::string& s, int64_t lo, int64_t hi) {
    // The clamp is done in 64 bits before narrowing to int, so "99999999999" with hi 13 gives 13.
    return static_cast<int>(std::clamp<int64_t>(leadingInt64(s), lo, hi));
}

// The largest int, used as the upper clamp for counts such as FOX and BEAVER.
constexpr int64_t kIntMax = 2147483647;

// The moment the pet switch rolls its egg's look at.
constexpr int64_t kLookRolledAt = 1700000000;

// A piece with only its id and position set.
Placed piece(const std::string& id, int x, int y) {
    // Every other field keeps the default Placed has.
    Placed p;
    p.id = id;
    p.x = x;
    p.y = y;
    return p;
}

// operator[] creates an empty room when the name is new, so put and the presets can add rooms the
// save did not have.
std::vector<Placed>& roomOf(Game& g, const std::string& room) { return g.house[room]; }

void put(Game& g, const std::string& room, const char* id, int x, int y) {
    roomOf(g, room).push_back(piece(id, x, y));
}

// Uses find rather than roomOf, so asking about an unknown room does not create it.
bool stands(const Game& g, const std::string& room, const std::string& id) {
    auto it = g.house.find(room);
    if (it == g.house.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(), [&](const Placed& p) { return p.id == id; });
}

// Empty fields are kept: "a,,b" gives three parts, "" gives one empty part, and a trailing
// separator gives a trailing empty part, so the result always holds at least one element.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::size_t from = 0;
    while (true) {
        std::size_t at = s.find(sep, from);
        out.push_back(s.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return out;
}

// A room named by the room switch, when that names one of the catalogue.
std::optional<std::string> switchRoom(const Values& v) {
    // A missing or unknown ROOM value gives nullopt, and each caller picks its own default room.
    if (!has(v, "ROOM")) return std::nullopt;
    std::string r = get(v, "ROOM");
    if (!core::findRoom(r)) return std::nullopt;
    return r;
}

// ---- pet ----

struct PetRow {
    // The PET switch value that selects this row.
    const char* value;
    // The age in days the pet is set to; agePet turns it into seconds.
    double days;
    // The stage is forced after ageing, so it follows the row and not the age; each need row poses
    // a teen or a baby.
    core::Stage stage;
};

// The need rows (sick, dirty, hungry, poop, thirsty, crying) pose a pet of fixed age and stage,
// and setPetExtras then adds the need itself.
constexpr PetRow kPetRows[] = {
    {"baby", 0.2, core::Stage::Baby},   {"child", 1.5, core::Stage::Child}, {"teen", 4, core::Stage::Teen},
    {"adult", 8, core::Stage::Adult},   {"senior", 16, core::Stage::Senior}, {"sick", 4, core::Stage::Teen},
    {"dirty", 4, core::Stage::Teen},    {"hungry", 4, core::Stage::Teen},   {"poop", 4, core::Stage::Teen},
    {"thirsty", 0.2, core::Stage::Baby}, {"crying", 0.2, core::Stage::Baby},
};

void agePet(core::Pet& pet, double days, int64_t now, int tz) {
    // An egg is first hatched-through its first minutes so its look is rolled.
    if (pet.stage == core::Stage::Egg) core::advance(pet, pet.laid + 180, tz);
    // With 1.5 days, ageSec is 129600 and born is now - 129600; lastTick = now means no time has
    // passed since then.
    pet.ageSec = days * 86400;
    pet.lastTick = now;
    pet.born = now - static_cast<int64_t>(days * 86400);
}

// Only the value that matches changes anything; "baby", "child", "teen" and "senior" add nothing
// here.
void setPetExtras(core::Pet& pet, const std::string& v) {
    if (v == "adult") pet.form = 1;
    if (v == "sick") {
        pet.sick = true;
        pet.dosesNeeded = 1;
    }
    if (v == "dirty") pet.hygiene = 10;
    if (v == "hungry") pet.satiety = 10;
    if (v == "poop") pet.poops = 3;
    if (v == "thirsty") pet.hydration = 10;
    if (v == "crying") {
        pet.crying = true;
        // The cry starts with no time run on it.
        pet.crySec = 0;
    }
}

// ---- possessions and the porch ----

// The chest's loot follows from the game seed and the day, so the wish is met
// by taking the first seed whose chest today breaks, or holds a decor piece.
// The whole world rolls from that seed from then on.
void applyChest(Game& g, const std::string& v, int64_t now, int tz) {
    // Any value other than "broken" asks for an unbroken chest that holds a decor piece.
    const bool wantBroken = v == "broken";
    // Seeds 1 to 999 are tried in order; if none fits, g.seed and g.chest keep their old values
    // and only the lines after the loop take effect.
    for (uint64_t s = 1; s <= 999; ++s) {
        core::ChestState rolled;
        core::chestNewDay(rolled, now, tz, s);
        // Opening is tried on a copy, so the chest that gets stored is today's unopened roll.
        core::ChestState opened = rolled;
        const core::ChestLoot loot = core::chestOpen(opened, s, false);
        if (loot.broken == wantBroken && (wantBroken || !loot.decor.empty())) {
            g.seed = s;
            g.chest = rolled;
            break;
        }
    }
    // The chest's time and position are set whether or not a seed matched.
    g.chest.at = now - 1;
    g.chest.x = 70;
    g.chest.y = 140;
}

void applyKind(Game& g, const std::string& v) {
    // The fields are species, colour, pattern, variant, trait and gender, in that order; any
    // trailing fields can be left off.
    std::vector<std::string> f = split(v, ':');
    core::Pet& pet = g.pet;
    for (int i = 0; i <= 4; ++i)
        if (f[0] == core::speciesId(i)) pet.look.species = i;
    // Colour, pattern and variant are clamped to 0..4, 0..3 and 0..2, so a colour of "7" becomes
    // 4.
    if (f.size() > 1) pet.look.colour = num(f[1], 0, 4);
    if (f.size() > 2) pet.look.pattern = num(f[2], 0, 3);
    if (f.size() > 3) pet.look.variant = num(f[3], 0, 2);
    if (f.size() > 4)
        for (int t = 0; t <= 7; ++t)
            if (f[4] == core::traitId(t)) pet.trait = static_cast<core::Trait>(t);
    // Any sixth field other than "female" sets gender 0.
    if (f.size() > 5) pet.look.gender = f[5] == "female" ? 1 : 0;
    // fillAlbum runs with the new look already in place.
    core::fillAlbum(g);
}

void applyAlbum(Game& g, const std::string& v) {
    for (int s = 0; s <= 4; ++s)
        for (int c = 0; c <= 4; ++c) {
            // "all" inserts all 25 species and colour pairs; any other value inserts only the
            // pairs with an even sum, 13 of them (0:0, 0:2, 1:1 ...).
            if (v != "all" && (s + c) % 2 != 0) continue;
            // The other look fields keep their defaults, so the keys differ only by species and
            // colour.
            core::Look look;
            look.species = s;
            look.colour = c;
            g.album.insert(core::albumKey(look));
        }
}

void applyParcel(Game& g, int64_t now) {
    // Appends one parcel holding apple and swing entries, its first field three seconds after the
    // run's clock.
    g.parcel.push_back(core::Parcel{now + 3, {{"apple", 3}}, {{"swing", 1}}, 170});
}

void applyAuction(Game& g, int64_t now) {
    // The desk is added only when the living room lacks one, so a rerun does not stack desks.
    if (!stands(g, "living", "computer_desk")) put(g, "living", "computer_desk", 236, 146);
    // Lots or bids already present leave the auction alone, which keeps a rerun from doubling
    // them; the coins and xp below are skipped in that case too.
    if (!g.auctionLot.empty() || !g.auctionBid.empty()) return;
    // Three lots: one still running for 1500 s, and two that ended 100 s and 60 s ago.
    addTestLot(g, "apple_pie", 0, 3, now - 1800, now + 1500, 20, 64, 12345);
    addTestLot(g, "scarf", 2, 1, now - 7300, now - 100, 20, 41, 222);
    addTestLot(g, "lamp", 1, 1, now - 7300, now - 60, 30, 0, 333);
    // Takes entry 3 of the market list and bids one coin above its current market price.
    const core::MarketLot lot = core::auctionMarket(g, now)[3];
    g.auctionBid.push_back(core::AuctionBid{lot.id, lot.item, lot.type, lot.count, lot.end, lot.finalPrice,
                                            core::marketPrice(g, lot, now) + 1, false});
    // A second bid, on lot id 77, which ended 30 s ago.
    g.auctionBid.push_back(core::AuctionBid{77, "chandelier", 1, 1, now - 30, 200, 230, false});
    // max keeps a richer save's coins and xp instead of lowering them.
    g.coins = std::max(g.coins, 2000);
    g.auctionXp = std::max(g.auctionXp, 400);
}

void applyStock(Game& g, const std::string& v) {
    // One count is applied to every item, decor and cloth, clamped to 0..kItemCap, so "0" empties
    // them all.
    const int n = num(v, 0, core::kItemCap);
    int count = 0;
    const core::ItemDef* items = core::itemTable(&count);
    // This is assignment, not addItem, so the count replaces what the save held.
    for (int i = 0; i < count; ++i) g.inv[items[i].id] = n;
    const core::DecorDef* decor = core::decorTable(&count);
    for (int i = 0; i < count; ++i) g.decor[decor[i].id] = n;
    const core::ClothDef* cloth = core::clothTable(&count);
    for (int i = 0; i < count; ++i) g.wardrobe[cloth[i].id] = n;
    // Tailor products whose id holds '@' are stocked as well as the cloth table's rows.
    for (const core::Recipe& r : core::tailorRecipes())
        if (std::string(r.product).find('@') != std::string::npos) g.wardrobe[r.product] = n;
}

void applyEffects(Game& g, int64_t now) {
    // Juices in need order, 18000 s apart, so every bar of the effects list differs.
    constexpr int64_t kAhead[core::kBuffCount] = {172200, 154200, 136200, 118200, 100200, 82200, 64200};
    // Each buff ends kAhead[i] seconds after now; for example, buff 0 ends at now + 172200, 47 h
    // 50 min ahead.
    for (int i = 0; i < core::kBuffCount; ++i) g.pet.buff[i] = now + kAhead[i];
    // Garlic lasts one hour, the sitter eight hours, and the single state 48 hours.
    g.pet.garlicUntil = now + 3600;
    g.pet.sitterUntil = now + 28800;
    g.singleUntil = now + 172800;
}

void applyJuice(Game& g, int64_t now) {
    // Energy lasts 48 hours and fun lasts five hours, so the two endings are far apart.
    g.pet.buff[core::BuffEnergy] = now + 172800;
    g.pet.buff[core::BuffFun] = now + 18000;
    g.coins = std::max(g.coins, 200);
    core::addItem(g.inv, "apple", 6);
    core::addItem(g.inv, "carrot", 4);
}

core::Grave parentGrave(const char* name, uint64_t seed, const core::Look& look, int64_t now) {
    // The parent was born 20 days (1728000 s) before now and died an hour ago.
    const int64_t born = now - 1728000;
    // makeGrave builds from a fresh egg whose seed differs per parent; born, died, cause, stage
    // and look are then overwritten.
    core::Grave gr = core::makeGrave(core::newEgg(name, born, seed));
    gr.born = born;
    gr.died = now - 3600;
    gr.cause = 7;
    gr.stageReached = 4;
    gr.look = look;
    return gr;
}

void applyFamily(Game& g, const std::string& v, const Values& values, int64_t now) {
    // The suitor is made from the pet's own look, with the fixed numbers passed through as they
    // are.
    g.partner = core::makeSuitor(g.pet.look, 0.4, 0.3, 0.6, 0.7);
    g.partner.dates = 3;
    g.partner.lastDate = now - 600;
    // The partner moved in a minute ago, after the last date ten minutes ago.
    g.partner.movedIn = now - 60;
    if (v == "egg") {
        g.nest = core::layNestEgg(g.pet.look, g.pet.trait, g.partner.look, 0.3, 0.2, 0.6, 0.4, 0.1);
        g.nest.laid = now;
        // The egg goes to the ROOM switch's room when that is valid, else to the current room.
        g.nest.room = switchRoom(values).value_or(g.here);
        g.nest.x = 84;
        g.nest.parents = g.pet.name + " & " + g.partner.name;
        // Overwrites lastDate with the laid marker set just above.
        g.partner.lastDate = core::kNestEggLaid;
    } else if (v == "book") {
        g.family.push_back(parentGrave("Mama", 11, g.pet.look, now));
        g.family.push_back(parentGrave("Papa", 22, g.partner.look, now));
        g.generation = 1;
        g.partner = core::Partner{};
    }
}

}  // namespace

// Lays a test egg only when none is present; with no switch values, the nest lands in the current
// room.
void layTestNest(Game& g, int64_t now) {
    if (!g.nest.present) applyFamily(g, "egg", Values{}, now);
}

namespace {

struct Outfit {
    const char* value;
    // The ids that applyWear adds and wears, in this order.
    std::vector<const char*> clothes;
};

const std::vector<Outfit>& outfits() {
    // Static, so the table is built once, on the first call.
    static const std::vector<Outfit> k = {
        {"winter", {"hat_wool", "scarf", "sweater", "jacket", "pants", "boots_winter"}},
        {"rain", {"hat_rain", "raincoat", "boots_rain", "pants"}},
        {"summer", {"hat_sun", "tshirt", "shorts", "sunglasses", "shoes"}},
        {"party", {"crown", "bowtie", "dress", "shoes_glitter", "glasses_heart"}},
        {"night", {"nightcap", "pajama", "slippers"}},
        {"fancy", {"wreath", "scarf_rainbow", "sweater_star", "cape_star", "skirt", "shoes"}},
    };
    return k;
}

void applyWear(Game& g, const std::string& v) {
    // "all" puts one of each piece in the wardrobe and puts nothing on.
    if (v == "all") {
        int count = 0;
        const core::ClothDef* cloth = core::clothTable(&count);
        for (int i = 0; i < count; ++i) core::addItem(g.wardrobe, cloth[i].id, 1);
        for (const core::Recipe& r : core::tailorRecipes())
            if (std::string(r.product).find('@') != std::string::npos) core::addItem(g.wardrobe, r.product, 1);
        return;
    }
    std::vector<std::string> ids;
    // Outfit names are checked first; any other value is read as a comma list of cloth ids.
    auto it = std::find_if(outfits().begin(), outfits().end(), [&](const Outfit& o) { return v == o.value; });
    if (it != outfits().end())
        ids.assign(it->clothes.begin(), it->clothes.end());
    else
        ids = split(v, ',');
    for (const std::string& id : ids) {
        if (id.empty()) continue;  // "a,,b" names no third piece
        // Each piece is added to the wardrobe before putOn is called for it.
        core::addItem(g.wardrobe, id, 1);
        core::putOn(g, id);
    }
}

void applyAsleep(Game& g) {
    // Sets both sleep flags, with a nap goal of 100 and energy 40.
    g.pet.asleep = true;
    g.pet.napping = true;
    g.pet.napGoal = 100;
    g.pet.energy = 40;
}

// XP is clamped to 0..kXpCap.
int skillPoints(const std::string& v) { return num(v, 0, core::kXpCap); }

void applyCarpentry(Game& g, const std::string& v) {
    g.carpentryXp = skillPoints(v);
    // Stocks twenty of each of four logs and ten wool alongside the xp.
    for (const char* log : {"log_oak", "log_birch", "log_spruce", "log_maple"}) core::addItem(g.inv, log, 20);
    core::addItem(g.inv, "angora_wool", 10);
}

// ---- house ----

void applyDecor(Game& g, const std::string& v) {
    // Only "huge" behaves differently from any other value.
    const bool huge = v == "huge";
    g.here = "living";
    std::vector<Placed>& living = roomOf(g, "living");
    // The living room is replaced by the default room and then ten pieces are added, so whatever
    // stood there before is gone.
    living = core::defaultRoom();
    living.push_back(piece("wardrobe", 240, 132));
    living.push_back(piece("aquarium", 196, 128));
    living.push_back(piece("tv", 116, 130));
    living.push_back(piece("garland", 160, 16));
    living.push_back(piece("cat", 90, 150));
    living.push_back(piece("dog", 220, 148));
    living.push_back(piece("bunny", 140, 151));
    living.push_back(piece("ball", 176, 150));
    living.push_back(piece("toybox", 290, 140));
    living.push_back(piece("plant", 20, 138));
    int count = 0;
    const core::DecorDef* decor = core::decorTable(&count);
    // With "huge", decor k gets 12345 + 1000*k (k 2 gives 14345); otherwise each gets one. The LL
    // keeps the product in 64 bits.
    for (int k = 0; k < count; ++k) core::addItem(g.decor, decor[k].id, huge ? 12345 + 1000LL * k : 1);
    if (huge) {
        const core::ItemDef* items = core::itemTable(&count);
        for (int i = 0; i < count; ++i) core::addItem(g.inv, items[i].id, 1234567);
        // With "huge", every living-room piece id is also marked as placed.
        for (const Placed& p : living) g.placed.insert(p.id);
    }
    g.coins = std::max(g.coins, 500);
}

// Growth share of a bed in the "mixed" garden, by (k + 1) mod 3.
constexpr double kMixedShare[3] = {1.0, 0.3, 0.75};

void growBush(Placed& p, const core::BushDef& row, const std::string& v, int64_t now) {
    // "sprout" gives no progress, "grow" gives 60 %, and any other value gives a fully grown bush;
    // the goal is the row's minutes.
    p.goal = row.minutes;
    p.progress = v == "sprout" ? 0.0 : v == "grow" ? 0.6 * p.goal : p.goal;
    p.time2 = now;
}

void plantBed(Placed& p, const core::CropDef& crop, int k, const std::string& v, int64_t now) {
    p.text = crop.id;
    p.goal = crop.minutes;
    p.time2 = now;
    p.random = 0.99;
    // With "mixed" (or any unlisted value), k 0 gives m 1 and share 0.3, k 1 gives 0.75, and k 2
    // gives 1.0; a named value overrides f below.
    const int m = (k + 1) % 3;
    double f = kMixedShare[m];
    if (v == "sprout") f = 0.1;
    if (v == "grow") f = 0.7;
    if (v == "ripe") f = 1.0;
    if (v == "dry") f = 0.4;
    p.progress = f * p.goal;
    // Dry beds get time1 a minute in the past, and the others an hour ahead; under "mixed", the
    // first bed and every third one after it are dry at 30 %.
    const bool dry = v == "dry" || (v == "mixed" && m == 1);
    p.time1 = dry ? now - 60 : now + 3600;
}

void applyGarden(Game& g, const std::string& v, const Values& values, int64_t now) {
    int n = 0;
    const core::CropDef* crops = core::cropTable(&n);
    // An empty crop table leaves both the garden and the inventory untouched.
    if (n <= 0) return;
    int start = 0;
    // GARDEN_FROM names the crop the first bed gets; an unknown id keeps start at 0.
    if (has(values, "GARDEN_FROM"))
        for (int i = 0; i < n; ++i)
            if (get(values, "GARDEN_FROM") == crops[i].id) {
                start = i;
                break;
            }
    int k = 0;
    // Rooms absent from the save are skipped, not created.
    for (const char* room : {"garden", "field", "acre", "orchard", "berry_garden"}) {
        auto it = g.house.find(room);
        if (it == g.house.end()) continue;
        for (Placed& p : it->second) {
            if (const core::BushDef* row = core::findBush(p.id)) {
                growBush(p, *row, v, now);
            } else if (core::isGardenBed(p.id)) {
                // k counts beds across all five rooms, so the crops go round the table: with n 4
                // and start 1, beds get crops 1, 2, 3, 0, 1 and so on.
                plantBed(p, crops[(k + start) % n], k, v, now);
                ++k;
            }
        }
    }
    // Adds nine of each product and three of each seed for every crop, plus some fish, milk and
    // water.
    for (int i = 0; i < n; ++i) {
        core::addItem(g.inv, crops[i].product, 9);
        core::addItem(g.inv, crops[i].seed, 3);
    }
    core::addItem(g.inv, "fish", 3);
    core::addItem(g.inv, "milk", 5);
    core::addItem(g.inv, "water", 5);
}

void applyPlace(Game& g, const std::string& v, const Values& values) {
    // Pieces go to the ROOM switch's room when valid, else to the living room.
    const std::string room = switchRoom(values).value_or("living");
    std::vector<std::string> kept;
    // Ids that are not in the decor catalogue are dropped before the spacing is worked out.
    for (const std::string& id : split(v, ','))
        if (core::findDecor(id)) kept.push_back(id);
    const int n = static_cast<int>(kept.size());
    // Pieces are spread evenly from x 60 to 260 at y 150: three land at 60, 160 and 260, while a
    // single piece lands at 60.
    for (int i = 0; i < n; ++i) roomOf(g, room).push_back(piece(kept[i], 60 + (200 * i) / std::max(1, n - 1), 150));
}

void applyNewStuff(Game& g) {
    // placeMissing adds each piece only when the room lacks that id, so a rerun adds nothing
    // twice.
    placeMissing(g, "living", "sofa_big", 150);
    placeMissing(g, "living", "coffee_table", 150);
    placeMissing(g, "living", "rocking_chair", 60);
    placeMissing(g, "living", "vitrine", 268);
    // The four shelf pieces go in only as a group, keyed on the snowglobe.
    if (!stands(g, "living", "snowglobe")) {
        put(g, "living", "trophy", 258, 138);
        put(g, "living", "snowglobe", 277, 138);
        put(g, "living", "plush", 259, 110);
        put(g, "living", "musicbox", 277, 110);
    }
    placeMissing(g, "playroom", "dollhouse", 70);
    placeMissing(g, "playroom", "doll", 120);
    placeMissing(g, "playroom", "vanity", 260);
    placeMissing(g, "playroom", "duck_toy", 170);
    placeMissing(g, "playroom", "spintop", 205);
    placeMissing(g, "kitchen", "dining_table", 200);
    placeMissing(g, "kitchen", "chair", 175);
    placeMissing(g, "kitchen", "chair_padded", 225);
    // Flips any padded chair or stool already standing in the kitchen at this point.
    for (Placed& p : roomOf(g, "kitchen"))
        if (p.id == "chair_padded" || p.id == "stool") p.flip = true;
    placeMissing(g, "kitchen", "stool", 245);
    placeMissing(g, "bedroom", "sofa_cozy", 230);
    placeMissing(g, "bedroom", "side_table", 270);
    placeMissing(g, "bathroom", "sofa", 250);
    // Raises carpentry xp to at least 97020, never lowering it.
    g.carpentryXp = std::max(g.carpentryXp, 97020);
}

void applyShelf(Game& g) {
    // put appends without checking, so each run adds another set of these four pieces.
    put(g, "living", "snowglobe", 100, 142);
    put(g, "living", "musicbox", 130, 142);
    put(g, "living", "lavalamp", 160, 142);
    put(g, "living", "table", 270, 146);
}

void applyFridge(Game& g, const std::string& v, int& fridgeIdx) {
    // A value starting "freezer" sets the freezer, reading the level after one separator character
    // ("freezer:2" reads "2", plain "freezer" reads "0"); any other value is the fridge's level.
    const bool freezer = v.rfind("freezer", 0) == 0;
    const std::string kind = freezer ? "freezer" : "fridge";
    const std::string levelText = freezer ? (v.size() > 8 ? v.substr(8) : "0") : v;
    // A freezer is added to the kitchen on every freezer run, even when one already stands there.
    if (freezer) put(g, "kitchen", "freezer", 90, 146);
    // The level is clamped to 0..maxUpgradeLevel for that kind.
    const int level = num(levelText, 0, core::maxUpgradeLevel(kind));
    std::vector<Placed>& kitchen = roomOf(g, "kitchen");
    // Every matching piece gets the level; fridgeIdx records the first one's index and is left
    // alone if it was already set.
    for (std::size_t i = 0; i < kitchen.size(); ++i) {
        if (kitchen[i].id != kind) continue;
        kitchen[i].level = level;
        if (fridgeIdx < 0) fridgeIdx = static_cast<int>(i);
    }
    g.coins = std::max(g.coins, 5000);
}

// ---- world ----

void applyMine(Game& g, const std::string& v, int64_t now) {
    constexpr int64_t kDig = 86400;
    // The value's leading number is the mine level, 0..13; the flags ":fed", ":work", ":left=N"
    // and ":free" can follow it in any order.
    g.mine = num(v, 0, 13);
    g.moleFed = v.find(":fed") != std::string::npos ? 3 : 0;
    if (v.find(":work") != std::string::npos) {
        g.moleFed = 7;
        // A dig started a quarter of a day (21600 s) ago.
        g.mineWork = now - kDig / 4;
    }
    const std::size_t left = v.find(":left=");
    if (left != std::string::npos) {
        // More than a whole dig left would start the dig in the future.
        const int64_t n = std::clamp<int64_t>(leadingInt64(v.substr(left + 6)), 1, kDig);
        g.moleFed = 7;
        g.mineWork = now + n - kDig;
    }
    if (v.find(":free") != std::string::npos) {
        // ":free" overrides the level with 14 and rebuilds the vault with three cabinets.
        g.mine = 14;
        std::vector<Placed>& vault = roomOf(g, "mine_vault");
        vault.clear();
        for (int x : {70, 130, 190}) vault.push_back(piece("storage_cabinet", x, 126));
    }
}

void applyBeaver(Game& g, const std::string& v) {
    // A count below 1 becomes 1.
    g.beaverTaken = num(v, 1, kIntMax);
    // Only the first tree spot in the forest is reset.
    for (Placed& p : roomOf(g, "forest")) {
        if (p.id != "tree_spot") continue;
        p.text.clear();
        p.progress = 0;
        p.goal = 0;
        p.time2 = 0;
        p.state = 2;
        break;
    }
}

void applyDirt(Game& g, const std::string& v) {
    // Dirt spots are placed at x 50, 90, 130 and so on, one to six of them.
    std::vector<int>& dirt = g.barnDirt["barn_hens"];
    dirt.clear();
    for (int i = 0, n = num(v, 1, 6); i < n; ++i) dirt.push_back(50 + 40 * i);
}

void applyBasket(Game& g, const std::string& v) {
    // Every basket in every room gets the style, clamped to 0..24.
    const int style = num(v, 0, 24);
    for (auto& [room, pieces] : g.house)
        for (Placed& p : pieces)
            if (p.id == "basket") p.level = style;
}

void applyRats(Game& g, const std::string& v) {
    // Sets one to three rats.
    g.rats = num(v, 1, 3);
    g.ratHole["living"] = {230};
    g.ratDrop["living"] = {120, 190, 260};
    const std::vector<Placed>& living = roomOf(g, "living");
    // Two traps, one already caught (state 1), are added only when at most one trap stands, so a
    // rerun with two traps present adds none.
    if (std::count_if(living.begin(), living.end(), [](const Placed& p) { return p.id == "rat_trap"; }) <= 1) {
        Placed caught = piece("rat_trap", 80, 146);
        caught.state = 1;
        roomOf(g, "living").push_back(caught);
        put(g, "living", "rat_trap", 170, 146);
    }
    g.ratsCaged = 2;
    g.ratNews[0] = 2;
    g.ratNews[1] = 1;
}

void applySpoil(Game& g, const std::string& v, int64_t now) {
    // n spoils spread over the four foods in turn, counted without a loop so a
    // huge number costs nothing.
    static constexpr const char* kFoods[4] = {"milk", "cheese", "strawberry", "lettuce"};
    // A value below 1 gives one spoil.
    const int64_t n = std::max<int64_t>(1, leadingInt64(v));
    for (int j = 0; j < 4; ++j) {
        // The first n % 4 foods get one extra: with n 6, milk and cheese get 2 each and strawberry
        // and lettuce 1 each; each total is capped at kItemCap.
        const int64_t more = n / 4 + (j < n % 4 ? 1 : 0);
        int& c = g.spoil[kFoods[j]];
        c = static_cast<int>(std::min<int64_t>(int64_t{c} + more, core::kItemCap));
    }
    g.spoiledSince = now;
}

Placed animal(const char* id, int x, int y, int state = 0, int level = 0) {
    Placed p = piece(id, x, y);
    p.state = state;
    p.level = level;
    return p;
}

Placed trough(int x, int y, int level, const char* feed, bool full) {
    Placed p = piece("trough", x, y);
    p.level = level;
    p.text = feed;
    // Capacity is read after level and text are set, since troughCap reads from the piece; a
    // trough that is not full gets half, rounded down.
    const int cap = core::troughCap(p);
    p.state = full ? cap : cap / 2;
    return p;
}

void stockHerds(Game& g, int young) {
    // Assignment replaces whatever the four barns held; the hens' barn is only appended to, in
    // this function and in stockHens.
    g.house["barn_cows"] = {animal("cow", 100, 146), animal("cow", 210, 148)};
    g.house["barn_pigs"] = {animal("pig", 110, 146), animal("pig", 200, 150)};
    g.house["barn_rabbits"] = {animal("rabbit", 90, 146, 0, 1), animal("rabbit", 150, 148, 0, 2),
                               animal("rabbit", 220, 146, 0, 3)};
    g.house["barn_goats"] = {animal("goat", 100, 146), animal("goat", 210, 148), animal("billy_goat", 262, 146),
                             animal("goat", 150, 150, young), animal("billy_goat", 60, 150, young)};
    // One young animal per barn, with young passed in as its state.
    g.house["barn_pigs"].push_back(animal("pig", 60, 150, young));
    g.house["barn_cows"].push_back(animal("cow", 60, 150, young));
    g.house["barn_rabbits"].push_back(animal("rabbit", 60, 150, young));
    for (const char* barn : {"barn_cows", "barn_pigs", "barn_rabbits", "barn_goats"}) put(g, barn, "barn_lantern", 160, 14);
    // Only the cows' trough, at level 3, starts half full.
    g.house["barn_cows"].push_back(trough(160, 150, 3, "hay", false));
    g.house["barn_pigs"].push_back(trough(232, 151, 0, "grain", true));
    g.house["barn_hens"].push_back(trough(232, 151, 0, "grain", true));
    g.house["barn_rabbits"].push_back(trough(232, 151, 0, "hay", true));
    g.house["barn_goats"].push_back(trough(232, 151, 0, "hay", true));
}

void stockHens(Game& g, int young) {
    // Chickens are added at x 60, 110 and so on until there are five, counting any already there;
    // then roosters are added until roostersNeeded(5) is met.
    for (int x = 60; core::herdSize(g, "barn_hens", "chicken") <= 4; x += 50) put(g, "barn_hens", "chicken", x, 146);
    while (core::herdSize(g, "barn_hens", "rooster") < core::roostersNeeded(5)) put(g, "barn_hens", "rooster", 270, 148);
    // Two young chickens are added beyond that count.
    g.house["barn_hens"].push_back(animal("chicken", 40, 150, young));
    g.house["barn_hens"].push_back(animal("chicken", 290, 150, young));
}

// Odd animals are hungry; even ones are fed, and the grown ones have a product due.
void feedAnimals(Game& g, int64_t now) {
    // Only livestock pieces change, but parity is taken from the index in the barn, so lanterns
    // and troughs take up slots too.
    for (const char* barn : {"barn_cows", "barn_pigs", "barn_hens", "barn_rabbits", "barn_goats"}) {
        std::vector<Placed>& pieces = g.house[barn];
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            Placed& p = pieces[i];
            if (!core::isLivestock(p.id)) continue;
            const core::LivestockDef* row = core::findLivestock(p.id);
            // A livestock id with no row gets a goal of 0.
            p.goal = row ? row->productMinutes : 0;
            p.time2 = now;
            if (i % 2 == 1) {
                p.time1 = now - 60;
                p.progress = 0;
            } else {
                p.time1 = now + 3600;
                // An animal with a nonzero state, such as the young ones stocked with a minute
                // count, starts with no progress.
                p.progress = p.state > 0 ? 0 : p.goal;
            }
        }
    }
}

void layProducts(Game& g, int64_t minute) {
    struct Lay {
        const char* barn;
        const char* item;
        int count;
    };
    // Each barn gets a number of drops, each stamped one minute after the one before.
    constexpr Lay kLays[] = {{"barn_hens", "hen_egg", 7}, {"barn_cows", "milk", 4}, {"barn_pigs", "truffle", 3},
                             {"barn_rabbits", "angora_wool", 5}, {"barn_goats", "goat_milk", 3}};
    for (const Lay& l : kLays)
        for (int j = 0; j < l.count; ++j) core::layDrop(g, l.barn, l.item, minute + j);
}

void applyFarm(Game& g, const std::string& v, int64_t now) {
    const int64_t minute = now / 60;
    // young is the run's minute count less 1440, one day back, and is stored as the young animals'
    // state.
    const int young = static_cast<int>(minute - 1440);
    stockHerds(g, young);
    stockHens(g, young);
    feedAnimals(g, now);
    layProducts(g, minute);
    // Only "nofeed" skips the grain and hay.
    if (v != "nofeed") {
        core::addItem(g.inv, "grain", 9);
        core::addItem(g.inv, "hay", 9);
    }
}

void applyCare(Game& g, const std::string& v, int64_t now) {
    const bool dead = v == "dead";
    for (auto& [room, pieces] : g.house)
        for (Placed& p : pieces) {
            if (!core::needsCare(p.id)) continue;
            // time2 is rounded down to the hour, so now 7300 gives 7200.
            p.time2 = now - now % 3600;
            p.random = dead ? 1.0 : 0.0;
            // "dead" puts the last care three days back with random 1.0; any other value puts it
            // an hour back with 0.0.
            p.time1 = dead ? now - 259200 : now - 3600;
        }
}

void applyRoom(Game& g, const Values& values) {
    // Both the view and the pet move to a valid ROOM; otherwise nothing changes.
    if (auto room = switchRoom(values)) {
        g.here = *room;
        g.petRoom = *room;
    }
}

// ---- the table ----

using Run = PresetRun;
using Arg = const std::string&;

// One row per switch, in the order they apply: later ones see what the
// earlier ones made (the chest's seed, the decorated room ...). A row without
// a function is read by another row.
struct PresetRow {
    // The switch name, looked up in the run's values.
    const char* word;
    // Gets the run and that switch's value; it is null for rows that only another row reads.
    void (*apply)(Run& run, Arg value);
    bool saves = true;              // writes the save when it has run
    bool needsPet = false;          // does nothing, and saves nothing, without a pet
    const char* unless = nullptr;   // a value that leaves the row out
};

// For example, CHEST's seed is in place for every later row, DECOR rebuilds the living room before
// PLACE, NEWSTUFF and SHELF add to it, and ROOM moves the view last.
constexpr PresetRow kPresets[] = {
    {"PET",
     [](Run& r, Arg s) {
         std::optional<std::string> name;
         // NAME is read only here, so it has an effect only together with PET.
         if (has(r.values, "NAME")) name = get(r.values, "NAME");
         applyPetSwitch(r.game, s, name, r.gameNow, r.tz);
     }},
    {"NAME", nullptr},
    {"CHEST", [](Run& r, Arg v) { applyChest(r.game, v, r.gameNow, r.tz); }},
    {"DECOR", [](Run& r, Arg s) { applyDecor(r.game, s); }},
    {"GARDEN", [](Run& r, Arg s) { applyGarden(r.game, s, r.values, r.gameNow); }},
    {"GARDEN_FROM", nullptr},
    {"GOLDCHEST", [](Run& r, Arg) { core::goldChestGrant(r.game); }},
    {"KIND", [](Run& r, Arg s) { applyKind(r.game, s); }},
    {"ALBUM", [](Run& r, Arg s) { applyAlbum(r.game, s); }},
    {"PLACE", [](Run& r, Arg s) { applyPlace(r.game, s, r.values); }},
    {"PARCEL", [](Run& r, Arg) { applyParcel(r.game, r.gameNow); }},
    {"AUCTION", [](Run& r, Arg) { applyAuction(r.game, r.gameNow); }},
    {"NEWSTUFF", [](Run& r, Arg) { applyNewStuff(r.game); }},
    {"SHELF", [](Run& r, Arg) { applyShelf(r.game); }},
    {"FRIDGE", [](Run& r, Arg s) { applyFridge(r.game, s, r.fridgeIdx); }},
    {"STOCK", [](Run& r, Arg s) { applyStock(r.game, s); }},
    {"MINE", [](Run& r, Arg s) { applyMine(r.game, s, r.gameNow); }},
    {"FOX", [](Run& r, Arg s) { r.game.foxTaken = num(s, 1, kIntMax); }},
    {"BEAVER", [](Run& r, Arg s) { applyBeaver(r.game, s); }, true, false, "live"},  // live: the room starts it
    {"DIRT", [](Run& r, Arg s) { applyDirt(r.game, s); }},
    {"BASKET", [](Run& r, Arg s) { applyBasket(r.game, s); }},
    {"EFFECTS", [](Run& r, Arg) { applyEffects(r.game, r.gameNow); }},
    {"JUICE", [](Run& r, Arg) { applyJuice(r.game, r.gameNow); }},
    {"RATS", [](Run& r, Arg s) { applyRats(r.game, s); }},
    {"SPOIL", [](Run& r, Arg s) { applySpoil(r.game, s, r.gameNow); }},
    {"FARM", [](Run& r, Arg s) { applyFarm(r.game, s, r.gameNow); }},
    {"CARE", [](Run& r, Arg s) { applyCare(r.game, s, r.gameNow); }},
    {"FAMILY", [](Run& r, Arg s) { applyFamily(r.game, s, r.values, r.gameNow); }, true, true},
    {"WEAR", [](Run& r, Arg s) { applyWear(r.game, s); }, true, true},
    {"ASLEEP", [](Run& r, Arg) { applyAsleep(r.game); }, true, true},
    {"COOK", [](Run& r, Arg s) { r.game.cookXp = skillPoints(s); }},
    {"TAILOR", [](Run& r, Arg s) { r.game.tailorXp = skillPoints(s); }, false},
    {"CARPENTRY", [](Run& r, Arg s) { applyCarpentry(r.game, s); }},
    {"ROOM", [](Run& r, Arg) { applyRoom(r.game, r.values); }, false},
};

// Built at compile time from the table, so the list of names always matches the rows, in their
// order.
constexpr auto kPresetWords = [] {
    std::array<const char*, std::size(kPresets)> words{};
    for (std::size_t i = 0; i < words.size(); ++i) words[i] = kPresets[i].word;
    return words;
}();

}  // namespace

// The array has static storage, so the pointer stays valid after the call.
const char* const* presetNames(int* count) {
    *count = static_cast<int>(kPresetWords.size());
    return kPresetWords.data();
}

// Copies just the switches the table names, NAME and GARDEN_FROM included.
Values presetValues(const Switches& switches) {
    Values v;
    for (const char* name : kPresetWords)
        if (auto it = switches.values.find(name); it != switches.values.end()) v[name] = it->second;
    return v;
}

void addTestLot(Game& game, const std::string& item, int type, int count, int64_t start, int64_t end, int startPrice,
                int finalPrice, uint32_t seed) {
    // Appends with no checks; the lot's fields follow the parameter order.
    game.auctionLot.push_back(core::AuctionLot{item, type, count, start, end, startPrice, finalPrice, seed});
}

void placeMissing(Game& game, const std::string& room, const std::string& id, int x) {
    // The piece is placed at y 146 only when the room lacks that id.
    if (!stands(game, room, id)) game.house[room].push_back(piece(id, x, 146));
}

void applyPetSwitch(Game& game, const std::string& value, const std::optional<std::string>& name, int64_t now,
                    int tz) {
    // A fresh egg is laid when there is no pet or the value is "egg"; otherwise the existing pet
    // is aged in place.
    if (!game.hasPet || value == "egg") {
        // Rolled at one fixed moment, so the switch lays the same pet on every
        // run: what a check reads of its kind, character or favourite repeats.
        game.pet = core::newEgg(name.value_or("Testi"), kLookRolledAt, 42);
        // laid and lastTick then move to the run's clock, so only the rolled traits come from the
        // fixed moment.
        game.pet.laid = now;
        game.pet.lastTick = now;
        game.hasPet = true;
    }
    // An unknown value matches no row and leaves age and stage as they were.
    for (const PetRow& row : kPetRows) {
        if (value != row.value) continue;
        agePet(game.pet, row.days, now, tz);
        game.pet.stage = row.stage;
        setPetExtras(game.pet, value);
    }
    // Every PET run leaves the pet awake with the light on; a later ASLEEP row can still put it to
    // sleep.
    game.pet.asleep = false;
    game.pet.lightOn = true;
}

void applyPresets(PresetRun& run) {
    // Rows run in table order; the save is written after each row that ran and saves, before the
    // next row starts.
    for (const PresetRow& row : kPresets) {
        auto it = run.values.find(row.word);
        if (it == run.values.end() || !row.apply) continue;
        // A row that needs a pet is skipped, without saving, when none exists.
        if (row.needsPet && !run.game.hasPet) continue;
        // A row whose value equals its unless value is skipped; BEAVER with "live" is the only
        // such case.
        if (row.unless && it->second == row.unless) continue;
        row.apply(run, it->second);
        if (row.saves) run.save();
    }
}

void applyPresets(App& app, const Switches& switches) {
    const Values values = presetValues(switches);
    // With no preset switches, the store is not touched and nothing is saved.
    if (values.empty()) return;
    PresetRun run{store::game(), values};
    run.gameNow = app.now();
    run.tz = app.tzOffset();
    run.save = [] { store::saveGame(); };
    applyPresets(run);
    // Only the first run that touched a fridge sets the shared index; later runs leave it alone.
    if (run.fridgeIdx >= 0 && fridgeTestIdx < 0) fridgeTestIdx = run.fridgeIdx;
}

}  // namespace app::sw
