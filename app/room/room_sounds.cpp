// The sound a tapped piece makes when its tap has none of its own: picked by
// the piece's material, first matching row wins.
#include "app/room/room_sounds.h"

#include <initializer_list>
#include <string_view>

#include "app/room/room_furniture.h"
#include "app/room/room_services.h"
#include "core/decor.h"
#include "sound/sound.h"

namespace app {

namespace {

using sound::Sfx;

bool oneOf(std::string_view id, std::initializer_list<std::string_view> ids) {
    for (std::string_view s : ids)
        if (id == s) return true;
    return false;
}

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

std::vector<ObjectSound> objectSounds(const std::string& id, double roomClock) {
    // A pitch that moves from tap to tap, so repeated taps do not sound alike.
    const double p = tapPitch(roomClock);
    if (id == "cuckoo_clock") return {{Sfx::TickTock, p, 0}, {Sfx::Tweet, 0.8, 0.25}, {Sfx::Tweet, 0.66, 0.5}};
    const Answer a = materialOf(id);
    return {{a.effect, a.factor * p, 0}};
}

void objectSound(RoomServices& s, const std::string& id) {
    for (const ObjectSound& o : objectSounds(id, s.clock()))
        RoomServices::playSfx(static_cast<int>(o.effect), o.pitch, o.delay);
}

}  // namespace app
