// Start-up, the frame loop and shutdown of the game program.
#pragma once

namespace app {

// Runs the whole program; returns the exit code.
int runGame(int argc, char** argv);

// The help text of --help, filled with name, version and build.
const char* helpFormat();

}  // namespace app

namespace app {
// --textfit FILE: the text-fit tool's result becomes the exit code.
int textFitCommand(const char* path);
}  // namespace app
