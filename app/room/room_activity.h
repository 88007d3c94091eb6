// The pet's current activity and the trick it is doing: the piece it goes
// to, the clocks and phases of the scene, the pose parts a scene moves, the
// last trick per piece, the forced trick and mishap of a test run, and the
// surprise clock.
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace core { struct Game; struct Pet; struct Placed; enum class Stage : int; }

namespace app {

struct RoomFrame;
class RoomServices;
struct Animals;
struct Handling;
struct PartnerHome;
struct Particles;
struct PetSigns;
struct PetWalk;
struct RoomWeather;
struct PetPlay;
struct TrickCompany;
struct PlayTricks;
struct RoomDrawing;

// The pet's current activity.
enum class Act : int {
    None = 0, Ball = 1, Play = 2, Animal = 3, Tv = 4, Look = 5, Sniff = 6, Surprise = 7,
};

// Tricks and surprises, in the order of their name table.
enum class Trick : int {
    None, Kick, Juggle, Toss, Dribble, Rummage, Treasure, Music, Lid, Hide, Binky,
    Spin, Dance, Flop, Nuzzle, Leapfrog, Tag, Rider, Duet, Pounce, Prickle, Copycat,
    Circle, Lick, Nap, Swing, Dig, Castle, Slide, Seesaw, Rock, Tower, Pit, Bounce,
    Sing, Hiccup, Trip, Knock, Vomit, Butterfly, Tub, Showerbath, Potty, Ride, Gaming,
    Paint, Piano, Kettle, Bench, Pecdeck, Treadmill, Punch, Pullup, Row, Trumpet,
    Roll, Longjump, Floornap, Toot, Mount, Shoot, Pullduck, Spintop, Pushduck,
    Ducktalk, House, Dolldance, Dollrock, Vanity, Sit, Picnic,
};
constexpr int kTrickCount = 71;

// A trick's name as the test switch KATUFTLET_TRICK spells it; "" when out of range.
const char* trickName(Trick trick);

// The running trick's clock, path and pose: what its scene moves frame by
// frame. Setting a trick up puts it back to its start (setUpTrick).
struct TrickRun {
    double time = 0;   // s since the trick began
    double timer = 0;  // a step's own countdown
    double fromX = 0;  // where a move starts and ends
    double toX = 0;
    double hop = 0;
    double squash = 0;
    double sink = 0;
    double dir = 1;    // the way the pet faces, -1 left
    double tilt = 0;
    int phase = 0;
    int depth = 0;
    int find = 0;
    int beat = 0;  // beats, shoves, exchanges; the hoop shot's outcome
    int pose = 1;
};

// The switch that starts a trick by name (KATUFTLET_TRICK).
struct TrickSwitch {
    std::string words;  // what it says, read when the room opens
    bool read = false;  // acted on already
};

struct Activity {
    Act act = Act::None;
    size_t actPiece = 0;
    std::string actPieceId;
    bool actArrived = false;
    double actTime = 0;
    double actTimer = 0;
    double actWalk = 0;
    int kicksLeft = 0;
    double mishapAt = 0;
    std::string mishapTest;
    Trick trick = Trick::None;
    TrickRun run;  // the running trick's state
    std::map<std::string, Trick> lastTrick;
    Trick forcedTrick = Trick::None;
    TrickSwitch trickSwitch;
    bool shootNext = false;
    double trumpetPuff = 0;
    double surpriseTimer = 70;
    bool vomitPending = false;
    double vomitTimer = 0;
    double butterflyX = 0;
    double butterflyY = 0;
    bool forcedSurpriseDone = false;
};

// ---- choosing and running (room_activity.cpp) ----

// The tricks a piece offers a pet of a stage, each as often as its weight.
struct TrickList {
    Trick items[32] = {};
    int n = 0;
    void add(Trick trick, int times);
};
// Fills out with the tricks of a piece for a pet of a stage.
void trickCandidates(std::string_view id, core::Stage stage, bool hoop, TrickList& out);
// Starts an activity with the piece at index of the room shown, at game time
// now (a hungry animal does not play). It ends a running trick, letting go
// of what that held, and a trip to the toilet not yet under way.
void startActivity(const RoomFrame& f, Activity& activity, Animals& animals, PartnerHome& partner, PetSigns& signs,
                   const Handling& hand, Act act, size_t index);
// One frame of the current activity; false when there is none. p and c are
// what a trick there may move or draw in, play and drawing the play scenes'
// motion and the scratch canvas a ride measures on.
bool updateActivity(const RoomFrame& f, RoomServices& s, const PetPlay& p, const TrickCompany& c, PlayTricks& play,
                    RoomDrawing& drawing, const RoomWeather& climate, double dt);
// An idle pet picks something to do; false when it picks nothing.
bool chooseActivity(const RoomFrame& f, RoomServices& s, Activity& activity, Animals& animals, PartnerHome& partner,
                    PetSigns& signs, const Handling& hand);
// A teen without an activity names something it misses.
void voiceWish(const RoomFrame& f, RoomServices& s, PetSigns& signs, uint32_t k);
// One frame beside a piece the pet looks at, sniffs or watches (tv).
bool lookFrame(const RoomFrame& f, RoomServices& s, Activity& activity, PetWalk& walk, Particles& fx, double dt,
               const core::Placed& piece, double pieceX);
// One frame of the trick at the piece, chosen and set up on arrival.
bool trickFrame(const RoomFrame& f, RoomServices& s, const PetPlay& p, const TrickCompany& c, PlayTricks& play,
                RoomDrawing& drawing, const RoomWeather& climate, double dt);
// Ends the activity; the pet idles a little before the next.
void endActivity(RoomServices& s, Activity& activity, PetWalk& walk);
// The trick the pet plays with a piece: the forced one, else a weighted pick.
Trick chooseTrick(const RoomFrame& f, RoomServices& s, Activity& activity, const core::Placed& piece);
// Sets up the trick state for a trick with the piece at index; play outdoors
// leaves the pet dirtier in the rain.
void setUpTrick(const RoomFrame& f, RoomServices& s, Activity& activity, const PetWalk& walk, const Animals& animals,
                const RoomWeather& climate, Trick chosen, size_t index);
// Now and then a small pet comes to grief after a playground trick.
void playgroundMishap(const RoomFrame& f, RoomServices& s, const PetPlay& p, PartnerHome& partner, Trick ended);
// Ends the running trick and lets go of what it held.
void stopTrick(const core::Game& game, Animals& animals, Activity& activity, PartnerHome& partner);
// Credits play in the room to the pet, saving when it counted.
void creditPlay(core::Pet& pet, RoomServices& s, bool active);
// Whether a pet of a stage may play with a hobby or gym piece.
bool hobbyOk(core::Stage stage, const std::string& id);
// Walks the pet toward x at speed for dt, never into the vault's rubble as
// it lies at the frame's time; returns its new x.
double moveTo(const RoomFrame& f, PetWalk& walk, double x, double dt, double speed);
// The jump curve: 0 at the ends, 1 at the middle of f in [0, 1].
double arc(double f);

}  // namespace app
