// The player's preferences that are not part of a game.
#pragma once
#include <string>
#include <string_view>

namespace core {

// What the settings text may hold: a volume in percent, window sizes and
// positions in screen pixels.
constexpr int kMaxVolume = 100;
constexpr int kMaxWindowSpan = 32767;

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
    bool operator==(const Settings&) const = default;
};

// The settings text (ten key=value lines) and back. Decoding replaces the
// record only when a line with "=" was read; missing keys take the defaults.
std::string encodeSettings(const Settings& s);
bool decodeSettings(std::string_view text, Settings* out);

}  // namespace core
