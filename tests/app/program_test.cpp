// The game program from outside: command line, single instance, log,
// signals, canvas capture and bad environment values.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <csignal>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>

#include "app/shell.h"
#include "app/switch_table.h"
#include "app/switches.h"
#include "store/store.h"
#include "support/child.h"
#include "support/tempdir.h"

using namespace testsupport;

namespace {

// A run of the game in its own data folder, quitting soon after start. The
// time limits here and below are safety nets for a game that hangs, long
// enough for a busy machine: each test waits for the event it checks.
struct GameRun {
    std::string dir;
    ChildSpec spec;
    explicit GameRun(std::string folder = makeTempDir("game")) : dir(std::move(folder)) {
        spec.args = {KT_EXE};
        spec.env = {{"XDG_DATA_HOME", dir + "/data"},
                    {"HOME", dir},
                    {"SDL_VIDEODRIVER", "dummy"},
                    {"SDL_AUDIODRIVER", "dummy"},
                    {"KATUFTLET_MUTE", "1"},
                    {"KATUFTLET_SHOT", dir + "/shot.bmp"},
                    {"KATUFTLET_SHOT_AT", "0.3"}};
        spec.cwd = dir;
        spec.timeout = 240;
    }
    std::string dataDir() const { return dir + "/data/kaTuftlet"; }
    std::string log() const { return readAll(dataDir() + "/kaTuftlet.log"); }
    // Switches of the test run itself (the mute switch, say) stay out.
    ChildSpec ownSwitchesOnly() const {
        ChildSpec s = spec;
        for (const app::sw::Switch& row : app::sw::kSwitches)
            if (!s.env.count(std::string("KATUFTLET_") + row.word)) s.unset.push_back(std::string("KATUFTLET_") + row.word);
        return s;
    }
    ChildResult run() { return runChild(ownSwitchesOnly()); }
};

bool waitFor(const std::function<bool()>& cond, double seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        if (cond()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return cond();
}

void expectLogLines(const std::string& text) {
    static const std::regex line(R"(^\d\d:\d\d:\d\d \[(INFO|WARN)\] .*$)");
    std::istringstream in(text);
    std::string l;
    int n = 0;
    while (std::getline(in, l)) {
        EXPECT_TRUE(std::regex_match(l, line)) << l;
        ++n;
    }
    EXPECT_GT(n, 0);
}

}  // namespace

// The classic help text byte for byte, then the switches added to it later.
TEST(Program, HelpTextByteForByte) {
    std::string classic = readAll(std::string(KT_SOURCE_DIR) + "/tests/app/help_expected.txt");
    // The format's three fields filled in.
    classic.replace(classic.find("%s %s (build %d)"), 16, "Tuftlet 1.3.1 (build 1579)");
    std::string expected = app::helpFormat();
    expected.replace(expected.find("%s %s (build %d)"), 16, "Tuftlet 1.3.1 (build 1579)");
    ASSERT_EQ(expected.substr(0, classic.size()), classic);
    for (std::vector<std::string> args : {std::vector<std::string>{"--help"}, {"-h"},
                                          {"--textfit", "x.txt", "--help"}, {"foo", "bar", "-h"}}) {
        ChildSpec s;
        s.args = {KT_EXE};
        s.args.insert(s.args.end(), args.begin(), args.end());
        ChildResult r = runChild(s);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.out, expected);
    }
}

// The fit check reads the screen words from the program, one a line.
TEST(Program, ScreenWordsFlagPrintsEveryScreenWord) {
    ChildSpec s;
    s.args = {KT_EXE, "--screen-words"};
    ChildResult r = runChild(s);
    EXPECT_EQ(r.exitCode, 0);
    std::string expected;
    for (const std::string& word : app::sw::screenWordList()) expected += word + "\n";
    EXPECT_EQ(r.out, expected);
}

TEST(Program, RunsLogsAndCapturesTheCanvas) {
    GameRun g;
    ChildResult r = g.run();
    ASSERT_EQ(r.exitCode, 0) << r.err;
    expectLogLines(r.out);
    std::string log = g.log();
    expectLogLines(log);
    EXPECT_NE(log.find("[INFO] kaTuftlet 1.3.1 build 1579 starting"), std::string::npos);
    EXPECT_NE(log.find("[INFO] shot saved: " + g.dir + "/shot.bmp"), std::string::npos);
    EXPECT_NE(log.find("[INFO] exit\n"), std::string::npos);
    // A 32-bit BMP of the 320 x 180 design area in device pixels.
    std::string bmp = readAll(g.dir + "/shot.bmp");
    ASSERT_GT(bmp.size(), 54u);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    auto le32 = [&](size_t o) {
        return static_cast<int32_t>(uint8_t(bmp[o]) | uint8_t(bmp[o + 1]) << 8 | uint8_t(bmp[o + 2]) << 16 |
                                    uint32_t(uint8_t(bmp[o + 3])) << 24);
    };
    EXPECT_EQ(le32(18), 640);
    EXPECT_EQ(std::abs(le32(22)), 360);
    EXPECT_EQ(uint8_t(bmp[28]), 32);

    // The next start keeps this run's log as kaTuftlet.log.1.
    ChildResult r2 = g.run();
    ASSERT_EQ(r2.exitCode, 0);
    EXPECT_EQ(readAll(g.dataDir() + "/kaTuftlet.log.1"), log);
}

TEST(Program, UnwritableShotLogsAWarning) {
    GameRun g;
    g.spec.env["KATUFTLET_SHOT"] = g.dir + "/missing/folder/a.bmp";
    ChildResult r = g.run();
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out.find("shot saved"), std::string::npos);
    EXPECT_NE(r.out.find("[WARN] shot failed: " + g.dir + "/missing/folder/a.bmp"), std::string::npos);
}

TEST(Program, SecondInstanceIsRefusedAndLeavesTheLogAlone) {
    GameRun first;
    first.spec.env["KATUFTLET_SHOT_AT"] = "600";
    std::string o = first.dir + "/o1", e = first.dir + "/e1";
    int pid = startChild(first.spec, o, e);
    const std::string lockFile = first.dataDir() + "/kaTuftlet.lock";
    ASSERT_TRUE(waitFor([&] { return readAll(first.log().empty() ? "" : lockFile) == std::to_string(pid) + "\n" &&
                                     first.log().find("render drivers") != std::string::npos; },
                        240));
    std::string logBefore = first.log();

    ChildResult second = first.run();
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_EQ(second.err.substr(0, second.err.find('\n') + 1),
              "kaTuftlet is already running (pid " + std::to_string(pid) + ")\n");
    EXPECT_EQ(first.log().substr(0, logBefore.size()), logBefore);
    EXPECT_FALSE(platformFileExists(first.dataDir() + "/kaTuftlet.log.1"));

    // SIGTERM ends the first one normally.
    kill(pid, SIGTERM);
    ChildResult r = waitChild(pid, o, e, 240);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(first.log().find("[INFO] exit\n"), std::string::npos);
    // Settings and game were saved on the way out.
    EXPECT_TRUE(platformFileExists(first.dataDir() + "/settings.dat"));
    EXPECT_TRUE(platformFileExists(first.dataDir() + "/saves.dat"));
}

// The spec of a run whose data folder is read-only to the game: a read-only
// bind mount in a mount namespace of the run's own where the test may make
// one (root writes anywhere, whatever the mode), else the folder's mode.
// False when neither can be had.
bool readOnlyFolderRun(const std::string& folder, ChildSpec* spec) {
    if (::geteuid() != 0) return ::chmod(folder.c_str(), 0555) == 0;
    ChildSpec probe;
    probe.args = {"/usr/bin/unshare", "--mount", "--propagation", "private", "/bin/true"};
    if (runChild(probe).exitCode != 0) return false;
    std::vector<std::string> args = {"/usr/bin/unshare", "--mount", "--propagation", "private", "/bin/sh", "-c",
                                     "mount --bind \"$1\" \"$1\" && mount -o remount,bind,ro \"$1\" && shift && exec \"$@\"",
                                     "sh", folder};
    args.insert(args.end(), spec->args.begin(), spec->args.end());
    spec->args = args;
    return true;
}

// A data folder that cannot be written does not stop the game: it runs,
// says it cannot save, and still keeps a second copy out, on a first start
// (no lock file yet) and on a later one.
TEST(Program, ReadOnlyDataFolderRunsAndKeepsASecondCopyOut) {
    for (const bool earlier : {false, true}) {
        SCOPED_TRACE(earlier ? "later start" : "first start");
        GameRun g;
        std::filesystem::create_directories(g.dataDir());
        if (earlier) {
            ASSERT_EQ(g.run().exitCode, 0);
        }
        ChildSpec spec = g.ownSwitchesOnly();
        spec.env["KATUFTLET_SHOT_AT"] = "600";
        if (!readOnlyFolderRun(g.dataDir(), &spec)) GTEST_SKIP() << "no way to make a folder read-only here";
        const std::string o = g.dir + "/o1", e = g.dir + "/e1";
        const int pid = startChild(spec, o, e);
        ASSERT_TRUE(waitFor([&] { return readAll(o).find("render drivers") != std::string::npos; }, 240)) << readAll(o);
        ChildResult second = runChild(spec);
        EXPECT_EQ(second.exitCode, 0);
        // The holder could not write its pid: the number in the file (none,
        // or the earlier run's) is not named.
        EXPECT_EQ(second.err.substr(0, second.err.find('\n') + 1), "kaTuftlet is already running\n") << second.err;
        ::kill(pid, SIGTERM);
        ChildResult r = waitChild(pid, o, e, 240);
        EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
        EXPECT_NE(r.out.find("[WARN] lock: " + g.dataDir() + " cannot be written - running, but nothing can be saved"),
                  std::string::npos)
            << r.out;
        EXPECT_NE(r.out.find("[INFO] exit\n"), std::string::npos);
        EXPECT_EQ(platformFileExists(g.dataDir() + "/saves.dat"), earlier);
        ::chmod(g.dataDir().c_str(), 0755);
    }
}

namespace {

// A folder of the test's own that any user may pass through (the test
// folders are this user's alone).
std::string passableFolder() {
    std::string tmpl = std::filesystem::temp_directory_path().string() + "/kt-outsider-XXXXXX";
    if (!::mkdtemp(tmpl.data()) || ::chmod(tmpl.c_str(), 0711) != 0) return {};
    return tmpl;
}

// What stands in the folder and beside it, with every file's bytes; the
// log of a copy that runs meanwhile is named but not read.
std::string folderState(const std::string& folder, bool logGrows) {
    std::string state;
    for (const std::string& dir : {folder, folder.substr(0, folder.rfind('/'))}) {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        for (const std::string& n : names)
            state += dir + "/" + n + ": " + (logGrows && n == "kaTuftlet.log" ? "" : readAll(dir + "/" + n)) + "\n";
    }
    return state;
}

}  // namespace

// A data folder the game may not even open (mode 000, another user's) hides
// the pet in it: the start names the folder and ends with 1, beside a copy
// that runs for the folder's owner or alone, and changes nothing there or
// beside it. Root opens any folder, so as root the start runs as nobody.
TEST(Program, ADataFolderThatMayNotBeOpenedIsNotPlayedFrom) {
    const std::string base = passableFolder();
    ASSERT_FALSE(base.empty());
    GameRun g(base);
    ASSERT_EQ(g.run().exitCode, 0);  // the owner's pet
    std::remove((g.dir + "/shot.bmp").c_str());
    ChildSpec outsider = g.ownSwitchesOnly();
    if (::geteuid() == 0) {
        if (!platformFileExists("/usr/bin/setpriv")) GTEST_SKIP() << "no setpriv to start the game as another user";
        outsider.args.insert(outsider.args.begin(),
                             {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"});
    }
    for (const bool running : {false, true}) {
        SCOPED_TRACE(running ? "beside a running copy" : "alone");
        int pid = -1;
        const std::string o = g.dir + "/o1", e = g.dir + "/e1";
        if (running) {
            ChildSpec owner = g.ownSwitchesOnly();
            owner.env["KATUFTLET_SHOT_AT"] = "600";
            pid = startChild(owner, o, e);
            ASSERT_TRUE(waitFor([&] { return readAll(o).find("render drivers") != std::string::npos; }, 240));
        }
        const std::string before = folderState(g.dataDir(), running);
        ASSERT_EQ(::chmod(g.dataDir().c_str(), 0), 0);
        const ChildResult r = runChild(outsider);
        ::chmod(g.dataDir().c_str(), 0755);
        EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
        EXPECT_NE(r.err.find("kaTuftlet may not open its data folder " + g.dataDir() + " - not starting"),
                  std::string::npos)
            << r.err;
        EXPECT_NE(r.out.find("[WARN] lock: " + g.dataDir() + " cannot be opened (no permission) - not starting"),
                  std::string::npos)
            << r.out;
        EXPECT_FALSE(platformFileExists(g.dir + "/shot.bmp"));
        EXPECT_EQ(folderState(g.dataDir(), running), before);
        if (running) {
            ::kill(pid, SIGTERM);
            EXPECT_EQ(waitChild(pid, o, e, 240).exitCode, 0);
        }
    }
    testsupport::removeTree(base);
}

// A data folder behind a link to a place that is not there (a drive not
// mounted) is refused like one that may not be opened: the start names the
// link and where it points, ends with 1 and makes nothing, where the link
// points or anywhere else. The link may be the data folder itself or the
// folder XDG_DATA_HOME names; through a link that stands, the place named
// is the one at the end, that is not there.
TEST(Program, ADataFolderBehindABrokenLinkIsNotPlayedFrom) {
    const struct {
        const char* what;
        bool xdgIsTheLink;
        bool throughHop;  // the link points to a link that points on
    } cases[] = {
        {"the data folder is the link", false, false},
        {"XDG_DATA_HOME is the link", true, false},
        {"the data folder is a link to a link", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameRun g;
        // Only the mount point of the drive is there.
        std::filesystem::create_directories(g.dir + "/media");
        const std::string link = c.xdgIsTheLink ? g.dir + "/data" : g.dataDir();
        std::string target = g.dir + (c.xdgIsTheLink ? "/media/usb/data" : "/media/usb/kaTuftlet");
        std::filesystem::create_directories(link.substr(0, link.rfind('/')));
        if (c.throughHop) {
            ASSERT_EQ(::symlink(target.c_str(), (g.dir + "/hop").c_str()), 0);
            ASSERT_EQ(::symlink((g.dir + "/hop").c_str(), link.c_str()), 0);
            target = std::filesystem::canonical(g.dir).string() + "/media/usb/kaTuftlet";
        } else {
            ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
        }
        const std::string before = testsupport::treeBelow(g.dir);
        const ChildResult r = g.run();
        EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
        EXPECT_NE(r.err.find("kaTuftlet's data folder lies behind the link " + link + " to " + target +
                             ", which is not there - not starting"),
                  std::string::npos)
            << r.err;
        EXPECT_NE(r.out.find("[WARN] lock: " + link + " points to " + target + ", which is not there - not starting"),
                  std::string::npos)
            << r.out;
        EXPECT_EQ(testsupport::treeBelow(g.dir), before);
    }
}

// Ctrl+C and closing the terminal that started the game end it like SIGTERM:
// the loop ends and the exit save is written.
TEST(Program, SigintAndSighupEndTheLoopWithTheExitSave) {
    for (int sig : {SIGINT, SIGHUP}) {
        SCOPED_TRACE(sig);
        GameRun g;
        g.spec.env["KATUFTLET_SHOT_AT"] = "600";
        std::string o = g.dir + "/o", e = g.dir + "/e";
        int pid = startChild(g.spec, o, e);
        ASSERT_TRUE(waitFor([&] { return g.log().find("render drivers") != std::string::npos; }, 240));
        kill(pid, sig);
        ChildResult r = waitChild(pid, o, e, 240);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_NE(g.log().find("[INFO] exit\n"), std::string::npos);
        EXPECT_TRUE(platformFileExists(g.dataDir() + "/saves.dat"));
    }
}

TEST(Program, LockOfADeadOrKilledInstanceIsTakenOver) {
    GameRun g;
    // A stale lock file with a pid that is not running.
    std::filesystem::create_directories(g.dataDir());
    std::ofstream(g.dataDir() + "/kaTuftlet.lock") << "999999\n";
    ChildResult r = g.run();
    EXPECT_EQ(r.exitCode, 0);
    // A killed instance frees its lock too.
    g.spec.env["KATUFTLET_SHOT_AT"] = "600";
    std::string o = g.dir + "/o", e = g.dir + "/e";
    int pid = startChild(g.spec, o, e);
    ASSERT_TRUE(waitFor([&] { return readAll(g.dataDir() + "/kaTuftlet.lock") == std::to_string(pid) + "\n"; }, 240));
    kill(pid, SIGKILL);
    waitChild(pid, o, e, 240);
    g.spec.env["KATUFTLET_SHOT_AT"] = "0.3";
    r = g.run();
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err.find("already running"), std::string::npos);
}

TEST(Program, BadEnvironmentValues) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> env;
        std::vector<std::string> unset;
        const char* expectInLog;
    };
    const Case cases[] = {
        {"non-numeric time scale", {{"KATUFTLET_TIMESCALE", "abc"}}, {}, "exit"},
        {"huge clock offset", {{"KATUFTLET_CLOCK", "99999999999999999999"}}, {}, "[WARN] KATUFTLET_CLOCK out of range"},
        {"huge time scale", {{"KATUFTLET_TIMESCALE", "1e308"}}, {}, "[WARN] KATUFTLET_TIMESCALE too large"},
        {"bad size", {{"KATUFTLET_SIZE", "x"}}, {}, "Graphics: Window: 640x360"},
        {"huge size",
         {{"KATUFTLET_SIZE", "99999999x99999999"}},
         {},
         "[WARN] KATUFTLET_SIZE 99999999x99999999 is larger than any screen: the window is 3840x2160"},
        {"bad insets and move", {{"KATUFTLET_INSETS", "-5,abc"}, {"KATUFTLET_MOVE", "1,2"}}, {}, "exit"},
        {"bad shot time", {{"KATUFTLET_SHOT_AT", "soon"}}, {}, "shot saved"},
        {"empty language", {{"KATUFTLET_LANG", ""}}, {}, "language: en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameRun g;
        for (const auto& [k, v] : c.env) g.spec.env[k] = v;
        ChildResult r = g.run();
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_FALSE(r.timedOut);
        EXPECT_NE(r.out.find(c.expectInLog), std::string::npos) << r.out;
    }
}

TEST(Program, DataFolderFallbacks) {
    // Neither XDG_DATA_HOME nor HOME: "./.local/share/kaTuftlet".
    GameRun g;
    g.spec.env.erase("XDG_DATA_HOME");
    g.spec.env.erase("HOME");
    g.spec.unset = {"XDG_DATA_HOME", "HOME"};
    ChildResult r = g.run();
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(platformFileExists(g.dir + "/.local/share/kaTuftlet/kaTuftlet.log"));

    // Empty XDG_DATA_HOME counts as unset: HOME is used.
    GameRun h;
    h.spec.env["XDG_DATA_HOME"] = "";
    r = h.run();
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(platformFileExists(h.dir + "/.local/share/kaTuftlet/kaTuftlet.log"));

    // A data folder that cannot be made holds no lock either: rather than run
    // unlocked beside another copy, the start ends with a word.
    GameRun b;
    std::ofstream(b.dir + "/file") << "x";
    b.spec.env["XDG_DATA_HOME"] = b.dir + "/file";
    r = b.run();
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("kaTuftlet cannot take its lock file " + b.dir + "/file/kaTuftlet/kaTuftlet.lock - not starting"),
              std::string::npos)
        << r.err;
}

TEST(Program, CrashLeavesAReportThatTheNextStartOffers) {
    GameRun g;
    g.spec.env["KATUFTLET_CRASH"] = "0.5";
    g.spec.env["KATUFTLET_SHOT_AT"] = "600";
    ChildResult r = g.run();
    EXPECT_EQ(r.signal, SIGSEGV);
    std::string report = readAll(g.dataDir() + "/crash_report.txt");
    EXPECT_FALSE(report.empty());
    EXPECT_NE(report.find("kaTuftlet"), std::string::npos);
    EXPECT_NE(report.find("render drivers"), std::string::npos);  // the end of the log is quoted

    // The next start finds the report and keeps a copy of the crashed run's log.
    g.spec.env.erase("KATUFTLET_CRASH");
    g.spec.env["KATUFTLET_SHOT_AT"] = "0.3";
    r = g.run();
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(platformFileExists(g.dataDir() + "/crash_log.txt"));
    EXPECT_NE(readAll(g.dataDir() + "/crash_log.txt").find("render drivers"), std::string::npos);
}

namespace {

// One run of the game with the start watcher preloaded: the lines it wrote
// for the game's own process, without the pid.
std::vector<std::string> watchedRun(const GameRun& g, ChildResult* result) {
    const std::string watch = g.dir + "/watch.log", o = g.dir + "/watch.out", e = g.dir + "/watch.err";
    std::remove(watch.c_str());
    ChildSpec s = g.ownSwitchesOnly();
    s.env["LD_PRELOAD"] = KT_STARTWATCH;
    s.env["KT_STARTWATCH_LOG"] = watch;
    // A sanitizer build wants its runtime first; the watcher only passes calls on.
    const char* asan = std::getenv("ASAN_OPTIONS");
    s.env["ASAN_OPTIONS"] = std::string(asan ? asan : "") + ":verify_asan_link_order=0";
    const int pid = startChild(s, o, e);
    *result = waitChild(pid, o, e, 240);
    std::vector<std::string> lines;
    std::istringstream in(readAll(watch));
    const std::string own = std::to_string(pid) + " ";
    for (std::string l; std::getline(in, l);)
        if (l.rfind(own, 0) == 0) lines.push_back(l.substr(own.size()));
    return lines;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

}  // namespace

// A worker reading the environment while setenv moves it can crash: every
// change comes before the first thread, the window class's included.
TEST(Program, EnvironmentIsFinalBeforeTheFirstThread) {
    GameRun g;
    ChildResult r;
    const std::vector<std::string> lines = watchedRun(g, &r);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string all = joined(lines);
    ASSERT_NE(all.find("thread-start "), std::string::npos) << all;
    EXPECT_NE(all.find("env setenv SDL_VIDEO_X11_WMCLASS before-threads"), std::string::npos) << all;
    for (const std::string& l : lines) {
        if (l.rfind("env ", 0) == 0) {
            EXPECT_EQ(l.find("after-thread"), std::string::npos) << l;
        }
    }
}

// A stack overflow on any thread of the game's own still gets its report:
// each has its own signal stack, the font loader and the system recorder
// included.
TEST(Program, EveryThreadOfTheGameHasItsOwnSignalStack) {
    GameRun g;
    ChildResult r;
    const std::vector<std::string> lines = watchedRun(g, &r);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    int own = 0;
    for (const std::string& l : lines) {
        // std::thread starts its threads from the C++ library.
        if (l.rfind("thread-end libstdc++", 0) != 0 && l.rfind("thread-end kaTuftlet", 0) != 0) continue;
        ++own;
        EXPECT_EQ(l.substr(l.rfind(' ') + 1), "stack") << l;
    }
    EXPECT_GE(own, 2) << joined(lines);  // the font loader and the system recorder
}

namespace {

// A process the game's main thread started: the GL probe is its only one.
bool startedAProcess(const std::vector<std::string>& lines) {
    for (const std::string& l : lines)
        if (l == "fork main" || l.rfind("spawn main ", 0) == 0) return true;
    return false;
}

}  // namespace

// The first start asks a probe and notes its answer; a later start with that
// note starts no probe. A note of an older start, or one made before the GL
// library changed, is asked again once.
TEST(Program, ALaterStartWithAValidNoteStartsNoGlProbe) {
    GameRun g;
    const std::string lib = g.dir + "/libGL-test.so";
    std::ofstream(lib) << "first";
    g.spec.env["SDL_VIDEO_GL_DRIVER"] = lib;  // stands for the GL library SDL would load
    const std::string note = g.dataDir() + "/gl_renderer.txt";
    ChildResult r;
    const struct {
        const char* what;
        std::function<void()> before;
        bool probes;
    } starts[] = {
        {"first start", [] {}, true},
        {"later start", [] {}, false},
        {"older note", [&] { std::ofstream(note) << "dummy\t\n"; }, true},
        {"after the older note", [] {}, false},
        {"GL library changed", [&] { std::ofstream(lib) << "second, longer"; }, true},
        {"after the change", [] {}, false},
    };
    for (const auto& s : starts) {
        SCOPED_TRACE(s.what);
        s.before();
        const std::vector<std::string> lines = watchedRun(g, &r);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(startedAProcess(lines), s.probes) << joined(lines);
        EXPECT_EQ(readAll(note).rfind("dummy\t", 0), 0u) << readAll(note);
    }
}

namespace {

// The GL libraries and drivers mapped into a running process.
std::string glMappedInto(int pid) {
    std::string found;
    std::istringstream maps(readAll("/proc/" + std::to_string(pid) + "/maps"));
    for (std::string l; std::getline(maps, l);) {
        const std::string file = l.substr(l.find_last_of(' ') + 1);
        const std::string name = file.substr(file.find_last_of('/') + 1);
        const bool gl = name.rfind("libGL", 0) == 0 || name.rfind("libEGL", 0) == 0 ||
                        name.find("_dri.so") != std::string::npos || name.rfind("libgallium", 0) == 0;
        if (gl && found.find(file) == std::string::npos) found += file + "\n";
    }
    return found;
}

}  // namespace

// A probe that answers after the start stopped waiting (a busy machine;
// here the start does not wait at all) still leaves its note, and the next
// start takes it without a probe. Meanwhile the start that stopped waiting
// presents in software and loads no GL into its own process.
TEST(Program, ALateGlProbeStillLeavesItsNoteAndNoGlLoadsMeanwhile) {
    GameRun g;
    g.spec.env["SDL_VIDEODRIVER"] = "offscreen";  // a driver whose renderer would load GL
    g.spec.env["KATUFTLET_SHOT_AT"] = "600";
    ChildSpec late = g.ownSwitchesOnly();
    late.env["KATUFTLET_GLPROBE_WAIT"] = "0";
    const std::string note = g.dataDir() + "/gl_renderer.txt";
    const std::string o = g.dir + "/o", e = g.dir + "/e";
    const int pid = startChild(late, o, e);
    ASSERT_TRUE(waitFor([&] { return readAll(o).find("[INFO] renderer: ") != std::string::npos; }, 240)) << readAll(o);
    EXPECT_EQ(glMappedInto(pid), "");
    ASSERT_TRUE(waitFor([&] { return readAll(o).find("noted for the next start") != std::string::npos; }, 240))
        << readAll(o);
    ::kill(pid, SIGTERM);
    const ChildResult r = waitChild(pid, o, e, 240);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("[INFO] GL renderer not known yet (the probe is late): presenting through the software renderer"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("[INFO] GL renderer noted for the next start, from the late probe: "), std::string::npos)
        << r.out;
    EXPECT_EQ(readAll(note).rfind("offscreen\t", 0), 0u) << readAll(note);

    g.spec.env["KATUFTLET_SHOT_AT"] = "0.3";
    ChildResult next;
    const std::vector<std::string> lines = watchedRun(g, &next);
    ASSERT_EQ(next.exitCode, 0) << next.err;
    EXPECT_FALSE(startedAProcess(lines)) << joined(lines);
}

// Without a display SDL would fall back to a driver that shows no window;
// the game ends with exit code 1 instead of running unseen with the lock.
TEST(Program, NoDisplayEndsTheGameInsteadOfRunningUnseen) {
    GameRun g;
    g.spec.env.erase("SDL_VIDEODRIVER");
    for (const char* var : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) g.spec.unset.push_back(var);
    ChildResult r = g.run();
    EXPECT_EQ(r.exitCode, 1) << r.out;
    const std::string log = g.log();
    EXPECT_TRUE(log.find("[WARN] no display to open a window on") != std::string::npos ||
                log.find("[WARN] SDL_Init: ") != std::string::npos)
        << log;
    EXPECT_FALSE(platformFileExists(g.dir + "/shot.bmp"));
    // The lock went with it: the next start with a display runs.
    g.spec.env["SDL_VIDEODRIVER"] = "dummy";
    g.spec.unset.clear();
    EXPECT_EQ(g.run().exitCode, 0);
}

TEST(Program, WindowShotAndSizeSwitch) {
    GameRun g;
    g.spec.env.erase("KATUFTLET_SHOT");
    g.spec.env["KATUFTLET_OUTSHOT"] = g.dir + "/out.bmp";
    g.spec.env["KATUFTLET_SIZE"] = "800x450";
    ChildResult r = g.run();
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("[INFO] output shot saved: " + g.dir + "/out.bmp (800x450)"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Graphics: Window: 800x450"), std::string::npos);
    EXPECT_EQ(readAll(g.dir + "/out.bmp").substr(0, 2), "BM");
}

namespace {

// The demo's effects follow the sound's own clock: one every 1.2 s from the
// first, to the sample, however busy the machine. The file must reach past
// the fifth one's stretch before its levels mean anything.
constexpr size_t kDemoSpan = static_cast<size_t>(4 * 1.2 * 44100) + 4410 + 2205;

// The loudest stretch of each of the five demo effects in the disk driver's
// file (32-bit float mono samples at 44100 Hz), found from the first sound
// on; empty while the file holds no sound yet.
std::vector<double> demoEffectLevels(const std::string& raw, size_t* firstSample) {
    const size_t n = raw.size() / 4;
    *firstSample = 0;
    if (n == 0) return {};  // an empty file: no buffer to copy into yet
    std::vector<float> s(n);
    std::memcpy(s.data(), raw.data(), n * 4);
    size_t first = 0;
    while (first < n && std::abs(s[first]) < 0.002f) ++first;
    *firstSample = first;
    if (first >= n) return {};
    auto rms = [&](size_t from, size_t len) {
        double sum = 0;
        for (size_t i = from; i < std::min(n, from + len); ++i) sum += double(s[i]) * s[i];
        return std::sqrt(sum / len);
    };
    std::vector<double> levels;
    for (int k = 0; k < 5; ++k) {
        const size_t at = first + static_cast<size_t>(k * 1.2 * 44100);
        // Each starts on its sample unless the game was held up for more
        // than the second it hands an effect over early: look from a little
        // before to 0.1 s after.
        double loudest = 0;
        for (size_t from = at > 2205 ? at - 2205 : 0; from < at + 4410; from += 441)
            loudest = std::max(loudest, rms(from, 2205));
        levels.push_back(loudest);
    }
    return levels;
}

}  // namespace

TEST(Program, EffectDemoIsHeardThroughTheDiskDriver) {
    GameRun g;
    // Music off in the settings, so that only the demo's effects sound.
    std::filesystem::create_directories(g.dataDir());
    store::initIn(g.dataDir());
    store::settings().music = false;
    store::saveSettings();
    ASSERT_TRUE(platformFileExists(g.dataDir() + "/settings.dat"));
    store::initIn(testsupport::makeTempDir("store-after"));

    g.spec.env.erase("KATUFTLET_MUTE");
    g.spec.env["SDL_AUDIODRIVER"] = "disk";
    g.spec.env["SDL_DISKAUDIOFILE"] = g.dir + "/audio.raw";
    g.spec.env["KATUFTLET_SFX"] = "105";
    // The game runs until the file holds the fifth effect: the disk driver
    // keeps its own pace, slower on a busy machine. The limits are a safety
    // net for a game that hangs, not a pace.
    g.spec.env["KATUFTLET_SHOT_AT"] = "600";
    const std::string o = g.dir + "/o", e = g.dir + "/e";
    const int pid = startChild(g.ownSwitchesOnly(), o, e);
    size_t first = 0;
    auto fifthWritten = [&] {
        const std::string raw = readAll(g.dir + "/audio.raw");
        return !demoEffectLevels(raw, &first).empty() && raw.size() / 4 >= first + kDemoSpan;
    };
    const bool written = waitFor(fifthWritten, 240);
    kill(pid, SIGTERM);
    ChildResult r = waitChild(pid, o, e, 240);
    EXPECT_TRUE(written) << "the file never reached the fifth effect";
    EXPECT_EQ(r.exitCode, 0);
    for (int n = 105; n <= 109; ++n) EXPECT_NE(r.out.find("[INFO] sfx demo: " + std::to_string(n)), std::string::npos);
    EXPECT_EQ(r.out.find("sfx demo: 110"), std::string::npos);

    // Silence, then one effect every 1.2 s, each heard at its start, none
    // clipping.
    const std::string raw = readAll(g.dir + "/audio.raw");
    const size_t n = raw.size() / 4;
    ASSERT_GT(n, 44100u * 5);
    std::vector<float> s(n);
    std::memcpy(s.data(), raw.data(), n * 4);
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::abs(v));
    EXPECT_GT(peak, 0.01f);
    EXPECT_LE(peak, 1.0f);
    const std::vector<double> levels = demoEffectLevels(raw, &first);
    ASSERT_EQ(levels.size(), 5u);
    EXPECT_GT(first, 44100u * 9 / 10);  // nothing before the first effect at 1 s: the music is off
    for (int k = 0; k < 5; ++k) EXPECT_GT(levels[static_cast<size_t>(k)], 0.005) << "effect " << 105 + k;
}

// The text-fit tool reads a bounded amount: an endless device is refused.
TEST(Program, TextFitOnAnEndlessFileReturns) {
    GameRun g;
    g.spec.args = {KT_EXE, "--textfit", "/dev/zero"};
    g.spec.env["KATUFTLET_ASSET_DIR"] = KT_BINARY_DIR;
    ChildResult r = g.run();
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("textfit: cannot read /dev/zero"), std::string::npos) << r.err;
}
