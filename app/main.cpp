// Program entry: everything happens in the shell.
#include "app/shell.h"

int main(int argc, char** argv) { return app::runGame(argc, argv); }
