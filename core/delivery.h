// Parcels: everything bought or won travels to the porch in a box and only
// reaches the inventories when the player unpacks it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace core {

struct Game;

// Sends count units of id by parcel (decor map when isDecor, else items).
// x in [0, 1) spreads the arrival time and the box position. Takes no coins:
// the caller has checked price and storage already.
void order(Game& game, const std::string& id, bool isDecor, int count, int64_t now, double x);
// No parcel arrives later than now + 45 s, whatever the clock did.
void clampParcels(Game& game, int64_t now);
// Units in parcels still on the way (arriveAt > now), both maps.
int itemsOnTheWay(const Game& game, int64_t now);
// Positions of the parcels on the porch (arriveAt <= now), ascending.
std::vector<size_t> parcelsArrived(const Game& game, int64_t now);
// Opens the parcel at index into the inventories and removes it; the units
// moved, 0 for an index outside the list.
int unpack(Game& game, size_t index);

}  // namespace core
