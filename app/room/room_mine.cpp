// The mine vault's working scene: the rubble heap, the dig upkeep of every
// frame, the moles with their fire, sign, wish board and time-left box, and
// the tap that feeds a mole.
#include "app/room/room_mine.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/app.h"
#include "app/room/room_activity.h"
#include "app/room/room_frame.h"
#include "app/room/room_hand.h"
#include "app/room/room_hash.h"
#include "app/room/room_lookups.h"
#include "app/room/room_particles.h"
#include "app/room/room_services.h"
#include "app/room/room_signs.h"
#include "app/room/room_taps.h"
#include "app/room/room_visit.h"
#include "app/room/room_walk.h"
#include "app/ui.h"
#include "core/game.h"
#include "core/house.h"
#include "core/items.h"
#include "core/mine.h"
#include "core/pet.h"
#include "gfx/animals.h"
#include "gfx/canvas.h"
#include "gfx/icons.h"
#include "gfx/pet.h"
#include "gfx/sprites.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "sound/sound.h"

namespace app {

namespace {

using sound::Sfx;

// unitsFor digs the whole heap over this many days, in proportion: 7 days gives half.
constexpr int kDigDays = 14;
// Column heights are measured upward from this ground row.
constexpr int kFloor = 153;
constexpr uint32_t kPurple = 0xff6a4596;

// The full heap has column 0 at 139, then 138, 136 and on, falling 2 per column. Column k covers x
// from 3k to 3k + 2.
void buildFullHeap(MineHeap& h) {
    h.cols.assign(MineHeap::kCols, 0);
    h.cols[0] = 139;
    for (int i = 1; i < MineHeap::kCols; ++i) h.cols[static_cast<size_t>(i)] = 140 - 2 * i;
    h.removed = 0;
    h.grains.clear();
}

// Returns -1 once no column has height left.
int rightmostColumn(const MineHeap& h) {
    for (int j = static_cast<int>(h.cols.size()) - 1; j >= 0; --j)
        if (h.cols[static_cast<size_t>(j)] > 0) return j;
    return -1;
}

// Whole days plus today's fraction, divided by kDigDays and clamped to 0..1, scale the total and
// are rounded.
int64_t unitsFor(double days, int64_t total = MineHeap::kTotal) {
    return std::llround(static_cast<double>(total) * std::clamp(days / kDigDays, 0.0, 1.0));
}

// The slope behind a dug column slumps forward until no step is 3 px or more.
void settle(MineHeap& h, int j, bool record) {
    for (bool moved = true; moved;) {
        moved = false;
        for (int k = j; k >= 1; --k) {
            int& back = h.cols[static_cast<size_t>(k - 1)];
            int& front = h.cols[static_cast<size_t>(k)];
            if (back - front < 3) continue;
            --back;
            ++front;
            moved = true;
            if (record && h.grains.size() < 64) h.grains.push_back({3 * k, kFloor - front});
        }
    }
}

// Digs unit by unit from the front, the slope slumping after each.
void digTo(MineHeap& h, int64_t target, bool record) {
    while (h.removed < target) {
        const int j = rightmostColumn(h);
        if (j < 0) break;
        --h.cols[static_cast<size_t>(j)];
        settle(h, j, record);
        ++h.removed;
    }
}

// The front is the first x past the rightmost column, 3j + 3; it is 0 when the heap is gone.
int frontOf(const MineHeap& h) {
    const int j = rightmostColumn(h);
    return j < 0 ? 0 : 3 * j + 3;
}

double frac(double v) { return v - std::floor(v); }

void add(Particles& fx, double x, double y, double vx, double vy, double life, PartKind kind) {
    addParticle(fx, {x, y, vx, vy, life, life, kind});
}

bool inVault(const core::Game& game) { return game.here == "mine_vault"; }

// The front after each count of units dug, 0 to all. A heap dug so far is
// the same however it was dug, so one dig of the whole heap, at first use,
// tells every front; the table never changes after.
const std::vector<int>& frontsByUnits() {
    static const std::vector<int> fronts = [] {
        MineHeap h;
        buildFullHeap(h);
        std::vector<int> out{frontOf(h)};
        for (int64_t units = 1; units <= h.total; ++units) {
            digTo(h, units, false);
            out.push_back(frontOf(h));
        }
        return out;
    }();
    return fronts;
}

}  // namespace

void mineHeapTo(MineHeap& h, int days, double fraction, bool recordGrains) {
    // The heap is built on first use. A target below what is already dug restarts from the full
    // heap. Grains are recorded only when asked and when at most 4000 units remain to dig.
    if (h.cols.empty()) buildFullHeap(h);
    int64_t target = unitsFor(days + std::clamp(fraction, 0.0, 1.0), h.total);
    if (target < h.removed) buildFullHeap(h);  // the clock went back
    target = std::min(target, h.total);
    digTo(h, target, recordGrains && target - h.removed <= 4000);
}

// Returns a fresh heap dug to that time, without grains.
MineHeap mineHeap(int days, double fraction) {
    MineHeap h;
    mineHeapTo(h, days, fraction, false);
    return h;
}

// Reads the front from the table at the unit count for that time.
int mineFront(int days, double fraction) {
    return frontsByUnits()[static_cast<size_t>(unitsFor(days + std::clamp(fraction, 0.0, 1.0)))];
}

int vaultFront(const core::Game& game, int64_t now) {
    // From mine 14 on, the rubble is gone and the front stays at 0.
    return game.mine > 13 ? 0 : mineFront(game.mine, core::mineWorkProgress(game, now));
}

int moleGround(const core::Game& game, int i) {
    i = std::clamp(i, 0, 2);
    // Bit i of moleFed marks a fed mole, which stands kDepth[i] below the usual ground of 146. i
    // is clamped to 0..2.
    return (game.moleFed >> i) & 1 ? 146 + kDepth[i] : 146;
}

namespace {

// Where mole i stands across with the rubble front at `front`.
int moleXAt(const core::Game& game, int front, int i) {
    i = std::clamp(i, 0, 2);
    // Fed moles stand at their digging offset from the front; unfed moles stand at their spot by
    // the fire.
    return front + ((game.moleFed >> i) & 1 ? kAtEarth[i] : kAtFire[i]);
}

}  // namespace

int moleX(const core::Game& game, int64_t now, int i) { return moleXAt(game, vaultFront(game, now), i); }

// Over an hour, hours are rounded up: 3601 s shows 2 h, and 3600 s shows 1 h. Up to 60 s shows 1
// min. In between, minutes are rounded up: 61 s shows 2 min.
std::string digTimeLeft(int64_t left) {
    if (left > 3599) return fmt(i18n::T("auction.dur_h"), static_cast<int>((left + 3599) / 3600));
    if (left <= 60) return fmt(i18n::T("auction.dur_min"), 1);
    return fmt(i18n::T("auction.dur_min"), static_cast<int>((left + 59) / 60));
}

// ---- the wish board ----

namespace {

bool openWish(const core::Game& game, size_t i) {
    // A wish is open while its mole is unfed and it names an item.
    return i < game.moleWish.size() && !((game.moleFed >> i) & 1) && !game.moleWish[i].item.empty();
}

std::string itemName(const std::string& item) { return i18n::T(("item." + item).c_str()); }

}  // namespace

Rect wishBoard(const core::Game& game, int64_t now) {
    // The board is hidden while the moles work, with fewer than three wishes, or when no wish is
    // open. Its width is the widest name (plus the count) plus 26, clamped to 70..150. It is
    // centred on the fire at front + 52 and kept within the screen: a widest of 60 and front 100
    // give w 86 and x 109. Its three rows are 14 px each.
    if (core::molesWorking(game) || game.moleWish.size() < 3) return {};
    int widest = -1;
    for (size_t i = 0; i < game.moleWish.size(); ++i) {
        if (!openWish(game, i)) continue;
        const core::MoleWish& w = game.moleWish[i];
        int a = gfx::textWidth(itemName(w.item));
        if (w.count > 1) a += 6 + gfx::textWidth(std::to_string(w.count));
        widest = std::max(widest, a);
    }
    if (widest < 0) return {};
    const int w = std::clamp(widest + 26, 70, 150);
    const int x = std::clamp(vaultFront(game, now) + 52 - w / 2, 4, 306 - w);
    return {x, 46, w, 48};
}

// ---- every frame ----

namespace {

// The game is saved wherever the player is. The dirt, sound and message come only in the vault,
// saying the vault is free or how many days are left.
void jobEnded(const RoomFrame& f, RoomServices& s, Particles& fx) {
    s.storeGame();
    if (!inVault(f.game)) return;
    s.sfx(Sfx::Rubble, 0.8);
    const double x0 = vaultFront(f.game, f.now) + 2;
    for (int i = 0; i < 10; ++i) {
        const auto [a, b] = particleDice(i, f.t);
        add(fx, x0 + 10 * (a - 0.5), 140 + 6 * (b - 0.5), 30 * (a - 0.5), -14 - 20 * b, 1.2 + b, PartKind::Crumb);
    }
    const std::string text = core::vaultFree(f.game) ? i18n::T("mole.free")
                                                     : fmt(i18n::T("mole.dug"), kDigDays - f.game.mine);
    f.app.say(text, 3.2);
}

void keepVisitorsOffRubble(Visit& visit, PartnerHome& partner, int front) {
    // Visitor and partner, and their targets, stay at least 10 px past the rubble front.
    const double edge = front + 10;
    visit.x = std::max(visit.x, edge);
    visit.targetX = std::max(visit.targetX, edge);
    // A partner not shown (x -1) stays unshown.
    if (partner.x >= 0) partner.x = std::max(partner.x, edge);
    partner.targetX = std::max(partner.targetX, edge);
}

// While the moles dig, now and then a crumb or a clod flies off the heap.
void flyingDirt(Particles& fx, const MineHeap& heap, double t, int front) {
    // The gate hash changes every 1/60 s and lets about half of the frames through. g puts the
    // particle 0..59 px behind the front, on top of that column. Three in ten are clods.
    if (lifeHash(static_cast<int>(60 * t)) >= 0.5) return;
    const int g = static_cast<int>(60 * lifeHash(static_cast<int>(97 * t) + 11));
    const int x = front - g;
    const int col = x < -2 ? 0 : std::clamp(x / 3, 0, MineHeap::kCols - 1);
    const int top = kFloor - heap.cols[static_cast<size_t>(col)];
    const PartKind kind = lifeHash(static_cast<int>(31 * t)) < 0.3 ? PartKind::Clod : PartKind::Crumb;
    add(fx, x, top, 10 + 0.3 * g, -2, 1.1, kind);
}

}  // namespace

void mineTickUi(const RoomFrame& f, RoomServices& s, MoleScene& moles, Visit& visit, PartnerHome& partner,
                Particles& fx) {
    core::Game& game = f.game;
    // The game is ticked before the heap, so a job that ends this frame is dug to its new state.
    if (core::mineTick(game, f.now)) jobEnded(f, s, fx);
    if (core::vaultFree(game)) return;
    const bool here = inVault(game);
    MineHeap& heap = moles.heap;
    // The room's first dig brings the heap to the state in silence: nothing
    // slides for what was dug while no one looked.
    mineHeapTo(heap, game.mine, core::mineWorkProgress(game, f.now), here && !heap.cols.empty());
    // Away from the vault the heap is still kept up to date, but its grains are dropped.
    if (!here) {
        heap.grains.clear();
        return;
    }
    const int front = vaultFront(game, f.now);
    keepVisitorsOffRubble(visit, partner, front);
    // Each grain from the slumping slope becomes a crumb drifting forward. Grains are cleared
    // every frame, so none is shown twice.
    for (const auto& [x, y] : heap.grains) add(fx, x, y, 6, -4, 0.9, PartKind::Crumb);
    if (core::molesWorking(game)) flyingDirt(fx, heap, f.t, front);
    heap.grains.clear();
}

// ---- feeding ----

void tapMole(const RoomFrame& f, RoomServices& s, Particles& fx, int i) {
    core::Game& game = f.game;
    const int64_t day = core::mineDay(f.now, f.tz);
    // The day's wishes are rolled first. The wish is copied before feeding, so the refusal names
    // the item and count as they stood at the tap.
    core::moleRoll(game, day);
    core::MoleWish wish;
    if (i >= 0 && static_cast<size_t>(i) < game.moleWish.size()) wish = game.moleWish[static_cast<size_t>(i)];
    const int rc = core::feedMole(game, i, day, f.now);
    // Codes 0 and 1 are answered with hearts, thanks and a save. Code 4 tells the mole is waiting,
    // code 3 gives the work time left, and code 5 is refused with the wanted item. Other codes
    // make no answer.
    if (rc == 0 || rc == 1) {
        s.sfx(Sfx::Munch);
        const int x = moleX(game, f.now, i);
        const int y = moleGround(game, i) - 18;
        for (int k = 0; k < 3; ++k) {
            const auto [a, b] = particleDice(k, f.t);
            add(fx, x + 10 * (a - 0.5), y + 6 * (b - 0.5), 30 * (a - 0.5), -10 - 20 * b, 1.2 + b, PartKind::Heart);
        }
        f.app.say(i18n::T("mole.thanks"), 2.6);
        s.storeGame();
    } else if (rc == 4) {
        f.app.say(i18n::T("mole.waiting"), 2.6);
    } else if (rc == 3) {
        f.app.say(fmt(i18n::T("mole.working"), digTimeLeft(core::mineWorkLeft(game, f.now)).c_str()), 2.6);
    } else if (rc == 5) {
        s.sfx(Sfx::Denied);
        f.app.say(fmt(i18n::T("mole.wants"), itemName(wish.item).c_str(), wish.count), 3.2);
    }
}

bool tapMoleScene(const RoomFrame& f, RoomServices& s, Particles& fx) {
    const core::Game& game = f.game;
    if (!inVault(game) || core::vaultFree(game)) return false;
    int which = -1;
    // A hit box 21 by 34 covers each mole above its ground, and the first hit wins. Failing that,
    // each 14 px board row stands for its mole.
    for (int i = 0; i < 3 && which < 0; ++i)
        if (ui::inside(f.app, moleX(game, f.now, i) - 10, moleGround(game, i) - 30, 21, 34)) which = i;
    const Rect b = wishBoard(game, f.now);
    for (int i = 0; i < 3 && which < 0 && b.w > 0; ++i)
        if (ui::inside(f.app, b.x, b.y + 3 + 14 * i, b.w, 14)) which = i;
    if (which < 0) return false;
    tapMole(f, s, fx, which);
    consumeTap(f.app);
    return true;
}

// ---- drawing ----

namespace {

void drawFire(gfx::Canvas& c, int front, double t) {
    // The fire stands at front + 52: a flickering glow, a ring of stones and two crossed logs.
    // Three flames of 6, 9 and 6 rows each sway by up to 2. Every flame narrows toward its tip in
    // three colour bands. A spark rises 8 px, shown half the time.
    const int fx = front + 52;
    c.glow(fx, 138, 30, 16, 0xffffb060, 0.2 + 0.05 * std::sin(9 * t));
    for (int k = 0; k < 5; ++k) c.fill(fx - 9 + 4 * k, 144, 3, 3, k % 2 ? 0xff8c8680 : 0xffa8a29a);
    c.line(front + 46, 145, front + 57, 141, 0xff6a4424);
    c.line(front + 47, 141, front + 58, 145, 0xff7a5030);
    static constexpr int kFlameH[3] = {6, 9, 6};
    for (int k = 0; k < 3; ++k) {
        const int x = front + 49 + 3 * k;
        const int h = kFlameH[k] + static_cast<int>(std::lround(2 * std::sin((3 * k + 11) * t + k)));
        for (int r = 0; r < h; ++r) {
            const int left = h - r;
            const int half = left > 2 ? left / 3 : 0;
            const uint32_t col = r < h / 3 ? 0xffff7a20 : r < 2 * h / 3 ? 0xffffb038 : 0xffffe890;
            c.hline(x - half, x + half, 142 - r, col);
        }
    }
    if (frac(1.7 * t) < 0.5)
        c.pset(fx + static_cast<int>(std::lround(3 * std::sin(5 * t))), 130 - static_cast<int>(std::fmod(20 * t, 8.0)),
               0xffffd070);
}

void drawSign(gfx::Canvas& c, const core::Game& game, double t) {
    // Shows the days left of kDigDays. The board is the text width, capped at 208, plus 12, and
    // ends at x 302 between its two posts. Longer text scrolls.
    const std::string text = fmt(i18n::T("mole.sign"), kDigDays - game.mine, kDigDays);
    const int tw = gfx::textWidth(text);
    const int o = std::min(tw, 208) + 12;
    for (int px : {308 - o, 295}) {
        c.vline(px, 18, 28, 0xff6a4424);
        c.pset(px, 17, 0xff9a9a9a);
    }
    c.fill(302 - o, 28, o, 15, 0xffb88a58);
    c.frame(302 - o, 28, o, 15, 0xff5a3a22);
    c.hline(304 - o, 299, 33, 0xffa87a4a);
    c.hline(304 - o, 299, 39, 0xffa87a4a);
    if (tw > 208) ui::marquee(c, 308 - o, 296, 31, text, 0xff3a2414, t);
    else gfx::text(c, 308 - o, 31, text, 0xff3a2414);
}

// Throws crumbs, clods and a puff at the front, at the mole's height. Only mole 0's blow thumps,
// so the three moles do not stack three sounds.
void moleBlow(RoomServices& s, Particles& fx, double t, int front, int y, int mole) {
    for (int j = 0; j < 10; ++j) {
        const auto [a, b] = particleDice(j, t);
        add(fx, front - 1 + 8 * (a - 0.5), y - 7 + 6 * (b - 0.5), 30 * (a - 0.5), -24 - 20 * b, 1.2 + b, PartKind::Crumb);
    }
    for (int j = 0; j < 4; ++j) {
        const auto [a, b] = particleDice(j, t);
        add(fx, front + 6 * (a - 0.5), y - 6 + 6 * (b - 0.5), 30 * (a - 0.5), -20 - 20 * b, 1.2 + b, PartKind::Clod);
    }
    add(fx, front + 1, y - 5, 6, -6, 0.45, PartKind::Puff);
    if (mole == 0) s.sfx(Sfx::Thump, 1.4, 0.18);
}

void drawMoleFigures(RoomServices& s, gfx::Canvas& c, MoleScene& moles, Particles& fx, const core::Game& game, int front, double t) {
    // Moles standing lower on screen are drawn later and so appear in front; the stable sort keeps
    // index order on ties.
    int order[3] = {0, 1, 2};
    std::stable_sort(order, order + 3, [&](int a, int b) { return moleGround(game, a) < moleGround(game, b); });
    const int fireX = front + 52;
    for (int i : order) {
        // Each mole strokes 1.3 times a second, 0.37 of a stroke after the one before. The swing
        // falls from 1 to 0 over 70% of a stroke and rises back over the rest: at 0.35 it is 0.5,
        // and at 0.85 it is 0.5 again.
        const double w = 1.3 * t + 0.37 * i;
        const int stroke = static_cast<int>(std::floor(w));
        const double p = frac(w);
        const double swing = p < 0.7 ? 1 - p / 0.7 : (p - 0.7) / 0.3;
        const int x = moleXAt(game, front, i);
        const int y = moleGround(game, i);
        if ((game.moleFed >> i) & 1) {
            gfx::drawMole(c, x, y, -1, 1, swing, 1.7 * i + t);
            // A fed mole blows dirt once per stroke, when the stroke count moves on. An unfed mole
            // faces the fire.
            if (stroke != moles.moleStroke[i]) moleBlow(s, fx, t, front, y, i);
        } else {
            gfx::drawMole(c, x, y, x < fireX + 3 ? 1 : -1, 0, swing, 1.7 * i + t);
        }
        moles.moleStroke[i] = stroke;
    }
}

void drawBoard(gfx::Canvas& c, const core::Game& game, int64_t now, double t) {
    const Rect b = wishBoard(game, now);
    if (b.w <= 0) return;
    ui::panel(c, b.x, 46, b.w, 48, 0xfffff7e8);
    for (size_t i = 0; i < 3; ++i) {
        // Rows sit 14 px apart from y 51. A row that is not an open wish gets a green check.
        const int L = 51 + 14 * static_cast<int>(i);
        if (!openWish(game, i)) {
            c.line(b.x + 5, L + 4, b.x + 7, L + 7, 0xff3a9a4a);
            c.line(b.x + 7, L + 7, b.x + 12, L + 1, 0xff3a9a4a);
            continue;
        }
        const core::MoleWish& w = game.moleWish[i];
        // A row turns green once the inventory holds enough of its item. The count is
        // right-aligned and the name scrolls between the icon and the count.
        if (core::countOf(game.inv, w.item) >= w.count) c.fill(b.x + 2, L - 3, b.w - 4, 14, 0xffe0f4c8);
        gfx::blit(c, gfx::icon(gfx::itemIcon(w.item)), b.x + 3, L - 2);
        int end = b.x + b.w - 4;
        if (w.count > 1) {
            const std::string n = std::to_string(w.count);
            gfx::text(c, end - gfx::textWidth(n), L, n, kPurple);
            end -= gfx::textWidth(n) + 4;
        }
        ui::marquee(c, b.x + 17, end, L, itemName(w.item), ui::kInk, t);
    }
}

void moleTalk(MoleScene& m, const core::Game& game, double t) {
    int fed[3];
    int count = 0;
    for (int i = 0; i < 3; ++i)
        if ((game.moleFed >> i) & 1) fed[count++] = i;
    // Only fed moles talk. With none fed, speech stops.
    if (count == 0) {
        m.talkUntil = 0;
        return;
    }
    // The first line comes 2.5 s after talk begins. The talker and one of twelve lines are picked
    // by a hash of the tenth of a second. The next line comes 9 to 17 s later, and each line shows
    // for 3.2 s.
    if (m.nextMoleTalk <= 0) m.nextMoleTalk = t + 2.5;
    if (m.nextMoleTalk > t) return;
    const int n = static_cast<int>(std::floor(10 * t));
    m.talker = fed[static_cast<int>(lifeHash(n) * count) % count];
    const int k = static_cast<int>(12 * lifeHash(n + 77)) % 12 + 1;
    m.talk = i18n::T(("mole.talk" + std::to_string(k)).c_str());
    m.nextMoleTalk = t + 9 + 8 * lifeHash(n + 5);
    m.talkUntil = t + 3.2;
}

void drawTimeLeft(gfx::Canvas& c, const RoomFrame& f, int front) {
    const std::string text = digTimeLeft(core::mineWorkLeft(f.game, f.now));
    // The box is at least 40 px wide. It sits 6 px left of the front, kept between x 4 and 316 -
    // m. Its bar fills with today's share of the work.
    const int m = std::max(40, gfx::textWidth(text) + 8);
    int x = front - m - 6;
    if (x <= 3) x = 4;
    else if (x > 316 - m) x = 316 - m;
    ui::panel(c, x, 62, m, 20, 0xfffff7e8);
    c.fill(x + 4, 65, m - 8, 4, 0xffc8b8a0);
    const int bar = static_cast<int>(std::lround(core::mineWorkProgress(f.game, f.now) * (m - 8)));
    if (bar > 0) c.fill(x + 4, 65, bar, 4, 0xff8a5a2a);
    gfx::textCentered(c, x + m / 2, 71, text, kPurple);
}

}  // namespace

void drawMoles(const RoomFrame& f, RoomServices& s, MoleScene& moles, Particles& fx, gfx::Canvas& c) {
    core::Game& game = f.game;
    if (!inVault(game) || core::vaultFree(game)) return;
    // The day's wishes are rolled on drawing, and the game is saved only when the mole day
    // changed.
    const int64_t before = game.moleDay;
    core::moleRoll(game, core::mineDay(f.now, f.tz));
    if (game.moleDay != before) s.storeGame();
    const double t = f.t;
    const int front = vaultFront(game, f.now);
    drawFire(c, front, t);
    drawSign(c, game, t);
    drawMoleFigures(s, c, moles, fx, game, front, t);
    drawBoard(c, game, f.now, t);
    moleTalk(moles, game, t);
    if (core::molesWorking(game)) drawTimeLeft(c, f, front);
}

void drawRubble(gfx::Canvas& c, const core::Game& game, const MineHeap& heap) {
    if (game.mine > 13) return;
    // With no heap built yet, the heap at the start of today is drawn instead.
    if (heap.cols.empty()) return drawRubble(c, game, mineHeap(game.mine, 0.0));
    // The first column reaches out to the canvas's left edge, side margin included.
    const int left = -(c.ox + c.sideL);
    for (int k = 0; k < static_cast<int>(heap.cols.size()); ++k) {
        const int u = heap.cols[static_cast<size_t>(k)];
        if (u <= 0) continue;
        const int x0 = k == 0 ? std::min(left, 0) : 3 * k;
        for (int x = x0; x <= 3 * k + 2; ++x) {
            c.pset(x, kFloor - u, 0xff3a2414);
            for (int y = kFloor - u + 1; y <= kFloor - 1; ++y) {
                // Shading comes from a hash of each pixel's position, so the rubble's speckles
                // hold still from frame to frame. The top row is a dark outline, and the row under
                // it is lighter.
                const double r = unitHash(static_cast<uint32_t>(x) * 0x360d5a3fu + static_cast<uint32_t>(y) * 0x14d6ab49u);
                uint32_t col = 0xff6e4a2c;
                if (r > 0.995) col = 0xff9c948c;
                else if (y == kFloor + 1 - u) col = r < 0.5 ? 0xff86603c : 0xff6e4a2c;
                else if (r < 0.18) col = 0xff5e3e24;
                else if (r < 0.22) col = 0xff7e5a38;
                c.pset(x, y, col);
            }
        }
    }
}

void keepOutOfRubble(const RoomFrame& f, PetWalk& walk, const Handling& hand) {
    const core::Game& game = f.game;
    // This acts only in the busy vault, with the pet in it and not held. The pet is kept 8 px past
    // the front, and once any mole is fed its target stays 18 px past it.
    if (game.here != "mine_vault" || core::vaultFree(game) || game.here != game.petRoom || hand.grabKind != Grab::Nothing) return;
    const int front = vaultFront(game, f.now);
    if (walk.petX < front + 8) walk.petX = walk.targetX = front + 8;
    if (game.moleFed != 0) walk.targetX = std::max(walk.targetX, static_cast<double>(front + 18));
}

}  // namespace app
