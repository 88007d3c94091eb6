// Test entry: every test process runs headless with its own data folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/tempdir.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::string root = testsupport::tempRoot();
    setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
    int rc = RUN_ALL_TESTS();
    if (!std::getenv("KT_KEEP_TEMP")) testsupport::removeTree(root);
    return rc;
}
