/*
 * Builds small canvas trees from a table, draws one frame into a renderer that records its draws,
 * and checks that drawing and pointer hits agree on the stacking. Each row lists its nodes and the
 * expected image names; the test makes the objects in list order and gives every image its own red
 * value. Recorded draws are turned back into names by that value. The one expected list serves
 * twice, forwards for the draws and backwards for the ray cast.
 */
#include <cctype>
#include <map>

#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "tests/engine/ui/CoreUiTest.h"

using namespace engine;
using namespace engine::ui;
using Names = std::vector<std::string>;

namespace {

// One object of a test tree: a canvas (with its sorting) or a full-screen image.
struct Node {
    std::string name;
    // Otherwise the name of a node earlier in the list, because parents are looked up while the
    // tree is being built.
    std::string parent;  // "" for a root
    bool isCanvas = false;
    int order = 0;
    bool overrideSorting = false;
    std::string layer = "Default";
};
Node C(std::string name, std::string parent, int order = 0, bool override = false, std::string layer = "Default") {
    return {std::move(name), std::move(parent), true, order, override, std::move(layer)};
}
// isCanvas stays false, so the sorting fields keep their defaults and are not read.
Node I(std::string name, std::string parent) { return {std::move(name), std::move(parent)}; }

struct SortCase {
    const char* name;
    std::vector<Node> tree;
    // Holds image names only; the canvases themselves add no draws.
    Names drawOrder;  // back to front
};

class CoreSortingTest : public test::EngineTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(CoreSortingTest, DrawAndHitOrderFollowCanvasSorting) {
    const SortCase& c = GetParam();
    auto owned = std::make_unique<render::NullRenderer>(1080, 1920);
    // Ownership moves to the render system on the next line, so this pointer is kept for reading
    // the draws afterwards.
    render::NullRenderer* renderer = owned.get();
    world->Service<render::RenderSystem>().SetRenderer(std::move(owned));

    std::map<std::string, GameObject*> made;
    // Looking up a float key needs an exact match, so the red value must come back from the
    // vertices unchanged.
    std::map<float, std::string> byRed;  // images are told apart by their red channel
    for (const Node& n : c.tree) {
        Transform* parent = n.parent.empty() ? nullptr : made.at(n.parent)->transform();
        GameObject* go = GameObject::CreateUI(n.name, parent);
        made[n.name] = go;
        if (n.isCanvas) {
            auto* canvas = go->AddComponent<Canvas>();
            canvas->SetSortingOrder(n.order);
            canvas->SetOverrideSorting(n.overrideSorting);
            canvas->SetSortingLayerName(n.layer);
            go->AddComponent<GraphicRaycaster>();
            // A nested canvas is stretched so that the images inside it still cover the pointer's
            // point.
            if (parent) go->rectTransform()->StretchToParent();
        } else {
            go->rectTransform()->StretchToParent();
            // The first image gets 1/64, the second 2/64. Dividing by a power of two is exact in a
            // float, which keeps the keys distinct and comparable.
            float red = static_cast<float>(byRed.size() + 1) / 64.0f;
            go->AddComponent<Image>()->SetColor({red, 0, 0, 1});
            byRed[red] = n.name;
        }
    }
    Step();

    Names drawn;
    for (auto& d : renderer->draws) {
        // Stops the test here, as the next line reads the first vertex.
        ASSERT_FALSE(d.vertices.empty());
        auto it = byRed.find(d.vertices[0].color.r);
        // An unknown colour is kept as "?", so an unexpected draw fails the comparison instead of
        // vanishing.
        drawn.push_back(it == byRed.end() ? "?" : it->second);
    }
    EXPECT_EQ(drawn, c.drawOrder) << c.name;

    // Pointer hits see the same stacking, topmost first.
    Names hits;
    // All the images cover this point, so only the sorting decides the order of the hits.
    for (auto& r : EventSystem::Raycast({540, 960})) hits.push_back(r.gameObject->name);
    EXPECT_EQ(hits, Names(c.drawOrder.rbegin(), c.drawOrder.rend())) << c.name;
}

// An order on a nested canvas counts only with the override flag. In "inline nested inherits the
// override above it", M's -50 is ignored and m sorts with N at 5; b is at 0 and a at 3, which
// gives b, a, m.
INSTANTIATE_TEST_SUITE_P(
    Canvases, CoreSortingTest,
    ::testing::Values(
        SortCase{"root canvases by order", {C("R1", "", 5), I("a", "R1"), C("R2", "", 0), I("b", "R2")}, {"b", "a"}},
        SortCase{"equal roots by hierarchy", {C("R1", ""), I("a", "R1"), C("R2", ""), I("b", "R2")}, {"a", "b"}},
        SortCase{"layer before order",
                 {C("R1", "", -10, false, "UI"), I("a", "R1"), C("R2", "", 10, false, "Default"), I("b", "R2")},
                 {"b", "a"}},
        SortCase{"nested without override draws inline",
                 {C("R", ""), I("a", "R"), C("N", "R", 99), I("n", "N"), I("c", "R")},
                 {"a", "n", "c"}},
        SortCase{"override above its parent",
                 {C("R", ""), I("a", "R"), C("N", "R", 1, true), I("n", "N"), I("c", "R")},
                 {"a", "c", "n"}},
        SortCase{"override below its parent",
                 {C("R", ""), I("a", "R"), C("N", "R", -1, true), I("n", "N"), I("c", "R")},
                 {"n", "a", "c"}},
        SortCase{"override with the parent's order draws after it",
                 {C("R", ""), I("a", "R"), C("N", "R", 0, true), I("n", "N"), I("c", "R")},
                 {"a", "c", "n"}},
        SortCase{"override inside override",
                 {C("R", ""), I("a", "R"), C("N1", "R", 2, true), I("n1", "N1"), C("N2", "N1", 1, true),
                  I("n2", "N2"), I("m1", "N1")},
                 {"a", "n2", "n1", "m1"}},
        SortCase{"inline nested inherits the override above it",
                 {C("R1", "", 3), I("a", "R1"), C("R2", ""), C("N", "R2", 5, true), C("M", "N", -50), I("m", "M"),
                  I("b", "R2")},
                 {"b", "a", "m"}},
        SortCase{"override between two roots",
                 {C("R1", "", 0), I("a", "R1"), C("N", "R1", 2, true), I("n", "N"), C("R2", "", 1), I("b", "R2")},
                 {"a", "b", "n"}}),
    [](const auto& info) {
        std::string n = info.param.name;
        // Test names may hold only letters, digits and underscores, so "layer before order"
        // becomes "layer_before_order".
        for (auto& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

}  // namespace
