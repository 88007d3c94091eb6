// Every KATUFTLET_ test switch, described once: its word after the prefix, an
// example value and what it does. --help is printed from this table, and a
// switch word that is not in it does not compile (see sw::Word).
#pragma once
#include <cstddef>
#include <string_view>

namespace app::sw {

// One row of the test-switch table. readSwitches walks these rows in order and looks up each word
// in the environment, so a switch that has no row is never read at all. A word may fill two rows,
// as DECOR does. Its variable is then simply read twice and stored again under the same key, so
// both rows end with the same value.
struct Switch {
    // readSwitches joins this to the prefix to build the environment variable's name. It also uses
    // the word, without the prefix, as the key into Switches::values, and isSwitchWord compares
    // against it. It must therefore match exactly, case included.
    const char* word;     // after "KATUFTLET_"
    // This is only text for the help line. readSwitches never looks at it, so it need not parse
    // under the switch's own format.
    const char* example;  // the value the help line shows
    // A single row may hold several continued lines, as PET and SEEDS do. The indent is written
    // into the string itself and is not added anywhere else.
    const char* help;     // continuation lines start with "\n" and their own indent
};

// In the order of the help text. The first kClassicRows rows are the help
// text players and scripts have long seen (only the screen words grow with
// the screens); the switches added to the help later follow them. A word may
// have two rows when two values are worth a line each.
inline constexpr Switch kSwitches[] = {
    // Its words follow from the screen table (sw::screenWordList).
    {"SCREEN", "room", "open over the title (--screen-words lists them):"},
    {"PET", "adult",
     "egg baby child teen adult senior sick dirty hungry poop"
     "\n                           thirsty crying"
     "\n                           (writes the save - ONLY with a throwaway HOME)"},
    {"DECOR", "all",
     "furnish the room, pets included, rest into the inventory"},
    {"ROOM", "garden",
     "start in this room (orchard berry_garden acre field garden kitchen living bathroom bedroom playroom porch)"},
    {"GARDEN", "ripe",
     "plant every bed: sprout grow dry ripe mixed; fills the pantry (throwaway HOME only)"},
    {"GARDEN_FROM", "onion",
     "with KATUFTLET_GARDEN: start planting at this crop"},
    {"COOK", "900",
     "cooking points (900 = level 10)"},
    {"TAILOR", "900",
     "tailoring points at the loom (900 = level 10)"},
    {"CARPENTRY", "900",
     "carpentry points at the workbench, plus logs and wool to build with"},
    {"KIND", "dragon:4:2:1:tidy:female",
     "species:colour:pattern:eyes:character:gender of the pet (throwaway HOME only)"},
    {"ALBUM", "half",
     "album: all or every second kind found"},
    {"GOLDCHEST", "1",
     "a gold chest on the porch (writes the save - throwaway HOME only)"},
    {"PARCEL", "1",
     "a parcel arrives on the porch in 3 s (throwaway HOME only)"},
    {"PLACE", "a,b,c",
     "put these pieces side by side into the start room (throwaway HOME only)"},
    {"SEEDS", "none",
     "with KATUFTLET_ROOM=field: seed picker open at the first empty bed; none, parcel"
     "\n                             (seeds still packed), way (parcel on its way), pick (phone: first seed chosen)"},
    {"VISIT", "1",
     "a friend comes to visit right away (=date: the sweetheart, adult pets)"},
    {"WEAR", "winter",
     "dress the pet: winter rain summer party night fancy, all = one of each in the"
     "\n                           wardrobe, or ids with commas (writes the save - ONLY with a throwaway HOME)"},
    {"ASLEEP", "1",
     "the pet is asleep (bed, basket, double bed)"},
    {"FAMILY", "partner",
     "sweetheart has moved in (=egg: and an egg lies in the nest; =book: parents moved out, generation 1)"
     "\n                           (writes the save - ONLY with a throwaway HOME)"},
    {"DECOR", "huge",
     "same, with huge amounts in every inventory"
     "\n                           (writes the save - ONLY with a throwaway HOME)"},
    {"CHEST", "open",
     "a chest stands in the room right now (open = with loot, broken = breaks)"
     "\n                           (writes the save - ONLY with a throwaway HOME)"},
    {"TIMESCALE", "60",
     "the pet lives 60x faster"},
    {"CLOCK", "7200",
     "clock offset in seconds (night in the window ...)"},
    {"LANG", "en",
     "language for this run, not saved"},
    {"MUTE", "1",
     "open NO audio device"},
    {"TRICK", "rider:hamster",
     "room: play this trick right away (adds the piece; throwaway HOME only)"},
    {"POTTY", "1",
     "the pet has to go right away (walks to the toilet, the view follows)"},
    {"MOVE", "x,y,w,h",
     "after 1 s move and resize the window (test: is the place remembered?)"},
    {"OUTSHOT", "f.bmp",
     "save the finished frame in device pixels after KATUFTLET_SHOT_AT s and quit"},
    {"FITCHECK", "1",
     "report text/icons sticking out of their card (stderr FITCHECK), pages itself"},
    {"MINE", "6:fed",
     "tunnel: fields dug [:fed two hack, :work all dig a quarter done, :left=300 all dig 300 s left, :free vault free]"},
    {"LIFT", "open",
     "with KATUFTLET_ROOM=bathroom: elevator stands open (=inside: in the cabin, =ride: riding)"},
    {"NESTASK", "1",
     "with KATUFTLET_FAMILY=egg: the hatch question is open at once (=release: give the egg away?)"},
    {"MISHAP", "pet",
     "the little one's next mishap for sure: pet (ball hits a pet) toilet play"},
    {"TALK", "1",
     "the little one calls mama/papa in two seconds"},
    {"VISITPLAY", "gym",
     "the visitor only picks this: ball hide pet toy gym toilet"},
    {"TAB", "2",
     "shop, merchant, juice bar: start on this tab"},
    {"SHOT", "f.bmp",
     "save the canvas after KATUFTLET_SHOT_AT seconds (default 2) and quit"},
    {"NAME", "Mimi",
     "name of the pet that KATUFTLET_PET lays (default Testi)"},
    {"SIZE", "1280x720",
     "window size for this run, not saved"},
    // Below: read by the program but not in the classic help text.
    {"AUCTION", "1",
     "auction: test lots to bid on; market, sell or lot opens the auction screen on that panel"},
    {"NEWSTUFF", "1",
     "the newer furniture and toys in the living room, playroom, kitchen, bedroom and bathroom"},
    {"SHELF", "1",
     "snow globe, music box and lava lamp on a table in the living room"},
    {"FRIDGE", "3",
     "kitchen fridge at this level (freezer:2 = a freezer at level 2); KATUFTLET_SCREEN=pantry opens on it"},
    {"STOCK", "99",
     "this many of every item, piece and cloth"},
    {"EFFECTS", "1",
     "every juice working, ending at different times"},
    {"JUICE", "1",
     "energy and fun juice working, 200 coins, apples and carrots"},
    {"FOX", "1",
     "the fox has taken this many hens"},
    {"BEAVER", "1",
     "the beaver has felled the first tree spot of the forest (=live: it comes while you watch)"},
    {"DIRT", "3",
     "dirt spots in the hen barn (1 to 6)"},
    {"BASKET", "5",
     "style of every basket (0 to 24)"},
    {"RATS", "2",
     "rats in the living room (1 to 3), with holes, droppings and traps"},
    {"SPOIL", "4",
     "spoiled food in the pantry"},
    {"FARM", "1",
     "a stocked farm with young animals (=nofeed: nobody fed)"},
    {"CARE", "1",
     "aquarium and plants cared for an hour ago (=dead: dead three days ago)"},
    {"PETLIFE", "nap",
     "room: the house pets decide at once (=nap: a nap, =fetch: a dog fetches)"},
    {"GARLIC", "1",
     "room: the pet has garlic breath for an hour"},
    {"PETFOOD", "fed",
     "room: house-pet care due since 13 h, 6 pet food, two droppings (=fed: every bowl full)"},
    {"WEATHER", "rain",
     "room: this weather all the time: clear cloudy rain thunder snow fog"},
    {"SKY", "meteor",
     "a shooting star in every night slot; also rainbow, frost (-6 degrees out), moon:0.5 (phase), combined"},
    {"SHOT_AT", "2",
     "seconds after the start for KATUFTLET_SHOT and KATUFTLET_OUTSHOT (fit check: 60 frames a second, back to back)"},
    {"FITSCREENS", "title,room",
     "with KATUFTLET_FITCHECK: these screen words in turn, each a fresh run until KATUFTLET_SHOT_AT (shots f-WORD.bmp)"},
    {"SFX", "0",
     "play every sound effect from this number on, one every 1.2 s"},
    {"CRASH", "3",
     "crash on purpose after this many seconds (the crash reporter's test)"},
    {"INSETS", "40,40",
     "left and right inset of the picture in window pixels"},
    {"ASSET_DIR", "build",
     "folder that holds assets/ (fonts), looked at before the installed ones"},
    {"WORLD", "balloon",
     "the grounds' hills show this in every window: deer tractor balloon geese"},
    {"BIRDS", "1",
     "outdoors: the first bird comes 0.2 s after entering, then one every second"},
    {"GLPROBE_WAIT", "0",
     "milliseconds the start waits for the GL probe's answer (default 5000; 0: late at once, as on a busy machine)"},
};

// The classic rows run from SCREEN through SIZE, which is 40 rows. The two asserts below pin both
// ends of that span. For example, a new row inserted anywhere before SIZE moves SIZE to index 40.
// The second assert then fails until this count is raised to 41. New switches that belong after
// the classic help go below SIZE instead, and then neither assert changes.
inline constexpr std::size_t kClassicRows = 40;
// This checks at compile time that the table still starts with the screen switch, the first row of
// the classic help.
static_assert(std::string_view(kSwitches[0].word) == "SCREEN");
// This checks that the last classic row is still SIZE. It fails whenever a row is added or removed
// within the first kClassicRows entries without updating the count.
static_assert(std::string_view(kSwitches[kClassicRows - 1].word) == "SIZE");

// Because it is constexpr, this test can run at compile time over the whole table. It tells
// whether the word, without the prefix, is one of the table's words. The match is exact and
// case-sensitive, so "screen" or "KATUFTLET_SCREEN" gives false.
constexpr bool isSwitchWord(std::string_view word) {
    // This is a linear scan over every row. Repeated words such as DECOR do no harm, because the
    // first match returns.
    for (const Switch& s : kSwitches)
        if (word == s.word) return true;
    // This is reached for any word that no row holds, the empty word included, since every row's
    // word is non-empty.
    return false;
}

}  // namespace app::sw
