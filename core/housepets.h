// House pets (cats, dogs, hamsters and the like): their bowls, hunger and
// droppings, run on whole UTC hours.
#pragma once
#include <cstdint>
#include <string_view>

namespace core {

struct Game;
struct Placed;

constexpr int kBowlPortions = 8;

// An animal piece that is not a farm animal.
bool isHousePet(std::string_view id);
bool petHungry(const Game& game, const Placed& piece, int64_t now);
// Fills a bowl with "pet_food" from the item inventory: 0 done, 1 the bowl
// is full, 2 no food. `added`, when given, receives the portions put in.
int fillBowl(Game& game, Placed& bowl, int* added = nullptr);
// Runs every whole UTC hour since the last tick up to now.
void tickPets(Game& game, int64_t now);

}  // namespace core
