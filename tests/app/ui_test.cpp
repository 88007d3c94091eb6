// The widgets: hit test, buttons, sell row, counters, short texts, panels,
// bubbles, toasts, grid, marquee and backdrops. With KT_SHEETS set, a sheet
// of every widget state is written to $KT_SHEETS/ui_widgets.bmp for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/ui.h"
#include "app/video.h"
#include "frame_driver.h"
// Counting allocations replaces operator new, which the address sanitizer
// must keep for itself.
#ifndef __SANITIZE_ADDRESS__
#include "bench/alloc_count.h"
#endif
#include "gfx/canvas.h"
#include "gfx/icons.h"
#include "gfx/sprites.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "platform/log.h"
#include "sound/sound.h"
#include "support/child.h"
#include "support/tempdir.h"

using namespace app;
using sound::Sfx;

namespace {

std::vector<Sfx> g_heard;
void listen(Sfx s) { g_heard.push_back(s); }

constexpr uint32_t kInk = 0xff2b1d33;
constexpr uint32_t kPaper = 0xff102030;  // a background no widget uses

// A 320 x 180 canvas with the origin at the design area, a pointer, and
// the widget sounds caught.
struct UiTest : ::testing::Test {
    App app{0};
    gfx::Canvas c;

    void SetUp() override {
        i18n::setLanguage("en");
        ui::setView(0);
        ui::setViewY(0);
        ui::origin(c, 0);
        ui::originY(c, 0);
        c.clear(kPaper);
        g_heard.clear();
        ui::setSoundSink(listen);
    }
    void TearDown() override { ui::setSoundSink(nullptr); }

    void pointer(int x, int y, bool down = false, bool clicked = false) {
        app.mouseX = x;
        app.mouseY = y;
        app.down = down;
        app.clicked = clicked;
        app.hover = 0;
    }
};

// ---- Hit test and buttons ----------------------------------------------

TEST_F(UiTest, InsideFollowsTheOriginAndTheViewOffsets) {
    struct Case {
        int viewOx, viewOy, ox, oy, mx, my;
        bool in;
    };
    // Rectangle (10, 20, 5, 4) in local coordinates.
    const Case cases[] = {
        {0, 0, 0, 0, 10, 20, true},    {0, 0, 0, 0, 14, 23, true},   {0, 0, 0, 0, 15, 20, false},
        {0, 0, 0, 0, 10, 24, false},   {0, 0, 0, 0, 9, 20, false},   {160, 30, 160, 30, 10, 20, true},
        {160, 0, 40, 0, 10 - 120, 20, true},  // origin moved 120 left of the design area
        {0, 30, 0, 0, 10, 20 - 30, true},     // rows above the design area belong to the view
        {0, 0, 0, 0, -1, -1, false},
    };
    for (const Case& k : cases) {
        ui::setView(k.viewOx);
        ui::setViewY(k.viewOy);
        ui::origin(c, k.ox);
        ui::originY(c, k.oy);
        Input in;
        in.mouseX = k.mx;
        in.mouseY = k.my;
        EXPECT_EQ(ui::inside(in, 10, 20, 5, 4), k.in) << k.viewOx << "," << k.ox << " " << k.mx << "," << k.my;
    }
}

TEST_F(UiTest, LiftedButtonIsHitAtItsUnshiftedPlace) {
    // On the bottom row of the rectangle the face has lifted 1 px above it.
    pointer(30, 33, false, true);
    EXPECT_TRUE(ui::button(app, c, 20, 20, 60, 14, "Go"));
    EXPECT_EQ(app.hover, 1);
    EXPECT_EQ(c.get(30, 32), kInk);            // lifted bottom outline
    EXPECT_EQ(c.get(30, 19), kInk);            // lifted top outline
    EXPECT_EQ(c.get(30, 33), kPaper);                            // the gap under the lifted face
    EXPECT_EQ(c.get(30, 34), gfx::blend(kPaper, 0x642b1d33));  // near shadow line stays put
    EXPECT_EQ(g_heard, std::vector<Sfx>{Sfx::Click});

    // The lifted top row lies outside the rectangle: no hover, no click.
    c.clear(kPaper);
    pointer(30, 19, false, true);
    EXPECT_FALSE(ui::button(app, c, 20, 20, 60, 14, "Go"));
    EXPECT_EQ(app.hover, 0);
    EXPECT_EQ(c.get(30, 20), kInk);  // resting top outline
}

TEST_F(UiTest, HeldButtonSinksAndReleaseOverItClicks) {
    pointer(30, 25, true, false);
    EXPECT_FALSE(ui::button(app, c, 20, 20, 60, 14, "Go"));
    EXPECT_EQ(c.get(30, 21), kInk);       // sunk top outline
    EXPECT_EQ(c.get(30, 34), kInk);       // sunk bottom outline covers the near shadow
    EXPECT_EQ(c.get(30, 35), kPaper);     // no far shadow while held
    // The release counts wherever the press began.
    pointer(30, 25, false, true);
    EXPECT_TRUE(ui::button(app, c, 20, 20, 60, 14, "Go"));
}

TEST_F(UiTest, DisabledButtonsNeitherHoverNorClick) {
    pointer(30, 25, false, true);
    EXPECT_FALSE(ui::button(app, c, 20, 20, 60, 14, "Go", false));
    EXPECT_FALSE(ui::iconButton(app, c, 100, 20, 16, 14, gfx::Icon::Apple, false));
    pointer(105, 25, false, true);
    EXPECT_FALSE(ui::iconButton(app, c, 100, 20, 16, 14, gfx::Icon::Apple, false));
    EXPECT_EQ(app.hover, 0);
    EXPECT_TRUE(g_heard.empty());
    EXPECT_EQ(c.get(30, 20), kInk);       // not lifted
    EXPECT_EQ(c.get(30, 23), 0xffd7d2dcu);  // disabled face
}

TEST_F(UiTest, IconButtonFaces) {
    struct Case {
        const char* what;
        bool enabled, blink, flat, hovered, down;
        double t;
        uint32_t face;  // upper half of the face
    };
    const Case cases[] = {
        {"normal", true, false, false, false, false, 0.5, 0xfffff7e8},
        {"hovered", true, false, false, true, false, 0.5, 0xffffe6ec},
        {"blink on", true, true, false, false, false, 0.1, 0xfffce07a},
        {"blink off", true, true, false, false, false, 0.5, 0xfffff7e8},
        {"flat held", true, true, true, true, true, 0.1, 0xfff4a6b8},
        {"disabled", false, true, false, true, false, 0.1, 0xffd7d2dc},
    };
    for (const Case& k : cases) {
        c.clear(kPaper);
        app.t = k.t;
        pointer(k.hovered ? 105 : 200, 25, k.down, false);
        ui::iconButton(app, c, 100, 20, 40, 14, gfx::Icon::Back, k.enabled, k.blink, k.flat);
        const int shift = (!k.flat && k.hovered && k.enabled) ? (k.down ? 1 : -1) : 0;
        EXPECT_EQ(c.get(102, 23 + shift), k.face) << k.what;
        // Flat buttons have no shadow lines.
        EXPECT_EQ(c.get(110, 34) == kPaper, k.flat) << k.what;
    }
}

TEST_F(UiTest, HeaderBackByKeyOrByButton) {
    pointer(200, 100);
    app.keys = {Key::Back};
    EXPECT_TRUE(ui::header(app, c, "Shop"));
    EXPECT_EQ(g_heard, std::vector<Sfx>{Sfx::Back});

    g_heard.clear();
    app.keys.clear();
    pointer(10, 8, false, true);
    EXPECT_TRUE(ui::header(app, c, "Shop"));
    EXPECT_EQ(g_heard, (std::vector<Sfx>{Sfx::Click, Sfx::Back}));

    g_heard.clear();
    pointer(200, 100, false, true);
    EXPECT_FALSE(ui::header(app, c, "Shop"));
    EXPECT_TRUE(g_heard.empty());
}

// ---- Sell amounts ------------------------------------------------------

// The amounts of the sell row from left to right, found by clicking along it.
std::vector<int> sellRow(UiTest& f, int xLeft, int xRight, int have) {
    std::vector<int> seen;
    for (int x = xLeft - 5; x <= xRight + 5; ++x) {
        f.pointer(x, 105, false, true);
        const int n = ui::sellAmounts(f.app, f.c, xLeft, xRight, 100, have);
        if (n != 0 && (seen.empty() || seen.back() != n)) seen.push_back(n);
    }
    return seen;
}

TEST_F(UiTest, SellAmountsChooseWhatFits) {
    EXPECT_EQ(sellRow(*this, 10, 300, 1), std::vector<int>{1});
    EXPECT_EQ(sellRow(*this, 10, 300, 30), (std::vector<int>{1, 10, 25, 30}));
    EXPECT_EQ(sellRow(*this, 10, 300, 500), (std::vector<int>{1, 10, 25, 100, 500}));
    // Room for the all-button and the 1 only: the 1 comes first.
    const int all = gfx::textWidth(i18n::T("shop.sell_all"), 1) + 8;
    const int one = gfx::textWidth("1", 1) + 8;
    EXPECT_EQ(sellRow(*this, 300 - all - one - 2, 300, 30), (std::vector<int>{1, 30}));
    // Too little room for the all-button: smaller ones are still tried.
    EXPECT_EQ(sellRow(*this, 300 - one, 300, 30), std::vector<int>{1});
    EXPECT_EQ(sellRow(*this, 300, 300, 30), std::vector<int>{});
    EXPECT_EQ(sellRow(*this, 10, 300, 0), std::vector<int>{});
}

TEST_F(UiTest, SellAmountsRightAlignedAndHovered) {
    pointer(295, 105);
    EXPECT_EQ(ui::sellAmounts(app, c, 10, 300, 100, 30), 0);  // hovered but not clicked
    EXPECT_EQ(app.hover, 1);
    EXPECT_EQ(c.get(299, 99 + 6), kInk);        // right outline of the lifted last button
    EXPECT_EQ(c.get(300, 105), kPaper);
    EXPECT_TRUE(g_heard.empty());
}

// ---- Counters and short texts ------------------------------------------

bool sameRegion(const gfx::Canvas& a, const gfx::Canvas& b, int x, int y, int w, int h) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            if (a.get(i, j) != b.get(i, j)) return false;
    return true;
}

TEST_F(UiTest, HeartsCountFullHearts) {
    const struct {
        double value;
        int full;
    } cases[] = {{-5, 0}, {0, 0}, {0.1, 0}, {1, 1}, {20, 1}, {21, 2}, {99.9, 5}, {100, 5}, {100.5, 5}};
    for (const auto& k : cases) {
        c.clear(kPaper);
        ui::hearts(c, 10, 10, k.value);
        gfx::Canvas ref;
        ref.clear(kPaper);
        for (int i = 0; i < 5; ++i)
            gfx::blit(ref, gfx::icon(i < k.full ? gfx::Icon::HeartSmall : gfx::Icon::HeartEmpty), 10 + 8 * i, 10);
        EXPECT_TRUE(sameRegion(c, ref, 0, 0, 60, 30)) << k.value;
    }
}

TEST_F(UiTest, CoinsShowLargeAmountsShort) {
    auto drawn = [&](int n) {
        gfx::Canvas a, b;
        a.clear(kPaper);
        b.clear(kPaper);
        ui::coins(a, 10, 10, n, kInk);
        gfx::blit(b, gfx::icon(gfx::Icon::Coin), 10, 10);
        return std::pair{std::move(a), std::move(b)};
    };
    for (int n : {999999, 1000000, -4000000}) {
        auto [a, b] = drawn(n);
        const std::string s = n <= 999999 ? std::to_string(n) : ui::amount(n);
        gfx::text(b, 20, 9, s, kInk, 1);
        EXPECT_TRUE(sameRegion(a, b, 0, 0, 120, 30)) << n;
    }
}

TEST(UiText, Amount) {
    const struct {
        int64_t n;
        const char* text;
    } cases[] = {
        {0, "0"},         {999, "999"},           {1000, "1,0k"},       {1234, "1,2k"},
        {1999, "1,9k"},   {9999, "9,9k"},         {10000, "10k"},       {999999, "999k"},
        {1000000, "1,0M"}, {9999999, "9,9M"},     {12345678, "12M"},    {999000000, "999M"},
        {INT64_MAX, "999M"}, {-5, "-5"},          {-123456789, "-123456789"},
    };
    for (const auto& k : cases) EXPECT_EQ(ui::amount(k.n), k.text) << k.n;
}

// A long wrapped text keeps at most n lines; the last shows that more followed.
TEST(UiText, KeepLinesCutsALongTextWithDots) {
    i18n::setLanguage("en");
    std::string text;
    for (int i = 0; i < 60; ++i) text += "words and more ";
    std::vector<std::string> lines = gfx::wrap(text, 240, 1);
    ASSERT_GE(lines.size(), 12u);
    const std::vector<std::string> first(lines.begin(), lines.begin() + 9);
    ui::keepLines(lines, 10, 240);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), lines.begin()));
    EXPECT_EQ(lines.back().substr(lines.back().size() - 2), "..");
    EXPECT_LE(gfx::textWidth(lines.back(), 1), 240);

    std::vector<std::string> few = {"one", "two"};
    ui::keepLines(few, 10, 240);
    EXPECT_EQ(few, (std::vector<std::string>{"one", "two"}));
}

TEST(UiText, FitText) {
    i18n::setLanguage("en");
    const std::string word = "Strawberry";
    const int w = gfx::textWidth(word, 1);
    EXPECT_EQ(ui::fitText(word, w), word);
    const std::string cut = ui::fitText(word, w - 1);
    EXPECT_EQ(cut.substr(cut.size() - 2), "..");
    EXPECT_LE(gfx::textWidth(cut, 1), w - 1);
    EXPECT_EQ(ui::fitText(word, gfx::textWidth("S..", 1) - 1), "..");
    EXPECT_EQ(ui::fitText("", 0), "");

    // The cut lands just after the space: the space goes.
    const std::string two = "Big apple";
    EXPECT_EQ(ui::fitText(two, gfx::textWidth("Big ..", 1)), "Big..");

    // Never half a character before the dots.
    const std::string euro = "ab\xE2\x82\xAC\xE2\x82\xAC";  // "ab€€"
    for (int m = 0; m < gfx::textWidth(euro, 1); ++m) {
        const std::string s = ui::fitText(euro, m);
        ASSERT_GE(s.size(), 2u);
        const std::string head = s.substr(0, s.size() - 2);
        EXPECT_TRUE(head == "" || head == "a" || head == "ab" || head == "ab\xE2\x82\xAC") << m;
    }
}

TEST(UiText, OneLineNameJoinsGermanCompoundsOnly) {
    i18n::setLanguage("en");
    EXPECT_EQ(ui::oneLineName("Apfel-kuchen"), "Apfel-kuchen");
    i18n::setLanguage("de");
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"Apfel-kuchen", "Apfelkuchen"},
        {"K\xC3\xA4se-\xC3\xBC" "ber", "K\xC3\xA4se\xC3\xBC" "ber"},
        {"Vitamin-C", "Vitamin-C"},
        {"Top-10", "Top-10"},
        {"a- b", "a- b"},
        {"a--b", "a-b"},
        {"Ende-", "Ende-"},
    };
    for (const auto& k : cases) EXPECT_EQ(ui::oneLineName(k.in), k.out) << k.in;
    i18n::setLanguage("en");
}

// ---- Panels, bubbles, toasts -------------------------------------------

TEST_F(UiTest, PanelInnerCornersOnlyAboveSevenPixels) {
    ui::panel(c, 10, 10, 7, 7, 0xffffffff);
    EXPECT_EQ(c.get(11, 11), 0xffffffffu);
    EXPECT_EQ(c.get(10, 10), kPaper);  // corners are cut
    EXPECT_EQ(c.get(12, 10), kInk);
    ui::panel(c, 40, 10, 8, 8, 0xffffffff);
    EXPECT_EQ(c.get(41, 11), kInk);
    EXPECT_EQ(c.get(46, 16), kInk);
    EXPECT_EQ(c.get(43, 12), 0xffffffffu);
    EXPECT_NE(c.get(43, 16), 0xffffffffu);  // inner shade along the bottom
    EXPECT_EQ(c.get(43, 11), 0xfffff7e8u);  // highlight
}

TEST_F(UiTest, BubbleStaysOnScreenWhileItsTailPointsAtTheEdge) {
    ui::bubble(c, 0, 60, "Hi");
    EXPECT_EQ(c.get(0, 58), kInk);          // tip
    EXPECT_EQ(c.get(0, 57), 0xfffff7e8u);   // tail
    EXPECT_EQ(c.get(2, 50), kInk);          // box's left outline at x = 2
    EXPECT_EQ(c.get(1, 50), kPaper);
    c.clear(kPaper);
    ui::bubble(c, 319, 60, "Hi");
    EXPECT_EQ(c.get(317, 50), kInk);        // right outline ends the box at 318
    EXPECT_EQ(c.get(319, 50), kPaper);
    c.clear(kPaper);
    ui::bubble(c, 100, 60, "");
    EXPECT_EQ(c.get(100, 58), kInk);
    // An empty text still gets a 10 x 6 box above the tail.
    EXPECT_EQ(c.get(97, 50), kInk);
    EXPECT_EQ(c.get(95, 52), kInk);
    EXPECT_EQ(c.get(104, 53), kInk);
}

// The row of the toast's tail tip in column x, or -1.
int tipRow(const gfx::Canvas& c, int x) {
    for (int y = 179; y >= 0; --y)
        if (c.get(x, y) == kInk) return y;
    return -1;
}

TEST_F(UiTest, ToastPopsInDipsAndRisesOut) {
    app.say("Saved", 3);
    const double start = app.toastStart, until = app.toastUntil;
    ASSERT_GT(until, start);
    const struct {
        double t;
        int offset;
    } cases[] = {{0, -7}, {0.1, -1}, {0.2, 1}, {0.3, 0}, {until - start - 0.05, -3}};
    for (const auto& k : cases) {
        c.clear(kPaper);
        app.t = start + k.t;
        ui::toast(app, c, 160, 40);
        EXPECT_EQ(tipRow(c, 160), 38 + k.offset) << k.t;
    }
    c.clear(kPaper);
    app.t = until;
    ui::toast(app, c, 160, 40);
    EXPECT_EQ(tipRow(c, 160), -1);
}

// A toast stays up for many frames; only its first frame may touch the heap.
TEST_F(UiTest, ToastFramesAfterTheFirstDoNotAllocate) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "allocations are not counted under the address sanitizer";
#else
    const std::string first = i18n::T("chest.porch");
    app.say(first, 3);
    app.t = app.toastStart + 0.5;
    ui::toast(app, c, 160, 40);
    const long before = benchalloc::count();
    for (int i = 0; i < 10; ++i) {
        app.t += 1.0 / 60;
        ui::toast(app, c, 160, 40);
    }
    EXPECT_EQ(benchalloc::count() - before, 0);
#endif
}

TEST_F(UiTest, GridSpreadsCardsOverTheWidth) {
    ui::Grid g = ui::grid(c, 30, 2, 40, 4, 60, 2, 6);
    EXPECT_EQ(g.cols, 4);
    EXPECT_EQ(g.cellW, 71);
    EXPECT_EQ(g.x, 9);
    EXPECT_EQ(g.y, 30);
    EXPECT_EQ(g.rows, 2);
    EXPECT_EQ(g.gapX, 6);
    EXPECT_EQ(g.gapY, 4);

    c.w = 640;
    ui::origin(c, 160);
    g = ui::grid(c, 30, 2, 40, 4, 60, 2, 6);
    EXPECT_EQ(g.cols, 6);
    EXPECT_EQ(g.cellW, 99);  // (624 - 30) / 6
    EXPECT_EQ(g.x, 8 - 160);

    // Cards wider than the canvas: the layout overflows, starting at 8 px.
    c.w = 320;
    ui::origin(c, 0);
    g = ui::grid(c, 30, 1, 40, 4, 200, 2, 6);
    EXPECT_EQ(g.cols, 2);
    EXPECT_EQ(g.cellW, 197);
    EXPECT_EQ(g.x, 8);

    // No columns asked for: still one, never a division by zero.
    g = ui::grid(c, 30, 1, 40, 4, 60, 0, 0);
    EXPECT_EQ(g.cols, 1);
    EXPECT_EQ(g.cellW, 304);
}

TEST_F(UiTest, MarqueeCentresWhatFitsAndClipsWhatScrolls) {
    gfx::Canvas ref;
    ref.clear(kPaper);
    ui::marquee(c, 100, 200, 50, "Hi", kInk, 3.0);
    gfx::textShadow(ref, 100 + (100 - gfx::textWidth("Hi", 1)) / 2, 50, "Hi", kInk, kInk, 1);
    EXPECT_TRUE(sameRegion(c, ref, 0, 0, 320, 180));

    c.clear(kPaper);
    const std::string longText = "A very long label that cannot fit its slot";
    ui::marquee(c, 100, 160, 50, longText, 0xffffffff, 0.0);
    bool inked = false;
    for (int y = 40; y < 70; ++y)
        for (int x = 0; x < 320; ++x) {
            const bool in = x >= 100 && x < 160;
            if (in && c.get(x, y) != kPaper) inked = true;
            if (!in) {
                ASSERT_EQ(c.get(x, y), kPaper) << x << "," << y;
            }
        }
    EXPECT_TRUE(inked);

    // The scroll follows the clock it is handed, not the machine's: the same
    // moment draws the same picture, a later one a moved text.
    gfx::Canvas again;
    again.clear(kPaper);
    ui::marquee(again, 100, 160, 50, longText, 0xffffffff, 0.0);
    EXPECT_TRUE(sameRegion(c, again, 0, 0, 320, 180));
    again.clear(kPaper);
    ui::marquee(again, 100, 160, 50, longText, 0xffffffff, 1.0);
    EXPECT_FALSE(sameRegion(c, again, 0, 0, 320, 180));
}

// Nothing painted on the text line at y outside the columns x0..x1.
bool paintsOnlyWithin(const gfx::Canvas& c, int x0, int x1, int y) {
    for (int r = 2 * y - 4; r < 2 * (y + 13); ++r)
        for (int col = 0; col < 640; ++col)
            if ((col < 2 * x0 || col >= 2 * x1) && c.px[static_cast<size_t>(r) * gfx::kStoreW + col] != kPaper)
                return false;
    return true;
}

TEST_F(UiTest, SlidingNameRestsSlidesBackAndKeepsItsPrefix) {
    gfx::Canvas ref;
    ref.clear(kPaper);
    ui::slidingName(c, 100, 50, 100, "3x ", "Carrot", kInk, 7.3);
    gfx::text(ref, 100, 50, "3x Carrot", kInk);
    EXPECT_TRUE(sameRegion(c, ref, 0, 0, 320, 180));  // what fits is one still text

    const std::string name = "A name far too long for its slot";
    const int room = 90, pw = gfx::textWidth("12x ", 1);
    const double run = (gfx::textWidth(name, 1) - (room - pw)) / 12.0;
    struct Moment {
        double t;
        bool head;  // resting at its start, else at its end
    };
    for (const Moment& m : {Moment{0.5, true}, Moment{1.5 + run + 0.5, false}, Moment{3 + 2 * run + 0.5, true}}) {
        c.clear(kPaper);
        ui::slidingName(c, 100, 50, room, "12x ", name, kInk, m.t);
        EXPECT_TRUE(frontdrv::showsText(c, 100, 50, "12x", kInk)) << m.t;
        const std::string end = m.head ? "A name" : "slot";
        const int x = m.head ? 100 + pw : 100 + room - gfx::textWidth(end, 1);
        EXPECT_TRUE(frontdrv::showsText(c, x, 50, end, kInk)) << m.t;
        EXPECT_TRUE(paintsOnlyWithin(c, 100, 100 + room, 50)) << m.t;
    }
}

TEST_F(UiTest, BackdropWallAndFloor) {
    ui::backdrop(c, 0);
    EXPECT_EQ(c.get(0, 0), 0xffffe9d2u);
    EXPECT_EQ(c.get(10, 149), 0xff63392au);  // skirting
    EXPECT_EQ(c.get(10, 156), 0xff9a5d3au);  // board line
    EXPECT_EQ(c.get(10, 165), 0xffd9a066u);  // board
    // Joints alternate between rows of boards.
    EXPECT_EQ(c.get(60, 155), 0xff9a5d3au);
    EXPECT_EQ(c.get(20, 155), 0xffd9a066u);
    EXPECT_EQ(c.get(20, 158), 0xff9a5d3au);
    EXPECT_EQ(c.get(60, 158), 0xffd9a066u);
    // Hearts drift with the time.
    gfx::Canvas later;
    ui::backdrop(later, 1.0);
    EXPECT_FALSE(sameRegion(c, later, 0, 0, 320, 145));
    EXPECT_TRUE(sameRegion(c, later, 0, 145, 320, 35));
}

TEST_F(UiTest, WideBackdropCarriesTheEdgesIntoTheMargins) {
    c.w = 640;
    ui::origin(c, 160);
    ui::backdrop(c, 0);
    ui::wideBackdrop(c);
    EXPECT_EQ(c.get(-100, 10), c.get(0, 10));
    EXPECT_EQ(c.get(-160, 160), 0xffd9a066u);
    EXPECT_EQ(c.get(479, 149), 0xff63392au);
}

// ---- The sheet -----------------------------------------------------------

// Every widget in every state on a 640-wide canvas, for a look by eye.
TEST_F(UiTest, Sheet) {
    const char* dir = std::getenv("KT_SHEETS");
    c.w = 640;
    c.h = 240;
    ui::setView(160);
    ui::setViewY(30);
    ui::origin(c, 160);
    ui::originY(c, 30);
    app.t = 0.1;  // blink on, bob up, shine under way
    ui::backdrop(c, 3.7);
    ui::header(app, c, "Widgets");
    ui::wideBackdrop(c);
    ui::coins(c, 200, 4, 1234567, 0xfffff7e8);
    ui::hearts(c, 270, 5, 61);

    // Text buttons: normal, hover, held, disabled, primary, primary hovered.
    const struct {
        const char* label;
        bool hovered, down, enabled, primary;
    } texts[] = {{"Normal", false, false, true, false},   {"Hover", true, false, true, false},
                 {"Held", true, true, true, false},       {"Disabled", false, false, false, false},
                 {"Primary", false, false, true, true},   {"Primary!", true, false, true, true},
                 {"A label far too long", false, false, true, false}};
    int x = -150;
    for (const auto& k : texts) {
        pointer(k.hovered ? x + 5 : -1000, k.hovered ? 30 : -1000, k.down);
        ui::button(app, c, x, 26, 80, 16, k.label, k.enabled, k.primary);
        x += 88;
    }
    // Picture buttons: normal, hover, held, disabled, blink, flat, flat held.
    const struct {
        gfx::Icon icon;
        bool hovered, down, enabled, blink, flat;
    } icons[] = {{gfx::Icon::Apple, false, false, true, false, false}, {gfx::Icon::Ball, true, false, true, false, false},
                 {gfx::Icon::Broom, true, true, true, false, false},   {gfx::Icon::Soap, false, false, false, false, false},
                 {gfx::Icon::Star, false, false, true, true, false},   {gfx::Icon::Heart, false, false, true, false, true},
                 {gfx::Icon::Hammer, true, true, true, false, true},   {gfx::Icon::Back, false, false, true, false, false}};
    x = -150;
    for (const auto& k : icons) {
        pointer(k.hovered ? x + 5 : -1000, k.hovered ? 55 : -1000, k.down);
        ui::iconButton(app, c, x, 50, 22, 18, k.icon, k.enabled, k.blink, k.flat);
        ui::iconButton(app, c, x + 26, 52, 16, 13, k.icon, k.enabled, k.blink, k.flat);
        x += 50;
    }
    pointer(-1000, -1000);
    ui::sellAmounts(app, c, 260, 470, 54, 500);

    ui::panel(c, -150, 80, 140, 60, 0xfffff7e8);
    gfx::text(c, -142, 86, "Opaque panel", kInk, 1);
    ui::panel(c, 0, 80, 100, 60, 0xa0fff7e8);
    gfx::text(c, 8, 86, "Translucent", kInk, 1);
    ui::panel(c, 110, 80, 7, 7, 0xfffce07a);
    ui::panel(c, 125, 80, 8, 8, 0xfffce07a);
    ui::bubble(c, 220, 120, "A bubble whose text is long enough to wrap onto a second line");
    ui::bubble(c, 0, 175, "Edge");
    app.say("A toast", 3);
    app.t = app.toastStart + 0.5;
    ui::toast(app, c, 280, 140);
    ui::marquee(c, 330, 470, 150, "A marquee that fits", 0xfffff7e8, 0.0);
    ui::marquee(c, 330, 390, 164, "A marquee far too long for its slot", 0xfffff7e8, 0.0);
    ui::Grid g = ui::grid(c, 185, 1, 20, 4, 60, 2, 8);
    for (int i = 0; i < g.cols; ++i) ui::panel(c, g.x + i * (g.cellW + g.gapX), g.y, g.cellW, g.cellH, 0xffffe6ec);

    if (dir && *dir) {
        EXPECT_TRUE(writeCanvasBmp(c, std::string(dir) + "/ui_widgets.bmp"));
    }
}

}  // namespace

// After a device reset a canvas texture that cannot be made again is
// reported, so the program ends instead of showing a black window.
TEST(VideoReset, ATextureThatCannotBeMadeAgainIsReported) {
    const std::string log = testsupport::makeTempDir("reset") + "/kaTuftlet.log";
    loginit(log);
    Video v;  // no renderer: no texture can be made
    EXPECT_FALSE(resetTextures(v));
    EXPECT_EQ(v.texture, nullptr);
    EXPECT_NE(testsupport::readAll(log).find("[WARN] SDL_CreateTexture after a device reset: "), std::string::npos);
}

// The loop's answer to a device reset: a texture made again goes on; one that
// cannot be made ends the program with exit code 1, where a quit ends it
// with 0.
TEST(VideoReset, AResetThatCannotShowAnythingAgainEndsWithExitCodeOne) {
    loginit(testsupport::makeTempDir("reset-exit") + "/kaTuftlet.log");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 36, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    struct Case {
        Uint32 event;
        bool renderer;  // a renderer that can make the texture again
        int exitCode;
    };
    for (const Case& c : {Case{SDL_RENDER_DEVICE_RESET, true, -1}, Case{SDL_RENDER_DEVICE_RESET, false, 1},
                          Case{SDL_QUIT, false, 0}, Case{SDL_MOUSEWHEEL, false, -1}}) {
        SCOPED_TRACE(c.event);
        App app;
        Geometry geometry;
        bool fullscreen = false, maximized = false;
        SDL_Event e{};
        e.type = c.event;
        EventEffects fx;
        handleEvent(app, e, Layout{}, geometry, fullscreen, maximized, 0, fx);
        Video v;
        if (c.renderer) v.renderer = SDL_CreateSoftwareRenderer(surface);
        EXPECT_EQ(serveEventEffects(fx, v), c.exitCode);
        EXPECT_EQ(v.texture != nullptr, c.renderer && c.event == SDL_RENDER_DEVICE_RESET);
        destroyVideo(v);
    }
    SDL_FreeSurface(surface);
}
