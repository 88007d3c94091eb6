// The name tag over the animal under the pointer and the animal's card.
// The card is modal: while it is open it takes every click of the frame, and
// it always draws a Close button and answers the back key, so the room is
// never left waiting for a panel nobody can see.
#include "app/room/room_card.h"

#include "app/room/room_hand.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/room/room_activity.h"
#include "app/room/room_animals.h"
#include "app/room/room_care.h"
#include "app/room/room_family.h"
#include "app/room/room_frame.h"
#include "app/room/room_lift.h"
#include "app/room/room_lookups.h"
#include "app/room/room_loot.h"
#include "app/room/room_particles.h"
#include "app/room/room_seeds.h"
#include "app/room/room_services.h"
#include "app/room/room_signs.h"
#include "app/room/room_taps.h"
#include "app/room/room_walk.h"
#include "app/texts.h"
#include "app/ui.h"
#include "app/window.h"
#include "core/decor.h"
#include "core/family.h"
#include "core/game.h"
#include "core/house.h"
#include "core/housepets.h"
#include "core/items.h"
#include "core/livestock.h"
#include "core/pet.h"
#include "core/pieces.h"
#include "gfx/canvas.h"
#include "gfx/decor.h"
#include "gfx/pet.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "platform/log.h"
#include "sound/sound.h"

namespace app {

namespace {

using sound::Sfx;

constexpr uint32_t kInk = 0xff2b1d33;
constexpr uint32_t kMuted = 0xff6b6474;
constexpr uint32_t kWarn = 0xff9b2a35;
// Wrap width of the hint and eats lines.
constexpr int kHintWidth = 164;
constexpr int kCardTop = 26;
// The card is kept above this y by fitHints.
constexpr int kDesignBottom = 180;

// Big animals get a wider hit box and a taller tag.
bool bigAnimal(const std::string& id) {
    return id == "cow" || id == "goat" || id == "billy_goat" || core::isPony(id);
}

// False for an id with no decor entry.
bool isAnimalPiece(const std::string& id) {
    const core::DecorDef* def = core::findDecor(id);
    return def && def->mount == core::kAnimal;
}

// A ready product raises the tag above it.
bool productShowing(const core::Placed& p) { return core::isLivestock(p.id) && core::animalReady(p); }

std::string kindName(const std::string& id) { return i18n::T(("decor." + id).c_str()); }

// The pointer in room pixels, as the widgets see it.
int pointerX(const App& app) { return app.mouseX + ui::viewOx() - ui::curOx(); }
int pointerY(const App& app) { return app.mouseY + ui::viewOy() - ui::curOy(); }

// The animal the tag names, or null when no tag shows.
const core::Placed* shownTag(const RoomFrame& f, const Animals& a, const std::vector<core::Placed>& pieces) {
    // Null when the index is negative or past the list, the time is up, or that piece is no longer
    // an animal.
    if (a.tagIndex < 0 || static_cast<size_t>(a.tagIndex) >= pieces.size() || a.tagUntil <= f.t) return nullptr;
    const core::Placed& p = pieces[static_cast<size_t>(a.tagIndex)];
    return isAnimalPiece(p.id) ? &p : nullptr;
}

// Any open panel, the card or being inside the lift hides the tag.
bool tagHidden(const Animals& animals, const CareBar& care, const SowingPanel& sowing, const Loot& chests,
               const Family& family, const Lift& lift) {
    return care.feedOpen || sowing.seedsOpen || care.careMore || animals.cardIndex >= 0 ||
           chests.state == LootState::Panel || family.nestAskOpen || lift.inside;
}

// The first animal under the pointer, in list order; -1 none.
int animalUnder(const Animals& animals, const std::vector<core::Placed>& pieces, int x, int y) {
    // Bounded by both lists, so crits not yet synced are never read past their end.
    for (size_t i = 0; i < pieces.size() && i < animals.crits.size(); ++i)
        if (isAnimalPiece(pieces[i].id) && onAnimal(pieces[i], animals.crits[i].x, x, y, false))
            return static_cast<int>(i);
    return -1;
}

// ---- the card ----

// What the card tells beside the buttons.
struct CardText {
    std::vector<std::string> hints;  // the one hint, wrapped
    std::vector<std::string> eats;   // livestock only: a sentence, wrapped
};

// The hint for a farm animal that lacks food it can be given: the first of
// hay and grain among its feeds that the player has none of.
const char* feedHint(const core::Game& game, const core::LivestockDef& row) {
    // Null entries in the feed list are skipped; only hay and grain are checked.
    for (const char* feed : row.feeds) {
        if (!feed) continue;
        const std::string f = feed;
        if ((f == "hay" || f == "grain") && core::countOf(game.inv, f) < 1)
            return f == "hay" ? "farm.hay_hint" : "farm.grain_hint";
    }
    return nullptr;
}

bool roomHas(const std::vector<core::Placed>& pieces, const char* id) {
    return std::any_of(pieces.begin(), pieces.end(), [&](const core::Placed& p) { return p.id == id; });
}

// Why an animal gives nothing, most pressing last so it wins.
const char* animalHint(const RoomFrame& f, const std::vector<core::Placed>& pieces, size_t i) {
    // Each check may replace the one before it, so a young animal shows "farm.young" even without
    // a rooster; the feed, dirt and trough checks only fill an empty hint. An animal with no
    // livestock row stops after the pet and goat checks.
    const core::Placed& p = pieces[i];
    const char* hint = nullptr;
    if (core::isHousePet(p.id) && core::petHungry(f.game, p, f.now))
        hint = roomHas(pieces, "pet_bowl") ? "pet.hungry" : "pet.nobowl";
    if (p.id == "chicken") {
        if (!roomHas(pieces, "rooster")) hint = "farm.norooster";
        else if (!core::henLays(pieces, i, f.now) && !core::animalHungry(p, f.now)) hint = "farm.fewroosters";
    }
    if (p.id == "goat" && !roomHas(pieces, "billy_goat")) hint = "farm.nobilly";
    const core::LivestockDef* row = core::findLivestock(p.id);
    if (!row) return hint;
    if (core::animalYoung(p, f.now)) hint = "farm.young";
    if (!hint) hint = feedHint(f.game, *row);
    if (!hint) {
        const auto dirt = f.game.barnDirt.find(f.game.here);
        const size_t spots = dirt == f.game.barnDirt.end() ? 0 : dirt->second.size();
        // More than 3 dirt spots gives "barn.sick", 1 to 3 give "barn.dirty".
        if (spots > 3) hint = "barn.sick";
        else if (spots >= 1) hint = "barn.dirty";
    }
    if (!hint && !roomHas(pieces, "trough")) hint = "farm.trough_hint";
    return hint;
}

CardText cardText(const RoomFrame& f, const Animals& animals, const std::vector<core::Placed>& pieces, size_t i) {
    CardText out;
    // Empty while renaming, so no text lines push the buttons.
    if (animals.renaming) return out;
    if (const char* hint = animalHint(f, pieces, i)) out.hints = gfx::wrap(i18n::T(hint), kHintWidth);
    if (const core::LivestockDef* row = core::findLivestock(pieces[i].id))
        out.eats = gfx::wrap(fmt(i18n::T("animal.eats"), feedList(*row).c_str()), kHintWidth);
    return out;
}

// The numbers of the herd the card's buttons offer.
struct Herd {
    int size = 0;
    int keep = 0;
    int thin = 0;
};

Herd herdOf(const core::Game& game, const std::string& id) {
    Herd h;
    h.size = core::herdSize(game, game.here, id);
    // Only livestock get keep and thin counts; others stay 0 and get no thin button.
    if (core::isLivestock(id)) {
        h.keep = core::herdKeep(game, game.here, id);
        h.thin = core::herdThinnable(game, game.here, id, h.keep);
    }
    return h;
}

// How far the lines of text push the buttons down.
int textExtra(const CardText& text) {
    // A hint block is 10 px a line plus 4; eats lines are 10 px each. Example: 2 hint lines and 1
    // eats line give 24 + 10 = 34.
    const int hints = text.hints.empty() ? 0 : 10 * static_cast<int>(text.hints.size()) + 4;
    return hints + 10 * static_cast<int>(text.eats.size());
}

// The card's height below its top: the lines of text, then the buttons.
int cardHeight(const CardText& text, const Herd& herd, bool pony) {
    // 120 with the thin button, 103 without; a pony loses 34 for its missing pack and sell
    // buttons. Example: extra 34, no thin, not a pony: 137.
    return textExtra(text) + (herd.thin > 0 ? 120 : 103) - (pony ? 34 : 0);
}

// A hint that wraps to many lines (long translations) is cut so the whole
// card, its Close button last, stays on the screen.
void fitHints(CardText& text, const Herd& herd, bool pony) {
    // Example: card height 170 gives over 26 + 170 - 180 = 16, and (16 + 9) / 10 cuts 2 hint
    // lines; at least one line is kept.
    const int over = kCardTop + cardHeight(text, herd, pony) - kDesignBottom;
    if (over <= 0) return;
    const int lines = static_cast<int>(text.hints.size()) - (over + 9) / 10;
    ui::keepLines(text.hints, static_cast<size_t>(std::max(1, lines)), kHintWidth);
}

// The card as drawn this frame: a copy of its animal's piece (packing,
// selling and thinning take the piece out of the list) and its index, its
// lines, the herd its buttons offer, how far the lines push the buttons
// down, and its height.
struct Card {
    // A copy, so drawing and buttons still have the animal after the list changes.
    core::Placed piece;
    size_t index = 0;
    CardText text;
    Herd herd;
    int extra = 0;
    int height = 0;
};

void closeCard(Animals& a) {
    a.cardIndex = -1;
    a.renaming = false;
    a.confirm = 0;
}

// After the animal left the room: every animal restarts from its saved place.
void closeAfterChange(Animals& a) {
    // The crits are emptied so they are built afresh from the saved pieces, and the tag index is
    // dropped since indices may have shifted.
    closeCard(a);
    a.crits.clear();
    a.critIds.clear();
    a.tagIndex = -1;
}

void drawRename(const RoomFrame& f, RoomServices& s, Animals& a, gfx::Canvas& c, const Card& card) {
    App& app = f.app;
    const core::Placed& p = card.piece;
    const int H = card.height;
    gfx::textCentered(c, 172, 32, i18n::T("animal.rename"), kInk);
    // Text typed this frame is appended and the whole name passed through typedName.
    if (!app.text.empty()) a.nameBuffer = core::typedName(a.nameBuffer + app.text);
    if (app.hit(Key::Backspace) && !a.nameBuffer.empty()) a.nameBuffer = ui::dropLastChar(a.nameBuffer);
    c.fill(90, 54, 140, 18, 0xfffff7e8);
    c.frame(90, 54, 140, 18, kInk);
    if (a.nameBuffer.empty()) {
        gfx::textCentered(c, 160, 57, kindName(p.id), 0xffa8a2b0);
    } else {
        gfx::textCentered(c, 160, 57, a.nameBuffer, kInk);
        // The caret sits after the centred name: half its width past 162; it blinks each half
        // second.
        const int x = gfx::textWidth(a.nameBuffer, 1) / 2 + 162;
        if (std::fmod(app.t, 1.0) < 0.5) c.vline(x, 57, 67, kInk);
    }
    // OK or Enter writes the cleaned name into the live piece by card.index, not into the copy.
    if (ui::button(app, c, 84, H + 6, 72, 14, i18n::T("common.ok"), true, true) || app.hit(Key::Enter)) {
        core::Placed& piece = f.game.house[f.game.here][card.index];
        piece.name = core::cleanName(a.nameBuffer);
        a.renaming = false;
        logline("INFO", "animal renamed: " + piece.id);
        s.sfx(Sfx::Success);
        s.storeGame();
        return;
    }
    // Close or back only leaves renaming; the card stays open.
    if (ui::button(app, c, 164, H + 6, 72, 14, i18n::T("common.close")) || app.hit(Key::Back)) {
        a.renaming = false;
        s.sfx(Sfx::Back);
    }
}

void packAnimal(const RoomFrame& f, RoomServices& s, Animals& animals, const core::Placed& p, size_t i) {
    // Young livestock cannot be packed.
    if (core::isLivestock(p.id) && core::animalYoung(p, f.now)) {
        f.app.say(i18n::T("farm.young"), 2.0);
        s.sfx(Sfx::Denied);
        return;
    }
    // Name and id are read before packPlaced changes the list.
    const std::string name = critName(p);
    const std::string id = animals.cardId;
    core::packPlaced(f.game, f.game.here, i, f.now);
    s.sfx(Sfx::Back);
    logline("INFO", "animal packed: " + id);
    f.app.say(fmt(i18n::T("animal.packed"), name.c_str()), 2.2);
    closeAfterChange(animals);
    s.storeGame();
}

// A costly button: the first tap asks, a second within 3 s does it.
bool confirmed(const RoomFrame& f, RoomServices& s, Animals& a, int which) {
    // True only when the same button is already armed; drawAnimalCard clears an expired arm before
    // the buttons run. 1 is sell, 2 is thin.
    if (a.confirm == which) return true;
    a.confirm = which;
    a.confirmUntil = f.t + 3;
    s.sfx(Sfx::Tick);
    return false;
}

void sellAnimal(const RoomFrame& f, RoomServices& s, Animals& animals, const core::Placed& p, size_t i) {
    if (!confirmed(f, s, animals, 1)) return;
    const std::string name = critName(p);
    const std::string id = animals.cardId;
    const int coins = core::sellPlaced(f.game, f.game.here, i);
    s.sfx(Sfx::Coin);
    logline("INFO", "animal sold: " + id);
    f.app.say(fmt(i18n::T("animal.sold"), name.c_str(), coins), 2.2);
    closeAfterChange(animals);
    s.storeGame();
}

void thinOut(const RoomFrame& f, RoomServices& s, Animals& animals, const Herd& herd) {
    if (!confirmed(f, s, animals, 2)) return;
    const std::string id = animals.cardId;
    int sold = 0;
    const int coins = core::thinHerd(f.game, f.game.here, id, herd.keep, &sold);
    s.sfx(Sfx::Coin);
    logline("INFO", "herd thinned: " + id + " x" + std::to_string(sold));
    f.app.say(fmt(i18n::T("animal.thinned"), sold, coins), 2.2);
    closeAfterChange(animals);
    s.storeGame();
}

// The animal's names, what it eats and the hint.
void drawFrontLines(gfx::Canvas& c, const Card& card) {
    const core::Placed& p = card.piece;
    const CardText& text = card.text;
    gfx::textCentered(c, 172, 32, critName(p), kInk);
    // The kind's name appears only when the animal has its own name; livestock add the herd count
    // after a middle dot.
    std::string second = p.name.empty() ? std::string() : kindName(p.id);
    if (core::isLivestock(p.id))
        second += (second.empty() ? "" : "  \xc2\xb7  ") + fmt(i18n::T("animal.herd"), card.herd.size);
    if (!second.empty()) gfx::textCentered(c, 172, 43, second, kMuted);
    for (size_t k = 0; k < text.eats.size(); ++k)
        gfx::textCentered(c, 160, 54 + 10 * static_cast<int>(k), text.eats[k], kMuted);
    // Hints start one pixel below where another eats line would go.
    const int y0 = 55 + 10 * static_cast<int>(text.eats.size());
    for (size_t k = 0; k < text.hints.size(); ++k)
        gfx::textCentered(c, 160, y0 + 10 * static_cast<int>(k), text.hints[k], kWarn);
}

// Rename, pack and sell (a pony is neither packed nor sold); true when one
// was pressed.
bool animalButtons(const RoomFrame& f, RoomServices& s, Animals& a, gfx::Canvas& c, const Card& card) {
    App& app = f.app;
    const core::Placed& p = card.piece;
    // Buttons sit 17 px apart at 58, 75, 92 and 109 below the pushed top.
    if (ui::button(app, c, 90, card.extra + 58, 140, 14, i18n::T("animal.rename"))) {
        a.renaming = true;
        a.nameBuffer = p.name;
        s.sfx(Sfx::Tick);
        return true;
    }
    // A pony only gets the rename button.
    if (core::isPony(p.id)) return false;
    if (ui::button(app, c, 90, card.extra + 75, 140, 14, i18n::T("animal.pack"))) {
        packAnimal(f, s, a, p, card.index);
        return true;
    }
    // While armed the sell button asks for the second tap.
    const std::string sell =
        a.confirm == 1 ? i18n::T("animal.sure") : fmt(i18n::T("animal.sell"), core::placedSellValue(p));
    if (ui::button(app, c, 90, card.extra + 92, 140, 14, sell, true, a.confirm == 1)) {
        sellAnimal(f, s, a, p, card.index);
        return true;
    }
    return false;
}

// Thinning the herd down to what the barn keeps; true when pressed.
bool thinButton(const RoomFrame& f, RoomServices& s, Animals& a, gfx::Canvas& c, const Card& card) {
    const Herd& herd = card.herd;
    if (herd.thin <= 0) return false;
    // The label shows the herd left, size less thin, and the total value. Example: size 7, thin 3,
    // value 12 give 4 and 36.
    const std::string thin = a.confirm == 2 ? i18n::T("animal.sure")
                                            : fmt(i18n::T("animal.thin"), herd.size - herd.thin,
                                                  core::placedSellValue(card.piece) * herd.thin);
    if (!ui::button(f.app, c, 90, card.extra + 109, 140, 14, thin, true, a.confirm == 2)) return false;
    thinOut(f, s, a, herd);
    return true;
}

void drawFront(const RoomFrame& f, RoomServices& s, Animals& a, gfx::Canvas& c, const Card& card) {
    App& app = f.app;
    drawFrontLines(c, card);
    // When a button acted this frame, Close is not checked.
    if (animalButtons(f, s, a, c, card) || thinButton(f, s, a, c, card)) return;
    if (ui::button(app, c, 120, card.height + 8, 80, 14, i18n::T("common.close")) || app.hit(Key::Back)) {
        closeCard(a);
        s.sfx(Sfx::Back);
    }
}

}  // namespace

int tagHeight(const core::Placed& p) {
    const bool big = bigAnimal(p.id);
    const bool ready = productShowing(p);
    // 26 or 42 px for big animals, 18 or 32 for the rest, the larger when a product shows.
    if (big) return ready ? 42 : 26;
    return ready ? 32 : 18;
}

bool onAnimal(const core::Placed& p, double liveX, int x, int y, bool tapped) {
    const bool big = bigAnimal(p.id);
    // A tap tests the taller tag height; a hover uses the plain body height.
    const int h = tapped ? tagHeight(p) : big ? 26 : 18;
    // Example: a small animal at y 100 with no product is hit from y 83 to 102 and within 9 px of
    // its live x.
    return std::fabs(x - liveX) < (big ? 16 : 10) && p.y - h < y && y <= p.y + 2;
}

Rect tagRect(const Animals& animals, const core::Game& game, size_t i) {
    const auto& pieces = game.room();
    if (i >= pieces.size()) return {};
    const core::Placed& p = pieces[i];
    const bool live = i < animals.crits.size();
    // The live x and lift are used once the animal has a crit, else its saved x and no lift.
    const int liveX = live ? static_cast<int>(std::lround(animals.crits[i].x)) : p.x;
    const int lift = live ? static_cast<int>(animals.crits[i].z) : 0;
    const int nameW = gfx::textWidth(critName(p), 1);
    const int w = nameW + 12;
    // Kept at least 2 px from the left and with its right edge at most 318.
    const int x = std::clamp(liveX - w / 2, 2, std::max(2, 306 - nameW));
    // 13 px above the animal's top and lift, but never above y 16.
    const int y = std::max(16, p.y - tagHeight(p) - lift - 13);
    return {x, y, w, 12};
}

void drawAnimalTag(const RoomFrame& f, Animals& animals, const CareBar& care, const SowingPanel& sowing,
                   const Loot& chests, const Family& family, const Lift& lift, gfx::Canvas& c) {
    Animals& a = animals;
    syncCritters(animals, f.game);
    if (tagHidden(animals, care, sowing, chests, family, lift)) return;
    const auto& pieces = f.game.room();
    App& app = f.app;
    const int x = pointerX(app), y = pointerY(app);
    // A negative mouse x means no pointer, so no hover updates happen.
    if (app.mouseX >= 0) {
        if (shownTag(f, animals, pieces)) {
            const Rect r = tagRect(animals, f.game, static_cast<size_t>(a.tagIndex));
            if (ui::inside(app, r.x, r.y, r.w, r.h)) {
                // Hovering the tag keeps it up at least 0.8 s more.
                a.tagUntil = std::max(a.tagUntil, f.t + 0.8);
                app.hover = 1;
            }
        }
        const int under = animalUnder(animals, pieces, x, y);
        if (under >= 0) {
            // A new animal under the pointer drops the old time first, so it gets its own 1.2 s.
            if (under != a.tagIndex) a.tagUntil = 0;
            a.tagIndex = under;
            a.tagUntil = std::max(a.tagUntil, f.t + 1.2);
        }
    }
    const core::Placed* p = shownTag(f, animals, pieces);
    if (!p) return;
    const Rect r = tagRect(animals, f.game, static_cast<size_t>(a.tagIndex));
    const bool hot = app.mouseX >= 0 && ui::inside(app, r.x, r.y, r.w, r.h);
    ui::panel(c, r.x, r.y, r.w, r.h, hot ? 0xffffd3dc : 0xfffff7e8);
    gfx::text(c, r.x + 3, r.y + 1, critName(*p), p->name.empty() ? kMuted : kInk);
    // Three 2 px dots at the tag's right edge.
    for (int dy : {3, 6, 9}) c.fill(r.x + r.w - 7, r.y + dy, 2, 2, 0xff6a4596);
}

bool openAnimalCard(const RoomFrame& f, RoomServices& s, Animals& animals) {
    Animals& a = animals;
    const auto& pieces = f.game.room();
    // A card opens only from a shown tag whose animal has a crit.
    if (!shownTag(f, animals, pieces) || static_cast<size_t>(a.tagIndex) >= a.crits.size()) return false;
    const size_t i = static_cast<size_t>(a.tagIndex);
    const Rect r = tagRect(animals, f.game, i);
    if (!ui::inside(f.app, r.x, r.y, r.w, r.h)) return false;
    consumeTap(f.app);
    a.cardIndex = a.tagIndex;
    a.cardId = pieces[i].id;
    a.renaming = false;
    a.confirm = 0;
    // The animal hops as its card opens.
    a.crits[i].hop = 1;
    critterSound(s, a.cardId);
    s.sfx(Sfx::Tick);
    return true;
}

void drawAnimalCard(const RoomFrame& f, RoomServices& s, Animals& animals, gfx::Canvas& c) {
    Animals& a = animals;
    const auto& pieces = f.game.room();
    if (a.cardIndex < 0) return;
    const size_t i = static_cast<size_t>(a.cardIndex);
    // A list that changed under the card closes it rather than showing another animal.
    if (i >= pieces.size() || pieces[i].id != a.cardId) {
        closeCard(a);
        return;
    }
    Card card;
    card.piece = pieces[i];
    card.index = i;
    const core::Placed& p = card.piece;
    c.dim(0.5);
    card.herd = herdOf(f.game, p.id);
    card.text = cardText(f, animals, pieces, i);
    fitHints(card.text, card.herd, core::isPony(p.id));
    card.extra = textExtra(card.text);
    card.height = a.renaming ? 76 : cardHeight(card.text, card.herd, core::isPony(p.id));
    ui::panel(c, 70, kCardTop, 180, card.height, 0xfff7e3c4);
    gfx::drawDecorIcon(c, p.id, 88, 42, 26, 20, f.app.t);
    // A confirm not used within its 3 s is dropped before the buttons are drawn.
    if (a.confirm != 0 && f.t > a.confirmUntil) a.confirm = 0;
    if (a.renaming) drawRename(f, s, a, c, card);
    else drawFront(f, s, a, c, card);
    // Back is taken every frame the card draws, so it never reaches the room.
    std::erase(f.app.keys, Key::Back);
    // While the card stays open the frame's click and press are cleared, so nothing under it
    // reacts.
    if (a.cardIndex >= 0) {
        f.app.clicked = false;
        f.app.pressed = false;
    }
}

void closeStaleCard(const RoomFrame& f, Animals& animals, const Handling& hand) {
    const core::Game& game = f.game;
    // Edit mode or a list that no longer has the card's animal at its index closes the card.
    if (animals.cardIndex >= 0 &&
        (hand.editMode || static_cast<size_t>(animals.cardIndex) >= game.room().size() ||
         game.room()[static_cast<size_t>(animals.cardIndex)].id != animals.cardId))
        closeCard(animals);
}

}  // namespace app
