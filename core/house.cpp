// The house frame: the room catalogue, questions asked of a room id, and the
// stops of the lift.
#include "core/house.h"
#include "core/idindex.h"

#include <algorithm>
#include <iterator>

#include "core/game.h"

namespace core {

namespace {

// Within one level the rows run from left to right: the Room finds the
// neighbour behind a door by this order, and the lift takes the first room.
constexpr RoomDef kRooms[] = {
    {"forest_deep", true, 0},
    {"forest", true, 0},
    {"orchard", true, 0},
    {"berry_garden", true, 0},
    {"acre", true, 0},
    {"field", true, 0},
    {"garden", true, 0},
    {"kitchen", false, 0},
    {"living", false, 0},
    {"bathroom", false, 0},
    {"bedroom", false, 0},
    {"playroom", false, 0},
    {"porch", true, 0},
    {"cellar_workshop", false, -1},
    {"barn_hens", false, -1},
    {"barn_cows", false, -1},
    {"barn_pigs", false, -1},
    {"cellar_store", false, -1},
    {"cellar_hobby", false, -1},
    {"cellar_laundry", false, -1},
    {"cellar_party", false, -1},
    {"barn_rabbits", false, -1},
    {"barn_goats", false, -1},
    {"street", true, 0},
    {"parents_porch", true, 0},
    {"parents_living", false, 0},
    {"parents_bedroom", false, 0},
    {"parents_bathroom", false, 0},
    {"parents_kitchen", false, 0},
    {"parents_garden", true, 0},
    {"parents_field", true, 0},
    {"attic_left", false, 1},
    {"upstairs", false, 1},
    {"attic_right", false, 1},
    {"balcony", true, 1},
    {"mine_vault", false, -2},
    {"mine_tunnel", false, -2},
    {"pony_stable", false, 5},
};
// Guards the row count, so adding or removing a room must also change this number.
static_assert(std::size(kRooms) == 38);

// A linear scan, which stays small because liftStops holds at most one stop per level.
bool hasStopOnLevel(const std::vector<LiftStop>& stops, int level) {
    return std::any_of(stops.begin(), stops.end(),
                       [level](const LiftStop& s) { return s.level == level; });
}

// The first lift piece in the room's order sets the stop's x.
const Placed* firstLiftPiece(const std::vector<Placed>& pieces) {
    for (const Placed& p : pieces)
        if (isLiftPiece(p.id)) return &p;
    return nullptr;
}

}  // namespace

bool isLiftPiece(const std::string& id) {
    return id == "elevator" || id == "stairs" || id == "stairs_up";
}

const RoomDef* roomTable(int* count) {
    if (count) *count = static_cast<int>(std::size(kRooms));
    return kRooms;
}

// The index is built once, on the first call, from kRooms. Unknown ids give nullptr.
const RoomDef* findRoom(std::string_view id) {
    static const IdIndex<RoomDef> index(kRooms, [](const RoomDef& r) { return r.id; });
    return index.find(id);
}

// Unknown ids count as level 0.
int roomLevel(std::string_view id) {
    const RoomDef* r = findRoom(id);
    return r ? r->level : 0;
}

bool isTerrace(std::string_view id) {
    return id == "porch" || id == "balcony" || id == "parents_porch";
}

bool isParentsRoom(std::string_view id) {
    return id.starts_with("parents_");
}

bool vaultFree(const Game& game) {
    return game.mine > 13;
}

// The street can never be furnished, and the mine vault only once it is dug free. Any other id
// passes, even one outside the catalogue.
bool canFurnish(const Game& game, std::string_view room) {
    if (room == "street") return false;
    if (room == "mine_vault") return vaultFree(game);
    return true;
}

// Walks kRooms in table order and keeps, for each level, the first room that is in the house and
// holds a lift piece; rooms without one are passed over. With the default furnishing, level 0 gets
// bathroom because kitchen and living have none, and level 1 gets upstairs rather than attic_left.
std::vector<LiftStop> liftStops(const Game& game) {
    std::vector<LiftStop> stops;
    for (const RoomDef& r : kRooms) {
        auto it = game.house.find(r.id);
        if (it == game.house.end() || hasStopOnLevel(stops, r.level)) continue;
        if (const Placed* p = firstLiftPiece(it->second))
            stops.push_back({r.level, r.id, p->x});
    }
    // Sorts the highest level first. With the default furnishing that gives pony_stable at 5 only
    // if a lift piece is placed there, then upstairs at 1, bathroom at 0, cellar_store at -1 and
    // mine_tunnel at -2.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const LiftStop& a, const LiftStop& b) { return a.level > b.level; });
    return stops;
}

}  // namespace core
