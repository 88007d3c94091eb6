// Text costs: translation lookups, the one-time table build, pixel-font
// drawing and the font path with and without its cache.
#include <benchmark/benchmark.h>

#include <string>

#include "gfx/canvas.h"
#include "gfx/text.h"
#include "gfx/textpango.h"
#include "i18n/i18n.h"
#include "platform/paths.h"

namespace {

void loadFonts() {
    static const bool ok = gfx::initFonts(paths::asset("assets/fonts"));
    (void)ok;
}

void BM_TranslateLookup(benchmark::State& state) {
    i18n::setLanguage("de");
    for (auto _ : state) benchmark::DoNotOptimize(i18n::T("msg.already_running"));
}
BENCHMARK(BM_TranslateLookup);

void BM_TranslateEnglishFallback(benchmark::State& state) {
    i18n::setLanguage("fr");
    for (auto _ : state) benchmark::DoNotOptimize(i18n::T("auction.hint_collect"));
}
BENCHMARK(BM_TranslateEnglishFallback);

// Every language's table, as the start built them before they were built
// one at a time.
void BM_TableBuild(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(i18n::buildLookupTables());
    state.SetLabel("all 83 languages");
}
BENCHMARK(BM_TableBuild)->Unit(benchmark::kMillisecond);

// Loading the game's fonts, as every start does.
void BM_FontLoad(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(gfx::initFonts(paths::asset("assets/fonts")));
}
BENCHMARK(BM_FontLoad)->Unit(benchmark::kMillisecond);

// What the start pays now: the first lookup builds the start language only.
void BM_StartLanguageTable(benchmark::State& state) {
    for (auto _ : state) {
        i18n::reset();
        i18n::setLanguage("en");
        benchmark::DoNotOptimize(i18n::T("menu.play"));
    }
    state.counters["tables"] = static_cast<double>(i18n::builtTables());
}
BENCHMARK(BM_StartLanguageTable)->Unit(benchmark::kMillisecond);

void BM_PixelTextLatin30(benchmark::State& state) {
    loadFonts();
    gfx::setTextLanguage("en");
    gfx::Canvas canvas;
    const std::string line = "Your little pixel pet, hello!";  // 30 characters
    for (auto _ : state) gfx::text(canvas, 10, 10, line, 0xFF2B1D33, 1);
}
BENCHMARK(BM_PixelTextLatin30);

void BM_HindiCached(benchmark::State& state) {
    loadFonts();
    gfx::setTextLanguage("hi");
    gfx::Canvas canvas;
    const std::string line = "नमस्ते, मेरे छोटे दोस्त!";
    for (auto _ : state) gfx::text(canvas, 10, 10, line, 0xFF2B1D33, 1);
}
BENCHMARK(BM_HindiCached);

// Every iteration draws a text the cache has not seen.
void BM_HindiUncached(benchmark::State& state) {
    loadFonts();
    gfx::setTextLanguage("hi");
    gfx::Canvas canvas;
    long n = 0;
    for (auto _ : state) gfx::text(canvas, 10, 10, "नमस्ते दोस्त " + std::to_string(++n), 0xFF2B1D33, 1);
}
BENCHMARK(BM_HindiUncached);

}  // namespace
