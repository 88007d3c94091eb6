// The pet's life, simulated minute by minute up to now. Every draw comes
// from the pet's own generator, so a saved pet replays the same way.
#include <algorithm>
#include <cmath>

#include "core/clothes.h"
#include "core/pet.h"
#include "core/timemath.h"
#include "core/weather.h"

namespace core {

namespace {

constexpr int64_t kDay = 86400;

// The satiety, hydration and fun fields are losses per hour at full mode, before temper, companion
// and juice factors.
struct StageRow {
    int wake;      // local second of the day the awake window opens
    int bedtime;   // local second it closes
    double satiety;
    double hydration;
    double fun;
};

// baby, child, teen, adult, senior, other
constexpr StageRow kStageRows[] = {
    {28800, 70200, 9, 8, 6},
    {27000, 72000, 7, 7, 5},
    {25200, 77400, 6, 6, 5},
    {25200, 79200, 5.5, 5.5, 5},
    {27000, 75600, 5.5, 5.5, 5},
    {25200, 79200, 5.5, 5.5, 5},
};

// Stages 1..5 (baby to senior) use rows 0..4. Any other value, such as egg or dead, uses the last
// row. A senior wakes at 27000 (07:30) and goes to bed at 75600 (21:00).
const StageRow& rowOf(Stage stage) {
    const int s = static_cast<int>(stage);
    return (s >= 1 && s <= 5) ? kStageRows[s - 1] : kStageRows[5];
}

// The second modulo keeps the result in 0..86399 when t + tz is negative: -60 gives 86340.
int64_t localSecond(int64_t t, int tz) { return ((t + tz) % kDay + kDay) % kDay; }

// The window is half-open, so the pet is awake at the wake second and outside the window at the
// bedtime second.
bool insideWindow(Stage stage, int64_t h) {
    const StageRow& r = rowOf(stage);
    return h >= r.wake && h < r.bedtime;
}

// What one minute knows besides the pet.
struct Minute {
    int64_t t = 0;
    int tz = 0;
    int64_t h = 0;  // local second of the day
    Temper temper;
    bool sitter = false;
    // Multiplies need decay: 0.1 while a sitter is hired, 0.3 asleep, 1 awake.
    double mode = 1;
    double funFactor = 1;
    double loveFactor = 1;
    double toyBonus = 0;
    WearEffect wear;
    // Set by indoor cold or snow this minute; healthRate reads it to cut health near full.
    double exposure = 0;   // cold exposure 0..1
    double sickExtra = 0;  // chance per hour added by cold and snow
};

// A zero entry means off; otherwise the buff holds up to and including its stored second.
bool juice(const Pet& pet, const Minute& m, int i) { return pet.buff[i] != 0 && m.t <= pet.buff[i]; }

double perMinute(double perHour) { return perHour / 60.0; }

// Sleep and sickness are cleared so a dead pet shows neither. Every caller stops the minute right
// after.
void die(Pet& pet, int64_t t, Cause cause) {
    pet.stage = Stage::Dead;
    pet.died = t;
    pet.cause = static_cast<int>(cause);
    pet.asleep = false;
    pet.sick = false;
}

// Youth mistakes count only for child and teen, and they later pick the adult form.
void countMistake(Pet& pet) {
    ++pet.mistakes;
    if (pet.stage == Stage::Child || pet.stage == Stage::Teen) ++pet.youthMistakes;
}

void hatch(Pet& pet) {
    pet.born = pet.laid + 120;
    pet.ageSec = 0;
    pet.stage = Stage::Baby;
    pet.satiety = 70;
    pet.hydration = 80;
    pet.fun = 80;
    pet.love = 70;
    pet.energy = 100;
    pet.hygiene = 100;
    pet.health = 100;
    pet.weight = 5;
    const double u1 = petDraw(pet);
    const double u2 = petDraw(pet);
    const double u3 = petDraw(pet);
    pet.lifespanDays = 20 + 10 * u1;
    pet.poopIn = (2.5 + 1.5 * u2) * 3600;
    pet.cryIn = (1.5 + 2 * u3) * 3600;
}

void wakeFromNap(Pet& pet) {
    pet.asleep = false;
    pet.napping = false;
    pet.napGoal = 60;
}

void endNapAtGoal(Pet& pet) {
    if (pet.asleep && pet.napping && pet.energy >= pet.napGoal) wakeFromNap(pet);
}

// Whether a pet woken until `until` is still kept awake at t: 0 (never
// woken) and 1 (put back to bed) keep nobody awake, also before 1970.
bool keptAwake(int64_t until, int64_t t) { return until != 0 && until != 1 && t < until; }

// keptUntil is read before awakeUntil may be cleared, so the nap check sees the original value.
// Night sleep ends when the window opens, with the light on. An awake pet below 3 energy starts a
// nap with goal 60 unless it is kept awake.
void stepDay(Pet& pet, int64_t t) {
    const int64_t keptUntil = pet.awakeUntil;
    if (!keptAwake(pet.awakeUntil, t)) pet.awakeUntil = 0;
    if (pet.asleep && !pet.napping) {
        pet.asleep = false;
        pet.lightOn = true;
    }
    if (!pet.asleep && pet.energy < 3 && !keptAwake(keptUntil, t)) {
        pet.asleep = true;
        pet.napping = true;
        pet.napGoal = 60;
    }
    endNapAtGoal(pet);
}

// A kept-awake pet may only finish a nap. Otherwise a nap, or being awake, turns into night sleep
// and the light counter starts again.
void stepNight(Pet& pet, int64_t t) {
    if (keptAwake(pet.awakeUntil, t)) {
        endNapAtGoal(pet);
        return;
    }
    if (!pet.asleep || pet.napping) {
        pet.asleep = true;
        pet.napping = false;
        pet.lightOnSleepSec = 0;
        // A pet woken tonight keeps its counted light mistake.
        if (pet.awakeUntil == 0) pet.lightMistakeTonight = false;
        pet.awakeUntil = 0;
    }
}

void stepSleep(Pet& pet, int64_t t, int tz) {
    if (insideWindow(pet.stage, localSecond(t, tz)))
        stepDay(pet, t);
    else
        stepNight(pet, t);
}

// Built after stepSleep, so mode reflects sleep as decided this minute. One companion gives fun ×
// 0.88 and love × 0.94, two give 0.76 and 0.88, and three or more stay at 0.64 and 0.82. Toys take
// 0.08 off the fun factor for one and 0.16 for more.
Minute makeMinute(const Pet& pet, int64_t t, int tz) {
    Minute m;
    m.t = t;
    m.tz = tz;
    m.h = localSecond(t, tz);
    m.temper = temperOf(pet);
    m.sitter = pet.sitterUntil != 0 && t < pet.sitterUntil;
    m.mode = m.sitter ? 0.1 : pet.asleep ? 0.3 : 1.0;
    const int k = pet.companions;
    if (k >= 3) {
        m.funFactor = 0.64;
        m.loveFactor = 0.82;
    } else if (k >= 1) {
        m.funFactor = 1 - 0.12 * k;
        m.loveFactor = 1 - 0.06 * k;
    }
    m.toyBonus = pet.toys <= 0 ? 0 : pet.toys == 1 ? 0.08 : 0.16;
    m.wear = wearEffect(pet.wear);
    return m;
}

void stepNeeds(Pet& pet, const Minute& m) {
    const StageRow& row = rowOf(pet.stage);
    const Temper& tp = m.temper;
    // For example, a baby's satiety falls 9 per hour awake, which is 0.15 a minute, or 0.12 with
    // the juice.
    pet.satiety -= perMinute(row.satiety * m.mode * tp.satietyDecay) * (juice(pet, m, BuffSatiety) ? 0.8 : 1);
    pet.hydration -=
        perMinute(row.hydration * m.mode * tp.hydrationDecay) * (juice(pet, m, BuffHydration) ? 0.8 : 1);
    // Sickness adds 4 per hour of fun loss whatever the mode. Toys subtract from the companion
    // factor, so three companions and two toys give 0.48.
    double funLoss = row.fun * m.mode * tp.funDecay * (m.funFactor - m.toyBonus) + (pet.sick ? 4 : 0);
    pet.fun -= perMinute(funLoss) * (juice(pet, m, BuffFun) ? 0.8 : 1);
    pet.love -= perMinute(4 * m.mode * tp.loveDecay * m.loveFactor) * (juice(pet, m, BuffLove) ? 0.8 : 1);
    const int petPoops = std::clamp(pet.roomPetPoops, 0, 3);
    // Dirt per hour is 1.5 per dropping, plus a base of 4 × dirtRate, plus 0.75 for each of up to
    // three other pets' droppings in the room.
    double dirt = 1.5 * pet.poops + 4 * tp.dirtRate + 0.75 * petPoops;
    if (m.sitter) dirt *= 0.1;
    if (juice(pet, m, BuffHygiene)) dirt *= 0.8;
    pet.hygiene -= perMinute(dirt);
}

// Sleep restores 7 per hour with the light on and 15 with it off. Being awake drains 3 per hour,
// or 1.5 with a sitter. snackLoad wears off by 1 per hour in both cases.
void stepEnergy(Pet& pet, const Minute& m) {
    if (pet.asleep) {
        const double gain = pet.lightOn ? 7 : 15;
        pet.energy += perMinute(gain * m.temper.sleepGain * m.wear.sleep);
    } else {
        const double drain = (m.sitter ? 1.5 : 3) * m.temper.energyDrain;
        pet.energy -= perMinute(drain) * (juice(pet, m, BuffEnergy) ? 0.8 : 1);
    }
    pet.snackLoad = std::max(0.0, pet.snackLoad - perMinute(1));
}

// The sitter keeps five needs at 50 or more and clears droppings. Energy and health are left
// alone.
void sitterCare(Pet& pet) {
    pet.poops = 0;
    for (double* need : {&pet.satiety, &pet.hydration, &pet.fun, &pet.love, &pet.hygiene})
        *need = std::max(*need, 50.0);
}

// Below 16 degrees, exposure grows from 0 toward full at 10 degrees, scaled by the cold factor of
// the clothes: 13 degrees gives half. Above 25, heat rises 0.25 per degree up to 1, and warm
// clothes make it 1.5 times worse.
void indoorClimate(Pet& pet, Minute& m) {
    const double temp =
        indoorTemp(outdoorTemp(m.t, m.tz, pet.worldSeed), pet.roomHeated, pet.roomFan);
    const double sleepHalf = pet.asleep ? 0.5 : 1;
    if (temp < 16) {
        const double c = (16 - temp) / 6;
        m.exposure = c < 1 ? c * m.wear.cold : m.wear.cold;
        pet.fun -= perMinute(0.85 * m.exposure) * sleepHalf;
        m.sickExtra += 0.002 * m.exposure;
    } else if (temp > 25) {
        double heat = std::min((temp - 25) * 0.25, 1.0);
        if (m.wear.warm) heat *= 1.5;
        pet.hydration -= perMinute(2.5 * heat);
        pet.fun -= perMinute(0.85 * heat) * sleepHalf;
    }
}

// Applies only to an awake pet between sunrise and sunset hours. Fun changes by 1.5 per hour for a
// baby and 1.25 for others. Warm clothes on days 152..243 of the year turn the gain into a loss.
void sunnyDay(Pet& pet, const Minute& m) {
    if (pet.asleep) return;
    const int day = dayOfYear(m.t, m.tz);
    double rise = 0, set = 0;
    sunTimes(day, &rise, &set);
    const double hour = m.h / 3600.0;
    if (!(hour > rise && hour < set)) return;
    const double quarter = (pet.stage == Stage::Baby ? 6 : 5) / 4.0;
    if (m.wear.warm && day >= 152 && day <= 243)
        pet.fun -= perMinute(quarter);
    else
        pet.fun += perMinute(quarter * m.wear.sun);
}

// The weather blend scales each effect. Snow also adds an hourly sickness chance and sets
// exposure, capped at 1.
void outdoorWeather(Pet& pet, Minute& m) {
    const Weather w = weatherAt(m.t, m.tz, pet.worldSeed);
    const double s = w.blend;
    switch (w.kind) {
        case Sky::Rain:
            pet.hygiene -= perMinute(5 * s * m.wear.wet);
            pet.fun -= perMinute(1.5 * s * m.wear.wet);
            break;
        case Sky::Thunder:
            pet.hygiene -= perMinute(5 * s * m.wear.wet);
            pet.fun -= perMinute(4 * s);
            break;
        case Sky::Snow:
            pet.fun -= perMinute(2 * s * m.wear.cold);
            m.sickExtra += 0.01 * s * m.wear.cold;
            m.exposure = std::min(1.6 * s * m.wear.cold, 1.0);
            break;
        case Sky::Clear:
            sunnyDay(pet, m);
            break;
        default:
            break;
    }
}

// A sitter's care takes the place of weather and climate for the minute, and a world seed of 0
// leaves both out.
void stepSurroundings(Pet& pet, Minute& m) {
    if (m.sitter) {
        sitterCare(pet);
        return;
    }
    if (pet.worldSeed == 0) return;
    if (pet.outdoors)
        outdoorWeather(pet, m);
    else
        indoorClimate(pet, m);
}

// One draw sets the wait: 4..8 hours for a child, 1.5..3.5 hours for a baby or any other caller.
double cryInterval(Pet& pet) {
    const double u = petDraw(pet);
    return (pet.stage == Stage::Child ? 4 + 4 * u : 1.5 + 2 * u) * 3600;
}

void cryLoss(Pet& pet) {
    if (pet.stage == Stage::Baby) {
        pet.love -= 0.1;
        pet.fun -= 0.05;
    } else {
        pet.fun -= 0.025;
    }
}

// Only awake babies and children without a sitter cry. A cry lasts until 5400 seconds (90
// minutes), so a baby crying the whole time loses about 9 love. A countdown that is at or below
// zero on entry is re-rolled before use, and the countdown runs only between cries.
void stepCrying(Pet& pet, const Minute& m) {
    const bool young = pet.stage == Stage::Baby || pet.stage == Stage::Child;
    if (!young || pet.asleep || m.sitter) {
        pet.crying = false;
        return;
    }
    if (pet.crying) {
        pet.crySec += 60;
        cryLoss(pet);
        if (pet.crySec >= 5400) pet.crying = false;
        return;
    }
    if (pet.cryIn <= 0) pet.cryIn = cryInterval(pet);
    pet.cryIn -= 60;
    if (pet.cryIn <= 0) {
        pet.crying = true;
        pet.crySec = 60;
        pet.cryIn = cryInterval(pet);
        cryLoss(pet);
    }
}

// Health is left out; stepHealth caps it itself. Clamping before droppings and mistakes lets
// watchZero see needs at exactly 0.
void clampNeeds(Pet& pet) {
    for (double* need : {&pet.satiety, &pet.hydration, &pet.fun, &pet.love, &pet.energy, &pet.hygiene})
        *need = std::clamp(*need, 0.0, 100.0);
}

// One draw decides both the toilet and the next interval.
void stepDroppings(Pet& pet, const Minute& m) {
    // The countdown pauses while asleep or with a sitter. The same draw picks the toilet and the
    // next wait of 2.5..4.5 hours × poopInterval. A baby never uses the toilet, a child does when
    // u < 0.35 (so the next wait stays under 3.2 hours), and older pets always do. Droppings on
    // the floor stop at 4.
    if (pet.asleep || m.sitter) return;
    pet.poopIn -= 60;
    if (pet.poopIn > 0) return;
    const double u = petDraw(pet);
    bool toilet = false;
    if (pet.hasToilet && pet.stage != Stage::Baby) toilet = pet.stage == Stage::Child ? u < 0.35 : true;
    if (toilet)
        ++pet.toiletUses;
    else
        pet.poops = std::min(pet.poops + 1, 4);
    pet.poopIn = (2.5 + 2 * u) * 3600 * m.temper.poopInterval;
}

// Counts only night sleep with the light on, and at most one mistake per night after 60 minutes.
// stepNight resets the seconds.
void stepLight(Pet& pet) {
    if (!pet.asleep || pet.napping || !pet.lightOn) return;
    pet.lightOnSleepSec += 60;
    if (pet.lightOnSleepSec >= 3600 && !pet.lightMistakeTonight) {
        pet.lightMistakeTonight = true;
        countMistake(pet);
    }
}

// A need must stay at 0 for 60 minutes to count one mistake. Any value above 0 resets both the
// timer and the flag.
void watchZero(Pet& pet, double need, double& zeroSec, bool& counted) {
    if (need > 0) {
        zeroSec = 0;
        counted = false;
        return;
    }
    zeroSec += 60;
    if (zeroSec >= 3600 && !counted) {
        counted = true;
        countMistake(pet);
    }
}

// Returns false when the pet ran away.
bool stepMistakes(Pet& pet, const Minute& m) {
    watchZero(pet, pet.satiety, pet.zeroSatietySec, pet.mistakeSatiety);
    watchZero(pet, pet.hydration, pet.zeroThirstSec, pet.mistakeThirst);
    watchZero(pet, pet.fun, pet.zeroFunSec, pet.mistakeFun);
    watchZero(pet, pet.love, pet.zeroLoveSec, pet.mistakeLove);
    // Love at 0 for 43200 seconds (12 hours) makes the pet run away, 11 hours after its love
    // mistake was counted.
    if (pet.zeroLoveSec >= 43200) {
        die(pet, m.t, Cause::RanAway);
        return false;
    }
    return true;
}

// Chances are per hour, and each minute draws against a sixtieth. A sick pet only counts sick
// time, and a sitter prevents new illness, cold and snow included. For example, 2 droppings and
// hygiene 20 give 0.003 + 0.02 + 0.03 = 0.053 per hour before factors.
void stepSickness(Pet& pet, const Minute& m) {
    if (pet.sick) {
        pet.sickSec += 60;
        return;
    }
    if (m.sitter) return;
    double chance = 0.003 + 0.01 * pet.poops;
    if (pet.hygiene < 25) chance += 0.03;
    if (pet.satiety < 10) chance += 0.02;
    if (pet.hydration < 10) chance += 0.02;
    if (pet.weight > heavyWeight(pet.stage)) chance += 0.02;
    chance += 0.004 * std::clamp(pet.roomRatDrops, 0, 5);
    if (pet.asleep) chance *= 0.5;
    chance *= m.temper.sickChance * (juice(pet, m, BuffHealth) ? 0.8 : 1);
    chance += m.sickExtra;
    if (petDraw(pet) < chance / 60) {
        pet.sick = true;
        // A second draw sets the doses to 1 or 2.
        pet.dosesNeeded = static_cast<int>(2 * petDraw(pet)) + 1;
        pet.sickSec = 60;
    }
}

double healthRate(const Pet& pet, const Minute& m) {
    double rate = pet.satiety > 0 ? 0 : -5;
    if (pet.sick) rate = pet.satiety > 0 ? -3.5 : -8.5;
    if (pet.hydration <= 0) rate -= 5;
    if (pet.poops > 2) rate -= 1.5;
    if (pet.hygiene <= 0) rate -= 1.5;
    if (pet.health > 85) rate -= 0.5 * m.exposure * (pet.outdoors ? 1.6 : 1);
    return rate;
}

// Causes are checked in priority order; a pet that is neither sick, starved nor dehydrated died of
// dirt and droppings.
Cause deathCause(const Pet& pet) {
    if (pet.sick) return Cause::Illness;
    if (pet.satiety <= 0) return Cause::Starved;
    if (pet.hydration <= 0) return Cause::Dehydrated;
    return Cause::Dirt;
}

// Returns false when the pet died.
bool stepHealth(Pet& pet, const Minute& m) {
    const double rate = healthRate(pet, m);
    // Healing is a flat 0.05 per minute, 3 per hour, not scaled by perMinute. With a sitter,
    // losses are ignored but positive rates still apply. Health is capped at 100 and set to
    // exactly 0 at death.
    if (rate == 0 && pet.satiety > 30 && pet.hydration > 30)
        pet.health += 0.05;
    else if (m.sitter)
        pet.health += rate < 0 ? 0 : perMinute(rate);
    else
        pet.health += perMinute(rate) * (rate < 0 && juice(pet, m, BuffHealth) ? 0.8 : 1);
    pet.health = std::min(pet.health, 100.0);
    if (pet.health > 0) return true;
    const Cause cause = deathCause(pet);
    pet.health = 0;
    die(pet, m.t, cause);
    return false;
}

}  // namespace

Stage stageForAge(double days) {
    if (days < 1) return Stage::Baby;
    if (days < 3) return Stage::Child;
    if (days < 6) return Stage::Teen;
    if (days < 14) return Stage::Adult;
    return Stage::Senior;
}

namespace {

// Youth mistakes 0..2 give form 1 (splendid), 3..6 give 0 (plain), and 7 or more give 2 (scruffy).
int adultForm(int youthMistakes) {
    if (youthMistakes <= 2) return 1;
    if (youthMistakes <= 6) return 0;
    return 2;
}

// Weight moves by the difference of base weights, so extra weight carries across. A child at 12
// becomes a teen at 20.
void stepAge(Pet& pet) {
    pet.ageSec += 60;
    const Stage before = pet.stage;
    const Stage now = stageForAge(pet.ageSec / kDay);
    if (now == before) return;
    pet.weight += baseWeight(now) - baseWeight(before);
    // A pet loaded with a large age may pass the adult stage in one jump.
    if (static_cast<int>(before) < static_cast<int>(Stage::Adult) &&
        static_cast<int>(now) >= static_cast<int>(Stage::Adult))
        pet.form = adultForm(pet.youthMistakes);
    pet.stage = now;
}

// Returns false when the pet died of old age.
bool stepOldAge(Pet& pet, const Minute& m) {
    const double d = pet.ageSec / kDay;
    const double life = std::max(pet.lifespanDays, 8.0);
    const double shortened = std::max(pet.lifespanDays - 0.4 * pet.mistakes, 8.0);
    if (d < shortened) return true;
    if (pet.graceUntil == 0 && d < life) pet.graceUntil = m.t + kDay;
    // The grace day only counts once it has been started.
    if (d >= life || (pet.graceUntil != 0 && m.t >= pet.graceUntil)) {
        die(pet, m.t, Cause::OldAge);
        return false;
    }
    return true;
}

void stepScore(Pet& pet) {
    // The six values averaged over 100 give at most 1 point per hour. Sickness halves the gain.
    double gain = (pet.satiety + pet.hydration + pet.fun + pet.love + pet.hygiene + pet.health) / 600 / 60;
    if (pet.sick) gain *= 0.5;
    pet.score += gain;
}

// The order matters: sleep is settled before makeMinute reads it, needs are clamped before
// droppings and mistakes, and age and old age run only for a pet that survived its health check.
void stepLiving(Pet& pet, int64_t t, int tz) {
    stepSleep(pet, t, tz);
    Minute m = makeMinute(pet, t, tz);
    stepNeeds(pet, m);
    stepEnergy(pet, m);
    stepSurroundings(pet, m);
    stepCrying(pet, m);
    clampNeeds(pet);
    stepDroppings(pet, m);
    stepLight(pet);
    // A death ends the minute at once: nothing after it may touch the dead pet.
    if (!stepMistakes(pet, m)) return;
    stepSickness(pet, m);
    if (!stepHealth(pet, m)) return;
    stepAge(pet);
    if (!stepOldAge(pet, m)) return;
    stepScore(pet);
}

}  // namespace

// Eggs and dead pets never have a bedtime.
bool isBedtime(Stage stage, int64_t now, int offset) {
    if (stage == Stage::Egg || stage == Stage::Dead) return false;
    return !insideWindow(stage, localSecond(now, offset));
}

// An egg hatches in the first step at least 120 seconds after laying; an egg with laid 0 never
// hatches.
void step(Pet& pet, int64_t t, int offset) {
    if (pet.stage == Stage::Dead) return;
    if (pet.stage == Stage::Egg) {
        if (pet.laid != 0 && t - pet.laid >= 120) hatch(pet);
        return;
    }
    stepLiving(pet, t, offset);
}

// An egg changes in one minute only, the one it hatches in: the minutes
// before it are passed over whole (an egg never laid waits for good).
void skipEggWait(Pet& pet, int64_t now) {
    // Passes over whole minutes but stops one step short of the hatching minute. With lastTick =
    // laid, the wait is (120 + 59) / 60 - 1 = 1 minute, and the next step at laid + 120 hatches.
    // The wait never runs past now.
    if (pet.stage != Stage::Egg) return;
    const int64_t minutes = (now - pet.lastTick) / 60;
    int64_t wait = minutes;
    if (pet.laid != 0)
        wait = std::min(wait, std::max<int64_t>(0, (clampTime(pet.laid) + 120 - pet.lastTick + 59) / 60 - 1));
    pet.lastTick += wait * 60;
}

// The first call only records now. The offset is asked for each minute, so a change of local
// offset during a long catch-up applies from its own minute. A dead pet has lastTick moved to now
// so later calls do nothing.
void advance(Pet& pet, int64_t now, const OffsetFn& offsetAt) {
    now = clampTime(now);
    pet.lastTick = clampTime(pet.lastTick);
    if (pet.lastTick == 0) {
        pet.lastTick = now;
        return;
    }
    // A clock set back is waited out; one set back by more than a day is
    // followed by the whole house before the pet's turn (core::followClock).
    if (now <= pet.lastTick) return;
    skipEggWait(pet, now);
    while (now - pet.lastTick >= 60) {
        if (pet.stage == Stage::Dead) break;
        pet.lastTick += 60;
        step(pet, pet.lastTick, offsetAt(pet.lastTick));
        skipEggWait(pet, now);
    }
    if (pet.stage == Stage::Dead) pet.lastTick = now;
}

void advance(Pet& pet, int64_t now, int offset) {
    advance(pet, now, OffsetFn([offset](int64_t) { return offset; }));
}

}  // namespace core
