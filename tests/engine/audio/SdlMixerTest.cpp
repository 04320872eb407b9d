/*
 * Runs the audio system on SDL_mixer, opened with SDL's dummy driver, and checks channel use,
 * playback time, decoding and shutdown. The fixture sets the driver variable before a test body
 * calls UseSdlMixer; after that the tests read channel counts from the backend while StepSeconds
 * moves playback on. The last test puts in a driver name that cannot be opened and expects the
 * silent backend to keep time instead.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_mixer.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlMixerBackend.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace engine::audio;

namespace {

// Sets an environment variable for the test's lifetime.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string before setenv runs, since the pointer from getenv may not survive a
        // change to the environment.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    // An empty old_ means the variable did not exist, so it is removed rather than set to "".
    // Nested scopes unwind in reverse: in the last test the inner object gives back "dummy" before
    // the fixture's member restores what was there before.
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Kept as a bare pointer and used again in the destructor, so the name must outlive this
    // object; a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

std::shared_ptr<AudioClip> Tone(const std::string& name, double seconds) {
    // 3000 is in radians per second, about 477 Hz, and the peak is 0.3.
    return AudioClip::Synthesize(name, seconds, 22050, [](double t) { return 0.3f * static_cast<float>(std::sin(t * 3000)); });
}

// The dummy driver needs no sound card, like CI.
class SdlMixerTest : public test::EngineTest {
protected:
    ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
    AudioSystem& audio() { return AudioSystem::Current(); }
    // The cast to a reference throws std::bad_cast when another backend is active, so call this
    // after UseSdlMixer has succeeded.
    SdlMixerBackend& mixer() { return dynamic_cast<SdlMixerBackend&>(audio().backend()); }
};

TEST_F(SdlMixerTest, PlaysEveryVoiceOnAChannelOfItsOwn) {
    ASSERT_TRUE(audio().UseSdlMixer());
    EXPECT_TRUE(audio().UseSdlMixer()) << "asking again keeps the open mixer";
    EXPECT_STREQ(audio().backend().name(), "sdl-mixer");
    EXPECT_TRUE(audio().audible());

    auto* go = GameObject::Create("speaker");
    auto* music = go->AddComponent<AudioSource>(Tone("music", 1.0), false);
    music->SetLoop(true);
    music->Play();
    auto pop = Tone("pop", 0.2);
    // The looping music holds one channel and these twenty hold one each, which makes 21.
    for (int i = 0; i < 20; ++i) music->PlayOneShot(pop, 0.5f);
    EXPECT_EQ(mixer().busyChannels(), 21);
    EXPECT_GE(mixer().allocatedChannels(), 21) << "channels grow past the first 16";

    // Half a second outlasts the 0.2 s pops but not the 1 s music.
    StepSeconds(0.5);
    EXPECT_EQ(mixer().busyChannels(), 1) << "finished one-shots give their channels back";
    EXPECT_NEAR(music->time(), 0.5, 1e-3);
    music->Stop();
    EXPECT_EQ(mixer().busyChannels(), 0);
}

TEST_F(SdlMixerTest, PitchSeekAndFileClipsPlay) {
    ASSERT_TRUE(audio().UseSdlMixer());
    auto* go = GameObject::Create("speaker");
    auto* s = go->AddComponent<AudioSource>(Tone("tone", 1.0), false);
    s->SetPitch(1.5f);
    s->Play();
    // Seeking leaves the pitch alone: 0.4 + 0.2 s at 1.5 times speed gives the 0.7 expected below.
    s->SetTime(0.4f);
    EXPECT_EQ(mixer().busyChannels(), 1);
    StepSeconds(0.2);
    EXPECT_NEAR(s->time(), 0.7, 1e-3);

    auto pcm = Tone("x", 0.1)->pcm();
    auto wav = AudioClip::FromBytes("file", AudioFormat::EncodeWav16(pcm, 1, 22050));
    ASSERT_TRUE(wav);
    s->PlayOneShot(wav);
    EXPECT_EQ(mixer().busyChannels(), 2);
}

TEST_F(SdlMixerTest, TheWorldClosesTheMixer) {
    ASSERT_TRUE(audio().UseSdlMixer());
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // Mix_QuerySpec returns how many times the device has been opened, so 0 means closed.
    EXPECT_NE(Mix_QuerySpec(&frequency, &format, &channels), 0);
    world.reset();
    EXPECT_EQ(Mix_QuerySpec(&frequency, &format, &channels), 0);
}

TEST_F(SdlMixerTest, WithTheMixerOpenItsDecodeDecidesCompressedClips) {
    ASSERT_TRUE(audio().UseSdlMixer());
    // A well-formed Ogg page whose Vorbis stream has no codebooks: the header alone would
    // pass, but the mixer cannot play it, so there is no clip.
    std::vector<std::uint8_t> ogg = {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0,
                                     0, 0, 0, 0, 0, 0, 0, 0, 1, 30, 1, 'v', 'o', 'r', 'b', 'i', 's', 0,
                                     0, 0, 0, 2, 0x44, 0xAC, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xB8, 1};
    test::LogCapture log;
    EXPECT_EQ(AudioClip::FromBytes("fake", ogg), nullptr);
    EXPECT_TRUE(log.Contains("AudioClip 'fake': the mixer cannot decode it"));
}

TEST_F(SdlMixerTest, NoDeviceMeansStayingSilent) {
    // Replaces the fixture's "dummy" until this test body ends.
    ScopedEnv broken{"SDL_AUDIODRIVER", "no-such-driver"};
    test::LogCapture log;
    EXPECT_FALSE(audio().UseSdlMixer());
    EXPECT_TRUE(log.Contains("SDL mixer is unavailable"));
    EXPECT_STREQ(audio().backend().name(), "silent");

    auto* go = GameObject::Create("speaker");
    auto* s = go->AddComponent<AudioSource>(Tone("tone", 1.0));
    StepSeconds(0.25);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.25, 1e-3);
}

}  // namespace
