// Fuzzes the save round trip: whatever a text decodes to, saving it and
// loading it again gives the same record, so a save never changes the game
// (a room split in two, a value that drifts from one load to the next).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/save.h"
#include "core/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    core::Game once;
    if (core::decodeGame(text, &once)) {
        core::Game twice;
        if (!core::decodeGame(core::encodeGame(once), &twice) || !(twice == once)) __builtin_trap();
    }
    core::Settings s;
    if (core::decodeSettings(text, &s)) {
        core::Settings again;
        if (!core::decodeSettings(core::encodeSettings(s), &again) || !(again == s)) __builtin_trap();
    }
    return 0;
}
