// The daily-quests board: one card per task of the current set, ready ones
// first, each with its progress, its reward and a button to hand it in.
#include <algorithm>
#include <string>
#include <vector>

#include "app/records.h"
#include "app/screens.h"
#include "app/ui.h"
#include "core/game.h"
#include "core/items.h"
#include "core/quests.h"
#include "gfx/canvas.h"
#include "gfx/icons.h"
#include "gfx/sprites.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "sound/sound.h"
#include "store/store.h"

namespace app {

namespace {

// Cook tasks show the craft label, Produce tasks the sell label, and any other kind the collect
// label.
const char* kindKey(core::QuestKind k) {
    switch (k) {
        case core::QuestKind::Cook: return "quest.craft";
        case core::QuestKind::Produce: return "quest.sell";
        default: return "quest.collect";
    }
}

// Positions in the set: ready tasks, then open ones, then done ones, each
// group in the order of the set.
std::vector<int> cardOrder(const core::Game& game) {
    // Ranks are 0 for ready, 1 for open and 2 for done. stable_sort keeps the set order inside
    // each rank: tasks ranked [2, 1, 0] give the order [2, 1, 0], and [1, 0, 1] gives [1, 0, 2].
    std::vector<int> order(game.quest.size());
    std::vector<int> rank(game.quest.size());
    for (size_t i = 0; i < game.quest.size(); ++i) {
        const core::Quest& q = game.quest[i];
        order[i] = static_cast<int>(i);
        rank[i] = q.done ? 2 : core::questReady(game, q) ? 0 : 1;
    }
    std::stable_sort(order.begin(), order.end(), [&rank](int a, int b) { return rank[a] < rank[b]; });
    return order;
}

class Quests : public Screen {
public:
    ~Quests() override = default;
    bool ownsSides() const override { return true; }

    // Right raises page without bound; draw clamps it to the pages that exist.
    void update(App& app, double) override {
        if (app.hit(Key::Left)) page = std::max(0, page - 1);
        if (app.hit(Key::Right)) page += 1;
    }

    void draw(App& app, gfx::Canvas& c) override {
        ui::backdrop(c, app.t);
        if (ui::header(app, c, i18n::T("quest.title"))) {
            app.pop(1);
            return;
        }
        core::Game& game = store::game();
        // When questsNewDay reports a change, the game is saved before the cards are built from
        // it.
        if (core::questsNewDay(game, app.now(), app.tzOffset())) store::saveGame();
        ui::coins(c, 270, 4, game.coins, 0xfffff7e8);
        const std::vector<int> order = cardOrder(game);
        const int n = static_cast<int>(order.size());
        const int done = static_cast<int>(std::count_if(game.quest.begin(), game.quest.end(),
                                                        [](const core::Quest& q) { return q.done; }));
        ui::wideBackdrop(c);
        const ui::Grid grid = ui::grid(c, 22, 3, 42, 3, 150, 2, 4);
        const int perPage = grid.cols * grid.rows;
        // pages is n divided by perPage, rounded up and at least 1, so an empty set still has page
        // 0. With 7 tasks and 6 per page this gives 2 pages.
        const int pages = std::max(1, (n + perPage - 1) / perPage);
        page = std::clamp(page, 0, pages - 1);
        for (int i = 0; i < perPage; ++i) {
            const int k = page * perPage + i;
            if (k >= n) break;
            // Columns are cellW + 6 apart, and rows are 45 apart starting at y 22.
            const int x = grid.x + (i % grid.cols) * (grid.cellW + 6);
            const int y = 22 + (i / grid.cols) * 45;
            // After a hand-in the remaining cards of this frame are skipped; the next frame draws
            // them from a freshly computed order.
            if (drawCard(app, c, game, order[k], x, y, grid.cellW)) break;
        }
        if (pages > 1) {
            // The page buttons wrap around: "<" on the first page goes to the last page, and ">"
            // on the last page goes to the first.
            if (ui::button(app, c, grid.x, 162, 18, 14, "<")) page = (page + pages - 1) % pages;
            if (ui::button(app, c, grid.x + 22, 162, 18, 14, ">")) page = (page + 1) % pages;
        }
        gfx::text(c, grid.x + 46, 165, std::to_string(done) + "/" + std::to_string(n), ui::kInk);
        // The remaining time is rounded up to whole hours and is at least 1: 3601 seconds show as
        // 2, and 0 seconds show as 1.
        const int hours = std::max<int64_t>(1, (core::questsNextIn(game, app.now()) + 3599) / 3600);
        // "quest.next" is shown while any task is still open, and "quest.all" once all of them are
        // done.
        const std::string next = fmt(i18n::T(n > done ? "quest.next" : "quest.all"), hours);
        gfx::textShadow(c, 200 - gfx::textWidth(next) / 2, 165, next, 0xfffff7e8, ui::kInk);
        ui::toast(app, c, 160, 40);
    }

    const char* name() const override { return "quests"; }

private:
    int page = 0;

    // One card; true when its task was handed in (or refused) this frame.
    static bool drawCard(App& app, gfx::Canvas& c, core::Game& game, int pos, int x, int y, int w) {
        // q is a copy, so the card keeps the values it started with even after handIn changes
        // game.quest.
        const core::Quest q = game.quest[pos];
        const int have = core::countOf(game.inv, q.item);
        const bool ready = core::questReady(game, q);
        ui::panel(c, x, y, w, 42, q.done ? 0xffd7d2dc : 0xfffff7e8);
        c.fill(x + 4, y + 8, 26, 26, 0xfff7e3c4);
        gfx::blit(c, gfx::icon(gfx::itemIcon(q.item)), x + 11, y + 15);
        // The progress line below names the count too, so a long name goes without it.
        const std::string name = ui::oneLineName(i18n::T(("item." + q.item).c_str()));
        std::string count = std::to_string(q.count) + "x ";
        // When the count and the name together are wider than the card's text area, the count is
        // dropped.
        if (gfx::textWidth(count + name) > w - 38) count.clear();
        ui::slidingName(c, x + 34, y + 3, w - 38, count, name, q.done ? 0xff6b6474 : ui::kInk, app.t);
        gfx::text(c, x + 34, y + 14, i18n::T(kindKey(q.kind)), 0xff6a4596);
        if (q.done) {
            gfx::text(c, x + 34, y + 27, i18n::T("quest.done"), 0xff3e8a48);
            return false;
        }
        // Only the count held is capped at 999 for display; the required count is shown as it is.
        const std::string progress = std::to_string(std::min(have, 999)) + "/" + std::to_string(q.count);
        const int pw = gfx::textWidth(progress);
        gfx::text(c, x + 34, y + 27, progress, ready ? 0xff3e8a48 : 0xff9b2a35);
        // The coin and the reward are placed after the measured width of the progress text.
        gfx::blit(c, gfx::icon(gfx::Icon::Coin), x + 40 + pw, y + 28);
        gfx::text(c, x + 50 + pw, y + 27, std::to_string(q.reward), ui::kInk);
        // Unless the give button returns true this frame, the card ends here.
        if (!ui::button(app, c, x + w - 51, y + 25, 47, 13, i18n::T("quest.give"), ready, ready)) return false;
        handIn(app, game, pos);
        consumeTap(app);
        return true;
    }

    static void handIn(App& app, core::Game& game, int pos) {
        // A reward of zero or less means nothing was paid, so no message, sound or save follows.
        const int reward = core::questHandIn(game, pos);
        if (reward <= 0) return;
        // When this hand-in finishes the whole set, the gold message is shown for 3.5 seconds
        // instead of the payment message.
        if (core::questsAllDone(game))
            app.say(i18n::T("chest.gold"), 3.5);
        else
            app.say(fmt(i18n::T("quest.paid"), reward), 1.8);
        playSfx(sound::Sfx::Coin, 1, 0);
        playSfx(sound::Sfx::Pickup, 1.2, 0.08);
        store::saveGame();
    }
};

}  // namespace

ScreenPtr makeQuests() { return std::make_unique<Quests>(); }

}  // namespace app
