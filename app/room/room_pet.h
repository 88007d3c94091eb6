// The pet in the room: its pose and expression from its state, where it
// stands, what is drawn with it, and its images in shiny floors and mirrors.
#pragma once
#include <cstddef>

#include "gfx/icons.h"
#include "gfx/pet.h"

namespace core { struct Game; struct Pet; }
namespace gfx { struct Canvas; struct RoomLook; }

namespace app {

struct Activity;
struct Animals;
struct CareBar;
struct Forest;
struct GrowingView;
struct Handling;
struct PetSigns;
struct PetWalk;
struct PlayTricks;
struct Rats;
struct RoomDrawing;
class Room;
struct RoomFrame;
struct RoomWeather;

// What the thought bubble asks for.
gfx::Icon needIcon(const core::Pet& pet);
// Rats run in the room, outside the forest.
bool petWary(const core::Game& game, const Rats& rats);
// Snow outdoors, or a cold room and clothes that let the cold in.
bool petCold(const RoomFrame& f, const RoomWeather& climate);
// The awake pet trembles from cold or rats.
bool petShivers(const RoomFrame& f, const Rats& rats, const RoomWeather& climate);
// The eye expression before reactions and tricks.
int petMood(const RoomFrame& f, const PetWalk& walk);

// The pet's pose of the frame with its height above its ground line.
struct PetPose {
    gfx::TuftletPose body;
    int liftY = 0;
    int groundY = 146;
};
// The pose at clock t: its walk and activity, the cold and rats, a felling it
// swings along with and a hand holding it.
PetPose petPose(const RoomFrame& f, const PetWalk& walk, const Activity& activity, const RoomWeather& climate,
                const Rats& rats, const Forest& forest, const Handling& hand, double t);
// Where the pet stands across the room, a pixel over while it shivers.
int petStandX(const RoomFrame& f, const PetWalk& walk, const Rats& rats, const RoomWeather& climate);
// The egg at x, wobbling, cracking toward hatching by game time now.
void drawEggNow(const RoomFrame& f, const PetSigns& signs, gfx::Canvas& canvas, int x, long now);
// The pet's body at x in its pose: on a bench, turned by a trick, or upright,
// with the gym piece it holds.
void drawPetBody(const RoomFrame& f, const PetWalk& walk, const Activity& activity, RoomDrawing& drawing,
                 const PlayTricks& play, gfx::Canvas& canvas, const PetPose& pose, int x);
// What goes with the pet: the find of a trick, the food it was fed and its
// thought bubble.
void drawWithPet(const RoomFrame& f, const PetWalk& walk, const Activity& activity, const CareBar& care,
                 gfx::Canvas& canvas, const PetPose& pose, int x);
// The pet or its egg where it stands now in the room, with what goes with it:
// the steps above in order.
void drawTuftletNow(const RoomFrame& f, Room& room, gfx::Canvas& canvas);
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
                   const GrowingView& growing, gfx::Canvas& canvas, size_t i, const gfx::RoomLook& look);

}  // namespace app
