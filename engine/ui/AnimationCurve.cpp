/*
 * Evaluates keyed curves and edits their keys. Everything rests on keys_ being sorted by time: the
 * constructors sort once, and AddKey and MoveKey insert at the right place, which lets Evaluate
 * find its segment by binary search.
 */
#include "engine/ui/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : keys_(keys) { Sort(); }
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) { Sort(); }

void AnimationCurve::Sort() {
    // The sort is stable, so keys sharing a time keep the order they were given in.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero below, so the curve becomes a single key holding the end
    // value.
    if (t0 == t1) return AnimationCurve{Keyframe(t0, v1)};
    // Both tangents facing the segment get this slope, which makes the cubic a straight line: (0,
    // 0) to (2, 10) has slope 5 and gives 5 at time 1.
    float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve{Keyframe(t0, v0, 0, slope), Keyframe(t1, v1, slope, 0)};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve{Keyframe(t0, v1)};
    return AnimationCurve{Keyframe(t0, v0), Keyframe(t1, v1)};
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve{Keyframe(t0, value), Keyframe(t1, value)};
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // NaN fails both range tests below, and the search would then return end(), which must not be
    // dereferenced.
    if (std::isnan(time)) return keys_.front().value;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // First key strictly after `time`; the segment starts one before it.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *it;
    const Keyframe& k0 = *(it - 1);
    float dt = k1.time - k0.time;
    if (dt <= 0) return k1.value;
    // An infinite tangent on either side makes a step: the earlier value holds until the next
    // key's time.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    // Tangents are per unit of time but s runs from 0 to 1, hence the factor dt. With flat
    // tangents from 0 to 10, s = 0.25 gives h01 = 0.156 and so 1.56.
    float s = (time - k0.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

int AnimationCurve::AddKey(Keyframe key) {
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == key.time) {
        *it = key;
        return static_cast<int>(it - keys_.begin());
    }
    it = keys_.insert(it, key);
    return static_cast<int>(it - keys_.begin());
}

int AnimationCurve::MoveKey(int index, Keyframe key) {
    if (index < 0 || index >= length()) return -1;
    // Removed first so the key cannot collide with itself. If another key already has the new
    // time, AddKey overwrites it and the curve ends up one key shorter.
    keys_.erase(keys_.begin() + index);
    return AddKey(key);
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return;
    keys_.erase(keys_.begin() + index);
}

}  // namespace engine::ui
