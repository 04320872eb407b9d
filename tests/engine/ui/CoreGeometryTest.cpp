/*
 * Checks where UI graphics end up and how canvases scale, by looking at vertices and transforms
 * instead of pixels. The geometry tests build graphics on the fixture's canvas, call Step so that
 * a frame is drawn into a recording renderer, then pick out draws by colour and compare bounds,
 * texture coordinates, clips and rebuild counts. Later tests need no recorded draws: they call the
 * scale formula directly, or read transforms after a change of screen size or camera. Expected
 * positions are mostly in canvas units around the centre, and the placement tests convert some of
 * them to pixels or world units.
 */
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/CoreUiTest.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Renders through a NullRenderer at 1080x1920 (canvas units are pixels) and reads the draws
// back in canvas-local coordinates around the screen centre (y up).
class CoreGeometryTest : public test::CoreUiTest {
protected:
    CoreGeometryTest() {
        // The raw pointer is taken before the move, because ownership passes to the render system
        // while the tests go on reading the recorded draws.
        auto owned = std::make_unique<render::NullRenderer>(1080, 1920);
        renderer = owned.get();
        world->Service<render::RenderSystem>().SetRenderer(std::move(owned));
    }

    // The draws whose first vertex has this colour's red and green.
    std::vector<const render::NullRenderer::Draw*> DrawsOf(Color c) {
        // A graphic is recognised by its tag colour, so the tags within one test have to differ in
        // red or green. Blue and alpha are left out of the match, which lets a faded graphic still
        // be found under its original tag. The pointers lead into the renderer's own list, so
        // tests fetch them again after a further Step.
        std::vector<const render::NullRenderer::Draw*> out;
        for (auto& d : renderer->draws)
            if (!d.vertices.empty() && std::fabs(d.vertices[0].color.r - c.r) < 1e-4f &&
                std::fabs(d.vertices[0].color.g - c.g) < 1e-4f)
                out.push_back(&d);
        return out;
    }
    // Render coordinates start at the top left with y down: (0, 0) becomes (-540, 960) and (540,
    // 960) becomes (0, 0). The constants are half of the 1080x1920 target and have to change with
    // it.
    static Vector2 Local(Vector2 render) { return {render.x - 540, 960 - render.y}; }
    static Rect Bounds(const render::NullRenderer::Draw& d) {
        // The extremes start inverted so that the first vertex replaces them all. A draw without
        // vertices would keep them and give a negative size.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (auto& v : d.vertices) {
            Vector2 p = Local(v.position);
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
    static void ExpectRect(Rect got, Rect want, const char* what) {
        // A hundredth of a unit absorbs float rounding in the transforms while still catching a
        // wrong pixel.
        EXPECT_NEAR(got.x, want.x, 1e-2) << what;
        EXPECT_NEAR(got.y, want.y, 1e-2) << what;
        EXPECT_NEAR(got.width, want.width, 1e-2) << what;
        EXPECT_NEAR(got.height, want.height, 1e-2) << what;
    }
    static std::shared_ptr<render::Sprite> SpriteOf(int w, int h, float border = 0, float ppu = 100) {
        auto sprite = render::Sprite::FromTexture(render::Texture::Create(w, h, Color::white()));
        // One border width serves all four sides, so the tests need not tell left from right or
        // top from bottom.
        sprite->borderLeft = sprite->borderRight = sprite->borderTop = sprite->borderBottom = border;
        sprite->pixelsPerUnit = ppu;
        return sprite;
    }

    // Not owned: the render system holds the renderer that this points to.
    render::NullRenderer* renderer = nullptr;
};

// One row of the fill table: the settings given to the image and the geometry expected from them.
struct FillCase {
    const char* name;
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    size_t vertices;  // 0: nothing drawn
    Rect bounds;      // local, of the 200x100 rect centred at the origin
};

// The fixture already brings in the test base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class CoreFillTest : public CoreGeometryTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(CoreFillTest, FilledImageCoversItsFraction) {
    const FillCase& c = GetParam();
    // The tag doubles as the image's colour and as the key that finds its draw again.
    Color tag{0.3f, 0.7f, 0.1f, 1};
    auto* image = Box("fill", nullptr, {0, 0}, {200, 100}, tag);
    image->SetSprite(SpriteOf(8, 8));
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillClockwise(c.clockwise);
    image->SetFillAmount(c.amount);
    Step();
    auto draws = DrawsOf(tag);
    // DrawsOf passes over draws without vertices, so an empty fill may be skipped or recorded as
    // an empty draw; both count as nothing drawn.
    if (c.vertices == 0) {
        EXPECT_TRUE(draws.empty()) << c.name;
        return;
    }
    ASSERT_EQ(draws.size(), 1u) << c.name;
    EXPECT_EQ(draws[0]->vertices.size(), c.vertices) << c.name;
    // The indices form whole triangles, whichever way the fill was cut up.
    EXPECT_EQ(draws[0]->indices.size() % 3, 0u);
    ExpectRect(Bounds(*draws[0]), c.bounds, c.name);
    // Texture coordinates follow the positions (the sprite covers its whole texture).
    for (auto& v : draws[0]->vertices) {
        // Maps the 200x100 rect onto 0..1, with v running downwards: the top edge y = 50 gives v =
        // 0 and the bottom edge y = -50 gives v = 1. A quarter fill from the left ends at x = -50,
        // so its u stops at 0.25: the sprite is cut off, not squeezed into the filled part.
        Vector2 p = Local(v.position);
        EXPECT_NEAR(v.uv.x, (p.x + 100) / 200, 1e-3) << c.name;
        EXPECT_NEAR(v.uv.y, 1 - (p.y + 50) / 100, 1e-3) << c.name;
    }
}

using FM = Image::FillMethod;
// Straight fills stay a quad of 4 vertices: 0.3 from the top leaves a strip 30 high from y = 20 to
// 50. Radial fills are a fan around the centre. Half a turn needs the centre, two edge midpoints
// and two corners, so 5 vertices; a quarter needs the centre, two edge midpoints and one corner,
// so 4. A full circle falls back to the 4 corners of the plain rect.
INSTANTIATE_TEST_SUITE_P(
    Fills, CoreFillTest,
    ::testing::Values(FillCase{"horizontal from the left", FM::Horizontal, Image::Left, true, 0.25f, 4, {-100, -50, 50, 100}},
                      FillCase{"horizontal from the right", FM::Horizontal, Image::Right, true, 0.25f, 4, {50, -50, 50, 100}},
                      FillCase{"vertical from the bottom", FM::Vertical, Image::Bottom, true, 0.5f, 4, {-100, -50, 200, 50}},
                      FillCase{"vertical from the top", FM::Vertical, Image::Top, true, 0.3f, 4, {-100, 20, 200, 30}},
                      FillCase{"radial half clockwise from the bottom", FM::Radial360, Image::Radial360Bottom, true, 0.5f,
                               5, {-100, -50, 100, 100}},
                      FillCase{"radial half counterclockwise", FM::Radial360, Image::Radial360Bottom, false, 0.5f, 5,
                               {0, -50, 100, 100}},
                      FillCase{"radial quarter from the top", FM::Radial360, Image::Radial360Top, true, 0.25f, 4,
                               {0, 0, 100, 50}},
                      FillCase{"radial empty", FM::Radial360, Image::Radial360Top, true, 0, 0, {}},
                      FillCase{"radial full", FM::Radial360, Image::Radial360Left, true, 1, 4, {-100, -50, 200, 100}}));

// A 30x30 sprite with borders of 10 is cut into a 3x3 grid, and the panel's size should stretch
// the middle parts but not the corners.
TEST_F(CoreGeometryTest, SlicedImageKeepsItsBordersAtSpriteSize) {
    Color tag{0.2f, 0.9f, 0, 1};
    auto* image = Box("panel", nullptr, {0, 0}, {200, 100}, tag);
    image->SetSprite(SpriteOf(30, 30, 10));
    image->SetType(Image::Type::Sliced);
    Step();
    auto draws = DrawsOf(tag);
    ASSERT_EQ(draws.size(), 1u);
    // This refers to the recorded draw itself, so it is read only before the next Step.
    const auto& v = draws[0]->vertices;
    ASSERT_EQ(v.size(), 36u);  // nine quads
    ExpectRect(Bounds(*draws[0]), {-100, -50, 200, 100}, "whole");
    // The first quad is the bottom-left corner: 10x10 units showing the sprite's 10x10 corner.
    render::NullRenderer::Draw corner;
    corner.vertices.assign(v.begin(), v.begin() + 4);
    ExpectRect(Bounds(corner), {-100, -50, 10, 10}, "corner");
    // Finds the inner edges of the corner quad in the texture. The border is 10 of 30 texels, so u
    // reaches 1/3; v runs top-down, so the bottom corner spans 2/3 to 1 and its smallest v is 2/3.
    float u1 = 0, v0 = 1;
    for (int i = 0; i < 4; ++i) u1 = std::max(u1, v[i].uv.x), v0 = std::min(v0, v[i].uv.y);
    EXPECT_NEAR(u1, 1.0f / 3, 1e-4);
    EXPECT_NEAR(v0, 2.0f / 3, 1e-4);

    image->SetFillCenter(false);
    Step();
    // Leaving out the centre drops one of the nine quads: 8 * 4 = 32 vertices.
    EXPECT_EQ(DrawsOf(tag)[0]->vertices.size(), 32u);

    // Too small for its borders: they shrink together and the middle parts vanish.
    image->SetFillCenter(true);
    // The two borders want 10 + 10 = 20 units but have 12, so both are scaled by 12 / 20 to 6.
    // Nothing is left between them, and just the four corner quads remain, 16 vertices.
    image->rectTransform()->SetSizeDelta({12, 12});
    Step();
    auto small = DrawsOf(tag);
    ASSERT_EQ(small.size(), 1u);
    EXPECT_EQ(small[0]->vertices.size(), 16u);
    corner.vertices.assign(small[0]->vertices.begin(), small[0]->vertices.begin() + 4);
    ExpectRect(Bounds(corner), {-6, -6, 6, 6}, "shrunk corner");

    // Borders scale with pixels per unit.
    image->SetSprite(SpriteOf(30, 30, 10, 200));
    // Back to the full size, so that any shrinking of the border now comes from the sprite's
    // density alone: 10 texels at 200 per unit take half the room they take at 100, which is 5
    // units.
    image->rectTransform()->SetSizeDelta({200, 100});
    Step();
    corner.vertices.assign(DrawsOf(tag)[0]->vertices.begin(), DrawsOf(tag)[0]->vertices.begin() + 4);
    ExpectRect(Bounds(corner), {-100, -50, 5, 5}, "corner at ppu 200");
}

// Covers how a plain image picks its size: fitted into its rect, taken from the sprite, or drawn
// with no sprite at all.
TEST_F(CoreGeometryTest, SimpleImageSizesAndAspect) {
    Color tag{0.6f, 0.1f, 0.2f, 1};
    auto* image = Box("icon", nullptr, {0, 0}, {100, 100}, tag);
    image->SetSprite(SpriteOf(200, 100));
    image->SetPreserveAspect(true);
    Step();
    ASSERT_EQ(DrawsOf(tag).size(), 1u);
    // The 2:1 sprite fills the width of 100 and gets half of that as height, centred: y runs from
    // -25 to 25.
    ExpectRect(Bounds(*DrawsOf(tag)[0]), {-50, -25, 100, 50}, "aspect kept");

    image->SetSprite(SpriteOf(64, 32));
    image->SetNativeSize();
    // The new size is read back without a Step, so SetNativeSize has to write it at once. At 100
    // pixels per unit a texel is one canvas unit; at 200, below, it is half of one, and 64x32
    // becomes 32x16.
    EXPECT_EQ(image->rectTransform()->sizeDelta(), (Vector2{64, 32}));
    image->SetSprite(SpriteOf(64, 32, 0, 200));
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->sizeDelta(), (Vector2{32, 16}));

    // No sprite: an untextured rect in the colour.
    image->SetSprite(nullptr);
    Step();
    ASSERT_EQ(DrawsOf(tag).size(), 1u);
    // Without a sprite the graphic is still drawn, with a null texture and the plain vertex
    // colour.
    EXPECT_EQ(DrawsOf(tag)[0]->texture, nullptr);
    EXPECT_EQ(DrawsOf(tag)[0]->vertices[0].color, tag);
}

// Guards the geometry cache through the image's rebuild counter, which the test expects to rise by
// one for each change of shape.
TEST_F(CoreGeometryTest, GeometryIsRebuiltOnlyWhenItsShapeChanges) {
    Color tag{0.5f, 0.5f, 0.9f, 1};
    auto* image = Box("bar", nullptr, {0, 0}, {200, 40}, tag);
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Horizontal);
    StepFrames(3);
    // Three frames in a row share the geometry built for the first.
    EXPECT_EQ(image->meshRebuilds(), 1);

    // Moving and recolouring remap the cached geometry.
    image->rectTransform()->SetAnchoredPosition({100, 0});
    // Only alpha differs from the tag, so DrawsOf still finds the bar.
    image->SetColor({tag.r, tag.g, tag.b, 0.5f});
    Step();
    EXPECT_EQ(image->meshRebuilds(), 1);
    // The position and alpha checks show that the cached geometry was really remapped; a stale
    // draw would pass the counter check alone.
    ExpectRect(Bounds(*DrawsOf(tag)[0]), {0, -20, 200, 40}, "moved");
    EXPECT_NEAR(DrawsOf(tag)[0]->vertices[0].color.a, 0.5f, 1e-5);

    // The fill amount moves vertices inside an unchanged rect, so it has to count as a shape
    // change just as the new size below does.
    image->SetFillAmount(0.5f);
    Step();
    EXPECT_EQ(image->meshRebuilds(), 2);
    image->rectTransform()->SetSizeDelta({300, 40});
    Step();
    EXPECT_EQ(image->meshRebuilds(), 3);
}

TEST_F(CoreGeometryTest, UnchangedTextIsNotLaidOutOrRasterizedAgain) {
    auto* go = GameObject::CreateUI("label", canvas->transform());
    go->rectTransform()->SetSizeDelta({600, 100});
    auto* text = go->AddComponent<Text>();
    text->SetText("Score 1200");
    text->SetFontSize(48);
    Step();
    ASSERT_FALSE(renderer->draws.empty());
    // The counters come from a static call and may already hold misses from earlier layouts, so
    // two readings are compared instead of checking for zero. The first is taken after the Step
    // that laid the text out.
    auto before = render::TextLayout::cacheStats();
    text->SetAlpha(0.5f);  // fades keep the layout
    StepFrames(5);
    auto after = render::TextLayout::cacheStats();
    // Still the one build from the first frame, after a fade and five more frames.
    EXPECT_EQ(text->meshRebuilds(), 1);
    EXPECT_EQ(after.runMisses, before.runMisses);
    EXPECT_EQ(after.layoutMisses, before.layoutMisses);

    // One changed character is enough to need a new layout.
    text->SetText("Score 1300");
    Step();
    EXPECT_EQ(text->meshRebuilds(), 2);
    // The size depends on the font, so the bounds are loose: wider than a couple of glyphs, yet
    // within the 600 units of the label.
    EXPECT_GT(text->preferredWidth(), 100);
    EXPECT_LT(text->preferredWidth(), 600);
    EXPECT_GT(text->preferredHeight(), 30);
}

TEST_F(CoreGeometryTest, MasksClipChildrenThroughTheRenderer) {
    auto* mask = Box("mask", nullptr, {0, 0}, {200, 100}, {0.1f, 0.1f, 0.1f, 1});
    mask->gameObject()->AddComponent<Mask>();
    Color childTag{0.9f, 0.2f, 0.2f, 1};
    // Larger than the mask on both axes, so the clip matters on each side.
    Box("child", mask->transform(), {0, 0}, {400, 400}, childTag);
    Color outsideTag{0.2f, 0.2f, 0.9f, 1};
    Box("outside", nullptr, {0, 0}, {50, 50}, outsideTag);
    Step();
    ASSERT_EQ(DrawsOf(childTag).size(), 1u);
    // The clip is in render pixels from the top left: the 200x100 mask around (540, 960) starts at
    // x = 540 - 100 = 440 and y = 960 - 50 = 910.
    EXPECT_EQ(DrawsOf(childTag)[0]->clip, (render::RectInt{440, 910, 200, 100}));
    EXPECT_EQ(DrawsOf({0.1f, 0.1f, 0.1f, 1})[0]->clip, std::nullopt);  // the mask itself is not clipped
    EXPECT_EQ(DrawsOf(outsideTag)[0]->clip, std::nullopt);

    // Hiding the mask's graphic removes its own draw, but the child must go on being drawn.
    mask->GetComponent<Mask>()->SetShowMaskGraphic(false);
    Step();
    EXPECT_TRUE(DrawsOf({0.1f, 0.1f, 0.1f, 1}).empty());
    EXPECT_EQ(DrawsOf(childTag).size(), 1u);
}

TEST_F(CoreGeometryTest, CanvasGroupAlphaMultipliesDownTheTree) {
    auto* panel = Box("panel", nullptr, {0, 0}, {400, 400}, {0.3f, 0.3f, 0.3f, 1});
    panel->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Color tag{0.8f, 0.4f, 0.4f, 0.8f};
    auto* item = Box("item", panel->transform(), {0, 0}, {100, 100}, tag);
    auto* inner = item->gameObject()->AddComponent<CanvasGroup>();
    inner->SetAlpha(0.5f);
    Step();
    // Both groups apply on top of the colour's own alpha: 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_NEAR(DrawsOf(tag)[0]->vertices[0].color.a, 0.8f * 0.25f, 1e-5);
    // The inner group now stands alone, leaving 0.8 * 0.5 = 0.4.
    inner->SetIgnoreParentGroups(true);
    Step();
    EXPECT_NEAR(DrawsOf(tag)[0]->vertices[0].color.a, 0.8f * 0.5f, 1e-5);
    // At zero alpha the panel yields no draw that DrawsOf can find, not one with clear vertices.
    panel->GetComponent<CanvasGroup>()->SetAlpha(0);
    Step();
    EXPECT_TRUE(DrawsOf({0.3f, 0.3f, 0.3f, 1}).empty());
}

TEST_F(CoreGeometryTest, SpotlightMaterialDimsAroundAHole) {
    auto* dim = Box("dim", nullptr, {0, 0}, {1080, 1920}, {0, 0, 0.05f, 0.7f});
    // The hole is given in canvas units around the centre: its middle at (100, 200), its radius
    // 80.
    dim->SetMaterial(Material::Spotlight({100, 200}, 80));
    Step();
    auto draws = DrawsOf({0, 0, 0.05f, 0.7f});
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0]->texture, nullptr);
    Rect b = Bounds(*draws[0]);
    // The dim has to reach the screen's edges at 540 to each side and 960 above, with a tenth of a
    // unit for rounding.
    EXPECT_LE(b.xMin(), -539.9f);
    EXPECT_GE(b.xMax(), 539.9f);
    EXPECT_GE(b.yMax(), 959.9f);
    // Opaque vertices stay out of the hole; the clear ones ring it.
    for (auto& v : draws[0]->vertices) {
        // The two limits overlap between 78 and 80, which leaves room for a narrow soft edge and
        // for the straight segments that stand in for a circle.
        float d = Vector2::Distance(Local(v.position), {100, 200});
        if (v.color.a > 0) EXPECT_GT(d, 78);
        else EXPECT_LT(d, 80);
    }
    // The loop asks only whether a vertex is opaque; this pins the actual strength of the dim.
    EXPECT_NEAR(draws[0]->vertices.back().color.a, 0.7f, 1e-5);
}

TEST_F(CoreGeometryTest, RawImageDrawsItsTextureWithUvRect) {
    auto* go = GameObject::CreateUI("raw", canvas->transform());
    go->rectTransform()->SetSizeDelta({100, 100});
    auto* raw = go->AddComponent<RawImage>();
    auto texture = render::Texture::Create(4, 4, Color::black());
    raw->SetTexture(texture);
    raw->SetUvRect({0.5f, 0, 0.5f, 0.5f});  // the bottom-right quarter
    // The tint tells this draw apart, since DrawsOf looks at vertex colours and not at the
    // texture's black.
    raw->SetColor({0.4f, 0.3f, 0.2f, 1});
    Step();
    auto draws = DrawsOf({0.4f, 0.3f, 0.2f, 1});
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0]->texture, texture.get());
    // The uv rect counts y from the bottom, so its lower half, 0 to 0.5, becomes v from 0.5 to 1
    // and the smallest v is 0.5.
    float u0 = 1, v0 = 1;
    for (auto& v : draws[0]->vertices) u0 = std::min(u0, v.uv.x), v0 = std::min(v0, v.uv.y);
    EXPECT_NEAR(u0, 0.5f, 1e-5);
    EXPECT_NEAR(v0, 0.5f, 1e-5);  // texture rows run top-down
}

// A screen size, the blend between matching width (0) and height (1), and the expected scale
// factor.
struct ScaleCase {
    int width, height;
    float match, factor;
};

// Needs no world or canvas, because the formula is a static function of its arguments.
class CoreScalerTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CoreScalerTest, ScaleWithScreenSizeBlendsInLogSpace) {
    const ScaleCase& c = GetParam();
    // On a 1080x1080 screen the width ratio is 1 and the height ratio 0.5625. Halfway in log space
    // is their geometric mean, 0.75, where a linear blend would give 0.78125.
    EXPECT_NEAR(CanvasScaler::ScaleWithScreenSize({float(c.width), float(c.height)}, {1080, 1920}, c.match), c.factor, 1e-4)
        << c.width << "x" << c.height << " match " << c.match;
}

// When both ratios agree, as at 540x960, the match value makes no difference. At 2160x1920 the
// ratios are 2 and 1, so the halfway factor is the square root of 2.
INSTANTIATE_TEST_SUITE_P(Screens, CoreScalerTest,
                         ::testing::Values(ScaleCase{1080, 1920, 0, 1}, ScaleCase{1080, 1920, 1, 1},
                                           ScaleCase{540, 960, 0.3f, 0.5f}, ScaleCase{1080, 1080, 0, 1},
                                           ScaleCase{1080, 1080, 1, 0.5625f}, ScaleCase{1080, 1080, 0.5f, 0.75f},
                                           ScaleCase{2160, 1920, 0.5f, 1.41421f}));

// Expand keeps the whole reference area on screen for any window shape, Shrink fills the
// screen with it; the canvas then spans at least (Expand) or at most (Shrink) the reference.
TEST(CoreScalerMatchModeTest, ExpandShowsTheWholeReferenceAndShrinkFillsTheScreen) {
    struct Case {
        int width, height;
        CanvasScaler::ScreenMatchMode mode;
        float factor;
    };
    using Mode = CanvasScaler::ScreenMatchMode;
    // Expand takes the smaller of the two ratios and Shrink the larger. For 600x760 they are 0.556
    // by width and 0.396 by height, so Expand follows the height and Shrink the width; 360x900 is
    // the other way round. A zero width has no usable ratio and gives 1.
    const Case cases[] = {
        {1080, 1920, Mode::Expand, 1},        {540, 960, Mode::Expand, 0.5f},
        {600, 760, Mode::Expand, 760.0f / 1920}, {360, 900, Mode::Expand, 360.0f / 1080},
        {600, 760, Mode::Shrink, 600.0f / 1080}, {360, 900, Mode::Shrink, 900.0f / 1920},
        {0, 760, Mode::Expand, 1},
    };
    for (const Case& c : cases) {
        // The last argument is the match value; the expected factors show that these modes do not
        // follow it.
        float f = CanvasScaler::ScaleWithScreenSize({float(c.width), float(c.height)}, {1080, 1920}, c.mode, 0);
        EXPECT_NEAR(f, c.factor, 1e-5) << c.width << "x" << c.height;
        // A screen without width has no canvas span to compare.
        if (c.width <= 0) continue;
        // Dividing pixels by the factor gives canvas units: 600x760 under Expand spans about
        // 1516x1920.
        float w = c.width / f, h = c.height / f;
        if (c.mode == Mode::Expand) {
            EXPECT_GE(w, 1080 - 0.01f);
            EXPECT_GE(h, 1920 - 0.01f);
        } else {
            EXPECT_LE(w, 1080 + 0.01f);
            EXPECT_LE(h, 1920 + 0.01f);
        }
    }
}

// Reads transforms rather than draws, so it installs no recording renderer.
class CoreCanvasPlacementTest : public test::CoreUiTest {};

TEST_F(CoreCanvasPlacementTest, RootCanvasCoversTheScreenInCanvasUnits) {
    Application::SetScreenSize(540, 960);
    // The canvas takes up the new screen size during the frame, so the Step comes before any
    // reading.
    Step();
    EXPECT_NEAR(canvas->scaleFactor(), 0.5f, 1e-6);
    EXPECT_EQ(canvas->rectTransform()->rect().size(), (Vector2{1080, 1920}));
    auto* corner = GameObject::CreateUI("corner", canvas->transform());
    // Anchors and pivot at (1, 1) put the rect's own top-right corner on the canvas's.
    corner->rectTransform()->SetAnchors({1, 1}, {1, 1});
    corner->rectTransform()->SetSizeDelta({100, 100});
    corner->rectTransform()->SetPivot({1, 1});
    // The top-right 100x100 canvas units are the top-right 50x50 pixels.
    auto r = RectTransformUtility::ScreenRect(corner->rectTransform(), nullptr);
    // Screen points count from the bottom left here: 540 - 50 = 490 and 960 - 50 = 910.
    EXPECT_NEAR(r.x, 490, 1e-3);
    EXPECT_NEAR(r.y, 910, 1e-3);
    EXPECT_NEAR(r.width, 50, 1e-3);
}

TEST_F(CoreCanvasPlacementTest, CameraCanvasMapsCanvasUnitsToWorldAtOne192nd) {
    auto* camera = GameObject::Create("Main Camera")->AddComponent<render::Camera>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    auto* go = GameObject::CreateUI("marker", canvas->transform());
    // 192 canvas units at 1/192 make exactly one world unit above the centre.
    go->rectTransform()->SetAnchoredPosition({0, 192});
    // Both sizes have the reference shape, so the factor goes from 1 to 0.5 while the world scale
    // must stay put.
    for (Vector2 screen : {Vector2{1080, 1920}, Vector2{540, 960}}) {
        Application::SetScreenSize(int(screen.x), int(screen.y));
        Step();
        EXPECT_NEAR(canvas->CanvasToWorldScale(), Canvas::kReferenceWorldScale, 1e-7);
        Vector3 p = go->transform()->position();
        EXPECT_NEAR(p.x, 0, 1e-5);
        EXPECT_NEAR(p.y, 1, 1e-5);
        // And the marker shows where the camera shows world (0, 1).
        Vector2 s = RectTransformUtility::WorldToScreenPoint(camera, p);
        // One world unit covers a tenth of the screen's height: y is 960 + 192 = 1152 at 1920 and
        // 480 + 96 = 576 at 960.
        EXPECT_NEAR(s.y, screen.y / 2 + screen.y / 10, 1e-3);
    }
    // The canvas follows its camera.
    camera->transform()->SetPosition({2, 3, -10});
    Step();
    // The marker keeps its offset of one unit above the camera's centre, so (2, 3) puts it at (2,
    // 4).
    EXPECT_NEAR(go->transform()->position().x, 2, 1e-5);
    EXPECT_NEAR(go->transform()->position().y, 4, 1e-5);
}

TEST_F(CoreCanvasPlacementTest, AnExpandingCameraCanvasKeepsItsLayoutAndWorldScaleThroughAWideResize) {
    auto* camera = GameObject::Create("Main Camera")->AddComponent<render::Camera>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->GetComponent<CanvasScaler>()->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    auto* go = GameObject::CreateUI("marker", canvas->transform());
    go->rectTransform()->SetAnchoredPosition({0, 192});
    Application::SetScreenSize(1080, 1920);
    Step();
    // The height at the reference size is the baseline that the resize must not disturb.
    Vector3 before = go->transform()->position();
    // Wider than the reference: the height is kept, the canvas grows sideways.
    Application::SetScreenSize(600, 760);
    Step();
    // 760 / 1920 is the smaller ratio, so the canvas keeps 1920 units of height and becomes about
    // 1516 wide.
    EXPECT_NEAR(canvas->rectTransform()->rect().height, 1920, 1e-2);
    EXPECT_GT(canvas->rectTransform()->rect().width, 1080);
    EXPECT_NEAR(canvas->CanvasToWorldScale(), Canvas::kReferenceWorldScale, 1e-7);
    EXPECT_NEAR(go->transform()->position().y, before.y, 1e-5);
}

}  // namespace
