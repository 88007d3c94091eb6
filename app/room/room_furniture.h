// Furniture answering the player's tap: which placed piece the pointer is on
// (the piece drawn in front wins) and what that piece then does. The pet
// bowls and the rat news of the frame live here too: they are the house
// answering the player.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/window.h"

namespace core { struct Placed; struct DecorDef; struct Game; }

namespace app {

class RoomServices;
struct Input;
struct RoomFrame;
struct Animals;
struct Activity;
struct PartnerHome;
struct Handling;
struct PetWalk;
struct PetSigns;
struct Lift;
struct WateringCan;
struct Particles;
struct GardenLife;
struct Forest;
struct SowingPanel;

// The pitch of a tap on a piece: it moves from tap to tap with the room clock.
double tapPitch(double roomClock);

// The pieces in the order a furniture tap tries them: floor pieces front
// first (larger y first, ties in list order), then ceiling, then wall pieces.
// Rugs, animals, toys and pieces without a catalogue row are left out.
std::vector<size_t> tapOrder(const std::vector<core::Placed>& pieces);
// The box a piece takes taps in; a knocked-over floor piece lies on its side.
Rect tapBox(const core::Placed& piece, const core::DecorDef& def);
// How far above its box a piece still takes taps: the crop of a sown bed, a
// ripe bush, a care piece that is due.
int tapReach(const core::Placed& piece, int64_t now);
// The index of the piece a furniture tap at the pointer reaches, -1 none.
int furnitureAt(const Input& in, const std::vector<core::Placed>& pieces, int64_t now);

// The furniture tap of the dispatch: true when the pointer was on a piece.
// A piece may start the pet on something, a scene or a bath, or put it to bed.
bool tapFurniture(const RoomFrame& f, RoomServices& s, Animals& animals, Activity& activity, PartnerHome& partner,
                  const Handling& hand, PetWalk& walk, PetSigns& signs, Lift& lift, WateringCan& can, Particles& fx,
                  GardenLife& garden, Forest& forest, SowingPanel& sowing);
// The lift's call from a tapped elevator or stairs; the lift takes the tap
// when it answers true. Until the lift calls, these pieces are tapped as any
// other piece.
bool callLift(const RoomFrame& f, RoomServices& s, Lift& lift, PetWalk& walk, Animals& animals, Activity& activity,
              PartnerHome& partner, size_t i);

// A tap on a pet bowl fills it from the pet food owned.
bool tapPetBowl(const RoomFrame& f, RoomServices& s, Animals& animals);

// What rats did while nobody looked, told once in a room they visit.
void ratNews(const RoomFrame& f, RoomServices& s);

}  // namespace app
