// The house follows a clock set back by more than a day, and makes up for it
// once the clock is put right again.
#include "core/clock.h"

#include <algorithm>
#include <initializer_list>

#include "core/timemath.h"

namespace core {

namespace {

constexpr int64_t kDay = 86400;
// The most a skew can hold: the clock's whole range twice over.
constexpr int64_t kMaxSkew = 4 * kClockLimit;

int64_t wholeMinutes(int64_t seconds) { return seconds / 60 * 60; }

int64_t localDay(int64_t t, int tz) { return floorDiv(t + tz, kDay); }

// How far the house moves: every time by `by` seconds, every day number by
// `days`.
struct Move {
    int64_t by;
    int64_t days;
};

// A time that is set (above 0) moves and stays set; 0 is "never" and stays.
void moveTime(int64_t& t, int64_t by) {
    if (t > 0) t = std::max<int64_t>(1, clampTime(t + by));
}

// A day number that is set moves and stays set.
void moveDay(int64_t& day, int64_t days) {
    if (day > 0) day = std::max<int64_t>(1, day + days);
}

void movePet(Pet& pet, int64_t by) {
    if (pet.stage == Stage::Egg) {
        moveTime(pet.laid, by);  // the egg's wait counts from its laying
    } else {
        // A hatched pet's laying and birth are its history, and may lie
        // before 1970 on a clock set back that far.
        for (int64_t* t : {&pet.laid, &pet.born})
            if (*t != 0) *t = clampTime(*t + by);
    }
    for (int64_t* t : {&pet.lastTick, &pet.sitterUntil, &pet.graceUntil, &pet.garlicUntil, &pet.died})
        moveTime(*t, by);
    // 1 marks a pet woken and put back to bed tonight: any past time says the same.
    if (pet.awakeUntil > 1) moveTime(pet.awakeUntil, by);
    for (int64_t& t : pet.buff) moveTime(t, by);
}

// Every piece's two times: growth, care, feeding and product clocks, and
// the moments they wait for (moist until, care due, fed until).
void movePieces(Game& game, int64_t by) {
    for (auto& [room, pieces] : game.house)
        for (Placed& p : pieces) {
            moveTime(p.time1, by);
            moveTime(p.time2, by);
        }
}

void moveDeals(Game& game, int64_t by) {
    for (AuctionLot& lot : game.auctionLot) {
        moveTime(lot.start, by);
        moveTime(lot.end, by);
    }
    for (AuctionBid& bid : game.auctionBid) moveTime(bid.end, by);
    for (Parcel& parcel : game.parcel) moveTime(parcel.arriveAt, by);
}

void moveFamily(Game& game, int64_t by) {
    moveTime(game.partner.lastDate, by);  // -1 (the nest egg is laid) stays
    moveTime(game.partner.movedIn, by);
    moveTime(game.nest.laid, by);
    moveTime(game.singleUntil, by);
}

// The daily rolls keep their day: a chest rolled today stays today's, at
// its time of day, and quests and wishes count their day from the new one.
void moveDays(Game& game, const Move& m) {
    if (game.chest.day != 0 || game.chest.at != 0) game.chest.day += m.days;
    moveTime(game.chest.at, m.days * kDay);
    if (game.questAt != 0) {
        game.questDay += m.days;
        game.questAt = clampTime(game.questAt + m.by);
    }
    moveDay(game.moleDay, m.days);
    moveDay(game.mineDay, m.days);
    moveDay(game.gameBonusDay, m.days);
}

void moveHouse(Game& game, const Move& m) {
    movePet(game.pet, m.by);
    for (int64_t* t : {&game.ratAt, &game.dirtAt, &game.pantryAt, &game.spoiledSince, &game.petCareAt,
                       &game.petTickAt, &game.mineWork})
        moveTime(*t, m.by);
    for (auto& [id, t] : game.played) moveTime(t, m.by);
    movePieces(game, m.by);
    moveDeals(game, m.by);
    moveFamily(game, m.by);
    moveDays(game, m);
}

Move moveOf(int64_t from, int64_t by, int tz) { return {by, localDay(from + by, tz) - localDay(from, tz)}; }

}  // namespace

int64_t houseSeen(const Game& game) {
    int64_t seen = 0;
    const auto see = [&seen](int64_t t) { seen = std::max(seen, clampTime(t)); };
    for (int64_t t : {game.pet.lastTick, game.pet.laid, game.ratAt, game.dirtAt, game.pantryAt, game.spoiledSince,
                      game.petTickAt, game.petCareAt, game.questAt, game.mineWork, game.partner.lastDate,
                      game.partner.movedIn, game.nest.laid})
        see(t);
    for (const auto& [id, t] : game.played) see(t);
    for (const AuctionLot& lot : game.auctionLot) see(lot.start);
    return seen;
}

void followClock(Game& game, int64_t now, int tz) {
    now = clampTime(now);
    const int64_t seen = houseSeen(game);
    if (seen <= 0) return;
    int64_t& skew = game.pet.clockSkew;
    skew = std::clamp<int64_t>(skew, 0, kMaxSkew);
    if (seen - now > kDay) {
        const int64_t back = wholeMinutes(seen - now);
        moveHouse(game, moveOf(seen, -back, tz));
        skew = std::min(kMaxSkew, skew + back);
    } else if (skew > 0 && now - seen > kDay) {
        moveHouse(game, moveOf(seen, wholeMinutes(std::min(now - seen, skew)), tz));
        skew = 0;
    }
}

}  // namespace core
