#pragma once

namespace engine::tween {

// The easing curves of a tween. In/Out/InOut follow Robert Penner's equations; the Flash family
// blinks between start and end (see EvaluateEase).
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
};

// Back's overshoot and Elastic's amplitude when none is given.
inline constexpr float kDefaultOvershoot = 1.70158f;

// The eased fraction for the normalised time t (0..1). Values may leave 0..1 (Back, Elastic).
//  - Back: overshootOrAmplitude is the overshoot.
//  - Elastic: overshootOrAmplitude is the amplitude (below 1 counts as 1); period is a fraction
//    of the duration (0 picks 0.3, or 0.45 for InOutElastic).
//  - Flash*: overshootOrAmplitude is the number of flashes (rounded, at least 1; odd ends on
//    the end value, even back on the start value); period in -1..1 is the power: 1 makes the
//    flashes fade towards the final value, -1 makes them grow from the start, 0 keeps them even.
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot, float period = 0);

}  // namespace engine::tween
