// Suitors, nest eggs, breaking up, names, dressing and the album.
#include <gtest/gtest.h>

#include "core/family.h"
#include "core/game.h"

namespace {

// Sets species, colour and gender, with vary 1; every other field keeps its default.
core::Look lookOf(int species, int colour, int gender) {
    core::Look l;
    l.species = species;
    l.colour = colour;
    l.gender = gender;
    l.vary = 1;
    return l;
}

// makeSuitor gives the gender opposite the pet's, and a pet gender of -1 is treated like 0. The
// first roll picks the name: 0.99 gives Ole for gender 0, and 0 gives Lotti for gender 1.
TEST(Family, SuitorNameGenderAndLook) {
    const core::Partner ole = core::makeSuitor(lookOf(2, 1, 1), 0.99, 0.1, 0.1, 0.1);
    EXPECT_EQ(ole.name, "Ole");
    EXPECT_EQ(ole.look.gender, 0);
    EXPECT_TRUE(ole.present);
    // A new suitor is present at x 160 with no dates yet.
    EXPECT_EQ(ole.x, 160);
    EXPECT_EQ(ole.dates, 0);
    EXPECT_EQ(core::makeSuitor(lookOf(2, 1, -1), 0.0, 0.1, 0.1, 0.1).look.gender, 1);
    EXPECT_EQ(core::makeSuitor(lookOf(2, 1, -1), 0.0, 0.1, 0.1, 0.1).name, "Lotti");

    // b picks the species and c the colour. A suitor whose species and colour both match the pet's
    // gets the next colour instead, wrapping from 3 to 0.
    struct Case { int species, colour; double b, c; int wantSpecies, wantColour; };
    const Case cases[] = {
        {2, 2, 0.5, 0.6, 2, 3},   // same species and colour: next colour
        {2, 3, 0.5, 0.8, 2, 0},   // wraps to 0, never the rare colour
        {2, 0, 0.5, 0.8, 2, 3},
        {2, 1, 0.99, 0.3, 4, 1},  // another species keeps the rolled colour
        {0, 1, 0.67, 0.3, 0, 2},  // b = 0.67 rolls species 0, the pet's own
    };
    for (const Case& c : cases) {
        // With the other rolls at 0.5 and 0.9, every case gets pattern 3 and variant 0, and vary
        // keeps its lowest bit set.
        const core::Partner p = core::makeSuitor(lookOf(c.species, c.colour, 0), 0.5, c.b, c.c, 0.9);
        EXPECT_EQ(p.look.species, c.wantSpecies) << c.b;
        EXPECT_EQ(p.look.colour, c.wantColour) << c.b << " " << c.c;
        EXPECT_EQ(p.look.pattern, 3);
        EXPECT_EQ(p.look.variant, 0);  // int(6.3) mod 3
        EXPECT_EQ(p.look.vary & 1u, 1u);
    }
    // The variation depends on the name and the rolls, repeatably.
    const core::Partner a = core::makeSuitor(lookOf(0, 0, 0), 0.5, 0.1, 0.2, 0.3);
    // a and b share every argument and must match. c differs only by 0.01 in its third roll, yet
    // its vary must differ.
    const core::Partner b = core::makeSuitor(lookOf(0, 0, 0), 0.5, 0.1, 0.2, 0.3);
    const core::Partner c = core::makeSuitor(lookOf(0, 0, 0), 0.5, 0.1, 0.21, 0.3);
    EXPECT_EQ(a.look.vary, b.look.vary);
    EXPECT_NE(a.look.vary, c.look.vary);
}

TEST(Family, NestEggMixesBothParents) {
    const core::Look pet{1, 1, 1, 1, 0, 7};
    const core::Look partner{3, 3, 2, 2, 1, 9};
    struct Case { double a, b, c, e, f; int species, colour, pattern, variant; };
    // A b below 0.1 raises the species parent's colour by one (1 to 2 for the pet, 3 to 4 for the
    // partner). A b of 0.3 keeps the pet's colour 1, and 0.6 takes the partner's 3.
    const Case cases[] = {
        {0.2, 0.05, 0.2, 0.2, 0.1, 1, 2, 1, 1},
        {0.7, 0.099, 0.7, 0.7, 0.1, 3, 4, 2, 2},
        {0.2, 0.3, 0.2, 0.7, 0.1, 1, 1, 1, 2},
        {0.2, 0.6, 0.2, 0.2, 0.1, 1, 3, 1, 1},
    };
    for (const Case& c : cases) {
        const core::NestEgg egg = core::layNestEgg(pet, core::Trait::Sleepy, partner, c.a, c.b, c.c, c.e, c.f);
        EXPECT_TRUE(egg.present);
        EXPECT_EQ(egg.look.species, c.species);
        EXPECT_EQ(egg.look.colour, c.colour) << c.b;
        EXPECT_EQ(egg.look.pattern, c.pattern);
        EXPECT_EQ(egg.look.variant, c.variant);
        // A new egg has vary 0, the pet's trait, laid 0 and no parents listed.
        EXPECT_EQ(egg.look.vary, 0u);
        EXPECT_EQ(egg.trait, core::Trait::Sleepy);
        EXPECT_EQ(egg.laid, 0);
        EXPECT_TRUE(egg.parents.empty());
    }
    // Gender follows the third roll: 0.2 gives 0 and 0.001 gives 1. A last roll of 0.999 swaps the
    // inherited trait for Lively.
    EXPECT_EQ(core::layNestEgg(pet, core::Trait::Sleepy, partner, 0, 0.3, 0.2, 0, 0).look.gender, 0);  // 204 even
    EXPECT_EQ(core::layNestEgg(pet, core::Trait::Sleepy, partner, 0, 0.3, 0.001, 0, 0).look.gender, 1);  // 1
    EXPECT_EQ(core::layNestEgg(pet, core::Trait::Sleepy, partner, 0, 0.3, 0, 0, 0.999).trait, core::Trait::Lively);
}

// A partner who never moved in is reset to defaults and the pet stays single for 259200 seconds,
// three days. The nest egg is kept and false is returned.
TEST(Family, BreakingUp) {
    const int64_t now = 1781481600;
    core::Game g;
    g.partner = core::makeSuitor(lookOf(0, 0, 0), 0.1, 0.1, 0.1, 0.1);
    g.partner.dates = 2;
    g.nest.present = true;
    EXPECT_FALSE(core::breakUp(g, now));  // never moved in: the egg stays
    EXPECT_TRUE(g.nest.present);
    EXPECT_EQ(g.partner, core::Partner{});
    EXPECT_EQ(g.singleUntil, now + 259200);

    // Once a partner has moved in, breakUp returns true and clears the nest egg, leaving
    // singleUntil as it was.
    g.partner.present = true;
    g.partner.movedIn = now - 10;
    g.singleUntil = now + 999999;
    EXPECT_TRUE(core::breakUp(g, now));
    EXPECT_EQ(g.nest, core::NestEgg{});
    EXPECT_EQ(g.singleUntil, now + 999999);
}

// cleanName trims both ends, collapses inner runs of spaces and keeps at most 12 characters. It
// drops tabs, underscores, symbols such as | = € ° and CJK characters, and invalid or cut-off
// UTF-8 bytes. Accented Latin letters, ©, · and the hyphen, apostrophe and full stop survive.
TEST(Family, CleanName) {
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {"  Ab|=c  d!  ", "Abc d!"},
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKL"},
        {"Zoë", "Zoë"},
        {"x€y", "xy"},
        {"x°y", "xy"},
        {"Ünal-O'Neil.", "Ünal-O'Neil."},
        {"a\xff" "b", "ab"},
        {"ab\xc3", "ab"},
        {"日本x", "x"},
        {"a\tb_c", "abc"},
        {"©·", "©·"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(core::cleanName(c.in), c.out) << c.in;
    // While typed, a space at the end stays for the next word; none leads.
    EXPECT_EQ(core::typedName("  Mr "), "Mr ");
    EXPECT_EQ(core::typedName("   "), "");
    // extraChars reports its count, 139, through the pointer argument.
    int n = 0;
    core::extraChars(&n);
    EXPECT_EQ(n, 139);
}

// putOn moves one piece from the wardrobe into a wear slot, leaving the wardrobe count at 0. It
// returns false for an id not owned or not wearable.
TEST(Family, Dressing) {
    core::Game g;
    EXPECT_FALSE(core::putOn(g, "bow"));  // none owned
    EXPECT_TRUE(g.wardrobe.empty());
    g.wardrobe["bow"] = 1;
    g.wardrobe["hat_wool@2"] = 1;
    g.wardrobe["banana"] = 1;
    EXPECT_FALSE(core::putOn(g, "banana"));
    EXPECT_TRUE(core::putOn(g, "bow"));
    EXPECT_EQ(g.pet.wear[0], "bow");
    EXPECT_EQ(g.wardrobe["bow"], 0);
    EXPECT_TRUE(core::putOn(g, "hat_wool@2"));  // a second hat sends the bow back
    EXPECT_EQ(g.pet.wear[0], "hat_wool@2");
    EXPECT_EQ(g.wardrobe["bow"], 1);
    // takeOff returns false for slot 7 and for slot 1, neither of which holds anything here.
    EXPECT_FALSE(core::takeOff(g, 7));
    EXPECT_FALSE(core::takeOff(g, 1));
    g.wardrobe["scarf"] = 1;
    core::putOn(g, "scarf");
    // undress returns every worn piece, so the scarf and the hat count 1 again in the wardrobe.
    core::undress(g);
    for (const std::string& w : g.pet.wear) EXPECT_TRUE(w.empty());
    EXPECT_EQ(g.wardrobe["scarf"], 1);
    EXPECT_EQ(g.wardrobe["hat_wool@2"], 1);
}

// An album key is the species name, a colon and the colour number: species 4, colour 4 gives
// "lamb:4".
TEST(Family, Album) {
    EXPECT_EQ(core::albumKey(lookOf(4, 4, 0)), "lamb:4");
    core::Game g;
    g.hasPet = true;
    g.pet.look = lookOf(2, 3, 0);
    core::fillAlbum(g);
    // fillAlbum records nothing while the pet is still an egg.
    EXPECT_TRUE(g.album.empty());  // still an egg
    g.pet.stage = core::Stage::Baby;
    core::Grave grave;
    grave.look = lookOf(1, 0, 0);
    g.grave.push_back(grave);
    g.grave.push_back(grave);
    g.family.push_back(core::Grave{"Moved", 0, 0, 7, 4, 0, 0, 0, lookOf(3, 3, 0)});
    // The album is a set, so the two identical graves add only "bear:0". The pet adds "kitten:3",
    // and the family entry adds nothing.
    core::fillAlbum(g);
    EXPECT_EQ(g.album, (std::set<std::string>{"kitten:3", "bear:0"}));
}

// A two-day advance takes the pet from egg past baby to child in one call. countHatching compares
// against the stage from before the call, so it still counts the hatching.
TEST(Family, HatchingCountsEvenWhenTheCatchUpGrowsPastBaby) {
    core::Game g;
    g.hasPet = true;
    g.pet = core::newEgg("Pip", 1781481600, 3);
    g.pet.sitterUntil = 1781481600 + 3 * 86400;
    const core::Stage before = g.pet.stage;
    core::advance(g.pet, 1781481600 + 2 * 86400, 0);  // hatches and becomes a child
    ASSERT_EQ(g.pet.stage, core::Stage::Child);
    // Counting adds one to petsRaised and the pet's look to the album. A second call with the
    // current stage returns false, so a hatching counts once.
    EXPECT_TRUE(core::countHatching(g, before));
    EXPECT_EQ(g.petsRaised, 1);
    EXPECT_EQ(g.album.count(core::albumKey(g.pet.look)), 1u);
    EXPECT_FALSE(core::countHatching(g, g.pet.stage));  // only once
    EXPECT_EQ(g.petsRaised, 1);
    core::Game egg;
    egg.pet = core::newEgg("Pip", 1781481600, 3);
    // A pet that is still an egg counts nothing.
    EXPECT_FALSE(core::countHatching(egg, core::Stage::Egg));
    // Left alone for a week it hatches and dies within one catch-up: still raised.
    core::advance(egg.pet, 1781481600 + 7 * 86400, 0);
    ASSERT_EQ(egg.pet.stage, core::Stage::Dead);
    // A week's catch-up leaves the egg dead, but it hatched along the way, so it still counts as
    // raised.
    EXPECT_TRUE(core::countHatching(egg, core::Stage::Egg));
    EXPECT_EQ(egg.petsRaised, 1);
}

// A count of 0, whether in the decor store or in a parcel's decor, means not owned. A positive
// parcel count, a piece placed in any room or a positive decor count all mean owned.
TEST(Family, OwnsOrOrdered) {
    core::Game g;
    EXPECT_FALSE(core::ownsOrOrdered(g, "sofa"));
    g.decor["sofa"] = 0;
    EXPECT_FALSE(core::ownsOrOrdered(g, "sofa"));
    // Parcel fields are given positionally: arrival 1, no items, a sofa decor count of 0, porch
    // spot 130.
    g.parcel.push_back(core::Parcel{1, {}, {{"sofa", 0}}, 130});
    EXPECT_FALSE(core::ownsOrOrdered(g, "sofa"));
    g.parcel[0].decor["sofa"] = 1;
    EXPECT_TRUE(core::ownsOrOrdered(g, "sofa"));
    core::Game h;
    core::Placed p;
    p.id = "sofa";
    h.house["attic_left"].push_back(p);
    EXPECT_TRUE(core::ownsOrOrdered(h, "sofa"));
    h.decor["lamp"] = 2;
    EXPECT_TRUE(core::ownsOrOrdered(h, "lamp"));
}

// A default partner is absent with no dates at x 160; a default nest egg is absent at x 0.
TEST(Family, PartnerAndNestDefaults) {
    const core::Partner p;
    EXPECT_FALSE(p.present);
    EXPECT_EQ(p.dates, 0);
    EXPECT_EQ(p.x, 160);
    const core::NestEgg n;
    EXPECT_FALSE(n.present);
    EXPECT_EQ(n.x, 0);
}

}  // namespace
