// The house follows a clock set back by more than a day, and makes up for it
// once the clock is put right again.
#include "core/clock.h"

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <vector>

#include "core/livestock.h"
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

// One time the house keeps. 0 is "never" and stays; so does the mark a
// field may keep beside its times. Any other value moves, and may pass 1970
// either way: every time keeps its distance from the others.
struct TimeField {
    int64_t* t = nullptr;
    int64_t mark = 0;
    bool byDays = false;   // moves by whole days, keeping its time of day
    int* minute = nullptr;  // in place of `t`: a young animal's birth, in whole minutes
};

void addPetTimes(std::vector<TimeField>& out, Pet& pet) {
    // A hatched pet's laying and birth are its history, and move too, so
    // that its age stays what it is.
    for (int64_t* t : {&pet.laid, &pet.born, &pet.lastTick, &pet.sitterUntil, &pet.graceUntil, &pet.garlicUntil,
                       &pet.died})
        out.push_back({t});
    out.push_back({&pet.awakeUntil, 1});  // 1: woken and put back to bed tonight
    for (int64_t& t : pet.buff) out.push_back({&t});
}

// Every piece's two times: growth, care, feeding and product clocks, and
// the moments they wait for (moist until, care due, fed until).
void addPieceTimes(std::vector<TimeField>& out, Game& game) {
    for (auto& [room, pieces] : game.house)
        for (Placed& p : pieces) {
            out.push_back({&p.time1});
            out.push_back({&p.time2});
            if (isLivestock(p.id)) out.push_back({nullptr, 0, false, &p.state});
        }
}

void addDealTimes(std::vector<TimeField>& out, Game& game) {
    for (AuctionLot& lot : game.auctionLot) {
        out.push_back({&lot.start});
        out.push_back({&lot.end});
    }
    for (AuctionBid& bid : game.auctionBid) out.push_back({&bid.end});
    for (Parcel& parcel : game.parcel) out.push_back({&parcel.arriveAt});
}

void addFamilyTimes(std::vector<TimeField>& out, Game& game) {
    out.push_back({&game.partner.lastDate, kNestEggLaid});
    out.push_back({&game.partner.movedIn});
    out.push_back({&game.nest.laid});
    out.push_back({&game.singleUntil});
}

// Every time the house keeps: what each rule saw last, what a wait is
// measured from, what it waits for. The day's chest keeps its time of day.
std::vector<TimeField> timesOf(Game& game) {
    std::vector<TimeField> out;
    addPetTimes(out, game.pet);
    for (int64_t* t : {&game.ratAt, &game.dirtAt, &game.pantryAt, &game.spoiledSince, &game.petCareAt,
                       &game.petTickAt, &game.mineWork, &game.questAt})
        out.push_back({t});
    for (auto& [id, t] : game.played) out.push_back({&t});
    addPieceTimes(out, game);
    addDealTimes(out, game);
    addFamilyTimes(out, game);
    out.push_back({&game.chest.at, 0, true});
    return out;
}

int64_t valueOf(const TimeField& f) { return f.minute ? *f.minute : *f.t; }

bool moves(const TimeField& f) { return valueOf(f) != 0 && valueOf(f) != f.mark; }

// A time beyond the clock's limit is held at it first, as the house's last
// moment holds it.
int64_t movedTo(const TimeField& f, const Move& m) {
    if (f.minute) return int64_t{*f.minute} + m.by / 60;
    return clampTime(*f.t) + (f.byDays ? m.days * kDay : m.by);
}

// A birth minute moved beyond what the field holds (thousands of years) is
// an animal long grown.
bool heldByField(const TimeField& f, int64_t to) { return !f.minute || (to >= INT_MIN && to <= INT_MAX); }

void moveTo(const TimeField& f, int64_t to) {
    if (f.minute)
        *f.minute = heldByField(f, to) ? static_cast<int>(to) : 0;
    else
        *f.t = to;
}

// Whether the move would put a time on 0 or on its field's mark, where it
// would read as "never" or as the mark. A clock set to the first minute of
// 1970 does that to every time as far back as the move is long.
bool putsATimeOnAMark(const std::vector<TimeField>& times, const Move& m) {
    return std::any_of(times.begin(), times.end(), [&m](const TimeField& f) {
        if (!moves(f)) return false;
        const int64_t to = movedTo(f, m);
        return heldByField(f, to) && (to == 0 || to == f.mark);
    });
}

Move moveOf(int64_t from, int64_t by, int tz) { return {by, localDay(from + by, tz) - localDay(from, tz)}; }

// The move by `by` from the house's last moment `seen`, shortened by whole
// minutes until no time lands on a mark: the house then stands those
// minutes ahead of the clock, and waits them out.
Move clearMove(const std::vector<TimeField>& times, int64_t seen, int64_t by, int tz) {
    Move m = moveOf(seen, by, tz);
    while (m.by != 0 && putsATimeOnAMark(times, m)) m = moveOf(seen, m.by > 0 ? m.by - 60 : m.by + 60, tz);
    return m;
}

// A day number moves whatever it holds: 0 ("never") is 1 January 1970 to
// every rule that compares days, and stays as far behind the clock's day.
void moveDay(int64_t& day, int64_t days) { day = std::clamp(day, -kClockLimit, kClockLimit) + days; }

// The daily rolls keep their day: a chest rolled today stays today's, and
// quests and wishes count their day from the new one. The day a dig ended
// is only kept when there was one.
void moveDays(Game& game, int64_t days) {
    if (game.chest.day != 0 || game.chest.at != 0) moveDay(game.chest.day, days);
    if (game.questAt != 0 || game.questDay != 0) moveDay(game.questDay, days);
    if (game.mineDay != 0) moveDay(game.mineDay, days);
    moveDay(game.moleDay, days);
    moveDay(game.gameBonusDay, days);
}

void moveHouse(Game& game, const std::vector<TimeField>& times, const Move& m) {
    moveDays(game, m.days);  // before the chest's time, which it asks
    for (const TimeField& f : times)
        if (moves(f)) moveTo(f, movedTo(f, m));
}

}  // namespace

namespace {

// What the house saw last: what each rule stamped, what was done in it.
// Nothing is done in the house ahead of the pet's tick, which stamps every
// moment it runs.
template <class G, class Fn>
void eachStamp(G& game, Fn&& fn) {
    for (auto* t : {&game.pet.laid, &game.ratAt, &game.dirtAt, &game.pantryAt, &game.spoiledSince, &game.petTickAt,
                    &game.petCareAt, &game.questAt, &game.mineWork, &game.partner.movedIn, &game.nest.laid})
        fn(*t);
    if (game.partner.lastDate != kNestEggLaid) fn(game.partner.lastDate);
    for (auto& [id, t] : game.played) fn(t);
    for (auto& lot : game.auctionLot) fn(lot.start);
}

// A stamp more than a day ahead of the pet's tick can only come from a
// damaged file: it is pulled back to the tick, so that no rule waits for
// years (quests not rolled, a dig never done). Without a pet nothing ticks,
// and what is done in the house is no damage.
void pullBackDamagedStamps(Game& game) {
    const int64_t tick = game.pet.lastTick;
    if (!game.hasPet || tick == 0) return;
    eachStamp(game, [tick](int64_t& t) {
        if (t != 0 && clampTime(t) - clampTime(tick) > kDay) t = tick;
    });
}

}  // namespace

int64_t houseSeen(const Game& game) {
    if (game.hasPet && game.pet.lastTick != 0) return clampTime(game.pet.lastTick);
    int64_t seen = 0;
    eachStamp(game, [&seen](int64_t t) {
        if (t != 0 && (seen == 0 || clampTime(t) > seen)) seen = clampTime(t);
    });
    return seen;
}

ClockFollowed followClock(Game& game, int64_t now, int tz, int64_t jumped) {
    now = clampTime(now);
    pullBackDamagedStamps(game);
    const int64_t seen = houseSeen(game);
    if (seen == 0) return ClockFollowed::Nothing;
    int64_t& skew = game.pet.clockSkew;
    skew = std::clamp<int64_t>(skew, 0, kMaxSkew);
    if (seen - now > kDay) {
        const std::vector<TimeField> times = timesOf(game);
        const Move m = clearMove(times, seen, -wholeMinutes(seen - now), tz);
        moveHouse(game, times, m);
        skew = std::min(kMaxSkew, skew - m.by);
        return ClockFollowed::Back;
    }
    // Only the part of the step that the clock jumped spends the skew, and
    // never more than the step: the house is not moved ahead of the clock,
    // and what really passed is lived.
    const int64_t by = wholeMinutes(std::min({now - seen, std::max<int64_t>(jumped, 0), skew}));
    if (by <= 0) return ClockFollowed::Nothing;
    const std::vector<TimeField> times = timesOf(game);
    const Move m = clearMove(times, seen, by, tz);
    moveHouse(game, times, m);
    skew -= m.by;
    return m.by > 0 ? ClockFollowed::Spent : ClockFollowed::Nothing;
}

void followClock(Game& game, ClockWatch& watch, int64_t now, int64_t real, int tz) {
    now = clampTime(now);
    real = clampTime(real);
    int64_t jumped = kUnknownJump;
    if (watch.started)
        jumped = std::clamp<int64_t>(watch.jumped + (now - watch.clock) - (real - watch.real), -kMaxSkew, kMaxSkew);
    watch = {true, now, real, jumped == kUnknownJump ? 0 : jumped};
    const ClockFollowed did = followClock(game, now, tz, jumped);
    // Once the house stands at the clock again (or has followed it back),
    // a later step is measured from here; while it waits for a clock set
    // back by a day or less, the jumps add up, so that putting that clock
    // right again is known for what it is.
    if (did == ClockFollowed::Back || now >= houseSeen(game)) watch.jumped = 0;
}

}  // namespace core
