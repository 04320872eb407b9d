/*
 * Converts points between screen, world and a rect's local space. The conversions build on each
 * other: screen to world, world to local, then the containment test, and a failure at any stage
 * comes back as false.
 */
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"

namespace engine::ui {

Vector2 RectTransformUtility::WorldToScreenPoint(const render::Camera* camera, Vector3 world) {
    if (!camera) return {world.x, world.y};
    Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const render::Camera* camera, Vector3& world) {
    if (!rect) return false;
    // The result takes the rect's own depth, since a screen point carries none.
    float z = rect->position().z;
    if (!camera) {
        world = {screenPoint.x, screenPoint.y, z};
        return true;
    }
    // Orthographic: every depth sees the same xy.
    Vector3 w = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    world = {w.x, w.y, z};
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const render::Camera* camera, Vector2& local) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    Affine2D m = rect->localToWorldMatrix();
    // A matrix with no area has no inverse, so this check must come before the inverse transform.
    // `local` is left untouched on failure.
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;  // collapsed to a line or point
    Vector3 p = rect->InverseTransformPoint(world);
    local = {p.x, p.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const render::Camera* camera) {
    Vector2 local;
    // The short circuit keeps Contains from testing a point that was never computed.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect->rect().Contains(local);
}

Rect RectTransformUtility::ScreenRect(const RectTransform* rect, const render::Camera* camera) {
    if (!rect) return {};
    auto corners = rect->GetWorldCorners();
    // The bounds start inverted so that the first corner replaces all four values. A rotated rect
    // yields the upright box around it, which is larger than the rect itself.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (auto& c : corners) {
        Vector2 p = WorldToScreenPoint(camera, c);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine::ui
