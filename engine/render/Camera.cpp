/*
 * Maps points between world space, screen pixels, viewport fractions and render pixels, and keeps
 * the shared list of enabled cameras. OnEnable and OnDisable edit that list, and main() reads its
 * front, turning to a lazily made default when it is empty. The viewport conversions go through
 * the screen ones, which scale around the camera's position and the screen's centre.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"

namespace engine::render {

namespace {
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// Filled by main() the first time it finds no enabled camera, then reused until the statics are
// reset.
std::unique_ptr<Camera>& Fallback() {
    static std::unique_ptr<Camera> camera;
    return camera;
}

StaticReset resetCameras([] {
    Enabled().clear();
    Fallback().reset();
});

// At least 1, because WorldToViewportPoint divides by both sizes.
float ScreenW() { return static_cast<float>(std::max(Application::screenWidth(), 1)); }
float ScreenH() { return static_cast<float>(std::max(Application::screenHeight(), 1)); }
}  // namespace

Camera* Camera::main() {
    if (!Enabled().empty()) return Enabled().front();
    auto& fallback = Fallback();
    if (!fallback) fallback = std::make_unique<Camera>();
    return fallback.get();
}

const std::vector<Camera*>& Camera::allCameras() { return Enabled(); }

void Camera::OnEnable() {
    auto& list = Enabled();
    // Enabling a camera twice keeps its first place, so main() does not change.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Camera::OnDisable() {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

Vector3 Camera::position() const {
    Transform* t = transform();
    return t ? t->position() : Vector3{};
}

float Camera::PixelsPerUnit(int screenHeight) const {
    // Size 5 on a 720 pixel tall screen gives 720 / 10 = 72. The floor keeps the division finite
    // for a zero or negative size.
    return static_cast<float>(screenHeight) / (2.0f * std::max(orthographicSize, 1e-6f));
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    float ppu = ScreenH() / (2.0f * std::max(orthographicSize, 1e-6f));
    Vector3 c = position();
    return {(world.x - c.x) * ppu + ScreenW() / 2, (world.y - c.y) * ppu + ScreenH() / 2, world.z - c.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    float ppu = ScreenH() / (2.0f * std::max(orthographicSize, 1e-6f));
    Vector3 c = position();
    return {(screen.x - ScreenW() / 2) / ppu + c.x, (screen.y - ScreenH() / 2) / ppu + c.y, screen.z + c.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 s = WorldToScreenPoint(world);
    return {s.x / ScreenW(), s.y / ScreenH(), s.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    return ScreenToWorldPoint({viewport.x * ScreenW(), viewport.y * ScreenH(), viewport.z});
}

Affine2D Camera::WorldToRender(int screenWidth, int screenHeight) const {
    // With 72 pixels per unit, 1280x720 and the camera at the origin, world (1, 1) lands on render
    // pixel (712, 288).
    float ppu = PixelsPerUnit(screenHeight);
    Vector3 c = position();
    // x right, y flipped so world up is render-pixel up.
    return {ppu, 0, 0, -ppu, screenWidth / 2.0f - c.x * ppu, screenHeight / 2.0f + c.y * ppu};
}

Rect Camera::WorldBounds(int screenWidth, int screenHeight) const {
    float halfH = orthographicSize;
    float halfW = halfH * static_cast<float>(screenWidth) / static_cast<float>(std::max(screenHeight, 1));
    Vector3 c = position();
    return {c.x - halfW, c.y - halfH, 2 * halfW, 2 * halfH};
}

}  // namespace engine::render
