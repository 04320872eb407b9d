/*
 * Checks the object tree: sibling order, lookup, reparenting, references, RectTransform layout,
 * templates, asset loading and messages. Tests build small trees by hand, change one thing and
 * compare names or positions with values worked out in advance. Layout is covered twice, first by
 * placing a single child from its anchors, pivot and size, then by changing something above a
 * grandchild whose position has already been read. The fixture supplies a plain parent object, and
 * UI trees get their own root.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class HierarchyTest : public test::EngineTest {
protected:
    GameObject* parent = GameObject::Create("parent");
    // Returns the children's names in sibling order, so a test can compare the whole order at
    // once.
    std::vector<std::string> Names(GameObject* go) {
        std::vector<std::string> out;
        for (auto& c : go->children()) out.push_back(c->name);
        return out;
    }
};

// Moves the child at index from to index to among the children a, b, c and d.
struct SiblingCase {
    int from;
    int to;
    std::vector<std::string> expected;
};

class SiblingIndexTest : public HierarchyTest, public ::testing::WithParamInterface<SiblingCase> {};

// Remove, then insert at the index, clamped to the end.
TEST_P(SiblingIndexTest, RemovesThenInsertsClampedToTheEnd) {
    for (auto n : {"a", "b", "c", "d"}) GameObject::Create(n, parent->transform());
    parent->GetChild(GetParam().from)->transform()->SetSiblingIndex(GetParam().to);
    EXPECT_EQ(Names(parent), GetParam().expected);
}

// The target index counts after the removal: taking a out leaves b c d, and inserting at 2 gives b
// c a d. 99 is cut to the end and -5 to the front.
INSTANTIATE_TEST_SUITE_P(Moves, SiblingIndexTest,
                         ::testing::Values(SiblingCase{0, 2, {"b", "c", "a", "d"}},  // not "b a c d"
                                           SiblingCase{3, 1, {"a", "d", "b", "c"}},
                                           SiblingCase{1, 3, {"a", "c", "d", "b"}},
                                           SiblingCase{1, 99, {"a", "c", "d", "b"}},
                                           SiblingCase{2, -5, {"c", "a", "b", "d"}},
                                           SiblingCase{2, 2, {"a", "b", "c", "d"}}));

TEST_F(HierarchyTest, FindByNameAndPathIncludesInactiveChildrenButGlobalFindDoesNot) {
    auto* panel = GameObject::Create("Panel", parent->transform());
    auto* button = GameObject::Create("Button", panel->transform());
    GameObject::Create("Label", button->transform());
    EXPECT_EQ(parent->FindChild("Panel/Button/Label")->name, "Label");
    EXPECT_EQ(parent->transform()->Find("Panel/Missing"), nullptr);
    // A global path starts with the name of a root object, while FindChild starts below the object
    // it is called on.
    EXPECT_EQ(GameObject::Find("parent/Panel/Button"), button);
    EXPECT_EQ(GameObject::Find("Button"), button);
    // Deactivating the panel hides the button from the global search even though the button itself
    // was not switched off.
    panel->SetActive(false);
    EXPECT_EQ(parent->FindChild("Panel/Button"), button);
    EXPECT_EQ(GameObject::Find("Button"), nullptr);
}

TEST_F(HierarchyTest, ReparentingKeepsWorldPlacementOrLocalPlacement) {
    parent->transform()->SetLocalPosition({10, 0});
    parent->transform()->SetLocalScale({2, 2, 1});
    parent->transform()->SetLocalRotationZ(90);
    auto* a = GameObject::Create("a");
    a->transform()->SetLocalPosition({1, 1});
    // With true, the local values are recomputed to hold the object still in the world. The offset
    // (1,1) - (10,0) = (-9,1), turned back by 90 degrees and halved, gives a local position of
    // (0.5, 4.5).
    a->transform()->SetParent(parent->transform(), true);
    Vector3 world = a->transform()->position();
    EXPECT_NEAR(world.x, 1, 1e-4);
    EXPECT_NEAR(world.y, 1, 1e-4);
    EXPECT_NEAR(a->transform()->lossyScale().x, 1, 1e-5);
    EXPECT_NEAR(a->transform()->eulerAngles().z, 0, 1e-4);

    auto* b = GameObject::Create("b");
    b->transform()->SetLocalPosition({1, 0});
    // With false, the local values stay and the parent's move, turn and scale now apply to them.
    b->transform()->SetParent(parent->transform(), false);
    Vector3 bw = b->transform()->position();  // (10,0) + rot90(2*(1,0)) = (10, 2)
    EXPECT_NEAR(bw.x, 10, 1e-4);
    EXPECT_NEAR(bw.y, 2, 1e-4);
    EXPECT_EQ(b->transform()->localPosition(), (Vector3{1, 0, 0}));
}

TEST_F(HierarchyTest, ReparentingUnderOwnDescendantIsRefused) {
    auto* child = GameObject::Create("child", parent->transform());
    test::LogCapture logs;
    parent->transform()->SetParent(child->transform());
    // A refused move leaves both links as they were; accepting it would make a loop in the tree.
    EXPECT_EQ(parent->parent(), nullptr);
    EXPECT_EQ(child->parent(), parent);
    EXPECT_TRUE(logs.Contains("descendant"));
}

TEST_F(HierarchyTest, ComponentQueriesHonourInactiveFlag) {
    struct Marker : Component {};
    auto* a = GameObject::Create("a", parent->transform());
    auto* b = GameObject::Create("b", a->transform());
    a->AddComponent<Marker>();
    b->AddComponent<Marker>();
    // Only b is switched off, so the default queries find a's marker and those passing true find
    // both.
    b->SetActive(false);
    EXPECT_EQ(parent->GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(parent->GetComponentsInChildren<Marker>(true).size(), 2u);
    EXPECT_EQ(FindObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<Marker>(true).size(), 2u);
    // The upward search starts at the object itself, so b's own marker is found before a's.
    EXPECT_EQ(b->GetComponentInParent<Marker>(), b->GetComponent<Marker>());
    EXPECT_NE(FindObjectOfType<Marker>(), nullptr);
}

TEST_F(HierarchyTest, RefsEmptyOnDestroyAndCompareByObject) {
    auto* a = GameObject::Create("a");
    struct Marker : Component {};
    Ref<Marker> m = a->AddComponent<Marker>();
    // A reference to a base type must compare equal to one of the derived type when both name the
    // same object.
    Ref<Component> asBase = m;
    Ref<GameObject> go = a;
    EXPECT_TRUE(m == asBase);
    EXPECT_TRUE(go && m);
    Destroy(a);
    EXPECT_TRUE(go);  // usable until the end of the frame
    Step();
    EXPECT_FALSE(go);
    EXPECT_FALSE(m);
    EXPECT_EQ(m.get(), nullptr);
    // Equality still holds after both references have emptied.
    EXPECT_TRUE(m == asBase);
}

// RectTransform placement inside a 400×200 parent whose pivot is at its centre.
struct RectCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // Measured from the child's own pivot, so a centred 100x50 box starts at (-50, -25).
    Rect expectedRect;          // in local space
    Vector2 expectedLocalPos;   // relative to the parent's pivot
    // Distances of the lower-left and upper-right corners from the anchors of the same corner.
    Vector2 expectedOffsetMin, expectedOffsetMax;
};

class RectTransformTest : public HierarchyTest, public ::testing::WithParamInterface<RectCase> {};

TEST_P(RectTransformTest, PlacesByAnchorsPivotAndSize) {
    auto& c = GetParam();
    auto* root = GameObject::CreateUI("root");
    // The parent's edges therefore lie at x ±200 and y ±100 around its pivot.
    root->rectTransform()->SetSizeDelta({400, 200});
    auto* child = GameObject::CreateUI("child", root->transform());
    auto* rt = child->rectTransform();
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetAnchoredPosition(c.anchoredPosition);
    rt->SetSizeDelta(c.sizeDelta);
    EXPECT_EQ(rt->rect(), c.expectedRect);
    EXPECT_EQ(rt->localPosition().xy(), c.expectedLocalPos);
    EXPECT_EQ(rt->offsetMin(), c.expectedOffsetMin);
    EXPECT_EQ(rt->offsetMax(), c.expectedOffsetMax);
}

// Size is the span between the anchors plus sizeDelta: "Stretch" gives 400 - 20 = 380 by 200 - 10
// = 190. In "TopLeftPivot" the anchor is the parent's corner (-200, 100), and adding (5, -5) puts
// the pivot at (-195, 95). The box hangs 50 below that pivot, so its offsets run from (5, -55) to
// (55, -5).
INSTANTIATE_TEST_SUITE_P(
    Cases, RectTransformTest,
    ::testing::Values(
        RectCase{"Centered", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, 20}, {100, 50}, {-50, -25, 100, 50}, {10, 20},
                 {-40, -5}, {60, 45}},
        RectCase{"Stretch", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -10}, {-190, -95, 380, 190}, {0, 0},
                 {10, 5}, {-10, -5}},
        RectCase{"TopLeftPivot", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 50}, {0, -50, 50, 50}, {-195, 95},
                 {5, -55}, {55, -5}},
        RectCase{"BottomStretchRow", {0, 0}, {1, 0}, {.5f, 0}, {0, 0}, {0, 30}, {-200, 0, 400, 30}, {0, -100},
                 {0, 0}, {0, 30}}),
    [](const auto& info) { return info.param.name; });

TEST_F(HierarchyTest, RectTransformOffsetsAndWorldCorners) {
    auto* root = GameObject::CreateUI("root");
    root->rectTransform()->SetSizeDelta({400, 200});
    root->transform()->SetLocalPosition({1000, 0});
    auto* rt = GameObject::CreateUI("c", root->transform())->rectTransform();
    rt->SetAnchors({0, 0}, {1, 1});
    // The offsets are insets from the stretched edges: 400 - 10 - 30 = 360 wide and 200 - 20 - 40
    // = 140 high.
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    EXPECT_EQ(rt->rect().size(), (Vector2{360, 140}));
    auto corners = rt->GetWorldCorners();  // BL, TL, TR, BR
    EXPECT_EQ(corners[0].xy(), (Vector2{1000 - 200 + 10, -100 + 20}));
    EXPECT_EQ(corners[1].xy(), (Vector2{1000 - 200 + 10, 100 - 40}));
    EXPECT_EQ(corners[2].xy(), (Vector2{1000 + 200 - 30, 100 - 40}));
    EXPECT_EQ(corners[3].xy(), (Vector2{1000 + 200 - 30, -100 + 20}));
    // Moving by world position keeps the anchors and changes the anchored position.
    rt->SetPosition({1000, 0});
    EXPECT_EQ(rt->anchorMin(), (Vector2{0, 0}));
    // The root's pivot is at (1000, 0), so that world point is (0, 0) locally.
    EXPECT_EQ(rt->localPosition().xy(), (Vector2{0, 0}));
}

// The world placement is kept between reads; every kind of change above a transform must still
// reach it. Each case reads a grandchild's placement (so it is kept), changes something, and
// compares what the grandchild reports with the placement worked out by hand.
struct PlacementChange {
    const char* name;
    // Receives the three nested transforms and an unrelated object that can serve as a new parent.
    std::function<void(RectTransform& root, RectTransform& mid, RectTransform& leaf, GameObject& other)> change;
    Vector2 expectedLeaf;  // world position of the leaf's pivot
    float expectedZ;
};

class KeptPlacementTest : public HierarchyTest, public ::testing::WithParamInterface<PlacementChange> {};

TEST_P(KeptPlacementTest, FollowsEveryChangeAbove) {
    // root 400x200 at (1000, 0); mid anchored bottom-left of root, 100x100, at (50, 50);
    // leaf centred in mid at (10, 0). So the leaf sits at (1000 - 200 + 50 + 10, -100 + 50).
    auto* root = GameObject::CreateUI("root")->rectTransform();
    root->SetSizeDelta({400, 200});
    root->SetLocalPosition({1000, 0, 0});
    auto* mid = GameObject::CreateUI("mid", root)->rectTransform();
    mid->SetAnchors({0, 0}, {0, 0});
    mid->SetAnchoredPosition({50, 50});
    auto* leaf = GameObject::CreateUI("leaf", mid)->rectTransform();
    leaf->SetAnchoredPosition({10, 0});
    auto* other = GameObject::CreateUI("other");
    other->rectTransform()->SetLocalPosition({0, 500, 0});
    ASSERT_EQ(leaf->position().xy(), (Vector2{860, -50}));
    // No size was set on mid or leaf, so 100x100 is the default; the pivot, offset and reparenting
    // cases count on it.
    ASSERT_EQ(leaf->rect().size(), (Vector2{100, 100}));

    GetParam().change(*root, *mid, *leaf, *other);
    Vector3 at = leaf->position();
    EXPECT_NEAR(at.x, GetParam().expectedLeaf.x, 1e-3);
    EXPECT_NEAR(at.y, GetParam().expectedLeaf.y, 1e-3);
    EXPECT_FLOAT_EQ(at.z, GetParam().expectedZ);
    // A point one unit along the leaf's x goes where the leaf's axes say.
    Vector2 step = leaf->TransformPoint({1, 0, 0}).xy() - at.xy();
    // Compares two routes to the same direction, a transformed point and the matrix, which must
    // agree after the change.
    EXPECT_NEAR(step.x, leaf->localToWorldMatrix().ApplyVector({1, 0}).x, 1e-3);
    EXPECT_NEAR(step.y, leaf->localToWorldMatrix().ApplyVector({1, 0}).y, 1e-3);
}

// The leaf starts at (-140, -50) from the root's pivot. Doubling the root's scale makes that
// (-280, -100), so x is 720; turning it by 180 degrees flips it to (140, 50), so x is 1140. Moving
// mid's pivot to its corner shifts its centre, and the leaf with it, by (50, 50). Raising
// offsetMin by 20 narrows mid to 80 and moves its centre by 10. Under the other object, mid's
// pivot lands on (0, 500) and the leaf on (10, 500).
INSTANTIATE_TEST_SUITE_P(
    Changes, KeptPlacementTest,
    ::testing::Values(
        PlacementChange{"Nothing", [](auto&, auto&, auto&, auto&) {}, {860, -50}, 0},
        PlacementChange{"RootMoves", [](auto& r, auto&, auto&, auto&) { r.SetLocalPosition({0, 0, 3}); },
                        {-140, -50}, 3},
        PlacementChange{"RootResizes", [](auto& r, auto&, auto&, auto&) { r.SetSizeDelta({200, 200}); },
                        {960, -50}, 0},
        PlacementChange{"RootScales", [](auto& r, auto&, auto&, auto&) { r.SetLocalScale({2, 2, 2}); },
                        {720, -100}, 0},
        PlacementChange{"RootTurns", [](auto& r, auto&, auto&, auto&) { r.SetLocalRotationZ(180); },
                        {1140, 50}, 0},
        PlacementChange{"MidAnchorsMove", [](auto&, auto& m, auto&, auto&) { m.SetAnchors({1, 1}, {1, 1}); },
                        {1260, 150}, 0},
        PlacementChange{"MidPivotMoves", [](auto&, auto& m, auto&, auto&) { m.SetPivot({0, 0}); }, {910, 0}, 0},
        PlacementChange{"MidStretches", [](auto&, auto& m, auto&, auto&) { m.StretchToParent(); }, {1010, 0}, 0},
        PlacementChange{"MidOffsetMoves",
                        [](auto&, auto& m, auto&, auto&) { m.SetOffsetMin(m.offsetMin() + Vector2{20, 0}); },
                        {870, -50}, 0},
        PlacementChange{"MidMovesInZ", [](auto&, auto& m, auto&, auto&) { m.SetLocalPosition({m.localPosition().x, m.localPosition().y, 2}); },
                        {860, -50}, 2},
        PlacementChange{"MidReparented",
                        [](auto&, auto& m, auto&, GameObject& o) { m.SetParent(o.transform(), false); },
                        {10, 500}, 0},
        PlacementChange{"LeafAnchoredPositionMoves", [](auto&, auto&, auto& l, auto&) { l.SetAnchoredPosition({0, 0}); },
                        {850, -50}, 0},
        PlacementChange{"LeafPlacedInTheWorld", [](auto&, auto&, auto& l, auto&) { l.SetPosition({5, 6, 0}); },
                        {5, 6}, 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(HierarchyTest, APlainTransformSwappedForARectTransformKeepsItsWorldPlacement) {
    auto* root = GameObject::Create("root");
    root->transform()->SetLocalPosition({100, 0, 0});
    auto* child = GameObject::Create("child", root->transform());
    child->transform()->SetLocalPosition({5, 5, 0});
    ASSERT_EQ(child->transform()->position().xy(), (Vector2{105, 5}));
    // Adding a RectTransform replaces the plain transform, so rt is the one to use from here on.
    auto* rt = child->AddComponent<RectTransform>();
    EXPECT_EQ(rt->position().xy(), (Vector2{105, 5}));
    // Moving the root afterwards shows that the new transform is still attached to it: 105 - 100 =
    // 5.
    root->transform()->SetLocalPosition({0, 0, 0});
    EXPECT_EQ(rt->position().xy(), (Vector2{5, 5}));
}

// Templates: the tree is built first, then awakened as a whole.
TEST_F(HierarchyTest, InstantiateBuildsTheWholeTreeBeforeAwake) {
    struct Probe : Component {
        // Assigned only after AddComponent has returned, so Awake must not run while the template
        // is being built, or this pointer would not be set yet.
        std::vector<std::string>* log;
        void Awake() override {
            // Children exist by the time any Awake runs.
            log->push_back(name() + ":" + std::to_string(gameObject()->childCount()));
        }
    };
    std::vector<std::string> log;
    Resources::RegisterTemplate("UI/TestPanel", [&log](GameObject& root) {
        root.AddComponent<Probe>()->log = &log;
        auto* child = root.AddChild("Child");
        child->AddComponent<Probe>()->log = &log;
        root.AddChild("Other");
    });
    auto* panel = Instantiate("UI/TestPanel", parent->transform());
    ASSERT_NE(panel, nullptr);
    // The new object takes the last part of the template's path as its name.
    EXPECT_EQ(panel->name, "TestPanel");
    EXPECT_EQ(panel->parent(), parent);
    // The root wakes before its child and already counts both children, though "Other" was added
    // last.
    EXPECT_EQ(log, (std::vector<std::string>{"TestPanel:2", "Child:0"}));
    // The template never asks for a RectTransform; the instance has one all the same.
    EXPECT_NE(panel->rectTransform(), nullptr);

    test::LogCapture logs;
    EXPECT_EQ(Instantiate("UI/Missing"), nullptr);
    EXPECT_TRUE(logs.Contains("UI/Missing"));
}

TEST_F(HierarchyTest, AssetsLoadByPathAndNeverEscapeTheFolder) {
    test::TempDir dir;
    {
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // complete before they are loaded.
        std::ofstream(dir.path() + "/levels.json") << R"({"rows": [1, 2, 3]})";
        std::ofstream(dir.path() + "/broken.json") << "{nope";
    }
    Resources::SetAssetRoot(dir.path());
    // Assets are named without their extension: "levels" finds levels.json.
    auto json = Resources::LoadJson("levels");
    ASSERT_TRUE(json);
    EXPECT_EQ((*json)["rows"].size(), 3u);
    // Text that does not parse gives an empty result, just as a missing file does.
    EXPECT_FALSE(Resources::LoadJson("broken"));
    EXPECT_FALSE(Resources::LoadText("missing"));
    // Neither a path climbing out with ".." nor an absolute one may return any text.
    EXPECT_FALSE(Resources::LoadText("../etc/passwd"));
    EXPECT_FALSE(Resources::LoadText("/etc/passwd"));

    int loads = 0;
    // Loaders are registered by result type, and a null pointer stands for an asset that was not
    // found.
    Resources::RegisterLoader<std::string>([&](const std::string& path) {
        ++loads;
        return path == "known" ? std::make_shared<std::string>("value") : nullptr;
    });
    EXPECT_EQ(*Resources::Load<std::string>("known"), "value");
    EXPECT_EQ(*Resources::Load<std::string>("known"), "value");
    EXPECT_EQ(Resources::Load<std::string>("unknown"), nullptr);
    EXPECT_EQ(loads, 2);  // the second load came from the cache
}

TEST_F(HierarchyTest, SendMessageReachesTheHandlingComponent) {
    struct Receiver : Component {
        std::string got;
        bool ReceiveMessage(std::string_view method, const std::string& arg) override {
            // Returning false says the message was not handled, and SendMessage hands that answer
            // back to its caller.
            if (method != "OnLogin") return false;
            got = arg;
            return true;
        }
    };
    auto* r = parent->AddComponent<Receiver>();
    EXPECT_TRUE(parent->SendMessage("OnLogin", "ok|{}"));
    EXPECT_EQ(r->got, "ok|{}");
    EXPECT_FALSE(parent->SendMessage("Other", ""));
}

}  // namespace
