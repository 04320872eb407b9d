// The guide overlays over a host page: where the guide page and its lifts sit, the forced tap
// (host handlers first, then the guide's step, then the button exactly as before), and a
// guide closed by other means while it holds a button.
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "sdk/rewards/guides/QzGuideView.h"
#include "sdk/rewards/guides/QzGuideView_ButtonClick.h"
#include "tests/sdk/rewards/guides/GuideTest.h"

namespace Zorvik::Marlo::QzSDK::test {
namespace {

using engine::GameObject;

// Opens the button-click and one-button guides over a page with a few controls and checks sorting
// orders, handler counts and what is left on the button afterwards. The orders build on the host
// page's: with the page at 120, the guide, the button and the hand come to 121, 122 and 123. The
// hand waits 0.1 s, so tests that need the finished overlay let 0.15 s pass before tapping. After
// a tap they step once more, then look for the closed guide and the removed lift.
class GuideOverlayTest : public GuideTest {
protected:
    static GameObject* ClickGuide() {
        return SDKUIManager::Instance().GetCommonView(SceneCommonType::GuideView_ButtonClick);
    }
    // Stricter than a null check: a guide marked for destruction or inactive does not count as
    // open, which matters when it is asked from within a tap's handlers.
    static bool Open(GameObject* page) { return page && !page->markedForDestroy() && page->activeInHierarchy(); }
};

TEST_F(GuideOverlayTest, NoClickGuideForAButtonOnACanvasAtOrderZero) {
    auto* host = HostPage(0);
    auto* button = HostButton(host, "Invite", {0, 0});
    // The refusal comes before the button is touched, so no canvas or raycaster is left on it.
    EXPECT_EQ(QzGuideView_ButtonClick::ShowView(button, true), nullptr);
    EXPECT_EQ(ClickGuide(), nullptr);
    EXPECT_FALSE(HasLift(button->gameObject()));
}

TEST_F(GuideOverlayTest, ForcedClickGuideSitsOneAboveTheButtonsCanvasAndLiftsHandAboveButton) {
    auto* host = HostPage(120);
    auto* button = HostButton(host, "Invite", {0, -300});
    auto* guide = QzGuideView_ButtonClick::ShowView(button, true);
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->PageOrder(), 121);
    Step();
    EXPECT_TRUE(guide->LockMask->activeSelf());
    EXPECT_FALSE(guide->guideHand->activeSelf());  // the hand waits 0.1 s
    StepSeconds(0.15);
    EXPECT_TRUE(guide->guideHand->activeInHierarchy());
    EXPECT_TRUE(Lifted(guide->guideHand.get(), 123));
    EXPECT_TRUE(Lifted(button->gameObject(), 122));
    EXPECT_NEAR(guide->guideHand->transform()->position().x, button->transform()->position().x, 1e-4);
    EXPECT_NEAR(guide->guideHand->transform()->position().y, button->transform()->position().y, 1e-4);
}

TEST_F(GuideOverlayTest, ForcedTapRunsHostHandlersFirstThenEndsGuideAndRestoresButton) {
    auto* host = HostPage(120);
    int taps = 0;
    auto* button = HostButton(host, "Invite", {0, -300}, &taps);
    bool guideOpenDuringHostHandler = false;
    // Added before the guide opens, so it precedes the handler the guide puts on the button. It
    // would see the guide gone if the guide's step ran first.
    button->onClick().AddListener([&] { guideOpenDuringHostHandler = Open(ClickGuide()); });
    ASSERT_TRUE(QzGuideView_ButtonClick::ShowView(button, true));
    StepSeconds(0.15);
    // The blocker takes taps elsewhere on the page.
    auto* other = HostButton(host, "Other", {0, 400});
    int otherTaps = 0;
    other->onClick().AddListener([&] { ++otherTaps; });
    Tap(other);
    EXPECT_EQ(otherTaps, 0);

    Tap(button);
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(guideOpenDuringHostHandler);
    Step();
    EXPECT_EQ(ClickGuide(), nullptr);
    EXPECT_FALSE(HasLift(button->gameObject()));
    EXPECT_EQ(button->onClick().listenerCount(), 2);  // exactly the host's own two handlers
    // The button is an ordinary one again: the second tap runs the host's handlers once more,
    // taking the count from 1 to 2, and the other button answers too.
    Tap(button);
    EXPECT_EQ(taps, 2);
    Tap(other);
    EXPECT_EQ(otherTaps, 1);
}

// Unforced, the button is not lifted and the guide only points; its own clear layer takes the
// first tap anywhere and ends it, and the button answers again after that.
TEST_F(GuideOverlayTest, ClickGuideWithoutForceLeavesButtonAloneAndTheFirstTapEndsIt) {
    auto* host = HostPage(120);
    int taps = 0;
    auto* button = HostButton(host, "Invite", {0, -300}, &taps);
    auto* guide = QzGuideView_ButtonClick::ShowView(button, false);
    ASSERT_TRUE(guide);
    StepSeconds(0.15);
    EXPECT_FALSE(guide->LockMask->activeSelf());
    EXPECT_TRUE(guide->guideHand->activeInHierarchy());
    EXPECT_FALSE(HasLift(button->gameObject()));
    // Pointing at the button does not make it tappable here. The tap lands on the guide's clear
    // layer, so the count stays 0 and the guide is gone.
    Tap(button);
    Step();
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(ClickGuide(), nullptr);
    Tap(button);
    EXPECT_EQ(taps, 1);
}

TEST_F(GuideOverlayTest, ForcedTapAfterTheGuideWasClosedElsewhereOnlyRestoresTheButton) {
    auto* host = HostPage(120);
    int taps = 0;
    auto* button = HostButton(host, "Invite", {0, -300}, &taps);
    ASSERT_TRUE(QzGuideView_ButtonClick::ShowView(button, true));
    StepSeconds(0.15);
    // Closing through the manager bypasses the guide's own ending, so both its lift and its
    // handler stay on the button until the next tap.
    SDKUIManager::Instance().DestroyView(SceneCommonType::GuideView_ButtonClick);
    Step();
    ASSERT_EQ(ClickGuide(), nullptr);
    EXPECT_TRUE(Lifted(button->gameObject(), 122));  // a guide destroyed by other means leaves its lift

    Tap(button);
    EXPECT_EQ(taps, 1);
    Step();
    EXPECT_FALSE(HasLift(button->gameObject()));
    // The one handler left is the host's counter; the guide's removed itself during the tap
    // although its view was already gone.
    EXPECT_EQ(button->onClick().listenerCount(), 1);
    Tap(button);
    EXPECT_EQ(taps, 2);
}

TEST_F(GuideOverlayTest, LiftKeepsAnExistingCanvasAndTheUnliftRemovesIt) {
    auto* host = HostPage(120);
    auto* guide = QzGuideView::ShowView(300);
    ASSERT_TRUE(guide);
    GameObject* item = QzViewLayout::Node(host, "Item", {200, 200});
    auto* own = item->AddComponent<engine::ui::Canvas>();
    // An order of 5 lies far below the guide's 300, so the check for 302 shows that the existing
    // canvas was raised and not merely kept.
    own->SetSortingOrder(5);
    item->SetActive(false);
    guide->ShowObject(item, 1);
    EXPECT_TRUE(item->activeSelf());
    EXPECT_EQ(item->GetComponent<engine::ui::Canvas>(), own);
    EXPECT_TRUE(Lifted(item, 302));
    // The call makes no difference between a canvas the guide added and one the object had before:
    // the order of 5 does not come back, the canvas itself goes.
    QzGuideBaseView::RemoveCanvasComponent(item);
    Step();
    EXPECT_FALSE(HasLift(item));
}

TEST_F(GuideOverlayTest, OneButtonGuidePointsTheHandAtTheButtonAndTheTapClosesIt) {
    auto* host = HostPage(120);
    int taps = 0;
    auto* button = HostButton(host, "Claim", {100, 200}, &taps);
    auto* guide = QzGuideView::ShowView(300);
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->PageOrder(), 300);
    guide->ShowButton(button);
    Step();
    EXPECT_TRUE(Lifted(button->gameObject(), 301));
    EXPECT_TRUE(Lifted(guide->hand->gameObject(), 302));
    // The target takes the button's place, here off centre at (100, 200), so a hand left in the
    // middle of the page would not pass.
    EXPECT_NEAR(guide->target->position().x, button->transform()->position().x, 1e-4);
    // Long enough for the pulse to be on its way, but the exact scale depends on the moment, so it
    // is merely required to be below 1.
    StepSeconds(0.4);
    EXPECT_LT(guide->hand->localScale().x, 1.0f);  // pulsing towards 0.75

    Tap(button);
    EXPECT_EQ(taps, 1);
    Step();
    EXPECT_EQ(SDKUIManager::Instance().GetCommonView(SceneCommonType::GuideView), nullptr);
    EXPECT_FALSE(HasLift(button->gameObject()));
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK::test
