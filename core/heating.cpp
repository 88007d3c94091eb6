// Heating and room temperature. Asked every simulated minute for the pet's
// room, so the lookups stay allocation-free.
#include "core/heating.h"

#include <initializer_list>
#include <string_view>

#include "core/game.h"
#include "core/house.h"
#include "core/weather.h"

namespace core {

namespace {

// Compares against a fixed list of string views, so no string is built per call. The mine vault
// counts as heated only while vaultFree is false, that is while game.mine is 13 or less.
bool alwaysHeated(const Game& game, std::string_view room) {
    for (std::string_view r : {"living", "bedroom", "bathroom", "kitchen", "upstairs", "attic_left",
                               "attic_right", "pony_stable", "parents_living", "parents_bedroom",
                               "parents_bathroom", "parents_kitchen"})
        if (room == r) return true;
    return room == "mine_vault" && !vaultFree(game);
}

bool isHeater(const std::string& id) {
    return id == "radiator" || id == "fireplace" || id == "stove";
}

// Looks only at the pieces of a room present in the house. An id with no entry gives false.
template <class Pred>
bool anyPieceIn(const Game& game, const std::string& room, Pred pred) {
    auto it = game.house.find(room);
    if (it == game.house.end()) return false;
    for (const Placed& p : it->second)
        if (pred(p.id)) return true;
    return false;
}

}  // namespace

bool roomHeated(const Game& game, const std::string& room) {
    return alwaysHeated(game, room) || anyPieceIn(game, room, isHeater);
}

bool roomHasFan(const Game& game, const std::string& room) {
    return anyPieceIn(game, room, [](const std::string& id) { return id == "fan"; });
}

// An outdoor room gets the outdoor temperature unchanged. Any other id, even one findRoom does not
// know, goes through indoorTemp with its own heater and fan.
double roomTemp(const Game& game, const std::string& room, int64_t now, int tz) {
    const double t = outdoorTemp(now, tz, game.seed);
    const RoomDef* r = findRoom(room);
    if (r && r->outdoor) return t;
    return indoorTemp(t, roomHeated(game, room), roomHasFan(game, room));
}

}  // namespace core
