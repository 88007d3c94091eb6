// The room kept in step with the game every frame: a room change noticed,
// the sleeper and the awake pet following, unsupported shelf pieces dropped,
// and the arrow keys that walk through a door unless a panel holds them.
#pragma once

namespace app {

struct RoomFrame;
struct Doors;
struct PetWalk;
struct Activity;
struct Animals;
struct Handling;
struct CareBar;
struct SowingPanel;
struct Lift;
struct Loot;
struct Family;

// ---- per-frame housekeeping: the screen kept in step with the game ----
// The steps below in order, then the arrow keys (unless held): returns the
// door side they walk through, 0 none, for the room to take right after.
int housekeeping(const RoomFrame& f, RoomServices& s, Doors& doors, PetWalk& walk, Activity& activity, Animals& animals,
                 const Handling& hand, bool keysHeld);
// A room shown anew forgets its animals; a sleeper here lies in its bed.
void noticeRoomChange(const RoomFrame& f, Doors& doors, Animals& animals, PetWalk& walk);
// The sleeper moves to the room shown when its bed is there.
void sleeperFollowsBed(const RoomFrame& f, RoomServices& s, PetWalk& walk);
void dropUnsupported(const RoomFrame& f, RoomServices& s, const Handling& hand);  // shelf pieces without a shelf fall
// The awake pet follows the player into the room shown.
void petFollows(const RoomFrame& f, RoomServices& s, PetWalk& walk, Activity& activity, const Handling& hand);
// A panel or the lift's cabin is open: the arrow keys walk through no door.
bool arrowKeysHeld(const CareBar& care, const SowingPanel& sowing, const Handling& hand, const Loot& chests,
                   const Family& family, const Animals& animals, const Lift& lift);
int roomKeys(const RoomFrame& f, bool keysHeld);  // the door side an arrow key walks through, 0 none

}  // namespace app
