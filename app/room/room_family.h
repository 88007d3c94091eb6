// The family in the room: the nest egg laid two hours after the partner
// moved in and its question, the partner moving out with or without it,
// the parents living in their own house, taps on them, and the young pet's
// chatter and calls for mama and papa.
#pragma once
#include <cstdint>
#include <string>

namespace gfx { struct Canvas; }

namespace app {

class RoomServices;
struct Activity;
struct PartnerHome;
struct PetSigns;
struct PetWalk;
struct RoomFrame;
struct Visit;

// One parent at home.
struct Parent {
    double x = 0;
    double targetX = 0;
    double walkTimer = 2.0;
    double hop = 0;  // seconds of a happy hop left
    bool placed = false;
    bool asleep = false;
};

struct Family {
    Parent parentsLife[2];  // the older record of the couple first
    int parentCalls = 0;    // calls made while a parent is near
    bool partnerLeftNow = false;  // the partner moved out this frame
    bool nestAskOpen = false;     // the question over the nest egg is up
    bool nestAskRelease = false;  // it asks whether to give the egg away
};

// "parents_living" by day (07:00-21:59 local), else "parents_bedroom".
const char* parentsRoomAt(int64_t localClock);

// Every frame: closes a question without an egg, lays the egg when its time
// has come, and lets the parents live in their house.
void familyTick(const RoomFrame& f, RoomServices& s, Family& family, const PartnerHome& partner, const PetWalk& walk,
                double dt);
// The nest-egg step alone.
void nestEggCheck(const RoomFrame& f, RoomServices& s, const Family& family, const PartnerHome& partner,
                  const PetWalk& walk);
// The parents' step alone.
void parentsTick(const RoomFrame& f, RoomServices& s, Family& family, double dt);

// This frame's tap on a parent or the nest egg; true when taken.
bool clickFamily(const RoomFrame& f, RoomServices& s, Family& family, Visit& visit, PartnerHome& partner,
                 PetSigns& signs);
// The parents in their house, when it is shown; a parent out visiting is not.
void drawParents(const RoomFrame& f, const Family& family, const Visit& visit, gfx::Canvas& c);
// The modal question over a nest egg: hatch, wait or give it away. True when
// the egg was given away this frame: the caller sends the partner out
// (partnerLeaves) at once.
bool drawNestAsk(const RoomFrame& f, RoomServices& s, Family& family, gfx::Canvas& c);
// The pet and its partner move out, and the naming screen starts the egg.
void hatchNest(const RoomFrame& f, RoomServices& s, Family& family);
// The partner moves out: garlic drove it away, or the egg was given away.
// It walks off like a leaving visitor. True when it leaves by the front
// door: the caller rings the bell (ringBell) at once.
bool partnerLeaves(const RoomFrame& f, RoomServices& s, Family& family, PartnerHome& home, Visit& visit,
                   const PetWalk& walk, bool garlic);

// One frame of the young pet's chatter clock.
void talkTick(const RoomFrame& f, RoomServices& s, Family& family, PetSigns& signs, Visit& visit, PetWalk& walk,
              const Activity& activity, double dt);
// The pet says the line of a text key now, with its voice.
void sayLittle(const RoomFrame& f, RoomServices& s, PetSigns& signs, PetWalk& walk, const Activity& activity,
               const std::string& key);

}  // namespace app
