// The front screens: title, naming, death notice and graveyard, driven
// through the frame steps, with probes of the pixels and texts that matter.
// With KT_SHEETS set, each screen's picture is written there for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "app/input.h"
#include "app/screens.h"
#include "app/switches.h"
#include "app/texts.h"
#include "app/video.h"
#include "core/family.h"
#include "core/game.h"
#include "frame_driver.h"
#include "gfx/fitcheck.h"
#include "gfx/kalayoutcheck.h"
#include "gfx/pet.h"
#include "gfx/text.h"
#include "gfx/textpango.h"
#include "i18n/i18n.h"
#include "platform/paths.h"
#include "store/store.h"
#include "support/builders.h"

using namespace app;
using frontdrv::Driver;
using frontdrv::showsCentred;
using frontdrv::showsText;
using sound::Sfx;

namespace {

// Each colour is compared with canvas pixels by exact value, so it must match the drawn ARGB word
// in full, alpha byte included.
constexpr uint32_t kInk = 0xff2b1d33;
constexpr uint32_t kGrey = 0xffa8a2b0;
constexpr uint32_t kCream = 0xfffff7e8;
constexpr uint32_t kNight = 0xff1c1838;

// Fixture around one Driver and the store's global game; SetUp and TearDown both reset that game
// to a default Game, so no test sees another's pet, graves or nest, and sounds land in
// frontdrv::heard() for the count() checks.
struct FrontTest : ::testing::Test {
    Driver d;
    // A reference, not a copy: assigning to g replaces the game the screens read through
    // store::game().
    core::Game& g = store::game();

    void SetUp() override {
        i18n::setLanguage("en");
        g = core::Game{};
        frontdrv::catchSounds();
    }
    void TearDown() override {
        frontdrv::releaseSounds();
        g = core::Game{};
    }
    // Rebuilds the stack as title plus the given screen, so Back from it has the title to return
    // to, and runs one frame so the canvas already holds the screen's first picture.
    void open(ScreenPtr s) {
        d.app.screens.clear();
        d.app.screens.push_back(makeTitle());
        d.app.screens.push_back(std::move(s));
        d.frame();
    }
    // Without KT_SHEETS the call does nothing, so writing sheets never changes a result.
    void sheet(const char* name) {
        if (const char* dir = std::getenv("KT_SHEETS")) writeCanvasBmp(d.canvas, std::string(dir) + "/" + name);
    }
    // The egg is laid at the app clock's now, so its age starts at zero; hasPet is set as well
    // because the game keeps the flag apart from the pet.
    void layEgg(const char* name = "Mimi") {
        g.pet = core::newEgg(name, d.app.now(), 3);
        g.hasPet = true;
    }
    // died is fixed at 1000 + 3 days + 100 s, so a grave with the default born of 1000 is three
    // days and a hundred seconds old and lists as "3 days".
    core::Grave grave(const char* name, int score, int64_t born = 1000, int cause = 1) {
        core::Grave gr;
        gr.name = name;
        gr.score = score;
        gr.born = born;
        gr.died = 1000 + 3 * 86400 + 100;
        gr.cause = cause;
        return gr;
    }
};

// ---- Title ----------------------------------------------------------------

TEST_F(FrontTest, TitleFirstButtonPlaysOrContinues) {
    // All four pairings of pet or no pet with key or click, each with the label it must show and
    // the screen it must open.
    struct Case {
        bool pet;
        bool byKey;
        const char* label;
        const char* leadsTo;
    } cases[] = {
        {false, false, "Play", "name"},
        {false, true, "Play", "name"},
        {true, false, "Continue", "room"},
        {true, true, "Continue", "room"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + (c.byKey ? " by key" : " by click"));
        // Reset on every case, because an earlier case may have laid an egg and pushed a screen.
        g = core::Game{};
        if (c.pet) layEgg();  // an unhatched egg counts as a pet
        d.app.screens.clear();
        d.app.screens.push_back(makeTitle());
        d.app.mouseX = d.app.mouseY = -1;  // not hovered: the label rests
        d.frame();
        EXPECT_TRUE(showsCentred(d.canvas, 160, 73, c.label, kInk));
        if (c.byKey)
            d.key(Key::Enter);
        else
            d.click(160, 80);
        EXPECT_EQ(d.top(), c.leadsTo);
    }
}

// The Driver starts with an empty stack here, so the pushed title is the only screen; resize(1)
// drops whatever a click opened so the next click lands on the title again.
TEST_F(FrontTest, TitleBackQuitsAndTheMenuButtonsLead) {
    d.app.screens.push_back(makeTitle());
    d.click(160, 100);
    EXPECT_EQ(d.top(), "graveyard");
    d.app.screens.resize(1);
    d.click(160, 140);
    EXPECT_EQ(d.top(), "settings");
    d.app.screens.resize(1);
    // quit is checked before Back, so the test shows that Back set it rather than some earlier
    // step.
    EXPECT_FALSE(d.app.quit);
    d.key(Key::Back);
    EXPECT_TRUE(d.app.quit);
}

// With a 640-wide canvas the 320-wide design area sits in the middle, leaving 160 pixels of margin
// on each side, so x runs from -160 to 479 as the probes below use.
TEST_F(FrontTest, TitleLandscapeFillsTheMarginsOfAWideView) {
    d.canvas.w = 640;
    d.app.screens.push_back(makeTitle());
    d.frame();
    sheet("front_title_wide.bmp");
    // Meadow rim across the whole width, margins included (noon: unshaded).
    for (int x : {-160, -1, 0, 20, 300, 319, 320, 479}) EXPECT_EQ(d.canvas.get(x, 140), 0xff5aa048u) << x;
    // The egg stands on the left when there is no pet.
    EXPECT_EQ(frontdrv::inkIn(d.canvas, 58, 120, 84, 149, kInk).empty(), false);
    // Slogan on its plate, centred on x 160.
    const std::string slogan = i18n::T("app.slogan");
    EXPECT_TRUE(showsCentred(d.canvas, 160, 56, slogan, 0xff6a4596));
    // About and Quit, 48 px at least, side by side around the centre.
    EXPECT_TRUE(showsCentred(d.canvas, 160 - 26, 153, "About", kInk));
    EXPECT_TRUE(showsCentred(d.canvas, 160 + 26, 153, "Quit", kInk));
}

// The title is drawn once with the unhatched egg, and that ink is kept to compare with.
TEST_F(FrontTest, TitleShowsAHatchedPetInsteadOfTheEgg) {
    layEgg();
    d.app.screens.push_back(makeTitle());
    d.frame();
    const auto eggInk = frontdrv::inkIn(d.canvas, 50, 100, 90, 149, kInk);
    // Ten minutes after laying is past the hatch, which the ASSERT confirms before the pictures
    // are compared.
    core::advance(g.pet, g.pet.laid + 600, 0);
    ASSERT_EQ(g.pet.stage, core::Stage::Baby);
    d.frame();
    sheet("front_title_pet.bmp");
    EXPECT_NE(frontdrv::inkIn(d.canvas, 50, 100, 90, 149, kInk), eggInk);
}

// A toast on the title (the folder takes no saves, the save was damaged)
// keeps clear of the word, the slogan, the menu, the player's pet and the
// footer, in every language.
TEST_F(FrontTest, TitleToastKeepsClearOfTheWordAndTheMenu) {
    d.app.screens.push_back(makeTitle());
    d.app.mouseX = d.app.mouseY = -1;
    // The picture at one moment, with or without the toast.
    auto picture = [&](const std::string& toast) {
        d.app.t = 90;
        d.app.toastUntil = 0;
        if (!toast.empty()) d.app.say(toast, 100);
        d.app.t = 99;
        d.frame({}, 0);
        std::vector<uint32_t> px;
        for (int y = 0; y < 180; ++y)
            for (int x = 0; x < 320; ++x) px.push_back(d.canvas.get(x, y));
        return px;
    };
    struct Box {
        const char* what;
        int x0, y0, x1, y1;  // [x0, x1) x [y0, y1)
    };
    // The word's width is taken once, while the slogan box is measured anew for each language
    // because its text changes length.
    const int logoW = gfx::logoWidth("TUFTLET", 4);
    for (const i18n::Language& lang : i18n::languages()) {
        SCOPED_TRACE(lang.code);
        i18n::setLanguage(lang.code);
        gfx::setTextLanguage(lang.code);
        const int sloganW = gfx::textWidth(i18n::T("app.slogan"), 1) + 12;
        // The boxes together cover the title's fixed parts; "the player's pet" spans the left
        // strip below y 90, beside the menu.
        const Box kept[] = {
            {"word", 160 - logoW / 2 - 2, 12, 160 + logoW / 2 + 4, 54},
            {"slogan", 160 - sloganW / 2 - 1, 54, 160 + sloganW / 2 + 1, 68},
            {"menu", 108, 68, 212, 180},
            {"the player's pet", 0, 90, 108, 180},
            {"footer", 0, 166, 320, 180},
        };
        const std::vector<uint32_t> bare = picture("");
        for (const char* key : {"msg.save_failed", "msg.tampered"}) {
            SCOPED_TRACE(key);
            const std::vector<uint32_t> shown = picture(i18n::T(key));
            // Counts pixels in each box that differ from the bare picture; x is clamped to 0..320
            // so a box reaching past the edge stays inside the 320-wide buffer.
            for (const Box& b : kept) {
                int covered = 0;
                for (int y = b.y0; y < b.y1; ++y)
                    for (int x = std::max(0, b.x0); x < std::min(320, b.x1); ++x)
                        covered += shown[y * 320 + x] != bare[y * 320 + x];
                EXPECT_EQ(covered, 0) << b.what;
            }
            int changed = 0;
            for (size_t i = 0; i < bare.size(); ++i) changed += shown[i] != bare[i];
            // Guards the zero counts above: if the toast were not drawn at all, every box would
            // stay unchanged and pass.
            EXPECT_GT(changed, 200);  // the toast shows
            if (lang.code == "de" && std::string(key) == "msg.save_failed") sheet("front_title_toast.bmp");
        }
    }
    // The language loop leaves its last language set, and TearDown does not restore it.
    i18n::setLanguage("en");
    gfx::setTextLanguage("en");
}

// ---- Naming ---------------------------------------------------------------

TEST_F(FrontTest, NamingTypesCleansAndErases) {
    open(makeName(0, 0));
    sheet("front_name_empty.bmp");
    EXPECT_TRUE(showsCentred(d.canvas, 160, 49, i18n::T("name.hint"), kGrey));
    // Enter on an empty field neither lays an egg nor leaves the screen.
    d.key(Key::Enter);  // nothing while the name is empty
    EXPECT_EQ(d.top(), "name");
    EXPECT_FALSE(g.hasPet);

    // Cases: a name keeps twelve characters and drops the thirteenth; characters the name may not
    // hold are removed; a leading space goes, a trailing one stays while typing; Backspace removes
    // the whole character "ü", not one of its UTF-8 bytes.
    struct Case {
        std::vector<std::string> typed;
        int backspaces;
        std::string shows;
    } cases[] = {
        {{"Mimi"}, 0, "Mimi"},
        {{"abcdefghijkl", "m"}, 0, "abcdefghijkl"},
        {{"A|b=c#d€e"}, 0, "Abcde"},
        {{"Äß"}, 0, "Äß"},
        {{"Mo "}, 0, "Mo "},  // the space stays while typed, for the next word
        {{" Mo x"}, 0, "Mo x"},
        {{"Lü"}, 1, "L"},
        {{"L"}, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        // Each case reopens naming, so text from the case before cannot carry over.
        open(makeName(0, 0));
        for (const auto& t : c.typed) d.type(t);
        for (int i = 0; i < c.backspaces; ++i) d.key(Key::Backspace);
        // An empty field shows the grey hint in place of a name.
        if (c.shows.empty())
            EXPECT_TRUE(showsCentred(d.canvas, 160, 49, i18n::T("name.hint"), kGrey));
        else
            EXPECT_TRUE(showsCentred(d.canvas, 160, 49, c.shows, kInk));
    }
}

// Typed key by key as the window delivers it: a key-down, then its text, one
// frame each. The ends are trimmed only when the name is confirmed.
TEST_F(FrontTest, NamingTakesSpacesTypedKeyByKey) {
    struct Case {
        std::string keys;
        std::string name;  // empty: no egg is laid
    } cases[] = {
        {"Mr Pip", "Mr Pip"},
        {"Mr Pip  ", "Mr Pip"},
        {"   ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        g = core::Game{};
        open(makeName(0, 0));
        bool fullscreen = false, maximized = false;
        Geometry geo;
        EventEffects fx;
        // handleEvent needs a layout, geometry and window flags; they are local to the case, and
        // only the key and text events matter here.
        const Layout l = frameLayout(640, 360, 640, false);
        // press hands the key-down and, when given, its text-input event to handleEvent inside one
        // driver frame; Return passes no text.
        auto press = [&](SDL_Keycode sym, const char* text) {
            d.frame([&](App& a) {
                SDL_Event e{};
                e.type = SDL_KEYDOWN;
                e.key.keysym.sym = sym;
                handleEvent(a, e, l, geo, fullscreen, maximized, 0, fx);
                if (!text) return;
                SDL_Event t{};
                t.type = SDL_TEXTINPUT;
                std::snprintf(t.text.text, sizeof t.text.text, "%s", text);
                handleEvent(a, t, l, geo, fullscreen, maximized, 0, fx);
            });
        };
        for (char ch : c.keys) {
            const char text[2] = {ch, 0};
            // SDL keycodes for letters and space equal their lowercase ASCII values, so the
            // character itself serves as the keycode.
            press(static_cast<SDL_Keycode>(std::tolower(static_cast<unsigned char>(ch))), text);
        }
        // Confirming trims the ends: "Mr Pip  " is laid as "Mr Pip", and "   " trims to nothing,
        // so no egg is laid and naming stays on top.
        press(SDLK_RETURN, nullptr);
        EXPECT_EQ(g.hasPet, !c.name.empty());
        if (!c.name.empty()) {
            EXPECT_EQ(g.pet.name, c.name);
        }
        EXPECT_EQ(d.top(), c.name.empty() ? "name" : "room");
    }
}

TEST_F(FrontTest, NamingRandomNamesWalkTheTableAndRollTheGender) {
    // The expected names follow from makeName's first argument: 40 gives Nuno then Lulu, 15 gives
    // Pepe then Bommel.
    open(makeName(40, 0));
    // The field is drawn before the button, so a click shows next frame.
    d.click(117, 80);
    d.frame();
    EXPECT_TRUE(showsCentred(d.canvas, 160, 49, "Nuno", kInk));
    d.click(117, 80);
    d.frame();
    EXPECT_TRUE(showsCentred(d.canvas, 160, 49, "Lulu", kInk));
    open(makeName(15, 0));
    d.click(117, 80);
    d.frame();
    EXPECT_TRUE(showsCentred(d.canvas, 160, 49, "Pepe", kInk));
    d.click(117, 80);
    d.frame();
    EXPECT_TRUE(showsCentred(d.canvas, 160, 49, "Bommel", kInk));
    // One Tick per random-name click, four clicks in all.
    EXPECT_EQ(frontdrv::count(Sfx::Tick), 4);
}

TEST_F(FrontTest, NamingGenderButtonsAndConfirmLayTheEgg) {
    open(makeName(0, 0));
    frontdrv::heard().clear();
    // The click at x 254 switches the gender, which the egg later carries as gender 1.
    d.click(64, 54);  // already male: only the click
    EXPECT_EQ(frontdrv::count(Sfx::Tick), 0);
    EXPECT_EQ(frontdrv::count(Sfx::Click), 1);
    d.click(254, 54);
    EXPECT_EQ(frontdrv::count(Sfx::Tick), 1);
    d.type("Kiki");
    // The same basket in two rooms makes the choice of the pet's room visible in petRoom and here.
    core::Placed basket;
    basket.id = "basket";
    g.house["living"].push_back(basket);
    g.house["attic"].push_back(basket);
    // The confirm button, here clicked rather than Enter, lays the egg with the name and gender
    // chosen above.
    d.click(200, 80);
    EXPECT_TRUE(g.hasPet);
    EXPECT_EQ(g.pet.name, "Kiki");
    EXPECT_EQ(g.pet.stage, core::Stage::Egg);
    EXPECT_EQ(g.pet.look.gender, 1);
    EXPECT_EQ(g.petRoom, "living");  // the last room in id order with a basket
    EXPECT_EQ(g.here, "living");
    EXPECT_EQ(frontdrv::count(Sfx::Success), 1);
    EXPECT_EQ(d.stack(), (std::vector<std::string>{"title", "room"}));
}

// A waiting nest egg replaces the old pet: its looks and trait pass to the new egg, the nest and
// partner are cleared, and the old pet's worn sweater goes back into the wardrobe.
TEST_F(FrontTest, NamingHatchesTheWaitingNestEggAndUndressesTheOldPet) {
    layEgg("Old");
    g.pet.wear[2] = "sweater";
    g.nest.present = true;
    g.nest.look.species = 3;
    g.nest.look.colour = 2;
    g.nest.look.gender = 1;
    g.nest.trait = core::Trait::Sleepy;
    g.nest.parents = "Old & Lulu";
    g.partner.present = true;
    open(makeName());
    sheet("front_name_nest.bmp");
    EXPECT_TRUE(showsCentred(d.canvas, 160, 113, "The egg of Old & Lulu", 0xff6a4596));
    d.type("Junior");
    d.key(Key::Enter);
    EXPECT_EQ(g.pet.name, "Junior");
    EXPECT_EQ(g.pet.look.species, 3);
    EXPECT_EQ(g.pet.look.colour, 2);
    EXPECT_EQ(g.pet.look.gender, 1);  // the preset gender of the nest egg
    EXPECT_EQ(g.pet.trait, core::Trait::Sleepy);
    EXPECT_FALSE(g.nest.present);
    EXPECT_FALSE(g.partner.present);
    EXPECT_EQ(g.wardrobe["sweater"], 1);
    EXPECT_EQ(d.top(), "room");
}

// The nest egg's line stands whole above the egg in every language, with
// long parents' names too: the egg looks the same with the line as without
// it, and the fit checker finds the line touching nothing.
TEST_F(FrontTest, NamingNestEggLineStaysClearOfTheEggInEveryLanguage) {
    ASSERT_TRUE(gfx::initFonts(paths::asset("assets/fonts")));  // every script drawn as the game draws it
    std::vector<std::string> found;
    // Findings are only collected here; after the loop any overlap fails the test, while cut
    // reports are not checked.
    gfx::fitEnable();
    kalayout::enable(kalayout::Config{gfx::kStoreW, gfx::kStoreH, 2, 4, 6, 4,
                                      [&found](const std::string& m) { found.push_back(m); }});
    layEgg("Old");
    // The egg's box on the floor, in device pixels: x 150..170, rows 126..149.
    auto eggPixels = [&] {
        std::vector<uint32_t> v;
        for (int y = 2 * 126; y < 2 * 150; ++y)
            for (int x = 2 * 150; x < 2 * 171; ++x) v.push_back(d.canvas.at(x, y));
        return v;
    };
    for (const char* parents : {"Old & Lulu", "Wwwwwwwwwwww & Mmmmmmmmmmmm"}) {
        for (const i18n::Language& lang : i18n::languages()) {
            // The language with an empty code is skipped.
            if (lang.code.empty()) continue;
            SCOPED_TRACE(lang.code + ": " + parents);
            i18n::setLanguage(lang.code);
            gfx::setTextLanguage(lang.code);
            // The nest is reset so the first picture is taken without the parents' line; then the
            // line is switched on and the egg must look exactly the same.
            g.nest = core::NestEgg{};
            open(makeName(0, 0));
            d.frame({}, 0);
            const std::vector<uint32_t> bare = eggPixels();
            g.nest.present = true;
            g.nest.parents = parents;
            // The findings are tagged with the language, and the checker is reset on this canvas
            // just before the frame it is to judge.
            gfx::gFitScreen = "name/" + lang.code;
            gfx::fitReset(d.canvas);
            d.frame({}, 0);
            EXPECT_EQ(eggPixels(), bare) << "the line runs into the egg";
        }
    }
    // All languages' findings are gathered first and reported together below, after the checker is
    // off and English is back.
    gfx::fitDisable();
    i18n::setLanguage("en");
    gfx::setTextLanguage("en");
    for (const std::string& f : found)
        if (f.find(" overlaps ") != std::string::npos) ADD_FAILURE() << f;
}

TEST_F(FrontTest, NamingBackLeavesTheGameAlone) {
    open(makeName(0, 0));
    // The typed name is dropped on Back: no egg is laid and one Back sound plays.
    d.type("Zuzu");
    d.key(Key::Back);
    EXPECT_EQ(d.top(), "title");
    EXPECT_FALSE(g.hasPet);
    EXPECT_EQ(frontdrv::count(Sfx::Back), 1);
}

// ---- Death notice ---------------------------------------------------------

TEST_F(FrontTest, DeathNoticeShowsNameCauseAgeAndScore) {
    // Cause 5, age 21.5 days and score 412 come back as the texts checked below.
    open(makeDeath("Testi", 5, 4, 1, 21.5, 412));
    sheet("front_death.bmp");
    EXPECT_EQ(d.canvas.get(5, 5), kNight);
    EXPECT_EQ(d.canvas.get(1, 140), 0xff3e8a48u);
    EXPECT_EQ(d.canvas.get(3, 139), 0xff6cbf5au);  // a grass dot
    EXPECT_TRUE(showsCentred(d.canvas, 160, 18, "Testi has passed away.", kInk));
    EXPECT_TRUE(showsCentred(d.canvas, 160, 30, causeText(5) + " - " + ageText(21.5), 0xff6b6474));
    EXPECT_TRUE(showsCentred(d.canvas, 160, 146, "Score: 412", kCream));
}

// Back and the new-egg click both do nothing in the first two seconds; after 2.1 seconds the click
// replaces the notice with naming, so death is no longer on the stack.
TEST_F(FrontTest, DeathNoticeNewEggWaitsTwoSecondsAndBackNeverLeaves) {
    open(makeDeath("Testi", 1, 2, 0, 2.1, 40));
    d.key(Key::Back);
    d.click(215, 168);
    EXPECT_EQ(d.top(), "death");
    d.wait(2.1);
    d.click(215, 168);
    EXPECT_EQ(d.stack(), (std::vector<std::string>{"title", "name"}));
}

TEST_F(FrontTest, DeathNoticeGraveyardStacksOnTop) {
    open(makeDeath("Testi", 1, 2, 0, 2.1, 40));
    // The graveyard goes on top of the notice rather than in its place, so Back returns to the
    // notice.
    d.click(105, 168);
    EXPECT_EQ(d.stack(), (std::vector<std::string>{"title", "death", "graveyard"}));
    d.key(Key::Back);
    EXPECT_EQ(d.top(), "death");
}

// With cause 4 the notice reads as a departure; after 90 frames of 0.1 s, nine seconds, the middle
// holds no ink and the pet stands at the right edge.
TEST_F(FrontTest, APetThatRanAwayWalksOffWithoutGraveOrGhost) {
    core::Grave gr = grave("Fips", 10);
    gr.look.species = 1;
    g.grave.push_back(gr);
    open(makeDeath("Fips", 4, 3, 0, 4.0, 10));
    EXPECT_TRUE(showsCentred(d.canvas, 160, 18, "Fips packed up and left.", kInk));
    EXPECT_FALSE(frontdrv::inkIn(d.canvas, 140, 100, 181, 140, kInk).empty());
    for (int i = 0; i < 90; ++i) d.frame({}, 0.1);
    sheet("front_ranaway.bmp");
    EXPECT_TRUE(frontdrv::inkIn(d.canvas, 130, 60, 200, 140, kInk).empty());
    EXPECT_FALSE(frontdrv::inkIn(d.canvas, 290, 100, 320, 140, kInk).empty());
}

// ---- Graveyard ------------------------------------------------------------

TEST_F(FrontTest, GraveyardEmptyShowsTheMoonAndTheLoneStone) {
    open(makeGraveyard());
    sheet("front_graveyard_empty.bmp");
    // The moon pixel is lit only while the graveyard is empty; one grave puts the night colour
    // there.
    EXPECT_EQ(d.canvas.get(286, 27), 0xfff7e3c4u);
    EXPECT_TRUE(showsCentred(d.canvas, 160, 80, "Nobody rests here yet.", kCream));
    g.grave.push_back(grave("A", 1));
    d.frame();
    EXPECT_EQ(d.canvas.get(286, 27), kNight);
}

TEST_F(FrontTest, GraveyardListsLatestFirstOrByScoreWithRanks) {
    // Ann 50, Ben 80, Cid 50 born 0, rows 19 pixels apart. Latest first puts Cid on top; by score
    // Ben is rank 1, and the tie at 50 puts Ann, laid earlier, before Cid at rank 3.
    g.grave = {grave("Ann", 50), grave("Ben", 80), grave("Cid", 50, 0)};
    open(makeGraveyard());
    sheet("front_graveyard.bmp");
    EXPECT_TRUE(showsText(d.canvas, 34, 35, "Cid", kCream));
    EXPECT_TRUE(showsText(d.canvas, 120, 35, "0 days", 0xffffd3dc));  // born unknown
    EXPECT_TRUE(showsText(d.canvas, 120, 54, "3 days", 0xffffd3dc));
    EXPECT_TRUE(showsText(d.canvas, 34, 73, "Ann", kCream));
    d.click(249, 8);  // highscores
    EXPECT_TRUE(showsText(d.canvas, 34, 35, "Ben", kCream));
    EXPECT_TRUE(showsText(d.canvas, 22, 35, "1", 0xfff7d154));
    EXPECT_TRUE(showsText(d.canvas, 34, 54, "Ann", kCream));  // equal scores: older first
    EXPECT_TRUE(showsText(d.canvas, 34, 73, "Cid", kCream));
    EXPECT_TRUE(showsText(d.canvas, 22, 73, "3", 0xfff7d154));
}

// The widest name a pet may have is shown whole; the columns after it make room.
TEST_F(FrontTest, GraveyardShowsLongNamesWhole) {
    const std::string wide = "ÆÆÆÆÆÆÆÆÆÆÆÆ";
    g.grave = {grave(wide.c_str(), 50)};
    open(makeGraveyard());
    EXPECT_TRUE(showsText(d.canvas, 34, 35, wide, kCream));
    // The age column stays at 120 unless name width plus gaps reaches past it, then it starts 4
    // pixels after the name.
    const int ageX = std::max(120, 34 + gfx::textWidth(wide) + 4);
    EXPECT_TRUE(showsText(d.canvas, ageX, 35, "3 days", 0xffffd3dc));
}

TEST_F(FrontTest, GraveyardPagesStopAtTheLastFullPage) {
    // Seven graves, six to a page: paging down moves to 2 - 7, the last full page, rather than a
    // page holding only the seventh.
    for (int i = 0; i < 7; ++i) g.grave.push_back(grave(("P" + std::to_string(i)).c_str(), i));
    open(makeGraveyard());
    EXPECT_TRUE(showsCentred(d.canvas, 160, 152, "1 - 6 / 7", kCream));
    EXPECT_EQ(d.canvas.get(108, 154), kGrey);  // up: nothing above
    d.click(212, 156);
    d.frame();
    EXPECT_TRUE(showsCentred(d.canvas, 160, 152, "2 - 7 / 7", kCream));
    EXPECT_EQ(frontdrv::count(Sfx::Tick), 1);
    d.key(Key::Up);
    d.frame();
    EXPECT_TRUE(showsCentred(d.canvas, 160, 152, "1 - 6 / 7", kCream));
    // A wheel value of -1 pages down again, like the arrow click before.
    d.frame([](App& a) { a.wheel = -1; });
    d.frame();
    EXPECT_TRUE(showsCentred(d.canvas, 160, 152, "2 - 7 / 7", kCream));
}

// The family book opens from the graveyard; Kid, listed after Elder, stands on top. The first Back
// leaves the book and the graveyard is on top again; only the second reaches the title.
TEST_F(FrontTest, FamilyBookByDayAndEscapeBackToTheGraves) {
    core::Grave kid = grave("Kid", 0);
    kid.look.gender = 1;
    g.family = {grave("Elder", 0), kid};
    g.generation = 3;
    open(makeGraveyard());
    d.click(175, 8);
    d.frame();
    sheet("front_family.bmp");
    EXPECT_EQ(d.canvas.get(5, 100), 0xffa8dcf4u);
    EXPECT_TRUE(showsText(d.canvas, 22, 28, "Kid", kInk));
    EXPECT_TRUE(showsText(d.canvas, 22, 48, "Elder", kInk));
    d.key(Key::Back);
    EXPECT_EQ(d.top(), "graveyard");
    d.frame();
    EXPECT_EQ(d.canvas.get(5, 100), kNight);
    d.key(Key::Back);
    EXPECT_EQ(d.top(), "title");
}

// ---- Screen switch ---------------------------------------------------------

TEST_F(FrontTest, ScreenSwitchPutsItsScreensOverTheTitle) {
    // pushScreens builds the stack at once, leaving nothing pending; an unknown word leaves just
    // the title.
    struct Case {
        const char* word;
        std::vector<std::string> stack;
    } cases[] = {
        {"room", {"title", "room"}},          {"name", {"title", "name"}},
        {"graveyard", {"title", "graveyard"}}, {"death", {"title", "death"}},
        {"settings", {"title", "settings"}},   {"title", {"title"}},
        {"nonsense", {"title"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        d.app.screens.clear();
        d.app.screens.push_back(makeTitle());
        sw::pushScreens(d.app, c.word);
        EXPECT_TRUE(d.app.pending.empty());
        EXPECT_EQ(d.stack(), c.stack);
    }
    // Every word the switch lists opens the screen of that name on top (the
    // wheel's result is the result screen).
    for (const std::string& word : sw::screenWordList()) {
        SCOPED_TRACE(word);
        d.app.screens.clear();
        d.app.screens.push_back(makeTitle());
        sw::pushScreens(d.app, word);
        // Three kinds of word open another screen name: loot and parcel the room, result_wheel the
        // result screen, name_nest naming.
        const bool panel = word == "loot" || word == "parcel";
        const std::string shown =
            word == "result_wheel" ? "result" : word == "name_nest" ? "name" : panel ? "room" : word;
        EXPECT_EQ(d.top(), shown);
    }
    // The loot words show the room with its panel up.
    g.pet = testsupport::petAt(core::Stage::Adult, d.app.now());
    g.hasPet = true;
    for (const auto& [word, title] : {std::pair{"loot", "Chest opened!"}, std::pair{"parcel", "Parcel opened!"}}) {
        SCOPED_TRACE(word);
        d.app.screens.resize(1);
        sw::pushScreens(d.app, word);
        d.frame();
        EXPECT_TRUE(showsCentred(d.canvas, 160, 36, title, 0xff6a4596));
    }
    // The death switch shows its fixed test pet.
    d.frame();
    d.app.screens.resize(1);
    // The death word shows the same fixed pet as makeDeath in
    // DeathNoticeShowsNameCauseAgeAndScore, with score 412.
    sw::pushScreens(d.app, "death");
    d.frame();
    EXPECT_TRUE(showsCentred(d.canvas, 160, 18, "Testi has passed away.", kInk));
    EXPECT_TRUE(showsCentred(d.canvas, 160, 146, "Score: 412", kCream));
}

}  // namespace
