/*
 * Checks the order in which the render system draws renderables: sorting layer first, then sorting
 * order, then position in the hierarchy, depth-first. Probes write their names into a log owned by
 * the fixture, so the contents of the log after one engine step are the draw order. The tests also
 * cover what is left out of a frame, how the layer list can be replaced and reset, and that a clip
 * set by one renderable is gone when the next one draws.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace engine::render;

namespace {

// Writes its name into a shared log when drawn.
class Probe : public Renderable {
public:
    // The log is borrowed, not owned: it points at the fixture's vector, which has to outlive the
    // probe's last draw.
    Probe(std::vector<std::string>* log, std::string layer, int order) : log_(log), layer_(std::move(layer)), order_(order) {}
    void Render(RenderContext&) override { log_->push_back(name()); }
    int sortingLayerIndex() const override { return SortingLayers::IndexOf(layer_); }
    int sortingOrder() const override { return order_; }
    bool drawsItself() const override { return drawsItself_; }
    bool drawsItself_ = true;

private:
    std::vector<std::string>* log_;
    std::string layer_;
    int order_;
};

using Names = std::vector<std::string>;

class SortingTest : public engine::test::EngineTest {
protected:
    // A step needs a renderer before probes are drawn, and this one lets the tests run without
    // producing an image.
    SortingTest() { World::Current().Service<RenderSystem>().SetRenderer(std::make_unique<NullRenderer>()); }
    Probe* Make(const std::string& name, const std::string& layer, int order, GameObject* parent = nullptr) {
        auto* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
        return go->AddComponent<Probe>(&drawn, layer, order);
    }
    Names Frame() {
        // Without the clear, names from an earlier step would stay in front and the comparison
        // would see two frames.
        drawn.clear();
        Step();
        return drawn;
    }
    Names drawn;
};

TEST_F(SortingTest, LayersThenOrderThenHierarchy) {
    struct Item { std::string name, layer; int order; int parent; };  // parent: index of an earlier item or -1
    struct Case { std::string what; std::vector<Item> items; Names expected; };
    const Case cases[] = {
        {"hierarchy order when all else ties",
         {{"a", "Default", 0, -1}, {"b", "Default", 0, -1}, {"c", "Default", 0, -1}}, {"a", "b", "c"}},
        {"sorting order within a layer",
         {{"a", "Game", 5, -1}, {"b", "Game", -1, -1}, {"c", "Game", 0, -1}}, {"b", "c", "a"}},
        {"layer beats order",
         {{"ui", "UI", -100, -1}, {"bg", "Background", 100, -1}, {"top", "Top", 0, -1}, {"def", "Default", 50, -1}},
         {"def", "bg", "ui", "top"}},
        {"children follow their parent depth-first",
         {{"p", "Default", 0, -1}, {"q", "Default", 0, -1}, {"p1", "Default", 0, 0}, {"p1a", "Default", 0, 2}},
         {"p", "p1", "p1a", "q"}},
        {"a child's own order still sorts it",
         {{"p", "Game", 0, -1}, {"child", "Game", -1, 0}, {"q", "Game", 0, -1}}, {"child", "p", "q"}},
        {"unknown layer counts as Default",
         {{"game", "Game", 0, -1}, {"lost", "NoSuchLayer", 0, -1}}, {"lost", "game"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<GameObject*> made;
        for (const auto& it : c.items) {
            // A parent must come earlier in the list, because its index is looked up among the
            // objects made so far. In the depth-first case p1a has parent 2, which is p1, whose
            // own parent 0 is p.
            auto* p = Make(it.name, it.layer, it.order, it.parent >= 0 ? made[it.parent] : nullptr);
            made.push_back(p->gameObject());
        }
        EXPECT_EQ(Frame(), c.expected);
        // The collected list is compared as well as the drawn one, so collecting and drawing have
        // to agree on the order.
        Names collected;
        for (auto* r : RenderSystem::CollectRenderables()) collected.push_back(r->name());
        EXPECT_EQ(collected, c.expected);
        for (auto* go : made)
            if (!go->parent()) DestroyImmediate(go);
    }
}

TEST_F(SortingTest, SkipsInactiveDisabledAndNestedRenderables) {
    auto* shown = Make("shown", "Default", 0);
    auto* disabled = Make("disabled", "Default", 0);
    auto* inactive = Make("inactive", "Default", 0);
    auto* nested = Make("nested", "Default", 0);
    // This probe is active and enabled itself; it must stay out of the frame because its parent is
    // inactive.
    Make("childOfInactive", "Default", 0, inactive->gameObject());
    disabled->SetEnabled(false);
    inactive->gameObject()->SetActive(false);
    nested->drawsItself_ = false;
    EXPECT_EQ(Frame(), (Names{"shown"}));
    (void)shown;
}

TEST_F(SortingTest, SettableLayerListKeepsDefault) {
    SortingLayers::Set({"Back", "Front"});
    // Default was not in the list passed in, yet it takes index 0 and moves the others up by one,
    // so Front is 2.
    EXPECT_EQ(SortingLayers::names(), (Names{"Default", "Back", "Front"}));
    EXPECT_EQ(SortingLayers::IndexOf("Front"), 2);
    EXPECT_EQ(SortingLayers::IndexOf("Game"), 0) << "gone from the list: Default";
    // Created in the reverse of the expected order, so a fall back to hierarchy order would fail
    // the test.
    Make("front", "Front", 0);
    Make("back", "Back", 0);
    EXPECT_EQ(Frame(), (Names{"back", "front"}));
}

// Clips itself and draws one quad.
class ClippedProbe : public Renderable {
public:
    explicit ClippedProbe(bool clip) : clip_(clip) {}
    void Render(RenderContext& c) override {
        // The clip is deliberately left set after drawing, since the test is about who clears it.
        if (clip_) c.renderer.SetClip(RectInt{0, 0, 10, 10});
        c.renderer.DrawQuad(nullptr, {0, 0, 20, 20}, Color::white());
    }

private:
    bool clip_;
};

TEST_F(SortingTest, OneRenderablesClipDoesNotLeakIntoTheNext) {
    GameObject::Create("clipped")->AddComponent<ClippedProbe>(true);
    GameObject::Create("free")->AddComponent<ClippedProbe>(false);
    Step();
    // The cast holds because the fixture's constructor installed a NullRenderer.
    auto* r = static_cast<NullRenderer*>(World::Current().Service<RenderSystem>().renderer());
    // An assert, not an expect, because the next lines index the recorded draws.
    ASSERT_EQ(r->drawCalls(), 2);
    EXPECT_EQ(r->draws[0].clip, (RectInt{0, 0, 10, 10}));
    EXPECT_FALSE(r->draws[1].clip.has_value());
    EXPECT_EQ(r->frames, 1);
}

TEST(SortingLayersTest, DefaultListIsRestoredByReset) {
    SortingLayers::Set({"X"});
    // There is no fixture here, so the reset is called by hand; it also stops the one-layer list
    // from reaching later tests.
    ResetStatics();
    EXPECT_EQ(SortingLayers::names(), (Names{"Default", "Background", "Game", "UI", "Top"}));
}

}  // namespace
