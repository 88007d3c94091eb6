// The name tag that shows over the animal under the pointer, and the card a
// tap on it opens: what the animal is and lacks, renaming, packing, selling
// and thinning its herd. Their state sits in Animals (room_animals.h).
#pragma once
#include <cstddef>

namespace core { struct Game; struct Placed; }
namespace gfx { struct Canvas; }

namespace app {
struct Handling;

struct RoomFrame;
class RoomServices;
struct Animals;
struct CareBar;
struct Loot;
struct Family;
struct Lift;
struct Rect;
struct SowingPanel;

// How high above its feet an animal's tag stands: higher over the big ones
// and over livestock with a product showing.
int tagHeight(const core::Placed& piece);
// The tag's hover box and the tap box of the animal itself, in room pixels.
bool onAnimal(const core::Placed& piece, double liveX, int x, int y, bool tapped);
// The name tag of animal i of the room shown, over where it stands now.
Rect tagRect(const Animals& animals, const core::Game& game, size_t i);

// Picks the tag from the pointer, keeps it while pointed at, and draws it;
// none while a panel, the loot, the nest question or the lift is open.
void drawAnimalTag(const RoomFrame& f, Animals& animals, const CareBar& care, const SowingPanel& sowing,
                   const Loot& chests, const Family& family, const Lift& lift, gfx::Canvas& c);
// A tap on the shown tag opens the card; true when it took the tap.
bool openAnimalCard(const RoomFrame& f, RoomServices& s, Animals& animals);
// Draws and runs the open card; it takes every click of its frame.
void drawAnimalCard(const RoomFrame& f, RoomServices& s, Animals& animals, gfx::Canvas& c);

// An animal's card closes once its piece is gone or the editor opens.
void closeStaleCard(const RoomFrame& f, Animals& animals, const Handling& hand);

}  // namespace app
