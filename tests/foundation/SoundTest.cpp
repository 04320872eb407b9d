// The game's sound player: the sound setting, play as a toggle, interrupting sounds, looping,
// and vibration behind its own setting.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Haptics.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/GameObject.h"
#include "foundation/AudioManager.h"
#include "foundation/Sound.h"
#include "foundation/VibrateTool.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::audio::AudioClip;
using engine::audio::SoundSynth;
using Halcyra::AudioManager;
using Halcyra::Sound;

// Registers generated clips under the manager's sound folder, so tests can ask for them by short
// name without any audio files.
class SoundTest : public engine::test::EngineTest {
protected:
    SoundTest() {
        std::string folder = AudioManager::kSoundFolder;
        AudioClip::RegisterGenerated(folder + "tap", [] { return SoundSynth::Click("tap"); });
        AudioClip::RegisterGenerated(folder + "jingle", [] {
            return SoundSynth::Arpeggio("jingle", {440, 550, 660}, 0.2f);
        });
        AudioClip::RegisterGenerated(folder + "music", [] {
            return SoundSynth::MusicLoop("music", {220, 0, 330, 0}, 240);
        });
        manager = engine::GameObject::Create("Main Camera")->AddComponent<AudioManager>();
    }
    // The switches are static and the tests install lambdas that refer to a local variable. Left
    // in place, they would refer to a variable that is gone once the next test asks for a sound.
    ~SoundTest() override {
        AudioManager::SetSoundSwitch({});
        VibrateTool::SetVibrationSwitch({});
    }

    AudioManager* manager = nullptr;
};

TEST_F(SoundTest, WithTheSoundSettingOffNoSoundIsMade) {
    bool on = false;
    AudioManager::SetSoundSwitch([&] { return on; });
    EXPECT_EQ(manager->PlayNewSound("music", true), nullptr);
    EXPECT_TRUE(manager->sounds().empty());
    // Changing the variable is enough, because the switch is asked again at each request and its
    // answer is not kept.
    on = true;
    auto music = manager->PlayNewSound("music", true);
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->playing());
}

TEST_F(SoundTest, AskingAPlayingSoundToPlayPausesItAndAgainResumesIt) {
    auto music = manager->PlayNewSound("music", true);
    ASSERT_NE(music, nullptr);
    StepFrames(3);
    ASSERT_TRUE(music->playing());
    // On a playing sound, SetPlaying(true) acts as a toggle and pauses it. The same call on the
    // paused sound below resumes it.
    music->SetPlaying(true);
    EXPECT_FALSE(music->playing());
    StepFrames(3);
    EXPECT_FALSE(music->playing());
    EXPECT_FALSE(music->finished());  // paused, not over
    music->SetPlaying(true);
    EXPECT_TRUE(music->playing());
    music->PlayOrPause(true, false);
    EXPECT_FALSE(music->playing());
}

TEST_F(SoundTest, AnInterruptingSoundPausesThePlayingOnesAndResumesExactlyThose) {
    auto music = manager->PlayNewSound("music", true);
    // Serves as the counterexample: resuming every known sound, and not just the interrupted ones,
    // would start this one too.
    auto tap = manager->NewSound("tap");  // made, never started
    ASSERT_NE(music, nullptr);
    ASSERT_NE(tap, nullptr);
    StepFrames(2);
    int finished = 0;
    // The third argument makes the sound an interrupting one, and the callback counts how often it
    // ends.
    auto jingle = manager->PlayNewSound("jingle", false, true, [&](Sound&) { ++finished; });
    ASSERT_NE(jingle, nullptr);
    EXPECT_TRUE(jingle->playing());
    EXPECT_FALSE(music->playing());
    EXPECT_FALSE(tap->playing());
    // Must outlast the jingle, since the music resumes only when the interrupting sound has
    // finished.
    StepSeconds(2.0);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(music->playing());  // resumed
    EXPECT_FALSE(tap->playing());   // it was not playing, so it stays silent
}

TEST_F(SoundTest, ALoopingSoundNeverFinishesAndPausingItCallsNoCallback) {
    int calls = 0;
    auto music = manager->PlayNewSound("music", true, false, [&](Sound&) { ++calls; });
    ASSERT_NE(music, nullptr);
    StepSeconds(3.0);  // several lengths of the loop
    EXPECT_TRUE(music->playing());
    EXPECT_FALSE(music->finished());
    // False pauses a playing sound outright. A pause is not an end, so the finish callback must
    // stay silent.
    music->SetPlaying(false);
    StepFrames(3);
    EXPECT_FALSE(music->playing());
    EXPECT_EQ(calls, 0);
}

TEST_F(SoundTest, VibrationFollowsItsOwnSetting) {
    bool on = false;
    VibrateTool::SetVibrationSwitch([&] { return on; });
    // The list of haptic calls is static and may hold entries from before, so the test compares
    // against this count and not against zero.
    size_t before = engine::audio::Haptics::calls().size();
    VibrateTool::Vibrate(50);
    EXPECT_EQ(engine::audio::Haptics::calls().size(), before);
    on = true;
    VibrateTool::Vibrate(50);
    ASSERT_EQ(engine::audio::Haptics::calls().size(), before + 1);
    EXPECT_EQ(engine::audio::Haptics::calls().back(), 50);
}

}  // namespace
