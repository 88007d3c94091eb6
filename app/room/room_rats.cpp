// Rats in the rooms: what the player sees of the rats, the barn dirt and the
// droppings, and what a tap does against them. The running rats are only an
// animation of the house's "rats": what they nibble here changes nothing,
// except that a rat walking into an empty trap while the player watches is
// caught.
#include "app/room/room_rats.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/room/room_barn.h"
#include "app/room/room_frame.h"
#include "app/room/room_hand.h"
#include "app/room/room_particles.h"
#include "app/room/room_services.h"
#include "app/room/room_taps.h"
#include "app/ui.h"
#include "core/decor.h"
#include "core/game.h"
#include "core/livestock.h"
#include "core/rats.h"
#include "gfx/animals.h"
#include "gfx/canvas.h"
#include "gfx/icons.h"
#include "gfx/sprites.h"
#include "i18n/i18n.h"
#include "platform/log.h"
#include "sound/sound.h"

namespace app {

namespace {

using sound::Sfx;

constexpr int kMaxCages = 8;

// Rounds halves away from zero, as std::lround does, so 2.5 becomes 3 and -2.5 becomes -3.
int nearest(double v) { return static_cast<int>(std::lround(v)); }

// In these two rooms a rat never turns back or startles the pet, and only here can caged rats be
// set free.
bool forestRoom(const std::string& id) { return id == "forest" || id == "forest_deep"; }

// The x positions of a room in one of the game's per-room lists; null none.
std::vector<int>* xsOf(core::RoomXs& lists, const std::string& room) {
    auto it = lists.find(room);
    return it == lists.end() ? nullptr : &it->second;
}
// The read-only twin, used where the game is const, as in drawRats.
const std::vector<int>* xsOf(const core::RoomXs& lists, const std::string& room) {
    auto it = lists.find(room);
    return it == lists.end() ? nullptr : &it->second;
}

// Removes spot i; the room's entry goes with its last spot. True when it was the last.
bool removeSpot(core::RoomXs& lists, const std::string& room, size_t i) {
    // Callers pass an index found in the room's own list, so operator[] finds an existing entry
    // here and does not add an empty one.
    std::vector<int>& xs = lists[room];
    xs.erase(xs.begin() + static_cast<long>(i));
    if (!xs.empty()) return false;
    lists.erase(room);
    return true;
}

// Gives each dropping a fixed offset from 0 to 4. The outer "+5, %5" keeps it non-negative for
// negative x: x = -3 gives -21 % 5 = -1, then 4. The same value places the tap box and the
// drawing, so the two stay in line.
int dropVariant(int x) { return ((7 * x) % 5 + 5) % 5; }

// Cage n of the forest, left to right in two rows of four.
int cageX(int n) { return n < 4 ? 48 + 72 * n : 72 * n - 204; }

// ---- taps ----

bool tapBarnDirt(const RoomFrame& f, RoomServices& s) {
    // The first spot whose 16 x 10 box holds the tap wins. The loop returns right after erasing,
    // so the erase never upsets the iteration.
    std::vector<int>* spots = xsOf(f.game.barnDirt, f.game.here);
    if (!spots) return false;
    for (size_t i = 0; i < spots->size(); ++i) {
        const int x = (*spots)[i];
        if (!ui::inside(f.app, x - 8, 140, 16, 10)) continue;
        consumeTap(f.app);
        // Sweeping the room's last spot removes its entry and shows the "barn clean" line.
        const bool last = removeSpot(f.game.barnDirt, f.game.here, i);
        s.sfx(Sfx::Sweep);
        s.burst(PartKind::Sparkle, 4, x, 146, 10, 8);
        if (last) f.app.say(i18n::T("barn.clean"), 1.8);
        s.storeGame();
        return true;
    }
    return false;
}

bool tapRatDropping(const RoomFrame& f, RoomServices& s) {
    std::vector<int>* drops = xsOf(f.game.ratDrop, f.game.here);
    if (!drops) return false;
    for (size_t i = 0; i < drops->size(); ++i) {
        const int x = (*drops)[i];
        // The box moves down by the dropping's variant, the way drawDroppings shifts the pellets.
        if (!ui::inside(f.app, x - 6, 143 + dropVariant(x), 12, 9)) continue;
        consumeTap(f.app);
        removeSpot(f.game.ratDrop, f.game.here, i);
        s.sfx(Sfx::Sweep);
        s.burst(PartKind::Sparkle, 4, x, 146, 8, 8);
        f.app.say(i18n::T("rat.mess"), 1.6);
        s.storeGame();
        return true;
    }
    return false;
}

// A hole behind a floor piece is out of reach: the tap belongs to the piece.
bool onFloorPiece(const App& app, const std::vector<core::Placed>& pieces) {
    // Tests the tap against the footprint of every floor-mounted piece, centred on x and standing
    // on y, whichever hole the tap lies over.
    for (const core::Placed& p : pieces) {
        const core::DecorDef* def = core::findDecor(p.id);
        if (def && def->mount == core::kFloor && ui::inside(app, p.x - def->width / 2, p.y - def->height, def->width, def->height))
            return true;
    }
    return false;
}

void patchHole(const RoomFrame& f, RoomServices& s, Rats& rats, size_t j, int x) {
    // Disarmed before paying, so paid or not, the next patch again takes two taps.
    rats.holeArmed = -1;
    // A refusal is answered with the price message and no change.
    if (!core::patchRatHole(f.game, f.game.here, j)) {
        s.sfx(Sfx::Back);
        f.app.say(fmt(i18n::T("rat.nocoins"), core::kHoleCost), 2.0);
        return;
    }
    s.sfx(Sfx::Coin);
    s.sfx(Sfx::Tick, 1.0, 0.1);
    s.burst(PartKind::Splinter, 4, x, 113, 8, 10);
    f.app.say(i18n::T("rat.patched"), 1.8);
    logline("INFO", "rat hole patched");
    s.storeGame();
}

bool tapRatHole(const RoomFrame& f, RoomServices& s, Rats& r) {
    const std::vector<int>* holes = xsOf(f.game.ratHole, f.game.here);
    if (!holes) return false;
    for (size_t j = 0; j < holes->size(); ++j) {
        const int x = (*holes)[j];
        // The hole's box is 16 x 13 at y 107. It is skipped when a floor piece covers the tap.
        if (!ui::inside(f.app, x - 8, 107, 16, 13) || onFloorPiece(f.app, f.game.room())) continue;
        consumeTap(f.app);
        // Two taps confirm. The first arms hole j for 3 s of room clock and shows the price, and a
        // second tap on it in time patches it. For example, armed at 10 it holds until 13: a tap
        // at 12.5 patches, one at 13 only arms it again. Tapping another hole moves the arming
        // there.
        if (r.holeArmed == static_cast<int>(j) && s.clock() < r.holeArmedUntil) {
            patchHole(f, s, r, j, x);
            return true;
        }
        r.holeArmed = static_cast<int>(j);
        r.holeArmedUntil = s.clock() + 3;
        s.sfx(Sfx::Tick);
        f.app.say(fmt(i18n::T("rat.hole"), core::kHoleCost), 3.0);
        return true;
    }
    return false;
}

bool tapFullTrap(const RoomFrame& f, RoomServices& s) {
    std::vector<core::Placed>& pieces = f.game.house[f.game.here];
    for (core::Placed& p : pieces) {
        // State 1 is a full trap, the same state intoTrap sets. Its box is 30 x 18 just above the
        // piece's base.
        if (p.id != "rat_trap" || p.state != 1 || !ui::inside(f.app, p.x - 15, p.y - 17, 30, 18)) continue;
        consumeTap(f.app);
        core::emptyRatTrap(f.game, p);
        s.sfx(Sfx::Pickup);
        // The message shows ratsCaged as it stands after emptyRatTrap.
        f.app.say(fmt(i18n::T("rat.caught"), f.game.ratsCaged), 3.0);
        s.storeGame();
        return true;
    }
    return false;
}

void runOffFreed(Rats& rats, int x) {
    // The rat runs off the left edge at 90 px/s. A toX below -40 marks a freed rat for stepRun and
    // drawRun. For example, x = 48 with viewOx 0 gives toX -60 and 108 / 90 = 1.2 s.
    RatRun run;
    run.x = run.fromX = x;
    run.toX = -60 - ui::viewOx();
    run.duration = (x + 60 + ui::viewOx()) / 90.0;
    run.dir = -1;
    run.yFrom = run.yTo = 150;
    run.nibble = 0;
    rats.ratRuns.push_back(run);
}

bool tapCage(const RoomFrame& f, RoomServices& s, Rats& rats) {
    if (!forestRoom(f.game.here) || f.game.ratsCaged < 1) return false;
    // Only the first eight caged rats have cages. The search runs from the highest cage down, so
    // the later cage under the tap is emptied. Cage 5 sits at 72*5 - 204 = 156.
    for (int n = std::min(f.game.ratsCaged, kMaxCages) - 1; n >= 0; --n) {
        const int x = cageX(n);
        if (!ui::inside(f.app, x - 15, 133, 30, 18)) continue;
        consumeTap(f.app);
        --f.game.ratsCaged;
        runOffFreed(rats, x);
        s.sfx(Sfx::Success);
        f.app.say(i18n::T("rat.release"), 2.4);
        logline("INFO", fmt("released a rat in the forest, %d still caged", f.game.ratsCaged));
        s.storeGame();
        return true;
    }
    return false;
}

// ---- the running rats ----

void enterRoom(Rats& rats, RoomServices& s, const std::string& here) {
    // Runs of the last room are dropped, and the first rat here may come 5 to 15 s after entering.
    rats.ratRoom = here;
    rats.ratRuns.clear();
    // Hole indices differ per room, so an armed hole cannot carry over.
    rats.holeArmed = -1;  // hole numbers are the room's own
    rats.ratTimer = 5 + 10 * s.rngUniform();
}

// A set trap the rat heads for instead: each one a coin toss, the last
// success wins.
int chooseTrap(RoomServices& s, const std::vector<core::Placed>& pieces) {
    // Only set, empty traps (state 0) take part. Each one that wins its toss replaces the last,
    // which favours later pieces. With none, -1 means no trap.
    int trap = -1;
    for (size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i].id == "rat_trap" && pieces[i].state == 0 && s.rngUniform() < 0.5) trap = static_cast<int>(i);
    return trap;
}

const core::Drop* firstEgg(const core::Game& game) {
    // The first hen_egg lying in this room. The pointer is into game.drop and holds only while
    // that list is unchanged.
    auto it = game.drop.find(game.here);
    if (it == game.drop.end()) return nullptr;
    for (const core::Drop& d : it->second)
        if (d.item == "hen_egg") return &d;
    return nullptr;
}

void spawnRat(const RoomFrame& f, RoomServices& s, Rats& rats, const std::vector<int>& holes) {
    // The next rat may come 10 to 30 s later, and maybeSpawn also waits until no rat is running.
    rats.ratTimer = 10 + 20 * s.rngUniform();
    const size_t n = holes.size();
    // A uniform pick among the holes. The "% n" covers a draw of exactly 1. maybeSpawn ensures the
    // list is not empty.
    const double start = holes[static_cast<size_t>(std::floor(s.rngUniform() * n)) % n];
    const double r1 = s.rngUniform();
    const double r2 = s.rngUniform();
    // By default the rat runs 40 to 100 px to a random side, kept within 20 to 300. For example,
    // start 100 with r2 = 0.5 and r1 = 0.3 gives 100 - 70 = 30.
    double target = std::clamp(start + (40 + 60 * r2) * (r1 < 0.5 ? -1 : 1), 20.0, 300.0);
    RatRun run;
    if (const core::Drop* egg = firstEgg(f.game)) {
        target = egg->x;
        run.egg = true;
    }
    // Targets take precedence in order: a trap beats an egg, which beats the random spot, and a
    // trap target cancels the egg.
    run.trap = chooseTrap(s, f.game.room());
    if (run.trap >= 0) {
        target = f.game.room()[static_cast<size_t>(run.trap)].x;
        run.egg = false;
    }
    // An egg run always nibbles for 1.6 to 2.8 s, and other runs do so with a 60% chance. A nibble
    // of 0 makes the rat turn back after 0.8 s.
    if (run.egg) run.nibble = 1.6 + 1.2 * s.rngUniform();
    else if (s.rngUniform() < 0.6) run.nibble = 1.6 + 1.2 * s.rngUniform();
    run.x = run.fromX = start;
    run.toX = target;
    // The rat moves at 80 px/s and each leg lasts at least 0.4 s. For example, 70 px takes 0.875
    // s.
    run.duration = std::max(std::fabs(target - start) / 80, 0.4);
    run.dir = target < start ? -1 : 1;
    rats.ratRuns.push_back(run);
    s.sfx(Sfx::Tick);
}

void maybeSpawn(const RoomFrame& f, RoomServices& s, Rats& rats, const Handling& hand, double dt) {
    rats.ratTimer -= dt;
    const std::vector<int>* holes = xsOf(f.game.ratHole, f.game.here);
    // The timer keeps falling while the other conditions hold the rat back, so a rat comes out on
    // the first step they all allow.
    if (rats.ratTimer > 0 || f.game.rats < 1 || !holes || holes->empty() || !rats.ratRuns.empty() ||
        hand.editMode)
        return;
    spawnRat(f, s, rats, *holes);
}

// The rat reached the trap it ran for: caught, unless the trap was filled
// meanwhile or the house has no rat left to lose.
void intoTrap(const RoomFrame& f, RoomServices& s, const RatRun& run) {
    std::vector<core::Placed>& pieces = f.game.house[f.game.here];
    const size_t i = static_cast<size_t>(run.trap);
    // The index saved at spawn is checked again, because the room's pieces may have changed during
    // the run.
    if (i >= pieces.size() || pieces[i].id != "rat_trap" || pieces[i].state != 0 || f.game.rats <= 0) return;
    pieces[i].state = 1;
    --f.game.rats;
    s.sfx(Sfx::Clank, 1.4);
    logline("INFO", "a rat ran into the trap while the player watched");
    s.storeGame();
}

// Elapsed counts from the start of the leg, so the nibble time follows the arrival at duration.
bool nibbling(const RatRun& run) { return run.nibble > 0 && run.elapsed < run.duration + run.nibble; }

void stepRun(const RoomFrame& f, RoomServices& s, RatRun& run, double t, double dt) {
    run.elapsed += dt;
    const double frac = run.elapsed / run.duration;
    if (frac < 1) {
        run.x = run.fromX + frac * (run.toX - run.fromX);
        return;
    }
    run.x = run.toX;
    // A freed rat is gone once it is off screen.
    if (run.toX < -40) {
        run.duration = -1;
        return;
    }
    if (run.back) {
        run.duration = -1;
        return;
    }
    // A trap run ends at the trap, caught or not, and the rat never turns back.
    if (run.trap >= 0) {
        intoTrap(f, s, run);
        run.duration = -1;
        return;
    }
    // This makes roughly four crumbs a second. The test opens a window of 4*dt after each quarter
    // second, about 0.064 at dt 0.016.
    if (nibbling(run) && std::fmod(4 * t, 1.0) < 4 * dt)
        s.burst(PartKind::Crumb, 1, run.x + 6 * run.dir, run.yTo - 2, 4, 6);
    // Outside the forest the rat turns back max(nibble, 0.8) s after it arrives, with a bite if it
    // nibbled. In the forest it stays where it stopped.
    if (!forestRoom(f.game.here) && run.elapsed > run.duration + std::max(run.nibble, 0.8)) {
        run.dir = -run.dir;
        run.back = true;
        run.elapsed = 0;
        // Swapping the ends replays the same linear leg toward the hole, and drawRun uses back to
        // reverse the y as well.
        std::swap(run.fromX, run.toX);
        run.carrying = run.nibble > 0;
    }
}

void startle(const RoomFrame& f, RoomServices& s, Rats& rats) {
    // The pet startles only on the step where rats begin to run, and only when it is in this room
    // and awake. It stays startled for 0.5 s.
    if (!rats.ratRuns.empty() && !forestRoom(f.game.here)) {
        if (!rats.ratsSeen && f.game.petRoom == f.game.here && !f.pet.asleep) {
            rats.ratScare = 0.5;
            s.sfx(Sfx::Whine, 1.3);
        }
        rats.ratsSeen = true;
    } else {
        rats.ratsSeen = false;
    }
}

// ---- drawing ----

void drawHoles(gfx::Canvas& c, const std::vector<int>& holes, int armed) {
    for (size_t j = 0; j < holes.size(); ++j) {
        const int x = holes[j];
        c.ellipse(x, 114, 7, 6, 0xff3a2e28);
        c.fill(x - 7, 117, 15, 2, 0xff3a2e28);
        c.ellipse(x, 114, 5, 4, 0xff140e0c);
        c.fill(x - 5, 117, 11, 1, 0xff140e0c);
        c.pset(x - 7, 110, 0xff6a5a4e);
        c.pset(x + 6, 109, 0xff6a5a4e);
        // The armed hole shows the coin that asks for its price.
        if (static_cast<int>(j) == armed) gfx::blit(c, gfx::icon(gfx::Icon::Coin), x - 6, 92);
    }
}

void drawSmell(gfx::Canvas& c, const std::vector<core::Placed>& pieces, double t) {
    for (const core::Placed& p : pieces) {
        if (!core::isLivestock(p.id)) continue;
        // A wisp rises above each livestock piece, phased by its x. It climbs 8 px over 8/6 s and
        // starts again.
        const int px = p.x + nearest(2 * std::sin(2 * t + p.x));
        const int py = p.y - static_cast<int>(std::floor(std::fmod(6 * t + p.x, 8.0))) - 24;
        c.pset(px, py, 0xc88ab050);
        c.pset(px + 1, py - 1, 0xa08ab050);
        c.pset(px - 1, py - 2, 0x788ab050);
    }
}

void drawDirt(gfx::Canvas& c, const core::Game& game, const std::vector<int>& spots, double t) {
    for (const int x : spots) {
        c.ellipse(x, 145, 6, 3, 0xff2b1d33);
        c.ellipse(x, 145, 5, 2, 0xff7a5a34);
        c.ellipse(x - 1, 144, 3, 1, 0xff9a7a48);
        c.pset(x + 3, 143, 0xffd8c070);
        c.pset(x - 4, 144, 0xffd8c070);
        for (int i = 0; i < 3; ++i) {
            // Three flies circle each spot, each at its own speed and radius.
            const double u = (1.3 * i + 4.2) * t + x + 2.1 * i;
            c.pset(x + nearest((i + 4) * std::cos(u)), nearest(2 * std::sin(1.7 * u)) - i + 139, 0xff2b1d33);
        }
    }
    // Four or more dirt spots make the livestock smell.
    if (spots.size() >= 4) drawSmell(c, game.room(), t);
}

void drawDroppings(gfx::Canvas& c, const std::vector<int>& drops, double t) {
    for (const int x : drops) {
        const int v = dropVariant(x);
        for (int k = -1; k <= 1; ++k) {
            // Three pellets 3 px apart, the middle one a pixel higher, at y 147 to 148 plus the
            // variant. This lies inside the tap box from 143 plus the variant.
            const int y = v + 148 - (k == 0 ? 1 : 0);
            c.hline(x + 3 * k, x + 3 * k + 1, y, 0xff2e241e);
            c.pset(x + 3 * k, y - 1, 0xff4a3c32);
        }
        // The fly shows half the time, a second on and a second off, offset by x.
        if (std::fmod(1.5 * t + x, 2.0) < 1)
            c.pset(x + static_cast<int>(std::floor(3 * t)) % 3 - 1, v + 144, 0xff8a9a50);
    }
}

void drawEggBeside(gfx::Canvas& c, int x, int y, int dir) {
    c.ellipse(x + 7 * dir, y - 1, 2, 3, 0xff2b1d33);
    c.ellipse(x + 7 * dir, y - 1, 1, 2, 0xfff6eedc);
}

void drawRun(gfx::Canvas& c, const RatRun& run, double t) {
    const int x = nearest(run.x);
    // A freed rat is always drawn at y 146 while running.
    if (run.toX < -40) {
        gfx::drawRat(c, x, 146, run.dir, t);
        return;
    }
    // A run with no length left is treated as arrived.
    const double frac = run.duration > 0 ? run.elapsed / run.duration : 1;
    int y;
    if (frac < 1) {
        // Going out, y moves from yFrom to yTo, 125 to 142 by default. On the way back the back
        // flag reverses it.
        y = run.back ? nearest(run.yTo + (run.yFrom - run.yTo) * frac) : nearest(run.yFrom + (run.yTo - run.yFrom) * frac);
        gfx::drawRat(c, x, y, run.dir, t);
    } else {
        y = nearest(run.back ? run.yFrom : run.yTo);
        // The egg lies beside the rat until the rat carries a bite of it away.
        const bool showEgg = run.egg && !run.carrying;
        if (!run.back && nibbling(run)) {
            if (showEgg) drawEggBeside(c, x, y, run.dir);
            // Nibbling is shown as a one-pixel jerk five times a second on a still frame.
            gfx::drawRat(c, x + (std::fmod(10 * t, 1.0) < 0.5 ? run.dir : 0), y, run.dir, 0);
        } else {
            if (showEgg) drawEggBeside(c, x, y, run.dir);
            gfx::drawRat(c, x, y, run.dir, t);
        }
    }
    if (run.carrying) {
        const bool egg = run.egg;
        // The bite is white for an egg and yellow crumbs otherwise.
        c.pset(x + 7 * run.dir, y - 2, egg ? 0xfff6eedc : 0xffe0b060);
        c.pset(x + 8 * run.dir, y - 2, egg ? 0xfff6eedc : 0xffc89040);
    }
}

}  // namespace

bool clickRats(const RoomFrame& f, RoomServices& s, Rats& rats, Animals& animals, const Handling& hand) {
    if (!f.app.clicked || hand.editMode) return false;
    // The first handler that takes the tap stops the rest, so troughs take precedence over dirt,
    // droppings, holes, traps and cages.
    return tapTrough(f, s, animals) || tapBarnDirt(f, s) || tapRatDropping(f, s) || tapRatHole(f, s, rats) ||
           tapFullTrap(f, s) || tapCage(f, s, rats);
}

double stepRats(const RoomFrame& f, RoomServices& s, Rats& rats, const Handling& hand, double t) {
    // The step is at most 0.1 s, so a long pause does not jump the rats. It is 0 on the first step
    // (clock -1) and when the clock goes back. For example, 2.0 to 2.5 gives 0.1.
    const double dt = rats.ratClock >= 0 && t >= rats.ratClock ? std::min(0.1, t - rats.ratClock) : 0;
    rats.ratClock = t;
    if (rats.holeArmed >= 0 && s.clock() >= rats.holeArmedUntil) rats.holeArmed = -1;  // its coin goes too
    if (f.game.here != rats.ratRoom) enterRoom(rats, s, f.game.here);
    maybeSpawn(f, s, rats, hand, dt);
    for (RatRun& run : rats.ratRuns) stepRun(f, s, run, t, dt);
    // Runs are marked with duration -1 while stepping and removed only afterwards.
    std::erase_if(rats.ratRuns, [](const RatRun& r) { return r.duration < 0; });
    startle(f, s, rats);
    // The fright fades by dt, and the caller receives what is left.
    rats.ratScare = std::max(0.0, rats.ratScare - dt);
    return rats.ratScare;
}

void drawRats(const core::Game& game, const Rats& rats, gfx::Canvas& c, double t) {
    // Holes, dirt and droppings are drawn first, so the running rats appear on top.
    if (const std::vector<int>* holes = xsOf(game.ratHole, game.here)) drawHoles(c, *holes, rats.holeArmed);
    if (const std::vector<int>* spots = xsOf(game.barnDirt, game.here)) drawDirt(c, game, *spots, t);
    if (const std::vector<int>* drops = xsOf(game.ratDrop, game.here)) drawDroppings(c, *drops, t);
    for (const RatRun& run : rats.ratRuns) drawRun(c, run, t);
}

}  // namespace app
