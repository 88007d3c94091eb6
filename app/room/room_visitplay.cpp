// What a visitor plays with the room's pieces: kicking the ball to the pet,
// hide and seek, stroking an animal, a toy and its own turn with it, the gym,
// fishing a ball out of the toilet and sitting on a seat.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "app/room/room_activity.h"
#include "app/room/room_animals.h"
#include "app/room/room_balls.h"
#include "app/room/room_edit.h"
#include "app/room/room_frame.h"
#include "app/room/room_hand.h"
#include "app/room/room_house.h"
#include "app/room/room_lookups.h"
#include "app/room/room_mishap.h"
#include "app/room/room_particles.h"
#include "app/room/room_services.h"
#include "app/room/room_signs.h"
#include "app/room/room_visit.h"
#include "app/room/room_walk.h"
#include "core/decor.h"
#include "core/game.h"
#include "core/livestock.h"
#include "core/shelves.h"
#include "i18n/i18n.h"
#include "platform/log.h"
#include "sound/sound.h"

namespace app {

namespace {

using sound::Sfx;

enum PlayKind { kBall = 1, kHide = 2, kPetAnimal = 3, kToy = 4, kGym = 5, kToilet = 6, kSit = 7 };

// What the visitor's own turn with a toy works on.
struct Turn {
    RoomServices& s;
    Visit& visit;
    Particles& fx;
};

// What a play with a piece works on in one frame: the turn's parts, the pet
// it may draw in, and the room's pieces come alive.
struct Play : Turn {
    PartnerHome& partner;  // the pet's seesaw ride ends when it joins
    PetWalk& walk;
    Activity& activity;
    PetSigns& signs;
    const Handling& hand;
    Animals& animals;
    const RoomFrame& f;  // the frame, for the pet that joins
};

// The pet starts to play with piece j beside the visitor.
void join(Play& pl, Act act, size_t j) {
    startActivity(pl.f, pl.activity, pl.animals, pl.partner, pl.signs, pl.hand, act, j);
}

bool turn(Turn& pl, core::Placed& piece, Crit& crit, double halfW, double dt);

// "Whenever c passes a multiple of p" within this frame.
bool beat(double c, double p, double dt) { return std::fmod(c, p) < dt; }

// Sets where the visitor goes and walks it there; true once it stands there.
bool reach(Turn& pl, double x, double dt) {
    Visit& v = pl.visit;
    // The target is clamped to 12..308 so the visitor never walks off the floor; it is set again
    // on every call, so a moving piece is followed.
    v.targetX = std::clamp(x, 12.0, 308.0);
    // Walks at 34 px per second.
    pl.visit.x = stepToward(pl.visit.x, v.targetX, 34 * dt);
    // Counts as arrived within 2 px, so a step that lands just short still finishes.
    return std::fabs(pl.visit.x - v.targetX) <= 2;
}

// Play 0 is none of the PlayKind values, so the play is over; visitorPlayStep's default branch
// clears anything left over.
void endPlay(Play& pl) {
    creditPlay(pl.f.pet, pl.s, false);
    pl.visit.play = 0;
}

// A piece that fits a shelf and lies up high, out of the visitor's reach.
bool highUp(const Handling& hand, const core::Placed& p, size_t j) {
    // A smaller y is higher in the room, so y 125 or less is up high; a piece the player is
    // carrying never counts as high up.
    return core::fitsShelf(p.id) && p.y <= 125 && hand.carried != static_cast<int>(j);
}

bool hidingPlace(const std::string& id) {
    static const char* kIds[] = {"wardrobe", "bookshelf", "fridge",    "tree",
                                 "bed",      "bed_double", "fireplace", "counter"};
    for (const char* k : kIds)
        if (id == k) return true;
    // rfind from position 0 is a prefix test, so every id starting with "tree_" is a hiding place
    // too.
    return id.rfind("tree_", 0) == 0;
}

// The bowl sits 2 px off the toilet's x, to the right when it is flipped and to the left when not.
double bowlX(const core::Placed& toilet) { return toilet.x + (toilet.flip ? 2 : -2); }

using Candidates = std::vector<std::pair<int, size_t>>;

// Each piece adds entries to at most one kind, and the order of the checks decides which. A ball
// is added twice, so it is drawn twice as often as any other single piece.
void addCandidates(const Handling& hand, const std::vector<core::Placed>& pieces, size_t j, core::Stage stage,
                   Candidates& out) {
    const core::Placed& p = pieces[j];
    const std::string& id = p.id;
    if (id == "ball") {
        if (p.state == 0 && !highUp(hand, p, j)) out.insert(out.end(), 2, {kBall, j});
        return;
    }
    if (core::isGym(id)) {
        out.push_back({kGym, j});
        return;
    }
    if (id == "toilet") {
        // One entry per ball in the bowl, so two balls in it weight the toilet twice.
        for (const core::Placed& b : pieces)
            if (b.id == "ball" && b.state == 1 && std::fabs(b.x - bowlX(p)) <= 3) out.push_back({kToilet, j});
        return;
    }
    const core::DecorDef* def = core::findDecor(id);
    if (def && def->mount == core::kAnimal) {
        // Livestock is skipped but still returns here, so it is never checked as a toy, seat or
        // hiding place.
        if (!core::isLivestock(id)) out.push_back({kPetAnimal, j});
        return;
    }
    // A hobby toy counts only if hobbyOk allows it for the pet's stage.
    if (core::isToy(id) && !highUp(hand, p, j) && !(core::isHobby(id) && !hobbyOk(stage, id))) {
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
void petJoins(const RoomFrame& f, Activity& activity, Animals& animals, PartnerHome& partner, PetSigns& signs,
              const Handling& hand, int kind, size_t j) {
    const std::string& id = f.game.room()[j].id;
    const core::Pet& pet = f.pet;
    // A sick pet, or one with energy under 15, joins nothing.
    if (pet.sick || pet.energy < 15) return;
    // Toys and gyms do not pull the pet away from an activity it already has.
    if ((kind == kToy || kind == kGym) && activity.act != Act::None) return;
    // Only toys, and gyms the pet's stage allows, start anything here; the other kinds may let the
    // pet join later, from their own step.
    if (kind == kToy || (kind == kGym && hobbyOk(pet.stage, id)))
        startActivity(f, activity, animals, partner, signs, hand, Act::Play, j);
}

void kickBall(Play& pl, const RoomFrame& f, size_t j, const core::Placed& piece, Crit& ball, double s, bool canJoin) {
    // The ball goes up at 50 and z is at least 1, so playBall sees it as airborne and won't kick
    // it again before it lands.
    ball.vz = 50;
    ball.z = std::max(1.0, ball.z);
    // The speed is 80..120 against s, toward the pet: at f.t 1, fmod(37, 40) is 37, so with s 1 vx
    // is -117.
    ball.vx = -(std::fmod(37 * f.t, 40) + 80) * s;
    pl.visit.hop = 0.5;
    pl.s.sfx(Sfx::Bump, 1.5);
    pl.s.sfx(Sfx::Giggle, 1.3, 0.1);
    pl.s.burst(PartKind::Star, 2, ball.x, piece.y - 8, 6, 12);
    // The RNG is seeded before mishapKick, which the comment below says may send the ball
    // elsewhere.
    if (!pl.s.rngSeeded()) pl.s.seedRng();
    // A wild kick may land the ball in the toilet or on an animal; then the
    // pet has nothing to chase.
    const bool mishap = mishapKick(pl.s, pl.activity, pl.animals, pl.hand, f.game, j, static_cast<int>(-s), true);
    // The pet chases only a kick that went as meant, and only when it is idle and able.
    if (!mishap && pl.activity.act == Act::None && canJoin) join(pl, Act::Ball, j);
    // One kick ends the play.
    endPlay(pl);
}

void playBall(Play& pl, const RoomFrame& f, size_t j, const core::Placed& piece, Crit& ball, bool canJoin,
              double dt) {
    // The visitor stands on the ball's far side from the pet: with the ball at 100 and the pet at
    // 60, s is 1 and the visitor goes to 107, so the kick sends the ball left toward the pet.
    const double s = ball.x > pl.walk.petX ? 1 : -1;
    if (!reach(pl, ball.x + 7 * s, dt)) return;
    // A rolling or flying ball is not kicked: the visitor waits beside it.
    if (std::fabs(ball.vx) < 20 && ball.z < 1) kickBall(pl, f, j, piece, ball, s, canJoin);
}

void foundHider(Play& pl, const RoomFrame& f, double px, double halfW) {
    Visit& v = pl.visit;
    v.hidden = false;
    v.hop = 0.8;
    // The visitor comes out halfW + 4 past the piece's edge on the side away from the pet, clamped
    // to the floor.
    v.targetX = std::clamp(px + (px > pl.walk.petX ? halfW + 4 : -(halfW + 4)), 12.0, 308.0);
    // The pet hops for joy only if it is busy with nothing else.
    if (pl.activity.act == Act::None && pl.walk.reaction == Reaction::None) {
        pl.walk.reaction = Reaction::Hop;
        pl.walk.reactionT = 0.8;
    }
    pl.s.sfx(Sfx::Giggle, pitch(f.pet));
    pl.s.sfx(Sfx::Success, 1.0, 0.2);
    pl.s.burst(PartKind::Heart, 4, px, 120, 16, 18);
    endPlay(pl);
}

void playHide(Play& pl, const RoomFrame& f, const core::Placed& piece, double halfW, double dt) {
    Visit& v = pl.visit;
    const double px = piece.x;
    if (!v.hidden) {
        // Phase one: walk to the piece, then hide. playTime is reset so the seeking times below
        // count from the moment of hiding.
        if (!reach(pl, px, dt)) return;
        v.hidden = true;
        v.playTime = 0;
        f.app.say(fmt(i18n::T("visit.hide"), f.pet.name.c_str()), 2.0);
        return;
    }
    PetWalk& w = pl.walk;
    if (pl.activity.act == Act::None) {
        // The idle pet walks to the edge of the piece nearest it, halfW + 8 off. Setting idleTimer
        // to 2 every frame keeps idleWalk's countdown from running out, so the pet picks no other
        // activity while seeking.
        w.targetX = std::clamp(px + (w.petX < px ? -(halfW + 8) : halfW + 8), 14.0, 306.0);
        w.idleTimer = 2;
    }
    // Giggles every 2.2 s from the hiding place.
    if (beat(v.playTime, 2.2, dt)) pl.s.sfx(Sfx::Giggle, 1.6);
    // The pet stands halfW + 8 off, so once it arrives it is within the halfW + 12 range.
    const bool near = std::fabs(w.petX - px) <= halfW + 12;
    // The visitor is found when the pet is near after 2 s, or after 9 s in any case.
    if ((v.playTime > 2 && near) || v.playTime > 9) foundHider(pl, f, px, halfW);
}

void playAnimal(Play& pl, size_t j, const core::Placed& piece, Crit& animal, bool canJoin, double dt) {
    const double ax = animal.x;
    // The visitor stands 12 px from the animal on its own side, then strokes it once and the play
    // ends.
    if (!reach(pl, ax + (pl.visit.x < ax ? -12 : 12), dt)) return;
    animal.hop = 1.2;
    critterSound(pl.s, piece.id);
    pl.visit.hop = 0.5;
    pl.s.burst(PartKind::Heart, 3, ax, piece.y - 18, 10, 14);
    if (pl.activity.act == Act::None && canJoin) join(pl, Act::Animal, j);
    endPlay(pl);
}

bool takesTurn(const std::string& id) {
    // These five ids are the same ones turn() has a routine for; any other toy ends after the
    // shared play.
    return id == "duck_toy" || id == "spintop" || id == "doll" || id == "dollhouse" || id == "vanity";
}

void playToy(Play& pl, size_t j, core::Placed& piece, Crit& toy, double halfW, double dt) {
    Visit& v = pl.visit;
    const Activity& a = pl.activity;
    const double px = piece.x;
    // While the pet's seesaw trick runs on this very piece, the visitor sits on the other end.
    if (a.trick == Trick::Seesaw && a.actPiece == j && a.act != Act::None) {
        // The other end of the seesaw the pet is riding.
        const double s = a.run.dir >= 0 ? -1 : 1;
        // Pinned 22 px from the centre on the side opposite the pet's run direction; the lift
        // follows the toy's angle, and at angle 0 it is 10.
        v.x = v.targetX = px - 22 * s;
        v.lift = s * std::sin(toy.angle) * 22 + 10;
        return;
    }
    // The turn is frozen in edit mode: turn() is not called, so turnTime does not advance.
    if (v.turning) {
        if (!pl.hand.editMode && turn(pl, piece, toy, halfW, dt)) {
            v.turning = false;
            endPlay(pl);
        }
        return;
    }
    v.lift = 0;
    // Once beside the toy, it hops every 0.9 s, alternating a giggle and notes on a 1.8 s cycle.
    if (reach(pl, px + (halfW + 10) * (px > pl.walk.petX ? 1 : -1), dt) && beat(v.playTime, 0.9, dt)) {
        v.hop = 0.6;
        if (std::fmod(v.playTime, 1.8) < 0.9)
            pl.s.sfx(Sfx::Giggle, 1.3);
        else
            pl.s.notes(v.x, 120, 1);
    }
    // The shared play lasts at least 2 s and goes on while the pet is busy.
    if (v.playTime <= 2 || a.act != Act::None) return;
    if (!takesTurn(piece.id)) {
        endPlay(pl);
        return;
    }
    v.turning = true;
    v.turnTime = 0;
    // The duck is pulled toward the room's middle: a piece right of 159 goes left.
    v.duckSide = piece.x > 159 ? -1 : 1;
    // playTime goes back to 2, so visitorPlayStep's 14 s limit leaves about 12 s for the turn.
    v.playTime = 2;
}

void playGym(Play& pl, const RoomFrame& f, const core::Placed& piece, double halfW, double dt) {
    Visit& v = pl.visit;
    // s puts the visitor on the piece's far side from the pet, halfW + 12 off.
    const double s = piece.x > pl.walk.petX ? 1 : -1;
    const double c = v.playTime;
    const bool petMay = hobbyOk(f.pet.stage, piece.id);
    if (reach(pl, piece.x + (halfW + 12) * s, dt) && beat(c, 0.8, dt)) {
        v.hop = 0.35;
        // Every 0.8 s once in place: a thump, then a squeak, on a 1.6 s cycle; every 2.4 s it
        // drops a droplet.
        pl.s.sfx(std::fmod(c, 1.6) < 0.8 ? Sfx::Thump : Sfx::Squeak, std::fmod(c, 1.6) < 0.8 ? 1.3 : 1.5);
        if (std::fmod(c, 2.4) < 0.8) {
            addParticle(pl.fx, {pl.visit.x + 4 * s, 120, 14 * s, 30, 0.6, 0.6, PartKind::Droplet});
            // A pet whose stage may not use the gym, and has nothing else to do, hops instead.
            if (!petMay && pl.activity.act == Act::None && pl.walk.reaction == Reaction::None) {
                pl.walk.reaction = Reaction::Hop;
                pl.walk.reactionT = 0.7;
            }
        }
    }
    // The workout runs past 9 s only while the pet is allowed on the gym and busy, and the 14 s
    // cap still applies.
    if (c <= 9 || (pl.activity.act != Act::None && petMay)) return;
    // The stars burst halfway between the visitor and the pet.
    pl.s.burst(PartKind::Star, 4, (pl.visit.x + pl.walk.petX) / 2, 120, 16, 16);
    pl.s.sfx(Sfx::Success, 1.0);
    endPlay(pl);
}

void playToilet(Play& pl, const RoomFrame& f, const core::Placed& toilet, double dt) {
    const double bowl = bowlX(toilet);
    // The visitor stands 10 px from the bowl on the side it came from.
    if (!reach(pl, bowl + (pl.visit.x < toilet.x ? -10 : 10), dt)) return;
    pl.visit.hop = 0.6;
    fishBallOut(f.game, pl.s, pl.animals, pl.fx, toilet);
    pl.s.sfx(Sfx::Giggle, 1.3, 0.3);
    endPlay(pl);
}

// The player carries piece j with the hammer.
bool inHand(const Play& pl, const RoomFrame& f, size_t j) {
    return carriedIndex(pl.hand, f.game.room()) == static_cast<int>(j);
}

// The seat is in the hand or stands elsewhere than where the visitor sat down.
bool seatMoved(const Play& pl, const RoomFrame& f, size_t j, const core::Placed& seat) {
    // Compares exactly with the spot stored when the visitor sat down.
    return inHand(pl, f, j) || seat.x != pl.visit.seatX || seat.y != pl.visit.seatY;
}

void playSit(Play& pl, const RoomFrame& f, size_t j, const core::Placed& seat, double dt) {
    Visit& v = pl.visit;
    // A moved seat ends the play through clearVisitorPlay and not endPlay, so creditPlay is not
    // called.
    if (v.sitting && seatMoved(pl, f, j, seat)) {
        // It gets up where it sat, and the visit goes on as after any play
        // whose piece was moved: no credit.
        clearVisitorPlay(v);
        v.hop = 0.6;
        return;
    }
    if (v.sitting) {
        // The seat place was kept as the target when the visitor sat down.
        v.x = v.targetX;
        v.lift = core::seatHeight(seat.id);
        if (beat(v.playTime, 2.4, dt)) pl.s.sfx(Sfx::Success);
        // It sits for 7 s.
        if (v.playTime <= 7) return;
        const double place = v.targetX;
        v.sitting = false;
        v.lift = 0;
        v.hop = 0.6;
        // It steps 18 px off toward the room's middle: a place at 40 gives 58.
        v.x = v.targetX = std::clamp(place + (place < 160 ? 18 : -18), 12.0, 308.0);
        endPlay(pl);
        return;
    }
    const core::DecorDef* def = core::findDecor(seat.id);
    const int width = def ? def->width : 0;
    const bool wide = width >= 40;
    double place = seat.x;
    // On a seat 40 or wider, it sits a quarter width toward the side away from the pet: width 48
    // at x 100 with the pet at 60 gives 112, which leaves the rest for the pet.
    if (wide) place = pl.walk.petX < seat.x ? seat.x + width * 0.25 : seat.x - width * 0.25;
    // A seat in the hand is taken once it is put down, at its new place.
    if (!reach(pl, place + (v.x < place ? -10 : 10), dt) || v.playTime <= 0.3 || inHand(pl, f, j)) return;
    v.sitting = true;
    // The spot is recorded for seatMoved.
    v.seatX = seat.x;
    v.seatY = seat.y;
    v.playTime = 0;
    v.x = v.targetX = place;
    pl.s.sfx(Sfx::Boing, 0.8);
    const core::Pet& pet = f.pet;
    // The pet joins only a wide seat, and only when it is in this room, hatched and alive, awake,
    // not crying and idle.
    const bool present = f.game.here == f.game.petRoom && core::hatchedAlive(pet) && !pet.asleep && !pet.crying;
    if (wide && present && pl.activity.act == Act::None) join(pl, Act::Play, j);
}

}  // namespace

bool pickVisitorPlay(const RoomFrame& f, RoomServices& s, Visit& v, PartnerHome& partner, Animals& animals, const Handling& hand,
                     Activity& activity, PetSigns& signs) {
    // The critters are synced first, and the loop stops at the shorter of pieces and crits, so
    // every candidate index has a Crit.
    syncCritters(animals, f.game);
    const std::vector<core::Placed>& pieces = f.game.room();
    Candidates cands;
    for (size_t j = 0; j < pieces.size() && j < animals.crits.size(); ++j)
        addCandidates(hand, pieces, j, f.pet.stage, cands);
    // A set play switch keeps only candidates whose kind name matches it.
    if (v.switches.play) {
        const std::string& want = *v.switches.play;
        std::erase_if(cands, [&](const std::pair<int, size_t>& c) { return want != visitPlayName(c.first); });
    }
    if (cands.empty()) return false;
    // The pick is derived from the time: at f.t 2.5, fmod(2442.5, 1000) truncates to 442, and with
    // 3 candidates 442 % 3 picks entry 1.
    const auto m = static_cast<unsigned>(std::fmod(977 * f.t, 1000));
    const auto [kind, j] = cands[m % cands.size()];
    v.play = kind;
    v.playPiece = j;
    v.playId = pieces[j].id;
    v.playTime = 0;
    // All phase flags are cleared so that nothing from the last play carries over.
    v.hidden = false;
    v.turning = false;
    v.sitting = false;
    logline("INFO", std::string("visitor plays: ") + visitPlayName(kind) + " with " + pieces[j].id);
    // Called after the visit fields are set.
    petJoins(f, activity, animals, partner, signs, hand, kind, j);
    if (kind == kHide) s.sfx(Sfx::Giggle, 1.5);
    return true;
}

void visitorPlayStep(const RoomFrame& f, RoomServices& s, Visit& v, const VisitScene& sc, double dt) {
    // Rebuilt each frame from the scene's parts.
    Play pl{{s, v, sc.fx}, sc.partner, sc.walk, sc.activity, sc.signs, sc.hand, sc.animals, f};
    // playTime advances before the checks, so the 14 s limit counts this frame.
    v.playTime += dt;
    std::vector<core::Placed>& pieces = f.game.house[f.game.here];
    const size_t j = pl.visit.playPiece;
    // The play is dropped if its index is out of range, or now holds a different piece (the list
    // changed), or after 14 s.
    if (j >= pieces.size() || j >= pl.animals.crits.size() || pieces[j].id != v.playId ||
        v.playTime > 14) {
        clearVisitorPlay(pl.visit);
        return;
    }
    core::Placed& piece = pieces[j];
    Crit& crit = pl.animals.crits[j];
    const core::DecorDef* def = core::findDecor(piece.id);
    // A piece without a decor definition counts as 16 wide.
    const double halfW = def ? def->width / 2.0 : 8;
    const core::Pet& pet = f.pet;
    // Unlike petJoins, this also requires the pet to be awake.
    const bool canJoin = !pet.sick && pet.energy >= 15 && !pet.asleep;
    switch (pl.visit.play) {
    case kBall: playBall(pl, f, j, piece, crit, canJoin, dt); break;
    case kHide: playHide(pl, f, piece, halfW, dt); break;
    case kPetAnimal: playAnimal(pl, j, piece, crit, canJoin, dt); break;
    case kToy: playToy(pl, j, piece, crit, halfW, dt); break;
    case kGym: playGym(pl, f, piece, halfW, dt); break;
    case kToilet: playToilet(pl, f, piece, dt); break;
    case kSit: playSit(pl, f, j, piece, dt); break;
    default: clearVisitorPlay(pl.visit); break;
    }
}

namespace {

bool pullDuck(Turn& pl, core::Placed& duck, Crit& crit, double dt) {
    Visit& v = pl.visit;
    const double c = v.turnTime;
    // turn() has already added dt, so c equals dt only on the first frame; the goal is then fixed
    // 70 px toward duckSide, clamped to 20..300.
    if (dt >= c) v.duckGoalX = std::clamp(duck.x + 70 * v.duckSide, 20.0, 300.0);
    reach(pl, v.duckGoalX, dt);
    // The duck trails 14 px behind the visitor.
    const double behind = v.x - 14 * v.duckSide;
    if (c > 0.3 && std::fabs(crit.x - behind) > 0.2) {
        // Rolls by half the distance moved.
        crit.angle += std::fabs(behind - crit.x) / 2;
        crit.x = behind;
        crit.faceLeft = v.duckSide < 0;
        crit.wobble = 0.8;
        // The piece moves too, so the duck stays where it was pulled.
        duck.x = static_cast<int>(std::lround(crit.x));
        duck.flip = v.duckSide < 0;
        if (beat(c, 0.8, dt)) pl.s.sfx(Sfx::Squeak, 0.65);
    } else {
        crit.wobble = 0;
    }
    // It ends on reaching the goal after 1.5 s, or gives up after 6 s.
    if (std::fabs(v.x - v.duckGoalX) <= 2 && c > 1.5) {
        v.hop = 0.6;
        pl.s.sfx(Sfx::Giggle, 1.3);
        return true;
    }
    return c > 6;
}

bool spinTop(Turn& pl, core::Placed& top, Crit& crit, double c, double dt) {
    top.state = 0;
    // Spins at 18 per second, slowing with time to a floor of a quarter: at c 1.7 the rate is 9.
    // It starts to wobble after 2.2 s.
    crit.angle += dt * 18 * std::max(1 - c / 3.4, 0.25);
    crit.wobble = std::clamp(c - 2.2, 0.0, 1.0);
    if (beat(c, 0.5, dt)) pl.s.sfx(Sfx::Whoosh, 2.0);
    if (c <= 3.4) return false;
    // After 3.4 s the top falls over (state 1), and storeGame keeps that change.
    top.state = 1;
    crit.wobble = 0;
    pl.s.sfx(Sfx::WoodKnock, 1.8);
    pl.visit.hop = 0.6;
    pl.s.storeGame();
    return true;
}

// Dances for 4 s with notes every 0.7 s, then the angle is reset.
bool danceDoll(Turn& pl, Crit& crit, double c, double dt) {
    crit.wobble = 1;
    crit.angle += dt;
    if (beat(c, 0.7, dt)) {
        pl.visit.hop = 0.5;
        pl.s.notes(pl.visit.x, 120, 1);
    }
    if (c <= 4) return false;
    crit.wobble = 0;
    crit.angle = 0;
    return true;
}

// Plays for 4.5 s, giggling every 1.2 s.
bool playHouse(Turn& pl, Crit& crit, double c, double dt) {
    crit.wobble = 1;
    crit.angle += 1.1 * dt;
    if (beat(c, 1.2, dt)) pl.s.sfx(Sfx::Giggle, 1.3);
    if (c <= 4.5) return false;
    crit.wobble = 0;
    return true;
}

bool atVanity(Turn& pl, Crit& crit, double c, double dt) {
    const double x = pl.visit.x;
    crit.wobble = 1;
    if (beat(c, 0.45, dt)) {
        pl.s.sfx(Sfx::Brush, 1.3);
        const double u1 = pl.s.rngUniform(), u2 = pl.s.rngUniform();
        // Sparkles land at random within ±6 px across and ±4 px up and down of the visitor at
        // height 118.
        addParticle(pl.fx, {x + 12 * u1 - 6, 118 + 8 * u2 - 4, 0, -10, 0.6, 0.6, PartKind::Sparkle});
    }
    if (c <= 4) return false;
    crit.wobble = 0;
    pl.s.burst(PartKind::Star, 4, x, 118, 10, 14);
    pl.s.sfx(Sfx::Chime, 1.3);
    return true;
}

// One frame of the visitor's own turn with a toy; true when it is over.
bool turn(Turn& pl, core::Placed& piece, Crit& crit, double halfW, double dt) {
    Visit& v = pl.visit;
    v.turnTime += dt;
    const double c = v.turnTime;
    if (piece.id == "duck_toy") return pullDuck(pl, piece, crit, dt);
    const double side = v.x < piece.x ? -(halfW + 8) : halfW + 8;
    // The other toys are first reached halfW + 8 off the near side; if that fails, the turn gives
    // up after 6 s.
    if (!reach(pl, piece.x + side, dt)) return c > 6;
    if (piece.id == "spintop") return spinTop(pl, piece, crit, c, dt);
    if (piece.id == "doll") return danceDoll(pl, crit, c, dt);
    if (piece.id == "dollhouse") return playHouse(pl, crit, c, dt);
    if (piece.id == "vanity") return atVanity(pl, crit, c, dt);
    // An id with no routine ends the turn at once.
    return true;
}

}  // namespace

// Lets code outside this file run a turn with only the parts a turn uses.
bool visitorTurn(RoomServices& s, Visit& visit, Particles& fx, core::Placed& piece, Crit& crit, double halfW,
                 double dt) {
    Turn pl{s, visit, fx};
    return turn(pl, piece, crit, halfW, dt);
}

}  // namespace app
