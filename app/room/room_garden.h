// The garden's small moments: the bush the player poked and the worm a
// dug bed shows.
#pragma once

namespace app {

struct GardenLife {
    int pokeIdx = -1;
    double pokeT = 0;
    int wormPiece = -1;
    double wormUntil = 0;
};

}  // namespace app
