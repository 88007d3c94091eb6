// The pet: its record, the making of eggs and graves, the minute-by-minute
// simulation and the player's care actions.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "core/items.h"
#include "core/look.h"

namespace core {

enum class Trait : int {
    Balanced = 0, Hungry = 1, Playful = 2, Cuddly = 3, Sleepy = 4, Tidy = 5, Tough = 6, Lively = 7
};

enum class Cause : int {
    None = 0, Starved = 1, Illness = 2, Dirt = 3, RanAway = 4, OldAge = 5, Dehydrated = 6, Family = 7
};

// Result of a care action; screens turn it into a message.
enum class Outcome : int {
    Done = 0,
    NotNow = 1,
    Full = 2,
    NotSick = 3,
    Missing = 4,
    StillSick = 5,
    Cured = 6,
    Tummy = 7,
    Nothing = 8,
    NotThirsty = 9,
    NotTired = 10,
    Comforted = 11,
    AlreadyClean = 12,
    Content = 13,
};

constexpr int kBuffCount = 7;
constexpr int kWearSlots = 7;

struct Pet {
    std::string name;
    Stage stage = Stage::Egg;
    int form = 0;  // adult form: 1 splendid, 0 plain, 2 scruffy
    Look look;
    Trait trait = Trait::Balanced;
    std::string favorite;
    int64_t laid = 0;
    int64_t born = 0;
    int64_t lastTick = 0;  // 0 = never simulated
    double ageSec = 0;
    double satiety = 80;
    double hydration = 80;
    double fun = 80;
    double love = 80;
    double energy = 100;
    double hygiene = 100;
    double health = 100;
    double weight = 5;
    int poops = 0;
    double poopIn = 0;
    bool sick = false;
    int dosesNeeded = 0;
    double sickSec = 0;
    bool asleep = false;
    bool napping = false;
    double napGoal = 60;
    int64_t awakeUntil = 0;  // 1 = woken and put back to bed tonight (expired marker)
    bool lightOn = true;
    double lightOnSleepSec = 0;
    bool lightMistakeTonight = false;
    double zeroSatietySec = 0;
    double zeroFunSec = 0;
    double zeroLoveSec = 0;
    double zeroThirstSec = 0;
    bool mistakeSatiety = false;
    bool mistakeFun = false;
    bool mistakeLove = false;
    bool mistakeThirst = false;
    bool crying = false;
    double cryIn = 0;
    double crySec = 0;
    int mistakes = 0;
    int youthMistakes = 0;
    double snackLoad = 0;
    double lastCuddle = -1e9;    // age seconds
    double lastRoomPlay = -1e9;  // age seconds
    double lastWorkout = -1e9;   // age seconds
    int64_t sitterUntil = 0;
    double lifespanDays = 24;
    int64_t graceUntil = 0;  // 0 = no grace day started
    int64_t clockSkew = 0;
    double score = 0;
    int64_t died = 0;
    int cause = 0;  // Cause

    // Surroundings of the current step; not saved, filled by the tick driver.
    int companions = 0;
    int toys = 0;
    bool outdoors = false;
    uint64_t worldSeed = 0;  // 0 switches weather and temperature off
    bool hasToilet = false;
    bool roomHeated = true;
    bool roomFan = false;
    int roomRatDrops = 0;
    int roomPetPoops = 0;

    int64_t buff[kBuffCount] = {};  // juice effects active while now <= entry
    int64_t garlicUntil = 0;
    int toiletUses = 0;
    std::string wear[kWearSlots];  // indexed by Slot; empty = nothing
    uint64_t rngState = 0x853c49e6748fea9bULL;
    uint64_t rngInc = 0xda3e39cb94b95bdbULL;

    bool operator==(const Pet&) const = default;
};

struct Grave {
    std::string name;
    int64_t born = 0;
    int64_t died = 0;
    int cause = 0;
    int stageReached = 1;  // 1..5
    int form = 0;
    int score = 0;
    int mistakes = 0;
    Look look;
    bool operator==(const Grave&) const = default;
};

// Species and trait factors on a pet's needs.
struct Temper {
    double satietyDecay = 1;
    double hydrationDecay = 1;
    double funDecay = 1;
    double loveDecay = 1;
    double energyDrain = 1;
    double dirtRate = 1;
    double poopInterval = 1;
    double sickChance = 1;
    double sleepGain = 1;
    double playGain = 1;
    double foodGain = 1;
};

// The local UTC offset (seconds, local minus UTC) at a Unix time.
using OffsetFn = std::function<int(int64_t)>;

// Juice effects, by index into Pet::buff.
enum Buff : int { BuffSatiety = 0, BuffHydration, BuffFun, BuffLove, BuffEnergy, BuffHygiene, BuffHealth };

const char* speciesId(int species);
const char* traitId(int trait);
const char* genderId(int gender);
double baseWeight(Stage stage);  // 10 for a stage outside egg..dead
// The living stage of a hatched pet of this age (baby to senior).
Stage stageForAge(double days);
double heavyWeight(Stage stage);
Temper temperOf(const Pet& pet);

// The six favourite foods of a species (out of range: bunny).
const char* const* likesOf(int species);

Pet newEgg(const std::string& name, int64_t now, uint64_t seed);
Pet newEggFrom(const std::string& name, int64_t now, uint64_t seed, const Look& look, Trait trait);
Grave makeGrave(const Pet& pet);

// The pet's own generator: a uniform number in [0, 1).
double petDraw(Pet& pet);

// Simulation (minute steps up to now).
void advance(Pet& pet, int64_t now, const OffsetFn& offsetAt);
void advance(Pet& pet, int64_t now, int offset);
bool isBedtime(Stage stage, int64_t now, int offset);
void step(Pet& pet, int64_t t, int offset);

// Care actions. The inventory is the game's item map.

bool alive(const Pet& pet);
bool hatchedAlive(const Pet& pet);
double ageDays(const Pet& pet);
Outcome feed(Pet& pet, Inventory& inv, const std::string& itemId);
Outcome cleanUp(Pet& pet);
Outcome bathe(Pet& pet, Inventory& inv);
Outcome rinse(Pet& pet);
Outcome cuddle(Pet& pet);
Outcome giveMedicine(Pet& pet, Inventory& inv);
Outcome toggleLight(Pet& pet);
Outcome wakeUp(Pet& pet, int64_t now);
Outcome sendToBed(Pet& pet, int64_t now, int tzOffset);
Outcome hireSitter(Pet& pet, Inventory& inv, int64_t now);
bool canPlay(const Pet& pet);
Outcome playInRoom(Pet& pet, bool active);
void playedGame(Pet& pet, double share);
void workedOut(Pet& pet, bool strenuous);
void getDirty(Pet& pet, double amount);
bool needsAttention(const Pet& pet);

}  // namespace core
