// Taps in the barns that are not on an animal: picking up what the animals
// laid on the floor, and filling or upgrading a trough.
#pragma once

namespace app {

struct RoomFrame;
class RoomServices;
struct Particles;
struct Animals;

// A tap on an egg, milk or wool lying on the floor; true when one was there.
bool clickDrop(const RoomFrame& f, RoomServices& s, Particles& fx);
// A tap on a trough fills it from the item inventory; when nothing can go in,
// it arms an upgrade that a second tap within 3 s buys.
bool tapTrough(const RoomFrame& f, RoomServices& s, Animals& animals);

}  // namespace app
