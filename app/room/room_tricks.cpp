// The trick engine: one frame of the trick the pet plays at a piece, the
// notes it sings, the test switch that forces a trick, and the pet drawn
// turned for tricks that tilt it.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/room/room_activity.h"
#include "app/room/room_animals.h"
#include "app/room/room_frame.h"
#include "app/room/room_lookups.h"
#include "app/room/room_particles.h"
#include "app/room/room_scratch.h"
#include "app/room/room_services.h"
#include "app/room/room_trick_scene.h"
#include "app/room/room_tricks.h"
#include "app/room/room_tricks_animals.h"
#include "app/room/room_tricks_play.h"
#include "app/room/room_tricks_toys.h"
#include "app/room/room_walk.h"
#include "core/decor.h"
#include "core/game.h"
#include "gfx/canvas.h"
#include "gfx/pet.h"

namespace app {

namespace {

using T = Trick;

// Surprises share the enumeration but are played by their own scenes.
bool isSurprise(int v) { return (v >= 34 && v <= 42) || (v >= 55 && v <= 58); }

// Pieces for tricks 43 to 54, indexed by the trick's value minus 43.
constexpr const char* kHobby[12] = {"bike",     "console",  "easel",    "keyboard",  "kettlebell", "benchpress",
                                    "pecdeck",  "treadmill", "punchbag", "pullupbar", "rower",      "trumpet"};
// Pieces for tricks 25 to 33, indexed by the trick's value minus 25.
constexpr const char* kPlay[9] = {"swing", "sandbox", "sandbox", "slide", "seesaw", "rockinghorse", "blocks",
                                  "ballpit", "trampoline"};

// The piece a forced trick is played with when the switch names none.
const char* defaultPiece(T trick) {
    // Named tricks are matched first; the rest fall into value ranges: below 5 a ball, 5 to 9 the
    // toy box, 10 to 24 a cat.
    const int v = static_cast<int>(trick);
    switch (trick) {
        case T::Mount: return "dog";
        case T::Shoot: return "ball";
        case T::Pullduck: case T::Pushduck: case T::Ducktalk: return "duck_toy";
        case T::Spintop: return "spintop";
        case T::House: return "dollhouse";
        case T::Dolldance: case T::Dollrock: return "doll";
        case T::Vanity: return "vanity";
        case T::Sit: return "sofa";
        case T::Picnic: return "dining_table";
        default: break;
    }
    if (v >= 43 && v <= 54) return kHobby[v - 43];
    if (v < 5) return "ball";
    if (v < 10) return "toybox";
    if (v < 25) return "cat";
    return kPlay[v - 25];  // 25 to 33
}

// A trick whose piece has no live record, or that no family of scenes takes,
// plays a short happy bounce beside its piece.
bool bounce(RoomServices& s, Activity& a, const PetWalk& walk) {
    // The pet bobs up to 3 px, about 1.6 times a second, and sparkles every 0.8 s; the bounce ends
    // 2.5 s into the trick.
    a.run.hop = 3 * std::fabs(std::sin(5 * a.run.time));
    if (a.run.timer <= 0) {
        a.run.timer = 0.8;
        s.burst(PartKind::Sparkle, 2, walk.petX, 118, 14, 8);
    }
    return a.run.time < 2.5;
}

T trickByName(const std::string& name) {
    // Value 0 is skipped, and so are the surprises 34 to 42, so those can't be forced by name; the
    // first trick whose name matches wins.
    for (int v = 1; v < kTrickCount; ++v)
        if (!(v >= 34 && v <= 42) && name == trickName(static_cast<T>(v))) return static_cast<T>(v);
    return T::None;
}

}  // namespace

bool runTrick(const RoomFrame& f, RoomServices& s, const PetPlay& p, const TrickCompany& c, PlayTricks& play,
              RoomDrawing& drawing, double dt, size_t index) {
    Activity& activity = p.activity;
    // The clocks move before any test, so they run on even in a frame that ends the trick; squash
    // decays by half in about 0.12 s.
    activity.run.time += dt;
    activity.run.timer -= dt;
    activity.run.squash *= std::exp(-6 * dt);
    const int v = static_cast<int>(activity.trick);
    // Values outside the enumeration and the surprises end the trick here, since their scenes are
    // played elsewhere.
    if (v <= 0 || v >= kTrickCount || isSurprise(v)) return false;
    if (index >= f.game.room().size()) return false;
    return trickScene(f, s, p, c, play, drawing, dt, index);
}

// Each trick family plays its own scenes; one line per family.
bool trickScene(const RoomFrame& f, RoomServices& s, const PetPlay& p, const TrickCompany& c, PlayTricks& play,
                RoomDrawing& drawing, double dt, size_t index) {
    const core::Pet& pet = f.pet;
    Activity& activity = p.activity;
    // Animal and play families come before the piece and live-record checks, because their own
    // functions check the index themselves.
    if (isAnimalTrick(activity.trick)) return animalTrick(f, s, p, drawing, dt, index);
    if (isPlayTrick(activity.trick)) return playTrick(f, s, p, c, play, dt, index);
    core::Game& game = f.game;
    auto& pieces = game.house[game.here];
    if (index >= pieces.size()) return false;
    // Toy scenes need the piece's live record; a piece without one gets the bounce.
    if (index >= p.animals.crits.size()) return bounce(s, activity, p.walk);
    // The scene holds references into the room's pieces and live records, so it is built anew each
    // frame and kept only for that frame.
    TrickScene scene{f,     s,
                     activity,
                     p.walk,
                     p.fx,
                     dt,
                     index,
                     pieces[index],
                     p.animals.crits[index],
                     pitch(pet),
                     gfx::tuftletBodyTop(static_cast<int>(pet.stage), pet.look.vary)};
    if (isToyTrick(activity.trick)) return toyTrick(scene, p.animals, c);
    return bounce(s, activity, p.walk);
}

double randomTone(RoomServices& s) {
    // Pitch factors from 1 to 2, picked with the room's generator.
    static constexpr double kTones[6] = {1.0, 1.125, 1.25, 1.5, 1.6875, 2.0};
    return kTones[s.rngNext() % 6];
}

ForcedStart forcedTrickStart(const RoomFrame& f, Activity& activity, PetWalk& walk, Animals& animals) {
    const core::Pet& pet = f.pet;
    // The flag is set before parsing, so a name that fails is tried only once; while the pet is an
    // egg the switch stays unread and is tried again after hatching.
    if (activity.trickSwitch.read || pet.stage == core::Stage::Egg) return {};
    activity.trickSwitch.read = true;
    const std::string& text = activity.trickSwitch.words;
    if (text.empty()) return {};
    // Text is "trick" or "trick:piece"; with no colon, substr(0, npos) takes the whole text as the
    // name and the piece id stays empty.
    const size_t colon = text.find(':');
    const T found = trickByName(text.substr(0, colon));
    if (found == T::None) return {};
    if (isSurprise(static_cast<int>(found))) {
        // A forced surprise plays once; kept as the forced trick it would end
        // every later activity before it began.
        return {found};
    }
    activity.forcedTrick = found;
    core::Game& game = f.game;
    std::string id = colon == std::string::npos ? std::string() : text.substr(colon + 1);
    if (id.empty()) {
        id = defaultPiece(found);
        // A shot needs a hoop: one is added 80 px right of the pet, at least at x 30, or at 290
        // once the pet is at 210 or more; e.g. pet at 100 puts it at 180.
        if (found == T::Shoot && findRoom(f.game, "hoop") < 0) {
            core::Placed hoop;
            hoop.id = "hoop";
            hoop.x = walk.petX >= 210 ? 290 : static_cast<int>(std::max(30.0, walk.petX + 80));
            hoop.y = 150;
            game.house[game.here].push_back(hoop);
        }
    }
    int index = findRoom(f.game, id.c_str());
    // A piece is only added when its id names a known decor; otherwise the index stays negative
    // and nothing starts.
    if (index < 0 && core::findDecor(id)) {
        core::Placed p;
        p.id = id;
        p.x = walk.petX >= 260 ? 300 : static_cast<int>(std::max(20.0, walk.petX + 40));
        p.y = 150;
        auto& pieces = game.house[game.here];
        pieces.push_back(p);
        index = static_cast<int>(pieces.size()) - 1;
    }
    // The live records are synced before the index is used, so a piece just added has its record.
    syncCritters(animals, game);
    if (index < 0) return {};
    const auto i = static_cast<size_t>(index);
    const core::Placed& piece = game.room()[i];
    // The pet is put 30 px on the room's middle side of the piece: a piece at 250 puts it at 220,
    // one at 100 at 130.
    walk.petX = walk.targetX = std::clamp(piece.x + (piece.x > 160 ? -30.0 : 30.0), 12.0, 308.0);
    const core::DecorDef* def = core::findDecor(piece.id);
    const bool animal = def && def->mount == core::kAnimal;
    // The animal starts standing on its placed x, its target set there too, so it doesn't walk off
    // before the trick.
    if (animal && i < animals.crits.size()) animals.crits[i].x = animals.crits[i].tx = piece.x;
    return {T::None, piece.id == "ball" ? Act::Ball : animal ? Act::Animal : Act::Play, i};
}

void drawTurned(RoomDrawing& drawing, gfx::Canvas& canvas, const gfx::TuftletPose& pose, int x, int y,
                double angle) {
    // The pose is drawn without its shadow at 160,120 on the scratch canvas, then the opaque
    // pixels inside a 100 by 62 window around that point give its bounds.
    gfx::Canvas& s = scratchCanvas(drawing);
    gfx::TuftletPose flat = pose;
    flat.noShadow = true;
    gfx::drawTuftlet(s, 160, 120, flat);
    // The bounds start inverted, so an empty picture keeps x0 greater than x1 and returns with
    // nothing drawn.
    int x0 = 210, x1 = 109, y0 = 122, y1 = 59;
    for (int r = 60; r <= 121; ++r)
        for (int c = 110; c <= 209; ++c)
            if ((s.get(c, r) >> 24) != 0) {
                x0 = std::min(x0, c);
                x1 = std::max(x1, c);
                y0 = std::min(y0, r);
                y1 = std::max(y1, r);
            }
    if (x0 > x1) return;
    const double cx = 0.5 * (x0 + x1), cy = 0.5 * (y0 + y1);
    const double hh = 0.5 * (y1 - y0), hw = 0.5 * (x1 - x0);
    // The target square's half-size, with a 3 px margin so the turned picture stays inside it.
    const int r = static_cast<int>(std::max(hh, hw)) + 3;
    const double co = std::cos(angle), si = std::sin(angle);
    // The turned picture still rests on the ground line.
    const double yc = y - (std::fabs(co) * hh + std::fabs(si) * hw);
    // Each target pixel is turned back into the source picture and the nearest pixel is copied if
    // it is opaque; e.g. angle pi/2 with hh 20 and hw 10 puts the centre at y - 10, a pet lying on
    // its side.
    for (int ty = static_cast<int>(yc) - r; ty <= static_cast<int>(yc) + r; ++ty)
        for (int tx = x - r; tx <= x + r; ++tx) {
            const double dx = tx - x, dy = ty - yc;
            const int sx = static_cast<int>(std::lround(cx + co * dx + si * dy));
            const int sy = static_cast<int>(std::lround(cy - si * dx + co * dy));
            if (sx < x0 || sx > x1 || sy < y0 || sy > y1) continue;
            const uint32_t p = s.get(sx, sy);
            if ((p >> 24) != 0) canvas.pset(tx, ty, p);
        }
}

}  // namespace app
