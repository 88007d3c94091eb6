// The family in the room: nest egg, its question, the partner moving out,
// the parents at home and the young pet's chatter.
#include "app/room/room_family.h"

#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "app/room/room_activity.h"
#include "app/room/room_frame.h"
#include "app/room/room_life.h"
#include "app/room/room_lookups.h"
#include "app/room/room_particles.h"
#include "app/room/room_services.h"
#include "app/room/room_signs.h"
#include "app/room/room_taps.h"
#include "app/room/room_visit.h"
#include "app/room/room_walk.h"
#include "app/screens.h"
#include "app/ui.h"
#include "core/family.h"
#include "core/game.h"
#include "core/house.h"
#include "gfx/beds.h"
#include "gfx/canvas.h"
#include "gfx/pet.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "platform/log.h"
#include "sound/sound.h"

namespace app {

namespace {

using sound::Sfx;

// Any stage other than Egg and Dead counts, so Baby through Senior all pass.
bool hatchedAndAlive(const core::Pet& pet) {
    return pet.stage != core::Stage::Egg && pet.stage != core::Stage::Dead;
}

// movedIn is a game time compared with f.now elsewhere; zero means the partner is present but has
// not moved in.
bool partnerLivesIn(const core::Game& g) { return g.partner.present && g.partner.movedIn != 0; }

// The parents' bed: the last double bed of their bedroom, else its first bed.
const core::Placed* parentsBed(const core::Game& g) {
    const auto it = g.house.find("parents_bedroom");
    if (it == g.house.end()) return nullptr;
    const core::Placed* bed = nullptr;
    // This keeps overwriting, so the last "bed_double" in the list wins. Without one, the fallback
    // loop returns the first "bed"; with neither, or no such room, the answer is null.
    for (const core::Placed& p : it->second)
        if (p.id == "bed_double") bed = &p;
    if (bed) return bed;
    for (const core::Placed& p : it->second)
        if (p.id == "bed") return &p;
    return nullptr;
}

// Slot k is the parent's index, 0 or 1, so the two parents get their own spots on the same bed.
double bedPlace(const core::Placed& bed, int slot) { return gfx::bedSpotX(bed.id, bed.x, bed.flip, slot); }

// The parents live at home and the room of this hour is the one shown.
bool parentsShown(const RoomFrame& f) {
    // homeParents gives the index of the first parent's record in game.family, negative when none
    // live at home. The hour is taken from the local clock, now plus the time-zone offset.
    return homeParents(f.game) >= 0 && f.game.here == parentsRoomAt(f.now + f.tz);
}

bool youngAndHere(const core::Game& g) {
    return (g.pet.stage == core::Stage::Baby || g.pet.stage == core::Stage::Child) && g.petRoom == g.here;
}

void quietReaction(PetWalk& walk, const Activity& activity) {
    // The hop never overrides a reaction already playing or an activity under way; it lasts 0.6 s.
    if (walk.reaction != Reaction::None || activity.act != Act::None) return;
    walk.reaction = Reaction::Hop;
    walk.reactionT = 0.6;
}

// Only gender 1 gives mama; every other value gives papa.
const char* callFor(const core::Grave& parent) { return parent.look.gender == 1 ? "talk.mama" : "talk.papa"; }

void heartsAt(RoomServices& s, double x) { s.burst(PartKind::Heart, 4, x, 120, 10, 18); }

void consume(App& app) {
    // This clears the click, press, Back and keys so nothing else drawn or updated later this
    // frame acts on the same input.
    app.clicked = app.pressed = false;
    app.back = false;
    app.keys.clear();
}

}  // namespace

const char* parentsRoomAt(int64_t localClock) {
    // The double modulo keeps negative clocks in 0..86399. For example, -3600 gives -3600 + 86400
    // = 82800, which is hour 23, so the bedroom.
    const int64_t h = ((localClock % 86400) + 86400) % 86400 / 3600;
    return h >= 7 && h <= 21 ? "parents_living" : "parents_bedroom";
}

// ---- the nest egg ----

void familyTick(const RoomFrame& f, RoomServices& s, Family& family, const PartnerHome& partner, const PetWalk& walk,
                double dt) {
    // A question without an egg would hold the room's input for nothing.
    if (family.nestAskOpen && !(f.game.nest.present && f.game.hasPet))
        family.nestAskOpen = family.nestAskRelease = false;
    // partnerLeaves sets partnerLeftNow after the last tick, and it is read here before being
    // cleared on the next line. So the frame after a move-out can never lay an egg.
    nestEggCheck(f, s, family, partner, walk);
    family.partnerLeftNow = false;
    parentsTick(f, s, family, dt);
}

void nestEggCheck(const RoomFrame& f, RoomServices& s, const Family& family, const PartnerHome& partner,
                  const PetWalk& walk) {
    core::Game& g = f.game;
    const core::Pet& pet = f.pet;
    // An egg is only laid with the partner living in, the pet in the room shown, hatched and
    // alive, and the partner off the seesaw.
    if (!partnerLivesIn(g) || g.petRoom != g.here || !hatchedAndAlive(pet) || partner.onSeesaw ||
        family.partnerLeftNow)
        return;
    // There must be no egg yet and the pet must be awake. f.now - movedIn > 7199 means at least
    // 7200 s, two hours, since the move-in.
    if (g.nest.present || !g.hasPet || pet.asleep || f.now - g.partner.movedIn <= 7199) return;
    // lastDate set to kNestEggLaid marks that this partner already gave an egg, so each
    // partnership lays at most one.
    if ((pet.stage != core::Stage::Adult && pet.stage != core::Stage::Senior) || g.partner.lastDate == core::kNestEggLaid) return;
    double d[5];
    // Five draws are taken in a fixed order and handed to layNestEgg last-first, d[4] down to
    // d[0]. Reordering them changes which draw feeds which parameter.
    for (double& v : d) v = s.rngUniform();
    g.nest = core::layNestEgg(pet.look, pet.trait, g.partner.look, d[4], d[3], d[2], d[1], d[0]);
    g.nest.laid = f.now;
    g.nest.room = g.here;
    g.nest.parents = pet.name + " & " + g.partner.name;
    const int b = basketX(f.game);
    // The egg goes 40 px toward the middle from the basket. A basket at 100 gives 140, and one at
    // 200 gives 160. Without a basket (b < 0) it goes 30 px right of the pet, then is clamped to
    // 20..300.
    const int x = b >= 0 ? b + (b <= 160 ? 40 : -40) : static_cast<int>(std::lround(walk.petX)) + 30;
    g.nest.x = std::clamp(x, 20, 300);
    g.partner.lastDate = core::kNestEggLaid;
    // The egg and the marker are stored at once, so a restart cannot lay a second one.
    s.storeGame();
    s.sfx(Sfx::Success, 1.0, 0);
    s.sfx(Sfx::Knock, 1.0, 0.5);
    s.burst(PartKind::Heart, 8, g.nest.x, 134, 20, 18);
    s.burst(PartKind::Sparkle, 8, g.nest.x, 138, 16, 12);
    f.app.say(fmt(i18n::T("nest.laid"), pet.name.c_str(), g.partner.name.c_str()), 3.5);
    logline("INFO", "nest egg laid");
}

// ---- the parents at home ----

namespace {

void placeParent(Parent& p, const core::Placed* bed, int k, RoomServices& s) {
    p.placed = true;
    // Without a bed the parents stand at 110 and 200. Their first stroll starts after 1 to 4 s.
    p.x = p.targetX = bed ? bedPlace(*bed, k) : 110 + 90 * k;
    p.walkTimer = 3 * s.rngUniform() + 1;
}

void strollParent(Parent& p, const Parent& other, RoomServices& s, double dt) {
    // Walking covers 20 px/s, and the step is clamped to the distance left so the parent never
    // overshoots. Within 1 px the parent counts as standing.
    if (std::abs(p.x - p.targetX) > 1) {
        const double step = 20 * dt;
        p.x += std::clamp(p.targetX - p.x, -step, step);
        return;
    }
    p.walkTimer -= dt;
    if (p.walkTimer > 0) return;
    // The next pause after this choice lasts 3 to 8 s.
    p.walkTimer = 5 * s.rngUniform() + 3;
    // 30% of the time the parent goes beside the other, 16 px on its own side. For example, x 100
    // with the other at 150 gives a target of 134. Otherwise the target is uniform in 40..280.
    if (s.rngUniform() < 0.3)
        p.targetX = std::clamp(other.x + (p.x < other.x ? -16 : 16), 20.0, 300.0);
    else
        p.targetX = 240 * s.rngUniform() + 40;
    if (s.rngUniform() < 0.15) p.hop = 0.8;
}

}  // namespace

void parentsTick(const RoomFrame& f, RoomServices& s, Family& family, double dt) {
    if (!parentsShown(f)) return;
    // parentsShown already ties the room shown to the hour, so the bedroom means night.
    const bool asleep = f.game.here == std::string("parents_bedroom");
    const core::Placed* bed = parentsBed(f.game);
    for (int k = 0; k < 2; ++k) {
        Parent& p = family.parentsLife[k];
        p.asleep = asleep;
        p.hop = std::max(0.0, p.hop - dt);
        if (!p.placed) placeParent(p, bed, k, s);
        if (asleep) {
            // Asleep parents are pinned to their bed spot every frame, with target equal to x so
            // they never count as walking, even when the bed moves.
            if (bed) p.x = p.targetX = bedPlace(*bed, k);
            continue;
        }
        strollParent(p, family.parentsLife[1 - k], s, dt);
    }
}

namespace {

// A parent out visiting the pet is not at home meanwhile.
bool outVisiting(const Visit& visit, int record) {
    return visit.here && visit.parent == record;
}

}  // namespace

void drawParents(const RoomFrame& f, const Family& family, const Visit& visit, gfx::Canvas& c) {
    if (!parentsShown(f)) return;
    // parentsLife[k] pairs with game.family[first + k]. drawParents, tapParents and callParent all
    // rely on that pairing.
    const int first = homeParents(f.game);
    const core::Placed* bed = parentsBed(f.game);
    const double secs = f.app.t;
    for (int k = 0; k < 2; ++k) {
        const Parent& p = family.parentsLife[k];
        if (!p.placed || outVisiting(visit, first + k)) continue;
        const core::Grave& rec = f.game.family[static_cast<size_t>(first + k)];
        gfx::TuftletPose pose;
        // Records that reached stage 5 draw as stage 5; every other record draws as stage 4.
        pose.stage = rec.stageReached >= 5 ? 5 : 4;
        pose.form = rec.form;
        gfx::setLook(pose, rec.look);
        // Each parent's animation clock is offset (1.7 s, 3.4 s), so the two do not move in step.
        pose.clock = secs + 1.7 * (k + 1);
        pose.mood = static_cast<int>(p.asleep ? gfx::Mood::Asleep : p.hop > 0 ? gfx::Mood::Love : gfx::Mood::Happy);
        const bool walking = std::abs(p.x - p.targetX) > 1;
        // A walking parent faces its target. A standing one faces by index: the second faces left
        // and the first right.
        pose.facingLeft = walking ? p.targetX < p.x : k == 1;
        // The hop is half a sine over its 0.8 s, peaking at 0.6 halfway through.
        if (p.hop > 0) pose.hop = std::sin(p.hop / 0.8 * 3.14159) * 0.6;
        if (walking && !p.asleep) pose.walkPhase = 0.55 * p.x;
        const int y = p.asleep && bed ? gfx::bedMattress(bed->id, bed->y) + 1 : 146;
        gfx::drawTuftlet(c, static_cast<int>(std::lround(p.x)), y, pose);
        if (!p.asleep) continue;
        // m only shifts the phase of each parent's Zs so they do not rise together.
        const int m = k == 0 ? 2 : 1;
        for (int i = 0; i < 3; ++i) {
            // fr is each Z's phase in 0..1, the three spaced a third apart and cycling about every
            // 1.8 s.
            double fr = i / 3.0 + 0.55 * secs + (9 - m) * 0.37;
            fr -= std::floor(fr);
            // As fr goes 0→1, a Z grows from 4 to 6 px, drifts 12 px right with a small wobble,
            // and rises 20 px. Its alpha rises and falls with sin, capped at 255. At fr 0.5, for
            // example, size is 5 and alpha is full.
            const int s = 4 + static_cast<int>(2.6 * fr);
            const int zx = static_cast<int>(12 * fr) + static_cast<int>(p.x) + 4 + static_cast<int>(1.5 * std::sin(6.3 * fr));
            const int zy = (y - 30) - static_cast<int>(20 * fr);
            const uint32_t a = static_cast<uint32_t>(255 * std::min(1.0, 1.6 * std::sin(3.14159 * fr))) << 24;
            // The Z is drawn as a top stroke, a diagonal back to the left, and a bottom stroke.
            auto letter = [&](int ox, int oy, uint32_t rgb) {
                c.line(zx + ox, zy + oy, zx + ox + s - 1, zy + oy, a | rgb);
                c.line(zx + ox + s - 1, zy + oy, zx + ox, zy + oy + s - 1, a | rgb);
                c.line(zx + ox, zy + oy + s - 1, zx + ox + s - 1, zy + oy + s - 1, a | rgb);
            };
            // The eight offset copies in dark blue make an outline before the cream letter goes on
            // top.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (dx || dy) letter(dx, dy, 0x3a5f9e);
            letter(0, 0, 0xfff7e8);
        }
    }
}

// ---- taps ----

namespace {

bool tapParents(const RoomFrame& f, RoomServices& s, Family& family, const Visit& visit,
                PetSigns& signs) {
    if (!parentsShown(f)) return false;
    const int first = homeParents(f.game);
    for (int k = 0; k < 2; ++k) {
        Parent& p = family.parentsLife[k];
        if (!p.placed || outVisiting(visit, first + k)) continue;
        // The hit box is 24×36 px centred on the parent, from y 112 down to the floor.
        if (!ui::inside(f.app, static_cast<int>(p.x) - 12, 112, 24, 36)) continue;
        // A sleeping parent only snores: no hop, no hearts and no call from the pet.
        if (p.asleep) {
            s.sfx(Sfx::Snore, 0.9, 0);
            return true;
        }
        p.hop = 0.8;
        s.burst(PartKind::Heart, 4, p.x, 118, 10, 18);
        s.sfx(Sfx::Giggle, 0.9, 0);
        // A young pet in the room shown gets its talk timer cut to at most 0.6 s, so it calls for
        // a parent almost at once.
        if (youngAndHere(f.game)) signs.talkTimer = std::min(signs.talkTimer, 0.6);
        return true;
    }
    return false;
}

bool tapNestEgg(const RoomFrame& f, RoomServices& s, Family& family) {
    const core::NestEgg& nest = f.game.nest;
    // The hit box is 18×20 px around the egg in the room it was laid in.
    if (!nest.present || nest.room != f.game.here || !ui::inside(f.app, nest.x - 9, 128, 18, 20)) return false;
    // The question always opens on hatch or wait, never directly on giving the egg away.
    family.nestAskRelease = false;
    family.nestAskOpen = true;
    s.sfx(Sfx::Knock, 1.0, 0);
    return true;
}

// A tap on someone standing at x on the floor line.
bool tappedAt(const App& app, double x) { return ui::inside(app, static_cast<int>(std::lround(x)) - 11, 115, 23, 34); }

bool tapSuitor(const RoomFrame& f, RoomServices& s, Visit& v) {
    core::Game& g = f.game;
    const double x = v.x;
    // Only a date visitor who is staying, with the pet in the room shown, takes a tap.
    if (!v.here || !v.isDate || v.phase != VisitPhase::Staying || g.petRoom != g.here || !tappedAt(f.app, x))
        return false;
    // takeItem consumes one rose from the inventory. Once roseGiven is set, later taps only greet,
    // as does any tap while no rose is held.
    if (!v.roseGiven && core::takeItem(g.inv, "rose")) {
        v.roseGiven = true;
        ++g.partner.dates;  // a rose counts as a date
        s.storeGame();
        s.sfx(Sfx::Kiss, 1.0, 0);
        s.sfx(Sfx::Hello, 1.0, 0.2);
        s.burst(PartKind::Heart, 10, x, 120, 16, 22);
        f.app.say(fmt(i18n::T("date.rose"), g.partner.name.c_str()), 2.6);
        return true;
    }
    v.hop = 0.8;
    s.burst(PartKind::Heart, 2, x, 120, 8, 12);
    f.app.say(v.roseGiven ? fmt(i18n::T("partner.hello"), g.partner.name.c_str()) : i18n::T("date.norose"), 2.4);
    return true;
}

bool tapPartner(const RoomFrame& f, RoomServices& s, PartnerHome& home) {
    // home.x below 0 means the partner is not in the room; partnerLeaves sets -1.
    if (home.x < 0 || !tappedAt(f.app, home.x)) return false;
    home.hop = 0.8;
    s.burst(PartKind::Heart, 3, home.x, 120, 10, 14);
    s.sfx(Sfx::Hello, 0.9, 0);
    f.app.say(fmt(i18n::T("partner.hello"), f.game.partner.name.c_str()), 2.0);
    return true;
}

}  // namespace

bool clickFamily(const RoomFrame& f, RoomServices& s, Family& family, Visit& visit, PartnerHome& partner,
                 PetSigns& signs) {
    if (!f.app.clicked) return false;
    // The taps are tried in order parents, egg, suitor, partner; the first that takes the tap
    // wins, and the rest are skipped.
    if (!tapParents(f, s, family, visit, signs) && !tapNestEgg(f, s, family) && !tapSuitor(f, s, visit) &&
        !tapPartner(f, s, partner))
        return false;
    consumeTap(f.app);
    return true;
}

// ---- the nest question ----

bool drawNestAsk(const RoomFrame& f, RoomServices& s, Family& family, gfx::Canvas& c) {
    const core::Game& g = f.game;
    c.dim(0.5);
    // Giving the egg away is only possible while the partner lives in and has a name; otherwise
    // any release state is dropped.
    const bool choice = partnerLivesIn(g) && !g.partner.name.empty();
    if (!choice) family.nestAskRelease = false;
    const bool release = family.nestAskRelease;
    const std::string text = release ? fmt(i18n::T("nest.release_ask"), g.partner.name.c_str())
                                     : fmt(i18n::T("nest.ask"), g.pet.name.c_str(), g.partner.name.c_str());
    std::vector<std::string> lines = gfx::wrap(text, 224);
    // The question keeps at most six lines of 224 px, and the parents' line keeps two.
    ui::keepLines(lines, 6, 224);
    // Whose egg it is: a sentence, on a second line rather than cut.
    std::vector<std::string> from = gfx::wrap(fmt(i18n::T("nest.from"), g.nest.parents.c_str()), 224);
    ui::keepLines(from, 2, 224);
    const int more = from.size() > 1 ? 10 : 0;
    const int n = static_cast<int>(lines.size());
    const bool offerRelease = choice && !release;
    // For example, three lines, a one-line parents' line and the release offer give 30 + 76 + 0 +
    // 18 = 124, so y0 = 28. Panels of 175 px or more start at y 2.
    const int h = n * 10 + 76 + more + (offerRelease ? 18 : 0);
    const int y0 = 180 - h > 5 ? (180 - h) / 2 : 2;
    ui::panel(c, 40, y0, 240, h, 0xfffff7e8);
    for (size_t i = 0; i < from.size(); ++i)
        gfx::textCentered(c, 160, y0 + 6 + 10 * static_cast<int>(i), from[i], 0xff6a4596);
    gfx::drawEgg(c, 160, y0 + 48 + more, f.app.t, 0.2);
    for (int i = 0; i < n; ++i) gfx::textCentered(c, 160, y0 + 52 + more + 10 * i, lines[i], 0xff2b1d33);
    const int y = y0 + 10 * n + 56 + more;
    // Wait and the Back key both close the question and use up the input.
    if (ui::button(f.app, c, 60, y, 96, 14, i18n::T("nest.wait")) || f.app.hit(Key::Back)) {
        family.nestAskOpen = family.nestAskRelease = false;
        s.sfx(Sfx::Back, 1.0, 0);
        consume(f.app);
        return false;
    }
    // Once release was chosen, the right button gives the egg away. Returning true makes the
    // caller send the partner out.
    if (release) {
        if (!ui::button(f.app, c, 164, y, 96, 14, i18n::T("nest.release"), true, true)) return false;
        family.nestAskOpen = family.nestAskRelease = false;
        consume(f.app);
        return true;
    }
    // The release offer sits as a full-width button under the wait and hatch row.
    if (offerRelease && ui::button(f.app, c, 60, y + 18, 200, 14, i18n::T("nest.release"))) {
        family.nestAskRelease = true;
        s.sfx(Sfx::Tick, 1.0, 0);
        consume(f.app);
        return false;
    }
    // hatchNest replaces the screen; the question itself still answers false.
    if (ui::button(f.app, c, 164, y, 96, 14, i18n::T("nest.hatch"), true, true)) hatchNest(f, s, family);
    return false;
}

void hatchNest(const RoomFrame& f, RoomServices& s, Family& family) {
    core::Game& g = f.game;
    core::Pet& pet = g.pet;
    // The pet ends with cause 7 at this time, and its grave goes into family first. The mate's
    // record follows, so the couple become the last two records.
    pet.died = f.now;
    pet.cause = 7;
    const core::Grave own = core::makeGrave(pet);
    g.family.push_back(own);
    core::Grave mate;
    mate.name = g.partner.name;
    // The mate's birth is taken as the move-in time, or the pet's birth when that is zero.
    mate.born = g.partner.movedIn != 0 ? g.partner.movedIn : pet.born;
    mate.died = f.now;
    mate.cause = 7;
    mate.stageReached = own.stageReached;
    mate.look = g.partner.look;
    g.family.push_back(mate);
    // The generation stops counting at 2000000000 so ++ cannot overflow an int.
    if (g.generation < 2000000000) ++g.generation;
    // The farewell is built before the partner is reset, because it reads the partner's name.
    const std::string bye = fmt(i18n::T("family.bye"), pet.name.c_str(), g.partner.name.c_str());
    core::undress(g);
    g.hasPet = false;
    g.partner = core::Partner{};
    family.nestAskOpen = family.nestAskRelease = false;
    s.storeGame();
    logline("INFO", "parents moved to their own house, nest egg will hatch");
    s.sfx(Sfx::Win, 1.0, 0);
    f.app.say(bye, 3.5);
    // The input is used up before the naming screen takes over.
    consume(f.app);
    f.app.replace(makeName());
}

// The partner moves out (garlic, or the egg given away) and walks off like a
// leaving visitor, taking the egg when there is one.
bool partnerLeaves(const RoomFrame& f, RoomServices& s, Family& family, PartnerHome& home, Visit& v,
                   const PetWalk& walk, bool garlic) {
    core::Game& g = f.game;
    // Name and look are copied before core::breakUp, so the message and the leaving visitor keep
    // them.
    const std::string name = g.partner.name;
    const core::Look look = g.partner.look;
    // The partner leaves from its own spot, or from 20 px right of the pet when it is not in the
    // room.
    const double x0 = home.x >= 0 ? home.x : walk.petX + 20;
    const bool tookEgg = core::breakUp(g, f.now);
    s.storeGame();
    logline("INFO", std::string("partner moved out (") + (garlic ? "garlic" : "egg released") +
                        (tookEgg ? ", took the egg)" : ")"));
    family.partnerLeftNow = true;
    home.hop = 0;
    home.x = -1;
    // The partner becomes a leaving visitor with its look. parent -1 keeps it from counting as a
    // visiting parent in outVisiting and visitingParentNear.
    v.here = true;
    v.look = look;
    v.parent = -1;
    clearVisitorPlay(v);
    v.roseGiven = false;
    v.isDate = false;
    v.timer = v.time = 0;
    v.phase = VisitPhase::Leaving;
    v.fleeing = garlic;
    v.hop = 0.5;
    v.x = v.targetX = x0;
    // The next visit is at least 480 s away.
    v.nextVisitIn = std::max(480.0, v.nextVisitIn);
    // A partner driven off by garlic flees with a stink cloud and answers false. A partner leaving
    // with the egg given away answers true, so the caller rings the bell.
    if (garlic) {
        s.sfx(Sfx::Squeak, 0.8, 0);
        s.burst(PartKind::Stink, 3, x0, 126, 8, 6);
        f.app.say(fmt(i18n::T(tookEgg ? "partner.garlic_egg" : "partner.garlic"), name.c_str()), 3.5);
        return false;
    }
    f.app.say(fmt(i18n::T("partner.release"), name.c_str()), 3.5);
    return true;
}

// ---- the young pet's chatter ----

void sayLittle(const RoomFrame& f, RoomServices& s, PetSigns& signs, PetWalk& walk, const Activity& activity,
               const std::string& key) {
    signs.bubbleText = i18n::T(key.c_str());
    // The bubble shows for 2.4 s. Two babbles follow, the second 0.22 s later and lower, with a
    // giggle in its place for "talk.giggle".
    signs.bubbleTime = 2.4;
    const double voice = pitch(f.pet);
    s.sfx(Sfx::Babble, voice * 1.05, 0);
    s.sfx(key == "talk.giggle" ? Sfx::Giggle : Sfx::Babble, voice * 0.95, 0.22);
    if (key == "talk.love") s.burst(PartKind::Heart, 3, walk.petX, 120, 10, 16);
    // Being tired never makes the pet hop.
    if (key != "talk.tired") quietReaction(walk, activity);
    logline("INFO", "little one says " + key);
}

namespace {

// What the young pet's talk works on in one frame.
struct Talk {
    const RoomFrame& f;
    RoomServices& s;
    Family& family;
    PetSigns& signs;
    PetWalk& walk;
    const Activity& activity;
    Visit& visit;
};

// A call for mama or papa; the parent at home, when one is given, comes over.
void makeCall(Talk& t, const char* key, Parent* parent, bool visitor) {
    t.signs.bubbleText = i18n::T(key);
    t.signs.bubbleTime = 2.4;
    const double voice = pitch(t.f.pet);
    t.s.sfx(Sfx::Babble, voice * 1.05, 0);
    t.s.sfx(Sfx::Babble, voice * 0.95, 0.22);
    const double petX = t.walk.petX;
    // A home parent who is placed hops, shows hearts and, unless asleep, walks to 14 px beside the
    // pet on its own side. For example, petX 100 with the parent at 200 gives 114. Otherwise a
    // visitor does the same, or, with neither given, the pet hops. A given but unplaced parent
    // does nothing.
    if (parent && parent->placed) {
        parent->hop = 0.8;
        heartsAt(t.s, parent->x);
        if (!parent->asleep) parent->targetX = std::clamp(petX + (parent->x < petX ? -14 : 14), 12.0, 308.0);
    } else if (visitor) {
        Visit& v = t.visit;
        const double vx = t.visit.x;
        v.hop = 0.8;
        heartsAt(t.s, vx);
        v.targetX = std::clamp(petX + (vx < petX ? -14 : 14), 12.0, 308.0);
    } else if (!parent) {
        quietReaction(t.walk, t.activity);
    }
    logline("INFO", std::string("little one says ") + (std::string(key) == "talk.mama" ? "mama" : "papa"));
}

void say(Talk& t, const char* key) { sayLittle(t.f, t.s, t.signs, t.walk, t.activity, key); }

void chatter(Talk& t) {
    const core::Pet& pet = t.f.pet;
    // The next chatter comes in 600 to 1500 s, whichever line is said.
    t.signs.talkTimer = 900 * t.s.rngUniform() + 600;
    // Needs come first in order: hunger, then tiredness, then play.
    if (pet.satiety < 30) return say(t, "talk.hungry");
    if (pet.energy < 25) return say(t, "talk.tired");
    if (pet.fun < 35) return say(t, "talk.play");
    const double u = t.s.rngUniform();
    // Of the rest, 35% is love, 25% a giggle and 40% a call.
    if (u < 0.35) return say(t, "talk.love");
    if (u < 0.6) return say(t, "talk.giggle");
    const double p = t.s.rngUniform();
    const auto& fam = t.f.game.family;
    // With at most one family record, mama or papa is picked at random. Otherwise the call names
    // one of the last two records: floor(1.999·p) is 0 or 1.
    const char* key = fam.size() <= 1 ? (p < 0.5 ? "talk.mama" : "talk.papa")
                                      : callFor(fam[fam.size() - 1 - static_cast<size_t>(1.999 * p)]);
    makeCall(t, key, nullptr, false);
}

// The parent visiting with the pet, when the visitor is one staying with it; else -1.
int visitingParentNear(const Visit& visit, const core::Game& g) {
    const int i = visit.parent;
    const bool staying = visit.here && visit.phase == VisitPhase::Staying;
    // The index is bounded by family.size() before anyone reads family with it.
    return staying && i >= 0 && static_cast<size_t>(i) < g.family.size() ? i : -1;
}

void callParent(Talk& t, int f0, int visitor) {
    // A call waits for the talk timer.
    if (t.signs.talkTimer > 0) return;
    ++t.family.parentCalls;
    // The next call may come 30 to 60 s later.
    t.signs.talkTimer = 30 * t.s.rngUniform() + 30;
    if (visitor >= 0) {
        makeCall(t, callFor(t.f.game.family[static_cast<size_t>(visitor)]), nullptr, true);
        return;
    }
    // A visiting parent is called before any parent at home; otherwise one of the two at home is
    // picked at random.
    const int k = t.s.rngUniform() >= 0.5 ? 1 : 0;
    makeCall(t, callFor(t.f.game.family[static_cast<size_t>(f0 + k)]), &t.family.parentsLife[k], false);
}

}  // namespace

void talkTick(const RoomFrame& f, RoomServices& s, Family& family, PetSigns& signs, Visit& visit, PetWalk& walk,
              const Activity& activity, double dt) {
    Talk t{f, s, family, signs, walk, activity, visit};
    // The bubble fades every frame, even when the pet may not talk.
    signs.bubbleTime = std::max(0.0, signs.bubbleTime - dt);
    const core::Game& g = f.game;
    const core::Pet& pet = f.pet;
    const bool young = pet.stage == core::Stage::Baby || pet.stage == core::Stage::Child;
    // Only a Baby or Child that is awake, not sick and in the room shown talks.
    if (!young || pet.asleep || pet.sick || g.petRoom != g.here) return;
    const int visitor = visitingParentNear(visit, g);
    const int f0 = parentsShown(f) ? homeParents(g) : -1;
    // With no parent near, the call count resets. Any visitor holds the timer at 20 s or more;
    // otherwise the chatter runs.
    if (f0 < 0 && visitor < 0) {
        family.parentCalls = 0;
        if (visit.here) {
            signs.talkTimer = std::max(20.0, signs.talkTimer);
            return;
        }
        signs.talkTimer -= dt;
        if (signs.talkTimer <= 0) chatter(t);
        return;
    }
    // A friend, a suitor or a parent still coming or going keeps the pet quiet.
    if (visit.here && visitor < 0) {
        signs.talkTimer = std::max(20.0, signs.talkTimer);
        return;
    }
    // At most three calls are made while parents are near; the count resets only when none are.
    if (family.parentCalls >= 3) return;
    // When parents appear, the first call comes within 8 s instead of a long chatter wait.
    if (family.parentCalls == 0 && signs.talkTimer > 20) signs.talkTimer = 8;
    signs.talkTimer -= dt;
    callParent(t, f0, visitor);
}

}  // namespace app
