// The farm animals: what each kind produces, eats and breeds, and the small
// rules the farm, the room and the shop ask of an animal or a herd.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/house.h"

namespace core {

struct LivestockDef {
    const char* id;       // the animal's decor id
    const char* product;  // item id; empty for kinds that produce nothing
    int productMinutes;   // fed, grown minutes per product; 0 = no product
    int breedMinutes;     // breeding minutes until a young one; 0 = does not breed
    const char* feeds[3];  // eaten feeds, in the order hand feeding tries them
};

// An animal stays young for three days after its birth minute.
constexpr int kYoungMinutes = 4320;

const LivestockDef* livestockTable(int* count);
const LivestockDef* findLivestock(std::string_view id);
bool isLivestock(std::string_view id);

// Ready: a product goal is set and the progress has reached it.
bool animalReady(const Placed& piece);
bool animalHungry(const Placed& piece, int64_t now);
// Born on the farm less than three days ago; placed or bought animals
// (birth minute 0) are always grown.
bool animalYoung(const Placed& piece, int64_t now);
// One rooster per started four hens.
int roostersNeeded(int hens);
// Each fed grown rooster lets the first four fed grown hens of the list lay.
bool henLays(const std::vector<Placed>& pieces, std::size_t index, int64_t now);
// Product speed of a barn with that many dirt spots (0 from four spots on).
double barnDirtFactor(int spots);
// What the animal lays: a rabbit's wool in its colour, else the row's product.
std::string productOf(const Placed& piece, const LivestockDef& row);

// Herds: the pieces of one kind in one room of the house.
int herdSize(const Game& game, std::string_view room, std::string_view kind);
// Animals of the kind that must stay in the room.
int herdKeep(const Game& game, std::string_view room, std::string_view kind);
int herdThinnable(const Game& game, std::string_view room, std::string_view kind, int keep);
// Unnamed animals of a kind over the whole house beyond what must stay.
int surplusAnimals(const Game& game, std::string_view kind);
// Sells up to `max` surplus animals, last placed first, rooms in id order;
// returns the coins earned. `sold` may be null.
int sellSurplus(Game& game, std::string_view kind, int max, int* sold);
// Sells the animals of a kind in one room beyond `keep` (named ones stay);
// returns the coins earned. `sold` may be null.
int thinHerd(Game& game, std::string_view room, std::string_view kind, int keep, int* sold);

// The feeds eaten in a room, in order of first appearance.
std::vector<std::string> troughFeeds(const Game& game, std::string_view room);
// Fills a trough of the room from the item inventory, first swapping out a
// feed nobody there eats (or one that ran out while another is owned);
// returns the units put in. `returned` and `returnedItem` may be null.
int fillTrough(Game& game, std::string_view room, Placed& trough, int* returned, std::string* returnedItem);

}  // namespace core
