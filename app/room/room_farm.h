// A tap on a farm animal: a ready product is collected from every animal of
// its kind that has the same product ready, any other tap feeds the animal by
// hand from the item inventory.
#pragma once
#include <cstddef>

namespace app {

struct RoomFrame;
class RoomServices;
struct Animals;
struct Particles;

// A tap on farm animal i of the room shown: collect or feed by hand.
void farmClick(const RoomFrame& f, RoomServices& s, const Animals& animals, Particles& fx, size_t i);
// Collects the product of animal i from every animal of its kind with the
// same product ready, while storage lasts.
void collectHerd(const RoomFrame& f, RoomServices& s, const Animals& animals, Particles& fx, size_t i);
// Feeds animal i by hand from the item inventory.
void handFeed(const RoomFrame& f, RoomServices& s, const Animals& animals, size_t i);

// The news of hens a fox or a marten took while the player was away.
void henThiefNews(const RoomFrame& f, RoomServices& s);

}  // namespace app
