// The small lookups every room file uses: the room shown and its pieces, a
// room's place in its floor's row and its name, and the pet's voice.
#include "app/room/room_lookups.h"

#include <string>
#include <vector>

#include "core/game.h"
#include "core/house.h"
#include "i18n/i18n.h"
#include "sound/sound.h"

namespace app {

bool outdoor(const core::Game& game) {
    const core::RoomDef* row = core::findRoom(game.here);
    return row && row->outdoor;
}

int roomIdx(const std::string& id) {
    const core::RoomDef* row = core::findRoom(id);
    if (!row) return -1;
    int count = 0;
    const core::RoomDef* table = core::roomTable(&count);
    int idx = 0;
    for (int i = 0; i < count; ++i) {
        if (table[i].level != row->level) continue;
        if (id == table[i].id) return idx;
        ++idx;
    }
    return -1;
}

std::string roomName(const std::string& id) { return i18n::T(("room." + id).c_str()); }

int findRoom(const core::Game& game, const char* id) {
    const auto& pieces = game.room();
    for (size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i].id == id) return static_cast<int>(i);
    return -1;
}

std::vector<core::Placed>* shownPieces(core::Game& game) {
    auto it = game.house.find(game.here);
    return it == game.house.end() ? nullptr : &it->second;
}

double pitch(const core::Pet& pet) {
    static constexpr double kSpecies[5] = {1.0, 0.82, 1.15, 0.92, 1.06};
    const int s = pet.look.species;
    const double factor = s >= 0 && s < 5 ? kSpecies[s] : 1.0;
    return sound::voicePitch(static_cast<int>(pet.stage)) * factor;
}

}  // namespace app
