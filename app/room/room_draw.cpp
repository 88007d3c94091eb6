// The room's picture, composed back to front in a fixed order of layers; the
// widgets drawn on the way see the pointer in that same order.
#include "app/room/room_draw.h"

#include <algorithm>
#include <cmath>

#include "app/room/room.h"
#include "app/room/room_balls.h"
#include "app/room/room_card.h"
#include "app/room/room_edit.h"
#include "app/room/room_light.h"
#include "app/room/room_lookups.h"
#include "app/room/room_paint.h"
#include "app/room/room_pet.h"
#include "app/room/room_pieces.h"
#include "app/room/room_sleep.h"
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
    if (core::isParentsRoom(game.here) && homeParents() >= 0) {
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

void fillRoomLook(const RoomWeather& climate, const Lift& lift, gfx::RoomLook& l, const core::Game& game, double t,
                  int sec, int doy, const core::Weather& w, bool lights) {
    l.clock = t;
    l.daySec = sec;
    l.lightsOn = lights;
    l.roomTemp = climate.roomTemp;
    l.dayOfYear = doy;
    l.weather = static_cast<int>(w.kind);
    l.weatherBlend = w.blend;
    l.lightning = climate.flash;
    l.moonPhase = climate.moonPhase;
    l.rainbow = climate.rainbow;
    l.daySeed = static_cast<uint32_t>(climate.skyDay);
    l.outdoorTemp = climate.outdoorTemp;
    l.liftOpen = lift.liftDoor;
    l.liftLevel = static_cast<int>(std::lround(liftShownFloor(lift, game)));
    l.liftDir = liftDirection(lift, game);
    l.liftCalled = lift.liftCalled;
    l.liftRiding = lift.liftPetIn && game.petRoom == game.here;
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
        if (porch.courierState == 2 && p.arriveAt == porch.courierParcel) continue;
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

void drawChat(const RoomFrame& f, const Household& hold, const PetWalk& walk, const Visit& visit, gfx::Canvas& c) {
    const core::Pet& pet = f.pet;
    const core::Game& game = store::game();
    if (hold.chatTime <= 0 || !hold.visiting || game.petRoom != game.here) return;
    const double e = 6 - hold.chatTime;
    if (std::fmod(e, 1.5) > 1.25) return;
    const int k = static_cast<int>(e / 1.5);
    const bool petSpeaks = k % 2 == 1;
    const int x = petSpeaks ? static_cast<int>(std::lround(walk.petX)) : static_cast<int>(hold.visitorX);
    const int stage = petSpeaks ? static_cast<int>(pet.stage) : visitorStage(visit, game);
    const int bt = gfx::tuftletBodyTop(stage, petSpeaks ? pet.look.vary : hold.visitorLook.vary);
    const int bx = std::clamp(x - 9, 2, 298);
    c.fill(bx + 1, 116 - bt, 18, 17, kInk);
    c.fill(bx, 117 - bt, 20, 15, kInk);
    c.fill(bx + 1, 117 - bt, 18, 15, kCream);
    for (int i = 0; i < 4; ++i) c.hline(x - 3 + i, x + 3 - i, 133 - bt + i, kInk);
    for (int i = 0; i < 3; ++i) c.hline(x - 2 + i, x + 2 - i, 132 - bt + i, kCream);
    const gfx::Icon topic = kTopics[((3 * k + hold.chatSeed) % 7 + 7) % 7];
    if (topic == gfx::Icon::Star)
        gfx::blit(c, gfx::icon(topic), bx + 7, 121 - bt);
    else
        gfx::blit(c, gfx::icon(topic), bx + 4, 119 - bt);
}

int drawDoorArrows(const RoomFrame& f, const Doors& doors, const Handling& hand, int viewW, gfx::Canvas& c) {
    App& app = f.app;
    const bool carrying = hand.carried >= 0 || (hand.grabMoved && hand.grabKind != 0);
    for (int side : {-1, 1}) {
        const std::string_view name = doorTo(doors, side);
        if (name.empty()) continue;
        ui::origin(c, side < 0 ? 0 : c.w - 320);
        const int x = side < 0 ? 1 : 308;
        bool hot;
        uint32_t colour;
        if (carrying) {
            hot = doorAt(doors, viewW, app.mouseX, app.mouseY, true) == side;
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

void Room::draw(App& app, gfx::Canvas& canvas) {
    core::Game& game = store::game();
    this->app = &app;
    gfx::Canvas& c = canvas;
    const RoomFrame f = frame(app, game, game.pet);
    RoomServices s = services();
    // 1-3: geometry of the frame; no pet, no room.
    viewW = c.w;
    if (sowing.seedsSwitch) openSeedsForCheck(f, sowing);
    extraH = c.h - 180;
    barY = c.h - 27;
    if (!game.hasPet) {
        app.pop(1);
        return;
    }
    const core::Pet& pet = game.pet;
    const double t = app.t;

    // 4: frame values and both looks.
    now = app.now();
    const int tz = app.tzOffset();
    drawing.frameSec = static_cast<int>(((now + tz) % 86400 + 86400) % 86400);
    drawing.frameLights = frameLightsOn(game, drawing.frameSec);
    const core::Weather weather = weatherNow(climate, app, game);
    drawing.frameDoy = core::dayOfYear(now, tz);
    drawing.shinyFloor = shinyRoom(game.here);
    const gfx::SkyLook sky = skyLookOf(climate, drawing.frameSec, drawing.frameDoy, weather);
    gfx::RoomLook look;
    fillRoomLook(climate, lift, look, game, t, drawing.frameSec, drawing.frameDoy, weather, drawing.frameLights);
    hand.ptrX = app.mouseX;
    hand.ptrY = app.mouseY;
    hand.ptrIn = app.mouseX >= 0;
    const bool petHere = game.petRoom == game.here;
    const bool outside = isOutdoor(game.here);

    // 5-8: scenery, the opening balcony door, the floor below tall canvases.
    drawWalls(c, game.here, sky, t);
    drawDoorWalk(c, game.here, doors.doorWalk);
    c.growFloor(124, 153, 153, extraH);
    if (game.here == "porch") drawPorchFront(c);
    c.saveEdges();
    // 8-10: traffic behind the porch front, the street's traders, the moles.
    drawPassingAndStalls(f, porch, walk, animals, c, now, t);
    drawMoles(f, moles, hold, fx, c);

    // 11-13: rugs, sun beams, wall pieces.
    syncCritters(animals, game);
    const std::vector<core::Placed>& pieces = game.room();
    auto drawMount = [&](int mount) {
        for (size_t i = 0; i < pieces.size(); ++i) {
            const core::DecorDef* def = core::findDecor(pieces[i].id);
            if (def && def->mount == mount)
                drawPlaced(f, drawing, animals, hand, care, sowing, garden, forest, c, pieces[i], i, look);
        }
    };
    drawMount(core::kRug);
    sunBeams(f, drawing, animals, c, sky);
    drawMount(core::kWall);

    // 14-20: things lying on the floor.
    drawFloorThings(f, walk, c, t);
    drawRats(game, rats, c, t);
    drawPorchParcels(f, porch, c, now, t);
    drawNestEgg(f, c, t);

    // 21: everything standing on the floor, back to front.
    buildDrawList(f, drawing, animals, signs, walk, activity, hold, partner, chests, porch, now);
    drawDrawList(f, *this, c, look);
    drawParents(f, family, hold, visit, c);

    // 22-31: cages, ceiling pieces, the sitter, courier, butterfly, motes,
    // particles, flying icons, the mole's words and the chat.
    drawRatCages(c, game, t);
    drawMount(core::kCeiling);
    if (pet.sitterUntil > now && basketX() >= 0) gfx::blit(c, gfx::icon(gfx::Icon::Sitter), basketX() - 6, 88);
    drawButterfly(f, activity, c);
    dustMotes(drawing, c, t);
    drawParticles(fx, c);
    if (game.here == "mine_vault" && !core::vaultFree(game) && hold.moleTalkUntil > t &&
        (game.moleFed >> std::clamp(hold.talkingMole, 0, 2) & 1))
        ui::bubble(c, moleX(hold.talkingMole), moleY(hold.talkingMole), hold.moleTalk);
    drawChat(f, hold, walk, visit, c);

    // 32-37: margins, felling and beaver, birds, the edge redraw, rain, light.
    c.extendSides(true);
    drawFelling(forest, walk, drawing, c);
    drawBeaver(forest, drawing, c);
    const bool badWeather =
        weather.kind == core::Sky::Rain || weather.kind == core::Sky::Thunder || weather.kind == core::Sky::Snow;
    drawBirds(f, s, ambience, hand, c, t, drawing.frameSec, badWeather);
    const bool visitorAtEdge = hold.visiting && (hold.visitorX < 24 || hold.visitorX > 296);
    if (walk.petX < 24 || walk.petX > 296 || visitorAtEdge) {
        drawVisitor(drawing, visit, partner, hold, walk, activity, lift, app, c);
        if (petHere && !inBed(walk, pet) && !(lift.liftInside && lift.liftPetIn))
            drawTuftletNow(f, s, walk, activity, climate, rats, forest, hand, signs, care, drawing, play, c, now);
    }
    if (outside) gfx::drawPrecip(c, -(c.ox + c.sideL), 14, c.usedW(), barY - 14, sky, t);
    roomLight(f, animals, climate, c, sky, drawing.frameLights, t, barY);

    if (!hand.editMode) drawAnimalTag(f, animals, care, sowing, hold, lift, c);

    // 39-46: what lies under a modal panel sees no click and no key.
    const bool modal = animals.cardIndex >= 0 || hold.lootState == 3 || hold.nestAskOpen || lift.liftInside;
    Input saved;
    drawing.inputShielded = modal;
    if (modal) {
        saved = static_cast<const Input&>(app);
        shieldInput(app);
    }
    if (signs.bubbleTime > 0 && petHere && !modal) {
        const int bt = gfx::tuftletBodyTop(static_cast<int>(pet.stage), pet.look.vary);
        ui::bubble(c, std::clamp(static_cast<int>(std::lround(walk.petX)), 30, 290),
                   134 - bt - static_cast<int>(std::lround(activity.trickHop)), signs.bubbleText);
    }
    if (sowing.seedsOpen) {
        if (drawSeeds(f, s, sowing, c))
            startActivity(activity, animals, hold, signs, hand, f.now, Act::Look, sowing.seedsBed);
    } else if (!care.feedOpen && hold.lootState == 0 && !hold.nestAskOpen && !lift.liftInside) {
        if (const int side = drawDoorArrows(f, doors, hand, viewW, c)) enterRoom(f, *this, side);
    }
    if (hand.editMode && !sowing.seedsOpen) {
        Crossing crossing;
        drawEditOverlay(f, s, hand, animals, activity, hold, doors, c, viewW, barY, crossing);
        crossDoor(f, s, *this, crossing);
    }
    drawTopBar(f, s, care, hand, can, climate, c, static_cast<long>(now));
    // The bottom bar follows the bottom of taller canvases.
    ui::originY(c, extraH);
    if (hand.editMode && !sowing.seedsOpen) drawEditBar(f, s, hand, animals, c, barY);
    else if (!hand.editMode) drawActionBar(f, s, care, can, walk, activity, animals, hold, signs, c);
    ui::originY(c, 0);
    if (care.feedOpen) drawFeed(f, s, care, walk, activity, signs, fx, c);
    if (modal) {
        static_cast<Input&>(app) = saved;
        drawing.inputShielded = false;
    }

    // 47-51: the modal panels, then the toast in front of everything.
    drawAnimalCard(f, s, animals, c);
    if (hold.lootState == 3) drawLootPanel(chests, hold, app, c);
    if (hold.nestAskOpen && game.nest.present && game.hasPet && drawNestAsk(f, hold, c) &&
        partnerLeaves(f, s, family, partner, visit, hold, walk, false))
        ringBell(game, s, animals, hand, 0);
    if (animals.cardIndex < 0 && can.canInHand && !hand.editMode)
        drawCanHint(f, c);
    if (lift.liftInside) drawLiftCabin(f, s, lift, walk, drawing, c);
    ui::toast(app, c, 160, 48);
}

}  // namespace app
