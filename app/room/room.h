// The room screen: the house, garden, farm, mine and street with the pet in
// them. One class whose methods live in the app/room/room_*.cpp files by area;
// it holds only view and animation state, everything lasting is in the game.
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/app.h"
#include "app/window.h"
#include "core/game.h"
#include "core/look.h"
#include "core/weather.h"
#include "gfx/icons.h"

namespace gfx { struct Canvas; struct TuftletPose; struct RoomLook; struct SkyLook; }
namespace sound { enum class Sfx : int; }

namespace app {

// Kinds of the room's particles; the falling ones gain 160 px/s² downward.
enum class PartKind : int {
    Heart = 0, Bubble = 1, Sparkle = 2, Crumb = 3, SmallZ = 4, Star = 5, Coin = 6,
    Splinter = 7, Puff = 8, Drop = 9, Droplet = 10, Note = 11, Sand = 12,
    Confetti = 13, BigZ = 14, Stink = 15, Clod = 16,
};

struct Particle {
    double x = 0, y = 0;
    double vx = 0, vy = 0;
    double life = 0, maxLife = 0;
    PartKind kind = PartKind::Heart;
};

// One sound a tapped piece answers with.
struct ObjectSound {
    sound::Sfx effect;
    double pitch;
    double delay;
};
// The sounds of a tap on a piece without a sound of its own, at a room clock.
std::vector<ObjectSound> objectSounds(const std::string& id, double roomClock);

// x of the front edge of the mine vault's rubble after that many dig days.
int mineFront(int days);


class Room : public Screen {
public:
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
    static constexpr int kTrickCount = 71;
    static const char* trickName(Trick trick);

    struct FlyIcon {
        gfx::Icon icon = gfx::Icon::Apple;
        double x = 0, y = 0;
        double life = 0;
    };

    struct Track {
        double x = 0;
        double y = 146;
        double life = 0, maxLife = 0;
        int muddy = 0;  // 0 snow, 1 muddy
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
        int life = 0;
        double decide = -1.0;
        double stateTime = 0;
    };

    // A window light beam of the current frame.
    struct Beam {
        int left = 0;    // window x - 31
        int right = 0;   // window x + 30
        int top = 0;     // the window's top edge
        int rows = 0;    // floor rows the patch covers
        double shift = 0;
        double light = 0;
    };

    struct Passer {
        int kind = 0;
        double x = 0;
        double speed = 0;
        int dir = 1;
        uint32_t look = 0;
    };

    struct Bird {
        double x = 0, y = 0;
        double vx = 0, vy = 0;
        double t = 0;
        int state = 0;
        int kind = 0;
    };

    struct RatRun {
        double x = 0;
        double speed = 0;
        double t = 0;
        int dir = 1;
    };

    struct Parent {
        double x = 0;
        double targetX = 0;
        double walkTimer = 2.0;
        double hop = 0;
        bool placed = false;
        bool asleep = false;
    };

    // ---- screen operations (room.cpp, room_update.cpp, room_draw.cpp) ----
    Room();
    ~Room() override = default;
    bool ownsSides() const override { return true; }
    bool ownsHeight() const override { return true; }
    void update(App& app, double dt) override;
    void draw(App& app, gfx::Canvas& canvas) override;
    bool wantsText() const override { return renaming; }
    bool keepsPointer() const override { return editMode; }
    const char* name() const override { return "room"; }

    // ---- small lookups (room.cpp) ----
    void seedRng();
    uint32_t rngNext();
    double rngUniform();           // [0, 1)
    uint32_t rngIndex(uint32_t n); // below n
    bool outdoor() const;
    static int roomIdx(const std::string& id);
    static std::string roomName(const std::string& id);
    int findRoom(const char* id) const;  // index of a piece in the current room
    static double pitch(const core::Pet& pet);
    static double& liftCar();

    // ---- driver (room_update.cpp) ----
    void updateFelling(double dt);
    void keepOutOfRubble(const core::Game& game);
    void settleToiletBalls(core::Game& game);
    void pottyTrigger(const core::Pet& pet);  // also reads KATUFTLET_POTTY once
    void pottyStart(App& app, core::Game& game, const core::Pet& pet);
    void updateReaction(double dt);
    void walkingDust(const core::Game& game, const core::Pet& pet, double dt);
    void moveParticles(double dt);
    void moveFlyIcons(double dt);
    void petVoices(App& app, const core::Pet& pet, double dt);
    void trickGuard(const core::Pet& pet);
    void cryingTears(const core::Pet& pet, double dt);
    void movePet(App& app, core::Game& game, core::Pet& pet, double dt);
    void sleepWalk(core::Game& game, core::Pet& pet, double dt);
    void idleChirp(const core::Game& game, const core::Pet& pet, double dt);
    void idleVoice(const core::Pet& pet, double r);
    static bool butterflyTime(int64_t localNow);
    static std::vector<Trick> surpriseCandidates(const core::Pet& pet, bool knockTarget, bool butterflyTime);
    void surpriseScheduler(App& app, const core::Game& game, const core::Pet& pet, double dt);
    bool surpriseBlocked(const core::Game& game, const core::Pet& pet) const;
    void liftTick(App& app, double dt);
    bool doorWalkTick(App& app, double dt);
    void closingSteps(App& app, core::Game& game, double dt);
    void henThiefNews(App& app, core::Game& game);
    void beaverTick(App& app, core::Game& game, double dt);
    bool anyPanelOpen() const;  // a panel that takes the room's taps
    bool heldAndDragged() const { return grabKind != 0 && grabMoved; }

    // ---- tap dispatch (room_taps.cpp) ----
    bool dispatchTap(App& app, core::Game& game, core::Pet& pet);
    bool tapPoop(App& app, core::Game& game);
    bool tapBowl(App& app, core::Game& game);
    bool tapStable(App& app);
    bool tapChests(App& app, core::Game& game);
    bool tapMoles(App& app, core::Game& game);
    bool tapStreet(App& app);
    bool tapSceneryDoor(App& app);
    bool tapCryingPet(App& app, const core::Pet& pet);
    bool tapAnimalTag(App& app, core::Game& game);
    bool tapAnimals(App& app, core::Game& game, const core::Pet& pet);
    bool tapToys(App& app, core::Game& game, const core::Pet& pet);
    bool toyHit(const App& app, const core::Placed& piece) const;
    void toyAnswer(App& app, const core::Pet& pet, size_t i);
    bool tapCrops(App& app, core::Pet& pet);
    bool tapPet(App& app, const core::Pet& pet);
    void tapEgg(App& app, const core::Pet& pet);
    static bool canPlay(const core::Pet& pet);
    static void consumeTap(App& app);

    // ---- navigation and doors (room_nav.cpp) ----
    std::string_view doorTo(int side) const;
    int doorAt(int x, int y, bool tall) const;
    void enterRoom(App& app, int side);
    void goTo(App& app, const std::string& room, int side);
    std::string greeting(const core::Game& game, const std::string& room, double* seconds) const;
    static const char* weatherName(core::Sky kind);
    int liftIdx() const;  // first lift or stairs piece here, -1 none
    int stairsX() const;  // its x, -1 none
    void clearTransients();
    void placePetAfterDoor(core::Game& game, const core::Pet& pet, int side);
    void showGreeting(App& app);

    // ---- housekeeping (room_house.cpp) ----
    void housekeeping(App& app, core::Pet& pet);
    void noticeRoomChange(core::Game& game, const core::Pet& pet);
    void sleeperFollowsBed(core::Game& game, const core::Pet& pet);
    void dropUnsupported(core::Game& game);
    void petFollows(core::Game& game, const core::Pet& pet);
    void roomKeys(App& app);

    // ---- object sounds (room_sounds.cpp) ----
    void objectSound(const std::string& id) const;

    // ---- edit mode, grabbing, furniture, lift: least forms in room_life.cpp ----
    bool updateGrab(App& app, core::Pet& pet, double dt);
    bool clickDecor(App& app, core::Pet& pet);

    // ---- activities: choosing and running (room_activity.cpp) ----
    // The tricks a piece offers a pet of a stage, each as often as its weight.
    struct TrickList {
        Trick items[32] = {};
        int n = 0;
        void add(Trick trick, int times);
    };
    static void trickCandidates(std::string_view id, core::Stage stage, bool hoop, TrickList& out);
    void startActivity(Act act, size_t index);
    bool updateActivity(core::Pet& pet, double dt);
    bool chooseActivity(core::Pet& pet);
    void voiceWish(const core::Pet& pet, uint32_t k);
    void furnitureActivity(const core::Pet& pet, size_t index);  // a tapped seat, TV, window or plant
    bool arrivedFrame(core::Pet& pet, double dt, const core::Placed& piece, double pieceX);
    bool trickFrame(core::Pet& pet, double dt);
    void endActivity();
    Trick chooseTrick(const core::Pet& pet, const core::Placed& piece);
    void setUpTrick(core::Pet& pet, Trick chosen, size_t index);
    void playgroundMishap(const core::Pet& pet, Trick ended);
    void stopTrick();
    void creditPlay(bool active);
    static bool hobbyOk(core::Stage stage, const std::string& id);
    double moveTo(double x, double dt, double speed);
    static double arc(double f);

    // ---- sleeping places (room_sleep.cpp) ----
    std::string sleepId() const;
    std::string basketRoom() const;
    const core::Placed* sleepPlaced() const;
    int basketX() const;
    int sleepGround() const;
    bool inBed(const core::Pet& pet) const;
    bool sleepingNow(const core::Pet& pet) const;
    static int sleepSpotX(const core::Placed& piece);  // where the pet lies on it

    // ---- particles (room_particles.cpp) ----
    // Appends unless the list is full; the list is reserved for that many, so
    // the frame never grows it.
    static constexpr size_t kMaxParticles = 512;
    bool addParticle(const Particle& p);
    void burst(PartKind kind, int count, double x, double y, double spread, double rise);
    void notes(double x, double y, int n);
    void drawParticles(gfx::Canvas& canvas);

    // ---- the trick engine (room_tricks.cpp) ----
    bool runTrick(core::Pet& pet, double dt, size_t index);
    double randomTone();
    void forcedTrickStart(core::Pet& pet);
    void drawTurned(gfx::Canvas& canvas, const gfx::TuftletPose& pose, int x, int y, double angle);

    // ---- pet behaviour and ambience: least forms in room_life.cpp ----
    // One frame of the scene of the running trick; false when it is over.
    bool trickScene(core::Pet& pet, double dt, const core::Placed& piece, size_t index);
    void startSurprise(Trick trick, size_t index);
    bool runSurprise(core::Pet& pet, double dt);
    void forcedSurprise(core::Pet& pet);
    void petCareTick(App& app, core::Pet& pet, double dt);
    void pottyWalk(App& app, double dt);
    void trackTick(const core::Pet& pet, double dt);
    core::Weather weatherNow(App& app);
    void weatherTick(App& app, core::Pet& pet, double dt);
    void drawBirds(gfx::Canvas& canvas, double t, int secondOfDay, bool badWeather);
    void drawDrift(gfx::Canvas& canvas, double t, int dayOfYear, const core::Weather& weather,
                   double daylight);
    void drawFireflies(gfx::Canvas& canvas, double t, int dayOfYear, double strength);

    // ---- room animals, house pets' own life, balls and the door bell
    // (room_animals.cpp, room_petlife.cpp, room_balls.cpp) ----
    static double lifeHash(int n);  // a repeatable number in [0, 1)
    static double critterSpeed(std::string_view id);
    static std::string critName(const core::Placed& piece);
    bool critGrabbed(size_t i) const;
    void checkFetch(const std::vector<core::Placed>& pieces);
    void critterStep(core::Game& game, const core::Pet& pet, size_t i, double dt);
    bool garlicScare(const core::Game& game, const core::Pet& pet, size_t i);
    void nearSleeper(const core::Game& game, const core::Pet& pet, size_t i, double dt);
    void toBowl(size_t i, double dt, double speed);
    int companionOf(size_t i) const;
    void wanderDecide(size_t i);
    void wander(const core::Pet& pet, size_t i, double dt, double speed);
    void kickBall(size_t i);
    void greetCompanion(size_t i);
    void greetPet(const core::Pet& pet, size_t i);
    int critPose(const core::Pet& pet, size_t i) const;
    void drawSleepZ(gfx::Canvas& canvas, const core::Placed& p, size_t i, bool young);
    void drawCritterHints(gfx::Canvas& canvas, const core::Placed& p, size_t i, bool young);
    void drawKnockedOut(gfx::Canvas& canvas, const core::Placed& p, size_t i, int variant);
    void ownLife(size_t i, Crit& c, const std::string& id, double dt, double speed);
    void lifeRest(size_t i, Crit& c);
    bool lifeWalk(Crit& c, double speed, double dt);
    bool lifeDecide(size_t i, Crit& c, const std::string& id);  // false: nothing of its own
    void startNap(size_t i, Crit& c, const std::string& id, bool nocturnal, bool night);
    void lifeState(size_t i, Crit& c, const std::string& id, double dt, double speed);
    void fetchStep(size_t i, Crit& c, const std::string& id, double dt, double speed);
    void ringBell(double delay);
    void moveBall(size_t i, bool ball, double dt);
    bool landBall(size_t i, bool ball);
    void bonk(size_t ball, size_t animal);
    void intoToilet(size_t ball, const core::Placed& toilet, double bowlX);
    const char* petLifeSwitch = nullptr;
    bool petLifeSwitchRead = false;

    // ---- household life: least forms in room_life.cpp ----
    size_t syncCritters(const core::Game& game);
    void updateCritters(core::Pet& pet, double dt);
    void updateBalls(double dt);
    bool ballFree(size_t i) const;
    bool fishBallOut(const core::Placed& toilet);
    void critterSound(const std::string& id);
    void drawCritterAt(gfx::Canvas& canvas, size_t i);
    Rect tagRect(const core::Game& game, size_t i) const;
    void drawAnimalTag(App& app, gfx::Canvas& canvas, const core::Game& game);
    void farmClick(App& app, size_t i);
    void drawAnimalCard(App& app, gfx::Canvas& canvas);
    int ripeAt(App& app);
    void clickBed(App& app, core::Pet& pet, size_t i);
    void clickBush(App& app, core::Pet& pet, size_t i);
    void drawSeeds(App& app, gfx::Canvas& canvas);
    void openSeedsForCheck(App& app);
    bool careClick(App& app, size_t i);
    bool clickWithCan(App& app);
    bool clickDrop(App& app);
    bool clickRats(App& app);
    void drawRats(gfx::Canvas& canvas, double t);
    void drawFelling(gfx::Canvas& canvas);
    void drawBeaver(gfx::Canvas& canvas);
    void porchTick(App& app, core::Pet& pet, double dt);
    void visitTick(App& app, core::Pet& pet, double dt);
    bool clickParcel(App& app);
    bool clickFamily(App& app, core::Pet& pet);
    int homeParents() const;
    void drawVisitor(App& app, gfx::Canvas& canvas);
    void drawNestAsk(App& app, gfx::Canvas& canvas);
    void talkTick(core::Pet& pet, double dt);
    void sayLittle(core::Pet& pet, const std::string& key);
    void drawCourier(App& app, gfx::Canvas& canvas);
    void drawMovers(App& app, gfx::Canvas& canvas);
    bool updateChest(App& app, double dt);
    void openChest(App& app, bool gold);
    void drawLootPanel(App& app, gfx::Canvas& canvas);
    void mineTickUi(App& app);
    Rect wishBoard(const core::Game& game) const;
    int moleX(int i) const;
    void tapMole(App& app, int i);
    void drawMoles(App& app, gfx::Canvas& canvas);

    // ---- garden, forest, sowing panel, watering can and farm taps ----
    // (room_garden.cpp, room_forest.cpp, room_seeds.cpp, room_can.cpp, room_farm.cpp)
    core::Placed* pieceHere(size_t i);  // piece i of the room shown, null past the end
    void levelUp(App& app, const char* key, int level);
    void openSeeds(size_t i);
    void harvestBedHere(App& app, size_t i, bool petHere);
    void waterBedHere(App& app, size_t i, int plotState, bool petHere);
    // The furniture tap's care pieces, tree spots, beds and bushes; false for others.
    bool plantTap(App& app, core::Pet& pet, size_t i);
    void clickTreeSpot(App& app, core::Pet& pet, size_t i);
    void fellTree(core::Pet& pet, core::Placed& spot, int woodRow);
    void pasteTree(gfx::Canvas& canvas, int kind, int notch, int side, double degrees, int x, int y, int reach,
                   int below);
    void drawAxe(gfx::Canvas& canvas);
    void drawBeaverBody(gfx::Canvas& canvas, int x, int y, bool faceLeft, double t, int pose);
    void liveBeaverTest(core::Game& game);
    void startBeaver(core::Game& game);
    void rememberGrownTrees(const core::Game& game);
    void beaverSounds(double dt);
    std::vector<std::string> seedChoices(const core::Game& game, bool spot) const;
    void seedsMessage(gfx::Canvas& canvas, const core::Game& game, bool spot);
    void sowChoice(App& app, const std::string& item, bool spot);
    void closeSeeds(App& app);
    bool deadConfirm(App& app, size_t i, core::Placed& piece);
    bool waterCarePlant(App& app, size_t i, core::Placed& plant);
    bool feedAquarium(App& app, size_t i, core::Placed& tank);
    int canTarget(const App& app);
    void collectHerd(App& app, size_t i);
    void handFeed(App& app, size_t i);
    std::string deadWhere;  // room and id of deadPiece, so a moved list is not confirmed

    // ---- fields ----
    App* app = nullptr;
    int toiletUsesSeen = -1;
    int viewW = 320;
    std::vector<Beam> beams;
    double dustT = 0;
    int henEggDrop = -1;
    double hatchProgress = 0;
    double shownCoins = -1;
    double topBarT = 0;
    std::vector<Track> tracks;
    std::string tracksRoom;
    double stepTimer = 0;
    double splashCool = 0;
    int muddySteps = 0;
    int stepFoot = 0;
    double petX = 160;
    double targetX = 160;
    double idleTimer = 1.5;
    double t = 0;
    int extraH = 0;
    int barY = 153;
    bool facingLeft = false;
    bool walking = false;
    int reaction = 0;
    double reactionT = 0;
    int feedIcon = 0;
    double eggWobble = 0;
    double octopusBounce = 0;
    int moleStroke[3] = {0, 0, 0};
    double nextMoleTalk = 0;
    double moleTalkUntil = 0;
    int talkingMole = 0;
    std::string moleTalk;
    bool feedOpen = false;
    bool careMore = false;
    int careMenu = -1;
    std::vector<Particle> particles;
    double voiceT = 4;
    double snoreT = 2;
    double retchAt = -1;
    double cryT = 0;
    int seenPoops = -1;
    int crackLevel = -1;
    bool lyingLast = false;
    std::vector<Crit> crits;
    bool editMode = false;
    int carried = -1;
    uint8_t editDrag = 0;
    int editPressX = 0;
    int editPressY = 0;
    int editPage = 0;
    std::vector<std::string> shelfFoods;
    std::vector<std::string> shelfDryFoods;
    core::Inventory shelfInv;  // the inventory the two lists above were built from
    int lootState = 0;
    bool lootGold = false;
    double lootTimer = 0;
    int lootX = 0;
    int lootY = 0;
    bool chestSeen = false;
    std::vector<std::pair<std::string, int>> loot;  // what the loot panel shows
    int lootShown = 0;
    bool lootParcel = false;
    std::map<std::string, int> lootCounts;
    std::vector<Passer> passers;
    double passerTimer = 0.5;
    std::set<int64_t> announcedParcels;
    bool parcelsSeeded = false;
    int courierState = 0;
    double courierX = 0;
    double vanX = 0;
    int64_t courierParcel = 0;
    bool visiting = false;
    core::Look visitorLook{};
    double visitorX = 0;
    double visitTime = 0;
    double visitorTimer = 0;
    double nextVisitIn = 420;
    double visitorHop = 0;
    double visitorTargetX = 0;
    int visitPhase = 0;
    bool visitSwitchesRead = false;
    bool visitIsDate = false;
    int visitingParent = -1;
    int visitorPlay = 0;
    size_t visitorPlayPiece = 0;
    std::string visitorPlayId;
    double visitorPlayTime = 0;
    double visitorLift = 0;
    bool visitorHidden = false;
    bool roseGiven = false;
    double partnerX = -1;
    double partnerTargetX = 0;
    double partnerWalkTimer = 2;
    double partnerHop = 0;
    double partnerKissTimer = 8;
    bool partnerOnSeesaw = false;
    double partnerSeesawHop = 0;
    const char* seedsSwitch = nullptr;
    bool nestAskRelease = false;
    bool nestAskOpen = false;
    double garlicPuffT = 0;
    bool visitorFleeing = false;
    bool visitorFainted = false;
    double faintTime = 0;
    double fleeDustTimer = 0;
    double chatTime = 0;
    int chatSeed = 0;
    int chatStep = -1;
    bool seeOff = false;
    bool visitorTurning = false;
    bool visitorSitting = false;
    double turnTime = 0;
    double duckSide = 1;
    double duckGoalX = 0;
    Parent parentsLife[2];
    int64_t localNow = 0;
    std::string bubbleText;
    double bubbleTime = 0;
    double talkTimer = 600;
    int parentCalls = 0;
    int liftState = 0;
    double liftDoor = 0;
    double liftT = 0;
    double liftHumT = 0;
    double doorWalk = 0;
    int doorDir = 0;
    bool liftInside = false;
    bool liftPetIn = false;
    bool liftRider = false;
    bool liftCalled = false;
    int liftTarget = 0;
    const char* liftSwitch = nullptr;
    std::vector<FlyIcon> flyIcons;
    bool fellActive = false;
    int fellWood = 0;
    int fellX = 0;
    int fellY = 0;
    int fellDir = 1;
    int fellLogs = 0;
    std::string fellLog;
    double fellTime = 0;
    bool fellByPet = false;
    bool beaverRunning = false;
    double beaverTime = 0;
    int beaverX = 0;
    int beaverY = 0;
    int beaverWood = 0;
    double beaverStartX = 0;
    std::vector<std::pair<size_t, int>> grownTrees;
    std::string beaverRoom;
    bool beaverTestDone = false;
    int leftX = 0;
    double turtleBounce = 0;
    int wormPiece = -1;
    double wormUntil = 0;
    int tagIndex = -1;
    double tagUntil = 0;
    int cardIndex = -1;
    std::string cardId;
    bool renaming = false;
    std::string nameBuffer;
    int confirm = 0;
    double confirmUntil = 0;
    std::string careHint;
    int careHintX = 0;
    double careHintT = 0;
    std::string seedsChoice;
    int pokeIdx = -1;
    double pokeT = 0;
    bool canInHand = false;
    double flash = 0;
    double thunderTimer = 0;
    double rainTickTimer = 0;
    std::string lastOnceToast;
    int weatherKind = 0;
    double weatherBlend = 1;
    double roomTemp = 20;
    double shiverTimer = 0;
    double fireTimer = 2;
    double weatherRefresh = 0;
    double moonPhase = 0.5;
    double rainbow = 0;
    double outdoorTemp = 15;
    double wetness = 0;
    double cricketTimer = 3;
    int skyDay = 0;
    int daySecond = 43200;
    int cuckooHour = -1;
    bool meteorSeen = false;
    bool rainbowSeen = false;
    bool weatherReady = false;
    std::string shownRoom;
    int64_t now = 0;
    bool ptrIn = false;
    int ptrX = -1;
    int ptrY = -1;
    bool seedsOpen = false;
    size_t seedsBed = 0;
    int seedsPage = 0;
    std::string stableReturn = "field";
    bool pottyWanted = false;
    bool pottySwitchRead = false;
    int pottyState = 0;
    std::string toiletRoom;
    std::string pottyReturnRoom;
    int careTarget = -1;
    double careTimer = 14;
    int fetchDog = -1;
    int fetchBall = -1;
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
    double rideX = 0;
    double bagSpin = 0;
    double punchReach = 0;
    double trickHop = 0;
    double trickSquash = 0;
    double trickSink = 0;
    double trickDir = 1;
    int trickPhase = 0;
    int trickDepth = 0;
    int trickFind = 0;
    int trickBeat = 0;
    int trickPose = 1;
    uint64_t rngState = 0x853c49e6748fea9bULL;
    uint64_t rngInc = 0xda3e39cb94b95bdbULL;
    bool rngSeeded = false;
    std::map<std::string, Trick> lastTrick;
    Trick forcedTrick = Trick::None;
    bool trickSwitchRead = false;
    bool forcedSurpriseDone = false;
    bool shootNext = false;
    std::vector<std::pair<double, double>> tune;
    double tuneAt = 0;
    size_t tuneNext = 0;
    double trumpetPuff = 0;
    double gymStroke = 0;
    double surpriseTimer = 70;
    bool vomitPending = false;
    double vomitTimer = 0;
    double butterflyX = 0;
    double butterflyY = 0;
    std::vector<Bird> birds;
    double birdClock = -1;
    double birdTimer = 4;
    std::string birdRoom;
    int holeArmed = -1;
    double holeArmedUntil = 0;
    std::vector<RatRun> ratRuns;
    double ratTimer = 6;
    double ratClock = -1;
    std::string ratRoom;
    int zCount = 0;
    int troughArmed = -1;
    double troughArmedUntil = 0;
    double ratScare = 0;
    bool ratsSeen = false;
    bool bedWishSaid = false;
    int grabKind = 0;
    size_t grabIdx = 0;
    bool grabMoved = false;
    int pressX = 0;
    int pressY = 0;
    int lastX = 0;
    int lastY = 0;
    double throwVX = 0;
    double throwVY = 0;
    double jumpY = 0;
    double jumpV = 0;
    int feedFirst = 0;
    double wishAt = 0;
    double sweatTimer = 0;
    int deadPiece = -1;
    double deadUntil = 0;
    bool liftUsedBack = false;  // the cabin closed on this frame's back key
    std::vector<std::string> critIds;  // piece ids the live states were made for
    // A special room's greeting waits until the room name's toast is over.
    std::string greetText;
    double greetSeconds = 0;
    double greetAfter = 0;

    // --- drawing ---
    // One entry of the depth-sorted draw list of the floor.
    struct DrawItem {
        int y = 0;        // floor line; larger is nearer
        int kind = 0;     // 0 floor piece, 1 animal, 2 pet, 3 daily chest, 4 drop, 5 gold chest
        size_t index = 0; // piece or drop index
    };

    // Composition (room_draw.cpp).
    void drawChat(gfx::Canvas& canvas, const core::Pet& pet);
    int moleY(int i) const;
    void drawDoorArrows(App& app, gfx::Canvas& canvas);
    void drawCanHint(App& app, gfx::Canvas& canvas, const core::Game& game);
    void drawFloorThings(gfx::Canvas& canvas, const core::Game& game, const core::Pet& pet, double t);
    void drawPorchParcels(gfx::Canvas& canvas, const core::Game& game, double t);
    void drawNestEgg(gfx::Canvas& canvas, const core::Game& game, double t);

    // Draw list (room_drawlist.cpp).
    void buildDrawList(const core::Game& game, const core::Pet& pet);
    void drawDrawList(App& app, gfx::Canvas& canvas, const core::Game& game, const core::Pet& pet,
                      const gfx::RoomLook& look);
    void drawDrop(App& app, gfx::Canvas& canvas, const core::Drop& drop, size_t d, double t);
    void drawPetSlot(App& app, gfx::Canvas& canvas, const core::Game& game, const core::Pet& pet,
                     const gfx::RoomLook& look);

    // The pet (room_pet.cpp).
    void drawTuftletNow(App& app, gfx::Canvas& canvas, const core::Pet& pet, long now);
    void drawMirrorImage(gfx::Canvas& canvas, const core::Game& game, const core::Pet& pet);
    void drawPieceItem(gfx::Canvas& canvas, const core::Game& game, size_t i, const gfx::RoomLook& look);
    int petMood(const core::Pet& pet) const;  // the eye expression before reactions and tricks
    // The pose of the frame with the pet's height above and its ground line.
    void petPose(const core::Pet& pet, double t, gfx::TuftletPose& pose, int& liftY, int& groundY) const;
    static gfx::Icon needIcon(const core::Pet& pet);  // what the thought bubble asks for
    bool petShivers(const core::Pet& pet) const;
    bool petWary() const;
    bool petCold(const core::Pet& pet) const;
    // Floor reflection around a drawing: begin snapshots the rows above the
    // floor line, end mirrors what changed; begin returns false on a dull floor.
    bool reflectBegin(gfx::Canvas& canvas, int x, int hw, int gy);
    void reflectEnd(gfx::Canvas& canvas);

    // Light (room_light.cpp).
    void sunBeams(gfx::Canvas& canvas, const core::Game& game, const gfx::SkyLook& sky);
    void dustMotes(gfx::Canvas& canvas, double t);
    void roomLight(gfx::Canvas& canvas, const core::Game& game, const gfx::SkyLook& sky, bool lights,
                   double t);
    double blindOpen(size_t i) const;  // 1 open .. 0 closed, from the window's live record

    // Placed pieces (room_pieces.cpp).
    void drawPlaced(gfx::Canvas& canvas, const core::Placed& piece, size_t i, const gfx::RoomLook& frameLook);
    bool pointsAt(const core::Placed& piece, int widenUp) const;
    void showStoredFoods(const core::Placed& piece, gfx::RoomLook& look);
    void drawBedPiece(gfx::Canvas& canvas, const core::Placed& piece, gfx::RoomLook& look);
    void drawTreeSpot(gfx::Canvas& canvas, const core::Placed& piece, size_t i, gfx::RoomLook& look);
    void drawBushPiece(gfx::Canvas& canvas, const core::Placed& piece, size_t i, gfx::RoomLook& look);
    void drawEmitters(gfx::Canvas& canvas, const core::Game& game, double clock, double s);
    void drawPullStrings(gfx::Canvas& canvas, const core::Game& game, const core::Pet& pet);
    void drawTipped(gfx::Canvas& canvas, const core::Placed& piece, gfx::RoomLook& look);
    void drawToiletBall(gfx::Canvas& canvas, const core::Game& game, const core::Placed& toilet,
                        const gfx::RoomLook& look);
    gfx::Canvas& scratchCanvas();  // a cleared, transparent 320 x 180 canvas

    std::vector<DrawItem> drawList;
    std::vector<size_t> vitrineItems;
    std::shared_ptr<gfx::Canvas> scratch;
    bool shinyFloor = false;
    bool frameLights = false;
    int frameSec = 0;
    int frameDoy = 0;
    bool inputShielded = false;
    uint32_t reflectSnap[8 * 121] = {};
    int reflectX = 0, reflectHw = 0, reflectGy = 0;
    // --- end drawing ---

    // --- care bar, feeding panel, top bar ---
    // The care bar, its action runner and the answers to care results
    // (room_care.cpp). The runner is not called act: that name is the
    // pet's current activity.
    void drawActionBar(App& app, gfx::Canvas& canvas, core::Pet& pet);
    void runAction(App& app, int code);  // 0 feed .. 11 watering can
    bool answer(App& app, core::Outcome outcome, const core::Pet& pet);
    void doWake(App& app);
    void doBed(App& app, bool quiet);
    void doCuddle(App& app);

    // The feeding panel (room_feed.cpp).
    void drawFeed(App& app, gfx::Canvas& canvas, core::Pet& pet);
    void feedItem(App& app, core::Pet& pet, const core::ItemDef& item);
    // Foods, treats and drinks the panel lists, in catalogue order.
    static std::vector<const core::ItemDef*> feedList(const core::Inventory& inv);
    // An item's label as the one or two lines that fit a card.
    static std::vector<std::string> feedLabel(const std::string& label);

    // The top bar (room_topbar.cpp).
    void drawTopBar(App& app, gfx::Canvas& canvas, const core::Pet& pet, long now);
    void countCoins(double appT, int coins);

    // The care code's sounds and saves go through here, so tests can hear
    // and count them; effect is a sound::Sfx number.
    struct CareEcho {
        void (*sfx)(int effect, double pitch, double delay) = nullptr;
        void (*saved)(bool settings) = nullptr;
    };
    static CareEcho careEcho;
    template <class Effect>
    void sfx(Effect effect, double pitch = 1.0, double delay = 0.0) {
        playSfx(static_cast<int>(effect), pitch, delay);
    }
    void playSfx(int effect, double pitch, double delay);
    void storeGame();
    void storeSettings();
    // --- end care ---
};

}  // namespace app
