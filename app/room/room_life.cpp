// Least forms of the pet's behaviour, the household life and grabbing:
// enough for the room to run, walk and answer taps until
// those areas bring their full rules.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "app/room/room.h"
#include "app/room/room_tricks_play.h"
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
bool Room::trickScene(core::Pet& pet, double dt, const core::Placed&, size_t index) {
    if (isPlayTrick(activity.trick)) return playTrick(*this, pet, dt, index);
    activity.trickHop = 3 * std::fabs(std::sin(5 * activity.trickTime));
    if (activity.trickTimer <= 0) {
        activity.trickTimer = 0.8;
        burst(PartKind::Sparkle, 2, walk.petX, 118, 14, 8);
    }
    return activity.trickTime < 2.5;
}

void Room::trackTick(const core::Pet&, double) {
    const std::string& here = store::game().here;
    if (walk.tracksRoom != here) {
        walk.tracks.clear();
        walk.tracksRoom = here;
    }
}

// ---- weather and ambience ----

core::Weather Room::weatherNow(App& app) {
    const int forced = [] {
        const char* v = sw::current().find("WEATHER");
        if (!v) return -1;
        static const char* kNames[6] = {"clear", "cloudy", "rain", "thunder", "snow", "fog"};
        for (int i = 0; i < 6; ++i)
            if (std::strcmp(v, kNames[i]) == 0) return i;
        return -1;
    }();
    if (forced >= 0) return core::Weather{static_cast<core::Sky>(forced), 1.0};
    return core::weatherAt(app.now(), app.tzOffset(), store::game().seed);
}

void Room::weatherTick(App& app, core::Pet&, double dt) {
    climate.weatherRefresh -= dt;
    if (climate.weatherReady && climate.weatherRefresh > 0) return;
    climate.weatherRefresh = 1.0;
    climate.weatherReady = true;
    const core::Weather w = weatherNow(app);
    climate.weatherKind = static_cast<int>(w.kind);
    climate.weatherBlend = w.blend;
    const int64_t n = app.now();
    const int tz = app.tzOffset();
    climate.daySecond = static_cast<int>(((n + tz) % 86400 + 86400) % 86400);
    climate.skyDay = core::dayOfYear(n, tz);
    climate.moonPhase = core::moonPhase(n);
    climate.outdoorTemp = core::outdoorTemp(n, tz, store::game().seed);
}

// ---- animals and balls ----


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

}  // namespace app
