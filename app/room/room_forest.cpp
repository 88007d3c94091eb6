// The two forest scenes: a tree felled by the player (with the pet swinging
// the axe) and the beaver that gnaws a tree down and drags it away, plus the
// frame step that notices the beaver's night work.
#include "app/room/room_forest.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "app/app.h"
#include "app/room/room_activity.h"
#include "app/room/room_drawlist.h"
#include "app/room/room_frame.h"
#include "app/room/room_lookups.h"
#include "app/room/room_particles.h"
#include "app/room/room_scratch.h"
#include "app/room/room_services.h"
#include "app/room/room_signs.h"
#include "app/room/room_walk.h"
#include "app/ui.h"
#include "core/game.h"
#include "core/house.h"
#include "core/pet.h"
#include "core/plants.h"
#include "gfx/canvas.h"
#include "gfx/growing.h"
#include "gfx/pet.h"
#include "i18n/i18n.h"
#include "platform/log.h"
#include "sound/sound.h"

namespace app {

namespace {

// True only in the frame whose step carries time past mark, that is prev < mark <= now. For
// example, 0.30 to 0.36 crosses 0.35, and the next frame starting at 0.36 does not fire it again.
bool crossed(double prev, double now, double mark) { return prev < mark && mark <= now; }


using sound::Sfx;

constexpr double kPi = 3.14159265358979323846;
// Seconds after the felling starts at which the axe hits; fellTilt, axeSwing and the notch depth
// all follow these times.
constexpr double kStrikes[5] = {0.35, 0.8, 1.25, 1.75, 2.2};
constexpr uint32_t kInk = 0xff2b1d33;
// Every pasted tree is drawn with its foot at this point of the scratch canvas before it is
// turned.
constexpr int kFootX = 70, kFootY = 110;  // where a tree stands on the private canvas

bool forestRoom(const std::string& id) { return id == "forest" || id == "forest_deep"; }

// Seconds since the last axe strike, 99 before the first.
double sinceStrike(double t) {
    // For example, t = 1.0 gives last = 0.8 and returns 0.2.
    double last = -1;
    for (double s : kStrikes)
        if (s <= t) last = s;
    return last < 0 ? 99 : t - last;
}

double fellTilt(double t, int dir) {
    const double c = sinceStrike(t);
    // During the 0.4 s after a strike, and before the fall, the tree shakes with a sine that fades
    // to zero. Its amplitude is 2 degrees, or 3 for strikes after 1.35. For example, at t = 1.0 (c
    // = 0.2) the amplitude is 0.5 × 2 = 1.
    if (c < 0.4 && t < 2.35) return -dir * (1 - c / 0.4) * (t > 1.35 ? 3 : 2) * std::sin(75 * c);
    if (t <= 2.35) return 0;
    const double f = std::clamp((t - 2.35) / 0.8, 0.0, 1.0);
    // From 2.35 the fall eases in as f squared and reaches 88 degrees at 3.15.
    return 88 * f * f;
}

// How far the axe has come down: 0 raised behind, 1 at the trunk.
double axeSwing(double t) {
    if (t > kStrikes[4]) return 1;
    for (double s : kStrikes) {
        // The swing rises over the 0.38 s before each strike and holds at 1 for 0.07 s after it.
        // For example, t = 0.16 against the strike at 0.35 gives 1 - 0.19 / 0.38 = 0.5.
        if (t >= s - 0.38 && t <= s) return std::clamp(1 - (s - t) / 0.38, 0.0, 1.0);
        if (t > s && t <= s + 0.07) return 1;
    }
    return 0;
}

}  // namespace

void pasteTree(RoomDrawing& drawing, gfx::Canvas& c, const TreePose& tree, int x, int y, int reach, int below) {
    gfx::Canvas& s = scratchCanvas(drawing);
    gfx::drawForestTree(s, tree.kind, kFootX, kFootY, 1.0, tree.notch, tree.side);
    // Each scene pixel in the box is mapped back into the scratch canvas, so the turned tree has
    // no gaps. At 90 degrees (ca 0, sa 1) the scene pixel 10 px right of the foot samples 10 px
    // above the foot, so the crown lies to the right.
    const double a = tree.degrees * kPi / 180;
    const double ca = std::cos(a), sa = std::sin(a);
    for (int dy = -reach; dy <= below; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const int sx = kFootX + static_cast<int>(std::lround(dx * ca + dy * sa));
            const int sy = kFootY + static_cast<int>(std::lround(-dx * sa + dy * ca));
            // Samples outside the 320 × 180 scratch canvas are skipped, and so are pixels with
            // alpha 0.
            if (sx < 0 || sx > 319 || sy < 0 || sy > 179) continue;
            const uint32_t v = s.get(sx, sy);
            if ((v >> 24) != 0) c.pset(x + dx, y + dy, v);
        }
    }
}

// ---- the felling ----

void drawFelling(const core::Game& game, const Forest& forest, const PetWalk& walk, RoomDrawing& drawing,
                 gfx::Canvas& c) {
    if (!forest.fellActive) return;
    const double t = forest.fellTime;
    // Drawing stops once t passes 3.74 ((t - 3.5) / 0.4 > 0.6), before updateFelling clears
    // fellActive at 3.9.
    if ((t - 3.5) / 0.4 > 0.6) return;
    const int notch = t < 0.35 ? 0 : t < 1.35 ? 1 : 2;
    // The tilt is multiplied by fellDir, so the 88-degree fall leans toward the fall side.
    const TreePose tree{forest.fellWood, notch, forest.fellDir, fellTilt(t, forest.fellDir) * forest.fellDir};
    pasteTree(drawing, c, tree, forest.fellX, forest.fellY, 78, 4);
    drawAxe(game, forest, walk, c);
}

void drawAxe(const core::Game& game, const Forest& forest, const PetWalk& walk, gfx::Canvas& c) {
    const core::Pet& pet = game.pet;
    const int stage = static_cast<int>(pet.stage);
    // The axe shows only for a felling by the pet, until the fall starts at 2.35, while the pet is
    // in the room shown, awake and at stage 3 to 5.
    if (!forest.fellByPet || forest.fellTime >= 2.35 || game.petRoom != game.here || pet.asleep || stage < 3 || stage > 5) return;
    const int F = 146 - gfx::tuftletBodyTop(stage, pet.look.vary) / 2;
    const int G = static_cast<int>(std::lround(walk.petX)) + 5 * forest.fellDir;
    const double C = axeSwing(forest.fellTime);
    // From raised behind the pet down to the trunk's base in front of it.
    const double target = std::atan2(-(139.0 - F), std::abs(forest.fellX - 3 * forest.fellDir - G));
    const double a = 2.6 + (target - 2.6) * C * C;
    const int hx = G + forest.fellDir * static_cast<int>(std::lround(15 * std::cos(a)));
    const int hy = F - static_cast<int>(std::lround(15 * std::sin(a)));
    c.line(G, F, hx, hy, kInk);
    c.line(G, F + 1, hx, hy + 1, 0xff9a5d3a);
    c.fill(hx - 3, hy - 4, 7, 8, kInk);
    c.fill(hx - 2, hy - 3, 5, 6, 0xffa8a2b0);
    c.vline(hx + 2 * forest.fellDir, hy - 3, hy + 2, 0xfffff7e8);
}

// ---- the beaver ----

void drawBeaver(Forest& forest, RoomDrawing& drawing, gfx::Canvas& c) {
    // leftX is recorded every frame, even with no scene running, because startBeaver places the
    // beaver 24 px beyond this edge.
    forest.leftX = c.ox;
    if (!forest.beaverRunning) return;
    const double o = forest.beaverTime;
    const double v = forest.beaverX - 12 - forest.beaverStartX;
    // The beaver walks at 55 px/s to 12 px short of the tree, and the walk takes at least 0.5 s.
    // For example, a start of -24 and a tree at x 200 give v = 212 and W ≈ 3.85 s. The phases then
    // run: walking for W, gnawing for 3.2 s, the fall for 0.9 s, then dragging.
    const double W = std::max(0.5, v / 55);
    if (o < W) {
        pasteTree(drawing, c, {forest.beaverWood, 0, 1, 0}, forest.beaverX, forest.beaverY, 80, 6);
        const int x = static_cast<int>(std::lround(forest.beaverStartX + v * std::min(o / W, 1.0)));
        drawBeaverBody(c, x, forest.beaverY, false, o, 0);
    } else if (o < W + 3.2) {
        const double M = (o - W) / 3.2;
        // The shake grows in the last 30 percent of the gnawing, and the notch deepens at its
        // halfway point.
        const double shake = std::sin(40 * o) * (M > 0.7 ? 1.5 : 0.6);
        pasteTree(drawing, c, {forest.beaverWood, M < 0.5 ? 1 : 2, 1, shake}, forest.beaverX, forest.beaverY, 80, 6);
        drawBeaverBody(c, forest.beaverX - 12, forest.beaverY, false, o, 1);
    } else if (o < W + 4.1) {
        const double f = (o - W - 3.2) / 0.9;
        pasteTree(drawing, c, {forest.beaverWood, 2, 1, 88 * f * f}, forest.beaverX, forest.beaverY, 80, 6);
        drawBeaverBody(c, forest.beaverX - static_cast<int>(8 * f) - 12, forest.beaverY, false, o, 2);
    } else {
        const int g = forest.beaverX - static_cast<int>(32 * (o - W - 4.1));
        pasteTree(drawing, c, {forest.beaverWood, 2, 1, 88}, g, forest.beaverY, 80, 6);
        drawBeaverBody(c, g - 12, forest.beaverY, true, o, 3);
        // The tree is dragged left at 32 px/s. The scene ends once the tree's right reach, plus a
        // 10 px margin, has left the visible left edge.
        if (g + 90 < -(c.ox + c.sideL)) forest.beaverRunning = false;
    }
}

// Poses: 0 walking, 1 gnawing, 2 backing off, 3 dragging.
void drawBeaverBody(gfx::Canvas& c, int x, int y, bool faceLeft, double t, int pose) {
    const int s = faceLeft ? -1 : 1;
    // A box of width w whose near edge lies `off` px ahead of x, mirrored.
    auto box = [&](int off, int top, int w, int h, uint32_t colour) {
        // Mirrors the box for a left-facing beaver, so w always extends forward from the near
        // edge.
        c.fill(faceLeft ? x - off - w + 1 : x + off, top, w, h, colour);
    };
    const int tx = x - 11 * s;
    c.ellipse(tx, y - 2, 5, 2, kInk);
    c.ellipse(tx, y - 2, 4, 1, 0xff4a3a30);
    c.pset(tx - 2, y - 2, 0xff5e3a20);
    c.pset(tx + 1, y - 2, 0xff5e3a20);
    // The legs step in opposite phase while walking or dragging; when gnawing, the head bobs
    // instead.
    const int step = pose == 0 || pose == 3 ? static_cast<int>(std::lround(std::sin(12 * t))) : 0;
    box(-4, y - 3 - step, 2, 3, kInk);
    box(3, y - 3 + step, 2, 3, kInk);
    c.ellipse(x, y - 6, 8, 5, kInk);
    c.ellipse(x, y - 6, 7, 4, 0xff8a5a34);
    c.hline(faceLeft ? x - 3 : x - 4, faceLeft ? x + 4 : x + 3, y - 9, 0xffb07a4c);
    const int hx = x + 8 * s;
    const int hy = y - 8 + (pose == 1 ? static_cast<int>(std::lround(std::sin(18 * t))) : 0);
    c.ellipse(hx, hy, 4, 4, kInk);
    c.ellipse(hx, hy, 3, 3, 0xff8a5a34);
    c.pset(hx - 2 * s, hy - 4, kInk);      // ear
    c.pset(hx + s, hy - 1, kInk);          // eye
    c.pset(hx + 4 * s, hy, kInk);          // nose
    c.pset(hx + 3 * s, hy + 2, 0xfff08a3c);  // teeth
    c.pset(hx + 2 * s, hy + 2, 0xfff08a3c);
}

// The beaver's part of the frame in the forest rooms: the live test, a
// scene when a tree vanished while the player looked, its gnawing sounds,
// and the news of trees taken while away.
void beaverTick(const RoomFrame& f, RoomServices& s, Forest& forest, double dt) {
    core::Game& game = f.game;
    // Outside the forest the memory is cleared and beaverRoom takes the current room. On the first
    // forest frame the rooms then differ, so trees taken while away come out as news rather than
    // as a scene.
    if (!forestRoom(game.here)) {
        forest.grownTrees.clear();
        forest.beaverRoom = game.here;
        forest.beaverRunning = false;
        return;
    }
    liveBeaverTest(f, forest);
    // startBeaver works from grownTrees of the previous frame, so it runs before they are
    // refreshed. It finds a tree that was grown then and is empty now, and it zeroes beaverTaken
    // so the news below stays quiet.
    if (game.beaverTaken > 0 && forest.beaverRoom == game.here && !forest.beaverRunning) startBeaver(f, s, forest);
    rememberGrownTrees(f, forest);
    forest.beaverRoom = game.here;
    if (forest.beaverRunning) beaverSounds(s, forest, dt);
    if (game.beaverTaken <= 0) return;
    const int n = game.beaverTaken;
    if (n == 1) f.app.say(i18n::T("forest.beaver1"), 4.5);
    else f.app.say(fmt(i18n::T("forest.beaverN"), n), 4.5);
    s.sfx(Sfx::BadNews);
    logline("INFO", fmt("beaver took %d tree(s) while away", n));
    game.beaverTaken = 0;
    s.storeGame();
}

void liveBeaverTest(const RoomFrame& f, Forest& forest) {
    core::Game& game = f.game;
    // Runs once, only when liveBeaver is set and more than 2 s of frame time have passed.
    if (forest.beaverTestDone || f.t <= 2 || !forest.liveBeaver) return;
    std::vector<core::Placed>* shown = shownPieces(game);
    if (!shown) return;
    for (core::Placed& p : *shown) {
        if (p.id != "tree_spot" || !core::treeGrown(p)) continue;
        forest.beaverTestDone = true;
        // Leaves the spot in the state startBeaver looks for: state 2, no text, no progress.
        p.text.clear();
        p.state = 2;
        p.time2 = 0;
        p.progress = p.goal = 0;
        game.beaverTaken += 1;
        return;
    }
}

void startBeaver(const RoomFrame& f, RoomServices& s, Forest& forest) {
    core::Game& game = f.game;
    const std::vector<core::Placed>& pieces = game.room();
    for (const auto& [index, wood] : forest.grownTrees) {
        // Remembered indices are checked against the room's current piece count. Only the first
        // matching tree starts a scene.
        if (index >= pieces.size()) continue;
        const core::Placed& p = pieces[index];
        if (p.id != "tree_spot" || p.state != 2 || !p.text.empty()) continue;
        forest.beaverRunning = true;
        forest.beaverX = p.x;
        forest.beaverY = p.y;
        forest.beaverWood = wood;
        forest.beaverTime = 0;
        // Starts 24 px past the visible left edge, so the beaver walks in from off screen.
        forest.beaverStartX = -24 - forest.leftX;
        logline("INFO", "beaver fells a tree while the player watches");
        game.beaverTaken = 0;
        s.storeGame();
        return;
    }
}

void rememberGrownTrees(const RoomFrame& f, Forest& forest) {
    const core::Game& game = f.game;
    forest.grownTrees.clear();
    const std::vector<core::Placed>& pieces = game.room();
    const core::WoodDef* table = core::woodTable(nullptr);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const core::Placed& p = pieces[i];
        if (p.id != "tree_spot" || !core::treeGrown(p)) continue;
        const core::WoodDef* row = core::findWood(p.text);
        // The wood kind is the row's index in the wood table; an unknown wood counts as kind 0.
        forest.grownTrees.emplace_back(i, row ? static_cast<int>(row - table) : 0);
    }
}

// Chips fly while it gnaws, and the trunk thuds once as it lands.
void beaverSounds(RoomServices& s, Forest& forest, double dt) {
    const double prev = forest.beaverTime;
    forest.beaverTime += dt;
    const double s0 = std::max((forest.beaverX - 12 - forest.beaverStartX) / 55.0, 0.5);
    // s0 equals W in drawBeaver. Chips fly every 0.25 s during the gnawing (fmod below dt fires
    // once per period), and never in the first second.
    if (forest.beaverTime > 1 && forest.beaverTime >= s0 && forest.beaverTime <= s0 + 3.2 && std::fmod(forest.beaverTime, 0.25) < dt) {
        s.burst(PartKind::Splinter, 2, forest.beaverX - 4, forest.beaverY - 6, 8, 18);
        s.sfx(Sfx::Tick, 1.8);
    }
    // The thud sounds 0.81 s into the 0.9 s fall.
    const double landed = s0 + 3.2 + 0.9 * 0.9;
    if (prev <= landed && forest.beaverTime > landed) s.sfx(Sfx::Bump, 0.6);
}

void updateFelling(const RoomFrame& f, RoomServices& s, Forest& forest, PetWalk& walk, Particles& fx, double dt) {
    if (!forest.fellActive) return;
    static constexpr double kStrikes[5] = {0.35, 0.8, 1.25, 1.75, 2.2};
    const double prev = forest.fellTime;
    forest.fellTime += dt;
    for (double strike : kStrikes) {
        if (!crossed(prev, forest.fellTime, strike)) continue;
        s.sfx(Sfx::Click, 0.55);
        // The first three strikes (before 1.35) throw chips on the fall side, and the last two on
        // the other side.
        const double x0 = forest.fellX + 4 * (strike < 1.35 ? forest.fellDir : -forest.fellDir);
        const double y0 = forest.fellY - 6;
        for (int i = 0; i < 3; ++i) {
            const auto [g, h] = particleDice(i, f.t);
            addParticle(fx, {x0 + 8 * (g - 0.5), y0 + 6 * (h - 0.5), 30 * (g - 0.5), -6 - 20 * h, 1.2 + h,
                                 1.2 + h, PartKind::Crumb});
        }
    }
    if (crossed(prev, forest.fellTime, 2.35)) s.sfx(Sfx::Tick, 0.5);
    // At 3.15 the tilt reaches 88 degrees. Up to five log icons fly, but the message names the
    // full count.
    if (crossed(prev, forest.fellTime, 3.15)) {
        s.sfx(Sfx::Bump, 0.4);
        s.burst(PartKind::Puff, 8, forest.fellX + 30 * forest.fellDir, forest.fellY - 4, 34, 8);
        for (int i = 0; i < std::min(forest.fellLogs, 5); ++i)
            fx.flyIcons.push_back({gfx::itemIcon(forest.fellLog), static_cast<double>(forest.fellX + (9 * i + 12) * forest.fellDir),
                                static_cast<double>(forest.fellY - 14), 1.2});
        const std::string logName = i18n::T(("item." + forest.fellLog).c_str());
        f.app.say(fmt(i18n::T("forest.felled"), forest.fellLogs, logName.c_str()), 2.2);
        s.sfx(Sfx::Pickup, 1, 0.15);
    }
    if (forest.fellTime >= 3.9) forest.fellActive = false;
    const core::Game& game = f.game;
    const core::Pet& pet = f.pet;
    // Until the fall lands, a pet past Child stage stands still 14 px on the side away from the
    // fall, facing the trunk.
    if (forest.fellByPet && forest.fellTime < 3.15 && game.here == game.petRoom && !pet.asleep && pet.stage > core::Stage::Child) {
        walk.facingLeft = forest.fellDir < 0;
        walk.walking = false;
        walk.petX = walk.targetX = forest.fellX - 14 * forest.fellDir;
    }
}

}  // namespace app
