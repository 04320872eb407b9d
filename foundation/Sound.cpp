#include "foundation/Sound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "foundation/AudioManager.h"

namespace Halcyra {

Sound::Sound(std::string soundName, std::shared_ptr<engine::audio::AudioClip> soundClip)
    : name(std::move(soundName)), clip(std::move(soundClip)) {}

bool Sound::playing() const { return source && source->isPlaying(); }

void Sound::SetPlaying(bool play) {
    if (play && manager) manager->RegisterSound(shared_from_this());
    PlayOrPause(play, interrupts);
}

float Sound::progress() const {
    if (!source || !clip || clip->samples() <= 0) return 0;
    return static_cast<float>(source->timeSamples()) / static_cast<float>(clip->samples());
}

bool Sound::finished() const {
    if (loop || !source || !started_) return false;
    if (progress() >= 1) return true;
    // The mixer ends a voice at the clip's end and answers position 0 afterwards, so a play
    // that was started, is not paused and no longer plays has run out.
    return !pausedByUser_ && pausedBy_ == nullptr && !source->isPlaying();
}

void Sound::PlayOrPause(bool play, bool pauseOthers) {
    if (pauseOthers && manager) {
        if (play) {
            pausedOthers.clear();
            for (auto& other : manager->sounds())
                if (other.get() != this && other->playing()) pausedOthers.push_back(other);
            for (auto& weak : pausedOthers)
                if (auto other = weak.lock()) {
                    other->PlayOrPause(false, false);
                    other->pausedByUser_ = false;
                    other->pausedBy_ = this;
                }
        } else {
            // Resume only the sounds this one paused and that nobody has touched since.
            for (auto& weak : pausedOthers)
                if (auto other = weak.lock())
                    if (other->pausedBy_ == this) {
                        other->pausedBy_ = nullptr;
                        other->PlayOrPause(true, false);
                    }
            pausedOthers.clear();
        }
    }
    pausedBy_ = nullptr;
    if (!source) return;
    // Play is a toggle: asking a playing sound to play pauses it.
    if (!play || source->isPlaying()) {
        source->Pause();
        pausedByUser_ = true;
        return;
    }
    pausedByUser_ = false;
    if (started_ && source->time() > 0) {
        source->UnPause();
        if (source->isPlaying()) return;
    }
    if (!source->isActiveAndEnabled()) return;
    source->SetLoop(loop);
    source->Play();
    started_ = true;
}

void Sound::Finish() {
    PlayOrPause(false, true);
    if (callback) callback(*this);
    if (source) engine::Destroy(source.get());
    source = engine::Ref<engine::audio::AudioSource>();
    started_ = false;
    pausedByUser_ = false;
    // A finished sound is dropped from the set; playing it again registers it anew.
    if (manager) manager->Forget(this);
}

void Sound::Reset() {
    if (source) source->SetTime(0);
}

}  // namespace Halcyra
