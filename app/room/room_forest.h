// The forest's moving scenes: a tree being felled by the pet or the player,
// and the beaver that gnaws down a grown tree and drags it off.
#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace core { struct Game; }
namespace gfx { struct Canvas; }

namespace app {

struct Particles;
struct PetWalk;
struct RoomDrawing;
struct RoomFrame;
class RoomServices;

struct Forest {
    // The felling: axe strikes, the fall and the logs flying up.
    bool fellActive = false;
    int fellWood = 0;
    int fellX = 0;
    int fellY = 0;
    int fellDir = 1;
    int fellLogs = 0;
    std::string fellLog;  // the wood item the logs are
    double fellTime = 0;
    bool fellByPet = false;  // the pet swings the axe and stands beside it
    // The beaver's visit.
    bool beaverRunning = false;
    double beaverTime = 0;
    int beaverX = 0;
    int beaverY = 0;
    int beaverWood = 0;
    double beaverStartX = 0;
    std::vector<std::pair<size_t, int>> grownTrees;  // spots that were grown trees, with their kind
    std::string beaverRoom;
    bool beaverTestDone = false;
    bool liveBeaver = false;  // KATUFTLET_BEAVER=live, read when the room opens
    int leftX = 0;  // the canvas's left edge the beaver enters from
};

// ---- the felling and the beaver (room_forest.cpp) ----

// A full-grown tree as a scene shows it: its wood kind, the notch cut in its
// trunk (0 none .. 2 deep) on the side it falls to, and how far it has turned
// about its foot.
struct TreePose {
    int kind = 0;
    int notch = 0;
    int side = 1;
    double degrees = 0;  // positive falls to the right
};

// Draws a full-grown tree on the private canvas, then turns it about its foot
// by its pose's degrees onto the scene at (x, y), for the offsets of the given
// box around the foot.
void pasteTree(RoomDrawing& drawing, gfx::Canvas& canvas, const TreePose& tree, int x, int y, int reach, int below);
// The tree being felled as it shakes and falls, with the axe.
void drawFelling(const core::Game& game, const Forest& forest, const PetWalk& walk, RoomDrawing& drawing,
                 gfx::Canvas& canvas);
// The axe the pet swings at the trunk while the felling lasts.
void drawAxe(const core::Game& game, const Forest& forest, const PetWalk& walk, gfx::Canvas& canvas);
// The beaver's scene: walking in, gnawing, the fall and dragging the tree off.
void drawBeaver(Forest& forest, RoomDrawing& drawing, gfx::Canvas& canvas);
// Poses: 0 walking, 1 gnawing, 2 backing off, 3 dragging.
void drawBeaverBody(gfx::Canvas& canvas, int x, int y, bool faceLeft, double t, int pose);
// The beaver's part of the frame in the forest rooms: the live test, a
// scene when a tree vanished while the player looked, its gnawing sounds,
// and the news of trees taken while away.
void beaverTick(const RoomFrame& f, RoomServices& s, Forest& forest, double dt);
// KATUFTLET_BEAVER=live: two seconds in, the beaver takes a grown tree of the
// room shown, once.
void liveBeaverTest(const RoomFrame& f, Forest& forest);
// Starts the scene at a remembered grown tree whose spot is now empty.
void startBeaver(const RoomFrame& f, RoomServices& s, Forest& forest);
// Notes the spots of the room shown that hold grown trees, with their kind.
void rememberGrownTrees(const RoomFrame& f, Forest& forest);
// Chips fly while it gnaws, and the trunk thuds once as it lands.
void beaverSounds(RoomServices& s, Forest& forest, double dt);

// The tree being felled: strikes, the fall and the logs, the pet standing by.
void updateFelling(const RoomFrame& f, RoomServices& s, Forest& forest, PetWalk& walk, Particles& fx, double dt);

}  // namespace app
