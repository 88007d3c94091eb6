// The pet's current activity and the trick it is doing: the piece it goes
// to, the clocks and phases of the scene, the pose parts a scene moves, the
// last trick per piece, the forced trick and mishap of a test run, and the
// surprise clock.
#pragma once
#include <cstddef>
#include <map>
#include <string>

namespace app {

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
    double trickTilt = 0;
    Trick trick = Trick::None;
    double trickTime = 0;
    double trickTimer = 0;
    double trickFromX = 0;
    double trickToX = 0;
    double trickHop = 0;
    double trickSquash = 0;
    double trickSink = 0;
    double trickDir = 1;
    int trickPhase = 0;
    int trickDepth = 0;
    int trickFind = 0;
    int trickBeat = 0;  // beats, shoves, exchanges; the hoop shot's outcome
    int trickPose = 1;
    std::map<std::string, Trick> lastTrick;
    Trick forcedTrick = Trick::None;
    bool trickSwitchRead = false;
    bool shootNext = false;
    double trumpetPuff = 0;
    double surpriseTimer = 70;
    bool vomitPending = false;
    double vomitTimer = 0;
    double butterflyX = 0;
    double butterflyY = 0;
    bool forcedSurpriseDone = false;
};

}  // namespace app
