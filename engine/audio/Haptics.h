#pragma once
#include <memory>
#include <vector>

namespace engine::audio {

// A device that can vibrate (a phone's motor, through the native host).
class HapticsBackend {
public:
    virtual ~HapticsBackend() = default;
    virtual void Vibrate(int milliseconds) = 0;
};

// Short vibrations for taps and pops. Every request is recorded (calls()) and passed to the
// backend when one is set; the desktop build has no device, so by default nothing else happens.
class Haptics {
public:
    // Ignored when milliseconds <= 0; clamped to 5 s.
    static void Vibrate(int milliseconds);
    // Durations asked for since the last reset, in order.
    static const std::vector<int>& calls();
    static void SetBackend(std::unique_ptr<HapticsBackend> backend);
};

}  // namespace engine::audio
