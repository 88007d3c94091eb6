// Footprints and puddle splashes: prints last 40 s in the snow and 7 s as
// mud carried indoors; a wet garden splashes at its puddle spots.
#include "app/room/room_tracks.h"

#include <algorithm>
#include <cmath>

#include "app/room/room_activity.h"
#include "app/room/room_frame.h"
#include "app/room/room_lookups.h"
#include "app/room/room_particles.h"
#include "app/room/room_services.h"
#include "app/room/room_walk.h"
#include "app/room/room_weather.h"
#include "core/game.h"
#include "core/house.h"
#include "sound/sound.h"

namespace app {

namespace {

// Each print starts with life and maxLife both set to one of these: 40 s for a print in the snow,
// 7 s for a muddy one.
constexpr double kSnowLife = 40, kMudLife = 7;
// The count is refilled every frame the pet stands outside in snow, rain or thunder, so it only
// runs down indoors: 12 prints at one per 0.2 s is about 2.4 s of walking.
constexpr int kMudSteps = 12;
// Puddle centres along the floor, 67 px apart.
constexpr double kPuddles[5] = {20, 87, 154, 221, 288};

void ageTracks(PetWalk& walk, const std::string& here, double dt) {
    // A new room drops the old room's prints instead of ageing them, so none follow the pet in,
    // and nothing ages in that first frame.
    if (walk.tracksRoom != here) {
        walk.tracksRoom = here;
        walk.tracks.clear();
        return;
    }
    for (Track& p : walk.tracks) p.life -= dt;
    std::erase_if(walk.tracks, [](const Track& p) { return p.life <= 0; });
}

// Prints and splashes come only from a pet that is in the shown room, awake, hatched, alive and
// close to the ground.
bool petCanStep(const RoomFrame& f, const PetWalk& walk, const Activity& activity) {
    const core::Pet& pet = f.pet;
    return f.game.petRoom == f.game.here && !pet.asleep && pet.stage != core::Stage::Egg &&
           pet.stage != core::Stage::Dead && walk.jumpY < 1 && activity.run.hop <= 1;
}

// Grass and earth: outdoors, but not a terrace, the street or the parents' grounds.
bool openGround(const std::string& here) {
    const core::RoomDef* row = core::findRoom(here);
    return row && row->outdoor && !core::isTerrace(here) && here != "street" && !core::isParentsRoom(here);
}

void splash(RoomServices& s, PetWalk& walk) {
    for (double spot : kPuddles) {
        // Only the first puddle within 6 px splashes; the 1.2 s cool-down stops a walk across that
        // 12 px wide spot from splashing every frame.
        if (std::fabs(walk.petX - spot) > 6) continue;
        walk.splashCool = 1.2;
        s.burst(PartKind::Droplet, 7, walk.petX, 144, 14, 46);
        s.sfx(sound::Sfx::Splash, 1.5 + std::fmod(3.1 * s.clock(), 0.3));
        return;
    }
}

void leavePrint(PetWalk& walk, double life, int muddy) {
    walk.tracks.push_back({walk.petX, walk.stepFoot == 1 ? 148.0 : 146.0, life, life, muddy});
    // Alternate feet sit 2 px apart in y; once past 400 prints the oldest 100 go at once, which
    // leaves 301.
    if (walk.tracks.size() > kMaxTracks) walk.tracks.erase(walk.tracks.begin(), walk.tracks.begin() + 100);
}

void step(PetWalk& walk, bool outside, bool ground, bool snowing, double dt) {
    walk.stepTimer -= dt;
    // A new print every 0.2 s: snow on open ground comes first, otherwise a muddy one indoors
    // while muddy steps remain; any other ground gets no print.
    if (walk.stepTimer > 0) return;
    walk.stepFoot ^= 1;
    walk.stepTimer = 0.2;
    if (ground && snowing) {
        leavePrint(walk, kSnowLife, 0);
    } else if (!outside && walk.muddySteps > 0) {
        --walk.muddySteps;
        leavePrint(walk, kMudLife, 1);
    }
}

}  // namespace

void trackTick(const RoomFrame& f, RoomServices& s, PetWalk& walk, const Activity& activity,
               const RoomWeather& climate, double dt) {
    ageTracks(walk, f.game.here, dt);
    walk.splashCool = std::max(0.0, walk.splashCool - dt);
    if (!petCanStep(f, walk, activity)) return;
    const RoomWeather& w = climate;
    const auto kind = static_cast<core::Sky>(w.kind);
    const bool snowing = kind == core::Sky::Snow && w.blend > 0.3;
    const bool outside = outdoor(f.game);
    if (outside && (snowing || kind == core::Sky::Rain || kind == core::Sky::Thunder)) walk.muddySteps = kMudSteps;
    const bool ground = openGround(f.game.here);
    const bool moving = walk.walking || activity.trick != Trick::None;
    // The exact test against 0 works because the max above clamps the cool-down there; a trick
    // counts as moving for splashes, but prints below come only from plain walking.
    if (ground && w.wetness > 0.3 && !snowing && walk.splashCool == 0 && moving) splash(s, walk);
    if (walk.walking && activity.trick == Trick::None) step(walk, outside, ground, snowing, dt);
}

}  // namespace app
