// The sowing panel: which bed or tree spot it plants, its page and the
// seed picked; open while the player chooses.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace gfx { struct Canvas; }

namespace app {

struct RoomFrame;
class RoomServices;

struct SowingPanel {
    bool seedsOpen = false;
    size_t bed = 0;
    int page = 0;
    std::string choice;
    const char* seedsSwitch = nullptr;
};

// ---- the panel (room_seeds.cpp) ----

// The seeds (for a bed) or saplings (for a tree spot) the player owns, in
// catalogue order.
std::vector<std::string> seedChoices(const RoomFrame& f, bool spot);
// Nothing to sow: say where the seeds are, a parcel on the porch before one
// still on its way.
void seedsMessage(const RoomFrame& f, gfx::Canvas& canvas, bool spot);
// The panel over the room; a tap on a card sows it. True when the pet, here,
// comes over to look at the sown bed (sowing.bed): the caller starts
// that (startActivity with Act::Look) at once.
bool drawSeeds(const RoomFrame& f, RoomServices& s, SowingPanel& sowing, gfx::Canvas& canvas);
// Closes the panel and swallows the tap or key that closed it.
void closeSeeds(const RoomFrame& f, SowingPanel& sowing);
// Plants the chosen seed or sapling; a refusal of the rules (say the bed got
// a crop meanwhile) only closes the panel. True when the pet, here, comes
// over to look at the sown bed.
bool sowChoice(const RoomFrame& f, RoomServices& s, const SowingPanel& sowing, const std::string& item, bool spot);
// KATUFTLET_SEEDS: opens the panel once at the first empty bed of the room
// shown, with no seeds ("none"), seeds in a parcel on the porch ("parcel")
// or on its way ("way"), or the seeds owned and the first one chosen ("pick").
void openSeedsForCheck(const RoomFrame& f, SowingPanel& sowing);

}  // namespace app
