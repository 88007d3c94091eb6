// What the pet shows and says between activities: its voice and snore
// clocks, tears, a retch, the sleep Zs, the egg's wobble and cracks, a wish
// said at bedtime, the speech bubble, and the trip to the toilet and back.
// Also the room's per-frame driver, one function per step of Room::update.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace core { struct Pet; }

namespace app {

class Room;
struct RoomFrame;
struct PetWalk;
struct Particles;
struct Activity;
struct Animals;
struct Handling;
struct Doors;
enum class Trick : int;

struct PetSigns {
    double voiceT = 4;
    double snoreT = 2;
    double retchAt = -1;
    double cryT = 0;
    int seenPoops = -1;
    int crackLevel = -1;
    bool lyingLast = false;
    double eggWobble = 0;
    double hatchProgress = 0;
    int toiletUsesSeen = -1;
    bool pottyWanted = false;
    bool pottySwitchRead = false;
    int pottyState = 0;
    std::string toiletRoom;
    std::string pottyReturnRoom;
    bool bedWishSaid = false;
    double wishAt = 0;
    std::string bubbleText;
    double bubbleTime = 0;
    double talkTimer = 600;
    int zCount = 0;
};

// ---- the room's per-frame driver (room_update.cpp) ----
bool anyPanelOpen(const Room& room);  // a panel that takes the room's taps
// The tree being felled: strikes, the fall and the logs, the pet standing by.
void updateFelling(Room& room, double dt);
// In the mine's vault, the pet stays in front of the rubble.
void keepOutOfRubble(const RoomFrame& f, PetWalk& walk, const Handling& hand);
// A ball resting in a toilet stays on its bowl, or falls out far from one.
void settleToiletBalls(const RoomFrame& f, const Handling& hand, Animals& animals);
void pottyTrigger(const RoomFrame& f, PetSigns& signs);  // also reads KATUFTLET_POTTY once
// Starts the trip to the toilet when one is wanted and nothing is in the way.
void pottyStart(const RoomFrame& f, Room& room);
void updateReaction(Room& room, double dt);  // counts the pet's reaction down, ends it with a burst
void walkingDust(const RoomFrame& f, PetWalk& walk, Particles& fx, double dt);  // puffs behind the walking pet
// The egg's knocks and cracks, the pet's yawn, retch, idle voice and snore.
void petVoices(const RoomFrame& f, Room& room, double dt);
void trickGuard(const RoomFrame& f, Room& room);  // stops a trick the pet cannot go on with
void cryingTears(const RoomFrame& f, PetSigns& signs, const PetWalk& walk, Particles& fx, double dt);
// The pet's jump, walk and activities; a sleeping pet goes to its bed.
void movePet(const RoomFrame& f, Room& room, double dt);
void sleepWalk(const RoomFrame& f, Room& room, double dt);  // the sleeper's way to its bed and its Zs
void idleChirp(const RoomFrame& f, PetWalk& walk, const Activity& activity, double dt);  // a squeak now and then
// The pet's idle sound, by its needs and trait; r in [0, 1) picks among them.
void idleVoice(const RoomFrame& f, double r);
// Whether butterflies are out at a local time, seconds (daytime only).
bool butterflyTime(int64_t localNow);
// The surprises a pet may show, each as often as it is listed.
std::vector<Trick> surpriseCandidates(const core::Pet& pet, bool knockTarget, bool butterflyTime);
// Counts down to the next surprise and starts it (a pending vomit first).
void surpriseScheduler(const RoomFrame& f, Room& room, double dt);
bool surpriseBlocked(const RoomFrame& f, const Room& room);  // no surprise may start now
// The walk through a door; true while it lasts, entering the room at its end.
bool doorWalkTick(const RoomFrame& f, Room& room, double dt);
// The frame's last steps: bounces, greetings, news, the beaver and the back key.
void closingSteps(const RoomFrame& f, Room& room, double dt);
void showGreeting(const RoomFrame& f, Doors& doors);  // a room's greeting once its name's toast is over
// The news of hens a fox or a marten took while the player was away.
void henThiefNews(const RoomFrame& f);

// ---- room changes: they reach every part (room_update.cpp) ----
void enterRoom(const RoomFrame& f, Room& room, int side);  // through the door on a side
// The one road every room change takes; side is the door walked through, 0 none.
void goTo(const RoomFrame& f, Room& room, const std::string& id, int side);
void clearTransients(Room& room);  // ends what belongs to the room left

}  // namespace app
