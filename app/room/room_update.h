// The one road every room change takes, since a change of room touches every
// part. Room::update, the ordered list of the frame's steps, lives beside it
// in room_update.cpp.
#pragma once
#include <string>

namespace core { struct Game; }

namespace app {

class Room;
class RoomServices;
struct Crossing;
struct RoomFrame;

// ---- changing rooms (room_update.cpp) ----
void enterRoom(const RoomFrame& f, RoomServices& s, Room& room, int side);  // through the door on a side
// The one road every room change takes; side is the door walked through, 0 none.
void goTo(const RoomFrame& f, RoomServices& s, Room& room, const std::string& id, int side);
void clearTransients(const core::Game& game, Room& room);
// A grabbed pet or carried piece that reached a door goes through it.
void crossDoor(const RoomFrame& f, RoomServices& s, Room& room, const Crossing& crossing);  // ends what belongs to the room left

}  // namespace app
