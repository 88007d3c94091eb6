// The animals placed in a room: their live state kept in step with the
// pieces, the walking rules they share (wandering, following, greeting, the
// bowl, the pet's bed, garlic breath), their voices and their drawing.
// Animals draw no random numbers: every choice is a formula of the room
// clock and the piece index, so the same room behaves the same way.
#include "app/room/room_animals.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "app/app.h"
#include "app/room/room_activity.h"
#include "app/room/room_balls.h"
#include "app/room/room_frame.h"
#include "app/room/room_hand.h"
#include "app/room/room_lookups.h"
#include "app/room/room_particles.h"
#include "app/room/room_petlife.h"
#include "app/room/room_scratch.h"
#include "app/room/room_services.h"
#include "app/room/room_signs.h"
#include "app/room/room_walk.h"
#include "app/ui.h"
#include "core/decor.h"
#include "core/game.h"
#include "core/house.h"
#include "core/housepets.h"
#include "core/livestock.h"
#include "core/pet.h"
#include "gfx/animals.h"
#include "gfx/canvas.h"
#include "gfx/icons.h"
#include "gfx/pet.h"
#include "gfx/sprites.h"
#include "i18n/i18n.h"
#include "sound/sound.h"

namespace app {

namespace {

using sound::Sfx;

// The remainder that keeps the sign of a, as the animals' formulas expect.
double frac(double a) { return std::fmod(a, 1.0); }

// True only for decor mounted as an animal; an unknown id gives false.
bool animalId(std::string_view id) {
    const core::DecorDef* def = core::findDecor(id);
    return def && def->mount == core::kAnimal;
}

// Selects the larger offsets for sleep Zs and the hint icons.
bool bigAnimal(std::string_view id) {
    return id == "cow" || id == "goat" || id == "billy_goat" || core::isPony(id);
}

// Animals that run after a free ball.
bool chasesBalls(std::string_view id) {
    return core::isDog(id) || id == "cat" || id == "fox" || id == "redpanda" || id == "bunny" || id == "hamster" ||
           id == "hedgehog";
}

bool hatched(const core::Pet& pet) { return pet.stage != core::Stage::Egg && pet.stage != core::Stage::Dead; }

// Only stops the walk; the target tx is left as it is unless the caller resets it.
void stand(Crit& c) { c.walking = false; }

// One walking step toward x at speed; true when it is there.
bool stepToward(Crit& c, double x, double speed, double dt) {
    // Within 1 px counts as arrived without moving. The step is clamped to speed·dt. The leg phase
    // advances by distance/10, so at speed 12 and dt 0.1 the animal moves 1.2 px and its phase
    // grows by 0.12.
    if (std::fabs(c.x - x) < 1) return true;
    c.walking = true;
    c.faceLeft = x < c.x;
    c.x += std::clamp(x - c.x, -speed * dt, speed * dt);
    c.phase = frac(c.phase + speed * dt / 10);
    return false;
}

// The letter's fill and outline colours, combined with the opacity in the alpha byte.
constexpr uint32_t kZCream = 0xfff7e8;
constexpr uint32_t kZInk = 0x3a5f9e;

// A letter Z with its top-left at (x, y), w wide and h high, outlined.
void letterZ(gfx::Canvas& c, int x, int y, int w, int h, double opacity) {
    if (opacity <= 0) return;
    // Opacity above 1 is clamped to full alpha. For example, 0.5 gives 127.5, which rounds to 128
    // in the top byte.
    const uint32_t a = static_cast<uint32_t>(std::lround(255 * std::min(1.0, opacity))) << 24;
    auto shape = [&](int ox, int oy, uint32_t colour) {
        c.hline(ox, ox + w - 1, oy, colour);
        for (int j = 1; j < h - 1; ++j) {
            // The diagonal runs from top right to bottom left. For w 6 and h 5, rows 1 to 3 get dx
            // 4, 2 and 1.
            const int dx = (w - 1) - static_cast<int>(std::lround((w - 1) * j / static_cast<double>(h - 1)));
            c.pset(ox + dx, oy + j, colour);
        }
        c.hline(ox, ox + w - 1, oy + h - 1, colour);
    };
    // Draws the outline at the four side neighbours only (exactly one of dx and dy nonzero). The
    // cream copy then goes on top, leaving a 1-px ink rim.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if ((dx == 0) != (dy == 0)) shape(x + dx, y + dy, a | kZInk);
    shape(x, y, a | kZCream);
}

// A rising Z at phase L of its life, centred across cx with its foot at y.
void floatingZ(gfx::Canvas& c, double cx, double y, double L) {
    // The letter grows from 4×3 at L 0 to 6×5 at L 1. Opacity 1.6·sin(πL) clamps to full over the
    // middle of its life and fades at both ends; L 0.1 gives about 0.49.
    const int s = static_cast<int>(2.6 * L);
    const int w = s + 4, h = s + 3;
    letterZ(c, static_cast<int>(std::lround(cx)) - w / 2, static_cast<int>(std::lround(y)) - h, w, h,
            1.6 * std::sin(3.14159 * L));
}

}  // namespace

// Walking speed in px/s: 12 unless the id is listed.
double critterSpeed(std::string_view id) {
    if (id == "turtle" || id == "cow") return 5;
    if (id == "hamster" || id == "chicken" || id == "rooster" || id == "rabbit") return 18;
    if (id == "pig" || id == "goat" || id == "billy_goat") return 9;
    return 12;
}

// The piece's own name when set, otherwise the translated decor name.
std::string critName(const core::Placed& piece) {
    if (!piece.name.empty()) return piece.name;
    return i18n::T(("decor." + piece.id).c_str());
}

bool critGrabbed(const Handling& hand, size_t i) {
    // Counts only once the grab has actually moved a ball or an animal.
    return hand.grabMoved && (hand.grabKind == Grab::Ball || hand.grabKind == Grab::Animal) && hand.grabIdx == i;
}

// The live state keeps one Crit per piece, at the same index. On a rebuild each animal starts at
// its piece's x and stands ready. Pauses are staggered by i % 4 to 6, 13, 20 or 27 s, so animals
// do not decide in the same frame.
size_t syncCritters(Animals& animals, const core::Game& game) {
    const auto& pieces = game.room();
    // Rebuilt when the ids change, not only the count: a swapped piece must
    // not inherit another piece's live state.
    bool same = animals.crits.size() == pieces.size() && animals.critIds.size() == pieces.size();
    for (size_t i = 0; same && i < pieces.size(); ++i) same = animals.critIds[i] == pieces[i].id;
    if (same) return pieces.size();
    animals.crits.assign(pieces.size(), Crit{});
    animals.critIds.resize(pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i) {
        animals.crits[i].x = animals.crits[i].tx = pieces[i].x;
        animals.crits[i].pause = 6 + 7 * static_cast<double>(i % 4);
        animals.crits[i].ready = true;
        animals.critIds[i] = pieces[i].id;
    }
    return pieces.size();
}

// ---- the frame ----

void updateCritters(const RoomFrame& f, RoomServices& s, Animals& animals, const PetMeeting& meet, Particles& fx,
                    const RoomWeather& climate, const RoomDrawing& drawing, double dt) {
    core::Game& game = f.game;
    syncCritters(animals, game);
    // Nothing moves when there is no shown piece list.
    std::vector<core::Placed>* shown = shownPieces(game);
    if (!shown) return;
    std::vector<core::Placed>& pieces = *shown;
    // The saved house keeps where the animals wandered.
    if (!meet.hand.editMode)
        for (size_t i = 0; i < pieces.size(); ++i)
            if (animalId(pieces[i].id)) pieces[i].x = static_cast<int>(std::lround(animals.crits[i].x));
    // Stale fetch links are cleared before any animal runs this frame.
    checkFetch(animals, pieces);
    for (size_t i = 0; i < pieces.size(); ++i)
        if (animalId(pieces[i].id) && !critterHeldBack(f, s, animals, fx, meet.walk, meet.hand, i, dt))
            critterLives(f, s, animals, meet, climate, drawing, i, dt);
}

// Keeps the fetch only when both indices are in range, the ball index still names a "ball" piece,
// and the dog is still going to or carrying it. Otherwise the ball is let go and both indices
// become -1, for example after the ball piece was removed.
void checkFetch(Animals& animals, const std::vector<core::Placed>& pieces) {
    if (animals.fetchDog < 0) return;
    const bool ok = static_cast<size_t>(animals.fetchDog) < animals.crits.size() && animals.fetchBall >= 0 &&
                    static_cast<size_t>(animals.fetchBall) < pieces.size() && pieces[static_cast<size_t>(animals.fetchBall)].id == "ball" &&
                    (animals.crits[static_cast<size_t>(animals.fetchDog)].life == CritLife::ToBall ||
                     animals.crits[static_cast<size_t>(animals.fetchDog)].life == CritLife::CarryBall);
    if (ok) return;
    if (animals.fetchBall >= 0 && static_cast<size_t>(animals.fetchBall) < animals.crits.size()) animals.crits[static_cast<size_t>(animals.fetchBall)].held = false;
    animals.fetchDog = animals.fetchBall = -1;
}

// Returns true when one of these rules took the animal this frame, in this order: knocked out, off
// the ground or held, garlic, a sleeping pet, editing, card or tag, then hunger. Only when none
// applies does critterLives run.
bool critterHeldBack(const RoomFrame& f, RoomServices& s, Animals& animals, Particles& fx, const PetWalk& walk,
                     const Handling& hand, size_t i, double dt) {
    const core::Game& game = f.game;
    const core::Pet& pet = f.pet;
    Crit& c = animals.crits[i];
    const core::Placed& p = game.room()[i];
    const std::string& id = p.id;
    // Hop wears off every frame, before any early return.
    c.hop = std::max(0.0, c.hop - dt);
    if (c.freeze > 0) {
        stand(c);
        c.tx = c.x;
        c.freeze -= dt;
        // Waking from the freeze gives a hop of 0.8 s and a call.
        if (c.freeze <= 0) {
            c.hop = 0.8;
            critterSound(s, id);
        }
        return true;
    }
    if (c.z > 0 || critGrabbed(hand, i) || c.held) {
        if (!c.held) stand(c);  // a trick walks the animal it holds itself
        c.life = CritLife::Free;
        return true;
    }
    // The cooldown only runs on frames that get this far, so it pauses while the animal is frozen
    // or held.
    c.scareCool = std::max(0.0, c.scareCool - dt);
    if (garlicScare(f, s, animals, fx, walk, i)) return true;
    if (pet.asleep) {
        nearSleeper(f, animals, hand, walk, i, dt);
        return true;
    }
    if (hand.editMode) {
        stand(c);
        return true;
    }
    if (animals.cardIndex == static_cast<int>(i) ||
        (animals.tagIndex == static_cast<int>(i) && s.clock() < animals.tagUntil)) {
        stand(c);
        c.tx = c.x;
        return true;
    }
    // Hunger is checked last, so a hungry animal still freezes, sleeps or stands while editing.
    if (core::petHungry(game, p, f.now)) {
        toBowl(f, s, animals, i, dt, critterSpeed(id));
        return true;
    }
    return false;
}

void critterLives(const RoomFrame& f, RoomServices& s, Animals& animals, const PetMeeting& meet,
                  const RoomWeather& climate, const RoomDrawing& drawing, size_t i, double dt) {
    Crit& c = animals.crits[i];
    const std::string& id = f.game.room()[i].id;
    const double speed = critterSpeed(id);
    // Livestock wander by the shared rules. Every other animal runs ownLife with its state bundled
    // in a LifeScene.
    if (core::isLivestock(id)) wander(f, s, animals, meet, i, dt, speed);
    else ownLife(f, s, LifeScene{animals, meet, climate, drawing, i, c, id, speed}, dt);
}

bool garlicScare(const RoomFrame& f, RoomServices& s, Animals& animals, Particles& fx, const PetWalk& walk, size_t i) {
    const core::Game& game = f.game;
    const core::Pet& pet = f.pet;
    Crit& c = animals.crits[i];
    const core::Placed& p = game.room()[i];
    // Scares only when all of these hold: the pet is in this room and hatched, the animal is not
    // livestock, the garlic time has not run out, no cooldown is running, and the animal is within
    // 34 px.
    if (game.petRoom != game.here || core::isLivestock(p.id) || f.now >= pet.garlicUntil || !hatched(pet) ||
        c.scareCool > 0 || std::fabs(c.x - walk.petX) >= 34)
        return false;
    c.buddy = -1;
    c.scareCool = 14;
    // A clock-and-position formula picks a fate with no random numbers. For example, now % 97 =
    // 10, i 1 and x 100 give 47.61; its fraction 0.61 makes the animal flee.
    const double r = frac(static_cast<double>(f.now % 97) + 0.61 * static_cast<double>(i) + 0.37 * c.x);
    if (r < 0.5) {
        stand(c);
        c.tx = c.x;
        c.freeze = 7.5;
        addParticle(fx, {c.x, p.y - 14.0, 4, -12, 1.8, 1.8, PartKind::SmallZ});
    } else {
        c.walking = true;
        c.hop = 0.5;
        // Flees to the far edge on its own side of the pet.
        c.tx = c.x >= walk.petX ? 304 : 16;
    }
    critterSound(s, p.id);
    return true;
}

// A no-op stand unless the pet sleeps in its bed in this room with a basket present. Livestock
// also just stand.
void nearSleeper(const RoomFrame& f, Animals& animals, const Handling& hand, const PetWalk& walk,
                 size_t i, double dt) {
    const core::Game& game = f.game;
    Crit& c = animals.crits[i];
    const core::Placed& p = game.room()[i];
    const int basket = basketX(f.game);
    if (hand.editMode || game.petRoom != game.here || !inBed(f.game, walk) || basket < 0 ||
        core::isLivestock(p.id))
        return stand(c);
    c.life = CritLife::Free;
    const double side = i % 2 == 0 ? -1 : 1;
    // Even indices sit left and odd ones right, at 20, 29 or 38 px by i % 3. For example, basket
    // 100 and i 1 give 129.
    const double spot = std::clamp(basket + side * (20 + 9 * static_cast<double>(i % 3)), 12.0, 308.0);
    if (std::fabs(c.x - spot) < 1) return stand(c);
    // Slow, sleepy steps beside the bed.
    c.walking = true;
    c.faceLeft = spot < c.x;
    // A fixed 10 px/s, and the leg phase advances 1 per second rather than by distance.
    c.x += std::clamp(spot - c.x, -10 * dt, 10 * dt);
    c.phase = frac(c.phase + dt);
}

void toBowl(const RoomFrame& f, RoomServices& s, Animals& animals, size_t i, double dt, double speed) {
    Crit& c = animals.crits[i];
    const auto& pieces = f.game.room();
    // Keeps the next wander decision at least 6 s away.
    c.pause = std::max(6.0, c.pause);
    c.life = CritLife::Free;
    c.buddy = -1;
    c.wait = 1.0;
    // Calls once in each 14-s cycle, offset 3.7 s per index.
    if (std::fmod(3.7 * static_cast<double>(i) + s.clock(), 14) < dt) critterSound(s, pieces[i].id);
    const int bowl = findRoom(f.game, "pet_bowl");
    if (bowl < 0) return stand(c);
    const double bx = pieces[static_cast<size_t>(bowl)].x;
    // Even indices eat 11 px left of the bowl and odd ones 11 px right. On arrival the animal
    // turns to face it.
    const double spot = std::clamp(bx + (i % 2 == 0 ? -11 : 11), 12.0, 308.0);
    if (stepToward(c, spot, speed, dt)) {
        stand(c);
        c.faceLeft = bx < c.x;
    }
}

// ---- the wander rules ----

int companionOf(const std::vector<core::Placed>& pieces, size_t i) {
    const size_t n = pieces.size();
    if (n < 2) return -1;
    for (size_t k = 1; k < n; ++k) {
        const size_t j = (i + k) % n;
        if (animalId(pieces[j].id)) return static_cast<int>(j);
    }
    return -1;
}

void wanderDecide(const RoomFrame& f, RoomServices& s, Animals& animals, const PetWalk& walk, const Handling& hand,
                  size_t i) {
    Crit& c = animals.crits[i];
    const auto& pieces = f.game.room();
    const double fi = static_cast<double>(i);
    // The next decision comes 18 to 32 s later, from the room clock.
    c.pause = std::fmod(13 * s.clock() + 7 * fi, 14) + 18;
    const double r = frac(0.731 * s.clock() + 0.37 * fi);
    int ball = -1;
    // Only the first "ball" piece is considered. The loop stops there even when that ball is not
    // free.
    for (size_t k = 0; k < pieces.size(); ++k)
        if (pieces[k].id == "ball") {
            if (ballFree(f.game, hand, k)) ball = static_cast<int>(k);
            break;
        }
    const int companion = companionOf(pieces, i);
    c.buddy = -1;
    c.followTime = 0;
    // The wait codes mark the mode: -2 chases the ball, -3 follows the companion, -1 goes to the
    // pet. A ball chaser with r below 0.4 takes the ball. Otherwise r below 0.6 follows a
    // companion. For example, clock 10 and i 2 give r 0.05.
    if (ball >= 0 && chasesBalls(pieces[i].id) && r < 0.4) {
        c.wait = -2;
        c.buddy = ball;
    } else if (companion >= 0 && r < 0.6) {
        c.wait = -3;
        c.buddy = companion;
    } else {
        c.wait = -1;
        // Goes to the pet's side facing the animal, 14 px off, clamped to the room.
        c.tx = std::clamp(walk.petX <= c.x ? walk.petX + 14 : walk.petX - 14, 12.0, 308.0);
    }
}

void wander(const RoomFrame& f, RoomServices& s, Animals& animals, const PetMeeting& meet, size_t i, double dt,
            double speed) {
    Crit& c = animals.crits[i];
    c.pause -= dt;
    // No new decisions while the pet is still an egg.
    if (c.pause <= 0 && f.pet.stage != core::Stage::Egg) wanderDecide(f, s, animals, meet.walk, meet.hand, i);
    const bool following =
        (c.wait == -2 || c.wait == -3) && c.buddy >= 0 && static_cast<size_t>(c.buddy) < animals.crits.size();
    double target = c.tx;
    if (following) {
        c.followTime += dt;
        const double bx = animals.crits[static_cast<size_t>(c.buddy)].x;
        const double o = c.wait == -2 ? 8 : 13;
        // Keeps 8 px from the ball or 13 px from a companion, on the near side. After 12 s of
        // following it gives up and stands for 1 s.
        target = std::clamp(bx <= c.x ? bx + o : bx - o, 12.0, 308.0);
        if (c.followTime > 12) {
            c.buddy = -1;
            c.wait = 1.0;
            c.tx = target = c.x;
        }
    }
    // The actions below run only once the animal stands at its target.
    if (!stepToward(c, target, speed, dt)) return;
    c.walking = false;
    const bool valid = c.buddy >= 0 && static_cast<size_t>(c.buddy) < animals.crits.size();
    double linger = -1;
    if (c.wait == -2 && valid) {
        kickBall(f, s, animals, i);
        linger = 2;
    } else if (c.wait == -3 && valid) {
        greetCompanion(f, s, animals, i);
        linger = 3;
    } else if (c.wait < 0) {
        greetPet(f, s, animals, meet, i);
        linger = 3;
    }
    // A greeting sets wait to 3 - dt. On later frames the animal is already there and linger stays
    // -1, so wait counts down by dt until a new target is picked.
    c.wait = (linger > 0 ? linger : c.wait) - dt;
    if (c.wait > 0) return;
    // The new target lies between 20 and 300, and the next rest between 1.5 and 5.5 s.
    c.tx = std::fmod(571 * s.clock() + 97 * static_cast<double>(i), 280) + 20;
    c.wait = std::fmod(17 * s.clock() + static_cast<double>(i), 4) + 1.5;
}

void kickBall(const RoomFrame& f, RoomServices& s, Animals& animals, size_t i) {
    Crit& c = animals.crits[i];
    Crit& b = animals.crits[static_cast<size_t>(c.buddy)];
    const double away = b.x < c.x ? -1 : 1;
    b.hop = 0.5;
    // The ball hops and rolls away from the kicker at 40 to 70 px/s.
    b.vx = (std::fmod(53 * s.clock(), 30) + 40) * away;
    c.hop = 0.8;
    c.faceLeft = b.x < c.x;
    critterSound(s, f.game.room()[i].id);
    s.sfx(Sfx::Bump, 1.6, 0.05);
    c.buddy = -1;
}

void greetCompanion(const RoomFrame& f, RoomServices& s, Animals& animals, size_t i) {
    const auto& pieces = f.game.room();
    Crit& c = animals.crits[i];
    const size_t j = static_cast<size_t>(c.buddy);
    Crit& o = animals.crits[j];
    // Both hop and face each other. The other animal stops where it is for at least 2.5 s, and two
    // hearts rise between them.
    c.hop = o.hop = 1.2;
    c.faceLeft = o.x < c.x;
    o.faceLeft = c.x < o.x;
    o.tx = o.x;
    o.wait = std::max(2.5, o.wait);
    critterSound(s, pieces[i].id);
    if (j < pieces.size()) critterSound(s, pieces[j].id);
    s.burst(PartKind::Heart, 2, (c.x + o.x) / 2, pieces[i].y - 16.0, 10, 16);
    c.buddy = -1;
}

void greetPet(const RoomFrame& f, RoomServices& s, Animals& animals, const PetMeeting& meet, size_t i) {
    Crit& c = animals.crits[i];
    const core::Game& game = f.game;
    const core::Pet& pet = f.pet;
    Activity& activity = meet.activity;
    PetWalk& walk = meet.walk;
    c.hop = 1.5;
    c.faceLeft = walk.petX < c.x;
    critterSound(s, game.room()[i].id);
    // Only a pet in this room can answer the greeting.
    if (game.petRoom != game.here || walk.reaction != Reaction::None || !hatched(pet)) return;
    // An idle pet that is well (not sick, not crying, energy at least 15) starts playing with this
    // animal. Any other answering pet only hops, giggles and gets play credit.
    if (activity.act == Act::None && !(pet.sick || pet.crying || pet.energy < 15)) {
        startActivity(f, activity, animals, meet.partner, meet.signs, meet.hand, Act::Animal, i);
        return;
    }
    walk.reaction = Reaction::Hop;
    walk.reactionT = 0.8;
    s.sfx(Sfx::Giggle, pitch(pet), 0.2);
    s.burst(PartKind::Heart, 3, (c.x + walk.petX) / 2, 126, 16, 20);
    creditPlay(f.pet, s, false);
}

// ---- voices ----

void critterSound(RoomServices& s, const std::string& id) {
    static constexpr struct {
        const char* id;
        Sfx sound;
        double pitch;
    } kVoices[] = {
        {"chicken", Sfx::Cluck, 1},      {"rooster", Sfx::Crow, 1},       {"cow", Sfx::Moo, 1},
        {"pig", Sfx::Oink, 1},           {"pony_blonde", Sfx::Neigh, 1},  {"pony_black", Sfx::Neigh, 0.88},
        {"goat", Sfx::Bleat, 1},         {"billy_goat", Sfx::Bleat, 0.72}, {"rabbit", Sfx::FootThump, 1},
        {"bunny", Sfx::FootThump, 1.5},  {"cat", Sfx::Meow, 1},           {"dog", Sfx::Woof, 1},
        {"dog_choc", Sfx::Woof, 1},      {"shepherd", Sfx::Woof, 0.8},    {"shepherd_silver", Sfx::Woof, 0.8},
        {"fox", Sfx::Yip, 1},            {"budgie", Sfx::Tweet, 1},       {"turtle", Sfx::Bump, 0.6},
        {"hedgehog", Sfx::Snuffle, 1},   {"hamster", Sfx::Chitter, 1},    {"redpanda", Sfx::Chitter, 0.7},
    };
    // The pitch varies from 0.94 to 1.06 with the clock; clock 1 gives 0.94 + 0.12·0.31 ≈ 0.977.
    // Unlisted ids fall back to the "malamute" prefix, then to a high squeak.
    const double p = 0.94 + 0.12 * frac(7.31 * s.clock());
    for (const auto& v : kVoices)
        if (id == v.id) return s.sfx(v.sound, v.pitch * p, 0.0);
    if (id.rfind("malamute", 0) == 0) return s.sfx(Sfx::Woof, 0.7 * p, 0.0);
    s.sfx(Sfx::Squeak, 1.7 * p, 0.0);
}

// ---- drawing ----

int critPose(const Animals& animals, const Handling& hand, const Activity& activity, const core::Pet& pet, size_t i) {
    const Crit& c = animals.crits[i];
    if (critGrabbed(hand, i)) return gfx::kHopping;
    if (c.held && activity.trick == Trick::Nap && activity.run.time < 3.2) return gfx::kAsleep;
    if (c.life == CritLife::Napping || (pet.asleep && !c.walking)) return gfx::kAsleep;
    if (c.hop > 0) return gfx::kHopping;
    return c.walking ? gfx::kWalking : gfx::kResting;
}

void drawCritterAt(const RoomFrame& f, const Animals& animals, const Handling& hand, const Activity& activity,
                   RoomDrawing& drawing, gfx::Canvas& canvas, size_t i) {
    const core::Game& game = f.game;
    const auto& pieces = game.room();
    if (i >= pieces.size() || i >= animals.crits.size()) return;
    const core::Placed& p = pieces[i];
    const Crit& c = animals.crits[i];
    const bool livestock = core::isLivestock(p.id);
    const bool young = livestock && core::animalYoung(p, f.now);
    // Rabbits draw by their piece level, and young livestock add 100 to the variant.
    const int variant = (p.id == "rabbit" ? p.level : 0) + (young ? 100 : 0);
    // A frozen animal is drawn knocked out instead, with no pose.
    if (c.freeze > 0) return drawKnockedOut(f, animals, drawing, canvas, p, i, variant);
    const int pose = critPose(animals, hand, activity, game.pet, i);
    // A hiding animal that stands trembles 1 px for half of each 1/14 s.
    const bool trembles = c.life == CritLife::Hiding && !c.walking && frac(14 * f.t) < 0.5;
    const int x = static_cast<int>(std::lround(c.x)) + (trembles ? 1 : 0);
    gfx::drawCritter(canvas, p.id, x, p.y - static_cast<int>(std::lround(c.z)), c.faceLeft, f.t, c.phase, pose,
                     variant);
    if (livestock && pose == gfx::kAsleep) drawSleepZ(f, animals, canvas, p, i, young);
    drawCritterHints(f, animals, canvas, p, i, young);
}

void drawSleepZ(const RoomFrame& f, const Animals& animals, gfx::Canvas& canvas, const core::Placed& p, size_t i,
                bool young) {
    const Crit& c = animals.crits[i];
    const double front = c.faceLeft ? -1 : 1;
    const double ahead = bigAnimal(p.id) ? 12 : 6;
    const double above = young ? 12 : bigAnimal(p.id) ? 22 : 14;
    // Three Zs run a third of a life apart. Each life lasts about 2.4 s (0.42 per second), offset
    // by the index. Each Z rises 22 px and drifts 13 px forward.
    for (int k = 0; k < 3; ++k) {
        const double L = frac(k / 3.0 + 0.42 * f.t + 0.37 * static_cast<double>(i));
        const double cx = c.x + front * (ahead + 13 * L + 1.5 * std::sin(6.3 * L));
        floatingZ(canvas, cx, p.y - above - 22 * L, L);
    }
}

void drawCritterHints(const RoomFrame& f, const Animals& animals, gfx::Canvas& canvas, const core::Placed& p, size_t i,
                      bool young) {
    const core::Game& game = f.game;
    const Crit& c = animals.crits[i];
    const int bob = static_cast<int>(1.5 * std::sin(3 * f.t));
    const bool blinkOn = std::fmod(f.t, 1.4) < 0.9;
    // A hungry house pet shows a blinking food icon, lit 0.9 s of every 1.4 s.
    if (core::isHousePet(p.id) && core::petHungry(game, p, f.now) && blinkOn)
        gfx::blitTinted(canvas, gfx::icon(gfx::Icon::PetFood), static_cast<int>(c.x) - 6, p.y - 30 + bob, 0xffd7d2dc);
    const core::LivestockDef* row = core::findLivestock(p.id);
    if (!row) return;
    // Outside rooms whose id starts "barn_", a walking animal kicks a dust speck up 12 px during a
    // quarter of each half stride.
    if (c.walking && game.here.rfind("barn_", 0) != 0 && frac(2 * c.phase) < 0.25) {
        const int sx = static_cast<int>(c.x) + (c.faceLeft ? 6 : -6);
        canvas.pset(sx, p.y - 1 - static_cast<int>(12 * frac(2 * c.phase)), 0xfff4dc8c);
    }
    // Icons float higher over big animals and lower over young ones.
    const int h = young ? 24 : bigAnimal(p.id) ? 40 : 30;
    const int ix = static_cast<int>(std::lround(c.x)) - 6, iy = p.y - h + bob;
    // A ready product takes the spot. Otherwise a hungry animal shows its first feed when that
    // name is not empty.
    if (core::animalReady(p)) {
        const std::string product = core::productOf(p, *row);
        if (!product.empty()) gfx::blit(canvas, gfx::icon(gfx::itemIcon(product)), ix, iy);
    } else if (core::animalHungry(p, f.now) && blinkOn && row->feeds[0] && *row->feeds[0]) {
        gfx::blitTinted(canvas, gfx::icon(gfx::itemIcon(row->feeds[0])), ix, iy, 0xffd7d2dc);
    }
}

// Lying on its back: the standing picture turned upside down, legs kicking.
void drawKnockedOut(const RoomFrame& f, const Animals& animals, RoomDrawing& drawing, gfx::Canvas& canvas,
                    const core::Placed& p, size_t i, int variant) {
    const Crit& c = animals.crits[i];
    gfx::Canvas& s = scratchCanvas(drawing);
    // The standing picture is drawn with its feet at row 119 of the scratch canvas. Its top is
    // found by scanning rows 60 to 119 of columns 120 to 199 for the first non-transparent pixel.
    gfx::drawCritter(s, p.id, 160, 120, c.faceLeft, f.t, 0, gfx::kResting, variant);
    int top = -1;
    for (int r = 60; r <= 119 && top < 0; ++r)
        for (int col = 120; col <= 199; ++col)
            if ((s.get(col, r) >> 24) != 0) {
                top = r;
                break;
            }
    // Nothing is drawn when that area holds no pixel.
    if (top < 0) return;
    const int x = static_cast<int>(std::lround(c.x));
    const bool kick = frac(6 * f.t) < 0.5;
    for (int r = top; r <= 119; ++r) {
        // Rows are flipped about the ground: the top row lands at p.y - 1 and row 119 lands
        // highest. The bottom three rows shift 1 px half of each 1/6 s, so the legs kick.
        const int dy = p.y - 1 - (r - top);
        const int shift = (r >= 117 && kick) ? 1 : 0;
        for (int col = 120; col <= 199; ++col) {
            const uint32_t px = s.get(col, r);
            // Only the body turns over; its soft ground shadow stays behind.
            if ((px >> 24) == 0xff) canvas.pset(x + col - 160 + shift, dy, px);
        }
    }
    // The upturned feet's height, where row 119 landed.
    const int feet = p.y - 1 - (119 - top);
    for (int k = 0; k < 3; ++k) {
        // Three stars 120° apart circle the feet at 5 rad/s. Each is a five-pixel plus on an
        // ellipse 7 px wide and 2 px high.
        const double a = 2.094 * k + 5 * f.t;
        const int sx = x + static_cast<int>(std::lround(7 * std::cos(a)));
        const int sy = feet - 3 + static_cast<int>(std::lround(2 * std::sin(a)));
        canvas.pset(sx, sy, 0xfff7d154);
        canvas.pset(sx - 1, sy, 0x8cf7d154);
        canvas.pset(sx + 1, sy, 0x8cf7d154);
        canvas.pset(sx, sy - 1, 0x8cf7d154);
        canvas.pset(sx, sy + 1, 0x8cf7d154);
    }
    const double front = c.faceLeft ? -1 : 1;
    // Zs rise from the feet as in drawSleepZ, but faster (0.55 per second) and 20 px high.
    for (int k = 0; k < 3; ++k) {
        const double L = frac(k / 3.0 + 0.55 * f.t + 0.37 * static_cast<double>(i));
        floatingZ(canvas, x + front * (4 + 13 * L + 1.5 * std::sin(6.3 * L)), feet - 6 - 20 * L, L);
    }
}

void wearOffBounces(PetSigns& signs, Animals& animals, double dt) {
    // Each bounce timer counts down and stops at zero.
    signs.eggWobble = std::max(0.0, signs.eggWobble - dt);
    animals.octopusBounce = std::max(0.0, animals.octopusBounce - dt);
    animals.turtleBounce = std::max(0.0, animals.turtleBounce - dt);
}

}  // namespace app
