// The care bar and the feeding panel: what is open, the first card shown,
// the food flying to the pet, the hint under a care button, and the coin
// count of the top bar as it rolls to the real one.
#pragma once
#include <string>
#include <vector>

#include "core/items.h"

namespace core { enum class Outcome : int; }
namespace gfx { struct Canvas; }

namespace app {

class Room;
class RoomServices;
struct RoomFrame;
struct PetWalk;
struct PetSigns;
struct Activity;
struct Animals;
struct PartnerHome;
struct WateringCan;
struct Particles;

struct CareBar {
    bool feedOpen = false;
    bool careMore = false;
    int menu = -1;
    int feedIcon = 0;
    int feedFirst = 0;
    std::string hint;
    int hintX = 0;
    double hintT = 0;
    double shownCoins = -1;
    double topBarT = 0;
};

// The care actions of the bar, its menus and digit keys (1 feeds .. 9 shops).
enum class CareAction : int { Feed, Play, Clean, Bath, Cuddle, Medicine, Light, Status, Shop, Dress, Quests, Can };

// The care bar, its action runner and the answers to care results
// (room_care.cpp). The runner is not called act: that name is the
// pet's current activity. The bar runs an action the moment its button or key
// is pressed, and an action reaches into the room's parts it changes (a bath
// in a tub or shower starts its scene), so both take the room.
void drawActionBar(const RoomFrame& f, RoomServices& s, Room& room, gfx::Canvas& canvas);
void runAction(const RoomFrame& f, RoomServices& s, Room& room, CareAction action);
// The bath of the care bar, as a tapped tub or shower asks.
void runBath(const RoomFrame& f, RoomServices& s, PetWalk& walk, Activity& activity, Animals& animals,
             PartnerHome& partner, PetSigns& signs);
// A toast, sound and head shake for a refused care result; true when done.
bool answer(const RoomFrame& f, RoomServices& s, PetWalk& walk, core::Outcome outcome);
// Wakes the pet.
void doWake(const RoomFrame& f, RoomServices& s, PetWalk& walk);
// Sends the pet to bed; quiet leaves a refusal unsaid.
void doBed(const RoomFrame& f, RoomServices& s, PetWalk& walk, bool quiet);
// Cuddles the pet, or wakes it when asleep.
void doCuddle(const RoomFrame& f, RoomServices& s, PetWalk& walk, PetSigns& signs, const Activity& activity);

// The feeding panel (room_feed.cpp).
void drawFeed(const RoomFrame& f, RoomServices& s, CareBar& care, PetWalk& walk, Activity& activity,
              PetSigns& signs, Particles& fx, gfx::Canvas& canvas);
// Feeds one unit of an item to the pet, with the eating or drinking reaction.
void feedItem(const RoomFrame& f, RoomServices& s, CareBar& care, PetWalk& walk, Activity& activity,
              PetSigns& signs, Particles& fx, const core::ItemDef& item);
// Foods, treats and drinks the panel lists, in catalogue order.
std::vector<const core::ItemDef*> feedList(const core::Inventory& inv);
// An item's label as the one or two lines that fit a card.
std::vector<std::string> feedLabel(const std::string& label);

// The top bar (room_topbar.cpp).
// The shown coins run one frame toward the real amount.
void countCoins(CareBar& care, double appT, int coins);

}  // namespace app
