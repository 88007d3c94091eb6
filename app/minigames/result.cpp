// The result screen that ends every mini-game: it writes the play into the
// game once, then shows what was won until the player continues.
#include <algorithm>
#include <cmath>

#include "app/minigames/minigames.h"
#include "app/screens.h"
#include "app/texts.h"
#include "app/ui.h"
#include "core/clothes.h"
#include "core/decor.h"
#include "gfx/canvas.h"
#include "gfx/decor.h"
#include "gfx/icons.h"
#include "gfx/sprites.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "platform/log.h"
#include "sound/sound.h"
#include "store/store.h"

namespace app {

namespace {

using sound::Sfx;

constexpr uint32_t kCream = ui::kLight;
using ui::kInk;
constexpr uint32_t kViolet = 0xff6a4596;
constexpr uint32_t kGold = 0xfff7d154;
constexpr uint32_t kPink = 0xffffd3dc;

// This overload takes a built std::string key, such as "game." + id.
std::string T(const std::string& key) { return i18n::T(key.c_str()); }
std::string fit(const std::string& s, int w) { return ui::fitText(s, w); }

class Result : public Screen {
public:
    Result(const Reward& r, bool record) : reward(r), record(record) {}
    // The reward is written on the first update. Until then draw shows newBest and dayBonus as
    // false.
    void update(App& app, double) override {
        if (!applied) apply(app);
    }
    void draw(App& app, gfx::Canvas& c) override;
    const char* name() const override { return "result"; }

private:
    Reward reward;
    // When false, apply works on a copy of the stored game, so only the displayed flags change.
    bool record = true;  // false: shown only, the game and its save stay as they are
    bool applied = false;
    bool newBest = false;
    bool dayBonus = false;

    void apply(App& app);
    void drawWinnings(gfx::Canvas& c);
    void drawClothCard(App& app, gfx::Canvas& c);
    void drawDecorCard(App& app, gfx::Canvas& c);
    void drawBonus(App& app, gfx::Canvas& c);
    void drawPet(App& app, gfx::Canvas& c);
};

void Result::apply(App& app) {
    applied = true;
    core::Game copy;
    // The copy is filled only for a preview. A recorded play writes straight into the stored game.
    if (!record) copy = store::game();
    core::Game& g = record ? store::game() : copy;
    const core::Applied a = core::applyReward(g, reward, app.now(), app.tzOffset());
    newBest = a.newBest;
    dayBonus = a.dayBonus;
    if (dayBonus) {
        playSfx(Sfx::Coin, 0.9, 0.3);
        logline("INFO", "mini games: day bonus +" + std::to_string(core::kGameDayBonus));
    }
    if (!reward.decor.empty() || !reward.clothes.empty()) playSfx(Sfx::Celebrate, 1, 0.6);
    // Only a recorded play is saved. The sounds and log lines play for a preview as well.
    if (record) store::saveGame();
    // Any score of 1 or more plays the win sound, and 0 plays the lose sound.
    playSfx(reward.score >= 1 ? Sfx::Win : Sfx::Lose, 1, 0);
    logline("INFO", "mini game " + reward.game + ": score " + std::to_string(reward.score) + ", coins " +
                        std::to_string(reward.coins) + ", items " + std::to_string(reward.items.size()));
}

void Result::drawWinnings(gfx::Canvas& c) {
    const int n = static_cast<int>(reward.items.size());
    // The coin block is 34 px wide, then 14 px per item, and the whole row is centred. For
    // example, two items make 62 px starting at x 129.
    const int x0 = 160 - (14 * n + 34) / 2;
    ui::coins(c, x0, 93, reward.coins, kInk);
    for (int i = 0; i < n; ++i)
        gfx::blit(c, gfx::icon(gfx::itemIcon(reward.items[static_cast<size_t>(i)])), x0 + 34 + 14 * i, 91);
    if (!reward.recipes.empty()) {
        const std::string names = recipeList(reward.recipes);
        gfx::textCentered(c, 160, 115, fit(fmt(i18n::T("game.wheel_recipe"), names.c_str()), 208), 0xff3e8a48);
    }
    // The "nothing" line appears only when no coins, items, recipes or prizes were won.
    if (reward.items.empty() && reward.recipes.empty() && reward.decor.empty() && reward.clothes.empty() &&
        reward.coins == 0)
        gfx::textCentered(c, 160, 115, fit(i18n::T("game.nothing"), 208), 0xff6b6474);
}

void Result::drawClothCard(App& app, gfx::Canvas& c) {
    const std::string& id = reward.clothes.front();
    // This blinks every quarter second, offset by 0.25 from the decor card, so the two cards
    // alternate.
    c.fill(56, 82, 40, 32, std::fmod(app.t + 0.25, 0.5) < 0.25 ? kGold : kPink);
    c.frame(56, 82, 40, 32, kInk);
    gfx::drawClothIcon(c, id, 76, 98);
    const core::ClothDef* def = core::findCloth(id);
    const int special = def ? def->special : 0;
    // A special value of 1 is labelled rare and 2 legendary. The label's left edge is kept at 54
    // or more.
    if (special == 1 || special == 2) {
        const std::string label = i18n::T(special == 2 ? "rarity.legendary" : "rarity.rare");
        const int w = gfx::textWidth(label, 1);
        gfx::textShadow(c, std::max(54, 76 - w / 2), 70, fit(label, 100), kCream, kInk, 1);
    }
    // This line shares y 126 with the decor card's text, so it shows only when there is no decor
    // prize.
    if (reward.decor.empty()) gfx::textCentered(c, 160, 126, fit(i18n::T("dress.won"), 208), kViolet);
}

void Result::drawDecorCard(App& app, gfx::Canvas& c) {
    const std::string& id = reward.decor.front();
    c.fill(216, 82, 48, 32, std::fmod(app.t, 0.5) < 0.25 ? kGold : kPink);
    c.frame(216, 82, 48, 32, kInk);
    gfx::drawDecorIcon(c, id, 240, 98, 44, 28, app.t);
    const core::DecorDef* def = core::findDecor(id);
    const int tier = def ? def->prize : 0;
    if (tier == 1 || tier == 2) {
        const std::string label = fit(i18n::T(tier == 2 ? "rarity.legendary" : "rarity.rare"), 100);
        const int w = gfx::textWidth(label, 1);
        // The decor label is centred on the card but never ends past x 265.
        gfx::textShadow(c, std::min(240 - w / 2, 265 - w), 70, label, kCream, kInk, 1);
    }
    gfx::textCentered(c, 160, 126, fit(i18n::T("game.decor_where"), 208), kViolet);
}

void Result::drawBonus(App& app, gfx::Canvas& c) {
    const std::string text = fit(fmt(i18n::T("games.daybonus"), core::kGameDayBonus), 300);
    const int w = gfx::textWidth(text, 1);
    // The bonus panel is sized to the fitted text plus 12 px and blinks gold for 0.6 s of every
    // 0.8 s.
    ui::panel(c, 160 - (w + 12) / 2, 161, w + 12, 15, std::fmod(app.t, 0.8) < 0.6 ? kGold : kCream);
    gfx::textCentered(c, 160, 164, text, kInk);
}

void Result::drawPet(App& app, gfx::Canvas& c) {
    const core::Game& g = store::game();
    gfx::TuftletPose p;
    // This pose is built straight from the stored pet's stage, look and clothes.
    p.stage = static_cast<int>(g.pet.stage);
    p.form = g.pet.form;
    gfx::setLook(p, g.pet.look);
    p.clothes = g.pet.wear;
    p.mood = static_cast<int>(gfx::Mood::Happy);
    p.clock = app.t;
    const double s = std::sin(4 * app.t);
    // Only the upper half of the sine is used, so the pet bounces and rests between hops.
    p.hop = s > 0 ? 0.6 * s : 0;
    p.walkPhase = -1;
    p.trumpet = -1;
    gfx::drawTuftlet(c, 26, 148, p);
}

void Result::draw(App& app, gfx::Canvas& c) {
    ui::backdrop(c, app.t);
    ui::panel(c, 50, 10, 220, 148, kCream);
    gfx::textCentered(c, 160, 14, fit(T("game." + reward.game), 208), kViolet);
    gfx::textCentered(c, 160, 25, fmt(i18n::T("game.score"), reward.score), kInk, 2);
    if (newBest && std::fmod(app.t, 0.8) < 0.6)
        gfx::textCentered(c, 160, 47, fit(i18n::T("game.newbest"), 208), 0xffd8433c);
    gfx::textCentered(c, 160, 59, fit(i18n::T("game.reward"), 208), kInk);
    drawWinnings(c);
    if (!reward.clothes.empty()) drawClothCard(app, c);
    if (!reward.decor.empty()) drawDecorCard(app, c);
    if (dayBonus) drawBonus(app, c);
    const bool go = ui::button(app, c, 118, 139, 84, 16, i18n::T("game.continue"), true, true);
    // Continue, Enter or Back each pop two screens off the stack.
    if (go || app.hit(Key::Enter) || app.hit(Key::Back)) app.pop(2);
    if (petJoinsGame()) drawPet(app, c);
}

}  // namespace

// Both factories build the same screen. Only makeResult writes and saves the reward.
ScreenPtr makeResult(const Reward& reward) { return std::make_unique<Result>(reward, true); }
ScreenPtr makeResultPreview(const Reward& reward) { return std::make_unique<Result>(reward, false); }

}  // namespace app
