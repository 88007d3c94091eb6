// Start-up of the whole game on the X display at hand (run it under
// xvfb-run for the software path): the time from starting the program until
// its first frame is drawn and it has quit, and the resident memory of the
// running game 2.5 s after its start. Each run starts the game in a 1280x720
// window in the room. startToFirstFrame is a start like every one after the
// first: the data folder an earlier start left (its save, and what it
// learnt of the machine). startToFirstFrame/first starts with an empty data
// folder each time, as the very first start does. startWithASaveFarFromTheClock
// starts a furnished house whose save holds a time far ahead of the clock
// (0 to 3) or far behind it (4 to 8: 7 and 8 only the barn animals' clocks).
// KT_GAME_BEFORE may name another build of the game to measure beside it.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/livestock.h"
#include "core/pet.h"
#include "store/store.h"

namespace {

namespace fs = std::filesystem;

std::string buildDir() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path().string(); }

struct Run {
    pid_t pid = -1;
};

fs::path freshHome() {
    static int n = 0;
    fs::path home = fs::temp_directory_path() / ("kt_start_" + std::to_string(getpid()) + "_" + std::to_string(++n));
    fs::remove_all(home);
    fs::create_directories(home / "data");
    return home;
}

// Starts the game in `home`; it quits after its first frame at `quitAt`
// seconds. A fresh home gets an adult pet; a home with a save plays on with
// the pet it holds, as a player's start does. The picture that ends the run
// goes nowhere: writing it is the benchmark's doing, not the start's.
Run spawn(const std::string& game, const fs::path& home, const char* quitAt,
          const std::vector<std::pair<const char*, const char*>>& extra = {}) {
    const bool fresh = !fs::exists(home / "data" / "kaTuftlet" / "saves.dat");
    Run r;
    r.pid = fork();
    if (r.pid == 0) {
        for (const auto& [name, value] : extra) setenv(name, value, 1);
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("KATUFTLET_MUTE", "1", 1);
        setenv("KATUFTLET_ASSET_DIR", buildDir().c_str(), 1);
        setenv("KATUFTLET_SIZE", "1280x720", 1);
        setenv("KATUFTLET_SCREEN", "room", 1);
        if (fresh) setenv("KATUFTLET_PET", "adult", 1);
        setenv("KATUFTLET_SHOT", "/dev/null", 1);
        setenv("KATUFTLET_SHOT_AT", quitAt, 1);
        if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(126);
        execl(game.c_str(), game.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return r;
}

double seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

// Waits for the game's end; false when it did not end well. `cpu`, when
// given, gets the CPU-seconds the game used (user and system).
bool finish(Run& r, double* cpu = nullptr) {
    int status = 0;
    rusage use{};
    const bool reaped = r.pid > 0 && wait4(r.pid, &status, 0, &use) == r.pid;
    if (cpu) *cpu = seconds(use.ru_utime) + seconds(use.ru_stime);
    return reaped && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double residentMb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;  // kB
    return 0;
}

bool haveDisplay(benchmark::State& state) {
    if (std::getenv("DISPLAY")) return true;
    state.SkipWithError("needs an X display: run under xvfb-run");
    return false;
}

// One start, timed; false when the game did not run. The game's CPU-seconds
// go into the counter cpu_s (a mean over the runs).
bool timedStart(benchmark::State& state, const std::string& game, const fs::path& home) {
    const auto t0 = std::chrono::steady_clock::now();
    Run r = spawn(game, home, "0");
    double cpu = 0;
    if (!finish(r, &cpu)) {
        state.SkipWithError(("the game did not run: " + game).c_str());
        return false;
    }
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    benchmark::Counter& used = state.counters["cpu_s"];
    used.flags = benchmark::Counter::kAvgIterations;
    used.value += cpu;
    return true;
}

void startToFirstFrame(benchmark::State& state, std::string game) {
    if (!haveDisplay(state)) return;
    const fs::path home = freshHome();
    Run first = spawn(game, home, "0");  // the start before, not timed
    if (!finish(first)) state.SkipWithError(("the game did not run: " + game).c_str());
    for (auto _ : state)
        if (!timedStart(state, game, home)) break;
    fs::remove_all(home);
}

void firstStart(benchmark::State& state, std::string game) {
    if (!haveDisplay(state)) return;
    for (auto _ : state) {
        const fs::path home = freshHome();
        const bool ran = timedStart(state, game, home);
        fs::remove_all(home);
        if (!ran) break;
    }
}

void residentAfterStart(benchmark::State& state, std::string game) {
    if (!haveDisplay(state)) return;
    double mb = 0;
    for (auto _ : state) {
        const fs::path home = freshHome();
        Run r = spawn(game, home, "3");
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        mb = std::max(mb, residentMb(r.pid));
        state.SetIterationTime(2.5);
        const bool ran = finish(r);
        fs::remove_all(home);
        if (!ran) {
            state.SkipWithError(("the game did not run: " + game).c_str());
            return;
        }
    }
    state.counters["resident_MB"] = mb;
}

// The save of a furnished adult with a farm and a garden, spoiled with a
// time far ahead of the clock (a broken clock, a damaged file), kinds 0 to
// 3, or far back (4 to 6; 7 and 8 only in the barns: 1969, the year 1000).
void spoilSave(const fs::path& home, int64_t kind) {
    store::initIn((home / "data" / "kaTuftlet").string());
    core::Game& g = store::game();
    if (kind == 0) {
        g.pet.lastTick = INT64_MAX;
    } else if (kind == 1) {
        g.pet.lastTick = 99999999999;
        g.pet.clockSkew = INT64_MAX;
    } else if (kind == 2) {
        g.pet = core::newEgg("Mimi", 99999999999, 9);
    } else if (kind == 3) {
        g.questAt = g.questDay = INT64_MAX;
    } else if (kind == 4) {
        g.pet.lastTick = INT64_MIN;
    } else if (kind == 5) {
        g.ratAt = INT64_MIN;
    } else if (kind == 6) {
        g.pet.lastTick = g.ratAt = g.pantryAt = -30610224000;  // 1 January 1000
    } else {
        // Every barn animal's two clocks far back, the pet's and the rats' at the save.
        const int64_t t = kind == 7 ? -15897600 : -30610224000;  // 1 July 1969, 1 January 1000
        for (auto& [room, pieces] : g.house)
            for (core::Placed& p : pieces)
                if (core::isLivestock(p.id)) p.time1 = p.time2 = t;
    }
    store::saveGame();
}

// A later start whose save holds a time far ahead or far back: as quick as
// any later start (startToFirstFrame), not years of catch-up.
void startWithASaveFarFromTheClock(benchmark::State& state, std::string game) {
    if (!haveDisplay(state)) return;
    const fs::path home = freshHome();
    Run first = spawn(game, home, "0", {{"KATUFTLET_DECOR", "all"}, {"KATUFTLET_FARM", "1"}, {"KATUFTLET_GARDEN", "ripe"}});
    if (!finish(first)) state.SkipWithError(("the game did not run: " + game).c_str());
    spoilSave(home, state.range(0));
    const fs::path save = home / "data" / "kaTuftlet" / "saves.dat";
    const fs::path spoiled = home / "spoiled.dat";
    fs::copy_file(save, spoiled, fs::copy_options::overwrite_existing);
    for (auto _ : state) {
        state.PauseTiming();
        fs::copy_file(spoiled, save, fs::copy_options::overwrite_existing);  // the start saved it mended
        state.ResumeTiming();
        if (!timedStart(state, game, home)) break;
    }
    fs::remove_all(home);
}

void add(const char* name, void (*fn)(benchmark::State&, std::string), const std::string& game, int runs) {
    benchmark::RegisterBenchmark(name, fn, game)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(runs);
}

[[maybe_unused]] const bool kRegistered = [] {
    const std::string game = buildDir() + "/kaTuftlet";
    const char* before = std::getenv("KT_GAME_BEFORE");
    add("startToFirstFrame", startToFirstFrame, game, 5);
    if (before) add("startToFirstFrame/before", startToFirstFrame, before, 5);
    add("startToFirstFrame/first", firstStart, game, 5);
    if (before) add("startToFirstFrame/first/before", firstStart, before, 5);
    benchmark::RegisterBenchmark("startWithASaveFarFromTheClock", startWithASaveFarFromTheClock, game)
        ->DenseRange(0, 8)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    add("residentAfterStart", residentAfterStart, game, 2);
    if (before) add("residentAfterStart/before", residentAfterStart, before, 2);
    return true;
}();

}  // namespace
