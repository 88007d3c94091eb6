// The --textfit tool: one line per language and slot, and its error results.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/textfit.h"
#include "gfx/text.h"
#include "gfx/textpango.h"
#include "i18n/i18n.h"
#include "platform/paths.h"
#include "support/tempdir.h"

namespace {

std::string writeSlots(const std::string& content) {
    const std::string path = testsupport::makeTempDir("fit") + "/slots.txt";
    std::ofstream(path) << content;
    return path;
}

// Runs the tool on `content` with stdout captured, stores its return value in `*rc`, and splits
// each printed line at tabs into fields, keeping the rows in printed order.
std::vector<std::vector<std::string>> run(const std::string& content, int* rc) {
    const std::string path = writeSlots(content);
    testing::internal::CaptureStdout();
    *rc = app::textFit(path);
    std::istringstream out(testing::internal::GetCapturedStdout());
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(out, line);) {
        std::vector<std::string> f;
        std::istringstream ls(line);
        for (std::string field; std::getline(ls, field, '\t');) f.push_back(field);
        rows.push_back(f);
    }
    return rows;
}

// Returns the first row that has exactly five fields and matches both language and slot label, or
// an empty vector when no row matches.
std::vector<std::string> rowFor(const std::vector<std::vector<std::string>>& rows, const std::string& lang,
                                const std::string& label) {
    for (const auto& r : rows)
        if (r.size() == 5 && r[0] == lang && r[1] == label) return r;
    return {};
}

// Width of an English text as the tool measures it.
int englishWidth(const std::string& text) {
    gfx::setTextLanguage("en");
    return gfx::textWidth(text, 1);
}

}  // namespace

TEST(TextFit, OneLinePerLanguageAndSlot) {
    int rc = -1;
    // The input mixes a comment line, a blank line, two keys joined by '+', one slot given twice
    // (with and without an argument), a width with a leading space, a width that is not a number
    // and a line with a single field.
    auto rows = run("# comment\n\nmenu.play+menu.quit\t100\nmsg.grown\t80\tMimi\nmsg.grown\t80\n"
                    "auction.chance\t 200\t7\nno.such.key\tx\nonlyonefield\n",
                    &rc);
    EXPECT_EQ(rc, 0);
    // Five of the lines print a row for each of 83 languages; the comment, the blank line and the
    // single-field line print nothing.
    ASSERT_EQ(rows.size(), 83u * 5);
    // Rows come out language by language, from "af" to "zu".
    EXPECT_EQ(rows[0][0], "af");
    EXPECT_EQ(rows.back()[0], "zu");
    auto en = rowFor(rows, "en", "menu.play+menu.quit");
    ASSERT_EQ(en.size(), 5u);
    // Keys joined by '+' are measured as their texts joined with ", ".
    const int w = englishWidth("Play, Quit");
    EXPECT_EQ(en[2], std::to_string(w));
    // The text fits within 100, so column 3 reads 1 and column 4 repeats the full width.
    EXPECT_EQ(en[3], "1");
    EXPECT_EQ(en[4], std::to_string(w));
    // The second msg.grown slot has no arguments: "00" stands in.
    EXPECT_EQ(rowFor(rows, "en", "msg.grown")[2], std::to_string(englishWidth("Mimi has grown!")));
    // The space before 200 is still read as a width, and the argument 7 fills the chance text.
    EXPECT_EQ(rowFor(rows, "en", "auction.chance")[2], std::to_string(englishWidth("Chance 7 %")));
    // A key without a translation is measured as the key itself.
    EXPECT_EQ(rowFor(rows, "en", "no.such.key")[2], std::to_string(englishWidth("no.such.key")));
    EXPECT_EQ(rowFor(rows, "en", "no.such.key")[3], "11");  // width 0: one code point a line
}

TEST(TextFit, MissingArgumentsReadAsDoubleZero) {
    int rc = -1;
    auto rows = run("msg.grown\t300\n", &rc);
    EXPECT_EQ(rc, 0);
    // With no argument given, the formatted text shows "00" where the name would be.
    EXPECT_EQ(rowFor(rows, "en", "msg.grown")[2], std::to_string(englishWidth("00 has grown!")));
}

TEST(TextFit, CommentsOnlyPrintNothing) {
    int rc = -1;
    // Comment lines, including one that holds a tab, and blank lines print no rows and still
    // return 0.
    EXPECT_TRUE(run("# nothing\n\n#\tstill nothing\n", &rc).empty());
    EXPECT_EQ(rc, 0);
}

TEST(TextFit, UnreadableFileGivesTwo) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(app::textFit("/nonexistent/slots.txt"), 2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "textfit: cannot read /nonexistent/slots.txt\n");
}

TEST(TextFit, NoFontsGiveTwoBeforeTheFileIsOpened) {
    // The temporary asset root gets an empty fonts folder.
    const std::string empty = testsupport::makeTempDir("assets");
    std::system(("mkdir -p " + empty + "/assets/fonts").c_str());
    // The test runs in a child process, so the asset switch stays out of the other tests; it exits
    // with 2 and the fonts message although the slots path does not exist either.
    EXPECT_EXIT(
        {
            paths::setAssetSwitch(empty);
            std::exit(app::textFit("/nonexistent/slots.txt"));
        },
        testing::ExitedWithCode(2), "textfit: no fonts under .*/assets/fonts");
}
