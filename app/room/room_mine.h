// The mine vault while the moles dig it free: the rubble heap that shrinks
// with every dig day and with the running job, the moles by their fire or at
// the rubble, the day sign, the wish board, the time-left box and the tap
// that feeds a mole.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/window.h"

namespace core { struct Game; }
namespace gfx { struct Canvas; }

namespace app {
class RoomServices;
struct Handling;
struct PetWalk;

struct RoomFrame;
struct Particles;
struct Visit;
struct PartnerHome;

// The rubble, one height per 3-px column; column i covers x 3i..3i+2 and
// rises from the vault's floor line at y 153.
struct MineHeap {
    static constexpr int kCols = 70;
    static constexpr int64_t kTotal = 4969;
    std::vector<int> cols;
    int64_t removed = 0;  // units (1 px of one column) dug away so far
    int64_t total = kTotal;
    std::vector<std::pair<int, int>> grains;  // where units slid in the last advance
};

// Digs the heap to `days` completed dig days plus `fraction` of the job; a
// heap dug further (the clock went back) is built anew and dug to it.
void mineHeapTo(MineHeap& heap, int days, double fraction, bool recordGrains);
// A heap dug to that dig state: it follows from the state alone.
MineHeap mineHeap(int days, double fraction);
// x of the rubble front for that dig state (0 when no rubble is left).
int mineFront(int days, double fraction = 0);
// The front as the vault shows it at game time now: 0 once the vault is free.
int vaultFront(const core::Game& game, int64_t now);

// The moles' places: at the rubble while fed, else by the fire.
inline constexpr int kAtEarth[3] = {2, 13, 7};
inline constexpr int kAtFire[3] = {38, 66, 86};
inline constexpr int kDepth[3] = {-9, -2, 5};
int moleGround(const core::Game& game, int i);
// Where mole i stands across at game time now: at the rubble front while
// fed, else by the fire.
int moleX(const core::Game& game, int64_t now, int i);
// The height of mole i's speech bubble (room_draw.cpp).
int moleY(int i);

// The dig job's time left as the toast and the box say it: hours rounded up
// from one hour on, else minutes rounded up, at least one.
std::string digTimeLeft(int64_t seconds);

// What the mole scene keeps between frames.
struct MoleScene {
    MineHeap heap;                     // the rubble as the vault shows it, dug every frame
    int moleStroke[3] = {-1, -1, -1};  // the pickaxe stroke last drawn
    double nextMoleTalk = 0;           // room clock of the next line; 0 = not yet timed
    double talkUntil = 0;              // room clock the line shows until
    int talker = 0;                    // the mole saying it
    std::string talk;
};

// Where the wish board stands at game time now; all zero when there is none.
Rect wishBoard(const core::Game& game, int64_t now);

// Every frame, in every room: ends a finished job, digs the heap, and in the
// vault keeps visitors off the rubble and lets crumbs fall.
void mineTickUi(const RoomFrame& f, RoomServices& s, MoleScene& moles, Visit& visit, PartnerHome& partner,
                Particles& fx);
// Feeds mole i (a tap on it or its board line).
void tapMole(const RoomFrame& f, RoomServices& s, Particles& fx, int i);
// A tap on a mole or a board line in the vault; true when it was used.
bool tapMoleScene(const RoomFrame& f, RoomServices& s, Particles& fx);
// The fire, the sign, the moles, the board, their words and the time left.
void drawMoles(const RoomFrame& f, RoomServices& s, MoleScene& moles, Particles& fx, gfx::Canvas& canvas);
// The rubble heap itself, painted with the vault's walls; a heap not dug yet
// is drawn as the day's.
void drawRubble(gfx::Canvas& canvas, const core::Game& game, const MineHeap& heap);

// In the mine's vault, the pet stays in front of the rubble.
void keepOutOfRubble(const RoomFrame& f, PetWalk& walk, const Handling& hand);

}  // namespace app
