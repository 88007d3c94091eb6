// Bush and care-plant tables with their lookups.
#include "core/plants_farm.h"

#include <iterator>

#include "core/game.h"

namespace core {

namespace {

constexpr BushDef kBushes[] = {
    {"bush_raspberry", "raspberry", 720, 4},   {"bush_blackberry", "blackberry", 840, 5},
    {"bush_currant", "currant", 600, 3},       {"bush_blueberry", "blueberry", 720, 4},
    {"bush_gooseberry", "gooseberry", 720, 4}, {"bush_cranberry", "cranberry", 600, 3},
    {"bush_elderberry", "elderberry", 720, 4}, {"bush_grape", "grape", 840, 5},
    {"tree_apple", "apple", 1440, 6},          {"tree_pear", "pear", 1440, 6},
    {"tree_cherry", "cherry", 1080, 8},        {"tree_plum", "plum", 1200, 7},
    {"tree_peach", "peach", 1440, 5},          {"tree_apricot", "apricot", 1200, 7},
    {"tree_orange", "orange", 1440, 5},        {"tree_lemon", "lemon", 1200, 6},
    {"tree_banana", "banana", 1440, 5},        {"bush_kiwi", "kiwi", 900, 5},
};
static_assert(std::size(kBushes) == 18);

constexpr std::string_view kCarePlants[] = {"plant",    "flowerpot", "hangingbasket", "tulips", "sunflowers",
                                            "rosebush", "lavender",  "daisies",       "flowers"};

}  // namespace

const BushDef* bushTable(int* count) {
    if (count) *count = static_cast<int>(std::size(kBushes));
    return kBushes;
}

const BushDef* findBush(std::string_view id) {
    for (const BushDef& b : kBushes)
        if (id == b.id) return &b;
    return nullptr;
}

bool isBush(std::string_view id) { return findBush(id) != nullptr; }

bool isFruitTree(std::string_view id) { return isBush(id) && id.substr(0, 5) == "tree_"; }

bool bushRipe(const Placed& piece) { return piece.goal > 0 && piece.progress >= piece.goal; }

double bushProgress(const Placed& piece) {
    if (!(piece.goal > 0)) return 0;
    const double f = piece.progress / piece.goal;
    return f < 0 ? 0 : (f > 1 ? 1 : f);
}

bool isCarePlant(std::string_view id) {
    for (std::string_view p : kCarePlants)
        if (id == p) return true;
    return false;
}

bool needsCare(std::string_view id) { return id == "aquarium" || isCarePlant(id); }

int careState(const Placed& piece, int64_t now) {
    if (!needsCare(piece.id) || piece.time1 <= 0) return 0;
    if (piece.random >= 1) return 2;
    return now >= piece.time1 ? 1 : 0;
}

bool hasCan(const Game& game) {
    const auto it = game.inv.find("watering_can");
    return it != game.inv.end() && it->second >= 1;
}

}  // namespace core
