// The help text of --help: name, version and build fill its three fields.
#include "app/shell.h"

namespace app {

const char* helpFormat() {
    return R"HELP(%s %s (build %d)

Test switches (environment):
  KATUFTLET_SCREEN=room      title name room kitchen loom shop quests status games catch jump memory
                           shell fishing whack result
                           graveyard settings about death
  KATUFTLET_PET=adult        egg baby child teen adult senior sick dirty hungry poop
                           thirsty crying
                           (writes the save - ONLY with a throwaway HOME)
  KATUFTLET_DECOR=all        furnish the room, pets included, rest into the inventory
  KATUFTLET_ROOM=garden      start in this room (orchard berry_garden acre field garden kitchen living bathroom bedroom playroom porch)
  KATUFTLET_GARDEN=ripe      plant every bed: sprout grow dry ripe mixed; fills the pantry (throwaway HOME only)
  KATUFTLET_GARDEN_FROM=onion  with KATUFTLET_GARDEN: start planting at this crop
  KATUFTLET_COOK=900         cooking points (900 = level 10)
  KATUFTLET_TAILOR=900       tailoring points at the loom (900 = level 10)
  KATUFTLET_CARPENTRY=900    carpentry points at the workbench, plus logs and wool to build with
  KATUFTLET_KIND=dragon:4:2:1:tidy:female  species:colour:pattern:eyes:character:gender of the pet (throwaway HOME only)
  KATUFTLET_ALBUM=half       album: all or every second kind found
  KATUFTLET_GOLDCHEST=1      a gold chest on the porch (writes the save - throwaway HOME only)
  KATUFTLET_PARCEL=1         a parcel arrives on the porch in 3 s (throwaway HOME only)
  KATUFTLET_PLACE=a,b,c      put these pieces side by side into the start room (throwaway HOME only)
  KATUFTLET_SEEDS=none       with KATUFTLET_ROOM=field: seed picker open at the first empty bed; none, parcel
                             (seeds still packed), way (parcel on its way), pick (phone: first seed chosen)
  KATUFTLET_VISIT=1          a friend comes to visit right away (=date: the sweetheart, adult pets)
  KATUFTLET_WEAR=winter      dress the pet: winter rain summer party night fancy, all = one of each in the
                           wardrobe, or ids with commas (writes the save - ONLY with a throwaway HOME)
  KATUFTLET_ASLEEP=1         the pet is asleep (bed, basket, double bed)
  KATUFTLET_FAMILY=partner   sweetheart has moved in (=egg: and an egg lies in the nest; =book: parents moved out, generation 1)
                           (writes the save - ONLY with a throwaway HOME)
  KATUFTLET_DECOR=huge       same, with huge amounts in every inventory
                           (writes the save - ONLY with a throwaway HOME)
  KATUFTLET_CHEST=open       a chest stands in the room right now (open = with loot, broken = breaks)
                           (writes the save - ONLY with a throwaway HOME)
  KATUFTLET_TIMESCALE=60     the pet lives 60x faster
  KATUFTLET_CLOCK=7200       clock offset in seconds (night in the window ...)
  KATUFTLET_LANG=en          language for this run, not saved
  KATUFTLET_MUTE=1           open NO audio device
  KATUFTLET_TRICK=rider:hamster  room: play this trick right away (adds the piece; throwaway HOME only)
  KATUFTLET_POTTY=1          the pet has to go right away (walks to the toilet, the view follows)
  KATUFTLET_MOVE=x,y,w,h     after 1 s move and resize the window (test: is the place remembered?)
  KATUFTLET_OUTSHOT=f.bmp    save the finished frame in device pixels after KATUFTLET_SHOT_AT s and quit
  KATUFTLET_FITCHECK=1       report text/icons sticking out of their card (stderr FITCHECK), pages itself
  KATUFTLET_MINE=6:fed       tunnel: fields dug [:fed two hack, :work all dig a quarter done, :left=300 all dig 300 s left, :free vault free]
  KATUFTLET_LIFT=open        with KATUFTLET_ROOM=bathroom: elevator stands open (=inside: in the cabin, =ride: riding)
  KATUFTLET_NESTASK=1        with KATUFTLET_FAMILY=egg: the hatch question is open at once (=release: give the egg away?)
  KATUFTLET_MISHAP=pet       the little one's next mishap for sure: pet (ball hits a pet) toilet play
  KATUFTLET_TALK=1           the little one calls mama/papa in two seconds
  KATUFTLET_VISITPLAY=gym    the visitor only picks this: ball hide pet toy gym toilet
  KATUFTLET_TAB=2            shop, merchant, juice bar: start on this tab
  KATUFTLET_SHOT=f.bmp       save the canvas after KATUFTLET_SHOT_AT seconds (default 2) and quit
  KATUFTLET_NAME=Mimi        name of the pet that KATUFTLET_PET lays (default Testi)
  KATUFTLET_SIZE=1280x720    window size for this run, not saved
)HELP";
}

}  // namespace app
