// The pet in the room: its pose and expression from its state, where it
// stands, what is drawn with it, and its images in shiny floors and mirrors.
#pragma once
#include <cstddef>

#include "gfx/icons.h"

namespace core { struct Pet; }
namespace gfx { struct Canvas; struct RoomLook; struct TuftletPose; }

namespace app {

struct Activity;
struct Animals;
struct CareBar;
struct Forest;
struct GardenLife;
struct Handling;
struct PetSigns;
struct PetWalk;
struct PlayTricks;
struct Rats;
struct RoomDrawing;
struct RoomFrame;
class RoomServices;
struct RoomWeather;
struct SowingPanel;

// What the thought bubble asks for.
gfx::Icon needIcon(const core::Pet& pet);
// Rats run in the room, outside the forest.
bool petWary(const Rats& rats);
// Snow outdoors, or a cold room and clothes that let the cold in.
bool petCold(const RoomFrame& f, const RoomWeather& climate);
// The awake pet trembles from cold or rats.
bool petShivers(const RoomFrame& f, const Rats& rats, const RoomWeather& climate);
// The eye expression before reactions and tricks.
int petMood(const RoomFrame& f, const PetWalk& walk);
// The pose of the frame with the pet's height above and its ground line:
// its walk and activity, the cold and rats, a felling it swings along with
// and a hand holding it.
void petPose(const RoomFrame& f, RoomServices& s, const PetWalk& walk, const Activity& activity,
             const RoomWeather& climate, const Rats& rats, const Forest& forest, const Handling& hand, double t,
             gfx::TuftletPose& pose, int& liftY, int& groundY);
// The pet or its egg where it stands now, with what goes with it: the find of
// a trick, the food it was fed and its thought bubble.
void drawTuftletNow(const RoomFrame& f, RoomServices& s, const PetWalk& walk, const Activity& activity,
                    const RoomWeather& climate, const Rats& rats, const Forest& forest, const Handling& hand,
                    const PetSigns& signs, const CareBar& care, RoomDrawing& drawing, const PlayTricks& play, gfx::Canvas& canvas,
                    long now);
// Floor reflection around a drawing: begin snapshots the rows above the
// floor line, end mirrors what changed; begin returns false on a dull floor.
bool reflectBegin(RoomDrawing& drawing, gfx::Canvas& canvas, int x, int hw, int gy);
void reflectEnd(const RoomDrawing& drawing, gfx::Canvas& canvas);
// The pet in the mirrors and vanities near it.
void drawMirrorImage(const RoomFrame& f, const PetWalk& walk, gfx::Canvas& canvas);
// A floor piece of the draw list with its contact shadow; a vitrine with
// what stands on its boards (but the piece carried off) and its glass. The
// pieces are drawn as drawPlaced draws them, with its parts.
void drawPieceItem(const RoomFrame& f, RoomDrawing& drawing, const Animals& animals, const Handling& hand,
                   const CareBar& care, const SowingPanel& sowing, const GardenLife& garden, const Forest& forest,
                   gfx::Canvas& canvas, size_t i, const gfx::RoomLook& look);

}  // namespace app
