#pragma once
#include <vector>

#include "engine/render/Renderer.h"

namespace engine::render {

// Geometry of a full-screen dim with a clear hole (guide overlays): untextured triangles
// covering `screen` in `dim` except a circle or a rounded rectangle. The hole's edge fades
// over `feather` units so it looks antialiased. Coordinates in whatever space `screen` is in
// (render pixels for a Renderer; the UI builds them in canvas space).
class Spotlight {
public:
    struct Mesh {
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };

    static Mesh Build(Rect screen, Vector2 holeCenter, float holeRadius, Color dim, float feather = 1.5f);
    static Mesh Build(Rect screen, Rect hole, float cornerRadius, Color dim, float feather = 1.5f);
};

}  // namespace engine::render
