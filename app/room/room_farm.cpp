// A tap on a farm animal: a ready product is collected from every animal of
// its kind that has the same product ready, any other tap feeds the animal by
// hand from the item inventory.
#include <algorithm>
#include <string>
#include <vector>

#include "app/room/room_farm.h"

#include <cmath>

#include "platform/log.h"

#include "app/app.h"
#include "app/room/room_activity.h"
#include "app/room/room_animals.h"
#include "app/room/room_frame.h"
#include "app/room/room_garden.h"
#include "app/room/room_hand.h"
#include "app/room/room_lookups.h"
#include "app/room/room_particles.h"
#include "app/room/room_services.h"
#include "app/room/room_signs.h"
#include "app/room/room_walk.h"
#include "app/ui.h"
#include "core/farm.h"
#include "core/game.h"
#include "core/house.h"
#include "core/livestock.h"
#include "core/pantry.h"
#include "core/pet.h"
#include "gfx/icons.h"
#include "gfx/pet.h"
#include "i18n/i18n.h"
#include "sound/sound.h"

namespace app {

namespace {

using sound::Sfx;

// How high above an animal's feet its product rises from.
int iconRise(const std::string& id) { return id == "cow" || id == "goat" || id == "billy_goat" ? 40 : 30; }

std::string productFor(const core::Placed& p) {
    const core::LivestockDef* row = core::findLivestock(p.id);
    // The answer is empty for a piece with no livestock row.
    return row ? core::productOf(p, *row) : std::string();
}

}  // namespace

void farmClick(const RoomFrame& f, RoomServices& s, const Animals& animals, Particles& fx, size_t i) {
    const core::Placed* p = pieceHere(f.game, i);
    // An index with no piece in the room shown is ignored.
    if (!p) return;
    // A ready animal is collected along with its herd; any other tap feeds it.
    if (core::animalReady(*p)) collectHerd(f, s, animals, fx, i);
    else handFeed(f, s, animals, i);
}

void collectHerd(const RoomFrame& f, RoomServices& s, const Animals& animals, Particles& fx, size_t i) {
    App& a = f.app;
    core::Game& game = f.game;
    // Here, kind and product are copied because collecting can change the room's list.
    const std::string here = game.here;
    const std::string kind = pieceHere(game, i)->id;
    const std::string product = productFor(*pieceHere(game, i));
    // With no room for even one item, nothing is collected.
    if (core::storageFreeFor(game, product) < 1) {
        s.sfx(Sfx::Buzz);
        a.say(i18n::T("pantry.full"), 3.0);
        return;
    }
    const int64_t at = f.now;
    int total = 0;
    std::string last;
    // Collecting runs the farm day, which may change the list: look it up at
    // every step.
    for (size_t k = 0;; ++k) {
        auto it = game.house.find(here);
        if (it == game.house.end() || k >= it->second.size()) break;
        core::Placed& q = it->second[k];
        // Only animals of the same kind, ready, with the same product are collected.
        if (q.id != kind || !core::animalReady(q) || productFor(q) != product) continue;
        // After the first success, collecting stops as soon as storage is full for the item just
        // taken.
        if (total > 0 && core::storageFreeFor(game, last) < 1) break;
        const int y = q.y;
        const core::FarmResult r = core::collectAnimal(game, q, at);
        // A nonzero code skips that animal, and it adds nothing.
        if (r.code != 0) continue;
        total += r.count;
        last = r.item;
        // animals.crits runs parallel to the room list by index. An animal without a live entry is
        // still collected, just without an icon or stars.
        if (k >= animals.crits.size()) continue;
        const double x = animals.crits[k].x;
        // The icon starts 40 px above the feet for cows and goats, 30 px for others, and flies for
        // 1.1 s.
        fx.flyIcons.push_back({gfx::itemIcon(last), x, static_cast<double>(y - iconRise(kind)), 1.1});
        s.burst(PartKind::Star, 4, x, y - 20, 12, 16);
    }
    // The farm day may already have laid it on the floor: nothing to report.
    if (total == 0) return;
    s.sfx(Sfx::Pickup);
    s.sfx(Sfx::Coin, 1.0, 0.1);
    a.say(fmt(i18n::T("farm.collect"), total, i18n::T(("item." + last).c_str())), 1.8);
    s.storeGame();
}

void handFeed(const RoomFrame& f, RoomServices& s, const Animals& animals, size_t i) {
    App& a = f.app;
    core::Game& game = f.game;
    const core::Placed& p = *pieceHere(game, i);
    // A given name is preferred; otherwise the catalogue name of the decor id is used.
    const std::string name = !p.name.empty() ? p.name : std::string(i18n::T(("decor." + p.id).c_str()));
    // The live walking x is used when known, else the stored x.
    const double x = i < animals.crits.size() ? animals.crits[i].x : p.x;
    const int y = p.y;
    const core::FarmResult r = core::feedAnimal(game, game.here, i, f.now);
    // Code 0 fed and saves; code 2 is full, with hearts and no save; any other code found no feed.
    if (r.code == 0) {
        s.sfx(Sfx::Munch, 0.8);
        s.burst(PartKind::Crumb, 6, x, y - 4, 12, 12);
        a.say(fmt(i18n::T("farm.fed"), name.c_str()), 1.6);
        s.storeGame();
    } else if (r.code == 2) {
        s.burst(PartKind::Heart, 2, x, y - 18, 10, 12);
        a.say(fmt(i18n::T("farm.full"), name.c_str()), 1.6);
    } else {
        s.sfx(Sfx::Denied);
        a.say(i18n::T("farm.nofeed"), 2.2);
    }
}

void henThiefNews(const RoomFrame& f, RoomServices& s) {
    App& a = f.app;
    core::Game& game = f.game;
    const int n = game.foxTaken;
    // The news only shows in the hens' barn and only when a hen was taken.
    if (n <= 0 || game.here != "barn_hens") return;
    const int64_t day = static_cast<int64_t>(std::floor(static_cast<double>(f.now) / 86400.0));
    // Fox or marten alternates by day, offset by the seed's parity; floor keeps days before the
    // epoch counting down.
    const bool fox = (static_cast<uint64_t>(day) + game.seed) % 2 == 0;
    if (n == 1) a.say(i18n::T(fox ? "farm.fox1" : "farm.marten1"), 4.0);
    else a.say(fmt(i18n::T(fox ? "farm.foxN" : "farm.martenN"), n), 4.0);
    s.sfx(Sfx::BadNews, 1);
    logline("INFO", fmt("%s took %d hen(s) while away", fox ? "fox" : "marten", n));
    // The count is cleared and stored, so each loss is told once.
    game.foxTaken = 0;
    s.storeGame();
}

}  // namespace app
