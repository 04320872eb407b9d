// A canvas does not send the renderer graphics that lie wholly outside their mask: the frame's
// pixels are the same as when everything is sent, and taps are unchanged.
#include <algorithm>
#include <optional>

#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/CoreUiTest.h"

using namespace engine;
using namespace engine::ui;

namespace {

// The software renderer, counting the geometry it is sent.
class CountingRenderer : public render::Renderer {
public:
    CountingRenderer(int width, int height) : inner_(width, height) {}
    int width() const override { return inner_.width(); }
    int height() const override { return inner_.height(); }
    void Resize(int width, int height) override { inner_.Resize(width, height); }
    void BeginFrame(Color clear) override {
        draws = 0;
        inner_.BeginFrame(clear);
    }
    void SetClip(std::optional<render::RectInt> clip) override { inner_.SetClip(clip); }
    void DrawGeometry(const render::Texture* texture, const std::vector<render::Vertex>& vertices,
                      const std::vector<int>& indices) override {
        ++draws;
        inner_.DrawGeometry(texture, vertices, indices);
    }
    void EndFrame() override { inner_.EndFrame(); }
    std::vector<uint8_t> ReadPixels() override { return inner_.ReadPixels(); }

    int draws = 0;  // in the last frame

private:
    render::SoftwareRenderer inner_;
};

// A headless 540x960 frame (canvas scale 0.5) drawn through the counting renderer.
class CoreCullingTest : public test::CoreUiTest {
protected:
    CoreCullingTest() {
        auto r = std::make_unique<CountingRenderer>(540, 960);
        renderer = r.get();
        world->Service<render::RenderSystem>().SetRenderer(std::move(r));
    }
    ~CoreCullingTest() override { Canvas::SetCullsClipped(true); }

    std::vector<uint8_t> Frame(bool cull) {
        Canvas::SetCullsClipped(cull);
        Step();
        return renderer->ReadPixels();
    }

    // A column of `count` rows `height` high, one every `pitch`, hung from the top of `parent`.
    Transform* Rows(Transform* parent, int count, float height, float pitch, float width) {
        auto* content = GameObject::CreateUI("content", parent);
        content->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
        content->rectTransform()->SetPivot({0.5f, 1});
        content->rectTransform()->SetSizeDelta({width, count * pitch});
        for (int i = 0; i < count; ++i) {
            Color c{(i % 3) / 2.0f, (i % 5) / 4.0f, (i % 7) / 6.0f, 1};
            auto* row = Box("row" + std::to_string(i), content->transform(), {0, 0}, {width, height}, c);
            row->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
            row->rectTransform()->SetPivot({0.5f, 1});
            row->rectTransform()->SetAnchoredPosition({0, -i * pitch});
        }
        return content->transform();
    }

    CountingRenderer* renderer = nullptr;
};

struct CountCase {
    const char* name;
    float scrolled;  // how far the rows are moved up
    int drawn;       // rows the renderer is sent
};

class CoreCullingCountTest : public CoreCullingTest, public ::testing::WithParamInterface<CountCase> {};

// A 450-high hidden mask over 20 rows of 100: only rows that reach into it are sent.
TEST_P(CoreCullingCountTest, RowsWhollyOutsideTheMaskAreNotSent) {
    const CountCase& c = GetParam();
    auto* viewport = Box("viewport", nullptr, {0, 0}, {600, 450});
    viewport->gameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    Transform* content = Rows(viewport->transform(), 20, 100, 100, 600);
    content->rectTransform()->SetAnchoredPosition({0, c.scrolled});

    Frame(false);
    EXPECT_EQ(renderer->draws, 20) << c.name << ": without culling every row is sent";
    Frame(true);
    EXPECT_EQ(renderer->draws, c.drawn) << c.name;
    EXPECT_EQ(canvas->culledLastFrame(), 20 - c.drawn) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Scrolled, CoreCullingCountTest,
                         ::testing::Values(CountCase{"at the top: four rows and a part", 0, 5},
                                           CountCase{"in the middle, parts at both ends", 1020, 5},
                                           CountCase{"the last row partly in", 1950, 1},
                                           CountCase{"pulled down past the top", -300, 2},
                                           CountCase{"scrolled past the end", 5000, 0}));

// Rows in and out of a mask, things that reach into it only through their outline, rotation
// or scale, text that overflows its rect, and a mask inside the mask: the same pixels with
// culling on and off, at several scroll positions.
TEST_F(CoreCullingTest, CullingLeavesEveryPixelAsItWas) {
    auto* back = Box("back", nullptr, {0, 0}, {0, 0}, {0.1f, 0.1f, 0.2f, 1});
    back->rectTransform()->StretchToParent();
    // Canvas x -350..350, y -350..550 (render 95..445 x 185..635).
    auto* viewport = Box("viewport", nullptr, {0, 100}, {700, 900}, {0.3f, 0.3f, 0.3f, 1});
    viewport->gameObject()->AddComponent<Mask>();
    Transform* content = Rows(viewport->transform(), 40, 90, 100, 650);
    for (int i = 0; i < 40; ++i) {
        Transform* row = content->GetChild(i);
        auto* label = GameObject::CreateUI("label", row);
        label->rectTransform()->StretchToParent();
        auto* text = label->AddComponent<Text>();
        text->SetText("Row " + std::to_string(i) + " of forty rows");
        text->SetFontSize(56);
        text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
        text->SetAlignment(i % 2 ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight);
        label->AddComponent<Outline>()->SetEffectDistance({8, -8});
        if (i % 5 == 0) {
            auto* bar = Box("bar", row, {260, 0}, {500, 30}, {1, 1, 0, 1});
            bar->rectTransform()->SetLocalRotationZ(35);
        }
        if (i % 7 == 0) {
            auto* dot = Box("dot", row, {-300, 0}, {40, 40}, {0, 1, 1, 1});
            dot->rectTransform()->SetLocalScale({3, 3, 1});
        }
    }
    // Beside the mask, each reaching in only by how it is drawn.
    auto* outlined = Box("outlined", viewport->transform(), {0, -520}, {300, 100}, {1, 0, 0, 1});
    auto* outline = outlined->gameObject()->AddComponent<Outline>();  // rect ends 20 below; copies reach 30 in
    outline->SetEffectColor({0, 1, 0, 1});
    outline->SetEffectDistance({10, 50});
    auto* turned = Box("turned", viewport->transform(), {480, 0}, {20, 600}, {1, 0.5f, 0, 1});
    turned->rectTransform()->SetLocalRotationZ(80);  // upright it is 120 right of the mask
    auto* scaled = Box("scaled", viewport->transform(), {0, 560}, {40, 40}, {0.5f, 0, 1, 1});
    scaled->rectTransform()->SetLocalScale({6, 6, 1});  // 110 above the mask, 120 high when scaled
    // Combs of small strips across the mask's left, right and bottom edges, each tooth an
    // eighth of a pixel further in than the last: from 3 pixels out to 2 pixels in.
    for (int i = 0; i < 40; ++i) {
        float in = -6 + i * 0.25f;
        Box("left" + std::to_string(i), viewport->transform(), {-350 + in - 2.5f, -300 + i * 4.0f}, {5, 3});
        Box("right" + std::to_string(i), viewport->transform(), {350 - in + 2.5f, -300 + i * 4.0f}, {5, 3});
        Box("bottom" + std::to_string(i), viewport->transform(), {-160 + i * 4.0f, -450 + in - 2.5f}, {3, 5});
    }
    // A mask inside the mask, at its lower right, with boxes in, across and out of it.
    auto* inner = GameObject::CreateUI("inner", viewport->transform());
    inner->rectTransform()->SetAnchoredPosition({250, -350});
    inner->rectTransform()->SetSizeDelta({300, 300});
    inner->AddComponent<RectMask2D>();
    Box("in both", inner->transform(), {0, 0}, {100, 100}, {1, 0, 1, 1});
    Box("across the inner edge", inner->transform(), {-150, 80}, {100, 60}, {0, 0, 1, 1});
    Box("outside the inner mask only", inner->transform(), {-300, 100}, {80, 80}, {1, 1, 1, 1});
    Box("across both edges", inner->transform(), {150, -150}, {120, 120}, {0, 1, 0, 1});
    Box("outside both", inner->transform(), {400, -400}, {80, 80}, {1, 1, 1, 1});

    struct Case {
        const char* name;
        float scrolled;
    };
    for (const Case& c : {Case{"at the top", 0}, Case{"a third of a unit down", 33.3f},
                          Case{"between rows", 517.75f}, Case{"near the end", 3201.5f}}) {
        content->rectTransform()->SetAnchoredPosition({0, c.scrolled});
        auto all = Frame(false);
        int allDraws = renderer->draws;
        auto culled = Frame(true);
        renderer->SavePNG(test::ScreenshotPath("ui_culled_mask.png"));  // left in the build folder to look at
        ASSERT_EQ(all.size(), 540u * 960u * 4u);
        EXPECT_TRUE(all == culled) << c.name << ": a pixel changed";
        EXPECT_GT(canvas->culledLastFrame(), 20) << c.name;
        EXPECT_LT(renderer->draws, allDraws) << c.name;
    }
}

// What is hidden by a mask takes no tap, and what shows does, whether or not it was drawn.
TEST_F(CoreCullingTest, TapsLandAsBeforeOnRowsInAndOutOfTheMask) {
    std::vector<std::string> journal;
    auto* back = Box("back", nullptr, {0, 0}, {0, 0});
    back->rectTransform()->StretchToParent();
    back->gameObject()->AddComponent<test::ClickProbe>(&journal);
    auto* viewport = Box("viewport", nullptr, {0, 0}, {600, 450});
    viewport->gameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    Transform* content = Rows(viewport->transform(), 20, 100, 100, 600);
    for (int i = 0; i < 20; ++i) content->GetChild(i)->gameObject()->AddComponent<test::ClickProbe>(&journal);

    struct Case {
        const char* name;
        int row;
        float up;  // screen pixels above the row's centre
        const char* clicked;
    };
    for (bool cull : {true, false}) {
        Canvas::SetCullsClipped(cull);
        for (const Case& c : {Case{"a row inside", 1, 0, "row1.click"},
                              Case{"the shown part of the row across the edge", 4, 10, "row4.click"},
                              Case{"the hidden part of that row", 4, -10, "back.click"},
                              Case{"a row below the mask", 6, 0, "back.click"},
                              Case{"a row further below", 9, 0, "back.click"}}) {
            journal.clear();
            Vector2 at = test::ScreenCenterOf(content->GetChild(c.row)->gameObject());
            test::TapAt({at.x, at.y + c.up});
            bool clicked = std::find(journal.begin(), journal.end(), c.clicked) != journal.end();
            EXPECT_TRUE(clicked) << c.name << (cull ? " (culling)" : "");
            EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                                    [](const std::string& s) { return s.ends_with(".click"); }),
                      1)
                << c.name;
        }
    }
}

}  // namespace
