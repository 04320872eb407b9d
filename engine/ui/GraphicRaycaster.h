#pragma once
#include "engine/core/Component.h"

namespace engine::ui {

class Canvas;

// Makes the graphics of its canvas hittable by pointer input. A graphic takes hits when the
// nearest canvas at or above its own that has a GraphicRaycaster has it enabled (so a nested
// canvas is covered by its parent's raycaster unless it has its own). Added, removed, enabled
// or disabled at run time, it takes effect at the next ray cast.
class GraphicRaycaster : public Component {
public:
    Canvas* canvas() const;
    // The raycaster that decides for graphics drawn under `canvas` (null: none).
    static GraphicRaycaster* For(const Canvas* canvas);
};

}  // namespace engine::ui
