// Surprises: the short scenes the pet plays by itself (singing, hiccups, a
// trip, knocking something over, throwing up, a butterfly, bath, shower,
// toilet, a roll, a long jump, a nap on the floor, a toot). Their state is the
// trick state of the Activity part; the scenes live in room_surprises.cpp.
#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "app/room/room_activity.h"

namespace app {
struct SowingPanel;
struct CareBar;
struct Handling;
struct Activity;

class RoomServices;
struct PetPlay;
struct Animals;
struct PartnerHome;
struct Particles;
struct PetWalk;
struct RoomFrame;

// One of the thirteen surprises.
bool isSurpriseTrick(Trick trick);
// The surprise that the test switch KATUFTLET_TRICK may name; None for any
// other value (the trick engine forces the rest).
Trick forcedSurpriseByName(std::string_view name);
// The piece a forced surprise needs ("plant", "bathtub", ...), null for none.
const char* surprisePiece(Trick trick);

// Starts a surprise, with the piece at index of the room shown when it needs one.
// Whatever trick runs stops first.
void startSurprise(const core::Game& game, RoomServices& s, Activity& activity, Animals& animals, PartnerHome& partner,
                   const PetWalk& walk, Trick trick, size_t index);
// One frame of the running surprise; false when it is over.
bool runSurprise(const RoomFrame& f, RoomServices& s, const PetPlay& p, double dt);
// Starts the surprise KATUFTLET_TRICK names (activity.trickSwitch.words), once.
void forcedSurprise(const RoomFrame& f, RoomServices& s, Activity& activity, Animals& animals, PartnerHome& partner,
                    const PetWalk& walk);

// Stops a trick the pet cannot go on with.
void trickGuard(const RoomFrame& f, Activity& activity, Animals& animals, PartnerHome& partner, const Handling& hand,
                const CareBar& care);
// Asleep or in the editor the pet does nothing; a trick lasts only within a play.
void stopStrayTrick(const RoomFrame& f, Activity& activity, Animals& animals, PartnerHome& partner, const Handling& hand);
// No surprise may start now.
bool surpriseBlocked(const RoomFrame& f, const Activity& activity, const PetWalk& walk, const Handling& hand,
                     const CareBar& care, const SowingPanel& sowing);
// Counts down to the next surprise and starts it (a pending vomit first);
// while blocked (surpriseBlocked) only a pending vomit's clock runs.
void surpriseScheduler(const RoomFrame& f, RoomServices& s, Activity& activity, Animals& animals, PartnerHome& partner,
                       PetWalk& walk, bool blocked, double dt);
// Whether butterflies are out at a local time, seconds (daytime only).
bool butterflyTime(int64_t localNow);
// The surprises a pet may show, each as often as it is listed.
std::vector<Trick> surpriseCandidates(const core::Pet& pet, bool knockTarget, bool butterflyTime);

}  // namespace app
