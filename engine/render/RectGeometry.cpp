#include "engine/render/RectGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

namespace {

bool SamePoint(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

// Two entries name the same corner: the same vertex, or a copy of it (unindexed quads repeat
// their diagonal's vertices).
bool SameCorner(const std::vector<Vertex>& v, const uint32_t* colors, bool textured, int a, int b) {
    if (a == b) return true;
    return SamePoint(v[a].position, v[b].position) && colors[a] == colors[b] &&
           (!textured || SamePoint(v[a].uv, v[b].uv));
}

bool InUnit(float t) { return t >= 0.0f && t <= 1.0f; }

}  // namespace

bool RectGeometry::FindRect(const std::vector<Vertex>& v, const int* six, const uint32_t* colors, bool textured,
                            AxisRect& rect) {
    const int n = static_cast<int>(v.size());
    for (int i = 0; i < 6; ++i)
        if (six[i] < 0 || six[i] >= n) return false;
    const int* p = six;
    const int* q = six + 3;

    // Exactly two corners of the second triangle repeat corners of the first: the diagonal.
    int matchOfQ[3] = {-1, -1, -1};
    int shared = 0;
    bool usedP[3] = {false, false, false};
    for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 3; ++k)
            if (!usedP[k] && SameCorner(v, colors, textured, q[j], p[k])) {
                matchOfQ[j] = k;
                usedP[k] = true;
                ++shared;
                break;
            }
    if (shared != 2) return false;
    int pFree = -1, qFree = -1, s[2], si = 0;
    for (int k = 0; k < 3; ++k)
        if (!usedP[k]) pFree = p[k];
        else s[si++] = p[k];
    for (int j = 0; j < 3; ++j)
        if (matchOfQ[j] < 0) qFree = q[j];

    // The shared corners are opposite; the free ones are the other two, one per triangle.
    Vector2 a = v[s[0]].position, b = v[s[1]].position;
    if (a.x == b.x || a.y == b.y) return false;
    Vector2 pf = v[pFree].position, qf = v[qFree].position;
    bool fits = (SamePoint(pf, {a.x, b.y}) && SamePoint(qf, {b.x, a.y})) ||
                (SamePoint(pf, {b.x, a.y}) && SamePoint(qf, {a.x, b.y}));
    if (!fits) return false;

    const int corners[4] = {s[0], s[1], pFree, qFree};
    for (int c : corners)
        if (colors[c] != colors[corners[0]]) return false;

    float x0 = a.x < b.x ? a.x : b.x, x1 = a.x < b.x ? b.x : a.x;
    float y0 = a.y < b.y ? a.y : b.y, y1 = a.y < b.y ? b.y : a.y;
    rect.x0 = x0;
    rect.y0 = y0;
    rect.x1 = x1;
    rect.y1 = y1;
    rect.vertex = corners[0];
    if (!textured) {
        rect.u0 = rect.v0 = rect.u1 = rect.v1 = 0;
        return true;
    }

    // u must depend on x alone and v on y alone, growing with them (a mirrored or rotated
    // mapping is not a plain copy).
    float uAtX0 = 0, uAtX1 = 0, vAtY0 = 0, vAtY1 = 0;
    bool seenX0 = false, seenX1 = false, seenY0 = false, seenY1 = false;
    for (int c : corners) {
        Vector2 pos = v[c].position, uv = v[c].uv;
        if (!InUnit(uv.x) || !InUnit(uv.y)) return false;
        float& u = pos.x == x0 ? uAtX0 : uAtX1;
        bool& seenU = pos.x == x0 ? seenX0 : seenX1;
        if (seenU && u != uv.x) return false;
        u = uv.x;
        seenU = true;
        float& vv = pos.y == y0 ? vAtY0 : vAtY1;
        bool& seenV = pos.y == y0 ? seenY0 : seenY1;
        if (seenV && vv != uv.y) return false;
        vv = uv.y;
        seenV = true;
    }
    if (!(uAtX0 < uAtX1) || !(vAtY0 < vAtY1)) return false;
    rect.u0 = uAtX0;
    rect.u1 = uAtX1;
    rect.v0 = vAtY0;
    rect.v1 = vAtY1;
    return true;
}

bool RectGeometry::FindTurnedQuad(const std::vector<Vertex>& v, const int* six, const uint32_t* colors,
                                  TurnedQuad& quad) {
    const int n = static_cast<int>(v.size());
    for (int i = 0; i < 6; ++i)
        if (six[i] < 0 || six[i] >= n) return false;
    // The four distinct corners: the first triangle's, then the second's one not among them.
    int corners[4] = {six[0], six[1], six[2], -1};
    int shared = 0;
    bool sharedOfFirst[3] = {false, false, false};
    for (int j = 3; j < 6; ++j) {
        bool repeats = false;
        for (int k = 0; k < 3 && !repeats; ++k)
            if (!sharedOfFirst[k] && SameCorner(v, colors, true, six[j], corners[k])) repeats = sharedOfFirst[k] = true;
        if (repeats) ++shared;
        else corners[3] = six[j];
    }
    if (shared != 2 || corners[3] < 0) return false;
    const int freeOfFirst = !sharedOfFirst[0] ? corners[0] : !sharedOfFirst[1] ? corners[1] : corners[2];
    for (int c : corners)
        if (colors[c] != colors[corners[0]] || !InUnit(v[c].uv.x) || !InUnit(v[c].uv.y)) return false;
    // Two u and two v values, one corner at each of their four pairs.
    float u0 = v[corners[0]].uv.x, u1 = u0, v0 = v[corners[0]].uv.y, v1 = v0;
    for (int c : corners) {
        u0 = std::min(u0, v[c].uv.x);
        u1 = std::max(u1, v[c].uv.x);
        v0 = std::min(v0, v[c].uv.y);
        v1 = std::max(v1, v[c].uv.y);
    }
    if (!(u0 < u1) || !(v0 < v1)) return false;
    int at[4] = {-1, -1, -1, -1};  // corner at (u0, v0), (u1, v0), (u1, v1), (u0, v1)
    for (int c : corners) {
        const Vector2 uv = v[c].uv;
        if ((uv.x != u0 && uv.x != u1) || (uv.y != v0 && uv.y != v1)) return false;
        const int slot = uv.y == v0 ? (uv.x == u0 ? 0 : 1) : (uv.x == u1 ? 2 : 3);
        if (at[slot] >= 0) return false;
        at[slot] = c;
    }
    // The corners the triangles do not share are opposite: the shared ones are a diagonal.
    const bool opposite = (at[0] == freeOfFirst && at[2] == corners[3]) || (at[2] == freeOfFirst && at[0] == corners[3]) ||
                          (at[1] == freeOfFirst && at[3] == corners[3]) || (at[3] == freeOfFirst && at[1] == corners[3]);
    if (!opposite) return false;
    for (int i = 0; i < 4; ++i) quad.corners[i] = v[at[i]].position;
    // A parallelogram: the diagonals share their midpoint (a tenth of a pixel allowed).
    const Vector2* q = quad.corners;
    const float mx = q[0].x + q[2].x - q[1].x - q[3].x, my = q[0].y + q[2].y - q[1].y - q[3].y;
    if (!(std::fabs(mx) < 0.1f && std::fabs(my) < 0.1f)) return false;
    quad.u0 = u0;
    quad.u1 = u1;
    quad.v0 = v0;
    quad.v1 = v1;
    quad.vertex = corners[0];
    return true;
}

int RectGeometry::Split(const std::vector<Vertex>& vertices, const std::vector<int>& indices, const uint32_t* colors,
                        bool textured, std::vector<Step>& out) {
    const int triangles = static_cast<int>(indices.size()) / 3;
    int rects = 0, pending = 0;  // first index of the triangles not yet placed in a step
    auto flush = [&](int upTo) {
        if (upTo > pending) {
            Step st;
            st.first = pending;
            st.count = upTo - pending;
            out.push_back(st);
        }
    };
    // Pairs are taken in order, as a rasterizer that pairs triangles would see them.
    for (int t = 0; t + 1 < triangles;) {
        Step st;
        if (FindRect(vertices, &indices[static_cast<size_t>(t) * 3], colors, textured, st.rect)) {
            flush(t * 3);
            st.isRect = true;
            st.rect.indexFirst = t * 3;
            out.push_back(st);
            ++rects;
            t += 2;
            pending = t * 3;
        } else {
            ++t;
        }
    }
    flush(triangles * 3);
    return rects;
}

}  // namespace engine::render
