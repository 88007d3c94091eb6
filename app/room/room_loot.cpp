// Porch chests: the day's roll and announcement, the opening with its sounds
// and particles, the loot panel that counts the contents in, and the chest.
#include "app/room/room_loot.h"

#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "app/room/room_balls.h"
#include "app/room/room_frame.h"
#include "app/room/room_particles.h"
#include "app/room/room_services.h"
#include "app/screens.h"
#include "app/texts.h"
#include "app/ui.h"
#include "core/decor.h"
#include "core/family.h"
#include "core/game.h"
#include "core/items.h"
#include "core/quests.h"
#include "gfx/canvas.h"
#include "gfx/decor.h"
#include "gfx/icons.h"
#include "gfx/pet.h"
#include "gfx/sprites.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "sound/sound.h"

namespace app {

namespace {

using sound::Sfx;
using ui::kInk;

// An entry counts in every kStep seconds. shownBy turns the panel's timer into entries: at timer
// 0.6 it gives 0.6 / 0.28 = 2.14, floored to 2, plus 1, so three entries are up.
constexpr double kStep = 0.28;  // s between two entries counting in
constexpr uint32_t kPurple = 0xff6a4596;
constexpr uint32_t kRed = 0xff9b2a35;
// openChest adds the chest's coins in 64 bits and then clamps the sum to this, so a full purse
// stops at the cap instead of wrapping the int.
constexpr int kCoinCap = 2000000000;
// This is the wrap width given to gfx::wrap. Centred on x 160, the lines span 56..264, which lies
// inside the panel at 50..270.
constexpr int kListW = 208;  // the lines that name a parcel's goods

// Gives the fractional part in [0, 1), also for negative input: frac(-0.3) is 0.7. The bursts use
// it to spread particles by entry index and time.
double frac(double v) { return v - std::floor(v); }

// The one life value fills both life fields, so a particle starts at full life.
Particle speck(double x, double y, double vx, double vy, double life, PartKind kind) {
    return {x, y, vx, vy, life, life, kind};
}

// Entries shown so far at the panel's timer.
int shownBy(double timer) { return static_cast<int>(timer / kStep) + 1; }

// Plays the empty-chest sound. It then throws 14 splinters from a 4 by 3 grid over the chest and
// 12 puffs in a row 28 px wide. All offsets are seeded by t, so each opening scatters differently.
void brokenBurst(RoomServices& s, Particles& fx, double t, int x, int y) {
    s.sfx(Sfx::ChestEmpty);
    for (int j = 0; j < 14; ++j) {
        const double c = frac(0.618 * j + t), f = frac(0.4142 * j + 3.1 * t);
        Particle p = speck(x - 9 + 6 * (j % 4), y - 6 - 3 * (j % 3), 120 * (c - 0.5), -60 - 70 * f, 1.5,
                           PartKind::Splinter);
        // Only maxLife changes, from 1.5 to 1.63 by splinter index, while life stays 1.5.
        p.maxLife = 1.5 + 0.01 * j;
        addParticle(fx, p);
    }
    for (int j = 0; j < 12; ++j) {
        const double c = frac(0.7071 * j + t);
        addParticle(fx, speck(x - 14 + 2.5 * j, y - 4 - 8 * c, 5 * (j - 5.5), -8 - 10 * c, 1.6, PartKind::Puff));
    }
}

// Plays the opening sound, then throws 8 stars and 14 sparkles over the lid, followed by a spray
// of coin specks from the chest's mouth.
void openBurst(RoomServices& s, Particles& fx, double t, int x, int y, int coins) {
    s.sfx(Sfx::ChestOpen);
    for (int j = 0; j < 8; ++j) {
        const auto [f, g] = particleDice(j, t);
        addParticle(fx, speck(x + 30 * (f - 0.5), y - 16 + 6 * (g - 0.5), 30 * (f - 0.5), -40 - 20 * g, 1.2 + g,
                              PartKind::Star));
    }
    for (int j = 0; j < 14; ++j) {
        const auto [f, g] = particleDice(j, t);
        addParticle(fx, speck(x + 34 * (f - 0.5), y - 14 + 6 * (g - 0.5), 30 * (f - 0.5), -30 - 20 * g, 1.2 + g,
                              PartKind::Sparkle));
    }
    // The number of coin specks grows with the coins but is capped. 0 coins still gives 4 specks
    // and 12 coins gives 8. From 30 coins on (30 / 3 = 10, above 9) the count stays at 14.
    const int n = coins / 3 > 9 ? 14 : coins / 3 + 4;
    for (int e = 0; e < n; ++e) {
        const double f = frac(0.381 * e + t), u = frac(0.7548 * e + 2.3 * t);
        addParticle(fx, speck(x, y - 12, 110 * (f - 0.5), -80 - 70 * u, 1.6, PartKind::Coin));
    }
}

// ---- the panel's entries ----

void tile(gfx::Canvas& c, int u, bool yellow) {
    // An ink square of 26 px from y 56 to 82, centred on u, with a yellow or pink fill one pixel
    // inside it.
    c.fill(u - 13, 56, 26, 26, kInk);
    c.fill(u - 12, 57, 24, 24, yellow ? 0xfff7d154 : 0xffffd3dc);
}

// x is the text's centre, at scale 1.
void centred(gfx::Canvas& c, int x, int y, const std::string& text, uint32_t colour) {
    gfx::text(c, x - gfx::textWidth(text, 1) / 2, y, text, colour, 1);
}

// A name centred on x in room pixels; a wider one slides along them, resting
// at each end, so it is read whole. It keeps a pixel more from each side:
// two cut-off names a pixel apart read as one word. age: seconds since it
// came into view.
void wholeName(gfx::Canvas& c, int x, int y, int room, const std::string& text, double age) {
    // With no room, nothing is drawn. A name that fits is centred. A longer one slides over room -
    // 2 pixels, starting one pixel in, so a room of 1 or 2 draws no long name.
    if (room <= 0) return;
    if (gfx::textWidth(text, 1) <= room) centred(c, x, y, text, kPurple);
    else if (room > 2) ui::slidingName(c, x - room / 2 + 1, y, room - 2, "", text, kPurple, age);
}

// Entry k follows lootEntries' order. Each group's size is subtracted in turn: with 5 coins, 2
// items and 1 decor, k = 3 becomes 2 after the coins and 0 after the items, so it is decor 0. For
// the first 0.12 s after its slot begins, an icon is drawn at scale 3, so it pops in larger.
void drawEntry(gfx::Canvas& c, const Loot& l, int k, int u, int w, double t) {
    const core::ChestLoot& loot = l.loot;
    const double age = l.timer - kStep * k;
    const bool fresh = age < 0.12;
    int i = k;
    if (loot.coins > 0) {
        if (i == 0) {
            if (fresh) gfx::blit(c, gfx::icon(gfx::Icon::Coin), u - 12, 56, false, 3);
            else gfx::blit(c, gfx::icon(gfx::Icon::Coin), u - 8, 60, false, 2);
            centred(c, u, 80, fmt("+%d", loot.coins), kInk);
            return;
        }
        --i;
    }
    const int items = static_cast<int>(loot.items.size());
    if (i < items) {
        const std::string& id = loot.items[static_cast<size_t>(i)];
        if (fresh) gfx::blit(c, gfx::icon(gfx::itemIcon(id)), u - 18, 50, false, 3);
        else gfx::blit(c, gfx::icon(gfx::itemIcon(id)), u - 12, 56, false, 2);
        const auto n = l.counts.find(id);
        // A count label shows only in a parcel and only for an id with more than one unit.
        if (l.parcel && n != l.counts.end() && n->second > 1) centred(c, u, 80, fmt("x%d", n->second), kInk);
        return;
    }
    i -= items;
    const int decor = static_cast<int>(loot.decor.size());
    if (i < decor) {
        const std::string& id = loot.decor[static_cast<size_t>(i)];
        // The tile blinks between yellow and pink every 0.25 s. Clothes use t + 0.25, so they
        // blink out of phase with decor.
        tile(c, u, std::fmod(t, 0.5) < 0.25);
        gfx::drawDecorIcon(c, id, u, 69, 22, 22, t);
        wholeName(c, u, 86, w - 2, decorLabel(id), age);
        return;
    }
    i -= decor;
    if (i < static_cast<int>(loot.clothes.size())) {
        const std::string& id = loot.clothes[static_cast<size_t>(i)];
        tile(c, u, std::fmod(t + 0.25, 0.5) < 0.25);
        gfx::drawClothIcon(c, id, u, 69);
        wholeName(c, u, 86, w - 2, clothName(id), age);
    }
}

// Draws 16 rays turning at 0.6 rad/s around (160, 88), squashed to 0.7 vertically, as dots every 2
// px. Alpha fades from 80 at r 20 to 31 at r 118.
void rays(gfx::Canvas& c, double t) {
    for (int i = 0; i < 16; ++i) {
        const double a = 0.3927 * i + 0.6 * t;
        for (int r = 20; r <= 118; r += 2) {
            const uint32_t alpha = static_cast<uint32_t>(0x5a - r / 2);
            c.pset(160 + static_cast<int>(r * std::cos(a)), 88 + static_cast<int>(0.7 * r * std::sin(a)),
                   (alpha << 24) | 0xf7d154);
        }
    }
}

// Draws the broken chest at scale 2 with four dust puffs on the floor and the empty caption under
// it.
void drawBrokenCard(gfx::Canvas& c) {
    chestShape(c, 150, 96, 2, {.cracked = true, .broken = true});
    static constexpr int kDustX[4] = {118, 140, 162, 184}, kDustY[4] = {96, 93, 96, 93};
    for (int i = 0; i < 4; ++i) c.ellipse(kDustX[i], kDustY[i], 5, 2, 0x8cd7d2dc);
    centred(c, 160, 104, i18n::T("chest.empty"), 0xff6b6474);
}

// Names from..to-1 joined as the language lists them.
std::string listOf(const std::vector<std::string>& names, size_t from, size_t to) {
    // from and to must satisfy from <= to <= names.size(); the slice is copied and passed to
    // listText.
    const auto at = [&](size_t i) { return names.begin() + static_cast<std::ptrdiff_t>(i); };
    return listText(std::vector<std::string>(at(from), at(to)));
}

// How many of the names, from the first, fill at most n lines whole, the
// list going on after them.
size_t namesOnLines(const std::vector<std::string>& names, size_t n) {
    // k grows while the first k + 1 names, followed by the separator, still wrap within n lines.
    // The separator is counted because the list goes on after them. The result is 0 when not even
    // the first name fits that way.
    const std::string sep = i18n::T("common.list_sep");
    size_t k = 0;
    while (k < names.size() && gfx::wrap(listOf(names, 0, k + 1) + sep, kListW, 1).size() <= n) ++k;
    return k;
}

// A parcel's goods are too many and their names too long for a label under
// each picture: lines below the row name them, in its order. Where they need
// more lines than maxLines, the last one slides along the names left over.
// Returns the row for the line that may follow. age: seconds the list shows.
int nameItems(gfx::Canvas& c, const std::vector<std::string>& items, size_t maxLines, double age) {
    // With no goods, the follow-up row keeps the non-parcel y of 102.
    if (items.empty()) return 102;
    std::vector<std::string> names;
    for (const std::string& id : items) names.push_back(i18n::T(("item." + id).c_str()));
    std::vector<std::string> lines = gfx::wrap(listOf(names, 0, names.size()), kListW, 1);
    std::string rest;
    // Keeps as many whole names as fit on maxLines - 1 lines. Everything after them goes to the
    // sliding last line. When k is 0, no line is kept and all names slide.
    if (lines.size() > maxLines) {
        const size_t k = namesOnLines(names, maxLines - 1);
        lines = k > 0 ? gfx::wrap(listOf(names, 0, k) + i18n::T("common.list_sep"), kListW, 1)
                      : std::vector<std::string>{};
        rest = listOf(names, k, names.size());
    }
    // Lines start at y 98, 10 px apart.
    int y = 98;
    for (const std::string& line : lines) {
        centred(c, 160, y, line, kPurple);
        y += 10;
    }
    if (!rest.empty()) {
        wholeName(c, 160, y, kListW, rest, age);
        y += 10;
    }
    // The follow-up line never rises above 102, the row used without a parcel.
    return std::max(102, y + 1);
}

// Entry width is 40, shrunk so the row stays within 200 px. u0 is the first entry's centre, chosen
// so the row centres on 160. With 3 entries: w = 40, h = 20, u0 = 120, so the centres are 120, 160
// and 200. With 6 entries: w = 33, h = 16, u0 = 77.
void drawEntries(gfx::Canvas& c, const Loot& l, double t) {
    const int E = lootEntries(l.loot);
    const int w = E <= 1 ? 40 : std::min(200 / E, 40);
    const int h = w == 40 ? 20 : w / 2;
    const int u0 = 160 + h - (E * w) / 2;
    const int n = std::min(E, shownBy(l.timer));
    for (int k = 0; k < n; ++k) drawEntry(c, l, k, u0 + k * w, w, t);
    // The names and the red notice wait until every entry has appeared.
    if (n < E) return;
    const bool more = !l.loot.decor.empty() || !l.loot.clothes.empty();
    const double age = l.timer - kStep * (E - 1);
    // When a decor or clothes notice follows, parcel names get one line; otherwise they get two.
    // Their sliding age counts from the last entry's slot.
    const int y = l.parcel ? nameItems(c, l.loot.items, more ? 1 : 2, age) : 102;
    if (!l.loot.decor.empty()) centred(c, 160, y, i18n::T("game.newdecor"), kRed);
    else if (!l.loot.clothes.empty()) centred(c, 160, y, i18n::T("dress.won"), kRed);
}

}  // namespace

// Coins make one entry however many there are.
int lootEntries(const core::ChestLoot& loot) {
    return (loot.coins > 0 ? 1 : 0) + static_cast<int>(loot.items.size() + loot.decor.size() + loot.clothes.size());
}

// A prize value of 2 or 1 shows the rarity. Any other value, or an id with no definition, shows
// the decor's name.
std::string decorLabel(const std::string& id) {
    const core::DecorDef* def = core::findDecor(id);
    if (def && def->prize == 2) return i18n::T("rarity.legendary");
    if (def && def->prize == 1) return i18n::T("rarity.rare");
    return i18n::T(("decor." + id).c_str());
}

// The timer is set so that shownBy gives shown + 1, which covers every entry. The collect button
// is therefore ready at once, and stepOpening finds shown already at its cap, so no pickup sounds
// play.
void showCountedIn(Loot& chests) {
    chests.state = LootState::Panel;
    chests.shown = lootEntries(chests.loot);
    chests.timer = kStep * chests.shown;
}

// ---- upkeep ----

bool updateChest(const RoomFrame& f, RoomServices& s, Loot& chests, Particles& fx, Animals& animals,
                 const Handling& hand, double dt) {
    // The day is rolled first, so the announcement and the opening see today's chest.
    rollTheDay(f, s);
    announceChest(f, s, chests, fx, animals, hand);
    if (chests.state == LootState::None) return false;
    stepOpening(f, s, chests, fx, dt);
    return true;
}

void rollTheDay(const RoomFrame& f, RoomServices& s) {
    core::chestNewDay(f.game.chest, f.now, f.tz, f.game.seed);
    if (core::questsNewDay(f.game, f.now, f.tz)) s.storeGame();
}

void announceChest(const RoomFrame& f, RoomServices& s, Loot& chests, Particles& fx,
                   Animals& animals, const Handling& hand) {
    Loot& l = chests;
    // The bell rings only on the frame the chest turns visible, and only when nothing is being
    // opened. chestSeen follows visibility every frame, even during an opening, so a chest that
    // appears under the panel is never announced later.
    const bool visible = core::chestVisible(f.game.chest, f.now);
    if (visible && !l.chestSeen && chests.state == LootState::None) {
        s.sfx(Sfx::ChestAppears);
        ringBell(f.game, s, animals, hand, 0.4);
        // The message differs depending on whether the player stands on the porch.
        f.app.say(i18n::T(f.game.here == "porch" ? "chest.appeared" : "chest.porch"), 2.4);
        const int x = f.game.chest.x, y = f.game.chest.y;
        for (int i = 0; i < 8; ++i) {
            const auto [a, g] = particleDice(i, f.t);
            addParticle(fx, speck(x + 24 * (a - 0.5), y - 10 + 6 * (g - 0.5), 30 * (a - 0.5), -14 - 20 * g, 1.2 + g,
                                  PartKind::Sparkle));
        }
    }
    l.chestSeen = visible;
}

// The chest shakes for 0.7 s, then opens with its burst. After 1.3 s more the panel comes up. The
// timer resets at each switch but keeps running in Panel.
void stepOpening(const RoomFrame& f, RoomServices& s, Loot& chests, Particles& fx, double dt) {
    Loot& l = chests;
    LootState& state = chests.state;
    l.timer += dt;
    if (state == LootState::Shaking && l.timer >= 0.7) {
        state = LootState::Open;
        l.timer = 0;
        if (l.loot.broken) brokenBurst(s, fx, f.t, l.x, l.y);
        else openBurst(s, fx, f.t, l.x, l.y, l.loot.coins);
    } else if (state == LootState::Open && l.timer >= 1.3) {
        state = LootState::Panel;
        l.timer = 0;
    } else if (state == LootState::Panel) {
        const int c = std::min(shownBy(l.timer), lootEntries(l.loot));
        // Each newly shown entry plays a pickup, pitched 0.08 higher per entry: the third plays at
        // 1.24. A broken chest counts in no sounds.
        if (!l.loot.broken && l.shown < c) {
            l.shown = c;
            s.sfx(Sfx::Pickup, 1 + 0.08 * c);
        }
    }
}

// ---- opening ----

void openChest(const RoomFrame& f, RoomServices& s, Loot& chests, bool gold) {
    // A gold chest takes its place and loot from the gold chest fields. The daily chest rolls from
    // its record and the game seed, with a flag for whether the trumpet is neither owned nor
    // ordered. The parcel counts are cleared because they belong to parcel showings.
    core::Game& game = f.game;
    Loot& l = chests;
    l.gold = gold;
    if (gold) {
        l.x = game.goldchestX;
        l.y = game.goldchestY;
        l.loot = core::goldChestOpen(game);
    } else {
        l.x = game.chest.x;
        l.y = game.chest.y;
        l.loot = core::chestOpen(game.chest, game.seed, !core::ownsOrOrdered(game, "trumpet"));
    }
    l.counts.clear();
    l.parcel = false;
    // The rewards are safe from the tap on; the sequence only shows them.
    game.coins = static_cast<int>(std::min<long long>(static_cast<long long>(game.coins) + l.loot.coins, kCoinCap));
    for (const std::string& id : l.loot.items) core::addItem(game.inv, id, 1);
    for (const std::string& id : l.loot.decor) core::addItem(game.decor, id, 1);
    for (const std::string& id : l.loot.clothes) core::addItem(game.wardrobe, id, 1);
    s.storeGame();
    // Resets the timer and the counted entries, so the sequence starts at shaking and the pickup
    // sounds count from zero.
    chests.state = LootState::Shaking;
    l.timer = 0;
    l.shown = 0;
    s.sfx(Sfx::ChestRattle);
}

// ---- the panel ----

void drawLootPanel(RoomServices& s, Loot& chests, App& app, gfx::Canvas& c) {
    Loot& l = chests;
    const double t = app.t;
    const bool broken = l.loot.broken;
    // Dims the room, adds the gold rays unless the chest broke, and draws the 220 by 116 panel
    // with a title for a broken chest, a parcel or a chest.
    c.dim(0.5);
    if (!broken) rays(c, t);
    ui::panel(c, 50, 30, 220, 116, 0xfffff7e8);
    const char* title = broken ? "chest.broken" : l.parcel ? "parcel.opened" : "chest.opened";
    centred(c, 160, 36, i18n::T(title), broken ? kRed : kPurple);
    if (broken) drawBrokenCard(c);
    else drawEntries(c, l, t);
    // A broken chest can be dismissed at once; otherwise only once shownBy reaches every entry.
    const bool ready = broken || shownBy(l.timer) >= lootEntries(l.loot);
    const bool clicked = ui::button(app, c, 120, 124, 80, 16, i18n::T(broken ? "common.ok" : "chest.collect"), ready, true);
    // Only a ready panel reacts, to the button or to Enter. The click and press flags are then
    // cleared so the room under the panel does not also take that input, and the state drops back
    // to None.
    if (!ready || !(clicked || app.hit(Key::Enter))) return;
    app.clicked = false;
    app.pressed = false;
    chests.state = LootState::None;
    s.sfx(broken ? Sfx::Back : Sfx::Coin);
}

// ---- the porch chests ----

bool dailyChestShown(const Loot& chests, const core::Game& game, int64_t now, int* y) {
    // The chest being opened, daily or gold, stands in this slot.
    const LootState state = chests.state;
    // While shaking or open, the opened chest's y comes from Loot, whatever room is shown and
    // whether the chest is still visible.
    if (state == LootState::Shaking || state == LootState::Open) {
        *y = chests.y;
        return true;
    }
    if (game.here != "porch" || !core::chestVisible(game.chest, now)) return false;
    *y = state != LootState::None ? chests.y : game.chest.y;
    return true;
}

bool goldChestShown(const Loot& chests, const core::Game& game, int* y) {
    const LootState state = chests.state;
    if (game.here != "porch" || game.goldchest <= 0) return false;
    // A gold chest that is shaking or open is drawn in the daily slot, so it is hidden here to
    // avoid drawing it twice.
    if (chests.gold && (state == LootState::Shaking || state == LootState::Open)) return false;
    *y = game.goldchestY;
    return true;
}

namespace {

void chestRays(gfx::Canvas& c, const Loot& l, double t) {
    // Ray length grows by 40 px per second from 30: at timer 0.5 it is 50.
    const int L = static_cast<int>(40 * l.timer) + 30;
    if (L <= 6) return;
    // Nine rays fan upward from 18 px above the chest. Their angles run from -2.75 rad in steps of
    // 0.3, with a slight wobble. The colours alternate, alpha fades from 200 to 0 along each ray,
    // and each widens by a pixel every 7 px.
    for (int k = 0; k < 9; ++k) {
        const double angle = 0.06 * std::sin(2 * t + k) + 0.3 * k - 2.75;
        const uint32_t colour = k % 2 == 0 ? 0xfff7e8 : 0xf7d154;
        for (int j = 6; j < L; ++j) {
            const int alpha = std::max(0, 200 - 200 * j / L);
            const int x = l.x + static_cast<int>(std::cos(angle) * j);
            const int y = l.y - 18 + static_cast<int>(std::sin(angle) * j);
            c.hline(x - (j / 7 + 1), x + j / 7 + 1, y, (static_cast<uint32_t>(alpha) << 24) | colour);
        }
    }
}

}  // namespace

void drawDailyChest(const Loot& chests, gfx::Canvas& c, const core::Game& game, double t) {
    const Loot& l = chests;
    const bool gold = l.gold;
    switch (chests.state) {
    case LootState::None: {
        // The resting chest hops 1 px for 0.25 s of every 2.2 s and sparkles for 0.3 s of every
        // 1.8 s.
        const int y = game.chest.y - (std::fmod(t, 2.2) < 0.25 ? 1 : 0);
        chestShape(c, game.chest.x, y, 1, {.sparkle = std::fmod(t, 1.8) < 0.3});
        break;
    }
    case LootState::Shaking: {
        // The chest jitters left and right, switching 30 times a second, hops up to 3 px, and
        // shows cracks after 0.3 s when it is broken.
        const int x = l.x + (static_cast<int>(30 * l.timer) % 2 == 1 ? 1 : -1);
        const int y = l.y - static_cast<int>(std::fabs(std::sin(18 * l.timer)) * 3);
        chestShape(c, x, y, 1, {.cracked = l.loot.broken && l.timer > 0.3, .gold = gold});
        break;
    }
    case LootState::Open:
        // A broken chest draws nothing once open; only its splinters and puffs remain.
        if (l.loot.broken) break;
        chestRays(c, l, t);
        // The lid opens fully within 0.25 s.
        chestShape(c, l.x, l.y, 1, {.lid = std::min(1.0, 4 * l.timer), .gold = gold});
        // A pale flash over the play area starts at alpha 160 and fades to nothing in 0.15 s.
        if (l.timer < 0.15) {
            const uint32_t a = static_cast<uint32_t>((1 - l.timer / 0.15) * 160);
            c.fill(0, 14, 320, 139, (a << 24) | 0xfff7e8);
        }
        break;
    default:
        // Under the panel, the chest shows closed at Loot's spot.
        chestShape(c, l.x, l.y, 1, {.gold = gold});
        break;
    }
}

void drawGoldChest(gfx::Canvas& c, const core::Game& game, double t) {
    // The gold chest hops every 1.4 s and sparkles every 0.9 s, faster than the daily chest.
    const int y = game.goldchestY - (std::fmod(t, 1.4) < 0.25 ? 1 : 0);
    chestShape(c, game.goldchestX, y, 1, {.sparkle = std::fmod(t, 0.9) < 0.3, .gold = true});
}

void chestShape(gfx::Canvas& c, int x, int y, int s, const ChestLook& look) {
    const double lid = look.lid;
    const bool cracked = look.cracked, broken = look.broken, sparkle = look.sparkle, gold = look.gold;
    const uint32_t body = gold ? 0xffe8b830 : 0xff9a5d3a, bands = gold ? 0xffb88a18 : 0xff63392a;
    const uint32_t edge = gold ? 0xffffe070 : 0xffd9a066, straps = gold ? 0xfffff4c0 : 0xffc99a2e;
    const uint32_t lidFill = gold ? 0xfff4c840 : 0xffb0703e, lidStraps = gold ? 0xfffff4c0 : 0xfff7d154;
    constexpr uint32_t kYellow = 0xfff7d154, kDark = 0xff2b1d33;
    // Lengths are in chest pixels, scaled around the bottom centre.
    auto F = [&](int dx, int dy, int w, int h, uint32_t col) { c.fill(x + s * dx, y + s * dy, s * w, s * h, col); };
    auto L = [&](int x0, int y0, int x1, int y1, uint32_t col) {
        for (int a = 0; a < s; ++a)
            for (int b = 0; b < s; ++b) c.line(x + s * x0 + a, y + s * y0 + b, x + s * x1 + a, y + s * y1 + b, col);
    };
    c.ellipse(x, y, 12 * s, 2 * s, 0x462b1d33);
    // The body is a 22 by 11 ink box standing on y, with the fill, two bands, a top edge and two
    // straps inside it.
    F(-11, -11, 22, 11, kInk);
    F(-10, -10, 20, 9, body);
    F(-10, -7, 20, 1, bands);
    F(-10, -4, 20, 1, bands);
    F(-10, -10, 20, 1, edge);
    F(-8, -10, 2, 9, straps);
    F(6, -10, 2, 9, straps);
    // A broken chest lies with its lid fallen to its right. Dark splits and a gap at the top are
    // drawn, and it returns before the upright lid.
    if (broken) {
        F(12, -4, 12, 4, kInk);
        F(13, -3, 10, 2, lidFill);
        F(14, -3, 2, 2, kYellow);
        for (int k = 0; k < 3; ++k) L(-6 + 6 * k, -10, -4 + 5 * k, -1, kDark);
        F(-10, -12, 6, 2, kDark);
        return;
    }
    // Opening raises the lid and makes it thinner. At lid 0, m is -17 and the lid is 7 rows,
    // resting on the body. At 0.5, m is -19 and it is 6 rows. At 1, m is -20 and it is 4 rows.
    const int Ls = static_cast<int>(3 * lid);
    const int m = Ls - static_cast<int>(6 * lid) - 17;
    F(-11, m, 22, 7 - Ls, kInk);
    F(-10, 1 + m, 20, 5 - Ls, lidFill);
    F(-9, 1 + m, 18, 1, edge);
    F(-8, 1 + m, 2, 5 - Ls, lidStraps);
    F(6, 1 + m, 2, 5 - Ls, lidStraps);
    // Past 0.3 open, a yellow glow shows at the mouth; below 0.3 the lock plate shows instead.
    if (lid > 0.3) F(-9, -11, 18, 2, kYellow);
    if (lid < 0.3) {
        F(-2, -9, 4, 4, kDark);
        F(-1, -8, 2, 2, kYellow);
    }
    if (cracked) {
        L(-6, -10, -2, -5, kDark);
        L(-2, -5, -4, -1, kDark);
        L(5, -10, 3, -3, kDark);
    }
    if (sparkle) {
        // The glint is a plus of pixels at the lid's right end, moving with m.
        const int gx = 7, gy = m + 2;
        F(gx, gy, 1, 1, 0xfffff7e8);
        F(gx - 1, gy, 1, 1, kYellow);
        F(gx + 1, gy, 1, 1, kYellow);
        F(gx, gy - 1, 1, 1, kYellow);
        F(gx, gy + 1, 1, 1, kYellow);
    }
}

}  // namespace app
