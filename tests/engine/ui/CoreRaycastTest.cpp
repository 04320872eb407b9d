#include <cctype>

#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/CoreUiTest.h"

using namespace engine;
using namespace engine::ui;
using Names = std::vector<std::string>;

namespace {

class CoreRaycastTest : public test::CoreUiTest {
protected:
    // Screen point of a canvas-unit offset from the screen centre (the canvas is 1:1 here).
    static Vector2 At(float x, float y) { return {540 + x, 960 + y}; }
};

TEST_F(CoreRaycastTest, HitsComeTopmostFirstInHierarchyAndCanvasOrder) {
    auto* back = Box("back", nullptr, {0, 0}, {400, 400});
    Box("child", back->transform(), {0, 0}, {100, 100});
    Box("front", nullptr, {50, 0}, {100, 100});
    // A later-drawn canvas is above everything of the first, whatever the hierarchy says.
    auto* top = test::MakeCanvas("Top");
    top->SetSortingOrder(1);
    Box("overlay", top->transform(), {0, 0}, {20, 20});
    top->transform()->SetAsFirstSibling();

    EXPECT_EQ(HitNames(At(5, 0)), (Names{"overlay", "front", "child", "back"}));
    EXPECT_EQ(HitNames(At(-30, 0)), (Names{"child", "back"}));
    EXPECT_EQ(HitNames(At(150, 150)), (Names{"back"}));
    EXPECT_TRUE(HitNames(At(300, 0)).empty());
}

// The kept-list cast answers what the returning one does, and drops what an earlier cast left.
TEST_F(CoreRaycastTest, ACastIntoAKeptListAnswersTheSameHits) {
    auto* back = Box("back", nullptr, {0, 0}, {400, 400});
    Box("child", back->transform(), {0, 0}, {100, 100});
    std::vector<RaycastResult> kept;
    for (Vector2 at : {At(0, 0), At(150, 150), At(300, 0), At(0, 0)}) {
        EventSystem::Raycast(at, kept);
        Names names;
        for (const auto& r : kept) names.push_back(r.gameObject->name);
        EXPECT_EQ(names, HitNames(at));
    }
}

TEST_F(CoreRaycastTest, SkipsWhatCannotTakeHits) {
    Box("back", nullptr, {0, 0}, {400, 400});
    auto* noTarget = Box("noTarget", nullptr, {0, 0}, {100, 100});
    noTarget->SetRaycastTarget(false);
    auto* disabled = Box("disabled", nullptr, {0, 0}, {100, 100});
    disabled->SetEnabled(false);
    auto* inactive = Box("inactive", nullptr, {0, 0}, {100, 100});
    inactive->gameObject()->SetActive(false);
    Box("transparent", nullptr, {0, 0}, {100, 100}, Color::clear());

    // A fully transparent graphic still takes hits (invisible blockers rely on it).
    EXPECT_EQ(HitNames(At(0, 0)), (Names{"transparent", "back"}));
}

TEST_F(CoreRaycastTest, CanvasGroupsThatDoNotBlockLetHitsThrough) {
    Box("below", nullptr, {0, 0}, {400, 400});
    auto* panel = Box("panel", nullptr, {0, 0}, {300, 300});
    Box("inner", panel->transform(), {0, 0}, {100, 100});
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();

    group->SetBlocksRaycasts(false);
    EXPECT_EQ(HitNames(At(0, 0)), (Names{"below"}));

    // A nested group that ignores its parents blocks again.
    auto* innerGroup = panel->transform()->GetChild(0)->gameObject()->AddComponent<CanvasGroup>();
    innerGroup->SetIgnoreParentGroups(true);
    EXPECT_EQ(HitNames(At(0, 0)), (Names{"inner", "below"}));

    group->SetEnabled(false);  // a disabled group counts for nothing
    EXPECT_EQ(HitNames(At(0, 0)), (Names{"inner", "panel", "below"}));
}

struct MaskCase {
    const char* name;
    bool rectMask;   // RectMask2D, else Mask
    Vector2 point;   // offset from the screen centre
    Names expected;
};

class CoreMaskRaycastTest : public CoreRaycastTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(CoreMaskRaycastTest, HitsOutsideAMaskMissItsChildren) {
    const MaskCase& c = GetParam();
    // A 200x200 viewport at the centre holding a 600x100 strip; a second mask inside it
    // (100x100, offset right) clips a marker further.
    auto* viewport = Box("viewport", nullptr, {0, 0}, {200, 200});
    if (c.rectMask) viewport->gameObject()->AddComponent<RectMask2D>();
    else viewport->gameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    auto* strip = Box("strip", viewport->transform(), {0, 0}, {600, 100});
    auto* inner = GameObject::CreateUI("inner", strip->transform());
    inner->rectTransform()->SetAnchoredPosition({100, 0});
    inner->rectTransform()->SetSizeDelta({100, 100});
    inner->AddComponent<RectMask2D>();
    Box("marker", inner->transform(), {0, 0}, {400, 40});

    EXPECT_EQ(HitNames(At(c.point.x, c.point.y)), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Masks, CoreMaskRaycastTest,
    ::testing::Values(
        MaskCase{"inside both masks", false, {90, 0}, {"marker", "strip", "viewport"}},
        MaskCase{"inside the viewport only", false, {-80, 0}, {"strip", "viewport"}},
        MaskCase{"strip outside the viewport", false, {250, 0}, {}},
        MaskCase{"inner mask clipped by the viewport", false, {140, 0}, {}},
        MaskCase{"rect mask: inside both", true, {90, 10}, {"marker", "strip", "viewport"}},
        MaskCase{"rect mask: strip outside", true, {-250, 0}, {}},
        MaskCase{"rect mask: viewport edge", true, {99, 60}, {"viewport"}}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (auto& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(CoreRaycastTest, RaycastersCanBeRemovedAndAddedAtRunTime) {
    Box("button", nullptr, {0, 0}, {100, 100});
    EXPECT_EQ(HitNames(At(0, 0)), (Names{"button"}));

    canvas->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    EXPECT_TRUE(HitNames(At(0, 0)).empty());
    canvas->GetComponent<GraphicRaycaster>()->SetEnabled(true);
    EXPECT_EQ(HitNames(At(0, 0)), (Names{"button"}));

    Destroy(canvas->GetComponent<GraphicRaycaster>());
    Step();
    EXPECT_TRUE(HitNames(At(0, 0)).empty());

    canvas->gameObject()->AddComponent<GraphicRaycaster>();
    EXPECT_EQ(HitNames(At(0, 0)), (Names{"button"}));
}

TEST_F(CoreRaycastTest, NestedCanvasUsesItsOwnRaycasterWhenItHasOne) {
    auto* nestedGo = GameObject::CreateUI("nested", canvas->transform());
    nestedGo->rectTransform()->StretchToParent();
    auto* nested = nestedGo->AddComponent<Canvas>();
    Box("outer", nullptr, {-100, 0}, {100, 100});
    Box("inner", nestedGo->transform(), {100, 0}, {100, 100});

    // Covered by the root's raycaster while it has none of its own.
    EXPECT_EQ(HitNames(At(100, 0)), (Names{"inner"}));
    auto* own = nestedGo->AddComponent<GraphicRaycaster>();
    own->SetEnabled(false);
    EXPECT_TRUE(HitNames(At(100, 0)).empty());
    EXPECT_EQ(HitNames(At(-100, 0)), (Names{"outer"}));
    // An overriding nested canvas is ray cast in its own sorting slot, above the root here.
    own->SetEnabled(true);
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(5);
    Box("under", nullptr, {100, 0}, {100, 100});  // later in the root's hierarchy
    EXPECT_EQ(HitNames(At(100, 0)), (Names{"inner", "under"}));
}

TEST_F(CoreRaycastTest, RotatedAndScaledRectsAreHitOnTheirRealShape) {
    auto* box = Box("diamond", nullptr, {0, 0}, {100, 100});
    box->transform()->SetLocalRotationZ(45);
    // The unrotated corner is outside the diamond; a point along the axis past 50 is inside.
    EXPECT_TRUE(HitNames(At(45, 45)).empty());
    EXPECT_EQ(HitNames(At(65, 0)), (Names{"diamond"}));
    box->transform()->SetLocalRotationZ(0);
    box->transform()->SetLocalScale({2, 0.5f, 1});
    EXPECT_EQ(HitNames(At(90, 0)), (Names{"diamond"}));
    EXPECT_TRUE(HitNames(At(0, 30)).empty());
}

TEST_F(CoreRaycastTest, ScreenSpaceCameraCanvasIsHitThroughItsCamera) {
    auto* camGo = GameObject::Create("Camera");
    auto* camera = camGo->AddComponent<render::Camera>();
    camGo->transform()->SetPosition({3, -2, -10});
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    auto* box = Box("box", nullptr, {192, 0}, {100, 100});  // one world unit right of the centre
    Vector2 screen = RectTransformUtility::WorldToScreenPoint(camera, {4, -2, 0});
    EXPECT_EQ(HitNames(screen), (Names{"box"}));
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(box->rectTransform(), screen + Vector2{10, 5},
                                                                         camera, local));
    EXPECT_NEAR(local.x, 10, 1e-3);
    EXPECT_NEAR(local.y, 5, 1e-3);
}

}  // namespace
