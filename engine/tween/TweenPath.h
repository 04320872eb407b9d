#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenTypes.h"

namespace engine::tween {

// The geometry of a path tween: a polyline or a Catmull-Rom spline through every point (the
// first is where the tween starts), walked at constant speed. A spline's arc length comes from
// a table of `resolution` chords per segment; a table entry starts at every point, so the walk
// meets each point exactly at its tabled distance. A straight path is measured exactly.
class TweenPath {
public:
    TweenPath(std::vector<Vector3> points, PathType type, int resolution = 10);

    const std::vector<Vector3>& points() const { return points_; }
    PathType type() const { return type_; }
    float length() const { return cumulative_.empty() ? 0 : cumulative_.back(); }
    // Distance along the path at which point i is reached.
    float DistanceOfPoint(int index) const;
    // The point reached after walking `distance` (clamped to the path).
    Vector3 PointAtDistance(float distance) const;
    Vector3 PointAtPercentage(float percentage) const { return PointAtDistance(percentage * length()); }
    // The curve by segment and local parameter t in 0..1 (not constant speed).
    Vector3 Evaluate(int segment, float t) const;

private:
    std::vector<Vector3> points_;
    PathType type_;
    int steps_;                      // table entries per segment
    std::vector<float> cumulative_;  // distance at each table entry: segments * steps_ + 1
};

}  // namespace engine::tween
