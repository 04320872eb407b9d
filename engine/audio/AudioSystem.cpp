/*
 * Keeps the clock of every sound in a world and mirrors it onto a replaceable backend. Play adds a
 * voice and starts it through StartOnBackend; Advance then moves the positions each frame, wraps
 * or ends voices, and lets Apply push volume and pause changes. The clock alone decides when a
 * voice ends, and nothing is read back from the backend. A voice keeps its backend handle until
 * Stop gives it back, which has to happen before the voice leaves voices_.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/audio/SilentBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine::audio {

AudioSystem::AudioSystem() : backend_(std::make_unique<SilentBackend>()) {
    // The world is remembered because the destructor must remove the hook from this same one,
    // whichever world is current by then.
    owner_ = &World::Current();
    hook_ = owner_->AddFrameHook(World::Phase::EndOfFrame, [this] { Advance(Time::unscaledDeltaTime()); });
    AudioClip::RegisterResourceLoader();
}

AudioSystem::~AudioSystem() {
    // The hook captures this, so it has to be gone before the members are.
    owner_->RemoveFrameHook(hook_);
    for (auto& v : voices_) backend_->Stop(v.handle);
    voices_.clear();
}

AudioSystem& AudioSystem::Current() { return World::Current().Service<AudioSystem>(); }

bool AudioSystem::UseSdlMixer() {
    // Returning early lets playing voices carry on instead of being restarted on a second mixer.
    if (dynamic_cast<SdlMixerBackend*>(backend_.get())) return true;
    std::string error;
    auto mixer = SdlMixerBackend::Open(&error);
    if (!mixer) {
        Log::Warning("audio: the SDL mixer is unavailable ({}); staying {}", error, backend_->name());
        return false;
    }
    SetBackend(std::move(mixer));
    return true;
}

void AudioSystem::UseSilent() { SetBackend(std::make_unique<SilentBackend>()); }

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) backend = std::make_unique<SilentBackend>();
    // Handles mean something only to the backend that gave them out, so they are stopped while it
    // still exists.
    for (auto& v : voices_) backend_->Stop(v.handle);
    // The old backend (an open mixer, say) goes before the new one starts anything.
    backend_.reset();
    backend_ = std::move(backend);
    // Each voice gets a fresh handle here, and Apply inside pauses again those that were paused.
    for (auto& v : voices_) StartOnBackend(v, v.position);
}

AudioSystem::Voice* AudioSystem::Find(int voice) {
    for (auto& v : voices_)
        if (v.id == voice) return &v;
    return nullptr;
}

const AudioSystem::Voice* AudioSystem::Find(int voice) const {
    for (auto& v : voices_)
        if (v.id == voice) return &v;
    return nullptr;
}

// The source's loop flag is read live, so turning it off lets the current pass finish and ends the
// voice there.
bool AudioSystem::Loops(const Voice& v) const { return !v.oneShot && v.owner && v.owner->loop(); }

float AudioSystem::PitchOf(const Voice& v) const { return v.owner ? v.owner->pitch() : 1.0f; }

float AudioSystem::VolumeOf(const Voice& v) const {
    if (!v.owner || v.owner->mute()) return 0;
    // A one-shot's scale may exceed 1: volume 0.5 with scale 3 gives 1.5, which is clamped to 1.
    return std::clamp(v.owner->volume() * v.volumeScale * AudioListener::volume(), 0.0f, 1.0f);
}

// A voice that starts mid-clip is handed over as a single pass; when the clock wraps it is
// restarted looping from the top, so the backend's loop points match the clock.
void AudioSystem::StartOnBackend(Voice& v, double offset) {
    VoiceStart start{v.clip, VolumeOf(v), PitchOf(v), Loops(v) && offset <= 0, offset};
    v.handle = backend_->Start(start);
    v.appliedVolume = start.volume;
    // A backend voice starts out running, so Apply finds a difference and pauses it at once when
    // the voice or the listener is paused.
    v.appliedPaused = false;
    v.startedLooping = start.loop;
    Apply(v);
}

// Pushes volume and pause changes made since the last frame.
void AudioSystem::Apply(Voice& v) {
    float volume = VolumeOf(v);
    if (volume != v.appliedVolume) {
        backend_->SetVolume(v.handle, volume);
        v.appliedVolume = volume;
    }
    bool paused = v.paused || AudioListener::pause();
    if (paused != v.appliedPaused) {
        backend_->SetPaused(v.handle, paused);
        v.appliedPaused = paused;
    }
}

int AudioSystem::Play(AudioSource* owner, std::shared_ptr<AudioClip> clip, double offset, float volumeScale,
                      bool oneShot) {
    if (!clip) return 0;
    Voice v;
    v.id = nextVoice_++;
    v.owner = owner;
    v.clip = std::move(clip);
    // Reads v.clip because the parameter has just been moved from.
    v.position = std::clamp(offset, 0.0, static_cast<double>(v.clip->length()));
    v.volumeScale = volumeScale;
    v.oneShot = oneShot;
    StartOnBackend(v, v.position);
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

// Erasing shifts later voices down one index and invalidates references into voices_, so callers
// must not touch a Voice& afterwards.
void AudioSystem::Release(size_t index) {
    backend_->Stop(voices_[index].handle);
    voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(index));
}

void AudioSystem::Stop(int voice) {
    for (size_t i = 0; i < voices_.size(); ++i)
        if (voices_[i].id == voice) return Release(i);
}

void AudioSystem::StopAll(const AudioSource* owner) {
    // Walking backwards means an erase only shifts voices already looked at.
    for (size_t i = voices_.size(); i-- > 0;)
        if (voices_[i].owner.get() == owner) Release(i);
}

void AudioSystem::SetPaused(int voice, bool paused) {
    if (auto* v = Find(voice)) {
        v->paused = paused;
        Apply(*v);
    }
}

void AudioSystem::SetPausedAll(const AudioSource* owner, bool paused) {
    for (auto& v : voices_)
        if (v.owner.get() == owner) {
            v.paused = paused;
            Apply(v);
        }
}

void AudioSystem::Seek(int voice, double seconds) {
    Voice* v = Find(voice);
    if (!v) return;
    // Seeking to the very end is allowed; the next Advance then ends or wraps the voice.
    v->position = std::clamp(seconds, 0.0, static_cast<double>(v->clip->length()));
    bool paused = v->paused;
    backend_->Stop(v->handle);
    StartOnBackend(*v, v->position);
    v->paused = paused;
    Apply(*v);
}

bool AudioSystem::IsPaused(int voice) const {
    const Voice* v = Find(voice);
    return v && v->paused;
}

double AudioSystem::Position(int voice) const {
    const Voice* v = Find(voice);
    return v ? v->position : 0;
}

void AudioSystem::Advance(double seconds) {
    bool held = AudioListener::pause();
    for (size_t i = 0; i < voices_.size();) {
        Voice& v = voices_[i];
        // A source that vanished without OnDisable (never expected) must not keep sounding.
        if (!v.owner) {
            Release(i);
            continue;
        }
        // At pitch 2 a frame of 0.016 s moves the position by 0.032 s.
        if (!v.paused && !held) v.position += seconds * PitchOf(v);
        double length = v.clip->length();
        if (v.position >= length) {
            // An empty clip ends even when looping, as fmod by zero would turn the position into
            // NaN.
            if (!Loops(v) || length <= 0) {
                // The next voice slides into this index, so i is not advanced.
                Release(i);
                continue;
            }
            // A position of 2.5 in a 2 s clip becomes 0.5; fmod also copes with a frame longer
            // than several laps.
            v.position = std::fmod(v.position, length);
            // Handed over as a single pass (loop was off, or it began mid-clip): from here the
            // backend loops by itself.
            if (!v.startedLooping) {
                backend_->Stop(v.handle);
                // Started from 0 rather than v.position, since only a start from the top is handed
                // over as looping.
                StartOnBackend(v, 0);
            }
        }
        Apply(v);
        ++i;
    }
}

}  // namespace engine::audio
