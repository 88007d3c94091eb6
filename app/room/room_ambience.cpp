// The birds' frame, step by step: the frame time, a new room, a new bird,
// the moves by state, the birds gone from view, the pictures.
#include "app/room/room_ambience.h"

#include <algorithm>
#include <cmath>

#include "app/room/room_frame.h"
#include "app/room/room_hand.h"
#include "app/room/room_services.h"
#include "core/decor.h"
#include "core/game.h"
#include "core/house.h"
#include "core/plants.h"
#include "gfx/ambience.h"
#include "gfx/canvas.h"

namespace app {

namespace {

struct Shown {
    int left, right;  // design x of the first shown column and just past the last
};

// Returns the design-x span the canvas shows. Undoing the origin offset and the left side margin
// gives the design x of the first used column, and usedW is added to get the end. For example, ox
// 10, sideL 6 and usedW 352 give left -16 and right 336.
Shown shownOf(const gfx::Canvas& c) {
    const int left = -(c.ox + c.sideL);
    return {left, left + c.usedW()};
}

bool porchRoom(const std::string& id) { return id == "porch" || id == "parents_porch"; }

bool outdoorRoom(const std::string& id) {
    const core::RoomDef* def = core::findRoom(id);
    return def && def->outdoor;
}

// Returns the seconds since the previous call, capped at 0.1 so a long gap cannot fling birds
// across the scene. The first call (birdClock still negative) and a clock that went backwards both
// give 0. For example, a previous t of 5.0 and t 5.3 give 0.1.
double frameTime(Ambience& air, double t) {
    const double dt = air.birdClock >= 0 && t >= air.birdClock ? std::min(0.1, t - air.birdClock) : 0.0;
    air.birdClock = t;
    return dt;
}

// Runs before the outdoor check in drawBirds, so walking into any other room, indoor or not,
// empties the list. Staying in the same room returns at once and keeps the birds.
void noticeRoom(RoomServices& s, Ambience& air, const std::string& here) {
    if (here == air.birdRoom) return;
    air.birds.clear();
    air.birdRoom = here;
    // Only rooms with a sky roll the first bird; indoors the generator is left
    // to the pet's own chances.
    if (outdoorRoom(here)) air.birdTimer = air.manyBirds ? 0.2 : 3 + 6 * s.rngUniform();
}

struct Perch {
    double x, y;
};

// A point in the middle half of every tree's crown, 4 px below its top.
std::vector<Perch> perchesOf(RoomServices& s, const core::Game& game) {
    std::vector<Perch> out;
    for (const core::Placed& p : game.room()) {
        if (p.id != "tree" && !core::isFruitTree(p.id)) continue;
        const core::DecorDef* def = core::findDecor(p.id);
        if (!def) continue;
        const double u = s.rngUniform();
        // The x lies in the middle half of the crown: tree x 100, width 40 and u 0.5 give 100 - 10
        // + 10 = 100, and any u spans 90 to 109.
        out.push_back({static_cast<double>(p.x - def->width / 4 + static_cast<int>(u * (def->width / 2))),
                       static_cast<double>(p.y - def->height + 4)});
    }
    return out;
}

void addBird(RoomServices& s, Ambience& air, const core::Game& game, const Shown& view) {
    const bool porch = porchRoom(game.here);
    // The timer is reset before anything else, so the next bird waits 1 s with many birds or 8 to
    // 26 s otherwise. The % 3 keeps the kind in 0..2 even for a draw of 1.
    air.birdTimer = air.manyBirds ? 1 : 8 + 18 * s.rngUniform();
    Bird b;
    b.kind = static_cast<int>(3 * s.rngUniform()) % 3;
    b.facingLeft = s.rngUniform() >= 0.5;
    // Starts 12 px outside the edge it flies in from, so a left-facing bird enters on the right.
    // removeGone's 16-px margin keeps it from being dropped at birth.
    b.x = b.facingLeft ? view.right + 12 : view.left - 12;
    b.y = 28 + (porch ? 22 : 40) * s.rngUniform();
    const std::vector<Perch> perches = perchesOf(s, game);
    // Porch birds never perch. Elsewhere, when some tree exists, 60% of birds head for a perch and
    // the rest cross. A crossing bird flies at 38 to 60 px/s, halved on the porch. The perch index
    // is taken modulo n in case the draw is 1.
    if (!porch && !perches.empty() && s.rngUniform() < 0.6) {
        const size_t n = perches.size();
        const Perch& p = perches[static_cast<size_t>(s.rngUniform() * static_cast<double>(n)) % n];
        b.state = BirdState::Approaching;
        b.tx = p.x;
        b.ty = p.y;
    } else {
        b.vx = (38 + 22 * s.rngUniform()) * (b.facingLeft ? -1 : 1) * (porch ? 0.5 : 1);
    }
    air.birds.push_back(b);
}

// Climbs at 30 px/s. Leaving adds 10 px/s² downward, so after 3 s vy reaches 0 and the bird starts
// sinking.
void takeOff(Bird& b) {
    b.state = BirdState::Leaving;
    b.vx = b.facingLeft ? -45 : 45;
    b.vy = -30;
}

void perched(Bird& b, double t, double dt, bool leave) {
    if (leave) {
        b.timer = 0;
        return takeOff(b);
    }
    b.timer -= dt;
    if (dt > std::fmod(t + b.tx, 2.3)) b.facingLeft = !b.facingLeft;
    if (b.timer <= 0) takeOff(b);
}

// Within 2 px the bird snaps onto the perch and sits for 6 to 18 s.
void approach(RoomServices& s, Bird& b, double dt) {
    const double dx = b.tx - b.x, dy = b.ty - b.y;
    const double e = std::hypot(dx, dy);
    if (e < 2) {
        b.x = b.tx;
        b.y = b.ty;
        b.state = BirdState::Perched;
        b.timer = 6 + 12 * s.rngUniform();
        return;
    }
    // Slows down over its last 43 px.
    const double speed = std::min(e + 12, 55.0);
    // Moves along the unit vector toward the perch; e is at least 2 here. At e = 10 the speed is
    // 22 px/s.
    b.x += dx / e * speed * dt;
    b.y += dy / e * speed * dt;
    b.facingLeft = dx < 0;
}

// Only a perched bird reacts to leave. An approaching bird still lands and takes off on the next
// frame. A crossing bird bobs at up to 6 px/s in a wave over x and time.
void moveBird(RoomServices& s, Bird& b, double t, double dt, bool leave) {
    switch (b.state) {
    case BirdState::Perched: perched(b, t, dt, leave); break;
    case BirdState::Approaching: approach(s, b, dt); break;
    case BirdState::Crossing:
        b.x += b.vx * dt;
        b.y += 6 * dt * std::sin(0.05 * b.x + 2 * t);
        break;
    case BirdState::Leaving:
        b.x += b.vx * dt;
        b.y += b.vy * dt;
        b.vy += 10 * dt;
        break;
    }
}

// Approaching and perched birds stay even when off view. Crossing and leaving birds go once they
// are 16 px past either edge or above y = -6.
void removeGone(Ambience& air, const Shown& view) {
    std::erase_if(air.birds, [&](const Bird& b) {
        if (b.state == BirdState::Approaching || b.state == BirdState::Perched) return false;
        return b.x < view.left - 16 || b.x > view.right + 16 || b.y < -6;
    });
}

}  // namespace

bool birdDay(int daySecond) {
    const double hour = daySecond / 3600.0;
    // Both bounds are strict, so 06:30:00 and 20:00:00 themselves are not day.
    return hour > 6.5 && hour < 20;
}

// The frame clock is read even indoors, so the first outdoor frame after a long stay inside gets
// no jump.
void drawBirds(const RoomFrame& f, RoomServices& s, Ambience& air, const Handling& hand, gfx::Canvas& c, double t,
               int daySecond, bool badWeather) {
    const double dt = frameTime(air, t);
    const std::string& here = f.game.here;
    noticeRoom(s, air, here);
    if (!outdoorRoom(here)) return;
    const bool day = birdDay(daySecond);
    const Shown view = shownOf(c);
    air.birdTimer -= dt;
    // While spawning is blocked the timer keeps falling below zero, so a bird comes on the first
    // frame that allows one. The list size of at most 2 before adding caps it at three birds.
    if (air.birdTimer <= 0 && day && !badWeather && air.birds.size() <= 2 && !hand.editMode)
        addBird(s, air, f.game, view);
    const bool leave = !day || badWeather;
    for (Bird& b : air.birds) moveBird(s, b, t, dt, leave);
    removeGone(air, view);
    const bool far = porchRoom(here);
    for (const Bird& b : air.birds) {
        gfx::BirdLook look;
        look.x = static_cast<int>(std::lround(b.x));
        look.y = static_cast<int>(std::lround(b.y));
        look.kind = b.kind;
        look.facingLeft = b.facingLeft;
        look.perched = b.state == BirdState::Perched;
        look.distant = far;
        // A crossing bird has tx 0, so every crossing bird shares one wing-beat phase.
        look.phase = b.tx;
        gfx::drawBird(c, look, t);
    }
}

}  // namespace app
