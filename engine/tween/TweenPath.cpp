/*
 * Measures a path once, in the constructor, and then answers distance queries from the table.
 * PointAtDistance finds the chord holding the distance, turns it into a segment and a local t, and
 * has Evaluate compute the point.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace engine::tween {

TweenPath::TweenPath(std::vector<Vector3> points, PathType type, int resolution)
    : points_(std::move(points)), type_(type) {
    // Leaves at least one point, which the reads of points_[0] rely on.
    if (points_.empty()) points_.push_back({});
    steps_ = type_ == PathType::Linear ? 1 : std::max(1, resolution);
    int segments = static_cast<int>(points_.size()) - 1;
    // Four points at resolution 10 make 3 segments and 31 entries, with point 2 at entry 20.
    cumulative_.reserve(static_cast<size_t>(segments * steps_ + 1));
    cumulative_.push_back(0);
    for (int s = 0; s < segments; ++s) {
        Vector3 prev = points_[s];
        for (int k = 1; k <= steps_; ++k) {
            Vector3 p = k == steps_ ? points_[s + 1] : Evaluate(s, static_cast<float>(k) / steps_);
            cumulative_.push_back(cumulative_.back() + Vector3::Distance(prev, p));
            prev = p;
        }
    }
}

Vector3 TweenPath::Evaluate(int segment, float t) const {
    int last = static_cast<int>(points_.size()) - 1;
    if (last <= 0) return points_[0];
    segment = std::clamp(segment, 0, last - 1);
    Vector3 p1 = points_[segment], p2 = points_[segment + 1];
    if (type_ == PathType::Linear) return Vector3::Lerp(p1, p2, t);
    // The ends are mirrored so the curve leaves the first point and meets the last one
    // heading along the first and last segments.
    Vector3 p0 = segment > 0 ? points_[segment - 1] : p1 * 2 - p2;
    // With p1 at 2 and p2 at 5, the mirrored point is at 8.
    Vector3 p3 = segment + 2 <= last ? points_[segment + 2] : p2 * 2 - p1;
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

float TweenPath::DistanceOfPoint(int index) const {
    index = std::clamp(index, 0, static_cast<int>(points_.size()) - 1);
    return cumulative_[static_cast<size_t>(index * steps_)];
}

Vector3 TweenPath::PointAtDistance(float distance) const {
    if (cumulative_.size() < 2) return points_[0];
    if (distance <= 0) return points_.front();
    if (distance >= length()) return points_.back();
    // The first entry past the distance; the chord before it holds the point.
    auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), distance);
    // The distance is above 0 and below the length here, so the iterator is neither the first
    // entry nor the end. Equal entries from repeated points are stepped over.
    size_t entry = static_cast<size_t>(it - cumulative_.begin()) - 1;
    float chord = cumulative_[entry + 1] - cumulative_[entry];
    float f = chord > 0 ? (distance - cumulative_[entry]) / chord : 0;
    // With steps_ at 10, entry 23 and f 0.5 give segment 2 and t = (3 + 0.5) / 10 = 0.35.
    int segment = static_cast<int>(entry) / steps_;
    float t = (static_cast<float>(static_cast<int>(entry) % steps_) + f) / steps_;
    return Evaluate(segment, t);
}

}  // namespace engine::tween
