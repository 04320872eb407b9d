// The box pages as a player meets them: the floating box's flight, the bubble's bounce, the
// pop-up box's shake and the offline gifts, each claimed through the reward page or a scene
// advert, and who counts a box as shown.
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "foundation/ButtonCustom.h"
#include "engine/ui/Text.h"
#include "sdk/core/pages/QzToastView.h"
#include "sdk/core/startup/DoubleExtensions.h"
#include "sdk/rewards/boxes/BubbleModel.h"
#include "sdk/rewards/boxes/FloatModel.h"
#include "sdk/rewards/boxes/GiftItem.h"
#include "sdk/rewards/boxes/OfflineBoxModel.h"
#include "sdk/rewards/boxes/PopupBoxModel.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Image.h"
#include "sdk/rewards/boxes/QzBubbleBoxView.h"
#include "sdk/rewards/boxes/QzFlyPath.h"
#include "sdk/rewards/boxes/QzFloatBoxView.h"
#include "sdk/rewards/boxes/QzOfflineBoxView.h"
#include "sdk/rewards/boxes/QzPopupBoxView.h"
#include "tests/sdk/rewards/boxes/BoxTest.h"

namespace Zorvik::Marlo::QzSDK::test {
namespace {

using engine::Vector3;

// Fixture with rules loose enough that the pages themselves can be tested, together with helpers
// to open the floating box and to count reward adverts.
class BoxPagesTest : public BoxTest {
protected:
    BoxPagesTest() {
        // Every box opens at its first call.
        SceneRows({{"Openbox__float", {{"firstTimes", 1}, {"lockTimes", 0}, {"lockInterval", 0}}},
                   {"Openbox__bubble", {{"firstTimes", 1}, {"lockTimes", 0}, {"lockInterval", 0}}},
                   {"Openbox__popup", {{"firstTimes", 1}, {"screenInterstitial", 1}}},
                   {"Openbox__offline", {{"screenInterstitial", 1}}}});
        // Puts the player away long enough for the offline box to open as well.
        Away(1000);
        // The camera the reward pages are drawn with, away from the origin.
        auto* camera = engine::GameObject::Create(SDKUIManager::kUICameraName);
        camera->transform()->SetPosition({1, 2, -10});
        camera->AddComponent<engine::render::Camera>();
    }
    // Without a path the plain overload is used, which flies whatever path the model holds at that
    // moment. The page exists only once the configuration has arrived, hence the wait before the
    // lookup.
    QzFloatBoxView* OpenFloat(std::optional<std::vector<Vector3>> path = std::nullopt) {
        if (path)
            FloatModel::Instance().Show(*path, nullptr);
        else
            FloatModel::Instance().Show(nullptr);
        AwaitConfig();
        return Box<QzFloatBoxView>(SceneType::FloatBox);
    }
    // The third argument of the native advert call tells the kinds apart: "0" for a reward advert,
    // "1" for an interstitial. Tests compare this count before and after a tap.
    size_t RewardAdverts() const {
        size_t n = 0;
        for (const auto& call : host.CallsTo(Platform::NativeProtocol::PlayAd)) n += Text(call, 2) == "0";
        return n;
    }
};

// The camera's x and y are added to each node and z is forced to 0. With the camera at (1, 2,
// -10), node (0, 0, 5) becomes (1, 2, 0) and (1, -1, 0) becomes (2, 1, 0).
TEST_F(BoxPagesTest, FlightPointsFollowTheUiCameraOnTheZeroPlane) {
    auto points = QzFloatBoxView::FlightPoints({{0, 0, 5}, {1, -1, 0}}, {1, 2, -10});
    EXPECT_EQ(points, (std::vector<Vector3>{{1, 2, 0}, {2, 1, 0}}));
}

TEST_F(BoxPagesTest, FloatingBoxFliesItsPathAndGoesUncountedWhenNotTapped) {
    auto* page = OpenFloat();
    ASSERT_TRUE(page);
    auto* camera = SDKUIManager::Instance().UICamera();
    // The path's nodes are relative to the UI camera, so its position has to be added before they
    // are compared with the box's world position.
    Vector3 cam = camera ? camera->position() : Vector3{};
    const auto& nodes = page->path->nodes;
    EXPECT_TRUE(page->boxRoot->gameObject()->activeSelf());
    EXPECT_NEAR(page->boxRoot->position().x, nodes.front().x + cam.x, 0.05);
    StepSeconds(page->flyTime / 2);
    Vector3 mid = page->boxRoot->position();
    // Halfway through the flight the box must be more than one unit away from both ends, which
    // rules out a box that waits at the start or jumps to the end.
    EXPECT_GT(mid.x, nodes.front().x + cam.x + 1);
    EXPECT_LT(mid.x, nodes.back().x + cam.x - 1);
    EXPECT_FLOAT_EQ(mid.z, 0);
    // The extra 0.2 seconds carry the flight past its end, where the page closes by itself.
    StepSeconds(page->flyTime / 2 + 0.2);
    EXPECT_EQ(BoxPage(SceneType::FloatBox), nullptr);
    // A box that was not tapped uses up neither the lock time nor one of the day's boxes.
    EXPECT_FALSE(FloatModel::Instance().lastShowTime);
    EXPECT_EQ(FloatModel::Instance().currentLevel(), 0);
}

TEST_F(BoxPagesTest, ACustomPathIsFlownAgainByThePlainShow) {
    std::vector<Vector3> custom = {{-2, -3, 0}, {0, -2, 0}, {2, -3, 0}};
    ASSERT_TRUE(OpenFloat(custom));
    // Removing the first box, with a frame to finish it, makes room for the second showing. The
    // model keeps the custom path through this.
    FloatModel::Instance().Remove();
    Step();
    auto* page = OpenFloat();
    ASSERT_TRUE(page);
    Step();
    auto* camera = SDKUIManager::Instance().UICamera();
    Vector3 cam = camera ? camera->position() : Vector3{};
    // The flight has barely begun, so the box is still near the custom path's first node, shifted
    // by the camera. The tolerance covers the little it has moved.
    EXPECT_NEAR(page->boxRoot->position().x, -2 + cam.x, 0.05);
    EXPECT_NEAR(page->boxRoot->position().y, -3 + cam.y, 0.05);
}

// A tap can be paid for in two ways. A due scene advert opens a link and counts the box at once;
// otherwise the reward page asks for a reward advert and the box stays uncounted until the reward
// is granted.
TEST_F(BoxPagesTest, ClaimPaths) {
    struct Case {
        const char* name;
        bool sceneAdvertDue;
        SceneType type;
    };
    // The order matters: the scene advert is due at a box's first opening, so both of those rows
    // must come before the reward page rows.
    const Case cases[] = {
        {"floating box, scene advert due", true, SceneType::FloatBox},
        {"bubble box, scene advert due", true, SceneType::BubbleBox},
        {"floating box, reward page", false, SceneType::FloatBox},
        {"bubble box, reward page", false, SceneType::BubbleBox},
    };
    SceneAdvertFirst();  // due at each box's first opening only
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewModelBase& model = c.type == SceneType::FloatBox ? static_cast<ViewModelBase&>(FloatModel::Instance())
                                                             : BubbleModel::Instance();
        // The first round leaves a show time behind. Clearing it lets the checks below speak about
        // this tap alone.
        model.lastShowTime.reset();
        int level = model.currentLevel();
        // Links and adverts add up over the loop, so each case compares against the counts taken
        // here.
        size_t links = opened.size(), adverts = RewardAdverts();
        if (c.type == SceneType::FloatBox)
            FloatModel::Instance().Show(nullptr);
        else
            BubbleModel::Instance().Show(nullptr);
        AwaitConfig();
        ASSERT_TRUE(BoxPage(c.type));
        StepSeconds(0.6);  // the bubble's bounce
        engine::ui::Button* button = c.type == SceneType::FloatBox
                                         ? Box<QzFloatBoxView>(c.type)->boxBtn.get()
                                         : Box<QzBubbleBoxView>(c.type)->bubbleBtn.get();
        button->Press();
        Step();
        EXPECT_EQ(BoxPage(c.type), nullptr);
        // Exactly one of the two counts may grow by one. This also catches a tap that starts both
        // ways at once.
        EXPECT_EQ(opened.size(), links + (c.sceneAdvertDue ? 1 : 0));
        EXPECT_EQ(RewardAdverts(), adverts + (c.sceneAdvertDue ? 0 : 1));
        if (c.sceneAdvertDue) {
            // The box counts as shown at once.
            EXPECT_TRUE(model.lastShowTime);
            EXPECT_EQ(model.currentLevel(), level + 1);
        } else {
            // The reward page counts it once the reward is granted: not yet.
            EXPECT_EQ(LastAdvert().second, std::string(SceneTypeName(c.type)));
            EXPECT_FALSE(model.lastShowTime);
            // A failed load ends the pending advert without a reward, and waiting for the loading
            // to finish keeps this case from running into the next.
            Advert({"loadFail"});
            AwaitLoading();
        }
    }
}

// The bounce locks the page. The same tap is tried during it and after it, and only the second may
// ask for an advert.
TEST_F(BoxPagesTest, BubbleIgnoresTapsWhileItBounces) {
    BubbleModel::Instance().Show({0, 300, 0}, nullptr);
    AwaitConfig();
    auto* page = Box<QzBubbleBoxView>(SceneType::BubbleBox);
    ASSERT_TRUE(page);
    // One frame is enough to start the bounce, but not to end it.
    Step();
    EXPECT_TRUE(page->isLockView);
    EXPECT_FALSE(page->lizi->activeSelf());
    size_t adverts = RewardAdverts();
    page->bubbleBtn->Press();
    EXPECT_EQ(RewardAdverts(), adverts);
    // By now the bounce is over: the lock is released, the hidden object is switched on and the
    // idle clip has taken over.
    StepSeconds(0.6);
    EXPECT_FALSE(page->isLockView);
    EXPECT_TRUE(page->lizi->activeSelf());
    EXPECT_TRUE(page->ani->IsPlaying(QzBubbleBoxView::kIdleClip));
    EXPECT_NEAR(page->box->localScale().x, 1.0f, 0.06f);
    page->bubbleBtn->Press();
    EXPECT_EQ(RewardAdverts(), adverts + 1);
}

// One tap runs a timed sequence: lock, shake, reward advert, close. The box is still on screen
// after 0.4 seconds and gone after 1.0.
TEST_F(BoxPagesTest, PopupBoxShakesOpenThenAsksForTheRewardAndClosesItself) {
    PopupBoxModel::Instance().ShowWithoutLoading(nullptr);
    AwaitConfig();
    auto* page = Box<QzPopupBoxView>(SceneType::PopupBox);
    ASSERT_TRUE(page);
    Step();
    // Counted before the tap so that the later check shows closing by itself adds no cancel
    // report.
    size_t cancels = ReportCount(QzView::kCancelEvent);
    page->boxBtn->Press();
    EXPECT_TRUE(page->isLockView);
    EXPECT_EQ(ReportCount(ViewModelBase::kSpinClickEvent), 1u);
    page->noThanksBtn->Press();  // ignored while the box opens
    StepSeconds(0.4);
    EXPECT_TRUE(BoxPage(SceneType::PopupBox));
    EXPECT_GT(page->boxBtn->transform()->localScale().x, 0.69f);
    StepSeconds(0.6);
    EXPECT_EQ(BoxPage(SceneType::PopupBox), nullptr);
    // The pair is the advert kind and the scene it is for, here a reward advert for the pop-up
    // box.
    EXPECT_EQ(LastAdvert(), (std::pair<std::string, std::string>{"0", "PopupBox"}));
    EXPECT_EQ(ReportCount(QzView::kCancelEvent), cancels);  // closed by itself: no cancel report
    EXPECT_TRUE(PopupBoxModel::Instance().lastShowTime);     // set at every close
    // Closing sets the show time but does not use up one of the day's boxes, since no reward has
    // been granted yet.
    EXPECT_EQ(PopupBoxModel::Instance().currentLevel(), 0);
}

// Declining differs from the automatic close in two ways: it reports a cancel and it plays an
// interstitial, kind "1", which the fixture's rules switch on for this scene.
TEST_F(BoxPagesTest, PopupNoThanksReportsTheCancelAndPlaysTheInterstitial) {
    PopupBoxModel::Instance().ShowWithoutLoading(nullptr);
    AwaitConfig();
    auto* page = Box<QzPopupBoxView>(SceneType::PopupBox);
    ASSERT_TRUE(page);
    Step();
    page->noThanksBtn->Press();
    Step();
    EXPECT_EQ(BoxPage(SceneType::PopupBox), nullptr);
    EXPECT_EQ(ReportCount(QzView::kCancelEvent), 1u);
    EXPECT_EQ(LastAdvert(), (std::pair<std::string, std::string>{"1", "PopupBox"}));
    EXPECT_TRUE(PopupBoxModel::Instance().lastShowTime);
}

TEST_F(BoxPagesTest, PopupTapAtTheDailyCapShowsTheLimitAndStays) {
    PopupBoxModel::Instance().ShowWithoutLoading(nullptr);
    AwaitConfig();
    auto* page = Box<QzPopupBoxView>(SceneType::PopupBox);
    ASSERT_TRUE(page);
    Step();
    // The cap is reached only after the page is open, because a box shown at the cap would be
    // refused before the tap could be tried. The limit comes from the configuration that the wait
    // above brought in.
    PopupBoxModel::Instance().SetCurrentLevel(PopupBoxModel::Instance().SceneConfig->levelMaxPerDay);
    engine::test::LogCapture log;
    page->boxBtn->Press();
    EXPECT_FALSE(page->isLockView);
    // The click is reported even though the cap then refuses it.
    EXPECT_EQ(ReportCount(ViewModelBase::kSpinClickEvent), 1u);
    // One second is as long as the whole opening sequence, so a box that had started to open
    // anyway would be gone or scaled by now.
    StepSeconds(1);
    EXPECT_TRUE(BoxPage(SceneType::PopupBox));
    EXPECT_FLOAT_EQ(page->boxBtn->transform()->localScale().x, 1.0f);
    auto* toast = QzToastView::Instance();
    EXPECT_TRUE(toast && toast->gameObject()->activeInHierarchy());
}

// Follows one gift through its stages: a tap locks the page and hides the other gifts, the chosen
// one moves to the award position and opens, then the page gives way to the reward page.
TEST_F(BoxPagesTest, OfflineGiftMovesOpensAndLeadsToTheRewardPage) {
    OfflineBoxModel::Instance().AutoShow(nullptr);
    AwaitConfig();
    auto* page = Box<QzOfflineBoxView>(SceneType::OfflineBox);
    ASSERT_TRUE(page);
    Step();
    // The decline button is present from the start but scaled to zero. It reaches full size about
    // two seconds later.
    EXPECT_FLOAT_EQ(page->noThankBtn->transform()->localScale().x, 0);
    StepSeconds(2.1);
    EXPECT_FLOAT_EQ(page->noThankBtn->transform()->localScale().x, 1);

    GiftItem& second = *page->items[1];
    GiftItem& third = *page->items[2];
    second.close->Press();
    EXPECT_TRUE(page->isLockView);
    third.close->Press();  // ignored while the first gift moves
    // This tap falls under the same lock. Had it worked, a cancel report would have been sent, and
    // the count at the end would not be 0.
    page->noThankBtn->Press();
    Step();
    EXPECT_FALSE(page->items[0]->gameObject()->activeSelf());
    EXPECT_TRUE(second.gameObject()->activeSelf());
    EXPECT_FALSE(third.gameObject()->activeSelf());
    EXPECT_FALSE(second.bg->enabled());
    // The first 1.1 seconds cover the move and the opening of the gift, the second 1.1 the change
    // to the reward page. The advert count is taken in between, so the advert must belong to the
    // second stage.
    StepSeconds(1.1);
    EXPECT_EQ(second.transform()->localPosition(), page->openAwardPos);
    EXPECT_TRUE(second.open->gameObject()->activeSelf());
    size_t adverts = RewardAdverts();
    StepSeconds(1.1);
    EXPECT_EQ(BoxPage(SceneType::OfflineBox), nullptr);
    EXPECT_EQ(RewardAdverts(), adverts + 1);
    EXPECT_EQ(LastAdvert().second, "OfflineBox");
    EXPECT_EQ(ReportCount(QzView::kCancelEvent), 0u);
    EXPECT_FALSE(OfflineBoxModel::Instance().lastShowTime);  // only a granted reward sets it
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK::test

namespace Zorvik::Marlo::QzSDK::test {
namespace {

using BoxClaimEndToEndTest = BoxPagesTest;

// Takes the claim past the tap to a granted reward. The show time and the level change only at
// this point, unlike the tests above that stop before the grant.
TEST_F(BoxClaimEndToEndTest, AFloatingBoxClaimedThroughTheAdvertShowsTheServersCoinsAndCountsTheBox) {
    // Sets the server's rebate before the claim is made, so the 3 shown as balance on the reward
    // page can be traced back to the server.
    Rebate(3);
    auto* page = OpenFloat();
    ASSERT_TRUE(page);
    page->boxBtn->Press();
    Step();
    EXPECT_EQ(BoxPage(SceneType::FloatBox), nullptr);
    EXPECT_EQ(LastAdvert(), (std::pair<std::string, std::string>{"0", "FloatBox"}));
    // The advert must be reported as earned before the reward page can appear, and the wait lets
    // the claim's answer arrive.
    EarnedAdvert();
    AwaitLoading();
    auto* reward = SDKUIManager::Instance().GetCommonView(SceneCommonType::RewardView);
    ASSERT_TRUE(reward && reward->activeInHierarchy());
    auto* view = reward->GetComponent<QzRewardView>();
    EXPECT_EQ(view->balanceTxt->text(), DoubleExtensions::ToCurrencyString(3, true));
    EXPECT_EQ(FloatModel::Instance().currentLevel(), 1);
    EXPECT_TRUE(FloatModel::Instance().lastShowTime);
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK::test
