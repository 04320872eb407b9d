/*
 * Builds ready-made tweens on top of DOTween, for uses where there is no object property to
 * animate.
 */
#include "engine/tween/DOVirtual.h"

#include <memory>

#include "engine/tween/DOTween.h"

namespace engine::tween {

Tween DOVirtual::Float(float from, float to, float duration, std::function<void(float)> onVirtualUpdate) {
    // Getter and setter share this heap value, which lives as long as either lambda does; the
    // tween reads `from` out of it when it starts.
    auto value = std::make_shared<float>(from);
    return DOTween::To([value] { return *value; },
                       [value, fn = std::move(onVirtualUpdate)](float v) {
                           *value = v;
                           if (fn) fn(v);
                       },
                       to, duration);
}

Tween DOVirtual::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    return DOTween::Sequence()
        .AppendInterval(delay)
        .OnStepComplete(std::move(callback))
        .SetUpdate(UpdateType::Normal, ignoreTimeScale);
}

// For example, 10 to 20 at t = 0.5 with InQuad gives 10 + 10 * 0.25 = 12.5.
float DOVirtual::EasedValue(float from, float to, float t, Ease ease) {
    return from + (to - from) * EvaluateEase(ease, t);
}

}  // namespace engine::tween
