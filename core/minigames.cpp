// The mini-games' rules: catalogue, cooldown, daily bonus, write-back and
// the scoring of each game.
#include "core/minigames.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "core/clothes.h"
#include "core/decor.h"
#include "core/items.h"
#include "core/pet.h"

namespace core {

namespace {

// gamesPlayedToday counts only these ids, so the daily bonus needs every entry here played within
// one local day.
constexpr const char* kMiniGames[kMiniGameCount] = {
    "catch", "jump", "memory", "shell", "fishing", "whack", "balloon", "stack", "echo",
    "dig",   "tidy", "hop",    "wheel", "slide",   "cans",  "maze",    "dice",  "gold",
};


int addCoins(int coins, int64_t more) {
    // Clamped to 0..kCoinCap, so a negative amount cannot push the coins below zero.
    return static_cast<int>(std::clamp<int64_t>(int64_t{coins} + more, 0, kCoinCap));
}

// The time of the play is what the cooldown and the daily count read.
void recordPlay(Game& g, const Reward& r, int64_t now) { g.played[r.game] = now; }

bool payDayBonus(Game& g, int64_t now, int offset) {
    // Paid at most once per local day, because gameBonusDay records the day it was paid.
    // applyReward records the play first, so the game just finished counts toward the full set.
    const int64_t today = localDay(now, offset);
    if (today == g.gameBonusDay) return false;
    if (gamesPlayedToday(g, now, offset) != kMiniGameCount) return false;
    g.coins = addCoins(g.coins, kGameDayBonus);
    g.gameBonusDay = today;
    return true;
}

void addWinnings(Game& g, const Reward& r) {
    // One unit of each listed id goes to the matching store; recipes are inserted by id.
    for (const std::string& id : r.items) addItem(g.inv, id, 1);
    for (const std::string& id : r.decor) addItem(g.decor, id, 1);
    for (const std::string& id : r.clothes) addItem(g.wardrobe, id, 1);
    for (const std::string& id : r.recipes) g.recipe.insert(id);
}

bool recordBest(Game& g, const Reward& r) {
    int& best = g.best[r.game];  // a first play creates the entry with 0
    // A tie is not a new best. A score of 0 or less is never reported as one, and a negative score
    // never replaces the stored 0.
    if (r.score <= best) return false;
    best = r.score;
    return r.score > 0;
}

int wonThings(const Reward& r) {
    // Decor is not counted.
    return static_cast<int>(r.items.size() + r.clothes.size() + r.recipes.size());
}

Reward named(const char* game) {
    Reward r;
    r.game = game;
    return r;
}

// A reward counted from one number: score and coins per point, a prize at
// each threshold reached, and full luck at the given count.
struct Tier {
    // The prize item is added once n reaches atLeast.
    int atLeast;
    const char* item;
};
Reward countedReward(const char* id, int n, int scorePer, int coinsPer, std::initializer_list<Tier> tiers,
                     double fullLuck) {
    // Example for tidy with 30 sorted: score 150, coins 30, soap (25 reached, 40 not), luck 30 /
    // 40 = 0.75.
    Reward r = named(id);
    r.score = scorePer * n;
    r.coins = coinsPer * n;
    for (const Tier& t : tiers)
        if (n >= t.atLeast) r.items.push_back(t.item);
    r.luck = std::min(1.0, n / fullLuck);
    return r;
}

}  // namespace

const char* const* miniGameTable(int* n) {
    // `n` may be null.
    if (n) *n = kMiniGameCount;
    return kMiniGames;
}

bool isMiniGame(std::string_view id) {
    return std::find(std::begin(kMiniGames), std::end(kMiniGames), id) != std::end(kMiniGames);
}

bool isLuckGame(std::string_view id) { return id == "shell" || id == "wheel" || id == "dice"; }

int64_t localDay(int64_t t, int offset) {
    // Floors toward minus infinity, so shifted times before the epoch get negative days.
    const int64_t s = t + offset;
    return s >= 0 ? s / 86400 : -((-s + 86399) / 86400);
}

int64_t gameCooldownLeft(const Game& game, const std::string& id, int64_t now) {
    // Never played, or a stored 0, means no cooldown.
    const auto it = game.played.find(id);
    if (it == game.played.end() || it->second == 0) return 0;
    // In 64 bits wide enough for any saved value; a clock set back shows at most four hours.
    const int64_t left = std::clamp<int64_t>(it->second, 0, INT64_MAX / 4) + kGameCooldown - now;
    return std::clamp<int64_t>(left, 0, kGameCooldown);
}

int gamesPlayedToday(const Game& game, int64_t now, int offset) {
    const int64_t today = localDay(now, offset);
    int n = 0;
    for (const char* id : kMiniGames) {
        const auto it = game.played.find(id);
        // Stored ids outside the catalogue are never looked at.
        if (it != game.played.end() && it->second != 0 && localDay(it->second, offset) == today) ++n;
    }
    return n;
}

bool petJoins(const Game& game) { return game.hasPet && canPlay(game.pet); }

Applied applyReward(Game& g, const Reward& r, int64_t now, int offset) {
    // Order matters: the play is recorded before payDayBonus counts games, and the reward's coins
    // land before the bonus is added. The pet plays with the reward's luck only when petJoins
    // allows it.
    Applied a;
    recordPlay(g, r, now);
    g.coins = addCoins(g.coins, r.coins);
    a.dayBonus = payDayBonus(g, now, offset);
    addWinnings(g, r);
    a.newBest = recordBest(g, r);
    if (petJoins(g)) {
        playedGame(g.pet, r.luck);
        a.petPlayed = true;
    }
    return a;
}

void addPrizes(Reward& r, double decorPick, double decorRoll, double clothPick, double clothRoll) {
    // Each roll may give nothing; an empty id adds no prize. The roll is passed before the pick.
    std::string decor = rollDecorPrize(r.luck, decorRoll, decorPick);
    if (!decor.empty()) r.decor.push_back(decor);
    std::string cloth = rollClothPrize(r.luck, clothRoll, clothPick);
    if (!cloth.empty()) r.clothes.push_back(cloth);
}

// ---- Lucky wheel --------------------------------------------------------

Reward wheelReward(const Reward& won) {
    // Score is 10 per thing won plus a tenth of the coins. Luck counts the things plus one if any
    // coins were won, over 3. Example: one item and 30 coins give score 13 and luck 2/3. Decor won
    // is dropped from the copy.
    Reward r = won;
    r.game = "wheel";
    r.decor.clear();
    const int things = wonThings(won);
    r.score = 10 * things + won.coins / 10;
    r.luck = std::min(1.0, (things + (won.coins > 0 ? 1 : 0)) / 3.0);
    return r;
}

double wheelSpinTarget(double pos, double u) {
    // o wraps into 0..1, so the result lies between three and four turns past pos, and its
    // fraction is 1 - u whatever pos was. Example: pos 2.25 and u 0.5 give o 0.25 and a target of
    // 5.5.
    double o = 1 - u - (pos - std::floor(pos));
    while (o < 0) o += 1;
    return pos + 3 + o;
}

// ---- Shell game ---------------------------------------------------------

Reward shellReward(int right) {
    // Example: 4 right gives score 40, coins 20, an apple and a fish, and luck 0.8.
    Reward r = named("shell");
    r.score = 10 * right;
    r.coins = 5 * right;
    if (right >= 2) r.items.push_back("apple");
    if (right >= 4) r.items.push_back("fish");
    r.luck = right / 5.0;
    return r;
}

void shellSwapPair(double u1, double u2, int& a, int& b) {
    // Two different cups: b is one or two places after a, modulo 3. The clamps hold even when a
    // roll reaches exactly 1.
    a = std::clamp(static_cast<int>(u1 * 3), 0, 2);
    b = (a + 1 + std::clamp(static_cast<int>(u2 * 2), 0, 1)) % 3;
}

// 0.45 s in round 1, 0.06 s less each round (0.21 s in round 5), and never under 0.2 s from round
// 6 on.
double shellSwapTime(int round) { return std::max(0.2, 0.45 - 0.06 * (round - 1)); }

// ---- Dice -------------------------------------------------------------------

Reward diceReward(const int dice[6]) {
    // The first three dice are the player's and the last three the rival's.
    const int you = dice[0] + dice[1] + dice[2];
    const int rival = dice[3] + dice[4] + dice[5];
    Reward r = named("dice");
    if (you > rival) {
        r.score = 10 * you + 100;
        r.coins = 20;
        r.items.push_back("candy");
        r.luck = 0.8;
    } else if (you == rival) {
        r.score = 10 * you + 40;
        r.coins = 10;
        r.luck = 0.5;
    } else {
        r.score = 10 * you;
        r.coins = 4;
        r.luck = 0.2;
    }
    return r;
}

// Rolls alternate between the sides: rolls 0..5 land in slots 0, 3, 1, 4, 2, 5.
int diceSlot(int rolls) { return 3 * (rolls % 2) + rolls / 2; }

// ---- Catch ------------------------------------------------------------------

std::string catchKind(double u, double p) {
    // The rock band grows by 0.004 per unit of p and pushes the others up, so candy shrinks first.
    // At p = 10 the rock band is 0.16 and candy would start at 1.02, so it never comes.
    const double r = 0.12 + 0.004 * p;
    if (u < r) return "rock";
    if (u < r + 0.30) return "coin";
    if (u < r + 0.58) return "apple";
    if (u < r + 0.72) return "bread";
    if (u < r + 0.80) return "fish";
    if (u < r + 0.86) return "milk";
    return "candy";
}

// The first eight catches are kept as items. Each extra catch pays 2 coins, as does each coin
// caught: 10 catches and 3 coins give 8 items and 10 coins.
Reward catchReward(int points, const std::vector<std::string>& caught, int coinsCaught) {
    Reward r = named("catch");
    r.score = points;
    const size_t kept = std::min<size_t>(8, caught.size());
    r.items.assign(caught.begin(), caught.begin() + static_cast<long>(kept));
    r.coins = 2 * static_cast<int>(caught.size() - kept) + 2 * coinsCaught;
    r.luck = std::min(1.0, points / 250.0);
    return r;
}

// ---- Jump -------------------------------------------------------------------

Reward jumpReward(double dist, int coinsTaken) {
    Reward r = named("jump");
    // m is a tenth of the distance, truncated. Example: 3200 gives m = 320, 26 coins on top of the
    // coin pickups, an apple and soap, and luck 0.8.
    const int m = static_cast<int>(dist / 10);
    r.score = 5 * coinsTaken + m;
    r.coins = 2 * coinsTaken + m / 12;
    if (dist > 1500) r.items.push_back("apple");
    if (dist > 3000) r.items.push_back("soap");
    if (dist > 5000) r.items.push_back("cake");
    r.luck = std::min(1.0, dist / 4000);
    return r;
}

// ---- Memory -----------------------------------------------------------------

Reward memoryReward(const std::vector<std::string>& won, int triesLeft) {
    // The won list becomes the items one to one; luck reaches 1 at six pairs.
    Reward r = named("memory");
    const int pairs = static_cast<int>(won.size());
    r.items = won;
    r.score = 10 * pairs + 5 * triesLeft;
    r.coins = 2 * triesLeft;
    r.luck = pairs / 6.0;
    return r;
}

// ---- Fishing ----------------------------------------------------------------

std::string fishingCatch(double u) {
    // 60 percent fish, 25 percent coins, 15 percent a boot.
    if (u < 0.6) return "fish";
    if (u < 0.85) return "coins";
    return "boot";
}

Reward fishingReward(int points, int fishCaught, int coinsCaught) {
    // Up to four fish become items and each further fish pays 4 coins; a negative count keeps no
    // items.
    Reward r = named("fishing");
    r.score = points;
    const int kept = std::min(4, fishCaught);
    r.items.assign(static_cast<size_t>(std::max(0, kept)), "fish");
    r.coins = 4 * (fishCaught - kept) + coinsCaught;
    r.luck = std::min(1.0, points / 70.0);
    return r;
}

// ---- Whack ------------------------------------------------------------------

int whackHole(Pcg32& g, int lastHole) {
    // Holes 0..5; the draw repeats until it differs from lastHole, so passing a value outside 0..5
    // accepts the first draw.
    int h = static_cast<int>(pcgUnit(g) * 6);
    while (h == lastHole) h = static_cast<int>(pcgUnit(g) * 6);
    return h;
}

// 0.9 s at count 0 and 0.55 s at count 15.
double whackUpTime(int count) { return 0.9 - 0.35 * count / 15.0; }

Reward whackReward(int points) {
    Reward r = named("whack");
    r.score = 5 * points;
    r.coins = 2 * points;
    if (points > 9) r.items.push_back("cake");
    r.luck = std::min(1.0, points / 18.0);
    return r;
}

// ---- Balloon ----------------------------------------------------------------

int balloonKind(double u) {
    // 8 percent kind 2, 14 percent kind 3, otherwise kind 1.
    if (u < 0.08) return 2;
    if (u < 0.22) return 3;
    return 1;
}

// Rounded up and never below 0: p = 12.3 shows 28.
int balloonSecondsShown(double p) { return std::max(0, static_cast<int>(std::ceil(40 - p))); }

Reward balloonReward(int points) {
    Reward r = named("balloon");
    r.score = 5 * points;
    r.coins = points;
    if (points > 29) r.items.push_back("candy");
    if (points > 44) r.items.push_back("cake");
    r.luck = std::min(1.0, points / 45.0);
    return r;
}

// ---- Stack ------------------------------------------------------------------

StackDrop stackDrop(double x0, double w0, double moverX) {
    // The mover has the same width as the top layer, so the overlap is that width minus the
    // offset. Within 1 pixel of overlap the whole layer misses and falls. Within 2.5 pixels of
    // alignment it snaps to the top layer. Otherwise the overhang is cut off: with x0 100, w0 60
    // and moverX 110, the kept part is at 110 with width 50 and the falling bit is at 160 with
    // width 10.
    StackDrop d;
    const double overlap = std::min(x0 + w0, moverX + w0) - std::max(x0, moverX);
    if (overlap <= 1) {
        d.kind = StackDrop::Miss;
        d.bitX = moverX;
        d.bitW = w0;
        return d;
    }
    if (std::fabs(moverX - x0) <= 2.5) {
        d.kind = StackDrop::Perfect;
        d.x = x0;
        d.w = w0;
        return d;
    }
    d.kind = StackDrop::Cut;
    d.x = std::max(x0, moverX);
    d.w = overlap;
    if (moverX < x0) {
        d.bitX = moverX;
        d.bitW = x0 - moverX;
    } else {
        d.bitX = x0 + w0;
        d.bitW = moverX - x0;
    }
    return d;
}

// 70 units at layer 0, 6 more per layer.
double stackSpeed(int layers) { return 70 + 6.0 * layers; }

Reward stackReward(int pancakes, int perfects) {
    Reward r = named("stack");
    r.score = 10 * pancakes + 5 * perfects;
    r.coins = pancakes + perfects;
    if (pancakes > 14) r.items.push_back("bread");
    if (pancakes > 24) r.items.push_back("cake");
    r.luck = std::min(1.0, pancakes / 25.0);
    return r;
}

// ---- Echo -------------------------------------------------------------------

double echoInterval(size_t melodyLength) { return std::max(0.32, 0.62 - 0.02 * static_cast<double>(melodyLength)); }

// A juice after 6 rounds, cocoa after 10; luck is full at 12 rounds.
Reward echoReward(int rounds) {
    Reward r = named("echo");
    r.score = 10 * rounds;
    r.coins = 3 * rounds;
    if (rounds > 5) r.items.push_back("juice");
    if (rounds > 9) r.items.push_back("cocoa");
    r.luck = std::min(1.0, rounds / 12.0);
    return r;
}

// ---- Dig --------------------------------------------------------------------

std::vector<int> digTreasures(Pcg32& g) {
    // Redraws until it has three distinct tiles, so the board needs at least three.
    std::vector<int> t;
    while (t.size() < 3) {
        const int i = static_cast<int>(pcgUnit(g) * kDigTiles);
        if (std::find(t.begin(), t.end(), i) == t.end()) t.push_back(i);
    }
    return t;
}

int digHint(int tile, const std::vector<int>& treasures, const std::vector<int>& tiles) {
    if (std::find(treasures.begin(), treasures.end(), tile) != treasures.end()) return 0;
    int nearest = 99;
    for (int tr : treasures) {
        // A zero in `tiles` marks a treasure already dug up, which no longer attracts the hint.
        if (tiles[static_cast<size_t>(tr)] == 0) continue;  // already found
        const int d = std::abs(tr / kDigCols - tile / kDigCols) + std::abs(tr % kDigCols - tile % kDigCols);
        nearest = std::min(nearest, d);
    }
    // A Manhattan distance of up to 3 is shown as it is. Anything farther, or no treasure left
    // (still 99), shows 4.
    return nearest <= 3 ? nearest : 4;
}

Reward digReward(int found, int shovels) {
    Reward r = named("dig");
    // Leftover shovels pay only when all three treasures are found. Example: three found with four
    // shovels gives luck (3 + 0.5) / 3.5 = 1.
    const bool all = found >= 3;
    r.score = 30 * found + 5 * shovels;
    r.coins = 7 * found + (all ? 2 * shovels : 0);
    if (found >= 2) r.items.push_back("seed_rose");
    if (all) r.items.push_back("cake");
    r.luck = std::min(1.0, (found + (all ? 0.125 * shovels : 0)) / 3.5);
    return r;
}

// ---- Tidy ---------------------------------------------------------------------

Reward tidyReward(int sorted) { return countedReward("tidy", sorted, 5, 1, {{25, "soap"}, {40, "cake"}}, 40.0); }

// ---- Hop ----------------------------------------------------------------------

Reward hopReward(int reached) { return countedReward("hop", reached, 10, 1, {{15, "juice"}, {30, "cake"}}, 30.0); }

// Five pads for n 0..9, four for 10..19, three from 20 on.
int hopPadCount(int n) { return std::max(3, 5 - n / 10); }

double hopRowSpeed(int n, double u) {
    // Rows up to 3 move at 8..12. After that the base is 14 + 1.1n, held at 44 once 1.1n reaches
    // 30 (from n = 28). Odd rows get the opposite sign. Example: n = 10 and u = 0.5 give 30.
    double v = 0;
    if (n <= 3) {
        v = 8 + 4 * u;
    } else {
        const double b = 1.1 * n < 30 ? 14 + 1.1 * n : 44;
        v = 10 * u + b;
    }
    return n % 2 == 1 ? -v : v;
}

double hopRescueX(const std::vector<double>& pads) {
    // Picks the pad strictly inside 20..300 that is nearest 160. The first pad is the starting
    // guess even when it lies outside, so the clamp keeps the result in range.
    if (pads.empty()) return 160;
    double best = pads.front();
    for (double x : pads)
        if (x > 20 && x < 300 && std::fabs(x - 160) < std::fabs(best - 160)) best = x;
    return std::clamp(best, 20.0, 300.0);
}

// ---- Slide --------------------------------------------------------------------

Reward slideReward(bool solved, int solvedLeft, int inPlace) {
    // Example: solved with 60 left gives score 220, coins 28, juice and cake, and luck 1.
    Reward r = named("slide");
    if (solved) {
        r.score = 100 + 2 * solvedLeft;
        r.coins = 18 + solvedLeft / 6;
        r.items.push_back("juice");
        if (solvedLeft >= 60) r.items.push_back("cake");
        r.luck = std::min(1.0, 0.6 + solvedLeft / 150.0);
    } else {
        r.score = 10 * inPlace;
        r.coins = 2 * inPlace;
        r.luck = inPlace / 16.0;
    }
    return r;
}

int slideNeighbours(int g, int out[4]) {
    // Cells 0..8 row by row on a 3×3 board, listed left, right, up, down.
    int n = 0;
    if (g % 3 != 0) out[n++] = g - 1;
    if (g % 3 != 2) out[n++] = g + 1;
    if (g >= 3) out[n++] = g - 3;
    if (g <= 5) out[n++] = g + 3;
    return n;
}

void slideShuffle(int board[9], Pcg32& rng) {
    // Tile 8 is the gap. Each step slides a neighbour into the gap, never the one just moved, so
    // the board stays reachable from its start. Every cell has at least two neighbours, which
    // leaves k at least 1, and the min keeps a roll of exactly 1 in range.
    int gap = 8;
    for (int c = 0; c < 9; ++c)
        if (board[c] == 8) gap = c;
    int before = -1;
    for (int move = 0; move < 70; ++move) {
        int all[4];
        const int n = slideNeighbours(gap, all);
        int ways[4];
        int k = 0;
        for (int i = 0; i < n; ++i)
            if (all[i] != before) ways[k++] = all[i];
        const int from = ways[std::min(k - 1, static_cast<int>(pcgUnit(rng) * k))];
        board[gap] = board[from];
        board[from] = 8;
        before = gap;
        gap = from;
    }
    bool solved = true;
    for (int c = 0; c < 9; ++c) solved = solved && board[c] == c;
    // The puzzle never starts solved: one move away from it instead.
    if (solved) std::swap(board[7], board[8]);
}

// ---- Cans ---------------------------------------------------------------------

Reward cansReward(int points) { return countedReward("cans", points, 10, 1, {{12, "popcorn"}, {22, "cake"}}, 24.0); }

// ---- Maze ---------------------------------------------------------------------

Reward mazeReward(int solved) { return countedReward("maze", solved, 25, 6, {{2, "carrot"}, {5, "cake"}}, 5.0); }

namespace {

// Direction codes: 0 right, 1 down, 2 left, 3 up; mazeOpen and mazePath use the same codes.
constexpr int kMazeDx[4] = {1, 0, -1, 0};
constexpr int kMazeDy[4] = {0, 1, 0, -1};

// Unvisited neighbours of cell g in the order right, down, left, up.
int unvisitedAround(int g, const bool visited[kMazeCells], int out[4]) {
    // Cells are numbered row by row, so the row is g / kMazeCols.
    const int c = g % kMazeCols, r = g / kMazeCols;
    int n = 0;
    if (c < kMazeCols - 1 && !visited[g + 1]) out[n++] = g + 1;
    if (r < kMazeRows - 1 && !visited[g + kMazeCols]) out[n++] = g + kMazeCols;
    if (c > 0 && !visited[g - 1]) out[n++] = g - 1;
    if (r > 0 && !visited[g - kMazeCols]) out[n++] = g - kMazeCols;
    return n;
}

void openWall(uint8_t cells[kMazeCells], int g, int to) {
    // Bit 1 is a cell's right wall and bit 2 its floor. Going left or up clears the bit on the
    // neighbour cell.
    if (to == g + 1) cells[g] &= ~1u;
    else if (to == g + kMazeCols) cells[g] &= ~2u;
    else if (to == g - 1) cells[to] &= ~1u;
    else cells[to] &= ~2u;
}

}  // namespace

void carveMaze(uint8_t cells[kMazeCells], Pcg32& rng) {
    // A depth-first walk from cell 0 that starts with every wall standing and, on each step, opens
    // the wall to a random unvisited neighbour. The result is a tree, so any two cells are joined
    // by exactly one path. Each cell is pushed once, so the stack never overflows.
    bool visited[kMazeCells] = {};
    int stack[kMazeCells];
    int top = 0;
    for (int i = 0; i < kMazeCells; ++i) cells[i] = 3;
    stack[top++] = 0;
    visited[0] = true;
    while (top > 0) {
        const int g = stack[top - 1];
        int next[4];
        const int n = unvisitedAround(g, visited, next);
        if (n == 0) {
            --top;
            continue;
        }
        const int to = next[std::min(n - 1, static_cast<int>(pcgUnit(rng) * n))];
        openWall(cells, g, to);
        visited[to] = true;
        stack[top++] = to;
    }
}

bool mazeOpen(const uint8_t cells[kMazeCells], int c, int r, int d) {
    // Cells off the board are closed, and left and up read the neighbour's bits.
    if (c < 0 || c >= kMazeCols || r < 0 || r >= kMazeRows) return false;
    const int g = r * kMazeCols + c;
    switch (d) {
    case 0: return c < kMazeCols - 1 && !(cells[g] & 1);
    case 1: return r < kMazeRows - 1 && !(cells[g] & 2);
    case 2: return c > 0 && !(cells[g - 1] & 1);
    case 3: return r > 0 && !(cells[g - kMazeCols] & 2);
    default: return false;
    }
}

std::vector<int> mazePath(const uint8_t cells[kMazeCells], int fromC, int fromR, int toC, int toR) {
    // A breadth-first search in which cameBy holds the direction a cell was entered by and 4 marks
    // the start. It stops once the target is reached, then walks back against those directions and
    // reverses the list. The result is empty when from equals to or the target cannot be reached.
    std::vector<int> path;
    const int from = fromR * kMazeCols + fromC, to = toR * kMazeCols + toC;
    if (from == to) return path;
    int cameBy[kMazeCells];
    std::fill(std::begin(cameBy), std::end(cameBy), -1);
    int queue[kMazeCells];
    int head = 0, tail = 0;
    queue[tail++] = from;
    cameBy[from] = 4;  // the start
    while (head < tail && cameBy[to] < 0) {
        const int g = queue[head++];
        for (int d = 0; d < 4; ++d) {
            if (!mazeOpen(cells, g % kMazeCols, g / kMazeCols, d)) continue;
            const int n = g + kMazeDx[d] + kMazeCols * kMazeDy[d];
            if (cameBy[n] >= 0) continue;
            cameBy[n] = d;
            queue[tail++] = n;
        }
    }
    if (cameBy[to] < 0) return path;
    for (int g = to; g != from;) {
        const int d = cameBy[g];
        path.push_back(d);
        g -= kMazeDx[d] + kMazeCols * kMazeDy[d];
    }
    std::reverse(path.begin(), path.end());
    return path;
}

int mazeRuns(const std::vector<int>& path) {
    // Counts straight runs: directions 0, 0, 1, 1, 0 make 3.
    if (path.empty()) return 0;
    int runs = 1;
    for (size_t i = 1; i < path.size(); ++i) runs += path[i] != path[i - 1];
    return runs;
}

// ---- Gold ---------------------------------------------------------------------

Reward goldReward(int found, int bonus) {
    // Example: 5 found with bonus 10 gives score 250, coins 30, candy and cake, and luck 1.
    Reward r = named("gold");
    r.score = 40 * found + 5 * bonus;
    r.coins = 4 * found + bonus;
    if (found >= 3) r.items.push_back("candy");
    if (found >= 5) r.items.push_back("cake");
    r.luck = std::min(1.0, (found + bonus / 10.0) / 5.0);
    return r;
}

void goldArrow(int tile, int gold, int& sx, int& sy) {
    // The board is nine columns wide. sx and sy are -1, 0 or 1 toward the gold: tile 0 and gold 20
    // give 1, 1.
    const int dc = gold % 9 - tile % 9, dr = gold / 9 - tile / 9;
    sx = (dc > 0) - (dc < 0);
    sy = (dr > 0) - (dr < 0);
}

}  // namespace core
