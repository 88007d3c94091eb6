// The settings text: ten lines, always all of them.
#include "core/settings.h"

#include "core/save_text.h"

namespace core {

std::string encodeSettings(const Settings& s) {
    std::string out;
    out.reserve(160);
    put(out, "lang", s.lang);
    put(out, "volume", intText(s.volume));
    put(out, "fullscreen", s.fullscreen ? "1" : "0");
    put(out, "music", s.music ? "1" : "0");
    put(out, "windowW", intText(s.windowW));
    put(out, "windowH", intText(s.windowH));
    put(out, "windowX", intText(s.windowX));
    put(out, "windowY", intText(s.windowY));
    put(out, "hasPosition", s.hasPosition ? "1" : "0");
    put(out, "maximized", s.maximized ? "1" : "0");
    return out;
}

bool decodeSettings(std::string_view text, Settings* out) {
    Settings s;
    // Every number is read into its range, so a damaged or edited file can
    // give no volume above full and no window the arithmetic cannot hold.
    const bool any = forEachLine(text, [&s](std::string_view key, std::string_view v) {
        if (key == "lang") s.lang = std::string(v);
        else if (key == "volume") s.volume = toIntIn(v, 0, kMaxVolume);
        else if (key == "fullscreen") s.fullscreen = toBool(v);
        else if (key == "music") s.music = toBool(v);
        else if (key == "windowW") s.windowW = toIntIn(v, 0, kMaxWindowSpan);
        else if (key == "windowH") s.windowH = toIntIn(v, 0, kMaxWindowSpan);
        else if (key == "windowX") s.windowX = toIntIn(v, -kMaxWindowSpan, kMaxWindowSpan);
        else if (key == "windowY") s.windowY = toIntIn(v, -kMaxWindowSpan, kMaxWindowSpan);
        else if (key == "hasPosition") s.hasPosition = toBool(v);
        else if (key == "maximized") s.maximized = toBool(v);
    });
    if (any && out) *out = std::move(s);
    return any;
}

}  // namespace core
