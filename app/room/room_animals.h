// The room's animals and balls: the live state of each placed piece (kept
// beside the piece list, rebuilt when its ids change), the dog's fetch, the
// tapped animal's name tag and card with its renaming, the armed trough, and the bounce of tapped turtles and octopus.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace app {

// Live state of one placed piece of the current room.
struct Crit {
    double x = 0;
    double tx = 0;
    double wait = 2.0;
    double phase = 0;
    double hop = 0;
    double pause = 15.0;
    bool faceLeft = false;
    bool walking = false;
    bool ready = false;
    double vx = 0;
    int buddy = -1;
    double followTime = 0;
    double z = 0;
    double vz = 0;
    double onBlend = -1.0;
    double wobble = 0;
    double angle = 0;
    bool held = false;
    bool inTrick = false;
    int aimAt = -1;
    bool toToilet = false;
    double freeze = 0;
    double scareCool = 0;
    int life = 0;
    double decide = -1.0;
    double stateTime = 0;
};

struct Animals {
    std::vector<Crit> crits;
    std::vector<std::string> critIds;  // piece ids the live states were made for
    int fetchDog = -1;
    int fetchBall = -1;
    double turtleBounce = 0;
    double octopusBounce = 0;
    int tagIndex = -1;
    double tagUntil = 0;
    int cardIndex = -1;
    std::string cardId;
    bool renaming = false;
    std::string nameBuffer;    // the name being typed on the card
    int confirm = 0;           // card button awaiting its second tap: 1 sell, 2 thin
    double confirmUntil = 0;   // room clock when that wait lapses
    const char* petLifeSwitch = nullptr;
    bool petLifeSwitchRead = false;
    int troughArmed = -1;
    double troughArmedUntil = 0;  // room clock until the armed trough waits
    int henEggDrop = -1;
};

}  // namespace app
