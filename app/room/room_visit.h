// Visitors at the door: friends, the suitor on a date and the parents ring,
// come in from the right, stay with the pet and play, then walk out; after
// the third date the suitor stays as the partner, who lives in the house.
// The visit and the partner's walk live here.
#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "core/look.h"

namespace core { struct Game; struct Placed; }
namespace gfx { struct Canvas; }

namespace app {

class App;
class RoomServices;
struct Activity;
struct PetSigns;
struct Animals;
struct Crit;
struct Family;
struct Handling;
struct Lift;
struct Particles;
struct PetWalk;
struct RoomDrawing;
struct RoomFrame;

// What the test switches ask of visits, read when the room is made.
struct VisitSwitches {
    std::optional<std::string> visit;    // VISIT: "1" soon, "date", "family"
    std::optional<std::string> play;     // VISITPLAY: the only play kind, or "chat"
    std::optional<std::string> petFood;  // PETFOOD: "fed" fills the bowls too
    bool garlic = false;                 // GARLIC: an hour of garlic breath
};

// Where a visitor is in its visit.
enum class VisitPhase : int {
    Coming = 0,   // walks in from the right
    Staying = 1,  // stays with the pet and plays
    Leaving = 2,  // walks out to the right
};

struct Visit {
    VisitSwitches switches;  // applied on the first frame (switchesRead)
    bool here = false;  // a visitor is in the house
    core::Look look{};
    double x = 0;
    int play = 0;  // what it plays with a piece: a kind 1..7, 0 none
    size_t playPiece = 0;
    bool sitting = false;  // the visitor sits on playPiece
    int seatX = 0, seatY = 0;  // where that seat stood when it sat down
    bool turning = false;  // its own turn with a toy
    double turnTime = 0;
    double duckSide = 1;  // the pulled duck's way, -1 left
    double chatTime = 0;  // s of the chat left
    int chatSeed = 0;     // picks the chat's topics
    double targetX = 0;
    VisitPhase phase = VisitPhase::Coming;
    double time = 0;   // s since the visitor came
    double timer = 0;  // to the next play pick; fainted: to the next sleep letter
    double nextVisitIn = 420;
    double hop = 0;
    bool switchesRead = false;
    bool isDate = false;
    bool roseGiven = false;  // this date's rose is given; a second one counts nothing
    int parent = -1;         // the visiting parent's record in the game's family, -1 none
    bool fleeing = false;
    bool fainted = false;
    double faintTime = 0;
    double fleeDustTimer = 0;
    int chatStep = -1;
    bool seeOff = false;
    // The play with a piece of the room.
    std::string playId;
    double playTime = 0;
    double lift = 0;
    bool hidden = false;
    double duckGoalX = 0;
};

struct PartnerHome {
    bool onSeesaw = false;  // on the other end of the pet's seesaw
    double seesawHop = 0;
    double x = -1;  // -1: not shown
    double targetX = 0;
    double walkTimer = 2.0;
    double hop = 0;
    double kissTimer = 8.0;
};

// The parts a visit plays in besides itself: the pet it visits, the animals
// and pieces it plays with, and the partner whose seesaw ride a play ends.
struct VisitScene {
    PetWalk& walk;
    Activity& activity;
    PetSigns& signs;
    const Handling& hand;
    Animals& animals;
    Particles& fx;
    PartnerHome& partner;
};

// x moved toward goal by at most step.
double stepToward(double x, double goal, double step);
// Ends whatever the visitor plays with: no play, not hidden, on the floor.
void clearVisitorPlay(Visit& visit);

// The visit's names of the play kinds 1..7.
const char* visitPlayName(int kind);

// One frame of the visit: the countdown to the bell, the arrival, coming in,
// staying with its chat and plays, fainting and leaving. True when the third
// date ended this frame: the caller moves the suitor in (moveIn) at once.
bool visitTick(const RoomFrame& f, RoomServices& s, Visit& visit, const VisitScene& scene, double dt);
// The suitor stays as the partner living in the house.
void moveIn(const RoomFrame& f, RoomServices& s, PartnerHome& home, Visit& visit, const PetWalk& walk);
// One frame of the partner living in the house; runs after visitTick. True
// when garlic breath drives the partner out: the caller sends it away
// (partnerLeaves) at once.
bool partnerTick(const RoomFrame& f, RoomServices& s, PartnerHome& home, const Visit& visit, const Family& family,
                 const PetWalk& walk, const Lift& lift, double dt);
// The visitor's drawn stage: a teen friend, an adult suitor, a parent as old as it grew.
int visitorStage(const Visit& visit, const core::Game& game);
// The line the visitor's figure rests on: its seat's while it sits on a
// piece of the room shown, else the floor line 146.
int visitorGround(const Visit& visit, const core::Game& game);
// The visitor's line in the draw list: just in front of its seat while it
// sits (as the pet sorts there), else the floor line 146.
int visitorDepth(const Visit& visit, const core::Game& game);
// The partner living here, standing on the floor line.
void drawPartnerFigure(const RoomFrame& f, const PartnerHome& partner, const PetWalk& walk, const Activity& activity,
                       const Lift& lift, gfx::Canvas& canvas);
// The visitor, standing on the floor or sitting on its seat.
void drawVisitorFigure(const RoomFrame& f, RoomDrawing& drawing, const Visit& visit, const PetWalk& walk,
                       gfx::Canvas& canvas);
// The partner, then the visitor.
void drawVisitor(const RoomFrame& f, RoomDrawing& drawing, const Visit& visit, const PartnerHome& partner,
                 const PetWalk& walk, const Activity& activity, const Lift& lift, gfx::Canvas& canvas);

// Chooses and starts what the staying visitor plays with; false when the
// room offers nothing.
bool pickVisitorPlay(const RoomFrame& f, RoomServices& s, Visit& visit, PartnerHome& partner, Animals& animals,
                     const Handling& hand, Activity& activity, PetSigns& signs);
// One frame of the running play; moves the visitor.
void visitorPlayStep(const RoomFrame& f, RoomServices& s, Visit& visit, const VisitScene& scene, double dt);
// One frame of the visitor's own turn with a toy; true when it is over.
bool visitorTurn(RoomServices& s, Visit& visit, Particles& fx, core::Placed& piece, Crit& crit, double halfW, double dt);

}  // namespace app
