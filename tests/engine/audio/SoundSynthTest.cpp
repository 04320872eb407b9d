#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundSynth.h"

using namespace engine::audio;

namespace {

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
    EXPECT_LT(std::fabs(pcm.front()), 0.05f) << c.label;
    EXPECT_LT(std::fabs(pcm.back()), 0.05f) << c.label;
}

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
    EXPECT_NEAR(SoundSynth::Note(3), 523.25f, 0.01f);
}

}  // namespace
