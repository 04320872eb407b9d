/*
 * Draws whole UI frames with the software renderer and checks the resulting pixels, so layout,
 * materials, text and outlines are tested together. A test builds its graphics in canvas units,
 * and Frame steps the world, saves a picture and returns the pixel bytes for At and ExpectColor to
 * probe. Positions have to be converted by hand: a pixel is two canvas units, the centre is pixel
 * (270, 480), and rows count downwards while canvas y counts up. The last test checks only the
 * limits of a setter and draws no frame.
 */
#include <limits>

#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Outline.h"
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
        // At computes its offsets from this width of 540, so the two have to stay in step.
        world->Service<render::RenderSystem>().SetRenderer(std::make_unique<render::SoftwareRenderer>(540, 960));
    }
    std::vector<uint8_t> Frame(const std::string& png) {
        // Changes made since the last call show up only through this Step, so a test calls Frame
        // again after changing something.
        Step();
        auto* r = world->Service<render::RenderSystem>().renderer();
        r->SavePNG(::engine::test::ScreenshotPath(png));  // left in the build folder to look at
        return r->ReadPixels();
    }
    // Pixel at render coordinates (top-left origin).
    static Color At(const std::vector<uint8_t>& px, int x, int y) {
        // Rows are packed without gaps, four bytes to a pixel: (5, 955) starts at byte (955 * 540
        // + 5) * 4 = 2062820. The coordinates are not range-checked, so callers stay within
        // 540x960.
        size_t i = (static_cast<size_t>(y) * 540 + x) * 4;
        return {px[i] / 255.0f, px[i + 1] / 255.0f, px[i + 2] / 255.0f, px[i + 3] / 255.0f};
    }
    static void ExpectColor(Color got, Color want, const char* where) {
        // The tolerance of 0.03 is about 7 of 255 steps, enough for rounding in the blends. Alpha
        // is not compared.
        EXPECT_NEAR(got.r, want.r, 0.03) << where;
        EXPECT_NEAR(got.g, want.g, 0.03) << where;
        EXPECT_NEAR(got.b, want.b, 0.03) << where;
    }
};

TEST_F(CoreRenderTest, CanvasWithImagesAndTextDrawsWhereItsRectsAre) {
    auto* back = Box("back", nullptr, {0, 0}, {0, 0}, {1, 0, 0, 1});
    // Stretching replaces the zero size given above, so the red covers the whole screen and any
    // gap in the other graphics shows as red.
    back->rectTransform()->StretchToParent();
    Box("box", nullptr, {0, 0}, {400, 400}, {0, 0, 1, 1});  // 200x200 pixels at the centre
    // 600 units below the centre is 300 pixels, so this one is centred on row 780, clear of the
    // blue box.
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
    // The box is 200 pixels wide around 270, so its left edge lies at 170; the probes at 175 and
    // 165 pin it from both sides.
    ExpectColor(At(px, 175, 480), {0, 0, 1}, "box inside its left edge");
    ExpectColor(At(px, 165, 480), {1, 0, 0}, "just left of the box");
    // Green at half alpha over red leaves half of each.
    ExpectColor(At(px, 270, 780), {0.5f, 0.5f, 0}, "half-transparent green over red");

    // Text: bright pixels inside the label's band, centred, and none below it.
    int bright = 0, minX = 540, maxX = 0;
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 540; ++x) {
            Color c = At(px, x, y);
            // Needs green and blue together, which the red background and the blue box cannot
            // give, so just the white text counts.
            if (c.g > 0.8f && c.b > 0.8f) {
                ++bright;
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
            }
        }
    // A floor well above stray pixels, so missing glyphs fail here before the centring check means
    // anything.
    EXPECT_GT(bright, 500);
    // The glyphs at the two ends differ in shape and side spacing, so the middle may be off by
    // some pixels.
    EXPECT_NEAR((minX + maxX) / 2.0, 270, 12);
    // Row 200 lies between the label's lower edge at 150 and the box's upper edge at 380, where
    // only background belongs.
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
    // 400 units up is 200 pixels, so the hole is centred on row 480 - 200 = 280.
    ExpectColor(At(px, 270, 280), {1, 1, 1}, "hole centre");
    ExpectColor(At(px, 270 + 45, 280), {1, 1, 1}, "inside the hole's edge");
    // Black at 0.75 alpha leaves a quarter of the white behind it.
    ExpectColor(At(px, 270, 480), {0.25f, 0.25f, 0.25f}, "dimmed screen centre");
    ExpectColor(At(px, 270 + 80, 280), {0.25f, 0.25f, 0.25f}, "just outside the hole");
    // Nothing outside the hole escapes the dim, up to the screen's edges.
    int leaks = 0;
    for (int y = 0; y < 960; ++y)
        for (int x = 0; x < 540; ++x) {
            // Distances are measured from pixel centres, hence the added half. The limit of 64
            // leaves 4 pixels beyond the 60-pixel radius for the edge, and 0.3 sits just above the
            // dimmed 0.25.
            float dx = x + 0.5f - 270, dy = y + 0.5f - 280;
            if (dx * dx + dy * dy > 64 * 64 && At(px, x, y).r > 0.3f) {
                // Names the first five leaks only, so a broken dim does not flood the log; the
                // total is checked below.
                if (leaks < 5) ADD_FAILURE() << "undimmed pixel at " << x << "," << y;
                ++leaks;
            }
        }
    EXPECT_EQ(leaks, 0);
}

TEST_F(CoreRenderTest, GrayscaleMaterialDrawsTheTextureInGreyAndKeepsItsPixels) {
    // Both raw images share this one texture, so greying it in place would show up in the plain
    // one too.
    auto texture = render::Texture::Create(4, 4, {1, 0, 0, 1});
    // The white box lies behind the raw image, so a texture that failed to draw would leave white
    // here instead of red.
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
    // Pure red turns into 77/256, about 0.30, in all three channels.
    float luma = 77.0f / 256.0f;
    ExpectColor(At(px, 270 + 100, 480), {luma, luma, luma}, "greyed");
    // The source texture is untouched; a change to it shows grey on the next frame.
    EXPECT_EQ(texture->GetPixel(0, 0).r, 1.0f);
    // Sets every byte to 255, which makes the texture opaque white. White stays white in grey, so
    // a greyed copy kept from the first frame would still show 0.30 and fail.
    texture->mutablePixels().assign(texture->pixels().size(), 255);
    texture->Apply();
    px = Frame("ui_core_grayscale_white.png");
    ExpectColor(At(px, 270 + 100, 480), {1, 1, 1}, "greyed after the change");
}

// An outlined text and an outlined image beside plain ones: the outline rings each at its
// distance, in its colour, beneath the graphic.
TEST_F(CoreRenderTest, OutlinesRingTextsAndImagesAtTheirDistance) {
    auto* back = Box("back", nullptr, {0, 0}, {0, 0}, {0.1f, 0.1f, 0.3f, 1});
    back->rectTransform()->StretchToParent();
    // The labels differ only in name and height on the screen, so the plain one is a fair measure
    // for the outlined one.
    auto label = [&](const std::string& name, float y) {
        auto* go = GameObject::CreateUI(name, canvas->transform());
        go->rectTransform()->SetAnchoredPosition({0, y});
        go->rectTransform()->SetSizeDelta({1000, 240});
        auto* text = go->AddComponent<Text>();
        text->SetText("OUTLINE");
        text->SetFontSize(150);
        text->SetAlignment(TextAnchor::MiddleCenter);
        text->SetColor(Color::white());
        return text;
    };
    label("plain text", 700);  // render rows 40..160
    auto* outlined = label("outlined text", 400);  // render rows 190..310
    auto* textOutline = outlined->gameObject()->AddComponent<Outline>();
    textOutline->SetEffectColor({1, 0, 0, 1});
    textOutline->SetEffectDistance({6, -6});  // 3 pixels
    Box("plain box", nullptr, {-250, -400}, {300, 300}, Color::white());  // render 70..220 x 605..755
    auto* box = Box("outlined box", nullptr, {250, -400}, {300, 300}, Color::white());  // 320..470 x 605..755
    auto* boxOutline = box->gameObject()->AddComponent<Outline>();
    boxOutline->SetEffectColor({0, 1, 0, 1});
    // The box spans 320..470 by 605..755 in pixels, so with its outline it should cover 310..480
    // by 595..765. The probes further down sit on both sides of these limits.
    boxOutline->SetEffectDistance({20, 20});  // 10 pixels

    auto px = Frame("ui_outline.png");
    // The thresholds leave a wide gap between red and white, and the dark blue background passes
    // neither, so blended edge pixels are mostly left uncounted.
    auto red = [](Color c) { return c.r > 0.8f && c.g < 0.3f && c.b < 0.3f; };
    auto white = [](Color c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; };
    // Counts matching pixels over full rows from y0 up to but not including y1.
    auto count = [&](int y0, int y1, auto test) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < 540; ++x) n += test(At(px, x, y));
        return n;
    };
    EXPECT_EQ(count(40, 160, red), 0) << "the plain text has no outline";
    int ring = count(190, 310, red);
    EXPECT_GT(ring, 800) << "the outlined text is ringed in red";
    // Both labels hold the same word at the same size. An outline drawn over the text would hide
    // much of its white, so at least half of the plain count has to remain.
    EXPECT_GT(count(190, 310, white), count(40, 160, white) / 2) << "the text stays on top of its outline";

    ExpectColor(At(px, 395, 680), {1, 1, 1}, "outlined box centre");
    ExpectColor(At(px, 322, 680), {1, 1, 1}, "just inside the box's edge");
    ExpectColor(At(px, 315, 680), {0, 1, 0}, "5 pixels left of the box");
    ExpectColor(At(px, 475, 680), {0, 1, 0}, "5 pixels right of the box");
    ExpectColor(At(px, 395, 600), {0, 1, 0}, "5 pixels above the box");
    ExpectColor(At(px, 395, 760), {0, 1, 0}, "5 pixels below the box");
    // The outline is made of copies shifted diagonally, and the copy moved up and to the left
    // covers this corner.
    ExpectColor(At(px, 315, 600), {0, 1, 0}, "the corner is filled");
    ExpectColor(At(px, 305, 680), {0.1f, 0.1f, 0.3f}, "15 pixels left: the background");
    ExpectColor(At(px, 482, 680), {0.1f, 0.1f, 0.3f}, "12 pixels right: the background");
    ExpectColor(At(px, 65, 680), {0.1f, 0.1f, 0.3f}, "beside the plain box");

    // A disabled outline draws nothing; enabled again it is back.
    boxOutline->SetEnabled(false);
    px = Frame("ui_outline_off.png");
    ExpectColor(At(px, 315, 680), {0.1f, 0.1f, 0.3f}, "outline disabled");
    boxOutline->SetEnabled(true);
    px = Frame("ui_outline_on_again.png");
    ExpectColor(At(px, 315, 680), {0, 1, 0}, "outline enabled again");
}

// How the outline's alpha follows the graphic, its flag and its canvas group; a change of its
// colour or distance redraws without building the graphic's geometry again.
TEST_F(CoreRenderTest, AnOutlinesAlphaFollowsTheGraphicUnlessToldNot) {
    auto* back = Box("back", nullptr, {0, 0}, {0, 0}, Color::black());
    back->rectTransform()->StretchToParent();
    auto* box = Box("box", nullptr, {0, 0}, {200, 200}, Color::white());  // render 220..320 x 430..530
    // The outline and the canvas group sit on the same object as the box, so the group's alpha
    // reaches both the graphic and its outline.
    auto* outline = box->gameObject()->AddComponent<Outline>();
    outline->SetEffectColor({0, 1, 0, 1});
    outline->SetEffectDistance({40, 40});  // 20 pixels: render 200..340
    auto* group = box->gameObject()->AddComponent<CanvasGroup>();
    // The inputs of one case and the alpha that a single outline copy should end up with.
    struct Row {
        const char* name;
        float boxAlpha;
        bool useGraphicAlpha;
        float groupAlpha;
        float copyAlpha;  // alpha of each of the four copies
    };
    // A copy's alpha is the effect colour's alpha, here 1, times the group's, and times the
    // graphic's own when the flag is set. The fourth row shows that a fully clear graphic must not
    // take its outline along.
    const Row rows[] = {
        {"opaque", 1, true, 1, 1},
        {"a half-faded graphic fades its outline", 0.5f, true, 1, 0.5f},
        {"unless the outline keeps its own alpha", 0.5f, false, 1, 1},
        {"an invisible graphic keeps an outline with its own alpha", 0, false, 1, 1},
        {"the canvas group fades both", 1, false, 0.5f, 0.5f},
        {"a hidden group hides both", 1, false, 0, 0},
    };
    // Minus one means that no baseline has been taken yet.
    int rebuilds = -1;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        box->SetAlpha(row.boxAlpha);
        outline->SetUseGraphicAlpha(row.useGraphicAlpha);
        group->SetAlpha(row.groupAlpha);
        auto px = Frame("ui_outline_alpha.png");
        // Beside the box two copies (the ones moved left) lie over each other.
        float ring = 1 - (1 - row.copyAlpha) * (1 - row.copyAlpha);
        ExpectColor(At(px, 210, 480), {0, ring, 0}, "the ring");
        // The count is taken after the first row, so the fades in the later rows are held to it as
        // well.
        if (rebuilds < 0) rebuilds = box->meshRebuilds();
    }
    outline->SetEffectColor({1, 0, 0, 1});
    outline->SetEffectDistance({20, 20});
    // The last row left the group hidden, so it has to be shown again before the next frame.
    group->SetAlpha(1);
    auto px = Frame("ui_outline_changed.png");
    // 20 units are 10 pixels, so the ring now starts at column 210: 212 is inside it, and 205,
    // which the old ring covered, is black again.
    ExpectColor(At(px, 212, 480), {1, 0, 0}, "the new colour at the new distance");
    ExpectColor(At(px, 205, 480), {0, 0, 0}, "past the new distance");
    EXPECT_EQ(box->meshRebuilds(), rebuilds);
}

TEST_F(CoreRenderTest, AnOutlinesDistanceStaysWithinItsLimit) {
    auto* outline = Box("box", nullptr, {0, 0}, {10, 10})->gameObject()->AddComponent<Outline>();
    // A new outline starts one unit to the right and down.
    EXPECT_EQ(outline->effectDistance(), (Vector2{1, -1}));
    struct Row {
        Vector2 set, kept;
    };
    // A NaN would get through a plain clamp and compares unequal even to itself, so it has to be
    // replaced, here by 0.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Each axis is limited to 600 either way on its own, keeping its sign: 600 itself passes, 601
    // becomes 600 and -9000 becomes -600. A NaN in x leaves y at 2, and infinities end at the
    // limits.
    for (const Row& row : {Row{{3, 4}, {3, 4}}, Row{{-600, 600}, {-600, 600}}, Row{{601, -9000}, {600, -600}},
                           Row{{nan, 2}, {0, 2}}, Row{{inf, -inf}, {600, -600}}}) {
        outline->SetEffectDistance(row.set);
        EXPECT_EQ(outline->effectDistance(), row.kept) << row.set.x << "," << row.set.y;
    }
}

}  // namespace
