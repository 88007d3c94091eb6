// The wardrobe: the pet enlarged in its outfit with what the outfit does,
// seven slot tabs, and a paged grid of the pieces held for the chosen slot.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/records.h"
#include "app/screens.h"
#include "app/texts.h"
#include "app/ui.h"
#include "core/clothes.h"
#include "core/family.h"
#include "core/game.h"
#include "core/items.h"
#include "gfx/canvas.h"
#include "gfx/fitcheck.h"
#include "gfx/pet.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "sound/sound.h"
#include "store/store.h"

namespace app {

namespace {

constexpr const char* kSlotKeys[core::kSlotCount] = {
    "dress.slot_head", "dress.slot_neck", "dress.slot_top",  "dress.slot_jacket",
    "dress.slot_pants", "dress.slot_feet", "dress.slot_face",
};
// The piece whose outline stands for an empty slot.
constexpr const char* kGhost[core::kSlotCount] = {"hat_wool", "scarf", "tshirt", "jacket",
                                                  "pants",    "shoes", "sunglasses"};
constexpr uint32_t kCream = ui::kLight;
constexpr uint32_t kPink = 0xffffd3dc;
constexpr uint32_t kRed = 0xffd8433c;
// Eight tiles per page, laid out by drawGrid as two columns (k % 2) by four rows (k / 2).
constexpr int kPerPage = 8;

// Reads the opaque pixels of a picture drawn centred on (160, 90) of a
// private design-size canvas, within the given box.
using Pixels = std::vector<std::pair<int, int>>;

// The outline is read back from the shared scratch canvas into absolute scratch coordinates, and
// drawSlotGhost later moves it to its target centre by subtracting (160, 90).
Pixels ghostPixels(int slot) {
    gfx::Canvas& scratch = gfx::scratchCanvas();
    gfx::drawClothIcon(scratch, kGhost[slot], 160, 90);
    Pixels out;
    for (int y = 78; y <= 101; ++y)
        for (int x = 146; x <= 173; ++x)
            if (scratch.get(x, y) >> 24) out.push_back({x, y});
    return out;
}

// The outlines never change, so each is measured once.
const Pixels& ghost(int slot) {
    static Pixels cache[core::kSlotCount];
    // A separate flag is kept rather than testing the vector for emptiness, so that an outline
    // with no opaque pixels is still measured only once; slot must lie in 0..kSlotCount-1.
    static bool made[core::kSlotCount] = {};
    if (!made[slot]) {
        cache[slot] = ghostPixels(slot);
        made[slot] = true;
    }
    return cache[slot];
}

// Holds only the chosen slot, the page and the hop timer; the entry list, tabs and texts are
// rebuilt from store::game() on every draw.
class Dress : public Screen {
public:
    explicit Dress(int startSlot) : slot(startSlot) {}
    ~Dress() override = default;

    // The ids of the wardrobe for a slot, in catalogue order, each plain id
    // before its four wool colours; worn pieces are not in the wardrobe.
    static std::vector<std::string> inWardrobe(const core::Game& game, int slot) {
        std::vector<std::string> ids;
        int n = 0;
        const core::ClothDef* rows = core::clothTable(&n);
        for (int r = 0; r < n; ++r) {
            if (static_cast<int>(rows[r].slot) != slot) continue;
            // Every row tries all five forms, whether or not it has colours: for a row "scarf" it
            // checks "scarf", then "scarf@1" up to "scarf@4", and keeps those with a count above
            // zero.
            for (int colour = 0; colour <= 4; ++colour) {
                std::string id = rows[r].id;
                if (colour > 0) id.append("@").append(std::to_string(colour));
                if (core::countOf(game.wardrobe, id) > 0) ids.push_back(id);
            }
        }
        return ids;
    }

    static std::string effectText(const std::string& id) {
        const core::ClothDef* row = core::findCloth(id);
        if (!row) return "";
        std::vector<std::string> parts;
        if (row->warm) parts.push_back(i18n::T("dress.warm"));
        if (row->rain) parts.push_back(i18n::T("dress.dry"));
        if (row->sun) parts.push_back(i18n::T("dress.sun"));
        if (row->sleep) parts.push_back(i18n::T("dress.sleep"));
        return parts.empty() ? "" : " - " + listText(parts);
    }

    // Each outline pixel keeps its offset from (160, 90), so scratch pixel (160, 90) lands on (cx,
    // cy). The colour has alpha 0x46, so it is drawn faint, and the clamp keeps the cache index in
    // range.
    static void drawSlotGhost(gfx::Canvas& c, int slot, int cx, int cy) {
        for (const auto& [x, y] : ghost(std::clamp(slot, 0, core::kSlotCount - 1)))
            c.pset(cx - 160 + x, cy - 90 + y, 0x466b6474);
    }

    // bounce counts down to zero in seconds of frame time. (slot + 6) % 7 is one step back, so
    // slot 0 wraps to 6. The page resets because the new slot has a different list.
    void update(App& app, double dt) override {
        bounce = std::max(0.0, bounce - dt);
        if (app.hit(Key::Left)) {
            slot = (slot + 6) % 7;
            page = 0;
        }
        if (app.hit(Key::Right)) {
            slot = (slot + 1) % 7;
            page = 0;
        }
    }

    // Order matters here: hoverText is cleared before the tabs and tiles set it, and
    // drawBottomLine reads it last. A true result from the header pops the screen before anything
    // else is drawn.
    void draw(App& app, gfx::Canvas& c) override {
        ui::backdrop(c, app.t);
        if (ui::header(app, c, i18n::T("dress.title"))) {
            app.pop(1);
            return;
        }
        core::Game& game = store::game();
        if (!game.hasPet) return;
        hoverText.clear();
        ui::panel(c, 6, 20, 104, 138, kCream);
        c.ellipse(58, 150, 40, 5, kPink);
        const std::vector<std::string> effects = effectLines(game.pet);
        drawBigPet(c, game.pet, app.t, static_cast<int>(effects.size()));
        for (size_t j = 0; j < effects.size(); ++j)
            gfx::textCentered(c, 58, 24 + 10 * static_cast<int>(j), effects[j], 0xff3e8a48);
        drawTabs(app, c, game);
        std::vector<std::string> entries;
        // The empty string is the "take off" tile. It heads the list only while something is worn
        // in this slot.
        if (!game.pet.wear[slot].empty()) entries.push_back("");
        for (std::string& id : inWardrobe(game, slot)) entries.push_back(std::move(id));
        const int n = static_cast<int>(entries.size());
        // An empty list still gives one page; 9 entries give (9 + 7) / 8 = 2. The clamp pulls page
        // back when a change shrinks the list, for example from 9 entries to 8.
        const int pages = n <= kPerPage ? 1 : (n + kPerPage - 1) / kPerPage;
        page = std::clamp(page, 0, pages - 1);
        // On the light wall, light letters lose their top rows: dark ones stay whole.
        gfx::text(c, 116, 46, i18n::T(kSlotKeys[slot]), ui::kInk);
        // Shown when nothing is worn and nothing is held for this slot. The message is wrapped to
        // 196 px and cut to seven lines.
        if (entries.empty()) {
            const std::vector<std::string> lines = gfx::wrap(i18n::T("dress.empty"), 196);
            for (size_t j = 0; j < lines.size() && j < 7; ++j)
                gfx::text(c, 120, 80 + 11 * static_cast<int>(j), lines[j], ui::kInk);
        }
        drawGrid(app, c, game, entries);
        if (pages > 1) {
            // Both buttons wrap, so "<" on the first page goes to the last page.
            if (ui::button(app, c, 274, 161, 18, 14, "<")) page = (page + pages - 1) % pages;
            if (ui::button(app, c, 296, 161, 18, 14, ">")) page = (page + 1) % pages;
        }
        drawBottomLine(c, pages > 1, app.t);
    }

    bool keepsPointer() const override { return true; }
    const char* name() const override { return "dress"; }

private:
    // The default 2 is always overwritten by the constructor. bounce holds the seconds left of the
    // hop that change() starts at 0.6.
    int slot = 2;
    int page = 0;
    double bounce = 0;
    std::string hoverText;  // this frame's text for the bottom line

    // Each word is added when the outfit's combined factor is below 1 for cold or wet, or above 1
    // for sun or sleep. The words are wrapped to 98 px and capped at four lines, and that count
    // sizes the pet in bigScale.
    static std::vector<std::string> effectLines(const core::Pet& pet) {
        const core::WearEffect e = core::wearEffect(pet.wear);
        std::vector<std::string> parts;
        if (e.cold < 1) parts.push_back(i18n::T("dress.warm"));
        if (e.wet < 1) parts.push_back(i18n::T("dress.dry"));
        if (e.sun > 1) parts.push_back(i18n::T("dress.sun"));
        if (e.sleep > 1) parts.push_back(i18n::T("dress.sleep"));
        std::vector<std::string> lines;
        if (!parts.empty()) lines = gfx::wrap(listText(parts), 98);
        if (lines.size() > 4) lines.resize(4);
        return lines;
    }

    gfx::TuftletPose pose(const core::Pet& pet, double clock) const {
        // An egg is posed as stage 1, and every pose uses the happy mood.
        const int stage = pet.stage == core::Stage::Egg ? 1 : static_cast<int>(pet.stage);
        return petPose(pet, stage, static_cast<int>(gfx::Mood::Happy), clock);
    }

    // At three times its size the pet must fit the panel's width and the
    // room between the effect lines and the floor spot; else twice.
    int bigScale(const core::Pet& pet, int effectLines) const {
        gfx::Canvas& scratch = gfx::scratchCanvas();
        // A fixed clock of 11 makes the measurement independent of the animation. The pet stands
        // at (160, 120); top is its first opaque row, capped at 121, and only rows down to 117
        // count towards the half-width.
        gfx::drawTuftlet(scratch, 160, 120, pose(pet, 11));
        int top = 121, halfWidth = 0;
        bool seenTop = false;
        for (int y = 60; y <= 123; ++y)
            for (int x = 136; x <= 183; ++x) {
                if (!(scratch.get(x, y) >> 24)) continue;
                if (!seenTop) {
                    top = std::min(y, 121);
                    seenTop = true;
                }
                if (y <= 117) halfWidth = std::max(halfWidth, std::max(x - 159, 160 - x));
            }
        // Worked example: a pet whose top row is 85 needs 3 * 36 = 108 rows. That fits 127 with no
        // effect lines but not 106 with two lines, so it is drawn at twice its size there. A
        // half-width of 17 passes (51), while 18 fails (54).
        const int free = effectLines == 0 ? 127 : 126 - 10 * effectLines;
        return 3 * halfWidth <= 51 && 3 * (121 - top) <= free ? 3 : 2;
    }

    // Each opaque scratch pixel becomes an s-by-s block, with scratch (160, 121) mapped to (58,
    // 150), the centre of the floor ellipse. Blocks that would leave the panel's inner area are
    // dropped.
    void drawBigPet(gfx::Canvas& c, const core::Pet& pet, double t, int effectLines) const {
        const int s = bigScale(pet, effectLines);
        gfx::TuftletPose p = pose(pet, t);
        if (bounce > 0) {
            p.mood = static_cast<int>(gfx::Mood::Love);
            // One hop over the 0.6 s timer: at bounce 0.3 the sine is sin(pi / 2) = 1, giving the
            // full 0.6 lift, and it falls back to 0 as bounce ends.
            p.hop = 0.6 * std::sin(bounce / 0.6 * 3.14159);
        }
        gfx::Canvas& scratch = gfx::scratchCanvas();
        gfx::drawTuftlet(scratch, 160, 120, p);
        for (int y = 60; y <= 123; ++y)
            for (int x = 136; x <= 183; ++x) {
                const uint32_t px = scratch.get(x, y);
                if (!(px >> 24)) continue;
                const int left = 58 + s * (x - 160), top = 150 + s * (y - 121);
                if (left > 7 && left + s <= 108 && top > 21) c.fill(left, top, s, s, px);
            }
    }

    void drawTabs(App& app, gfx::Canvas& c, const core::Game& game) {
        for (int i = 0; i < core::kSlotCount; ++i) {
            // Tabs are 27 px wide on a 28 px pitch, so the seventh tab starts at 281 and ends at
            // 308. Yellow marks the chosen tab and pink a hovered one.
            const int x0 = 113 + 28 * i;
            const bool hovered = ui::inside(app, x0, 20, 27, 22);
            if (hovered) hoverText = i18n::T(kSlotKeys[i]);
            ui::panel(c, x0, 20, 27, 22, i == slot ? 0xfff7d154 : hovered ? kPink : kCream);
            if (!game.pet.wear[i].empty())
                gfx::drawClothIcon(c, game.pet.wear[i], x0 + 13, 31);
            else
                drawSlotGhost(c, i, x0 + 13, 31);
            drawBadge(c, game, i, x0);
            if (app.clicked && hovered) {
                slot = i;
                page = 0;
                playSfx(sound::Sfx::Tick, 1, 0);
                consumeTap(app);
            }
        }
    }

    // The badge counts every held piece of the slot, all colours included, and shows 1 to 9 or
    // "9+". It is at least 10 px wide, right-aligned to the tab's edge and rising above it to y
    // 18. The red fill is inset by one pixel inside the ink fill, which leaves a one-pixel
    // outline.
    static void drawBadge(gfx::Canvas& c, const core::Game& game, int i, int x0) {
        int64_t count = 0;
        for (const std::string& id : inWardrobe(game, i)) count += core::countOf(game.wardrobe, id);
        if (count <= 0) return;
        const std::string s = count <= 9 ? std::to_string(count) : "9+";
        const int w = std::max(10, gfx::textWidth(s) + 4);
        c.fill(x0 + 28 - w, 18, w, 9, ui::kInk);
        c.fill(x0 + 29 - w, 19, w - 2, 7, kRed);
        gfx::fitFrame(c, x0 + 28 - w, 18, w, 9);
        gfx::text(c, x0 + 30 - w, 18, s, kCream);
    }

    void drawGrid(App& app, gfx::Canvas& c, core::Game& game, const std::vector<std::string>& entries) {
        for (int k = 0; k < kPerPage; ++k) {
            // Entry index is page * 8 + k. The loop stops at the end of the list, so the last page
            // may be partly filled.
            const size_t e = static_cast<size_t>(page * kPerPage + k);
            if (e >= entries.size()) break;
            const int x = 116 + 100 * (k % 2), y = 58 + 25 * (k / 2);
            const bool hovered = ui::inside(app, x, y, 97, 23);
            ui::panel(c, x, y, 97, 23, hovered ? kPink : kCream);
            const std::string& id = entries[e];
            if (id.empty())
                drawTakeOffTile(c, x, y, hovered);
            else
                drawClothTile(c, game, id, x, y, hovered);
            if (app.clicked && hovered) {
                change(game, id);
                consumeTap(app);
                // It stops at the first handled click, so one frame makes at most one change; the
                // rest of the page's tiles are skipped for this frame.
                return;
            }
        }
    }

    void drawTakeOffTile(gfx::Canvas& c, int x, int y, bool hovered) {
        // The take-off tile is the slot's faint outline struck through by a red diagonal.
        drawSlotGhost(c, slot, x + 12, y + 11);
        c.line(x + 4, y + 4, x + 20, y + 18, kRed);
        gfx::text(c, x + 24, y + 7, i18n::T("dress.none"), ui::kInk);
        if (hovered) hoverText = i18n::T("dress.none");
    }

    void drawClothTile(gfx::Canvas& c, const core::Game& game, const std::string& id, int x, int y, bool hovered) {
        gfx::drawClothIcon(c, id, x + 12, y + 11);
        const int count = core::countOf(game.wardrobe, id);
        const int colour = core::clothColor(id);
        if (count <= 1 && colour <= 0) {
            gfx::text(c, x + 24, y + 7, ui::fitName(clothName(id), 70), ui::kInk);
        } else {
            const std::string line1 =
                colour > 0 ? std::string(i18n::T(("cloth." + core::clothBase(id)).c_str())) : clothName(id);
            std::string line2 = colour > 0 ? i18n::T(("wool.c" + std::to_string(colour)).c_str()) : "";
            if (count > 1) line2.append(line2.empty() ? "x" : " x").append(ui::amount(count));
            gfx::text(c, x + 24, y + 2, ui::fitName(line1, 70), ui::kInk);
            gfx::text(c, x + 24, y + 12, ui::fitName(line2, 70), 0xff6a4596);
        }
        if (hovered) hoverText = clothName(id) + effectText(id);
    }

    // Puts the piece on, or takes the slot's piece off for the empty id.
    void change(core::Game& game, const std::string& id) {
        const bool off = id.empty();
        // When takeOff or putOn reports false, nothing is saved, no sound plays and the pet does
        // not hop.
        if (!(off ? core::takeOff(game, slot) : core::putOn(game, id))) return;
        store::saveGame();
        playSfx(off ? sound::Sfx::Tick : sound::Sfx::Hello, 1, 0);
        playSfx(sound::Sfx::Giggle, sound::voicePitch(static_cast<int>(game.pet.stage)), 0.15);
        bounce = 0.6;
    }

    void drawBottomLine(gfx::Canvas& c, bool paged, double t) const {
        const bool hover = !hoverText.empty();
        const std::string text = hover ? hoverText : std::string(i18n::T("dress.tip"));
        const uint32_t colour = hover ? 0xfff7d154 : kCream;
        // With page buttons, which start at x 274, the line narrows to 263 px. Longer text scrolls
        // as a marquee instead of being cut.
        if (gfx::textWidth(text) < (paged ? 263 : 305))
            gfx::textShadow(c, 8, 164, text, colour, ui::kInk);
        else
            ui::marquee(c, 8, paged ? 270 : 312, 164, text, colour, t);
    }
};

}  // namespace

// The screen opens on the first slot that has anything in the wardrobe; worn pieces do not count.
// If no slot has any, it opens on slot 2.
ScreenPtr makeDress() {
    const core::Game& game = store::game();
    int start = 2;
    for (int s = 0; s < core::kSlotCount; ++s)
        if (!Dress::inWardrobe(game, s).empty()) {
            start = s;
            break;
        }
    return std::make_unique<Dress>(start);
}

}  // namespace app
