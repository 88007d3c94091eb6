// The care bar along the bottom of the room: its buttons, menus and digit
// keys, the runner of the care actions, and how the room answers the pet's
// care results with toasts, sounds and little reactions.
#include <algorithm>
#include <string>

#include "app/app.h"
#include "app/room/room.h"
#include "app/room/room_activity.h"
#include "app/room/room_animals.h"
#include "app/room/room_can.h"
#include "app/room/room_care.h"
#include "app/room/room_family.h"
#include "app/room/room_frame.h"
#include "app/room/room_lookups.h"
#include "app/room/room_particles.h"
#include "app/room/room_services.h"
#include "app/room/room_signs.h"
#include "app/room/room_surprises.h"
#include "app/room/room_walk.h"
#include "app/screens.h"
#include "app/ui.h"
#include "core/game.h"
#include "core/garden.h"
#include "core/house.h"
#include "core/plants_farm.h"
#include "core/quests.h"
#include "gfx/canvas.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "platform/log.h"
#include "sound/sound.h"

namespace app {

namespace {

using gfx::Icon;
using sound::Sfx;

using ui::kInk;
// Fill colour of the menu panels and the hint box.
constexpr uint32_t kCream = ui::kLight;

// When a button blinks to draw the player's eye.
enum class Warn { Never, Hungry, Bored, CareAny, Lonely, LightOn, Quests, Droppings, Dirty, Sick, Thirsty };

// One entry of the bar or of a menu. The label is an i18n key passed to i18n::T. When menu is
// below zero, a click toggles that menu and never runs the action.
struct BarButton {
    Icon icon;
    const char* label;
    Warn warn;
    CareAction action;
    int menu = 0;  // -1 opens the care menu, -2 the shop menu instead of an action
};

using A = CareAction;
// The eight buttons are laid out left to right by index at firstX + i * step. The digit keys map
// to CareAction by number and do not read this table.
constexpr BarButton kMainBar[] = {
    {Icon::Apple, "act.feed", Warn::Hungry, A::Feed},          {Icon::Gamepad, "act.play", Warn::Bored, A::Play},
    {Icon::Soap, "act.care", Warn::CareAny, A::Feed, -1},      {Icon::Heart, "act.cuddle", Warn::Lonely, A::Cuddle},
    {Icon::Shirt, "act.dress", Warn::Never, A::Dress},         {Icon::Bulb, "act.light", Warn::LightOn, A::Light},
    {Icon::Stats, "act.status", Warn::Never, A::Status},       {Icon::Basket, "act.shop", Warn::Quests, A::Feed, -2},
};
// The four rows of the care menu. drawActionBar hard-codes n = 4 for them, so that count must
// follow this table.
constexpr BarButton kCareMenu[] = {
    {Icon::Broom, "act.clean", Warn::Droppings, A::Clean},
    {Icon::Soap, "act.bath", Warn::Dirty, A::Bath},
    {Icon::Medicine, "act.medicine", Warn::Sick, A::Medicine},
    {Icon::WateringCan, "act.can", Warn::Thirsty, A::Can},
};
// The two rows of the shop menu. drawActionBar hard-codes n = 2 for them.
constexpr BarButton kShopMenu[] = {
    {Icon::Basket, "act.shop", Warn::Never, A::Shop},
    {Icon::QuestList, "act.quests", Warn::Quests, A::Quests},
};

// ---- what the warnings read ----

// A living care plant whose due time has come.
bool plantThirsty(const core::Placed& p, int64_t now) {
    return core::isCarePlant(p.id) && core::careState(p, now) == 1;
}

// A garden bed with a crop still growing on dry soil.
bool bedDry(const core::Placed& p, int64_t now) { return core::isGardenBed(p.id) && core::plotState(p, now) == 2; }

// Scans every placed piece of the room shown and stops at the first thirsty care plant or dry bed.
// A room with no pieces needs no water. Both the CareAny and Thirsty warnings read it.
bool plantNeedsWater(const core::Game& game, int64_t now) {
    for (const core::Placed& p : game.room())
        if (plantThirsty(p, now) || bedDry(p, now)) return true;
    return false;
}

// Each stat warning fires strictly below 25: satiety 24 blinks, satiety 25 does not. The return
// after the switch covers a value outside the enum.
bool warns(Warn w, const core::Game& game, const core::Pet& pet, int64_t now) {
    switch (w) {
        case Warn::Never: return false;
        case Warn::Hungry: return pet.satiety < 25;
        case Warn::Bored: return pet.fun < 25;
        case Warn::CareAny:
            return pet.poops > 0 || pet.hygiene < 25 || plantNeedsWater(game, now) || pet.sick;
        case Warn::Lonely: return pet.love < 25;
        case Warn::LightOn: return pet.asleep && pet.lightOn;
        case Warn::Quests: return core::questsReady(game) > 0;
        case Warn::Droppings: return pet.poops > 0;
        case Warn::Dirty: return pet.hygiene < 25;
        case Warn::Sick: return pet.sick;
        case Warn::Thirsty: return plantNeedsWater(game, now);
    }
    return false;
}

// An egg can only look at its status and use the two menus, the shop and
// the quests, and the watering can.
bool eggMay(const BarButton& b) { return b.menu < 0 || (b.action > A::Light && b.action != A::Dress); }

// Every stage except Egg counts as hatched.
bool hatched(const core::Pet& pet) { return pet.stage != core::Stage::Egg; }

// Removes every queued copy of the key, so later handlers in the same frame no longer see it.
void eraseKey(App& app, Key k) { std::erase(app.keys, k); }

// The translated string gets the pet's name as its single format argument.
std::string named(const char* key, const core::Pet& pet) { return fmt(i18n::T(key), pet.name.c_str()); }

// ---- drawing ----

void paintBar(gfx::Canvas& c) {
    // The bar runs from the canvas's left edge, undoing both the origin offset and the side
    // margin, across the whole used width, from y 153 to 179.
    const int left = -(c.ox + c.sideL);
    const int w = c.usedW();
    c.fill(left, 153, w, 27, 0xff9a6ad0);
    c.fill(left, 155, w, 3, 0xffa57cda);
    c.fill(left, 175, w, 5, 0xff8a5cc2);
    for (int y : {161, 167, 173})
        for (int x = 3 + 6 * ((y / 6) % 2); x < w; x += 12) c.pset(left + x, y, 0xffac86e0);
    c.hline(left, left + w - 1, 153, kInk);
    c.hline(left, left + w - 1, 154, 0xffb590e0);
}

// A menu panel 104 wide, wider where a label needs it: the labels start 40
// in and keep a margin of 5 to the right edge.
int menuWidth(const BarButton* rows, int n) {
    // Example: a label 70 pixels wide gives max(104, 45 + 70) = 115.
    int w = 104;
    for (int r = 0; r < n; ++r) w = std::max(w, 45 + gfx::textWidth(i18n::T(rows[r].label), 1));
    return w;
}

// The hint box is centred on centreX and clamped into the view. It is kept 2 pixels from the left
// and 10 from the right. When the text is too wide for both, the std::max makes the left limit
// win.
void paintHint(gfx::Canvas& c, const std::string& text, int centreX) {
    const int vox = ui::viewOx();
    const int w = gfx::textWidth(text, 1) + 8;
    const int lo = 2 - vox;
    const int hi = c.w - vox - w - 10;
    const int x = std::max(lo, std::min(hi, centreX - w / 2));
    ui::panel(c, x, 139, w, 12, kCream);
    gfx::text(c, x + 4, 140, text, kInk, 1);
}

}  // namespace

// ---- the bar ----

void drawActionBar(const RoomFrame& f, RoomServices& s, Room& room, gfx::Canvas& canvas) {
    // Each frame the bar is painted first, then the digit keys are read, then the eight buttons
    // run. After that, either the open menu is drawn and handled, returning before any hint, or a
    // hint is painted.
    App& app = f.app;
    CareBar& care = room.care;
    const core::Pet& pet = f.pet;
    const core::Game& game = f.game;
    const int64_t at = f.now;
    paintBar(canvas);

    const int cw = canvas.w;
    const int vox = ui::viewOx();
    // The step grows by one pixel for every 8 pixels of width beyond 320. At width 320 the step is
    // 35 and firstX is (320 - 245 - 31) / 2 = 22. The last button then ends at 298, leaving 22
    // pixels free on either side.
    const int step = (cw - 320) / 8 + 35;
    const int firstX = (cw - 7 * step - 31) / 2 - vox;

    // Digit keys act like the buttons, but not through an open panel or menu.
    if (!care.feedOpen && !care.careMore) {
        // The loop reads Digit1 to Digit9 as actions 0 to 8. It stops as soon as an action has
        // opened the feeding panel. An egg may use only the keys with n above 6.
        for (int n = 0; n <= 8 && !care.feedOpen; ++n)
            if (app.hit(static_cast<Key>(static_cast<int>(Key::Digit1) + n)) && (hatched(pet) || n > 6))
                runAction(f, s, room, static_cast<CareAction>(n));
    }

    // The label under the pointer this frame, with the centre of its button.
    std::string hover;
    int hoverX = 0;
    int menuX = 0;
    for (int i = 0; i < 8; ++i) {
        const BarButton& b = kMainBar[i];
        const int x = firstX + i * step;
        const bool isMenu = b.menu < 0;
        // The x of the open menu's button is found on every frame, clicked or not. It places the
        // panel and keeps a click on that button from counting as outside.
        if (isMenu && b.menu == care.menu) menuX = x;
        // Everything is disabled under the feeding panel. An egg gets only the buttons eggMay
        // allows.
        const bool enabled = !care.feedOpen && (hatched(pet) || eggMay(b));
        // Under the feeding panel the bar is hidden: no hints from it.
        if (!care.feedOpen && ui::inside(app, x, 157, 31, 22)) {
            hover = i18n::T(b.label);
            hoverX = x + 15;
            // A click leaves the label showing for 1.6 seconds of the services clock after the
            // pointer moves away.
            if (app.clicked) {
                care.hint = hover;
                care.hintX = hoverX;
                care.hintT = s.clock() + 1.6;
            }
        }
        // Yellow backing behind the button of the open menu.
        if (care.careMore && care.menu == b.menu) canvas.fill(x - 2, 155, 35, 26, 0xfff7d154);
        // On the main bar an egg never blinks. The menu rows below make no such check.
        const bool blink = hatched(pet) && warns(b.warn, game, pet, at);
        const bool clicked = ui::iconButton(app, canvas, x, 157, 31, 22, b.icon, enabled, blink, false);
        if (isMenu) {
            // A small caret marks the two menu buttons.
            canvas.pset(x + 27, 160, kInk);
            canvas.hline(x + 26, x + 28, 161, kInk);
        }
        if (!clicked) continue;
        if (isMenu) {
            // Clicking the open menu's own button closes it. Clicking the other menu button
            // switches to that menu. The tap is consumed so it does not reach the room beneath.
            const bool same = care.careMore && care.menu == b.menu;
            care.careMore = !same;
            care.menu = b.menu;
            if (!same) menuX = x;
            s.sfx(Sfx::Tick, 1.1);
            consumeTap(app);
        } else {
            // An action button closes any open menu before it runs.
            care.careMore = false;
            runAction(f, s, room, b.action);
        }
    }

    if (care.careMore) {
        // A lingering hint is dropped while a menu is open.
        care.hintT = 0;
        const bool careRow = care.menu == -1;
        const BarButton* rows = careRow ? kCareMenu : kShopMenu;
        // Both panels end at y 151, just above the bar. Care rows sit at 45 + 26 * r, so the
        // fourth ends at 145. Shop rows sit at 97 and 123.
        const int n = careRow ? 4 : 2;
        const int panelY = careRow ? 41 : 93;
        const int panelH = careRow ? 110 : 58;
        const int rowsY = careRow ? 45 : 97;
        const int panelW = menuWidth(rows, n);
        // The panel starts 37 left of its button and is clamped 2 pixels inside both visible
        // edges.
        const int px = std::max(2 - vox, std::min(cw - vox - panelW - 2, menuX - 37));
        ui::panel(canvas, px, panelY, panelW, panelH, kCream);
        // The loop stops once a row has closed the menu.
        for (int r = 0; r < n && care.careMore; ++r) {
            const BarButton& b = rows[r];
            const int y = rowsY + 26 * r;
            const bool enabled = !care.feedOpen && (hatched(pet) || eggMay(b));
            const bool blink = warns(b.warn, game, pet, at);
            bool clicked = ui::iconButton(app, canvas, px + 4, y, 31, 22, b.icon, enabled, blink, false);
            gfx::text(canvas, px + 40, y + 7, i18n::T(b.label), kInk, 1);
            // A click on the label strip beside the icon counts as well, but only for an enabled
            // row.
            clicked = clicked || (enabled && app.clicked && ui::inside(app, px + 36, y, panelW - 40, 22));
            if (!clicked) continue;
            care.careMore = false;
            consumeTap(app);
            runAction(f, s, room, b.action);
        }
        if (care.careMore) {
            // A click outside both the panel and its menu button closes the menu, and so does
            // Back. Back is erased so that later code does not act on it again.
            const bool outside = !ui::inside(app, px, panelY, panelW, panelH) && !ui::inside(app, menuX, 157, 31, 22);
            if ((app.clicked && outside) || app.hit(Key::Back)) {
                care.careMore = false;
                consumeTap(app);
                eraseKey(app, Key::Back);
            }
        }
        // With a menu open, no hint is painted.
        return;
    }

    // The hint under the pointer takes precedence over one left by a recent click.
    if (!hover.empty())
        paintHint(canvas, hover, hoverX);
    else if (care.hintT > s.clock())
        paintHint(canvas, care.hint, care.hintX);
}

// ---- the actions ----

namespace {

// The pet is in another room: a care action on it only says so.
bool petElsewhere(const RoomFrame& f) {
    // The pet counts as elsewhere whenever the room shown is not its room. A two-second toast
    // names the pet and that room.
    const core::Game& game = f.game;
    if (game.here == game.petRoom) return false;
    f.app.say(fmt(i18n::T("msg.pet_elsewhere"), game.pet.name.c_str(), roomName(game.petRoom).c_str()), 2.0);
    return true;
}

// Soap, or a rinse where a tub or shower stands; the pet there climbs in.
void bathPet(const RoomFrame& f, RoomServices& s, PetWalk& walk, Activity& activity, Animals& animals, PartnerHome& partner,
             PetSigns& signs) {
    // Without a tub or shower, soap is required; with none there is a buzz and nothing changes.
    // With either fixture, soap is used when there is any, otherwise a plain rinse. The soap count
    // is taken before bathing, so the final toast tells a soaped bath from a rinse.
    App& app = f.app;
    core::Game& game = f.game;
    core::Pet& pet = game.pet;
    const int soap = core::countOf(game.inv, "soap");
    const int tub = findRoom(f.game, "bathtub");
    const int shower = findRoom(f.game, "shower");
    core::Outcome r;
    if (tub < 0 && shower < 0) {
        if (soap <= 0) {
            s.sfx(Sfx::Buzz);
            app.say(i18n::T("msg.nosoap"), 2.4);
            return;
        }
        r = core::bathe(pet, game.inv);
    } else {
        r = soap > 0 ? core::bathe(pet, game.inv) : core::rinse(pet);
    }
    // A refused bath stops here, after answer has given its feedback.
    if (!answer(f, s, walk, r)) return;
    s.sfx(Sfx::Bath, 1.0, 0.2);
    // An awake, hatched pet in this room walks to the fixture as a surprise, the tub before the
    // shower. In any other case the wash plays out where the pet stands.
    if (game.here == game.petRoom && !pet.asleep && hatched(pet) && (tub >= 0 || shower >= 0)) {
        stopTrick(f.game, animals, activity, partner);
        activity.act = Act::None;
        // The toilet state is cleared as the pet leaves for the tub or shower.
        if (signs.pottyState == PottyState::AtToilet) signs.pottyState = PottyState::None;
        if (tub >= 0)
            startSurprise(f.game, s, activity, animals, partner, walk, Trick::Tub, static_cast<size_t>(tub));
        else
            startSurprise(f.game, s, activity, animals, partner, walk, Trick::Showerbath, static_cast<size_t>(shower));
    } else {
        s.sfx(Sfx::Splash);
        s.sfx(Sfx::Bubble, 1.1, 0.5);
        s.sfx(Sfx::Bubble, 1.3, 0.9);
        s.sfx(Sfx::Squeak, pitch(pet), 1.2);
        walk.reaction = Reaction::Wash;
        walk.reactionT = 2.2;
        s.burst(PartKind::Bubble, 12, walk.petX, 132, 30, 18);
    }
    app.say(i18n::T(soap > 0 ? "msg.bathed" : "msg.rinsed"), soap > 0 ? 1.6 : 2.6);
    s.storeGame();
}

// The feeding panel opens, unless the pet sleeps.
void openFeeding(const RoomFrame& f, RoomServices& s, CareBar& care, PetWalk& walk) {
    // A sleeping pet gets the NotNow answer, which shows the named asleep hint. The tap is
    // consumed so the opening click does not also land in the panel.
    if (f.pet.asleep) {
        answer(f, s, walk, core::Outcome::NotNow);
        return;
    }
    care.feedOpen = true;
    consumeTap(f.app);
}

// Droppings of rats, animals and the barn go too, even when the pet itself
// has nothing to clean.
void cleanRoom(const RoomFrame& f, RoomServices& s, PetWalk& walk) {
    // The room's entries are removed from all four lists, empty ones included. Only a non-empty
    // entry counts as swept. The pet's own clean-up still runs afterwards.
    core::Game& game = f.game;
    bool swept = false;
    for (core::RoomXs* list : {&game.puddle, &game.ratDrop, &game.barnDirt, &game.petPoop}) {
        const auto it = list->find(game.here);
        if (it == list->end()) continue;
        swept = swept || !it->second.empty();
        list->erase(it);
    }
    const core::Outcome r = core::cleanUp(game.pet);
    // A pet with nothing to clean gets its refusal only when no droppings were swept. Otherwise
    // the cleaning succeeds.
    if (r != core::Outcome::Done && !swept) {
        answer(f, s, walk, r);
        return;
    }
    s.sfx(Sfx::Sweep);
    // Three sparkles at each of four fixed spots along the floor.
    for (int x : {112, 214, 248, 92}) s.burst(PartKind::Sparkle, 3, x, 142, 12, 10);
    f.app.say(i18n::T("msg.cleaned"), 1.6);
    s.storeGame();
}

// A StillSick result also succeeds through answer, with its toast. Every successful dose shows the
// grimace; only a cure adds the babble, the name toast and stars.
void giveMedicine(const RoomFrame& f, RoomServices& s, PetWalk& walk) {
    core::Pet& pet = f.game.pet;
    const core::Outcome r = core::giveMedicine(pet, f.game.inv);
    if (!answer(f, s, walk, r)) return;
    s.sfx(Sfx::Medicine);
    s.sfx(Sfx::Grumble, pitch(pet), 0.35);
    walk.reaction = Reaction::Grimace;
    walk.reactionT = 1.2;
    if (r == core::Outcome::Cured) {
        s.sfx(Sfx::Babble, pitch(pet), 1.0);
        f.app.say(named("msg.cured", pet), 2.6);
        s.burst(PartKind::Star, 4, walk.petX, 126, 26, 16);
    }
    s.storeGame();
}

// Switching the light off while the pet is awake also tries to send it to bed. Quiet mode keeps a
// refusal there unspoken.
void switchLight(const RoomFrame& f, RoomServices& s, PetWalk& walk) {
    core::Pet& pet = f.game.pet;
    if (!answer(f, s, walk, core::toggleLight(pet))) return;
    s.sfx(Sfx::Toggle);
    f.app.say(i18n::T(pet.lightOn ? "msg.light_on" : "msg.light_off"), 1.4);
    if (!pet.lightOn && !pet.asleep) doBed(f, s, walk, true);
    s.storeGame();
}

// The can is taken up or put away.
void takeCan(const RoomFrame& f, RoomServices& s, WateringCan& can) {
    // Taking the can up or putting it away changes nothing in the saved game, so nothing is
    // stored. The level shown is clamped to 0..10: a value of 14 shows as 10.
    const core::Game& game = f.game;
    if (!core::hasCan(game)) {
        s.sfx(Sfx::Denied);
        f.app.say(i18n::T("can.none"), 2.4);
        return;
    }
    can.canInHand = !can.canInHand;
    s.sfx(Sfx::Tick, can.canInHand ? 1.2 : 0.9);
    if (can.canInHand) f.app.say(fmt(i18n::T("can.level"), std::clamp(game.canWater, 0, 10), 10), 1.8);
}

// The actions that look after the pet itself.
bool onPet(CareAction action) {
    // Relies on the order of the CareAction enum: Feed, plus every value from Clean to Light
    // inclusive, counts as an action on the pet.
    return action == A::Feed || (action >= A::Clean && action <= A::Light);
}

}  // namespace

// The same room check as runAction, then the bath.
void runBath(const RoomFrame& f, RoomServices& s, PetWalk& walk, Activity& activity, Animals& animals,
             PartnerHome& partner, PetSigns& signs) {
    if (!petElsewhere(f)) bathPet(f, s, walk, activity, animals, partner, signs);
}

// Actions on the pet only toast while the pet is in another room; the rest run from any room.
// Play, status, shop, dress and quests each push their own screen.
void runAction(const RoomFrame& f, RoomServices& s, Room& room, CareAction action) {
    if (onPet(action) && petElsewhere(f)) return;
    switch (action) {
        case A::Feed: openFeeding(f, s, room.care, room.walk); return;
        case A::Play: f.app.push(makeGames()); return;
        case A::Clean: cleanRoom(f, s, room.walk); return;
        case A::Bath: bathPet(f, s, room.walk, room.activity, room.animals, room.partner, room.signs); return;
        case A::Cuddle: doCuddle(f, s, room.walk, room.signs, room.activity); return;
        case A::Medicine: giveMedicine(f, s, room.walk); return;
        case A::Light: switchLight(f, s, room.walk); return;
        case A::Status: f.app.push(makeStatus()); return;
        case A::Shop: f.app.push(makeShop()); return;
        case A::Dress: f.app.push(makeDress()); return;
        case A::Quests: f.app.push(makeQuests()); return;
        case A::Can: takeCan(f, s, room.can); return;
    }
}

// Maps an outcome to at most one toast of 2.6 seconds and tells whether the action went through.
// Done, Cured and Comforted succeed silently. StillSick and Tummy succeed with a toast. Every
// other outcome fails with the Denied sound. A hatched, living, awake pet also grumbles and shakes
// its head.
bool answer(const RoomFrame& f, RoomServices& s, PetWalk& walk, core::Outcome outcome) {
    App& app = f.app;
    const core::Pet& pet = f.pet;
    using core::Outcome;
    const char* plain = nullptr;  // a toast as it stands
    const char* withName = nullptr;  // a toast with the pet's name
    bool done = false;
    switch (outcome) {
        case Outcome::Done:
        case Outcome::Cured:
        case Outcome::Comforted: done = true; break;
        case Outcome::StillSick: done = true; plain = "msg.stillsick"; break;
        case Outcome::Tummy: done = true; plain = "msg.tummy"; break;
        case Outcome::NotNow:
            // NotNow names the pet when it is asleep and is plain otherwise.
            if (pet.asleep) withName = "msg.asleep_hint";
            else plain = "msg.notnow";
            break;
        case Outcome::Full: withName = "msg.full"; break;
        case Outcome::NotSick: withName = "msg.notsick"; break;
        case Outcome::Missing: plain = "msg.missing"; break;
        case Outcome::Nothing: plain = "msg.nothing"; break;
        case Outcome::NotThirsty: withName = "msg.not_thirsty"; break;
        case Outcome::NotTired: withName = "msg.not_tired"; break;
        case Outcome::AlreadyClean: withName = "msg.already_clean"; break;
        case Outcome::Content: withName = "msg.content"; break;
    }
    if (plain) app.say(i18n::T(plain), 2.6);
    if (withName) app.say(named(withName, pet), 2.6);
    if (done) return true;
    s.sfx(Sfx::Denied);
    if (hatched(pet) && core::alive(pet) && !pet.asleep) {
        s.sfx(Sfx::Grumble, pitch(pet), 0.1);
        walk.reaction = Reaction::HeadShake;
        walk.reactionT = 1.0;
    }
    return false;
}

// ---- wake, bed and cuddle ----

void doWake(const RoomFrame& f, RoomServices& s, PetWalk& walk) {
    // The result is logged before any feedback. Success brings a yawn, three stars, a name toast
    // and a save.
    App& app = f.app;
    core::Pet& pet = f.pet;
    const core::Outcome r = core::wakeUp(pet, f.now);
    logline("INFO", r == core::Outcome::Done ? "pet: wake -> woken" : "pet: wake -> refused");
    if (!answer(f, s, walk, r)) return;
    s.sfx(Sfx::Yawn, pitch(pet));
    s.burst(PartKind::Star, 3, walk.petX, 126, 20, 14);
    app.say(named("msg.woke", pet), 1.8);
    s.storeGame();
}

// Success is handled here without answer. Quiet mode keeps refusals silent, and a Nothing result
// is never voiced.
void doBed(const RoomFrame& f, RoomServices& s, PetWalk& walk, bool quiet) {
    App& app = f.app;
    core::Pet& pet = f.pet;
    const core::Outcome r = core::sendToBed(pet, f.now, f.tz);
    logline("INFO", r == core::Outcome::Done       ? "pet: to bed -> asleep"
                    : r == core::Outcome::NotTired ? "pet: to bed -> not tired"
                                                   : "pet: to bed -> no change");
    if (r == core::Outcome::Done) {
        s.sfx(Sfx::Yawn, pitch(pet));
        app.say(named("msg.to_bed", pet), 1.8);
        s.storeGame();
        return;
    }
    if (!quiet && r != core::Outcome::Nothing) answer(f, s, walk, r);
}

// A sleeping pet is only woken. The game is stored afterwards even when waking is refused, though
// doWake itself saves only on success.
void doCuddle(const RoomFrame& f, RoomServices& s, PetWalk& walk, PetSigns& signs, const Activity& activity) {
    App& app = f.app;
    core::Pet& pet = f.pet;
    if (pet.asleep) {
        // A sleeping pet is woken, which never counts as a cuddle.
        doWake(f, s, walk);
        s.storeGame();
        return;
    }
    const core::Outcome r = core::cuddle(pet);
    if (!answer(f, s, walk, r)) return;
    const double v = pitch(pet);
    // Comforting a pet gives longer hearts and more of them. A plain cuddle is shorter, and a baby
    // or child then speaks instead of the toast about one time in four.
    if (r == core::Outcome::Comforted) {
        s.sfx(Sfx::Purr, v);
        s.sfx(Sfx::Giggle, v, 0.7);
        walk.reaction = Reaction::Cuddle;
        walk.reactionT = 2.2;
        s.burst(PartKind::Heart, 8, walk.petX, 124, 28, 26);
        app.say(named("msg.comforted", pet), 2.2);
    } else {
        s.sfx(Sfx::Purr, v);
        s.sfx(Sfx::Giggle, v, 0.45);
        walk.reaction = Reaction::Cuddle;
        walk.reactionT = 1.6;
        s.burst(PartKind::Heart, 5, walk.petX, 124, 24, 22);
        const bool young = pet.stage == core::Stage::Baby || pet.stage == core::Stage::Child;
        if (young && s.rngUniform() < 0.25) {
            sayLittle(f, s, signs, walk, activity, "talk.love");
        } else {
            app.say(named("msg.cuddled", pet), 1.8);
        }
    }
    s.storeGame();
}

}  // namespace app
