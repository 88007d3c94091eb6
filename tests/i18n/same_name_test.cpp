// The checker's same-name rule on a small table: two names of one list that
// English names differently may not share a name; accepted pairs, names of
// different lists and texts that are not names pass.
#include <gtest/gtest.h>

#include "tools/i18n_same_name.h"

namespace {

// The English names the check compares against. Two keys that English names alike, such as the two
// sunflower seed keys, count as one thing and may share a translation.
const std::map<std::string, std::string> kEnglish = {
    {"item.cherry", "Cherry"},       {"decor.tree_cherry", "Cherry tree"}, {"room.acre", "Acre"},
    {"room.field", "Field"},         {"item.sunflower_seeds", "Sunflower seeds"},
    {"item.seed_sunflower", "Sunflower seeds"}, {"status.species", "Kind"},  {"status.stage", "Stage"},
    {"pantry.title", "Pantry"},      {"room.mine_vault", "Storeroom"},
    {"forest.oak", "Oak"},           {"item.log_oak", "Oak log"},          {"forest.spruce", "Spruce"},
    {"decor.xmas_tree", "Christmas tree"}, {"forest.choose", "Which tree?"}, {"need.fun", "Mood"},
    {"need.love", "Affection"},      {"game.memory", "Find Pairs"},        {"game.shell", "Shell game"},
    {"status.cook", "Cooking"},      {"status.tailor", "Tailoring"},
};

// One pair accepted to share a name, valid only for the language "xx", with its reason.
const std::vector<i18n_check::SharedName> kAccepted = {
    {"xx", "room.acre", "room.field", "the fixture's accepted pair"},
};

}  // namespace

TEST(SameNameCheck, ReportsTwoThingsOfOneNameAndPassesTheRest) {
    struct Case {
        const char* what;
        std::string lang;
        std::map<std::string, std::string> texts;
        std::vector<std::pair<std::string, std::string>> reported;
    };
    // Every expected pair names the smaller key first. Keys from item and decor, pantry and room,
    // forest and item, and keys within need, game and status.cook/tailor are compared with each
    // other. A need is never compared with an item. forest.choose, status.species and status.stage
    // are not names. The comparison ignores case, spaces and hyphens. The accepted pair still
    // reports in "yy".
    const Case cases[] = {
        {"tree and fruit", "ru", {{"item.cherry", "Вишня"}, {"decor.tree_cherry", "Вишня"}},
         {{"decor.tree_cherry", "item.cherry"}}},
        {"case, spaces and hyphens do not tell names apart", "kk",
         {{"room.acre", "Аспа шам"}, {"room.field", "Аспа-шам"}}, {{"room.acre", "room.field"}}},
        {"Latin case", "fr", {{"room.acre", "Champ"}, {"room.field", "champ"}},
         {{"room.acre", "room.field"}}},
        {"pantry and a room", "ru", {{"pantry.title", "Кладовая"}, {"room.mine_vault", "Кладовая"}},
         {{"pantry.title", "room.mine_vault"}}},
        {"a tree and its log", "yo", {{"forest.oak", "Igi óòkù"}, {"item.log_oak", "Igi óòkù"}},
         {{"forest.oak", "item.log_oak"}}},
        {"the spruce and the Christmas tree", "kk", {{"forest.spruce", "Шырша"}, {"decor.xmas_tree", "Шырша"}},
         {{"decor.xmas_tree", "forest.spruce"}}},
        {"a forest message is not a name", "xx", {{"forest.choose", "Oak"}, {"forest.oak", "Oak"}}, {}},
        {"two needs", "xx", {{"need.fun", "Joy"}, {"need.love", "Joy"}}, {{"need.fun", "need.love"}}},
        {"two mini games", "xx", {{"game.memory", "Cups"}, {"game.shell", "Cups"}}, {{"game.memory", "game.shell"}}},
        {"two skills", "xx", {{"status.cook", "Craft"}, {"status.tailor", "Craft"}},
         {{"status.cook", "status.tailor"}}},
        {"a need and a thing are in lists of their own", "xx", {{"need.love", "Love"}, {"item.cherry", "Love"}}, {}},
        {"own names", "ru", {{"item.cherry", "Вишня"}, {"decor.tree_cherry", "Вишнёвое дерево"}}, {}},
        {"one English name", "de", {{"item.sunflower_seeds", "Kerne"}, {"item.seed_sunflower", "Kerne"}}, {}},
        {"not a thing", "de", {{"status.species", "Art"}, {"status.stage", "Art"}}, {}},
        {"accepted pair", "xx", {{"room.acre", "Feld"}, {"room.field", "Feld"}}, {}},
        {"accepted only in its language", "yy", {{"room.acre", "Feld"}, {"room.field", "Feld"}},
         {{"room.acre", "room.field"}}},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<std::string, std::string>> got;
        // Each reported entry is copied into a plain pair, so the whole list, order included, can
        // be compared with EXPECT_EQ.
        for (const auto& s : i18n_check::sameNames(c.lang, kEnglish, c.texts, kAccepted))
            got.push_back({s.first, s.second});
        EXPECT_EQ(got, c.reported) << c.what;
    }
}
