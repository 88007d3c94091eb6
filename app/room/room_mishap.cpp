// The kick that goes wrong and the sweat drops of a workout.
#include "app/room/room_mishap.h"

#include <algorithm>
#include <string>

#include "app/room/room.h"
#include "core/decor.h"
#include "core/livestock.h"
#include "gfx/pet.h"
#include "platform/log.h"
#include "store/store.h"

namespace app {

namespace {

// The toilet's bowl, where a ball has to come down to land in it.
double seatX(const core::Placed& toilet) { return toilet.flip ? toilet.x + 2 : toilet.x - 2; }

bool strayAnimal(const Room& room, const core::Placed& p, size_t j) {
    const core::DecorDef* def = core::findDecor(p.id);
    return def && def->mount == core::kAnimal && !core::isLivestock(p.id) && room.animals.crits[j].freeze <= 0 &&
           !critGrabbed(room.hand, j);
}

// Whether the kick goes wrong this time: forced by the test switch, else a
// rare draw once the cooldown has passed.
bool mishapHappens(Room& room) {
    const std::string& test = room.activity.mishapTest;
    if (test == "pet" || test == "toilet") return true;
    if (room.t < room.activity.mishapAt) return false;
    return room.rngUniform() <= 0.04;
}

void flyIntoToilet(Crit& ball, double seat) {
    ball.vz = 190;
    ball.toToilet = true;
    // The flight time of 190 px/s up against 520 px/s² of gravity, plus 12 %
    // for the air slowing the ball.
    ball.vx = (seat - ball.x) / 0.7307692307692307 * 1.12;
    ball.z = std::max(1.0, ball.z);
    logline("INFO", "mishap: ball flies into the toilet");
}

}  // namespace

bool mishapKick(Room& room, const core::Pet& pet, size_t ball, int dir, bool anyStage) {
    const bool small = pet.stage == core::Stage::Baby || pet.stage == core::Stage::Child;
    if (!small && !anyStage) return false;
    const auto& pieces = store::game().room();
    auto& crits = room.animals.crits;
    if (ball >= crits.size() || ball >= pieces.size()) return false;
    Crit& b = crits[ball];
    size_t animals[64], toilets[64];
    size_t nAnimals = 0, nToilets = 0;
    for (size_t j = 0; j < pieces.size() && j < crits.size(); ++j) {
        if (j == ball) continue;  // the ball itself lies at distance 0
        const core::Placed& p = pieces[j];
        const bool toilet = p.id == "toilet";
        const double d = ((toilet ? seatX(p) : crits[j].x) - b.x) * dir;
        if (toilet && d > 24 && d < 140 && nToilets < std::size(toilets)) toilets[nToilets++] = j;
        else if (!toilet && d > 18 && d < 150 && nAnimals < std::size(animals) && strayAnimal(room, p, j))
            animals[nAnimals++] = j;
    }
    if (nAnimals + nToilets == 0 || !mishapHappens(room)) return false;
    const std::string test = room.activity.mishapTest;
    room.activity.mishapAt = room.t + 1200;
    room.activity.mishapTest.clear();
    bool toToilet = nAnimals == 0;
    if (nAnimals > 0 && nToilets > 0)
        toToilet = test == "toilet" || (test != "pet" && room.rngUniform() < 0.5);
    if (toToilet) {
        flyIntoToilet(b, seatX(pieces[toilets[0]]));
        return true;
    }
    const auto pick = static_cast<size_t>(room.rngUniform() * 0.999 * static_cast<double>(nAnimals));
    const size_t target = animals[std::min(pick, nAnimals - 1)];
    b.aimAt = static_cast<int>(target);
    b.vz = 40;
    b.vx = 120.0 * dir;
    b.z = std::max(1.0, b.z);
    logline("INFO", "mishap: ball flies at " + pieces[target].id);
    return true;
}

void sweat(Room& room, const core::Pet& pet) {
    const int bodyTop = gfx::tuftletBodyTop(static_cast<int>(pet.stage), pet.look.vary);
    const double y = 146 + room.activity.trickSink - bodyTop;
    const double x = room.walk.petX;
    addParticle(room.fx, {x - 5, y, -16, -24, 0.6, 0.6, PartKind::Droplet});
    addParticle(room.fx, {x + 5, y, 16, -24, 0.6, 0.6, PartKind::Droplet});
}

}  // namespace app
