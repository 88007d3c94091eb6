// Saving and loading a large game: encode and seal, open and decode (with
// the migration), without the disk; and the store's whole save with fsync.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/decor.h"
#include "core/save.h"
#include "platform/save_crypt.h"
#include "store/store.h"

namespace {

// A well-played game: 300 pieces in the house, every item and decor piece
// in stock, a pet, graves and a partner.
core::Game largeGame() {
    core::Game g;
    // The starter kit is given with a fixed seed, so the base house is the same on every run.
    core::giveStarterKit(g, 0x5eed);
    int n = 0;
    const core::ItemDef* items = core::itemTable(&n);
    // Every catalogue item is added, with counts 50, 51, 52 and so on by table index.
    for (int i = 0; i < n; ++i) core::addItem(g.inv, items[i].id, 50 + i);
    const core::DecorDef* decor = core::decorTable(&n);
    // Decor counts cycle through 1, 2 and 3.
    for (int i = 0; i < n; ++i) core::addItem(g.decor, decor[i].id, 1 + i % 3);
    int rooms = 0;
    const core::RoomDef* table = core::roomTable(&rooms);
    // The pieces from the starter kit count toward the 300; if the kit already holds 300 or more,
    // the loop below adds none.
    size_t placed = 0;
    for (const auto& [room, pieces] : g.house) placed += pieces.size();
    for (int i = 0; placed < 300; ++i, ++placed) {
        core::Placed p;
        p.id = decor[i % n].id;
        // x stays between 20 and 299; for example, i = 1 gives 20 + 37 = 57.
        p.x = 20 + (i * 37) % 280;
        p.y = 146;
        // Every third added piece (i = 0, 3, 6, ...) also carries text, progress, a goal and a
        // time, so those fields reach the encoder.
        if (i % 3 == 0) {
            p.text = "state";
            p.progress = i * 1.5;
            p.goal = 720;
            p.time1 = 1700000000 + i;
        }
        // Pieces go to the rooms of the room table in turn, wrapping at its end.
        g.house[table[i % rooms].id].push_back(p);
    }
    g.hasPet = true;
    g.pet = core::newEgg("Mimi", 1700000000, 7);
    g.pet.stage = core::Stage::Adult;
    for (int i = 0; i < 20; ++i) {
        core::Grave gr;
        gr.name = "Pet" + std::to_string(i);
        gr.born = 1600000000 + i;
        gr.look.vary = 3;
        g.grave.push_back(gr);
    }
    g.partner.present = true;
    g.partner.name = "Rudi";
    g.partner.look.vary = 5;
    // The version is set to the current one before migrate runs, so the benchmarks start from an
    // already-migrated game.
    g.saveVersion = core::kSaveVersion;
    core::migrate(g);
    return g;
}

void encodeAndSeal(benchmark::State& state) {
    const core::Game g = largeGame();
    size_t bytes = 0;
    for (auto _ : state) {
        // Each iteration encodes and then encrypts, and the timing covers both steps.
        const std::string sealed = platform::saveEncrypt(core::encodeGame(g));
        bytes = sealed.size();
        benchmark::DoNotOptimize(sealed.data());
    }
    // The sealed size comes from the last iteration, and every iteration produces it from the same
    // game.
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(encodeAndSeal)->Unit(benchmark::kMicrosecond);

void openAndDecode(benchmark::State& state) {
    // The file is sealed once outside the loop, so only opening and decoding are timed.
    const std::string sealed = platform::saveEncrypt(core::encodeGame(largeGame()));
    for (auto _ : state) {
        std::string text;
        core::Game g;
        // The return values are not checked, so a failed open would go unnoticed in the timing.
        platform::saveDecrypt(sealed, &text);
        core::decodeGame(text, &g);
        benchmark::DoNotOptimize(g.coins);
    }
}
BENCHMARK(openAndDecode)->Unit(benchmark::kMicrosecond);

void decodeAndMigrate(benchmark::State& state) {
    // Plain encoded text with no sealing, so the gap to openAndDecode is the cost of opening the
    // seal.
    const std::string text = core::encodeGame(largeGame());
    for (auto _ : state) {
        core::Game g;
        core::decodeGame(text, &g);
        benchmark::DoNotOptimize(g.coins);
    }
}
BENCHMARK(decodeAndMigrate)->Unit(benchmark::kMicrosecond);

// The store's synchronous save: encode, seal, write, fsync, rename, sync
// the folder.
void storeSaveWithSync(benchmark::State& state) {
    // The store is pointed at a folder under the system temp directory, and the folder is removed
    // after the run.
    const std::string dir = (std::filesystem::temp_directory_path() / "kt-bench-save").string();
    std::filesystem::create_directories(dir);
    store::initIn(dir);
    store::game() = largeGame();
    // Every iteration writes the same game to the same folder, replacing the save before it.
    for (auto _ : state) store::saveGame();
    std::filesystem::remove_all(dir);
}
BENCHMARK(storeSaveWithSync)->Unit(benchmark::kMillisecond);

}  // namespace
