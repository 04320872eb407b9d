/*
 * Hands out increasing handles and remembers the live ones.
 */
#include "engine/audio/SilentBackend.h"

namespace engine::audio {

int SilentBackend::Start(const VoiceStart& /*voice*/) {
    int handle = next_++;
    live_.insert(handle);
    return handle;
}

}  // namespace engine::audio
