// The room's top bar: the pet's name, stage, gender and age, the counting
// coins, the room temperature or the sitter, and the furnish, music,
// graveyard and menu buttons (one Done button in edit mode).
#include "app/room/room_topbar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/app.h"
#include "app/room/room_can.h"
#include "app/room/room_care.h"
#include "app/room/room_frame.h"
#include "app/room/room_hand.h"
#include "app/room/room_services.h"
#include "app/room/room_weather.h"
#include "app/screens.h"
#include "app/texts.h"
#include "app/ui.h"
#include "core/game.h"
#include "core/house.h"
#include "core/pet.h"
#include "core/settings.h"
#include "gfx/canvas.h"
#include "gfx/icons.h"
#include "gfx/pet.h"
#include "gfx/sprites.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "sound/sound.h"

namespace app {

namespace {

using ui::kInk;
constexpr uint32_t kCream = ui::kLight;
constexpr int kHammerX = 222, kDoneX = 246;  // left edges of the first buttons

void paintBand(gfx::Canvas& c) {
    const int x = -c.sideL;
    const int w = c.usedW();
    c.fill(x, 0, w, 14, 0xff6a4596);
    c.fill(x, 0, w, 2, 0xff7c54ac);
    c.fill(x, 2, w, 2, 0xff7049a0);
    c.fill(x, 11, w, 2, 0xff5e3c88);
    c.hline(x, x + w - 1, 13, kInk);
}

// Name (with the stage when it fits), the gender box and the age.
void paintNameAndAge(gfx::Canvas& c, const core::Pet& pet) {
    const bool hatched = pet.stage != core::Stage::Egg;
    const std::string age = hatched ? ageText(core::ageDays(pet)) : std::string();
    const int ageW = gfx::textWidth(age, 1);
    const int ageX = 150 - ageW;
    std::string title = pet.name;
    if (hatched) {
        const std::string longer = pet.name + " - " + stageText(static_cast<int>(pet.stage), pet.form);
        if (gfx::textWidth(longer, 1) < 130 - ageW) title = longer;
    }
    gfx::textShadow(c, 4, 2, title, kCream, kInk, 1);
    const int tw = gfx::textWidth(title, 1);
    if (tw + 17 < ageX) {
        c.fill(tw + 6, 1, 10, 11, kCream);
        gfx::drawGenderIcon(c, tw + 7, 2, pet.look.gender);
    }
    if (!age.empty()) gfx::textShadow(c, ageX, 2, age, 0xffffd3dc, kInk, 1);
}

// The thermometer and the degrees end a free column before `right` (the
// next button's edge), the text's shadow included: a text too wide for
// their place moves them to the left.
void paintWarmth(gfx::Canvas& c, const core::Pet& pet, long now, double temp, int right) {
    if (pet.sitterUntil > now) {
        gfx::blit(c, gfx::icon(gfx::Icon::Sitter), 196, 1);
        return;
    }
    const uint32_t colour = temp < 16 ? 0xff9ad8f0 : temp > 25 ? 0xfff08a3c : kCream;
    const std::string degrees = std::to_string(std::lround(temp)) + "\u00b0";
    const int x = std::min(209, right - 2 - gfx::textWidth(degrees, 1));
    c.vline(x - 4, 3, 9, kCream);
    c.fill(x - 5, 9, 3, 3, colour);
    gfx::textShadow(c, x, 2, degrees, colour, kInk, 1);
}

// Decor kinds owned but never placed in any room.
int newDecorKinds(core::Game& game) {
    for (const auto& [room, pieces] : game.house)
        for (const core::Placed& p : pieces) game.placed.insert(p.id);
    int n = 0;
    for (const auto& [id, count] : game.decor)
        if (count > 0 && !game.placed.count(id)) ++n;
    return n;
}

void paintBadge(gfx::Canvas& c, int n, double t) {
    const std::string label = std::to_string(std::min(n, 9));
    const int lw = gfx::textWidth(label, 1);
    c.fill(241 - lw, 0, lw + 4, 10, kInk);
    c.fill(242 - lw, 0, lw + 2, 9, std::fmod(t, 1.4) < 1.1 ? 0xffd8433c : 0xff9b2a35);
    gfx::text(c, 243 - lw, 1, label, kCream, 1);
}

}  // namespace

// The shown amount runs toward the real one: nine times the gap a second
// plus 20 coins a second, never past it, whatever the frame rate.
void countCoins(CareBar& care, double appT, int coins) {
    const double dt = std::clamp(appT - care.topBarT, 0.0, 0.1);
    care.topBarT = appT;
    if (care.shownCoins < 0) {
        care.shownCoins = coins;
        return;
    }
    const double d = coins - care.shownCoins;
    if (std::abs(d) < 0.5) {
        care.shownCoins = coins;
        return;
    }
    const double step = (9 * dt < 1 ? 9 * dt * d : d) + 20 * dt * (d > 0 ? 1 : -1);
    care.shownCoins = std::abs(step) >= std::abs(d) ? coins : care.shownCoins + step;
}

void drawTopBar(const RoomFrame& f, RoomServices& s, CareBar& care, Handling& hand, WateringCan& can,
                const RoomWeather& climate, gfx::Canvas& canvas, long now) {
    App& app = f.app;
    const core::Pet& pet = f.pet;
    core::Game& game = f.game;
    ui::origin(canvas, 0);
    paintBand(canvas);
    paintNameAndAge(canvas, pet);

    countCoins(care, app.t, game.coins);
    const bool counting = care.shownCoins != game.coins;
    const int coinY = !counting ? 3 : std::fmod(app.t, 0.16) < 0.08 ? 2 : 3;
    ui::coins(canvas, 154, coinY, static_cast<int>(std::lround(care.shownCoins)), kCream);

    ui::origin(canvas, canvas.w - 320);
    paintWarmth(canvas, pet, now, climate.roomTemp, hand.editMode ? kDoneX : kHammerX);

    if (hand.editMode) {
        const bool done = ui::button(app, canvas, kDoneX, 0, 72, 13, i18n::T("edit.done"), true, true);
        if (done || (app.hit(Key::Back) && hand.carried < 0)) {
            hand.editMode = false;
            hand.carried = -1;
            hand.editDrag = 0;
            s.storeGame();
        }
        ui::origin(canvas, ui::viewOx());
        return;
    }

    const bool furnish = core::canFurnish(game, game.here) && !care.feedOpen;
    if (ui::iconButton(app, canvas, kHammerX, 0, 22, 14, gfx::Icon::Hammer, furnish, false, true)) {
        hand.editMode = true;
        can.canInHand = false;
        care.careMore = false;
        s.sfx(sound::Sfx::Success, 1.0, 0);
    }
    if (const int n = newDecorKinds(game); n > 0) paintBadge(canvas, n, app.t);

    core::Settings& settings = s.settings();
    const gfx::Icon music = settings.music ? gfx::Icon::Music : gfx::Icon::MusicOff;
    if (ui::iconButton(app, canvas, 246, 0, 22, 14, music, true, false, true)) {
        settings.music = !settings.music;
        s.setMusic(settings.music);
        app.say(i18n::T(settings.music ? "msg.music_on" : "msg.music_off"), 1.2);
        s.storeSettings();
    }
    if (ui::iconButton(app, canvas, 270, 0, 22, 14, gfx::Icon::Gravestone, true, false, true))
        app.push(makeGraveyard());
    if (ui::iconButton(app, canvas, 295, 0, 22, 14, gfx::Icon::Menu, true, false, true)) app.pop(1);
    ui::origin(canvas, ui::viewOx());
}

}  // namespace app
