/*
 * Tests sprite rendering from scene to pixels: sprites are placed in world units, viewed through a
 * camera, drawn by the software renderer and probed at computed screen positions. Expected
 * positions follow from the fixture's mapping, x = 270 + 96 * worldX and y = 480 - 96 * worldY, as
 * long as the camera has not been moved. Probes come in pairs, just inside and just outside an
 * edge, so that a wrong size or place shows up as well as a wrong colour. Further tests cover
 * sorting, a missing camera or renderer, and loading sprites from files.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using namespace engine::render;
using engine::render::test::Near;
using engine::render::test::Rgba;

namespace {

// Screen is 540x960 and the camera shows 10 world units vertically: 96 px per unit, origin at
// pixel (270, 480) with y flipped.
class SpriteRendererTest : public engine::render::test::RenderTest {
protected:
    SpriteRendererTest() {
        auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
        // With a black background, a black probe means that nothing was drawn there.
        cam->backgroundColor = Color::black();
    }
    SpriteRenderer* MakeSprite(std::shared_ptr<Sprite> sprite, Vector3 at, Color color = Color::white()) {
        auto* go = GameObject::Create("sprite");
        go->transform()->SetPosition(at);
        return go->AddComponent<SpriteRenderer>(std::move(sprite), color);
    }
    // A solid sprite of w x h texture pixels (at 100 pixels per unit).
    static std::shared_ptr<Sprite> Solid(int w, int h, Color c) { return Sprite::FromTexture(Texture::Create(w, h, c)); }
};

const Rgba kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

TEST_F(SpriteRendererTest, RedSquareLandsWhereTheCameraSaysAndFrameReachesTheRenderer) {
    MakeSprite(Solid(100, 100, Color{1, 0, 0}), {1, 2});  // 1x1 unit centred at (1,2) -> pixel (366, 288)
    Step();  // the Render phase draws
    EXPECT_EQ(system().framesRendered(), 1);
    // Other tests call Render and go straight to At; this frame comes from Step, so the pixels are
    // read back by hand.
    pixels = renderer->ReadPixels();
    EXPECT_TRUE(Near(At(366, 288), kRed));
    // The square is 96 pixels wide, 48 to each side of its centre, so 46 is still inside and 50 is
    // outside.
    EXPECT_TRUE(Near(At(366 - 46, 288 - 46), kRed));
    EXPECT_TRUE(Near(At(366 + 46, 288 + 46), kRed));
    EXPECT_TRUE(Near(At(366 - 50, 288), kBlack));
    EXPECT_TRUE(Near(At(366, 288 + 50), kBlack));
    EXPECT_TRUE(Near(At(270, 480), kBlack));
    EXPECT_EQ(Application::screenWidth(), 540);
    EXPECT_EQ(Application::screenHeight(), 960);
    Save("sprite_red_square.png");
}

TEST_F(SpriteRendererTest, TintedRotatedSpriteFollowsItsTransform) {
    // 2 x 0.5 units, white, tinted green and turned upright: a vertical bar through the centre.
    auto* bar = MakeSprite(Solid(200, 50, Color::white()), {0, 0}, Color{0, 1, 0});
    bar->transform()->SetLocalRotationZ(90);
    // Scale acts before rotation, so the bar grows along its length: 3 units are 288 pixels, 144
    // each way, which puts 130 inside and 160 outside. Scaling after the turn would widen it
    // instead and leave 130 uncovered.
    bar->transform()->SetLocalScale({1.5f, 1, 1});  // 3 units long along its own x
    Render();
    EXPECT_TRUE(Near(At(270, 480 - 130), kGreen)) << "up the bar";
    EXPECT_TRUE(Near(At(270, 480 + 130), kGreen)) << "down the bar";
    EXPECT_TRUE(Near(At(270 + 60, 480), kBlack)) << "not sideways";
    EXPECT_TRUE(Near(At(270, 480 - 160), kBlack)) << "beyond 1.5 units";
    Save("sprite_rotated_tinted.png");
}

TEST_F(SpriteRendererTest, FlipsAndPivotMoveTheImage) {
    auto tex = Texture::Create(100, 100, Color{1, 0, 0});
    // Left half red, right half blue, so a flip along x swaps the two colours.
    for (int y = 0; y < 100; ++y)
        for (int x = 50; x < 100; ++x) tex->SetPixel(x, y, Color{0, 0, 1});
    auto sprite = Sprite::FromTexture(tex);
    auto* sr = MakeSprite(sprite, {0, 0});
    Render();
    // The image covers 96 pixels, so 24 either side of the centre is the middle of each half.
    EXPECT_TRUE(Near(At(270 - 24, 480), kRed));
    EXPECT_TRUE(Near(At(270 + 24, 480), kBlue));
    sr->flipX = true;
    Render();
    EXPECT_TRUE(Near(At(270 - 24, 480), kBlue));
    EXPECT_TRUE(Near(At(270 + 24, 480), kRed));
    // Pivot at the bottom-left corner: the sprite now grows up and right from the origin.
    auto pivoted = std::make_shared<Sprite>(*sprite);
    // Set on a copy, which leaves the first sprite's pivot alone. The image now covers x 270 to
    // 366 and y 384 to 480, with its red half up to x 318.
    pivoted->pivot = {0, 0};
    sr->sprite = pivoted;
    sr->flipX = false;
    Render();
    EXPECT_TRUE(Near(At(270 + 24, 480 - 48), kRed));
    EXPECT_TRUE(Near(At(270 - 24, 480 - 48), kBlack));
    EXPECT_TRUE(Near(At(270 + 24, 480 + 10), kBlack));
}

TEST_F(SpriteRendererTest, SlicedPanelKeepsItsCornersRound) {
    auto* sr = MakeSprite(SpriteFactory::RoundedRect(64, 64, 24), {0, 0}, Color{0, 0, 1});
    sr->drawMode = SpriteRenderer::DrawMode::Sliced;
    sr->size = {4, 2};  // 384 x 192 px
    Render();
    EXPECT_TRUE(Near(At(270, 480), kBlue));
    EXPECT_TRUE(Near(At(270 - 180, 480), kBlue)) << "the middle stretched sideways";
    EXPECT_TRUE(Near(At(270 - 191, 480 - 95), kBlack)) << "the corner stays cut, not stretched";
    // This probe tells slicing from plain stretching. Stretching 64 texels to 384 x 192 would turn
    // the radius of 24 into an arc of 144 x 72, and this point would be cut off.
    EXPECT_TRUE(Near(At(270 - 185, 480 - 80), kBlue));
    Save("sprite_sliced_panel.png");
}

TEST_F(SpriteRendererTest, CameraBackgroundAndPositionApply) {
    Camera::main()->backgroundColor = Color{0, 0, 1};
    MakeSprite(Solid(100, 100, Color{1, 0, 0}), {2, 0});
    // Two units are 192 pixels, so without this move the sprite would be centred at x 462 and miss
    // the probe at 270.
    Camera::main()->transform()->SetPosition({2, 0, -10});
    Render();
    EXPECT_TRUE(Near(At(270, 480), kRed)) << "the camera looks at the sprite";
    EXPECT_TRUE(Near(At(10, 10), kBlue));
}

TEST_F(SpriteRendererTest, DrawsWithoutAnyCamera) {
    // With no camera left, the world origin still has to appear in the middle of the screen.
    DestroyImmediate(Camera::main()->gameObject());
    MakeSprite(Solid(100, 100, Color{1, 0, 0}), {0, 0});
    Render();
    EXPECT_TRUE(Near(At(270, 480), kRed));
}

TEST_F(SpriteRendererTest, SortingLayerAndOrderDecideWhatIsOnTop) {
    auto* low = MakeSprite(Solid(100, 100, Color{1, 0, 0}), {0, 0});
    auto* high = MakeSprite(Solid(100, 100, Color{0, 1, 0}), {0, 0});
    // This sprite was made first and loses a tie, so it needs a higher layer, or below a higher
    // order, to come out on top.
    low->SetSortingLayerName("Top");
    Render();
    EXPECT_TRUE(Near(At(270, 480), kRed)) << "Top is drawn after Default";
    low->SetSortingLayerName("Default");
    low->SetSortingOrder(1);
    Render();
    EXPECT_TRUE(Near(At(270, 480), kRed));
    // Layer and order are equal again, and the sprite made later is drawn last and covers this
    // one.
    low->SetSortingOrder(0);
    Render();
    EXPECT_TRUE(Near(At(270, 480), kGreen)) << "ties go by hierarchy";
    (void)high;
}

TEST_F(SpriteRendererTest, NothingHappensWithoutARenderer) {
    // The variable keeps hold of the renderer for the rest of the test while the system has none.
    auto released = system().ReleaseRenderer();
    MakeSprite(Solid(10, 10, Color::white()), {0, 0});
    Step();
    EXPECT_EQ(system().framesRendered(), 0);
    // A direct call reports by its return value that no frame was drawn, rather than failing.
    EXPECT_FALSE(system().RenderFrame());
}

TEST_F(SpriteRendererTest, SpritesLoadFromAssetsByPath) {
    // Has to outlive the loads below, as the asset root points into this directory.
    engine::test::TempDir dir;
    std::filesystem::create_directories(dir.path() + "/Sprites");
    // The software renderer produces the test image, so no picture needs to be stored with the
    // tests.
    SoftwareRenderer png(8, 4);
    png.BeginFrame(Color{0, 1, 0});
    png.EndFrame();
    ASSERT_TRUE(png.SavePNG(dir.path() + "/Sprites/leaf.png"));
    Resources::SetAssetRoot(dir.path());
    auto sprite = Resources::Load<Sprite>("Sprites/leaf");
    // An assert, because the sprite is dereferenced right after. The path had no extension, and
    // the sprite's name is the bare file name.
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name, "leaf");
    EXPECT_EQ(sprite->rect, (Rect{0, 0, 8, 4}));
    EXPECT_EQ(sprite->texture->GetPixel(3, 3), (Color{0, 1, 0, 1}));
    // Loading the same path twice gives the same object, not two equal copies.
    EXPECT_EQ(Resources::Load<Sprite>("Sprites/leaf.png"), Resources::Load<Sprite>("Sprites/leaf.png"));
    // A missing asset is reported as a null pointer, so callers have to check the result.
    EXPECT_EQ(Resources::Load<Sprite>("Sprites/none"), nullptr);
    Resources::SetAssetRoot("");
}

}  // namespace
