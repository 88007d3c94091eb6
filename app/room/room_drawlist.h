// What one drawn frame keeps: the depth-sorted list of things standing on
// the floor, the frame's clock and lights, the sun beams through the windows,
// the floor reflection's snapshot and a scratch canvas for turned drawings.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/items.h"

namespace core { struct Drop; }
namespace gfx { struct Canvas; struct RoomLook; }

namespace app {

class Room;
struct RoomFrame;
struct Animals;
struct Loot;
struct PetSigns;
struct Porch;
struct CareBar;
struct Handling;
struct SowingPanel;

// One entry of the depth-sorted draw list of the floor.
struct DrawItem {
    int y = 0;        // floor line; larger is nearer
    int kind = 0;     // 0 floor piece, 1 animal, 2 pet, 3 daily chest, 4 drop, 5 gold chest, 6 courier,
                      // 7 partner, 8 visitor
    size_t index = 0; // piece or drop index
};

// A window light beam of the current frame.
struct Beam {
    int left = 0;    // window x - 31
    int right = 0;   // window x + 30
    int top = 0;     // the window's top edge
    int rows = 0;    // floor rows the patch covers
    double shift = 0;
    double light = 0;
};

struct RoomDrawing {
    std::vector<DrawItem> drawList;
    std::vector<size_t> vitrineItems;
    std::shared_ptr<gfx::Canvas> scratch;
    bool shinyFloor = false;
    bool frameLights = false;
    int frameSec = 0;
    int frameDoy = 0;
    bool inputShielded = false;
    uint32_t reflectSnap[8 * 121] = {};
    int reflectX = 0, reflectHw = 0, reflectGy = 0;
    std::vector<Beam> beams;
    std::vector<std::string> shelfFoods;
    std::vector<std::string> shelfDryFoods;
    core::Inventory shelfInv;  // the inventory the two lists above were built from
};

// The frame's list of floor pieces, animals, drops, visitors, the pet, the
// chests and the courier, sorted back to front by their floor line; notes the
// hen's egg among the drops for the animals and the pet's signs.
void buildDrawList(const RoomFrame& f, Room& room);
// The chests and the courier on the porch stand among the other things.
void pushPorchItems(const RoomFrame& f, RoomDrawing& drawing, const Loot& chests, const Porch& porch,
                    int64_t now);
// Everything on the draw list, back to front, mirrored in a shiny floor.
void drawDrawList(const RoomFrame& f, Room& room, gfx::Canvas& canvas, const gfx::RoomLook& look);
// How the drops show this frame: the hen's egg among them and how near it is
// to hatching, and whether the pointer may light them up (no panel, no edit mode).
struct DropView {
    int henEgg = -1;  // index of the hen's egg among the drops here, or -1
    double hatchProgress = 0;
    bool hoverable = false;
};
DropView dropView(const Animals& animals, const PetSigns& signs, const CareBar& care, const Handling& hand,
                  const SowingPanel& sowing);
// Drop d lying on the floor at clock t; a hen's egg about to hatch shakes and cracks.
void drawDrop(const RoomFrame& f, const DropView& view, gfx::Canvas& canvas, const core::Drop& drop, size_t d,
              double t);
// The pet's place in the list: the pet with what goes over and around it.
void drawPetSlot(const RoomFrame& f, Room& room, gfx::Canvas& canvas, const gfx::RoomLook& look);

}  // namespace app
