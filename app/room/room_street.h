// The rooms with a view that are not garden: the porch and the houses across
// the road, the street with the shop and its two traders, the parents'
// porch, the balcony and the pony stable.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace gfx { struct Canvas; struct SkyLook; }

namespace app {

struct Animals;
struct PetWalk;
struct Porch;
struct RoomFrame;

// The houses across the road, seen from the porch.
void drawPorchView(gfx::Canvas& canvas, const gfx::SkyLook& look, double t);
// The porch itself in front of its view: railing, floor, house wall, roof
// edge. It sets the visible range itself, so it may be called alone.
void drawPorchFront(gfx::Canvas& canvas);
void drawStreet(gfx::Canvas& canvas, const gfx::SkyLook& look, double t);
void drawParentsPorch(gfx::Canvas& canvas, const gfx::SkyLook& look, double t);
void drawBalcony(gfx::Canvas& canvas, const gfx::SkyLook& look, double t);
void drawPonyStable(gfx::Canvas& canvas, const gfx::SkyLook& look, double t);

// Whether the houses across the road are in their night at the look's hour.
bool porchNight(const gfx::SkyLook& look);
// Whether window serial v across the porch's road is lit now (hour h).
bool porchWindowLit(int v, int daySec, double h, bool night, int weather);

// The street's traders. t is the application clock; bounce the seconds
// left of the tap's hop; goods up to six item ids; petX where the pet is.
void drawTurtleStand(gfx::Canvas& canvas, double t, double bounce);
void drawOctopus(gfx::Canvas& canvas, double t, const std::vector<std::string>& goods, double bounce, double petX);

// What passes behind the porch front and stands in the street, drawn right
// after the scenery: the traffic with the second porch front, the traders.
// now is the game time the traders' goods are picked for.
void drawPassingAndStalls(const RoomFrame& f, const Porch& porch, const PetWalk& walk, const Animals& animals,
                          gfx::Canvas& canvas, int64_t now, double t);

}  // namespace app
