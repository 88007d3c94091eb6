// TEMPORARY: the old whole-room forms of functions that now take their
// parts, for the calls not yet handed the parts. Goes once no one calls them.
#pragma once
#include <cstddef>

#include "app/room/room_activity.h"

namespace core { struct Pet; }

namespace app {

class Room;

void startActivity(Room& room, Act act, size_t index);
void ringBell(Room& room, double delay);
bool mishapKick(Room& room, const core::Pet& pet, size_t ball, int dir, bool anyStage);
int doorAt(const Room& room, int x, int y, bool tall);
bool inBed(const Room& room, const core::Pet& pet);
void startSurprise(Room& room, Trick trick, size_t index);
struct RoomFrame;
void enterRoom(const RoomFrame& f, Room& room, int side);  // defined with the room's update

}  // namespace app
