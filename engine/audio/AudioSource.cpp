/*
 * Controls playback for one game object by passing requests to the world's AudioSystem. The source
 * remembers one voice handle for its main clip, with 0 meaning none, and a start time that waits
 * for the next Play. One-shots are started without keeping their handle, so the position and
 * playing state never reflect them. Setters and queries work before any system has been found;
 * Play and PlayOneShot look it up.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine::audio {

AudioSource::AudioSource(std::shared_ptr<AudioClip> clip, bool playOnAwake)
    : clip_(std::move(clip)), playOnAwake_(playOnAwake) {}

// The system is looked up on first need and then kept. An object without a world falls back to the
// current one, and with neither the result is null, so callers must test it.
AudioSystem* AudioSource::System() {
    if (!system_) {
        World* world = gameObject()->world();
        if (!world) world = World::CurrentOrNull();
        if (world) system_ = &world->Service<AudioSystem>();
    }
    return system_;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again neither interrupts playback nor drops a pending start time.
    if (clip == clip_) return;
    if (system_ && voice_) system_->Stop(voice_);
    voice_ = 0;
    startTime_ = 0;
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) { volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f; }

void AudioSource::SetPitch(float pitch) { pitch_ = std::isfinite(pitch) ? std::clamp(pitch, 0.0f, 3.0f) : 1.0f; }

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource '{}': cannot play while disabled", name());
        return;
    }
    // System() also fills system_, which the lines below use directly.
    if (!clip_ || !System()) return;
    if (voice_) system_->Stop(voice_);
    voice_ = system_->Play(this, clip_, startTime_, 1, false);
    // The start time is used up by one Play, so the next one begins at 0 unless SetTime is called
    // again.
    startTime_ = 0;
}

void AudioSource::Stop() {
    if (system_) system_->StopAll(this);
    voice_ = 0;
    startTime_ = 0;
}

void AudioSource::Pause() {
    if (system_) system_->SetPausedAll(this, true);
}

void AudioSource::UnPause() {
    if (system_) system_->SetPausedAll(this, false);
}

bool AudioSource::isPlaying() const {
    return system_ && voice_ && system_->IsActive(voice_) && !system_->IsPaused(voice_);
}

float AudioSource::time() const {
    if (system_ && voice_ && system_->IsActive(voice_)) return static_cast<float>(system_->Position(voice_));
    return static_cast<float>(startTime_);
}

// Limits the time to the clip's length, so 5 s on a 2 s clip becomes 2 s. An active voice is moved
// at once; otherwise the time waits for Play.
void AudioSource::SetTime(float seconds) {
    double len = clip_ ? clip_->length() : 0;
    double t = std::isfinite(seconds) ? std::clamp(static_cast<double>(seconds), 0.0, len) : 0.0;
    if (system_ && voice_ && system_->IsActive(voice_))
        system_->Seek(voice_, t);
    else
        startTime_ = t;
}

int AudioSource::timeSamples() const {
    if (!clip_) return 0;
    // For example, 0.5 s at 44100 Hz is sample 22050; the result never exceeds the clip's sample
    // count.
    return std::min(clip_->samples(), static_cast<int>(std::floor(static_cast<double>(time()) * clip_->frequency())));
}

void AudioSource::SetTimeSamples(int samples) {
    if (!clip_ || clip_->frequency() <= 0) return;
    SetTime(static_cast<float>(static_cast<double>(std::max(0, samples)) / clip_->frequency()));
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource '{}': cannot play a one-shot while disabled", name());
        return;
    }
    if (!clip || !System()) return;
    // Negative scales become silence, but there is no upper limit here, so a one-shot may ask for
    // more than the source's own volume.
    float scale = std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 1.0f;
    system_->Play(this, std::move(clip), 0, scale, true);
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

// Clearing the start time as well means that a source enabled again with playOnAwake starts from
// the beginning, not from an old SetTime.
void AudioSource::OnDisable() {
    if (system_) system_->StopAll(this);
    voice_ = 0;
    startTime_ = 0;
}

}  // namespace engine::audio
