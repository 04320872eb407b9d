#pragma once
#include <functional>

// Device vibration behind the player's vibration setting.
class VibrateTool {
public:
    // Vibrates for `duration` milliseconds when the vibration setting is on.
    static void Vibrate(int duration);

    // The vibration setting gate (wiring: it stays set across ResetStatics). With none set,
    // vibration is on.
    static void SetVibrationSwitch(std::function<bool()> isOn);
    static bool VibrationOn();
};
