// The synthesiser: audio device, mixer, effects and music.
#pragma once
#include <string>
#include <vector>

namespace sound {

// Numbered effects 0..109; 0..23 always play at their own pitch.
enum class Sfx : int { Click = 0, Neigh = 109 };

void init(bool muted);
void setVolume(int volume);
void setMusic(bool on);
void play(Sfx effect, double pitch = 1.0, double delay = 0.0);
double voicePitch(int stage);
std::vector<std::string> describe();
void shutdown();

}  // namespace sound
