// Pictures for a look by eye go to the KT_SHEETS folder and nowhere else.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

#include "decor_pic.h"
#include "support/bmp.h"
#include "support/tempdir.h"

namespace {

// True whenever stat succeeds, for a folder as well as a file; any stat failure reads as absent.
bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// KT_SHEETS as the test needs it, and as it was afterwards.
struct SheetsFolder : ::testing::Test {
    std::string before;
    bool had = false;
    // Saves KT_SHEETS before the test body changes it, so TearDown can put back the old value or
    // remove the variable, and later tests in the process see it unchanged.
    void SetUp() override {
        if (const char* v = std::getenv("KT_SHEETS")) {
            had = true;
            before = v;
        }
    }
    void TearDown() override {
        if (had)
            setenv("KT_SHEETS", before.c_str(), 1);
        else
            unsetenv("KT_SHEETS");
    }
};

TEST_F(SheetsFolder, NamesAFileThereOrNothing) {
    unsetenv("KT_SHEETS");
    EXPECT_EQ(testsupport::sheetPath("a.bmp"), "");
    // An empty value counts the same as no variable: no path, so nothing would be written.
    setenv("KT_SHEETS", "", 1);
    EXPECT_EQ(testsupport::sheetPath("a.bmp"), "");
    setenv("KT_SHEETS", "/some/folder", 1);
    EXPECT_EQ(testsupport::sheetPath("a.bmp"), "/some/folder/a.bmp");
}

TEST_F(SheetsFolder, ADecorSheetLandsInTheFolderNotInTheBuildTree) {
    const std::string dir = testsupport::makeTempDir("sheets");
    setenv("KT_SHEETS", dir.c_str(), 1);
    const std::string name = "sheets_test_probe";
    decorpic::writeSheet({{"plant", {}, false, ""}}, name);
    EXPECT_TRUE(exists(dir + "/" + name + ".bmp"));
    // The same name under the build folder must not exist; the remove afterwards clears any stray
    // file so a failing run does not also fail the next one.
    const std::string stray = std::string(KT_BINARY_DIR) + "/" + name + ".bmp";
    EXPECT_FALSE(exists(stray));
    std::remove(stray.c_str());
}

}  // namespace
