// The slot machine as a player meets it: the reels' geometry, a spin after a scripted
// rewarded video that stops three reels on one picture 0.3 s apart, the pay-out through the
// reward page of the local reward server, the round, and the debug taps.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "foundation/ButtonCustom.h"
#include "sdk/core/startup/DoubleExtensions.h"
#include "sdk/core/startup/SDKGaming.h"
#include "sdk/rewards/minigames/MiniGameRandom.h"
#include "sdk/rewards/slot/MachineItem.h"
#include "sdk/rewards/slot/QzSlotView.h"
#include "sdk/rewards/slot/ScrollMachine.h"
#include "sdk/rewards/slot/SlotModel.h"
#include "tests/sdk/rewards/minigames/MiniGameTest.h"

namespace Zorvik::Marlo::QzSDK::test {
namespace {

// Spins the slot page and watches its three reels from outside. Show opens the page through the
// model, a tap on the play button starts a rewarded video, and the reward sets the reels scrolling
// to the award already drawn. The tests then read the reels' own times and positions, the model's
// count of spins and the page's label. Model, preferences and random source are shared beyond a
// single page, so tests that fix the draw do so before Show.
class SlotTest : public MiniGameTest {
protected:
    // The random source is static and would outlive the test, so null is set again here and a
    // fixed draw does not reach the tests that follow.
    ~SlotTest() override { MiniGameRandom::SetSource(nullptr); }
    SlotModel& Model() { return SlotModel::Instance(); }
    QzSlotView* Page() { return PageOf<QzSlotView>(SceneType::Slot); }
    QzSlotView* Show() {
        Model().Show(nullptr);
        AwaitConfig();
        return Page();
    }
    // The order matters to the spin test, which expects match1 to stop first and match3 last.
    std::vector<ScrollMachine*> Reels() { return {Page()->match1.get(), Page()->match2.get(), Page()->match3.get()}; }
    // The picture id standing in the middle row of a reel.
    static std::string Middle(ScrollMachine* reel) {
        // Pictures stand 109 apart, so at most one can lie within 0.01 of the middle. A reel
        // caught between two steps matches none and gives the dash.
        for (auto& ref : reel->machineItemList)
            if (std::fabs(ref->transform()->localPosition().y) < 0.01f) return ref->data.id;
        return "-";
    }
};

TEST_F(SlotTest, TheReelsStandNinePicturesAStepApart) {
    Rows({{"Slot", Open()}});
    ASSERT_TRUE(Show());
    // Fatal, since the loop below indexes nine awards.
    ASSERT_EQ(Model().slotConfig.awards.size(), 9u);
    for (size_t i = 0; i < 9; ++i) EXPECT_EQ(Model().slotConfig.awards[i].id, std::to_string(i + 1));
    for (ScrollMachine* reel : Reels()) {
        // The figures hang together: nine pictures of 109 make a frame of 981, and the top at 218,
        // two steps up, less 981 gives the bottom at -763. The first picture stands at 109 and the
        // ninth at 109 - 8 * 109 = -763.
        EXPECT_EQ(reel->itemHeightDis, 109);
        EXPECT_EQ(reel->topPos_y, 218);
        EXPECT_EQ(reel->bottomPos_y, -763);
        EXPECT_EQ(reel->frameDis, 981);
        ASSERT_EQ(reel->machineItemList.size(), 9u);
        EXPECT_EQ(reel->machineItemList[0]->transform()->localPosition().y, 109);
        EXPECT_EQ(reel->machineItemList[8]->transform()->localPosition().y, -763);
        for (int id = 1; id <= 9; ++id) {
            // GetTotalDis depends on the picture to stop at, so each id is tried. The bound of
            // 3924 is four full frames of 981.
            reel->stopId = id;
            EXPECT_GE(reel->GetTotalDis(), 3924) << id;
        }
    }
}

TEST_F(SlotTest, ASpinStopsTheReelsOnTheDrawnPictureAndPaysThroughTheRewardPage) {
    Rows({{"Slot", Open({{"levelMaxPerRound", 3}, {"levelMaxPerDay", -1}})}}, 120);
    // Set before Show because the award is drawn when the page opens, as the check before the tap
    // proves. With a lower bound of 1 the source gives 1 + 6 = 7.
    MiniGameRandom::SetSource([](int lo, int) { return lo + 6; });  // award 7
    ASSERT_TRUE(Show());
    EXPECT_EQ(Model().awardId, 7);
    Screenshot("minigame_slot_before.png");

    Tap(Page()->playBtn.get());
    EXPECT_TRUE(Page()->isLockView);
    EarnedAdvert();
    // Each reel has stopped once its scrolled time passed the spin's length.
    std::vector<double> stops(3, -1);
    // Ends when the third reel has stopped. If that reel stopped before another, the other's entry
    // would stay at -1 and the spacing checks would fail.
    ASSERT_TRUE(StepUntil([&] {
        auto reels = Reels();
        for (size_t i = 0; i < 3; ++i)
            if (stops[i] < 0 && reels[i]->curTime > reels[i]->scrollTime) stops[i] = engine::Time::time();
        return stops[2] >= 0;
    }, std::chrono::seconds(20)));
    // Stops are seen only once a frame, so a gap of 0.3 s may measure up to one frame, about 0.017
    // s, longer or shorter.
    const double frame = 1.0 / 60;
    EXPECT_NEAR(stops[1] - stops[0], 0.3, frame + 1e-6);
    EXPECT_NEAR(stops[2] - stops[1], 0.3, frame + 1e-6);
    for (ScrollMachine* reel : Reels()) EXPECT_EQ(Middle(reel), "7");
    EXPECT_TRUE(Page()->isLockView) << "locked for the second after the stop";
    Screenshot("minigame_slot_after.png");
    // The reward page waits one second after the last stop: at 0.9 s it must not be there, and at
    // 1.05 s the page's lock must be gone.
    StepSeconds(0.9);
    EXPECT_FALSE(RewardPage());
    StepSeconds(0.15);
    EXPECT_FALSE(Page()->isLockView);
    ASSERT_TRUE(AwaitRewardPage());
    EXPECT_EQ(RewardPage()->balanceTxt->text(), DoubleExtensions::ToCurrencyString(120, true));
    EXPECT_EQ(Model().currentLevel(), 1) << "the reward page counted the spin";
    ASSERT_TRUE(Page()) << "two spins of the round are left";
    EXPECT_EQ(Page()->currentText->text(), "Spins 1/3");
}

TEST_F(SlotTest, TheRoundLabelAndTheCloseAfterTheLastSpin) {
    Rows({{"Slot", Open({{"levelMaxPerDay", -1}})}});
    ASSERT_TRUE(Show());
    struct Case {
        const char* name;
        int perRound, perDay, played;
        const char* label;
    };
    // The round's total follows the tighter limit: ten per round, but 5 - 3 = 2 left in the day,
    // gives 0/2.
    const Case cases[] = {
        {"one spin: the refusal text", 1, -1, 0, ""},
        {"no limits", -1, -1, 0, "Spins 0/999"},
        {"day caps the round", 10, 5, 3, "Spins 0/2"},
    };
    for (const Case& c : cases) {
        QzGameSceneConfig config = *Model().SceneConfig;
        config.levelMaxPerRound = c.perRound;
        config.levelMaxPerDay = c.perDay;
        Model().SceneConfig = config;
        Model().SetCurrentLevel(c.played);
        // -1 makes UpdateBtn work out the limit again; otherwise it would keep the one from the
        // previous case.
        Page()->levelMaxPerRound = -1;
        Page()->UpdateBtn();
        EXPECT_EQ(Page()->currentText->text(), c.label) << c.name;
    }
    // The round's last spin closes the page, without an interstitial.
    Page()->levelMaxPerRound = 1;
    // One spin played of one allowed leaves none. Both values are written straight to the page, so
    // no video or reel has to run before the close is tested.
    Page()->playTimes = 1;
    const size_t adverts = Adverts();
    Page()->UpdateBtn();
    StepFrames(2);
    EXPECT_FALSE(Page());
    EXPECT_EQ(Adverts(), adverts);
}

TEST_F(SlotTest, AVideoWithoutRewardOnlyUnlocksAndTheDayCapShowsTheToast) {
    Rows({{"Slot", Open({{"levelMaxPerRound", 5}, {"levelMaxPerDay", 2}})}});
    ASSERT_TRUE(Show());
    // All three outcomes run on the same page, so each must also leave the play button usable for
    // the next tap.
    for (const std::vector<std::string>& events : std::vector<std::vector<std::string>>{
             {"loadShow", "close"}, {"loadFail"}, {"willShowFail"}}) {
        Tap(Page()->playBtn.get());
        Advert(events);
        StepFrames(10);
        EXPECT_FALSE(Page()->isLockView);
        EXPECT_EQ(Reels()[0]->curTime, 0) << "no spin";
    }
    Model().SetCurrentLevel(2);
    // Counted after the loop, whose taps asked for videos of their own.
    const size_t adverts = Adverts();
    Tap(Page()->playBtn.get());
    StepFrames(2);
    EXPECT_EQ(Adverts(), adverts) << "no video at the cap";
    EXPECT_FALSE(Page()->isLockView);
    EXPECT_TRUE(SDKUIManager::Instance().IsShow(SceneType::Toast));
}

TEST_F(SlotTest, EightQuickTapsOpenTheLogConsole) {
    Rows({{"Slot", Open()}});
    ASSERT_TRUE(Show());
    QzSlotView* page = Page();
    // The wait comes before the tap, so its argument is the gap since the previous one.
    auto tap = [&](double wait) {
        StepSeconds(wait);
        page->OpenDebug();
    };
    // Seven taps must not be enough: the count stands at 7 and the flag is still unset.
    for (int i = 0; i < 7; ++i) tap(0.1);
    EXPECT_EQ(page->click, 7);
    EXPECT_FALSE(engine::Prefs::HasKey(SDKGaming::kLogConsoleFlagKey));
    tap(0.4);  // a pause restarts the count
    EXPECT_EQ(page->click, 1);
    // Gaps of 0.2 s keep the count and the 0.4 s pause restarted it at 1, so six more bring it to
    // 7. The eighth sets the flag and returns the count to 0.
    for (int i = 0; i < 6; ++i) tap(0.2);
    EXPECT_EQ(page->click, 7);
    tap(0.2);
    EXPECT_EQ(page->click, 0);
    EXPECT_EQ(engine::Prefs::GetInt(SDKGaming::kLogConsoleFlagKey), 1);
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK::test
