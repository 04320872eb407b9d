#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine::render {

// Finds the axis-aligned rectangles in a triangle list. A software rasterizer draws such a
// rectangle as one plain copy or fill, many times faster than two triangles; callers (the UI,
// sprites, text) emit their quads in whatever corner and index order suits them, so the
// renderer recognises them here rather than asking every caller for one order.
//
// A rectangle is two consecutive triangles sharing a diagonal whose four corners sit on two
// x and two y values, with one colour, and (textured) a uv that follows the axes: u by x,
// v by y, increasing, inside 0..1. Anything else is left as triangles, in drawing order.
class RectGeometry {
public:
    struct AxisRect {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // screen, x0 < x1, y0 < y1
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // uv at (x0, y0) and at (x1, y1)
        int vertex = 0;                        // one corner (all share its colour)
        int indexFirst = 0;                    // its six indices, for drawing it as triangles
    };
    // One drawing step: a rectangle, or `count` indices from `first` to draw as triangles.
    struct Step {
        bool isRect = false;
        AxisRect rect;
        int first = 0, count = 0;
    };

    // Splits `indices` (three per triangle; a trailing partial triangle is ignored) into steps,
    // appended to `out` in drawing order. `colors` holds one packed colour per vertex as the
    // backend will see it. Returns the number of rectangles found.
    static int Split(const std::vector<Vertex>& vertices, const std::vector<int>& indices, const uint32_t* colors,
                     bool textured, std::vector<Step>& out);

    // A textured quad at any turn: two triangles sharing a diagonal whose four corners form a
    // parallelogram, with one colour, and a uv that spans an axis-aligned rectangle of the
    // texture inside 0..1, one uv corner at each corner (rotated, mirrored or upright).
    struct TurnedQuad {
        // Screen corners in uv order: at (u0, v0), (u1, v0), (u1, v1), (u0, v1).
        Vector2 corners[4];
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // u0 < u1, v0 < v1
        int vertex = 0;                        // one corner (all share its colour)
    };
    static bool FindTurnedQuad(const std::vector<Vertex>& vertices, const int* six, const uint32_t* colors,
                               TurnedQuad& quad);

    // Whether triangles (a, b, c) then (d, e, f) form one such rectangle; fills `rect` if so.
    static bool FindRect(const std::vector<Vertex>& vertices, const int* six, const uint32_t* colors, bool textured,
                         AxisRect& rect);
};

}  // namespace engine::render
