#pragma once
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/ui/Keyframe.h"

namespace engine::ui {

// A value over time: cubic Hermite segments between keys, held at the first/last value
// outside them.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // From (t0, v0) to (t1, v1) with flat ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    // The same value from t0 to t1.
    static AnimationCurve Constant(float t0, float t1, float value);

    float Evaluate(float time) const;

    // Inserts in time order; a key at an existing time replaces it. Returns its index.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    // Replaces key `index` (re-sorted by time); returns its new index, or -1 when out of range.
    int MoveKey(int index, Keyframe key);
    void RemoveKey(int index);
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int index) const { return keys_[static_cast<std::size_t>(index)]; }

    // Time of the first and last keys (0 when empty).
    float startTime() const { return keys_.empty() ? 0 : keys_.front().time; }
    float endTime() const { return keys_.empty() ? 0 : keys_.back().time; }

private:
    void Sort();
    std::vector<Keyframe> keys_;
};

}  // namespace engine::ui
