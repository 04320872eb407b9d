/*
 * Checks the synthesized sounds by reading their samples, with no audio device involved. A
 * parameterized suite holds the ready-made clips to a length, a peak range and quiet ends, and
 * plain tests cover repeatability and note pitch. The last test rebuilds a music loop from its
 * formula, each sample on its own, and compares that with what MusicLoop produced.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundSynth.h"

using namespace engine::audio;

namespace {

// The label becomes the test's name suffix, so it must be unique and made of letters, digits or
// underscores. The clip is built by a function, so synthesis happens inside the test and not while
// the cases are registered.
struct SynthCase {
    const char* label;
    std::function<std::shared_ptr<AudioClip>()> make;
    float seconds;
};

class SoundSynthClips : public ::testing::TestWithParam<SynthCase> {};

// Every ready-made sound is audible, never clips, and begins and ends at silence.
TEST_P(SoundSynthClips, AreAudibleBoundedAndQuietAtTheEdges) {
    const auto& c = GetParam();
    auto clip = c.make();
    ASSERT_TRUE(clip) << c.label;
    EXPECT_NEAR(clip->length(), c.seconds, 1e-3) << c.label;
    const auto& pcm = clip->pcm();
    float peak = 0;
    for (float v : pcm) peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.1f) << c.label;
    EXPECT_LT(peak, 1.0f) << c.label;
    // A first or last sample far from zero would be heard as a click.
    EXPECT_LT(std::fabs(pcm.front()), 0.05f) << c.label;
    EXPECT_LT(std::fabs(pcm.back()), 0.05f) << c.label;
}

// The music loop has four beats at 120 bpm, 4 * 0.5 s = 2 s; its pitch of 0 is a rest that still
// takes up a beat.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoundSynthClips,
    ::testing::Values(
        SynthCase{"click", [] { return SoundSynth::Click(); }, 0.03f},
        SynthCase{"pop", [] { return SoundSynth::Pop(); }, 0.12f},
        SynthCase{"level_clear",
                  [] { return SoundSynth::Arpeggio("clear", {SoundSynth::Note(3), SoundSynth::Note(7), SoundSynth::Note(10), SoundSynth::Note(15)}, 0.1f); },
                  0.6f},
        SynthCase{"music_loop",
                  [] { return SoundSynth::MusicLoop("music", {SoundSynth::Note(-9), 0, SoundSynth::Note(-5), SoundSynth::Note(-2)}, 120); },
                  2.0f}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(SoundSynth, SameSoundEveryTime) { EXPECT_EQ(SoundSynth::Click()->pcm(), SoundSynth::Click()->pcm()); }

TEST(SoundSynth, NotesFollowEqualTemperament) {
    EXPECT_FLOAT_EQ(SoundSynth::Note(0), 440.0f);
    EXPECT_FLOAT_EQ(SoundSynth::Note(12), 880.0f);
    // Three semitones up: 440 * 2^(3/12) = 523.25.
    EXPECT_NEAR(SoundSynth::Note(3), 523.25f, 0.01f);
}

}  // namespace

namespace {

// The music loop, sample by sample, is a plucked note per beat over a drone of whole cycles:
// made by stepping, it stays on the wave computed afresh at every sample (no drift over the
// loop's hundreds of thousands of samples).
TEST(SoundSynthMusicTest, TheSteppedLoopStaysOnTheWaveSampleBySample) {
    const std::vector<float> notes = {SoundSynth::Note(3), 0, SoundSynth::Note(10), SoundSynth::Note(7),
                                      SoundSynth::Note(12), SoundSynth::Note(5), 0, SoundSynth::Note(15)};
    const float bpm = 104;
    auto clip = SoundSynth::MusicLoop("music", notes, bpm);
    ASSERT_TRUE(clip);
    constexpr double kTau = 6.283185307179586;
    // At 104 bpm a beat is 0.577 s, so the eight entries last about 4.615 s.
    const double beat = 60.0 / bpm, length = beat * static_cast<double>(notes.size());
    // The drone sits two octaves below the first note, 523.25 / 4 = 130.81 Hz, which is 603.75
    // cycles over the loop. Rounding to 604 gives 130.87 Hz and lets the end of the loop meet its
    // start without a jump.
    const double bass = std::max(1.0, std::round(notes[0] / 4.0 * length)) / length;
    // A 4 ms ramp at both ends of a note: 2 ms in, the factor is 0.5.
    auto edge = [](double t, double len) { return std::clamp(std::min(t, len - t) / 0.004, 0.0, 1.0); };
    auto pluck = [&](double t, double hz) {
        if (t < 0 || t >= beat || hz <= 0) return 0.0;
        const double env = std::min(1.0, t / 0.005) * std::exp(-t * 5.0 / beat) * edge(t, beat);
        const double p = kTau * hz * t;
        // 1.4 is the sum of the three partials' weights, 1 + 0.3 + 0.1, so the result stays within
        // ±1.
        return env * (std::sin(p) + 0.3 * std::sin(2 * p) + 0.1 * std::sin(3 * p)) / 1.4;
    };
    const auto& pcm = clip->pcm();
    ASSERT_EQ(pcm.size(), static_cast<size_t>(std::llround(length * SoundSynth::kRate)));
    double worst = 0;
    for (size_t n = 0; n < pcm.size(); ++n) {
        const double t = static_cast<double>(n) / SoundSynth::kRate;
        // The cap keeps the index valid should the last sample's division round up to
        // notes.size().
        const size_t i = std::min(static_cast<size_t>(t / beat), notes.size() - 1);
        const double v = 0.5 * pluck(t - beat * static_cast<double>(i), notes[i]) + 0.15 * std::sin(kTau * bass * t);
        worst = std::max(worst, std::fabs(v - pcm[n]));
    }
    EXPECT_LT(worst, 1e-5);
}

}  // namespace
