// The pet in the room: its pose and expression from its state, where it
// stands, what is drawn with it, and its images in shiny floors and mirrors.
#pragma once
#include <cstddef>

#include "gfx/icons.h"

namespace core { struct Pet; }
namespace gfx { struct Canvas; struct RoomLook; struct TuftletPose; }

namespace app {

class Room;
struct Rats;
struct RoomDrawing;
struct RoomFrame;
struct RoomWeather;

// What the thought bubble asks for.
gfx::Icon needIcon(const core::Pet& pet);
// Rats run in the room, outside the forest.
bool petWary(const Rats& rats);
// Snow outdoors, or a cold room and clothes that let the cold in.
bool petCold(const RoomFrame& f, const RoomWeather& climate);
// The awake pet trembles from cold or rats.
bool petShivers(const RoomFrame& f, const Rats& rats, const RoomWeather& climate);
// The eye expression before reactions and tricks.
int petMood(const RoomFrame& f, const Room& room);
// The pose of the frame with the pet's height above and its ground line.
void petPose(const RoomFrame& f, const Room& room, double t, gfx::TuftletPose& pose, int& liftY, int& groundY);
// The pet or its egg where it stands now, with what goes with it.
void drawTuftletNow(const RoomFrame& f, Room& room, gfx::Canvas& canvas, long now);
// Floor reflection around a drawing: begin snapshots the rows above the
// floor line, end mirrors what changed; begin returns false on a dull floor.
bool reflectBegin(RoomDrawing& drawing, gfx::Canvas& canvas, int x, int hw, int gy);
void reflectEnd(const RoomDrawing& drawing, gfx::Canvas& canvas);
// The pet in the mirrors and vanities near it.
void drawMirrorImage(const RoomFrame& f, const Room& room, gfx::Canvas& canvas);
// A floor piece of the draw list with its contact shadow; a vitrine with
// what stands on its boards and its glass.
void drawPieceItem(const RoomFrame& f, Room& room, gfx::Canvas& canvas, size_t i, const gfx::RoomLook& look);

}  // namespace app
