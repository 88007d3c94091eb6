// The skills board: gardening, cooking, tailoring, carpentry, trade and
// auctioning, each with its level on the shared experience curve.
#include "app/professions.h"

#include <algorithm>
#include <string>

#include "app/screens.h"
#include "app/ui.h"
#include "core/game.h"
#include "core/skill.h"
#include "gfx/canvas.h"
#include "gfx/decor.h"
#include "gfx/icons.h"
#include "gfx/sprites.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "store/store.h"

namespace app {

namespace {

// A card's label key, a pointer to the game's experience counter for that skill, its picture and
// the hint shown while the pointer rests on the card. The member pointer lets drawCard read any of
// the six counters through `game.*xp`.
struct Skill {
    const char* label;
    int core::Game::*xp;
    const char* picture;  // an item id; empty for the coin; the desk is a decor piece
    const char* hint;
};
// The position in this table is the skill's card index: kMerchant and kAuction name entries 4 and
// 5, so reordering the table means changing them too.
constexpr Skill kSkills[6] = {
    {"status.garden", &core::Game::gardenXp, "carrot", "prof.where_garden"},
    {"status.cook", &core::Game::cookXp, "carrot_soup", "prof.where_cook"},
    {"status.tailor", &core::Game::tailorXp, "angora_wool", "prof.where_tailor"},
    {"status.carpentry", &core::Game::carpentryXp, "log_oak", "prof.where_carpentry"},
    {"status.merchant", &core::Game::merchantXp, "", "prof.where_merchant"},
    {"status.auction", &core::Game::auctionXp, "computer_desk", "prof.where_auction"},
};
// These two cards draw no item icon: the merchant shows the coin and the auction card draws its
// decor piece.
constexpr int kMerchant = 4;
constexpr int kAuction = 5;
constexpr int kShown = 5;
// With six skills and five shown, the first shown card can only be 0 or 1.
constexpr int kLastScroll = 6 - kShown;

// Pixels of the 108-px bar filled for a counter at level L.
int barFill(int xp, int level) {
    // From level 99 on the bar is full. Below that, the fill is the share of the way from this
    // level's threshold to the next one: with thresholds 100 and 200 and xp 150, f is 0.5 and 54
    // pixels are filled. max(1, …) avoids dividing by zero when two thresholds are equal, and the
    // clamp keeps the fill within 0..108.
    if (level >= 99) return 108;
    const int from = core::xpForLevel(level);
    const double f = static_cast<double>(xp - from) / std::max(1, core::xpForLevel(level + 1) - from);
    return static_cast<int>(108 * std::clamp(f, 0.0, 1.0));
}

void drawPicture(gfx::Canvas& c, int k, int y) {
    // The auction picture is drawn as a decor piece inside a 19x19 box, the merchant card shows
    // the coin, and every other card shows its item icon.
    if (k == kAuction)
        gfx::drawDecorIcon(c, kSkills[k].picture, 22, y, 19, 19, 0);
    else
        gfx::blit(c, gfx::icon(k == kMerchant ? gfx::Icon::Coin : gfx::itemIcon(kSkills[k].picture)), 16, y - 6);
}

// The card is centred on y: the panel starts 13 rows above it and is 27 rows high. The level is
// right-aligned to x 286. The 110-wide dark frame holds a fill of up to 108 pixels starting one
// pixel in. The note gives either the maximum text or the experience still missing and the next
// level's number.
void drawCard(gfx::Canvas& c, const core::Game& game, int k, int y) {
    ui::panel(c, 8, y - 13, 284, 27, 0xfffff7e8);
    c.fill(12, y - 10, 21, 21, 0xfff7e3c4);
    drawPicture(c, k, y);
    const int xp = game.*kSkills[k].xp;
    const int level = core::skillLevel(xp);
    gfx::text(c, 38, y - 10, i18n::T(kSkills[k].label), ui::kInk);
    const std::string lv = fmt(i18n::T("status.level"), level);
    gfx::text(c, 286 - gfx::textWidth(lv), y - 10, lv, 0xff6a4596);
    c.fill(38, y + 2, 110, 6, ui::kInk);
    c.fill(39, y + 3, barFill(xp, level), 4, 0xfff7d154);
    const std::string note = level >= 99 ? std::string(i18n::T("prof.max"))
                                         : fmt(i18n::T("prof.next"), core::xpForLevel(level + 1) - xp, level + 1);
    gfx::text(c, 154, y, ui::fitText(note, 132), 0xff6b6474);
}

}  // namespace

// Wheel and arrow keys move scroll without limits; draw clamps it before any card is drawn.
void Professions::update(App& app, double) {
    scroll -= app.wheel;
    if (app.hit(Key::Down)) scroll += 1;
    if (app.hit(Key::Up)) scroll -= 1;
}

void Professions::draw(App& app, gfx::Canvas& c) {
    ui::backdrop(c, app.t);
    if (ui::header(app, c, i18n::T("prof.title"))) {
        app.pop(1);
        return;
    }
    scroll = std::clamp(scroll, 0, kLastScroll);
    const core::Game& game = store::game();
    std::string tip = i18n::T("prof.tip");
    // The second condition stops the loop after the sixth skill.
    for (int r = 0; r < kShown && scroll + r <= 5; ++r) {
        drawCard(c, game, scroll + r, 32 + 29 * r);
        // The hover box matches the card's panel, which is drawn 13 rows above the card's y. A
        // hovered card replaces the general tip with its own hint.
        if (ui::inside(app, 8, 19 + 29 * r, 284, 27)) tip = i18n::T(kSkills[scroll + r].hint);
    }
    // Only one of the two buttons shows at a time, because scroll is 0 or 1 after the clamp.
    if (scroll > 0 && ui::button(app, c, 296, 19, 18, 14, "^")) scroll -= 1;
    if (scroll == 0 && ui::button(app, c, 296, 148, 18, 14, "v")) scroll += 1;
    tip = ui::fitText(tip, 300);
    gfx::textShadow(c, 160 - gfx::textWidth(tip) / 2, 166, tip, 0xfffff7e8, ui::kInk);
}

ScreenPtr makeProfessions() { return std::make_unique<Professions>(); }

}  // namespace app
