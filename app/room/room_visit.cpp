// The visit from the bell to the goodbye, the dates that end with the suitor
// moving in, and the partner's life in the house with their drawing.
#include "app/room/room_visit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "app/app.h"
#include "app/room/room_activity.h"
#include "app/room/room_animals.h"
#include "app/room/room_balls.h"
#include "app/room/room_family.h"
#include "app/room/room_frame.h"
#include "app/room/room_hand.h"
#include "app/room/room_life.h"
#include "app/room/room_lift.h"
#include "app/room/room_lookups.h"
#include "app/room/room_particles.h"
#include "app/room/room_services.h"
#include "app/room/room_tricks.h"
#include "app/room/room_walk.h"
#include "app/ui.h"
#include "core/family.h"
#include "core/game.h"
#include "core/items.h"
#include "core/timemath.h"
#include "gfx/beds.h"
#include "gfx/canvas.h"
#include "gfx/pet.h"
#include "i18n/i18n.h"
#include "platform/log.h"
#include "sound/sound.h"

namespace app {

namespace {

using sound::Sfx;

// What the visit works on in one frame.
struct Guest {
    // A bundle rebuilt in each visitTick call. It holds references to the caller's services, visit
    // and scene, so every helper below changes the caller's state directly.
    RoomServices& s;
    Visit& visit;
    const VisitScene& scene;  // the pet, its play and the room's animals the visitor meets
    bool movesIn = false;  // the third date ended this frame: the suitor stays
};

// The fractional part, in [0,1) even for negative x: frac(-0.25) is 0.75. Many choices below
// compare frac of a multiple of the frame clock against a threshold, so those choices follow from
// the time and draw nothing from the generator.
double frac(double x) { return x - std::floor(x); }

// False when the switch was not given at all, so an absent switch never matches any value.
bool switchIs(const std::optional<std::string>& word, const char* value) { return word && *word == value; }

// Awake, hatched, alive, not crying, and in the room shown.
bool petPresent(const RoomFrame& f) {
    return f.game.here == f.game.petRoom && core::hatchedAlive(f.pet) && !f.pet.asleep && !f.pet.crying;
}

// Only a pet with no activity, no reaction and nothing grabbed is steered by the visit, so the
// visit never breaks into what the pet is already doing.
bool petFree(const Guest& g) {
    return g.scene.activity.act == Act::None && g.scene.walk.reaction == Reaction::None && g.scene.hand.grabKind == Grab::Nothing;
}

// Starts a hop lasting the given seconds and replaces any reaction already running.
void react(Guest& g, double seconds) {
    g.scene.walk.reaction = Reaction::Hop;
    g.scene.walk.reactionT = seconds;
}

// The pet's pleased pose when it is doing nothing else.
void pleased(Guest& g, double seconds) {
    if (g.scene.activity.act == Act::None && g.scene.walk.reaction == Reaction::None) react(g, seconds);
}

// Divides by 2^32, so a draw below 2^32 lands in [0,1).
double unitDraw(Guest& g) { return g.s.rngNext() / 4294967296.0; }

// Closer than this a stopped visitor overlaps the pet; a kiss comes to 11.
constexpr double kMinApart = 8;

// The spot 18 px beside the pet on the visitor's side, or on the other side
// where the wall leaves no room.
double besidePet(double petX, double visitorX) {
    // Example: with the pet at 100 and the visitor at 50, side is -18 and the spot is 82. With the
    // pet at 300 and the visitor at 310, 318 passes 308, so the spot flips to 282.
    const double side = visitorX < petX ? -18 : 18;
    const double x = petX + side;
    return std::clamp(x < 12 || x > 308 ? petX - side : x, 12.0, 308.0);
}

// House-pet care is due since the whole hour 13 hours ago, with food in stock
// and two droppings on the floor of the room shown; "fed" fills its bowls.
void presetPetFood(core::Game& game, int64_t now, bool fed) {
    constexpr int64_t kHour = 3600;
    // Both clocks are set to the same whole hour. With now at 100000, now minus 46800 is 53200,
    // and floorDiv by 3600 gives 14, so both become 50400.
    game.petCareAt = game.petTickAt = core::floorDiv(now - 13 * kHour, kHour) * kHour;
    core::addItem(game.inv, "pet_food", 6);
    game.petPoop[game.here] = {70, 250};
    std::vector<core::Placed>* shown = shownPieces(game);
    // Without "fed", or when the room shown has no piece list, the bowls are left as they are.
    if (!fed || !shown) return;
    for (core::Placed& piece : *shown)
        if (piece.id == "pet_bowl") piece.state = 8;
}

void readSwitches(Visit& v, const RoomFrame& f) {
    // The switches act once per Visit. Without this flag the garlic hour and the pet food would be
    // set again on every frame.
    if (v.switchesRead) return;
    v.switchesRead = true;
    const VisitSwitches& s = v.switches;
    // The bell then rings about a second later, on the next countdown in visitTick.
    if (s.visit) v.nextVisitIn = 1;
    if (s.garlic) f.pet.garlicUntil = f.now + 3600;
    if (s.petFood) presetPetFood(f.game, f.now, *s.petFood == "fed");
}

// A friend's look follows from the clock at the bell.
core::Look friendLook(double t) {
    // The look depends only on t. For example, t 2.5 gives u 2500007 and species 2500007 % 5 = 2;
    // each field divides u by a different number so the fields vary apart.
    const uint64_t u = static_cast<uint64_t>(t * 1000003);
    core::Look look;
    look.species = static_cast<int>(u % 5);
    look.colour = static_cast<int>((u / 7) % 4);
    look.pattern = static_cast<int>((u / 31) % 4);
    look.variant = static_cast<int>((u / 101) % 3);
    look.gender = static_cast<int>((u / 211) % 2);
    // The | 1 keeps vary odd, so it is never zero.
    look.vary = static_cast<uint32_t>((u * 0x9e3779b97f4a7c15ULL) >> 32) | 1u;
    return look;
}

bool dateDue(const RoomFrame& f, const VisitSwitches& on, double t) {
    const core::Pet& pet = f.pet;
    const core::Partner& partner = f.game.partner;
    // Only an adult pet with no partner living in, love at least 40, fun at least 30 and the
    // single time over can have a date.
    if (pet.stage != core::Stage::Adult || partner.movedIn != 0 || pet.love < 40 || pet.fun < 30 ||
        f.now < f.game.singleUntil)
        return false;
    // A suitor already present always returns. Otherwise the "date" switch or the clock decides,
    // with frac below 0.6 for about six bells in ten.
    return switchIs(on.visit, "date") || partner.present || frac(0.7071 * t) < 0.6;
}

void meetSuitor(Guest& g, const RoomFrame& f) {
    core::Partner& partner = f.game.partner;
    // A suitor already present keeps its own record and look; only a new one is drawn from the
    // generator.
    if (!partner.present) {
        // The generator's first draw is the last argument.
        const double e = unitDraw(g), c = unitDraw(g), b = unitDraw(g), a = unitDraw(g);
        partner = core::makeSuitor(f.pet.look, a, b, c, e);
    }
    g.visit.look = partner.look;
    // Stored at once, so the drawn suitor and its look last past this session.
    g.s.storeGame();
    g.s.sfx(Sfx::Hello, 1.0, 0.5);
    f.app.say(fmt(i18n::T("date.arrive"), f.pet.name.c_str(), partner.name.c_str()), 3.0);
}

bool meetParent(Guest& g, const RoomFrame& f, double t) {
    // Returns false when homeParents gives a negative value, or when neither the "family" switch
    // nor the clock choice holds.
    if (homeParents(f.game) < 0 || !(switchIs(g.visit.switches.visit, "family") || frac(0.5437 * t) < 0.5)) return false;
    const size_t n = f.game.family.size();
    // Picks one of the last two family records, or the only one. With three records and t 1.0, m
    // is 7, k is 2 and idx is 3 - 1 - 1 = 1.
    const uint64_t m = static_cast<uint64_t>(7 * t);
    const size_t k = n <= 2 ? n : 2;
    const size_t idx = n - 1 - static_cast<size_t>(m % k);
    g.visit.parent = static_cast<int>(idx);
    g.visit.look = f.game.family[idx].look;
    g.s.sfx(Sfx::Hello, 1.1, 0.4);
    f.app.say(fmt(i18n::T("family.visit"), f.game.family[idx].name.c_str()), 3.0);
    return true;
}

void arrive(Guest& g, const RoomFrame& f) {
    Visit& v = g.visit;
    const double t = f.t;
    v.here = true;
    v.fleeing = v.fainted = false;
    v.phase = VisitPhase::Coming;
    v.time = v.timer = 0;
    // The next bell comes 480 to 1080 s later. For example, t 10 gives 610 mod 600 = 10, so 490 s.
    v.nextVisitIn = std::fmod(61 * t, 600) + 480;
    clearVisitorPlay(g.visit);
    v.turning = false;
    v.chatTime = 0;
    v.chatStep = -1;
    v.seeOff = false;
    // A friend's look by default; meetSuitor or meetParent replaces it below.
    v.look = friendLook(t);
    // Starts 10 px past the right edge of the view, so the visitor walks in from outside it.
    v.x = ui::viewOx() + 320 + 10;
    v.targetX = v.x;
    ringBell(f.game, g.s, g.scene.animals, g.scene.hand, 0);
    v.isDate = dateDue(f, v.switches, t);
    // Seeded before meetSuitor, whose four draws need the generator.
    if (!g.s.rngSeeded()) g.s.seedRng();
    // Reset before the choice, so a parent or rose from the last visit never carries over.
    v.parent = -1;
    v.roseGiven = false;
    if (v.isDate)
        meetSuitor(g, f);
    else if (!meetParent(g, f, t))
        f.app.say(fmt(i18n::T("visit.arrive"), f.pet.name.c_str()), 2.6);
}

void comeIn(Guest& g, const RoomFrame& f, double dt, bool present) {
    Visit& v = g.visit;
    PetWalk& w = g.scene.walk;
    // Stops 18 px from the pet, on the side facing the room's middle: a pet at 200 gives a goal of
    // 182.
    const double goal = std::clamp(w.petX + (w.petX > 160 ? -18 : 18), 12.0, 308.0);
    v.x = stepToward(v.x, goal, 26 * dt);
    // A free pet more than 40 px away walks to 30 px from the visitor to meet it.
    if (present && petFree(g) && std::fabs(w.petX - v.x) > 40) {
        w.targetX = std::clamp(w.petX + (w.petX < v.x ? 30 : -30), 14.0, 290.0);
        w.idleTimer = 2;
    }
    // The visitor keeps walking until it is within 1 px of the goal; only then does the stay
    // begin, with the greeting.
    if (std::fabs(v.x - goal) > 1) return;
    v.phase = VisitPhase::Staying;
    v.time = 0;
    v.hop = 0.8;
    v.targetX = v.x;
    g.s.sfx(Sfx::Giggle, 1.3);
    if (present && g.scene.activity.act == Act::None && w.reaction == Reaction::None) {
        react(g, 0.8);
        g.s.sfx(Sfx::Giggle, pitch(f.pet), 0.15);
        g.s.burst(PartKind::Heart, 3, (w.petX + v.x) / 2, 120, 12, 18);
    }
}

void flee(Guest& g, const RoomFrame& f) {
    Visit& v = g.visit;
    logline("INFO", "visitor flees from garlic breath (date, partner cleared)");
    v.fleeing = true;
    v.phase = VisitPhase::Leaving;
    v.hop = 0.5;
    g.s.sfx(Sfx::Squeak, 0.8);
    g.s.burst(PartKind::Stink, 3, g.visit.x, 126, 8, 6);
    // The name is copied first, so the message still names the suitor whatever breakUp does to the
    // partner record.
    const std::string name = f.game.partner.name;
    core::breakUp(f.game, f.now);
    g.s.storeGame();
    f.app.say(fmt(i18n::T("date.garlic"), name.c_str()), 3.0);
}

void faint(Guest& g, const RoomFrame& f) {
    Visit& v = g.visit;
    v.fainted = true;
    v.faintTime = 0;
    // A fainted visitor counts as staying. Its play is cleared and its target is pinned to where
    // it fell, so it does not walk.
    v.phase = VisitPhase::Staying;
    clearVisitorPlay(g.visit);
    v.targetX = g.visit.x;
    g.s.sfx(Sfx::Thump, 0.9);
    g.s.burst(PartKind::Stink, 3, g.visit.x, 126, 8, 6);
    f.app.say(fmt(i18n::T("visit.faint"), f.pet.name.c_str()), 2.8);
    logline("INFO", "visitor faints from garlic breath");
}

// Garlic breath reaches a visitor staying or coming within 60 px.
void garlicCheck(Guest& g, const RoomFrame& f) {
    const Visit& v = g.visit;
    // Nothing happens to a visitor already fainted or leaving, once the garlic hour is over, or
    // when the pet is not a living hatched one.
    if (v.fainted || v.phase == VisitPhase::Leaving || f.now >= f.pet.garlicUntil || !core::hatchedAlive(f.pet)) return;
    // A coming visitor is spared until it is within 60 px of the pet; a staying one is reached at
    // any distance.
    if (v.phase == VisitPhase::Coming && std::fabs(g.visit.x - g.scene.walk.petX) > 60) return;
    if (v.isDate)
        flee(g, f);
    else
        faint(g, f);
}

void lieFainted(Guest& g, const RoomFrame& f, double dt) {
    Visit& v = g.visit;
    v.faintTime += dt;
    v.timer -= dt;
    // A sleep letter every 1.3 s during the first 11 s. A snore comes only when frac(3.1 ×
    // faintTime) is below 0.4.
    if (v.timer <= 0 && v.faintTime < 11) {
        v.timer = 1.3;
        addParticle(g.scene.fx, {g.visit.x + 6, 134, 4, -12, 1.8, 1.8, PartKind::SmallZ});
        if (frac(3.1 * v.faintTime) < 0.4) g.s.sfx(Sfx::Snore, 1.1);
    }
    // After 12 s the visitor wakes and walks out, yawning.
    if (v.faintTime <= 12) return;
    v.fainted = false;
    v.phase = VisitPhase::Leaving;
    v.hop = 0.8;
    g.s.sfx(Sfx::Yawn, 1.1);
    f.app.say(i18n::T("visit.leave"), 2.4);
}

// The end of a stay; a date counts, and the third one may end with moving in.
void endVisit(Guest& g, const RoomFrame& f, bool mayMoveIn, bool seeOff) {
    Visit& v = g.visit;
    if (v.isDate) {
        core::Partner& partner = f.game.partner;
        // The date counts even when the visit ends early and moving in is not allowed.
        partner.dates += 1;
        partner.lastDate = f.now;
        if (mayMoveIn && partner.dates >= 3) {
            // Returns before storing and before any goodbye; moveIn stores the game and clears the
            // visit.
            g.movesIn = true;  // the caller moves the suitor in
            return;
        }
        g.s.storeGame();
        v.phase = VisitPhase::Leaving;
        g.s.sfx(Sfx::Kiss, 1.0);
        g.s.burst(PartKind::Heart, 4, g.visit.x, 122, 10, 16);
        f.app.say(fmt(i18n::T("date.leave"), partner.name.c_str()), 2.6);
        return;
    }
    // seeOff asks the pet to walk the friend to the door in leave.
    v.seeOff = seeOff;
    v.phase = VisitPhase::Leaving;
    ringBell(f.game, g.s, g.scene.animals, g.scene.hand, 0);  // the visitor is picked up
    f.app.say(i18n::T("visit.leave"), 2.4);
}

void chatVoices(Guest& g, const RoomFrame& f, double dt) {
    Visit& v = g.visit;
    // chatTime above zero means a chat set up by chat is running.
    if (v.chatTime <= 0) return;
    // Any activity, a play with a piece, or a pet asleep or crying cuts the chat short without the
    // closing giggle.
    if (g.scene.activity.act != Act::None || v.play != 0 || f.pet.asleep || f.pet.crying) {
        v.chatTime = 0;
        return;
    }
    v.chatTime -= dt;
    // With chatTime running from 6 to 0, step rises by one every 1.5 s. Even steps are the
    // visitor's voice at 1.25 + 0.1 × (step % 3); odd steps use the pet's pitch, for example pitch
    // × 1.03 on step 1.
    const int step = static_cast<int>((6 - v.chatTime) / 1.5);
    if (step != v.chatStep) {
        v.chatStep = step;
        if (step % 2 == 0)
            g.s.sfx(Sfx::Babble, 1.25 + 0.1 * (step % 3));
        else
            g.s.sfx(Sfx::Babble, pitch(f.pet) * (0.95 + 0.08 * (step % 3)));
    }
    // A standing pet keeps facing the visitor while they talk.
    if (!g.scene.walk.walking) g.scene.walk.facingLeft = v.x < g.scene.walk.petX;
    if (v.chatTime > 0) return;
    v.chatTime = 0;
    v.hop = 0.8;
    if (g.scene.walk.reaction == Reaction::None) react(g, 0.7);
    g.s.sfx(Sfx::Giggle, pitch(f.pet));
    v.chatStep = -1;
}

void kiss(Guest& g, const RoomFrame& f) {
    Visit& v = g.visit;
    PetWalk& w = g.scene.walk;
    g.visit.hop = 0.8;
    pleased(g, 0.8);
    g.s.burst(PartKind::Heart, 5, (w.petX + v.x) / 2, 120, 16, 20);
    g.s.sfx(Sfx::Kiss, 1.0);
    g.s.sfx(Sfx::Giggle, pitch(f.pet), 0.3);
    if (g.scene.activity.act == Act::None) {
        // The pet walks to 11 px from the visitor, just outside kMinApart, so the two figures
        // touch without overlapping.
        w.targetX = std::clamp(v.x + (v.x > w.petX ? -11 : 11), 14.0, 306.0);
        w.idleTimer = 3;
    }
    creditPlay(f.pet, g.s, false);
}

void cheer(Guest& g, const RoomFrame& f) {
    g.visit.hop = 0.8;
    pleased(g, 0.8);
    g.s.burst(PartKind::Heart, 3, (g.visit.x + g.scene.walk.petX) / 2, 124, 14, 18);
    g.s.sfx(Sfx::Giggle, pitch(f.pet));
}

void tag(Guest& g) {
    const double vx = g.visit.x;
    // The visitor runs 90 px toward the room's middle and the pet runs beside it. For example, a
    // visitor at 100 gets a goal of 190, and the pet gets 174.
    const double x = vx + (vx < 160 ? 90 : -90);
    double goal = x, petGoal = std::clamp(x + (x < 160 ? 16 : -16), 14.0, 306.0);
    if (x < 20) {
        goal = 20;
        petGoal = 36;
    } else if (x > 300) {
        goal = 300;
        petGoal = 284;
    }
    g.visit.targetX = goal;
    if (g.scene.activity.act == Act::None) g.scene.walk.targetX = petGoal;
    g.scene.walk.idleTimer = 4;
    g.s.sfx(Sfx::Squeak, 1.4);
}

void music(Guest& g) {
    // Pitch factors; each of the two babbles picks one with the generator.
    static constexpr double kTones[6] = {1.0, 1.125, 1.25, 1.5, 1.6875, 2.0};
    g.s.notes(g.visit.x, 120, 1);
    g.s.notes(g.scene.walk.petX, 120, 1);
    g.s.sfx(Sfx::Babble, kTones[g.s.rngNext() % 6]);
    g.s.sfx(Sfx::Babble, 0.9 * kTones[g.s.rngNext() % 6], 0.3);
}

void chat(Guest& g, const RoomFrame& f, double t) {
    Visit& v = g.visit;
    // A sitting visitor stays on its seat and only cheers.
    if (g.visit.sitting) {
        cheer(g, f);
        return;
    }
    g.visit.targetX = v.x;
    v.chatTime = 6;
    // Fixes the chat's topics from the clock at its start.
    v.chatSeed = static_cast<int>(13 * t);
    if (g.scene.activity.act == Act::None) {
        g.scene.walk.targetX = std::clamp(v.x + (v.x > g.scene.walk.petX ? -30 : 30), 14.0, 306.0);
        g.scene.walk.idleTimer = 7;
    }
}

// cheer, tag, music, chat.
void smallPlay(Guest& g, const RoomFrame& f, int k) {
    switch (k) {
    case 0: cheer(g, f); break;
    case 1: tag(g); break;
    case 2: music(g); break;
    default: chat(g, f, f.t); break;
    }
    creditPlay(f.pet, g.s, false);
}

void pickNext(Guest& g, const RoomFrame& f) {
    const double t = f.t;
    const bool date = g.visit.isDate;
    // k is 0 to 3 and picks among cheer, tag, music and chat. For example, t 1.0 gives 7.1 mod 4,
    // so k is 3, a chat.
    const int k = static_cast<int>(std::fmod(7.1 * t, 4));
    // While a play with a piece runs, each pick only credits the pet's play.
    if (g.visit.play != 0) {
        creditPlay(f.pet, g.s, false);
    } else if (switchIs(g.visit.switches.play, "chat")) {
        if (date && frac(3.7 * t) < 0.45)
            kiss(g, f);
        else
            smallPlay(g, f, 3);
    } else if (date) {
        if (frac(3.7 * t) < 0.45)
            kiss(g, f);
        else
            smallPlay(g, f, k);
    } else if (frac(1.618 * t) < 0.65 && pickVisitorPlay(f, g.s, g.visit, g.scene.partner, g.scene.animals, g.scene.hand, g.scene.activity, g.scene.signs)) {
        creditPlay(f.pet, g.s, false);
    } else {
        smallPlay(g, f, k);
    }
}

void stay(Guest& g, const RoomFrame& f, double dt, bool present) {
    Visit& v = g.visit;
    if (!present) {
        // The pet fell asleep, cries or is gone: the visit ends at once.
        endVisit(g, f, false, false);
        return;
    }
    // After 180 s the stay ends with the goodbye. A date may then end in moving in, and a friend
    // is seen off.
    if (v.time > 180) {
        endVisit(g, f, true, true);
        return;
    }
    chatVoices(g, f, dt);
    v.timer -= dt;
    if (v.timer <= 0) {
        // The next pick comes 5 to 8 s later.
        v.timer = std::fmod(3.3 * f.t, 3) + 5;
        pickNext(g, f);
    }
    // The running play moves the visitor itself, so the walking below is skipped.
    if (v.play != 0) {
        visitorPlayStep(f, g.s, g.visit, {g.scene.walk, g.scene.activity, g.scene.signs, g.scene.hand, g.scene.animals, g.scene.fx, g.scene.partner}, dt);
        return;
    }
    v.x = stepToward(v.x, v.targetX, 34 * dt);
    const double petX = g.scene.walk.petX;
    const double apart = std::fabs(v.x - petX);
    // Standing on the pet, the two read as one: step aside as well.
    if (std::fabs(v.x - v.targetX) <= 1 && (apart > 26 || apart < kMinApart))
        v.targetX = besidePet(petX, v.x);
}

void leave(Guest& g, const RoomFrame& f, double dt, bool present) {
    Visit& v = g.visit;
    PetWalk& w = g.scene.walk;
    // Any play is ended and the chat silenced on every frame of leaving.
    clearVisitorPlay(g.visit);
    v.chatTime = 0;
    if (v.fleeing) {
        // A fleeing visitor runs at 64 px/s with a puff of dust every 0.2 s; others walk out at 30
        // px/s.
        v.x += 64 * dt;
        v.fleeDustTimer -= dt;
        if (v.fleeDustTimer <= 0) {
            v.fleeDustTimer = 0.2;
            addParticle(g.scene.fx, {v.x - 5, 145, -5, -3, 0.4, 0.4, PartKind::Puff});
        }
    } else {
        v.x += 30 * dt;
        if (v.seeOff && present && petFree(g)) {
            // The free pet follows 22 px behind the friend it sees off.
            w.targetX = std::clamp(v.x - 22, 14.0, 294.0);
            w.idleTimer = 2.5;
        }
        if (v.seeOff && present && v.x > 312) {
            // The pet waves goodbye at the door.
            v.seeOff = false;
            w.facingLeft = false;
            react(g, 0.7);
            g.s.sfx(Sfx::Babble, pitch(f.pet));
            g.s.burst(PartKind::Heart, 1, w.petX + 6, 116, 4, 14);
        }
    }
    // The visit ends once the visitor is 12 px past the right edge of the view.
    if (v.x > ui::viewOx() + 320 + 12) v.here = false;
}

// The partner's sleeping place beside the pet.
double sleepSpot(const core::Game& game, const PetWalk& walk) {
    double x;
    const core::Placed* bed = sleepPlaced(game);
    // Only a double bed gives the partner its own spot. Otherwise the spot is 30 px right of the
    // basket, or 18 px right of the pet when basketX gives -1.
    if (bed && bed->id == "bed_double") {
        x = gfx::bedSpotX(bed->id, bed->x, bed->flip, 1);
    } else {
        const int b = basketX(game);
        x = b == -1 ? walk.petX + 18 : b + 30;
    }
    return std::clamp(x, 14.0, 306.0);
}

void partnerStroll(const RoomFrame& f, RoomServices& s, PartnerHome& p, const PetWalk& walk, double dt) {
    const double t = f.t, petX = walk.petX;
    p.walkTimer -= dt;
    if (p.walkTimer <= 0) {
        // Every 3 to 7 s the partner picks a spot 16 to 46 px from the pet, on a side chosen by
        // the clock.
        p.walkTimer = std::fmod(1.618 * t, 4) + 3;
        const double s = frac(2.3 * t) >= 0.5 ? 1 : -1;
        p.targetX = std::clamp(petX + s * (std::fmod(13 * t, 30) + 16), 14.0, 306.0);
    }
    p.kissTimer -= dt;
    // A kiss is due every 10 to 20 s, and only while the partner is within 40 px of the pet.
    if (p.kissTimer <= 0 && std::fabs(p.x - petX) <= 40) {
        p.hop = 0.8;
        p.kissTimer = std::fmod(7.3 * t, 10) + 10;
        s.burst(PartKind::Heart, 2, (petX + p.x) / 2, 120, 10, 14);
        s.sfx(Sfx::Kiss, 1.0);
    }
}

bool garlicDrivesPartnerOut(const RoomFrame& f, const PartnerHome& p, const Visit& visit, const Family& family,
                            const Lift& lift) {
    // Garlic drives the partner out only while no visitor is here, no nest question is open, no
    // lift ride is running or ending, and the partner is off the seesaw.
    return f.now < f.pet.garlicUntil && core::hatchedAlive(f.pet) && !visit.here && !family.nestAskOpen &&
           !liftRide(lift) && !liftRideEnd(lift) && !p.onSeesaw;
}

// A single arc over a hop timer running from 0.8 to 0. At h 0.4 it peaks at f, and at 0.8 and 0 it
// is 0.
double hopHeight(double h, double f) { return std::sin(h / 0.8 * 3.14159) * f; }

gfx::TuftletPose figure(const core::Look& look, int stage, int mood, double clock) {
    gfx::TuftletPose pose;
    // walkPhase stays -1 unless walking sets it; the fainted drawing sets it back to -1 to stop
    // the stride.
    pose.walkPhase = -1;
    pose.trumpet = -1;
    gfx::setLook(pose, look);
    pose.stage = stage;
    pose.mood = mood;
    pose.clock = clock;
    return pose;
}

void walking(gfx::TuftletPose& pose, double x, double bob) {
    pose.hop = bob;
    // The stride phase follows x, so the legs move with the distance walked and stop when the
    // figure stops.
    pose.walkPhase = 0.55 * x;
}

void drawPartner(const PartnerHome& p, const PetWalk& walk, const Activity& activity,
                 const Lift& lift, App& app, gfx::Canvas& c, const core::Game& game) {
    const core::Pet& pet = game.pet;
    // Not drawn while hidden by partnerTick (x below 0), when no partner lives here, or during a
    // lift ride.
    if (p.x < 0 || game.partner.movedIn == 0 || liftRide(lift)) return;
    const bool asleep = pet.asleep;
    const int mood = asleep ? static_cast<int>(gfx::Mood::Asleep)
                     : p.hop > 0 ? static_cast<int>(gfx::Mood::Love)
                                        : static_cast<int>(gfx::Mood::Happy);
    gfx::TuftletPose pose =
        figure(game.partner.look, pet.stage == core::Stage::Senior ? 5 : 4, mood, app.t + 2.9);
    const double petX = walk.petX;
    pose.facingLeft = p.x > petX;
    int y = 146;
    if (p.onSeesaw) {
        // On the seesaw the partner's line follows the seat's sink, raised by its own hop.
        y = 146 + static_cast<int>(std::lround(activity.run.sink - p.seesawHop));
    } else if (p.hop > 0) {
        pose.hop = hopHeight(p.hop, 0.6);
    } else if (std::fabs(p.x - p.targetX) > 1) {
        pose.hop = std::fabs(std::sin(6 * app.t)) * 0.08;
        if (!asleep) {
            walking(pose, p.x, pose.hop);
            pose.facingLeft = p.targetX < p.x;
        }
    }
    const core::Placed* bed = asleep ? sleepPlaced(game) : nullptr;
    // A sleeping partner on the double bed's spot lies on the bed's line, not the floor.
    if (bed && bed->id == "bed_double" &&
        std::fabs(p.x - gfx::bedSpotX(bed->id, bed->x, bed->flip, 1)) <= 1)
        y = sleepGround(game);
    gfx::drawTuftlet(c, static_cast<int>(std::lround(p.x)), y, pose);
}

void drawGuest(RoomDrawing& drawing, const Visit& v, const PetWalk& walk, App& app, gfx::Canvas& c,
               const core::Game& game) {
    // Drawn only while the pet's room is shown and no play hides the visitor.
    if (!v.here || game.petRoom != game.here || v.hidden) return;
    gfx::TuftletPose pose =
        figure(v.look, visitorStage(v, game), static_cast<int>(gfx::Mood::Happy), app.t + 1.7);
    const double x = v.x, petX = walk.petX;
    const double bob = std::fabs(std::sin(7 * app.t)) * 0.08;
    if (v.phase == VisitPhase::Leaving) {
        pose.facingLeft = false;
        if (v.hop > 0)
            pose.hop = hopHeight(v.hop, 0.8);
        else
            walking(pose, x, bob);
    } else {
        pose.facingLeft = x > petX;
        const bool atTarget = std::fabs(x - v.targetX) <= 1;
        // Standing still at its target, the visitor only hops when a hop is running.
        if (atTarget && v.phase == VisitPhase::Staying) {
            if (v.hop > 0) pose.hop = hopHeight(v.hop, 0.8);
        } else if (v.hop > 0) {
            pose.hop = hopHeight(v.hop, 0.8);
        } else {
            walking(pose, x, bob);
            if (!atTarget) pose.facingLeft = v.targetX < x;
        }
    }
    if (v.sitting) pose.noLegs = true;
    const int ix = static_cast<int>(std::lround(x));
    if (v.fainted) {
        pose.mood = static_cast<int>(gfx::Mood::Asleep);
        pose.sway = std::sin(2.4 * app.t) * 0.08;
        pose.hop = 0;
        pose.walkPhase = -1;
        // The fallen visitor turns a quarter turn over 0.35 s and then stays lying.
        const double turn = std::min(v.faintTime / 0.35, 1.0) * 1.5708;
        drawTurned(drawing, c, pose, ix, 146, pose.facingLeft ? turn : -turn);
        return;
    }
    // lift raises the figure above its ground line during a play.
    gfx::drawTuftlet(c, ix, visitorGround(v, game) - static_cast<int>(std::lround(v.lift)), pose);
}

// The seat the visitor sits on, while it still stands in the room shown.
const core::Placed* visitorSeat(const Visit& v, const core::Game& game) {
    if (!v.sitting) return nullptr;
    const std::vector<core::Placed>& pieces = game.room();
    // The stored index must still point at a piece with the same id; otherwise, after the room's
    // list changed, the visitor is drawn on the floor.
    if (v.playPiece >= pieces.size() || pieces[v.playPiece].id != v.playId) return nullptr;
    return &pieces[v.playPiece];
}

}  // namespace

// Runs the visit's frame in order: switches, hop decay, then either the countdown to the bell or
// the visit's phase.
bool visitTick(const RoomFrame& f, RoomServices& s, Visit& v, const VisitScene& scene, double dt) {
    Guest g{s, v, scene};
    readSwitches(v, f);
    const bool present = petPresent(f);
    v.hop = std::max(0.0, v.hop - dt);
    if (!v.here) {
        // The countdown to the bell runs only while the pet is present.
        if (!present) return false;
        v.nextVisitIn -= dt;
        if (v.nextVisitIn <= 0) arrive(g, f);
        return false;
    }
    if (f.game.petRoom != f.game.here) {
        // The visit waits off screen until the pet's room is shown again.
        v.x = 330;
        return false;
    }
    v.time += dt;
    // comeIn runs before garlicCheck, so a visitor that walks in this frame is checked at once.
    if (v.phase == VisitPhase::Coming && !v.fainted) comeIn(g, f, dt, present);
    garlicCheck(g, f);
    // A fainted visitor skips staying and leaving until lieFainted sends it out.
    if (v.fainted) {
        lieFainted(g, f, dt);
        return false;
    }
    if (v.phase == VisitPhase::Staying)
        stay(g, f, dt, present);
    else if (v.phase == VisitPhase::Leaving)
        leave(g, f, dt, present);
    return g.movesIn;
}

void moveIn(const RoomFrame& f, RoomServices& s, PartnerHome& home, Visit& v, const PetWalk& walk) {
    core::Partner& partner = f.game.partner;
    partner.text.clear();
    // A nonzero movedIn marks the partner as living here; partnerTick and drawPartner test it
    // against 0.
    partner.movedIn = f.now;
    v.here = false;
    // The partner starts where the suitor stood, so the figure does not jump.
    home.x = home.targetX = v.x;
    s.storeGame();
    s.sfx(Sfx::Win, 1.0);
    s.sfx(Sfx::Kiss, 1.0, 0.8);
    s.burst(PartKind::Heart, 10, (walk.petX + v.x) / 2, 122, 30, 26);
    f.app.say(fmt(i18n::T("date.movein"), partner.name.c_str(), f.pet.name.c_str()), 3.5);
    logline("INFO", "the partner moves in");
}

bool partnerTick(const RoomFrame& f, RoomServices& s, PartnerHome& p, const Visit& visit, const Family& family,
                 const PetWalk& walk, const Lift& lift, double dt) {
    if (f.game.partner.movedIn == 0 || f.game.petRoom != f.game.here || !core::hatchedAlive(f.pet)) {
        // x -1 hides the partner from drawPartner, and the next shown frame places it again.
        p.x = -1;
        return false;
    }
    const bool asleep = f.pet.asleep;
    const double spot = asleep ? sleepSpot(f.game, walk) : 0;
    // On the seesaw the partner is moved by the seesaw, not walked here.
    if (p.onSeesaw) return false;
    const double petX = walk.petX;
    if (p.x < 0)
        p.x = p.targetX = asleep ? spot : std::clamp(petX + (petX > 160 ? -22 : 22), 14.0, 306.0);
    p.hop = std::max(0.0, p.hop - dt);
    if (asleep)
        p.targetX = spot;
    else
        partnerStroll(f, s, p, walk, dt);
    // The partner walks at 20 px/s toward its target, both awake and asleep.
    p.x = stepToward(p.x, p.targetX, 20 * dt);
    return garlicDrivesPartnerOut(f, p, visit, family, lift);
}

int visitorGround(const Visit& visit, const core::Game& game) {
    const core::Placed* seat = visitorSeat(visit, game);
    return seat ? seat->y : 146;
}

int visitorDepth(const Visit& visit, const core::Game& game) {
    const core::Placed* seat = visitorSeat(visit, game);
    // One line further than the seat, so the visitor sorts just in front of it.
    return seat ? seat->y + 1 : 146;
}

void drawPartnerFigure(const RoomFrame& f, const PartnerHome& partner, const PetWalk& walk, const Activity& activity,
                       const Lift& lift, gfx::Canvas& c) {
    drawPartner(partner, walk, activity, lift, f.app, c, f.game);
}

void drawVisitorFigure(const RoomFrame& f, RoomDrawing& drawing, const Visit& visit, const PetWalk& walk,
                       gfx::Canvas& c) {
    drawGuest(drawing, visit, walk, f.app, c, f.game);
}

void drawVisitor(const RoomFrame& f, RoomDrawing& drawing, const Visit& visit, const PartnerHome& partner,
                 const PetWalk& walk, const Activity& activity, const Lift& lift, gfx::Canvas& c) {
    drawPartnerFigure(f, partner, walk, activity, lift, c);
    drawVisitorFigure(f, drawing, visit, walk, c);
}

int visitorStage(const Visit& visit, const core::Game& game) {
    // Suitors draw as stage 4 and friends as stage 3. A parent draws as 5 once its record reached
    // stage 5, else 4, and a parent index past the family list also gives 4.
    if (visit.isDate) return 4;
    const int i = visit.parent;
    if (i < 0) return 3;
    if (static_cast<size_t>(i) >= game.family.size()) return 4;
    return game.family[static_cast<size_t>(i)].stageReached >= 5 ? 5 : 4;
}

double stepToward(double x, double goal, double step) {
    // For example, from 10 toward 12 with step 3 the result is 12; toward 20 it is 13.
    if (std::fabs(goal - x) <= step) return goal;
    return x + (goal > x ? step : -step);
}

void clearVisitorPlay(Visit& visit) {
    visit.play = 0;
    visit.hidden = false;
    visit.lift = 0;
    visit.sitting = false;
}

const char* visitPlayName(int kind) {
    static constexpr const char* kNames[8] = {"", "ball", "hide", "pet", "toy", "gym", "toilet", "sit"};
    // Kinds outside 1..7, 0 included, give the empty name.
    return kind >= 1 && kind <= 7 ? kNames[kind] : "";
}

}  // namespace app
