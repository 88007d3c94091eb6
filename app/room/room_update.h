// The room's per-frame driver, one function per step of Room::update, with
// the steps of the pet's signs (room_signs.h) it runs; and the one road every
// room change takes, since a change of room touches every part.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/room/room_potty.h"
#include "app/room/room_signs.h"

namespace core { struct Game; struct Pet; }

namespace app {

class App;
class Room;
class RoomServices;
struct Crossing;
struct RoomFrame;
struct PetWalk;
struct Particles;
struct Activity;
struct Animals;
struct Handling;
struct Doors;
struct CareBar;
struct SowingPanel;
struct Forest;
struct Lift;
struct RoomWeather;
struct PlayTricks;
struct RoomDrawing;
struct Visit;
struct PartnerHome;
enum class Trick : int;

// ---- changing rooms (room_update.cpp) ----
void enterRoom(const RoomFrame& f, Room& room, int side);  // through the door on a side
// The one road every room change takes; side is the door walked through, 0 none.
void goTo(const RoomFrame& f, Room& room, const std::string& id, int side);
void clearTransients(const core::Game& game, Room& room);
// A grabbed pet or carried piece that reached a door goes through it.
void crossDoor(const RoomFrame& f, RoomServices& s, Room& room, const Crossing& crossing);  // ends what belongs to the room left

// ---- the room's per-frame driver (room_update.cpp) ----

}  // namespace app
