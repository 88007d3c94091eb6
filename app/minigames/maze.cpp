// Maze: a runner crosses hedge mazes of 13 x 7 cells to the carrot for
// 75 s; it glides along corridors, follows keys, a press's direction or a
// path to a clicked cell of at most three straight runs.
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/minigames/minigames.h"
#include "app/screens.h"
#include "app/ui.h"
#include "gfx/canvas.h"
#include "gfx/icons.h"
#include "gfx/sprites.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "sound/sound.h"
#include "store/store.h"

namespace app {

namespace {

using sound::Sfx;

using ui::kInk;
// Directions 0–3 are right, down, left and up. (d + 2) % 4 is the opposite way.
constexpr int kDx[4] = {1, 0, -1, 0};
constexpr int kDy[4] = {0, 1, 0, -1};
constexpr double kPlayTime = 75;
// The runner moves one cell per 0.07 s, about 14 cells a second.
constexpr double kStepTime = 0.07;
// A clicked destination is accepted only if its path needs at most three straight runs.
constexpr int kMaxRuns = 3;
constexpr int kExitC = core::kMazeCols - 1;
constexpr int kExitR = core::kMazeRows - 1;

// Cells are 18 px apart. The centre of cell 0 is at 52, and readPointer's floor((x - 43) / 18)
// inverts this, so x = 52 gives 0.
int centreX(int c) { return 52 + 18 * c; }
int centreY(int r) { return 33 + 18 * r; }

// The keys of the directions right, down, left, up and their held slots.
constexpr Key kKeys[4] = {Key::Right, Key::Down, Key::Left, Key::Up};
// This gives the app.held slot for each direction in kKeys order, so right reads held[1] and up
// reads held[2].
constexpr int kHeld[4] = {1, 3, 0, 2};

class Maze : public Screen {
public:
    Maze();
    void update(App& app, double dt) override;
    void draw(App& app, gfx::Canvas& c) override;
    const char* name() const override { return "maze"; }

private:
    core::Pcg32 rng;
    // drawHedges reads bit 1 as a wall on the cell's right side and bit 2 as a wall below it. The
    // index is row * kMazeCols + column.
    uint8_t cells[core::kMazeCells] = {};
    int px = 0, py = 0;
    // -1 means standing still.
    int dir = -1;
    int solved = 0;
    int steps = 0;
    // A queued turn from a key or a press direction. It is taken at the first step where that way
    // is open.
    int wantDir = -1;
    int targetX = -1, targetY = -1;
    // Directions from the runner to the clicked cell, consumed from the front one per step.
    std::vector<int> path;
    double t = 0;
    double endTimer = 0;
    // Set to 0.9 s on reaching the carrot. update ignores input while it is above 0.3, so there is
    // a 0.6 s pause.
    double goalTimer = 0;
    double stepTimer = 0;
    // Marks a rejected click target with a red cross for 0.6 s.
    double deniedTimer = 0;
    int deniedX = -1, deniedY = -1;
    bool finished = false;

    bool open(int d) const { return core::mazeOpen(cells, px, py, d); }
    void newMaze();
    void readKeys(const App& app);
    void readPointer(const App& app);
    void setGoal(int c, int r, bool pressedNow);
    void walk(const App& app, double dt);
    void step();
    void reachGoal();
    void glide();
    void finish(App& app);
    void drawHedges(gfx::Canvas& c) const;
    void drawMarks(gfx::Canvas& c) const;
    void drawRunner(gfx::Canvas& c) const;
};

Maze::Maze() : rng(gameRng()) {
    path.reserve(core::kMazeCells);
    newMaze();
}

// Each new maze starts the runner back in the top-left cell.
void Maze::newMaze() {
    core::carveMaze(cells, rng);
    px = py = 0;
}

// Any key hit or held cancels a clicked path. When several match, the last direction in order
// wins.
void Maze::readKeys(const App& app) {
    for (int d = 0; d < 4; ++d)
        if (app.hit(kKeys[d]) || app.held[kHeld[d]]) {
            wantDir = d;
            path.clear();
        }
}

// A path of more than kMaxRuns runs is discarded and its cell shown as denied. The denied sound
// plays only on a fresh press, so dragging across far cells stays quiet.
void Maze::setGoal(int c, int r, bool pressedNow) {
    wantDir = -1;
    targetX = c;
    targetY = r;
    path = core::mazePath(cells, px, py, c, r);
    if (core::mazeRuns(path) <= kMaxRuns) {
        deniedX = deniedY = -1;
        return;
    }
    path.clear();
    targetX = targetY = -1;
    deniedX = c;
    deniedY = r;
    deniedTimer = 0.6;
    if (pressedNow) playSfx(Sfx::Denied, 1, 0);
}

void Maze::readPointer(const App& app) {
    // Nothing happens without a press, hold or click, or while mouseX is negative.
    if (!(app.pressed || app.down || app.clicked) || app.mouseX < 0) return;
    const int c = static_cast<int>(std::floor((app.mouseX - 43) / 18.0));
    const int r = static_cast<int>(std::floor((app.mouseY - 24) / 18.0));
    if (c >= 0 && c < core::kMazeCols && r >= 0 && r < core::kMazeRows) {
        const bool isTarget = c == targetX && r == targetY;
        const bool isDenied = c == deniedX && r == deniedY;
        // A held pointer re-aims only when it moves onto a new cell, so the path is not recomputed
        // every frame. A fresh press always re-aims.
        if ((!isTarget && !isDenied) || app.pressed) setGoal(c, r, app.pressed);
        return;
    }
    if (!app.pressed) return;
    // Outside the grid a press steers by its larger axis from the runner. For example, dx 40 and
    // dy -10 gives right.
    const int dx = app.mouseX - centreX(px), dy = app.mouseY - centreY(py);
    if (std::abs(dx) >= std::abs(dy))
        wantDir = dx > 0 ? 0 : 2;
    else
        wantDir = dy > 0 ? 1 : 3;
    path.clear();
    targetX = targetY = -1;
}

void Maze::step() {
    px += kDx[dir];
    py += kDy[dir];
    stepTimer = kStepTime;
    // The tick sounds on every second step.
    if (++steps % 2 == 0) playSfx(Sfx::Tick, 1.4, 0);
}

void Maze::reachGoal() {
    ++solved;
    dir = -1;
    goalTimer = 0.9;
    wantDir = -1;
    targetX = targetY = -1;
    path.clear();
    playSfx(Sfx::Goal, 1, 0);
    playSfx(Sfx::Coin, 1.2, 0.1);
    // The runner's motion and goal state are cleared before the next maze is carved, so nothing
    // carries over.
    newMaze();
}

// Straight corridors carry the runner on; bends, forks and dead ends stop
// it unless a wished way is open there.
void Maze::glide() {
    // Open ways are counted without the way back. In a corridor the only other way is the current
    // one.
    int ways = 0;
    for (int d = 0; d < 4; ++d)
        if (d != (dir + 2) % 4 && open(d)) ++ways;
    if (ways == 1 && open(dir)) return;
    // If the wished way is open, dir stays set and walk turns into wantDir on the next step.
    if (wantDir >= 0 && open(wantDir)) return;
    dir = -1;
}

void Maze::walk(const App& app, double dt) {
    stepTimer -= dt;
    if (stepTimer > 0) return;
    // A clicked path takes over from keys. When it runs out, the target is cleared and the runner
    // stops.
    if (!path.empty()) {
        dir = path.front();
        path.erase(path.begin());
    } else {
        if (targetX >= 0) {
            targetX = targetY = -1;
            dir = -1;
        }
        if (wantDir >= 0 && open(wantDir)) {
            dir = wantDir;
            const bool held = app.held[0] || app.held[1] || app.held[2] || app.held[3];
            // A tapped direction is used once. A held key keeps it queued.
            if (!held) wantDir = -1;
        }
        if (dir < 0 || !open(dir)) {
            dir = -1;
            // Zeroing the timer lets the next input move the runner on the very next frame.
            stepTimer = 0;
            return;
        }
    }
    step();
    if (px == kExitC && py == kExitR) {
        reachGoal();
        return;
    }
    // Gliding rules apply only off a path, since a path already sets every turn.
    if (path.empty()) glide();
}

void Maze::finish(App& app) {
    if (finished) return;
    finished = true;
    showResult(app, core::mazeReward(solved));
}

void Maze::update(App& app, double dt) {
    if (closedByBack(app)) return;
    t += dt;
    deniedTimer = std::max(0.0, deniedTimer - dt);
    goalTimer = std::max(0.0, goalTimer - dt);
    if (t < 1.6) return;
    if (t - 1.6 >= kPlayTime) {
        endTimer += dt;
        if (endTimer > 1.0) finish(app);
        return;
    }
    if (goalTimer > 0.3) return;
    // Keys are read before the pointer, so a pointer action in the same frame wins.
    readKeys(app);
    readPointer(app);
    walk(app, dt);
}

// ---- Drawing ----------------------------------------------------------------------

void Maze::drawHedges(gfx::Canvas& c) const {
    constexpr uint32_t hedge = 0xff3e7e40;
    for (int r = 0; r < core::kMazeRows; ++r)
        for (int col = 0; col < core::kMazeCols; ++col) {
            const int x = 41 + 18 * col, y = 22 + 18 * r;
            const uint8_t cell = cells[r * core::kMazeCols + col];
            // Each cell draws its own right and bottom hedges. The outer right column and bottom
            // row are always walled, and the first column and row add the left and top borders.
            if (col == kExitC || (cell & 1)) c.fill(x + 18, y, 4, 22, hedge);
            if (r == kExitR || (cell & 2)) c.fill(x, y + 18, 22, 4, hedge);
            if (col == 0) c.fill(41, y, 4, 22, hedge);
            if (r == 0) c.fill(x, 22, 22, 4, hedge);
        }
    for (int i = 0; i <= core::kMazeCols; ++i)
        for (int j = 0; j <= core::kMazeRows; ++j) c.fill(41 + 18 * i, 22 + 18 * j, 4, 4, 0xff2f6e3a);
}

void Maze::drawMarks(gfx::Canvas& c) const {
    // The target mark is hidden once the runner stands on the target cell.
    if (targetX >= 0 && (targetX != px || targetY != py)) {
        const int x = centreX(targetX), y = centreY(targetY);
        for (int i = -2; i <= 2; ++i) {
            c.pset(x + i, y + i, 0xffb89858);
            c.pset(x + i, y - i, 0xffb89858);
        }
    }
    if (deniedTimer <= 0) return;
    const int x = centreX(deniedX), y = centreY(deniedY);
    for (int i = -4; i <= 4; ++i) {
        // Each thick dark cross is drawn first, then a thin red one on top, giving an outline.
        c.fill(x + i - 1, y + i - 1, 3, 3, kInk);
        c.fill(x + i - 1, y - i - 1, 3, 3, kInk);
    }
    for (int i = -4; i <= 4; ++i) {
        c.pset(x + i, y + i, 0xffd8433c);
        c.pset(x + i, y - i, 0xffd8433c);
    }
}

void Maze::drawRunner(gfx::Canvas& c) const {
    const int cx = centreX(px), cy = centreY(py);
    c.ellipse(cx, cy, 5, 5, kInk);
    c.ellipse(cx, cy, 4, 4, 0xfff7e3c4);
    c.pset(cx - 2, cy - 1, kInk);
    c.pset(cx + 2, cy - 1, kInk);
    c.pset(cx, cy + 1, 0xfff4a6b8);
}

void Maze::draw(App& app, gfx::Canvas& c) {
    c.fill(0, 0, 320, 180, 0xff8cc870);
    for (int k = 0; k < 60; ++k) c.pset((41 * k) % 320, (29 * k) % 160 + 16, 0xff3e8a48);
    c.freezeSides(true);
    // The maze floor is 238 × 130 px, which is 13 × 7 cells of 18 px plus one 4 px hedge.
    c.fill(41, 22, 238, 130, 0xffe8d8a8);
    drawHedges(c);
    gfx::blit(c, gfx::icon(gfx::Icon::Carrot), 262, 134);
    drawMarks(c);
    drawRunner(c);
    // The timer shows 75 during the countdown, then the whole seconds left, rounded up and never
    // below 0.
    const int left = t < 1.6 ? 75 : std::max(0, static_cast<int>(std::ceil(kPlayTime - (t - 1.6))));
    hud(c, fmt(i18n::T("game.mazes"), solved), fmt(i18n::T("game.time"), left));
    if (petJoinsGame()) {
        gfx::TuftletPose pose =
            gamePose(store::game(), app.t, goalTimer > 0 ? gfx::Mood::Happy : gfx::Mood::Neutral);
        // The pet hops through half a sine wave while goalTimer runs down from 0.9.
        if (goalTimer > 0) pose.hop = 0.8 * std::sin(goalTimer / 0.9 * 3.14159);
        gfx::drawTuftlet(c, 300, 172, pose);
    }
    if (!countdown(c, t) && t < 6) gfx::textCentered(c, 160, 166, i18n::T("game.controls_maze"), kInk);
}

}  // namespace

ScreenPtr makeMaze() { return std::make_unique<Maze>(); }

}  // namespace app
