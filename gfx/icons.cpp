// The picture cache, the twelve shared templates and the pictures made from
// them by swapping placeholder letters.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "gfx/icons.h"
#include "gfx/icons_rows.h"

namespace gfx {

namespace {

using Template = std::array<const char*, 12>;

// a steaming white bowl; X the food, Z the bits in it
constexpr Template kBowl = {
    "....w..w....",
    ".....w..w...",
    "....w..w....",
    ".kkkkkkkkkk.",
    "kXXZXXXXZXXk",
    "kwXXXXZXXXwk",
    ".kwwwwwwwwk.",
    ".kwlwwwwwlk.",
    "..kwwwwwwk..",
    "...kkkkkk...",
    "............",
    "............",
};
// a slice of layer cake with white icing; X and Z the fruit on top, A and B the layers
constexpr Template kCake = {
    ".....kk.....",
    "....kXZk....",
    ".....kk.....",
    "...kkwwkk...",
    "..kwwwwwwk..",
    ".kwwwwwwwwk.",
    ".kAAAAAAAAk.",
    ".kBBBBBBBBk.",
    ".kAAAAAAAAk.",
    ".kBBBBBBBBk.",
    ".kkkkkkkkkk.",
    "............",
};
// a whole fruit with a green stalk and a white shine; X the skin, Z its shaded side
constexpr Template kRound = {
    "....kk......",
    "...kGGk.....",
    "....kGk.....",
    "..kkkkkkk...",
    ".kXXXXXXXk..",
    "kXwwXXXXXZk.",
    "kXwXXXXXXZk.",
    "kXXXXXXXXZk.",
    "kXXXXXXXZZk.",
    ".kXXXXXZZk..",
    "..kZZkZZk...",
    "...kk.kk....",
};
// a berry under a green leaf; X the skin, Z its stripes
constexpr Template kBerry = {
    "............",
    ".....G......",
    "....GgG.....",
    "...kkkkkk...",
    "..kXXZXXXk..",
    "..kXwXZXXk..",
    "..kXXZXXXk..",
    "..kXXZXXZk..",
    "...kkkkkk...",
    "............",
    "............",
    "............",
};
// a glass with a diagonal straw; X the drink, Z its shaded corner
constexpr Template kDrink = {
    "........kk..",
    ".......kk...",
    "..k...kkXk..",
    "..kw.kk.Xk..",
    "..kwXXXXXk..",
    "..kwXXXXXk..",
    "..kXXXXXZk..",
    "...kXXXZk...",
    "...kXXZZk...",
    "...kkkkkk...",
    "............",
    "............",
};
// a glass with a white cream top; X the shake, Z the shade and the dot on the cream
constexpr Template kShake = {
    "............",
    "...wwwwww...",
    "..wwwZwwww..",
    "..kkkkkkkk..",
    "..kwXXXXXk..",
    "..kwXXXXXk..",
    "..kXXXXZZk..",
    "...kXXZZk...",
    "...kXXZZk...",
    "...kkkkkk...",
    "............",
    "............",
};
// a jar with a tan lid; X the contents, Z their shade
constexpr Template kJar = {
    "....kkkk....",
    "...kttttk...",
    "..kkkkkkkk..",
    "..kwXXXXXk..",
    "..kwXXXXXk..",
    "..kXXXXXXk..",
    "..kXXXXXZk..",
    "..kXXXXZZk..",
    "..kkkkkkkk..",
    "............",
    "............",
    "............",
};
// a young tree over a dark-brown pot; X the foliage, Q its edge, T the trunk
constexpr Template kSapling = {
    "............",
    ".....QQ.....",
    "....QXXQ....",
    "...QXXXXQ...",
    "....QXXQ....",
    "...QXXXXQ...",
    "..QXXXXXXQ..",
    ".....TT.....",
    ".....TT.....",
    "...kkkkkk...",
    "..kNNNNNNk..",
    "...kkkkkk...",
};
// a lying log; X the bark, Y bark marks, Z the cut end
constexpr Template kLog = {
    "............",
    "............",
    "...kkkkkk...",
    "..kXXXXXXkk.",
    ".kXXYXXXkZZk",
    ".kXXXXXYkZZk",
    ".kXYXXXXkZZk",
    "..kXXXXXXkk.",
    "...kkkkkk...",
    "............",
    "............",
    "............",
};
// a baked dish on a tan crust and dark-brown base; X the filling, Z the bits in it
constexpr Template kPie = {
    "............",
    "............",
    "...kkkkkk...",
    "..kXZXXZXk..",
    ".kXXZXXXZXk.",
    ".kXXXXXXXXk.",
    ".kttttttttk.",
    ".kNNNNNNNNk.",
    "..kkkkkkkk..",
    "............",
    "............",
    "............",
};
// a white seed packet; 1..9 and A..G fill its 4 x 4 window
constexpr Template kPacket = {
    "............",
    "..kkkkkkkk..",
    "..klllllwk..",
    "..kwwwwwwk..",
    "..kw1234wk..",
    "..kw5678wk..",
    "..kw9ABCwk..",
    "..kwDEFGwk..",
    "..kwwwwwwk..",
    "..kwSwSwwk..",
    "..kkkkkkkk..",
    "............",
};
// a ball of yarn with a loose thread; recoloured through l, e and w
constexpr Template kWool = {
    ".....kk.....",
    "...kklwkk...",
    "..kllwwllk..",
    ".klewlleeek.",
    ".klwlleellk.",
    "klwlleeeelek",
    "kwwleelleelk",
    ".kleeleelek.",
    ".klelllelek.",
    "..keeeleek..",
    "...kkelkk.ll",
    ".....kk....l",
};

// A picture made from a template: letter map as key-value pairs ("XoZg").
struct Recoloured {
    Icon value;
    const Template* base;
    const char* map;
};

constexpr Recoloured kRecoloured[] = {
    // kBowl
    {Icon::CarrotSoup, &kBowl, "XoZg"},
    {Icon::Stew, &kBowl, "XnZo"},
    {Icon::PumpkinSoup, &kBowl, "XyZo"},
    {Icon::CucumberSalad, &kBowl, "XgZr"},
    {Icon::PearCompote, &kBowl, "XgZy"},
    {Icon::TropicalBowl, &kBowl, "XyZo"},
    {Icon::PlumDumplings, &kBowl, "XwZv"},
    {Icon::StuffedPumpkin, &kBowl, "XoZy"},
    {Icon::HarvestFeast, &kBowl, "XnZo"},
    {Icon::TomatoSoup, &kBowl, "XrZo"},
    {Icon::OnionSoup, &kBowl, "XnZt"},
    {Icon::Ratatouille, &kBowl, "XoZv"},
    {Icon::StuffedPepper, &kBowl, "XrZe"},
    {Icon::TomatoPasta, &kBowl, "XyZr"},
    {Icon::PestoPasta, &kBowl, "XyZg"},
    {Icon::Coleslaw, &kBowl, "XwZo"},
    {Icon::Borscht, &kBowl, "XVZw"},
    {Icon::LeekSoup, &kBowl, "XeZg"},
    {Icon::PeaSoup, &kBowl, "XgZG"},
    {Icon::BeanStew, &kBowl, "XnZg"},
    {Icon::RadishSalad, &kBowl, "XrZw"},
    {Icon::ChiliStew, &kBowl, "XRZn"},
    {Icon::VegetableSoup, &kBowl, "XtZg"},
    {Icon::Minestrone, &kBowl, "XoZr"},
    {Icon::VeggieCurry, &kBowl, "XyZg"},
    {Icon::RainbowSalad, &kBowl, "XrZg"},
    {Icon::GoatCheeseSalad, &kBowl, "XgZw"},
    // kCake
    {Icon::CarrotCake, &kCake, "XoZgAoBt"},
    {Icon::BerryCake, &kCake, "XrZRArBq"},
    {Icon::Muffin, &kCake, "XbZBAtBn"},
    {Icon::RaspberryTart, &kCake, "XpZrApBn"},
    {Icon::BlackberryPie, &kCake, "XvZVAvBt"},
    {Icon::PlumCake, &kCake, "XvZVAvBt"},
    {Icon::CherryCake, &kCake, "XrZRAwBn"},
    {Icon::GooseberryCake, &kCake, "XgZGAgBt"},
    {Icon::LayerCake, &kCake, "XrZwApBn"},
    {Icon::RoyalBanquet, &kCake, "XyZYAyBY"},
    {Icon::VegetableLasagna, &kCake, "XgZrAyBr"},
    {Icon::GardenFeast, &kCake, "XgZyAgBo"},
    {Icon::BerryPavlova, &kCake, "XrZvAwBp"},
    {Icon::FestivalCake, &kCake, "XrZpAnBw"},
    {Icon::ChefMenu, &kCake, "XyZrAYBn"},
    // kRound
    {Icon::Plum, &kRound, "XvZV"},
    {Icon::Peach, &kRound, "XpZo"},
    {Icon::Apricot, &kRound, "XyZo"},
    {Icon::Orange, &kRound, "XoZn"},
    // kBerry
    {Icon::Gooseberry, &kBerry, "XgZG"},
    {Icon::Cranberry, &kBerry, "XrZR"},
    {Icon::Elderberry, &kBerry, "XVZk"},
    // kDrink
    {Icon::AppleJuice, &kDrink, "XgZG"},
    {Icon::OrangeJuice, &kDrink, "XoZy"},
    {Icon::Lemonade, &kDrink, "XyZw"},
    {Icon::GrapeJuice, &kDrink, "XvZV"},
    {Icon::ElderSyrup, &kDrink, "XVZv"},
    {Icon::WatermelonJuice, &kDrink, "XrZp"},
    {Icon::KiwiJuice, &kDrink, "XgZG"},
    // kShake
    {Icon::BananaShake, &kShake, "XyZe"},
    {Icon::PeachIce, &kShake, "XpZo"},
    {Icon::FruitPunch, &kShake, "XrZo"},
    {Icon::GreenSmoothie, &kShake, "XgZG"},
    // kJar
    {Icon::Applesauce, &kJar, "XeZt"},
    {Icon::ApricotJam, &kJar, "XoZy"},
    {Icon::CranberrySauce, &kJar, "XrZR"},
    {Icon::GoldenCompote, &kJar, "XyZo"},
    {Icon::BerryJelly, &kJar, "XvZr"},
    {Icon::Pickles, &kJar, "XgZG"},
    {Icon::Sauerkraut, &kJar, "XeZy"},
    {Icon::Salsa, &kJar, "XrZg"},
    {Icon::GoatYogurt, &kJar, "XwZl"},
    // kSapling
    {Icon::SaplingOak, &kSapling, "XgQGTn"},
    {Icon::SaplingBirch, &kSapling, "XgQGTw"},
    {Icon::SaplingSpruce, &kSapling, "XGQkTN"},
    {Icon::SaplingMaple, &kSapling, "XoQRTn"},
    // kLog
    {Icon::LogOak, &kLog, "XnYNZt"},
    {Icon::LogBirch, &kLog, "XwYkZe"},
    {Icon::LogSpruce, &kLog, "XNYnZt"},
    {Icon::LogMaple, &kLog, "XsYSZy"},
    // kPie
    {Icon::BananaBread, &kPie, "XyZn"},
    {Icon::ApplePie, &kPie, "XtZr"},
    {Icon::LemonTart, &kPie, "XyZY"},
    {Icon::FruitTart, &kPie, "XoZr"},
    {Icon::OrchardPie, &kPie, "XnZv"},
    {Icon::GarlicBread, &kPie, "XeZg"},
    {Icon::PumpkinPie, &kPie, "XoZY"},
    {Icon::PumpkinBread, &kPie, "XnZo"},
    {Icon::BroccoliGratin, &kPie, "XyZG"},
    {Icon::CauliflowerCheese, &kPie, "XeZy"},
    {Icon::ZucchiniFritters, &kPie, "XYZg"},
    {Icon::EggplantBake, &kPie, "XvZy"},
    {Icon::FishPie, &kPie, "XyZp"},
    {Icon::TruffleGratin, &kPie, "XYZn"},
    {Icon::GardenPie, &kPie, "XtZg"},
    {Icon::GoatCheeseTart, &kPie, "XwZg"},
    {Icon::CherryPie, &kPie, "XrZt"},
    // kWool
    {Icon::AngoraWool, &kWool, "lsel"},
    {Icon::AngoraWoolWhite, &kWool, "lsew"},
    {Icon::AngoraWoolBrown, &kWool, "lNenwt"},
    {Icon::AngoraWoolBlack, &kWool, "lkeSws"},
    {Icon::AngoraWoolHoney, &kWool, "lYey"},
};
static_assert(std::size(kRecoloured) == 99);

// A seed packet: the sixteen letters of its window, row by row; "." is white.
struct Packet {
    Icon value;
    const char* window;
};

constexpr Packet kPackets[] = {
    {Icon::SeedCarrot, ".gg..oo..oo...o."},
    {Icon::SeedLettuce, ".gg.gGggggGg.gg."},
    {Icon::SeedTomato, ".g..rrrrrrrr.rr."},
    {Icon::SeedStrawberry, "ggggrrrr.ry...r."},
    {Icon::SeedPotato, "....tnttttnt...."},
    {Icon::SeedWheat, "y.y.yYyY.y.y.G.."},
    {Icon::SeedGrass, "g.g.gGgG.g.g.G.."},
    {Icon::SeedOats, "t.t.tYtY.t.t.G.."},
    {Icon::SeedPumpkin, "..G.oYoYoYoY.oo."},
    {Icon::SeedCucumber, "..gggGgGgGgg...."},
    {Icon::SeedCorn, ".yy.yYyYyYyY.G.."},
    {Icon::SeedBlueberry, ".g...bb.bBbb.bB."},
    {Icon::SeedSunflower, ".yy.yNNyyNNy.yy."},
    {Icon::SeedRose, ".rr.rRRr.rr..G.."},
    {Icon::SeedOnion, ".G..ttttttYt.tt."},
    {Icon::SeedGarlic, ".ww.wlwlwwlw.ww."},
    {Icon::SeedBellPepper, ".G..rrrrrrRr.rr."},
    {Icon::SeedChili, "G....r...rr...R."},
    {Icon::SeedZucchini, "...G..GG.GG.GG.."},
    {Icon::SeedEggplant, ".G..vvvvvvVv.vV."},
    {Icon::SeedPeas, "....gGgGGgGg...."},
    {Icon::SeedBeans, "G...gG...gG...gG"},
    {Icon::SeedRadish, "g.g..g..rrrr.rr."},
    {Icon::SeedSpinach, "g..g.gg.gGGg.GG."},
    {Icon::SeedCabbage, ".gg.gcgcgcgg.gg."},
    {Icon::SeedBroccoli, "GgGgGGgG.gg..g.."},
    {Icon::SeedCauliflower, "eweewewe.gg..g.."},
    {Icon::SeedBeetroot, ".g...g..VVVV.VR."},
    {Icon::SeedLeek, "g..g.gg..ww..ww."},
    {Icon::SeedWatermelon, "GGGGwwwwrkrk.rr."},
    {Icon::SeedBasil, ".gg.gggg.gG...G."},
};
static_assert(std::size(kPackets) == 31);

// Recoloured rows of every templated picture built so far, kept for the run.
std::map<Icon, std::vector<std::string>>& made() {
    static std::map<Icon, std::vector<std::string>> m;
    return m;
}

// Each position is looked up once, so a swapped letter is never swapped again.
const std::vector<std::string>& recolour(Icon value, const Template& base, const std::string& map) {
    auto& rows = made()[value];
    rows.clear();
    for (const char* row : base) {
        std::string r = row;
        for (char& c : r)
            for (size_t i = 0; i + 1 < map.size(); i += 2)
                if (map[i] == c) {
                    c = map[i + 1];
                    break;
                }
        rows.push_back(std::move(r));
    }
    return rows;
}

const std::vector<std::string>& seedPacket(Icon value, const char* window) {
    static constexpr char kSlots[] = "123456789ABCDEFG";
    std::string map;
    for (int i = 0; i < 16; ++i) {
        map += kSlots[i];
        map += window[i] == '.' ? 'w' : window[i];
    }
    return recolour(value, kPacket, map);
}

Sprite spriteOf(const std::vector<std::string>& rows) {
    std::vector<const char*> p;
    for (const auto& r : rows) p.push_back(r.c_str());
    return makeSprite(p);
}

Sprite spriteOf(const OwnPicture& pic) {
    std::vector<const char*> p;
    for (const char* r : pic.rows)
        if (r) p.push_back(r);
    return makeSprite(p);
}

const OwnPicture* findOwn(Icon value) {
    for (auto list : {symbolPictures(), foodPictures()})
        for (const auto& pic : list)
            if (pic.value == value) return &pic;
    return nullptr;
}

// The sprite of a value not yet in the cache; empty outside 0..239.
Sprite build(Icon value) {
    if (const OwnPicture* own = findOwn(value)) return spriteOf(*own);
    for (const auto& r : kRecoloured)
        if (r.value == value) return spriteOf(recolour(value, *r.base, r.map));
    for (const auto& p : kPackets)
        if (p.value == value) return spriteOf(seedPacket(value, p.window));
    return Sprite{};
}

}  // namespace

const Sprite& icon(Icon value) {
    // Nodes of a map never move, so handed-out references stay valid.
    static std::map<Icon, Sprite> cache;
    auto it = cache.find(value);
    if (it != cache.end()) return it->second;
    return cache.emplace(value, build(value)).first->second;
}

}  // namespace gfx
