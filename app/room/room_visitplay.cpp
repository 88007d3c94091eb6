// What a visitor plays with the room's pieces: kicking the ball to the pet,
// hide and seek, stroking an animal, a toy and its own turn with it, the gym,
// fishing a ball out of the toilet and sitting on a seat.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/room/room.h"
#include "app/room/room_mishap.h"
#include "app/room/room_visit.h"
#include "app/switches.h"
#include "core/decor.h"
#include "core/livestock.h"
#include "core/shelves.h"
#include "i18n/i18n.h"
#include "platform/log.h"
#include "sound/sound.h"

namespace app {

namespace {

using sound::Sfx;

enum PlayKind { kBall = 1, kHide = 2, kPetAnimal = 3, kToy = 4, kGym = 5, kToilet = 6, kSit = 7 };

// "Whenever c passes a multiple of p" within this frame.
bool beat(double c, double p, double dt) { return std::fmod(c, p) < dt; }

// Sets where the visitor goes and walks it there; true once it stands there.
bool reach(Room& room, double x, double dt) {
    Visit& v = room.visit;
    v.visitorTargetX = std::clamp(x, 12.0, 308.0);
    room.hold.visitorX = stepToward(room.hold.visitorX, v.visitorTargetX, 34 * dt);
    return std::fabs(room.hold.visitorX - v.visitorTargetX) <= 2;
}

void endPlay(Room& room) {
    RoomServices s = room.services();
    creditPlay(s, false);
    room.hold.visitorPlay = 0;
}

// A piece that fits a shelf and lies up high, out of the visitor's reach.
bool highUp(const Room& room, const core::Placed& p, size_t j) {
    return core::fitsShelf(p.id) && p.y <= 125 && room.hand.carried != static_cast<int>(j);
}

bool hidingPlace(const std::string& id) {
    static const char* kIds[] = {"wardrobe", "bookshelf", "fridge",    "tree",
                                 "bed",      "bed_double", "fireplace", "counter"};
    for (const char* k : kIds)
        if (id == k) return true;
    return id.rfind("tree_", 0) == 0;
}

double bowlX(const core::Placed& toilet) { return toilet.x + (toilet.flip ? 2 : -2); }

using Candidates = std::vector<std::pair<int, size_t>>;

void addCandidates(const Room& room, const std::vector<core::Placed>& pieces, size_t j, core::Stage stage,
                   Candidates& out) {
    const core::Placed& p = pieces[j];
    const std::string& id = p.id;
    if (id == "ball") {
        if (p.state == 0 && !highUp(room, p, j)) out.insert(out.end(), 2, {kBall, j});
        return;
    }
    if (core::isGym(id)) {
        out.push_back({kGym, j});
        return;
    }
    if (id == "toilet") {
        for (const core::Placed& b : pieces)
            if (b.id == "ball" && b.state == 1 && std::fabs(b.x - bowlX(p)) <= 3) out.push_back({kToilet, j});
        return;
    }
    const core::DecorDef* def = core::findDecor(id);
    if (def && def->mount == core::kAnimal) {
        if (!core::isLivestock(id)) out.push_back({kPetAnimal, j});
        return;
    }
    if (core::isToy(id) && !highUp(room, p, j) && !(core::isHobby(id) && !hobbyOk(stage, id))) {
        out.push_back({kToy, j});
        return;
    }
    if (core::isSeat(id)) {
        out.push_back({kSit, j});
        return;
    }
    if (hidingPlace(id)) out.push_back({kHide, j});
}

// The pet joins the chosen play where it can; false only when nothing is
// started for a gym piece and the play goes on alone.
void petJoins(Room& room, const core::Pet& pet, int kind, size_t j, const std::string& id) {
    if (pet.sick || pet.energy < 15) return;
    if ((kind == kToy || kind == kGym) && room.activity.act != Act::None) return;
    if (kind == kToy || (kind == kGym && hobbyOk(pet.stage, id)))
        startActivity(room.activity, room.animals, room.hold, room.signs, room.hand,
                      room.app ? room.app->now() : room.now, Act::Play, j);
}

void kickBall(Room& room, const RoomFrame& f, size_t j, const core::Placed& piece, Crit& ball, double s, bool canJoin) {
    ball.vz = 50;
    ball.z = std::max(1.0, ball.z);
    ball.vx = -(std::fmod(37 * f.t, 40) + 80) * s;
    room.visit.visitorHop = 0.5;
    room.sfx(Sfx::Bump, 1.5);
    room.sfx(Sfx::Giggle, 1.3, 0.1);
    room.burst(PartKind::Star, 2, ball.x, piece.y - 8, 6, 12);
    if (!room.rngSeeded) room.seedRng();
    // A wild kick may land the ball in the toilet or on an animal; then the
    // pet has nothing to chase.
    RoomServices rs = room.services();
    const bool mishap = mishapKick(rs, room.activity, room.animals, room.hand, f.pet, j, static_cast<int>(-s), true);
    if (!mishap && room.activity.act == Act::None && canJoin)
        startActivity(room.activity, room.animals, room.hold, room.signs, room.hand, f.now, Act::Ball, j);
    endPlay(room);
}

void playBall(Room& room, const RoomFrame& f, size_t j, const core::Placed& piece, Crit& ball, bool canJoin,
              double dt) {
    const double s = ball.x > room.walk.petX ? 1 : -1;
    if (!reach(room, ball.x + 7 * s, dt)) return;
    // A rolling or flying ball is not kicked: the visitor waits beside it.
    if (std::fabs(ball.vx) < 20 && ball.z < 1) kickBall(room, f, j, piece, ball, s, canJoin);
}

void foundHider(Room& room, const RoomFrame& f, double px, double halfW) {
    Visit& v = room.visit;
    v.visitorHidden = false;
    v.visitorHop = 0.8;
    v.visitorTargetX = std::clamp(px + (px > room.walk.petX ? halfW + 4 : -(halfW + 4)), 12.0, 308.0);
    if (room.activity.act == Act::None && room.walk.reaction == 0) {
        room.walk.reaction = 7;
        room.walk.reactionT = 0.8;
    }
    room.sfx(Sfx::Giggle, pitch(f.pet));
    room.sfx(Sfx::Success, 1.0, 0.2);
    room.burst(PartKind::Heart, 4, px, 120, 16, 18);
    endPlay(room);
}

void playHide(Room& room, const RoomFrame& f, const core::Placed& piece, double halfW, double dt) {
    Visit& v = room.visit;
    const double px = piece.x;
    if (!v.visitorHidden) {
        if (!reach(room, px, dt)) return;
        v.visitorHidden = true;
        v.visitorPlayTime = 0;
        f.app.say(fmt(i18n::T("visit.hide"), f.pet.name.c_str()), 2.0);
        return;
    }
    PetWalk& w = room.walk;
    if (room.activity.act == Act::None) {
        w.targetX = std::clamp(px + (w.petX < px ? -(halfW + 8) : halfW + 8), 14.0, 306.0);
        w.idleTimer = 2;
    }
    if (beat(v.visitorPlayTime, 2.2, dt)) room.sfx(Sfx::Giggle, 1.6);
    const bool near = std::fabs(w.petX - px) <= halfW + 12;
    if ((v.visitorPlayTime > 2 && near) || v.visitorPlayTime > 9) foundHider(room, f, px, halfW);
}

void playAnimal(Room& room, size_t j, const core::Placed& piece, Crit& animal, bool canJoin, double dt) {
    const double ax = animal.x;
    if (!reach(room, ax + (room.hold.visitorX < ax ? -12 : 12), dt)) return;
    animal.hop = 1.2;
    RoomServices s = room.services();
    critterSound(s, piece.id);
    room.visit.visitorHop = 0.5;
    room.burst(PartKind::Heart, 3, ax, piece.y - 18, 10, 14);
    if (room.activity.act == Act::None && canJoin)
        startActivity(room.activity, room.animals, room.hold, room.signs, room.hand,
                      room.app ? room.app->now() : room.now, Act::Animal, j);
    endPlay(room);
}

bool takesTurn(const std::string& id) {
    return id == "duck_toy" || id == "spintop" || id == "doll" || id == "dollhouse" || id == "vanity";
}

void playToy(Room& room, size_t j, core::Placed& piece, Crit& toy, double halfW, double dt) {
    Visit& v = room.visit;
    Household& h = room.hold;
    const Activity& a = room.activity;
    const double px = piece.x;
    if (a.trick == Trick::Seesaw && a.actPiece == j && a.act != Act::None) {
        // The other end of the seesaw the pet is riding.
        const double s = a.trickDir >= 0 ? -1 : 1;
        h.visitorX = v.visitorTargetX = px - 22 * s;
        v.visitorLift = s * std::sin(toy.angle) * 22 + 10;
        return;
    }
    if (h.visitorTurning) {
        if (!room.hand.editMode && visitorTurn(room, piece, toy, halfW, dt)) {
            h.visitorTurning = false;
            endPlay(room);
        }
        return;
    }
    v.visitorLift = 0;
    if (reach(room, px + (halfW + 10) * (px > room.walk.petX ? 1 : -1), dt) && beat(v.visitorPlayTime, 0.9, dt)) {
        v.visitorHop = 0.6;
        if (std::fmod(v.visitorPlayTime, 1.8) < 0.9)
            room.sfx(Sfx::Giggle, 1.3);
        else
            room.notes(h.visitorX, 120, 1);
    }
    if (v.visitorPlayTime <= 2 || a.act != Act::None) return;
    if (!takesTurn(piece.id)) {
        endPlay(room);
        return;
    }
    h.visitorTurning = true;
    h.turnTime = 0;
    h.duckSide = piece.x > 159 ? -1 : 1;
    v.visitorPlayTime = 2;
}

void playGym(Room& room, const RoomFrame& f, const core::Placed& piece, double halfW, double dt) {
    Visit& v = room.visit;
    const double s = piece.x > room.walk.petX ? 1 : -1;
    const double c = v.visitorPlayTime;
    const bool petMay = hobbyOk(f.pet.stage, piece.id);
    if (reach(room, piece.x + (halfW + 12) * s, dt) && beat(c, 0.8, dt)) {
        v.visitorHop = 0.35;
        room.sfx(std::fmod(c, 1.6) < 0.8 ? Sfx::Thump : Sfx::Squeak, std::fmod(c, 1.6) < 0.8 ? 1.3 : 1.5);
        if (std::fmod(c, 2.4) < 0.8) {
            addParticle(room.fx, {room.hold.visitorX + 4 * s, 120, 14 * s, 30, 0.6, 0.6, PartKind::Droplet});
            if (!petMay && room.activity.act == Act::None && room.walk.reaction == 0) {
                room.walk.reaction = 7;
                room.walk.reactionT = 0.7;
            }
        }
    }
    if (c <= 9 || (room.activity.act != Act::None && petMay)) return;
    room.burst(PartKind::Star, 4, (room.hold.visitorX + room.walk.petX) / 2, 120, 16, 16);
    room.sfx(Sfx::Success, 1.0);
    endPlay(room);
}

void playToilet(Room& room, const core::Placed& toilet, double dt) {
    const double bowl = bowlX(toilet);
    if (!reach(room, bowl + (room.hold.visitorX < toilet.x ? -10 : 10), dt)) return;
    room.visit.visitorHop = 0.6;
    RoomServices s = room.services();
    fishBallOut(s, room.animals, room.fx, toilet);
    room.sfx(Sfx::Giggle, 1.3, 0.3);
    endPlay(room);
}

void playSit(Room& room, const RoomFrame& f, size_t j, const core::Placed& seat, double dt) {
    Visit& v = room.visit;
    Household& h = room.hold;
    if (v.visitorSitting) {
        // The seat place was kept as the target when the visitor sat down.
        h.visitorX = v.visitorTargetX;
        v.visitorLift = core::seatHeight(seat.id);
        if (beat(v.visitorPlayTime, 2.4, dt)) room.sfx(Sfx::Success);
        if (v.visitorPlayTime <= 7) return;
        const double place = v.visitorTargetX;
        v.visitorSitting = false;
        v.visitorLift = 0;
        v.visitorHop = 0.6;
        h.visitorX = v.visitorTargetX = std::clamp(place + (place < 160 ? 18 : -18), 12.0, 308.0);
        endPlay(room);
        return;
    }
    const core::DecorDef* def = core::findDecor(seat.id);
    const int width = def ? def->width : 0;
    const bool wide = width >= 40;
    double place = seat.x;
    if (wide) place = room.walk.petX < seat.x ? seat.x + width * 0.25 : seat.x - width * 0.25;
    if (!reach(room, place + (h.visitorX < place ? -10 : 10), dt) || v.visitorPlayTime <= 0.3) return;
    v.visitorSitting = true;
    v.visitorPlayTime = 0;
    h.visitorX = v.visitorTargetX = place;
    room.sfx(Sfx::Boing, 0.8);
    const core::Pet& pet = f.pet;
    const bool present = f.game.here == f.game.petRoom && core::hatchedAlive(pet) && !pet.asleep && !pet.crying;
    if (wide && present && room.activity.act == Act::None)
        startActivity(room.activity, room.animals, room.hold, room.signs, room.hand, f.now, Act::Play, j);
}

}  // namespace

bool pickVisitorPlay(Room& room, const RoomFrame& f) {
    syncCritters(room.animals, f.game);
    const std::vector<core::Placed>& pieces = f.game.room();
    Candidates cands;
    for (size_t j = 0; j < pieces.size() && j < room.animals.crits.size(); ++j)
        addCandidates(room, pieces, j, f.pet.stage, cands);
    if (const char* only = sw::current().find("VISITPLAY")) {
        const std::string want = only;
        std::erase_if(cands, [&](const std::pair<int, size_t>& c) { return want != visitPlayName(c.first); });
    }
    if (cands.empty()) return false;
    const auto m = static_cast<unsigned>(std::fmod(977 * f.t, 1000));
    const auto [kind, j] = cands[m % cands.size()];
    Visit& v = room.visit;
    room.hold.visitorPlay = kind;
    room.hold.visitorPlayPiece = j;
    v.visitorPlayId = pieces[j].id;
    v.visitorPlayTime = 0;
    v.visitorHidden = false;
    room.hold.visitorTurning = false;
    v.visitorSitting = false;
    logline("INFO", std::string("visitor plays: ") + visitPlayName(kind) + " with " + pieces[j].id);
    petJoins(room, f.pet, kind, j, pieces[j].id);
    if (kind == kHide) room.sfx(Sfx::Giggle, 1.5);
    return true;
}

void visitorPlayStep(Room& room, const RoomFrame& f, double dt) {
    Visit& v = room.visit;
    v.visitorPlayTime += dt;
    std::vector<core::Placed>& pieces = f.game.house[f.game.here];
    const size_t j = room.hold.visitorPlayPiece;
    if (j >= pieces.size() || j >= room.animals.crits.size() || pieces[j].id != v.visitorPlayId ||
        v.visitorPlayTime > 14) {
        clearVisitorPlay(room);
        return;
    }
    core::Placed& piece = pieces[j];
    Crit& crit = room.animals.crits[j];
    const core::DecorDef* def = core::findDecor(piece.id);
    const double halfW = def ? def->width / 2.0 : 8;
    const core::Pet& pet = f.pet;
    const bool canJoin = !pet.sick && pet.energy >= 15 && !pet.asleep;
    switch (room.hold.visitorPlay) {
    case kBall: playBall(room, f, j, piece, crit, canJoin, dt); break;
    case kHide: playHide(room, f, piece, halfW, dt); break;
    case kPetAnimal: playAnimal(room, j, piece, crit, canJoin, dt); break;
    case kToy: playToy(room, j, piece, crit, halfW, dt); break;
    case kGym: playGym(room, f, piece, halfW, dt); break;
    case kToilet: playToilet(room, piece, dt); break;
    case kSit: playSit(room, f, j, piece, dt); break;
    default: clearVisitorPlay(room); break;
    }
}

namespace {

bool pullDuck(Room& room, core::Placed& duck, Crit& crit, double dt) {
    Household& h = room.hold;
    Visit& v = room.visit;
    const double c = h.turnTime;
    if (dt >= c) v.duckGoalX = std::clamp(duck.x + 70 * h.duckSide, 20.0, 300.0);
    reach(room, v.duckGoalX, dt);
    const double behind = h.visitorX - 14 * h.duckSide;
    if (c > 0.3 && std::fabs(crit.x - behind) > 0.2) {
        crit.angle += std::fabs(behind - crit.x) / 2;
        crit.x = behind;
        crit.faceLeft = h.duckSide < 0;
        crit.wobble = 0.8;
        // The piece moves too, so the duck stays where it was pulled.
        duck.x = static_cast<int>(std::lround(crit.x));
        duck.flip = h.duckSide < 0;
        if (beat(c, 0.8, dt)) room.sfx(Sfx::Squeak, 0.65);
    } else {
        crit.wobble = 0;
    }
    if (std::fabs(h.visitorX - v.duckGoalX) <= 2 && c > 1.5) {
        v.visitorHop = 0.6;
        room.sfx(Sfx::Giggle, 1.3);
        return true;
    }
    return c > 6;
}

bool spinTop(Room& room, core::Placed& top, Crit& crit, double c, double dt) {
    top.state = 0;
    crit.angle += dt * 18 * std::max(1 - c / 3.4, 0.25);
    crit.wobble = std::clamp(c - 2.2, 0.0, 1.0);
    if (beat(c, 0.5, dt)) room.sfx(Sfx::Whoosh, 2.0);
    if (c <= 3.4) return false;
    top.state = 1;
    crit.wobble = 0;
    room.sfx(Sfx::WoodKnock, 1.8);
    room.visit.visitorHop = 0.6;
    room.storeGame();
    return true;
}

bool danceDoll(Room& room, Crit& crit, double c, double dt) {
    crit.wobble = 1;
    crit.angle += dt;
    if (beat(c, 0.7, dt)) {
        room.visit.visitorHop = 0.5;
        room.notes(room.hold.visitorX, 120, 1);
    }
    if (c <= 4) return false;
    crit.wobble = 0;
    crit.angle = 0;
    return true;
}

bool playHouse(Room& room, Crit& crit, double c, double dt) {
    crit.wobble = 1;
    crit.angle += 1.1 * dt;
    if (beat(c, 1.2, dt)) room.sfx(Sfx::Giggle, 1.3);
    if (c <= 4.5) return false;
    crit.wobble = 0;
    return true;
}

bool atVanity(Room& room, Crit& crit, double c, double dt) {
    const double x = room.hold.visitorX;
    crit.wobble = 1;
    if (beat(c, 0.45, dt)) {
        room.sfx(Sfx::Brush, 1.3);
        const double u1 = room.rngUniform(), u2 = room.rngUniform();
        addParticle(room.fx, {x + 12 * u1 - 6, 118 + 8 * u2 - 4, 0, -10, 0.6, 0.6, PartKind::Sparkle});
    }
    if (c <= 4) return false;
    crit.wobble = 0;
    room.burst(PartKind::Star, 4, x, 118, 10, 14);
    room.sfx(Sfx::Chime, 1.3);
    return true;
}

}  // namespace

bool visitorTurn(Room& room, core::Placed& piece, Crit& crit, double halfW, double dt) {
    Household& h = room.hold;
    h.turnTime += dt;
    const double c = h.turnTime;
    if (piece.id == "duck_toy") return pullDuck(room, piece, crit, dt);
    const double side = h.visitorX < piece.x ? -(halfW + 8) : halfW + 8;
    if (!reach(room, piece.x + side, dt)) return c > 6;
    if (piece.id == "spintop") return spinTop(room, piece, crit, c, dt);
    if (piece.id == "doll") return danceDoll(room, crit, c, dt);
    if (piece.id == "dollhouse") return playHouse(room, crit, c, dt);
    if (piece.id == "vanity") return atVanity(room, crit, c, dt);
    return true;
}

}  // namespace app
