// The household's comings and goings the room shows: a visitor or partner
// and what they play, the chat, the question about the nest egg, the
// state of the porch's loot panel and the moles' words in
// the mine.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/look.h"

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

struct Household {
    bool visiting = false;
    core::Look visitorLook{};
    double visitorX = 0;
    int visitorPlay = 0;
    size_t visitorPlayPiece = 0;
    bool visitorSitting = false;  // the visitor sits on visitorPlayPiece
    bool partnerOnSeesaw = false;
    double partnerSeesawHop = 0;
    bool nestAskRelease = false;
    bool nestAskOpen = false;
    double chatTime = 0;
    int chatSeed = 0;
    bool visitorTurning = false;
    double turnTime = 0;
    double duckSide = 1;
    int64_t localNow = 0;
    int lootState = 0;
    double moleTalkUntil = 0;
    int talkingMole = 0;
    std::string moleTalk;
};

// ---- per-frame housekeeping: the screen kept in step with the game ----
// The steps below in order, then the arrow keys (unless held): returns the
// door side they walk through, 0 none, for the room to take right after.
int housekeeping(const RoomFrame& f, Doors& doors, PetWalk& walk, Activity& activity, Animals& animals,
                 const Handling& hand, bool keysHeld);
// A room shown anew forgets its animals; a sleeper here lies in its bed.
void noticeRoomChange(const RoomFrame& f, Doors& doors, Animals& animals, PetWalk& walk);
// The sleeper moves to the room shown when its bed is there.
void sleeperFollowsBed(const RoomFrame& f, PetWalk& walk);
void dropUnsupported(const RoomFrame& f, const Handling& hand);  // shelf pieces without a shelf fall
// The awake pet follows the player into the room shown.
void petFollows(const RoomFrame& f, PetWalk& walk, Activity& activity, const Handling& hand);
// A panel or the lift's cabin is open: the arrow keys walk through no door.
bool arrowKeysHeld(const CareBar& care, const SowingPanel& sowing, const Handling& hand, const Household& hold,
                   const Animals& animals, const Lift& lift);
int roomKeys(const RoomFrame& f, bool keysHeld);  // the door side an arrow key walks through, 0 none

}  // namespace app
