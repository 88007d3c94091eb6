// What every part of the room may use besides the records it is handed: the
// room's random generator, bursts and notes of particles, sounds, the music,
// the player's settings and saving.
// The room makes one for a step (Room::services()); it only points into the
// room, so passing it costs nothing and a part sees no other part through it.
#pragma once
#include <cstdint>
#include <vector>

namespace core { struct Pet; struct Settings; }
namespace sound { struct Note; }

namespace app {

struct Particles;
enum class PartKind : int;

class RoomServices {
public:
    RoomServices(uint64_t& rngState, uint64_t& rngInc, bool& rngSeeded, Particles& fx, const double& clock)
        : state_(rngState), inc_(rngInc), seeded_(rngSeeded), fx_(fx), clock_(clock) {}

    // The room's clock, seconds since it opened.
    double clock() const { return clock_; }

    // The room's PCG32, given a fresh seed on first use unless a test
    // seeded it.
    void seedRng();
    bool rngSeeded() const { return seeded_; }
    uint32_t rngNext();
    double rngUniform();            // [0, 1)
    uint32_t rngIndex(uint32_t n);  // below n

    // A burst at the room clock; notes rise at spots of the room's generator.
    void burst(PartKind kind, int count, double x, double y, double spread, double rise);
    void notes(double x, double y, int n);

    // Sounds, music and saves go through here, so a function's parameters
    // show that it sounds or saves, and tests can hear and count them; effect
    // is a sound::Sfx number. The echo is the tests' ear, one for all rooms.
    struct Echo {
        void (*sfx)(int effect, double pitch, double delay) = nullptr;
        void (*saved)(bool settings) = nullptr;
    };
    static Echo echo;
    template <class Effect>
    void sfx(Effect effect, double pitch = 1.0, double delay = 0.0) {
        playSfx(static_cast<int>(effect), pitch, delay);
    }
    void playSfx(int effect, double pitch, double delay);
    void trumpet(const std::vector<sound::Note>& melody, double delay);
    void setMusic(bool on);
    void setMusicLevel(double level);  // the music's loudness, 0..1, while the room shows
    void storeGame();
    // The player's settings: a part reads and changes them here and saves
    // them with storeSettings.
    core::Settings& settings();
    void storeSettings();

private:
    uint64_t& state_;
    uint64_t& inc_;
    bool& seeded_;
    Particles& fx_;
    const double& clock_;
};

// The pet's voice: its stage's pitch, by species; every sound the pet makes
// is played at it.
double pitch(const core::Pet& pet);

}  // namespace app
