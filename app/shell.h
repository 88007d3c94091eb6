// Start-up, the frame loop and shutdown of the game program.
#pragma once
#include <string>

namespace app {

// Runs the whole program; returns the exit code.
int runGame(int argc, char** argv);

// The help text of --help, filled with name, version and build.
const char* helpFormat();
// What --screen-words prints: every word KATUFTLET_SCREEN opens, one a line.
std::string screenWordsText();

}  // namespace app

namespace app {
// --textfit FILE: the text-fit tool's result becomes the exit code.
int textFitCommand(const char* path);
}  // namespace app

#include <cstdint>
#include <vector>

#include "app/app.h"
#include "gfx/canvas.h"

namespace app {
// One frame's screen work: the top screen's update, then clear, draw and the
// margins. A fade requested during update copies the previous picture into
// fadeStart and answers true.
bool updateAndDraw(App& app, gfx::Canvas& canvas, double dt, std::vector<uint32_t>* fadeStart);
// A save that failed since the last frame becomes one toast for the run.
void tellSaveFailure(App& app);
// Fit-check mode, just before the top screen's update: names the screen for
// the checker and, every sixth frame, pages it with a right-arrow press
// (never the room, where the arrows walk).
void fitPaging(App& app, int& frames);
}  // namespace app
