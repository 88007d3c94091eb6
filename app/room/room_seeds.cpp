// The sowing panel over the room: the seeds (for a bed) or saplings (for a
// tree spot) the player owns, eight to a page, and the test opener that
// shows each of its texts on demand.
#include "app/room/room_seeds.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/room/room_activity.h"
#include "app/room/room_frame.h"
#include "app/room/room_garden.h"
#include "app/room/room_particles.h"
#include "app/room/room_services.h"
#include "app/ui.h"
#include "core/game.h"
#include "core/garden.h"
#include "core/items.h"
#include "core/plants.h"
#include "core/skill.h"
#include "gfx/canvas.h"
#include "gfx/icons.h"
#include "gfx/sprites.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "sound/sound.h"

namespace app {

namespace {

using sound::Sfx;
using ui::kInk;

// The card's box is also the area outside which a click closes the panel.
constexpr int kCardX = 50, kCardY = 30, kCardW = 220, kCardH = 120;
// The eight slots sit in two rows of four: x = 62 + 50*(i%4), y = 50 + 38*(i/4).
constexpr int kPerPage = 8;

// The item is what a bed (seeds) or a tree spot (saplings) takes.
bool sowable(const std::string& item, bool spot) {
    // For a tree spot the item must be a sapling of some wood, and for a bed a seed of some crop.
    return spot ? core::woodForSapling(item) != nullptr : core::cropForSeed(item) != nullptr;
}

}  // namespace

// Owned items are listed in table order, with only counts of one or more shown.
std::vector<std::string> seedChoices(const RoomFrame& f, bool spot) {
    const core::Game& game = f.game;
    std::vector<std::string> out;
    int n = 0;
    if (spot) {
        const core::WoodDef* woods = core::woodTable(&n);
        for (int i = 0; i < n; ++i)
            if (core::countOf(game.inv, woods[i].sapling) >= 1) out.emplace_back(woods[i].sapling);
    } else {
        const core::CropDef* crops = core::cropTable(&n);
        for (int i = 0; i < n; ++i)
            if (core::countOf(game.inv, crops[i].seed) >= 1) out.emplace_back(crops[i].seed);
    }
    return out;
}

// Nothing to sow: say where the seeds are, a parcel on the porch before one
// still on its way.
void seedsMessage(const RoomFrame& f, gfx::Canvas& c, bool spot) {
    const core::Game& game = f.game;
    bool arrived = false, coming = false;
    // A parcel counts when it holds one or more of any item this panel could sow. It has arrived
    // once arriveAt is at or before now.
    for (const core::Parcel& parcel : game.parcel) {
        bool holds = false;
        for (const auto& [item, count] : parcel.items) holds = holds || (count >= 1 && sowable(item, spot));
        if (!holds) continue;
        if (parcel.arriveAt <= f.now) arrived = true;
        else coming = true;
    }
    // A parcel on the porch takes precedence over one on its way, which takes precedence over the
    // plain "none" text for beds or spots.
    const char* key = arrived ? "garden.in_parcel"
                      : coming ? "garden.on_the_way"
                      : spot   ? "forest.no_saplings"
                               : "garden.no_seeds";
    std::vector<std::string> lines = gfx::wrap(i18n::T(key), 200);
    if (lines.size() > 4) lines.resize(4);
    const int n = static_cast<int>(lines.size());
    // At most four lines of 200 px, centred about y 76. Three lines land at 65, 76 and 87.
    for (int i = 0; i < n; ++i) gfx::textCentered(c, 160, 76 + 11 * i - (11 * n - 11) / 2, lines[i], 0xff6b6474);
}

bool drawSeeds(const RoomFrame& f, RoomServices& s, SowingPanel& sowing, gfx::Canvas& c) {
    App& a = f.app;
    const core::Game& game = f.game;
    const core::Placed* piece = pieceHere(f.game, sowing.bed);
    const bool spot = piece && piece->id == "tree_spot";
    // The panel closes itself when the piece is gone or is neither a bed nor a tree spot.
    if (!piece || (!spot && !core::isGardenBed(piece->id))) {
        sowing.seedsOpen = false;
        return false;
    }
    c.dim(0.45);
    ui::panel(c, kCardX, kCardY, kCardW, kCardH, 0xfff7e3c4);
    gfx::textCentered(c, 160, 35, i18n::T(spot ? "forest.choose" : "garden.choose"), kInk);
    const std::vector<std::string> choices = seedChoices(f, spot);
    if (choices.empty()) seedsMessage(f, c, spot);
    const int count = static_cast<int>(choices.size());
    // There is always at least one page. The page is clamped when the choices shrank: 9 choices
    // give 2 pages, and page 1 shows one slot.
    const int pages = std::max(1, (count + kPerPage - 1) / kPerPage);
    sowing.page = std::clamp(sowing.page, 0, pages - 1);

    std::string named, picked;
    for (int i = 0; i < kPerPage && sowing.page * kPerPage + i < count; ++i) {
        const std::string& item = choices[static_cast<size_t>(sowing.page * kPerPage + i)];
        const int x = 62 + 50 * (i % 4), y = 50 + 38 * (i / 4);
        const bool hovered = ui::inside(a, x, y, 46, 34);
        ui::panel(c, x, y, 46, 34, hovered || item == sowing.choice ? 0xffffd3dc : 0xfffff7e8);
        gfx::blit(c, gfx::icon(gfx::itemIcon(item)), x + 17, y + 4);
        gfx::textCentered(c, x + 23, y + 20, ui::amount(core::countOf(game.inv, item)), 0xff6a4596);
        // The name shown is that of the hovered or chosen slot, the later one on the page if both.
        if (hovered || item == sowing.choice) named = item;
        if (!hovered) continue;
        a.hover = 1;
        if (a.clicked) picked = item;
    }
    if (!named.empty()) gfx::textCentered(c, 160, 120, i18n::T(("item." + named).c_str()), kInk);
    if (!picked.empty()) {
        // The click is used up, so nothing else handles it this frame.
        a.clicked = false;
        sowing.choice.clear();
        // The panel closes either way. The caller gets sowChoice's result as its return.
        const bool look = sowChoice(f, s, sowing, picked, spot);
        sowing.seedsOpen = false;
        return look;
    }
    if (pages > 1) {
        if (ui::button(a, c, 56, 132, 16, 14, "<")) {
            // The pages wrap: "<" on page 0 of 3 goes to page 2.
            sowing.page = (sowing.page + pages - 1) % pages;
            a.clicked = false;
        }
        if (ui::button(a, c, 76, 132, 16, 14, ">")) {
            sowing.page = (sowing.page + 1) % pages;
            a.clicked = false;
        }
    }
    const bool ok = ui::button(a, c, 130, 132, 60, 14, i18n::T("common.ok"), true, true);
    // The panel closes on OK, the Back key or a click outside the card.
    if (ok || a.hit(Key::Back) || (a.clicked && !ui::inside(a, kCardX, kCardY, kCardW, kCardH))) closeSeeds(f, sowing);
    return false;
}

void closeSeeds(const RoomFrame& f, SowingPanel& sowing) {
    App& a = f.app;
    sowing.seedsOpen = false;
    a.pressed = false;
    a.clicked = false;
    // Clearing the press, click and Back keys keeps the closing input from reaching the room
    // underneath.
    std::erase(a.keys, Key::Back);
}

// Plants the chosen seed or sapling; a refusal of the rules (say the bed got
// a crop meanwhile) only closes the panel.
bool sowChoice(const RoomFrame& f, RoomServices& s, const SowingPanel& sowing, const std::string& item, bool spot) {
    App& a = f.app;
    core::Game& game = f.game;
    // The piece is fetched again by index, and a missing one just returns false.
    core::Placed* piece = pieceHere(f.game, sowing.bed);
    if (!piece) return false;
    const int64_t at = f.now;
    if (spot) {
        if (!core::plantTree(game, *piece, item, at)) return false;
        s.sfx(Sfx::Bump);
        s.burst(PartKind::Sparkle, 5, piece->x, piece->y - 8, 20, 10);
        // The message names the spot by its text.
        a.say(fmt(i18n::T("forest.planted"), i18n::T(("forest." + piece->text).c_str())), 1.8);
        s.storeGame();
        return false;
    }
    const core::GardenResult r = core::plantSeed(game, *piece, item, at);
    // Any nonzero code is a refusal, and nothing is planted.
    if (r.code != 0) return false;
    s.sfx(Sfx::Bump, 1.3);
    s.burst(PartKind::Sparkle, 5, piece->x, piece->y - 8, 30, 10);
    const core::CropDef* crop = core::cropForSeed(item);
    const std::string name = crop ? i18n::T(("item." + std::string(crop->product)).c_str()) : std::string();
    a.say(fmt(i18n::T("garden.planted"), name.c_str()), 1.8);
    if (r.levelUp) levelUp(f, s, "garden.level", core::skillLevel(game.gardenXp));
    s.storeGame();
    // True only when the pet is in this room, hatched and awake.
    return game.petRoom == game.here && game.pet.stage != core::Stage::Egg && !game.pet.asleep;
}

// KATUFTLET_SEEDS: opens the panel once at the first empty bed of the room
// shown, with no seeds ("none"), seeds in a parcel on the porch ("parcel")
// or on its way ("way"), or the seeds owned and the first one chosen ("pick").
void openSeedsForCheck(const RoomFrame& f, SowingPanel& sowing) {
    // The copy is kept because the switch is cleared next, so each setting opens the panel at most
    // once.
    const std::string mode = sowing.seedsSwitch;
    sowing.seedsSwitch = nullptr;
    if (mode.empty()) return;  // a switch is set only with a value
    core::Game& game = f.game;
    const std::vector<core::Placed>& pieces = game.room();
    // Marks the first bed with empty text. pieces.size() stands for no bed found.
    size_t bed = pieces.size();
    for (size_t i = 0; i < pieces.size() && bed == pieces.size(); ++i)
        if (core::isGardenBed(pieces[i].id) && pieces[i].text.empty()) bed = i;
    if (bed == pieces.size()) return;
    int n = 0;
    const core::CropDef* crops = core::cropTable(&n);
    // Every mode but "pick" takes all crop seeds from the inventory, so the panel finds none
    // owned.
    if (mode != "pick")
        for (int i = 0; i < n; ++i) game.inv.erase(crops[i].seed);
    if (mode == "parcel" || mode == "way") {
        core::Parcel parcel;
        // A minute ago puts the parcel on the porch, and an hour ahead puts it on its way. Either
        // way it holds three seeds of the first crop.
        parcel.arriveAt = mode == "parcel" ? f.now - 60 : f.now + 3600;
        parcel.items[crops[0].seed] = 3;
        parcel.x = 170;
        game.parcel.push_back(parcel);
    }
    openSeeds(sowing, bed);
    if (mode != "pick") return;
    // The first owned seed in table order becomes the choice.
    for (int i = 0; i < n && sowing.choice.empty(); ++i)
        if (core::countOf(game.inv, crops[i].seed) >= 1) sowing.choice = crops[i].seed;
}

}  // namespace app
