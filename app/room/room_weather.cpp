// The weather reaching the room: its values refreshed once a second, the
// pet soaked, chilled, sweating or scared, rainbows and shooting stars
// greeted, thunder sending the animals for cover, and the small sounds of
// the place: rain, crickets, the fireplace and the cuckoo clock.
#include "app/room/room_weather.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/app.h"
#include "app/room/room_activity.h"
#include "app/room/room_animals.h"
#include "app/room/room_frame.h"
#include "app/room/room_hand.h"
#include "app/room/room_hash.h"
#include "app/room/room_lookups.h"
#include "app/room/room_nav.h"
#include "app/room/room_particles.h"
#include "app/room/room_services.h"
#include "app/room/room_walk.h"
#include "core/clothes.h"
#include "core/decor.h"
#include "core/game.h"
#include "core/heating.h"
#include "core/house.h"
#include "core/livestock.h"
#include "core/timemath.h"
#include "gfx/sky.h"
#include "i18n/i18n.h"
#include "sound/sound.h"

namespace app {

namespace {

using core::Sky;
using sound::Sfx;

// Thunder counts as rain here, so wetness, the rain on the pet and the silenced crickets all apply
// during storms as well.
bool rainy(Sky k) { return k == Sky::Rain || k == Sky::Thunder; }

// Reads back the int that weatherTick writes from core::Sky each frame.
Sky kindOf(const RoomWeather& w) { return static_cast<Sky>(w.kind); }

// An id with no room row counts as indoors.
bool outdoorRoom(const std::string& id) {
    const core::RoomDef* row = core::findRoom(id);
    return row && row->outdoor;
}

// In the room shown, hatched, alive and awake.
bool petAble(const RoomFrame& f) {
    const core::Pet& pet = f.pet;
    return f.game.petRoom == f.game.here && pet.stage != core::Stage::Egg && pet.stage != core::Stage::Dead &&
           !pet.asleep;
}

// Able, and busy with nothing else: no reaction, no activity, not held,
// and the room not being furnished.
bool petFree(const RoomFrame& f, const PetWalk& walk, const Activity& activity, const Handling& hand) {
    return petAble(f) && walk.reaction == Reaction::None && activity.act == Act::None && hand.grabKind != Grab::Pet && !hand.editMode;
}

// Any reaction already running is replaced without a check, so callers that must not interrupt
// test for Reaction::None first.
void react(PetWalk& walk, Reaction reaction, double seconds) {
    walk.reaction = reaction;
    walk.reactionT = seconds;
}

// A steady complaint waits until the toast on screen is over, so it never
// wipes out a toast of the moment (a thunder strike's) on the next frame.
void toastWhenQuiet(const RoomFrame& f, Doors& doors, const char* key) {
    if (f.app.t >= f.app.toastUntil) toastOnce(f, doors, key);
}

// ---- the once-a-second refresh ----

void callCuckoo(const core::Game& game, RoomServices& s, RoomWeather& w) {
    // Storing the hour keeps the clock from calling twice in the three-second window: at daySecond
    // 7200 hour 2 is stored, so 7201 and 7202 are no longer due.
    if (!cuckooDue(w.daySecond, w.cuckooHour) || findRoom(game, "cuckoo_clock") < 0) return;
    w.cuckooHour = w.daySecond / 3600;
    // Three pairs of tweets at pitches 0.8 and 0.66, with third values of 0, 0.25, 0.7, 0.95, 1.4
    // and 1.65.
    for (int j = 0; j < 3; ++j) {
        s.sfx(Sfx::Tweet, 0.8, 0.7 * j);
        s.sfx(Sfx::Tweet, 0.66, 0.7 * j + 0.25);
    }
}

// The sky switch's words: a rainbow after rain, a frosty day, a moon phase.
void skySwitch(RoomWeather& w) {
    // It runs after the computed values in refresh, so a switch word overrides them on every
    // refresh. An empty switch changes nothing.
    if (w.skyWords.empty()) return;
    const char* v = w.skyWords.c_str();
    // Matching is by substring, so one string can hold several words and each one applies.
    if (std::strstr(v, "rainbow")) {
        w.wetness = 0.7;
        w.rainbow = 1;
    }
    if (std::strstr(v, "frost")) w.outdoorTemp = -6;
    if (const char* moon = std::strstr(v, "moon:")) {
        char* end = nullptr;
        // The number must follow "moon:" directly. If none is read (end stays put) or it is inf or
        // nan, the computed phase stays; "moon:0.25" sets 0.25.
        const double phase = std::strtod(moon + 5, &end);
        if (end != moon + 5 && std::isfinite(phase)) w.moonPhase = phase;
    }
}

void refresh(const RoomFrame& f, RoomServices& s, RoomWeather& w) {
    const int64_t now = f.now;
    w.roomTemp = core::roomTemp(f.game, f.game.here, now, f.tz);
    // Local seconds since midnight. floorMod keeps this in 0..86399 even when now+tz is negative:
    // -10 gives 86390.
    w.daySecond = static_cast<int>(core::floorMod(core::wrapAdd(now, f.tz), 86400));
    w.skyDay = skyDayOf(now, f.tz);
    w.moonPhase = core::moonPhase(now);
    w.outdoorTemp = core::outdoorTemp(now, f.tz, f.game.seed);
    // The kind and blend come from this frame's weatherNow, which weatherTick stores before
    // calling refresh.
    const AfterRain after = afterRain(now, f.tz, f.game.seed, {kindOf(w), w.blend});
    w.wetness = after.wetness;
    w.rainbow = after.rainbow;
    // Refreshes come about a second apart, so one of them lands inside the cuckoo's three-second
    // window.
    callCuckoo(f.game, s, w);
    skySwitch(w);
}

// ---- what the pet sees in the sky ----

void greetShootingStar(const RoomFrame& f, RoomServices& s, RoomWeather& w, PetWalk& walk, const Activity& activity,
                       const Handling& hand, const gfx::SkyLook& look, bool outside) {
    // meteorSeen records whether a star shows this frame, so only a star's first frame is greeted.
    // A star that appears while the pet is busy goes ungreeted.
    const bool star = outside && gfx::meteorNow(look, f.app.t, nullptr);
    if (star && !w.meteorSeen && petFree(f, walk, activity, hand)) {
        react(walk, Reaction::Hop, 0.6);
        s.sfx(Sfx::Babble, pitch(f.pet) * 1.25, 0.25);
        s.burst(PartKind::Sparkle, 4, walk.petX, 116, 14, 14);
    }
    w.meteorSeen = star;
}

void greetRainbow(const RoomFrame& f, RoomServices& s, RoomWeather& w, PetWalk& walk, const Activity& activity,
                  const Handling& hand, const gfx::SkyLook& look, bool outside) {
    if (!outside) return;  // indoors the greeting is remembered
    // A weak rainbow (0.3 or less) or daylight of 0.5 or less clears the flag, so the next rainbow
    // counts as news.
    if (w.rainbow <= 0.3 || gfx::skyDaylight(look) <= 0.5) {
        w.rainbowSeen = false;
        return;
    }
    if (petFree(f, walk, activity, hand) && !w.rainbowSeen) {
        react(walk, Reaction::Hop, 0.9);
        s.sfx(Sfx::Giggle, pitch(f.pet), 0.1);
        s.burst(PartKind::Sparkle, 7, walk.petX, 120, 22, 18);
        s.burst(PartKind::Heart, 2, walk.petX, 116, 10, 18);
    }
    // Set even when the pet was busy, so a rainbow missed on its first frame is not greeted later.
    w.rainbowSeen = true;
}

// ---- sounds of the place ----

void crickets(const RoomFrame& f, RoomServices& s, RoomWeather& w, const gfx::SkyLook& look, bool outside, double dt) {
    const Sky k = kindOf(w);
    // Crickets sing only at night (daylight under 0.15), outdoors but not on the street, and never
    // in rain, thunder or snow.
    if (!outside || f.game.here == "street" || gfx::skyDaylight(look) >= 0.15 || rainy(k) || k == Sky::Snow) return;
    // They also need days 135 to 275 of the year and an outdoor temperature above 9.
    if (look.dayOfYear < 135 || look.dayOfYear > 275 || w.outdoorTemp <= 9) return;
    w.cricketTimer -= dt;
    if (w.cricketTimer > 0) return;
    // The gap to the next chirp runs from 1.6 up to 5.4 s. At clock 10: fmod(53, 3.8) = 3.6, so
    // the gap is 5.2 s, and the pitch is fmod(17, 0.25) + 0.9 = 0.9.
    w.cricketTimer = std::fmod(5.3 * s.clock(), 3.8) + 1.6;
    s.sfx(Sfx::Cricket, std::fmod(1.7 * s.clock(), 0.25) + 0.9);
}

void fireplace(const core::Game& game, RoomServices& s, RoomWeather& w, double dt) {
    // This does not depend on outside, so it plays in any room where findRoom finds a fireplace.
    if (findRoom(game, "fireplace") < 0) return;
    w.fireTimer -= dt;
    if (w.fireTimer > 0) return;
    // The gap runs from 2.5 up to 5.5 s; at clock 10, fmod(33, 3) = 0 gives 2.5 s.
    w.fireTimer = std::fmod(3.3 * s.clock(), 3.0) + 2.5;
    s.sfx(Sfx::Sizzle, 0.6);
}

// ---- warmth indoors ----

void heat(const RoomFrame& f, RoomServices& s, RoomWeather& w, const PetWalk& walk, Particles& fx, Doors& doors,
          double dt) {
    // Sweating starts only above 25 degrees.
    if (!petAble(f) || w.roomTemp <= 25) return;
    w.sweatTimer -= dt;
    if (w.sweatTimer <= 0) {
        // A droplet and a whine every 1.2 s. The droplet starts 5 px on the side opposite the way
        // the pet faces, and its third value carries the opposite sign of the shiver puff's.
        w.sweatTimer = 1.2;
        const bool left = walk.facingLeft;
        addParticle(fx, {left ? walk.petX + 5 : walk.petX - 5, 122 - walk.jumpY, left ? 8.0 : -8.0, 20, 0.6, 0.6,
                         PartKind::Droplet});
        s.sfx(Sfx::Whine, pitch(f.pet) * 1.3);
    }
    // Because toastOnce dedups on room and key, this toast returns only after another toast or in
    // another room.
    toastWhenQuiet(f, doors, "temp.hot");
}

void cold(const RoomFrame& f, const RoomWeather& w, Doors& doors) {
    // Only below 16 degrees, and only when the worn clothes' cold value is above 0.45.
    if (!petAble(f) || w.roomTemp >= 16 || core::wearEffect(f.pet.wear).cold <= 0.45) return;
    toastWhenQuiet(f, doors, "temp.cold");
}

// ---- thunder ----

bool shelterPiece(const std::string& id) {
    // Tables, seats and both beds count as cover.
    return core::isTable(id) || core::isSeat(id) || id == "bed" || id == "bed_double" || id == "table";
}

// The x of the nearest table, seat or bed, or the nearer wall without one.
double coverFor(const std::vector<core::Placed>& pieces, double x) {
    // A gap of 1e9 marks "none found yet". On a tie the earlier piece wins.
    double best = -1, gap = 1e9;
    for (const core::Placed& p : pieces) {
        if (!shelterPiece(p.id)) continue;
        const double d = std::fabs(p.x - x);
        if (d < gap) {
            gap = d;
            best = p.x;
        }
    }
    if (gap < 1e9) return best;
    // With no cover the animal goes to 16 if it stands left of 160, else to 304; x 100 gives 16.
    return x < 160 ? 16 : 304;
}

// Livestock may hop where it stands; every other animal runs for cover and
// hides a few seconds. At most two of them call out per strike.
void animalsTakeCover(const RoomFrame& f, RoomServices& s, Animals& animals, const Handling& hand) {
    // Syncing first keeps crits aligned with the room's pieces by index, and the loop stops at the
    // shorter list.
    syncCritters(animals, f.game);
    const std::vector<core::Placed>& pieces = f.game.room();
    const int clock = static_cast<int>(s.clock());
    int calls = 0;
    for (size_t i = 0; i < pieces.size() && i < animals.crits.size(); ++i) {
        const std::string& id = pieces[i].id;
        const core::DecorDef* def = core::findDecor(id);
        if (!def || def->mount != core::kAnimal) continue;
        Crit& c = animals.crits[i];
        // Animals that are held, frozen, grabbed by hand or raised off the floor (z > 0) are left
        // alone.
        if (c.held || c.freeze > 0 || critGrabbed(hand, i) || c.z > 0) continue;
        const int n = static_cast<int>(i);
        bool calling = false;
        if (core::isLivestock(id)) {
            // A livestock animal hops only when its hash is under 0.4. Adding 7*n varies the hash
            // between animals within the same strike.
            if (lifeHash(clock + 7 * n) >= 0.4) continue;
            c.hop = 0.6;
            calling = true;
        } else {
            // The offset of -5, 0 or +5 from n%3 spreads animals that share one hiding place: n=4
            // gives 0. The clamp keeps the target inside 12..308.
            const double target = coverFor(pieces, c.x) + 5 * (n % 3 - 1);
            c.tx = std::clamp(target, 12.0, 308.0);
            c.life = CritLife::Hiding;
            c.buddy = -1;
            c.wait = 1.0;
            c.hop = 0.5;
            // The hiding time is 3.5 s plus three times this animal's hash.
            c.stateTime = 3.5 + 3 * lifeHash(clock + 3 * n);
            // Dogs and even-indexed animals call out; the calls check below caps them at two per
            // strike.
            calling = core::isDog(id) || n % 2 == 0;
        }
        if (calling && calls < 2) {
            ++calls;
            critterSound(s, id);
        }
    }
}

void strike(const RoomFrame& f, RoomServices& s, RoomWeather& w, const WeatherScene& scene, bool outside) {
    // The next strike comes 5 up to 14 s later.
    w.thunderTimer = std::fmod(7.31 * s.clock(), 9.0) + 5;
    // The flash fades by 3 per second in weatherTick, so a strike lights the sky for about a third
    // of a second.
    w.flash = 1;
    if (outside)
        s.sfx(Sfx::Thunder, 1.0, 0.35);
    else
        s.sfx(Sfx::Thunder, 0.8, 0.6);
    // Animals stay put while the room is furnished or while the pet sleeps.
    if (!scene.hand.editMode && !f.pet.asleep) animalsTakeCover(f, s, scene.animals, scene.hand);
    if (petAble(f) && scene.walk.reaction == Reaction::None && scene.activity.act == Act::None)
        react(scene.walk, Reaction::HeadShake, 0.7);
    // Repeated strikes show this toast only once until another one-time toast replaces it.
    toastOnce(f, scene.doors, "weather.scared");
}

void thunder(const RoomFrame& f, RoomServices& s, RoomWeather& w, const WeatherScene& scene, bool outside, double dt) {
    // Thunder stops when the sky is not thunder or its blend is 0.5 or less.
    if (kindOf(w) != Sky::Thunder || w.blend <= 0.5) {
        w.thunderTimer = 0;  // the next storm strikes at once
        return;
    }
    w.thunderTimer -= dt;
    if (w.thunderTimer <= 0) strike(f, s, w, scene, outside);
}

// ---- outdoors: rain and snow on the pet ----

void rainOnPet(const RoomFrame& f, RoomServices& s, RoomWeather& w, const PetWalk& walk, Particles& fx, Doors& doors,
               double dt) {
    const double t = s.clock();
    w.rainTickTimer -= dt;
    if (w.rainTickTimer <= 0) {
        // A raindrop sound every 0.12 up to 0.32 s. It plays outdoors whether or not the pet is
        // there.
        w.rainTickTimer = std::fmod(3.7 * t, 0.2) + 0.12;
        s.sfx(Sfx::Raindrop, std::fmod(13.1 * t, 0.5) + 0.8);
    }
    if (!petAble(f)) return;
    // fmod(t, 0.5) < dt holds on about one frame per half second, giving about two drops a second,
    // spread from petX-8 up to petX+8.
    if (std::fmod(t, 0.5) < dt)
        addParticle(fx,
                    {walk.petX + std::fmod(31 * t, 16.0) - 8, 116 - walk.jumpY, 0, 60, 0.3, 0.3, PartKind::Droplet});
    toastWhenQuiet(f, doors, "weather.wet");
}

void snowOnPet(const RoomFrame& f, RoomServices& s, RoomWeather& w, const PetWalk& walk, Particles& fx, Doors& doors,
               double dt) {
    if (!petAble(f)) return;
    w.shiverTimer -= dt;
    if (w.shiverTimer <= 0) {
        // A puff and a click every 1.6 s, placed 6 px off the pet on the side it faces.
        w.shiverTimer = 1.6;
        const bool left = walk.facingLeft;
        addParticle(fx, {left ? walk.petX - 6 : walk.petX + 6, 132 - walk.jumpY, left ? -6.0 : 6.0, -6, 1, 1,
                         PartKind::Puff});
        s.sfx(Sfx::Click, 2.2);
    }
    toastWhenQuiet(f, doors, "weather.cold");
}

}  // namespace

int forcedSky(const char* value) {
    // weatherNow casts the index to core::Sky, so this order must follow that enum. A null value
    // or a case mismatch gives -1.
    static const char* kNames[6] = {"clear", "cloudy", "rain", "thunder", "snow", "fog"};
    if (value)
        for (int i = 0; i < 6; ++i)
            if (std::strcmp(value, kNames[i]) == 0) return i;
    return -1;
}

core::Weather weatherNow(const RoomWeather& w, const RoomFrame& f) {
    // Forced weather is always at full blend and ignores the seed.
    if (w.forcedKind >= 0) return core::Weather{static_cast<Sky>(w.forcedKind), 1.0};
    return core::weatherAt(f.now, f.tz, f.game.seed);
}

int skyDayOf(int64_t now, int tz) {
    // Shifting by -43200 moves the day change to local noon, and floorDiv rounds negatives down.
    // Day 10 at 2 a.m. gives (871200-43200)/86400 = 9.58, so 9, the same as day 9 at 10 p.m.
    const int64_t day = core::floorDiv(core::wrapAdd(core::wrapAdd(now, tz), -43200), 86400);
    // The day number is wrapped into 0..99999 so it fits an int.
    return static_cast<int>(core::floorMod(day, 100000));
}

AfterRain afterRain(int64_t now, int tz, uint64_t seed, core::Weather w) {
    // During rain the ground is at least 0.4 wet even at a low blend, and there is no rainbow.
    if (rainy(w.kind)) return {std::max(w.blend, 0.4), 0};
    // This looks back in 10-minute steps over 80 minutes and uses the most recent rain it finds.
    for (int i = 1; i <= 8; ++i) {
        if (!rainy(core::weatherAt(now - 600 * i, tz, seed).kind)) continue;
        AfterRain r;
        // Wetness falls by 0.125 per step: rain 10 minutes ago gives 1, rain 80 minutes ago gives
        // 0.125. Under snow the ground is dry.
        r.wetness = w.kind == Sky::Snow ? 0 : 1 - 0.125 * (i - 1);
        // A rainbow appears only within 30 minutes and under a clear or cloudy sky. i=1 gives 1.0
        // (0.6 if cloudy); i=3 gives about 0.43 (0.26 if cloudy), which is under greetRainbow's
        // 0.3.
        if (i <= 3 && (w.kind == Sky::Clear || w.kind == Sky::Cloudy))
            r.rainbow = (1 - (i - 1) / 3.5) * (w.kind == Sky::Cloudy ? 0.6 : 1.0);
        return r;
    }
    // With no rain in 80 minutes the ground is dry and there is no rainbow.
    return {};
}

// At 7201 with cuckooHour 1 the cuckoo is due; at 7203, or with cuckooHour 2, it is not.
bool cuckooDue(int daySecond, int cuckooHour) { return daySecond % 3600 <= 2 && daySecond / 3600 != cuckooHour; }

gfx::SkyLook weatherSky(const RoomWeather& w, int dayOfYear) {
    gfx::SkyLook s;
    s.daySec = w.daySecond;
    s.dayOfYear = dayOfYear;
    s.weather = w.kind;
    s.weatherBlend = w.blend;
    s.lightning = w.flash;
    s.moonPhase = w.moonPhase;
    s.rainbow = w.rainbow;
    // The noon-based day serves as the sky's seed, so the seed holds through a whole night.
    s.daySeed = static_cast<uint32_t>(w.skyDay);
    s.wetness = w.wetness;
    return s;
}

void toastOnce(const RoomFrame& f, Doors& doors, const char* key) {
    // The key joins the room and the toast key, so the same toast shows again in another room or
    // after a different toast.
    const std::string once = f.game.here + ":" + key;
    if (once == doors.lastOnceToast) return;
    doors.lastOnceToast = once;
    f.app.say(fmt(i18n::T(key), f.pet.name.c_str()), 2.4);
}

void weatherTick(const RoomFrame& f, RoomServices& s, RoomWeather& w, const WeatherScene& scene, double dt) {
    PetWalk& walk = scene.walk;
    const Activity& activity = scene.activity;
    const Handling& hand = scene.hand;
    Particles& fx = scene.fx;
    Doors& doors = scene.doors;
    // Kind and blend update every frame; the other fields update on the refresh.
    const core::Weather now = weatherNow(w, f);
    w.kind = static_cast<int>(now.kind);
    w.blend = now.blend;
    w.refresh -= dt;
    // When not ready, a refresh runs on the first tick whatever the timer says.
    if (w.refresh <= 0 || !w.ready) {
        w.refresh = 1;
        refresh(f, s, w);
    }
    if (!w.ready) {
        w.rainbowSeen = w.rainbow > 0.3;  // a rainbow already up is not news
        w.ready = true;
    }
    const bool outside = outdoorRoom(f.game.here);
    const gfx::SkyLook look = weatherSky(w, core::dayOfYear(f.now, f.tz));
    greetShootingStar(f, s, w, walk, activity, hand, look, outside);
    greetRainbow(f, s, w, walk, activity, hand, look, outside);
    crickets(f, s, w, look, outside, dt);
    fireplace(f.game, s, w, dt);
    if (!outside) {
        heat(f, s, w, walk, fx, doors, dt);
        cold(f, w, doors);
    }
    // The flash decays before thunder runs, so a strike in this frame shows at a full 1.
    w.flash = std::max(0.0, w.flash - 3 * dt);
    thunder(f, s, w, scene, outside, dt);
    // Rain and snow reach the pet only outdoors.
    if (!outside) return;
    if (rainy(kindOf(w)))
        rainOnPet(f, s, w, walk, fx, doors, dt);
    else if (kindOf(w) == Sky::Snow)
        snowOnPet(f, s, w, walk, fx, doors, dt);
}

}  // namespace app
