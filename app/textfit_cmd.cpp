// --textfit FILE: the text-fit tool's result becomes the exit code.
#include "app/shell.h"
#include "app/textfit.h"

namespace app {

int textFitCommand(const char* path) { return textFit(path); }

}  // namespace app
