// The room's per-frame driver, one function per step of Room::update, with
// the steps of the pet's signs (room_signs.h) it runs; and the one road every
// room change takes, since a change of room touches every part.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/room/room_potty.h"
#include "app/room/room_signs.h"

namespace core { struct Pet; }

namespace app {

class App;
class Room;
class RoomServices;
struct Crossing;
struct RoomFrame;
struct PetWalk;
struct Particles;
struct Activity;
struct Animals;
struct Handling;
struct Doors;
struct CareBar;
struct SowingPanel;
struct Household;
struct Forest;
struct Lift;
struct RoomWeather;
struct PlayTricks;
struct RoomDrawing;
struct Visit;
struct PartnerHome;
enum class Trick : int;

// ---- changing rooms (room_update.cpp) ----
void enterRoom(const RoomFrame& f, Room& room, int side);  // through the door on a side
// The one road every room change takes; side is the door walked through, 0 none.
void goTo(const RoomFrame& f, Room& room, const std::string& id, int side);
void clearTransients(Room& room);
// A grabbed pet or carried piece that reached a door goes through it.
void crossDoor(const RoomFrame& f, RoomServices& s, Room& room, const Crossing& crossing);  // ends what belongs to the room left

// ---- the room's per-frame driver (room_update.cpp) ----
// A panel that takes the room's taps.
bool anyPanelOpen(const CareBar& care, const Handling& hand, const SowingPanel& sowing, const Animals& animals);
// The tree being felled: strikes, the fall and the logs, the pet standing by.
void updateFelling(const RoomFrame& f, RoomServices& s, Forest& forest, PetWalk& walk, Particles& fx, double dt);
// In the mine's vault, the pet stays in front of the rubble.
void keepOutOfRubble(const RoomFrame& f, PetWalk& walk, const Handling& hand);
// A ball resting in a toilet stays on its bowl, or falls out far from one.
void settleToiletBalls(const RoomFrame& f, const Handling& hand, Animals& animals);
void pottyTrigger(const RoomFrame& f, PetSigns& signs);  // also reads KATUFTLET_POTTY once
// Starts the trip to the toilet when one is wanted and nothing is in the way;
// a toilet in the room shown is the index of the piece whose surprise the
// room then starts.
std::optional<size_t> pottyStart(const RoomFrame& f, PetSigns& signs, const Activity& activity, const PetWalk& walk,
                                 const Handling& hand, const CareBar& care, const SowingPanel& sowing,
                                 const Household& hold);
void updateReaction(RoomServices& s, PetWalk& walk, double dt);  // counts the pet's reaction down, ends it with a burst
void walkingDust(const RoomFrame& f, PetWalk& walk, Particles& fx, double dt);  // puffs behind the walking pet
// The egg's knocks and cracks, the pet's yawn, retch, idle voice and snore.
void petVoices(const RoomFrame& f, PetSigns& signs, const PetWalk& walk, double dt);
// Stops a trick the pet cannot go on with.
void trickGuard(const RoomFrame& f, Activity& activity, Animals& animals, Household& hold, const Handling& hand,
                const CareBar& care);
// Asleep or in the editor the pet does nothing; a trick lasts only within a play.
void stopStrayTrick(const RoomFrame& f, Activity& activity, Animals& animals, Household& hold, const Handling& hand);
void cryingTears(const RoomFrame& f, PetSigns& signs, const PetWalk& walk, Particles& fx, double dt);
// The pet's jump, walk and activities; a sleeping pet goes to its bed.
// (a potty walk waits while something blocks it; sayTo, when set, hears the
// sleeper's wish for a bed). A potty walk that reaches a door returns it: the
// room changes and the walk goes on (pottyEntered).
std::optional<PottyDoor> movePet(const RoomFrame& f, RoomServices& s, PetWalk& walk, Activity& activity, PetSigns& signs,
                                 Animals& animals, Household& hold, Handling& hand, Lift& lift, Particles& fx,
                                 RoomWeather& climate, PlayTricks& play, RoomDrawing& drawing, Visit& visit,
                                 PartnerHome& partner, bool pottyWalkBlocked, App* sayTo, double dt);
// Something open or held that keeps the pet from its walk to the toilet.
bool pottyWalkBlocked(const CareBar& care, const SowingPanel& sowing, const Handling& hand, const Household& hold,
                      const Animals& animals, const Lift& lift);
// The sleeper's way to its bed and its Zs.
void sleepWalk(const RoomFrame& f, PetWalk& walk, PetSigns& signs, Particles& fx, App* sayTo, double dt);
void idleChirp(const RoomFrame& f, PetWalk& walk, const Activity& activity, double dt);  // a squeak now and then
// The pet's idle sound, by its needs and trait; r in [0, 1) picks among them.
void idleVoice(const RoomFrame& f, double r);
// Whether butterflies are out at a local time, seconds (daytime only).
bool butterflyTime(int64_t localNow);
// The surprises a pet may show, each as often as it is listed.
std::vector<Trick> surpriseCandidates(const core::Pet& pet, bool knockTarget, bool butterflyTime);
// Counts down to the next surprise and starts it (a pending vomit first).
void surpriseScheduler(const RoomFrame& f, RoomServices& s, Activity& activity, Animals& animals, Household& hold,
                       PetWalk& walk, const Handling& hand, const CareBar& care, const SowingPanel& sowing, double dt);
// No surprise may start now.
bool surpriseBlocked(const RoomFrame& f, const Activity& activity, const PetWalk& walk, const Handling& hand,
                     const CareBar& care, const SowingPanel& sowing);
// The walk through a door: none, on its way, or through this frame (the room
// then enters the room behind it).
enum class DoorWalk { None, Walking, Through };
DoorWalk doorWalkTick(Doors& doors, double dt);
// An animal's card closes once its piece is gone or the editor opens.
void closeStaleCard(const RoomFrame& f, Animals& animals, const Handling& hand);
// The egg's wobble and the traders' bounces wear off.
void wearOffBounces(PetSigns& signs, Animals& animals, double dt);
void showGreeting(const RoomFrame& f, Doors& doors);  // a room's greeting once its name's toast is over
// The news of hens a fox or a marten took while the player was away.
void henThiefNews(const RoomFrame& f);
// The back key leaves the room, unless the lift's cabin used it this frame.
void backKey(const RoomFrame& f, const Lift& lift);

}  // namespace app
