// Visitors at the door: friends, the suitor on a date and the parents ring,
// come in from the right, stay with the pet and play, then walk out; after
// the third date the suitor stays as the partner, who lives in the house.
// The visitor's place, look and chat sit in Household (room_house.h); the
// rest of the visit and the partner's walk live here.
#pragma once
#include <cstddef>
#include <string>

namespace core { struct Game; struct Placed; }
namespace gfx { struct Canvas; }

namespace app {

class App;
class RoomServices;
struct Activity;
struct PetSigns;
struct Animals;
struct Crit;
struct Handling;
struct Household;
struct Lift;
struct Particles;
struct PetWalk;
struct RoomDrawing;
struct RoomFrame;

struct Visit {
    double visitorTargetX = 0;
    int visitPhase = 0;  // 0 coming in, 1 staying, 2 leaving
    double visitTime = 0;
    double visitorTimer = 0;  // to the next play pick; fainted: to the next sleep letter
    double nextVisitIn = 420;
    double visitorHop = 0;
    bool visitSwitchesRead = false;
    bool visitIsDate = false;
    bool roseGiven = false;  // this date's rose is given; a second one counts nothing
    int visitingParent = -1;
    bool visitorFleeing = false;
    bool visitorFainted = false;
    double faintTime = 0;
    double fleeDustTimer = 0;
    int chatStep = -1;
    bool seeOff = false;
    // The play with a piece of the room.
    std::string visitorPlayId;
    double visitorPlayTime = 0;
    double visitorLift = 0;
    bool visitorHidden = false;
    bool visitorSitting = false;
    double duckGoalX = 0;
};

struct PartnerHome {
    double partnerX = -1;  // -1: not shown
    double partnerTargetX = 0;
    double partnerWalkTimer = 2.0;
    double partnerHop = 0;
    double partnerKissTimer = 8.0;
};

// x moved toward goal by at most step.
double stepToward(double x, double goal, double step);
// Ends whatever the visitor plays with: no play, not hidden, on the floor.
void clearVisitorPlay(Visit& visit, Household& hold);

// The visit's names of the play kinds 1..7.
const char* visitPlayName(int kind);

// One frame of the visit: the countdown to the bell, the arrival, coming in,
// staying with its chat and plays, fainting and leaving. True when the third
// date ended this frame: the caller moves the suitor in (moveIn) at once.
bool visitTick(const RoomFrame& f, RoomServices& s, Visit& visit, Household& hold, PetWalk& walk, Activity& activity,
               PetSigns& signs, const Handling& hand, Animals& animals, Particles& fx, double dt);
// The suitor stays as the partner living in the house.
void moveIn(const RoomFrame& f, RoomServices& s, PartnerHome& home, Household& hold, const PetWalk& walk);
// One frame of the partner living in the house; runs after visitTick. True
// when garlic breath drives the partner out: the caller sends it away
// (partnerLeaves) at once.
bool partnerTick(const RoomFrame& f, RoomServices& s, PartnerHome& home, const Household& hold, const PetWalk& walk,
                 const Lift& lift, double dt);
// The visitor's drawn stage: a teen friend, an adult suitor, a parent as old as it grew.
int visitorStage(const Visit& visit, const core::Game& game);
// The partner, then the visitor, standing on the floor line.
void drawVisitor(RoomDrawing& drawing, const Visit& visit, const PartnerHome& partner, const Household& hold,
                 const PetWalk& walk, const Activity& activity, const Lift& lift, App& app, gfx::Canvas& canvas);

// Chooses and starts what the staying visitor plays with; false when the
// room offers nothing.
bool pickVisitorPlay(const RoomFrame& f, RoomServices& s, Visit& visit, Household& hold, Animals& animals,
                     const Handling& hand, Activity& activity, PetSigns& signs);
// One frame of the running play; moves the visitor.
void visitorPlayStep(const RoomFrame& f, RoomServices& s, Visit& visit, Household& hold, PetWalk& walk,
                     Activity& activity, PetSigns& signs, const Handling& hand, Animals& animals, Particles& fx,
                     double dt);
// One frame of the visitor's own turn with a toy; true when it is over.
bool visitorTurn(RoomServices& s, Visit& visit, Household& hold, Particles& fx, core::Placed& piece, Crit& crit,
                 double halfW, double dt);

}  // namespace app
