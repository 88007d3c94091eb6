// The text of the message boxes shown before the window opens (a second
// copy, a data folder that cannot be used).
#pragma once
#include <string>

namespace app {

// Whether SDL draws a message box itself, with X11 core fonts: it does so
// wherever an X display is named, even with zenity at hand; only without
// one is the box zenity's. display is the DISPLAY variable, or nullptr.
bool boxDrawnWithCoreFonts(const char* display);

// True when the text holds a script that X11 core fonts show wrongly or as
// empty boxes: right-to-left, shaped or with marks that must sit on their
// letter (Arabic, Hebrew, the Indic scripts, Thai, Lao, Khmer, Myanmar,
// Ethiopic, combining accents).
bool coreFontsMisdraw(const std::string& text);

// The box's text: the translated one, with the English one beneath it where
// core fonts draw the box and cannot draw the translation; lines broken at
// spaces so the box fits a 1280 px screen.
std::string messageBoxText(const std::string& own, const std::string& english, bool coreFonts);

}  // namespace app
