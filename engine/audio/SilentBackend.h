#pragma once
#include <set>

#include "engine/audio/AudioBackend.h"

namespace engine::audio {

// Hears nothing: the default, and what tests and CI run on. It only tracks which voices it
// was asked to hold, so a test can see that stopped voices were released.
class SilentBackend : public AudioBackend {
public:
    const char* name() const override { return "silent"; }
    bool audible() const override { return false; }
    int Start(const VoiceStart& voice) override;
    void Stop(int handle) override { live_.erase(handle); }
    void SetPaused(int, bool) override {}
    void SetVolume(int, float) override {}

    int liveVoices() const { return static_cast<int>(live_.size()); }

private:
    std::set<int> live_;
    int next_ = 0;
};

}  // namespace engine::audio
