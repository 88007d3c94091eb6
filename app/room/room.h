// The room screen: the house, garden, farm, mine and street with the pet in
// them. Its view and animation state sits in plain parts, one per concern,
// each declared beside the file that drives it; the methods live in the
// app/room/room_*.cpp files by area. Everything lasting is in the game.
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
#include "app/room/room_activity.h"
#include "app/room/room_ambience.h"
#include "app/room/room_animals.h"
#include "app/room/room_can.h"
#include "app/room/room_care.h"
#include "app/room/room_draw.h"
#include "app/room/room_drawlist.h"
#include "app/room/room_family.h"
#include "app/room/room_forest.h"
#include "app/room/room_frame.h"
#include "app/room/room_garden.h"
#include "app/room/room_house.h"
#include "app/room/room_life.h"
#include "app/room/room_light.h"
#include "app/room/room_lift.h"
#include "app/room/room_loot.h"
#include "app/room/room_mine.h"
#include "app/room/room_nav.h"
#include "app/room/room_particles.h"
#include "app/room/room_pet.h"
#include "app/room/room_pieces.h"
#include "app/room/room_rats.h"
#include "app/room/room_porch.h"
#include "app/room/room_seeds.h"
#include "app/room/room_stroke.h"
#include "app/room/room_tricks_play.h"
#include "app/room/room_update.h"
#include "app/room/room_visit.h"
#include "app/room/room_walk.h"
#include "app/room/room_weather.h"
#include "app/window.h"
#include "core/game.h"
#include "core/look.h"
#include "core/weather.h"
#include "gfx/icons.h"

namespace gfx { struct Canvas; struct TuftletPose; struct RoomLook; struct SkyLook; }
namespace sound { enum class Sfx : int; }

namespace app {

// One sound a tapped piece answers with.
struct ObjectSound {
    sound::Sfx effect;
    double pitch;
    double delay;
};
// The sounds of a tap on a piece without a sound of its own, at a room clock.
std::vector<ObjectSound> objectSounds(const std::string& id, double roomClock);

class Room : public Screen {
public:
    using Act = app::Act;
    using Trick = app::Trick;
    using Track = app::Track;
    using Crit = app::Crit;
    using RatRun = app::RatRun;
    static constexpr int kTrickCount = app::kTrickCount;
    static const char* trickName(Trick trick);

    // ---- screen operations (room.cpp, room_update.cpp, room_draw.cpp) ----
    Room();
    ~Room() override = default;
    bool ownsSides() const override { return true; }
    bool ownsHeight() const override { return true; }
    void update(App& app, double dt) override;
    void draw(App& app, gfx::Canvas& canvas) override;
    bool wantsText() const override { return animals.renaming; }
    bool keepsPointer() const override { return hand.editMode; }
    const char* name() const override { return "room"; }

    // ---- the frame ----
    App* app = nullptr;
    double t = 0;         // the room's own clock, seconds since it opened
    int64_t now = 0;      // the game time of the frame
    int viewW = 320;      // the width of the view shown
    int extraH = 0;       // rows a taller canvas adds below the design area
    int barY = 153;       // the top of the bottom bar
    uint64_t rngState = 0x853c49e6748fea9bULL;
    uint64_t rngInc = 0xda3e39cb94b95bdbULL;
    bool rngSeeded = false;

    // ---- the parts, each declared beside the file that drives it ----
    PetWalk walk;          // room_walk.h
    PetSigns signs;        // room_update.h
    Activity activity;     // room_activity.h
    Animals animals;       // room_animals.h
    Particles fx;          // room_particles.h
    RoomWeather climate;   // room_weather.h
    Doors doors;           // room_nav.h
    Lift lift;             // room_lift.h
    Household hold;        // room_house.h
    Handling hand;         // room_life.h
    Visit visit;           // room_visit.h
    PartnerHome partner;   // room_visit.h
    CareBar care;          // room_care.h
    SowingPanel sowing;    // room_seeds.h
    WateringCan can;       // room_can.h
    GardenLife garden;     // room_garden.h
    Forest forest;         // room_forest.h
    RoomDrawing drawing;   // room_drawlist.h
    Ambience ambience;     // room_ambience.h
    Porch porch;           // room_porch.h
    Loot chests;           // room_loot.h
    Stroking stroking;     // room_stroke.h
    MoleScene moles;       // room_mine.h
    Rats rats;             // room_rats.h
    Family family;         // room_family.h
    PlayTricks play;       // room_tricks_play.h

    // The frame record handed to the parts; valid while game and pet live.
    RoomFrame frame(App& app, core::Game& game, core::Pet& pet) const;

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

    // ---- driver (room_update.cpp) ----
    void updateFelling(double dt);
    void keepOutOfRubble(const core::Game& game);
    void settleToiletBalls(core::Game& game);
    void pottyTrigger(const core::Pet& pet);  // also reads KATUFTLET_POTTY once
    void pottyStart(App& app, core::Game& game, const core::Pet& pet);
    void updateReaction(double dt);
    void walkingDust(const core::Game& game, const core::Pet& pet, double dt);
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
    bool doorWalkTick(App& app, double dt);
    void closingSteps(App& app, core::Game& game, double dt);
    void henThiefNews(App& app, core::Game& game);
    void beaverTick(App& app, core::Game& game, double dt);
    bool anyPanelOpen() const;  // a panel that takes the room's taps
    bool heldAndDragged() const { return hand.grabKind != 0 && hand.grabMoved; }

    // ---- tap dispatch (room_taps.cpp) ----
    bool dispatchTap(App& app, core::Game& game, core::Pet& pet);
    bool tapPoop(App& app, core::Game& game);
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
    // A burst at the room clock; notes rise at spots of the room's generator.
    void burst(PartKind kind, int count, double x, double y, double spread, double rise);
    void notes(double x, double y, int n);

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
    void forcedSurprise(core::Pet& pet);  // KATUFTLET_TRICK naming a surprise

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

    // ---- household life: least forms in room_life.cpp ----
    size_t syncCritters(const core::Game& game);
    void updateCritters(core::Pet& pet, double dt);
    void updateBalls(double dt);
    bool ballFree(size_t i) const;
    bool fishBallOut(const core::Placed& toilet);
    void critterSound(const std::string& id);
    void drawCritterAt(gfx::Canvas& canvas, size_t i);
    Rect tagRect(const core::Game& game, size_t i) const;
    void farmClick(App& app, size_t i);
    int ripeAt(App& app);
    void clickBed(App& app, core::Pet& pet, size_t i);
    void clickBush(App& app, core::Pet& pet, size_t i);
    void drawSeeds(App& app, gfx::Canvas& canvas);
    void openSeedsForCheck(App& app);
    bool careClick(App& app, size_t i);
    bool clickWithCan(App& app);
    void drawFelling(gfx::Canvas& canvas);
    void drawBeaver(gfx::Canvas& canvas);
    void porchTick(App& app);  // the local clock the household reads
    int homeParents() const;
    int moleX(int i) const;

    // ---- garden, forest, sowing panel, watering can and farm taps ----
    // (room_garden.cpp, room_forest.cpp, room_seeds.cpp, room_can.cpp, room_farm.cpp)
    core::Placed* pieceHere(size_t i);  // piece i of the room shown, null past the end
    void levelUp(App& app, const char* key, int level);
    void openSeeds(size_t i);
    void harvestBedHere(App& app, size_t i, bool petHere);
    void waterBedHere(App& app, size_t i, int plotState, bool petHere);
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

    // --- drawing ---

    // Composition (room_draw.cpp).
    int moleY(int i) const;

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
    static void playSfx(int effect, double pitch, double delay);
    void storeGame();
    void storeSettings();
    // --- end care ---
};

}  // namespace app
