// Drawing speed of the household pieces: every id of a family drawn once per
// iteration with a live look (clock running, lights on, a little shake).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "gfx/canvas.h"
#include "gfx/decor.h"

namespace {

// Hand-made families; a benchmark's argument indexes this list, so the nine lists must match the
// DenseRange below.
const std::vector<std::vector<std::string>> kFamilies = {
    {"xmas_tree", "xmas_tree_deco", "bauble_garland", "advent_wreath", "xmas_star", "stocking", "snowman",
     "gingerbread"},
    {"tree_spot", "trough", "rat_trap", "computer_desk", "workbench", "loom"},
    {"window", "clock", "picture", "poster", "mirror", "shelf", "vase", "garland"},
    {"lamp", "floorlamp", "arclamp", "chandelier", "pendantlamp", "paperlamp", "mine_lamp", "barn_lantern"},
    {"radiator", "fireplace", "fan", "vent_fan"},
    {"rug", "rug_blue", "rug_star", "plant", "ball", "hoop", "toybox"},
    {"wardrobe", "bookshelf", "armchair", "table"},
    {"bush_raspberry", "bush_blackberry", "bush_currant", "bush_blueberry", "bush_gooseberry", "bush_cranberry",
     "bush_elderberry", "bush_grape", "bush_kiwi", "tree_apple", "tree_pear", "tree_cherry", "tree_plum",
     "tree_peach", "tree_apricot", "tree_orange", "tree_lemon", "tree_banana"},
    {"aquarium"},
};

void BM_DrawFamily(benchmark::State& st) {
    // A reference into the static list, so no ids are copied per run.
    const std::vector<std::string>& ids = kFamilies[static_cast<size_t>(st.range(0))];
    gfx::Canvas c;
    c.clear(0xFFE8DCC8);
    gfx::RoomLook look;
    look.weather = 2;
    look.outdoorTemp = -8;
    look.state = 1;
    look.capacity = 24;
    look.progress = 0.8;
    double t = 0;
    for (auto _ : st) {
        // Only the clock moves, 1/60 a step; the wobble stays at 0.3 and the canvas is never
        // cleared again.
        look.clock = t;
        look.wobble = 0.3;
        for (const std::string& id : ids) gfx::drawDecor(c, id, 160, 120, false, look);
        t += 1.0 / 60;
        benchmark::DoNotOptimize(c.px.data());
    }
    // Items are pieces drawn, one per id each iteration.
    st.SetItemsProcessed(st.iterations() * static_cast<int64_t>(ids.size()));
}
// The upper bound must follow the number of lists in kFamilies.
BENCHMARK(BM_DrawFamily)->DenseRange(0, 8);

}  // namespace
