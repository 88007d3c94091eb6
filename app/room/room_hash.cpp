// The room's repeatable dice: numbers in [0, 1) that follow from an integer.
#include "app/room/room_hash.h"

#include <cstdint>

#include "gfx/grounds.h"

namespace app {

double unitHash(uint32_t h) { return gfx::sceneHash(h); }

double lifeHash(int n) {
    uint32_t u = static_cast<uint32_t>(n) * 0x9e3779b1u;
    u ^= u >> 15;
    u *= 0x85ebca77u;
    u ^= u >> 13;
    return static_cast<double>(u & 0xffff) / 65536.0;
}

}  // namespace app
