// The room screen: the house, garden, farm, mine and street with the pet in
// them. The screen itself only keeps the clock of its frame, a random
// generator and its parts: plain records, one per concern, each declared
// beside the file that drives it with the functions over it. Update and draw
// hand those functions a RoomFrame in the order the room's frame runs.
// Everything lasting is in the game.
#pragma once
#include <cstdint>

#include "app/app.h"
// The parts' records and what the screen itself needs.
#include "app/room/room_activity.h"
#include "app/room/room_ambience.h"
#include "app/room/room_animals.h"
#include "app/room/room_can.h"
#include "app/room/room_care.h"
#include "app/room/room_drawlist.h"
#include "app/room/room_family.h"
#include "app/room/room_forest.h"
#include "app/room/room_frame.h"
#include "app/room/room_garden.h"
#include "app/room/room_hand.h"
#include "app/room/room_house.h"
#include "app/room/room_lift.h"
#include "app/room/room_loot.h"
#include "app/room/room_mine.h"
#include "app/room/room_nav.h"
#include "app/room/room_particles.h"
#include "app/room/room_porch.h"
#include "app/room/room_rats.h"
#include "app/room/room_seeds.h"
#include "app/room/room_services.h"
#include "app/room/room_signs.h"
#include "app/room/room_stroke.h"
#include "app/room/room_tricks_play.h"
#include "app/room/room_visit.h"
#include "app/room/room_walk.h"
#include "app/room/room_weather.h"
#include "app/window.h"
#include "core/game.h"
#include "core/look.h"
#include "core/weather.h"
#include "gfx/icons.h"

namespace gfx { struct Canvas; struct TuftletPose; struct RoomLook; struct SkyLook; }

namespace app {

class Room : public Screen {
public:
    using Act = app::Act;
    using Trick = app::Trick;
    using Track = app::Track;
    using Crit = app::Crit;
    using RatRun = app::RatRun;
    static constexpr int kTrickCount = app::kTrickCount;

    // ---- the screen (room.cpp, room_update.cpp, room_draw.cpp) ----
    Room();
    ~Room() override = default;
    bool ownsSides() const override { return true; }
    bool ownsHeight() const override { return true; }
    void update(App& app, double dt) override;
    void draw(App& app, gfx::Canvas& canvas) override;
    bool wantsText() const override { return animals.renaming; }
    bool keepsPointer() const override { return hand.editMode; }
    const char* name() const override { return "room"; }

    // ---- the frame ----
    double t = 0;         // the room's own clock, seconds since it opened
    int viewW = 320;      // the width of the view shown
    int extraH = 0;       // rows a taller canvas adds below the design area
    int barY = 153;       // the top of the bottom bar
    uint64_t rngState = 0x853c49e6748fea9bULL;
    uint64_t rngInc = 0xda3e39cb94b95bdbULL;
    bool rngSeeded = false;

    // The frame record handed to the parts; valid while game and pet live.
    // It reads the game clock once: every step of a frame sees that time.
    RoomFrame frame(App& app, core::Game& game, core::Pet& pet) const;

    // ---- the parts, each declared beside the file that drives it ----
    PetWalk walk;          // room_walk.h
    PetSigns signs;        // room_signs.h
    Activity activity;     // room_activity.h
    Animals animals;       // room_animals.h
    Particles fx;          // room_particles.h
    RoomWeather climate;   // room_weather.h
    Doors doors;           // room_nav.h
    Lift lift;             // room_lift.h
    Handling hand;         // room_hand.h
    Visit visit;           // room_visit.h
    PartnerHome partner;   // room_visit.h
    CareBar care;          // room_care.h
    SowingPanel sowing;    // room_seeds.h
    WateringCan can;       // room_can.h
    GardenLife garden;     // room_garden.h
    Forest forest;         // room_forest.h
    RoomDrawing drawing;   // room_drawlist.h
    Ambience ambience;     // room_ambience.h
    Porch porch;           // room_porch.h
    Loot chests;           // room_loot.h
    Stroking stroking;     // room_stroke.h
    MoleScene moles;       // room_mine.h
    Rats rats;             // room_rats.h
    Family family;         // room_family.h
    PlayTricks play;       // room_tricks_play.h

    // ---- the services every part uses ----
    // The room's random generator, bursts and notes, sounds and saves, as
    // handed to the parts (room_services.h).
    RoomServices services() { return RoomServices(rngState, rngInc, rngSeeded, fx, t); }
};

}  // namespace app
