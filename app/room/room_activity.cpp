// The pet's own will in the room: what it chooses to do when idle, walking up
// to a piece, watching, looking, sniffing or playing one trick there, and the
// small shared steps of its behaviour (walking, the jump curve, play credit).
#include "app/room/room_activity.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/app.h"
#include "app/room/room_animals.h"
#include "app/room/room_balls.h"
#include "app/room/room_frame.h"
#include "app/room/room_hand.h"
#include "app/room/room_lookups.h"
#include "app/room/room_mine.h"
#include "app/room/room_particles.h"
#include "app/room/room_services.h"
#include "app/room/room_signs.h"
#include "app/room/room_surprises.h"
#include "app/room/room_trick_scene.h"
#include "app/room/room_tricks.h"
#include "app/room/room_tricks_play.h"
#include "app/room/room_visit.h"
#include "app/room/room_walk.h"
#include "app/room/room_weather.h"
#include "core/decor.h"
#include "core/game.h"
#include "core/house.h"
#include "core/housepets.h"
#include "core/pet.h"
#include "core/shelves.h"
#include "gfx/pet.h"
#include "i18n/i18n.h"
#include "platform/log.h"
#include "sound/sound.h"

namespace app {

namespace {

// The names the TRICK switch and the log use, in the order of Trick.
constexpr const char* kTrickNames[kTrickCount] = {
    "none",      "kick",      "juggle",     "toss",      "dribble",   "rummage",  "treasure", "music",
    "lid",       "hide",      "binky",      "spin",      "dance",     "flop",     "nuzzle",   "leapfrog",
    "tag",       "rider",     "duet",       "pounce",    "prickle",   "copycat",  "circle",   "lick",
    "nap",       "swing",     "dig",        "castle",    "slide",     "seesaw",   "rock",     "tower",
    "pit",       "bounce",    "sing",       "hiccup",    "trip",      "knock",    "vomit",    "butterfly",
    "tub",       "showerbath", "potty",     "ride",      "gaming",    "paint",    "piano",    "kettle",
    "bench",     "pecdeck",   "treadmill",  "punch",     "pullup",    "row",      "trumpet",  "roll",
    "longjump",  "floornap",  "toot",       "mount",     "shoot",     "pullduck", "spintop",  "pushduck",
    "ducktalk",  "house",     "dolldance",  "dollrock",  "vanity",    "sit",      "picnic",
};
// Picnic has to be the last Trick, so that kTrickNames has one name per trick. Adding a trick
// after Picnic without adding its name stops the build here.
static_assert(static_cast<int>(Trick::Picnic) == kTrickCount - 1);

using sound::Sfx;
using T = Trick;

// Up on a shelf: small pieces there are out of reach unless carried.
bool onShelf(const core::Placed& p, size_t i, int carried) {
    // A shelf piece counts as out of reach only when it stands at y 125 or higher up and is not
    // the piece being carried. A negative carried index never matches any piece.
    return core::fitsShelf(p.id) && p.y <= 125 && static_cast<int>(i) != carried;
}

// These pieces send the pet to look rather than to play.
bool isLookPiece(const std::string& id) {
    return id == "aquarium" || id == "window" || id == "bookshelf" || id == "mirror" || id == "vitrine";
}

bool frail(core::Stage s) { return s == core::Stage::Baby || s == core::Stage::Senior; }

bool grown(core::Stage s) { return s == core::Stage::Teen || s == core::Stage::Adult; }

// Each add puts a trick in the list that many times, so the count is its weight. An adult with a
// hoop gets Shoot 3, Kick 2, Dribble 2, Juggle 2, Toss 2, Binky 1 and Spin 1; Shoot then comes up
// 3 times in 13. A child gets no Toss, and any stage not listed gets only Kick and, with a hoop,
// Shoot.
void ballTricks(core::Stage s, bool hoop, TrickList& out) {
    if (hoop) out.add(T::Shoot, 3);
    out.add(T::Kick, 2);
    switch (s) {
        case core::Stage::Baby:
            out.add(T::Spin, 1);
            break;
        case core::Stage::Child:
        case core::Stage::Teen:
        case core::Stage::Adult:
            out.add(T::Dribble, 2);
            out.add(T::Juggle, 2);
            if (s != core::Stage::Child) out.add(T::Toss, 2);
            out.add(T::Binky, 1);
            out.add(T::Spin, 1);
            break;
        case core::Stage::Senior:
            out.add(T::Dribble, 2);
            out.add(T::Spin, 1);
            break;
        default:
            break;
    }
}

// A playground piece's own tricks, before the ending every one of them shares.
void playgroundOwn(std::string_view id, core::Stage s, TrickList& out) {
    // An id not listed adds nothing here.
    const bool baby = s == core::Stage::Baby;
    if (id == "swing") out.add(T::Swing, 4);
    else if (id == "sandbox") {
        out.add(T::Dig, 2);
        out.add(T::Castle, 3);
    } else if (id == "slide") out.add(T::Slide, 4);
    else if (id == "seesaw") out.add(T::Seesaw, 4);
    else if (id == "rockinghorse") out.add(T::Rock, 4);
    else if (id == "blocks" || id == "rings") out.add(T::Tower, 4);
    else if (id == "duck_toy") {
        out.add(T::Pullduck, 3);
        if (!baby) out.add(T::Pushduck, 3);
        out.add(T::Ducktalk, 2);
    } else if (id == "spintop") out.add(T::Spintop, 5);
    else if (id == "dollhouse") out.add(T::House, 6);
    else if (id == "doll") {
        if (!baby) out.add(T::Dolldance, 3);
        out.add(T::Dollrock, 3);
    } else if (id == "vanity") out.add(T::Vanity, 6);
    else if (id == "ballpit") out.add(T::Pit, 4);
    else if (id == "trampoline") out.add(T::Bounce, 4);
}

// A baby gets no shared ending.
void playgroundEnding(core::Stage s, TrickList& out) {
    if (s == core::Stage::Child || grown(s)) {
        out.add(T::Binky, 1);
        out.add(T::Dance, 1);
    } else if (s == core::Stage::Senior) {
        out.add(T::Dance, 1);
    }
}

// Each gym piece adds one entry; which stages may use it is decided by hobbyOk.
void gymTricks(std::string_view id, TrickList& out) {
    static constexpr struct { const char* id; T trick; } kGym[] = {
        {"kettlebell", T::Kettle}, {"benchpress", T::Bench}, {"pecdeck", T::Pecdeck}, {"treadmill", T::Treadmill},
        {"punchbag", T::Punch},    {"pullupbar", T::Pullup}, {"rower", T::Row},
    };
    for (const auto& g : kGym)
        if (id == g.id) out.add(g.trick, 1);
}

void hobbyTricks(std::string_view id, core::Stage s, TrickList& out) {
    if (id == "bike") out.add(T::Ride, 5);
    else if (id == "console") out.add(T::Gaming, 5);
    else if (id == "easel") out.add(T::Paint, 5);
    else if (id == "keyboard") out.add(T::Piano, 5);
    else if (id == "trumpet") out.add(T::Trumpet, 8);
    // Dance is added for every non-baby whatever the id, so an adult at the trumpet draws from 8
    // Trumpet and 1 Dance.
    if (s != core::Stage::Baby) out.add(T::Dance, 1);
}

void toyboxTricks(core::Stage s, TrickList& out) {
    out.add(T::Rummage, 2);
    out.add(T::Treasure, 2);
    out.add(T::Music, 2);
    if (!frail(s)) {
        out.add(T::Lid, 2);
        out.add(T::Hide, 2);
    }
}

// An animal id not listed adds nothing of its own.
void animalOwn(std::string_view id, core::Stage s, TrickList& out) {
    const bool baby = s == core::Stage::Baby;
    if (id == "cat") {
        if (!baby) out.add(T::Tag, 2);
        out.add(T::Pounce, 2);
        out.add(T::Duet, 2);
        out.add(T::Copycat, 2);
    } else if (core::isDog(id)) {
        if (!baby) out.add(T::Tag, 2);
        out.add(T::Lick, 2);
        out.add(T::Duet, 2);
    } else if (id == "fox") {
        if (!baby) out.add(T::Tag, 2);
        out.add(T::Pounce, 2);
        out.add(T::Copycat, 2);
    } else if (id == "redpanda") {
        out.add(T::Dance, 2);
        out.add(T::Copycat, 2);
        out.add(T::Pounce, 2);
        if (!baby) out.add(T::Tag, 2);
    } else if (id == "bunny") {
        out.add(T::Copycat, 2);
        if (s == core::Stage::Child || grown(s)) {
            out.add(T::Leapfrog, 2);
            out.add(T::Tag, 2);
            out.add(T::Binky, 2);
        } else if (s == core::Stage::Senior) {
            out.add(T::Tag, 2);
        }
    } else if (id == "hamster") {
        out.add(T::Rider, 2);
        if (!frail(s)) out.add(T::Leapfrog, 2);
        out.add(T::Nap, 2);
    } else if (id == "budgie") {
        out.add(T::Circle, 2);
        out.add(T::Rider, 2);
        out.add(T::Duet, 2);
    } else if (id == "turtle") {
        if (!frail(s)) out.add(T::Leapfrog, 2);
        out.add(T::Nap, 2);
    } else if (id == "hedgehog") {
        out.add(T::Prickle, 2);
        if (!frail(s)) out.add(T::Leapfrog, 2);
        out.add(T::Nap, 2);
    }
}

// This is the list for every piece that none of the other kinds in trickCandidates match. Babies
// get Mount with weight 3 on a pony and weight 1 on the listed animals, a child gets it only on a
// pony, and then the animal's own tricks are added.
void otherTricks(std::string_view id, core::Stage s, TrickList& out) {
    out.add(T::Nuzzle, 1);
    out.add(T::Spin, 1);
    out.add(T::Flop, 1);
    if (!frail(s)) out.add(T::Binky, 1);
    if (s != core::Stage::Baby) out.add(T::Dance, 1);
    const bool pony = core::isPony(id);
    if (s == core::Stage::Baby) {
        if (pony) out.add(T::Mount, 3);
        else if (core::isDog(id) || id == "cat" || id == "fox" || id == "redpanda" || id == "turtle")
            out.add(T::Mount, 1);
    } else if (s == core::Stage::Child && pony) {
        out.add(T::Mount, 3);
    }
    animalOwn(id, s, out);
}

// This relies on Swing through Bounce being consecutive in Trick. Playground tricks outside that
// range, such as Pullduck, Spintop, House, Dolldance, Dollrock and Vanity, do not count.
bool playgroundTrick(T trick) {
    const int v = static_cast<int>(trick);
    return v >= static_cast<int>(T::Swing) && v <= static_cast<int>(T::Bounce);
}

}  // namespace

const char* trickName(Trick trick) {
    const int i = static_cast<int>(trick);
    // Any value outside the table gives an empty name.
    return i >= 0 && i < kTrickCount ? kTrickNames[i] : "";
}

void TrickList::add(Trick trick, int times) {
    // Copies beyond the capacity of items are not added.
    for (int k = 0; k < times && n < static_cast<int>(std::size(items)); ++k) items[n++] = trick;
}

void trickCandidates(std::string_view id, core::Stage stage, bool hoop, TrickList& out) {
    // The order of the tests decides the list: ball, seat, table, playground, gym, hobby, toybox,
    // and everything else falls through to otherTricks.
    out.n = 0;
    if (id == "ball") ballTricks(stage, hoop, out);
    else if (core::isSeat(id)) out.add(T::Sit, 1);
    else if (core::isTable(id)) out.add(T::Picnic, 1);
    else if (core::isPlayground(id)) {
        playgroundOwn(id, stage, out);
        playgroundEnding(stage, out);
    } else if (core::isGym(id)) gymTricks(id, out);
    else if (core::isHobby(id)) hobbyTricks(id, stage, out);
    else if (id == "toybox") toyboxTricks(stage, out);
    else otherTricks(id, stage, out);
}

// ---- choosing ----

bool chooseActivity(const RoomFrame& f, RoomServices& s, Activity& activity, Animals& animals, PartnerHome& partner,
                    PetSigns& signs, const Handling& hand) {
    const core::Pet& pet = f.pet;
    const core::Game& game = f.game;
    // No activity is chosen for an egg, a sleeping pet, during edit mode, or while the shown room
    // is not the pet's room.
    if (pet.stage == core::Stage::Egg || pet.asleep || hand.editMode || game.here != game.petRoom) return false;
    const bool mayPlay = !pet.sick && pet.energy >= 15;
    const auto& pieces = game.room();

    // The two lists are walked twice, once to count and once to pick, so the
    // choice needs no storage.
    auto walk = [&](auto&& add) {
        for (size_t i = 0; i < pieces.size(); ++i) {
            const core::Placed& p = pieces[i];
            if (onShelf(p, i, hand.carried)) continue;
            const core::DecorDef* def = core::findDecor(p.id);
            if (mayPlay) {
                if (p.id == "ball" && ballFree(f.game, hand, i)) {
                    add(true, Act::Ball, i, 1);
                    continue;
                }
                if (core::isHobby(p.id)) {
                    // A teen weights hobbies 4 to 1 over other play.
                    if (hobbyOk(pet.stage, p.id)) add(true, Act::Play, i, pet.stage == core::Stage::Teen ? 4 : 1);
                    continue;
                }
                if (p.id == "toybox" || core::isPlayground(p.id)) {
                    add(true, Act::Play, i, 1);
                    continue;
                }
                if (def && def->mount == core::kAnimal) {
                    add(true, Act::Animal, i, 1);
                    continue;
                }
                // A tv is only a candidate while its state is 0.
                if (p.id == "tv" && p.state == 0) {
                    add(true, Act::Tv, i, pet.stage == core::Stage::Teen ? 3 : 1);
                    continue;
                }
            }
            // Seats are visits whether or not the pet may play, with weight 4 when energy is below
            // 40.
            if (core::isSeat(p.id)) {
                add(false, Act::Play, i, pet.energy < 40 ? 4 : 1);
                continue;
            }
            if (mayPlay && core::isTable(p.id)) {
                add(true, Act::Play, i, 1);
                continue;
            }
            if (isLookPiece(p.id)) add(false, Act::Look, i, 1);
            else if (p.id == "plant") add(false, Act::Sniff, i, 1);
        }
    };
    size_t playCount = 0, visitCount = 0;
    walk([&](bool play, Act, size_t, int times) { (play ? playCount : visitCount) += static_cast<size_t>(times); });

    // r and k both come from the room clock, so two calls at the same clock value make the same
    // choice.
    const double r = std::fmod(0.6180339 * s.clock() * 7, 1.0);
    const auto k = static_cast<uint32_t>(std::fmod(977 * s.clock(), 1000.0));
    // Play is taken when there is any and fun is below 50 or r is below 0.35. A visit is taken
    // only without play and when r is below 0.6. With fun 80 and r 0.7, nothing is chosen.
    const bool takePlay = playCount > 0 && (pet.fun < 50 || r < 0.35);
    const bool takeVisit = !takePlay && visitCount > 0 && r < 0.6;
    if (takePlay || takeVisit) {
        // left counts down through the weights to the chosen entry. With play weights [1, 4] and k
        // 3, left starts at 3; the first piece leaves 2, and 2 < 4 picks the second piece.
        size_t left = k % (takePlay ? playCount : visitCount);
        Act chosen = Act::None;
        size_t index = 0;
        walk([&](bool play, Act a, size_t i, int times) {
            // Candidates of the other kind, and everything after the pick, are passed over.
            if (play != takePlay || chosen != Act::None) return;
            if (left < static_cast<size_t>(times)) {
                chosen = a;
                index = i;
            } else {
                left -= static_cast<size_t>(times);
            }
        });
        startActivity(f, activity, animals, partner, signs, hand, chosen, index);
        return true;
    }
    // A teen that has chosen nothing voices a wish once the clock passes wishAt.
    if (pet.stage == core::Stage::Teen && s.clock() >= signs.wishAt) voiceWish(f, s, signs, k);
    return false;
}

// A teen without an activity names something it misses, now and then.
void voiceWish(const RoomFrame& f, RoomServices& s, PetSigns& signs, uint32_t k) {
    const core::Pet& pet = f.pet;
    const core::Game& game = f.game;
    // The next wish comes 300 to 600 seconds later.
    signs.wishAt = s.clock() + 300 + std::fmod(37 * s.clock(), 300.0);
    // Seven slots hold at most five pieces, the gym and the toilet.
    const char* wishes[7];
    uint32_t n = 0;
    for (const char* id : {"bike", "console", "easel", "keyboard", "tv"})
        if (findRoom(f.game, id) < 0) wishes[n++] = id;
    bool gym = false;
    // The gym is only looked for in the current room; the toilet is looked for in every room of
    // the house.
    for (const core::Placed& p : game.room()) gym = gym || core::isGym(p.id);
    if (!gym) wishes[n++] = "gym";
    bool toilet = false;
    for (const auto& [room, pieces] : game.house)
        for (const core::Placed& p : pieces) toilet = toilet || p.id == "toilet";
    if (!toilet) wishes[n++] = "toilet";
    if (n == 0) return;
    const std::string key = std::string("wish.") + wishes[k % n];
    f.app.say(fmt(i18n::T(key.c_str()), pet.name.c_str()), 3.0);
    s.sfx(Sfx::Babble, pitch(pet), 0);
}

void startActivity(const RoomFrame& f, Activity& activity, Animals& animals, PartnerHome& partner, PetSigns& signs,
                   const Handling& hand, Act a, size_t index) {
    const core::Game& game = f.game;
    const int64_t now = f.now;
    const auto& pieces = game.room();
    // The index must still be valid, and the player must be in the pet's room.
    if (index >= pieces.size() || game.here != game.petRoom) return;
    const core::Placed& p = pieces[index];
    if ((a == Act::Ball || a == Act::Play) && onShelf(p, index, hand.carried)) return;
    // A hungry animal cannot be chosen for play.
    if (a == Act::Animal && core::petHungry(game, p, now)) return;
    // A running trick is stopped first, so held pieces are released and the partner leaves the
    // seesaw.
    if (activity.trick != Trick::None) stopTrick(f.game, animals, activity, partner);
    if (signs.pottyState == PottyState::AtToilet) signs.pottyState = PottyState::None;
    activity.act = a;
    activity.actPiece = index;
    activity.actPieceId = p.id;
    activity.actArrived = false;
    activity.actWalk = 0;
    activity.kicksLeft = 3;
    activity.actTime = 0;
    activity.actTimer = 0;
}

// ---- running ----

bool updateActivity(const RoomFrame& f, RoomServices& s, const PetPlay& p, const TrickCompany& c, PlayTricks& play,
                    RoomDrawing& drawing, const RoomWeather& climate, double dt) {
    Activity& activity = p.activity;
    PetWalk& walk = p.walk;
    Animals& animals = p.animals;
    const core::Pet& pet = f.pet;
    // Without an activity, false leaves the pet to the other behaviours.
    if (activity.act == Act::None) return false;
    // A surprise runs until runSurprise returns false or the pet falls asleep; then the pet idles
    // for 1.5 seconds. Pinning targetX to petX keeps the walk from moving the pet meanwhile.
    if (activity.act == Act::Surprise) {
        if (pet.asleep || !runSurprise(f, s, p, dt)) {
            stopTrick(f.game, animals, activity, c.partner);
            activity.act = Act::None;
            walk.idleTimer = 1.5;
        }
        walk.targetX = walk.petX;
        return true;
    }
    const core::Game& game = f.game;
    const auto& pieces = game.room();
    // The activity ends when the index is out of range, the piece there has a different id (the
    // list changed), there is no crit for it, or the pet sleeps.
    if (activity.actPiece >= pieces.size() || pieces[activity.actPiece].id != activity.actPieceId ||
        activity.actPiece >= animals.crits.size() || pet.asleep) {
        activity.act = Act::None;
        return false;
    }
    const core::Placed& piece = pieces[activity.actPiece];
    const Crit& crit = animals.crits[activity.actPiece];
    // Balls and animals move, so their crit position is followed; other pieces use their placed x.
    const bool live = activity.act == Act::Ball || activity.act == Act::Animal;
    const double pieceX = live ? crit.x : piece.x;
    if (activity.actArrived) {
        walk.walking = false;
        activity.actTime += dt;
        activity.actTimer -= dt;
        walk.facingLeft = walk.petX > pieceX;
        if (activity.act == Act::Ball || activity.act == Act::Play || activity.act == Act::Animal)
            return trickFrame(f, s, p, c, play, drawing, climate, dt);
        return lookFrame(f, s, activity, walk, p.fx, dt, piece, pieceX);
    }

    activity.actWalk += dt;
    // Walking to a piece gives up after 30 seconds.
    if (activity.actWalk > 30) {
        activity.act = Act::None;
        return false;
    }
    const core::DecorDef* def = core::findDecor(piece.id);
    const double halfW = def ? def->width * 0.5 : 8.0;
    // The pet stops on its own side of the piece: side is -1 when the piece is to its right.
    const double side = pieceX > walk.petX ? -1 : 1;
    double goal;
    // Balls are approached to 9 px and animals to 15 px. Wall pieces being looked at are
    // approached straight in front. Everything else is approached to half its width plus 7: for a
    // piece 20 wide at x 100 with the pet at 50, the goal is 100 - 17 = 83.
    if (activity.act == Act::Ball) goal = pieceX + 9 * side;
    else if (activity.act == Act::Animal) goal = pieceX + 15 * side;
    else if (activity.act == Act::Look && def && def->mount == core::kWall) goal = pieceX;
    else goal = pieceX + (halfW + 7) * side;
    goal = std::clamp(goal, 12.0, 308.0);
    const double speed = live ? 24 : 15;
    // Within 1.5 px of the goal the pet has arrived.
    if (std::fabs(walk.petX - goal) < 1.5) {
        if (activity.act == Act::Ball && std::fabs(crit.vx) > 25) {
            moveTo(f, walk, goal, dt, 24);  // the ball still rolls: keep after it
            return true;
        }
        // Resetting the timers makes lookFrame and trickFrame start counting from zero.
        activity.actArrived = true;
        walk.walking = false;
        activity.actTime = activity.actTimer = 0;
        walk.facingLeft = walk.petX > pieceX;
        return true;
    }
    moveTo(f, walk, goal, dt, speed);
    return true;
}

void endActivity(RoomServices& s, Activity& activity, PetWalk& walk) {
    activity.act = Act::None;
    // The idle wait is 1.5 to 4 seconds, taken from the clock.
    walk.idleTimer = 1.5 + std::fmod(31 * s.clock(), 2.5);
}

bool lookFrame(const RoomFrame& f, RoomServices& s, Activity& activity, PetWalk& walk, Particles& fx, double dt,
               const core::Placed& piece, double pieceX) {
    const core::Pet& pet = f.pet;
    switch (activity.act) {
        case Act::Look:
            // A bubble rises from within 8 px of the aquarium's centre every 0.7 seconds.
            if (piece.id == "aquarium" && activity.actTimer <= 0) {
                activity.actTimer = 0.7;
                addParticle(fx, {pieceX - 8 + std::fmod(37 * s.clock(), 16.0), piece.y - 12.0, 0, -10, 1.6, 1.6,
                                 PartKind::Bubble});
            }
            if (activity.actTime > 3.5) endActivity(s, activity, walk);
            break;
        case Act::Sniff:
            // The pet sniffs with a sparkle every 0.8 seconds until 2.5 seconds, sneezes once in
            // the frame that crosses 2.6 seconds, and leaves after 3.2 seconds.
            if (activity.actTimer <= 0 && activity.actTime < 2.5) {
                activity.actTimer = 0.8;
                s.burst(PartKind::Sparkle, 1, pieceX, piece.y - 30, 12, 6);
            }
            if (activity.actTime > 2.6 && activity.actTime - dt <= 2.6) s.sfx(Sfx::Sneeze, pitch(pet), 0);
            if (activity.actTime > 3.2) endActivity(s, activity, walk);
            break;
        case Act::Tv:
            // actTime was reset on arrival and updateActivity adds dt before this runs, so only
            // the first frame here has actTime below 1.5 dt. Play is credited once, as passive
            // play.
            if (activity.actTime < 1.5 * dt) {
                creditPlay(f.pet, s, false);
                s.sfx(Sfx::Giggle, pitch(pet), 0.4);
            }
            if (activity.actTimer <= 0) {
                activity.actTimer = 1.6;
                s.burst(PartKind::Sparkle, 2, pieceX, piece.y - 20, 18, 4);
            }
            if (activity.actTime > 6) endActivity(s, activity, walk);
            break;
        // Any other act ends at once.
        default:
            endActivity(s, activity, walk);
            break;
    }
    walk.targetX = walk.petX;
    return true;
}

// One trick per visit: chosen and set up on arrival, then run until it ends.
bool trickFrame(const RoomFrame& f, RoomServices& s, const PetPlay& p, const TrickCompany& c, PlayTricks& play,
                RoomDrawing& drawing, const RoomWeather& climate, double dt) {
    Activity& activity = p.activity;
    PetWalk& walk = p.walk;
    const core::Pet& pet = f.pet;
    // No trick yet means the pet has just arrived, so one is chosen and set up.
    if (activity.trick == Trick::None) {
        const core::Placed& piece = f.game.room()[activity.actPiece];
        setUpTrick(f, s, activity, walk, p.animals, climate, chooseTrick(f, s, activity, piece), activity.actPiece);
        // The set-up may have saved; the piece list itself is unchanged.
    }
    // runTrick returning false means the trick is over.
    if (runTrick(f, s, p, c, play, drawing, dt, activity.actPiece)) {
        walk.targetX = walk.petX;
        return true;
    }
    // The trick is kept before stopTrick clears it, for the mishap test below.
    const Trick ended = activity.trick;
    stopTrick(f.game, p.animals, activity, c.partner);
    endActivity(s, activity, walk);
    // Only a baby or child can have a mishap, and only after a trick in the playground range.
    if ((pet.stage == core::Stage::Baby || pet.stage == core::Stage::Child) && playgroundTrick(ended))
        playgroundMishap(f, s, p, c.partner, ended);
    walk.targetX = walk.petX;
    return true;
}

Trick chooseTrick(const RoomFrame& f, RoomServices& s, Activity& activity, const core::Placed& piece) {
    const core::Pet& pet = f.pet;
    // A forced trick overrides everything else.
    if (activity.forcedTrick != Trick::None) return activity.forcedTrick;
    const bool hoop = findRoom(f.game, "hoop") >= 0;
    // shootNext is used up even without a hoop; the choice then falls through to the normal list.
    if (piece.id == "ball" && activity.shootNext) {
        activity.shootNext = false;
        if (hoop) return Trick::Shoot;
    }
    TrickList list;
    trickCandidates(piece.id, pet.stage, hoop, list);
    // An empty list falls back to Spin.
    if (list.n == 0) return Trick::Spin;
    // Not the same trick twice in a row with one piece, unless it is all there is.
    const auto last = activity.lastTrick.find(piece.id);
    if (last != activity.lastTrick.end()) {
        TrickList rest;
        // Each entry is copied on its own, so the weights survive. For Kick, Kick, Spin after a
        // Kick, only Spin is left.
        for (int i = 0; i < list.n; ++i)
            if (list.items[i] != last->second) rest.add(list.items[i], 1);
        if (rest.n > 0) list = rest;
    }
    const double u = s.rngUniform();
    // The modulo keeps the index in range even if u * n reaches n.
    const Trick pick = list.items[static_cast<int>(u * list.n) % list.n];
    activity.lastTrick[piece.id] = pick;
    return pick;
}

void setUpTrick(const RoomFrame& f, RoomServices& s, Activity& activity, const PetWalk& walk, const Animals& animals,
                const RoomWeather& climate, Trick chosen, size_t index) {
    core::Pet& pet = f.pet;
    const core::Placed& piece = f.game.room()[index];
    activity.trick = chosen;
    // Every field of the run is cleared so no state carries over from the previous trick.
    activity.run.time = activity.run.timer = activity.run.hop = activity.run.squash = activity.run.sink = 0;
    activity.run.phase = activity.run.depth = activity.run.find = activity.run.beat = 0;
    activity.run.pose = 1;
    activity.kicksLeft = 3;
    activity.run.fromX = walk.petX;
    // Without a crit for the piece, the target is the pet's own position.
    activity.run.toX = index < animals.crits.size() ? animals.crits[index].x : walk.petX;
    const core::DecorDef* def = core::findDecor(piece.id);
    const bool floorPiece = !def || def->mount == core::kFloor;
    // Balls and pieces not on the floor are faced by their crit position; floor pieces by their
    // placed x.
    const double refX = piece.id == "ball" || !floorPiece ? activity.run.toX : piece.x;
    activity.run.dir = refX >= walk.petX ? 1 : -1;
    const bool sandbox = piece.id == "sandbox";
    // Seats never count as play; playground pieces count as active play.
    if (!core::isSeat(piece.id)) creditPlay(f.pet, s, core::isPlayground(piece.id));
    // Play outdoors leaves the pet a little dirty, more in the rain.
    const auto sky = static_cast<core::Sky>(climate.kind);
    const bool wet = sky == core::Sky::Rain || sky == core::Sky::Thunder;
    if (sandbox || outdoor(f.game)) {
        // The sandbox adds 10 dirt even indoors; outdoors rain or thunder adds 8 and other weather
        // 3. The change is stored at once.
        core::getDirty(pet, sandbox ? 10 : wet ? 8 : 3);
        s.storeGame();
    }
}

void playgroundMishap(const RoomFrame& f, RoomServices& s, const PetPlay& p, PartnerHome& partner, Trick ended) {
    const core::Pet& pet = f.pet;
    Activity& activity = p.activity;
    PetWalk& walk = p.walk;
    // A mishapTest of "play" forces a mishap; it is cleared below, so it fires once.
    bool happens = activity.mishapTest == "play";
    // Otherwise there is an 8% chance, and only once the clock has passed mishapAt.
    if (!happens && s.clock() >= activity.mishapAt) happens = s.rngUniform() <= 0.08;
    if (!happens) return;
    activity.mishapTest.clear();
    // The next chance comes no sooner than 1200 seconds later.
    activity.mishapAt = s.clock() + 1200;
    // Sand tricks throw eight grains at the pet, which sneezes twice and shakes its head unless
    // another reaction is running. Every other playground trick ends in a Trip surprise.
    if (ended == Trick::Dig || ended == Trick::Castle || ended == Trick::Pit) {
        const double dir = walk.facingLeft ? 1 : -1;  // toward the pet
        const double x = walk.petX + (walk.facingLeft ? -6 : 6);
        // The grains start at the height of the body top for the pet's stage and look.
        const double y = 150 - gfx::tuftletBodyTop(static_cast<int>(pet.stage), pet.look.vary);
        for (int i = 0; i < 8; ++i) addParticle(p.fx, {x, y, (10 + 4 * i) * dir, 20.0 + 3 * i, 0.6, 0.6, PartKind::Sand});
        s.sfx(Sfx::Sneeze, pitch(pet), 0.3);
        s.sfx(Sfx::Sneeze, 1.05 * pitch(pet), 0.9);
        if (walk.reaction == Reaction::None) {
            walk.reaction = Reaction::HeadShake;
            walk.reactionT = 1;
        }
        logline("INFO", "mishap: sand in the face");
        return;
    }
    startSurprise(f.game, s, activity, p.animals, partner, walk, Trick::Trip, 0);
    logline("INFO", "mishap: tumbles after the playground");
}

// ---- shared steps ----

void stopTrick(const core::Game& game, Animals& animals, Activity& activity, PartnerHome& partner) {
    const auto& pieces = game.room();
    // Hobby pieces are turned back to angle 0.
    for (size_t i = 0; i < pieces.size() && i < animals.crits.size(); ++i)
        if (core::isHobby(pieces[i].id)) animals.crits[i].angle = 0;
    for (Crit& c : animals.crits) {
        // A held piece above the floor gets its vertical speed zeroed, so it falls from rest.
        if (c.z > 0 && c.held) c.vz = 0;  // let a held piece drop
        c.held = false;
        c.inTrick = false;
    }
    activity.trick = Trick::None;
    activity.run.tilt = 0;
    if (partner.onSeesaw) {
        partner.onSeesaw = false;
        partner.seesawHop = 0;
    }
    activity.run.sink = activity.run.hop = activity.run.squash = 0;
    activity.run.depth = activity.run.find = 0;
}

void creditPlay(core::Pet& pet, RoomServices& s, bool active) {
    const double before = pet.lastRoomPlay;
    // The game is stored only when playInRoom reports Done and lastRoomPlay actually changed.
    if (core::playInRoom(pet, active) == core::Outcome::Done && pet.lastRoomPlay != before) s.storeGame();
}

// Eggs and the dead use nothing. The trumpet suits every other stage, from baby on. Babies use
// nothing else. The bike needs a teen or adult, and the console a teen, adult or senior. Gym
// pieces need a teen or adult, except that seniors may use the treadmill, rower and pecdeck. Other
// hobbies need a child or older.
bool hobbyOk(core::Stage stage, const std::string& id) {
    using S = core::Stage;
    if (stage == S::Egg || stage == S::Dead) return false;
    if (id == "trumpet") return true;
    if (stage == S::Baby) return false;
    const bool grownUp = stage == S::Teen || stage == S::Adult;
    if (id == "bike") return grownUp;
    if (id == "console") return grownUp || stage == S::Senior;
    if (core::isGym(id))
        return grownUp || (stage == S::Senior && (id == "treadmill" || id == "rower" || id == "pecdeck"));
    return true;  // child and older
}

double moveTo(const RoomFrame& f, PetWalk& walk, double x, double dt, double speed) {
    const core::Game& game = f.game;
    // The limit applies only while both the shown room and the pet's room are the vault.
    if (game.here == "mine_vault" && game.here == game.petRoom && !core::vaultFree(game)) {
        // The goal may not lie in the rubble the moles have not cleared yet.
        x = std::max(x, static_cast<double>(vaultFront(game, f.now) + 8));
    }
    const double d = x - walk.petX;
    // Within 0.5 px the pet takes no step and stops walking.
    walk.walking = std::fabs(d) > 0.5;
    if (walk.walking) {
        walk.facingLeft = x < walk.petX;
        // Each step is at most speed * dt: at 24 px/s and dt 0.05 the pet moves 1.2 px.
        walk.petX += std::clamp(d, -speed * dt, speed * dt);
    }
    return walk.petX;
}

double arc(double f) {
    // Before 0 the curve is 0. From 0 to 1 it follows sin(pi f), peaking at 1 when f is 0.5. Past
    // 1 the min holds it at sin(pi), so it stays near 0.
    if (f < 0) return 0;
    return std::sin(3.14159265 * std::min(f, 1.0));
}

}  // namespace app
