// The synthesiser: effect recipes and the background tune, the voice mixer
// that the audio thread runs, and the SDL audio device around it.
#include "sound/sound.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "platform/log.h"
#include "platform/thread.h"

namespace sound {

namespace {

// ---- Effect recipes ------------------------------------------------------

constexpr VoiceDef voice(Wave wave, double volume, double slide, double vibrato, std::initializer_list<Note> notes) {
    // This is constexpr, so every recipe row is built while the program is built. Notes are copied
    // in order into the fixed array, with noteCount counting them.
    VoiceDef v;
    v.wave = wave;
    v.volume = volume;
    v.slide = slide;
    v.vibrato = vibrato;
    for (const Note& n : notes) v.notes[v.noteCount++] = n;
    return v;
}
// Wave letters as the recipes are written: Q square, P pulse, T triangle, N noise.
constexpr VoiceDef Q(double vol, double slide, double vib, std::initializer_list<Note> n) {
    return voice(Wave::Square, vol, slide, vib, n);
}
constexpr VoiceDef P(double vol, double slide, double vib, std::initializer_list<Note> n) {
    return voice(Wave::Pulse, vol, slide, vib, n);
}
constexpr VoiceDef T(double vol, double slide, double vib, std::initializer_list<Note> n) {
    return voice(Wave::Triangle, vol, slide, vib, n);
}
constexpr VoiceDef N(double vol, double slide, double vib, std::initializer_list<Note> n) {
    return voice(Wave::Noise, vol, slide, vib, n);
}
// Voices are copied in the order written; that is the order in which play() later adds them to the
// mixer.
constexpr EffectDef fx(Sfx id, std::initializer_list<VoiceDef> voices) {
    EffectDef e;
    e.id = id;
    for (const VoiceDef& v : voices) e.voices[e.voiceCount++] = v;
    return e;
}

// Each row: the voices in the order they are added, each with volume, slide
// (Hz/s), vibrato depth (Hz) and notes {Hz, s}; a frequency of 0 is a rest.
constexpr EffectDef kEffects[] = {
    fx(Sfx::Click, {P(0.12, 0, 0, {{1046.5, 0.03}})}),
    fx(Sfx::Back, {P(0.12, 0, 0, {{783.99, 0.03}, {523.25, 0.04}})}),
    fx(Sfx::Goal, {Q(0.16, 0, 0, {{392, 0.06}, {0, 0.04}, {392, 0.06}, {0, 0.04}, {523.25, 0.08}})}),
    fx(Sfx::Denied, {Q(0.16, 0, 0, {{329.63, 0.08}, {261.63, 0.16}})}),
    fx(Sfx::Success, {P(0.15, 0, 0, {{523.25, 0.07}, {659.25, 0.07}, {783.99, 0.07}, {1046.5, 0.14}})}),
    fx(Sfx::BadNews, {T(0.3, 0, 0, {{659.25, 0.16}, {587.33, 0.16}, {466.16, 0.32}})}),
    fx(Sfx::Hello, {T(0.3, 0, 0, {{659.25, 0.08}, {783.99, 0.08}, {659.25, 0.08}, {880, 0.2}})}),
    fx(Sfx::Sweep, {N(0.08, 0, 0, {{3000, 0.08}, {0, 0.03}, {3000, 0.08}, {0, 0.03}, {5000, 0.12}})}),
    fx(Sfx::Bath, {T(0.25, 40, 0, {{523.25, 0.05}, {783.99, 0.05}, {659.25, 0.05}, {1046.5, 0.05}, {783.99, 0.05},
                                   {659.25, 0.1}})}),
    fx(Sfx::Medicine, {P(0.13, 0, 0, {{440, 0.08}, {0, 0.03}, {659.25, 0.08}, {0, 0.03}, {880, 0.12}})}),
    fx(Sfx::Toggle, {P(0.1, 0, 0, {{880, 0.02}, {0, 0.02}, {659.25, 0.03}})}),
    fx(Sfx::Coin, {P(0.1, 0, 0, {{987.76, 0.05}, {1318.5, 0.12}})}),
    fx(Sfx::Point, {P(0.12, 0, 0, {{659.25, 0.04}, {880, 0.06}})}),
    fx(Sfx::Miss, {N(0.12, 0, 0, {{800, 0.12}}),
                   Q(0.12, 0, 0, {{392, 0.06}, {293.66, 0.1}})}),
    fx(Sfx::Jump, {P(0.1, 1600, 0, {{523.25, 0.12}})}),
    fx(Sfx::Tick, {T(0.2, 0, 0, {{783.99, 0.04}})}),
    fx(Sfx::Correct, {P(0.12, 0, 0, {{783.99, 0.06}, {1046.5, 0.1}})}),
    fx(Sfx::Win, {P(0.14, 0, 0, {{523.25, 0.1}, {659.25, 0.1}, {783.99, 0.1}, {1046.5, 0.1}, {0, 0.05}, {880, 0.1},
                                 {1046.5, 0.3}}),
                  T(0.25, 0, 0, {{261.63, 0.2}, {392, 0.2}, {523.25, 0.2}, {349.23, 0.15}, {523.25, 0.3}})}),
    fx(Sfx::Lose, {Q(0.14, 0, 0, {{392, 0.15}, {349.23, 0.15}, {329.63, 0.15}, {311.125, 0.4}})}),
    fx(Sfx::Celebrate, {P(0.14, 0, 0, {{392, 0.08}, {523.25, 0.08}, {659.25, 0.08}, {783.99, 0.16}, {659.25, 0.08},
                                       {783.99, 0.3}}),
                        T(0.25, 0, 0, {{261.63, 0.24}, {392, 0.24}, {261.63, 0.3}})}),
    fx(Sfx::Alert, {P(0.1, 0, 0, {{880, 0.06}, {0, 0.06}, {880, 0.06}})}),
    fx(Sfx::Death, {T(0.3, 0, 0, {{440, 0.4}, {392, 0.4}, {349.23, 0.4}, {329.63, 0.4}, {293.66, 0.5}, {0, 0.1},
                                  {261.63, 1}}),
                    P(0.06, 0, 0, {{0, 1.6}, {220, 1.2}})}),
    fx(Sfx::Buy, {P(0.12, 0, 0, {{659.25, 0.05}, {783.99, 0.05}, {1046.5, 0.1}})}),
    fx(Sfx::Buzz, {Q(0.13, 0, 0, {{293.66, 0.1}, {0, 0.03}, {293.66, 0.14}})}),
    fx(Sfx::Crack, {N(0.16, 0, 0, {{6000, 0.012}, {0, 0.03}, {4500, 0.018}, {0, 0.02}, {7000, 0.01}}),
                    P(0.06, 0, 0, {{1800, 0.015}})}),
    fx(Sfx::Knock, {T(0.18, 0, 0, {{261.625, 0.04}, {0, 0.05}, {293.665, 0.04}})}),
    fx(Sfx::Babble, {P(0.08, 2500, 0, {{1400, 0.06}, {0, 0.03}, {1700, 0.07}})}),
    fx(Sfx::Squeak, {P(0.08, 9000, 0, {{1500, 0.09}})}),
    fx(Sfx::Giggle, {P(0.07, 1500, 0, {{1300, 0.04}, {0, 0.03}, {1450, 0.04}, {0, 0.03}, {1600, 0.04}, {0, 0.03},
                                       {1800, 0.06}})}),
    fx(Sfx::Yawn, {T(0.22, -900, 0, {{700, 0.45}})}),
    fx(Sfx::Snore, {N(0.035, 200, 0, {{300, 0.35}})}),
    fx(Sfx::Purr, {T(0.32, 0, 18, {{110, 0.5}})}),
    fx(Sfx::Munch, {N(0.1, 0, 0, {{1200, 0.04}, {0, 0.12}, {1000, 0.04}, {0, 0.12}, {1300, 0.04}})}),
    fx(Sfx::Retch, {Q(0.1, -150, 0, {{140, 0.18}})}),
    fx(Sfx::Cough, {N(0.12, 0, 0, {{900, 0.07}, {0, 0.08}, {800, 0.09}})}),
    fx(Sfx::Sneeze, {P(0.06, 1200, 0, {{900, 0.2}}),
                     N(0.14, 0, 0, {{0, 0.22}, {3000, 0.12}})}),
    fx(Sfx::Grumble, {Q(0.08, 0, 6, {{180, 0.12}, {160, 0.14}, {150, 0.16}})}),
    fx(Sfx::Whine, {T(0.18, -500, 8, {{900, 0.3}, {0, 0.1}, {800, 0.35}})}),
    fx(Sfx::Bump, {T(0.3, -3200, 0, {{500, 0.1}})}),
    fx(Sfx::Splash, {N(0.08, -6000, 0, {{2500, 0.25}})}),
    fx(Sfx::Meow, {P(0.07, -500, 10, {{620, 0.12}, {780, 0.18}})}),
    fx(Sfx::Woof, {Q(0.09, -900, 0, {{260, 0.07}, {0, 0.08}, {240, 0.09}})}),
    fx(Sfx::Tweet, {P(0.05, 4000, 0, {{2400, 0.05}, {0, 0.03}, {2800, 0.05}, {0, 0.03}, {3000, 0.07}})}),
    fx(Sfx::ChestAppears, {P(0.07, 0, 0, {{1318.5, 0.05}, {1567.98, 0.05}, {2093, 0.05}, {0, 0.03},
                                          {1567.98, 0.04}, {2093, 0.12}})}),
    fx(Sfx::ChestRattle, {N(0.12, 0, 0, {{400, 0.05}, {0, 0.05}, {450, 0.05}, {0, 0.05}, {380, 0.06}})}),
    fx(Sfx::ChestOpen, {Q(0.08, 400, 0, {{180, 0.12}}),
                        P(0.12, 0, 0, {{0, 0.12}, {523.25, 0.08}, {659.25, 0.08}, {783.99, 0.08}, {1046.5, 0.08},
                                       {1318.5, 0.1}, {1567.98, 0.3}}),
                        T(0.25, 0, 0, {{0, 0.12}, {261.63, 0.3}, {392, 0.4}})}),
    fx(Sfx::ChestEmpty, {N(0.18, -800, 0, {{1800, 0.08}, {900, 0.12}, {500, 0.25}}),
                         Q(0.1, 0, 0, {{0, 0.5}, {329.63, 0.16}, {293.66, 0.16}, {261.63, 0.4}})}),
    fx(Sfx::Pickup, {P(0.1, 2000, 0, {{783.99, 0.04}, {1046.5, 0.08}})}),
    fx(Sfx::Gulp, {T(0.26, 1400, 0, {{240, 0.07}, {0, 0.08}, {220, 0.07}, {0, 0.08}, {250, 0.09}})}),
    fx(Sfx::Cry, {P(0.08, -380, 11, {{620, 0.32}, {0, 0.1}, {700, 0.5}}),
                  N(0.015, -800, 0, {{3000, 0.32}, {0, 0.1}, {3200, 0.5}})}),
    fx(Sfx::Thunder, {N(0.22, -40, 0, {{140, 0.25}, {90, 0.6}, {60, 0.9}})}),
    fx(Sfx::Raindrop, {N(0.025, 0, 0, {{5200, 0.02}})}),
    fx(Sfx::Flush, {N(0.08, -1500, 0, {{1800, 0.5}, {900, 0.5}}),
                    T(0.12, -600, 0, {{300, 0.15}, {220, 0.2}})}),
    fx(Sfx::DoorBell, {T(0.22, 0, 0, {{1318.5, 0.32}, {1046.5, 0.55}})}),
    fx(Sfx::Engine, {N(0.05, -60, 0, {{180, 0.9}}),
                     P(0.03, 30, 0, {{70, 0.9}})}),
    fx(Sfx::Shower, {N(0.05, 0, 0, {{7000, 0.42}}),
                     N(0.035, 0, 0, {{1400, 0.06}, {0, 0.05}, {1600, 0.05}, {0, 0.07}, {1300, 0.06}})}),
    fx(Sfx::Bubble, {T(0.22, 5200, 0, {{420, 0.07}})}),
    fx(Sfx::Slosh, {N(0.06, -1400, 0, {{3800, 0.9}}),
                    T(0.04, 60, 0, {{180, 0.9}})}),
    fx(Sfx::Sprinkle, {N(0.07, -900, 0, {{2600, 0.12}, {0, 0.03}, {2400, 0.14}, {0, 0.03}, {2700, 0.16}})}),
    fx(Sfx::Sizzle, {N(0.05, 0, 0, {{9000, 0.05}, {6000, 0.04}, {9500, 0.06}, {7000, 0.05}, {8800, 0.07},
                                    {6500, 0.05}})}),
    fx(Sfx::BikeBell, {P(0.07, 0, 18, {{2100, 0.05}, {0, 0.04}, {2100, 0.18}}),
                       T(0.08, 0, 0, {{4200, 0.05}, {0, 0.04}, {4200, 0.2}})}),
    fx(Sfx::Tap, {N(0.06, 0, 0, {{600, 0.025}})}),
    fx(Sfx::Bleep, {Q(0.06, 0, 0, {{880, 0.05}})}),
    fx(Sfx::Brush, {N(0.05, 2500, 0, {{1800, 0.12}})}),
    fx(Sfx::PianoNote, {T(0.24, -12, 0, {{523.25, 0.28}}),
                        P(0.05, 0, 0, {{523.25, 0.06}})}),
    fx(Sfx::Flourish, {N(0.04, 0, 0, {{8000, 0.12}}),
                       P(0.06, 0, 0, {{0, 0.12}, {783.99, 0.06}, {659.25, 0.06}, {880, 0.12}})}),
    fx(Sfx::Kiss, {P(0.08, 3000, 0, {{1500, 0.04}, {0, 0.02}, {2200, 0.06}})}),
    fx(Sfx::Clank, {P(0.05, -2000, 0, {{1320, 0.03}, {980, 0.05}}),
                    N(0.03, 0, 0, {{4000, 0.03}})}),
    fx(Sfx::Thump, {T(0.22, -400, 0, {{110, 0.09}}),
                    N(0.06, 0, 0, {{500, 0.04}})}),
    fx(Sfx::Cluck, {P(0.07, 3000, 0, {{820, 0.035}, {0, 0.05}, {760, 0.03}, {0, 0.045}, {900, 0.07}}),
                    N(0.025, 0, 0, {{2500, 0.02}, {0, 0.065}, {2300, 0.02}, {0, 0.055}, {2600, 0.03}})}),
    fx(Sfx::Crow, {P(0.07, 900, 8, {{600, 0.1}, {0, 0.03}, {720, 0.08}, {0, 0.03}, {760, 0.08}}),
                   P(0.07, -620, 16, {{0, 0.33}, {1080, 0.42}}),
                   N(0.012, 0, 0, {{0, 0.33}, {4000, 0.3}})}),
    fx(Sfx::Moo, {Q(0.06, 190, 2, {{112, 0.2}}),
                  Q(0.06, -42, 3, {{0, 0.2}, {150, 0.62}}),
                  T(0.2, -10, 0, {{0, 0.1}, {75, 0.7}})}),
    fx(Sfx::Oink, {Q(0.07, -520, 9, {{215, 0.07}, {0, 0.05}, {190, 0.11}}),
                   N(0.055, 0, 0, {{700, 0.07}, {0, 0.05}, {600, 0.11}})}),
    fx(Sfx::Bleat, {P(0.065, -130, 42, {{540, 0.5}}),
                    N(0.01, 0, 0, {{2200, 0.5}})}),
    fx(Sfx::Snuffle, {N(0.07, 0, 0, {{1500, 0.04}, {0, 0.05}, {1750, 0.04}, {0, 0.05}, {1400, 0.05}, {0, 0.04},
                                     {1850, 0.04}})}),
    fx(Sfx::Yip, {P(0.07, 2800, 0, {{700, 0.07}, {0, 0.06}, {780, 0.09}})}),
    fx(Sfx::Chitter, {P(0.065, 3000, 0, {{2200, 0.025}, {0, 0.025}, {2500, 0.025}, {0, 0.025}, {2100, 0.025},
                                         {0, 0.025}, {2600, 0.03}})}),
    fx(Sfx::FootThump, {T(0.24, -500, 0, {{125, 0.05}, {0, 0.08}, {112, 0.06}}),
                        N(0.05, 0, 0, {{420, 0.02}, {0, 0.11}, {380, 0.02}})}),
    fx(Sfx::DoorCreak, {Q(0.075, 560, 7, {{170, 0.24}}),
                        N(0.08, 0, 0, {{0, 0.24}, {2600, 0.012}})}),
    fx(Sfx::FridgeOpen, {T(0.24, 900, 0, {{90, 0.05}}),
                         P(0.035, 0, 0, {{0, 0.07}, {1900, 0.02}, {0, 0.03}, {2300, 0.025}}),
                         T(0.06, 0, 0, {{0, 0.05}, {100, 0.3}})}),
    fx(Sfx::WindowBlind, {N(0.07, 0, 0, {{1700, 0.012}, {0, 0.022}, {1960, 0.012}, {0, 0.022}, {2220, 0.012},
                                         {0, 0.022}, {1700, 0.012}, {0, 0.022}, {1960, 0.012}, {0, 0.022},
                                         {2220, 0.012}, {0, 0.022}, {1700, 0.012}, {0, 0.022}, {1960, 0.012},
                                         {0, 0.022}, {2220, 0.012}, {0, 0.022}}),
                          T(0.14, -600, 0, {{0, 0.3}, {160, 0.04}})}),
    fx(Sfx::TvOn, {N(0.04, 0, 0, {{9000, 0.05}}),
                   P(0.05, 9500, 0, {{240, 0.11}})}),
    fx(Sfx::TvOff, {P(0.075, -15000, 0, {{1700, 0.1}}),
                    N(0.04, 0, 0, {{0, 0.1}, {5000, 0.02}})}),
    fx(Sfx::LightSwitch, {N(0.13, 0, 0, {{3200, 0.008}, {0, 0.045}, {2300, 0.011}}),
                          T(0.1, 0, 0, {{0, 0.053}, {330, 0.02}})}),
    fx(Sfx::Boing, {T(0.24, 330, 28, {{170, 0.3}})}),
    fx(Sfx::WoodKnock, {T(0.3, -1500, 0, {{240, 0.03}, {0, 0.07}, {212, 0.035}}),
                        N(0.08, 0, 0, {{900, 0.012}, {0, 0.088}, {800, 0.012}})}),
    fx(Sfx::PageFlip, {N(0.06, 9000, 0, {{4800, 0.05}, {0, 0.02}, {6500, 0.07}})}),
    fx(Sfx::GlassTing, {T(0.13, -14, 0, {{2093, 0.26}}),
                        P(0.03, 0, 0, {{4186, 0.025}})}),
    fx(Sfx::Chime, {T(0.1, 0, 0, {{2637, 0.07}, {3136, 0.07}, {3951, 0.24}}),
                    P(0.02, 0, 0, {{5274, 0.02}, {0, 0.12}, {7902, 0.02}})}),
    fx(Sfx::SleighBells, {N(0.04, 0, 0, {{9500, 0.02}, {0, 0.05}, {9000, 0.02}, {0, 0.05}, {9800, 0.03}}),
                          P(0.03, 0, 0, {{3500, 0.02}, {0, 0.05}, {3700, 0.02}, {0, 0.05}, {3500, 0.04}})}),
    fx(Sfx::Rustle, {N(0.065, 0, 0, {{4200, 0.05}, {0, 0.03}, {5200, 0.07}, {0, 0.02}, {3800, 0.06}})}),
    fx(Sfx::Rubble, {N(0.09, -800, 0, {{700, 0.06}, {500, 0.1}})}),
    fx(Sfx::TickTock, {P(0.09, 0, 0, {{2400, 0.012}, {0, 0.26}, {1900, 0.012}}),
                       N(0.05, 0, 0, {{5000, 0.006}, {0, 0.266}, {4000, 0.006}})}),
    fx(Sfx::Whoosh, {N(0.075, 5200, 0, {{700, 0.32}})}),
    fx(Sfx::Crackle, {N(0.13, 0, 0, {{5000, 0.01}, {0, 0.05}, {7000, 0.008}, {0, 0.09}, {4000, 0.012}, {0, 0.04},
                                     {6000, 0.01}, {0, 0.07}, {5500, 0.01}}),
                      N(0.03, 0, 0, {{280, 0.34}})}),
    fx(Sfx::Hiss, {N(0.022, 0, 0, {{9500, 0.3}}),
                   T(0.08, -300, 0, {{0, 0.3}, {1800, 0.08}})}),
    fx(Sfx::PanClink, {P(0.055, -600, 0, {{1700, 0.03}, {1250, 0.09}}),
                       N(0.04, 0, 0, {{3600, 0.02}})}),
    fx(Sfx::Saw, {N(0.07, 1500, 0, {{1100, 0.09}, {0, 0.03}, {900, 0.09}, {0, 0.03}, {1100, 0.09}})}),
    fx(Sfx::LoomClack, {T(0.26, -900, 0, {{320, 0.025}, {0, 0.07}, {400, 0.025}, {0, 0.07}, {320, 0.025}}),
                        N(0.07, 0, 0, {{1400, 0.01}, {0, 0.085}, {1600, 0.01}, {0, 0.085}, {1400, 0.01}})}),
    fx(Sfx::Drip, {T(0.2, 6000, 0, {{900, 0.05}}),
                   T(0.16, 6500, 0, {{0, 0.17}, {1150, 0.05}})}),
    fx(Sfx::Creak, {Q(0.06, 320, 5, {{300, 0.15}, {0, 0.1}, {262, 0.16}})}),
    fx(Sfx::PaperRustle, {N(0.08, 0, 0, {{3000, 0.03}, {0, 0.02}, {6000, 0.05}, {0, 0.02}, {4000, 0.04}})}),
    fx(Sfx::Scrunch, {N(0.075, -500, 0, {{1500, 0.08}, {0, 0.04}, {1200, 0.1}})}),
    fx(Sfx::Clink, {T(0.16, -200, 0, {{1320, 0.035}, {0, 0.03}, {990, 0.07}}),
                    N(0.05, 0, 0, {{2800, 0.01}})}),
    fx(Sfx::Toot, {Q(0.11, -40, 26, {{105, 0.09}, {92, 0.16}, {80, 0.12}}),
                   N(0.045, -120, 0, {{240, 0.3}})}),
    fx(Sfx::LiftDing, {T(0.18, 0, 0, {{1175, 0.28}, {932, 0.6}}),
                       T(0.03, 0, 0, {{2350, 0.12}})}),
    fx(Sfx::LiftDoor, {N(0.035, -900, 0, {{1400, 0.35}}),
                       T(0.05, 0, 0, {{180, 0.05}})}),
    fx(Sfx::LiftHum, {T(0.07, 6, 0, {{82, 0.9}}),
                      N(0.012, 0, 0, {{300, 0.9}})}),
    fx(Sfx::Cricket, {P(0.022, 0, 0, {{4300, 0.028}, {0, 0.03}, {4300, 0.028}, {0, 0.03}, {4300, 0.028}, {0, 0.03},
                                      {4300, 0.028}})}),
    fx(Sfx::Neigh, {P(0.06, -260, 30, {{980, 0.1}, {820, 0.16}, {560, 0.22}}),
                    N(0.014, 0, 0, {{2600, 0.3}})}),
};
// There is one row per Sfx value. Together with the order check below, this lets effectDef index
// the table directly by id.
static_assert(std::size(kEffects) == kSfxCount);

constexpr bool rowsInIdOrder() {
    // Row i must carry id i. Otherwise effectDef would hand out another effect's recipe.
    for (int i = 0; i < kSfxCount; ++i)
        if (static_cast<int>(kEffects[i].id) != i) return false;
    return true;
}
static_assert(rowsInIdOrder());

// ---- The background tune -------------------------------------------------

constexpr double C5 = 523.25, D5 = 587.33, E5 = 659.25, F5 = 698.46, G5 = 783.99, A5 = 880, B5 = 987.77,
                 C6 = 1046.5, D6 = 1174.66;
constexpr double F2 = 87.31, G2 = 98, A2 = 110, C3 = 130.81, D3 = 146.83, E3 = 164.81, G3 = 196, A3 = 220;

// Converts beats to seconds through kBeat. For example, n(G5, 2) lasts 2 * kBeat seconds.
constexpr Note n(double freq, double beats) { return {freq, beats * kBeat}; }

constexpr Note kMelody[] = {
    n(E5, 0.5), n(G5, 0.5), n(C6, 1), n(G5, 0.5), n(E5, 0.5), n(G5, 1),  // bar 1
    n(A5, 0.5), n(G5, 0.5), n(E5, 0.5), n(C5, 0.5), n(D5, 1), n(E5, 1),  // bar 2
    n(F5, 0.5), n(A5, 0.5), n(C6, 0.5), n(A5, 0.5), n(G5, 1.5), n(F5, 0.5),  // bar 3
    n(E5, 1), n(D5, 0.5), n(E5, 0.5), n(G5, 2),  // bar 4
    n(E5, 0.5), n(G5, 0.5), n(C6, 1), n(D6, 0.5), n(C6, 0.5), n(G5, 1),  // bar 5
    n(A5, 0.5), n(C6, 0.5), n(B5, 0.5), n(A5, 0.5), n(G5, 1), n(E5, 1),  // bar 6
    n(F5, 0.5), n(E5, 0.5), n(D5, 1), n(G5, 0.5), n(F5, 0.5), n(D5, 1),  // bar 7
    n(C5, 1), n(E5, 0.5), n(G5, 0.5), n(C6, 2),  // bar 8
    n(A5, 1.5), n(G5, 0.5), n(F5, 1), n(A5, 1),  // bar 9
    n(G5, 1.5), n(E5, 0.5), n(C5, 1), n(E5, 1),  // bar 10
    n(F5, 0.5), n(E5, 0.5), n(D5, 0.5), n(F5, 0.5), n(A5, 1), n(D6, 1),  // bar 11
    n(B5, 0.5), n(A5, 0.5), n(G5, 0.5), n(F5, 0.5), n(E5, 1), n(D5, 1),  // bar 12
    n(A5, 0.5), n(B5, 0.5), n(C6, 1), n(A5, 0.5), n(F5, 0.5), n(C6, 1),  // bar 13
    n(G5, 0.5), n(A5, 0.5), n(G5, 0.5), n(E5, 0.5), n(C5, 2),  // bar 14
    n(D5, 0.5), n(F5, 0.5), n(A5, 1), n(B5, 0.5), n(D6, 0.5), n(G5, 1),  // bar 15
    n(C6, 2), n(G5, 1), n(0, 1),  // bar 16: the rest marks the loop point
};
// 84 notes in 16 bars of 4 beats each. The melody lasts 64 beats, the same as the bass and the
// hi-hat, so the three looping voices stay in step.
static_assert(std::size(kMelody) == 84);

constexpr BassRow kBass[] = {
    {C3, G3, 4}, {A2, E3, 4}, {F2, C3, 4}, {G2, D3, 4}, {C3, G3, 4}, {A2, E3, 4}, {F2, C3, 2}, {G2, D3, 2},
    {C3, G3, 4}, {F2, C3, 4}, {C3, G3, 4}, {D3, A3, 4}, {G2, D3, 4}, {F2, C3, 4}, {C3, G3, 4}, {D3, A3, 2},
    {G2, D3, 2}, {C3, G3, 4},
};
// The rows' beats add up to 28 + 30 + 6 = 64, matching the melody.
static_assert(std::size(kBass) == 18);

// The hi-hat's length in beats: 16 bars of 4.
constexpr int kTuneBeats = 64;

// ---- Voice building ------------------------------------------------------

std::vector<Note> recipeNotes(const VoiceDef& def) { return {def.notes, def.notes + def.noteCount}; }

std::vector<Note> melodyNotes() {
    // Played detached: each note sounds for 82 % of its length.
    std::vector<Note> out;
    for (const Note& row : kMelody) {
        // The loop-point rest is kept whole; it is not split like a sounding note.
        if (row.freq <= 0) {
            out.push_back(row);
            continue;
        }
        // Tone plus gap keep the note's full length, so the melody's total time is unchanged. For
        // example, a half-beat note becomes 0.41 beat of tone and 0.09 beat of silence.
        out.push_back({row.freq, 0.82 * row.dur});
        out.push_back({0, 0.18 * row.dur});
    }
    return out;
}

std::vector<Note> bassNotes() {
    std::vector<Note> out;
    for (const BassRow& row : kBass)
        for (int beat = 0; beat < row.beats; ++beat) {
            // Even beats of a row play its root and odd beats its fifth. So {C3, G3, 4} gives C3,
            // G3, C3, G3. Each 0.55 + 0.45 pair fills exactly one beat.
            out.push_back({beat % 2 == 0 ? row.root : row.fifth, 0.55 * kBeat});
            out.push_back({0, 0.45 * kBeat});
        }
    return out;
}

std::vector<Note> hiHatNotes() {
    // One tick on the off-beat of every beat.
    std::vector<Note> out;
    for (int beat = 0; beat < kTuneBeats; ++beat) {
        // Half a beat of silence, a 0.02 s noise tick, then the rest of the beat. The three parts
        // sum to exactly one kBeat, so 64 repeats last 64 beats.
        out.push_back({0, 0.5 * kBeat});
        out.push_back({7000, 0.02});
        out.push_back({0, 0.5 * kBeat - 0.02});
    }
    return out;
}

Voice musicVoice(Wave wave, std::vector<Note> notes, double volume) {
    Voice v;
    v.wave = wave;
    v.notes = std::move(notes);
    v.volume = volume;
    // Looping keeps the voice in the mixer for good. The music flag exempts it from the effect cap
    // and scales it by the music level.
    v.loop = true;
    v.music = true;
    return v;
}

std::vector<Note> articulated(const std::vector<Note>& melody) {
    // Each sounding note gives up a little of its end so repeated notes stay apart.
    std::vector<Note> out;
    for (const Note& p : melody) {
        if (p.freq <= 0) {
            out.push_back(p);
            continue;
        }
        // The gap is 20 % of the note, at most 0.04 s. A 0.1 s note gives 0.08 s + 0.02 s, and a
        // 0.5 s note gives 0.46 s + 0.04 s. The total length never changes.
        const double gap = std::min(0.2 * p.dur, 0.04);
        out.push_back({p.freq, p.dur - gap});
        out.push_back({0, gap});
    }
    return out;
}

// ---- Mixing --------------------------------------------------------------

struct Levels {
    double rate;
    double volume;
    double musicGain;
};

Levels readLevels(const Mixer& m) {
    // With music switched off the gain is 0, but music voices are still rendered. They keep
    // advancing silently and stay on the beat when music comes back.
    const double music = m.musicOn.load() ? m.musicLevel.load() : 0.0;
    return {m.rate, m.volume.load(), music};
}

void dropOldestEffectIfFull(Mixer& m) {
    // Callers hold mixer.mu. Only effects are counted, so music never takes an effect slot.
    const auto effects = std::count_if(m.voices.begin(), m.voices.end(), [](const Voice& v) { return !v.music; });
    if (effects < kMaxEffectVoices) return;
    // Voices are only ever appended at the back, so the first effect in the vector is the oldest
    // one still sounding.
    auto oldest = std::find_if(m.voices.begin(), m.voices.end(), [](const Voice& v) { return !v.music; });
    m.voices.erase(oldest);
}

// Moves the voice to a note it can play; false once a non-looping voice has
// played its last note.
bool reachNote(Voice& v) {
    if (v.noteIndex < v.notes.size()) return true;
    // An empty note list ends the voice even when it loops, so no note is ever read from an empty
    // vector.
    if (!v.loop || v.notes.empty()) {
        v.done = true;
        return false;
    }
    // A looping voice starts over; noteTime keeps its carried fraction so the loop stays on time.
    v.noteIndex = 0;
    return true;
}

// The vibrato's sine, stepped one sample at a time by rotation instead of a
// sin() call per sample (the mixer's most expensive step otherwise).
struct Vibrato {
    double s, c, stepS, stepC;
    // s and c hold sin and cos of w·t. stepS and stepC hold the rotation for one sample. When off,
    // the rotation is the identity and next() yields 0.
    Vibrato(bool on, double t, double dt) : s(0), c(1), stepS(0), stepC(1) {
        if (!on) return;
        constexpr double w = 6.28318 * 22;  // a fixed 22 Hz rate
        s = std::sin(w * t);
        c = std::cos(w * t);
        stepS = std::sin(w * dt);
        stepC = std::cos(w * dt);
    }
    double next() {
        const double now = s;
        // This is the angle-addition rule: sin(a+b) and cos(a+b) from sin/cos of a and b. Each
        // call advances the phase by one sample, w·dt.
        s = now * stepC + c * stepS;
        c = c * stepC - now * stepS;
        return now;
    }
};

template <Wave W>
double oscillate(Voice& v, double freq, double invRate) {
    // The phase is in cycles, in [0, 1). At 44100 Hz a 441 Hz note steps 0.01, which gives 100
    // samples per cycle.
    const double step = freq * invRate;
    double p = v.phase + step;
    // floor also brings back a phase that went negative when a downward slide drives the frequency
    // below zero.
    if (p >= 1.0 || p < 0.0) p -= std::floor(p);
    v.phase = p;
    if constexpr (W == Wave::Square) return p < 0.5 ? 1.0 : -1.0;
    // Pulse is high for the first quarter of each cycle; square is high for the first half.
    if constexpr (W == Wave::Pulse) return p < 0.25 ? 1.0 : -1.0;
    // The triangle runs from 1 at phase 0 down to -1 at 0.5 and back up to 1.
    if constexpr (W == Wave::Triangle) return 4.0 * std::fabs(p - 0.5) - 1.0;
    if constexpr (W == Wave::Noise) {
        // After a wrap the phase equals old + step - 1, which is below step. So a new xorshift
        // level is drawn once per cycle, and the frequency sets how often the noise changes.
        if (step > p) {  // the phase wrapped: a new random level
            uint32_t x = v.noiseState;
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            v.noiseState = x;
        }
        return (v.noiseState & 1u) ? 1.0 : -1.0;
    }
}

// Rises over 4 ms, falls over the note's last 20 ms.
double envelope(double t, double dur) { return std::clamp(std::min(t * 250.0, (dur - t) * 50.0), 0.0, 1.0); }

// Plays the current note from sample i until the note or the buffer ends;
// returns the next sample to fill.
//
// A note ends on the sample its time runs out in. The part of that sample
// that lies past the note's end is carried into the next note: durations are
// rarely whole samples, and rounding every note up would let the three music
// voices fall off the beat by a sample or more per note, hour after hour.
template <Wave W>
int renderNote(Voice& v, float* out, int i, int samples, const Levels& lv) {
    const Note note = v.notes[v.noteIndex];
    const double dt = 1.0 / lv.rate;
    // Three factors multiply: the voice's own volume, the master volume, and for music voices the
    // music gain. At master 0.4 and music level 0.5, the melody (0.07) plays at 0.014.
    const double gain = v.volume * lv.volume * (v.music ? lv.musicGain : 1.0);
    const bool sounding = note.freq > 0;
    const bool wobbles = sounding && v.vibrato > 0;
    // t is the time already spent in this note. It carries over between buffers through noteTime.
    double t = v.noteTime;
    Vibrato vib(wobbles, t, dt);
    for (; i < samples; ++i) {
        if (sounding) {
            // A slide adds slide·t Hz. For example, Jump starts at 523.25 Hz and reaches 523.25 +
            // 1600 × 0.12 = 715.25 Hz at its end.
            double f = note.freq + v.slide * t;
            if (wobbles) f += v.vibrato * vib.next();
            out[i] += static_cast<float>(oscillate<W>(v, f, dt) * envelope(t, note.dur) * gain);
        }
        const double next = t + dt;
        // At 44100 Hz, dt is about 22.68 µs. Suppose a note of 0.03 s reaches next = 0.030005: the
        // 0.000005 s past its end becomes the next note's starting time instead of being lost.
        if (next >= note.dur) {
            v.noteTime = next - note.dur;
            ++v.noteIndex;
            // The sample just written belongs to this note; the next note starts filling from the
            // following sample.
            return i + 1;
        }
        t = next;
    }
    // The buffer ran out mid-note; the next buffer resumes at t.
    v.noteTime = t;
    return samples;
}

void renderVoice(Voice& v, float* out, int samples, const Levels& lv) {
    for (int i = 0; i < samples;) {
        // Rests also go through renderNote, so silent stretches use up samples and time exactly
        // like tones.
        if (!reachNote(v)) return;
        switch (v.wave) {
            case Wave::Square: i = renderNote<Wave::Square>(v, out, i, samples, lv); break;
            case Wave::Pulse: i = renderNote<Wave::Pulse>(v, out, i, samples, lv); break;
            case Wave::Triangle: i = renderNote<Wave::Triangle>(v, out, i, samples, lv); break;
            case Wave::Noise: i = renderNote<Wave::Noise>(v, out, i, samples, lv); break;
            // A wave this switch does not know ends the voice, and mix then removes it.
            default: v.done = true; return;
        }
    }
}

void clip(float* out, int samples) {
    // Voices are summed without scaling, so a crowded buffer can exceed ±1; it is clamped here.
    for (int i = 0; i < samples; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

// ---- The program's device ------------------------------------------------

// Never destroyed: the audio thread may still run while statics are torn down.
Mixer& g_mixer = *new Mixer;
SDL_AudioDeviceID g_dev = 0;
SDL_AudioSpec g_spec{};
// This flag lets shutdown quit only a subsystem this module started itself.
bool g_audioStarted = false;  // this module started SDL's audio subsystem

std::string driverName(const char* none) {
    // SDL returns null while no audio driver is initialised; the given fallback text is used then.
    const char* name = SDL_GetCurrentAudioDriver();
    return name ? name : none;
}

bool startAudio() {
    // On failure, g_audioStarted stays false, so a later init tries again.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logline("WARN", std::string("sound: SDL audio init failed: ") + SDL_GetError());
        return false;
    }
    g_audioStarted = true;
    return true;
}

bool openDevice() {
    SDL_AudioSpec want{};
    // 44100 Hz mono 32-bit float in 1024-sample buffers.
    want.freq = 44100;
    want.format = AUDIO_F32LSB;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &callback;
    want.userdata = &g_mixer;
    // No format changes allowed: SDL converts, so the mixer's format is fixed.
    g_dev = SDL_OpenAudioDevice(nullptr, 0, &want, &g_spec, 0);
    if (g_dev == 0) {
        logline("WARN", std::string("sound: no audio device: ") + SDL_GetError());
        return false;
    }
    // Locked because a device is now open. Clearing the voices and the sample count restarts the
    // clock that soundTime and addAt measure from.
    std::lock_guard<std::mutex> lock(g_mixer.mu);
    g_mixer.voices.clear();
    g_mixer.mixed = 0;
    g_mixer.rate = g_spec.freq;
    return true;
}

void startMusic() {
    // The music is added before the device is unpaused, so the tune starts with the first buffer.
    for (Voice& v : musicVoices()) add(g_mixer, std::move(v));
}

}  // namespace

// ---- Tables --------------------------------------------------------------

const EffectDef* effectDef(Sfx effect) {
    const int id = static_cast<int>(effect);
    // Out-of-range ids yield null, and effectVoices then returns no voices.
    if (id < 0 || id >= kSfxCount) return nullptr;
    return &kEffects[id];
}

std::span<const Note> melodyTable() { return kMelody; }
std::span<const BassRow> bassTable() { return kBass; }

// ---- Voice building ------------------------------------------------------

Voice makeVoice(Wave wave, std::vector<Note> notes, double volume, double slide, double vibrato, double pitch,
                double delay) {
    // A non-finite pitch falls back to 1.
    if (!std::isfinite(pitch)) pitch = 1;
    // Rests stay at 0 Hz and so stay silent.
    for (Note& note : notes)
        if (note.freq > 0) note.freq *= pitch;
    // The delay becomes a leading rest. A delay that is zero, negative or non-finite adds nothing.
    if (delay > 0 && std::isfinite(delay)) notes.insert(notes.begin(), Note{0, delay});
    Voice v;
    v.wave = wave;
    v.notes = std::move(notes);
    v.volume = volume;
    // The slide is scaled with the pitch, so the glide keeps its proportion. At pitch 1.5, 523.25
    // Hz with a 1600 Hz/s slide becomes 784.875 Hz with 2400 Hz/s.
    v.slide = slide * pitch;
    v.vibrato = vibrato;
    return v;
}

std::vector<Voice> effectVoices(Sfx effect, double pitch, double delay) {
    const EffectDef* def = effectDef(effect);
    if (!def) return {};
    // Effects with ids up to kLastJingle ignore the requested pitch and play as written.
    if (static_cast<int>(effect) <= kLastJingle) pitch = 1;
    std::vector<Voice> out;
    for (int i = 0; i < def->voiceCount; ++i) {
        const VoiceDef& vd = def->voices[i];
        out.push_back(makeVoice(vd.wave, recipeNotes(vd), vd.volume, vd.slide, vd.vibrato, pitch, delay));
    }
    return out;
}

std::vector<Voice> musicVoices() {
    std::vector<Voice> out;
    // Melody, bass and hi-hat each last 64 beats and loop, so they stay aligned; the volumes set
    // their balance.
    out.push_back(musicVoice(Wave::Pulse, melodyNotes(), 0.07));
    out.push_back(musicVoice(Wave::Triangle, bassNotes(), 0.16));
    out.push_back(musicVoice(Wave::Noise, hiHatNotes(), 0.025));
    return out;
}

std::vector<Voice> trumpetVoices(const std::vector<Note>& melody, double delay) {
    // Never transposed: a trumpet tune always plays at pitch 1.
    const std::vector<Note> notes = articulated(melody);
    std::vector<Voice> out;
    // Both voices play the same notes with a 4 Hz vibrato. The square carries the tone, and the
    // quieter pulse thickens it.
    out.push_back(makeVoice(Wave::Square, notes, 0.06, 0, 4, 1, delay));
    out.push_back(makeVoice(Wave::Pulse, notes, 0.035, 0, 4, 1, delay));
    return out;
}

// ---- The mixer -----------------------------------------------------------

void add(Mixer& mixer, Voice voice) {
    // Locked against the audio thread. An effect may first evict the oldest effect, so the effect
    // count stays under kMaxEffectVoices.
    std::lock_guard<std::mutex> lock(mixer.mu);
    if (!voice.music) dropOldestEffectIfFull(mixer);
    mixer.voices.push_back(std::move(voice));
}

void addAt(Mixer& mixer, std::vector<Voice> voices, double at) {
    std::lock_guard<std::mutex> lock(mixer.mu);
    // Read under the lock, so no buffer is mixed between the reading and the adding.
    const double wait = at - static_cast<double>(mixer.mixed) / mixer.rate;
    for (Voice& v : voices) {
        if (wait > 0 && std::isfinite(wait)) v.notes.insert(v.notes.begin(), Note{0, wait});
        if (!v.music) dropOldestEffectIfFull(mixer);
        mixer.voices.push_back(std::move(v));
    }
}

void mix(Mixer& mixer, float* out, int samples) {
    // The whole buffer is mixed under the lock, and the levels are read once. A volume or music
    // change therefore takes effect at the next buffer boundary.
    std::lock_guard<std::mutex> lock(mixer.mu);
    const Levels lv = readLevels(mixer);
    std::fill(out, out + samples, 0.0f);
    for (Voice& v : mixer.voices)
        if (!v.done) renderVoice(v, out, samples, lv);
    clip(out, samples);
    // Finished voices are removed only after rendering, so the loop above never erases while
    // iterating.
    std::erase_if(mixer.voices, [](const Voice& v) { return v.done; });
    // The sample count is the clock behind soundTime and addAt.
    mixer.mixed += samples;
}

// 0 to 100 maps to 0 to 0.8, with out-of-range values clamped. For example, 50 gives 0.4.
void setVolume(Mixer& mixer, int volume) { mixer.volume = 0.8 * std::clamp(volume, 0, 100) / 100.0; }
void setMusic(Mixer& mixer, bool on) { mixer.musicOn = on; }
void setMusicLevel(Mixer& mixer, double level) {
    // A NaN would pass through clamp unchanged, so it becomes 0 first.
    if (std::isnan(level)) level = 0;
    mixer.musicLevel = std::clamp(level, 0.0, 1.0);
}

// ---- The program's sound -------------------------------------------------

void init(bool muted) {
    // A muted run leaves g_dev at 0, so play, playAt and trumpet do nothing and soundTime returns
    // -1.
    if (muted) {
        logline("INFO", "sound: muted (KATUFTLET_MUTE) - no audio device opened");
        return;
    }
    // A second call while a device is open adds neither a second device nor a second copy of the
    // music.
    if (g_dev != 0) return;
    // If an earlier call started the subsystem but failed to open a device, the subsystem is
    // reused.
    if (!g_audioStarted && !startAudio()) return;
    if (!openDevice()) return;
    startMusic();
    SDL_PauseAudioDevice(g_dev, 0);
    logline("INFO", "sound: driver " + driverName("?") + ", " + std::to_string(g_spec.freq) + " Hz");
}

void shutdown() {
    // The device is closed before the subsystem quits, so the callback has stopped before SDL's
    // audio is torn down.
    if (g_dev != 0) SDL_CloseAudioDevice(g_dev);
    g_dev = 0;
    if (g_audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_audioStarted = false;
    // Nothing left to sound when a device opens again (or a muted run mixes).
    std::lock_guard<std::mutex> hold(g_mixer.mu);
    g_mixer.voices.clear();
}

void setVolume(int volume) { setVolume(g_mixer, volume); }
void setMusic(bool on) { setMusic(g_mixer, on); }
void setMusicLevel(double level) { setMusicLevel(g_mixer, level); }

double soundTime() {
    // -1 means no device; otherwise the result is the seconds mixed so far.
    if (g_dev == 0) return -1;
    std::lock_guard<std::mutex> lock(g_mixer.mu);
    return static_cast<double>(g_mixer.mixed) / g_mixer.rate;
}

void playAt(Sfx effect, double at) {
    if (g_dev == 0) return;
    // Scheduled on the mixer clock at pitch 1, with no delay of its own.
    addAt(g_mixer, effectVoices(effect, 1.0, 0), at);
}

void play(Sfx effect, double pitch, double delay) {
    if (g_dev == 0) return;
    // Each voice goes through add, so a full mixer evicts old effects one voice at a time.
    for (Voice& v : effectVoices(effect, pitch, delay)) add(g_mixer, std::move(v));
}

void trumpet(const std::vector<Note>& melody, double delay) {
    if (g_dev == 0) return;
    for (Voice& v : trumpetVoices(melody, delay)) add(g_mixer, std::move(v));
}

double voicePitch(int stage) {
    // Stages below 0 take the first entry and stages above 6 the last. For example, stage 2 gives
    // pitch 1.3.
    static const double k[7] = {1.6, 1.5, 1.3, 1.15, 1.0, 0.88, 1.0};
    if (stage < 0) return k[0];
    if (stage > 6) return k[6];
    return k[stage];
}

std::vector<std::string> describe() {
    std::vector<std::string> lines{"Audio driver: " + driverName("none")};
    // The spec text matches the mono float format that openDevice requests.
    if (g_dev != 0) lines.push_back("Audio device: default output, " + std::to_string(g_spec.freq) + " Hz mono float");
    else lines.push_back("Audio device: not open");
    return lines;
}

void callback(void* userdata, uint8_t* stream, int len) {
    // SDL's audio thread: a crash on it is reported like one on ours.
    platform::useSignalStack();
    // A null userdata falls back to the program's own mixer.
    Mixer& mixer = userdata ? *static_cast<Mixer*>(userdata) : g_mixer;
    if (len <= 0) return;
    // len counts bytes. With 4-byte floats, 4096 bytes make 1024 samples.
    mix(mixer, reinterpret_cast<float*>(stream), len / static_cast<int>(sizeof(float)));
}

}  // namespace sound
