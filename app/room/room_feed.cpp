// The feeding panel: a page of twelve cards, one per food, treat and drink,
// from which one unit is fed to the pet, with the eating or drinking reaction.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/room/room_activity.h"
#include "app/room/room_care.h"
#include "app/room/room_frame.h"
#include "app/room/room_lookups.h"
#include "app/room/room_particles.h"
#include "app/room/room_services.h"
#include "app/room/room_signs.h"
#include "app/room/room_walk.h"
#include "app/screens.h"
#include "app/ui.h"
#include "core/game.h"
#include "core/pet.h"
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
// Amounts on cards the player holds use kOwned; cards with none draw both amount and label in
// kGreyed.
constexpr uint32_t kOwned = 0xff6a4596;
constexpr uint32_t kGreyed = 0xffa8a2b0;
// Twelve cards fill a grid of four columns by three rows, since card k sits at column k % 4 and
// row k / 4.
constexpr int kPerPage = 12;
constexpr int kLineMax = 70;  // a card is 72 px wide

// A food, sweet or drink is listed if it has a price above zero or the player holds one. An item
// without a price shows only while owned and drops off the list when its count reaches zero.
bool listed(const core::ItemDef& row, const core::Inventory& inv) {
    const bool food = row.kind == core::KindFood || row.kind == core::KindSweet || row.kind == core::KindDrink;
    return food && (row.price > 0 || core::countOf(inv, row.id) > 0);
}

// Ceiling division with a floor of one page, so an empty list still has page 0 to clamp to. For
// example, 25 items give (25 + 11) / 12 = 3 pages.
int pagesFor(size_t n) { return n <= kPerPage ? 1 : static_cast<int>((n + kPerPage - 1) / kPerPage); }

// The split point nearest the middle: a space or a hyphen, the earlier on a tie.
long splitAt(const std::string& s) {
    // Only a strictly closer mark replaces best, so ties keep the earlier one. In "apple
    // pie-crust" (15 bytes, mid 7) the space at 5 and the hyphen at 9 are both 2 away, so 5 wins.
    // The result is -1 when there is neither a space nor a hyphen.
    const long mid = static_cast<long>(s.size()) / 2;
    long best = -1;
    for (long i = 0; i < static_cast<long>(s.size()); ++i) {
        if (s[i] != ' ' && s[i] != '-') continue;
        if (best < 0 || std::labs(i - mid) < std::labs(best - mid)) best = i;
    }
    return best;
}

std::vector<std::string> splitNearMiddle(const std::string& label) {
    const long at = splitAt(label);
    if (at < 0) return {label};
    const size_t cut = static_cast<size_t>(at);
    // A hyphen stays at the end of the first line; a space is dropped.
    if (label[cut] == '-') return {label.substr(0, cut + 1), label.substr(cut + 1)};
    return {label.substr(0, cut), label.substr(cut + 1)};
}

// Only ASCII letters count, so a line ending in any byte of a multibyte UTF-8 character never gets
// a hyphen.
bool asciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Wrapped lines, with a hyphen where the wrap cut inside a word.
std::vector<std::string> wrapWithHyphens(const std::string& label) {
    // Wraps to 66 px, 4 px under kLineMax.
    std::vector<std::string> lines = gfx::wrap(label, 66, 1);
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::string& a = lines[i];
        if (a.empty() || !asciiLetter(a.back())) continue;
        // The hyphen goes in only when this line and the next appear back to back in the label
        // with nothing between them, meaning the wrap cut inside a word rather than at a space.
        if (label.find(a + lines[i + 1]) != std::string::npos) lines[i] += '-';
    }
    return lines;
}

// Drops whole UTF-8 characters from the end until the line and ".." fit.
std::string shortenWithDots(std::string line) {
    // The test is width >= kLineMax + 1, so the line plus ".." may be at most kLineMax. The inner
    // loop steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte, so resize drops
    // one whole character. If nothing fits, only ".." is returned.
    while (!line.empty() && gfx::textWidth(line + "..", 1) >= kLineMax + 1) {
        size_t n = line.size() - 1;
        while (n > 0 && (static_cast<unsigned char>(line[n]) & 0xC0) == 0x80) --n;
        line.resize(n);
    }
    return line + "..";
}

bool tooWide(const std::vector<std::string>& lines) {
    for (const std::string& l : lines)
        if (gfx::textWidth(l, 1) > kLineMax) return true;
    return false;
}

}  // namespace

// Items keep their order in the item table, so the cards shift on later pages whenever an
// owned-only item runs out.
std::vector<const core::ItemDef*> feedList(const core::Inventory& inv) {
    int n = 0;
    const core::ItemDef* table = core::itemTable(&n);
    std::vector<const core::ItemDef*> list;
    for (int i = 0; i < n; ++i)
        if (listed(table[i], inv)) list.push_back(&table[i]);
    return list;
}

std::vector<std::string> feedLabel(const std::string& label) {
    // Labels that fit stay on one line. Otherwise the label is split once near the middle, and if
    // either half is still too wide it is wrapped with hyphens. Anything past two lines is cut,
    // and the second line gets "..".
    if (gfx::textWidth(label, 1) <= kLineMax) return {label};
    std::vector<std::string> lines = splitNearMiddle(label);
    if (tooWide(lines)) lines = wrapWithHyphens(label);
    if (lines.size() > 2) {
        lines.resize(2);
        lines[1] = shortenWithDots(lines[1]);
    }
    return lines;
}

void drawFeed(const RoomFrame& f, RoomServices& s, CareBar& care, PetWalk& walk, Activity& activity,
              PetSigns& signs, Particles& fx, gfx::Canvas& canvas) {
    App& app = f.app;
    const core::Pet& pet = f.pet;
    const core::Game& game = f.game;
    canvas.dim(0.45);
    ui::panel(canvas, 8, 3, 304, 174, 0xfff7e3c4);
    gfx::textCentered(canvas, 160, 8, i18n::T("feed.title"), kInk, 1);

    const std::vector<const core::ItemDef*> list = feedList(game.inv);
    const int pages = pagesFor(list.size());
    // Clamps the page into [0, pages - 1] each frame, because the list can shrink between frames,
    // for example when an item is eaten down to zero.
    care.feedFirst = std::max(0, std::min(pages - 1, care.feedFirst));

    const core::ItemDef* chosen = nullptr;
    bool anyOwned = false;
    // Checks the whole list, not only the page shown, so the empty message appears only when
    // nothing at all is held.
    for (const core::ItemDef* row : list) anyOwned = anyOwned || core::countOf(game.inv, row->id) > 0;
    const size_t first = static_cast<size_t>(care.feedFirst) * kPerPage;
    // For example, k = 5 is column 1, row 1, which puts its button at (100, 65).
    for (size_t k = 0; k < kPerPage && first + k < list.size(); ++k) {
        const core::ItemDef& row = *list[first + k];
        const int c = static_cast<int>(k % 4);
        const int r = static_cast<int>(k / 4);
        const int count = core::countOf(game.inv, row.id);
        const bool owned = count > 0;
        if (ui::iconButton(app, canvas, 28 + 72 * c, 21 + 44 * r, 48, 26, gfx::itemIcon(row.id), owned, false, false))
            chosen = &row;
        if (pet.favorite == row.id) gfx::blit(canvas, gfx::icon(gfx::Icon::HeartSmall), 30 + 72 * c, 23 + 44 * r);
        const std::string amount = ui::amount(count);
        // The amount is right-aligned to x = 73 + 72c, at the card's right side.
        gfx::text(canvas, 73 + 72 * c - gfx::textWidth(amount, 1), 33 + 44 * r, amount, owned ? kOwned : kGreyed, 1);
        const std::vector<std::string> lines = feedLabel(i18n::T(("item." + std::string(row.id)).c_str()));
        for (size_t j = 0; j < lines.size(); ++j)
            gfx::textCentered(canvas, 52 + 72 * c, 48 + 44 * r + 8 * static_cast<int>(j), lines[j],
                              owned ? kInk : kGreyed, 1);
    }
    if (chosen) {
        // Clears the click before feeding, so the buttons drawn below in this frame don't also
        // react to it.
        app.pressed = false;
        app.clicked = false;
        feedItem(f, s, care, walk, activity, signs, fx, *chosen);
    }

    if (!anyOwned) {
        const std::vector<std::string> lines = gfx::wrap(i18n::T("feed.empty"), 284, 1);
        // Lines stack upward so that the last line always sits at y 145 (155 - 10), above the
        // button row.
        const int n = static_cast<int>(lines.size());
        for (int j = 0; j < n; ++j)
            gfx::textCentered(canvas, 160, 155 - (n - j) * 10, lines[static_cast<size_t>(j)], 0xff9b2a35, 1);
    }

    if (ui::button(app, canvas, 22, 159, 80, 14, i18n::T("act.shop"))) {
        care.feedOpen = false;
        app.push(makeShop());
    }
    if (pages > 1) {
        // Adding pages - 1 before the modulo keeps the value from going negative, so "<" on page 0
        // wraps to the last page.
        if (ui::button(app, canvas, 140, 159, 18, 14, "<")) care.feedFirst = (care.feedFirst + pages - 1) % pages;
        if (ui::button(app, canvas, 162, 159, 18, 14, ">")) care.feedFirst = (care.feedFirst + 1) % pages;
    }
    if (ui::button(app, canvas, 218, 159, 80, 14, i18n::T("common.close")) || app.hit(Key::Back)) {
        care.feedOpen = false;
        // Removes Back from the pending keys once the panel has used it, so nothing else acts on
        // the same press.
        std::erase(app.keys, Key::Back);
    }
}

void feedItem(const RoomFrame& f, RoomServices& s, CareBar& care, PetWalk& walk, Activity& activity,
              PetSigns& signs, Particles& fx, const core::ItemDef& item) {
    App& app = f.app;
    core::Pet& pet = f.pet;
    core::Game& game = f.game;
    const std::string id = item.id;
    const bool drink = item.kind == core::KindDrink;
    // Satiety is read before core::feed changes it.
    const double before = pet.satiety;
    const core::Outcome o = core::feed(pet, game.inv, id);
    // Eating on a full tummy may come back up a little later.
    if (o == core::Outcome::Done && !drink && before > 80 && s.rngUniform() < 0.35) {
        activity.vomitPending = true;
        activity.vomitTimer = 3;
    }
    // The panel closes whatever the outcome was.
    care.feedOpen = false;
    // When answer returns false, no reaction, sound or save follows here.
    if (!answer(f, s, walk, o)) return;

    const double v = pitch(pet);
    const double side = walk.facingLeft ? -1 : 1;
    care.feedIcon = static_cast<int>(gfx::itemIcon(id)) + 1;
    walk.reaction = Reaction::Chew;
    if (drink) {
        s.sfx(Sfx::Gulp, v);
        // The second gulp is pitched 5 percent higher.
        s.sfx(Sfx::Gulp, v * 1.05, 0.55);
        s.sfx(Sfx::Success, 1.0, 1.4);
        walk.reactionT = 1.8;
        for (int k = 0; k < 5; ++k) {
            const auto [g, h] = particleDice(k, s.clock());
            // Droplets start about 10 px ahead of the pet on the side it faces, spread ±3 px, and
            // fly up with a sideways speed within ±15.
            addParticle(fx, {walk.petX + 10 * side + 6 * (g - 0.5), 132 + 6 * (h - 0.5), 30 * (g - 0.5),
                                 -18 - 20 * h, 1.2 + h, 1.2 + h, PartKind::Droplet});
        }
        app.say(i18n::T("msg.gulp"), 1.4);
        // Drinks return here, so the favorite hearts, garlic and retch handling never apply to
        // them.
        s.storeGame();
        return;
    }

    s.sfx(Sfx::Munch, v);
    s.sfx(Sfx::Munch, v * 1.1, 0.6);
    s.sfx(Sfx::Munch, v, 1.2);
    // Schedules the retch sign 2.4 s after the munching starts.
    signs.retchAt = s.clock() + 2.4;
    walk.reactionT = 2.2;
    for (int k = 0; k < 6; ++k) {
        const auto [g, h] = particleDice(k, s.clock());
        addParticle(fx, {walk.petX + 12 * side + 10 * (g - 0.5), 136 + 6 * (h - 0.5), 30 * (g - 0.5), -30 - 20 * h,
                             1.2 + h, 1.2 + h, PartKind::Crumb});
    }
    const bool tummy = o == core::Outcome::Tummy;
    if (pet.favorite == id) {
        s.burst(PartKind::Heart, 4, walk.petX, 124, 20, 18);
        // A Tummy outcome shows its own message in place of the favorite or yum line, but the
        // hearts still burst for the favorite.
        app.say(i18n::T(tummy ? "msg.tummy" : "msg.favorite"), 1.6);
    } else {
        app.say(i18n::T(tummy ? "msg.tummy" : "msg.yum"), 1.6);
    }
    if (id == "garlic_soup") {
        // Garlic breath for one to two hours.
        pet.garlicUntil = f.now + 3600 + static_cast<int64_t>(s.rngIndex(3601));
        // The garlic line is skipped on a Tummy outcome, whose message was already shown.
        if (!tummy) app.say(fmt(i18n::T("msg.garlic"), pet.name.c_str()), 2.4);
    }
    s.storeGame();
}

}  // namespace app
