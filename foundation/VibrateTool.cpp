/*
 * Passes vibration requests on to the haptics only when a replaceable switch function, asked anew
 * on each request, allows it.
 */
#include "foundation/VibrateTool.h"

#include "engine/audio/Haptics.h"

namespace {
std::function<bool()>& VibrationSwitch() {
    static std::function<bool()> isOn;
    return isOn;
}
}  // namespace

void VibrateTool::SetVibrationSwitch(std::function<bool()> isOn) { VibrationSwitch() = std::move(isOn); }

bool VibrateTool::VibrationOn() {
    auto& isOn = VibrationSwitch();
    // Calling an empty std::function throws, so emptiness is tested first.
    return !isOn || isOn();
}

void VibrateTool::Vibrate(int duration) {
    if (!VibrationOn()) return;
    engine::audio::Haptics::Vibrate(duration);
}
