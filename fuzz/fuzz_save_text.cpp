// Fuzzes the game save text reader: any bytes give a defined result, and a
// record it accepts encodes into a text it accepts again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/save.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    core::Game g;
    if (!core::decodeGame(text, &g)) return 0;
    const int stage = static_cast<int>(g.pet.stage);
    if (stage < 0 || stage > 6 || g.pet.cause < 0 || g.pet.cause > 7 || g.saveVersion < core::kSaveVersion)
        __builtin_trap();
    core::Game again;
    if (!core::decodeGame(core::encodeGame(g), &again)) __builtin_trap();
    return 0;
}
