// The house frame: the room catalogue, levels, lift stops and the piece
// record that stands in every room.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core {

struct Game;

// One piece standing in a room. The generic fields mean different things for
// different kinds of piece; a fresh piece has all of them zero or empty.
struct Placed {
    std::string id;
    int x = 0;
    int y = 0;
    bool flip = false;
    int state = 0;
    std::string text;
    double progress = 0.0;
    double goal = 0.0;
    int64_t time1 = 0;
    int64_t time2 = 0;
    double random = 0.0;
    std::string name;
    int level = 0;
    bool operator==(const Placed&) const = default;
};

struct RoomDef {
    const char* id;
    bool outdoor;
    int level;  // -2 mine, -1 cellar and barns, 0 ground, 1 upper floor, 5 pony stable
};

struct LiftStop {
    int level = 0;
    std::string room;
    int x = 0;
};

const RoomDef* roomTable(int* count);
const RoomDef* findRoom(std::string_view id);
int roomLevel(std::string_view id);
bool isTerrace(std::string_view id);
bool isParentsRoom(std::string_view id);
// Pieces may be placed there: never in the street, in the mine vault only
// once it is dug free; unknown ids may be furnished.
bool canFurnish(const Game& game, std::string_view room);
// A piece that joins the floors: the elevator and both stairs.
bool isLiftPiece(const std::string& id);
// One stop per level (the first room of that level in table order holding a
// lift or stairs piece), highest level first.
std::vector<LiftStop> liftStops(const Game& game);

// The moles have dug the mine vault free (more than 13 dig days).
bool vaultFree(const Game& game);

}  // namespace core
