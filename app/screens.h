// Factories of the screens; each screen class is private to its own file.
#pragma once
#include <string>

#include "app/app.h"

namespace sound { enum class Sfx : int; }

namespace app {

struct Loot;

ScreenPtr makeTitle();
// The naming screen: empty name, the random names start at time() mod 97,
// the gender is the waiting nest egg's, else time() & 1.
ScreenPtr makeName();
// The same with a given start index of the random names and gender (0, 1).
ScreenPtr makeName(int nextName, int gender);
ScreenPtr makeRoom();
// The room with this loot panel up.
ScreenPtr makeRoomShowing(const Loot& panel);
ScreenPtr makeGraveyard();
// The notice for a pet that died or ran away (cause 4).
ScreenPtr makeDeath(const std::string& name, int cause, int stage, int form, double ageDays, int score);
ScreenPtr makeCrashNotice(const std::string& report);
// Screens the room opens.
ScreenPtr makeGames();
ScreenPtr makeShop();
// The pet's records: needs and particulars, daily quests, the wardrobe, the
// running effects, the skills board and the album of looks seen.
ScreenPtr makeStatus();
ScreenPtr makeDress();
ScreenPtr makeQuests();
ScreenPtr makeEffects();
ScreenPtr makeProfessions();
ScreenPtr makeAlbum();
// The food stores, opened from the piece at `piece` of `room` ("" and -1:
// the general view).
ScreenPtr makePantry(const std::string& room, int piece);
// The octopus merchant's trading post in the street.
ScreenPtr makeMerchant();
// The turtle's juice bar in the street.
ScreenPtr makeJuiceBar();
// The auction house, opened from the computer desk.
ScreenPtr makeAuction();
// The crafting stations: the stove, the loom and the workbench.
ScreenPtr makeKitchen();
ScreenPtr makeLoom();
ScreenPtr makeWorkbench();

// Advances the whole simulation to app.now(); runs every frame.
void tickPet(App& app);
// The saved game follows a clock set back by more than a day, or makes up
// for one put right (core::followClock); tickPet does it first, and so does
// the start once the game is loaded.
void followClock(App& app);
// Asked between the slices of a long catch-up; true ends it there (the world
// then stands at that slice's end and the next tick goes on from it).
using CatchUpStop = bool (*)();
void setCatchUpStop(CatchUpStop stop);

// The sounds of the tick driver and the front screens go through here: to
// sound::play unless a test listens.
using SfxSink = void (*)(sound::Sfx effect, double pitch, double delay);
void setSfxSink(SfxSink sink);
void playSfx(sound::Sfx effect, double pitch = 1.0, double delay = 0.0);

}  // namespace app
