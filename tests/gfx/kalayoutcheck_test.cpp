// The layout-fit checker on a bare surface: items against their innermost
// card, texts touching texts, and each finding once per run and screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/kalayoutcheck.h"

namespace {

// The checker on a surface of 200 x 100 device pixels with the given scale;
// findings are caught, and each test works on a screen of its own because
// findings are never forgotten within a run.
class Kalayout : public ::testing::Test {
protected:
    std::vector<std::string> out;

    void on(int scale = 1, int slack = 2) {
        kalayout::Config c;
        c.width = 200;
        c.height = 100;
        c.scale = scale;
        c.anchorX = 2;
        c.anchorY = 3;
        c.sameTextSlack = slack;
        c.sink = [this](const std::string& m) { out.push_back(m); };
        kalayout::enable(c);
        kalayout::setScreen(::testing::UnitTest::GetInstance()->current_test_info()->name());
        kalayout::beginFrame();
    }
    void SetUp() override { on(); }
    void TearDown() override { kalayout::enable(kalayout::Config{}); }

    static void text(const std::string& label, std::initializer_list<std::array<int, 4>> rects) {
        kalayout::textBegin(label);
        for (const auto& r : rects) kalayout::ink(r[0], r[1], r[2], r[3]);
        kalayout::textEnd();
    }
    std::string screen() const { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }
};

TEST_F(Kalayout, ItemStickingOutOfItsCardIsReportedOncePerCardSizeAndScreen) {
    kalayout::frame(0, 0, 50, 40);
    kalayout::item(10, 20, 60, 8, "text", "Hello");
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], "FITCHECK " + screen() + " text \"Hello\" sticks out 20: item 10,20 60x8 card 0,0 50x40");

    // Later frames repeat nothing.
    for (int i = 0; i < 3; ++i) {
        kalayout::beginFrame();
        kalayout::frame(0, 0, 50, 40);
        kalayout::item(10, 20, 60, 8, "text", "Hello");
    }
    EXPECT_EQ(out.size(), 1u);

    // A card of another size, then another screen: new findings.
    kalayout::frame(0, 0, 50, 41);
    kalayout::item(10, 20, 60, 8, "text", "Hello");
    EXPECT_EQ(out.size(), 2u);
    kalayout::setScreen(screen() + "_other");
    kalayout::item(10, 20, 60, 8, "text", "Hello");
    EXPECT_EQ(out.size(), 3u);
}

TEST_F(Kalayout, OverhangIsTheLargestOfTheFourSides) {
    struct Case {
        int x, y, w, h;
        const char* want;  // nullptr: fits
    };
    const Case cases[] = {
        {10, 10, 20, 10, nullptr},                         // inside
        {0, 0, 50, 40, nullptr},                           // exactly the card
        {-2, 10, 20, 10, "sticks out 2:"},                 // left; the anchor just inside
        {-3, 10, 20, 10, nullptr},                         // anchor outside: not checked
        {10, -3, 20, 10, "sticks out 3:"},                 // top
        {10, 35, 20, 10, "sticks out 5:"},                 // bottom
        {40, 10, 12, 10, "sticks out 2:"},                 // right
        {-2, -1, 60, 50, "sticks out 9:"},                 // several sides: the bottom wins
    };
    for (const Case& c : cases) {
        out.clear();
        kalayout::setScreen(screen() + std::to_string(c.x) + "_" + std::to_string(c.y));
        kalayout::beginFrame();
        kalayout::frame(0, 0, 50, 40);
        kalayout::item(c.x, c.y, c.w, c.h, "symbol", "");
        if (!c.want) {
            EXPECT_TRUE(out.empty()) << c.x << "," << c.y;
        } else {
            ASSERT_EQ(out.size(), 1u) << c.x << "," << c.y;
            EXPECT_NE(out[0].find(c.want), std::string::npos) << out[0];
        }
    }
}

TEST_F(Kalayout, InnermostCardHoldingTheAnchorDecides) {
    kalayout::frame(0, 0, 200, 100);  // outer
    kalayout::frame(10, 10, 30, 20);  // inner, drawn later
    kalayout::item(12, 12, 40, 8, "text", "wide");  // fits the outer card, not the inner
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NE(out[0].find("sticks out 12: item 12,12 40x8 card 10,10 30x20"), std::string::npos) << out[0];

    // The anchor (x + 2, y + 3) outside the inner card: the outer one holds it.
    kalayout::item(60, 60, 40, 8, "text", "free");
    EXPECT_EQ(out.size(), 1u);
    // An anchor in no card, an item without area, no card at all: nothing.
    kalayout::beginFrame();
    kalayout::frame(10, 10, 30, 20);
    kalayout::item(100, 50, 400, 8, "text", "nowhere");
    kalayout::item(12, 12, 0, 8, "text", "flat");
    kalayout::beginFrame();
    kalayout::item(0, 0, 400, 400, "text", "nocard");
    EXPECT_EQ(out.size(), 1u);
}

TEST_F(Kalayout, AnchorOfASmallItemStaysInsideIt) {
    // A 1 x 1 item anchors at its own pixel, so it belongs to the card it is in.
    kalayout::frame(0, 0, 10, 10);
    kalayout::frame(10, 10, 5, 5);
    kalayout::item(9, 9, 1, 1, "symbol", "");
    EXPECT_TRUE(out.empty());
}

TEST_F(Kalayout, TouchingTextsReportTheirNeighbourPairs) {
    struct Case {
        const char* name;
        std::array<int, 4> b;
        int pairs;  // 0: not reported
    };
    const Case cases[] = {
        {"beside", {2, 0, 2, 2}, 4},     // two pixels of B see two of A each
        {"diagonal", {2, 2, 2, 2}, 1},   // corner to corner
        {"gap", {4, 0, 2, 2}, 0},        // one free design pixel (two device pixels)
        {"on top", {0, 0, 2, 2}, 10},    // over A: 4 + 3 + 2 + 1 of its pixels not yet taken
    };
    for (const Case& c : cases) {
        out.clear();
        kalayout::setScreen(screen() + c.name);
        kalayout::beginFrame();
        text("A", {{0, 0, 2, 2}});
        text("B", {c.b});
        if (c.pairs == 0) {
            EXPECT_TRUE(out.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(out.size(), 1u) << c.name;
        EXPECT_EQ(out[0], "FITCHECK " + screen() + c.name + " text \"B\" overlaps \"A\" (" + std::to_string(c.pairs) +
                              " pixels touched): ink " + std::to_string(c.b[0]) + "," + std::to_string(c.b[1]) +
                              " 2x2 against 0,0 2x2");
    }
}

TEST_F(Kalayout, SameTextAtNearlyTheSamePlaceIsNotAnOverlap) {
    on(1, 4);
    text("Hi", {{10, 10, 10, 4}});
    text("Hi", {{10, 10, 10, 4}});   // the same place
    text("Hi", {{14, 6, 10, 4}});    // 4 off in x and y: still the slack
    EXPECT_TRUE(out.empty());
    text("Hi", {{16, 10, 10, 4}});   // 6 off: a real overlap
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NE(out[0].find("text \"Hi\" overlaps \"Hi\""), std::string::npos) << out[0];
}

TEST_F(Kalayout, EachOtherTextIsReportedInTheOrderFirstTouched) {
    text("A", {{0, 0, 2, 2}});
    text("B", {{10, 0, 2, 2}});
    text("C", {{9, 0, 1, 1}, {2, 0, 1, 1}});  // touches B first, then A
    ASSERT_EQ(out.size(), 2u);
    EXPECT_NE(out[0].find("overlaps \"B\""), std::string::npos);
    EXPECT_NE(out[1].find("overlaps \"A\""), std::string::npos);
    // The ink box is the union of all rectangles.
    EXPECT_NE(out[0].find("ink 2,0 8x1"), std::string::npos) << out[0];
}

// An icon beside texts takes part as a text does, either way round; icons
// beside icons are one picture.
TEST_F(Kalayout, TextTouchingAnIconIsReportedEitherWayRound) {
    struct Case {
        const char* name;
        bool iconFirst;
        int textX;
        const char* expected;  // empty: nothing reported
    };
    const Case cases[] = {
        {"text under icon", true, 8, "text \"Label\" overlaps \"hearts\""},
        {"icon over text", false, 8, "icon \"hearts\" overlaps \"Label\""},
        {"apart", true, 0, ""},
    };
    for (const Case& c : cases) {
        out.clear();
        kalayout::setScreen(screen() + c.name);
        kalayout::beginFrame();
        if (c.iconFirst) kalayout::icon(10, 0, 8, 4, "hearts");
        text("Label", {{c.textX, 0, 4, 4}});
        if (!c.iconFirst) kalayout::icon(10, 0, 8, 4, "hearts");
        kalayout::icon(19, 0, 8, 4, "bottle");
        if (*c.expected == 0) {
            EXPECT_TRUE(out.empty()) << c.name << ": " << (out.empty() ? "" : out[0]);
            continue;
        }
        ASSERT_EQ(out.size(), 1u) << c.name;
        EXPECT_NE(out[0].find(c.expected), std::string::npos) << out[0];
    }
}

TEST_F(Kalayout, CutNamesAreReportedApartFromCutTexts) {
    on(2);
    kalayout::cut("Ok", 40, 30);
    kalayout::cut("Winter boots", 50, 40, "name");
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], "FITCHECK " + screen() + " text \"Ok\" cut to fit: 20 wide, room 15");
    EXPECT_EQ(out[1], "FITCHECK " + screen() + " name \"Winter boots\" cut to fit: 25 wide, room 20");
}

TEST_F(Kalayout, CoverHidesEarlierTexts) {
    text("A", {{0, 0, 4, 4}});
    kalayout::cover(-10, -10, 20, 20);  // clipped to the surface
    text("B", {{0, 0, 4, 4}});
    EXPECT_TRUE(out.empty());
}

TEST_F(Kalayout, InkOutsideTheSurfaceCountsForTheBoxOnly) {
    text("A", {{-5, -5, 3, 3}});  // wholly outside
    text("B", {{-3, -3, 5, 5}});  // overlaps A's box, but A painted nothing
    EXPECT_TRUE(out.empty());
    text("C", {{195, 95, 20, 20}});
    text("D", {{194, 94, 1, 1}});
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NE(out[0].find("against 195,95 20x20"), std::string::npos) << out[0];
}

TEST_F(Kalayout, MessagesAreInCanvasPixels) {
    on(2);
    kalayout::frame(0, 0, 101, 81);
    kalayout::item(21, 41, 121, 17, "text", "Wide");
    ASSERT_EQ(out.size(), 1u);
    // Overhang 41 rounds up; positions and sizes round toward zero.
    EXPECT_EQ(out[0], "FITCHECK " + screen() + " text \"Wide\" sticks out 21: item 10,20 60x8 card 0,0 50x40");

    text("A", {{0, 0, 3, 3}});
    text("B", {{3, 3, 5, 3}});
    ASSERT_EQ(out.size(), 2u);
    // Ink widths and heights round up.
    EXPECT_NE(out[1].find("(1 pixels touched): ink 1,1 3x2 against 0,0 2x2"), std::string::npos) << out[1];
}

TEST_F(Kalayout, OffRecordsAndPrintsNothing) {
    kalayout::Config c;
    c.sink = [this](const std::string& m) { out.push_back(m); };
    kalayout::enable(c);  // no surface: off
    EXPECT_FALSE(kalayout::enabled());
    const int before = kalayout::findings();
    kalayout::beginFrame();
    kalayout::frame(0, 0, 10, 10);
    kalayout::item(0, 0, 100, 100, "text", "x");
    text("A", {{0, 0, 4, 4}});
    text("B", {{0, 0, 4, 4}});
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(kalayout::findings(), before);
    EXPECT_FALSE(kalayout::detail::gCollect);
}

TEST_F(Kalayout, FindingsCountTheNewOnes) {
    const int before = kalayout::findings();
    kalayout::frame(0, 0, 10, 10);
    kalayout::item(0, 0, 20, 5, "text", "a");
    kalayout::item(0, 0, 20, 5, "text", "a");
    kalayout::item(0, 0, 20, 5, "text", "b");
    EXPECT_EQ(kalayout::findings() - before, 2);
}

TEST_F(Kalayout, TextsBeyondTheOwnerIdsAreNotCollected) {
    for (int i = 0; i < 65000; ++i) {
        kalayout::textBegin("t");
        kalayout::textEnd();
    }
    kalayout::textBegin("late");
    EXPECT_FALSE(kalayout::detail::gCollect);
    kalayout::ink(0, 0, 4, 4);
    kalayout::textEnd();
    // The next frame starts counting again.
    kalayout::beginFrame();
    text("A", {{0, 0, 2, 2}});
    text("B", {{0, 0, 2, 2}});
    EXPECT_EQ(out.size(), 1u);
}

}  // namespace
