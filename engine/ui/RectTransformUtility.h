#pragma once
#include "engine/core/Math.h"

namespace engine {
class RectTransform;
namespace render {
class Camera;
}
}  // namespace engine

namespace engine::ui {

// Screen points (pixels, bottom-left origin) against RectTransforms. `camera` is the canvas's
// event camera: null for a screen-space-overlay canvas, whose world space is screen pixels.
class RectTransformUtility {
public:
    static Vector2 WorldToScreenPoint(const render::Camera* camera, Vector3 world);
    // The world point under a screen point, on the plane of `rect` (false when it cannot tell).
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const render::Camera* camera, Vector3& world);
    // The point in `rect`'s local space (its pivot at the origin, canvas units).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const render::Camera* camera, Vector2& local);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             const render::Camera* camera = nullptr);
    // Screen-space bounds of a rect's four corners.
    static Rect ScreenRect(const RectTransform* rect, const render::Camera* camera);
};

}  // namespace engine::ui
