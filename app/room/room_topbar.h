// The room's top bar: the pet's name and age, the coins, the warmth and the
// buttons. It keeps no record of its own: the coin count it rolls is the
// care bar's, and its buttons switch edit mode and put the can away.
#pragma once

namespace gfx { struct Canvas; }

namespace app {

struct CareBar;
struct Handling;
struct RoomFrame;
class RoomServices;
struct RoomWeather;
struct WateringCan;

// The top bar over the room at game time now (room_topbar.cpp).
void drawTopBar(const RoomFrame& f, RoomServices& s, CareBar& care, Handling& hand, WateringCan& can,
                const RoomWeather& climate, gfx::Canvas& canvas, long now);

}  // namespace app
