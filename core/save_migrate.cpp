// Repairs of older saves, step by step by the version they were written
// with, and the start of a new player's game.
#include "core/save.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "core/decor.h"
#include "core/family.h"
#include "core/furnish.h"
#include "core/save_text.h"
#include "core/plants_farm.h"

namespace core {

namespace {

using Pieces = std::vector<Placed>;

// Any of these three ids counts as a lift for the checks that decide whether the bathroom still
// needs stairs.
bool isLift(const std::string& id) { return id == "elevator" || id == "stairs" || id == "stairs_up"; }

bool holds(const Pieces& pieces, std::string_view id) {
    return std::any_of(pieces.begin(), pieces.end(), [id](const Placed& p) { return p.id == id; });
}

int countIn(const Pieces& pieces, std::string_view id) {
    return static_cast<int>(std::count_if(pieces.begin(), pieces.end(), [id](const Placed& p) { return p.id == id; }));
}

// Searches every room, so a piece standing anywhere in the house keeps a second one from being
// added.
bool anyRoomHolds(const Game& g, std::string_view id) {
    for (const auto& [room, pieces] : g.house)
        if (holds(pieces, id)) return true;
    return false;
}

bool anyRoomHoldsLift(const Game& g) {
    for (const auto& [room, pieces] : g.house)
        if (std::any_of(pieces.begin(), pieces.end(), [](const Placed& p) { return isLift(p.id); })) return true;
    return false;
}

// Unlike g.house[room], this never creates a room; it gives null for a missing one, so the steps
// that use it leave absent rooms absent.
Pieces* roomOf(Game& g, const std::string& room) {
    const auto it = g.house.find(room);
    return it == g.house.end() ? nullptr : &it->second;
}

// The returned reference points into the vector and is only good until the next push_back on the
// same pieces.
Placed& addPiece(Pieces& pieces, const char* id, int x, int y) {
    Placed p;
    p.id = id;
    p.x = x;
    p.y = y;
    pieces.push_back(std::move(p));
    return pieces.back();
}

// The newest feeding and the earliest farm clock of a herd, for an animal
// that joins it.
void copyHerdClocks(const Pieces& pieces, std::string_view herd, Placed* joiner) {
    // Members with time2 of 0 are skipped for the clock. Example: chickens with time1 10 and 40
    // and time2 0, 500 and 300 give the joiner 40 and 300. With no members of the herd, both stay
    // 0.
    int64_t fedUntil = 0;
    int64_t clock = 0;
    for (const Placed& p : pieces) {
        if (p.id != herd) continue;
        fedUntil = std::max(fedUntil, p.time1);
        if (p.time2 > 0 && (clock == 0 || p.time2 < clock)) clock = p.time2;
    }
    joiner->time1 = fedUntil;
    joiner->time2 = clock;
}

// ---- the steps ----------------------------------------------------------

void furnishOldLivingRoom(Game& g) {
    // operator[] creates the room when it is absent, so a save without a living room gets a
    // furnished one too.
    Pieces& living = g.house["living"];
    if (living.empty()) living = defaultRoom();
}

// The parents' rooms once held a single window; they get their full set.
void refurnishParentsRooms(Game& g) {
    for (const char* room : {"parents_living", "parents_bedroom", "parents_kitchen"}) {
        Pieces* pieces = roomOf(g, room);
        // Only a room holding exactly one piece, the window at 265,22, is replaced, so a room with
        // any other pieces keeps them.
        if (!pieces || pieces->size() != 1) continue;
        const Placed& only = pieces->front();
        if (only.id == "window" && only.x == 265 && only.y == 22) *pieces = defaultRoomFor(room);
    }
}

void furnishMissingRooms(Game& g) {
    // Rooms already present keep their pieces, even when empty. Running on every load before the
    // version steps means later roomOf lookups find every room in the table.
    int n = 0;
    const RoomDef* rooms = roomTable(&n);
    for (int i = 0; i < n; ++i)
        if (!g.house.contains(rooms[i].id)) g.house.emplace(rooms[i].id, defaultRoomFor(rooms[i].id));
}

void addBathroomStairs(Game& g) {
    // The stairs go in only when no room holds any lift id. For saves up to version 39,
    // stairsToLift later turns them into an elevator.
    if (!anyRoomHoldsLift(g)) addPiece(g.house["bathroom"], "stairs", 286, 136);
}

// Version 8 put the stairs in the living room; they belong in the bathroom.
void moveStairsFromLiving(Game& g) {
    Pieces* living = roomOf(g, "living");
    if (!living) return;
    // Only the first "stairs" piece in the living room is removed.
    const auto it = std::find_if(living->begin(), living->end(), [](const Placed& p) { return p.id == "stairs"; });
    if (it == living->end()) return;
    living->erase(it);
    Pieces& bath = g.house["bathroom"];
    if (!std::any_of(bath.begin(), bath.end(), [](const Placed& p) { return isLift(p.id); }))
        addPiece(bath, "stairs", 286, 136);
}

void addGardenBush(Game& g) {
    for (const auto& [room, pieces] : g.house) {
        // Bushes in these two rooms don't count; a bush in any other room means no raspberry bush
        // is added.
        if (room == "orchard" || room == "berry_garden") continue;
        if (std::any_of(pieces.begin(), pieces.end(), [](const Placed& p) { return isBush(p.id); })) return;
    }
    addPiece(g.house["garden"], "bush_raspberry", 146, 146);
}

void deriveLooks(Game& g) {
    Partner& partner = g.partner;
    // The partner's gender must be settled first, because the pet takes the opposite one (1 -
    // gender) whenever a partner is present.
    if (partner.present && partner.look.gender < 0) partner.look.gender = isFemaleSuitorName(partner.name) ? 1 : 0;
    Pet& pet = g.pet;
    if (pet.look.gender < 0)
        pet.look.gender = partner.present ? 1 - partner.look.gender : genderFrom(pet.name, pet.laid);
    for (Grave& gr : g.grave)
        if (gr.look.gender < 0) gr.look.gender = genderFrom(gr.name, gr.born);
    if (g.nest.present && g.nest.look.gender < 0) g.nest.look.gender = genderFrom(g.nest.parents, g.nest.laid);
    // 0 marks an unset variation. varyFrom always returns an odd value, so a filled field is never
    // derived again on a later load.
    if (pet.look.vary == 0) pet.look.vary = varyFrom(pet.name, pet.laid);
    for (Grave& gr : g.grave)
        if (gr.look.vary == 0) gr.look.vary = varyFrom(gr.name, gr.born);
    for (Grave& gr : g.family)
        if (gr.look.vary == 0) gr.look.vary = varyFrom(gr.name, gr.born);
    if (partner.present && partner.look.vary == 0) partner.look.vary = varyFrom(partner.name, pet.laid);
}

void addWellAndSink(Game& g) {
    if (!anyRoomHolds(g, "well"))
        if (Pieces* garden = roomOf(g, "garden")) addPiece(*garden, "well", 238, 146);
    if (!anyRoomHolds(g, "sink"))
        if (Pieces* kitchen = roomOf(g, "kitchen")) addPiece(*kitchen, "sink", 110, 138);
}

// Pets that moved out with their family once lay in the graveyard.
void moveFamilyGraves(Game& g) {
    std::vector<Grave> stay;
    for (Grave& gr : g.grave) {
        // Graves whose cause is Family move to the family list and the rest stay, both in their
        // old order. The generation is then at least half the family count: 5 family entries give
        // at least 2.
        if (gr.cause == static_cast<int>(Cause::Family)) g.family.push_back(std::move(gr));
        else stay.push_back(std::move(gr));
    }
    g.grave = std::move(stay);
    g.generation = std::max(g.generation, static_cast<int>(g.family.size() / 2));
}

// Runs on every load after moveFamilyGraves, so graves just moved into the family also get a
// gender.
void deriveFamilyGenders(Game& g) {
    for (Grave& gr : g.family)
        if (gr.look.gender < 0) gr.look.gender = genderFrom(gr.name, gr.born);
}

void addRoosters(Game& g) {
    for (auto& [room, pieces] : g.house) {
        const int hens = countIn(pieces, "chicken");
        // r starts at the roosters already present, so only the missing ones are added.
        for (int r = countIn(pieces, "rooster"); r < roostersNeeded(hens); ++r) {
            Placed rooster;
            rooster.id = "rooster";
            // x spreads the roosters out: r = 0, 1, 2, 3 give 40, 137, 234 and 91 (291 % 240 = 51,
            // plus 40).
            rooster.x = 40 + (97 * r) % 240;
            rooster.y = 146;
            copyHerdClocks(pieces, "chicken", &rooster);
            pieces.push_back(std::move(rooster));
        }
    }
}

void addBillyGoatsAndLanterns(Game& g) {
    for (auto& [room, pieces] : g.house) {
        // At most one billy goat is added per room that has goats. Every room whose id starts with
        // "barn_" gets a lantern if it lacks one.
        if (holds(pieces, "goat") && !holds(pieces, "billy_goat")) {
            Placed billy;
            billy.id = "billy_goat";
            billy.x = 250;
            billy.y = 146;
            copyHerdClocks(pieces, "goat", &billy);
            pieces.push_back(std::move(billy));
        }
        if (room.starts_with("barn_") && !holds(pieces, "barn_lantern")) addPiece(pieces, "barn_lantern", 160, 14);
    }
}

void checkRooms(Game& g) {
    // A stored room that findRoom doesn't know falls back to the living room.
    if (!findRoom(g.here)) g.here = "living";
    if (!findRoom(g.petRoom)) g.petRoom = "living";
}

// Tree spots stood at y 142 and 152 before.
void raiseTreeSpots(Game& g) {
    for (const char* room : {"forest", "forest_deep"}) {
        Pieces* pieces = roomOf(g, room);
        if (!pieces) continue;
        for (Placed& p : *pieces) {
            if (p.id != "tree_spot") continue;
            // Spot i counts as old only at its table x and at 142 for even i or 152 for odd i. Any
            // other tree spot is left where it stands.
            for (int i = 0; i < 8; ++i) {
                const int oldY = i % 2 == 0 ? 142 : 152;
                if (p.x == kForestSpots[i].x && p.y == oldY) {
                    p.y = kForestSpots[i].y;
                    break;
                }
            }
        }
    }
}

void addMissingTreeSpots(Game& g) {
    for (const char* room : {"forest", "forest_deep"}) {
        Pieces* pieces = roomOf(g, room);
        if (!pieces) continue;
        int spots = countIn(*pieces, "tree_spot");
        // A room already holding 8 or more spots is skipped. Otherwise table spots are added until
        // there are 8.
        if (spots > 7) continue;
        for (const Spot& s : kForestSpots) {
            if (spots >= 8) break;
            // A table spot counts as taken when any existing spot lies within 15 in x, whatever
            // its y. A spot at x 100 blocks a table spot at x 110.
            const bool taken = std::any_of(pieces->begin(), pieces->end(), [&s](const Placed& p) {
                return p.id == "tree_spot" && std::abs(p.x - s.x) <= 15;
            });
            if (taken) continue;
            addPiece(*pieces, "tree_spot", s.x, s.y);
            ++spots;
        }
    }
}

void stairsToLift(Game& g) {
    for (auto& [room, pieces] : g.house)
        for (Placed& p : pieces)
            if (p.id == "stairs" || p.id == "stairs_up") {
                // Every converted lift stands at y 146. centreTunnelLift (version 42 and before)
                // looks for y 146, and lowerLifts (44 and before) then moves it to 126, so the
                // call order in migrate matters.
                p.id = "elevator";
                p.y = 146;
                p.flip = false;
            }
}

void addAtticWindows(Game& g) {
    // Each attic gets a window only when the room exists and has none.
    if (Pieces* left = roomOf(g, "attic_left"); left && !holds(*left, "window")) addPiece(*left, "window", 185, 22);
    if (Pieces* right = roomOf(g, "attic_right"); right && !holds(*right, "window"))
        addPiece(*right, "window", 134, 22);
}

// The tunnel's lift moved from the right wall to the middle; floor pieces
// standing there make room.
void centreTunnelLift(Game& g) {
    Pieces* pieces = roomOf(g, "mine_tunnel");
    if (!pieces) return;
    // Only a lift at exactly 286,146 is moved; one the player placed elsewhere stays.
    const auto lift = std::find_if(pieces->begin(), pieces->end(),
                                   [](const Placed& p) { return p.id == "elevator" && p.x == 286 && p.y == 146; });
    if (lift == pieces->end()) return;
    lift->x = 160;
    for (auto it = pieces->begin(); it != pieces->end(); ++it) {
        if (it == lift) continue;
        const DecorDef* row = findDecor(it->id);
        if (!row || row->mount != kFloor) continue;
        const int h = row->width / 2;
        // With h as half the piece's width, floor pieces within h + 16 of x 160 are pushed aside.
        // Example: width 40 gives h 20; a piece at 150 lies 10 away, under 36, and goes to
        // max(124, 21) = 124. On the right side it would go to 196, and it is never placed past
        // 319 - h.
        if (std::abs(it->x - 160) >= h + 16) continue;
        it->x = it->x <= 159 ? std::max(144 - h, h + 1) : std::min(176 + h, 319 - h);
    }
}

void addMineLights(Game& g) {
    for (const char* room : {"mine_tunnel", "mine_vault"}) {
        Pieces* pieces = roomOf(g, room);
        // A room holding either a lamp or a fan is left alone. Otherwise every lamp and fan of the
        // default furnishing is copied in.
        if (!pieces || holds(*pieces, "mine_lamp") || holds(*pieces, "vent_fan")) continue;
        for (const Placed& p : defaultRoomFor(room))
            if (p.id == "mine_lamp" || p.id == "vent_fan") pieces->push_back(p);
    }
}

void lowerLifts(Game& g) {
    for (auto& [room, pieces] : g.house)
        for (Placed& p : pieces)
            if (p.id == "elevator" && p.y == 146) p.y = 126;
}

// With the vault dug free the player needs storage cabinets; at least three.
void topUpCabinets(Game& g) {
    // Cabinets are counted in the decor stock, in every room and in auction lots of type 1.
    // Example: one placed and none elsewhere gives total 1, so 2 are added to reach 3. This runs
    // on every load.
    if (!vaultFree(g)) return;
    int64_t total = countOf(g.decor, "storage_cabinet");
    for (const auto& [room, pieces] : g.house) total += countIn(pieces, "storage_cabinet");
    for (const AuctionLot& lot : g.auctionLot)
        if (lot.type == 1 && lot.item == "storage_cabinet") total += lot.count;
    if (total <= 2) addItem(g.decor, "storage_cabinet", 3 - total);
}

void deriveSeed(Game& g) {
    // 0 means no seed. The derived value depends only on the pet's laid time, the coins and the
    // pets raised, so a save that stays unseeded gets the same seed on each load.
    if (g.seed != 0) return;
    g.seed = static_cast<uint64_t>(g.pet.laid) + static_cast<uint64_t>(static_cast<int64_t>(g.coins)) +
             7919u * static_cast<uint64_t>(static_cast<int64_t>(g.petsRaised)) + 0x5eed0000u;
}

uint32_t basketLevel(uint64_t seed) {
    const uint64_t h = (seed ^ 0x9e3779b97f4a7c15ULL) * 0xbf58476d1ce4e5b9ULL;
    // (h >> 40) % 24 + 1 keeps the level in 1..24.
    return static_cast<uint32_t>((h >> 40) % 24 + 1);
}

}  // namespace

void migrate(Game& g) {
    // The version is read once, so raising g.saveVersion at the end doesn't change which steps
    // run. A save can match many `v <= N` guards, and their steps then run in the order listed
    // here. Steps without a guard run on every load.
    const int v = g.saveVersion;
    if (v <= 1) furnishOldLivingRoom(g);
    if (v <= 3) {
        addItem(g.inv, "water", 3);
        addItem(g.inv, "milk", 2);
    }
    if (v <= 5) {
        addItem(g.inv, "seed_carrot", 3);
        addItem(g.inv, "seed_lettuce", 2);
    }
    refurnishParentsRooms(g);
    furnishMissingRooms(g);
    if (v <= 7) {
        addBathroomStairs(g);
        // A save of version 7 or older also matches the version 11 guard, so it receives 8 grain
        // in all.
        addItem(g.inv, "grain", 4);
    }
    // Only saves written with exactly version 8 held stairs in the living room.
    if (v == 8) moveStairsFromLiving(g);
    if (v <= 11) {
        addGardenBush(g);
        addItem(g.inv, "grain", 4);
    }
    fillAlbum(g);
    deriveLooks(g);
    if (v <= 18) addWellAndSink(g);
    if (v <= 21) moveFamilyGraves(g);
    deriveFamilyGenders(g);
    if (v <= 23) addRoosters(g);
    if (v <= 35) addBillyGoatsAndLanterns(g);
    checkRooms(g);
    if (v <= 32) raiseTreeSpots(g);
    if (v <= 26) addMissingTreeSpots(g);
    if (v <= 39) stairsToLift(g);
    if (v <= 40) addAtticWindows(g);
    if (v <= 42) centreTunnelLift(g);
    if (v <= 43) addMineLights(g);
    if (v <= 44) lowerLifts(g);
    topUpCabinets(g);
    // A record already at version 47 or newer keeps its number.
    if (g.saveVersion <= 46) g.saveVersion = kSaveVersion;
    deriveSeed(g);
}

void giveStarterKit(Game& g, uint64_t freshSeed) {
    // A seed of 0 means "none yet": the next load would derive another world.
    if (g.seed == 0) g.seed = freshSeed != 0 ? freshSeed : 0xc0ffee00ULL;
    // Only empty rooms, or absent ones that operator[] creates, are furnished; rooms with pieces
    // keep them. The seed is settled before this, so basket levels come from the final seed, and
    // the same seed gives the same levels.
    int n = 0;
    const RoomDef* rooms = roomTable(&n);
    for (int i = 0; i < n; ++i) {
        Pieces& pieces = g.house[rooms[i].id];
        if (!pieces.empty()) continue;
        pieces = defaultRoomFor(rooms[i].id);
        for (Placed& p : pieces)
            if (p.id == "basket" && p.level == 0) p.level = static_cast<int>(basketLevel(g.seed));
    }
    static constexpr struct {
        const char* id;
        int count;
    } kStock[] = {{"seed_carrot", 3}, {"seed_lettuce", 2}, {"grain", 4}, {"apple", 4},    {"bread", 2},
                  {"candy", 1},       {"water", 3},        {"milk", 2},  {"medicine", 1}, {"soap", 2}};
    for (const auto& s : kStock) addItem(g.inv, s.id, s.count);
    // The sum is taken in 64 bits and capped, so it can't overflow int. Example: 1,999,999,990
    // coins become 2,000,000,000.
    g.coins = static_cast<int>(std::min<int64_t>(int64_t{g.coins} + 30, 2000000000));
}

}  // namespace core
