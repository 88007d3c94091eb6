// Silent stand-in until the synthesiser is built: logs and plays nothing.
#include "sound/sound.h"

#include "platform/log.h"

namespace sound {

void init(bool muted) {
    if (muted) logline("INFO", "sound: muted, no audio device opened");
    else logline("INFO", "sound: synthesiser not built yet, running silent");
}
void setVolume(int) {}
void setMusic(bool) {}
void play(Sfx, double, double) {}

double voicePitch(int stage) {
    switch (stage) {
        case 1: return 1.5;
        case 2: return 1.3;
        case 3: return 1.15;
        case 4: return 1.0;
        case 5: return 0.88;
        default: return stage < 1 ? 1.6 : 1.0;
    }
}

std::vector<std::string> describe() { return {"Audio driver: none", "Audio device: not open"}; }
void shutdown() {}

}  // namespace sound
