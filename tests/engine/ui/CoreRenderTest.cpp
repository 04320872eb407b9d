#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/CoreUiTest.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A headless frame at the desktop size (540x960, canvas scale 0.5) read back as pixels.
class CoreRenderTest : public test::CoreUiTest {
protected:
    CoreRenderTest() {
        world->Service<render::RenderSystem>().SetRenderer(std::make_unique<render::SoftwareRenderer>(540, 960));
    }
    std::vector<uint8_t> Frame(const std::string& png) {
        Step();
        auto* r = world->Service<render::RenderSystem>().renderer();
        r->SavePNG(::engine::test::ScreenshotPath(png));  // left in the build folder to look at
        return r->ReadPixels();
    }
    // Pixel at render coordinates (top-left origin).
    static Color At(const std::vector<uint8_t>& px, int x, int y) {
        size_t i = (static_cast<size_t>(y) * 540 + x) * 4;
        return {px[i] / 255.0f, px[i + 1] / 255.0f, px[i + 2] / 255.0f, px[i + 3] / 255.0f};
    }
    static void ExpectColor(Color got, Color want, const char* where) {
        EXPECT_NEAR(got.r, want.r, 0.03) << where;
        EXPECT_NEAR(got.g, want.g, 0.03) << where;
        EXPECT_NEAR(got.b, want.b, 0.03) << where;
    }
};

TEST_F(CoreRenderTest, CanvasWithImagesAndTextDrawsWhereItsRectsAre) {
    auto* back = Box("back", nullptr, {0, 0}, {0, 0}, {1, 0, 0, 1});
    back->rectTransform()->StretchToParent();
    Box("box", nullptr, {0, 0}, {400, 400}, {0, 0, 1, 1});  // 200x200 pixels at the centre
    auto* faded = Box("faded", nullptr, {0, -600}, {400, 200}, {0, 1, 0, 1});
    faded->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);

    auto* label = GameObject::CreateUI("label", canvas->transform());
    label->rectTransform()->SetAnchors({0, 1}, {1, 1});
    label->rectTransform()->SetPivot({0.5f, 1});
    label->rectTransform()->SetSizeDelta({0, 300});  // the top 150 pixels, full width
    auto* text = label->AddComponent<Text>();
    text->SetText("HELLO");
    text->SetFontSize(160);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetColor(Color::white());

    auto px = Frame("ui_core_render.png");
    ASSERT_EQ(px.size(), 540u * 960u * 4u);
    ExpectColor(At(px, 5, 955), {1, 0, 0}, "background corner");
    ExpectColor(At(px, 270, 480), {0, 0, 1}, "box centre");
    ExpectColor(At(px, 175, 480), {0, 0, 1}, "box inside its left edge");
    ExpectColor(At(px, 165, 480), {1, 0, 0}, "just left of the box");
    ExpectColor(At(px, 270, 780), {0.5f, 0.5f, 0}, "half-transparent green over red");

    // Text: bright pixels inside the label's band, centred, and none below it.
    int bright = 0, minX = 540, maxX = 0;
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 540; ++x) {
            Color c = At(px, x, y);
            if (c.g > 0.8f && c.b > 0.8f) {
                ++bright;
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
            }
        }
    EXPECT_GT(bright, 500);
    EXPECT_NEAR((minX + maxX) / 2.0, 270, 12);
    for (int x = 0; x < 540; x += 3) {
        Color c = At(px, x, 200);
        EXPECT_FALSE(c.g > 0.8f && c.b > 0.8f) << "text leaked below its band at x " << x;
    }
}

TEST_F(CoreRenderTest, SpotlightLeavesItsHoleUndimmed) {
    auto* back = Box("back", nullptr, {0, 0}, {0, 0}, {1, 1, 1, 1});
    back->rectTransform()->StretchToParent();
    auto* dim = Box("dim", nullptr, {0, 0}, {0, 0}, {0, 0, 0, 0.75f});
    dim->rectTransform()->StretchToParent();
    dim->SetMaterial(Material::Spotlight({0, 400}, 120));  // 60 px hole, 200 px above the centre

    auto px = Frame("ui_core_spotlight.png");
    ExpectColor(At(px, 270, 280), {1, 1, 1}, "hole centre");
    ExpectColor(At(px, 270 + 45, 280), {1, 1, 1}, "inside the hole's edge");
    ExpectColor(At(px, 270, 480), {0.25f, 0.25f, 0.25f}, "dimmed screen centre");
    ExpectColor(At(px, 270 + 80, 280), {0.25f, 0.25f, 0.25f}, "just outside the hole");
    // Nothing outside the hole escapes the dim, up to the screen's edges.
    int leaks = 0;
    for (int y = 0; y < 960; ++y)
        for (int x = 0; x < 540; ++x) {
            float dx = x + 0.5f - 270, dy = y + 0.5f - 280;
            if (dx * dx + dy * dy > 64 * 64 && At(px, x, y).r > 0.3f) {
                if (leaks < 5) ADD_FAILURE() << "undimmed pixel at " << x << "," << y;
                ++leaks;
            }
        }
    EXPECT_EQ(leaks, 0);
}

TEST_F(CoreRenderTest, GrayscaleMaterialDrawsTheTextureInGreyAndKeepsItsPixels) {
    auto texture = render::Texture::Create(4, 4, {1, 0, 0, 1});
    auto* plain = Box("plain", nullptr, {-200, 0}, {200, 200}, {1, 1, 1, 1})->gameObject()->AddChild("raw");
    plain->rectTransform()->StretchToParent();
    plain->AddComponent<RawImage>()->SetTexture(texture);
    auto* greyed = Box("greyed", nullptr, {200, 0}, {200, 200}, {1, 1, 1, 1})->gameObject()->AddChild("raw");
    greyed->rectTransform()->StretchToParent();
    auto* image = greyed->AddComponent<RawImage>();
    image->SetTexture(texture);
    image->SetMaterial(Material::Grayscale());

    auto px = Frame("ui_core_grayscale.png");
    ExpectColor(At(px, 270 - 100, 480), {1, 0, 0}, "plain");
    float luma = 77.0f / 256.0f;
    ExpectColor(At(px, 270 + 100, 480), {luma, luma, luma}, "greyed");
    // The source texture is untouched; a change to it shows grey on the next frame.
    EXPECT_EQ(texture->GetPixel(0, 0).r, 1.0f);
    texture->mutablePixels().assign(texture->pixels().size(), 255);
    texture->Apply();
    px = Frame("ui_core_grayscale_white.png");
    ExpectColor(At(px, 270 + 100, 480), {1, 1, 1}, "greyed after the change");
}

}  // namespace
