// Ending timed states early: each end function changes the record only when
// the state still runs, so the caller can tell a real ending from a no-op.
#include "core/timed.h"

#include <algorithm>

namespace core {

namespace {
bool juiceKind(int kind) { return kind >= 0 && kind < kBuffCount; }
}  // namespace

int64_t juiceLeft(const Game& game, int kind, int64_t now) {
    if (!juiceKind(kind) || !game.hasPet) return 0;
    return std::max<int64_t>(0, game.pet.buff[kind] - now);
}

bool endJuice(Game& game, int kind, int64_t now) {
    if (!juiceKind(kind) || !game.hasPet || now >= game.pet.buff[kind]) return false;
    game.pet.buff[kind] = now;
    return true;
}

bool endGarlic(Game& game, int64_t now) {
    if (!game.hasPet || now >= game.pet.garlicUntil) return false;
    game.pet.garlicUntil = 0;
    return true;
}

bool endSingle(Game& game, int64_t now) {
    if (now >= game.singleUntil) return false;
    game.singleUntil = now;
    return true;
}

}  // namespace core
