// House pets eat from the bowls of their room and leave droppings now and then.
#include "core/housepets.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/decor.h"
#include "core/game.h"
#include "core/plants_farm.h"
#include "core/rng.h"
#include "core/timemath.h"

namespace core {

namespace {

constexpr int64_t kFedPerPortion = 43200;  // also the grace after care starts
constexpr int64_t kHour = 3600;
constexpr int kPoopPercent = 6;
constexpr size_t kMaxPoops = 3;
constexpr int kPoopLeft = 24;
constexpr int kPoopSpan = 272;  // x from 24 to 295

// A pet's fed-until time of 0 is "never fed", also before 1970.
bool fedAt(const Placed& pet, int64_t h) { return pet.time1 != 0 && h < pet.time1; }

int64_t hungryFrom(const Game& game, const Placed& pet) {
    const int64_t grace = game.petCareAt + kFedPerPortion;
    return pet.time1 != 0 ? std::max(grace, pet.time1) : grace;
}

// The house pets and bowls of one room, found once per tick: the pieces do
// not change while the hours are caught up, only their fields.
struct RoomPets {
    const std::string* room;
    std::vector<Placed>* pieces;
    std::vector<size_t> pets;
    std::vector<std::string> labels;  // of each pet's dropping draw
    std::vector<size_t> bowls;
};

std::vector<RoomPets> findRoomPets(Game& game) {
    std::vector<RoomPets> out;
    for (auto& [room, pieces] : game.house) {
        RoomPets r{&room, &pieces, {}, {}, {}};
        for (size_t i = 0; i < pieces.size(); ++i) {
            if (pieces[i].id == "pet_bowl") {
                r.bowls.push_back(i);
            } else if (isHousePet(pieces[i].id)) {
                r.pets.push_back(i);
                r.labels.push_back("petpoop:" + room + ":" + std::to_string(i));
            }
        }
        if (!r.pets.empty()) out.push_back(std::move(r));
    }
    return out;
}

Placed* bowlWithFood(RoomPets& r) {
    for (size_t b : r.bowls)
        if ((*r.pieces)[b].state > 0) return &(*r.pieces)[b];
    return nullptr;
}

void eat(Game& game, RoomPets& r, Placed& pet, int64_t h) {
    if (h < hungryFrom(game, pet)) return;
    if (Placed* bowl = bowlWithFood(r)) {
        --bowl->state;
        pet.time1 = h + kFedPerPortion;
    }
}

void mayDrop(Game& game, const RoomPets& r, size_t k, int64_t h) {
    const uint64_t d = ruleHash(game.seed, static_cast<uint64_t>(h / kHour), r.labels[k]);
    if (!ruleChance(d, kPoopPercent)) return;
    std::vector<int>& poops = game.petPoop[*r.room];
    if (poops.size() < kMaxPoops) poops.push_back(static_cast<int>((d >> 12) % kPoopSpan) + kPoopLeft);
}

void runHour(Game& game, std::vector<RoomPets>& rooms, int64_t h) {
    for (RoomPets& r : rooms) {
        for (size_t k = 0; k < r.pets.size(); ++k) {
            Placed& pet = (*r.pieces)[r.pets[k]];
            eat(game, r, pet, h);
            if (!fedAt(pet, h)) continue;  // still hungry: no dropping
            mayDrop(game, r, k, h);
        }
    }
}

// Every house pet hungry with its bowls empty: no later hour changes anything.
bool allHungry(const std::vector<RoomPets>& rooms, int64_t h) {
    for (const RoomPets& r : rooms) {
        for (size_t b : r.bowls)
            if ((*r.pieces)[b].state > 0) return false;
        for (size_t k : r.pets)
            if (fedAt((*r.pieces)[k], h)) return false;
    }
    return true;
}

void dropEmptyPoopLists(Game& game) {
    std::erase_if(game.petPoop, [](const auto& entry) { return entry.second.empty(); });
}

}  // namespace

bool isHousePet(std::string_view id) {
    const DecorDef* d = findDecor(id);
    return d && d->mount == kAnimal && !isLivestock(id);
}

bool petHungry(const Game& game, const Placed& piece, int64_t now) {
    if (game.petCareAt == 0 || !isHousePet(piece.id)) return false;
    return now >= hungryFrom(game, piece);
}

int fillBowl(Game& game, Placed& bowl, int* added) {
    if (added) *added = 0;
    if (bowl.state > kBowlPortions - 1) return 1;
    const int n = std::min(countOf(game.inv, "pet_food"), kBowlPortions - std::max(bowl.state, 0));
    if (n <= 0) return 2;
    for (int k = 0; k < n; ++k) takeItem(game.inv, "pet_food");
    bowl.state = bowl.state < 0 ? n : bowl.state + n;
    if (added) *added = n;
    return 0;
}

void tickPets(Game& game, int64_t now) {
    const int64_t a = floorDiv(clampTime(now), 60) * 60;
    game.petCareAt = clampTime(game.petCareAt);
    game.petTickAt = clampTime(game.petTickAt);
    if (game.petCareAt == 0) game.petCareAt = game.petTickAt = a;
    if (game.petTickAt == 0) game.petTickAt = a;
    // A clock set back is waited out: no hour runs twice.
    if (a <= game.petTickAt) return;
    const int64_t firstHour = (floorDiv(game.petTickAt, kHour) + 1) * kHour;
    if (firstHour <= a) {  // most ticks fall between whole hours
        std::vector<RoomPets> rooms = findRoomPets(game);
        for (int64_t h = firstHour; h <= a && !rooms.empty(); h += kHour) {
            runHour(game, rooms, h);
            if (allHungry(rooms, h + kHour)) break;
        }
        if (!rooms.empty()) dropEmptyPoopLists(game);
    }
    game.petTickAt = a;
}

}  // namespace core
