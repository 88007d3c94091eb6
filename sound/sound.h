// The synthesiser: audio device, voice mixer, numbered effects, music and
// trumpet melodies. Every sound is made from four waveforms; no file is read.
#pragma once
#include <atomic>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace sound {

enum class Wave : int { Square = 0, Pulse = 1, Triangle = 2, Noise = 3 };

// A frequency of 0 or less is a rest.
struct Note {
    double freq = 0;  // Hz
    double dur = 0;   // seconds
};

struct Voice {
    Wave wave = Wave::Square;
    std::vector<Note> notes;
    unsigned noteIndex = 0;
    double noteTime = 0;  // seconds into the current note
    double phase = 0;     // 0 <= phase < 1, carried from note to note
    double volume = 0.25;
    double slide = 0;     // Hz per second added as the note goes on
    uint32_t noiseState = 0x1234567;
    bool done = false;
    bool loop = false;
    bool music = false;   // scaled by the music settings, never dropped by the voice limit
    double vibrato = 0;   // depth in Hz
};

// The live voices and the levels the audio thread reads once per buffer.
// The program has one; tests and benchmarks make their own.
struct Mixer {
    std::mutex mu;  // guards voices
    std::vector<Voice> voices;
    int64_t mixed = 0;  // samples mixed since it was made: the sound's own clock (guarded by mu)
    double rate = 44100;  // samples per second, set before the device runs
    std::atomic<double> volume{0.7};
    std::atomic<bool> musicOn{true};
    std::atomic<double> musicLevel{1.0};
};

// The numbered effects. 0..23 are interface and event jingles that always
// play at their own pitch; 24..109 take the caller's pitch factor.
enum class Sfx : int {
    Click = 0, Back = 1, Goal = 2, Denied = 3, Success = 4, BadNews = 5, Hello = 6, Sweep = 7, Bath = 8,
    Medicine = 9, Toggle = 10, Coin = 11, Point = 12, Miss = 13, Jump = 14, Tick = 15, Correct = 16, Win = 17,
    Lose = 18, Celebrate = 19, Alert = 20, Death = 21, Buy = 22, Buzz = 23, Crack = 24, Knock = 25, Babble = 26,
    Squeak = 27, Giggle = 28, Yawn = 29, Snore = 30, Purr = 31, Munch = 32, Retch = 33, Cough = 34, Sneeze = 35,
    Grumble = 36, Whine = 37, Bump = 38, Splash = 39, Meow = 40, Woof = 41, Tweet = 42, ChestAppears = 43,
    ChestRattle = 44, ChestOpen = 45, ChestEmpty = 46, Pickup = 47, Gulp = 48, Cry = 49, Thunder = 50,
    Raindrop = 51, Flush = 52, DoorBell = 53, Engine = 54, Shower = 55, Bubble = 56, Slosh = 57, Sprinkle = 58,
    Sizzle = 59, BikeBell = 60, Tap = 61, Bleep = 62, Brush = 63, PianoNote = 64, Flourish = 65, Kiss = 66,
    Clank = 67, Thump = 68, Cluck = 69, Crow = 70, Moo = 71, Oink = 72, Bleat = 73, Snuffle = 74, Yip = 75,
    Chitter = 76, FootThump = 77, DoorCreak = 78, FridgeOpen = 79, WindowBlind = 80, TvOn = 81, TvOff = 82,
    LightSwitch = 83, Boing = 84, WoodKnock = 85, PageFlip = 86, GlassTing = 87, Chime = 88, SleighBells = 89,
    Rustle = 90, Rubble = 91, TickTock = 92, Whoosh = 93, Crackle = 94, Hiss = 95, PanClink = 96, Saw = 97,
    LoomClack = 98, Drip = 99, Creak = 100, PaperRustle = 101, Scrunch = 102, Clink = 103, Toot = 104,
    LiftDing = 105, LiftDoor = 106, LiftHum = 107, Cricket = 108, Neigh = 109
};
constexpr int kSfxCount = 110;
constexpr int kLastJingle = 23;
constexpr int kMaxEffectVoices = 15;
constexpr int kMaxRecipeNotes = 18;

// One voice of an effect's recipe, at pitch 1 without delay.
struct VoiceDef {
    Wave wave = Wave::Square;
    double volume = 0;
    double slide = 0;
    double vibrato = 0;
    int noteCount = 0;
    Note notes[kMaxRecipeNotes]{};
};
struct EffectDef {
    Sfx id = Sfx::Click;
    int voiceCount = 0;
    VoiceDef voices[3]{};
};
// The effect's recipe, or null for a number outside 0..109.
const EffectDef* effectDef(Sfx effect);

// The background tune: melody rows in seconds, bass rows in beats.
struct BassRow {
    double root = 0;
    double fifth = 0;
    int beats = 0;
};
constexpr double kBeat = 60.0 / 112.0;
std::span<const Note> melodyTable();
std::span<const BassRow> bassTable();

// Building voices (main thread; nothing here touches a mixer).
Voice makeVoice(Wave wave, std::vector<Note> notes, double volume, double slide, double vibrato, double pitch,
                double delay);
std::vector<Voice> effectVoices(Sfx effect, double pitch, double delay);
std::vector<Voice> musicVoices();
std::vector<Voice> trumpetVoices(const std::vector<Note>& melody, double delay);

// The mixer. add() drops the oldest effect voice when kMaxEffectVoices play.
void add(Mixer& mixer, Voice voice);
// Adds voices that start `at` seconds into the mixer's own clock, to the
// sample, however late the call; at once when that moment has been mixed.
void addAt(Mixer& mixer, std::vector<Voice> voices, double at);
void mix(Mixer& mixer, float* out, int samples);
void setVolume(Mixer& mixer, int volume);
void setMusic(Mixer& mixer, bool on);
void setMusicLevel(Mixer& mixer, double level);

// The program's sound, on the main thread. Without an audio device every
// call is accepted and silent.
void init(bool muted);
// Closes the device and drops whatever was still sounding.
void shutdown();
void setVolume(int volume);
void setMusic(bool on);
void setMusicLevel(double level);
void play(Sfx effect, double pitch = 1.0, double delay = 0.0);
// Seconds of sound the device has taken since it opened; -1 without one.
double soundTime();
// Plays the effect `at` seconds into soundTime()'s clock.
void playAt(Sfx effect, double at);
void trumpet(const std::vector<Note>& melody, double delay = 0.0);
double voicePitch(int stage);
std::vector<std::string> describe();
// The device callback (audio thread): mixes into len / 4 float samples.
// userdata is the Mixer to use; null means the program's own.
void callback(void* userdata, uint8_t* stream, int len);

}  // namespace sound
