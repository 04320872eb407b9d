#pragma once
#include <limits>

namespace engine::ui {

// One key of an AnimationCurve: a value at a time, with the slopes going in and out of it.
// An infinite out-tangent holds the value until the next key (a step).
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v, float in = 0, float out = 0) : time(t), value(v), inTangent(in), outTangent(out) {}
    constexpr bool operator==(const Keyframe&) const = default;

    static constexpr float kStep = std::numeric_limits<float>::infinity();
};

}  // namespace engine::ui
