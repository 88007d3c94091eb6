// Edit mode: the overlay that picks up, carries, puts down and packs away the
// room's pieces, and the bar with the decor inventory in pages of eight.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "app/room/room_edit.h"

#include "app/app.h"
#include "app/room/room_animals.h"
#include "app/room/room_frame.h"
#include "app/room/room_hand.h"
#include "app/room/room_nav.h"
#include "app/room/room_paint.h"
#include "app/room/room_services.h"
#include "app/ui.h"
#include "core/decor.h"
#include "core/house.h"
#include "core/items.h"
#include "core/livestock.h"
#include "core/pieces.h"
#include "core/plants.h"
#include "core/shelves.h"
#include "gfx/canvas.h"
#include "gfx/decor.h"
#include "gfx/icons.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "sound/sound.h"

namespace app {

namespace {

using sound::Sfx;

// Palette of the edit overlay and bar; the gold and cream pair is what blink alternates between
// for hover frames and the pack zone's border.
constexpr uint32_t kInk = ui::kInk;
constexpr uint32_t kCream = ui::kLight;
constexpr uint32_t kGold = 0xfff7d154;
constexpr uint32_t kPurple = 0xff6a4596;
constexpr uint32_t kBand = 0xff9a6ad0;  // the edit band's and the hint tab's
// Slots per bar page; with slot x = 23 + 35k, slot 7 starts at 268 and ends at 299, clear of the
// ">" button at 301.
constexpr int kPerPage = 8;

// Period 0.6 s, half gold and half cream: t = 0.1 gives gold, t = 0.4 gives cream.
uint32_t blink(double t) { return std::fmod(t, 0.6) < 0.3 ? kGold : kCream; }

// Drawn one pixel outside r on every side, so the outline never covers the piece's own edge
// pixels.
void frameAround(gfx::Canvas& c, const Rect& r, uint32_t colour) {
    c.frame(r.x - 1, r.y - 1, r.w + 2, r.h + 2, colour);
}

// Clears both flags so no later handler in the same frame acts on this press or release again.
void eatClick(App& app) { app.pressed = app.clicked = false; }

// Removes every queued Back key, not just the first, so a refusal or a pack does not also leave
// edit mode.
void eatBack(App& app) { app.keys.erase(std::remove(app.keys.begin(), app.keys.end(), Key::Back), app.keys.end()); }

void shadowText(gfx::Canvas& c, int cx, int y, const std::string& text) {
    gfx::textShadow(c, cx - gfx::textWidth(text, 1) / 2, y, text, kCream, kInk, 1);
}

// Fields are the message key, its seconds on screen, and whether the Back key that asked for the
// pack is swallowed; the pony and lift refusals leave Back in the queue.
constexpr PackRefusal kBusy{"garden.busy", 1.8, true};
constexpr PackRefusal kDeadFish{"fish.dead_pack", 2.2, true};
constexpr PackRefusal kDeadPlant{"plant.dead_pack", 2.2, true};
constexpr PackRefusal kYoung{"farm.young", 2.0, true};
constexpr PackRefusal kPony{"pony.stay", 1.8, false};
constexpr PackRefusal kLift{"edit.lift_stay", 1.8, false};
constexpr PackRefusal kBed{"edit.bed_stays", 1.8, true};

}  // namespace

// Checks run in order and the first match wins. A piece with text counts as busy unless it is the
// trough. For livestock, p.state holds a minute count and now / 60 turns seconds into minutes:
// state 1000 and now 90000 give age 500, inside 0..4319, so it is refused as young; a state ahead
// of now gives a negative age and passes this check.
const PackRefusal* packRefusal(const core::Placed& p, int64_t now) {
    if ((!p.text.empty() && p.id != "trough") || (core::isBush(p.id) && core::bushRipe(p))) return &kBusy;
    if (core::careState(p, now) == 2) return p.id == "aquarium" ? &kDeadFish : &kDeadPlant;
    if (core::findLivestock(p.id) && p.state > 0) {
        const int64_t age = now / 60 - p.state;
        if (age >= 0 && age <= 4319) return &kYoung;
    }
    if (p.id == "pony_blonde" || p.id == "pony_black") return &kPony;
    if (p.id == "elevator" || p.id == "stairs" || p.id == "stairs_up") return &kLift;
    if (p.id == "basket") return &kBed;
    return nullptr;
}

// Keeps the id alongside the index so carriedIndex can notice when the slot now holds a different
// piece; an out-of-range index clears both.
void holdPiece(Handling& hand, const std::vector<core::Placed>& pieces, size_t index) {
    hand.carried = index < pieces.size() ? static_cast<int>(index) : -1;
    hand.carriedId = index < pieces.size() ? pieces[index].id : std::string();
}

// Valid only while the index is in range and the piece there still has the remembered id;
// otherwise -1, which drops the hold.
int carriedIndex(const Handling& hand, const std::vector<core::Placed>& pieces) {
    if (hand.carried < 0 || static_cast<size_t>(hand.carried) >= pieces.size()) return -1;
    return pieces[static_cast<size_t>(hand.carried)].id == hand.carriedId ? hand.carried : -1;
}

// ---- the overlay ----

namespace {

// The piece under the pointer: shelf-sized pieces first, each group front to back.
int pieceUnder(const Animals& animals, const std::vector<core::Placed>& pieces, int mx, int my, Rect* hit) {
    // Pass 0 tests shelf-sized pieces, pass 1 the rest, so a small piece on a shelf wins over the
    // shelf behind it; within a pass the list is walked from its end.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t k = pieces.size(); k-- > 0;) {
            const core::Placed& p = pieces[k];
            if (core::fitsShelf(p.id) != (pass == 0)) continue;
            Rect r = placedRect(p);
            // The frame follows a walking animal.
            if (animalPiece(p) && k < animals.crits.size())
                r.x = static_cast<int>(animals.crits[k].x) - r.w / 2;
            // Half-open on the right and bottom edges: a rect at x 10 wide 20 hits columns 10..29.
            if (mx >= r.x && mx < r.x + r.w && my >= r.y && my < r.y + r.h) {
                *hit = r;
                return static_cast<int>(k);
            }
        }
    }
    return -1;
}

// A press on the framed piece picks it up at once; editDrag = 1 marks that press as still held,
// and the press point feeds the small-move test later.
void hoverFrame(const RoomFrame& f, RoomServices& s, Handling& hand, const Animals& animals, gfx::Canvas& c,
                const std::vector<core::Placed>& pieces) {
    App& app = f.app;
    Rect r;
    const int k = pieceUnder(animals, pieces, app.mouseX, app.mouseY, &r);
    if (k < 0) return;
    frameAround(c, r, blink(app.t));
    app.hover = 1;
    if (!app.pressed) return;
    holdPiece(hand, pieces, static_cast<size_t>(k));
    hand.editDrag = 1;
    hand.editPressX = app.mouseX;
    hand.editPressY = app.mouseY;
    s.sfx(Sfx::Tick, 1.0, 0);
    // A click so quick that it came up in the same frame is that press's release.
    if (app.clicked) {
        eatClick(app);
        hand.editDrag = 0;
    }
}

// Expects hand.carried to be a valid index (drawEditOverlay checks it through carriedIndex). A
// refused piece is let go where it stands and the game is stored either way. Packing removes an
// entry from the room, so the critter list, matched to pieces by index, is cleared.
void packAway(const RoomFrame& f, RoomServices& s, Handling& hand, Animals& animals) {
    App& app = f.app;
    core::Game& game = f.game;
    const size_t index = static_cast<size_t>(hand.carried);
    eatClick(app);
    if (const PackRefusal* no = packRefusal(game.room()[index], f.now)) {
        app.say(i18n::T(no->key), no->seconds);
        s.sfx(Sfx::Denied, 1.0, 0);
        hand.carried = -1;
        s.storeGame();
        if (no->eatsBack) eatBack(app);
        return;
    }
    core::packPlaced(game, game.here, index, f.now);
    animals.crits.clear();
    hand.carried = -1;
    s.sfx(Sfx::Back, 1.0, 0);
    s.storeGame();
    eatBack(app);
}

// How far the pointer is from where the carried piece was last pressed.
int pressDistance(const App& app, const Handling& hand) {
    // Sum of the x and y distances: press at (100,50), pointer at (102,51) gives 3, still within
    // the three-pixel release threshold.
    return std::abs(app.mouseX - hand.editPressX) + std::abs(app.mouseY - hand.editPressY);
}

// Put down, carried on through a door, or kept on the pointer after the
// release of the press that picked it up. False when the overlay ends here.
bool releaseCarried(const RoomFrame& f, RoomServices& s, Handling& hand, Animals& animals, Activity& activity,
                    PartnerHome& partner, const Doors& doors, Crossing& crossing) {
    App& app = f.app;
    const int dist = pressDistance(app, hand);
    eatClick(app);
    if (hand.editDrag && dist <= 3) {
        hand.editDrag = 0;
        return true;
    }
    if (const int door = doorAt(f.game, doors, f.viewW, app.mouseX, app.mouseY, true)) {
        const CarryThrough carry{static_cast<size_t>(hand.carried), door, true};
        crossing = carryPiece(f, s, hand, animals, activity, partner, doors, carry);
        return false;
    }
    hand.carried = -1;
    s.sfx(Sfx::Bump, 1.0, 0);
    s.storeGame();
    return true;
}

// The carried piece follows the pointer while it is over the room; the wheel
// turns it, and an animal's live state comes along.
void moveCarried(const RoomFrame& f, Handling& hand, Animals& animals, gfx::Canvas& c, bool inRoom) {
    // Any wheel movement, either way, toggles the flip. The animal's x and target are both set so
    // it does not walk back to its old spot once put down.
    const App& app = f.app;
    std::vector<core::Placed>& pieces = f.game.house[f.game.here];
    const size_t index = static_cast<size_t>(hand.carried);
    core::Placed& p = pieces[index];
    if (app.wheel != 0) p.flip = !p.flip;
    if (app.mouseX >= 0 && inRoom) snapPlaced(pieces, p, app.mouseX, app.mouseY);
    if (animalPiece(p) && index < animals.crits.size()) animals.crits[index].x = animals.crits[index].tx = p.x;
    frameAround(c, placedRect(p), kGold);
}

// The Back key or a release over the bar packs the piece away; another
// release puts it down or carries it through a door. False when the overlay
// ends here.
bool carriedClicks(const RoomFrame& f, RoomServices& s, Handling& hand, Animals& animals, Activity& activity,
                   PartnerHome& partner, const Doors& doors, Crossing& crossing) {
    // freshRelease keeps the release of the very press that picked the piece up from packing it
    // when the pointer is over the bar; the Back key packs regardless.
    App& app = f.app;
    const bool overBar = app.clicked && app.mouseY >= f.barY;
    const bool freshRelease = hand.editDrag && pressDistance(app, hand) <= 3;
    if (app.hit(Key::Back) || (overBar && !freshRelease)) {
        packAway(f, s, hand, animals);
        return true;
    }
    if (app.clicked && !releaseCarried(f, s, hand, animals, activity, partner, doors, crossing)) return false;
    // A new press while carrying becomes the reference point for the next release's small-move
    // test.
    if (app.pressed && !hand.editDrag && hand.carried >= 0) {
        hand.editPressX = app.mouseX;
        hand.editPressY = app.mouseY;
    }
    return true;
}

}  // namespace

// Re-checks the carried index every frame before use. Picking up is only offered with the pointer
// between the top bar and the edit bar, while a carried piece is handled wherever the pointer is.
// The crossing stays empty unless a door was used.
Crossing drawEditOverlay(const RoomFrame& f, RoomServices& s, Handling& hand, Animals& animals, Activity& activity,
                         PartnerHome& partner, const Doors& doors, gfx::Canvas& c) {
    App& app = f.app;
    const bool inRoom = app.mouseY > 13 && app.mouseY < f.barY;
    syncCritters(animals, f.game);
    const std::vector<core::Placed>& pieces = f.game.room();
    hand.carried = carriedIndex(hand, pieces);
    Crossing crossing;
    if (hand.carried < 0 && inRoom) {
        hoverFrame(f, s, hand, animals, c, pieces);
    } else if (hand.carried >= 0) {
        moveCarried(f, hand, animals, c, inRoom);
        if (!carriedClicks(f, s, hand, animals, activity, partner, doors, crossing)) return crossing;
    }
    return crossing;
}

// ---- the hint ----

namespace {

// A toast is up this frame (it stands where the hint would).
bool toastShowing(const App& app) { return !app.toast.empty() && app.t < app.toastUntil; }

// A tab of the edit band's colour hanging from the top bar, around text
// columns x..x+w (shadow included), rows 14..28.
void hintTab(gfx::Canvas& c, int x, int w) {
    // The outline stands one column outside the fill on each side; single pixels at row 27 round
    // the bottom corners, row 28 closes it and row 29 is a translucent shadow.
    const int left = x - 5, right = x + w + 4;  // the outline's columns
    c.fill(left + 1, 14, right - left - 1, 14, kBand);
    c.vline(left, 14, 26, kInk);
    c.vline(right, 14, 26, kInk);
    c.pset(left + 1, 27, kInk);
    c.pset(right - 1, 27, kInk);
    c.hline(left + 2, right - 2, 28, kInk);
    c.hline(left + 3, right - 1, 29, 0x462b1d33);
}

}  // namespace

// Centred on x = 160; the text switches while a piece is held, and nothing is drawn while a toast
// occupies the spot.
void drawEditHint(const App& app, const Handling& hand, gfx::Canvas& c) {
    if (toastShowing(app)) return;
    const std::string& text = i18n::T(hand.carried < 0 ? "edit.hint" : "edit.hint_hold");
    const int w = gfx::textWidth(text, 1);
    const int x = 160 - w / 2;
    hintTab(c, x, w + 1);
    gfx::textShadow(c, x, 16, text, kCream, kInk, 1);
}

// ---- the bar ----

std::vector<std::string> barPieces(const core::Game& game) {
    // Owned pieces in decor table order. The second stable partition wins: pieces that fit this
    // room come first, and within each group, ids missing from game.placed precede the placed
    // ones, table order kept otherwise.
    int n = 0;
    const core::DecorDef* table = core::decorTable(&n);
    std::vector<std::string> ids;
    for (int i = 0; i < n; ++i)
        if (core::countOf(game.decor, table[i].id) > 0) ids.emplace_back(table[i].id);
    std::stable_partition(ids.begin(), ids.end(), [&](const std::string& id) { return !game.placed.count(id); });
    std::stable_partition(ids.begin(), ids.end(), [&](const std::string& id) { return core::fitsRoom(id, game.here); });
    return ids;
}

namespace {

void paintEditBand(gfx::Canvas& c) {
    // Starts at the canvas's absolute left edge and spans the used width, so the band also covers
    // the side margins; rows 153..179.
    const int left = -(c.ox + c.sideL);
    c.fill(left, 153, c.usedW(), 27, kBand);
    c.hline(left, left + c.usedW() - 1, 153, kInk);
}

// Purple while the pointer is above the bar; over it, red for the basket, which packRefusal always
// refuses, and green for anything else.
void packZone(const RoomFrame& f, const Handling& hand, gfx::Canvas& c, int barY) {
    const App& app = f.app;
    const int index = carriedIndex(hand, f.game.room());
    const bool bed = index >= 0 && f.game.room()[static_cast<size_t>(index)].id == "basket";
    const bool over = app.mouseY >= barY;
    c.fill(2, 155, 316, 23, !over ? kPurple : bed ? 0xff9b2a35 : 0xff3e8a48);
    c.frame(2, 155, 316, 23, blink(app.t));
    gfx::blit(c, gfx::icon(gfx::Icon::Basket), 12, 160);
    shadowText(c, 160, 161, i18n::T(bed ? "edit.bed_stays" : "edit.packhere"));
}

// A count above one in the slot's corner; above 999 it reads 999+.
void countBadge(gfx::Canvas& c, int x, int count) {
    // Count 1500 gives v = 999, three digits and a plus: bw = 1 + 12 + 4 = 17, the number shifted
    // two pixels left and a plus sign drawn at x+25..27. Count 5 gives bw = 5.
    const int v = std::min(count, 999);
    const int digits = v >= 100 ? 3 : v >= 10 ? 2 : 1;
    const bool more = count > 999;
    const int bw = 1 + 4 * digits + (more ? 4 : 0);
    c.fill(x + 29 - bw, 171, bw + 1, 8, kPurple);
    gfx::drawLiftNumber(c, x + 30 - bw / 2 - (more ? 2 : 0), 173, v, kCream, 1);
    if (!more) return;
    c.hline(x + 25, x + 27, 175, kCream);
    c.vline(x + 26, 174, 176, kCream);
}

// The label is clamped to start at 2 and end by 318; for a label wider than 316 the right clamp
// wins.
void slotLabel(gfx::Canvas& c, int x, const std::string& id, bool fits) {
    std::string label = i18n::T(("decor." + id).c_str());
    if (!fits) label += std::string(" - ") + i18n::T(core::placeHint(id));
    const int lw = gfx::textWidth(label, 1) + 8;
    int lx = x + 15 - lw / 2;
    if (lx <= 1) lx = 2;
    lx = std::min(lx, 318 - lw);
    ui::panel(c, lx, 139, lw, 12, kCream);
    gfx::text(c, lx + 4, 140, label, kInk, 1);
}

// A piece taken out of storage hangs on the pointer until the next click.
void takeOut(const RoomFrame& f, RoomServices& s, Handling& hand, Animals& animals, const std::string& id) {
    // Does nothing if the stock cannot give the piece. The new piece is snapped near the room's
    // centre, appended last and held with editDrag = 0, so the next release puts it down instead
    // of being read as the picking press.
    core::Game& game = f.game;
    core::Placed p;
    if (!core::takePlaced(game, id, &p)) return;
    std::vector<core::Placed>& pieces = game.house[game.here];
    snapPlaced(pieces, p, 160, 110);
    pieces.push_back(p);
    animals.crits.clear();
    hand.editDrag = 0;
    holdPiece(hand, pieces, pieces.size() - 1);
    hand.editPressX = f.app.mouseX;
    hand.editPressY = f.app.mouseY;
    s.sfx(Sfx::Tick, 1.0, 0);
    s.storeGame();
}

void drawSlot(const RoomFrame& f, RoomServices& s, Handling& hand, Animals& animals, gfx::Canvas& c, int k,
              const std::string& id) {
    // A non-fitting slot is greyed and its click is consumed with the place hint; clicks are
    // ignored while a piece is already held.
    App& app = f.app;
    const core::Game& game = f.game;
    const int x = 23 + 35 * k;
    const bool hovered = ui::inside(app, x - 1, 156, 32, 24);
    const bool fits = core::fitsRoom(id, game.here);
    ui::panel(c, x - 1, 156, 32, 24, hovered ? 0xffffd3dc : fits ? kCream : 0xffd7d2dc);
    gfx::drawDecorIcon(c, id, x + 15, 168, 28, 20, app.t);
    if (!fits) c.fill(x, 157, 30, 22, 0x96a8a2b0);
    const int count = core::countOf(game.decor, id);
    if (count > 1) countBadge(c, x, count);
    if (!game.placed.count(id)) {
        c.fill(x, 157, 5, 5, kInk);
        c.fill(x + 1, 158, 3, 3, std::fmod(app.t, 1.4) < 1.1 ? 0xffd8433c : 0xff9b2a35);
    }
    if (!hovered) return;
    app.hover = 1;
    slotLabel(c, x, id, fits);
    if (!app.clicked || hand.carried >= 0) return;
    if (!fits) {
        app.clicked = false;
        app.say(i18n::T(core::placeHint(id)), 1.8);
        s.sfx(Sfx::Denied, 1.0, 0);
        return;
    }
    takeOut(f, s, hand, animals, id);
}

// Dots sit 4 pixels apart centred on 160; above 240 pieces (30 pages) they are left out.
void pageControls(App& app, gfx::Canvas& c, int& page, int pages, int n) {
    if (ui::button(app, c, 3, 159, 16, 18, "<", page > 0)) --page;
    if (ui::button(app, c, 301, 159, 16, 18, ">", page < pages - 1)) ++page;
    if (n > 240) return;
    for (int i = 0; i < pages; ++i) c.fill(160 - 2 * pages + 4 * i, 177, 2, 2, i == page ? kCream : kPurple);
}

}  // namespace

// While a piece is held the bar becomes the pack zone, so the wheel flips the piece rather than
// turning pages. The page is clamped every frame because the list shrinks as pieces are taken out;
// a negative wheel moves forward.
void drawEditBar(const RoomFrame& f, RoomServices& s, Handling& hand, Animals& animals, gfx::Canvas& c, int barY) {
    App& app = f.app;
    paintEditBand(c);
    if (hand.carried >= 0) {
        packZone(f, hand, c, barY);
        return;
    }
    const std::vector<std::string> ids = barPieces(f.game);
    if (ids.empty()) {
        shadowText(c, 160, 161, i18n::T("edit.empty"));
        return;
    }
    const int n = static_cast<int>(ids.size());
    const int pages = (n + kPerPage - 1) / kPerPage;
    int& page = hand.editPage;
    if (app.wheel != 0 && n > kPerPage) page += app.wheel <= 0 ? 1 : -1;
    page = std::clamp(page, 0, pages - 1);
    for (int k = 0; k < kPerPage; ++k) {
        const int i = kPerPage * page + k;
        if (i >= n) break;
        drawSlot(f, s, hand, animals, c, k, ids[static_cast<size_t>(i)]);
    }
    if (n > kPerPage) pageControls(app, c, page, pages, n);
}

}  // namespace app
