// Factories of the menu screens reached from the title: settings, language
// picker, about and licences (the crash notice is declared in screens.h).
#pragma once
#include <string>

#include "app/app.h"

namespace app {

ScreenPtr makeLangPick();
ScreenPtr makeSettings();
ScreenPtr makeAbout();
ScreenPtr makeLicenses();
// The crash notice with its explanation given instead of the language's text
// (a text longer than the card holds, say).
ScreenPtr makeCrashNotice(const std::string& report, const std::string& text);

// The licences title without its trailing colon or spaces: the about
// screen's button label and the licences screen's header.
std::string licensesTitle();

// One row of the licences list.
struct Component {
    const char* name;
    const char* licence;
};
// What the program and the libraries it loads carry, in screen order; then
// the two grey rows of the font shaping libraries.
const Component* components(int* count);
const Component* runtimeComponents(int* count);
// The largest scroll offset of the licences list: its last row then stands
// at y 156.
int licensesMaxScroll();

}  // namespace app
