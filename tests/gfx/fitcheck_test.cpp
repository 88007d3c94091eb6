// The canvas side of the layout-fit checker: what text, sprite and canvas
// operations report for the watched canvas, and that nothing else does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/canvas.h"
#include "gfx/fitcheck.h"
#include "gfx/kalayoutcheck.h"
#include "gfx/sprites.h"
#include "gfx/text.h"

namespace {

constexpr uint32_t kInk = 0xff2b1d33;
// Nine digits, a space and a bracket: 60 pixels wide in the pixel font.
const std::string kSixty = "123456789 (";

// The checker as the program switches it on, with its findings caught; each
// test names its own screen, since findings are kept for the whole run.
class FitHooks : public ::testing::Test {
protected:
    std::vector<std::string> out;
    gfx::Canvas c;

    void SetUp() override {
        gfx::fitEnable();
        kalayout::Config cfg{1280, 480, 2, 4, 6, 4, [this](const std::string& m) { out.push_back(m); }};
        kalayout::enable(cfg);
        gfx::gFitScreen = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        gfx::fitReset(c);
    }
    void TearDown() override {
        gfx::gFitCheck = false;
        gfx::gInk = false;
        gfx::gFitScreen.clear();
        kalayout::enable(kalayout::Config{});
    }
    std::string screen() const { return gfx::gFitScreen; }
    void nextFrame() {
        c.clear(0xFFF7E3C4);
        gfx::fitReset(c);
    }
    // A "text" painted by one fill, as the primitives report it.
    void block(const std::string& label, int x, int y, int w, int h) {
        gfx::inkBegin(label);
        c.fill(x, y, w, h, kInk);
        gfx::inkEnd();
    }
};

TEST_F(FitHooks, TextStickingOutOfItsPanelIsReportedOnce) {
    ASSERT_EQ(gfx::textWidth(kSixty), 60);
    gfx::fitFrame(c, 0, 0, 50, 40);
    gfx::text(c, 10, 20, kSixty, kInk);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], "FITCHECK " + screen() + " text \"" + kSixty +
                          "\" sticks out 20: item 10,20 60x8 card 0,0 50x40");
    for (int i = 0; i < 3; ++i) {
        nextFrame();
        gfx::fitFrame(c, 0, 0, 50, 40);
        gfx::text(c, 10, 20, kSixty, kInk);
    }
    EXPECT_EQ(out.size(), 1u);
}

TEST_F(FitHooks, PositionsCountFromTheCanvasEdge) {
    c.w = 400;
    c.sideL = 5;
    c.ox = 40;
    c.oy = 3;
    gfx::fitFrame(c, 0, 0, 50, 40);
    gfx::text(c, 10, 20, kSixty, kInk);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NE(out[0].find("item 55,23 60x8 card 45,3 50x40"), std::string::npos) << out[0];
}

TEST_F(FitHooks, ShadowedAndCentredTextsReportTheirOwnBoxes) {
    gfx::fitFrame(c, 0, 0, 100, 40);
    gfx::textShadow(c, 45, 10, kSixty, kInk, kInk, 1);  // 61 wide with its shadow
    gfx::textCentered(c, 90, 25, kSixty + " ", kInk, 1);  // 64 wide, left edge 58
    gfx::text(c, 0, 0, "", kInk);                         // nothing
    ASSERT_EQ(out.size(), 2u);
    EXPECT_NE(out[0].find("sticks out 6: item 45,10 61x8"), std::string::npos) << out[0];
    EXPECT_NE(out[1].find("sticks out 22: item 58,25 64x8"), std::string::npos) << out[1];
}

TEST_F(FitHooks, SpritesReportSymbolsExceptTintedAndTranslucentOnes) {
    const gfx::Sprite s = gfx::makeSprite({"kkkkkkkkkk", "kkkkkkkkkk"});
    gfx::fitFrame(c, 0, 0, 20, 20);
    gfx::blitTinted(c, s, 15, 0, kInk);
    gfx::blitAlpha(c, s, 15, 5, 128);
    gfx::logoText(c, 15, 5, kSixty, kInk);
    EXPECT_TRUE(out.empty());
    gfx::blit(c, s, 15, 10, false, 2);  // 20 x 4
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], "FITCHECK " + screen() + " symbol \"\" sticks out 15: item 15,10 20x4 card 0,0 20x20");
    nextFrame();
    gfx::fitFrame(c, 0, 0, 20, 21);
    gfx::blitAlpha(c, s, 15, 0, 255);
    EXPECT_EQ(out.size(), 2u);
}

TEST_F(FitHooks, TextsTouchingOnTheCanvas) {
    block("A", 10, 10, 3, 3);
    block("B", 14, 10, 3, 3);  // one free design pixel between
    EXPECT_TRUE(out.empty());
    block("C", 9, 13, 1, 1);   // corner to corner with A
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], "FITCHECK " + screen() + " text \"C\" overlaps \"A\" (1 pixels touched): ink 9,13 1x1 against 10,10 3x3");
}

TEST_F(FitHooks, SameTextRedrawnCloseByIsNoOverlap) {
    gfx::text(c, 10, 10, "Hi", kInk);
    gfx::text(c, 10, 10, "Hi", kInk);
    EXPECT_TRUE(out.empty());
    gfx::text(c, 13, 10, "Hi", kInk);  // 6 device pixels away: beyond the slack
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NE(out[0].find("text \"Hi\" overlaps \"Hi\""), std::string::npos) << out[0];
}

TEST_F(FitHooks, StrongDimmingHidesEarlierTexts) {
    for (double f : {0.5, 0.3}) {
        out.clear();
        gfx::gFitScreen = screen() + std::to_string(f);
        nextFrame();
        block("A", 10, 10, 4, 4);
        c.dim(f);
        block("B", 10, 10, 4, 4);
        EXPECT_EQ(out.size(), f >= 0.4 ? 0u : 1u) << f;
    }
}

TEST_F(FitHooks, CoverHidesTextsBelowIt) {
    block("A", 10, 10, 4, 4);
    gfx::fitCover(c, 5, 5, 20, 20);
    block("B", 10, 10, 4, 4);
    EXPECT_TRUE(out.empty());
}

TEST_F(FitHooks, OtherCanvasesReportNothing) {
    gfx::Canvas other;
    gfx::fitFrame(other, 0, 0, 10, 10);
    gfx::text(other, 0, 0, kSixty, kInk);
    EXPECT_TRUE(out.empty());
    // No card on the watched canvas either: the other's card did not count.
    gfx::text(c, 0, 0, kSixty, kInk);
    EXPECT_TRUE(out.empty());

    // A text drawn elsewhere is recorded without ink, so it touches nothing.
    nextFrame();
    gfx::text(other, 10, 10, "Elsewhere", kInk);
    gfx::text(c, 10, 10, "Here", kInk);
    EXPECT_TRUE(out.empty());
}

TEST_F(FitHooks, OffChangesNothing) {
    gfx::gFitCheck = false;
    const int before = kalayout::findings();
    gfx::fitReset(c);
    gfx::fitFrame(c, 0, 0, 10, 10);
    gfx::text(c, 0, 0, kSixty, kInk);
    gfx::inkBegin("A");
    EXPECT_FALSE(gfx::gInk);
    c.fill(0, 0, 5, 5, kInk);
    gfx::inkEnd();
    gfx::text(c, 0, 0, "other", kInk);
    c.dim(0.9);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(kalayout::findings(), before);
}

TEST_F(FitHooks, PaintingIsTheSameWithTheCheckerOn) {
    gfx::Canvas off;
    auto paint = [](gfx::Canvas& k) {
        k.clear(0xFFF7E3C4);
        gfx::text(k, 3, 4, "Hello", kInk);
        gfx::textShadow(k, 3, 20, "World", 0xfffff7e8, kInk, 2);
        k.frame(1, 1, 30, 30, 0x80ff0000);
        k.dim(0.5);
    };
    paint(c);
    gfx::gFitCheck = false;
    paint(off);
    EXPECT_TRUE(c.px == off.px);
}

}  // namespace
