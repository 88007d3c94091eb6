// The house against a clock that was set back or ran ahead and was then put
// right: it lives only the time that really passed, and never stands still
// for more than a day.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/chest.h"
#include "core/clock.h"
#include "core/delivery.h"
#include "core/farm.h"
#include "core/game.h"
#include "core/garden.h"
#include "core/housepets.h"
#include "core/mine.h"
#include "core/pantry.h"
#include "core/pet.h"
#include "core/plants.h"
#include "core/quests.h"
#include "core/rats.h"
#include "core/save.h"
#include "core/timemath.h"
#include "support/builders.h"

namespace {

using core::Game;

constexpr int64_t kMin = 60;
constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86400;
constexpr int64_t kYear = 365 * kDay;
constexpr int64_t kT0 = 1781000000;  // 2026-06-09 10:13:20 UTC: no hour begins in the next ten minutes

// The rules in the tick driver's order, after the clock rule; the weather
// is left out, so only the time that is lived counts, not the calendar.
void rules(Game& g, int64_t now, int tz) {
    if (!g.hasPet) return;
    core::catchUpRats(g, now, tz, true);
    core::advance(g.pet, now, tz);
    core::tickGarden(g, now, tz, false);
    core::tickCare(g, now, tz, false);
    core::tickPantry(g, now);
    core::clampParcels(g, now);
    core::tickRats(g, now);
    core::tickPets(g, now);
    core::tickFarm(g, now);
    core::chestNewDay(g.chest, now, tz, g.seed);
    core::questsNewDay(g, now, tz);
    core::mineTick(g, now);
}

// A look at the clock as a start makes it: nothing tells how much of the
// time since the last one really passed.
void live(Game& g, int64_t now, int tz = 0) {
    core::followClock(g, now, tz);
    rules(g, now, tz);
}

// A running game: it knows the real time (`real`, from any start) that
// passed since its last look at the clock.
struct Running {
    core::ClockWatch watch;
    void live(Game& g, int64_t now, int64_t real, int tz = 0) {
        core::followClock(g, watch, now, real, tz);
        rules(g, now, tz);
    }
};

// The same game, line by line of its save; a difference names only the
// lines that differ, not two whole saves.
::testing::AssertionResult sameGame(const Game& a, const Game& b) {
    const auto lines = [](const Game& g) {
        std::vector<std::string> out;
        std::string text = core::encodeGame(g), line;
        for (char c : text)
            if (c == '\n') out.push_back(std::exchange(line, {})); else line += c;
        return out;
    };
    const std::vector<std::string> x = lines(a), y = lines(b);
    const auto missing = [](const std::vector<std::string>& from, const std::vector<std::string>& in) {
        std::string out;
        for (const std::string& l : from)
            if (std::find(in.begin(), in.end(), l) == in.end()) out += "\n    " + l;
        return out;
    };
    const std::string only = missing(x, y), expected = missing(y, x);
    const std::string diff = only.empty() && expected.empty() ? "" : "\n  this game has:" + only + "\n  the other has:" + expected;
    if (diff.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the games differ:" << diff;
}

// Saved and read again, as a quit and the next start do.
void restart(Game& g) {
    Game loaded;
    ASSERT_TRUE(core::decodeGame(core::encodeGame(g), &loaded));
    g = loaded;
}

core::Placed piece(const char* id, int x, int64_t time1, int64_t time2) {
    core::Placed p = testsupport::piece(id, x, 150);
    p.time1 = time1;
    p.time2 = time2;
    return p;
}

// The same egg whenever it is laid: its draws come from kT0.
core::Pet eggAt(int64_t laid) {
    core::Pet egg = core::newEgg("Mimi", kT0, 9);
    egg.laid = egg.lastTick = laid;
    return egg;
}

// A lived-in house last seen at `at`, every time in it counted from then: a
// pet of that age, a grown one unless said (or an egg just laid) with a sitter, juice and garlic, a partner
// and their nest egg, a flock and a herd, a sown bed, a growing tree, a
// bush, plants, a dog and its bowl, food going off, rats, a dig job, the
// day's chest, quests and wishes, a game played and a lot at the auction.
Game houseAt(int64_t at, bool egg = false, int64_t age = 7 * kDay) {
    Game g;
    g.seed = 0x5eed;
    g.hasPet = true;
    g.pet = eggAt(at - age);
    g.pet.lifespanDays = 1000;
    g.pet.sitterUntil = at + 100 * kDay;
    core::advance(g.pet, at, 0);
    if (egg) g.pet = eggAt(at);
    g.pet.buff[0] = at + 1800;
    g.pet.garlicUntil = at + kHour;
    g.partner.present = true;
    g.partner.name = "Bo";
    g.partner.movedIn = at - kHour;
    g.partner.lastDate = at - 2 * kHour;
    g.nest.present = true;
    g.nest.laid = at - kMin;
    g.nest.room = "living";
    auto& hens = g.house["barn_hens"];
    for (int i = 0; i < 4; ++i) hens.push_back(piece(i == 0 ? "rooster" : "chicken", 40 + 40 * i, at + 3 * kHour, at));
    core::Placed trough = piece("trough", 290, 0, 0);
    trough.state = 30;
    trough.text = "hay";
    g.house["barn_cows"] = {piece("cow", 60, at + 3 * kHour, at), trough};
    g.house["living"] = {piece("dog", 100, at + 5 * kHour, 0), piece("pet_bowl", 140, 0, 0),
                         piece("plant", 200, at + kDay, core::floorDiv(at, kHour) * kHour)};
    g.house["living"][1].state = 4;
    g.house["garden"] = {piece("garden_bed", 60, 0, 0)};
    g.inv["seed_carrot"] = 1;
    core::plantSeed(g, g.house["garden"][0], "seed_carrot", at);
    g.house["garden"][0].random = 0.25;  // the draw at sowing comes from the clock
    core::Placed tree = piece("tree_spot", 60, 0, at);
    tree.text = "oak";
    tree.goal = 1440;
    tree.progress = 200;
    g.house["forest"] = {tree};
    g.house["berry_garden"] = {piece("bush_raspberry", 80, 0, at)};
    g.house["kitchen"] = {piece("rat_trap", 60, 0, 0)};
    g.inv["bread"] = 12;
    g.spoil["bread"] = 1;
    g.spoiledSince = at - kHour;
    g.mine = 3;
    g.mineWork = at - kHour;
    g.moleDay = core::floorDiv(at, kDay);
    g.moleWish = {{"salad", 1}, {"soup", 2}, {"cake", 1}};
    g.chest = {core::floorDiv(at, kDay), at + kHour, 40, 130};
    g.questDay = core::floorDiv(at, kDay);
    g.questAt = at - kHour;
    g.quest = {{core::QuestKind::Gather, "carrot", 2, 30, false}};
    g.gameBonusDay = core::floorDiv(at, kDay);
    g.played["memory"] = at - 10 * kMin;
    g.auctionLot = {{"bread", 0, 2, at - kMin, at + 8 * kHour, 10, 14, 77}};
    g.auctionBid = {{5, "apple", 0, 1, at + 30 * kMin, 9, 4, false}};
    live(g, at);  // the clocks that start with the first tick start here
    return g;
}

TEST(ClockRule, SetBackThenPutRightIsTheSameGameAsAClockThatNeverMoved) {
    // Ten hours east of Greenwich, where 1970 began at ten in the morning:
    // the minutes lived on the wrong clock are lived awake, as on the right one.
    constexpr int kTz = 10 * 3600;
    struct Case {
        const char* name;
        int64_t back;
    };
    const Case cases[] = {
        {"5 min", 5 * kMin},  {"2 h", 2 * kHour},  {"1 d", kDay},           {"2 d", 2 * kDay},
        {"30 d", 30 * kDay},  {"1 y", kYear},      {"10 y", 10 * kYear},
        // The first minute of 1970, as a machine without a clock battery
        // starts: the dig, the partner's date and the garden's clocks lie
        // before 1970 while the clock is wrong, and keep their distances.
        {"to 1970", kT0 / kMin * kMin},
    };
    Game start = houseAt(kT0);
    restart(start);  // whatever loading adds to a game is there from the start,
    live(start, kT0, kTz);  // and its clocks run
    // Never moved: ten minutes on, then an hour after that.
    Game never = start;
    live(never, kT0 + 10 * kMin, kTz);
    live(never, kT0 + 70 * kMin, kTz);
    ASSERT_GT(never.pet.ageSec, start.pet.ageSec);
    for (const Case& c : cases) {
        for (const bool restarts : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (restarts ? ", across a restart" : ", while running"));
            // The clock goes back, ten minutes pass, it is put right.
            Game g = start;
            Running run;
            run.live(g, kT0, 0, kTz);
            if (restarts) {
                restart(g);
                run = Running{};
            }
            for (const int64_t m : {0, 5, 10}) run.live(g, kT0 - c.back + m * kMin, m * kMin, kTz);
            // The skew is how far the house followed: the whole way, or at
            // 1970 a minute or so less, where a time would have landed on
            // 1970's first second; the house waits that minute out.
            const int64_t ahead = (c.back > kDay ? c.back : 0) - g.pet.clockSkew;
            EXPECT_GE(ahead, 0);
            EXPECT_LE(ahead, c.back > kDay ? 5 * kMin : 0);
            // The dig begun an hour before has the minutes lived more done on
            // the clock the house followed.
            if (c.back > kDay) {
                EXPECT_EQ(core::mineWorkLeft(g, kT0 - c.back + 10 * kMin), kDay - kHour - 10 * kMin + ahead);
            }
            if (restarts) {
                restart(g);
                run = Running{};
            }
            run.live(g, kT0 + 10 * kMin, 10 * kMin, kTz);
            EXPECT_EQ(g.pet.clockSkew, 0);
            run.live(g, kT0 + 70 * kMin, 70 * kMin, kTz);
            EXPECT_TRUE(sameGame(g, never));
        }
    }
}

TEST(ClockRule, RanAheadThenPutRightWaitsADayAtMostAndNotForLonger) {
    struct Case {
        const char* name;
        int64_t ahead;
        bool egg;
    };
    const Case cases[] = {
        {"2 h, adult", 2 * kHour, false},      {"2 h, new egg", 2 * kHour, true},
        {"1 d 1 s, adult", kDay + 1, false},   {"1 d 1 s, new egg", kDay + 1, true},
        {"30 d, adult", 30 * kDay, false},     {"30 d, new egg", 30 * kDay, true},
        {"1 y, adult", kYear, false},          {"1 y, new egg", kYear, true},
        {"10 y, adult", 10 * kYear, false},    {"10 y, new egg", 10 * kYear, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The house was last seen with the clock ahead; now it is put right.
        // A day or less is waited out by every rule (the pet's own rule);
        // further, the whole house goes on from now, within a minute.
        const bool follows = c.ahead > kDay;
        const int64_t back = follows ? c.ahead / kMin * kMin : 0;
        const int64_t resume = kT0 + c.ahead - back;
        // A parcel on its way comes within 45 s even while the house waits,
        // so it is only sent where the house follows the clock.
        const auto parcelAt = [follows](int64_t t) {
            return follows ? std::vector<core::Parcel>{{t + 30, {{"apple", 2}}, {}, 120}} : std::vector<core::Parcel>{};
        };
        Game g = houseAt(kT0 + c.ahead, c.egg);
        g.parcel = parcelAt(kT0 + c.ahead);
        const Game ahead = g;
        Running run;
        run.live(g, kT0, 0);
        if (!follows) {
            run.live(g, resume - 1, resume - 1 - kT0);
            EXPECT_TRUE(sameGame(g, ahead));
        }
        // Ten minutes on, the game running all along, it is the house that
        // was last seen then.
        Game same = houseAt(resume, c.egg);
        same.parcel = parcelAt(resume);
        same.pet.clockSkew = back;
        Running sameRun;
        sameRun.live(same, resume, resume - kT0);
        for (const int64_t t : {resume + 2 * kMin, resume + 10 * kMin}) {
            run.live(g, t, t - kT0);
            sameRun.live(same, t, t - kT0);
        }
        EXPECT_TRUE(sameGame(g, same));
        if (c.egg) {
            // The egg hatched two minutes after the clock was put right.
            EXPECT_EQ(g.pet.stage, core::Stage::Baby);
            EXPECT_EQ(g.pet.born, resume + 2 * kMin);
        } else {
            EXPECT_EQ(g.pet.ageSec, ahead.pet.ageSec + 10 * kMin);
        }
    }
}

// A clock put right in steps of any size (the date, then the hour), or left
// wrong through days away, lives only the time that really passed: each
// step ahead spends the skew by what the clock jumped, and what is left
// waits for the next. While running, the game knows the real time between
// two looks; between runs nothing tells, and a gap spends the skew.
TEST(ClockRule, ACorrectionInStepsIsTheSameGameAsAClockThatNeverMoved) {
    struct Step {
        int64_t real;   // seconds since kT0 that really passed
        int64_t clock;  // what the clock says, from kT0
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;  // the last one has the clock right
        // Whether the running game lives whole days on the wrong clock: it
        // then rolls those days' draws (quests, the chest, the rats) for the
        // days the clock shows, and only the pet's life is compared.
        bool daysOnTheWrongClock = false;
    };
    // Back by `back`, then put right by each of `moves`, `gap` apart (the
    // time lived on the wrong clock), the last move setting it right. A gap
    // is only lived where the wrong clock shows the same time of day, as
    // the pet's day and night go by the clock it is shown.
    const auto putRight = [](int64_t back, std::vector<int64_t> moves, int64_t gap = 10 * kMin) {
        std::vector<Step> steps{{0, -back}, {gap, -back + gap}};
        int64_t clock = -back;
        for (std::size_t i = 0; i < moves.size(); ++i) {
            const int64_t real = static_cast<int64_t>(i + 2) * gap;
            clock += moves[i];
            steps.push_back({real, i + 1 == moves.size() ? real : clock + real});
        }
        return steps;
    };
    std::vector<int64_t> hourly(26, kHour);
    const Case cases[] = {
        {"back 30 d, partly right (10 d back), right", putRight(30 * kDay, {20 * kDay, 10 * kDay})},
        // The days away are lived once the clock is right: across restarts
        // as the game starts again, what a tick stamps with its own moment
        // (the day's quests) is then stamped as in the game that never moved.
        {"back 30 d, three days away on the wrong clock, right",
         {{0, -30 * kDay},
          {10 * kMin, -30 * kDay + 10 * kMin},
          {3 * kDay + 10 * kMin, -27 * kDay + 10 * kMin},
          {3 * kDay + 10 * kMin, 3 * kDay + 10 * kMin}},
         true},
        {"back 2 d 1 h, partly right (1 h back), right", putRight(2 * kDay + kHour, {2 * kDay, kHour})},
        {"back 3 d, partly right (1 d 12 h back), right", putRight(3 * kDay, {kDay + 12 * kHour, kDay + 12 * kHour}, 0)},
        // Steps of a day or less.
        {"back 36 h, partly right (16 h back), right", putRight(36 * kHour, {20 * kHour, 16 * kHour}, 0)},
        {"back 2 d, partly right (25 h back), right", putRight(2 * kDay, {23 * kHour, 25 * kHour}, 0)},
        {"back 26 h, the date put right, then the hour", putRight(26 * kHour, {kDay, 2 * kHour}, 0)},
        {"back 1 d 1 min, the date put right, then the minute", putRight(kDay + kMin, {kDay, kMin}, 0)},
        {"back 26 h, put right an hour at a time", putRight(26 * kHour, hourly, 0)},
    };
    struct Kind {
        const char* name;
        bool egg;
        int64_t age;
    };
    const Kind kinds[] = {{"adult", false, 7 * kDay}, {"young pet", false, 2 * kDay}, {"new egg", true, 0}};
    for (const Kind& k : kinds) {
        Game start = houseAt(kT0, k.egg, k.age);
        restart(start);
        live(start, kT0);
        for (const Case& c : cases) {
            for (const bool restarts : {false, true}) {
                SCOPED_TRACE(std::string(k.name) + ", " + c.name + (restarts ? ", across restarts" : ", while running"));
                Game never = start;
                Game g = start;
                Running run;
                run.live(g, kT0, 0);
                for (const Step& s : c.steps) {
                    if (restarts) {
                        restart(g);
                        run = Running{};
                    }
                    run.live(g, kT0 + s.clock, s.real);
                    live(never, kT0 + s.real);
                }
                EXPECT_EQ(g.pet.clockSkew, 0);
                const int64_t end = kT0 + c.steps.back().real + kHour;
                run.live(g, end, c.steps.back().real + kHour);
                live(never, end);
                EXPECT_EQ(g.pet.stage, never.pet.stage);
                EXPECT_EQ(g.pet.ageSec, never.pet.ageSec);
                EXPECT_EQ(g.pet.health, never.pet.health);
                if (restarts || !c.daysOnTheWrongClock) {
                    EXPECT_TRUE(sameGame(g, never));
                }
            }
        }
    }
}

// A stamp far ahead of the pet's tick comes from a damaged file: pulled
// back to the tick, it holds no rule back for years, and the house does not
// follow it, so nothing else moves. Without a pet nothing ticks, and what is
// done in the house meanwhile is no damage: the house follows it instead.
TEST(ClockRule, AStampFarAheadOfThePetsTickIsPulledBackToIt) {
    struct Case {
        const char* name;
        int64_t Game::*stamp;
        int64_t ahead;
        int64_t kept;  // where it is afterwards, from kT0
    };
    const Case cases[] = {
        {"the quests' roll", &Game::questAt, INT64_MAX - kT0, 0},
        {"the dig's start", &Game::mineWork, 5 * kYear, 0},
        {"the rats' day", &Game::ratAt, 2 * kDay, 0},
        {"a day ahead is no damage", &Game::questAt, kDay, kDay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game g = houseAt(kT0);
        g.*c.stamp = kT0 + c.ahead;
        Game expected = g;
        expected.*c.stamp = kT0 + c.kept;
        core::followClock(g, kT0 + kMin, 0);
        EXPECT_TRUE(sameGame(g, expected));
    }
    Game g = houseAt(kT0);
    g.hasPet = false;
    g.played["memory"] = kT0 + 3 * kDay;
    core::followClock(g, kT0 + kMin, 0);
    EXPECT_EQ(g.played["memory"] - g.ratAt, 3 * kDay);
    EXPECT_EQ(g.pet.clockSkew, 3 * kDay - kMin);
}

// A skew is spent by what the clock jumped ahead, whatever the jump's size,
// and only by that: time that really passed while the clock is wrong is
// lived, and a jump beyond the skew is lived too. Between runs nothing
// tells a jump from time that passed, so a gap spends the skew.
TEST(ClockRule, TheSkewIsSpentByJumpsOnly) {
    Game g = houseAt(kT0);
    const double age = g.pet.ageSec;
    Running run;
    run.live(g, kT0, 0);
    run.live(g, kT0 - 2 * kDay, 0);
    EXPECT_EQ(g.pet.lastTick, kT0 - 2 * kDay);
    EXPECT_EQ(g.pet.clockSkew, 2 * kDay);
    run.live(g, kT0 - 2 * kDay + 12 * kHour, 12 * kHour);  // half a day really passed: lived, the skew kept
    EXPECT_EQ(g.pet.ageSec, age + 12 * kHour);
    EXPECT_EQ(g.pet.clockSkew, 2 * kDay);
    run.live(g, kT0 - 2 * kDay + 13 * kHour, 12 * kHour);  // an hour's jump: spent
    EXPECT_EQ(g.pet.ageSec, age + 12 * kHour);
    EXPECT_EQ(g.pet.clockSkew, 2 * kDay - kHour);
    run.live(g, kT0 + kDay + 12 * kHour, 12 * kHour);  // three days less an hour on: two of them were lived already
    EXPECT_EQ(g.pet.ageSec, age + kDay + 12 * kHour);
    EXPECT_EQ(g.pet.clockSkew, 0);
    EXPECT_EQ(g.ratAt, kT0 + kDay + 12 * kHour);

    // A new start: half a day since the last one spends half a day of skew.
    Game h = houseAt(kT0);
    live(h, kT0 - 2 * kDay);
    live(h, kT0 - 2 * kDay + 12 * kHour);
    EXPECT_EQ(h.pet.ageSec, age);
    EXPECT_EQ(h.pet.clockSkew, kDay + 12 * kHour);
}

}  // namespace
