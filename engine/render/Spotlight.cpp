#include "engine/render/Spotlight.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine::render {

namespace {
constexpr int kSegments = 96;

using Sdf = std::function<float(Vector2)>;

// Distance along `dir` from `c` where the shape's signed distance equals `level`.
// The shape is convex around `c`, so the distance grows along the ray: bisect.
float RayToLevel(const Sdf& sdf, Vector2 c, Vector2 dir, float level, float far) {
    float lo = 0, hi = far;
    if (sdf(c) >= level) return 0;
    for (int i = 0; i < 24; ++i) {
        float mid = (lo + hi) / 2;
        (sdf(c + dir * mid) < level ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

// Distance from `c` (inside `r`) along `dir` to the rectangle's edge.
float RayToRect(Rect r, Vector2 c, Vector2 dir) {
    float t = 1e30f;
    if (dir.x > 1e-6f) t = std::min(t, (r.xMax() - c.x) / dir.x);
    if (dir.x < -1e-6f) t = std::min(t, (r.xMin() - c.x) / dir.x);
    if (dir.y > 1e-6f) t = std::min(t, (r.yMax() - c.y) / dir.y);
    if (dir.y < -1e-6f) t = std::min(t, (r.yMin() - c.y) / dir.y);
    return t;
}

Spotlight::Mesh BuildAround(Rect screen, Vector2 c, Rect holeBounds, const Sdf& sdf, Color dim, float feather) {
    // The dim must surround the hole even when the hole leaves the screen; what lands off
    // screen is clipped by the renderer.
    float margin = feather + 2;
    float x0 = std::min(screen.xMin(), holeBounds.xMin() - margin), y0 = std::min(screen.yMin(), holeBounds.yMin() - margin);
    float x1 = std::max(screen.xMax(), holeBounds.xMax() + margin), y1 = std::max(screen.yMax(), holeBounds.yMax() + margin);
    Rect outer{x0, y0, x1 - x0, y1 - y0};
    float far = outer.width + outer.height;

    // Rays at even angles plus one through each outer corner, so every outer quad stays on
    // one edge of the rectangle.
    std::vector<float> angles;
    for (int i = 0; i < kSegments; ++i) angles.push_back(2 * Mathf::PI * i / kSegments);
    for (Vector2 corner : {outer.min(), outer.max(), Vector2{x0, y1}, Vector2{x1, y0}}) {
        float a = std::atan2(corner.y - c.y, corner.x - c.x);
        angles.push_back(a < 0 ? a + 2 * Mathf::PI : a);
    }
    std::sort(angles.begin(), angles.end());

    Color clear{dim.r, dim.g, dim.b, 0};
    feather = std::max(feather, 0.0f);
    Spotlight::Mesh mesh;
    for (float a : angles) {
        Vector2 dir{std::cos(a), std::sin(a)};
        float tIn = RayToLevel(sdf, c, dir, -feather / 2, far);
        float tOut = std::max(RayToLevel(sdf, c, dir, feather / 2, far), tIn);
        float tEdge = std::max(RayToRect(outer, c, dir), tOut);
        mesh.vertices.push_back({c + dir * tIn, clear, {}});
        mesh.vertices.push_back({c + dir * tOut, dim, {}});
        mesh.vertices.push_back({c + dir * tEdge, dim, {}});
    }
    int n = static_cast<int>(angles.size());
    for (int i = 0; i < n; ++i) {
        int a = i * 3, b = ((i + 1) % n) * 3;
        mesh.indices.insert(mesh.indices.end(), {a, b, b + 1, a, b + 1, a + 1});
        mesh.indices.insert(mesh.indices.end(), {a + 1, b + 1, b + 2, a + 1, b + 2, a + 2});
    }
    return mesh;
}
}  // namespace

Spotlight::Mesh Spotlight::Build(Rect screen, Vector2 holeCenter, float holeRadius, Color dim, float feather) {
    float r = std::max(holeRadius, 0.0f);
    Sdf circle = [holeCenter, r](Vector2 p) { return Vector2::Distance(p, holeCenter) - r; };
    return BuildAround(screen, holeCenter, {holeCenter.x - r, holeCenter.y - r, 2 * r, 2 * r}, circle, dim, feather);
}

Spotlight::Mesh Spotlight::Build(Rect screen, Rect hole, float cornerRadius, Color dim, float feather) {
    Vector2 c = hole.center();
    Vector2 half{std::max(hole.width, 0.0f) / 2, std::max(hole.height, 0.0f) / 2};
    float r = std::clamp(cornerRadius, 0.0f, std::min(half.x, half.y));
    Sdf box = [c, half, r](Vector2 p) {
        float qx = std::fabs(p.x - c.x) - half.x + r, qy = std::fabs(p.y - c.y) - half.y + r;
        float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
    };
    return BuildAround(screen, c, hole, box, dim, feather);
}

}  // namespace engine::render
