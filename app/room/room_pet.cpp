// The pet in the room: its pose and expression from its state, where it
// stands, what is drawn with it, and its images in shiny floors and mirrors.
#include "app/room/room_pet.h"

#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "app/room/room.h"
#include "app/room/room_activity.h"
#include "app/room/room_animals.h"
#include "app/room/room_care.h"
#include "app/room/room_drawlist.h"
#include "app/room/room_forest.h"
#include "app/room/room_frame.h"
#include "app/room/room_hand.h"
#include "app/room/room_lookups.h"
#include "app/room/room_pieces.h"
#include "app/room/room_rats.h"
#include "app/room/room_scratch.h"
#include "app/room/room_services.h"
#include "app/room/room_signs.h"
#include "app/room/room_tricks.h"
#include "app/room/room_tricks_play.h"
#include "app/room/room_walk.h"
#include "app/room/room_weather.h"
#include "app/ui.h"
#include "core/clothes.h"
#include "core/decor.h"
#include "core/garden.h"
#include "core/house.h"
#include "core/pet.h"
#include "core/shelves.h"
#include "gfx/decor.h"
#include "gfx/icons.h"
#include "gfx/pet.h"
#include "gfx/pet_parts.h"
#include "gfx/sprites.h"

namespace app {

namespace {

using ui::kInk;
constexpr uint32_t kCream = ui::kLight;
constexpr double kPi = 3.14159265358979323846;

// Depends on the gym tricks lying next to each other in Trick's order, from Kettle to Row; any
// trick declared between them would count as a gym trick.
bool isGymTrick(Trick t) { return t >= Trick::Kettle && t <= Trick::Row; }

// walkPhase and trumpet start at -1 and are only set later, by petExpression when walking and by
// petHeight during the trumpet trick; dirty means hygiene under 35, and heavy means weight over
// the stage's heavy weight.
gfx::TuftletPose basePose(const core::Pet& pet, double t, bool facingLeft) {
    gfx::TuftletPose pose;
    pose.stage = static_cast<int>(pet.stage);
    pose.form = pet.form;
    pose.clock = t;
    pose.facingLeft = facingLeft;
    pose.walkPhase = -1;
    pose.trumpet = -1;
    pose.dirty = pet.hygiene < 35;
    pose.heavy = pet.weight > core::heavyWeight(pet.stage);
    gfx::setLook(pose, pet.look);
    pose.clothes = pet.wear;
    return pose;
}

// The pet swings along with the five axe strikes of a felling it watches.
void fellingSwing(gfx::TuftletPose& pose, double ft) {
    static constexpr double kStrikes[5] = {0.35, 0.8, 1.25, 1.75, 2.2};
    for (double s : kStrikes) {
        // For 0.07 s after each strike the body is squashed flat, with no hop.
        if (ft >= s && ft < s + 0.07) {
            pose.squash = 0.45;
            pose.hop = 0;
            return;
        }
    }
    // After the last strike the pet stays squashed.
    if (ft >= 2.2) {
        pose.squash = 0.45;
        pose.hop = 0;
        return;
    }
    double next = 2.2;
    for (double s : kStrikes)
        if (s > ft) {
            next = s;
            break;
        }
    // u climbs from 0 to 1 over the 0.38 s before the next strike: at ft 0.5 with the next strike
    // at 0.8, u is about 0.21, giving squash ≈ -0.28 (stretched up) and hop 0.08. Before that
    // wind-up, u < 0 holds the full stretch.
    const double u = 1 - (next - ft) / 0.38;
    if (u < 0) {
        pose.squash = -0.35;
        pose.hop = 0.08;
    } else if (u > 1) {
        pose.squash = 0.45;
        pose.hop = 0;
    } else {
        pose.squash = -0.35 * (1 - u);
        pose.hop = u < 0.3 ? 0.08 : 0;
    }
}

void reactionPose(gfx::TuftletPose& pose, Reaction reaction, double T) {
    switch (reaction) {
    case Reaction::Chew:
        pose.mood = 5;
        // Chewing squashes for 0.17 s out of every 0.34 s.
        pose.squash = std::fmod(T, 0.34) < 0.17 ? 0.3 : 0;
        break;
    case Reaction::Cuddle:
        pose.mood = 7;
        pose.squash = 0.5 * std::sin(12 * T);
        break;
    case Reaction::Wash:
        pose.mood = 1;
        pose.dirty = false;
        pose.squash = 0.3 * std::sin(9 * T);
        break;
    case Reaction::Grimace:
        pose.mood = 6;
        break;
    case Reaction::HeadShake:
        pose.mood = 6;
        // The head shake flips the facing every 0.15 s.
        pose.facingLeft = std::fmod(T, 0.3) < 0.15;
        break;
    case Reaction::Hop: {
        pose.mood = 1;
        // v runs from 1 down to 0 over the 0.8 s reaction. While v ≥ 0.85, sin(π) leaves no hop
        // and the crouch eases from 0.5 to 0. Then a sine arc lifts the pet up to 0.8, and the
        // last 8% lands squashed.
        const double v = (0.8 - T) / 0.8;
        if (v <= 0) {
            pose.hop = 0;
        } else {
            const double s = std::sin(kPi * std::min(v / 0.85, 1.0));
            pose.hop = s > 0 ? 0.8 * s : 0;
        }
        if (v < 0.08)
            pose.squash = 0.45;
        else if (v >= 0.85)
            pose.squash = (1 - (v - 0.85) / 0.15) * 0.5;
        else if (pose.hop > 0.4)
            pose.squash = -0.3;
        break;
    }
    default:
        break;
    }
}

void thoughtBubble(gfx::Canvas& c, const core::Pet& pet, int x, int liftY, int h, double t) {
    // The bubble sits 22 px above the head: the 146 ground line minus the lift and the body
    // height, bobbing 1 px.
    int by = 146 - liftY - h - 22;
    if (std::sin(3.2 * t) > 0) by -= 1;
    c.ellipse(x + 14, by + 8, 10, 9, kInk);
    c.ellipse(x + 14, by + 8, 9, 8, kCream);
    c.ellipse(x + 5, by + 19, 2, 2, kInk);
    c.pset(x + 5, by + 19, kCream);
    c.pset(x + 2, by + 23, kInk);
    gfx::blit(c, gfx::icon(needIcon(pet)), x + 8, by + 2);
}

}  // namespace

// The checks run in priority order and the first match wins; soap is the icon when none of the
// earlier ones match.
gfx::Icon needIcon(const core::Pet& pet) {
    if (pet.crying) return gfx::Icon::Heart;
    if (pet.sick) return gfx::Icon::Medicine;
    if (pet.asleep && pet.lightOn) return gfx::Icon::Bulb;
    if (pet.poops > 0) return gfx::Icon::Poop;
    if (pet.satiety < 25) return gfx::Icon::Apple;
    // Milk before stage 3, water from then on.
    if (pet.hydration < 25) return static_cast<int>(pet.stage) < 3 ? gfx::Icon::Milk : gfx::Icon::Water;
    if (pet.love < 25) return gfx::Icon::Heart;
    if (pet.fun < 25) return gfx::Icon::Ball;
    return gfx::Icon::Soap;
}

bool petWary(const core::Game& game, const Rats& rats) {
    // Rats on the run make the pet wary in every room except the two forest ones.
    return !rats.runs.empty() && game.here != "forest" && game.here != "forest_deep";
}

bool petCold(const RoomFrame& f, const RoomWeather& climate) {
    const core::Pet& pet = f.pet;
    const core::RoomDef* def = core::findRoom(f.game.here);
    // Outdoors only snow counts as cold. Indoors it takes both a room under 16 and worn clothes
    // whose cold value is over 0.45.
    if (def && def->outdoor) return climate.kind == static_cast<int>(core::Sky::Snow);
    return climate.roomTemp < 16 && core::wearEffect(pet.wear).cold > 0.45;
}

bool petShivers(const RoomFrame& f, const Rats& rats, const RoomWeather& climate) {
    const core::Pet& pet = f.pet;
    // A sleeping pet and an egg never shiver.
    if (pet.asleep || pet.stage == core::Stage::Egg) return false;
    return petWary(f.game, rats) || petCold(f, climate);
}

int petMood(const RoomFrame& f, const PetWalk& walk) {
    const core::Pet& pet = f.pet;
    // Asleep with a basket in the room but not in bed gives mood 0; otherwise a sleeping pet gets
    // 3.
    if (pet.asleep) return basketX(f.game) >= 0 && !inBed(f.game, walk) ? 0 : 3;
    if (pet.crying) return 2;
    if (pet.sick) return 4;
    if (pet.hygiene < 25) return 8;
    if (pet.satiety < 25 || pet.hydration < 25 || pet.fun < 25 || pet.love < 25) return 2;
    if (pet.fun > 75 && pet.love > 75) return 1;
    return 0;
}

namespace {

// Expression: the pet's state, then cold, rats, walking, rides, felling, reactions.
gfx::TuftletPose petExpression(const RoomFrame& f, const PetWalk& walk, const Activity& activity,
                               const RoomWeather& climate, const Rats& rats, const Forest& forest, double t) {
    const core::Pet& pet = f.pet;
    gfx::TuftletPose pose = basePose(pet, t, walk.facingLeft);
    pose.mood = petMood(f, walk);
    const bool awake = !pet.asleep;
    // Cold sets mood 2 over everything except sick (4).
    if (awake && petCold(f, climate) && pose.mood != 4) pose.mood = 2;
    if (awake && petWary(f.game, rats)) {
        pose.mood = 6;
        // Faces left when the newest rat is to its right, so it turns away from that rat.
        pose.facingLeft = rats.runs.back().x > walk.petX;
        // Each unit of scare makes one full sine cycle of hopping.
        if (rats.scare > 0) pose.hop = 0.5 * std::sin(2 * kPi * rats.scare);
    }
    // The walking bob is skipped while a reaction plays or the mood is 3.
    if (walk.walking && walk.reaction == Reaction::None && pose.mood != 3) {
        pose.turn = 0.35;
        pose.hop = 0.12 * std::abs(std::sin(7 * f.t));
        // The walk phase follows position, not time, so the steps match the distance covered.
        pose.walkPhase = 0.55 * walk.petX;
    }
    if (activity.trick == Trick::Ride || activity.trick == Trick::Treadmill || activity.trick == Trick::Row) pose.turn = 1.0;
    const int stage = static_cast<int>(pet.stage);
    // Only stages 3 to 5 swing along, and only in the first 2.35 s of a felling the pet started.
    if (forest.fellActive && forest.fellByPet && forest.fellTime < 2.35 && awake && stage >= 3 && stage <= 5) {
        fellingSwing(pose, forest.fellTime);
        pose.facingLeft = forest.fellDir < 0;
        if (pose.mood != 4) pose.mood = 0;
    }
    // Reactions come last, so they override the mood, squash, hop and facing set above.
    reactionPose(pose, walk.reaction, walk.reactionT);
    return pose;
}

// Height, tricks and holds: the pet's height above its ground line, the
// ground line itself, and what a trick or a holding hand make of the pose.
void petHeight(const RoomFrame& f, const PetWalk& walk, const Activity& activity, const Handling& hand,
               PetPose& out) {
    const core::Pet& pet = f.pet;
    gfx::TuftletPose& pose = out.body;
    // liftY is the height above groundY; the body is drawn at groundY - liftY.
    out.liftY = static_cast<int>(std::lround(walk.jumpY));
    const bool lying = inBed(f.game, walk);
    out.groundY = lying ? sleepGround(f.game) : 146;
    const core::Placed* bed = sleepPlaced(f.game);
    // Legless in the basket when the basket level falls in a band of the cycle: levels 19 to 24
    // give (18..23) / 6 = 3, so they qualify.
    if (pet.asleep && basketX(f.game) >= 0 && std::abs(walk.petX - basketX(f.game)) <= 1 && bed && bed->id == "basket" &&
        bed->level > 0 && ((bed->level - 1) / 6) % 4 == 3)
        pose.noLegs = true;
    // A running trick takes over the lift, ground, squash and mood, but not while a reaction
    // plays.
    if (activity.trick != Trick::None && walk.reaction == Reaction::None) {
        out.liftY += static_cast<int>(std::lround(activity.run.hop));
        out.groundY += static_cast<int>(std::lround(activity.run.sink));
        pose.squash = activity.run.squash;
        if (!walk.walking) pose.hop = 0;
        pose.mood = activity.run.pose;
    }
    // While held and moved, the pet wriggles happily.
    if (hand.grabKind == Grab::Pet && hand.grabMoved) {
        pose.mood = 1;
        pose.squash = 0.25 * std::sin(9 * f.t);
    }
    if (activity.trick == Trick::Trumpet && activity.run.phase == 1 && walk.reaction == Reaction::None) pose.trumpet = activity.trumpetPuff;
    if ((activity.trick == Trick::Mount || activity.trick == Trick::Sit) && activity.run.phase == 1) pose.noLegs = true;
    // A seat's height is where the seated body rests: without its legs the
    // body comes down by their height onto the seat.
    if (activity.trick == Trick::Sit && activity.run.phase == 1) out.groundY += gfx::pet::legHeight(pose.stage);
}

// The actPiece range check lets drawPetBody index the room's pieces with it.
bool gymHold(const RoomFrame& f, const Activity& activity) {
    return isGymTrick(activity.trick) && activity.run.phase == 1 && activity.act == Act::Play &&
           activity.actPiece < f.game.room().size();
}

// Lying on its back along the bench, head toward the bench's end.
void drawOnBench(RoomDrawing& drawing, gfx::Canvas& c, const gfx::TuftletPose& pose, const core::Placed& bench, int w,
                 int h) {
    // The pet is drawn upright into the scratch canvas at (160, 120), then turned pixel by pixel
    // onto the bench.
    gfx::Canvas& scratch = scratchCanvas(drawing);
    gfx::TuftletPose lyingPose = pose;
    lyingPose.noShadow = true;
    gfx::drawTuftlet(scratch, 160, 120, lyingPose);
    const int dir = bench.flip ? -1 : 1;
    for (int r = std::max(0, 112 - h); r <= 120; ++r)
        for (int col = 160 - w; col <= 160 + w; ++col) {
            const uint32_t p = scratch.get(col, r);
            if ((p >> 24) == 0) continue;
            // Each scratch row becomes a position along the bench, counted from row 120 in dir,
            // and each column's offset from 160 becomes a vertical offset; transparent pixels are
            // skipped.
            c.pset(bench.x - (h / 2 + 2) * dir + (120 - r) * dir, bench.y - 14 + (col - 160) - w / 2, p);
        }
}

}  // namespace

PetPose petPose(const RoomFrame& f, const PetWalk& walk, const Activity& activity, const RoomWeather& climate,
                const Rats& rats, const Forest& forest, const Handling& hand, double t) {
    PetPose out;
    out.body = petExpression(f, walk, activity, climate, rats, forest, t);
    // Expression first; petHeight then lays heights and trick overrides on top of it.
    petHeight(f, walk, activity, hand, out);
    return out;
}

int petStandX(const RoomFrame& f, const PetWalk& walk, const Rats& rats, const RoomWeather& climate) {
    int x = static_cast<int>(std::lround(walk.petX));
    // While shivering, the pet shifts 1 px right for half of each 0.12 s.
    if (petShivers(f, rats, climate) && std::fmod(f.t, 0.12) < 0.06) x += 1;
    return x;
}

void drawEggNow(const RoomFrame& f, const PetSigns& signs, gfx::Canvas& c, int x, long nowSec) {
    const core::Pet& pet = f.pet;
    const double t = f.app.t;
    // Hatch progress goes from 0 to 1 over 120 s after laying; a wobble adds to both the clock and
    // the progress.
    const double hatch = std::clamp(static_cast<double>(nowSec - pet.laid) / 120.0, 0.0, 1.0);
    gfx::drawEgg(c, x, 146, t + 3 * signs.eggWobble, hatch + 0.3 * signs.eggWobble);
}

void drawPetBody(const RoomFrame& f, const PetWalk& walk, const Activity& activity, RoomDrawing& drawing,
                 const PlayTricks& play, gfx::Canvas& c, const PetPose& pose, int x) {
    const std::vector<core::Placed>& pieces = f.game.room();
    const bool gym = gymHold(f, activity);
    int w = 0, h = 0;
    gfx::tuftletSize(static_cast<int>(f.pet.stage), &w, &h, f.pet.look.vary);
    const int Y = pose.groundY - pose.liftY;
    // Bench hold, tilted trick, or plain drawing; a reaction cancels the tilt.
    if (gym && activity.trick == Trick::Bench)
        drawOnBench(drawing, c, pose.body, pieces[activity.actPiece], w, h);
    else if (std::abs(activity.run.tilt) > 0.01 && walk.reaction == Reaction::None)
        drawTurned(drawing, c, pose.body, x, Y, activity.run.tilt);
    else
        gfx::drawTuftlet(c, x, Y, pose.body);
    if (gym) drawGymHold(play, walk, c, pieces[activity.actPiece], pose.body, x, Y);
}

void drawWithPet(const RoomFrame& f, const PetWalk& walk, const Activity& activity, const CareBar& care,
                 gfx::Canvas& c, const PetPose& pose, int x) {
    const core::Pet& pet = f.pet;
    const double t = f.app.t;
    int w = 0, h = 0;
    gfx::tuftletSize(static_cast<int>(pet.stage), &w, &h, pet.look.vary);
    const int Y = pose.groundY - pose.liftY;
    // find and feedIcon hold an icon index plus one, with 0 meaning none.
    if (activity.trick != Trick::None && activity.run.find != 0) gfx::blit(c, gfx::icon(activity.run.find - 1), x - 6, Y - h - 13);
    // The food icon shows once 30% of a 2.2 s chew has passed.
    if (walk.reaction == Reaction::Chew && care.feedIcon != 0 && walk.reactionT / 2.2 > 0.3)
        gfx::blit(c, gfx::icon(care.feedIcon - 1), x + (walk.facingLeft ? -16 : 10) - 6, 134);
    // The thought bubble shows for 1.2 s of every 1.6 s.
    if (walk.reaction == Reaction::None && core::needsAttention(pet) && std::fmod(t, 1.6) < 1.2) thoughtBubble(c, pet, x, pose.liftY, h, t);
}

void drawTuftletNow(const RoomFrame& f, Room& room, gfx::Canvas& c) {
    const core::Game& game = f.game;
    // Nothing is drawn unless the pet is in the shown room; an egg is drawn instead of the body.
    if (game.petRoom != game.here) return;
    const int x = petStandX(f, room.walk, room.rats, room.climate);
    if (f.pet.stage == core::Stage::Egg) return drawEggNow(f, room.signs, c, x, static_cast<long>(f.now));
    const PetPose pose =
        petPose(f, room.walk, room.activity, room.climate, room.rats, room.forest, room.hand, f.app.t);
    drawPetBody(f, room.walk, room.activity, room.drawing, room.play, c, pose, x);
    drawWithPet(f, room.walk, room.activity, room.care, c, pose, x);
}

bool reflectBegin(RoomDrawing& drawing, gfx::Canvas& c, int x, int hw, int gy) {
    // Saves the 8 rows just above the ground line before the pet is drawn, so reflectEnd can tell
    // the pet's pixels from the background.
    if (!drawing.shinyFloor || gy <= 119 || hw > 60) return false;
    drawing.reflectX = x;
    drawing.reflectHw = hw;
    drawing.reflectGy = gy;
    const int W = 2 * hw + 1;
    for (int k = 0; k < 8; ++k)
        for (int i = 0; i < W; ++i) drawing.reflectSnap[k * W + i] = c.get(x - hw + i, gy - 1 - k);
    return true;
}

void reflectEnd(const RoomDrawing& drawing, gfx::Canvas& c) {
    const int W = 2 * drawing.reflectHw + 1;
    // Rows the pet changed are copied upside down below the ground line, alpha 78 falling by 9 per
    // row, stopping at row 152.
    for (int k = 0; k < 8 && drawing.reflectGy + k <= 152; ++k) {
        const uint32_t a = static_cast<uint32_t>(78 - 9 * k) << 24;
        for (int i = 0; i < W; ++i) {
            const int col = drawing.reflectX - drawing.reflectHw + i;
            const uint32_t p = c.get(col, drawing.reflectGy - 1 - k);
            if (p != drawing.reflectSnap[k * W + i]) c.pset(col, drawing.reflectGy + k, a | (p & 0xffffff));
        }
    }
}

void drawMirrorImage(const RoomFrame& f, const PetWalk& walk, gfx::Canvas& c) {
    const core::Game& game = f.game;
    const core::Pet& pet = f.pet;
    if (game.petRoom != game.here || pet.stage == core::Stage::Egg) return;
    if (pet.asleep && basketX(f.game) >= 0 && std::abs(walk.petX - basketX(f.game)) <= 1) return;
    int w = 0, h = 0;
    gfx::tuftletSize(static_cast<int>(pet.stage), &w, &h, pet.look.vary);
    const int px = static_cast<int>(std::lround(walk.petX));
    const int yc = 146 - 3 * h / 5 - static_cast<int>(std::lround(walk.jumpY));
    // A 25 by 15 block around the pet is taken once, mirrored left to right (px - F), before any
    // mirror is painted, and reused for every mirror.
    uint32_t snap[25][15];
    bool snapped = false;
    for (const core::Placed& m : game.room()) {
        const bool mirror = m.id == "mirror";
        if (!mirror && m.id != "vanity") continue;
        const int d = std::abs(px - m.x);
        // Only mirrors and vanities within 34 px of the pet show it.
        if (d > 34) continue;
        const int gy = mirror ? m.y + 16 : m.y - 31;
        if (!snapped) {
            for (int D = -12; D <= 12; ++D)
                for (int F = -7; F <= 7; ++F) snap[D + 12][F + 7] = c.get(px - F, yc + D);
            snapped = true;
        }
        // Full strength up to 18 px away, then 1/16 less per px: at 34 px the fade is 0.
        const double fade = 1 - std::max(0, d - 18) * 0.0625;
        const uint32_t a = static_cast<uint32_t>(static_cast<int>(200 * fade)) << 24;
        for (int D = -12; D <= 12; ++D)
            for (int F = -7; F <= 7; ++F) {
                const double u = F / 7.5, v = D / 12.5;
                if (u * u + v * v >= 1) continue;
                const uint32_t here = c.get(m.x + F, gy + D);
                // Inside the ellipse, only pixels of exactly that colour (and cream in a mirror)
                // take the image, so everything else around it is left as it was.
                if (here != 0xff9ad8f0 && !(mirror && here == kCream)) continue;
                c.pset(m.x + F, gy + D, a | (snap[D + 12][F + 7] & 0xffffff));
                // A translucent tint goes over each image pixel just drawn.
                c.pset(m.x + F, gy + D, 0x329ad8f0);
            }
        if (mirror)
            for (int k = 0; k <= 5; ++k) c.pset(m.x - 4 + k, gy - 4 - k, 0x96fff7e8);
    }
}

void drawPieceItem(const RoomFrame& f, RoomDrawing& drawing, const Animals& animals, const Handling& hand,
                   const GrowingView& growing, gfx::Canvas& c, size_t i, const gfx::RoomLook& look) {
    const core::Game& game = f.game;
    const std::vector<core::Placed>& pieces = game.room();
    const core::Placed& p = pieces[i];
    const core::DecorDef* def = core::findDecor(p.id);
    // A soft two-row shadow under floor pieces, with lifts, stairs, tree spots and garden beds
    // left out: a width of 20 gives 40 > 19, so hw is 16.
    if (def && p.y > 119 && p.id != "elevator" && p.id != "stairs" && p.id != "stairs_up" && p.id != "tree_spot" &&
        !core::isGardenBed(p.id)) {
        const int hw = 2 * def->width <= 19 ? 3 : 2 * def->width / 5;
        c.hline(p.x - hw, p.x + hw, p.y, 0x2e2b1d33);
        c.hline(p.x - hw + 2, p.x + hw - 2, p.y + 1, 0x182b1d33);
    }
    if (p.id != "vitrine") {
        drawPlaced(f, drawing, animals, growing, c, p, i, look);
        return;
    }
    // Collects the pieces whose vitrine is this one, leaving out the one in the hand, and passes
    // their count as capacity.
    drawing.vitrineItems.clear();
    for (size_t j = 0; j < pieces.size(); ++j)
        if (core::vitrineOf(pieces, pieces[j]) == static_cast<int>(i) && hand.carried != static_cast<int>(j))
            drawing.vitrineItems.push_back(j);
    gfx::RoomLook inner = look;
    inner.capacity = static_cast<int>(drawing.vitrineItems.size());
    drawPlaced(f, drawing, animals, growing, c, p, i, inner);
    for (size_t j : drawing.vitrineItems)
        drawPlaced(f, drawing, animals, growing, c, pieces[j], j, look);
    // The glass goes over what stands on the boards (an empty vitrine draws
    // its own crockery and glass); its doors follow the live record.
    if (drawing.vitrineItems.empty()) return;
    gfx::RoomLook glass = look;
    // The front's progress follows the animal record at this index, when there is one.
    if (i < animals.crits.size()) glass.progress = std::max(0.0, animals.crits[i].onBlend);
    gfx::vitrineFront(c, p.x, p.y, glass);
}

}  // namespace app
