// The whole saved state of one player: the pet, inventories, the house and
// the progress of every side activity.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/family.h"
#include "core/house.h"
#include "core/items.h"
#include "core/pet.h"

namespace core {

// Small records the game keeps for the house rules and trading.

struct MoleWish {
    std::string item;  // empty = no wish
    int count = 0;
    bool operator==(const MoleWish&) const = default;
};

// An item lying at a place. Game keeps lists of these per room id in drop.
struct Drop {
    std::string item;
    int x = 0;
    int y = 0;
    bool operator==(const Drop&) const = default;
};

// Counts of items and of decor by id that travel together, with a time in arriveAt and a single x
// coordinate.
struct Parcel {
    int64_t arriveAt = 0;
    std::map<std::string, int> items;
    std::map<std::string, int> decor;
    int x = 0;
    bool operator==(const Parcel&) const = default;
};

// The enumerators carry explicit numbers, so a kind stored as a plain int reads back to the same
// enumerator even if the order of the list changes.
enum class QuestKind : int { Gather = 0, Cook = 1, Produce = 2 };

struct Quest {
    QuestKind kind = QuestKind::Gather;
    std::string item;
    int count = 1;
    int reward = 0;
    bool done = false;
    bool operator==(const Quest&) const = default;
};

struct ChestState {
    int64_t day = 0;
    // The day value and the at time are kept separately; x and y place the chest while at is
    // non-zero.
    int64_t at = 0;  // 0 = no chest on the porch
    int x = 0;
    int y = 0;
    bool operator==(const ChestState&) const = default;
};

struct AuctionLot {
    std::string item;
    int type = 0;  // 0 item, 1 decor, 2 cloth
    int count = 1;
    int64_t start = 0;
    int64_t end = 0;
    int startPrice = 1;
    int finalPrice = 0;  // 0 = will not sell
    uint32_t seed = 0;
    bool operator==(const AuctionLot&) const = default;
};

struct AuctionBid {
    int64_t lot = 0;
    std::string item;
    int type = 0;
    int count = 1;
    int64_t end = 0;
    int lotFinal = 0;
    int amount = 0;
    bool bought = false;
    bool operator==(const AuctionBid&) const = default;
};

using RoomXs = std::map<std::string, std::vector<int>>;

// Each defaulted operator== here compares every field in declaration order. A field added to Game,
// or to one of these records, takes part in equality at once, and its type must itself support ==.
struct Game {
    int saveVersion = 47;
    bool hasPet = false;
    Pet pet;
    Inventory inv;
    int coins = 0;
    std::vector<Grave> grave;
    std::map<std::string, int64_t> played;
    std::set<std::string> placed;
    std::map<std::string, int> best;
    int petsRaised = 0;
    std::map<std::string, std::vector<Placed>> house;
    // Both start in living, the room that defaultRoom furnishes.
    std::string here = "living";
    std::string petRoom = "living";
    int gardenXp = 0;
    int cookXp = 0;
    int tailorXp = 0;
    int carpentryXp = 0;
    int auctionXp = 0;
    int merchantXp = 0;
    // RoomXs maps a room id to a list of ints. barnDirt, ratHole, ratDrop, petPoop and puddle each
    // keep one such list per room.
    RoomXs barnDirt;
    int64_t singleUntil = 0;
    int64_t gameBonusDay = 0;
    // The house code treats a value above 13 as the mine vault being dug free.
    int mine = 0;
    int64_t mineDay = 0;
    int64_t mineWork = 0;
    int64_t moleDay = 0;
    std::vector<MoleWish> moleWish;
    int moleFed = 0;
    int64_t dirtAt = 0;
    int rats = 0;
    RoomXs ratHole;
    RoomXs ratDrop;
    int64_t petCareAt = 0;
    int64_t petTickAt = 0;
    RoomXs petPoop;
    int ratsCaged = 0;
    int64_t ratAt = 0;
    // Three counters, all zero in a new game.
    int ratNews[3] = {};
    int beaverTaken = 0;
    std::map<std::string, int> spoil;
    int64_t spoiledSince = 0;
    int64_t pantryAt = 0;
    int foxTaken = 0;
    std::set<std::string> album;
    std::vector<AuctionLot> auctionLot;
    std::vector<AuctionBid> auctionBid;
    std::vector<Parcel> parcel;
    std::map<std::string, std::vector<Drop>> drop;
    int64_t questDay = 0;
    int64_t questAt = 0;
    std::vector<Quest> quest;
    int goldchest = 0;
    int goldchestX = 0;
    int goldchestY = 0;
    std::set<std::string> recipe;
    std::map<std::string, std::vector<std::string>> pname;
    std::map<std::string, std::vector<int>> plevel;
    // Watering a bed from the can spends one of these, and watering is refused at zero or below.
    int canWater = 0;
    RoomXs puddle;
    std::vector<Grave> family;
    int generation = 0;
    Inventory decor;
    ChestState chest;
    // Feeds the weather, the beaver's nightly roll and each bed's sowing roll.
    uint64_t seed = 0;
    Partner partner;
    NestEgg nest;
    Inventory wardrobe;

    bool operator==(const Game&) const = default;

    // The pieces of the room shown; an unknown room gives an empty list and
    // adds no entry to the house.
    const std::vector<Placed>& room() const;
};

// When here has no entry, the call returns a shared empty static vector and inserts nothing.
// Otherwise it returns a reference into house, which std::map keeps valid until that entry is
// erased.
inline const std::vector<Placed>& Game::room() const {
    static const std::vector<Placed> kNone;
    const auto it = house.find(here);
    return it == house.end() ? kNone : it->second;
}

}  // namespace core
