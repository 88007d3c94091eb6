// The room's picture, composed back to front in a fixed order of layers; the
// widgets drawn on the way see the pointer in that same order.
#include "app/room/room_draw.h"

#include <algorithm>
#include <cmath>

#include "app/room/room.h"
#include "app/room/room_balls.h"
#include "app/room/room_card.h"
#include "app/room/room_edit.h"
#include "app/room/room_life.h"
#include "app/room/room_light.h"
#include "app/room/room_lookups.h"
#include "app/room/room_paint.h"
#include "app/room/room_pet.h"
#include "app/room/room_pieces.h"
#include "app/room/room_street.h"
#include "app/room/room_topbar.h"
#include "app/room/room_update.h"
#include "app/ui.h"
#include "core/decor.h"
#include "core/delivery.h"
#include "core/house.h"
#include "gfx/decor.h"
#include "gfx/icons.h"
#include "gfx/pet.h"
#include "gfx/sky.h"
#include "gfx/sprites.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "store/store.h"

namespace app {

namespace {

using ui::kInk;
constexpr uint32_t kCream = ui::kLight;
constexpr gfx::Icon kTopics[7] = {gfx::Icon::Heart, gfx::Icon::Ball, gfx::Icon::Apple, gfx::Icon::Cake,
                                  gfx::Icon::Star,  gfx::Icon::Candy, gfx::Icon::Fish};

bool isOutdoor(const std::string& id) {
    const core::RoomDef* def = core::findRoom(id);
    return def && def->outdoor;
}

// The lights of the frame: the pet's switch, always on for an egg, and the
// parents' own day rhythm in their house.
bool frameLightsOn(const core::Game& game, int sec) {
    if (core::isParentsRoom(game.here) && homeParents(game) >= 0) {
        const int hour = sec / 3600;
        return hour >= 7 && hour <= 21;
    }
    return game.pet.lightOn || game.pet.stage == core::Stage::Egg;
}

gfx::SkyLook skyLookOf(const RoomWeather& climate, int sec, int doy, const core::Weather& w) {
    gfx::SkyLook s;
    s.daySec = sec;
    s.dayOfYear = doy;
    s.weather = static_cast<int>(w.kind);
    s.weatherBlend = w.blend;
    s.lightning = climate.flash;
    s.moonPhase = climate.moonPhase;
    s.rainbow = climate.rainbow;
    s.daySeed = static_cast<uint32_t>(climate.skyDay);
    s.wetness = climate.wetness;
    return s;
}

// The look every piece starts from: the frame's clock, light and weather
// and the lift's doors and floor.
gfx::RoomLook roomLookOf(const RoomFrame& f, const RoomDrawing& drawing, const RoomWeather& climate, const Lift& lift,
                         const core::Weather& w) {
    const core::Game& game = f.game;
    gfx::RoomLook l;
    l.clock = f.app.t;
    l.daySec = drawing.frameSec;
    l.lightsOn = drawing.frameLights;
    l.roomTemp = climate.roomTemp;
    l.dayOfYear = drawing.frameDoy;
    l.weather = static_cast<int>(w.kind);
    l.weatherBlend = w.blend;
    l.lightning = climate.flash;
    l.moonPhase = climate.moonPhase;
    l.rainbow = climate.rainbow;
    l.daySeed = static_cast<uint32_t>(climate.skyDay);
    l.outdoorTemp = climate.outdoorTemp;
    l.liftOpen = lift.door;
    l.liftLevel = static_cast<int>(std::lround(liftShownFloor(lift, game)));
    l.liftDir = liftDirection(lift, game);
    l.liftCalled = lift.called;
    l.liftRiding = lift.petIn && game.petRoom == game.here;
    return l;
}

bool shinyRoom(const std::string& id) {
    return id == "bathroom" || id == "kitchen" || id == "parents_bathroom" || id == "parents_kitchen";
}

// The balcony door opens while the pet walks through it.
void drawDoorWalk(gfx::Canvas& c, const std::string& here, double doorWalk) {
    if (doorWalk <= 0) return;
    const double v = std::min(doorWalk, 1.0);
    if (here == "attic_right") {
        const int w = std::max(2, static_cast<int>(std::lround((1 - 0.85 * v) * 14)));
        c.shade(282, 38, 14, 80, 0.25 * v);
        c.fill(296 - w, 36, w, 82, 0xfff4f0e8);
        c.fill(297 - w, 38, std::max(1, w - 2), 79, 0xff9cc8e4);
    } else if (here == "balcony") {
        const int w = std::max(2, static_cast<int>(std::lround((1 - 0.85 * v) * 22)));
        c.shade(10, 46, 22, 72, 0.3 * v);
        c.fill(10, 44, w, 74, 0xff6a4a30);
        c.fill(11, 46, std::max(1, w - 2), 71, 0xffb8dcf0);
    }
}

void drawFootprints(gfx::Canvas& c, const std::vector<Track>& tracks) {
    for (const Track& p : tracks) {
        const double a = p.maxLife > 0 ? std::min(1.0, p.life / (0.5 * p.maxLife)) : 0.0;
        const int X = static_cast<int>(std::lround(p.x));
        const int y = static_cast<int>(p.y);
        auto A = [&](int n) { return static_cast<uint32_t>(static_cast<int>(a * n)) << 24; };
        if (p.muddy) {
            c.hline(X - 1, X + 1, y, A(70) | 0x3c5878);
            c.pset(X, y - 1, A(50) | 0x3c5878);
            c.pset(X - 1, y - 1, A(60) | 0xfff7e8);
        } else {
            c.hline(X - 1, X + 1, y, A(220) | 0xa8b8d0);
            c.hline(X - 1, X + 1, y + 1, A(180) | 0xc8d4e4);
            c.pset(X + 2, y, A(200) | 0xfff7e8);
        }
    }
}

void drawRatCages(gfx::Canvas& c, const core::Game& game, double t) {
    if ((game.here != "forest" && game.here != "forest_deep") || game.ratsCaged <= 0) return;
    for (int j = 0; j < std::min(game.ratsCaged, 8); ++j) {
        gfx::RoomLook look;
        look.clock = t + 1.7 * j;
        look.lightsOn = true;
        look.state = 1;
        const int x = j < 4 ? 48 + 72 * j : 48 + 72 * j - 252;
        gfx::drawDecor(c, "rat_trap", x, 150, false, look);
    }
    if (std::fmod(t, 1.2) < 0.8) gfx::blit(c, gfx::icon(gfx::Icon::Heart), 42, 120);
}

void drawButterfly(const RoomFrame& f, const Activity& activity, gfx::Canvas& c) {
    if (activity.act != Act::Surprise || activity.trick != Trick::Butterfly) return;
    const int x = static_cast<int>(activity.butterflyX), y = static_cast<int>(activity.butterflyY);
    const double p = std::fmod(f.t, 0.25);
    c.vline(x, y - 1, y + 1, kInk);
    for (int o : {-1, 1}) {
        if (p < 0.13) {
            c.fill(o < 0 ? x - 3 : x + 1, y - 2, 3, 2, 0xff9a6ad0);
            c.fill(o < 0 ? x - 2 : x + 1, y, 2, 2, 0xfff4a6b8);
        } else {
            c.vline(x + o, y - 2, y, 0xff9a6ad0);
        }
    }
}

// Clears what a modal panel alone may use this frame; the pointer position,
// held buttons and direction keys stay for hover looks.
void shieldInput(Input& in) {
    in.pressed = false;
    in.clicked = false;
    in.keys.clear();
    in.text.clear();
    in.wheel = 0;
}

}  // namespace

int moleY(int i) { return 128 + kDepth[std::clamp(i, 0, 2)]; }

void drawFloorThings(const RoomFrame& f, const PetWalk& walk, gfx::Canvas& c, double t) {
    const core::Game& game = f.game;
    const core::Pet& pet = f.pet;
    if (game.petRoom == game.here)
        for (int k = 0; k < std::min(pet.poops, 4); ++k) drawPoop(c, kPoopX[k], t, k);
    if (auto it = game.puddle.find(game.here); it != game.puddle.end()) {
        for (int x : it->second) {
            c.ellipse(x, 147, 6, 2, 0x782b1d33);
            c.ellipse(x, 147, 5, 1, 0xffc8d070);
            c.pset(x - 2, 146, 0xffe0e890);
            c.pset(x + 3, 147, 0xffa8b050);
        }
    }
    if (auto it = game.petPoop.find(game.here); it != game.petPoop.end())
        for (size_t k = 0; k < it->second.size(); ++k) drawPoop(c, it->second[k], t, static_cast<int>(k) + 3);
    drawFootprints(c, walk.tracks);
}

void drawPorchParcels(const RoomFrame& f, const Porch& porch, gfx::Canvas& c, int64_t now, double t) {
    const core::Game& game = f.game;
    if (game.here != "porch") return;
    for (size_t k : core::parcelsArrived(game, now)) {
        const core::Parcel& p = game.parcel[k];
        // The box the courier still carries is drawn in his arms.
        if (porch.courierState == CourierState::Carrying && p.arriveAt == porch.courierParcel) continue;
        const int x = p.x;
        const bool big = !p.decor.empty();
        const bool glint = std::fmod(static_cast<double>(k) + t, 1.6) < 0.2;
        if (big) {
            c.fill(x - 9, 136, 18, 13, kInk);
            c.fill(x - 8, 137, 16, 11, 0xffd8a868);
            c.vline(x, 137, 147, 0xfff0e0b0);
            c.hline(x - 8, x + 7, 139, 0xffb8884a);
            if (glint) c.pset(x + 7, 135, 0xfff7d154);
        } else {
            c.fill(x - 6, 139, 13, 10, kInk);
            c.fill(x - 5, 140, 11, 8, 0xffd8a868);
            c.vline(x, 140, 147, 0xfff0e0b0);
            c.hline(x - 5, x + 4, 142, 0xffb8884a);
            if (glint) c.pset(x + 4, 138, 0xfff7d154);
        }
    }
}

void drawNestEgg(const RoomFrame& f, gfx::Canvas& c, double t) {
    const core::Game& game = f.game;
    if (!game.nest.present || game.nest.room != game.here) return;
    const int x = game.nest.x;
    c.ellipse(x, 146, 11, 4, kInk);
    c.ellipse(x, 146, 10, 3, 0xffd9a066);
    for (int off = -9; off <= 9; off += 3) c.pset(x + off, 145 + off % 2, 0xffc99a2e);
    const double u = std::fmod(t, 5.0);
    gfx::drawEgg(c, x, 146, (u < 0.5 ? 6 : 0.2) * t, u < 0.5 ? 0.3 : 0);
    if (std::fmod(t, 2.4) < 0.25) c.pset(x - 4, 132, kCream);
}

void drawChat(const RoomFrame& f, const PetWalk& walk, const Visit& visit, gfx::Canvas& c) {
    const core::Pet& pet = f.pet;
    const core::Game& game = f.game;
    if (visit.chatTime <= 0 || !visit.here || game.petRoom != game.here) return;
    const double e = 6 - visit.chatTime;
    if (std::fmod(e, 1.5) > 1.25) return;
    const int k = static_cast<int>(e / 1.5);
    const bool petSpeaks = k % 2 == 1;
    const int x = petSpeaks ? static_cast<int>(std::lround(walk.petX)) : static_cast<int>(visit.x);
    const int stage = petSpeaks ? static_cast<int>(pet.stage) : visitorStage(visit, game);
    const int bt = gfx::tuftletBodyTop(stage, petSpeaks ? pet.look.vary : visit.look.vary);
    const int bx = std::clamp(x - 9, 2, 298);
    c.fill(bx + 1, 116 - bt, 18, 17, kInk);
    c.fill(bx, 117 - bt, 20, 15, kInk);
    c.fill(bx + 1, 117 - bt, 18, 15, kCream);
    for (int i = 0; i < 4; ++i) c.hline(x - 3 + i, x + 3 - i, 133 - bt + i, kInk);
    for (int i = 0; i < 3; ++i) c.hline(x - 2 + i, x + 2 - i, 132 - bt + i, kCream);
    const gfx::Icon topic = kTopics[((3 * k + visit.chatSeed) % 7 + 7) % 7];
    if (topic == gfx::Icon::Star)
        gfx::blit(c, gfx::icon(topic), bx + 7, 121 - bt);
    else
        gfx::blit(c, gfx::icon(topic), bx + 4, 119 - bt);
}

int drawDoorArrows(const RoomFrame& f, const Doors& doors, const Handling& hand, int viewW, gfx::Canvas& c) {
    App& app = f.app;
    const bool carrying = hand.carried >= 0 || (hand.grabMoved && hand.grabKind != Grab::Nothing);
    for (int side : {-1, 1}) {
        const std::string_view name = doorTo(f.game, doors, side);
        if (name.empty()) continue;
        ui::origin(c, side < 0 ? 0 : c.w - 320);
        const int x = side < 0 ? 1 : 308;
        bool hot;
        uint32_t colour;
        if (carrying) {
            hot = doorAt(f.game, doors, viewW, app.mouseX, app.mouseY, true) == side;
            colour = hot ? 0xfff7d154 : 0xc8fff7e8;
        } else {
            hot = ui::inside(app, x, 74, 11, 22);
            colour = hot ? 0xffffd3dc : 0xc8fff7e8;
        }
        ui::panel(c, x, 74, 11, 22, colour);
        for (int j = 82; j <= 85; ++j) c.vline(side < 0 ? 90 - j : 229 + j, j, 170 - j, 0xff6a4596);
        if (hot) {
            app.hover = 1;
            const std::string label = roomName(std::string(name));
            const int w = gfx::textWidth(label, 1);
            const int px = side < 0 ? 14 : 298 - w;
            ui::panel(c, px, 79, w + 8, 12, kCream);
            gfx::text(c, px + 4, 80, label, kInk, 1);
            if (!carrying && app.clicked) {
                app.clicked = false;
                ui::origin(c, ui::viewOx());
                return side;
            }
        }
    }
    ui::origin(c, ui::viewOx());
    return 0;
}

void drawCanHint(const RoomFrame& f, gfx::Canvas& c) {
    App& app = f.app;
    const core::Game& game = f.game;
    const std::string text = fmt(i18n::T("can.hint"), game.canWater, 10);
    const int w = gfx::textWidth(text, 1);
    gfx::textShadow(c, 160 - w / 2, 16, text, kCream, kInk, 1);
    const int px = app.mouseX, py = app.mouseY;
    if (px >= 0 && py >= 14 && py <= 152) {
        gfx::blit(c, gfx::icon(gfx::Icon::WateringCan), px + 2, py - 14);
        c.fill(px + 2, py - 1, 12, 3, kInk);
        c.fill(px + 3, py, std::max(0, game.canWater), 1, 0xff9ad8f0);
        app.hover = 1;
    }
}

namespace {

// The looks of one frame: its weather, its sky and the look the pieces start from.
struct FrameLooks {
    core::Weather weather;
    gfx::SkyLook sky;
    gfx::RoomLook room;
};

// The geometry of the canvas; false when there is no pet (the room closes).
// The view of this canvas, taken before the frame is made so every layer
// sees this frame's width and bar.
void takeGeometry(Room& room, const gfx::Canvas& c) {
    room.viewW = c.w;
    room.extraH = c.h - 180;
    room.barY = c.h - 27;
}

// False when there is no pet to show (the room closes); the seed panel's
// test switch opens it on the first frame.
bool frameOpens(const RoomFrame& f, Room& room) {
    if (room.sowing.seedsSwitch) openSeedsForCheck(f, room.sowing);
    if (!f.game.hasPet) {
        f.app.pop(1);
        return false;
    }
    return true;
}

// The frame's time, lights and weather, both looks, and the pointer.
FrameLooks frameLooks(const RoomFrame& f, Room& room) {
    App& app = f.app;
    const core::Game& game = f.game;
    RoomDrawing& drawing = room.drawing;
    const int tz = f.tz;
    drawing.frameSec = static_cast<int>(((f.now + tz) % 86400 + 86400) % 86400);
    drawing.frameLights = frameLightsOn(game, drawing.frameSec);
    FrameLooks looks;
    looks.weather = weatherNow(room.climate, f);
    drawing.frameDoy = core::dayOfYear(f.now, tz);
    drawing.shinyFloor = shinyRoom(game.here);
    looks.sky = skyLookOf(room.climate, drawing.frameSec, drawing.frameDoy, looks.weather);
    looks.room = roomLookOf(f, drawing, room.climate, room.lift, looks.weather);
    room.hand.ptrX = app.mouseX;
    room.hand.ptrY = app.mouseY;
    room.hand.ptrIn = app.mouseX >= 0;
    return looks;
}

// The scenery, the opening balcony door, the floor below tall canvases,
// the porch front; then the traffic behind it, the street's traders, the moles.
void drawScenery(const RoomFrame& f, RoomServices& s, Room& room, gfx::Canvas& c, const gfx::SkyLook& sky) {
    const core::Game& game = f.game;
    const double t = f.app.t;
    drawWalls(c, game.here, sky, t, game, room.moles.heap);
    drawDoorWalk(c, game.here, room.doors.walk);
    c.growFloor(124, 153, 153, room.extraH);
    if (game.here == "porch") drawPorchFront(c);
    c.saveEdges();
    drawPassingAndStalls(f, room.porch, room.walk, room.animals, c, f.now, t);
    drawMoles(f, s, room.moles, room.fx, c);
}

// The pieces of one mount (rug, wall, ceiling) in the room's order.
void drawMounted(const RoomFrame& f, Room& room, gfx::Canvas& c, const gfx::RoomLook& look, int mount) {
    const std::vector<core::Placed>& pieces = f.game.room();
    const GrowingView growing = growingView(room.hand, room.care, room.sowing, room.garden, room.forest);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const core::DecorDef* def = core::findDecor(pieces[i].id);
        if (def && def->mount == mount) drawPlaced(f, room.drawing, room.animals, growing, c, pieces[i], i, look);
    }
}

// Rugs, sun beams, wall pieces.
void drawBackPieces(const RoomFrame& f, Room& room, gfx::Canvas& c, const FrameLooks& looks) {
    syncCritters(room.animals, f.game);
    drawMounted(f, room, c, looks.room, core::kRug);
    sunBeams(f, room.drawing, room.animals, c, looks.sky);
    drawMounted(f, room, c, looks.room, core::kWall);
}

// The things lying on the floor.
void drawLying(const RoomFrame& f, Room& room, gfx::Canvas& c) {
    const double t = f.app.t;
    drawFloorThings(f, room.walk, c, t);
    drawRats(f.game, room.rats, c, t);
    drawPorchParcels(f, room.porch, c, f.now, t);
    drawNestEgg(f, c, t);
}

// Everything standing on the floor, back to front, and the parents.
void drawStanding(const RoomFrame& f, Room& room, gfx::Canvas& c, const gfx::RoomLook& look) {
    buildDrawList(f, room);
    drawDrawList(f, room, c, look);
    drawParents(f, room.family, room.visit, c);
}

// The mole who talks in the vault, over its head.
void drawMoleWords(const RoomFrame& f, const MoleScene& moles, gfx::Canvas& c) {
    const core::Game& game = f.game;
    if (game.here == "mine_vault" && !core::vaultFree(game) && moles.talkUntil > f.app.t &&
        (game.moleFed >> std::clamp(moles.talker, 0, 2) & 1))
        ui::bubble(c, moleX(game, f.now, moles.talker), moleY(moles.talker), moles.talk);
}

// Cages, ceiling pieces, the sitter, the butterfly, motes, particles
// and flying icons, the mole's words and the chat.
void drawOverhead(const RoomFrame& f, Room& room, gfx::Canvas& c, const gfx::RoomLook& look) {
    const double t = f.app.t;
    drawRatCages(c, f.game, t);
    drawMounted(f, room, c, look, core::kCeiling);
    if (f.pet.sitterUntil > f.now && basketX(f.game) >= 0) gfx::blit(c, gfx::icon(gfx::Icon::Sitter), basketX(f.game) - 6, 88);
    drawButterfly(f, room.activity, c);
    dustMotes(room.drawing, c, t);
    drawParticles(room.fx, c);
    drawMoleWords(f, room.moles, c);
    drawChat(f, room.walk, room.visit, c);
}

// The pet and the visitor again when they stand at an edge, over the margins.
void redrawAtEdges(const RoomFrame& f, Room& room, gfx::Canvas& c) {
    const Visit& visit = room.visit;
    const bool visitorAtEdge = visit.here && (visit.x < 24 || visit.x > 296);
    if (!(room.walk.petX < 24 || room.walk.petX > 296 || visitorAtEdge)) return;
    drawVisitor(f, room.drawing, room.visit, room.partner, room.walk, room.activity, room.lift, c);
    const bool petHere = f.game.petRoom == f.game.here;
    if (petHere && !inBed(f.game, room.walk) && !(room.lift.inside && room.lift.petIn))
        drawTuftletNow(f, room, c);
}

// The margins, felling and beaver, birds, the edge redraw, rain, the
// room's light, and the tag of the animal pointed at.
void drawOuterLayers(const RoomFrame& f, RoomServices& s, Room& room, gfx::Canvas& c, const FrameLooks& looks) {
    const double t = f.app.t;
    c.extendSides(true);
    drawFelling(f.game, room.forest, room.walk, room.drawing, c);
    drawBeaver(room.forest, room.drawing, c);
    const core::Sky kind = looks.weather.kind;
    const bool badWeather = kind == core::Sky::Rain || kind == core::Sky::Thunder || kind == core::Sky::Snow;
    drawBirds(f, s, room.ambience, room.hand, c, t, room.drawing.frameSec, badWeather);
    redrawAtEdges(f, room, c);
    if (isOutdoor(f.game.here)) gfx::drawPrecip(c, -(c.ox + c.sideL), 14, c.usedW(), room.barY - 14, looks.sky, t);
    roomLight(f, room.animals, room.climate, c, looks.sky, room.drawing.frameLights, t, room.barY);
    if (!room.hand.editMode)
        drawAnimalTag(f, room.animals, room.care, room.sowing, room.chests, room.family, room.lift, c);
}

// A modal panel open this frame: what lies under it sees no click and no key.
bool modalOpen(const Room& room) {
    return room.animals.cardIndex >= 0 || room.chests.state == LootState::Panel || room.family.nestAskOpen || room.lift.inside;
}

// The pet's speech bubble over its head.
void drawPetBubble(const RoomFrame& f, const Room& room, gfx::Canvas& c) {
    const core::Pet& pet = f.pet;
    const int bt = gfx::tuftletBodyTop(static_cast<int>(pet.stage), pet.look.vary);
    ui::bubble(c, std::clamp(static_cast<int>(std::lround(room.walk.petX)), 30, 290),
               134 - bt - static_cast<int>(std::lround(room.activity.run.hop)), room.signs.bubbleText);
}

// The seed panel, or else the door arrows while nothing else is open; then
// the edit overlay and the doors it crosses.
void drawSeedsDoorsAndEdit(const RoomFrame& f, RoomServices& s, Room& room, gfx::Canvas& c) {
    if (room.sowing.seedsOpen) {
        if (drawSeeds(f, s, room.sowing, c))
            startActivity(f, room.activity, room.animals, room.partner, room.signs, room.hand, Act::Look, room.sowing.bed);
    } else if (!room.care.feedOpen && room.chests.state == LootState::None && !room.family.nestAskOpen && !room.lift.inside) {
        if (const int side = drawDoorArrows(f, room.doors, room.hand, room.viewW, c)) enterRoom(f, s, room, side);
    }
    if (room.hand.editMode && !room.sowing.seedsOpen) {
        const Crossing crossing =
            drawEditOverlay(f, s, room.hand, room.animals, room.activity, room.partner, room.doors, c);
        crossDoor(f, s, room, crossing);
    }
}

// The top bar, then the bottom bar, which follows the bottom of taller canvases.
void drawBars(const RoomFrame& f, RoomServices& s, Room& room, gfx::Canvas& c) {
    drawTopBar(f, s, room.care, room.hand, room.can, room.climate, c, static_cast<long>(f.now));
    ui::originY(c, room.extraH);
    if (room.hand.editMode && !room.sowing.seedsOpen)
        drawEditBar(f, s, room.hand, room.animals, c, room.barY);
    else if (!room.hand.editMode)
        drawActionBar(f, s, room, c);
    ui::originY(c, 0);
}

// The bubble, the seeds or the doors, the edit overlay, the bars and
// the feeding panel; under a modal panel they see no click and no key.
void drawControls(const RoomFrame& f, RoomServices& s, Room& room, gfx::Canvas& c) {
    App& app = f.app;
    const bool modal = modalOpen(room);
    Input saved;
    room.drawing.inputShielded = modal;
    if (modal) {
        saved = static_cast<const Input&>(app);
        shieldInput(app);
    }
    if (room.signs.bubbleTime > 0 && f.game.petRoom == f.game.here && !modal) drawPetBubble(f, room, c);
    drawSeedsDoorsAndEdit(f, s, room, c);
    drawBars(f, s, room, c);
    if (room.care.feedOpen) drawFeed(f, s, room.care, room.walk, room.activity, room.signs, room.fx, c);
    if (modal) {
        static_cast<Input&>(app) = saved;
        room.drawing.inputShielded = false;
    }
}

// The edit hint, the modal panels, then the toast in front of everything.
void drawPanels(const RoomFrame& f, RoomServices& s, Room& room, gfx::Canvas& c) {
    App& app = f.app;
    const core::Game& game = f.game;
    if (room.hand.editMode && !room.sowing.seedsOpen) drawEditHint(app, room.hand, c);
    drawAnimalCard(f, s, room.animals, c);
    if (room.chests.state == LootState::Panel) drawLootPanel(s, room.chests, app, c);
    if (room.family.nestAskOpen && game.nest.present && game.hasPet && drawNestAsk(f, s, room.family, c) &&
        partnerLeaves(f, s, room.family, room.partner, room.visit, room.walk, false))
        ringBell(f.game, s, room.animals, room.hand, 0);
    if (room.animals.cardIndex < 0 && room.can.canInHand && !room.hand.editMode) drawCanHint(f, c);
    if (room.lift.inside) drawLiftCabin(f, s, room.lift, room.walk, room.drawing, c);
    ui::toast(app, c, 160, 48);
}

}  // namespace

// The layers, back to front.
void Room::draw(App& a, gfx::Canvas& c) {
    core::Game& game = store::game();
    takeGeometry(*this, c);
    const RoomFrame f = frame(a, game, game.pet);
    RoomServices s = services();
    if (!frameOpens(f, *this)) return;
    const FrameLooks looks = frameLooks(f, *this);
    drawScenery(f, s, *this, c, looks.sky);
    drawBackPieces(f, *this, c, looks);
    drawLying(f, *this, c);
    drawStanding(f, *this, c, looks.room);
    drawOverhead(f, *this, c, looks.room);
    drawOuterLayers(f, s, *this, c, looks);
    drawControls(f, s, *this, c);
    drawPanels(f, s, *this, c);
}

}  // namespace app
