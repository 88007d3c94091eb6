// Start-up of the whole game on the X display at hand (run it under
// xvfb-run for the software path): the time from starting the program until
// its first frame is drawn and it has quit, and the resident memory of the
// running game 2.5 s after its start. Each iteration runs the game afresh
// with an empty data folder in a 1280x720 window in the room.
// KT_GAME_BEFORE may name another build of the game to measure beside it.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string buildDir() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path().string(); }

struct Run {
    pid_t pid = -1;
    fs::path home;
};

// Starts the game; it quits after its first frame at `quitAt` seconds.
Run spawn(const std::string& game, const char* quitAt) {
    Run r;
    r.home = fs::temp_directory_path() / ("kt_start_" + std::to_string(getpid()));
    fs::remove_all(r.home);
    fs::create_directories(r.home / "data");
    r.pid = fork();
    if (r.pid == 0) {
        const std::string shot = (r.home / "shot.bmp").string();
        setenv("HOME", r.home.c_str(), 1);
        setenv("XDG_DATA_HOME", (r.home / "data").c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("KATUFTLET_MUTE", "1", 1);
        setenv("KATUFTLET_ASSET_DIR", buildDir().c_str(), 1);
        setenv("KATUFTLET_SIZE", "1280x720", 1);
        setenv("KATUFTLET_SCREEN", "room", 1);
        setenv("KATUFTLET_PET", "adult", 1);
        setenv("KATUFTLET_SHOT", shot.c_str(), 1);
        setenv("KATUFTLET_SHOT_AT", quitAt, 1);
        if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(126);
        execl(game.c_str(), game.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return r;
}

// Waits for the game's end; false when it did not end well.
bool finish(Run& r) {
    int status = 0;
    const bool reaped = r.pid > 0 && waitpid(r.pid, &status, 0) == r.pid;
    fs::remove_all(r.home);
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

void startToFirstFrame(benchmark::State& state, std::string game) {
    if (!haveDisplay(state)) return;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        Run r = spawn(game, "0");
        if (!finish(r)) {
            state.SkipWithError(("the game did not run: " + game).c_str());
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
}

void residentAfterStart(benchmark::State& state, std::string game) {
    if (!haveDisplay(state)) return;
    double mb = 0;
    for (auto _ : state) {
        Run r = spawn(game, "3");
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        mb = std::max(mb, residentMb(r.pid));
        state.SetIterationTime(2.5);
        if (!finish(r)) {
            state.SkipWithError(("the game did not run: " + game).c_str());
            return;
        }
    }
    state.counters["resident_MB"] = mb;
}

void add(const char* name, void (*fn)(benchmark::State&, std::string), const std::string& game, int runs) {
    benchmark::RegisterBenchmark(name, fn, game)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(runs);
}

[[maybe_unused]] const bool kRegistered = [] {
    const std::string game = buildDir() + "/kaTuftlet";
    const char* before = std::getenv("KT_GAME_BEFORE");
    add("startToFirstFrame", startToFirstFrame, game, 5);
    if (before) add("startToFirstFrame/before", startToFirstFrame, before, 5);
    add("residentAfterStart", residentAfterStart, game, 2);
    if (before) add("residentAfterStart/before", residentAfterStart, before, 2);
    return true;
}();

}  // namespace
