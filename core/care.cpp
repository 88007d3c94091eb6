// The player's care actions. Each checks its refusals first and changes
// nothing when it refuses; an item is taken only after every refusal.
#include <algorithm>

#include "core/items.h"
#include "core/pet.h"

namespace core {

namespace {

// Every need lives in 0..100; raise relies on this clamp, so a cost is passed to it as a negative
// amount.
double clampNeed(double v) { return std::clamp(v, 0.0, 100.0); }

// Adding first and clamping after means a cost of 5 on a need of 3 leaves 0, and a gain of 10 on
// 98 leaves 100.
void raise(double& need, double by) { need = clampNeed(need + by); }

bool isEgg(const Pet& pet) { return pet.stage == Stage::Egg; }
bool isDead(const Pet& pet) { return pet.stage == Stage::Dead; }
bool eggOrDead(const Pet& pet) { return isEgg(pet) || isDead(pet); }

// Any other item kind makes feed answer NotNow, the same as an unknown id.
bool feedable(int kind) { return kind == KindFood || kind == KindSweet || kind == KindDrink; }

// Done here means no refusal applies. Each rule looks only at the need its kind feeds, and a sweet
// is refused only when both satiety and fun are at 95 or more.
Outcome refuseFood(const Pet& pet, const ItemDef& item) {
    if (item.kind == KindDrink && pet.hydration >= 95) return Outcome::NotThirsty;
    if (item.kind == KindSweet && pet.satiety >= 95 && pet.fun >= 95) return Outcome::Content;
    if (item.kind == KindFood && pet.satiety >= 95) return Outcome::Full;
    return Outcome::Done;
}

// Every item field goes through raise except weight, which is added unclamped. The favourite bonus
// is added after the temper scaling: fun 10 with foodGain 1.5 on the favourite gives 15 + 12 = 27.
void eat(Pet& pet, const ItemDef& item) {
    raise(pet.hydration, item.hydration);
    raise(pet.satiety, item.satiety);
    double fun = item.fun * temperOf(pet).foodGain;
    if (pet.favorite == item.id) fun += 12;
    raise(pet.fun, fun);
    pet.weight += item.weight;
}

// Too many sweets in a short time upset the tummy.
Outcome snack(Pet& pet) {
    // Starting from 0, with nothing lowering the load in between, the fourth sweet reaches 4 and
    // is the first to pass 3.5.
    pet.snackLoad += 1;
    // A pet that is already sick is left as it is, so its doses and sick time are not reset.
    if (pet.snackLoad >= 3.5 && !pet.sick) {
        pet.sick = true;
        pet.dosesNeeded = 1;
        pet.sickSec = 0;
        return Outcome::Tummy;
    }
    return Outcome::Done;
}

// Stage comparisons such as the Teen check in sendToBed follow the order in which Stage declares
// its values.
int stageIndex(const Pet& pet) { return static_cast<int>(pet.stage); }

// The awake window of a stage in local seconds of the day.
bool outsideWindow(const Pet& pet, int64_t now, int tz) { return isBedtime(pet.stage, now, tz); }

// The caller sets napGoal afterwards, because night sleep and naps use different goals.
void goToSleep(Pet& pet, bool nap) {
    pet.lightOnSleepSec = 0;
    pet.asleep = true;
    pet.napping = nap;
    pet.crying = false;
}

}  // namespace

bool alive(const Pet& pet) { return !isDead(pet); }

bool hatchedAlive(const Pet& pet) { return !eggOrDead(pet); }

double ageDays(const Pet& pet) { return pet.ageSec / 86400.0; }

// The checks run in a fixed order. A bad stage, sleep or item gives NotNow, an item not held gives
// Missing, and then refuseFood runs, so the inventory is touched only once every check has passed.
Outcome feed(Pet& pet, Inventory& inv, const std::string& itemId) {
    if (eggOrDead(pet) || pet.asleep) return Outcome::NotNow;
    const ItemDef* item = findItem(itemId);
    if (!item || !feedable(item->kind)) return Outcome::NotNow;
    if (countOf(inv, itemId) <= 0) return Outcome::Missing;
    const Outcome refused = refuseFood(pet, *item);
    if (refused != Outcome::Done) return refused;
    takeItem(inv, itemId);
    eat(pet, *item);
    // Only sweets can end as Tummy, and the sweet has already been eaten when that happens.
    return item->kind == KindSweet ? snack(pet) : Outcome::Done;
}

// There is no sleep check here, so poops can be cleaned while the pet sleeps.
Outcome cleanUp(Pet& pet) {
    if (eggOrDead(pet)) return Outcome::NotNow;
    if (pet.poops <= 0) return Outcome::Nothing;
    pet.poops = 0;
    raise(pet.fun, 2);
    return Outcome::Done;
}

Outcome bathe(Pet& pet, Inventory& inv) {
    if (eggOrDead(pet) || pet.asleep) return Outcome::NotNow;
    // The hygiene refusal comes before takeItem, so soap is used up only when hygiene is below 95.
    if (pet.hygiene >= 95) return Outcome::AlreadyClean;
    if (!takeItem(inv, "soap")) return Outcome::Missing;
    pet.hygiene = 100;
    return Outcome::Done;
}

// Rinsing needs no item and only lifts hygiene to 60. At 60 or more it is refused, so it never
// lowers hygiene.
Outcome rinse(Pet& pet) {
    if (eggOrDead(pet) || pet.asleep) return Outcome::NotNow;
    if (pet.hygiene >= 60) return Outcome::AlreadyClean;
    pet.hygiene = 60;
    return Outcome::Done;
}

Outcome cuddle(Pet& pet) {
    if (eggOrDead(pet) || pet.asleep) return Outcome::NotNow;
    // A crying pet is always comforted, even when it is content, and the Cuddly bonus does not
    // apply here.
    if (pet.crying) {
        pet.crying = false;
        pet.lastCuddle = pet.ageSec;
        raise(pet.love, 35);
        raise(pet.fun, 8);
        return Outcome::Comforted;
    }
    if (pet.love >= 95 && pet.fun >= 95) return Outcome::Content;
    // Cuddling again within 120 seconds of age gives smaller gains. Cuddly multiplies love by 1.3:
    // 35 becomes 45.5 and 10 becomes 13.
    const bool again = pet.ageSec - pet.lastCuddle < 120;
    const bool cuddly = pet.trait == Trait::Cuddly;
    raise(pet.love, again ? (cuddly ? 13 : 10) : (cuddly ? 45.5 : 35));
    raise(pet.fun, again ? 2 : 8);
    pet.lastCuddle = pet.ageSec;
    return Outcome::Done;
}

// There is no sleep check, so a sleeping pet can take medicine.
Outcome giveMedicine(Pet& pet, Inventory& inv) {
    if (eggOrDead(pet)) return Outcome::NotNow;
    if (!pet.sick) return Outcome::NotSick;
    if (!takeItem(inv, "medicine")) return Outcome::Missing;
    const int before = pet.dosesNeeded;
    pet.dosesNeeded = before - 1;
    // With two doses needed, the first dose leaves one and answers StillSick, and the next dose
    // cures. A count of 0 or 1 cures at once and is set to 0.
    if (before >= 2) return Outcome::StillSick;
    pet.sick = false;
    pet.sickSec = 0;
    pet.dosesNeeded = 0;
    return Outcome::Cured;
}

Outcome toggleLight(Pet& pet) {
    if (eggOrDead(pet)) return Outcome::NotNow;
    pet.lightOn = !pet.lightOn;
    return Outcome::Done;
}

Outcome wakeUp(Pet& pet, int64_t now) {
    if (eggOrDead(pet)) return Outcome::NotNow;
    if (!pet.asleep) return Outcome::Nothing;
    pet.asleep = false;
    pet.napping = false;
    // Waking holds the pet awake for 1800 seconds from now.
    pet.awakeUntil = now + 1800;
    pet.lightOnSleepSec = 0;
    pet.napGoal = 60;
    raise(pet.fun, -3);
    return Outcome::Done;
}

Outcome sendToBed(Pet& pet, int64_t now, int tzOffset) {
    if (eggOrDead(pet)) return Outcome::NotNow;
    if (pet.asleep) return Outcome::Nothing;
    // During bedtime the pet always goes to sleep for the night. Outside it, the request is a nap,
    // which Teen and later stages refuse while energy is 85 or more.
    if (outsideWindow(pet, now, tzOffset)) {
        goToSleep(pet, false);
        pet.napGoal = 60;
        // 1 keeps nobody awake but still marks the night as one the pet was woken in.
        if (pet.awakeUntil != 0) pet.awakeUntil = 1;
        return Outcome::Done;
    }
    if (stageIndex(pet) >= static_cast<int>(Stage::Teen) && pet.energy >= 85) return Outcome::NotTired;
    goToSleep(pet, true);
    pet.napGoal = 100;
    pet.awakeUntil = 0;
    return Outcome::Done;
}

Outcome hireSitter(Pet& pet, Inventory& inv, int64_t now) {
    if (eggOrDead(pet)) return Outcome::NotNow;
    if (!takeItem(inv, "sitter")) return Outcome::Missing;
    // The 43200 seconds are added to whichever is later, the current end or now. A sitter booked
    // until now + 3600 is extended to now + 46800.
    pet.sitterUntil = std::max(pet.sitterUntil, now) + 43200;
    return Outcome::Done;
}

// These are the same conditions under which playInRoom answers NotNow.
bool canPlay(const Pet& pet) { return hatchedAlive(pet) && !pet.asleep && !pet.sick && pet.energy >= 15; }

Outcome playInRoom(Pet& pet, bool active) {
    if (eggOrDead(pet) || pet.asleep || pet.sick) return Outcome::NotNow;
    if (pet.energy < 15) return Outcome::NotNow;
    if (pet.fun >= 95) return Outcome::Content;
    // A repeat within 600 seconds gives +1 fun at no cost and does not restamp lastRoomPlay, so
    // the window counts from the last full play.
    if (pet.ageSec - pet.lastRoomPlay < 600) {
        raise(pet.fun, 1);
        return Outcome::Done;
    }
    const Temper t = temperOf(pet);
    raise(pet.fun, 15 * t.playGain);
    raise(pet.energy, -1);
    raise(pet.hygiene, -3 * t.dirtRate);
    raise(pet.satiety, active ? -5 : -1);
    raise(pet.hydration, active ? -2 : -1);
    pet.lastRoomPlay = pet.ageSec;
    return Outcome::Done;
}

void playedGame(Pet& pet, double share) {
    // share is taken as 0..1 and mapped to 10..30 fun, with values outside that range held at the
    // ends. A share of 0.5 gives 20, or 26 for a Playful pet.
    const double g = share < 0 ? 10 : share > 1 ? 30 : 10 + 20 * share;
    const Temper t = temperOf(pet);
    raise(pet.fun, pet.trait == Trait::Playful ? g * 1.3 : g);
    raise(pet.energy, -1);
    // Only hygiene checks the stage; the other changes apply to any pet.
    if (hatchedAlive(pet)) raise(pet.hygiene, -5 * t.dirtRate);
    raise(pet.hydration, -4);
    // Weight drops by 0.5 but never below 70% of the stage's base weight. With a base of 10 the
    // floor is 7, so 7.3 becomes 7, and a pet already at or below the floor keeps its weight.
    const double floor = 0.7 * baseWeight(pet.stage);
    if (pet.weight > floor) pet.weight = std::max(floor, pet.weight - 0.5);
    raise(pet.satiety, -5);
}

void workedOut(Pet& pet, bool strenuous) {
    if (eggOrDead(pet)) return;
    const double base = baseWeight(pet.stage);
    if (pet.weight > base) pet.weight = std::max(base, pet.weight - 0.15);
    // A full workout counts once per 600 seconds of age. Calls in between give small gains and
    // small costs, and they leave the stamp alone.
    const bool full = pet.ageSec - pet.lastWorkout >= 600;
    if (full) {
        pet.lastWorkout = pet.ageSec;
        pet.health = std::min(100.0, pet.health + 3);
        raise(pet.hydration, -4);
        raise(pet.energy, strenuous ? -4 : -2);
    } else {
        pet.health = std::min(100.0, pet.health + 0.06);
        raise(pet.hydration, -0.08);
        raise(pet.energy, strenuous ? -0.08 : -0.04);
    }
    raise(pet.hygiene, -temperOf(pet).dirtRate);
}

void getDirty(Pet& pet, double amount) {
    if (hatchedAlive(pet)) raise(pet.hygiene, -amount * temperOf(pet).dirtRate);
}

bool needsAttention(const Pet& pet) {
    if (eggOrDead(pet)) return false;
    // Any one need below 25 is enough to call for attention.
    if (pet.satiety < 25 || pet.hydration < 25 || pet.fun < 25 || pet.love < 25 || pet.hygiene < 25) return true;
    if (pet.crying || pet.poops > 0 || pet.sick) return true;
    // Night sleep with the light on calls for attention; a nap with the light on does not.
    return pet.asleep && !pet.napping && pet.lightOn;
}

}  // namespace core
