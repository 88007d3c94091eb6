// Furniture answering the player's tap: which placed piece the pointer is on
// (the piece drawn in front wins) and what that piece then does. The pet
// bowls and the rat news of the frame live here too: they are the house
// answering the player.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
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

// The piece a furniture tap reached: its place in the room's list, the pitch
// of the tap, and whether the pet stands by to use it. The animals hold the
// piece's wobble.
struct PieceTap {
    const RoomFrame& f;
    RoomServices& s;
    Animals& animals;
    size_t i;
    core::Placed& piece;
    double j;      // the tap pitch
    bool present;  // the pet stands here and can use the piece
};

// The piece under the pointer, nothing when the tap is on no piece.
std::optional<PieceTap> pieceTapped(const RoomFrame& f, RoomServices& s, Animals& animals);
// Piece i of the room shown, as tapped now.
PieceTap pieceAt(const RoomFrame& f, RoomServices& s, Animals& animals, size_t i);

// The furniture tap by piece family, each true when it took the tap. The room
// tries them in this order: a piece that is toppled or due for care answers
// that first, whatever else it is.
// A toppled piece is stood up; a water source or a piece that is due is tended.
bool tapCarePiece(PieceTap& tap, WateringCan& can);
// An elevator or stairs calls the lift when it answers.
bool tapLiftPiece(PieceTap& tap, Lift& lift, PetWalk& walk, Activity& activity, PartnerHome& partner);
// A tub or shower starts the bath; the toilet gives back a ball or flushes.
bool tapWashPiece(PieceTap& tap, PetWalk& walk, Activity& activity, PartnerHome& partner, PetSigns& signs, Particles& fx);
// A forest tree spot is sown or felled; the pet may step up with the axe.
bool tapTreeSpot(PieceTap& tap, GardenLife& garden, Forest& forest, SowingPanel& sowing, PetWalk& walk,
                 Activity& activity, PartnerHome& partner);
// A garden bed is sown, harvested or watered; the pet may come to look.
bool tapGardenBed(PieceTap& tap, SowingPanel& sowing, const WateringCan& can, Particles& fx, Activity& activity,
                  PartnerHome& partner, PetSigns& signs, const Handling& hand);
// A bush or fruit tree is picked or tells its wait; the pet may come to look.
bool tapBush(PieceTap& tap, GardenLife& garden, Particles& fx, Activity& activity, PartnerHome& partner, PetSigns& signs,
             const Handling& hand);
// Seats, the tv, the hoop, the aquarium, the mirror and the plant: the pet,
// standing by, comes to use them.
bool tapPetsThing(PieceTap& tap, Activity& activity, PartnerHome& partner, PetSigns& signs, const Handling& hand);
// A lamp switches the pet's light; a bed sends the pet to bed or wakes it.
bool tapRestPiece(PieceTap& tap, PetWalk& walk);
// Work pieces open their screens, doors and lights toggle, decorations
// sparkle; any other piece wobbles and sounds. Takes every piece.
bool tapHomeThing(PieceTap& tap);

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
