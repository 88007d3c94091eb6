// The porch chests and the loot panel: the daily upkeep that rolls the day's
// chest and quests and announces a new chest, the opening sequence, the
// modal panel that counts a chest's or a parcel's contents in, and the
// picture of a chest at any size.
#pragma once
#include <map>
#include <string>

#include "core/chest.h"

namespace gfx { struct Canvas; }

namespace app {

class App;
class RoomServices;
struct Animals;
struct Handling;
struct Particles;
struct RoomFrame;

// How far the opening of a chest (or the showing of a parcel) has come.
enum class LootState : int {
    None = 0,     // nothing is being opened
    Shaking = 1,  // the chest shakes (and cracks) before it opens
    Open = 2,     // the chest stands open, its contents flying out
    Panel = 3,    // the modal panel counts the contents in
};

// What is being opened and shown.
struct Loot {
    LootState state = LootState::None;
    bool gold = false;       // the chest opening is a gold one
    double timer = 0;        // s in the current state
    int x = 0, y = 0;        // bottom centre of the opened chest
    bool chestSeen = false;  // the daily chest was visible last frame
    core::ChestLoot loot;
    int shown = 0;           // entries counted in with a sound
    bool parcel = false;     // the panel shows an unpacked parcel
    std::map<std::string, int> counts;  // units per id of that parcel
};

// Entries the panel shows: the coins (when any), then items, decor, clothes.
int lootEntries(const core::ChestLoot& loot);
// The label under a decor piece in the panel: its rarity for a prize piece,
// else its name.
std::string decorLabel(const std::string& id);
// The panel up with every entry already counted in, as the screen switch
// shows a loot.
void showCountedIn(Loot& chests);

// Every frame in every room; true while a chest opens or the panel is up,
// and the rest of the room's update then waits.
bool updateChest(const RoomFrame& f, RoomServices& s, Loot& chests, Particles& fx, Animals& animals, const Handling& hand,
                 double dt);
void rollTheDay(const RoomFrame& f, RoomServices& s);
// The animals (dogs run to the door) hear the bell that tells of a new chest.
void announceChest(const RoomFrame& f, RoomServices& s, Loot& chests, Particles& fx, Animals& animals,
                   const Handling& hand);
void stepOpening(const RoomFrame& f, RoomServices& s, Loot& chests, Particles& fx, double dt);

// A tap on the daily (gold false) or a gold chest: the loot goes into the
// game at once and the opening starts.
void openChest(const RoomFrame& f, RoomServices& s, Loot& chests, bool gold);

// The modal panel while the state is LootState::Panel.
void drawLootPanel(RoomServices& s, Loot& chests, App& app, gfx::Canvas& canvas);

// The porch chests in the depth-sorted list: kind 3 the daily chest (also
// while it is being opened), kind 5 the gold chest.
bool dailyChestShown(const Loot& chests, const core::Game& game, int64_t now, int* y);
bool goldChestShown(const Loot& chests, const core::Game& game, int* y);
void drawDailyChest(const Loot& chests, gfx::Canvas& canvas, const core::Game& game, double t);
void drawGoldChest(gfx::Canvas& canvas, const core::Game& game, double t);

// How a chest looks: its lid open 0..1, cracked, broken apart, sparkling, gold.
struct ChestLook {
    double lid = 0;
    bool cracked = false;
    bool broken = false;
    bool sparkle = false;
    bool gold = false;
};

// A chest with its bottom centre at (x, y); s is the pixel scale.
void chestShape(gfx::Canvas& canvas, int x, int y, int s, const ChestLook& look);

}  // namespace app
