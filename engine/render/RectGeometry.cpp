#include "engine/render/RectGeometry.h"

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
