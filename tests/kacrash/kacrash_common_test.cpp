// Log rotation, pending reports, the file helpers and the mail texts.
#include "crash_test_util.h"

using namespace crashtest;
namespace kd = kacrash::detail;

namespace {

// A fresh temporary folder for each test, with the names of the files the reporter keeps in it.
// The constructor points the reporter at that folder, so pending and discard act only there.
struct DataDir {
    std::string dir = testsupport::makeTempDir("pend");
    std::string log = dir + "/kaTuftlet.log";
    std::string report = dir + "/crash_report.txt";
    std::string crashLog = dir + "/crash_log.txt";
    DataDir() { kacrash::set_report_dir(dir); }
};

}  // namespace

TEST(PendingReport, FirstStartHasNothingToRotateOrOffer) {
    DataDir d;
    // With no log, there is nothing to rotate and the result is the empty string.
    EXPECT_EQ(kacrash::rotate_log(d.log), "");
    std::string text = "untouched";
    EXPECT_FALSE(kacrash::pending(&text));
    // A false result leaves the caller's text untouched.
    EXPECT_EQ(text, "untouched");
}

TEST(PendingReport, RotationReplacesTheOlderLog) {
    DataDir d;
    spit(d.log + ".1", "older");
    spit(d.log, "previous run");
    // The current log replaces the older ".1" copy, and the returned path names the rotated file.
    EXPECT_EQ(kacrash::rotate_log(d.log), d.log + ".1");
    EXPECT_EQ(slurp(d.log + ".1"), "previous run");
    EXPECT_FALSE(exists(d.log));
}

TEST(PendingReport, EmptyReportIsNoReportAndStays) {
    DataDir d;
    spit(d.log, "log");
    kacrash::rotate_log(d.log);
    spit(d.report, "");
    // A zero-byte report is not offered, yet it is neither deleted nor paired with a log copy.
    EXPECT_FALSE(kacrash::pending(nullptr));
    EXPECT_TRUE(exists(d.report));
    EXPECT_FALSE(exists(d.crashLog)) << "no log copy without a report";
}

TEST(PendingReport, ReportIsOfferedWithTheCrashedRunsLogKeptOnce) {
    DataDir d;
    spit(d.log, "log of the crashed run");
    kacrash::rotate_log(d.log);
    spit(d.report, "=== kaTuftlet crash report ===\n");
    std::string text;
    ASSERT_TRUE(kacrash::pending(&text));
    EXPECT_EQ(text, "=== kaTuftlet crash report ===\n");
    // The copy is taken from the rotated ".1" log.
    EXPECT_EQ(slurp(d.crashLog), "log of the crashed run");

    // Quit without answering: the next start rotates a newer log, the copy stays.
    spit(d.log, "log of a later run");
    kacrash::rotate_log(d.log);
    EXPECT_TRUE(kacrash::pending(nullptr));
    // An existing copy is not overwritten, so it keeps the crashed run's log.
    EXPECT_EQ(slurp(d.crashLog), "log of the crashed run");
}

TEST(PendingReport, LongReportIsReadUpTo256KiB) {
    DataDir d;
    spit(d.report, std::string(300000, 'r'));
    std::string text;
    ASSERT_TRUE(kacrash::pending(&text));
    // 262144 is 256 × 1024. The 300000-byte report is cut to that size, not refused.
    EXPECT_EQ(text.size(), 262144u);
}

TEST(PendingReport, DiscardRemovesReportAndLogCopySoTheNextStartHasNone) {
    DataDir d;
    spit(d.report, "report");
    spit(d.crashLog, "log");
    kacrash::discard();
    EXPECT_FALSE(exists(d.report));
    EXPECT_FALSE(exists(d.crashLog));
    EXPECT_FALSE(kacrash::pending(nullptr));
    // A second discard with both files already gone must not fail.
    kacrash::discard();  // already gone: no error
}

TEST(CrashFiles, CopyAndReadEdges) {
    std::string dir = testsupport::makeTempDir("files");
    spit(dir + "/empty", "");
    // An empty source reports false yet still leaves an empty copy behind.
    EXPECT_FALSE(kd::file_copy(dir + "/empty", dir + "/copy"));
    EXPECT_TRUE(exists(dir + "/copy"));
    EXPECT_EQ(slurp(dir + "/copy"), "");
    EXPECT_FALSE(kd::file_copy(dir + "/missing", dir + "/copy2"));

    std::string out = "kept";
    // A missing file leaves the output unchanged. An empty file succeeds and clears it.
    EXPECT_FALSE(kd::file_read(dir + "/missing", &out, 4096));
    EXPECT_EQ(out, "kept");
    EXPECT_TRUE(kd::file_read(dir + "/empty", &out, 4096));
    EXPECT_EQ(out, "");
}

TEST(CrashFiles, SentNames) {
    // "-sent" goes in before the extension, or at the end when there is none.
    EXPECT_EQ(kd::sent_name("/d/crash_report.txt"), "/d/crash_report-sent.txt");
    EXPECT_EQ(kd::sent_name("/d/crash_log.txt"), "/d/crash_log-sent.txt");
    EXPECT_EQ(kd::sent_name("/d/report"), "/d/report-sent");
}

TEST(CrashMail, SubjectAndUrlEncoding) {
    kd::set_app(testApp());
    EXPECT_EQ(kd::subject(), "kaTuftlet 1.3.1 (Build 1579) crash report");
    // Letters, digits and "-._~" stay as they are. Every other byte becomes %XX in upper-case hex.
    EXPECT_EQ(kd::url_encode("a-b.c_d~e f(g)\xC3&"), "a-b.c_d~e%20f%28g%29%C3%26");
    // Blanks, "%" and non-ASCII bytes are escaped; the slashes stay.
    EXPECT_EQ(kd::folder_uri("/home/a b"), "file:///home/a%20b");
    EXPECT_EQ(kd::folder_uri("/home/J\xC3\xBCrgen/100%/x#y"), "file:///home/J%C3%BCrgen/100%25/x%23y");
    EXPECT_EQ(kd::folder_uri("/"), "file:///");
}

TEST(CrashMail, MailtoBodyDropsTheOldestLogLinesFirst) {
    // 10,000 bytes, the log section starting at byte 3,000, short lines.
    std::string head = std::string(2964, 'h') + "\n";
    std::string text = head + "Log (last lines before the crash):\n";
    ASSERT_EQ(text.size(), 3000u);
    std::string tail = "\nLog file:\n  /x/kaTuftlet.log\n=== end of report ===\n";
    int i = 0;
    while (text.size() + tail.size() < 10000) text.append("l").append(std::to_string(i++ % 10)).append("\n");
    text += tail;
    text.resize(10000 - tail.size());
    text += tail;
    ASSERT_EQ(text.size(), 10000u);

    std::string body = kd::mail_body(text, 6000);
    // 6 is the length of the "[...]" marker with its newline. The second bound works out to 10000
    // − 4008 + 5 = 5997, below the limit, so at least 4008 bytes of old log lines go.
    EXPECT_LE(body.size(), 6000u + 6);
    EXPECT_LE(body.size(), 10000u - 4008 + 5);
    // Everything before the log lines survives, and the marker goes right after the header.
    EXPECT_EQ(body.rfind(head + "Log (last lines before the crash):\n[...]\n", 0), 0u);
    EXPECT_NE(body.find("=== end of report ==="), std::string::npos);

    std::string plain(7000, 'p');
    // Text without a log section is cut at the limit, and the marker goes at the end. Text within
    // the limit is returned as it is.
    EXPECT_EQ(kd::mail_body(plain, 6000), std::string(6000, 'p') + "\n[...]");
    EXPECT_EQ(kd::mail_body("short", 6000), "short");
}

TEST(CrashRecords, AudioLinesAreLoggedOnceForTheSameLines) {
    kd::set_app(testApp());
    LogCapture::clear();
    kacrash::record_audio({"Driver: dummy", "Spec: 48000 Hz"});
    kacrash::record_audio({"Driver: dummy", "Spec: 48000 Hz"});
    // The repeated set of two lines was logged only once, giving two lines in all.
    EXPECT_EQ(LogCapture::count("INFO Audio: "), 2);
    kacrash::record_audio({"Driver: pulse"});
    EXPECT_TRUE(LogCapture::has("INFO Audio: Driver: pulse"));
    // join ends every line with a newline and gives "" for an empty list.
    EXPECT_EQ(kacrash::join({"a", "b"}), "a\nb\n");
    EXPECT_EQ(kacrash::join({}), "");
}

// Links planted at the crash files are never written through: the report
// copy of the log, the sent copies and a plain copy all refuse them.
TEST(CrashFiles, PlantedLinksAreNotFollowed) {
    kd::set_app(testApp());
    DataDir d;
    // The canary sits outside the temporary folder. The pid in its name keeps parallel runs apart.
    const std::string canary = d.dir + "/../canary-" + std::to_string(::getpid());
    spit(canary, "precious");
    spit(d.log, "log of the crashed run");
    kacrash::rotate_log(d.log);
    spit(d.report, "=== kaTuftlet crash report ===\n");
    for (const std::string& name : {d.crashLog, d.dir + "/crash_report-sent.txt", d.dir + "/copy"})
        ASSERT_EQ(::symlink(canary.c_str(), name.c_str()), 0);
    LogCapture::clear();
    // Refusing the linked log copy does not stop the report from being offered.
    EXPECT_TRUE(kacrash::pending(nullptr));  // the report is still offered
    EXPECT_FALSE(kd::file_copy(d.report, d.dir + "/copy"));
    EXPECT_FALSE(kd::file_copy(d.report, d.dir + "/crash_report-sent.txt"));
    EXPECT_EQ(slurp(canary), "precious");
    EXPECT_TRUE(LogCapture::has("WARN Crash report: " + d.dir + "/copy is not a file of ours - not followed"));

    // Nor is a link read as a report.
    std::remove(d.report.c_str());
    ASSERT_EQ(::symlink(canary.c_str(), d.report.c_str()), 0);
    EXPECT_FALSE(kacrash::pending(nullptr));
    // The canary is outside the temporary folder, so the test removes it itself.
    std::remove(canary.c_str());
}

// A hard link is a second name of a file that may lie outside the data
// folder: the crash files never write through one.
TEST(CrashFiles, PlantedHardLinksAreNotWrittenThrough) {
    kd::set_app(testApp());
    DataDir d;
    const std::string outside = testsupport::makeTempDir("outside") + "/precious.txt";
    spit(outside, "precious");
    spit(d.log, "log of the crashed run");
    kacrash::rotate_log(d.log);
    spit(d.report, "=== kaTuftlet crash report ===\n");
    for (const std::string& name : {d.crashLog, d.dir + "/crash_report-sent.txt"})
        ASSERT_EQ(::link(outside.c_str(), name.c_str()), 0) << name;
    EXPECT_TRUE(kacrash::pending(nullptr));
    EXPECT_FALSE(kd::file_copy(d.report, d.dir + "/crash_report-sent.txt"));
    EXPECT_EQ(slurp(outside), "precious");
}

// A FIFO at the report's name must not hold the start: checked in a child
// that is killed when it hangs.
TEST(PendingReport, FifoAtTheReportNeitherBlocksNorCounts) {
    DataDir d;
    ASSERT_EQ(::mkfifo(d.report.c_str(), 0600), 0);
    // inChild kills a child that hangs and returns -1, which the message below tells apart from a
    // FIFO that was offered.
    const int status = inChild([] { EXPECT_FALSE(kacrash::pending(nullptr)); });
    EXPECT_TRUE(exitedOk(status)) << (status == -1 ? "pending() hung on the FIFO" : "pending() offered a FIFO");
}
