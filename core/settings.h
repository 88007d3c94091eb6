// The player's preferences that are not part of a game.
#pragma once
#include <string>

namespace core {

struct Settings {
    std::string lang;  // empty = automatic
    int volume = 70;
    bool music = true;
    bool fullscreen = false;
    int windowW = 0;
    int windowH = 0;
    int windowX = 0;
    int windowY = 0;
    bool hasPosition = false;
    bool maximized = false;
};

}  // namespace core
