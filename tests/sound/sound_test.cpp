// The synthesiser: recipe tables, voice building, the mixer run directly
// (no device), the music's timing, and the program's device with SDL's
// dummy and disk drivers.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/log.h"
#include "sound/sound.h"
#include "support/tempdir.h"

using sound::Mixer;
using sound::Note;
using sound::Sfx;
using sound::Voice;
using sound::Wave;

namespace {

// Expected lengths and periods are worked out at this rate, the same 44100 Hz the device reports;
// a 0.05 s effect, for example, sounds for 0.05 × 44100 = 2205 samples.
constexpr double kRate = 44100;

// Copies a recipe's fixed note array into a vector, so tests can take its size, index it and
// compare it with the notes a built voice holds.
std::vector<Note> notesOf(const sound::VoiceDef& v) { return {v.notes, v.notes + v.noteCount}; }

// Sums the note durations in seconds. For a looping music voice this is its loop length, 64 beats
// × 60/112 s ≈ 34.2857 s.
double totalDuration(const std::vector<Note>& notes) {
    double sum = 0;
    for (const Note& n : notes) sum += n.dur;
    return sum;
}

// Runs the mixer in device-sized buffers and returns everything it wrote.
std::vector<float> render(Mixer& m, int samples) {
    // Output starts zeroed and is filled chunk by chunk. Any sample left untouched stays at zero,
    // which the silence checks rely on.
    std::vector<float> out(samples);
    // The mixer keeps its state between calls, so chunks of 1024 behave like successive device
    // callbacks. The last chunk is cut short: 2500 samples are mixed as 1024, 1024 and 452.
    for (int at = 0; at < samples; at += 1024) sound::mix(m, out.data() + at, std::min(1024, samples - at));
    return out;
}

// Each call builds a fresh mixer, so nothing carries over from a previous render.
std::vector<float> renderEffect(Sfx effect, double pitch, int samples, double delay = 0) {
    Mixer m;
    // Master gain 1.0, so each sample is the voice volume times its envelope; the Bleep check
    // expects a peak of 0.06 for that reason.
    m.volume = 1.0;
    for (Voice& v : sound::effectVoices(effect, pitch, delay)) sound::add(m, std::move(v));
    return render(m, samples);
}

// Index one past the last sample that is not zero.
int soundingLength(const std::vector<float>& s) {
    // Walks back from the end and returns one past the last non-zero sample. An all-silent buffer
    // gives 0, and a Bleep of 0.05 s gives 2205.
    for (int i = static_cast<int>(s.size()); i > 0; --i)
        if (s[i - 1] != 0.0f) return i;
    return 0;
}

// Mean distance in samples between rising zero crossings.
double meanPeriod(const std::vector<float>& s) {
    // A rising crossing is a step from a value at or below zero to a value above it.
    std::vector<int> rises;
    for (size_t i = 1; i < s.size(); ++i)
        if (s[i - 1] <= 0 && s[i] > 0) rises.push_back(static_cast<int>(i));
    // With fewer than two crossings there is no span to divide, so 0 is returned; the noise test
    // reads a result above 0 as proof that the signal moved.
    if (rises.size() < 2) return 0;
    // The span from the first crossing to the last, divided by the number of gaps. Crossings at
    // 10, 60 and 110 give 100 / 2 = 50 samples.
    return double(rises.back() - rises.front()) / double(rises.size() - 1);
}

int effectVoiceCount(const Mixer& m) {
    // Counts only voices without the music flag, which are the ones the effect-voice limit applies
    // to.
    return static_cast<int>(std::count_if(m.voices.begin(), m.voices.end(), [](const Voice& v) { return !v.music; }));
}

// Where a looping voice stands within its loop, in seconds.
double voiceClock(const Voice& v) {
    // Starts from the time already spent in the current note, then adds the full durations of
    // every note before noteIndex.
    double t = v.noteTime;
    // The size bound keeps the sum inside the vector even if noteIndex has run past the last note.
    for (unsigned i = 0; i < v.noteIndex && i < v.notes.size(); ++i) t += v.notes[i].dur;
    return t;
}

// Distance between two points on a loop of the given length.
double loopDistance(double a, double b, double length) {
    // Takes the gap modulo the loop length, then the shorter way round the loop. With a = 0.1, b =
    // 34.2 and length 34.2857, d = 34.1 and the result is 0.1857.
    double d = std::fmod(std::fabs(a - b), length);
    return std::min(d, length - d);
}

std::string readFile(const std::string& path) {
    // Binary mode, so raw float bytes written by the disk driver come back unchanged.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    // Pulls the whole file through the stream buffer. A file that is not there yet reads as an
    // empty string, which the disk test's wait loop counts as zero bytes.
    ss << in.rdbuf();
    return ss.str();
}

// Sets an environment variable for one test and restores it afterwards.
class EnvVar {
public:
    // name_ keeps the caller's pointer, not a copy, so the name must outlive the object; each use
    // passes a string literal.
    EnvVar(const char* name, const std::string& value) : name_(name) {
        // The old value is saved only when the variable was set, so old_ being empty means there
        // was nothing to restore.
        if (const char* old = std::getenv(name)) old_ = old;
        // The last argument, 1, overwrites any existing value.
        setenv(name, value.c_str(), 1);
    }
    // On destruction the old value is put back, or the variable is removed, so later tests see the
    // environment as it was before.
    ~EnvVar() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Sends the log to a fresh file so a test can read what was logged.
std::string startLog() {
    // Each call makes its own temporary directory, so a test finds only its own lines in the log.
    const std::string path = testsupport::makeTempDir("log") + "/sound.log";
    loginit(path);
    return path;
}

}  // namespace

// ---- Tables ------------------------------------------------------------------

TEST(SoundTables, EffectTableCountsAndSampleRows) {
    // Totals over every effect in the table, checked against pinned counts afterwards.
    int voices = 0, notes = 0, longest = 0;
    for (int id = 0; id < sound::kSfxCount; ++id) {
        // Every id from 0 up to kSfxCount must have a row, and each row must carry its own id.
        const sound::EffectDef* e = sound::effectDef(static_cast<Sfx>(id));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(static_cast<int>(e->id), id);
        EXPECT_GE(e->voiceCount, 1);
        EXPECT_LE(e->voiceCount, 3);
        voices += e->voiceCount;
        for (int v = 0; v < e->voiceCount; ++v) {
            notes += e->voices[v].noteCount;
            longest = std::max(longest, e->voices[v].noteCount);
            EXPECT_GT(e->voices[v].volume, 0.0) << id;
            for (const Note& n : notesOf(e->voices[v])) EXPECT_GT(n.dur, 0.0) << id;
        }
    }
    // Pinned totals: any edit that adds or removes a voice or a note in any recipe changes one of
    // these three numbers.
    EXPECT_EQ(voices, 160);
    EXPECT_EQ(notes, 453);
    // The longest voice has 18 notes, which is the WindowBlind row checked further down.
    EXPECT_EQ(longest, 18);
    // Ids just past the last row (Neigh is 109) and below zero get no row, rather than reading
    // outside the table.
    EXPECT_EQ(sound::effectDef(static_cast<Sfx>(110)), nullptr);
    EXPECT_EQ(sound::effectDef(static_cast<Sfx>(-1)), nullptr);

    const auto& click = *sound::effectDef(Sfx::Click);
    ASSERT_EQ(click.voiceCount, 1);
    EXPECT_EQ(click.voices[0].wave, Wave::Pulse);
    EXPECT_DOUBLE_EQ(click.voices[0].volume, 0.12);
    ASSERT_EQ(click.voices[0].noteCount, 1);
    EXPECT_DOUBLE_EQ(click.voices[0].notes[0].freq, 1046.5);
    EXPECT_DOUBLE_EQ(click.voices[0].notes[0].dur, 0.03);

    const auto& win = *sound::effectDef(Sfx::Win);
    ASSERT_EQ(win.voiceCount, 2);
    EXPECT_EQ(win.voices[0].noteCount, 7);
    // A note with frequency 0 is a rest: here a 0.05 s gap inside the Win melody.
    EXPECT_DOUBLE_EQ(win.voices[0].notes[4].freq, 0);
    EXPECT_DOUBLE_EQ(win.voices[0].notes[4].dur, 0.05);
    EXPECT_EQ(win.voices[1].wave, Wave::Triangle);
    EXPECT_DOUBLE_EQ(win.voices[1].notes[3].freq, 349.23);

    const auto& crow = *sound::effectDef(Sfx::Crow);
    ASSERT_EQ(crow.voiceCount, 3);
    EXPECT_DOUBLE_EQ(crow.voices[1].slide, -620);
    EXPECT_DOUBLE_EQ(crow.voices[1].vibrato, 16);
    EXPECT_DOUBLE_EQ(crow.voices[1].notes[1].freq, 1080);
    EXPECT_EQ(crow.voices[2].wave, Wave::Noise);
    EXPECT_DOUBLE_EQ(crow.voices[2].volume, 0.012);

    const auto& blind = *sound::effectDef(Sfx::WindowBlind);
    EXPECT_EQ(blind.voices[0].noteCount, 18);
    EXPECT_DOUBLE_EQ(blind.voices[0].notes[16].freq, 2220);
    EXPECT_DOUBLE_EQ(blind.voices[1].slide, -600);

    const auto& neigh = *sound::effectDef(Sfx::Neigh);
    // Neigh is the last row of the table, at id 109.
    EXPECT_EQ(static_cast<int>(neigh.id), 109);
    EXPECT_DOUBLE_EQ(neigh.voices[0].slide, -260);
    EXPECT_DOUBLE_EQ(neigh.voices[0].vibrato, 30);
    EXPECT_DOUBLE_EQ(neigh.voices[0].notes[2].freq, 560);
    EXPECT_DOUBLE_EQ(neigh.voices[1].notes[0].dur, 0.3);

    const auto& lose = *sound::effectDef(Sfx::Lose);
    EXPECT_DOUBLE_EQ(lose.voices[0].notes[3].freq, 311.125);
    EXPECT_DOUBLE_EQ(sound::effectDef(Sfx::Purr)->voices[0].vibrato, 18);
    EXPECT_DOUBLE_EQ(sound::effectDef(Sfx::TvOff)->voices[0].slide, -15000);
}

TEST(SoundTables, LayeredEffectsAreTheOnesWithAVoiceStartingOnARest) {
    // An exact list. Adding a leading rest to any other recipe, or removing one from these, fails
    // the comparison.
    const std::set<Sfx> layered{Sfx::Death,      Sfx::Sneeze, Sfx::ChestOpen,  Sfx::ChestEmpty, Sfx::Flourish,
                                Sfx::Crow,       Sfx::Moo,    Sfx::DoorCreak,  Sfx::FridgeOpen, Sfx::WindowBlind,
                                Sfx::TvOff,      Sfx::LightSwitch, Sfx::Hiss,  Sfx::Drip};
    std::set<Sfx> found;
    for (int id = 0; id < sound::kSfxCount; ++id) {
        const auto& e = *sound::effectDef(static_cast<Sfx>(id));
        for (int v = 0; v < e.voiceCount; ++v)
            if (e.voices[v].notes[0].freq <= 0) found.insert(e.id);
    }
    EXPECT_EQ(found, layered);
}

TEST(SoundTables, MelodyIsSixteenBarsOfFourBeats) {
    const auto melody = sound::melodyTable();
    ASSERT_EQ(melody.size(), 84u);
    // One beat at 112 beats per minute lasts 60/112 ≈ 0.535714 s.
    const double beat = 60.0 / 112.0;
    double beats = 0;
    int bars = 0;
    for (const Note& n : melody) {
        beats += n.dur / beat;
        // A bar is counted only when the running total lands exactly on the next multiple of 4
        // beats. A note that ran across a bar line would skip that total, and the count would end
        // below 16.
        if (std::fabs(beats - 4 * (bars + 1)) < 1e-9) ++bars;
    }
    // The 84 notes add up to 64 beats, the length the bass and hi-hat must match.
    EXPECT_NEAR(beats, 64, 1e-9);
    EXPECT_EQ(bars, 16);  // no note runs across a bar line
    EXPECT_DOUBLE_EQ(melody[0].freq, 659.25);
    EXPECT_DOUBLE_EQ(melody[0].dur, 0.5 * beat);
    EXPECT_DOUBLE_EQ(melody[2].freq, 1046.5);
    EXPECT_DOUBLE_EQ(melody[16].freq, 783.99);  // bar 3's G5, one and a half beats
    EXPECT_DOUBLE_EQ(melody[16].dur, 1.5 * beat);
    EXPECT_DOUBLE_EQ(melody[25].freq, 1174.66);  // bar 5's D6
    EXPECT_DOUBLE_EQ(melody[81].freq, 1046.5);
    EXPECT_DOUBLE_EQ(melody[81].dur, 2 * beat);
    EXPECT_DOUBLE_EQ(melody[83].freq, 0);  // the loop point is a one-beat rest
    EXPECT_DOUBLE_EQ(melody[83].dur, beat);
}

TEST(SoundTables, BassCoversTheSameSixtyFourBeats) {
    const auto bass = sound::bassTable();
    ASSERT_EQ(bass.size(), 18u);
    int beats = 0;
    // The beats of the 18 bass rows must also total 64, so the bass ends its loop together with
    // the melody.
    for (const auto& row : bass) beats += row.beats;
    EXPECT_EQ(beats, 64);
    EXPECT_DOUBLE_EQ(bass[0].root, 130.81);
    EXPECT_DOUBLE_EQ(bass[0].fifth, 196);
    EXPECT_DOUBLE_EQ(bass[2].root, 87.31);
    EXPECT_EQ(bass[6].beats, 2);
    EXPECT_DOUBLE_EQ(bass[11].fifth, 220);
    EXPECT_DOUBLE_EQ(bass[15].root, 146.83);
    EXPECT_EQ(bass[17].beats, 4);
}

TEST(SoundTables, VoicePitchByStage) {
    const struct {
        int stage;
        double pitch;
    } cases[] = {{-3, 1.6}, {0, 1.6}, {1, 1.5}, {2, 1.3}, {3, 1.15}, {4, 1.0}, {5, 0.88}, {6, 1.0}, {9, 1.0}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(sound::voicePitch(c.stage), c.pitch) << c.stage;
}

// ---- Building voices -----------------------------------------------------------

TEST(SoundVoices, PitchScalesNotesAndSlideButNotDurations) {
    const auto plain = sound::effectVoices(Sfx::Giggle, 1.0, 0);
    const auto high = sound::effectVoices(Sfx::Giggle, 1.5, 0);
    ASSERT_EQ(high.size(), 1u);
    // The slide scales with the pitch as well: 2250 at a pitch of 1.5 comes from 1500 at a pitch
    // of 1.
    EXPECT_DOUBLE_EQ(high[0].slide, 2250);
    ASSERT_EQ(high[0].notes.size(), plain[0].notes.size());
    for (size_t i = 0; i < high[0].notes.size(); ++i) {
        EXPECT_DOUBLE_EQ(high[0].notes[i].freq, 1.5 * plain[0].notes[i].freq);
        // Only frequencies change with pitch; every duration stays the same, so the effect's
        // length does not depend on the pitch.
        EXPECT_DOUBLE_EQ(high[0].notes[i].dur, plain[0].notes[i].dur);
    }
}

TEST(SoundVoices, DelayPutsOneRestBeforeEveryVoice) {
    const auto win = sound::effectVoices(Sfx::Win, 1.0, 0.5);
    ASSERT_EQ(win.size(), 2u);
    for (int v = 0; v < 2; ++v) {
        const auto recipe = notesOf(sound::effectDef(Sfx::Win)->voices[v]);
        // A delay adds exactly one leading rest note to each voice, of the delay's length, ahead
        // of the recipe's own notes.
        ASSERT_EQ(win[v].notes.size(), recipe.size() + 1);
        EXPECT_DOUBLE_EQ(win[v].notes[0].freq, 0);
        EXPECT_DOUBLE_EQ(win[v].notes[0].dur, 0.5);
        EXPECT_DOUBLE_EQ(win[v].notes[1].freq, recipe[0].freq);
    }
    // With no delay no rest is added: 7 notes, the same as the Win recipe's first voice.
    EXPECT_EQ(sound::effectVoices(Sfx::Win, 1.0, 0)[0].notes.size(), 7u);
}

TEST(SoundVoices, NumbersOutsideTheTablePlayNothing) {
    // Unknown ids, negative ones and those just past the table included, produce no voices instead
    // of failing.
    for (int id : {-100, -1, 110, 111, 5000})
        EXPECT_TRUE(sound::effectVoices(static_cast<Sfx>(id), 1.0, 0).empty()) << id;
}

TEST(SoundVoices, TrumpetArticulatesAndNeverTransposes) {
    const auto voices = sound::trumpetVoices({{440, 0.1}, {0, 0.3}, {523.25, 0.5}}, 0);
    ASSERT_EQ(voices.size(), 2u);
    // Each sounding note is split into a shorter tone plus a rest, and the total length stays the
    // same: 0.1 s at 440 Hz becomes 0.08 s plus 0.02 s of rest, and 0.5 s becomes 0.46 s plus 0.04
    // s. The existing 0.3 s rest is left as it is.
    const std::vector<std::pair<double, double>> want{{440, 0.08}, {0, 0.02}, {0, 0.3}, {523.25, 0.46}, {0, 0.04}};
    for (const Voice& v : voices) {
        ASSERT_EQ(v.notes.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_DOUBLE_EQ(v.notes[i].freq, want[i].first);
            EXPECT_NEAR(v.notes[i].dur, want[i].second, 1e-12);
        }
        EXPECT_DOUBLE_EQ(v.vibrato, 4);
        EXPECT_DOUBLE_EQ(v.slide, 0);
        // Trumpet voices count as effects, so the effect-voice limit applies to them.
        EXPECT_FALSE(v.music);
    }
    // The two voices play the same notes as a square layer and a quieter pulse layer.
    EXPECT_EQ(voices[0].wave, Wave::Square);
    EXPECT_DOUBLE_EQ(voices[0].volume, 0.06);
    EXPECT_EQ(voices[1].wave, Wave::Pulse);
    EXPECT_DOUBLE_EQ(voices[1].volume, 0.035);
    // A delay works as it does for effects: a leading rest of 0.25 s.
    EXPECT_DOUBLE_EQ(sound::trumpetVoices({{440, 0.1}}, 0.25)[0].notes[0].dur, 0.25);
}

TEST(SoundVoices, MusicIsThreeLoopingVoicesOfSixtyFourBeats) {
    // Melody on pulse, bass on triangle, hi-hat on noise. Each loops and carries the music flag,
    // which spares it from the effect-voice limit.
    const auto music = sound::musicVoices();
    ASSERT_EQ(music.size(), 3u);
    const double beat = 60.0 / 112.0;
    const Wave waves[] = {Wave::Pulse, Wave::Triangle, Wave::Noise};
    const double volumes[] = {0.07, 0.16, 0.025};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(music[i].wave, waves[i]);
        EXPECT_DOUBLE_EQ(music[i].volume, volumes[i]);
        EXPECT_TRUE(music[i].loop);
        EXPECT_TRUE(music[i].music);
        EXPECT_NEAR(totalDuration(music[i].notes), 64 * beat, 1e-9);
    }
    // Melody detached at 82 %, bass at 55 % of a beat, hi-hat on the off-beat.
    EXPECT_NEAR(music[0].notes[0].dur, 0.41 * beat, 1e-12);
    // The 0.09-beat rest after the 0.41-beat tone restores the melody note's full half beat.
    EXPECT_NEAR(music[0].notes[1].dur, 0.09 * beat, 1e-12);
    // 128 entries over 64 beats; the first is 0.55 × 0.535714 ≈ 0.294643 s, the bass tone at 55 %
    // of a beat.
    EXPECT_EQ(music[1].notes.size(), 128u);
    EXPECT_NEAR(music[1].notes[0].dur, 0.294643, 1e-6);
    EXPECT_DOUBLE_EQ(music[1].notes[2].freq, 196);  // root, then fifth
    // 192 entries over 64 beats, three per beat on average; entry 1 is the 7000 Hz noise hit.
    EXPECT_EQ(music[2].notes.size(), 192u);
    EXPECT_DOUBLE_EQ(music[2].notes[1].freq, 7000);
    EXPECT_NEAR(music[2].notes[2].dur, 0.247857, 1e-6);
}

// ---- The mixer, run directly -------------------------------------------------------

TEST(SoundMixer, EffectLengthEnvelopeAndPeriod) {
    const struct {
        Sfx effect;
        double pitch;
        int samples;   // sounding length
        double period;  // samples per cycle
    } cases[] = {
        {Sfx::Bleep, 1.0, 2205, kRate / 880},       // square 880 Hz, 0.05 s
        {Sfx::Bleep, 0.5, 2205, kRate / 440},       // pitched down, same length
        {Sfx::Tick, 3.0, 1764, kRate / 783.99},     // a jingle: the pitch is ignored
        {Sfx::Purr, 1.0, 22050, kRate / 110},       // triangle with vibrato around 110 Hz
    };
    for (const auto& c : cases) {
        // Each render is 30000 samples long, enough for the longest case, the Purr of 0.5 s (22050
        // samples).
        const auto s = renderEffect(c.effect, c.pitch, 30000);
        // Length is allowed one sample of slack, and the period 1 %.
        EXPECT_NEAR(soundingLength(s), c.samples, 1) << static_cast<int>(c.effect) << " at " << c.pitch;
        EXPECT_NEAR(meanPeriod(s), c.period, 0.01 * c.period) << static_cast<int>(c.effect) << " at " << c.pitch;
    }
    // A square wave shows the envelope itself: 4 ms rise, 20 ms fall.
    const auto bleep = renderEffect(Sfx::Bleep, 1.0, 3000);
    for (int i : {0, 40, 88, 176, 500, 1000, 1322, 1800, 2100, 2200}) {
        const double t = i / kRate;
        // The envelope is the smaller of the attack ramp t / 0.004 and the release ramp (0.05 − t)
        // / 0.02, clamped to [0, 1]. At i = 88, t ≈ 0.001995 s gives 0.499. At i = 2100, t ≈
        // 0.047619 s gives 0.119.
        const double env = std::clamp(std::min(t / 0.004, (0.05 - t) / 0.02), 0.0, 1.0);
        // A square wave's magnitude is constant apart from the envelope, so each sample's absolute
        // value must equal the voice volume times that envelope.
        EXPECT_NEAR(std::fabs(bleep[i]), 0.06 * env, 1e-5) << i;
    }
}

TEST(SoundMixer, JinglesIgnoreThePitch) {
    // Ids 0 to kLastJingle are the jingles: their output must be identical, sample for sample, at
    // pitch 2 and at pitch 1.
    for (int id = 0; id <= sound::kLastJingle; ++id) {
        const Sfx e = static_cast<Sfx>(id);
        EXPECT_EQ(renderEffect(e, 2.0, 8192), renderEffect(e, 1.0, 8192)) << id;
    }
    // Crack is not a jingle, and shows that pitch does change the output of the other effects.
    EXPECT_NE(renderEffect(Sfx::Crack, 2.0, 8192), renderEffect(Sfx::Crack, 1.0, 8192));
}

TEST(SoundMixer, DelayedEffectStartsLaterAndSoundsTheSame) {
    const auto now = renderEffect(Sfx::Win, 1.0, 60000);
    // The render is 0.5 s × 44100 = 22050 samples longer, so the delayed effect still fits
    // completely.
    const auto later = renderEffect(Sfx::Win, 1.0, 60000 + 22050, 0.5);
    const auto first = std::find_if(later.begin(), later.end(), [](float x) { return x != 0.0f; }) - later.begin();
    EXPECT_NEAR(first, 22050, 2);
    EXPECT_NEAR(soundingLength(later), soundingLength(now) + 22050, 2);
    auto energy = [](const std::vector<float>& s) {
        double e = 0;
        for (float x : s) e += double(x) * x;
        return e;
    };
    // The summed squares of the samples agree within 1 %, so the delay only shifts the effect and
    // leaves its sound unchanged.
    EXPECT_NEAR(energy(later), energy(now), 0.01 * energy(now));
}

// An effect handed over for a moment of the mixer's own clock starts on
// that sample, whatever was mixed before the call; one whose moment has
// passed starts at once.
TEST(SoundMixer, EffectAtAMomentOfTheMixersClockStartsOnItsSample) {
    const auto alone = renderEffect(Sfx::Win, 1.0, 60000);
    const struct {
        int mixedBefore;  // samples mixed before the call
        double at;        // seconds on the mixer's clock
        int startsAt;     // sample of the mixer's clock the effect starts on
    } cases[] = {{0, 0.5, 22050}, {1024, 0.5, 22050}, {20000, 0.5, 22050}, {30000, 0.5, 30000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mixedBefore);
        Mixer m;
        m.volume = 1.0;
        std::vector<float> before(static_cast<size_t>(c.mixedBefore));
        // Advances the mixer's own clock before the effect is handed over.
        if (c.mixedBefore > 0) sound::mix(m, before.data(), c.mixedBefore);
        sound::addAt(m, sound::effectVoices(Sfx::Win, 1.0, 0), c.at);
        // The render runs on to 60000 samples past the start sample, so the whole effect is
        // captured.
        const auto after = render(m, 60000 + c.startsAt - c.mixedBefore);
        const auto first = std::find_if(after.begin(), after.end(), [](float x) { return x != 0.0f; }) - after.begin();
        // first counts from the start of this render, so the samples mixed before the call are
        // added to put it on the mixer's clock.
        EXPECT_NEAR(c.mixedBefore + first, c.startsAt, 2);
        EXPECT_NEAR(soundingLength(after), soundingLength(alone) + c.startsAt - c.mixedBefore, 2);
    }
}

TEST(SoundMixer, VolumeSettingIsClampedAndZeroIsSilence) {
    Mixer m;
    const struct {
        int volume;
        double gain;
    } cases[] = {{-20, 0}, {0, 0}, {70, 0.56}, {100, 0.8}, {250, 0.8}};
    for (const auto& c : cases) {
        sound::setVolume(m, c.volume);
        EXPECT_DOUBLE_EQ(m.volume.load(), c.gain) << c.volume;
    }
    // The music level is clamped to [0, 1] on both sides.
    sound::setMusicLevel(m, 1.7);
    EXPECT_DOUBLE_EQ(m.musicLevel.load(), 1.0);
    sound::setMusicLevel(m, -2);
    EXPECT_DOUBLE_EQ(m.musicLevel.load(), 0.0);

    sound::setVolume(m, 0);
    sound::setMusicLevel(m, 1);
    for (Voice& v : sound::musicVoices()) sound::add(m, std::move(v));
    for (Sfx e : {Sfx::Celebrate, Sfx::Thunder, Sfx::Lose})
        for (Voice& v : sound::effectVoices(e, 1.0, 0)) sound::add(m, std::move(v));
    const auto s = render(m, 44100);
    // A volume of 0 silences every sample, music and effects alike, even with the music level at
    // 1.
    EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float x) { return x == 0.0f; }));
}

TEST(SoundMixer, LoudMixIsClippedNotNormalised) {
    Mixer m;
    sound::setVolume(m, 100);
    for (Voice& v : sound::musicVoices()) sound::add(m, std::move(v));
    // Fifteen copies of the same effect, all starting together, so their peaks add up.
    for (int i = 0; i < 15; ++i)
        for (Voice& v : sound::effectVoices(Sfx::Lose, 1.0, 0)) sound::add(m, std::move(v));
    const auto s = render(m, 20000);
    const auto [lo, hi] = std::minmax_element(s.begin(), s.end());
    EXPECT_GE(*lo, -1.0f);
    EXPECT_LE(*hi, 1.0f);
    // The peak reaches exactly ±1 on both sides: the loud mix is cut at the limits rather than
    // scaled down to fit.
    EXPECT_EQ(*hi, 1.0f);  // 15 square voices at 0.14 x 0.8 overshoot and are cut
    EXPECT_EQ(*lo, -1.0f);
}

TEST(SoundMixer, SixteenthEffectVoiceDropsTheOldestNeverMusic) {
    Mixer m;
    for (Voice& v : sound::musicVoices()) sound::add(m, std::move(v));
    // Effect volumes 0.01 to 0.15 make each voice recognisable by its volume, so it can be seen
    // which one was dropped.
    for (int i = 1; i <= 15; ++i) sound::add(m, sound::makeVoice(Wave::Square, {{440, 1}}, i / 100.0, 0, 0, 1, 0));
    EXPECT_EQ(effectVoiceCount(m), 15);
    sound::add(m, sound::makeVoice(Wave::Square, {{440, 1}}, 0.5, 0, 0, 1, 0));
    ASSERT_EQ(m.voices.size(), 18u);
    EXPECT_EQ(effectVoiceCount(m), 15);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(m.voices[i].music);
    // The music voices keep their places at the front. The oldest effect voice, volume 0.01, was
    // removed, and volume 0.02 is now first.
    EXPECT_DOUBLE_EQ(m.voices[3].volume, 0.02);  // the first effect voice went, the rest kept their order
    EXPECT_DOUBLE_EQ(m.voices.back().volume, 0.5);

    // A three-voice effect takes three places.
    for (Voice& v : sound::effectVoices(Sfx::ChestOpen, 1.0, 0)) sound::add(m, std::move(v));
    EXPECT_EQ(effectVoiceCount(m), 15);
    // The three oldest, 0.02, 0.03 and 0.04, were dropped, so 0.05 is now the oldest effect voice.
    EXPECT_DOUBLE_EQ(m.voices[3].volume, 0.05);
    EXPECT_EQ(m.voices.size(), 18u);
}

TEST(SoundMixer, MusicKeepsGoingWhileOffAndResumesWhereItIs) {
    Mixer m;
    m.volume = 1.0;
    // Music is switched off before the music voices are added.
    sound::setMusic(m, false);
    for (Voice& v : sound::musicVoices()) sound::add(m, std::move(v));
    const auto quiet = render(m, 5 * 44100);
    EXPECT_TRUE(std::all_of(quiet.begin(), quiet.end(), [](float x) { return x == 0.0f; }));
    // Although the output is silent, the melody moved past its tenth note in 5 s, so muted music
    // keeps its place in time.
    EXPECT_GT(m.voices[0].noteIndex, 10u);
    const unsigned reached = m.voices[0].noteIndex;

    sound::setMusic(m, true);
    const auto heard = render(m, 44100);
    EXPECT_GT(*std::max_element(heard.begin(), heard.end()), 0.05f);
    // Switched back on, it continues from where it had reached instead of starting the loop again.
    EXPECT_GE(m.voices[0].noteIndex, reached);

    sound::setMusicLevel(m, 0.3);  // the sleeping pet's level scales the music only
    const auto soft = render(m, 44100);
    // With the music level at 0.3 and a master gain of 1, the peak stays below 0.3 × 0.3 = 0.09.
    EXPECT_LT(*std::max_element(soft.begin(), soft.end()), 0.3f * 0.3f);
}

TEST(SoundMixer, RestsTakeTimeAndEmptyVoicesGoSilently) {
    Mixer m;
    // Two rests totalling 0.3 s: the voice lasts that long and never makes a sound.
    sound::add(m, sound::makeVoice(Wave::Square, {{0, 0.1}, {0, 0.2}}, 0.25, 0, 0, 1, 0));
    sound::add(m, sound::makeVoice(Wave::Square, {}, 0.25, 0, 0, 1, 0));
    auto s = render(m, 1024);
    // A voice with no notes is removed within the first buffer.
    EXPECT_EQ(m.voices.size(), 1u);  // the empty one is gone after one buffer
    // Brings the total to 0.29 s, still inside the rests, so the rest voice is still there.
    s = render(m, static_cast<int>(0.29 * kRate) - 1024);
    EXPECT_EQ(m.voices.size(), 1u);
    // Another 0.02 s takes the total past 0.3 s, and the finished voice is removed.
    s = render(m, static_cast<int>(0.02 * kRate));
    EXPECT_TRUE(m.voices.empty());
    EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float x) { return x == 0.0f; }));
}

TEST(SoundMixer, NoiseVoicesFromTheSameSeedAreIdentical) {
    Mixer a, b;
    sound::add(a, sound::makeVoice(Wave::Noise, {{3000, 0.2}}, 0.2, 0, 0, 1, 0));
    sound::add(b, sound::makeVoice(Wave::Noise, {{3000, 0.2}}, 0.2, 0, 0, 1, 0));
    const auto sa = render(a, 9000);
    // Two separate mixers give identical noise, so the noise sequence does not depend on anything
    // outside the voice and its mixer.
    EXPECT_EQ(sa, render(b, 9000));
    // A mean period above 0 needs at least two rising crossings, which shows the noise does vary.
    EXPECT_GT(meanPeriod(sa), 0);  // and it does change value
}

TEST(SoundMixer, CallbackTakesTheMixerAndCountsBytes) {
    Mixer m;
    m.volume = 1.0;
    for (Voice& v : sound::effectVoices(Sfx::Bleep, 1.0, 0)) sound::add(m, std::move(v));
    // Every entry is filled with 7.0, so a sample the callback does not write is easy to spot.
    std::vector<float> buf(512, 7.0f);
    // The mixer goes in as a pointer and the length in bytes: 256 × 4 bytes means 256 floats are
    // written.
    sound::callback(&m, reinterpret_cast<uint8_t*>(buf.data()), 256 * sizeof(float));
    EXPECT_EQ(buf[300], 7.0f);  // only len / 4 samples are written
    EXPECT_NE(buf[100], 0.0f);
    // The Bleep's volume of 0.06 at gain 1 bounds every sample it writes.
    EXPECT_LE(std::fabs(buf[100]), 0.06f);
}

// The device calls back on SDL's own audio thread; the crash handler needs a
// signal stack there to report a stack overflow.
TEST(SoundMixer, TheAudioThreadGetsASignalStack) {
    stack_t before{}, after{};
    // A freshly created thread stands in for the audio thread, which starts without an alternate
    // signal stack.
    std::thread([&] {
        // With a null first argument, sigaltstack only reads the thread's current signal-stack
        // settings.
        sigaltstack(nullptr, &before);
        Mixer m;
        std::vector<float> buf(64);
        sound::callback(&m, reinterpret_cast<uint8_t*>(buf.data()), 64 * sizeof(float));
        sigaltstack(nullptr, &after);
    }).join();
#ifndef __SANITIZE_ADDRESS__  // AddressSanitizer gives every thread a signal stack
    EXPECT_TRUE(before.ss_flags & SS_DISABLE) << "a new thread starts without one";
#endif
    EXPECT_FALSE(after.ss_flags & SS_DISABLE);
    // After one callback the thread has an enabled signal stack of at least 64 KiB.
    EXPECT_GE(after.ss_size, 64u * 1024);
}

// ---- Music timing ---------------------------------------------------------------

// Note lengths of the tune are not whole samples (a bass note is 12993.75
// samples). Rounding each up would put the bass 64 samples behind per loop.
TEST(SoundMusic, OneLoopEndsOnTheSampleAtTheDeviceRate) {
    Mixer m;
    for (Voice& v : sound::musicVoices()) sound::add(m, std::move(v));
    // 60/112 s × 44100 = 23625 samples per beat exactly, so one loop is 64 × 23625 = 1,512,000
    // samples.
    const int loopSamples = 64 * 23625;  // 64 beats of 60/112 s at 44100 Hz
    std::vector<float> buf(1024);
    for (int done = 0; done < loopSamples; done += 1024) sound::mix(m, buf.data(), std::min(1024, loopSamples - done));
    for (const Voice& v : m.voices) {
        const double length = totalDuration(v.notes);
        // Each voice must be back within one sample of its loop start, whatever its note lengths
        // are.
        EXPECT_LT(loopDistance(voiceClock(v), 0, length), 1.0 / kRate) << static_cast<int>(v.wave);
    }
}

TEST(SoundMusic, VoicesStayOnTheBeatForHours) {
    // A low rate makes three hours of play quick to mix, and makes every
    // note length a fraction of a sample.
    Mixer m;
    // At 1000 samples per second, a beat is 535.714… samples, a fraction of a sample that would
    // drift if note ends were rounded.
    m.rate = 1000;
    for (Voice& v : sound::musicVoices()) sound::add(m, std::move(v));
    // Three hours at 1000 Hz, 10,800,000 samples, mixed in 1000-sample buffers.
    const int64_t total = 3LL * 3600 * 1000;
    const int64_t checkEvery = 600 * 1000;  // ten minutes
    std::vector<float> buf(1000);
    for (int64_t done = 0; done < total;) {
        sound::mix(m, buf.data(), 1000);
        done += 1000;
        // The check runs only every 600,000 samples, one mark every ten minutes of play.
        if (done % checkEvery != 0) continue;
        const double elapsed = done / m.rate;
        // Each voice's position in its loop must agree with the elapsed time, modulo the loop
        // length, within a microsecond. ASSERT stops at the first voice that drifts.
        for (const Voice& v : m.voices)
            ASSERT_LT(loopDistance(voiceClock(v), elapsed, totalDuration(v.notes)), 1e-6)
                << "wave " << static_cast<int>(v.wave) << " after " << elapsed << " s";
    }
}

// ---- The program's device --------------------------------------------------------

TEST(SoundDevice, MutedRunsSilentLogsWhyAndTakesEveryCall) {
    const std::string log = startLog();
    // Passing true opens no device at all and writes the muted reason to the log.
    sound::init(true);
    EXPECT_NE(readFile(log).find("[INFO] sound: muted (KATUFTLET_MUTE) - no audio device opened"), std::string::npos);
    const auto lines = sound::describe();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("Audio driver: ", 0), 0u);
    EXPECT_EQ(lines[1], "Audio device: not open");
    // Every id from −5 to 114, most of them outside the table, must be accepted without failing.
    for (int id = -5; id < 115; ++id) sound::play(static_cast<Sfx>(id), 1.3, 0.1);
    sound::trumpet({{440, 0.2}}, 0);
    sound::setVolume(40);
    sound::setMusic(false);
    sound::setMusicLevel(0.3);
    std::vector<float> buf(1024, 1.0f);
    // A null mixer stands for the program's own. With no device open, all 4096 bytes (1024 floats)
    // come back as zero, overwriting the 1.0 fill.
    sound::callback(nullptr, reinterpret_cast<uint8_t*>(buf.data()), 4096);
    EXPECT_TRUE(std::all_of(buf.begin(), buf.end(), [](float x) { return x == 0.0f; }));
    sound::shutdown();
    // A second shutdown after the first must do no harm.
    sound::shutdown();
}

TEST(SoundDevice, MissingDriverWarnsAndRunsSilent) {
    // An unknown driver name makes SDL's audio init fail.
    EnvVar driver("SDL_AUDIODRIVER", "no_such_driver");
    const std::string log = startLog();
    sound::init(false);
    // The failure is logged as a warning, and the program goes on without sound.
    EXPECT_NE(readFile(log).find("[WARN] sound: SDL audio init failed: "), std::string::npos);
    EXPECT_EQ(sound::describe()[1], "Audio device: not open");
    // Play and trumpet calls are still accepted with no device open.
    sound::play(Sfx::Win, 1.0, 0);
    sound::trumpet({{440, 0.2}}, 0);
    sound::shutdown();
}

TEST(SoundDevice, DummyDriverOpensTheDevice) {
    // SDL's dummy driver opens a device without any hardware, so the open path runs.
    EnvVar driver("SDL_AUDIODRIVER", "dummy");
    const std::string log = startLog();
    sound::init(false);
    EXPECT_NE(readFile(log).find("[INFO] sound: driver dummy, 44100 Hz"), std::string::npos);
    EXPECT_EQ(sound::describe(),
              (std::vector<std::string>{"Audio driver: dummy", "Audio device: default output, 44100 Hz mono float"}));
    sound::play(Sfx::Celebrate, 1.0, 0);
    sound::shutdown();
    // Shutdown closes the device, and describe reports it as closed again.
    EXPECT_EQ(sound::describe()[1], "Audio device: not open");
    sound::play(Sfx::Celebrate, 1.0, 0);  // after shutdown: dropped
}

TEST(SoundDevice, PlayAndCallbackShareTheMixerSafely) {
    EnvVar driver("SDL_AUDIODRIVER", "dummy");
    sound::init(false);
    ASSERT_EQ(sound::describe()[1], "Audio device: default output, 44100 Hz mono float");
    std::atomic<bool> stop{false};
    std::atomic<bool> inRange{true};
    // This thread takes the audio thread's part: it pulls the program's mixer through the callback
    // while the main thread keeps changing it.
    std::thread audio([&] {
        std::vector<float> buf(1024);
        while (!stop) {
            sound::callback(nullptr, reinterpret_cast<uint8_t*>(buf.data()), 4096);
            for (float x : buf)
                if (!(x >= -1.0f && x <= 1.0f)) inRange = false;
        }
    });
    for (int i = 0; i < 5000; ++i) {
        // Ids cycle from −2 to 110, out-of-range ones included; pitch runs from 0.5 to 2.0 and
        // delay from 0 to 0.04 s.
        sound::play(static_cast<Sfx>(i % 113 - 2), 0.5 + (i % 7) * 0.25, (i % 5) * 0.01);
        if (i % 50 == 0) sound::trumpet({{440, 0.1}, {0, 0.05}, {660, 0.2}}, 0);
        // Every 100th call also changes the volume, switches the music on only at multiples of
        // 200, and sets the music level to 0, 0.5 or 1.0.
        if (i % 100 == 0) {
            sound::setVolume(i % 101);
            sound::setMusic(i % 200 == 0);
            sound::setMusicLevel((i % 300) / 200.0);
        }
    }
    // The audio thread is stopped and joined before shutdown, so no callback is still running
    // against the mixer when it closes.
    stop = true;
    audio.join();
    sound::shutdown();
    EXPECT_TRUE(inRange);
}

TEST(SoundDevice, DiskDriverWritesAudibleEffects) {
    const std::string file = testsupport::makeTempDir("disk") + "/out.raw";
    EnvVar driver("SDL_AUDIODRIVER", "disk");
    // The disk driver writes its raw float output to this file instead of a sound card.
    EnvVar path("SDL_DISKAUDIOFILE", file);
    sound::init(false);
    ASSERT_EQ(sound::describe()[0], "Audio driver: disk");
    // Music is off, so any non-zero sample in the file must come from these three effects.
    sound::setMusic(false);  // whatever is heard comes from the effects
    sound::setVolume(70);
    sound::play(Sfx::Win, 1.0, 0);
    sound::play(Sfx::Purr, 1.0, 0.2);
    sound::play(Sfx::Thunder, 1.0, 0.4);
    // The driver keeps its own pace, slower on a busy machine: wait until it
    // has written the second in which the three start (the limit is a safety net).
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    // One second is 44100 × 4 = 176400 bytes. The loop waits until the file reaches that size, or
    // 120 s pass, checking every 20 ms.
    while (readFile(file).size() < 44100 * sizeof(float) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    sound::shutdown();

    const std::string raw = readFile(file);
    // Fails outright if the time limit ran out before that second was written.
    ASSERT_GE(raw.size(), 44100 * sizeof(float));  // the driver wrote that second
    std::vector<float> s(raw.size() / sizeof(float));
    // Copies only whole floats; any trailing partial sample is ignored.
    std::memcpy(s.data(), raw.data(), s.size() * sizeof(float));
    const auto nonZero = std::count_if(s.begin(), s.end(), [](float x) { return x != 0.0f; });
    // Over 2000 non-zero samples shows the effects were actually heard, not just a stray click.
    EXPECT_GT(nonZero, 2000);
    const auto [lo, hi] = std::minmax_element(s.begin(), s.end());
    EXPECT_GE(*lo, -1.0f);
    EXPECT_LE(*hi, 1.0f);
    // A peak above 0.05 at volume 70 shows the effects were mixed at an audible level, and the two
    // checks before it show they stayed within ±1.
    EXPECT_GT(*hi, 0.05f);
}
