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

// An axis-aligned box by its edges, kept as given so that shapes meeting on an edge share
// exactly its coordinates. Its sides are numbered in the order a growing angle meets them
// (y points down): right, bottom, left, top.
struct Box {
    float x0, y0, x1, y1;
    // The corner between side `s` and the next.
    Vector2 CornerAfter(int s) const {
        switch (s & 3) {
        case 0: return {x1, y1};
        case 1: return {x0, y1};
        case 2: return {x0, y0};
        default: return {x1, y0};
        }
    }
};

struct BoxHit {
    Vector2 at;
    int side;
};

// Where the ray from `c` (inside `b`) along `dir` leaves the box, placed exactly on the side
// it crosses.
BoxHit RayToBox(const Box& b, Vector2 c, Vector2 dir) {
    float t = 1e30f;
    int side = 0;
    auto consider = [&](float d, float from, float edge, int which) {
        if (std::fabs(d) <= 1e-6f) return;
        float at = (edge - from) / d;
        if (at < t) {
            t = at;
            side = which;
        }
    };
    consider(dir.x, c.x, dir.x > 0 ? b.x1 : b.x0, dir.x > 0 ? 0 : 2);
    consider(dir.y, c.y, dir.y > 0 ? b.y1 : b.y0, dir.y > 0 ? 1 : 3);
    Vector2 p = c + dir * std::max(t, 0.0f);
    p.x = std::clamp(p.x, b.x0, b.x1);
    p.y = std::clamp(p.y, b.y0, b.y1);
    if (side == 0) p.x = b.x1;
    if (side == 1) p.y = b.y1;
    if (side == 2) p.x = b.x0;
    if (side == 3) p.y = b.y0;
    return {p, side};
}

int AddVertex(Spotlight::Mesh& mesh, Vector2 p, Color colour) {
    mesh.vertices.push_back({p, colour, {}});
    return static_cast<int>(mesh.vertices.size()) - 1;
}

void AddBand(Spotlight::Mesh& mesh, float x0, float y0, float x1, float y1, Color dim) {
    if (!(x1 > x0 && y1 > y0)) return;
    int a = AddVertex(mesh, {x0, y0}, dim), b = AddVertex(mesh, {x1, y0}, dim);
    int c = AddVertex(mesh, {x1, y1}, dim), d = AddVertex(mesh, {x0, y1}, dim);
    mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
}

// The dim is four bands around the hole's box (whole rows, long spans: cheap to rasterize)
// and, inside the box, a fan of rays from the hole's centre carrying the feathered edge. Band
// and fan meet on the box's sides and triangles meet only on whole edges, so a translucent
// dim covers each pixel once.
Spotlight::Mesh BuildAround(Rect screen, Vector2 c, Rect holeBounds, const Sdf& sdf, Color dim, float feather) {
    // The dim must surround the hole even when the hole leaves the screen; what lands off
    // screen is clipped by the renderer.
    float margin = feather + 2;
    const Box box{holeBounds.xMin() - margin, holeBounds.yMin() - margin, holeBounds.xMax() + margin,
                  holeBounds.yMax() + margin};
    float x0 = std::min(screen.xMin(), box.x0), y0 = std::min(screen.yMin(), box.y0);
    float x1 = std::max(screen.xMax(), box.x1), y1 = std::max(screen.yMax(), box.y1);
    Rect outer{x0, y0, x1 - x0, y1 - y0};
    float far = outer.width + outer.height;

    // Rays at even angles plus one towards each outer corner.
    std::vector<float> angles;
    angles.reserve(kSegments + 4);
    for (int i = 0; i < kSegments; ++i) angles.push_back(2 * Mathf::PI * i / kSegments);
    for (Vector2 corner : {outer.min(), outer.max(), Vector2{x0, y1}, Vector2{x1, y0}}) {
        float a = std::atan2(corner.y - c.y, corner.x - c.x);
        angles.push_back(a < 0 ? a + 2 * Mathf::PI : a);
    }
    std::sort(angles.begin(), angles.end());

    Color clear{dim.r, dim.g, dim.b, 0};
    feather = std::max(feather, 0.0f);
    Spotlight::Mesh mesh;
    // Room for every ray's three ends, the box's corners (twice at most) and the bands.
    mesh.vertices.reserve(angles.size() * 3 + 8 + 16);
    mesh.indices.reserve(angles.size() * 12 + 8 * 3 + 24);
    // Per ray: the clear inner end of the feather, its dim outer end, and where the ray meets
    // the box.
    struct RayEnds {
        int in, out, edge, side;
    };
    std::vector<RayEnds> rays;
    rays.reserve(angles.size());
    for (float a : angles) {
        Vector2 dir{std::cos(a), std::sin(a)};
        float tIn = RayToLevel(sdf, c, dir, -feather / 2, far);
        float tOut = std::max(RayToLevel(sdf, c, dir, feather / 2, far), tIn);
        BoxHit hit = RayToBox(box, c, dir);
        rays.push_back({AddVertex(mesh, c + dir * tIn, clear), AddVertex(mesh, c + dir * tOut, dim),
                        AddVertex(mesh, hit.at, dim), hit.side});
    }
    int n = static_cast<int>(rays.size());
    for (int i = 0; i < n; ++i) {
        const RayEnds& a = rays[static_cast<size_t>(i)];
        const RayEnds& b = rays[static_cast<size_t>((i + 1) % n)];
        mesh.indices.insert(mesh.indices.end(), {a.in, b.in, b.out, a.in, b.out, a.out});
        // From the feather out to the box: a quad, or where the rays meet different sides, a
        // fan from the first ray's feather through the corners between them.
        int last = a.edge;
        for (int s = a.side; s != b.side; s = (s + 1) & 3) {
            int corner = AddVertex(mesh, box.CornerAfter(s), dim);
            mesh.indices.insert(mesh.indices.end(), {a.out, last, corner});
            last = corner;
        }
        if (last == a.edge) {
            mesh.indices.insert(mesh.indices.end(), {a.out, b.out, b.edge, a.out, b.edge, a.edge});
        } else {
            mesh.indices.insert(mesh.indices.end(), {a.out, last, b.out, b.out, last, b.edge});
        }
    }
    AddBand(mesh, outer.xMin(), outer.yMin(), outer.xMax(), box.y0, dim);  // above
    AddBand(mesh, outer.xMin(), box.y1, outer.xMax(), outer.yMax(), dim);  // below
    AddBand(mesh, outer.xMin(), box.y0, box.x0, box.y1, dim);              // left
    AddBand(mesh, box.x1, box.y0, outer.xMax(), box.y1, dim);              // right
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
