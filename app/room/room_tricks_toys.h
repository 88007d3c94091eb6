// The tricks with the ball, the toy box, the small toys and the furniture:
// kick, juggle, toss, dribble and shoot; rummage, treasure, music, lid and
// hide; the duck on wheels, the spinning top, the dollhouse, the doll, the
// vanity, sitting on seats and picnics at tables.
#pragma once

#include "app/room/room_activity.h"
#include "app/room/room_trick_scene.h"

namespace app {
struct Visit;

// True for the tricks toyTrick plays.
bool isToyTrick(Trick trick);
// One frame of such a trick; false when it has ended. A kick minds the ball
// in the hand and may send the ball at an animal; a shot reads the hoop's
// live state; a seat is shared with a visitor sitting there.
bool toyTrick(TrickScene& s, Animals& animals, const TrickCompany& c);
// The duck, top, dollhouse, doll, vanity, seat and table tricks
// (room_tricks_small.cpp); false as well for any other trick. visit tells
// where a visitor sits.
bool smallToyTrick(TrickScene& s, const Visit& visit);

}  // namespace app
