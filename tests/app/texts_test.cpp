// Display texts: clothing names, causes, stages, ages and lists from the translations.
#include <gtest/gtest.h>

#include <string>

#include "app/app.h"
#include "app/texts.h"
#include "core/livestock.h"
#include "core/recipes.h"
#include "i18n/i18n.h"

TEST(DisplayTexts, CausesAndStages) {
    i18n::setLanguage("en");
    // 0 and 8, the values on either side of the named causes 1 to 7, give empty text.
    EXPECT_EQ(app::causeText(0), "");
    EXPECT_EQ(app::causeText(8), "");
    EXPECT_EQ(app::causeText(1), "starved");
    EXPECT_EQ(app::causeText(7), "moved out with family");
    struct Case {
        int stage, form;
        const char* text;
    } cases[] = {{0, 0, "Egg"},      {1, 2, "Baby"},      {3, 1, "Teen"}, {4, 0, "Adult"}, {4, 1, "Splendid"},
                 {4, 2, "Scruffy"}, {4, 9, "Adult"},     {5, 1, "Senior"}, {6, 0, ""},    {-1, 0, ""}};
    // Only stage 4 reads the form: 1 and 2 name variants, and the unknown 9 falls back to "Adult".
    // Other stages ignore the form, and stages 6 and -1 give empty text.
    for (const auto& c : cases) EXPECT_EQ(app::stageText(c.stage, c.form), c.text) << c.stage << "/" << c.form;
}

TEST(DisplayTexts, AgesCutTheHours) {
    i18n::setLanguage("en");
    // 0.99 days is 23.76 hours, which is cut to 23 rather than rounded to 24.
    EXPECT_EQ(app::ageText(0.99), "0 d 23 h");
    EXPECT_EQ(app::ageText(3.0), "3 d 0 h");
    EXPECT_EQ(app::ageText(2.75), "2 d 18 h");
    i18n::setLanguage("de");
    // German writes its own units for days and hours.
    EXPECT_EQ(app::ageText(2.75), "2 T. 18 Std.");
}

TEST(DisplayTexts, ClothingNamesWithWoolColours) {
    i18n::setLanguage("en");
    // The number after '@' picks a wool colour; 0, 5 and a non-number drop the colour and keep the
    // bare name.
    EXPECT_EQ(app::clothName("hat_wool@4"), "Woolly hat (honey)");
    EXPECT_EQ(app::clothName("hat_wool@0"), "Woolly hat");
    EXPECT_EQ(app::clothName("hat_wool@5"), "Woolly hat");
    EXPECT_EQ(app::clothName("hat_wool@x"), "Woolly hat");
    EXPECT_EQ(app::clothName("scarf@2"), "Scarf (chocolate)");
    EXPECT_EQ(app::clothName("scarf"), "Scarf");
    // An untranslated clothing id shows its translation key.
    EXPECT_EQ(app::clothName("cape_moon"), "cloth.cape_moon");
}

TEST(DisplayTexts, FormatterCutsAt511Bytes) {
    const std::string s511(511, 'x');
    EXPECT_EQ(app::fmt("%s", s511.c_str()), s511);
    // Output stops at 511 bytes, so the '!' past them is lost.
    EXPECT_EQ(app::fmt("%s!", s511.c_str()), s511);
    i18n::setLanguage("en");
    EXPECT_EQ(app::fmt(i18n::T("msg.grown"), "Mimi"), "Mimi has grown!");
}

// A list of names reads as the language writes lists: what the cow eats on
// its card, a dish's ingredients in the kitchen and the recipes a game taught.
TEST(DisplayTexts, ListsAreJoinedTheLanguagesWay) {
    struct Case {
        const char* lang;
        const char* feeds;
        const char* ingredients;
        const char* recipes;
    };
    const Case cases[] = {
        {"en", "Hay, Wheat, Lettuce", "1x Wheat, 1x Egg, 1x Milk", "Carrot soup, Salad"},
        {"ja", "干し草、小麦、レタス", "1x 小麦、1x たまご、1x 牛乳", "ニンジンスープ、サラダ"},
        {"ar", "قش، قمح، خس", "1x قمح، 1x بيضة، 1x حليب", "حساء الجزر، سلطة"},
    };
    const core::LivestockDef* cow = core::findLivestock("cow");
    const core::Recipe* pancakes = core::findRecipe("pancakes");
    ASSERT_TRUE(cow && pancakes);
    for (const Case& c : cases) {
        i18n::setLanguage(c.lang);
        // Each language joins with its own separator: ", " in English, "、" in Japanese and "، " in
        // Arabic. Ingredients read as "1x name".
        EXPECT_EQ(app::feedList(*cow), c.feeds) << c.lang;
        EXPECT_EQ(app::ingredientList(*pancakes), c.ingredients) << c.lang;
        EXPECT_EQ(app::recipeList({"carrot_soup", "salad"}), c.recipes) << c.lang;
    }
    EXPECT_EQ(app::listText({"one"}), "one");
    // A single name stands alone, and an empty list gives empty text.
    EXPECT_EQ(app::listText({}), "");
    // English is set back for the tests that follow.
    i18n::setLanguage("en");
}
