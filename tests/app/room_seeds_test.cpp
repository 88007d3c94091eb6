// The sowing panel in a headless Room: its pages, a sowing, its messages
// when nothing can be sown, its ways of closing and its test opener. With
// KT_SHEETS set, pictures of the panel are written there.
#include "garden_room_fixture.h"

#include "core/garden.h"
#include "core/items.h"
#include "core/plants.h"
#include "frame_driver.h"

using namespace app;
using gardenfix::GardenRoom;
using gardenfix::kNoon;
using gardenfix::piece;
using sound::Sfx;

namespace {

// The pixel value that says() requires of the message's first line on the canvas.
constexpr uint32_t kMessage = 0xff6b6474;

// The centre of cell i of the page.
int cellX(int i) { return 62 + 50 * (i % 4) + 23; }
// Cells run four to a row, 50 px apart across and 38 px apart down, and these give a cell's
// centre. Cell 0 is at (85, 67). Cell 5 is in column 1, row 1, so it is at (62+50+23, 50+38+17) =
// (135, 105).
int cellY(int i) { return 50 + 38 * (i / 4) + 17; }

// Gives two of the seed of each of the first `kinds` crops in the crop table. The loop also stops
// at the table's size n, so asking for more kinds than exist owns every kind once.
void ownSeeds(core::Game& g, int kinds) {
    int n = 0;
    const core::CropDef* crops = core::cropTable(&n);
    for (int i = 0; i < kinds && i < n; ++i) g.inv[crops[i].seed] = 2;
}

}  // namespace

// Each test starts with one garden bed at (200, 140), and `bed` keeps its index in the room's
// pieces so its sown text can be checked.
struct RoomSeeds : GardenRoom {
    size_t bed = 0;
    void SetUp() override {
        GardenRoom::SetUp();
        bed = put(piece("garden_bed", 200, 140));
    }
    // The click lands 6 px above the bed's position, which opens the sowing panel for that bed.
    void openPanel() { click(200, 134); }
    // The first line of the message shows, centred as the panel puts it.
    bool says(const std::string& text) {
        // The text is wrapped to 200 px, and at most four lines count toward the vertical
        // centring.
        std::vector<std::string> lines = gfx::wrap(text, 200);
        const int n = static_cast<int>(std::min<size_t>(lines.size(), 4));
        // The first line's y lies half the extra lines' height above 76, at 11 px a line. One line
        // sits at 76, and three lines put the first at 76 - 22/2 = 65. Only lines[0] is checked,
        // at x 160.
        return frontdrv::showsCentred(canvas, 160, 76 - (11 * n - 11) / 2, lines[0], kMessage);
    }
};

TEST_F(RoomSeeds, NineKindsMakeTwoPagesThatWrapAndClamp) {
    // Nine kinds need more than the first page, so the panel gets a second page.
    ownSeeds(game(), 9);
    openPanel();
    ASSERT_TRUE(room->sowing.seedsOpen);
    // Opening the panel is heard as a click.
    EXPECT_TRUE(heard(Sfx::Click));
    sheet("seeds_page1.bmp");
    click(84, 139);  // ">"
    EXPECT_EQ(room->sowing.page, 1);
    sheet("seeds_page2.bmp");
    // A second ">" from the last page wraps forward to page 0.
    click(84, 139);
    EXPECT_EQ(room->sowing.page, 0);
    click(64, 139);  // "<" wraps back
    EXPECT_EQ(room->sowing.page, 1);
    EXPECT_TRUE(room->sowing.seedsOpen);
    // Seeds used up elsewhere: the page in view no longer exists.
    game().inv.clear();
    ownSeeds(game(), 3);
    // A single frame is enough for the panel to notice that page 1 no longer exists and clamp back
    // to page 0.
    frame();
    EXPECT_EQ(room->sowing.page, 0);
}

TEST_F(RoomSeeds, ACellSowsTheBedAndClosesThePanel) {
    game().inv["seed_carrot"] = 1;
    openPanel();
    // This drops the opening click from the sound log, so only the sowing's own sound meets
    // heard() below.
    clearLog();
    click(cellX(0), cellY(0));
    EXPECT_FALSE(room->sowing.seedsOpen);
    EXPECT_EQ(pieces()[bed].text, "carrot");
    EXPECT_EQ(core::countOf(game().inv, "seed_carrot"), 0);
    EXPECT_EQ(app.toast, "Carrot sown!");
    // The sowing is heard as a bump, with 1.3 passed as heard()'s second argument.
    EXPECT_TRUE(heard(Sfx::Bump, 1.3));
    // A successful sowing saves the game exactly once.
    EXPECT_EQ(gardenfix::saves(), 1);
    EXPECT_EQ(room->activity.act, Room::Act::Look);
    // The used-up seed is gone from the panel of the next bed.
    put(piece("garden_bed", 100, 140));
    // The click lands 6 px above the second bed at (100, 140). Its panel finds no carrot seed
    // left, since the only one was sown.
    click(100, 134);
    ASSERT_TRUE(room->sowing.seedsOpen);
    EXPECT_TRUE(says(i18n::T("garden.no_seeds")));
}

TEST_F(RoomSeeds, ASaplingIsPlantedOnATreeSpot) {
    // A tree spot opens the same panel from a click 30 px above its position, at (60, 120), and
    // the panel's `bed` then holds the spot's index.
    const size_t spot = put(piece("tree_spot", 60, 150));
    game().inv["sapling_birch"] = 1;
    click(60, 120);
    ASSERT_TRUE(room->sowing.seedsOpen);
    EXPECT_EQ(room->sowing.bed, spot);
    sheet("seeds_saplings.bmp");
    click(cellX(0), cellY(0));
    EXPECT_EQ(pieces()[spot].text, "birch");
    EXPECT_EQ(app.toast, "Birch planted!");
    EXPECT_TRUE(heard(Sfx::Bump));
    EXPECT_FALSE(room->sowing.seedsOpen);
}

TEST_F(RoomSeeds, WithNothingToSowThePanelSaysWhereTheSeedsAre) {
    struct Case {
        std::vector<int64_t> parcels;  // arrival times of parcels holding seeds
        const char* key;
    };
    // Whether a parcel has arrived decides the message. A parcel that arrived before noon gives
    // in_parcel, and one still due gives on_the_way. An arrived parcel outweighs one on its way,
    // whatever their order.
    const std::vector<Case> cases = {
        {{}, "garden.no_seeds"},
        {{kNoon - 60}, "garden.in_parcel"},
        {{kNoon + 3600}, "garden.on_the_way"},
        {{kNoon + 3600, kNoon - 60}, "garden.in_parcel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Parcels from the previous case are dropped, so each case sees only its own.
        game().parcel.clear();
        for (int64_t at : c.parcels) {
            core::Parcel p;
            p.arriveAt = at;
            p.items["seed_lettuce"] = 1;
            // Each parcel also carries apples, which must not change the message.
            p.items["apple"] = 2;
            game().parcel.push_back(p);
        }
        openPanel();
        ASSERT_TRUE(room->sowing.seedsOpen);
        EXPECT_TRUE(says(i18n::T(c.key)));
        // Back closes the panel, so the next case opens it afresh.
        key(Key::Back);
    }
    sheet("seeds_in_parcel.bmp");
}

TEST_F(RoomSeeds, ATreeSpotWithoutSaplingsSaysSo) {
    put(piece("tree_spot", 60, 150));
    game().inv["seed_carrot"] = 3;  // seeds do not count for a spot
    click(60, 120);
    ASSERT_TRUE(room->sowing.seedsOpen);
    EXPECT_TRUE(says(i18n::T("forest.no_saplings")));
}

TEST_F(RoomSeeds, ARefusedSowingClosesSilently) {
    game().inv["seed_carrot"] = 1;
    openPanel();
    // The bed changes behind the open panel, so the sowing is refused.
    pieces()[bed].text = "lettuce";  // sown meanwhile
    clearLog();
    click(cellX(0), cellY(0));
    EXPECT_FALSE(room->sowing.seedsOpen);
    EXPECT_EQ(pieces()[bed].text, "lettuce");
    EXPECT_TRUE(app.toast.empty());
    // A refused sowing makes no sound, shows no toast and does not save.
    EXPECT_TRUE(gardenfix::heardList().empty());
    EXPECT_EQ(gardenfix::saves(), 0);
}

TEST_F(RoomSeeds, OkBackAndAClickOutsideCloseOnlyThePanel) {
    game().inv["seed_carrot"] = 1;
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        openPanel();
        ASSERT_TRUE(room->sowing.seedsOpen);
        // Way 0 clicks the OK button at (160, 139), way 1 presses Back, and way 2 clicks outside
        // the panel at (20, 100).
        if (way == 0) click(160, 139);
        if (way == 1) key(Key::Back);
        if (way == 2) click(20, 100);
        EXPECT_FALSE(room->sowing.seedsOpen);
        frame();
        // Back closed only the panel: after a frame the room is still the top screen.
        EXPECT_EQ(topName(), "room");
        EXPECT_TRUE(pieces()[bed].text.empty());
    }
}

TEST_F(RoomSeeds, ABedThatIsGoneClosesThePanel) {
    openPanel();
    ASSERT_TRUE(room->sowing.seedsOpen);
    // With the bed gone, the panel's stored index points at nothing.
    pieces().clear();
    // A single frame closes the panel.
    frame();
    EXPECT_FALSE(room->sowing.seedsOpen);
}

TEST_F(RoomSeeds, TheTestOpenerPreparesEachSituation) {
    struct Case {
        const char* mode;
        size_t parcels;
        bool seedsKept;
        std::string choice;
    };
    // "none" removes every seed. "parcel" and "way" remove them too and add one carrot parcel,
    // already arrived or still due. "pick" keeps the seeds and preselects lettuce.
    for (const Case& c : {Case{"none", 0, false, ""}, Case{"parcel", 1, false, ""}, Case{"way", 1, false, ""},
                          Case{"pick", 0, true, "seed_lettuce"}}) {
        SCOPED_TRACE(c.mode);
        game().parcel.clear();
        // Each case starts from the same stock of two seed kinds plus an apple. The apple shows
        // that only seeds are taken.
        game().inv = {{"seed_lettuce", 2}, {"seed_corn", 1}, {"apple", 1}};
        // The panel is closed first, so the open panel checked below is the opener's doing.
        room->sowing.seedsOpen = false;
        room->sowing.seedsSwitch = c.mode;
        frame();
        // The opener empties its switch on the frame it acts, so it runs only once per setting.
        EXPECT_EQ(room->sowing.seedsSwitch, nullptr);
        EXPECT_TRUE(room->sowing.seedsOpen);
        EXPECT_EQ(room->sowing.bed, bed);
        EXPECT_EQ(game().parcel.size(), c.parcels);
        EXPECT_EQ(core::countOf(game().inv, "seed_lettuce") > 0, c.seedsKept);
        EXPECT_EQ(game().inv.count("seed_corn") > 0, c.seedsKept);
        EXPECT_EQ(core::countOf(game().inv, "apple"), 1);
        EXPECT_EQ(room->sowing.choice, c.choice);
        if (c.parcels) {
            EXPECT_EQ(game().parcel[0].items.at("seed_carrot"), 3);
            EXPECT_EQ(game().parcel[0].x, 170);
            // The arrival times match the parcel test: one minute before noon counts as arrived,
            // and an hour after noon as on the way.
            EXPECT_EQ(game().parcel[0].arriveAt, std::string(c.mode) == "parcel" ? kNoon - 60 : kNoon + 3600);
        }
        if (std::string(c.mode) == "pick") sheet("seeds_pick.bmp");
        key(Key::Back);
    }
}
