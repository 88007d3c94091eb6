// The kick that goes wrong and the sweat drops of a workout.
#include "app/room/room_mishap.h"

#include <algorithm>
#include <string>

#include "app/room/room_activity.h"
#include "app/room/room_animals.h"
#include "app/room/room_particles.h"
#include "app/room/room_services.h"
#include "app/room/room_walk.h"
#include "core/decor.h"
#include "core/game.h"
#include "core/livestock.h"
#include "gfx/pet.h"
#include "platform/log.h"

namespace app {

namespace {

// The toilet's bowl, where a ball has to come down to land in it.
double seatX(const core::Placed& toilet) { return toilet.flip ? toilet.x + 2 : toilet.x - 2; }

bool strayAnimal(const Animals& animals, const Handling& hand, const core::Placed& p, size_t j) {
    const core::DecorDef* def = core::findDecor(p.id);
    return def && def->mount == core::kAnimal && !core::isLivestock(p.id) && animals.crits[j].freeze <= 0 &&
           !critGrabbed(hand, j);
}

// Whether the kick goes wrong this time: forced by the test switch, else a
// rare draw once the cooldown has passed.
bool mishapHappens(RoomServices& s, const Activity& activity) {
    const std::string& test = activity.mishapTest;
    if (test == "pet" || test == "toilet") return true;
    if (s.clock() < activity.mishapAt) return false;
    return s.rngUniform() <= 0.04;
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

bool mishapKick(RoomServices& s, Activity& activity, Animals& animals, const Handling& hand, const core::Game& game,
                size_t ball, int dir, bool anyStage) {
    const core::Pet& pet = game.pet;
    const bool small = pet.stage == core::Stage::Baby || pet.stage == core::Stage::Child;
    if (!small && !anyStage) return false;
    const auto& pieces = game.room();
    auto& crits = animals.crits;
    if (ball >= crits.size() || ball >= pieces.size()) return false;
    Crit& b = crits[ball];
    size_t strays[64], toilets[64];
    size_t nAnimals = 0, nToilets = 0;
    for (size_t j = 0; j < pieces.size() && j < crits.size(); ++j) {
        if (j == ball) continue;  // the ball itself lies at distance 0
        const core::Placed& p = pieces[j];
        const bool toilet = p.id == "toilet";
        const double d = ((toilet ? seatX(p) : crits[j].x) - b.x) * dir;
        if (toilet && d > 24 && d < 140 && nToilets < std::size(toilets)) toilets[nToilets++] = j;
        else if (!toilet && d > 18 && d < 150 && nAnimals < std::size(strays) && strayAnimal(animals, hand, p, j))
            strays[nAnimals++] = j;
    }
    if (nAnimals + nToilets == 0 || !mishapHappens(s, activity)) return false;
    const std::string test = activity.mishapTest;
    activity.mishapAt = s.clock() + 1200;
    activity.mishapTest.clear();
    bool toToilet = nAnimals == 0;
    if (nAnimals > 0 && nToilets > 0)
        toToilet = test == "toilet" || (test != "pet" && s.rngUniform() < 0.5);
    if (toToilet) {
        flyIntoToilet(b, seatX(pieces[toilets[0]]));
        return true;
    }
    const auto pick = static_cast<size_t>(s.rngUniform() * 0.999 * static_cast<double>(nAnimals));
    const size_t target = strays[std::min(pick, nAnimals - 1)];
    b.aimAt = static_cast<int>(target);
    b.vz = 40;
    b.vx = 120.0 * dir;
    b.z = std::max(1.0, b.z);
    logline("INFO", "mishap: ball flies at " + pieces[target].id);
    return true;
}

void sweat(Particles& fx, const Activity& activity, const PetWalk& walk, const core::Pet& pet) {
    const int bodyTop = gfx::tuftletBodyTop(static_cast<int>(pet.stage), pet.look.vary);
    const double y = 146 + activity.run.sink - bodyTop;
    const double x = walk.petX;
    addParticle(fx, {x - 5, y, -16, -24, 0.6, 0.6, PartKind::Droplet});
    addParticle(fx, {x + 5, y, 16, -24, 0.6, 0.6, PartKind::Droplet});
}

}  // namespace app
