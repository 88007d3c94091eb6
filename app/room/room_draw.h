// The layers of the room's picture that Room::draw lays down between the
// scenery and the panels: what lies on the floor, the visitor's chat, the
// door arrows and the watering can's hint.
#pragma once
#include <cstdint>

namespace gfx { struct Canvas; }

namespace app {

struct Doors;
struct Handling;
struct PetWalk;
struct Porch;
struct Visit;
struct RoomFrame;

// The pet's droppings, puddles, the animals' droppings and the footprints.
void drawFloorThings(const RoomFrame& f, const PetWalk& walk, gfx::Canvas& canvas, double t);
// The parcels that have arrived on the porch, except the one the courier holds.
void drawPorchParcels(const RoomFrame& f, const Porch& porch, gfx::Canvas& canvas, int64_t now, double t);
// The nest egg in its nest, in the room where it lies.
void drawNestEgg(const RoomFrame& f, gfx::Canvas& canvas, double t);
// The speech bubbles the pet and its visitor take turns with.
void drawChat(const RoomFrame& f, const PetWalk& walk, const Visit& visit, gfx::Canvas& canvas);
// The arrows to the rooms beside; the side of the one clicked, whose door the
// room then walks through, or 0.
int drawDoorArrows(const RoomFrame& f, const Doors& doors, const Handling& hand, int viewW, gfx::Canvas& canvas);
// The watering can's fill and the can at the pointer.
void drawCanHint(const RoomFrame& f, gfx::Canvas& canvas);

}  // namespace app
