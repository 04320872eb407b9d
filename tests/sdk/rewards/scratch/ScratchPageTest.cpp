// The scratch-card page as a player meets it: opened through its model, unlocked by a
// scripted rewarded video, rubbed with synthetic pointer drags, paid through the reward page
// of the local reward server, and flipped when a settlement page closes.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "foundation/ButtonCustom.h"
#include "sdk/core/features/FeatureRegistry.h"
#include "sdk/rewards/scratch/ScratchFeature.h"
#include "sdk/core/startup/DoubleExtensions.h"
#include "sdk/rewards/claims/SettlementModel.h"
#include "sdk/rewards/scratch/CardItem.h"
#include "sdk/rewards/scratch/CardLayout.h"
#include "sdk/rewards/scratch/EraseMask.h"
#include "sdk/rewards/scratch/QzScratcherView.h"
#include "sdk/rewards/scratch/ScratchCardModel.h"
#include "sdk/rewards/scratch/ScratcherCard.h"
#include "engine/render/Camera.h"
#include "engine/ui/Animation.h"
#include "tests/sdk/rewards/minigames/MiniGameTest.h"

namespace Zorvik::Marlo::QzSDK::test {
namespace {

using engine::Vector2;

// Runs the scratch page from opening to pay-out. Show opens it through the model and waits for the
// configuration, Unlock earns the video that frees the front card, and Rub then sends the strokes
// that wear its cover down, so a test that scratches calls them in that order. The model is a
// singleton and holds the day's count and the scene configuration, while the page holds the card
// index and the round's limit. The helpers look the page and its front card up on each call, so
// they follow a flip or a reopened page.
class ScratchPageTest : public MiniGameTest {
protected:
    ScratchCardModel& Model() { return ScratchCardModel::Instance(); }
    QzScratcherView* Page() { return PageOf<QzScratcherView>(SceneType::ScratchCard); }

    // The result is null when the page did not open, which is why the tests wrap this call in
    // ASSERT_TRUE before using helpers that dereference the page.
    QzScratcherView* Show(std::shared_ptr<SDKViewLifeListener> listener = nullptr) {
        Model().Show(std::move(listener));
        AwaitConfig();
        return Page();
    }
    // Reads currentCard anew on each call: after a flip it gives the mask of the card that came to
    // the front, so a pointer kept from before the flip means the old card.
    EraseMask* FrontMask() { return Page()->currentCard->scratchers.get(); }
    std::string Label() { return Page()->cardsLeftText->text(); }

    void Unlock() {
        Tap(Page()->videoBtn.get());
        EarnedAdvert();
    }
    // Rubs the front cover in horizontal strokes, `rows` of them from the top down.
    void Rub(int rows) {
        // Strokes are laid out from the mask's width, 10 short of each edge. For a mask 600 wide,
        // half is 290, the strokes lie at y 250, 160, 70 and so on, and each runs from x -290 to
        // 290. Every call begins again at the top row, so Rub(3) followed by Rub(8) covers eight
        // different rows, not eleven.
        EraseMask* mask = FrontMask();
        engine::GameObject* go = mask->gameObject();
        const float half = static_cast<float>(mask->mWidth) / 2 - 10;
        for (int r = 0; r < rows; ++r) {
            float y = half - 40 - r * 90.0f;
            engine::test::PointerDown(ScreenOf(go, -half, y));
            Step();
            // Twelve equal moves, the last of which lands on +half. A Step after each lets the
            // page handle every point of the stroke, not only its ends.
            for (int k = 1; k <= 12; ++k) {
                engine::test::PointerMove(ScreenOf(go, -half + k * (2 * half / 12), y));
                Step();
            }
            engine::test::PointerUp(ScreenOf(go, half, y));
            Step();
        }
    }
    // Cells whose award animation plays.
    int AnimatedCells() {
        int n = 0;
        for (auto& ref : Page()->currentCard->cardLayout->items) n += ref->ani->isPlaying();
        return n;
    }
};

TEST_F(ScratchPageTest, TheRoundLimitsGiveTheCardsOfThisRound) {
    Rows({{"LuckyScratch", Open()}});
    ASSERT_TRUE(Show());
    struct Case {
        const char* name;
        int perRound, perDay, playedToday;
        const char* label;
    };
    // The expected label is the smaller of the round's limit and what the day still allows, with
    // -1 for no limit. Ten per round, five per day and three played give 5 - 3 = 2. Three per day
    // with four played would give -1 and shows 0. With both limits off the label is 999.
    const Case cases[] = {
        {"defaults", 1, -1, 0, "1"},
        {"no limits", -1, -1, 0, "999"},
        {"day caps the round", 10, 5, 3, "2"},
        {"none in the round", 0, -1, 0, "0"},
        {"day cap passed", 5, 3, 4, "0"},
    };
    for (const Case& c : cases) {
        // Works on a copy and replaces only the two limits, so the other fields keep what the
        // server's row gave them.
        QzGameSceneConfig config = *Model().SceneConfig;
        config.levelMaxPerRound = c.perRound;
        config.levelMaxPerDay = c.perDay;
        Model().SceneConfig = config;
        Model().SetCurrentLevel(c.playedToday);
        // -1 marks the page's limit as not computed yet. Without this reset the page would keep
        // the first case's result for all the later ones.
        Page()->levelMaxPerRound = -1;
        Page()->UpdateLeftCard();
        EXPECT_EQ(Label(), c.label) << c.name;
        // Computed once per page: later calls keep it.
        Model().SetCurrentLevel(0);
        // Nothing played would change some results if they were computed again: the third case
        // would go from 2 to 5 and the last from 0 to 3.
        Page()->UpdateLeftCard();
        EXPECT_EQ(Label(), c.label) << c.name;
    }
}

TEST_F(ScratchPageTest, AFrontCardStartsLockedAndTheVideoOutcomeDecidesTheUnlock) {
    Rows({{"LuckyScratch", Open()}});
    struct Case {
        const char* name;
        std::vector<std::string> events;
        bool unlocked;
        const char* report;  // the scratch-button event's unlock text, or none
    };
    // Only the rewarded sequence unlocks the card. The report does not follow the unlock one to
    // one: a failed load sends the not-unlocked text, while an early close and a failed show send
    // nothing.
    const Case cases[] = {
        {"rewarded", {"loadShow", "rewardFinish", "close"}, true, QzScratcherView::kUnlockedText},
        {"closed early", {"loadShow", "close"}, false, nullptr},
        {"no fill", {"loadFail"}, false, QzScratcherView::kNotUnlockedText},
        {"could not show", {"willShowFail"}, false, nullptr},
    };
    for (const Case& c : cases) {
        QzScratcherView* page = Show();
        ASSERT_TRUE(page) << c.name;
        EXPECT_TRUE(FrontMask()->isLock) << c.name;
        EXPECT_TRUE(Shown(page->lockView.get())) << c.name;
        // Reports pile up over the cases, so each pass compares with the count taken just before
        // its tap.
        const size_t reports = ReportCount(QzScratcherView::kButtonEvent);
        Tap(page->videoBtn.get());
        // Two locks are in play. The page's isLockView holds only while the video runs and clears
        // on every outcome; the mask's isLock clears only with the reward.
        EXPECT_TRUE(page->isLockView) << "locked while the video runs: " << c.name;
        Advert(c.events);
        EXPECT_FALSE(page->isLockView) << c.name;
        EXPECT_EQ(FrontMask()->isLock, !c.unlocked) << c.name;
        EXPECT_EQ(Shown(page->lockView.get()), !c.unlocked) << c.name;
        EXPECT_EQ(Shown(page->closeBtn->gameObject()), !c.unlocked) << c.name;
        EXPECT_EQ(ReportCount(QzScratcherView::kButtonEvent), reports + (c.report ? 1 : 0)) << c.name;
        if (c.report) {
            // Read only when this case sent a report, as otherwise the last one would belong to an
            // earlier case.
            EXPECT_EQ(LastReport(QzScratcherView::kButtonEvent)[QzScratcherView::kUnlockKey], c.report);
        }
        // The expectation on this flag does not stop the test when it fails, so the flag is
        // cleared by hand before the page is closed.
        page->isLockView = false;
        page->CloseView(false);
        StepFrames(2);
        // Fatal, because the next pass has to start on a new page with a locked card, not on this
        // one.
        ASSERT_FALSE(Page()) << c.name;
    }
}

TEST_F(ScratchPageTest, ScratchedToTheThresholdTheAwardCellsPlayAndTheServersCoinsArePaid) {
    // One card a day with none played leaves a single card, so the card scratched here is also the
    // round's last. The 250 is the coin amount that the reward page must show later.
    Rows({{"LuckyScratch", Open({{"levelMaxPerDay", 1}})}}, 250);
    auto listener = std::make_shared<CountingListener>();
    ASSERT_TRUE(Show(listener));
    Screenshot("minigame_scratch_locked.png");
    Unlock();
    EXPECT_TRUE(Shown(Page()->guideView.get())) << "the finger guide shows before the first stroke";
    Rub(3);
    EXPECT_FALSE(Shown(Page()->guideView.get()));
    EXPECT_EQ(ReportCount(QzScratcherView::kStartEvent), 1u);
    // Both bounds matter: the strokes must have counted, and the cover must still be short of
    // coming off for the second rub to finish it.
    EXPECT_GT(FrontMask()->curFate, 20.0);
    EXPECT_LT(FrontMask()->curFate, 70.0);
    Screenshot("minigame_scratch_half.png");
    Rub(8);
    // Long enough for the cover to go, yet well inside the second for which the page stays locked
    // after a card. A wait beyond that second would break the isLockView check below.
    StepSeconds(0.3);
    ASSERT_FALSE(Shown(FrontMask()->gameObject())) << "the cover is gone at " << FrontMask()->curFate;
    EXPECT_EQ(AnimatedCells(), 3);
    EXPECT_TRUE(Page()->isLockView) << "the second of the card's end";
    EXPECT_EQ(LastReport(QzScratcherView::kEndEvent)[QzScratcherView::kGameKey], QzView::ReportNameOf(SceneType::ScratchCard));
    Screenshot("minigame_scratch_award.png");

    // The round's last card: the page goes and the reward page still opens with the server's coins.
    ASSERT_TRUE(AwaitRewardPage());
    EXPECT_FALSE(Page());
    EXPECT_EQ(RewardPage()->balanceTxt->text(), DoubleExtensions::ToCurrencyString(250, true));
    EXPECT_EQ(Model().currentLevel(), 1) << "the reward page counted the card";
    // An empty list here means that the one failure counted at the end comes from the refused
    // second show, which uses the same listener.
    EXPECT_EQ(listener->fails.size(), 0u);

    // The day cap of the server's row refuses the next show.
    RewardPage()->CloseView();
    StepFrames(30);
    Model().Show(listener);
    StepFrames(3);
    EXPECT_FALSE(Page());
    EXPECT_EQ(listener->fails.size(), 1u);
}

TEST_F(ScratchPageTest, ASettlementCloseFlipsToTheNextCardUntilThePageIsHidden) {
    Rows({{"LuckyScratch", Open({{"levelMaxPerRound", 3}})}});
    ASSERT_TRUE(Show());
    EXPECT_EQ(Label(), "3");
    ScratcherCard* first = Page()->currentCard.get();
    // Invokes the settlement callback directly, so the flip is tested without scratching a card or
    // opening a settlement page.
    SettlementModel::closeCallback().Invoke();
    EXPECT_TRUE(Page()->isLockView);
    // The flip keeps the page locked for about a second, and 1.1 s steps past its end.
    StepSeconds(1.1);
    EXPECT_FALSE(Page()->isLockView);
    EXPECT_EQ(Page()->curCardIndex, 1);
    EXPECT_EQ(Page()->nextCardIndex, 2);
    EXPECT_NE(Page()->currentCard.get(), first) << "the back card came to the front";
    EXPECT_TRUE(FrontMask()->isLock) << "a new front card waits for its video";
    EXPECT_EQ(Label(), "2") << "the label subtracts the card index";
    EXPECT_EQ(Page()->currentCard->transform()->localScale().x, 1.0f);
    // The old front card is read after the flip, so the two card objects must change places and
    // not be destroyed: the first one is now the back card, at the back scale.
    EXPECT_NEAR(first->transform()->localScale().x, QzScratcherView::kBackScale, 1e-4);

    Page()->Hide();
    Step();
    SettlementModel::closeCallback().Invoke();
    // The same wait in which the visible page finished its flip, so an index still at 1 shows that
    // no flip was started.
    StepSeconds(1.1);
    // Fetched from the UI manager as an object, since a hidden page must still exist for its index
    // to be read.
    engine::GameObject* go = SDKUIManager::Instance().GetView(SceneType::ScratchCard);
    ASSERT_TRUE(go);
    EXPECT_EQ(go->GetComponent<QzScratcherView>()->curCardIndex, 1) << "a hidden page does not flip";
}

TEST_F(ScratchPageTest, TheCardIndexWrapsAtTheCoversWhenTheRoundHasMore) {
    Rows({{"LuckyScratch", Open({{"levelMaxPerRound", -1}, {"levelMaxPerDay", -1}})}});
    ASSERT_TRUE(Show());
    EXPECT_EQ(Label(), "999");
    // The index wraps at the smaller of the eight covers and the round's cards. With 999 cards, 0
    // to 6 step up by one and 7 returns to 0; with three cards, 2 already does.
    for (int n = 0; n < 7; ++n) EXPECT_EQ(Page()->NextIndex(n), n + 1);
    EXPECT_EQ(Page()->NextIndex(7), 0) << "eight covers";
    Page()->totalCardNum = 3;
    EXPECT_EQ(Page()->NextIndex(2), 0) << "or the round's cards, when fewer";
}

TEST_F(ScratchPageTest, TheGatewayAndTheEntranceOpenThePageAndASwitchedOffSceneIsRefused) {
    Rows({{"LuckyScratch", Open()}});
    ASSERT_TRUE(FeatureRegistry::Call(ScratchFeature::kOpen, nullptr));
    AwaitConfig();
    ASSERT_TRUE(Page());
    // The registry must hand out the same singleton that the fixture uses, or state set through
    // one route would be missing in the other.
    EXPECT_EQ(FeatureRegistry::ModelFor("ScratchCard"), &Model());
    Page()->CloseView(true);
    StepFrames(2);

    // Changed only after the first page has closed, so the refusal comes from the scene switch and
    // not from a page already on screen.
    FrameConst::loginInfo->configDto.gameScenesMap.LuckyScratch = 0;
    auto listener = std::make_shared<CountingListener>();
    Model().Show(listener);
    StepFrames(3);
    EXPECT_FALSE(Page());
    EXPECT_EQ(listener->fails, std::vector<std::string>{""});
}

TEST_F(ScratchPageTest, UnderTheUiCameraAPressClearsThePixelsUnderTheFinger) {
    // The desktop's set-up: pages are drawn by the UI camera, away from the world origin.
    auto* cameraObject = engine::GameObject::Create("UICamera");
    cameraObject->transform()->SetPosition({3, -2, -10});
    auto* camera = cameraObject->AddComponent<engine::render::Camera>();
    // Handed over before Show, so the page opens with this camera in place.
    SDKUIManager::Instance().SetUICamera(camera);
    Rows({{"LuckyScratch", Open()}});
    ASSERT_TRUE(Show());
    Unlock();
    EraseMask* mask = FrontMask();
    engine::GameObject* go = mask->gameObject();
    // Projects a point of the mask, 100 right of its centre and 150 below, through the same
    // camera. The page has to undo that projection; treating screen positions as world positions
    // would clear pixels elsewhere.
    Vector2 screen = engine::ui::RectTransformUtility::WorldToScreenPoint(camera, go->transform()->TransformPoint({100, -150, 0}));
    engine::test::TapAt(screen);
    // Takes y upward, as local positions do, and mirrors it into the row that GetPixel expects.
    // For a mask of 600 by 600, the press is at cx 400 and cy 150, which reads row 600 - 1 - 150 =
    // 449.
    auto alpha = [&](int x, int y) { return mask->MyTex->GetPixel(x, mask->mHeight - 1 - y).a; };
    const int cx = mask->mWidth / 2 + 100, cy = mask->mHeight / 2 - 150;
    EXPECT_EQ(alpha(cx, cy), 0) << "under the finger";
    // Together with the next check this puts the brush radius between 45 and 60 pixels. The centre
    // lies about 180 pixels from the press, well beyond it.
    EXPECT_EQ(alpha(cx + 45, cy), 0) << "inside the brush";
    EXPECT_GT(alpha(cx + 60, cy), 0) << "outside the brush";
    EXPECT_GT(alpha(mask->mWidth / 2, mask->mHeight / 2), 0) << "the centre untouched";
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK::test
