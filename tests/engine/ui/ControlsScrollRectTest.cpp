/*
 * Drives a vertical scroll view with simulated drags, taps and wheel turns and checks where its
 * content ends up. SetUp builds the view and runs one frame, and the tests then read the content's
 * anchored y, the normalized position and the values reported by onValueChanged. The two measures
 * run in opposite directions: y is 0 at the top and 1200 at the bottom, while the normalized
 * position goes from 1 to 0. Tests that need exact positions after a drag switch inertia off or
 * clamp the movement.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TestInput.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Another handler beside the scroll view, like a "load more at the bottom" watcher.
class EndDragWatcher : public Component, public IEndDragHandler {
public:
    int ends = 0;
    float normalizedAtEnd = -1;
    void OnEndDrag(PointerEventData&) override {
        ++ends;
        normalizedAtEnd = GetComponent<ScrollRect>()->verticalNormalizedPosition();
    }
};

// A 400x600 vertical list view centred on a 1080x1920 overlay canvas (one canvas unit per
// screen pixel), with 1800 units of top-anchored content: 1200 units can scroll.
class ScrollRectTest : public test::EngineTest {
protected:
    // The last Step lets the view settle before a test starts. The listener is added earlier, so a
    // test that counts reports should clear the list first.
    void SetUp() override {
        canvas = test::MakeCanvas();
        view = GameObject::CreateUI("Scroll", canvas->transform());
        view->rectTransform()->SetSizeDelta({400, 600});
        view->AddComponent<Image>()->SetColor(Color::clear());
        scroll = view->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        auto* content = GameObject::CreateUI("Content", view->transform());
        auto* rt = content->rectTransform();
        // Anchors and pivot at the top edge make an anchored y of 0 mean scrolled to the top; y
        // grows as the content moves up.
        rt->SetAnchors({0, 1}, {1, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetSizeDelta({0, 1800});
        scroll->content = rt;
        scroll->onValueChanged.AddListener([this](Vector2 v) { changes.push_back(v); });
        Step();
    }
    float contentY() const { return scroll->content->anchoredPosition().y; }
    Vector2 center() const { return test::ScreenCenterOf(view); }

    Canvas* canvas = nullptr;
    GameObject* view = nullptr;
    ScrollRect* scroll = nullptr;
    // Normalized positions in the order they were reported.
    std::vector<Vector2> changes;
};

// The content's y is (1 - normalized) * 1200, so 0.25 gives 900. The position changes within the
// setter call, while the listener hears of it during the frame.
TEST_F(ScrollRectTest, NormalizedPositionMovesTheContentAtOnce) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1) << "top-anchored content starts at the top";
    const struct {
        float normalized;
        float contentY;
    } cases[] = {{0, 1200}, {0.5f, 600}, {0.25f, 900}, {1, 0}};
    for (const auto& c : cases) {
        scroll->SetVerticalNormalizedPosition(c.normalized);
        EXPECT_NEAR(contentY(), c.contentY, 0.01f) << c.normalized;
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.normalized, 1e-4f);
    }
    // Drops the reports from the loop above, so that the count covers only the next change.
    changes.clear();
    scroll->SetNormalizedPosition({0, 0.5f});
    Step();
    ASSERT_EQ(changes.size(), 1u) << "reported once, in the frame it changed";
    EXPECT_NEAR(changes.back().y, 0.5f, 1e-4f);
    Step();
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(ScrollRectTest, DragMovesTheContentAndReportsIt) {
    scroll->inertia = false;
    Vector2 from = center();
    test::Drag(from, from + Vector2{0, 300}, 10);
    // The drag starts from where the pointer passed the threshold (the first 30-pixel step).
    EXPECT_NEAR(contentY(), 270, 0.5f);
    ASSERT_FALSE(changes.empty());
    // 270 of 1200 units scrolled leaves 1 - 0.225 = 0.775.
    EXPECT_NEAR(changes.back().y, 1 - 270.0f / 1200, 1e-3f);
    EXPECT_FALSE(scroll->dragging());
}

// The pointer moves 200 sideways as well as 300 up; only the upward part may reach the content.
TEST_F(ScrollRectTest, HorizontalMovementIsIgnoredWhenOnlyVertical) {
    scroll->inertia = false;
    Vector2 from = center();
    test::Drag(from, from + Vector2{200, 300}, 10);
    EXPECT_FLOAT_EQ(scroll->content->anchoredPosition().x, 0);
    EXPECT_GT(contentY(), 200);
}

// The drag is done by hand, because the stretched position has to be read while the pointer is
// still down.
TEST_F(ScrollRectTest, ElasticOvershootSettlesBack) {
    Vector2 from = center();
    test::PointerDown(from);
    Step();
    for (int i = 1; i <= 10; ++i) {
        test::PointerMove(from - Vector2{0, 30.0f * i});
        Step();
    }
    float pulled = contentY();
    EXPECT_LT(pulled, -10) << "pulled past the top";
    // The first 30 of the 300 units go to the drag threshold, so content that followed the pointer
    // fully would be at -270.
    EXPECT_GT(pulled, -270) << "but less than the pointer moved (rubber band)";
    test::PointerUp(from - Vector2{0, 300});
    StepSeconds(1.0);
    EXPECT_NEAR(contentY(), 0, 0.5f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-3f);
}

TEST_F(ScrollRectTest, ClampedNeverLeavesTheBounds) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    Vector2 from = center();
    test::Drag(from, from - Vector2{0, 300}, 10);
    EXPECT_FLOAT_EQ(contentY(), 0);
    // Checks the reports too, so a brief overshoot that was corrected by the end of the drag would
    // still be caught.
    for (auto& v : changes) EXPECT_LE(v.y, 1.0f + 1e-4f);

    scroll->SetVerticalNormalizedPosition(0);
    test::Drag(from, from + Vector2{0, 500}, 10);
    EXPECT_FLOAT_EQ(contentY(), 1200) << "clamped at the bottom too";
}

// The content has 1200 units of travel and the drag covers at most 300, so it coasts far from
// either end.
TEST_F(ScrollRectTest, InertiaCarriesOnUntilStopped) {
    Vector2 from = center();
    test::Drag(from, from + Vector2{0, 300}, 5);
    float released = contentY();
    EXPECT_GT(scroll->velocity().y, 0);
    StepFrames(10);
    float coasting = contentY();
    EXPECT_GT(coasting, released) << "keeps moving after the release";

    // The frame after StopMovement must add nothing, so the y reached while coasting is compared
    // again.
    scroll->StopMovement();
    Step();
    EXPECT_FLOAT_EQ(contentY(), coasting);
    EXPECT_EQ(scroll->velocity(), Vector2{});
}

// Here nothing stops the content; the velocity has to reach zero by itself within five seconds,
// and one more frame must not move it.
TEST_F(ScrollRectTest, InertiaDiesOutOnItsOwn) {
    Vector2 from = center();
    test::Drag(from, from + Vector2{0, 150}, 5);
    StepSeconds(5.0);
    EXPECT_EQ(scroll->velocity(), Vector2{});
    float rest = contentY();
    Step();
    EXPECT_FLOAT_EQ(contentY(), rest);
}

TEST_F(ScrollRectTest, DragEventsReachListenersAndSiblingHandlers) {
    auto* watcher = view->AddComponent<EndDragWatcher>();
    int begins = 0, ends = 0;
    scroll->onBeginDrag.AddListener([&](PointerEventData&) { ++begins; });
    scroll->onEndDrag.AddListener([&](PointerEventData&) { ++ends; });
    scroll->inertia = false;
    // The content starts at 0.8 * 1200 = 960, so 240 units remain. The drag of 600 is more than
    // enough to reach the bottom, even after the threshold.
    scroll->SetVerticalNormalizedPosition(0.2f);

    Vector2 from = center();
    test::Drag(from, from + Vector2{0, 600}, 10);

    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(watcher->ends, 1);
    EXPECT_LT(watcher->normalizedAtEnd, 0.001f) << "the watcher sees the list at its bottom";

    // A press and release without movement must not raise the end event again.
    test::Tap(view);
    EXPECT_EQ(ends, 1) << "a tap is not a drag";
}

TEST_F(ScrollRectTest, MouseWheelScrolls) {
    scroll->scrollSensitivity = 50;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    // The pointer is placed over the view first, and the injected input takes effect in the
    // following Step.
    Input::InjectMouseMove(center());
    Input::InjectScroll({0, -2});
    Step();
    // Two notches at a sensitivity of 50 move the content 100 units; a negative wheel value
    // scrolls down.
    EXPECT_FLOAT_EQ(contentY(), 100) << "wheel down shows what is below";
    Input::InjectScroll({0, 5});
    Step();
    // Five notches up would be 250 units with only 100 to go back, so the clamp is what stops it
    // at 0.
    EXPECT_FLOAT_EQ(contentY(), 0) << "and stops at the top";
}

// Content of 300 in a view of 600 has nothing to scroll. A drag can still displace it, and with
// inertia off it is the elastic return that brings it back.
TEST_F(ScrollRectTest, SmallContentRestsAtItsPivot) {
    scroll->content->SetSizeDelta({0, 300});
    scroll->inertia = false;
    Step();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0) << "nothing hidden reads as the bottom";
    Vector2 from = center();
    test::Drag(from, from + Vector2{0, 200}, 10);
    StepSeconds(1.0);
    EXPECT_NEAR(contentY(), 0, 0.5f) << "springs back to the top";
}

// No Step comes before the scroll call, so setting the position has to bring the pending layout up
// to date first. The 20 rows of 100 give 2000, and 2000 - 600 = 1400; the old height of 1800 would
// give 1200.
TEST_F(ScrollRectTest, LaidOutContentIsMeasuredBeforeScrolling) {
    // A list built in code and scrolled in the same frame, before any layout pass ran.
    auto* content = scroll->content->gameObject();
    auto* group = content->AddComponent<VerticalLayoutGroup>();
    group->childControlHeight = false;
    group->childForceExpandHeight = false;
    content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 20; ++i) GameObject::CreateUI("Row", content->transform())->rectTransform()->SetSizeDelta({400, 100});

    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(scroll->content->rect().height, 2000);
    EXPECT_NEAR(contentY(), 1400, 0.01f);
}

}  // namespace
