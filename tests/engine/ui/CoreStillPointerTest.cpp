// A still mouse is not ray cast again over a screen where nothing that decides its hit changed,
// yet hover follows UI that moves under it; a press or release casts once.
#include <functional>

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "tests/engine/ui/CoreUiTest.h"

using namespace engine;
using namespace engine::ui;
using Lines = std::vector<std::string>;

namespace {

constexpr Vector2 kCentre{540, 960};  // the canvas's centre on the 1080x1920 screen

class CoreStillPointerTest : public test::CoreUiTest {
protected:
    Lines Take() { return std::exchange(journal, {}); }
    uint64_t Casts() const { return EventSystem::current()->rayCasts(); }
    // Casts made over `frames` frames.
    uint64_t CastsOver(int frames) {
        uint64_t before = Casts();
        StepFrames(frames);
        return Casts() - before;
    }
    Lines journal;
};

// Each case builds "box" (under an empty "arm" object) so that it is or is not under the still
// pointer, then changes one thing that moves it under or away from the pointer.
struct ChangeCase {
    const char* name;
    Vector2 armAt, boxAt, boxSize;
    std::function<void(Image* box, RectTransform* arm)> change;
    const char* expected;
    Vector2 pointer = kCentre;
    std::function<void(Canvas*)> prepare = nullptr;
};

class StillPointerChangeTest : public CoreStillPointerTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(StillPointerChangeTest, HoverFollowsWhatMovesUnderAStillPointer) {
    const ChangeCase& c = GetParam();
    if (c.prepare) c.prepare(canvas);
    auto* arm = GameObject::CreateUI("arm", canvas->transform())->rectTransform();
    arm->SetAnchoredPosition(c.armAt);
    auto* box = Box("box", arm, c.boxAt, c.boxSize);
    box->gameObject()->AddComponent<test::ClickProbe>(&journal);
    box->gameObject()->AddComponent<CanvasGroup>();
    test::PointerMove(c.pointer);
    StepFrames(2);
    Take();
    ASSERT_EQ(CastsOver(5), 0u) << c.name << ": the pointer and the screen are still";
    c.change(box, arm->rectTransform());
    Step();
    EXPECT_EQ(Take(), (Lines{c.expected})) << c.name;
    EXPECT_EQ(CastsOver(5), 0u) << c.name << ": settled again";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, StillPointerChangeTest,
    ::testing::Values(
        ChangeCase{"slides in", {0, 0}, {400, 0}, {200, 200},
                   [](Image* box, RectTransform*) { box->rectTransform()->SetAnchoredPosition({0, 0}); }, "box.enter"},
        ChangeCase{"slides away", {0, 0}, {0, 0}, {200, 200},
                   [](Image* box, RectTransform*) { box->rectTransform()->SetAnchoredPosition({400, 0}); }, "box.exit"},
        ChangeCase{"grows under", {0, 0}, {300, 0}, {200, 200},
                   [](Image* box, RectTransform*) { box->rectTransform()->SetSizeDelta({800, 200}); }, "box.enter"},
        ChangeCase{"shrinks away", {0, 0}, {90, 0}, {200, 200},
                   [](Image* box, RectTransform*) { box->transform()->SetLocalScale({0.5f, 0.5f, 1}); }, "box.exit"},
        ChangeCase{"re-anchored away", {0, 0}, {0, 0}, {60, 60},  // to the arm's right edge, 50 along
                   [](Image* box, RectTransform*) { box->rectTransform()->SetAnchors({1, 0.5f}, {1, 0.5f}); },
                   "box.exit"},
        ChangeCase{"its parent slides it in", {400, 0}, {0, 0}, {200, 200},
                   [](Image*, RectTransform* arm) { arm->SetAnchoredPosition({0, 0}); }, "box.enter"},
        ChangeCase{"its parent turns it away", {-200, 0}, {200, 0}, {200, 200},
                   [](Image*, RectTransform* arm) { arm->SetLocalRotationZ(180); }, "box.exit"},
        ChangeCase{"stops taking hits", {0, 0}, {0, 0}, {200, 200},
                   [](Image* box, RectTransform*) { box->SetRaycastTarget(false); }, "box.exit"},
        ChangeCase{"its group lets hits through", {0, 0}, {0, 0}, {200, 200},
                   [](Image* box, RectTransform*) { box->GetComponent<CanvasGroup>()->SetBlocksRaycasts(false); },
                   "box.exit"},
        ChangeCase{"its canvas's raycaster is switched off", {0, 0}, {0, 0}, {200, 200},
                   [](Image* box, RectTransform*) {
                       box->canvas()->GetComponent<GraphicRaycaster>()->SetEnabled(false);
                   },
                   "box.exit"},
        ChangeCase{"the screen shrinks under it", {0, 0}, {0, 0}, {200, 200},
                   [](Image*, RectTransform*) { Application::SetScreenSize(540, 960); }, "box.exit"},
        // A world-space canvas at the origin, one canvas unit a pixel at the camera's size 5:
        // the box covers x 740..940; zoomed out to 10 it covers 640..740.
        ChangeCase{"the camera zooms out", {0, 0}, {300, 0}, {200, 200},
                   [](Image*, RectTransform*) { render::Camera::main()->orthographicSize = 10; }, "box.enter",
                   {700, 960},
                   [](Canvas* canvas) {
                       GameObject::Create("Camera")->AddComponent<render::Camera>()->orthographicSize = 5;
                       canvas->SetRenderMode(RenderMode::WorldSpace);
                       canvas->transform()->SetLocalPosition({0, 0, 0});
                       canvas->transform()->SetLocalScale({1.0f / 192, 1.0f / 192, 1});
                   }}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(CoreStillPointerTest, AStillPointerOverAnUnchangingScreenIsNotCastAgain) {
    auto* image = Box("button", nullptr, {0, 0}, {300, 120});
    image->gameObject()->AddComponent<Button>();  // tints itself on hover: not a placement change
    Box("elsewhere", nullptr, {0, 500}, {300, 120});
    Step();  // started: the components' Start is a structure change
    test::PointerMove(kCentre);
    EXPECT_EQ(CastsOver(1), 1u);  // the move
    EXPECT_EQ(CastsOver(60), 0u);
    // Off everything, the same.
    test::PointerMove({20, 20});
    EXPECT_EQ(CastsOver(1), 1u);
    EXPECT_EQ(CastsOver(60), 0u);
}

// A press or release away from where the pointer was casts once (its move and the press are
// one cast); where the pointer rests over an unchanged screen, the last answer stands.
TEST_F(CoreStillPointerTest, APressOrAReleaseCastsAtMostOnce) {
    struct Case {
        const char* name;
        Vector2 at;
        bool down;
        uint64_t casts;
    } cases[] = {
        {"press where the pointer rests", kCentre, true, 0},
        {"release where it rests", kCentre, false, 0},
        {"press elsewhere", {540, 1460}, true, 1},
        {"release elsewhere", {540, 460}, false, 1},
        {"press on b again", {540, 1460}, true, 1},
    };
    auto* a = Box("a", nullptr, {0, 0}, {300, 120});
    a->gameObject()->AddComponent<test::ClickProbe>(&journal);
    Box("b", nullptr, {0, 500}, {300, 120})->gameObject()->AddComponent<test::ClickProbe>(&journal);
    test::PointerMove(kCentre);
    StepFrames(2);
    for (const Case& c : cases) {
        if (c.down) test::PointerDown(c.at);
        else test::PointerUp(c.at);
        EXPECT_EQ(CastsOver(1), c.casts) << c.name;
        EXPECT_EQ(CastsOver(10), 0u) << c.name << ": still afterwards";
    }
    // The presses landed where they were made: a, then b (released off it), then b again.
    EXPECT_EQ(Take(), (Lines{"a.enter", "a.down", "a.up", "a.click", "a.exit", "b.enter", "b.down", "b.exit", "b.up",
                             "b.enter", "b.down"}));
}

}  // namespace
