// --textfit until the text-fit tool is built: reports that it is missing.
#include <cstdio>

#include "app/shell.h"

namespace app {

int textFitCommand(const char* path) {
    std::fprintf(stderr, "textfit: not available in this build (%s)\n", path);
    return 2;
}

}  // namespace app
