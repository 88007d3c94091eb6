// Bush and care-plant tables and their small rules.
#include <gtest/gtest.h>

#include <string>

#include "core/game.h"
#include "core/plants_farm.h"

TEST(BushTable, CountsAndRows) {
    int n = 0;
    const core::BushDef* t = core::bushTable(&n);
    ASSERT_EQ(n, 18);
    EXPECT_STREQ(t[0].id, "bush_raspberry");
    EXPECT_EQ(t[0].minutes, 720);
    EXPECT_EQ(t[0].yield, 4);
    const core::BushDef* cherry = core::findBush("tree_cherry");
    ASSERT_NE(cherry, nullptr);
    EXPECT_STREQ(cherry->fruit, "cherry");
    EXPECT_EQ(cherry->minutes, 1080);
    EXPECT_EQ(cherry->yield, 8);
    EXPECT_STREQ(t[17].id, "bush_kiwi");
    EXPECT_EQ(core::findBush("tree_spot"), nullptr);
    EXPECT_EQ(core::findBush(""), nullptr);
    EXPECT_TRUE(core::isBush("tree_banana"));
    EXPECT_TRUE(core::isFruitTree("tree_banana"));
    EXPECT_FALSE(core::isFruitTree("bush_kiwi"));
    EXPECT_FALSE(core::isFruitTree("tree"));
}

TEST(BushTable, RipenessAndProgress) {
    core::Placed b;
    b.id = "bush_currant";
    EXPECT_FALSE(core::bushRipe(b));  // no goal yet
    EXPECT_DOUBLE_EQ(core::bushProgress(b), 0);
    b.goal = 600;
    b.progress = 300;
    EXPECT_FALSE(core::bushRipe(b));
    EXPECT_DOUBLE_EQ(core::bushProgress(b), 0.5);
    b.progress = 900;
    EXPECT_TRUE(core::bushRipe(b));
    EXPECT_DOUBLE_EQ(core::bushProgress(b), 1);
}

TEST(CarePlants, CareStates) {
    struct Case {
        const char* id;
        int64_t due;
        double dead;
        int64_t now;
        int state;
    };
    const Case cases[] = {
        {"plant", 1000, 0, 999, 0},   {"plant", 1000, 0, 1000, 1}, {"aquarium", 1000, 0, 5000, 1},
        {"lavender", 1000, 1, 5000, 2}, {"daisies", 0, 0, 5000, 0},  {"daisies", 0, 1, 5000, 0},
        {"sofa", 1000, 0, 5000, 0},     {"tree", 1000, 0, 5000, 0},
    };
    for (const Case& c : cases) {
        core::Placed p;
        p.id = c.id;
        p.time1 = c.due;
        p.random = c.dead;
        EXPECT_EQ(core::careState(p, c.now), c.state) << c.id << " " << c.now;
    }
    EXPECT_TRUE(core::needsCare("aquarium"));
    EXPECT_FALSE(core::isCarePlant("aquarium"));
    EXPECT_TRUE(core::isCarePlant("hangingbasket"));
    core::Game g;
    EXPECT_FALSE(core::hasCan(g));
    g.inv["watering_can"] = 0;
    EXPECT_FALSE(core::hasCan(g));
    g.inv["watering_can"] = 1;
    EXPECT_TRUE(core::hasCan(g));
}
