// The livestock table with its lookups.
#include "core/plants_farm.h"

#include <iterator>

#include "core/game.h"

namespace core {

namespace {

// Each row gives the animal id, its product, two numbers and three accepted feeds. Rows with an
// empty product and zeros (rooster, billy_goat, the ponies) yield nothing, and quest lists skip
// them.
constexpr LivestockDef kLivestock[] = {
    {"chicken", "hen_egg", 300, 720, {"grain", "wheat", "corn"}},
    {"cow", "milk", 240, 2160, {"hay", "wheat", "lettuce"}},
    {"pig", "truffle", 480, 1440, {"grain", "potato", "pumpkin"}},
    {"rabbit", "angora_wool", 360, 1800, {"hay", "carrot", "lettuce"}},
    {"goat", "goat_milk", 300, 2160, {"hay", "grain", "cabbage"}},
    {"rooster", "", 0, 0, {"grain", "wheat", "corn"}},
    {"billy_goat", "", 0, 0, {"hay", "grain", "cabbage"}},
    {"pony_blonde", "", 0, 0, {"hay", "carrot", "apple"}},
    {"pony_black", "", 0, 0, {"hay", "carrot", "apple"}},
};
static_assert(std::size(kLivestock) == 9);

}  // namespace

const LivestockDef* livestockTable(int* count) {
    if (count) *count = static_cast<int>(std::size(kLivestock));
    return kLivestock;
}

const LivestockDef* findLivestock(std::string_view id) {
    for (const LivestockDef& l : kLivestock)
        if (id == l.id) return &l;
    return nullptr;
}

bool isLivestock(std::string_view id) { return findLivestock(id) != nullptr; }

// Same rule as bushes: a goal is set and the progress has reached it.
bool animalReady(const Placed& piece) { return piece.goal > 0 && piece.progress >= piece.goal; }

bool animalHungry(const Placed& piece, int64_t now) { return now >= piece.time1; }

// One rooster per four hens, rounded up: 5 hens need 2, and negative counts need 0.
int roostersNeeded(int hens) { return hens < 0 ? 0 : (hens + 3) / 4; }

}  // namespace core
