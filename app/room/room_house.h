// The household's comings and goings the room shows: a visitor or partner
// and what they play, the chat, the question about the nest egg, the
// state of the porch's loot panel and the moles' words in
// the mine.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/look.h"

namespace app {

struct Household {
    bool visiting = false;
    core::Look visitorLook{};
    double visitorX = 0;
    int visitorPlay = 0;
    size_t visitorPlayPiece = 0;
    bool visitorSitting = false;  // the visitor sits on visitorPlayPiece
    bool partnerOnSeesaw = false;
    double partnerSeesawHop = 0;
    bool nestAskRelease = false;
    bool nestAskOpen = false;
    double chatTime = 0;
    int chatSeed = 0;
    bool visitorTurning = false;
    double turnTime = 0;
    double duckSide = 1;
    int64_t localNow = 0;
    int lootState = 0;
    double moleTalkUntil = 0;
    int talkingMole = 0;
    std::string moleTalk;
};

}  // namespace app
