// Placed pieces in the room: each piece drawn by the decor art with its live
// state, pieces tipped over or swinging, balls in a toilet, stored foods,
// garden beds, tree spots and bushes with their tags, the glows of shining
// pieces and the duck's string.
#pragma once
#include <cstddef>

namespace core { struct Game; struct Placed; }
namespace gfx { struct Canvas; struct RoomLook; }

namespace app {

struct Activity;
struct Animals;
struct CareBar;
struct Forest;
struct GardenLife;
struct Handling;
struct Visit;
struct PetWalk;
struct RoomDrawing;
struct RoomFrame;
struct SowingPanel;

// A piece that tips over or swings, turned as far as its live blend says.
void drawTipped(RoomDrawing& drawing, gfx::Canvas& canvas, const core::Placed& piece, gfx::RoomLook& look);
// The ball bobbing in a toilet, when one lies in it.
void drawToiletBall(const RoomFrame& f, RoomDrawing& drawing, gfx::Canvas& canvas, const core::Placed& toilet,
                    const gfx::RoomLook& look);
// What the growing pieces (beds, tree spots, bushes) show beside their art:
// a tag under the pointer while no panel or edit mode takes it, or while the
// garden pokes them; a picked tree's worm; no tree tag while a tree falls.
struct GrowingView {
    bool pointerFree = false;  // the pointer is in and nothing else takes it
    int ptrX = -1, ptrY = -1;
    const GardenLife& garden;
    bool felling = false;
};
// The growing pieces' view of this frame.
GrowingView growingView(const Handling& hand, const CareBar& care, const SowingPanel& sowing,
                        const GardenLife& garden, const Forest& forest);

// Piece i of the room with its live state over the frame's look; the
// growing pieces show their tags (drawBedPiece, drawTreeSpot, drawBushPiece).
void drawPlaced(const RoomFrame& f, RoomDrawing& drawing, const Animals& animals, const GrowingView& growing,
                gfx::Canvas& canvas, const core::Placed& piece, size_t i, const gfx::RoomLook& frameLook);
// The pointer over a piece's rectangle widened upward, while no panel or edit
// mode takes the pointer.
bool pointsAt(const GrowingView& growing, const core::Placed& piece, int widenUp);
// The slice of the stored foods a pantry shelf, fridge or freezer shows.
void showStoredFoods(const core::Game& game, RoomDrawing& drawing, const core::Placed& piece, gfx::RoomLook& look);
// A garden bed with its crop, growth bar and, under the pointer, its tag.
void drawBedPiece(const RoomFrame& f, const GrowingView& growing, gfx::Canvas& canvas, const core::Placed& piece,
                  gfx::RoomLook& look);
// A tree spot with its tree, growth bar and tag (none while a tree falls).
void drawTreeSpot(const RoomFrame& f, const GrowingView& growing, gfx::Canvas& canvas, const core::Placed& piece,
                  size_t i, gfx::RoomLook& look);
// A bush with its fruit or growth bar, the worm of a picked tree, and its tag.
void drawBushPiece(const RoomFrame& f, const GrowingView& growing, gfx::Canvas& canvas, const core::Placed& piece,
                   size_t i, gfx::RoomLook& look);
// The glows of the pieces that shine by themselves, at strength s.
void drawEmitters(const RoomFrame& f, const Animals& animals, gfx::Canvas& canvas, double clock, double s);
// The duck toy's string to the pet or the visitor pulling it.
void drawPullStrings(const RoomFrame& f, const Activity& activity, const PetWalk& walk, const Visit& visit,
                     gfx::Canvas& canvas);

}  // namespace app
