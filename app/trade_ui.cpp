// The footer line, the owned line and the sell-card body of the shop-like
// screens.
#include "app/trade_ui.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/switches.h"
#include "app/ui.h"
#include "gfx/canvas.h"
#include "gfx/icons.h"
#include "gfx/sprites.h"
#include "gfx/text.h"
#include "i18n/i18n.h"

namespace app {

namespace {
// Baseline of a one-line footer; a two-line footer uses rows 156 and 167 instead.
constexpr int kFooterY = 165;
constexpr uint32_t kPriceGreen = 0xff3e8a48;
constexpr uint32_t kOwnedPurple = 0xff6a4596;

// Centres by subtracting half the scale-1 width from cx, so an odd width leans one pixel left; the
// shadow is always ui::kInk.
void centredShadow(gfx::Canvas& c, int cx, int y, const std::string& line, uint32_t colour) {
    gfx::textShadow(c, cx - gfx::textWidth(line, 1) / 2, y, line, colour, ui::kInk, 1);
}
}  // namespace

int firstTab() {
    const sw::Switches& s = sw::current();
    if (!s.isSet("TAB")) return 0;
    const int64_t v = sw::leadingInt64(s.value("TAB"));
    // Kept within int; any value this large already shows no lit tab.
    return v < 0 ? 0 : static_cast<int>(std::min<int64_t>(v, 1000000));
}

// Wraps to the slot width first. No lines draws nothing, one line sits at kFooterY, and two lines
// are stacked 11 px apart. Three or more hand the whole unwrapped text to the marquee, which
// scrolls it with t.
void footerInfo(gfx::Canvas& c, const std::string& text, int x0, int x1, uint32_t colour, double t) {
    const std::vector<std::string> lines = gfx::wrap(text, x1 - x0, 1);
    if (lines.empty()) return;
    if (lines.size() > 2) {
        ui::marquee(c, x0, x1, kFooterY, text, colour, t);
        return;
    }
    const int cx = (x0 + x1) / 2;
    if (lines.size() == 1) {
        centredShadow(c, cx, kFooterY, lines[0], colour);
        return;
    }
    centredShadow(c, cx, 156, lines[0], colour);
    centredShadow(c, cx, 167, lines[1], colour);
}

// Tries three forms, each measured at scale 1: the translated text with the full count; the same
// text with its first run of those digits swapped for ui::amount's short form (12345 becomes
// "12k"); and finally the bare short number plus " x", which is returned even if it still
// overflows.
std::string ownedLine(int count, int maxWidth) {
    const std::string s = fmt(i18n::T("shop.owned"), count);
    if (gfx::textWidth(s, 1) <= maxWidth) return s;
    const std::string digits = std::to_string(count);
    const std::string shortNumber = ui::amount(count);
    const size_t at = s.find(digits);
    if (at != std::string::npos) {
        std::string shorter = s;
        shorter.replace(at, digits.size(), shortNumber);
        if (gfx::textWidth(shorter, 1) <= maxWidth) return shorter;
    }
    return shortNumber + " x";
}

int sellCardBody(App& app, gfx::Canvas& c, int x, int y, int w, int price, int count, int iconX) {
    gfx::blit(c, gfx::icon(gfx::Icon::Coin), x + iconX, y + 16, false, 1);
    const std::string priceText = fmt("+%d", price);
    gfx::text(c, x + iconX + 10, y + 15, priceText, kPriceGreen, 1);
    const int pw = gfx::textWidth(priceText, 1);
    const int ownedX = x + iconX + pw + 16;
    gfx::text(c, ownedX, y + 15, ownedLine(count, (x + w - 4) - ownedX), kOwnedPurple, 1);
    return ui::sellAmounts(app, c, x + iconX, x + w - 4, y + 26, count);
}

}  // namespace app
