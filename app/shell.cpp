#include "app/shell.h"
namespace app {
const char* helpFormat() { return ""; }
int runGame(int, char**) { return 0; }
}
