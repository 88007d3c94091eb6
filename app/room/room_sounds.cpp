// The sound a tapped piece makes when its tap has none of its own: picked by
// the piece's material, first matching row wins.
#include "app/room/room_sounds.h"

#include <cmath>

#include <initializer_list>
#include <string_view>

#include "app/app.h"
#include "app/room/room_activity.h"
#include "app/room/room_frame.h"
#include "app/room/room_furniture.h"
#include "app/room/room_lookups.h"
#include "app/room/room_particles.h"
#include "app/room/room_services.h"
#include "app/room/room_signs.h"
#include "app/room/room_walk.h"
#include "app/ui.h"
#include "core/decor.h"
#include "core/game.h"
#include "core/house.h"
#include "core/pet.h"
#include "gfx/pet.h"
#include "i18n/i18n.h"
#include "sound/sound.h"

namespace app {

namespace {

using sound::Sfx;

bool oneOf(std::string_view id, std::initializer_list<std::string_view> ids) {
    for (std::string_view s : ids)
        if (id == s) return true;
    return false;
}

// Named plants, plus any id with a bush_ or tree_ prefix.
bool isPlant(std::string_view id) {
    return oneOf(id, {"plant", "tree", "flowers", "sunflowers", "tulips", "lavender", "rosebush", "flowerpot",
                      "daisies", "hangingbasket"}) ||
           id.starts_with("bush_") || id.starts_with("tree_");
}

struct Answer {
    Sfx effect;
    double factor;
};

// The row's effect and pitch factor; the cuckoo clock is played by the caller.
Answer materialOf(std::string_view id) {
    // Rows are tried in order and the first match wins, so a named id such as table (a knock at
    // 1.3) never reaches the isTable row below. Anything unmatched clicks at 0.9.
    if (id == "clock") return {Sfx::TickTock, 1};
    if (oneOf(id, {"picture", "poster", "rainbow", "stocking"})) return {Sfx::PaperRustle, 1};
    if (id == "bookshelf") return {Sfx::PageFlip, 1};
    if (oneOf(id, {"table", "toybox", "blocks"})) return {Sfx::WoodKnock, 1.3};
    if (oneOf(id, {"shelf", "counter", "fence", "raised_bed", "scarecrow", "trough", "rat_trap", "easel",
                   "pantry_shelf"}))
        return {Sfx::WoodKnock, 1};
    if (oneOf(id, {"armchair", "bed", "bed_double", "trampoline"})) return {Sfx::Boing, 1};
    if (oneOf(id, {"beanbag", "sandbox", "ballpit"})) return {Sfx::Scrunch, 1};
    if (id == "plush") return {Sfx::Squeak, 1.4};
    if (oneOf(id, {"vase", "globe", "snowglobe", "telescope", "lavalamp", "fishbowl", "hourglass", "crystal"}))
        return {Sfx::GlassTing, 1};
    if (oneOf(id, {"windchime", "golden_tree", "disco_ball"})) return {Sfx::Chime, 1};
    if (oneOf(id, {"dreamcatcher", "kite", "cactus"})) return {Sfx::Rustle, 1};
    if (oneOf(id, {"trophy", "golden_statue", "xmas_star"})) return {Sfx::Chime, 1};
    if (id == "vanity") return {Sfx::GlassTing, 1.2};
    if (id == "vitrine") return {Sfx::GlassTing, 0.9};
    // Catches the tables and seats not named in the rows above.
    if (core::isTable(id) || core::isSeat(id)) return {Sfx::WoodKnock, 1.1};
    if (id == "dollhouse") return {Sfx::DoorCreak, 1.5};
    if (id == "doll") return {Sfx::Squeak, 1.3};
    if (id == "radiator") return {Sfx::Hiss, 1};
    if (id == "fireplace") return {Sfx::Crackle, 1};
    if (oneOf(id, {"fan", "slide"})) return {Sfx::Whoosh, 1};
    if (oneOf(id, {"fountain", "birdbath", "well", "sink"})) return {Sfx::Drip, 1};
    if (oneOf(id, {"fairylights", "moonlamp", "floorlamp", "paperlamp", "chandelier", "arclamp", "pendantlamp"}))
        return {Sfx::LightSwitch, 1};
    if (oneOf(id, {"swing", "seesaw", "rockinghorse"})) return {Sfx::Creak, 1};
    if (oneOf(id, {"xmas_tree", "bauble_garland", "snowman", "gingerbread"})) return {Sfx::SleighBells, 1};
    if (isPlant(id)) return {Sfx::Rustle, 1};
    if (oneOf(id, {"kettlebell", "benchpress", "pecdeck", "bike", "pullupbar", "treadmill", "rower"}))
        return {Sfx::Clank, 1};
    return {Sfx::Click, 0.9};
}

}  // namespace

// Every sound's pitch is scaled by tapPitch of the clock. For example, a table gives one WoodKnock
// at 1.3·p with no delay.
std::vector<ObjectSound> objectSounds(const std::string& id, double roomClock) {
    // A pitch that moves from tap to tap, so repeated taps do not sound alike.
    const double p = tapPitch(roomClock);
    // The cuckoo clock answers with three sounds: the tick at the moving pitch, then two tweets at
    // fixed pitches, 0.25 s and 0.5 s later.
    if (id == "cuckoo_clock") return {{Sfx::TickTock, p, 0}, {Sfx::Tweet, 0.8, 0.25}, {Sfx::Tweet, 0.66, 0.5}};
    const Answer a = materialOf(id);
    return {{a.effect, a.factor * p, 0}};
}

void objectSound(RoomServices& s, const std::string& id) {
    // Goes through playSfx, so the tests' echo hears each sound.
    for (const ObjectSound& o : objectSounds(id, s.clock()))
        s.playSfx(static_cast<int>(o.effect), o.pitch, o.delay);
}

void petVoices(const RoomFrame& f, RoomServices& s, PetSigns& signs, const PetWalk& walk, double dt) {
    const core::Pet& pet = f.pet;
    if (pet.stage == core::Stage::Egg) {
        // Hatching progress is (now − laid)/120. Levels start at 0.5, 0.75 and 0.9; for example,
        // 96 gives 0.8, which is level 2.
        const double p = static_cast<double>(f.now - pet.laid) / 120.0;
        const int level = p >= 0.9 ? 3 : p >= 0.75 ? 2 : p >= 0.5 ? 1 : 0;
        // The first frame only records the level, so a room opened on a cracked egg stays silent.
        // Each later rise cracks once, at a higher pitch for a higher level.
        if (signs.crackLevel < 0) signs.crackLevel = level;
        else if (level > signs.crackLevel) {
            signs.crackLevel = level;
            s.sfx(Sfx::Crack, 1 + 0.1 * level);
        }
        // True in the one frame that crosses each 3 s mark of the room clock.
        if (std::fmod(f.t, 3.0) < dt) s.sfx(Sfx::Knock, 1);
        return;
    }
    if (pet.stage == core::Stage::Dead) return;
    const double pt = pitch(pet);
    // seenPoops starts at −1, so poops that were already there when the room opened make no bump.
    if (signs.seenPoops >= 0 && pet.poops > signs.seenPoops) s.sfx(Sfx::Bump, 1);
    signs.seenPoops = pet.poops;
    // Lying covers a sleeper whose bed is in another room, or one already in bed. Becoming lying
    // yawns once.
    const bool lying = pet.asleep && (basketRoom(f.game) != f.game.here || inBed(f.game, walk));
    if (lying && !signs.lyingLast) s.sfx(Sfx::Yawn, pt);
    signs.lyingLast = lying;
    if (signs.retchAt > 0 && signs.retchAt <= f.t) {
        // Cleared to −1 so that a scheduled retch sounds only once.
        signs.retchAt = -1;
        s.sfx(Sfx::Retch, pt);
    }
    if (!pet.asleep && walk.reaction == Reaction::None) {
        signs.voiceT -= dt;
        if (signs.voiceT <= 0) {
            // The next idle voice comes 7 to 16 s later, and r also comes from the clock. A
            // sleeper still on its way to bed neither talks nor snores.
            signs.voiceT = std::fmod(37 * f.t, 9.0) + 7;
            idleVoice(f, s, std::fmod(13.7 * f.t, 1.0));
        }
    } else if (pet.asleep && lying) {
        signs.snoreT -= dt;
        if (signs.snoreT <= 0) {
            signs.snoreT = 3.6;
            s.sfx(Sfx::Snore, pt);
        }
    }
}

void idleVoice(const RoomFrame& f, RoomServices& s, double r) {
    const core::Pet& pet = f.pet;
    const double pt = pitch(pet);
    // The first match wins: sickness, then any of satiety, fun or love below 25, then hygiene,
    // then the trait, then r (below 0.45 babble, below 0.75 giggle, else squeak). A content pet
    // with r 0.5 giggles.
    if (pet.sick) s.sfx(r < 0.6 ? Sfx::Cough : Sfx::Sneeze, pt);
    else if (pet.satiety < 25 || pet.fun < 25 || pet.love < 25) s.sfx(Sfx::Whine, pt);
    else if (pet.hygiene < 25) s.sfx(Sfx::Grumble, pt);
    else if (pet.trait == core::Trait::Sleepy && r < 0.4) s.sfx(Sfx::Yawn, pt);
    else if (pet.trait == core::Trait::Hungry && r < 0.3) s.sfx(Sfx::Grumble, 0.8 * pt);
    else s.sfx(r < 0.45 ? Sfx::Babble : r < 0.75 ? Sfx::Giggle : Sfx::Squeak, pt);
}

void idleChirp(const RoomFrame& f, RoomServices& s, PetWalk& walk, const Activity& activity, double dt) {
    const core::Game& game = f.game;
    const core::Pet& pet = f.pet;
    // Acts only in the pet's own room, for a hatched, awake, idle pet that needs nothing. It then
    // hops for 0.8 s and squeaks once per 9 s window.
    if (game.here != game.petRoom || !core::hatchedAlive(pet) || pet.asleep || walk.reaction != Reaction::None || activity.act != Act::None ||
        core::needsAttention(pet))
        return;
    if (std::fmod(f.t, 9.0) < dt) {
        walk.reaction = Reaction::Hop;
        walk.reactionT = 0.8;
        s.sfx(Sfx::Squeak, pitch(pet));
    }
}

void cryingTears(const RoomFrame& f, RoomServices& s, PetSigns& signs, const PetWalk& walk, Particles& fx, double dt) {
    const core::Pet& pet = f.pet;
    if (pet.asleep || !pet.crying) {
        // Zeroing the timer makes the next bout of crying start with a cry at once.
        signs.cryT = 0;
        return;
    }
    signs.cryT -= dt;
    if (std::fmod(f.t, 0.35) < dt) {
        int w = 0, h = 0;
        gfx::tuftletSize(static_cast<int>(pet.stage), &w, &h, pet.look.vary);
        // Drops one tear every 0.35 s, left and right in turn. Each sits a quarter of the pet's
        // width to the side and 0.55 of its height above y 146, raised with any jump.
        const double side = std::fmod(f.t, 0.7) < 0.35 ? -1 : 1;
        addParticle(fx, {walk.petX + 0.25 * w * side, 146 - 0.55 * h - walk.jumpY, 18 * side, -14, 0.9, 0.9, PartKind::Drop});
    }
    if (signs.cryT <= 0) {
        // The cry sound repeats every 3.2 s.
        signs.cryT = 3.2;
        s.sfx(Sfx::Cry, pitch(pet));
    }
}

}  // namespace app
