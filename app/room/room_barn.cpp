// Barn taps off the animals: the products lying on the floor are picked up
// (the front-most first, and only while storage has room), and troughs are
// filled with what the animals of the room eat or, when nothing fits, offer
// an upgrade that a second tap buys.
#include "app/room/room_barn.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/room/room_animals.h"
#include "app/room/room_frame.h"
#include "app/room/room_particles.h"
#include "app/room/room_services.h"
#include "app/room/room_taps.h"
#include "app/texts.h"
#include "app/ui.h"
#include "core/farm.h"
#include "core/game.h"
#include "core/livestock.h"
#include "core/pantry.h"
#include "core/pieces.h"
#include "gfx/icons.h"
#include "i18n/i18n.h"
#include "platform/log.h"
#include "sound/sound.h"

namespace app {

namespace {

using sound::Sfx;

// Builds the translation key "item.<id>" and returns its text; used for a trough's feed, the items
// a fill hands back and a collected drop.
std::string itemName(const std::string& id) { return i18n::T(("item." + id).c_str()); }

// The drop under the tap; of drops lying on each other the lowest on the
// screen (the one in front) wins, the earlier on a tie. -1 none.
int dropUnder(const App& app, const std::vector<core::Drop>& drops) {
    // Stays -1 when no drop's box holds the pointer.
    int best = -1;
    for (size_t d = 0; d < drops.size(); ++d) {
        // Each drop's hit box is 14 px wide and 15 tall, from 13 px above its y to 1 px below,
        // centred on its x.
        if (!ui::inside(app, drops[d].x - 7, drops[d].y - 13, 14, 15)) continue;
        // The strict > keeps the earlier drop on equal y. Example: drops at y 40 and 52 both under
        // the pointer give the index of the one at 52.
        if (best < 0 || drops[d].y > drops[static_cast<size_t>(best)].y) best = static_cast<int>(d);
    }
    return best;
}

// Four star particles scattered around the drop, each placed and launched upward (negative y
// speed) by the two dice particleDice gives for its number and the clock.
void pickupStars(Particles& fx, double clock, const core::Drop& drop) {
    for (int j = 0; j < 4; ++j) {
        const auto [f, g] = particleDice(j, clock);
        addParticle(fx, {drop.x + 12 * (f - 0.5), drop.y - 6 + 6 * (g - 0.5), 30 * (f - 0.5), -14 - 20 * g,
                              1.2 + g, 1.2 + g, PartKind::Star});
    }
}

// Unlike drops, the first trough in list order wins; its box is 30 px wide, from 14 px above its y
// to 1 px below.
int troughUnder(const App& app, const std::vector<core::Placed>& pieces) {
    for (size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i].id == "trough" && ui::inside(app, pieces[i].x - 15, pieces[i].y - 14, 30, 15))
            return static_cast<int>(i);
    return -1;
}

void upgradeTrough(const RoomFrame& f, RoomServices& s, Animals& animals, size_t i) {
    // Disarmed before trying, so after a failed buy the next tap fills again rather than buying.
    animals.troughArmed = -1;
    if (core::upgradePlaced(f.game, f.game.here, i)) {
        s.sfx(Sfx::Coin);
        f.app.say(fmt(i18n::T("trough.upgraded"), core::troughCap(f.game.room()[i])), 2.2);
        s.storeGame();
        return;
    }
    // Read after the failed upgrade; a cost below 1 is taken as no further level, so the message
    // is "maxed", else the coins lacking.
    const int cost = core::upgradeCost(f.game.room()[i]);
    s.sfx(Sfx::Buzz);
    f.app.say(cost < 1 ? i18n::T("trough.maxed") : fmt(i18n::T("trough.nocoins"), cost), 2.2);
}

void reportFill(const RoomFrame& f, RoomServices& s, const core::Placed& trough, int put, int back, const std::string& backItem,
                const std::string& was) {
    // Callers come here only when put or back is at least 1, so a put below 1 means items only
    // came back.
    s.sfx(put < 1 ? Sfx::Tick : Sfx::Sprinkle);
    const std::string feed = itemName(trough.text);
    if (back < 1)
        f.app.say(fmt(i18n::T("trough.filled"), put, feed.c_str()), 2.0);
    else if (put >= 1)
        f.app.say(fmt(i18n::T("trough.swapped"), back, itemName(backItem).c_str(), put, feed.c_str()), 3.5);
    else
        f.app.say(fmt(i18n::T("trough.cleared"), back, itemName(backItem).c_str()), 3.5);
    // The log sets the trough's text from before the fill against what it holds now.
    logline("INFO", fmt("trough: +%d %s, back %d %s (was %s)", put, trough.text.c_str(), back, backItem.c_str(),
                        was.c_str()));
    s.storeGame();
}

// Nothing could go in: say what is missing and arm the upgrade.
void troughWants(const RoomFrame& f, RoomServices& s, Animals& animals, const core::Placed& trough, size_t i) {
    // Only the first four feeds are named in the message.
    const std::vector<std::string> feeds = core::troughFeeds(f.game, f.game.here);
    std::vector<std::string> shown;
    for (size_t k = 0; k < feeds.size() && k < 4; ++k) shown.push_back(itemName(feeds[k]));
    const std::string names = listText(shown);
    const int cost = core::upgradeCost(trough);
    const bool full = trough.state >= core::troughCap(trough);
    // No feeds means no animal of the room eats from troughs; nothing is armed.
    if (feeds.empty()) {
        f.app.say(i18n::T("trough.noanimals"), 2.6);
    } else if (cost < 1) {
        f.app.say(full ? i18n::T("trough.maxed") : fmt(i18n::T("trough.need_max"), names.c_str()), 3.0);
    } else {
        // Arms the upgrade for 3 s on the clock; tapTrough buys only on a tap on this same index
        // before then.
        animals.troughArmed = static_cast<int>(i);
        animals.troughArmedUntil = s.clock() + 3;
        f.app.say(full ? fmt(i18n::T("trough.full"), cost) : fmt(i18n::T("trough.need"), names.c_str(), cost), 3.5);
    }
    s.sfx(Sfx::Tick);
}

}  // namespace

bool clickDrop(const RoomFrame& f, RoomServices& s, Particles& fx) {
    // Only a click frame can pick up; any other frame leaves the room's other handlers to run.
    if (!f.app.clicked) return false;
    auto it = f.game.drop.find(f.game.here);
    if (it == f.game.drop.end()) return false;
    const int d = dropUnder(f.app, it->second);
    if (d < 0) return false;
    consumeTap(f.app);
    // Copied before collectDrop so the icon and stars use its position whatever collectDrop does
    // to the list.
    const core::Drop drop = it->second[static_cast<size_t>(d)];
    // Storage is checked for this item; a full store still returns true so the tap counts as used.
    if (core::storageFreeFor(f.game, drop.item) < 1) {
        s.sfx(Sfx::Buzz);
        f.app.say(i18n::T("pantry.full"), 3.0);
        return true;
    }
    const core::FarmResult r = core::collectDrop(f.game, f.game.here, static_cast<size_t>(d));
    s.sfx(Sfx::Pickup);
    s.sfx(Sfx::Coin, 1.3, 0.1);
    // The item's icon flies from 16 px above the drop.
    fx.flyIcons.push_back({gfx::itemIcon(r.item), static_cast<double>(drop.x), drop.y - 16.0, 1.1});
    pickupStars(fx, s.clock(), drop);
    f.app.say(fmt(i18n::T("farm.collect"), r.count, itemName(r.item).c_str()), 1.4);
    s.storeGame();
    return true;
}

bool tapTrough(const RoomFrame& f, RoomServices& s, Animals& a) {
    if (!f.app.clicked) return false;
    const int hit = troughUnder(f.app, f.game.room());
    if (hit < 0) return false;
    consumeTap(f.app);
    const size_t i = static_cast<size_t>(hit);
    // A second tap on the armed trough before its time runs out buys the upgrade instead of
    // filling.
    if (a.troughArmed == hit && a.troughArmedUntil > s.clock()) {
        upgradeTrough(f, s, a, i);
        return true;
    }
    // Taken from the house map by index, as fillTrough needs a piece it can change.
    core::Placed& trough = f.game.house[f.game.here][i];
    // Kept before fillTrough may change the trough's text, for the log line.
    const std::string was = trough.text;
    int back = 0;
    std::string backItem;
    const int put = core::fillTrough(f.game, f.game.here, trough, &back, &backItem);
    // Anything moved in either direction is reported; nothing moved arms the upgrade offer.
    if (put >= 1 || back >= 1) reportFill(f, s, trough, put, back, backItem, was);
    else troughWants(f, s, a, trough, i);
    return true;
}

}  // namespace app
