// Drawing helpers shared by the shop-like screens (shop, merchant, juice bar,
// pantry), and the shop's card list, which tests read without a canvas.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace core { struct Game; }
namespace gfx { struct Canvas; }

namespace app {

class App;

// The first tab of a trading screen from KATUFTLET_TAB: unset, unreadable
// or negative gives 0; there is no upper bound (a tab beyond the bar shows
// the screen's default list with no tab lit).
int firstTab();

// One or two centred shadowed lines at the bottom between x0 and x1; a
// longer text scrolls on one line.
void footerInfo(gfx::Canvas& c, const std::string& text, int x0, int x1, uint32_t colour, double t);
// "In stock: %d" in the current language, shortened to maxWidth.
std::string ownedLine(int count, int maxWidth);
// The lower half of a 39-px sell card: price, owned line and the sell
// amounts; the amount clicked this frame, else 0.
int sellCardBody(App& app, gfx::Canvas& c, int x, int y, int w, int price, int count, int iconX);

// One card of the shop, rebuilt from the game every frame.
struct ShopCard {
    std::string id;
    std::string name;
    std::string info;
    int price = 0;  // buying: shop price (0 = not sold here); selling: coins per unit
    int count = 0;  // buying: how many are held; selling: how many can go
    bool notItem = false;
    bool fromBarn = false;
};

// The cards of a shop tab: 0 care, 1 furniture, 2 pets, 3 garden, 4 sell,
// 5 clothes; any other tab lists the furniture.
std::vector<ShopCard> shopCards(const core::Game& game, int tab);

// Tab widths of the shop's bar for the given labels (in bar order).
std::vector<int> shopTabWidths(const std::vector<std::string>& labels);

}  // namespace app
