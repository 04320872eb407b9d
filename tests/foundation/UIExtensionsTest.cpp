// The shared page utilities: key-value texts, shuffling, 2D aiming, the click hook's warning and
// the guide spotlight's geometry.
#include "foundation/UIExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/TestInput.h"
#include "engine/ui/UiNode.h"
#include "foundation/EventPermeate.h"
#include "foundation/GuideMask.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::ui::UiNode;

// Checks the helpers by calling them directly and comparing their results. The string and vector
// helpers need no scene, so their tests use plain TEST. The tests that build objects derive from
// this fixture instead and read back transforms, logged warnings, click counts and material
// values. Where an effect plays out over time, the test checks the starting state first, then
// steps the clock and checks again.
class UIExtensionsTest : public engine::test::EngineTest {};

TEST(UIExtensionsKeyValueTest, AddValReplacesOneValueAndKeepsTheRest) {
    struct Case {
        std::string text, key, val, out;
    };
    // Every entry carries its own leading ';', so the first entry added to an empty text gives
    // ";a=1" and later ones are appended the same way. An existing key keeps its place: setting b
    // to 9 in ";a=1;b=2;c=3" changes only the characters between "b=" and ";c". An empty value
    // leaves "b=" behind rather than removing the entry.
    const Case cases[] = {
        {"", "a", "1", ";a=1"},
        {";a=1", "b", "2", ";a=1;b=2"},
        {";a=1;b=2;c=3", "b", "9", ";a=1;b=9;c=3"},  // the entries after it stay
        {";a=1;b=2", "b", "", ";a=1;b="},
        {";a=1;b=2", "a", "7", ";a=7;b=2"},
    };
    for (const auto& c : cases) EXPECT_EQ(UIExtensions::AddVal(c.text, c.key, c.val), c.out) << c.text << " " << c.key;
}

TEST(UIExtensionsKeyValueTest, GetValReadsUpToTheNextEntryOrTheEnd) {
    const std::string text = ";a=1;bb=22;c=three";
    EXPECT_EQ(UIExtensions::GetVal(text, "a"), "1");
    EXPECT_EQ(UIExtensions::GetVal(text, "bb"), "22");
    EXPECT_EQ(UIExtensions::GetVal(text, "c"), "three");  // the last entry: to the text's end
    // A missing key gives nullopt, not an empty string, so callers can tell it apart from an entry
    // stored as ";d=".
    EXPECT_EQ(UIExtensions::GetVal(text, "d"), std::nullopt);
    EXPECT_EQ(UIExtensions::GetVal(UIExtensions::AddVal(text, "bb", "x"), "bb"), "x");
}

TEST(UIExtensionsShuffleTest, SeededShufflesRepeatAndKeepEveryItem) {
    std::vector<int> one = {5};
    UIExtensions::Shuffle(one, 3);
    EXPECT_EQ(one, std::vector<int>{5});

    std::vector<int> base(20);
    std::iota(base.begin(), base.end(), 0);
    // Three equal copies: a and b share a seed and must come out identical, while c differs only
    // in its seed.
    auto a = base, b = base, c = base;
    UIExtensions::Shuffle(a, 42);
    UIExtensions::Shuffle(b, 42);
    UIExtensions::Shuffle(c, 43);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, base);
    EXPECT_NE(a, c);
    // Sorting comes last because it destroys the shuffled order compared above. Getting 0 to 19
    // back proves that nothing was lost or duplicated.
    std::sort(a.begin(), a.end());
    EXPECT_EQ(a, base);
    std::vector<int> empty;
    UIExtensions::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
}

TEST_F(UIExtensionsTest, LookAt2DTurnsTheObjectsUpTowardsTheTarget) {
    auto* go = engine::GameObject::Create("Arrow");
    // The arrow stands away from the origin, so the angle has to come from target minus position.
    // For the target (50, 10) that is (40, 0), and turning up, (0, 1), onto it takes -90 degrees.
    go->transform()->SetPosition({10, 10, 0});
    struct Case {
        Vector3 target;
        float angle, rotation;
    };
    const Case cases[] = {
        {{10, 50, 0}, 0, 0},     // straight above
        {{50, 10, 0}, 0, -90},   // to the right
        {{-30, 10, 0}, 0, 90},   // to the left
        {{10, 50, 0}, 30, 30},   // plus the extra angle
    };
    for (const auto& c : cases) {
        UIExtensions::LookAt2D(go->transform(), c.target, c.angle);
        float z = go->transform()->eulerAngles().z;
        // Angles that differ by whole turns are the same rotation. If z reads 270 where -90 is
        // expected, the difference is 360 and the remainder is 0.
        float diff = std::remainder(z - c.rotation, 360.0f);
        EXPECT_NEAR(diff, 0, 0.01f) << c.target.x << "," << c.target.y << " angle " << c.angle << " got " << z;
    }
}

TEST_F(UIExtensionsTest, OnClickHooksAButtonAndWarnsForAChildWithout) {
    auto* canvas = engine::test::MakeCanvas();
    auto root = UiNode::Create("Root", canvas->transform()).Stretch();
    root.Child("Ok").Size({200, 100}).Pos({0, 200}).Image(nullptr).Clickable();
    root.Child("Label").Size({200, 100}).Pos({0, -200}).Image(nullptr);
    // The capture has to exist before the calls whose warning it is asked about.
    engine::test::LogCapture log;
    int clicks = 0;
    EXPECT_TRUE(UIExtensions::OnClick(root.transform(), "Ok", [&] { ++clicks; }));
    EXPECT_FALSE(UIExtensions::OnClick(root.transform(), "Label", [&] { ++clicks; }));
    EXPECT_TRUE(log.Contains("Label"));
    // The cast gives the null a Transform type; a null root is answered with false, and nothing is
    // hooked.
    EXPECT_FALSE(UIExtensions::OnClick(static_cast<engine::Transform*>(nullptr), "Ok", [&] { ++clicks; }));
    Step();
    engine::test::Tap(root.transform()->Find("Ok")->gameObject());
    engine::test::Tap(root.transform()->Find("Label")->gameObject());
    // Both children are tapped, but the refused hook was never attached, so only the tap on "Ok"
    // counts.
    EXPECT_EQ(clicks, 1);
}

// A mask filling the canvas, spotlighting a 100 x 100 button off centre.
TEST_F(UIExtensionsTest, TheGuideSpotlightOpensWideThenClosesOnTheTarget) {
    auto* canvas = engine::test::MakeCanvas();
    auto button = UiNode::Create("Button", canvas->transform()).Size({100, 100}).Pos({200, -300}).Image(nullptr);
    auto maskNode = UiNode::Create("Mask", canvas->transform()).Stretch().Image(nullptr);
    maskNode.go()->AddComponent<EventPermeate>();
    auto* mask = maskNode.go()->AddComponent<GuideMask>();
    maskNode.Child("Pointer").Size({10, 10});
    Step();
    mask->target = engine::Ref<engine::ui::Image>(button.Get<engine::ui::Image>());
    // The target is set before the restart, and the checks below read the result with no frame
    // stepped in between.
    mask->Restart();

    // The hole's centre is the button's, in the mask's canvas units; its radius half the diagonal.
    EXPECT_NEAR(mask->center().x, 200, 0.5f);
    EXPECT_NEAR(mask->center().y, -300, 0.5f);
    // For a 100 x 100 button this is the square root of 50² + 50², about 70.7, so the circle
    // reaches the button's corners.
    EXPECT_NEAR(mask->targetRadius, 50 * std::sqrt(2.0f), 0.5f);
    EXPECT_EQ(mask->maskMaterial()->GetVector(GuideMask::kCenterProperty).x, mask->center().x);
    // It starts open to the farthest corner of the mask.
    engine::Rect r = maskNode.rect()->rect();
    // The hole lies right of and below the middle, so the farthest corner is the top left one. A
    // 1000 x 2000 mask would give hypot(700, 1300), about 1476.
    float farthest = std::hypot(r.width / 2 + 200, r.height / 2 + 300);
    EXPECT_NEAR(mask->current, farthest, 1.0f);
    EXPECT_EQ(mask->maskMaterial()->GetFloat(GuideMask::kRadiusProperty), mask->current);
    // Taps pass to the button; the pointer marker sits on it.
    EXPECT_EQ(maskNode.go()->GetComponent<EventPermeate>()->target.get(), button.go());
    // The pointer is the mask's only child. World positions are compared because the pointer and
    // the button have different parents.
    Vector3 marker = maskNode.transform()->GetChild(0)->position();
    EXPECT_NEAR(marker.x, button.transform()->position().x, 0.01f);
    EXPECT_NEAR(marker.y, button.transform()->position().y, 0.01f);

    StepSeconds(0.5);
    EXPECT_LT(mask->current, farthest / 2);
    StepSeconds(1.0);
    // After 1.5 s in all the radius only has to be within 2 units of its target, but the material
    // must hold exactly the same value as the field.
    EXPECT_NEAR(mask->current, mask->targetRadius, 2.0f);
    EXPECT_EQ(mask->maskMaterial()->GetFloat(GuideMask::kRadiusProperty), mask->current);
}

}  // namespace
