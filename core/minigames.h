// The mini-games' rules: the catalogue of game ids, the four-hour cooldown,
// the daily count and bonus, the write-back of a play's reward and each
// game's scoring. Times and the UTC offset come in as arguments.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "core/rng.h"

namespace core {

constexpr int kMiniGameCount = 18;
constexpr int64_t kGameCooldown = 14400;  // four hours
constexpr int kGameDayBonus = 100;

// What one play hands to the result screen; each entry of the lists is one
// unit (an id may stand more than once).
struct Reward {
    std::string game;
    int score = 0;
    int coins = 0;
    std::vector<std::string> items;
    std::vector<std::string> decor;
    std::vector<std::string> clothes;
    std::vector<std::string> recipes;
    double luck = 0;  // 0..1: prize odds and the pet's fun
    bool operator==(const Reward&) const = default;
};

// The eighteen game ids in catalogue order.
const char* const* miniGameTable(int* n);
bool isMiniGame(std::string_view id);
bool isLuckGame(std::string_view id);

// The local day number of a Unix time.
int64_t localDay(int64_t t, int offset);
// Seconds until the game may be played again, 0..14400.
int64_t gameCooldownLeft(const Game& game, const std::string& id, int64_t now);
// How many catalogue games were last played on the local day of now.
int gamesPlayedToday(const Game& game, int64_t now, int offset);

struct Applied {
    bool newBest = false;   // a best score above 0 was set
    bool dayBonus = false;  // the daily bonus was paid
    bool petPlayed = false; // the pet took its share of the play
};
// Writes a finished play into the game: last-played time, coins, the daily
// bonus, items, decor, clothes, recipes, best score and the pet's share.
Applied applyReward(Game& game, const Reward& reward, int64_t now, int offset);
// Whether the pet joins a game: a hatched, live, awake, healthy pet with
// energy left.
bool petJoins(const Game& game);

// Adds at most one decor and one clothing prize for the reward's luck; the
// picks and rolls come from the caller's generator in the order pick, roll.
void addPrizes(Reward& reward, double decorPick, double decorRoll, double clothPick, double clothRoll);

// ---- The single games' rules ------------------------------------------

// Lucky wheel: score and luck of what the visit has won.
Reward wheelReward(const Reward& won);
// Where a spin ends so that position u stands under the pointer.
double wheelSpinTarget(double pos, double u);

// Shell game: the result of `right` correct guesses.
Reward shellReward(int right);
// The two different slots of a swap from two uniform numbers.
void shellSwapPair(double u1, double u2, int& a, int& b);
// Seconds one swap takes in a round.
double shellSwapTime(int round);

// Dice: dice 0-2 the player's, 3-5 the rival's; 0 = not rolled.
Reward diceReward(const int dice[6]);
// The die a roll fills: the rolls alternate player, rival, player, ...
int diceSlot(int rolls);

// Catch: the kind of a falling thing from u at play time p.
std::string catchKind(double u, double p);
Reward catchReward(int points, const std::vector<std::string>& caught, int coinsCaught);

// Jump: the run of dist px with coins collected.
Reward jumpReward(double dist, int coinsTaken);

// Memory: the pairs found in order and the tries left.
Reward memoryReward(const std::vector<std::string>& won, int triesLeft);

// ---- Fishing, whack, balloon, stack, echo, dig ------------------------------

// Fishing: what a strike on the bite brings up from u: "fish", "coins" or "boot".
std::string fishingCatch(double u);
Reward fishingReward(int points, int fishCaught, int coinsCaught);

// Whack: sixteen moles; the next hole is never the last one.
constexpr int kWhackMoles = 16;
int whackHole(Pcg32& g, int lastHole);
// How long a mole stays up when `count` moles came before it.
double whackUpTime(int count);
Reward whackReward(int points);

// Balloon: the kind of a floater from u (1 balloon, 2 gold, 3 storm cloud).
int balloonKind(double u);
// The whole seconds shown of the 40 s of play at play time p.
int balloonSecondsShown(double p);
Reward balloonReward(int points);

// Stack: a pancake dropped at moverX onto the top layer (x0, w0).
struct StackDrop {
    enum Kind { Miss, Perfect, Cut } kind = Miss;
    double x = 0, w = 0;        // the new top layer (perfect or cut)
    double bitX = 0, bitW = 0;  // the piece that falls away (cut or miss)
};
StackDrop stackDrop(double x0, double w0, double moverX);
// Px per second the pancake slides over a stack of n layers, plate included.
double stackSpeed(int layers);
Reward stackReward(int pancakes, int perfects);

// Echo: seconds between the sung tones of a melody of that length.
double echoInterval(size_t melodyLength);
Reward echoReward(int rounds);

// Dig: a beach of 8 x 4 tiles hiding three treasures.
constexpr int kDigCols = 8;
constexpr int kDigTiles = 32;
std::vector<int> digTreasures(Pcg32& g);
// A dug tile's state: 0 treasure; 1-3 steps to the nearest hidden treasure;
// 4 none within three. tiles holds -1 (not dug) or the states dug so far.
int digHint(int tile, const std::vector<int>& treasures, const std::vector<int>& tiles);
Reward digReward(int found, int shovels);

// ---- Tidy, hop, slide, cans, maze and gold ------------------------------------

// Tidy: things sorted right.
Reward tidyReward(int sorted);

// Hop: pads reached.
Reward hopReward(int reached);
// Pads in row n (n >= 1): 5, then 4 from row 10, 3 from row 20.
int hopPadCount(int n);
// The drift of row n from a uniform number: px per second, odd rows left.
double hopRowSpeed(int n, double u);
// The pad a fallen pet is put back on: the one nearest the centre among
// those inside 20 < x < 300 (the first pad when none is), clamped to 20..300;
// 160 for a row without pads.
double hopRescueX(const std::vector<double>& pads);

// Slide: a solved board with whole seconds left, or the pieces in place
// when time ran out.
Reward slideReward(bool solved, int solvedLeft, int inPlace);
// The cells next to cell g of the 3 x 3 board, in the order left, right, up,
// down; returns how many were written.
int slideNeighbours(int g, int out[4]);
// 70 random gap moves that never undo the move before, from a solved board;
// a board that ends solved has the gap and piece 7 swapped.
void slideShuffle(int board[9], Pcg32& rng);

// Cans: points (a can is one, a cleared shelf three more).
Reward cansReward(int points);

// Maze: 13 x 7 cells, bit 0 a wall on the right, bit 1 a wall below.
constexpr int kMazeCols = 13;
constexpr int kMazeRows = 7;
constexpr int kMazeCells = kMazeCols * kMazeRows;
Reward mazeReward(int solved);
// A perfect maze carved depth-first from cell 0 with the generator.
void carveMaze(uint8_t cells[kMazeCells], Pcg32& rng);
// Whether the way from cell (c, r) in direction d (0 right, 1 down, 2 left,
// 3 up) is open.
bool mazeOpen(const uint8_t cells[kMazeCells], int c, int r, int d);
// The directions of the way between two cells (breadth-first, neighbours
// right, down, left, up); empty when they are the same cell.
std::vector<int> mazePath(const uint8_t cells[kMazeCells], int fromC, int fromR, int toC, int toR);
// Straight runs of a path: 1 + the number of turns; 0 for an empty path.
int mazeRuns(const std::vector<int>& path);

// Gold: nuggets found and the shovels left over after each find.
Reward goldReward(int found, int bonus);
// The arrow on a dug tile of the 9 x 4 meadow: the signs of the gold's
// column and row minus the tile's.
void goldArrow(int tile, int gold, int& sx, int& sy);

}  // namespace core
