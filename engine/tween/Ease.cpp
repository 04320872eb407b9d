/*
 * Turns normalised time into an eased fraction, where 0 stands for the start value and 1 for the
 * end value. EvaluateEase settles the exact ends, then picks a formula by enumerator; simple
 * curves are computed in place and the power, bounce, elastic and flash families go to helpers.
 * Out curves are mostly the In curve mirrored in time and value, and InOut curves join two
 * half-size pieces at 0.5. The functions hold no state, so the result depends on the arguments
 * alone.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace engine::tween {

namespace {

constexpr float kPi = 3.14159265358979f;

// Plain repeated multiplication; n = 0 gives 1.
float Pow(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

// The In/Out/InOut triple of t^n.
float PowerIn(float t, int n) { return Pow(t, n); }
float PowerOut(float t, int n) { return 1 - Pow(1 - t, n); }
// The halves meet at 0.5. With n = 2, t = 0.25 gives 2 * 0.0625 = 0.125, and t = 0.75 gives 1 -
// 0.25 / 2 = 0.875.
float PowerInOut(float t, int n) {
    return t < 0.5f ? Pow(2, n - 1) * Pow(t, n) : 1 - Pow(-2 * t + 2, n) / 2;
}

// Four parabolas of equal steepness, each shifted to its own lowest point and raised to 0, 0.75,
// 0.9375 and 0.984375. Neighbours meet at 1: at t = 2 / d the second gives 0.25 + 0.75 and the
// third 0.0625 + 0.9375. Changing one constant alone would break a join.
float BounceOut(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Amplitude below 1 would not reach the end value: clamp it and derive the phase shift.
void ElasticShape(float& amplitude, float period, float& shift) {
    if (amplitude < 1) {
        amplitude = 1;
        shift = period / 4;
    } else {
        // Chosen so that amplitude * sin(shift * 2 * pi / period) is 1, which makes the wave meet
        // the end value. Amplitude 2 gives asin(0.5) = pi / 6, so a shift of period / 12.
        shift = period / (2 * kPi) * std::asin(1 / amplitude);
    }
}

// The wave's envelope 2^(10u) is still about 0.001 at t = 0, hence the explicit return at the
// start.
float ElasticIn(float t, float a, float p) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (p == 0) p = 0.3f;
    float s;
    ElasticShape(a, p, s);
    float u = t - 1;
    return -(a * std::pow(2.0f, 10 * u) * std::sin((u - s) * (2 * kPi) / p));
}

float ElasticOut(float t, float a, float p) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (p == 0) p = 0.3f;
    float s;
    ElasticShape(a, p, s);
    return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / p) + 1;
}

// u runs from -1 to 1: a growing wave before 0 and a fading one after it. Both pieces give 0.5 at
// u = 0.
float ElasticInOut(float t, float a, float p) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (p == 0) p = 0.3f * 1.5f;
    float s;
    ElasticShape(a, p, s);
    float u = 2 * t - 1;
    if (u < 0) return -0.5f * a * std::pow(2.0f, 10 * u) * std::sin((u - s) * (2 * kPi) / p);
    return a * std::pow(2.0f, -10 * u) * std::sin((u - s) * (2 * kPi) / p) * 0.5f + 1;
}

float Flash(Ease ease, float t, float flashes, float power) {
    int n = std::max(1, static_cast<int>(std::lround(flashes)));
    power = std::clamp(power, -1.0f, 1.0f);
    t = std::clamp(t, 0.0f, 1.0f);
    // The cap keeps t = 1 at the end of the last leg instead of opening another one.
    int k = std::min(n - 1, static_cast<int>(t * n));
    float u = t * n - k;
    float shaped = u;
    if (ease == Ease::InFlash) shaped = PowerIn(u, 2);
    if (ease == Ease::OutFlash) shaped = PowerOut(u, 2);
    if (ease == Ease::InOutFlash) shaped = PowerInOut(u, 2);
    float v = (k % 2 == 0) ? shaped : 1 - shaped;
    if (power > 0) {
        // Fade towards where the flashing ends.
        float final = (n % 2 == 1) ? 1.0f : 0.0f;
        // Shrinks the distance to `final` as time passes. With n = 2, power = 1 and t = 0.25, v is
        // 0.5 and the result 0.5 * 0.75 = 0.375.
        return final + (v - final) * (1 - power * t);
    }
    if (power < 0) return v * (1 + power * (1 - t));  // grow out of the start
    return v;
}

}  // namespace

float EvaluateEase(Ease ease, float t, float overshoot, float period) {
    bool flash = ease == Ease::Flash || ease == Ease::InFlash || ease == Ease::OutFlash || ease == Ease::InOutFlash;
    // Exact ends, so a finished tween sits exactly on its end value.
    if (!flash && t <= 0) return 0;
    // The flash family is left out because an even number of flashes must end on 0, not 1.
    if (!flash && t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1);
        case Ease::InQuad: return PowerIn(t, 2);
        case Ease::OutQuad: return PowerOut(t, 2);
        case Ease::InOutQuad: return PowerInOut(t, 2);
        case Ease::InCubic: return PowerIn(t, 3);
        case Ease::OutCubic: return PowerOut(t, 3);
        case Ease::InOutCubic: return PowerInOut(t, 3);
        case Ease::InQuart: return PowerIn(t, 4);
        case Ease::OutQuart: return PowerOut(t, 4);
        case Ease::InOutQuart: return PowerInOut(t, 4);
        case Ease::InQuint: return PowerIn(t, 5);
        case Ease::OutQuint: return PowerOut(t, 5);
        case Ease::InOutQuint: return PowerInOut(t, 5);
        case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20 * t - 10) : 0.5f * (2 - std::pow(2.0f, -20 * t + 10));
        // Here and in the other circular curves, max keeps a negative number out of the square
        // root, which would return NaN.
        case Ease::InCirc: return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
        case Ease::OutCirc: return std::sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1)));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(std::max(0.0f, 1 - 4 * t * t))) / 2
                            : (std::sqrt(std::max(0.0f, 1 - (2 - 2 * t) * (2 - 2 * t))) + 1) / 2;
        case Ease::InElastic: return ElasticIn(t, overshoot, period);
        case Ease::OutElastic: return ElasticOut(t, overshoot, period);
        case Ease::InOutElastic: return ElasticInOut(t, overshoot, period);
        // Dips below 0 before rising: with the default overshoot, t = 0.5 gives about -0.088.
        case Ease::InBack: return t * t * ((overshoot + 1) * t - overshoot);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((overshoot + 1) * u + overshoot) + 1;
        }
        // The two cubic pieces both give 0.5 at u = 1, whatever the overshoot.
        case Ease::InOutBack: {
            float s = overshoot * 1.525f;
            float u = 2 * t;
            if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
            u -= 2;
            return 0.5f * (u * u * ((s + 1) * u + s) + 2);
        }
        case Ease::InBounce: return 1 - BounceOut(1 - t);
        case Ease::OutBounce: return BounceOut(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - BounceOut(1 - 2 * t)) / 2 : (BounceOut(2 * t - 1) + 1) / 2;
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash: return Flash(ease, t, overshoot, period);
    }
    // Reached only by a value that is not an enumerator; it eases linearly.
    return t;
}

}  // namespace engine::tween
