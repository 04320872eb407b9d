#pragma once
#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

// Tweens of nothing in particular: a number handed to a function each step, a delayed call.
class DOVirtual {
public:
    // Tweens from..to over `duration`, calling onVirtualUpdate with every new value.
    static Tween Float(float from, float to, float duration, std::function<void(float)> onVirtualUpdate);
    // Calls `callback` after `delay` seconds; by default on unscaled time, so it fires while
    // the game is paused. A sequence underneath: the call is its OnStepComplete, so SetLoops
    // repeats it (and Complete() skips it, as it does any step callback).
    static Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);
    // The value `t` (0..1) of the way from `from` to `to` along an ease.
    static float EasedValue(float from, float to, float t, Ease ease);
};

}  // namespace engine::tween
