// The room's animals and balls: the live state of each placed piece (kept
// beside the piece list, rebuilt when its ids change), the dog's fetch, the
// tapped animal's name tag and card with its renaming, the armed trough, and the bounce of tapped turtles and octopus.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core { struct Game; struct Pet; struct Placed; }
namespace gfx { struct Canvas; }

namespace app {

struct RoomFrame;
class RoomServices;
struct Activity;
struct Handling;
struct PartnerHome;
struct Particles;
struct PetSigns;
struct PetWalk;
struct RoomDrawing;
struct RoomWeather;

// What a house pet's own life has it doing between its wanderings.
enum class CritLife : int {
    Free = 0,       // nothing of its own: it wanders or stands
    ToNap = 1,      // walks to a warm spot
    Napping = 2,    // sleeps there
    Hiding = 3,     // runs for cover from thunder and trembles there
    DoorRun = 4,    // a dog runs to the door at the bell
    DoorCall = 5,   // calls at the door
    ToWindow = 6,   // walks to a window
    AtWindow = 7,   // sits there looking out
    ToBall = 8,     // a dog runs to the ball to fetch it
    CarryBall = 9,  // and brings it to the pet
};

// Live state of one placed piece of the current room.
struct Crit {
    double x = 0;
    double tx = 0;
    double wait = 2.0;
    double phase = 0;
    double hop = 0;
    double pause = 15.0;
    bool faceLeft = false;
    bool walking = false;
    bool ready = false;
    double vx = 0;
    int buddy = -1;
    double followTime = 0;
    double z = 0;
    double vz = 0;
    double onBlend = -1.0;
    double wobble = 0;
    double angle = 0;
    bool held = false;
    bool inTrick = false;
    int aimAt = -1;
    bool toToilet = false;
    double freeze = 0;
    double scareCool = 0;
    CritLife life = CritLife::Free;
    double decide = -1.0;
    double stateTime = 0;
};

struct Animals {
    std::vector<Crit> crits;
    std::vector<std::string> critIds;  // piece ids the live states were made for
    int fetchDog = -1;
    int fetchBall = -1;
    double turtleBounce = 0;
    double octopusBounce = 0;
    int tagIndex = -1;
    double tagUntil = 0;
    int cardIndex = -1;
    std::string cardId;
    bool renaming = false;
    std::string nameBuffer;    // the name being typed on the card
    int confirm = 0;           // card button awaiting its second tap: 1 sell, 2 thin
    double confirmUntil = 0;   // room clock when that wait lapses
    const char* petLifeSwitch = nullptr;  // the PETLIFE switch, read when the room is made
    int troughArmed = -1;
    double troughArmedUntil = 0;  // room clock until the armed trough waits
    int henEggDrop = -1;
};

// ---- lookups ----

// How fast an animal walks, in room pixels per second.
double critterSpeed(std::string_view id);
// The animal's own name, or its kind when it has none.
std::string critName(const core::Placed& piece);
// Piece i is an animal the player holds and has moved.
bool critGrabbed(const Handling& hand, size_t i);
// The live states kept in step with the pieces of the room shown; the count.
size_t syncCritters(Animals& animals, const core::Game& game);
// The next animal after i in the list, -1 none.
int companionOf(const std::vector<core::Placed>& pieces, size_t i);

// ---- the frame ----

// The pet as the animals meet it: where it walks and how it reacts, what it
// is doing, and what a play an animal starts with it reads and ends (the
// partner's seesaw ride, the trip to the toilet, the player's hand).
struct PetMeeting {
    Activity& activity;
    PetWalk& walk;
    PartnerHome& partner;
    PetSigns& signs;
    const Handling& hand;
};

// One frame of every animal in the room shown. The pet may start playing
// with one; naps look for sunbeams and warmth.
void updateCritters(const RoomFrame& f, RoomServices& s, Animals& animals, const PetMeeting& meet, Particles& fx,
                    const RoomWeather& climate, const RoomDrawing& drawing, double dt);
// Ends the fetch when its dog or ball is gone.
void checkFetch(Animals& animals, const std::vector<core::Placed>& pieces);
// One frame of animal i while something holds it back: knocked out, lifted,
// scared by garlic, beside the sleeping pet, in the editor, under its tag or
// card, hungry. False when it is free to live its own life.
bool critterHeldBack(const RoomFrame& f, RoomServices& s, Animals& animals, Particles& fx, const PetWalk& walk,
                     const Handling& hand, size_t i, double dt);
// One frame of animal i's own life: livestock wanders, a house pet naps,
// fetches, hides and runs to the door.
void critterLives(const RoomFrame& f, RoomServices& s, Animals& animals, const PetMeeting& meet,
                  const RoomWeather& climate, const RoomDrawing& drawing, size_t i, double dt);
// The pet's garlic breath freezes or chases off animal i; true when it did.
bool garlicScare(const RoomFrame& f, RoomServices& s, Animals& animals, Particles& fx, const PetWalk& walk, size_t i);
// Animal i settles beside the sleeping pet's bed.
void nearSleeper(const RoomFrame& f, Animals& animals, const Handling& hand, const PetWalk& walk,
                 size_t i, double dt);
// A hungry animal i walks to the pet bowl.
void toBowl(const RoomFrame& f, RoomServices& s, Animals& animals, size_t i, double dt, double speed);

// ---- the wander rules ----

// Animal i picks what to walk to next: the ball, a companion or the pet.
void wanderDecide(const RoomFrame& f, RoomServices& s, Animals& animals, const PetWalk& walk, const Handling& hand,
                  size_t i);
// Animal i walks and, once there, kicks, greets or lingers.
void wander(const RoomFrame& f, RoomServices& s, Animals& animals, const PetMeeting& meet, size_t i, double dt,
            double speed);
// Animal i kicks the ball it walked to.
void kickBall(const RoomFrame& f, RoomServices& s, Animals& animals, size_t i);
// Animal i greets the companion it walked to.
void greetCompanion(const RoomFrame& f, RoomServices& s, Animals& animals, size_t i);
// Animal i greets the pet, which may play with it.
void greetPet(const RoomFrame& f, RoomServices& s, Animals& animals, const PetMeeting& meet, size_t i);

// ---- voices and drawing ----

// The voice of an animal kind.
void critterSound(RoomServices& s, const std::string& id);
// The drawn pose of animal i (a gfx pose number).
int critPose(const Animals& animals, const Handling& hand, const Activity& activity, const core::Pet& pet, size_t i);
// Draws animal i of the room shown, with its hints.
void drawCritterAt(const RoomFrame& f, const Animals& animals, const Handling& hand, const Activity& activity,
                   RoomDrawing& drawing, gfx::Canvas& canvas, size_t i);
// The Zs rising over sleeping livestock.
void drawSleepZ(const RoomFrame& f, const Animals& animals, gfx::Canvas& canvas, const core::Placed& p, size_t i,
                bool young);
// A hungry house pet's bowl, a livestock animal's dust, product or feed.
void drawCritterHints(const RoomFrame& f, const Animals& animals, gfx::Canvas& canvas, const core::Placed& p, size_t i,
                      bool young);
// An animal knocked out by a ball: on its back, stars and Zs.
void drawKnockedOut(const RoomFrame& f, const Animals& animals, RoomDrawing& drawing, gfx::Canvas& canvas,
                    const core::Placed& p, size_t i, int variant);

// The egg's wobble and the traders' bounces wear off.
void wearOffBounces(PetSigns& signs, Animals& animals, double dt);

}  // namespace app
