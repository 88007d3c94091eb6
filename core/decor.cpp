// The decor catalogue and the predicates that sort piece ids into kinds.
#include "core/decor.h"
#include "core/idindex.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>

namespace core {

// The lowest sale value of a crafted thing; the crafting rules define it.
int craftFloor(std::string_view id);

namespace {

// Row order is the order of the shop and the edit bar.
constexpr DecorDef kDecor[] = {
    {"window", 0, 74, 58, 60, 0},  // 0
    {"picture", 0, 30, 24, 30, 0},  // 1
    {"clock", 0, 22, 22, 45, 0},  // 2
    {"shelf", 0, 44, 20, 35, 0},  // 3
    {"lamp", 1, 28, 40, 50, 0},  // 4
    {"plant", 2, 22, 40, 30, 0},  // 5
    {"basket", 2, 46, 16, 50, 0},  // 6
    {"rug", 3, 146, 20, 40, 0},  // 7
    {"wardrobe", 2, 34, 60, 120, 0},  // 8
    {"bookshelf", 2, 32, 50, 90, 0},  // 9
    {"armchair", 2, 34, 28, 80, 0},  // 10
    {"table", 2, 36, 22, 60, 0},  // 11
    {"toybox", 2, 26, 18, 45, 0},  // 12
    {"aquarium", 2, 40, 40, 150, 1},  // 13
    {"tv", 2, 34, 34, 130, 0},  // 14
    {"poster", 0, 24, 32, 25, 0},  // 15
    {"mirror", 0, 22, 32, 55, 0},  // 16
    {"garland", 0, 90, 12, 40, 0},  // 17
    {"rug_blue", 3, 110, 16, 45, 0},  // 18
    {"rug_star", 3, 70, 14, 0, 1},  // 19
    {"trophy", 2, 18, 26, 0, 1},  // 20
    {"vase", 0, 10, 16, 20, 0},  // 21
    {"ball", 2, 12, 12, 15, 0},  // 22
    {"stove", 2, 30, 34, 90, 0},  // 23
    {"fridge", 2, 26, 50, 110, 0},  // 24
    {"freezer", 2, 44, 30, 350, 0},  // 25
    {"pantry_shelf", 2, 30, 44, 90, 0},  // 26
    {"counter", 2, 36, 30, 60, 0},  // 27
    {"garden_bed", 2, 44, 12, 40, 0},  // 28
    {"fence", 2, 48, 18, 20, 0},  // 29
    {"tree", 2, 44, 72, 90, 0},  // 30
    {"flowers", 2, 24, 12, 15, 0},  // 31
    {"birdbath", 2, 18, 22, 45, 0},  // 32
    {"bathtub", 2, 52, 24, 120, 0},  // 33
    {"shower", 2, 28, 60, 110, 0},  // 34
    {"toilet", 2, 22, 28, 80, 0},  // 35
    {"swing", 2, 38, 46, 120, 0},  // 36
    {"sandbox", 2, 50, 12, 80, 0},  // 37
    {"slide", 2, 44, 42, 140, 0},  // 38
    {"seesaw", 2, 58, 16, 90, 0},  // 39
    {"rockinghorse", 2, 24, 22, 70, 0},  // 40
    {"blocks", 2, 20, 12, 25, 0},  // 41
    {"ballpit", 2, 44, 18, 110, 0},  // 42
    {"trampoline", 2, 42, 14, 130, 0},  // 43
    {"stairs", 2, 34, 40, 0, 0},  // 44
    {"stairs_up", 2, 34, 44, 0, 0},  // 45
    {"elevator", 2, 40, 62, 0, 0},  // 46
    {"chicken", 4, 12, 12, 60, 0},  // 47
    {"cow", 4, 30, 22, 260, 0},  // 48
    {"pig", 4, 24, 16, 200, 0},  // 49
    {"rabbit", 4, 16, 14, 110, 0},  // 50
    {"goat", 4, 24, 22, 220, 0},  // 51
    {"rooster", 4, 14, 16, 80, 0},  // 52
    {"billy_goat", 4, 26, 24, 180, 0},  // 53
    {"barn_lantern", 1, 14, 30, 45, 0},  // 54
    {"cat", 4, 18, 14, 160, 0},  // 55
    {"dog", 4, 24, 13, 180, 0},  // 56
    {"dog_choc", 4, 24, 13, 180, 0},  // 57
    {"malamute", 4, 28, 24, 240, 0},  // 58
    {"malamute_red", 4, 28, 24, 240, 0},  // 59
    {"malamute_black", 4, 28, 24, 240, 0},  // 60
    {"shepherd", 4, 28, 22, 230, 0},  // 61
    {"shepherd_silver", 4, 28, 22, 230, 0},  // 62
    {"hamster", 4, 12, 9, 120, 0},  // 63
    {"bunny", 4, 16, 16, 140, 0},  // 64
    {"budgie", 4, 12, 12, 130, 0},  // 65
    {"turtle", 4, 18, 10, 150, 0},  // 66
    {"hedgehog", 4, 16, 11, 0, 1},  // 67
    {"fox", 4, 22, 16, 0, 1},  // 68
    {"redpanda", 4, 22, 16, 0, 2},  // 69
    {"bike", 2, 40, 26, 150, 0},  // 70
    {"console", 2, 34, 30, 160, 0},  // 71
    {"easel", 2, 24, 40, 70, 0},  // 72
    {"keyboard", 2, 40, 24, 120, 0},  // 73
    {"bed", 2, 48, 26, 150, 0},  // 74
    {"bed_double", 2, 66, 28, 240, 0},  // 75
    {"radiator", 2, 30, 18, 60, 0},  // 76
    {"fireplace", 2, 44, 44, 220, 0},  // 77
    {"fan", 2, 16, 30, 50, 0},  // 78
    {"tulips", 2, 20, 14, 15, 0},  // 79
    {"sunflowers", 2, 22, 34, 25, 0},  // 80
    {"rosebush", 2, 26, 22, 35, 0},  // 81
    {"lavender", 2, 24, 14, 20, 0},  // 82
    {"daisies", 2, 20, 10, 12, 0},  // 83
    {"flowerpot", 2, 12, 18, 18, 0},  // 84
    {"hangingbasket", 0, 16, 24, 30, 0},  // 85
    {"raised_bed", 2, 40, 18, 60, 0},  // 86
    {"scarecrow", 2, 22, 44, 40, 0},  // 87
    {"well", 2, 30, 40, 120, 0},  // 88
    {"sink", 2, 30, 30, 90, 0},  // 89
    {"lavalamp", 2, 10, 22, 0, 0},  // 90
    {"globe", 2, 16, 24, 0, 0},  // 91
    {"snowglobe", 2, 12, 14, 0, 0},  // 92
    {"fairylights", 0, 84, 12, 0, 0},  // 93
    {"rainbow", 0, 32, 20, 0, 0},  // 94
    {"beanbag", 2, 28, 16, 0, 0},  // 95
    {"moonlamp", 1, 20, 30, 0, 0},  // 96
    {"plush", 2, 14, 14, 0, 0},  // 97
    {"musicbox", 2, 14, 14, 0, 0},  // 98
    {"telescope", 2, 24, 36, 0, 1},  // 99
    {"fountain", 2, 34, 30, 0, 1},  // 100
    {"golden_statue", 2, 20, 34, 0, 2},  // 101
    {"kettlebell", 2, 14, 14, 40, 0},  // 102
    {"benchpress", 2, 52, 36, 170, 0},  // 103
    {"pecdeck", 2, 38, 50, 190, 0},  // 104
    {"treadmill", 2, 56, 34, 220, 0},  // 105
    {"punchbag", 2, 30, 58, 110, 0},  // 106
    {"pullupbar", 2, 40, 62, 130, 0},  // 107
    {"rower", 2, 60, 24, 180, 0},  // 108
    {"bush_raspberry", 2, 30, 28, 70, 0},  // 109
    {"bush_blackberry", 2, 32, 30, 80, 0},  // 110
    {"bush_currant", 2, 28, 30, 75, 0},  // 111
    {"bush_blueberry", 2, 30, 26, 90, 0},  // 112
    {"bush_gooseberry", 2, 30, 28, 80, 0},  // 113
    {"bush_cranberry", 2, 30, 26, 85, 0},  // 114
    {"bush_elderberry", 2, 32, 30, 95, 0},  // 115
    {"bush_grape", 2, 32, 30, 110, 0},  // 116
    {"bush_kiwi", 2, 32, 30, 120, 0},  // 117
    {"tree_apple", 2, 44, 72, 150, 0},  // 118
    {"tree_pear", 2, 44, 72, 160, 0},  // 119
    {"tree_cherry", 2, 44, 72, 180, 0},  // 120
    {"tree_plum", 2, 44, 72, 170, 0},  // 121
    {"tree_peach", 2, 44, 72, 200, 0},  // 122
    {"tree_apricot", 2, 44, 72, 200, 0},  // 123
    {"tree_orange", 2, 44, 72, 240, 0},  // 124
    {"tree_lemon", 2, 44, 72, 220, 0},  // 125
    {"tree_banana", 2, 44, 72, 260, 0},  // 126
    {"xmas_tree", 2, 34, 54, 60, 0},  // 127
    {"xmas_tree_deco", 2, 38, 66, 180, 0},  // 128
    {"bauble_garland", 0, 84, 18, 45, 0},  // 129
    {"xmas_star", 0, 20, 24, 35, 0},  // 130
    {"stocking", 0, 14, 20, 25, 0},  // 131
    {"advent_wreath", 2, 22, 14, 45, 0},  // 132
    {"gingerbread", 2, 18, 18, 40, 0},  // 133
    {"snowman", 2, 26, 40, 50, 0},  // 134
    {"loom", 2, 44, 46, 240, 0},  // 135
    {"tree_spot", 2, 34, 70, 25, 0},  // 136
    {"workbench", 2, 46, 30, 140, 0},  // 137
    {"rat_trap", 2, 30, 16, 0, 0},  // 138
    {"trough", 2, 30, 14, 60, 0},  // 139
    {"trumpet", 2, 22, 12, 0, 0},  // 140
    {"floorlamp", 2, 22, 62, 70, 0},  // 141
    {"arclamp", 2, 48, 64, 0, 0},  // 142
    {"chandelier", 1, 44, 34, 0, 1},  // 143
    {"pendantlamp", 1, 18, 42, 60, 0},  // 144
    {"paperlamp", 1, 26, 36, 0, 0},  // 145
    {"hoop", 2, 30, 62, 90, 0},  // 146
    {"duck_toy", 2, 16, 12, 45, 0},  // 147
    {"spintop", 2, 12, 14, 0, 0},  // 148
    {"computer_desk", 2, 50, 52, 500, 0},  // 149
    {"dollhouse", 2, 36, 38, 180, 0},  // 150
    {"doll", 2, 12, 18, 40, 0},  // 151
    {"vanity", 2, 30, 41, 150, 0},  // 152
    {"stool", 2, 14, 12, 0, 0},  // 153
    {"side_table", 2, 16, 16, 0, 0},  // 154
    {"chair", 2, 16, 26, 0, 0},  // 155
    {"coffee_table", 2, 32, 12, 0, 0},  // 156
    {"sofa", 2, 44, 24, 0, 0},  // 157
    {"chair_padded", 2, 18, 27, 0, 0},  // 158
    {"dining_table", 2, 32, 22, 0, 0},  // 159
    {"rocking_chair", 2, 20, 23, 0, 0},  // 160
    {"sofa_cozy", 2, 48, 26, 0, 0},  // 161
    {"sofa_big", 2, 60, 25, 0, 0},  // 162
    {"vitrine", 2, 46, 66, 0, 0},  // 163
    {"rings", 2, 16, 22, 0, 0},  // 164
    {"storage_cabinet", 2, 32, 48, 0, 0},  // 165
    {"mine_lamp", 1, 14, 26, 45, 0},  // 166
    {"vent_fan", 0, 24, 24, 60, 0},  // 167
    {"cactus", 2, 12, 18, 0, 0},  // 168
    {"candle", 2, 10, 18, 0, 0},  // 169
    {"hourglass", 2, 10, 16, 0, 0},  // 170
    {"sailboat", 2, 20, 18, 0, 0},  // 171
    {"fishbowl", 2, 14, 14, 0, 0},  // 172
    {"windchime", 1, 14, 28, 0, 0},  // 173
    {"dreamcatcher", 0, 16, 28, 0, 0},  // 174
    {"kite", 0, 20, 28, 0, 0},  // 175
    {"cuckoo_clock", 0, 18, 30, 0, 0},  // 176
    {"crystal", 2, 12, 16, 0, 1},  // 177
    {"disco_ball", 1, 16, 20, 0, 1},  // 178
    {"star_projector", 2, 14, 12, 0, 1},  // 179
    {"golden_tree", 2, 18, 26, 0, 2},  // 180
    {"pet_bowl", 2, 14, 7, 30, 0},  // 181
    {"pony_blonde", 4, 36, 26, 0, 0},  // 182
    {"pony_black", 4, 36, 26, 0, 0},  // 183
};
// The row count is pinned, so adding or removing a row fails to compile until this number and the
// position comments on the rows are brought up to date.
static_assert(std::size(kDecor) == 184);

using Ids = std::initializer_list<std::string_view>;

// Linear, exact and case-sensitive comparison against each listed id.
bool oneOf(std::string_view id, Ids ids) {
    for (std::string_view s : ids)
        if (id == s) return true;
    return false;
}

// A seat and its sitting height in pixels, as seatHeight reports it.
struct Seat {
    std::string_view id;
    int height;
};

// Every height here must stay above zero, since isSeat treats a height of 0 as not a seat.
constexpr Seat kSeats[] = {
    {"stool", 11}, {"rocking_chair", 10}, {"chair", 12}, {"chair_padded", 12},
    {"armchair", 13}, {"sofa", 8},        {"sofa_cozy", 8}, {"sofa_big", 8},
};

// companionsIn leaves these ids out of its count, and decorSellValue prices them by their own
// rule.
bool isFarmAnimal(std::string_view id) {
    return oneOf(id, {"chicken", "cow", "pig", "rabbit", "goat", "rooster", "billy_goat"});
}

// Barred from the ordinary prize pool: the listed pieces plus every craft-only piece, which would
// otherwise qualify because they all have no shop price.
bool neverPrize(std::string_view id) {
    return oneOf(id, {"elevator", "stairs", "stairs_up", "rat_trap", "trumpet", "storage_cabinet"}) ||
           craftOnly(id);
}

// How many entries a row puts into the prize pool of a given tier: the rare
// tiers take every row of their tier, animals too; the ordinary pool weights
// the pieces that can only be won three times.
int poolEntries(const DecorDef& row, int tier) {
    // A row only ever counts toward its own tier.
    if (row.prize != tier) return 0;
    // Rare tiers return before the animal and bar checks, so a prize-1 animal such as fox, or a
    // priced prize-1 row such as aquarium, takes one entry.
    if (tier > 0) return 1;
    // Example in the ordinary tier: chicken (animal) and stairs (barred) take 0, vase (priced)
    // takes 1, and lavalamp (unpriced, not barred) takes 3.
    if (row.mount == kAnimal || neverPrize(row.id)) return 0;
    return prizeOnly(row) ? 3 : 1;
}

// The caller passes only rolls already below chance, and the tiers are nested slices at the bottom
// of that range. With luck 1 the chance is 0.28: a roll under 0.00224 gives the rare tier, under
// 0.0168 the prize tier, and the rest the ordinary tier. At luck 0.8 the rare tier cannot occur.
int prizeTier(double luck, double roll, double chance) {
    if (luck > 0.9 && roll < 0.008 * chance) return 2;
    if (luck > 0.7 && roll < 0.06 * chance) return 1;
    return 0;
}

}  // namespace

// count may be null; the pointer addresses the static table, with its rows in catalogue order.
const DecorDef* decorTable(int* count) {
    if (count) *count = static_cast<int>(std::size(kDecor));
    return kDecor;
}

const DecorDef* findDecor(std::string_view id) {
    // Built once, on the first call, from the whole table keyed by id; callers here treat a null
    // result as an unknown id.
    static const IdIndex<DecorDef> index(kDecor, [](const DecorDef& d) { return d.id; });
    return index.find(id);
}

bool isPony(std::string_view id) { return oneOf(id, {"pony_blonde", "pony_black"}); }

bool isDog(std::string_view id) {
    return oneOf(id, {"dog", "dog_choc", "malamute", "malamute_red", "malamute_black", "shepherd",
                      "shepherd_silver"});
}

bool isGym(std::string_view id) {
    return oneOf(id,
                 {"kettlebell", "benchpress", "pecdeck", "treadmill", "punchbag", "pullupbar", "rower"});
}

// Every gym piece counts as a hobby, and through isToy as a toy as well.
bool isHobby(std::string_view id) {
    return oneOf(id, {"bike", "console", "easel", "keyboard", "trumpet"}) || isGym(id);
}

bool isSeat(std::string_view id) { return seatHeight(id) > 0; }

bool isTable(std::string_view id) {
    return oneOf(id, {"table", "coffee_table", "dining_table", "side_table"});
}

bool isLamp(std::string_view id) {
    return oneOf(id, {"lamp", "floorlamp", "arclamp", "chandelier", "pendantlamp", "paperlamp"});
}

bool isPlayground(std::string_view id) {
    return oneOf(id, {"swing", "sandbox", "slide", "seesaw", "rockinghorse", "blocks", "ballpit",
                      "trampoline", "duck_toy", "spintop", "dollhouse", "doll", "vanity", "rings"});
}

// A piece is a toy when it is the ball or the toybox, a playground piece, or a hobby piece, which
// includes the gym pieces.
bool isToy(std::string_view id) {
    return id == "ball" || id == "toybox" || isPlayground(id) || isHobby(id);
}

// The trumpet is also barred from the prize pool by neverPrize.
bool chestOnly(std::string_view id) { return id == "trumpet"; }

// All of these rows have price 0 and prize 0 in the table; neverPrize keeps them out of the
// ordinary prize pool.
bool craftOnly(std::string_view id) {
    return oneOf(id, {"paperlamp", "rings", "stool", "side_table", "chair", "coffee_table", "sofa",
                      "chair_padded", "dining_table", "rocking_chair", "sofa_cozy", "sofa_big",
                      "vitrine"});
}

// Returns the first match in kSeats, so a duplicated id would take its earlier height.
int seatHeight(std::string_view id) {
    for (const Seat& s : kSeats)
        if (id == s.id) return s.height;
    return 0;
}

// Counts placed pieces one by one, so two balls in a room count as two toys.
int toysIn(const std::vector<Placed>& pieces) {
    int n = 0;
    for (const Placed& p : pieces)
        if (isToy(p.id)) ++n;
    return n;
}

int companionsIn(const std::vector<Placed>& pieces) {
    int n = 0;
    for (const Placed& p : pieces) {
        // Ids not in the catalogue are skipped rather than counted.
        const DecorDef* d = findDecor(p.id);
        if (d && d->mount == kAnimal && !isFarmAnimal(p.id)) ++n;
    }
    return n;
}

bool prizeOnly(const DecorDef& row) {
    // Example: lavalamp qualifies; stool does not because it is craft-only, and fox does not
    // because it is an animal, though both are unpriced.
    return row.price == 0 && row.mount != kAnimal && !neverPrize(row.id);
}

// Uses the row's own tier, so this holds for every prize-1 and prize-2 row and for ordinary rows
// such as vase; only ordinary animals and barred pieces are excluded.
bool inPrizePool(const DecorDef& row) { return poolEntries(row, row.prize) > 0; }

int decorSellValue(std::string_view id, int craftFloor) {
    const DecorDef* d = findDecor(id);
    // An unknown id sells for nothing, before any craft floor is applied.
    if (!d) return 0;
    // Farm animals return early at a fifth of their price, so the craft floor never applies to
    // them: cow 260 sells for 52, chicken 60 for 12.
    if (isFarmAnimal(id)) return d->price > 9 ? d->price / 5 : 1;
    int v;
    // Priced pieces sell at half price rounded down, with 1 for prices 1 to 3 (vase 20 gives 10);
    // unpriced pieces get 300 in the rare tier, 100 in the prize tier and 15 otherwise.
    if (d->price > 0)
        v = d->price < 4 ? 1 : d->price / 2;
    else
        v = d->prize == 2 ? 300 : d->prize == 1 ? 100 : 15;
    // The craft floor only raises the value: stool, unpriced and ordinary, sells for 15 unless its
    // floor is higher.
    return std::max(v, craftFloor);
}

// Looks up the crafting floor for the id and applies it through the two-argument form.
int decorSellValue(std::string_view id) { return decorSellValue(id, craftFloor(id)); }

std::string rollDecorPrize(double luck, double roll, double pick) {
    // The winning chance grows linearly with luck, from 0.06 at luck 0 to 0.28 at luck 1.
    const double chance = 0.06 + 0.22 * luck;
    // Written as a negation, so a NaN roll also counts as no win.
    if (!(roll < chance)) return {};
    const int tier = prizeTier(luck, roll, chance);
    long long n = 0;
    // n is the tier's total weight, with each weight-3 row counted three times.
    for (const DecorDef& d : kDecor) n += poolEntries(d, tier);
    // An empty pool gives nothing instead of taking a remainder by zero.
    if (n == 0) return {};
    const double scaled = std::floor(static_cast<double>(n) * pick);
    // fmod folds a pick of 1 or more back into [0, n), a non-finite product falls back to slot 0,
    // and a negative remainder is shifted up by n below.
    long long k = std::isfinite(scaled) ? static_cast<long long>(std::fmod(scaled, double(n))) : 0;
    if (k < 0) k += n;
    for (const DecorDef& d : kDecor) {
        // Each row claims as many consecutive slots as its weight: with weights 3, 1, 3 and slot
        // 4, k goes 1, 0, then -3, so the third row wins.
        k -= poolEntries(d, tier);
        if (k < 0) return d.id;
    }
    // Because the weights sum to n and 0 <= k < n, the walk returns before reaching here.
    return {};
}

}  // namespace core
