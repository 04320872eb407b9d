#include "sdk/core/sound/AudioManager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "sdk/core/startup/QzSDK.h"
#include "sdk/core/startup/SDKGaming.h"
#include "sdk/core/pages/SDKResConfig.h"
#include "sdk/core/sound/SoundName.h"
#include "sdk/core/time/TimerManager.h"
#include "tests/sdk/core/SdkCoreTest.h"

namespace Zorvik::Marlo::QzSDK {
namespace {

using engine::audio::AudioClip;
using engine::audio::AudioSource;

// A silent clip of the given length, registered under a test path.
std::string TestClip(const std::string& name, double seconds) {
    std::string path = "Test/Audio/" + name;
    AudioClip::RegisterGenerated(path, [name, seconds] {
        return AudioClip::Synthesize(name, seconds, 8000, [](double) { return 0.0f; });
    });
    return path;
}

class AudioManagerTest : public test::SdkCoreTest {
protected:
    AudioManagerTest() {
        SDKResConfig table;
        table.audioConfig = {
            {"GameAward", SoundType::ogg, TestClip("award", 1.0)},
            {"GameWheel", SoundType::ogg, TestClip("wheel", 0.5)},
            {"GameSettle", SoundType::ogg, TestClip("settle-old", 3.0)},
            {"GameSettle", SoundType::mp3, TestClip("settle", 0.25)},  // the last row of a name wins
        };
        SDKResConfig::SetInstance(table);
        player = engine::GameObject::Create("QzSDKAudio")->AddComponent<AudioManager>();
    }

    // A frame, then the game-time timers, as the reward host steps them.
    void Frame(float dt = 0.1f) {
        Step(dt);
        TimerManager::Instance().DoUpdate();
    }
    void FrameSeconds(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.1) Frame();
    }

    int Children() { return player->gameObject()->childCount(); }

    AudioManager* player = nullptr;
};

TEST_F(AudioManagerTest, EffectsShareAPoolOfSources) {
    player->SoundPlay("GameAward");
    AudioSource* first = player->lastAudioSource.get();
    player->SoundPlay("GameAward");
    AudioSource* second = player->lastAudioSource.get();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);  // two at once need two sources
    EXPECT_TRUE(first->isPlaying());
    EXPECT_EQ(player->busyCount(), 2);
    EXPECT_EQ(first->gameObject()->name, "GameAward");

    FrameSeconds(1.3);
    EXPECT_EQ(player->busyCount(), 0);
    EXPECT_EQ(player->audioSourceArr.size(), 2u);
    player->SoundPlay("GameWheel");
    EXPECT_EQ(player->lastAudioSource.get(), second);  // the one freed last goes first
    EXPECT_EQ(second->gameObject()->name, "GameWheel");
    EXPECT_EQ(Children(), 2);
}

TEST_F(AudioManagerTest, ClipsComeFromTheTableAndAreCached) {
    player->SoundPlay("GameMissing");
    EXPECT_EQ(Children(), 0);
    EXPECT_TRUE(player->audioClipDic.empty());

    auto settle = player->GetAudioClip("GameSettle");
    ASSERT_TRUE(settle);
    EXPECT_NEAR(settle->length(), 0.25f, 1e-3);
    EXPECT_EQ(player->audioClipDic.count("GameSettle"), 1u);
    SDKResConfig::SetInstance(SDKResConfig{});  // the cache answers from now on
    EXPECT_EQ(player->GetAudioClip("GameSettle"), settle);
}

TEST_F(AudioManagerTest, StoppingAnEffectTakesItsSourceOutOfThePool) {
    player->SoundPlay("GameAward");
    player->SoundStop("GameAward");
    EXPECT_EQ(player->busyCount(), 0);
    Frame();
    EXPECT_EQ(Children(), 0);
    FrameSeconds(1.5);
    EXPECT_TRUE(player->audioSourceArr.empty());  // its timer never gave it back
}

TEST_F(AudioManagerTest, StopLeavesFreeSourcesAloneAndFindsTheBusyOne) {
    player->SoundPlay("GameWheel");
    AudioSource* free = player->lastAudioSource.get();
    player->SoundPlay("GameWheel");
    FrameSeconds(0.7);  // both back in the pool, both still named GameWheel
    ASSERT_EQ(player->audioSourceArr.size(), 2u);
    player->SoundPlay("GameWheel");  // takes the one freed last; `free` stays in the pool, first in order
    AudioSource* busy = player->lastAudioSource.get();
    ASSERT_NE(busy, free);

    player->SoundStop("GameWheel");
    Frame();
    EXPECT_EQ(Children(), 1);
    EXPECT_FALSE(player->lastAudioSource);  // the playing one went
    ASSERT_EQ(player->audioSourceArr.size(), 1u);
    EXPECT_EQ(player->audioSourceArr.front().get(), free);

    player->SoundStop("GameWheel");  // nothing plays it now: the free source stays
    Frame();
    EXPECT_EQ(Children(), 1);
    player->SoundPlay("GameAward");
    EXPECT_EQ(player->lastAudioSource.get(), free);
}

TEST_F(AudioManagerTest, PauseActsOnTheLastEffectWhateverItsName) {
    player->SoundPlay("GameAward");
    AudioSource* award = player->lastAudioSource.get();
    player->SoundPause("GameWheel");
    EXPECT_FALSE(award->isPlaying());

    player->SoundPlay("GameWheel");
    player->BGMPlay("GameAward", 0.5f, true);
    player->SoundAllPause();
    for (auto* source : player->gameObject()->GetComponentsInChildren<AudioSource>(true))
        EXPECT_FALSE(source->isPlaying()) << source->gameObject()->name;
}

TEST_F(AudioManagerTest, BackgroundMusicLoopsUntilStoppedAndIsHeldWeakly) {
    player->BGMPlay("GameWheel", 0.4f, false);
    ASSERT_TRUE(player->BGMAudioSource);
    EXPECT_EQ(player->BGMAudioSource->gameObject()->name, AudioManager::OnceAudioPlayerName);
    EXPECT_TRUE(player->BGMAudioSource->loop());  // the once form loops too
    EXPECT_FLOAT_EQ(player->BGMAudioSource->volume(), 0.4f);

    player->BGMPlay("GameAward", 1, true);  // replaces the background
    Frame();
    ASSERT_TRUE(player->BGMAudioSource);
    EXPECT_EQ(player->BGMAudioSource->gameObject()->name, AudioManager::LoopAudioPlayerName);
    EXPECT_EQ(Children(), 1);

    // Destroyed from outside: the slot reads empty and the background calls do nothing.
    engine::Destroy(player->BGMAudioSource->gameObject());
    Frame();
    EXPECT_FALSE(player->BGMAudioSource);
    player->BGMPause();
    player->BGMSetVolume(0.2f);
    player->BGMStop();

    player->BGMPlay(std::nullopt, 1, true);
    EXPECT_FALSE(player->BGMAudioSource);
}

TEST_F(AudioManagerTest, ClearStopsEffectsButKeepsTheLoopingBackground) {
    player->SoundPlay("GameAward");
    player->SoundPlay("GameWheel");
    player->BGMPlay("GameSettle", 1, true);
    player->SoundClear();
    Frame();
    EXPECT_EQ(Children(), 1);
    EXPECT_TRUE(player->BGMAudioSource);
    EXPECT_EQ(player->busyCount(), 0);
    EXPECT_TRUE(player->audioClipDic.empty());
    EXPECT_TRUE(player->audioSourceArr.empty());
    FrameSeconds(1.5);
    EXPECT_TRUE(player->audioSourceArr.empty());
}

TEST_F(AudioManagerTest, OnePlayerPerRun) {
    EXPECT_EQ(AudioManager::Instance(), player);
    auto* copy = engine::GameObject::Create("other")->AddComponent<AudioManager>();
    Frame();
    EXPECT_EQ(AudioManager::Instance(), player);
    (void)copy;
    EXPECT_EQ(engine::GameObject::Find("other"), nullptr);
}

// The reward host puts the player on its audio object once the start-up step is filled in.
class AudioManagerStartupTest : public test::SdkCoreTest {};

TEST_F(AudioManagerStartupTest, TheHostMakesThePlayerAndTheEffectsHaveClips) {
    AudioManager::Register();
    CreateHost();
    auto* audio = engine::GameObject::Find(SDKGaming::kAudioObjectName);
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->GetComponent<AudioManager>(), AudioManager::Instance());
    for (SoundName sound : kSoundNames.Values()) {
        std::string name(SoundNameText(sound));
        SCOPED_TRACE(name);
        auto clip = engine::Resources::Load<AudioClip>(AudioManager::kClipFolder + name);
        ASSERT_TRUE(clip);
        EXPECT_GT(clip->length(), 0.02f);
        EXPECT_LT(clip->length(), 2.0f);
    }
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK
