// Default furnishing: a fixed set of starting pieces per room.
#include "core/furnish.h"

#include <initializer_list>

namespace core {

namespace {

// One starting piece as the tables below write it: an id and a place. Every other field of the
// resulting Placed keeps whatever Placed itself starts with.
struct Start {
    const char* id;
    int x;
    int y;
};

// Builds one Placed per entry, in list order, so a piece's index in the result is its position in
// the braces. defaultRoomFor relies on this when it flips out[1].
std::vector<Placed> pieces(std::initializer_list<Start> list) {
    std::vector<Placed> out;
    out.reserve(list.size());
    for (const Start& s : list) {
        Placed p;
        p.id = s.id;
        p.x = s.x;
        p.y = s.y;
        out.push_back(std::move(p));
    }
    return out;
}

// One tree spot per forest spot; the first holds a grown tree, the third a
// young one at a third of its growing time.
std::vector<Placed> forest(const char* grownTree, int grownMinutes, const char* youngTree, int youngMinutes) {
    std::vector<Placed> out;
    for (const Spot& s : kForestSpots) {
        Placed p;
        p.id = "tree_spot";
        p.x = s.x;
        p.y = s.y;
        out.push_back(std::move(p));
    }
    // kForestSpots has eight entries, so indices 0 and 2 always exist. The other six spots stay as
    // bare tree spots.
    out[0].text = grownTree;
    out[0].goal = grownMinutes;
    out[0].progress = grownMinutes;
    out[2].text = youngTree;
    out[2].goal = youngMinutes;
    // The division is done on ints before the store: 960 / 3 gives 320 for the spruce, and 1200 /
    // 3 gives 400 for the maple.
    out[2].progress = youngMinutes / 3;
    return out;
}

// An id findRoom does not know gives false, so such a parents_ room falls through to the window
// furnishing below.
bool outdoorParentsRoom(std::string_view room) {
    const RoomDef* r = findRoom(room);
    return r && r->outdoor;
}

}  // namespace

std::vector<Placed> defaultRoom() {
    return pieces({{"window", 55, 22}, {"clock", 205, 31}, {"shelf", 208, 52}, {"basket", 52, 151}});
}

// The tests run from top to bottom and the first match wins. Exact ids must therefore stay above
// any prefix test that would also catch them, as barn_hens stays above barn_ and cellar_store
// above cellar_.
std::vector<Placed> defaultRoomFor(std::string_view room) {
    if (room == "living") return defaultRoom();
    if (room == "pony_stable") {
        std::vector<Placed> out = pieces({{"pony_blonde", 120, 146}, {"pony_black", 215, 146}});
        // The second piece, the black pony, is mirrored to face the other one.
        out[1].flip = true;
        return out;
    }
    if (room == "garden")
        return pieces({{"garden_bed", 96, 146}, {"garden_bed", 196, 146}, {"tree", 282, 134},
                       {"flowers", 30, 150}, {"bush_raspberry", 146, 146}, {"well", 238, 146}});
    if (room == "orchard") return pieces({{"tree_apple", 96, 140}, {"flowers", 220, 150}});
    if (room == "forest") return forest("birch", 720, "spruce", 960);
    if (room == "forest_deep") return forest("oak", 1440, "maple", 1200);
    if (room == "berry_garden") return pieces({{"bush_gooseberry", 120, 146}});
    if (room == "acre") return pieces({{"garden_bed", 94, 146}, {"garden_bed", 154, 146}, {"garden_bed", 214, 146}});
    if (room == "field")
        return pieces({{"garden_bed", 34, 146}, {"garden_bed", 94, 146}, {"garden_bed", 154, 146},
                       {"garden_bed", 214, 146}, {"garden_bed", 274, 146}, {"sunflowers", 300, 128}});
    if (room == "kitchen")
        return pieces({{"window", 55, 22}, {"sink", 110, 138}, {"stove", 160, 138}, {"counter", 200, 138},
                       {"fridge", 262, 136}});
    if (room == "porch") return pieces({{"flowers", 290, 150}});
    if (room == "street") return {};
    if (room.starts_with("parents_")) {
        // With the catalogue's rows this empties parents_porch, parents_garden and parents_field.
        // parents_bathroom gets one window, and the other parents rooms get two.
        if (outdoorParentsRoom(room)) return {};
        if (room == "parents_bathroom") return pieces({{"window", 265, 22}});
        return pieces({{"window", 190, 22}, {"window", 266, 22}});
    }
    if (room == "cellar_store") return pieces({{"elevator", 286, 126}});
    if (room == "mine_tunnel")
        return pieces({{"elevator", 160, 126}, {"mine_lamp", 64, 14}, {"mine_lamp", 256, 14}, {"vent_fan", 230, 30}});
    if (room == "mine_vault") return pieces({{"mine_lamp", 120, 14}, {"vent_fan", 60, 20}});
    if (room == "upstairs") return pieces({{"window", 55, 22}, {"elevator", 286, 126}});
    if (room == "attic_left") return pieces({{"window", 185, 22}});
    if (room == "attic_right") return pieces({{"window", 134, 22}});
    if (room == "balcony") return {};
    if (room == "barn_hens")
        return pieces({{"chicken", 120, 146}, {"chicken", 180, 148}, {"rooster", 240, 146}, {"barn_lantern", 160, 14}});
    if (room.starts_with("barn_")) return pieces({{"barn_lantern", 160, 14}});
    // This leaves cellar_workshop, cellar_hobby, cellar_laundry and cellar_party empty.
    if (room.starts_with("cellar_")) return {};
    if (room == "bathroom")
        return pieces({{"window", 55, 22}, {"bathtub", 110, 146}, {"shower", 186, 144}, {"toilet", 240, 146},
                       {"mirror", 240, 40}, {"elevator", 286, 126}});
    // Any id not matched above gets a single window. That covers bedroom and playroom as well as
    // ids outside the room catalogue.
    return pieces({{"window", 55, 22}});
}

}  // namespace core
