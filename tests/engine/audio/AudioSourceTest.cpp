/*
 * Runs audio sources on test time that moves only when a test steps it, and checks the play
 * position, the playing state and the number of voices. Each playing clip or one-shot is a voice
 * in the audio system, which passes it on to a backend. The later tests replace that backend: a
 * silent one tells how many voices it still holds, and a recording one turns each call into a line
 * of text, so that the order and values of the calls can be compared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentBackend.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace engine::audio;

namespace {

// At the default rate one second is 8000 samples, which the timeSamples checks count on.
std::shared_ptr<AudioClip> Tone(const std::string& name, double seconds, int rate = 8000) {
    return AudioClip::Synthesize(name, seconds, rate, [](double t) { return static_cast<float>(std::sin(t * 2600)); });
}

class AudioSourceTest : public test::EngineTest {
protected:
    // The source sits on an object of its own, so a test can disable, move or destroy it without
    // touching another source.
    AudioSource* Source(std::shared_ptr<AudioClip> clip, bool playOnAwake = false) {
        auto* go = GameObject::Create("speaker");
        return go->AddComponent<AudioSource>(std::move(clip), playOnAwake);
    }
    AudioSystem& audio() { return AudioSystem::Current(); }
    std::shared_ptr<AudioClip> second = Tone("second", 1.0);
};

TEST_F(AudioSourceTest, PlaysForTheClipLengthThenStops) {
    auto* s = Source(second);
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    StepSeconds(0.5);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.5, 1e-4);
    // 0.5 s * 8000 Hz = 4000 samples.
    EXPECT_EQ(s->timeSamples(), 4000);
    StepSeconds(0.45);  // whole frames: 0.95 s in
    EXPECT_TRUE(s->isPlaying());
    // Now 1.05 s in, past the end of the 1 s clip: the voice is dropped and the position returns
    // to 0.
    StepSeconds(0.1);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0);
    EXPECT_EQ(audio().voiceCount(), 0);
}

TEST_F(AudioSourceTest, LoopWrapsAroundAndKeepsPlaying) {
    auto* s = Source(second);
    s->SetLoop(true);
    s->Play();
    StepSeconds(2.25);
    EXPECT_TRUE(s->isPlaying());
    // 2.25 s is two full passes of the 1 s clip plus 0.25 s.
    EXPECT_NEAR(s->time(), 0.25, 1e-3);
    s->SetLoop(false);  // the pass under way still finishes
    // From 0.25 this reaches 0.95, still inside the pass; the next 0.1 s crosses its end.
    StepSeconds(0.7);
    EXPECT_TRUE(s->isPlaying());
    StepSeconds(0.1);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndUnPauseResumes) {
    auto* s = Source(second);
    s->Play();
    StepSeconds(0.3);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    StepSeconds(2);
    EXPECT_NEAR(s->time(), 0.3, 1e-4) << "paused for longer than the clip, still there";
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    StepSeconds(0.2);
    EXPECT_NEAR(s->time(), 0.5, 1e-4);
}

TEST_F(AudioSourceTest, PitchScalesTheClockAndTimeScaleDoesNot) {
    auto* s = Source(second);
    s->SetPitch(2);
    Time::SetTimeScale(0);  // a paused game still hears its sounds
    s->Play();
    StepSeconds(0.25);
    // At pitch 2, 0.25 s of real time covers 0.5 s of the clip. The next 0.26 s brings it to 1.02,
    // past the end.
    EXPECT_NEAR(s->time(), 0.5, 1e-4);
    StepSeconds(0.26);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsFromTheTopUnlessATimeWasSetWhileStopped) {
    auto* s = Source(second);
    s->Play();
    StepSeconds(0.4);
    // Play on a source that is already playing goes back to 0, whereas a time set after Stop is
    // kept as the starting point for the next Play.
    s->Play();
    EXPECT_EQ(s->time(), 0);
    s->Stop();
    s->SetTime(0.75f);
    EXPECT_NEAR(s->time(), 0.75, 1e-6);
    s->Play();
    StepSeconds(0.2);
    EXPECT_NEAR(s->time(), 0.95, 1e-4);
    // 800 samples at 8000 Hz is 0.1 s, and the jump does not interrupt playing.
    s->SetTimeSamples(800);  // seeking while playing
    EXPECT_NEAR(s->time(), 0.1, 1e-6);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabled) {
    auto* s = Source(second, true);
    EXPECT_TRUE(s->isPlaying());
    s->gameObject()->SetActive(false);
    s->gameObject()->SetActive(true);
    EXPECT_TRUE(s->isPlaying()) << "every enable starts it again";
    EXPECT_EQ(s->time(), 0);
}

TEST_F(AudioSourceTest, PlayingADisabledSourceWarnsAndDoesNothing) {
    auto* s = Source(second);
    s->gameObject()->SetActive(false);
    // Created after the source is switched off, so it catches what the two calls below log.
    test::LogCapture log;
    s->Play();
    s->PlayOneShot(second);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(audio().voiceCount(), 0);
    EXPECT_TRUE(log.Contains("cannot play"));
}

TEST_F(AudioSourceTest, OneShotsOverlapAndEndOnTheirOwn) {
    auto* s = Source(second);
    auto pop = Tone("pop", 0.25);
    s->PlayOneShot(pop);
    StepSeconds(0.1);
    s->PlayOneShot(pop);
    s->PlayOneShot(pop, 0.5f);
    EXPECT_FALSE(s->isPlaying()) << "one-shots are not the source's clip";
    EXPECT_EQ(audio().voiceCount(), 3);
    // The first pop is now 0.26 s in and over, as it lasts 0.25 s; the two later ones are at 0.16
    // s and end in the next step.
    StepSeconds(0.16);
    EXPECT_EQ(audio().voiceCount(), 2);
    StepSeconds(0.1);
    EXPECT_EQ(audio().voiceCount(), 0);
}

TEST_F(AudioSourceTest, ListenerPauseHoldsEveryVoice) {
    auto* s = Source(second);
    s->Play();
    s->PlayOneShot(Tone("pop", 0.25));
    StepSeconds(0.2);
    AudioListener::SetPause(true);
    // One second is longer than the rest of either sound, so a voice that ignored the pause would
    // be gone by the checks below.
    StepSeconds(1);
    EXPECT_NEAR(s->time(), 0.2, 1e-4);
    EXPECT_EQ(audio().voiceCount(), 2);
    AudioListener::SetPause(false);
    // The pop had 0.05 s left and ends in this step, while the clip moves on from 0.2 to 0.3.
    StepSeconds(0.1);
    EXPECT_NEAR(s->time(), 0.3, 1e-4);
    EXPECT_EQ(audio().voiceCount(), 1);
}

TEST_F(AudioSourceTest, ANewClipStopsTheOldOne) {
    auto* s = Source(second);
    s->Play();
    StepSeconds(0.2);
    s->SetClip(Tone("other", 2));
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(audio().voiceCount(), 0);
}

// One way to silence a source. Every case has to lead to the same end state, so the checks live
// once in the test below.
struct StopCase {
    const char* label;
    std::function<void(AudioSource&)> stop;
};

class AudioSourceStops : public AudioSourceTest, public ::testing::WithParamInterface<StopCase> {};

// The clip and its one-shots end together, and the backend is told to let them go.
TEST_P(AudioSourceStops, EverythingTheSourcePlaysEnds) {
    // The audio system takes ownership; the plain pointer is kept only to ask for liveVoices and
    // is valid as long as this backend stays installed.
    auto* silent = new SilentBackend();
    audio().SetBackend(std::unique_ptr<AudioBackend>(silent));
    auto* s = Source(second);
    s->SetLoop(true);
    s->Play();
    s->PlayOneShot(Tone("pop", 0.5));
    auto* other = Source(second);  // a bystander keeps playing
    other->Play();
    StepSeconds(0.1);
    // Some cases destroy the source, and s then dangles. The Ref tests false in that case, so the
    // checks on the source go through it.
    Ref<AudioSource> ref(s);

    GetParam().stop(*s);
    Step();  // Destroy takes effect at the end of the frame
    if (ref) {
        EXPECT_FALSE(ref->isPlaying());
    }
    // The one voice left is the bystander's. The system and the backend are counted separately,
    // because a voice dropped by the system could still be held by the backend.
    EXPECT_EQ(audio().voiceCount(), 1) << GetParam().label;
    EXPECT_EQ(silent->liveVoices(), 1) << GetParam().label;
    EXPECT_TRUE(other->isPlaying());
    if (ref) {
        EXPECT_EQ(ref->time(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AudioSourceStops,
    ::testing::Values(StopCase{"Stop", [](AudioSource& s) { s.Stop(); }},
                      StopCase{"DisableComponent", [](AudioSource& s) { s.SetEnabled(false); }},
                      StopCase{"DeactivateObject", [](AudioSource& s) { s.gameObject()->SetActive(false); }},
                      StopCase{"DeactivateParent",
                               [](AudioSource& s) {
                                   // The source's own object is not switched off here; it falls
                                   // silent because its new parent is inactive.
                                   auto* parent = GameObject::Create("parent");
                                   s.gameObject()->SetParent(parent);
                                   parent->SetActive(false);
                               }},
                      StopCase{"Destroy", [](AudioSource& s) { Destroy(s.gameObject()); }},
                      StopCase{"DestroyComponent", [](AudioSource& s) { Destroy(&s); }},
                      StopCase{"DestroyImmediate", [](AudioSource& s) { DestroyImmediate(s.gameObject()); }}),
    [](const auto& info) { return std::string(info.param.label); });

// Records what the mixer asks of its backend.
class RecordingBackend : public AudioBackend {
public:
    explicit RecordingBackend(std::vector<std::string>* log) : log_(log) {}
    const char* name() const override { return "recording"; }
    bool audible() const override { return true; }
    // Handles count up from 0 in the order of the starts, so the expected lines can name them.
    int Start(const VoiceStart& v) override {
        log_->push_back(fmt::format("start {} {} vol={:.2f} loop={} at={:.2f}", next_, v.clip->name(), v.volume,
                                    v.loop, v.offset));
        return next_++;
    }
    void Stop(int h) override { log_->push_back(fmt::format("stop {}", h)); }
    void SetPaused(int h, bool p) override { log_->push_back(fmt::format("pause {} {}", h, p)); }
    void SetVolume(int h, float v) override { log_->push_back(fmt::format("volume {} {:.2f}", h, v)); }

private:
    std::vector<std::string>* log_;
    int next_ = 0;
};

class AudioBackendContract : public AudioSourceTest {
protected:
    void SetUp() override { audio().SetBackend(std::make_unique<RecordingBackend>(&calls)); }
    // Hands over the recorded lines and leaves the list empty, so each check sees only the calls
    // made since the one before.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
    std::vector<std::string> calls;
    using Lines = std::vector<std::string>;
};

TEST_F(AudioBackendContract, VolumesCombineSourceOneShotListenerAndMute) {
    auto* s = Source(second);
    s->SetVolume(0.5f);
    AudioListener::SetVolume(0.5f);
    s->Play();
    s->PlayOneShot(Tone("pop", 0.5), 0.4f);
    // The factors multiply: 0.5 source * 0.5 listener = 0.25, and the one-shot's own 0.4 brings it
    // to 0.10.
    EXPECT_EQ(Take(), (Lines{"start 0 second vol=0.25 loop=false at=0.00", "start 1 pop vol=0.10 loop=false at=0.00"}));
    s->SetMute(true);
    Step();
    EXPECT_EQ(Take(), (Lines{"volume 0 0.00", "volume 1 0.00"}));
    s->SetMute(false);
    AudioListener::SetVolume(1);
    Step();
    // One line per voice, though two settings changed: the volumes go out with the step, so the
    // 0.25 between unmuting and raising the listener volume is not sent. The results are 0.5 * 1
    // and 0.5 * 0.4.
    EXPECT_EQ(Take(), (Lines{"volume 0 0.50", "volume 1 0.20"}));
}

TEST_F(AudioBackendContract, PauseFinishAndLoopReachTheBackend) {
    auto* s = Source(second);
    s->SetLoop(true);
    s->Play();
    s->Pause();
    s->UnPause();
    // Pause and resume reach the backend without a step in between.
    EXPECT_EQ(Take(), (Lines{"start 0 second vol=1.00 loop=true at=0.00", "pause 0 true", "pause 0 false"}));
    StepSeconds(1.5);
    EXPECT_TRUE(Take().empty()) << "a voice started looping wraps in the backend by itself";
    AudioListener::SetPause(true);
    Step();
    EXPECT_EQ(Take(), (Lines{"pause 0 true"}));
    AudioListener::SetPause(false);
    s->SetLoop(false);
    StepSeconds(1);
    // The clip was 0.5 s into a pass when looping was turned off. The backend voice was started as
    // a loop and would not end by itself, so it needs an explicit stop at the end of that pass.
    EXPECT_EQ(Take(), (Lines{"pause 0 false", "stop 0"}));
}

TEST_F(AudioBackendContract, AVoiceStartedMidClipLoopsFromTheTopAfterItsFirstPass) {
    auto* s = Source(second);
    s->SetLoop(true);
    s->SetTime(0.5f);
    s->Play();
    // Looping is on, yet the backend is told loop=false for a start at 0.5. When this pass ends
    // after another 0.5 s, a second voice starts from 0 and can loop in the backend.
    EXPECT_EQ(Take(), (Lines{"start 0 second vol=1.00 loop=false at=0.50"}));
    StepSeconds(0.55);
    EXPECT_EQ(Take(), (Lines{"stop 0", "start 1 second vol=1.00 loop=true at=0.00"}));
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioBackendContract, SwitchingBackendsCarriesPlayingVoicesAcross) {
    auto* s = Source(second);
    s->Play();
    StepSeconds(0.25);
    // Discards the start line so that the next check sees only what the switch causes.
    Take();
    audio().UseSilent();
    // The old backend is told to stop its voice before it goes, while the source keeps its playing
    // state and position.
    EXPECT_EQ(Take(), (Lines{"stop 0"}));
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.25, 1e-4);
    EXPECT_STREQ(audio().backend().name(), "silent");
}

}  // namespace
