/*
 * Checks how a camera maps world positions to pixels and back, and which camera is picked as the
 * main one. The point conversions take the screen size from Application, so it is set before they
 * are called, while WorldBounds and WorldToRender receive a size as arguments. Screen and viewport
 * points have their origin at the bottom left, render pixels at the top left.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace engine::render;

namespace {

class CameraTest : public engine::test::EngineTest {
protected:
    Camera* MakeCamera(const std::string& name, Vector3 at = {}) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go->AddComponent<Camera>();
    }
};

// Compares x and y and leaves z out, so the depth of a camera or of a converted point does not
// affect the outcome.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

TEST_F(CameraTest, WorldToScreenOnTheDesktopWindowAndBack) {
    Application::SetScreenSize(540, 960);  // 96 pixels per world unit
    auto* cam = MakeCamera("cam");
    struct Case { Vector3 world; Vector3 screen; };
    // With a half height of 5, 960 / (2 * 5) gives 96 pixels per unit around the centre (270,
    // 480): world x 1 lands at 270 + 96 = 366, and x -2.8125 at 270 - 270 = 0.
    const Case cases[] = {
        {{0, 0}, {270, 480}},          // centre
        {{1, 0}, {366, 480}},          // one unit right
        {{0, 5}, {270, 960}},          // top edge at orthographicSize
        {{0, -5}, {270, 0}},           // bottom edge (origin bottom-left)
        {{-2.8125f, -5}, {0, 0}},      // bottom-left corner: half width = 5 * 540 / 960
        {{2.8125f, 5}, {540, 960}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "world " << c.world.x << "," << c.world.y);
        ExpectNear(cam->WorldToScreenPoint(c.world), c.screen);
        ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world);
        ExpectNear(cam->WorldToViewportPoint(c.world), {c.screen.x / 540, c.screen.y / 960});
        ExpectNear(cam->ViewportToWorldPoint({c.screen.x / 540, c.screen.y / 960}), c.world);
    }
}

TEST_F(CameraTest, OneReferenceCanvasUnitIsOne192thOfAWorldUnit) {
    // At the 1080x1920 reference resolution a canvas unit is a pixel.
    auto* cam = MakeCamera("cam");
    struct Case { int w, h; float pixelsPerUnit; };
    // The scale follows the height alone: 1920 / 10 = 192, 960 / 10 = 96, 1280 / 10 = 128.
    for (Case c : {Case{1080, 1920, 192}, Case{540, 960, 96}, Case{720, 1280, 128}}) {
        Application::SetScreenSize(c.w, c.h);
        EXPECT_FLOAT_EQ(cam->PixelsPerUnit(c.h), c.pixelsPerUnit);
        // Subtracting the projected origin cancels the offset of the screen centre and leaves the
        // length of one unit in pixels.
        float oneUnit = cam->WorldToScreenPoint({1, 0}).x - cam->WorldToScreenPoint({0, 0}).x;
        EXPECT_NEAR(oneUnit, c.pixelsPerUnit, 1e-3f) << c.w << "x" << c.h;
    }
    Application::SetScreenSize(1080, 1920);
    Vector3 a = cam->ScreenToWorldPoint({540, 960}), b = cam->ScreenToWorldPoint({541, 961});
    EXPECT_NEAR(b.x - a.x, 1.0f / 192, 1e-6f);
    EXPECT_NEAR(b.y - a.y, 1.0f / 192, 1e-6f);
}

TEST_F(CameraTest, FollowsItsTransformAndSize) {
    Application::SetScreenSize(540, 960);
    auto* cam = MakeCamera("cam", {3, -2, -10});
    ExpectNear(cam->WorldToScreenPoint({3, -2}), {270, 480});
    cam->orthographicSize = 10;  // zoomed out: 48 px per unit
    ExpectNear(cam->WorldToScreenPoint({4, -2}), {318, 480});
    // The half width is 10 * 540 / 960 = 5.625 around x 3, and the top edge is -2 + 10 = 8.
    Rect bounds = cam->WorldBounds(540, 960);
    EXPECT_NEAR(bounds.xMin(), 3 - 5.625f, 1e-4f);
    EXPECT_NEAR(bounds.yMax(), 8, 1e-4f);
}

TEST_F(CameraTest, WorldToRenderFlipsYForTopLeftPixels) {
    auto* cam = MakeCamera("cam");
    Affine2D m = cam->WorldToRender(540, 960);
    Vector2 top = m.Apply({0, 5}), bottomLeft = m.Apply({-2.8125f, -5});
    EXPECT_NEAR(top.x, 270, 1e-3f);
    EXPECT_NEAR(top.y, 0, 1e-3f);
    EXPECT_NEAR(bottomLeft.x, 0, 1e-3f);
    EXPECT_NEAR(bottomLeft.y, 960, 1e-3f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraOrADefaultAtTheOrigin) {
    // No camera has been made yet, so this is the fallback: a usable camera that belongs to no
    // game object.
    Camera* fallback = Camera::main();
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->gameObject(), nullptr);
    EXPECT_EQ(fallback->position(), Vector3{});
    EXPECT_FLOAT_EQ(fallback->orthographicSize, 5);

    auto* first = MakeCamera("first");
    auto* second = MakeCamera("second");
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    first->SetEnabled(true);
    EXPECT_EQ(Camera::main(), second) << "re-enabled cameras queue behind";
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), first);
    // The second camera's object is still inactive, so with the first one gone no camera is left
    // to choose and the fallback returns.
    DestroyImmediate(first->gameObject());
    EXPECT_EQ(Camera::main()->gameObject(), nullptr);
    EXPECT_EQ(Camera::allCameras().size(), 0u);
}

}  // namespace
