/*
 * Clamps each vibration request, records it and forwards it to the backend if there is one; a
 * statics reset empties the record and drops the backend.
 */
#include "engine/audio/Haptics.h"

#include <algorithm>

#include "engine/core/Statics.h"

namespace engine::audio {

namespace {
constexpr int kLongest = 5000;
struct HapticsState {
    std::vector<int> calls;
    std::unique_ptr<HapticsBackend> backend;
};
HapticsState state;
engine::StaticReset resetHaptics([] {
    state.calls.clear();
    state.backend.reset();
});
}  // namespace

void Haptics::Vibrate(int milliseconds) {
    if (milliseconds <= 0) return;
    milliseconds = std::min(milliseconds, kLongest);
    // The clamped value is recorded, so a request for 8000 appears as 5000.
    state.calls.push_back(milliseconds);
    if (state.backend) state.backend->Vibrate(milliseconds);
}

const std::vector<int>& Haptics::calls() { return state.calls; }

void Haptics::SetBackend(std::unique_ptr<HapticsBackend> backend) { state.backend = std::move(backend); }

}  // namespace engine::audio
