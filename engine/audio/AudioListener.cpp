/*
 * Keeps one process-wide volume and pause flag, which StaticReset can put back to their defaults.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Statics.h"

namespace engine::audio {

namespace {
struct ListenerState {
    float volume = 1;
    bool paused = false;
};
ListenerState state;
engine::StaticReset resetListener([] { state = {}; });
}  // namespace

float AudioListener::volume() { return state.volume; }
// A NaN or infinite volume becomes full volume; clamp alone would let NaN through.
void AudioListener::SetVolume(float volume) { state.volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f; }
bool AudioListener::pause() { return state.paused; }
void AudioListener::SetPause(bool paused) { state.paused = paused; }

}  // namespace engine::audio
