// The fatal-signal report: real crashes in child processes, the early report
// path and its adoption, the log tail and the report's pieces.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include "crash_test_util.h"
#include "platform/thread.h"

using namespace crashtest;

namespace {

struct CrashSetup {
    std::string dir = testsupport::makeTempDir("crash");
    std::string run = dir + "/run";
    std::string data = dir + "/data";
    std::string log = dir + "/kaTuftlet.log";
    CrashSetup() {
        mkdirs(run);
        mkdirs(data);
        std::string text;
        for (int i = 0; i < 200; ++i) text += "12:00:00 [INFO] line " + std::to_string(i) + "\n";
        spit(log, text);
    }
};

// A zero core limit keeps the crashing children from dumping core.
void noCoreFiles() {
    struct rlimit none{0, 0};
    setrlimit(RLIMIT_CORE, &none);
}

// Makes run the early report folder and removes TMPDIR so it cannot be chosen instead.
void useRuntimeDir(const std::string& run) {
    setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
    unsetenv("TMPDIR");
}

// A real fault: a write to a page that may not be touched.
void segfault() {
    // A PROT_NONE page: the volatile write below must really happen and faults with SIGSEGV.
    void* page = ::mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(page, MAP_FAILED);
    *static_cast<volatile int*>(page) = 1;
}

// -1 is never reached because depth counts up from 0, so recurse keeps going until the stack is
// gone. volatile keeps the compiler from knowing that.
volatile int g_depth_limit = -1;
// noinline, the 512-byte volatile pad and the use of the result after the call keep each level a
// real stack frame instead of a loop.
__attribute__((noinline)) int recurse(int depth) {
    volatile char pad[512];
    pad[0] = static_cast<char>(depth);
    if (depth == g_depth_limit) return pad[0];
    return recurse(depth + 1) + pad[0];
}

// -1 is treated as no status at all, never as a kill.
bool killedBy(int status, int sig) { return status != -1 && WIFSIGNALED(status) && WTERMSIG(status) == sig; }

}  // namespace

// A real segfault in one child leaves the report. A second child then plays the next start and
// finds that report with the crashed run's log beside it.
TEST(CrashReport, SegfaultLeavesReportThatTheNextStartFinds) {
    CrashSetup s;
    int status = inChild([&] {
        noCoreFiles();
        useRuntimeDir(s.run);
        kacrash::install(testApp());
        kacrash::set_log_file(s.log);
        kacrash::set_report_dir(s.data);
        // This text becomes the report's Package line.
        kacrash::detail::set_header_package("deb katuftlet 1.3.1");
        kacrash::set_context(kacrash::Context::Graphics, "GPU card0: PCI 0x1002:0x73bf\n");
        // An empty block is left out of the report altogether; the Audio check below relies on
        // this.
        kacrash::set_context(kacrash::Context::Audio, "");
        segfault();
    });
    ASSERT_TRUE(killedBy(status, SIGSEGV)) << status;

    const std::string path = s.data + "/crash_report.txt";
    struct stat st{};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The report holds the log and context text, so it is readable by its owner only.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    std::string report = slurp(path);
    EXPECT_EQ(report.rfind("=== kaTuftlet crash report ===\nVersion: 1.3.1 (Build 1579)\n"
                           "Package: deb katuftlet 1.3.1\n", 0), 0u) << report;
    EXPECT_NE(report.find("Signal: SIGSEGV (Segmentation fault)\nTime (unix): "), std::string::npos);
    EXPECT_NE(report.find("\nRunning for (s): "), std::string::npos);
    std::size_t bt = report.find("\nBacktrace:\n");
    ASSERT_NE(bt, std::string::npos);
    // An address in brackets after the Backtrace heading shows at least one frame was written.
    EXPECT_NE(report.find("[0x", bt), std::string::npos) << "no frames";
    EXPECT_NE(report.find("\n--- Graphics ---\nGPU card0: PCI 0x1002:0x73bf\n"), std::string::npos);
    EXPECT_EQ(report.find("--- Audio ---"), std::string::npos);
    // The tail starts at a whole line and ends with the last one.
    std::size_t tail = report.find("\nLog (last lines before the crash):\n12:00:00 [INFO] line ");
    EXPECT_NE(tail, std::string::npos);
    EXPECT_NE(report.find("line 199\n\nLog file:\n  " + s.log + "\n=== end of report ===\n"), std::string::npos);
    EXPECT_EQ(report.find("line 100\n"), std::string::npos) << "more than the last 2500 bytes quoted";

    // Next start: the log rotates, the report is offered with that log beside it.
    status = inChild([&] {
        // After rotation the log lives on as ".1". pending() returns the report byte for byte, and
        // crash_log.txt in the data folder matches that rotated log.
        kacrash::rotate_log(s.log);
        kacrash::set_report_dir(s.data);
        std::string text;
        EXPECT_TRUE(kacrash::pending(&text));
        EXPECT_EQ(text, report);
        EXPECT_EQ(slurp(s.data + "/crash_log.txt"), slurp(s.log + ".1"));
    });
    EXPECT_TRUE(exitedOk(status));
}

// On the main thread and on a thread the game started alike.
TEST(CrashReport, StackOverflowStillLeavesReport) {
    for (bool worker : {false, true}) {
        SCOPED_TRACE(worker ? "worker thread" : "main thread");
        CrashSetup s;
        int status = inChild([&] {
            noCoreFiles();
            // A 1 MiB stack limit makes the recursion overflow quickly. The handler can only run
            // on a separate signal stack, since the normal one is used up.
            struct rlimit stack{1 << 20, 1 << 20};
            setrlimit(RLIMIT_STACK, &stack);
            useRuntimeDir(s.run);
            kacrash::install(testApp());
            kacrash::set_log_file(s.log);
            kacrash::set_report_dir(s.data);
            if (worker)
                platform::startThread([] { recurse(0); }).join();
            else
                recurse(0);
        });
        ASSERT_TRUE(killedBy(status, SIGSEGV)) << status;
        std::string report = slurp(s.data + "/crash_report.txt");
        EXPECT_NE(report.find("Signal: SIGSEGV (Segmentation fault)"), std::string::npos);
        EXPECT_NE(report.find("\nBacktrace:\n"), std::string::npos);
        // The end marker shows the handler finished writing even though the stack was exhausted.
        EXPECT_NE(report.find("=== end of report ===\n"), std::string::npos) << report;
    }
}

// Every thread the game starts has a signal stack of its own: two threads
// never share one, and none borrows the main thread's.
TEST(CrashReport, ThreadsStartedTheGamesWayHaveTheirOwnSignalStack) {
    // sigaltstack with a null new stack only reads the calling thread's current one.
    auto stackOf = [] {
        stack_t ss{};
        sigaltstack(nullptr, &ss);
        return ss;
    };
    stack_t plain{}, first{}, second{};
    std::thread([&] { plain = stackOf(); }).join();
#ifndef __SANITIZE_ADDRESS__  // AddressSanitizer gives every thread a signal stack
    EXPECT_TRUE(plain.ss_flags & SS_DISABLE) << "a plain thread has none";
#endif
    // Both stay alive until both have looked, so neither stack is reused.
    std::atomic<int> looked{0};
    // Each thread records its stack, counts itself and spins until both have looked, so neither
    // exits early and frees its stack for reuse.
    auto lookAndWait = [&](stack_t& out) {
        out = stackOf();
        ++looked;
        while (looked < 2) std::this_thread::yield();
    };
    auto a = platform::startThread([&] { lookAndWait(first); });
    auto b = platform::startThread([&] { lookAndWait(second); });
    a.join();
    b.join();
    for (const stack_t& ss : {first, second}) {
        EXPECT_FALSE(ss.ss_flags & SS_DISABLE);
        // Each stack is enabled and at least 64 KiB.
        EXPECT_GE(ss.ss_size, 64u * 1024);
    }
    EXPECT_NE(first.ss_sp, second.ss_sp);
    // The stack of the thread running the test differs from both.
    EXPECT_NE(first.ss_sp, stackOf().ss_sp);
}

// After the report, the process still dies by SIGABRT. With no set_log_file call, the log file is
// reported as "(unknown)".
TEST(CrashReport, AbortEndsTheProcessAsItWouldHave) {
    CrashSetup s;
    int status = inChild([&] {
        noCoreFiles();
        useRuntimeDir(s.run);
        kacrash::install(testApp());
        kacrash::set_report_dir(s.data);
        std::abort();
    });
    ASSERT_TRUE(killedBy(status, SIGABRT)) << status;
    std::string report = slurp(s.data + "/crash_report.txt");
    EXPECT_NE(report.find("Signal: SIGABRT (Abort)\n"), std::string::npos);
    EXPECT_NE(report.find("\nLog file:\n  (unknown)\n"), std::string::npos);
}

// Without set_report_dir the report goes to the runtime folder as kaTuftlet_crash.txt. The next
// start's set_report_dir moves it to the data folder as crash_report.txt, and the early file is
// gone afterwards.
TEST(CrashReport, EarlyReportInRuntimeFolderMovesToDataFolder) {
    CrashSetup s;
    int status = inChild([&] {
        noCoreFiles();
        useRuntimeDir(s.run);
        kacrash::install(testApp());
        // The signal is sent directly, with no real fault behind it.
        raise(SIGSEGV);
    });
    ASSERT_TRUE(killedBy(status, SIGSEGV));
    ASSERT_TRUE(exists(s.run + "/kaTuftlet_crash.txt"));

    status = inChild([&] {
        useRuntimeDir(s.run);
        kacrash::install(testApp());
        kacrash::set_report_dir(s.data);
        EXPECT_EQ(kacrash::report_path(), s.data + "/crash_report.txt");
        EXPECT_TRUE(kacrash::pending(nullptr));
    });
    EXPECT_TRUE(exitedOk(status));
    EXPECT_FALSE(exists(s.run + "/kaTuftlet_crash.txt"));
}

TEST(CrashReport, EarlyFolderPrefersRuntimeThenTmpdirThenTmp) {
    struct Case {
        const char* runtime;
        const char* tmpdir;
        std::string expected;
    } cases[] = {
        {"/run/user/1000", "/var/tmp", "/run/user/1000/kaTuftlet_crash.txt"},
        {"", "/var/tmp", "/var/tmp/kaTuftlet_crash.txt"},
        {"", nullptr, "/tmp/kaTuftlet_crash.txt"},
        {nullptr, "", "/tmp/kaTuftlet_crash.txt"},
    };
    for (const auto& c : cases) {
        int status = inChild([&] {
            if (c.runtime) setenv("XDG_RUNTIME_DIR", c.runtime, 1); else unsetenv("XDG_RUNTIME_DIR");
            if (c.tmpdir) setenv("TMPDIR", c.tmpdir, 1); else unsetenv("TMPDIR");
            kacrash::install(testApp());
            EXPECT_EQ(kacrash::report_path(), c.expected);
            // The crash log copy always sits in the same folder as the report.
            EXPECT_EQ(kacrash::crash_log_path(), c.expected.substr(0, c.expected.rfind('/')) + "/crash_log.txt");
        });
        EXPECT_TRUE(exitedOk(status)) << c.expected;
    }
}

// A symlink planted at the early report's name in a shared temporary folder. The victim stays
// unchanged, and the name ends up a regular 0600 file holding a complete report, so the link was
// replaced rather than followed.
TEST(CrashReport, SharedTempFolderNeverFollowsAPlantedLink) {
    CrashSetup s;
    std::string shared = s.dir + "/shared";
    mkdirs(shared);
    std::string victim = s.dir + "/victim.txt";
    spit(victim, "precious");
    ASSERT_EQ(::symlink(victim.c_str(), (shared + "/kaTuftlet_crash.txt").c_str()), 0);
    int status = inChild([&] {
        noCoreFiles();
        unsetenv("XDG_RUNTIME_DIR");
        setenv("TMPDIR", shared.c_str(), 1);
        kacrash::install(testApp());
        raise(SIGSEGV);
    });
    ASSERT_TRUE(killedBy(status, SIGSEGV));
    EXPECT_EQ(slurp(victim), "precious");
    struct stat st{};
    ASSERT_EQ(::lstat((shared + "/kaTuftlet_crash.txt").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_NE(slurp(shared + "/kaTuftlet_crash.txt").find("=== end of report ==="), std::string::npos);
}

// A symlink at the early report's name is not taken over as a pending report, and its target is
// left untouched.
TEST(CrashReport, OnlyAPlainFileIsAdoptedAtStart) {
    CrashSetup s;
    std::string elsewhere = s.dir + "/other.txt";
    spit(elsewhere, "=== not ours ===\n");
    ASSERT_EQ(::symlink(elsewhere.c_str(), (s.run + "/kaTuftlet_crash.txt").c_str()), 0);
    int status = inChild([&] {
        useRuntimeDir(s.run);
        kacrash::install(testApp());
        kacrash::set_report_dir(s.data);
        EXPECT_FALSE(kacrash::pending(nullptr));
    });
    EXPECT_TRUE(exitedOk(status));
    EXPECT_EQ(slurp(elsewhere), "=== not ours ===\n");
}

// A data folder path far longer than any fixed buffer: the report lands in
// it and quotes the log's whole path.
TEST(CrashReport, LongDataFolderPathsAreKeptWhole) {
    CrashSetup s;
    std::string deep = s.data;
    while (deep.size() < 1500) deep += "/" + std::string(200, 'd');
    mkdirs(deep);
    const std::string log = deep + "/kaTuftlet.log";
    spit(log, "12:00:00 [INFO] deep line\n");
    int status = inChild([&] {
        noCoreFiles();
        useRuntimeDir(s.run);
        kacrash::install(testApp());
        kacrash::set_log_file(log);
        kacrash::set_report_dir(deep);
        // Both paths come back whole, with nothing cut off.
        EXPECT_EQ(kacrash::report_path(), deep + "/crash_report.txt");
        EXPECT_EQ(kacrash::crash_log_path(), deep + "/crash_log.txt");
        segfault();
    });
    ASSERT_TRUE(killedBy(status, SIGSEGV)) << status;
    const std::string report = slurp(deep + "/crash_report.txt");
    EXPECT_NE(report.find("deep line\n"), std::string::npos) << report;
    EXPECT_NE(report.find("\nLog file:\n  " + log + "\n=== end of report ===\n"), std::string::npos);
}

// A link planted at the report's name in the data folder is not written
// through; an earlier report of ours there is replaced.
TEST(CrashReport, DataFolderReportNeverFollowsAPlantedLink) {
    // First a symlink at crash_report.txt: the crash must leave its target alone. Then a real
    // older file that is longer than any report.
    CrashSetup s;
    const std::string victim = s.dir + "/victim.txt";
    spit(victim, "precious");
    ASSERT_EQ(::symlink(victim.c_str(), (s.data + "/crash_report.txt").c_str()), 0);
    auto crash = [&] {
        return inChild([&] {
            noCoreFiles();
            useRuntimeDir(s.run);
            kacrash::install(testApp());
            kacrash::set_report_dir(s.data);
            segfault();
        });
    };
    ASSERT_TRUE(killedBy(crash(), SIGSEGV));
    EXPECT_EQ(slurp(victim), "precious");

    std::remove((s.data + "/crash_report.txt").c_str());
    spit(s.data + "/crash_report.txt", std::string(100000, 'o'));  // an older, longer report
    ASSERT_TRUE(killedBy(crash(), SIGSEGV));
    const std::string report = slurp(s.data + "/crash_report.txt");
    EXPECT_EQ(report.rfind("=== kaTuftlet crash report ===", 0), 0u);
    // A run of 51 'o's could only come from the old file, so finding none shows no old bytes
    // survived past the new report's end.
    EXPECT_EQ(report.find('o' + std::string(50, 'o')), std::string::npos) << "old bytes left behind";
}

// The hard link shares the outside file's inode, so writing into the existing file would change
// the victim too.
TEST(CrashReport, DataFolderReportNeverWritesThroughAHardLink) {
    CrashSetup s;
    const std::string outside = testsupport::makeTempDir("outside") + "/victim.txt";
    spit(outside, "precious");
    ASSERT_EQ(::link(outside.c_str(), (s.data + "/crash_report.txt").c_str()), 0);
    ASSERT_TRUE(killedBy(inChild([&] {
                             noCoreFiles();
                             useRuntimeDir(s.run);
                             kacrash::install(testApp());
                             kacrash::set_report_dir(s.data);
                             segfault();
                         }),
                         SIGSEGV));
    EXPECT_EQ(slurp(outside), "precious");
}

// /dev/shm on another device forces move_file across file systems; the test is skipped if both
// share one. Afterwards the source is gone and the destination holds its text.
TEST(CrashReport, MoveAcrossFileSystemsCopiesSyncsAndRemoves) {
    std::string dir = testsupport::makeTempDir("xdev");
    struct stat a{}, b{};
    if (::stat("/dev/shm", &a) != 0 || ::stat(dir.c_str(), &b) != 0 || a.st_dev == b.st_dev)
        GTEST_SKIP() << "no second file system next to the temporary folder";
    std::string from = "/dev/shm/kacrash_test_" + std::to_string(::getpid()) + ".txt";
    spit(from, "report text\n");
    ASSERT_TRUE(kacrash::detail::move_file(from, dir + "/crash_report.txt"));
    EXPECT_FALSE(exists(from));
    EXPECT_EQ(slurp(dir + "/crash_report.txt"), "report text\n");
}

TEST(CrashReport, SignalTexts) {
    // Each listed fatal signal has its own text; the other numbers tried all give "unknown
    // signal".
    const std::pair<int, const char*> rows[] = {
        {4, "SIGILL (Illegal instruction)"},
        {5, "SIGTRAP (Trap - usually a fatal GLib/GTK error)"},
        {6, "SIGABRT (Abort)"},
        {7, "SIGBUS (Bus error)"},
        {8, "SIGFPE (Floating point exception)"},
        {11, "SIGSEGV (Segmentation fault)"},
        {9, "unknown signal"},
        {10, "unknown signal"},
        {3, "unknown signal"},
    };
    for (const auto& [sig, text] : rows) EXPECT_STREQ(kacrash::detail::signal_text(sig), text) << sig;
}

// The tail covers the last 2500 bytes, starting after the first line end unless it begins at the
// file's start. A leading line end is skipped even in a short file. A long log without any line
// end and an empty file both give "".
TEST(CrashReport, LogTailQuotesWholeLinesOfTheLast2500Bytes) {
    std::string dir = testsupport::makeTempDir("tail");
    std::string longLog;
    // Grows the log past 4000 bytes, so the last 2500 bytes begin in the middle of a line.
    for (int i = 0; longLog.size() < 4000; ++i) longLog += "line " + std::to_string(i) + "\n";
    const std::string lastBytes = longLog.substr(longLog.size() - 2500);
    struct Case {
        const char* name;
        std::string content;
        std::string expected;
    } cases[] = {
        {"short, leading line end skipped", "\nfirst\nsecond\n", "first\nsecond\n"},
        {"exactly 2500 bytes", std::string(2499, 'x') + "\n", std::string(2499, 'x') + "\n"},
        {"long, from first whole line", longLog, lastBytes.substr(lastBytes.find('\n') + 1)},
        {"long without line end", std::string(3000, 'y'), ""},
        {"empty", "", ""},
    };
    // 2500 bytes of tail plus the terminating NUL.
    char out[2501];
    for (const auto& c : cases) {
        std::string path = dir + "/log.txt";
        spit(path, c.content);
        kacrash::detail::read_log_tail(path.c_str(), out, sizeof out);
        EXPECT_EQ(std::string(out), c.expected) << c.name;
    }
    // A missing file or an empty path returns 0.
    EXPECT_EQ(kacrash::detail::read_log_tail((dir + "/missing").c_str(), out, sizeof out), 0u);
    EXPECT_EQ(kacrash::detail::read_log_tail("", out, sizeof out), 0u);
}

// A context block is cut to 2047 bytes, and a value outside the known contexts is ignored. Setting
// a block again replaces it, and an unset block is left out. Without install() there is no start
// time, so the "Running for" line is missing.
TEST(CrashReport, ContextBlocksAreCutAndUnknownBlocksIgnored) {
    std::string dir = testsupport::makeTempDir("ctx");
    int status = inChild([&] {
        kacrash::set_context(kacrash::Context::Audio, std::string(3000, 'a'));
        kacrash::set_context(static_cast<kacrash::Context>(3), "never");
        kacrash::set_context(kacrash::Context::System, "OS: first\n");
        kacrash::set_context(kacrash::Context::System, "OS: second\n");
        int fd = ::open((dir + "/r.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // write_report writes straight to an open descriptor. 9 is not among signal_text's
        // signals, so the report says "unknown signal".
        kacrash::detail::write_report(fd, 9);
        ::close(fd);
        std::string r = slurp(dir + "/r.txt");
        EXPECT_NE(r.find("Signal: unknown signal\n"), std::string::npos);
        // The 3000 'a's are cut to 2047, then a line end comes before the next block; only the
        // second System text remains.
        EXPECT_NE(r.find("\n--- Audio ---\n" + std::string(2047, 'a') + "\n--- System ---\nOS: second\n"),
                  std::string::npos);
        EXPECT_EQ(r.find("--- Graphics ---"), std::string::npos);
        EXPECT_EQ(r.find("never"), std::string::npos);
        EXPECT_EQ(r.find("Running for"), std::string::npos) << "not installed: no start time";
    });
    EXPECT_TRUE(exitedOk(status));
}
