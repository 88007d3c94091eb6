// The room's shared services: its PCG32, particle bursts, sounds, the
// settings and saves.
#include "app/room/room_services.h"

#include "app/app.h"
#include "app/room/room_particles.h"
#include "core/pet.h"
#include "platform/seeds.h"
#include "sound/sound.h"
#include "store/store.h"

namespace app {

namespace {
// The LCG multiplier of PCG32: every step sets the state to state times kPcgMul plus inc_.
constexpr uint64_t kPcgMul = 6364136223846793005ULL;
}  // namespace

// One Echo for every room: tests set its hooks, and each RoomServices calls them before the real
// sound or save.
RoomServices::Echo RoomServices::echo;

// Matches PCG32's reference seeding: from state 0, step, add the seed, then step again. The
// increment must be odd, which 2·n+1 always is (here 109).
void RoomServices::seedRng() {
    const uint64_t init = platform::freshSeed();
    inc_ = 2 * 54 + 1;
    state_ = (init + inc_) * kPcgMul + inc_;
    seeded_ = true;
}

uint32_t RoomServices::rngNext() {
    // A generator that a test has already seeded keeps its sequence; otherwise the first draw
    // seeds it.
    if (!seeded_) seedRng();
    const uint64_t old = state_;
    state_ = old * kPcgMul + inc_;
    // XSH-RR output: it works on the state before the step, and the top five bits choose the
    // rotation.
    const uint32_t xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const uint32_t rot = static_cast<uint32_t>(old >> 59u);
    // The & 31 turns a rotation of 0 into a shift by 0 instead of a shift by 32, which would be
    // undefined.
    return (xorShifted >> rot) | (xorShifted << ((32u - rot) & 31u));
}

// Scaling by 2^-32 keeps the top value, 4294967295/4294967296, below 1.
double RoomServices::rngUniform() { return rngNext() * (1.0 / 4294967296.0); }

// An n of 0 returns 0 instead of dividing by zero.
uint32_t RoomServices::rngIndex(uint32_t n) { return n == 0 ? 0 : rngNext() % n; }

void RoomServices::burst(PartKind kind, int count, double x, double y, double spread, double rise) {
    app::burst(fx_, clock_, kind, count, x, y, spread, rise);
}

void RoomServices::notes(double x, double y, int) {
    const double u1 = rngUniform();
    const double u2 = rngUniform();
    addParticle(fx_, {x + 8 * u1 - 4, y, 16 * u2 - 8, -18, 1.4, 1.4, PartKind::Note});
}

double pitch(const core::Pet& pet) {
    static constexpr double kSpecies[5] = {1.0, 0.82, 1.15, 0.92, 1.06};
    const int s = pet.look.species;
    // A species outside 0..4 keeps the stage's pitch unchanged; species 2 raises it by a factor of
    // 1.15.
    const double factor = s >= 0 && s < 5 ? kSpecies[s] : 1.0;
    return sound::voicePitch(static_cast<int>(pet.stage)) * factor;
}

void RoomServices::playSfx(int effect, double pitch, double delay) {
    if (echo.sfx) echo.sfx(effect, pitch, delay);
    sound::play(static_cast<sound::Sfx>(effect), pitch, delay);
}

void RoomServices::trumpet(const std::vector<sound::Note>& melody, double delay) { sound::trumpet(melody, delay); }

void RoomServices::setMusic(bool on) { sound::setMusic(on); }

void RoomServices::setMusicLevel(double level) { sound::setMusicLevel(level); }

void RoomServices::storeGame() {
    if (echo.saved) echo.saved(false);
    store::saveGame();
}

core::Settings& RoomServices::settings() { return store::settings(); }

void RoomServices::storeSettings() {
    if (echo.saved) echo.saved(true);
    store::saveSettings();
}

}  // namespace app
