// Least forms of the pet's behaviour, the household life, grabbing, furniture
// taps and the lift: enough for the room to run, walk and answer taps until
// those areas bring their full rules.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "app/room/room.h"
#include "app/screens.h"
#include "app/switches.h"
#include "app/ui.h"
#include "core/decor.h"
#include "core/house.h"
#include "gfx/canvas.h"
#include "gfx/decor.h"
#include "gfx/pet.h"
#include "i18n/i18n.h"
#include "sound/sound.h"
#include "store/store.h"

namespace app {

int mineFront(int days) {
    // The rubble front moves right as the moles dig, one step per day.
    return 20 + 20 * std::clamp(days, 0, 13);
}

// ---- activities and tricks ----

// Until the trick families bring their scenes, every trick is a short happy
// bounce beside its piece.
bool Room::trickScene(core::Pet&, double, const core::Placed&, size_t) {
    activity.trickHop = 3 * std::fabs(std::sin(5 * activity.trickTime));
    if (activity.trickTimer <= 0) {
        activity.trickTimer = 0.8;
        burst(PartKind::Sparkle, 2, walk.petX, 118, 14, 8);
    }
    return activity.trickTime < 2.5;
}

void Room::pottyWalk(App& app, double dt) {
    core::Game& game = store::game();
    const std::string& goal = signs.pottyState == 1 ? signs.toiletRoom : signs.pottyReturnRoom;
    if (goal.empty() || !core::findRoom(goal)) {
        signs.pottyState = 0;
        return;
    }
    if (game.here == goal) {
        if (signs.pottyState == 3) {
            signs.pottyState = 0;
            return;
        }
        const int toilet = findRoom("toilet");
        if (toilet < 0) {
            signs.pottyState = 0;
            return;
        }
        startSurprise(Trick::Potty, static_cast<size_t>(toilet));
        signs.pottyState = 2;
        return;
    }
    const int state = signs.pottyState;
    if (core::roomLevel(goal) != core::roomLevel(game.here)) {
        goTo(app, goal, 0);
        signs.pottyState = state;
        return;
    }
    const int side = roomIdx(goal) > roomIdx(game.here) ? 1 : -1;
    const int ox = ui::viewOx();
    const double edge = side > 0 ? ox + 318 : 2 - ox;
    moveTo(edge, dt, 30);
    if (std::fabs(walk.petX - edge) <= 1) {
        goTo(app, std::string(doorTo(side)), side);
        signs.pottyState = state;
    }
}

// ---- animals and balls ----

Rect Room::tagRect(const core::Game& game, size_t i) const {
    const auto& pieces = game.room();
    if (i >= pieces.size()) return {};
    const int x = i < animals.crits.size() ? static_cast<int>(std::lround(animals.crits[i].x)) : pieces[i].x;
    return {x - 16, pieces[i].y - 40, 32, 10};
}

// ---- garden, forest, farm and care taps ----

// ---- visitors, family, porch ----

void Room::porchTick(App& app) {
    hold.localNow = app.now() + app.tzOffset();
}

int Room::homeParents() const {
    // The last two family records left together (cause 7) and no grave came
    // after their leaving: they live in their own house.
    const core::Game& game = store::game();
    if (!game.hasPet || game.family.size() < 2) return -1;
    const size_t a = game.family.size() - 2;
    const core::Grave& p1 = game.family[a];
    const core::Grave& p2 = game.family[a + 1];
    if (p1.cause != 7 || p2.cause != 7 || p1.died != p2.died) return -1;
    for (const core::Grave& g : game.grave)
        if (g.died >= p1.died) return -1;
    return static_cast<int>(a);
}

void Room::talkTick(core::Pet&, double dt) { signs.bubbleTime = std::max(0.0, signs.bubbleTime - dt); }

void Room::sayLittle(core::Pet& pet, const std::string& key) {
    signs.bubbleText = i18n::T(key.c_str());
    signs.bubbleTime = 3.0;
    sound::play(sound::Sfx::Babble, pitch(pet), 0);
}

// ---- chests and mine ----

int Room::moleX(int i) const { return 200 + 36 * i; }

// ---- grabbing, furniture taps, lift ----

bool Room::clickDecor(App& app, core::Pet& pet) {
    const core::Game& game = store::game();
    const auto& pieces = game.room();
    // The front-most piece under the pointer answers with its material's sound.
    for (size_t k = pieces.size(); k-- > 0;) {
        const core::Placed& p = pieces[k];
        const core::DecorDef* def = core::findDecor(p.id);
        if (!def || def->mount == core::kAnimal) continue;
        const int top = def->mount == core::kWall || def->mount == core::kCeiling ? p.y : p.y - def->height;
        if (!ui::inside(app, p.x - def->width / 2, top, def->width, def->height)) continue;
        if (plantTap(app, pet, k)) {
            consumeTap(app);
            return true;
        }
        if (k < animals.crits.size()) animals.crits[k].wobble = 1;
        if (p.id == "toilet" && fishBallOut(p)) {
            consumeTap(app);
            return true;
        }
        objectSound(p.id);
        consumeTap(app);
        if (p.id == "stove" || p.id == "loom" || p.id == "workbench")
            app.push(p.id == "stove" ? makeKitchen() : p.id == "loom" ? makeLoom() : makeWorkbench());
        else if (p.id == "computer_desk")
            app.push(makeAuction());
        furnitureActivity(game.pet, k);
        return true;
    }
    return false;
}

void Room::liftTick(App&, double) { doors.liftUsedBack = false; }

}  // namespace app
