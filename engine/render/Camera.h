#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::render {

// An orthographic 2D camera looking down -z at the xy plane. The visible half-height is
// `orthographicSize` world units; the width follows the screen's aspect ratio.
//
// Screen points use the engine convention: pixels, origin bottom-left, y up, of a screen of
// Application::screenWidth() x screenHeight(). Render pixels (what the Renderer draws in) have
// their origin at the top-left with y down; `WorldToRender` maps world space straight there.
class Camera : public Component {
public:
    float orthographicSize = 5;
    Color backgroundColor = Color::FromRGB(0x1E2A3A);

    // The first enabled camera, or (when none is enabled) a default camera at the origin, so
    // the render system can always draw. Never null; the default one has no GameObject.
    static Camera* main();
    // Every enabled camera, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

    // The camera's centre in world space (its transform's position; the origin without one).
    Vector3 position() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // 0..1 over the screen, origin bottom-left.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;

    // Screen pixels per world unit on a screen `screenHeight` pixels tall.
    float PixelsPerUnit(int screenHeight) const;
    // World (xy) to render pixels (origin top-left, y down) for a screen of the given size.
    Affine2D WorldToRender(int screenWidth, int screenHeight) const;
    // The world rectangle the camera sees on a screen of the given size.
    Rect WorldBounds(int screenWidth, int screenHeight) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::render
