// Find pairs: twelve cards face down, two turned per try, twelve tries;
// every pair found is won.
#include <algorithm>
#include <cmath>
#include <string>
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

namespace app {

namespace {

using sound::Sfx;

// Twelve cards hold six pairs, and the game is over when all six are won.
constexpr int kCards = 12;
constexpr int kPairs = 6;

// Cards sit six to a row, 42 px apart, in two rows 50 px apart. For example, card 7 is at (80,
// 74).
int cardX(int i) { return 38 + 42 * (i % 6); }
int cardY(int i) { return 24 + 50 * (i / 6); }

class Memory : public Screen {
public:
    explicit Memory(unsigned long seed);
    void update(App& app, double dt) override;
    void draw(App& app, gfx::Canvas& c) override;
    const char* name() const override { return "memory"; }

private:
    struct Card {
        std::string item;
        bool faceUp = false;
        bool matched = false;
        // This runs from 0 (back) to 1 (face) and is eased by turnCards. drawCard turns it into
        // the card's width.
        double flip = 0;
    };
    std::vector<Card> cards;
    std::vector<std::string> won;
    // Indices of the turned cards, or -1 when none is turned.
    int first = -1, second = -1;
    int triesLeft = 12;
    double t = 0;
    // While this counts down from 0.8 s the second card stays visible, and clicks are ignored.
    double checkIn = 0;
    double endWait = 0;
    bool finished = false;

    bool over() const { return static_cast<int>(won.size()) >= kPairs || triesLeft <= 0; }
    void turnCards(double dt);
    void judge();
    void pick(App& app);
    void finish(App& app);
    void drawCard(App& app, gfx::Canvas& c, int i);
};

Memory::Memory(unsigned long seed) {
    static const char* const pool[7] = {"apple", "bread", "fish", "candy", "soap", "medicine", "cake"};
    core::Pcg32 g = core::pcgSeed(seed, 54);
    std::vector<std::string> ids(std::begin(pool), std::end(pool));
    // The seven item names are shuffled, and only the first six get pairs, so one item is left out
    // of each game.
    for (int i = 6; i >= 1; --i) std::swap(ids[i], ids[static_cast<size_t>(core::pcgUnit(g) * (i + 1))]);
    for (int k = 0; k < kPairs; ++k)
        for (int twice = 0; twice < 2; ++twice) cards.push_back(Card{ids[static_cast<size_t>(k)]});
    // Each step swaps card i with one picked from 0 to i by pcgUnit scaled by i + 1, so the layout
    // depends only on the seed.
    for (int i = kCards - 1; i >= 1; --i)
        std::swap(cards[static_cast<size_t>(i)], cards[static_cast<size_t>(core::pcgUnit(g) * (i + 1))]);
}

void Memory::turnCards(double dt) {
    for (Card& c : cards) {
        const double target = c.faceUp || c.matched ? 1 : 0;
        // flip moves toward its target at most 6 per second, so a full turn takes about 1/6 s.
        c.flip += std::clamp(target - c.flip, -6 * dt, 6 * dt);
        c.flip = std::clamp(c.flip, 0.0, 1.0);
    }
}

void Memory::judge() {
    Card& a = cards[static_cast<size_t>(first)];
    Card& b = cards[static_cast<size_t>(second)];
    if (a.item == b.item) {
        a.matched = b.matched = true;
        won.push_back(a.item);
        playSfx(Sfx::Correct, 1, 0);
    }
    // A match stays visible through matched. Both cards are turned back down either way.
    a.faceUp = b.faceUp = false;
    first = second = -1;
}

void Memory::pick(App& app) {
    if (!app.clicked) return;
    for (int i = 0; i < kCards; ++i) {
        Card& c = cards[static_cast<size_t>(i)];
        // Matched and face-up cards ignore clicks. The first free card under the pointer turns.
        if (c.matched || c.faceUp || !ui::inside(app, cardX(i), cardY(i), 34, 40)) continue;
        c.faceUp = true;
        playSfx(Sfx::Tick, 1, 0);
        if (first < 0) {
            first = i;
        } else {
            second = i;
            // Only the second card of a try uses up a try and starts the check delay.
            --triesLeft;
            checkIn = 0.8;
        }
        return;
    }
}

void Memory::finish(App& app) {
    if (finished) return;
    finished = true;
    showResult(app, core::memoryReward(won, triesLeft));
}

void Memory::update(App& app, double dt) {
    if (closedByBack(app)) return;
    t += dt;
    // Cards keep turning during the check delay and at the end, so animations finish.
    turnCards(dt);
    if (checkIn > 0) {
        checkIn -= dt;
        if (checkIn <= 0) {
            checkIn = 0;
            judge();
        }
        return;
    }
    if (t < 1.6) return;
    if (!over()) {
        pick(app);
        return;
    }
    endWait += dt;
    if (endWait > 1) finish(app);
}

void Memory::drawCard(App& app, gfx::Canvas& c, int i) {
    const Card& card = cards[static_cast<size_t>(i)];
    const int x = cardX(i), y = cardY(i);
    // The width is full at flip 0 or 1 and zero at 0.5, with a floor of 2 px. For example, flip
    // 0.25 gives 17 px and the back is still shown.
    const int full = static_cast<int>(std::fabs(1 - 2 * card.flip) * 34);
    const int w = std::max(2, full);
    const int x0 = x + (34 - w) / 2;
    c.fill(x0 + 1, y + 40, w, 1, 0x5a2b1d33);
    c.fill(x0, y, w, 40, 0xff2b1d33);
    if (card.flip > 0.5) {
        c.fill(x0 + 1, y + 1, w - 2, 38, card.matched ? 0xffffd3dc : 0xfffff7e8);
        if (full > 14) gfx::blit(c, gfx::icon(gfx::itemIcon(card.item)), x0 + w / 2 - 6, y + 14);
        return;
    }
    const bool hot = !card.matched && !card.faceUp && ui::inside(app, x, y, 34, 40);
    // Sets app.hover when the pointer is over a card that can still be turned.
    if (hot) app.hover = 1;
    c.fill(x0 + 1, y + 1, w - 2, 38, hot ? 0xffb590e0 : 0xff9a6ad0);
    for (int row = y + 3; row <= y + 36; row += 4)
        for (int dx = x0 + 3 + ((row / 2) & 2); dx < x0 + w - 3; dx += 4) c.pset(dx, row, 0xff6a4596);
    if (full > 10) gfx::blit(c, gfx::icon(gfx::Icon::HeartSmall), x0 + w / 2 - 3, y + 17);
}

void Memory::draw(App& app, gfx::Canvas& c) {
    ui::backdrop(c, app.t);
    c.freezeSides(true);
    hud(c, fmt(i18n::T("game.pairs"), static_cast<int>(won.size())), fmt(i18n::T("game.tries"), triesLeft));
    for (int i = 0; i < kCards; ++i) drawCard(app, c, i);
    if (!countdown(c, t) && t < 5) gfx::textCentered(c, 160, 164, i18n::T("game.controls_memory"), 0xff63392a);
}

}  // namespace

// The seed comes from gameSeed, so the card layout follows the game's seed source.
ScreenPtr makeMemory() { return std::make_unique<Memory>(static_cast<unsigned long>(gameSeed())); }

}  // namespace app
