// Slide puzzle: eight pieces of a picture of the pet in a meadow and one
// gap on a 3 x 3 board, to be slid back into place within 120 s.
#include <algorithm>
#include <cmath>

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
// Runs a timed 3 x 3 sliding puzzle: board maps each cell to the piece on it, piece 8 being the
// gap, and update turns keys or clicks into swaps with the gap cell after a 1.6 s countdown. The
// picture is painted on the first draw, because the pet's pose needs App, and each piece is then
// hashed so that pieces that look identical count as interchangeable. From then on sameLook
// compares hashes, which looksSolved, inPlace and spoilSolved rely on; before that it compares
// indices. The game finishes once, after solving or when the 120 s run out, with a reward from the
// solve time or the pieces in place.
constexpr int kGap = 8;
constexpr double kPlayTime = 120;
constexpr double kMoveTime = 0.1;
constexpr uint64_t kLookSeed = 0x14650fb0739d0383ULL;

// Top-left corner of a cell's 40 x 40 square; cell 4 is at (140, 62).
int cellX(int c) { return 100 + 40 * (c % 3); }
int cellY(int c) { return 22 + 40 * (c / 3); }

class Slide : public Screen {
public:
    Slide();
    void update(App& app, double dt) override;
    void draw(App& app, gfx::Canvas& c) override;
    const char* name() const override { return "slide"; }

private:
    core::Pcg32 rng;
    // Cell to piece; kGap marks the empty cell.
    int board[9] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    // Pixel hash for each piece, filled by hashPieces.
    uint64_t looks[9] = {};
    gfx::Canvas picture;
    bool picReady = false;
    bool solved = false;
    bool finished = false;
    double t = 0;
    double endTimer = 0;
    double moveTimer = 0;
    int moves = 0;
    int movedFrom = 0, movedTo = 0;
    // Seconds left at the moment of solving, truncated: 37.8 becomes 37.
    int solvedLeft = 0;

    bool sameLook(int a, int b) const { return picReady ? looks[a] == looks[b] : a == b; }
    bool looksSolved() const;
    int inPlace() const;
    int gapCell() const;
    int choose(const App& app, int g) const;
    void move(int from, int g, double left);
    void finish(App& app);
    void makePicture(App& app);
    void paintScene();
    void paintPet(App& app);
    void hashPieces();
    void spoilSolved();
    void drawCells(App& app, gfx::Canvas& c);
    void drawPet(App& app, gfx::Canvas& c) const;
};

Slide::Slide() : rng(gameRng()) { core::slideShuffle(board, rng); }

bool Slide::looksSolved() const {
    // Solved needs the gap back in cell 8 and every other cell holding a piece that looks like the
    // one that belongs there.
    if (board[kGap] != kGap) return false;
    for (int c = 0; c < kGap; ++c)
        if (!sameLook(board[c], c)) return false;
    return true;
}

int Slide::inPlace() const {
    int n = 0;
    // Counts matches in cells 0 to 7 only, ignoring the gap cell; the count feeds the reward when
    // time runs out.
    for (int c = 0; c < kGap; ++c) n += sameLook(board[c], c);
    return n;
}

int Slide::gapCell() const {
    for (int c = 0; c < 9; ++c)
        if (board[c] == kGap) return c;
    // Fallback if no cell holds the gap.
    return kGap;
}

// A key moves the piece on the side it points away from; a click on a
// piece next to the gap wins over the keys.
int Slide::choose(const App& app, int g) const {
    // A later key overrides an earlier one in the same frame, so Down wins over Up. With the gap
    // in cell 4, Left picks cell 5, whose piece slides left; g % 3 != 2 blocks Left when the gap
    // is in the right column.
    int chosen = -1;
    if (app.hit(Key::Left) && g % 3 != 2) chosen = g + 1;
    if (app.hit(Key::Right) && g % 3 != 0) chosen = g - 1;
    if (app.hit(Key::Up) && g <= 5) chosen = g + 3;
    if (app.hit(Key::Down) && g >= 3) chosen = g - 3;
    // A click counts only on a cell next to the gap as listed by slideNeighbours; a click
    // elsewhere leaves the key choice.
    if (!app.clicked) return chosen;
    int near[4];
    const int n = core::slideNeighbours(g, near);
    for (int i = 0; i < n; ++i)
        if (ui::inside(app, cellX(near[i]), cellY(near[i]), 40, 40)) return near[i];
    return chosen;
}

void Slide::move(int from, int g, double left) {
    // The moved piece and the gap trade cells; movedFrom and movedTo drive the 0.1 s slide in
    // drawCells.
    std::swap(board[from], board[g]);
    ++moves;
    movedFrom = from;
    movedTo = g;
    moveTimer = kMoveTime;
    playSfx(Sfx::Tick, 1.1, 0);
    // Only a move can solve the board, so the win is checked here and the seconds left are frozen.
    if (!looksSolved()) return;
    solved = true;
    solvedLeft = static_cast<int>(left);
    playSfx(Sfx::Win, 1, 0);
}

void Slide::finish(App& app) {
    if (finished) return;
    finished = true;
    showResult(app, core::slideReward(solved, solvedLeft, inPlace()));
}

void Slide::update(App& app, double dt) {
    if (closedByBack(app)) return;
    // The slide animation timer also runs during the countdown and after the end.
    moveTimer = std::max(0.0, moveTimer - dt);
    t += dt;
    if (t < 1.6) return;
    // left counts down from 120 once the 1.6 s countdown is over.
    const double left = kPlayTime - (t - 1.6);
    if (solved || left <= 0) {
        endTimer += dt;
        // Holds the end for 1.8 s after a solve or 1.0 s after a timeout before showing the
        // result.
        if (endTimer > (solved ? 1.8 : 1.0)) finish(app);
        return;
    }
    const int g = gapCell();
    const int from = choose(app, g);
    if (from >= 0) move(from, g, left);
}

// ---- The picture ----------------------------------------------------------------

void Slide::paintScene() {
    picture.clear(0);
    // Sky gradient: red rises from 140 on the top row to 179 on row 119 and green from 200 to 219,
    // while blue stays fixed.
    for (int y = 0; y < 120; ++y)
        picture.hline(0, 119, y,
                      0xff000000u + (static_cast<uint32_t>(140 + y / 3) << 16) +
                          (static_cast<uint32_t>(200 + y / 6) << 8) + 0xf8u);
    picture.ellipse(96, 20, 11, 11, 0xfff7d154);
    picture.ellipse(96, 20, 8, 8, 0xfffff0a0);
    picture.ellipse(20, 26, 14, 5, 0xfffff7e8);
    picture.ellipse(32, 23, 9, 5, 0xfffff7e8);
    picture.ellipse(30, 120, 50, 34, 0xff7cc064);
    picture.ellipse(100, 125, 50, 38, 0xff8cc870);
    // Nine flowers 13 px apart; (7 * k) % 14 alternates stem tops between rows 100 and 107, and
    // the head colour cycles every three flowers.
    for (int k = 0; k <= 8; ++k) {
        const int x = 8 + 13 * k;
        const int y0 = 100 + (7 * k) % 14;
        picture.vline(x, y0, y0 + 6, 0xff3e8a48);
        const uint32_t head = k % 3 == 0 ? 0xffd8433c : (k % 3 == 1 ? 0xfff7d154 : 0xfff4a6b8);
        picture.ellipse(x, y0, 2, 2, head);
    }
}

// The pet drawn at adult size, then doubled into the picture.
void Slide::paintPet(App& app) {
    // Copies the 60 x 60 scratch area at twice the size, filling the 120 x 120 picture; pixels
    // with zero alpha are skipped so the scene shows through.
    gfx::Canvas& small = gfx::scratchCanvas();
    gfx::TuftletPose pose = gamePose(store::game(), app.t, gfx::Mood::Happy);
    pose.stage = 4;
    gfx::drawTuftlet(small, 30, 56, pose);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) {
            const uint32_t p = small.get(x, y);
            if (p >> 24) picture.fill(2 * x, 2 * y, 2, 2, p);
        }
}

void Slide::hashPieces() {
    for (int p = 0; p < 9; ++p) {
        // FNV-style hash over the 40 x 40 block of piece p: each pixel is XORed in, then the hash
        // is multiplied by the prime, so pieces with identical pixels get equal hashes.
        uint64_t h = kLookSeed;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                h ^= picture.get(40 * (p % 3) + x, 40 * (p / 3) + y);
                h *= core::kFnvPrime;
            }
        looks[p] = h;
    }
}

// Pieces that look alike may make a shuffled board look solved; such a
// board is spoiled by a swap, which keeps it solvable.
void Slide::spoilSolved() {
    // The loop stops as soon as the board no longer looks solved; one swap of two pieces that look
    // different already breaks the match at cell j, and if board[j] looks like every later piece,
    // j moves on.
    for (int j = 0; looksSolved() && j < 7; ++j)
        for (int m = j + 1; m <= 7; ++m)
            if (!sameLook(board[m], board[j])) {
                std::swap(board[m], board[j]);
                break;
            }
}

void Slide::makePicture(App& app) {
    // Order matters: the pet and the carrot must be on the picture before hashing, and picReady
    // must be set before spoilSolved so that sameLook compares hashes.
    paintScene();
    paintPet(app);
    gfx::blit(picture, gfx::icon(gfx::Icon::Carrot), 96, 96);
    hashPieces();
    picReady = true;
    spoilSolved();
}

// ---- Drawing ----------------------------------------------------------------------

void Slide::drawCells(App& app, gfx::Canvas& c) {
    for (int cell = 0; cell < 9; ++cell) {
        const int p = board[cell];
        // The gap stays empty until the board is solved; then piece 8 fills it to complete the
        // picture.
        if (p == kGap && !solved) continue;
        int x = cellX(cell), y = cellY(cell);
        // The last moved piece starts offset back toward its old cell and reaches its new one as
        // moveTimer falls to 0: a move from cell 5 into cell 4 starts 40 px to the right.
        if (moveTimer > 0 && cell == movedTo) {
            x += static_cast<int>((movedFrom % 3 - movedTo % 3) * 40 * moveTimer / kMoveTime);
            y += static_cast<int>((movedFrom / 3 - movedTo / 3) * 40 * moveTimer / kMoveTime);
        }
        const int sx = 40 * (p % 3), sy = 40 * (p / 3);
        for (int j = 0; j < 40; ++j)
            for (int i = 0; i < 40; ++i) c.pset(x + i, y + j, picture.get(sx + i, sy + j));
        if (solved) continue;
        // Frames, the hover highlight and the piece numbers 1 to 9 are dropped once the board is
        // solved.
        c.frame(x, y, 40, 40, 0xa02b1d33);
        if (ui::inside(app, x, y, 40, 40)) c.frame(x + 1, y + 1, 38, 38, 0xfff7d154);
        gfx::textShadow(c, x + 3, y + 2, std::to_string(p + 1), 0xfffff7e8, kInk, 1);
    }
}

void Slide::drawPet(App& app, gfx::Canvas& c) const {
    if (!petJoinsGame()) return;
    gfx::TuftletPose pose = gamePose(store::game(), app.t, solved ? gfx::Mood::Happy : gfx::Mood::Neutral);
    if (solved) pose.hop = 0.5 * std::fabs(std::sin(8 * app.t));
    gfx::drawTuftlet(c, 40, 160, pose);
}

void Slide::draw(App& app, gfx::Canvas& c) {
    ui::backdrop(c, app.t);
    c.freezeSides(true);
    if (!picReady) makePicture(app);
    c.fill(97, 19, 126, 126, kInk);
    c.fill(98, 20, 124, 124, 0xff9a5d3a);
    c.fill(100, 22, 120, 120, 0xff4a3428);
    drawCells(app, c);
    // Preview that samples every third pixel of the 120 x 120 picture into a 40 x 40 thumbnail.
    for (int j = 0; j < 40; ++j)
        for (int i = 0; i < 40; ++i) c.pset(250 + i, 28 + j, picture.get(3 * i, 3 * j));
    c.frame(249, 27, 42, 42, kInk);
    const double left = kPlayTime - (t - 1.6);
    // Shows 120 during the countdown, the frozen solve time once solved, and otherwise left
    // rounded up and kept at 0 or more.
    const int shown = t < 1.6 ? 120 : (solved ? solvedLeft : std::max(0, static_cast<int>(std::ceil(left))));
    hud(c, fmt(i18n::T("game.moves"), moves), fmt(i18n::T("game.time"), shown));
    drawPet(app, c);
    if (solved)
        shadowCentred(c, 160, 160, i18n::T("game.right"), 0xfff7d154);
    else if (!countdown(c, t) && t < 6)
        gfx::textCentered(c, 160, 162, i18n::T("game.controls_slide"), 0xff63392a);
}

}  // namespace

ScreenPtr makeSlide() { return std::make_unique<Slide>(); }

}  // namespace app
