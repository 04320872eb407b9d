/*
 * Draws the demo scene into a 540 by 960 software renderer and checks it both as an image and as a
 * working UI. SetUp fixes the screen size and the renderer before it builds the scene and steps
 * two frames, so a test starts with a frame already drawn. One test samples pixels at fixed screen
 * positions, the other sends taps and a drag and reads the result from the scene's own components.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TestInput.h"
#include "engine/ui/Text.h"
#include "host/DemoScene.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class DemoSceneTest : public test::EngineTest {
protected:
    void SetUp() override {
        Application::SetScreenSize(540, 960);
        world->Service<render::RenderSystem>().SetRenderer(std::make_unique<render::SoftwareRenderer>(540, 960));
        host::BuildDemoScene();
        StepFrames(2);
    }
    // Pixels lie row by row, 540 to a row and four bytes each: (70, 270) starts at byte (270 * 540
    // + 70) * 4 = 583480. Nothing checks the range, so x must stay below 540 and y below 960.
    Color PixelAt(int x, int y) {
        auto pixels = world->Service<render::RenderSystem>().renderer()->ReadPixels();
        size_t i = (static_cast<size_t>(y) * 540 + x) * 4;
        return {pixels[i] / 255.0f, pixels[i + 1] / 255.0f, pixels[i + 2] / 255.0f, pixels[i + 3] / 255.0f};
    }
};

TEST_F(DemoSceneTest, RendersItsCanvasHeadless) {
    ASSERT_TRUE(world->Service<render::RenderSystem>().renderer()->SavePNG(engine::test::ScreenshotPath("demo-scene.png")));
    Color ball = PixelAt(70, 270);     // the first (red) ball
    Color button = PixelAt(150, 390);  // the green button, left of its label
    Color top = PixelAt(10, 10);       // the background gradient's top
    EXPECT_GT(ball.r, 0.7f);
    EXPECT_LT(ball.g, 0.5f);
    EXPECT_GT(button.g, 0.5f);
    EXPECT_LT(button.r, 0.4f);
    EXPECT_GT(top.b, top.r);
}

TEST_F(DemoSceneTest, TheButtonCountsTapsAndTheListScrolls) {
    auto* button = GameObject::Find("Canvas/PlayButton");
    ASSERT_NE(button, nullptr);
    test::Tap(button);
    test::Tap(button);
    EXPECT_EQ(GameObject::Find("Canvas/PlayButton/Label")->GetComponent<ui::Text>()->text(), "TAPS: 2");

    auto* scroll = GameObject::Find("Canvas/ListPanel")->GetComponent<ui::ScrollRect>();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-3);
    Vector2 from = test::ScreenCenterOf(GameObject::Find("Canvas/ListPanel"));
    // The list starts at position 1; dragging by 250 in y must bring it below 0.9 once 30 more
    // frames have run.
    test::Drag(from, from + Vector2{0, 250}, 10);
    StepFrames(30);
    EXPECT_LT(scroll->verticalNormalizedPosition(), 0.9f);
}

}  // namespace
