// The overlay layer (spotlight, dialog, loading cover), the delayed tasks, the object pool and
// the player's stored values, including settings that outlive a restart of the app.
#include <cmath>

#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "foundation/GuideMask.h"
#include "foundation/Sound.h"
#include "game/PanelPause.h"
#include "game/PanelSet.h"
#include "game/PanelStyle.h"
#include "game/Scheduler.h"
#include "game/SimplePool.h"
#include "tests/game/GameFixture.h"

using namespace gametest;

namespace {

class SpotlightTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ReachMainAsReturningPlayer();
        // Three balls: a red pair centred at x = -59 and 59, and a blue one too far away to join
        // it.
        UseBoards({Join({Row(2, BallType::RED), {{0, 400, BallType::BLUE}}})});
    }
    GameUtil& overlay() { return *GameUtil::Instance; }
    bool MaskShown() { return overlay().guideMask->gameObject()->activeSelf(); }
    engine::GameObject* CashDisplay() { return game()->mDiamond->gameObject()->parent(); }
};

TEST_F(SpotlightTest, HidingWhenNoSpotlightIsUpDoesNotUnblockTheBoard) {
    // The cash display hides the spotlight on every click; during the level intro that must
    // not open the board early.
    engine::test::Tap(PanelMain::I()->BtnStart->gameObject());
    // Short enough to still be inside the intro; the assertion after it makes sure, or the tap
    // would prove nothing.
    StepSeconds(0.3);
    ASSERT_FALSE(gm->canPlay);
    engine::test::Tap(CashDisplay());
    EXPECT_FALSE(gm->canPlay);
    // The left ball of the red pair. On an open board this tap would pop two balls and leave one.
    TapBallAt(-59, 0);
    EXPECT_EQ(game()->mLeftBalls.size(), 3u);
    StepSeconds(1.4);
    EXPECT_TRUE(gm->canPlay);

    // Nor during clear-all's sweep.
    engine::test::Tap(game()->mBtnAll->gameObject());
    // The sweep blocks the board by itself with no spotlight up, so hiding one must not lift that
    // block.
    ASSERT_FALSE(gm->canPlay);
    engine::test::Tap(CashDisplay());
    EXPECT_FALSE(gm->canPlay);
}

TEST_F(SpotlightTest, ASpotlightWithADelayBlocksAtOnceAndShowsLater) {
    StartFromMain();
    overlay().ShowGuideMask(CashDisplay(), "later", 0.5f);
    EXPECT_FALSE(gm->canPlay);
    EXPECT_FALSE(MaskShown());
    // The name counts as shown from the call on, not from the moment the mask appears.
    EXPECT_TRUE(overlay().HasShowGuideMask("later"));
    EXPECT_EQ(overlay().GetCurGuide(), "later");
    // Just past the 0.5 s delay.
    StepSeconds(0.55);
    EXPECT_TRUE(MaskShown());
    // The mask keeps the target's Image, not the object, so a target needs that component.
    EXPECT_EQ(overlay().guideMask->target.get(), CashDisplay()->GetComponent<engine::ui::Image>());
    overlay().HideGuideMask();
    // Here the spotlight itself had closed the board, so hiding it opens the board again.
    EXPECT_TRUE(gm->canPlay);
    EXPECT_FALSE(MaskShown());
    EXPECT_TRUE(overlay().GetCurGuide().empty());
}

TEST_F(SpotlightTest, ASpotlightOnAnInactiveTargetDoesNothing) {
    StartFromMain();
    engine::GameObject* hidden = game()->luckyDrawEntrance.get();
    ASSERT_NE(hidden, nullptr);
    ASSERT_FALSE(hidden->activeInHierarchy()) << "its gate is closed";
    overlay().ShowGuideMask(hidden, "nothing", 0);
    EXPECT_TRUE(gm->canPlay);
    EXPECT_FALSE(MaskShown());
    // The refused call leaves no record under its name either.
    EXPECT_FALSE(overlay().HasShowGuideMask("nothing"));
}

TEST_F(SpotlightTest, TheSpotlightGoesWhenItsTargetIsHidden) {
    StartFromMain();
    overlay().ShowGuideMask(CashDisplay(), "cash", 0);
    ASSERT_TRUE(MaskShown());
    // The mask takes every tap but its target's, so the player cannot leave; the target goes
    // away by itself (the board hidden under it).
    OpenPause();
    EXPECT_FALSE(PanelPause::IsShown());
    // Called directly, because no tap could get past the mask.
    PanelGame::Hide();
    // Nobody calls HideGuideMask here: the mask must notice by itself, within one frame, that its
    // target is gone.
    StepFrames(1);
    EXPECT_FALSE(MaskShown());
    EXPECT_TRUE(overlay().GetCurGuide().empty());
    EXPECT_FALSE(overlay().IsGuideBlocking());
}

TEST_F(SpotlightTest, TheDialogKeepsOnlyTheLatestAction) {
    int first = 0, second = 0;
    // The last argument decides whether the cancel button shows. The second call reuses the open
    // dialog and must replace its text, its action and that button together.
    overlay().ShowModal("one", [&] { ++first; }, true);
    overlay().ShowModal("two", [&] { ++second; }, false);
    ASSERT_TRUE(overlay().modal);
    EXPECT_EQ(overlay().modal->FindChild(GameUtil::kModalContent)->GetComponent<engine::ui::Text>()->text(), "two");
    EXPECT_FALSE(overlay().modal->FindChild(GameUtil::kModalCancel)->activeSelf());
    engine::test::Tap(overlay().modal->FindChild(GameUtil::kModalConfirm));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(overlay().modal->activeSelf());
}

TEST_F(SpotlightTest, TheLoadingCoverIsNotExtendedWhileUp) {
    // The answer tells whether the cover was already up: false for the call that raises it, true
    // for a repeat.
    EXPECT_FALSE(overlay().ShowLoading());
    StepSeconds(2);
    EXPECT_TRUE(overlay().ShowLoading());
    // 2 + 1.05 = 3.05 s after the first call. Had the second call restarted the 3 s, the cover
    // would stay until 5 s.
    StepSeconds(1.05);
    EXPECT_FALSE(overlay().loading->activeSelf()) << "3 s from the first call";
}

// ---- delayed tasks and the pool ----

class ServicesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Build();
    }
};

TEST_F(ServicesTest, OnlyTheLastScheduleOfANameRuns) {
    std::vector<std::string> ran;
    Scheduler::Schedule("A", 2, [&] { ran.push_back("first"); });
    // The replacement is due earlier than the task it replaces, so a survivor would show up later
    // as a second entry.
    Scheduler::Schedule("A", 1, [&] { ran.push_back("second"); });
    StepSeconds(1.05);
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
    EXPECT_FALSE(Scheduler::IsScheduled("A"));
    // 2.55 s in all, past the 2 s at which the replaced task would have run.
    StepSeconds(1.5);
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
    // Stopping an unknown name must be harmless.
    Scheduler::StopSchedule("never scheduled");
}

TEST_F(ServicesTest, ATaskThatSchedulesItsOwnNameAgainKeepsTheNewEntry) {
    int runs = 0;
    // A named std::function, since the lambda has to refer to itself. It holds references to these
    // locals, so no run may stay scheduled after the test ends.
    std::function<void()> again = [&] {
        if (++runs < 3) Scheduler::Schedule("tick", 0.5f, again);
    };
    Scheduler::Schedule("tick", 0.5f, again);
    // Only the first run fits; the one it scheduled would be due at about 1 s.
    StepSeconds(0.55);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(Scheduler::IsScheduled("tick")) << "the finished run removed only its own entry";
    Scheduler::StopSchedule("tick");
    StepSeconds(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(ServicesTest, PreloadedCopiesWaitUnderTheirParentAndAreReused) {
    engine::Resources::RegisterTemplate("Test/PoolItem", [](engine::GameObject& root) { root.AddChild("Dot"); });
    auto* parent = engine::GameObject::Create("PoolParent");
    auto copies = SimplePool::Preload("Test/PoolItem", 20, parent->transform());
    ASSERT_EQ(copies.size(), 20u);
    EXPECT_EQ(SimplePool::GetStackCount("Test/PoolItem"), 20);
    // Copies are named after the last part of the template path and numbered from 1.
    EXPECT_EQ(copies[0]->name, "PoolItem (1)");
    EXPECT_EQ(copies[19]->name, "PoolItem (20)");
    for (auto* c : copies) {
        EXPECT_FALSE(c->activeSelf());
        EXPECT_EQ(c->transform()->parent(), parent->transform());
    }
    engine::GameObject* spawned = SimplePool::Spawn("Test/PoolItem", {1, 2, 0});
    EXPECT_EQ(SimplePool::GetStackCount("Test/PoolItem"), 19);
    EXPECT_TRUE(spawned->activeSelf());
    // Preloaded copies go out in the order they were made.
    EXPECT_EQ(spawned, copies[0]);

    // Despawned twice, a copy is still handed out once.
    SimplePool::Despawn(spawned);
    SimplePool::Despawn(spawned);
    EXPECT_EQ(SimplePool::GetStackCount("Test/PoolItem"), 20);
    std::set<engine::GameObject*> out;
    // One more than the 20 waiting, so the last call has to make a new copy. A copy queued twice
    // would turn up twice and leave the set short.
    for (int i = 0; i < 21; ++i) out.insert(SimplePool::Spawn("Test/PoolItem"));
    EXPECT_EQ(out.size(), 21u) << "no copy handed out twice";
}

TEST_F(ServicesTest, SpawningAnUnknownTemplateMakesAPoolOnTheSpot) {
    engine::Resources::RegisterTemplate("Test/Fresh", [](engine::GameObject&) {});
    // A template without a pool counts as 0, and asking is no error.
    EXPECT_EQ(SimplePool::GetStackCount("Test/Fresh"), 0);
    engine::GameObject* copy = SimplePool::Spawn("Test/Fresh");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), nullptr);
    // A copy destroyed elsewhere is skipped.
    SimplePool::Despawn(copy);
    // The pool still lists this copy when it dies, so the next Spawn meets a dead entry.
    engine::DestroyImmediate(copy);
    engine::GameObject* next = SimplePool::Spawn("Test/Fresh");
    ASSERT_NE(next, nullptr);
    // Numbers count the copies ever made, not those alive, so 1 is not used again.
    EXPECT_EQ(next->name, "Fresh (2)");

    engine::test::LogCapture log;
    // The Ref turns false once its object is destroyed, which a raw pointer could not show.
    engine::Ref<engine::GameObject> stranger(engine::GameObject::Create("Stranger"));
    SimplePool::Despawn(stranger.get());
    // The object goes with the frame, not inside the Despawn call.
    StepFrames(1);
    EXPECT_FALSE(stranger) << "an object no pool made is destroyed";
    EXPECT_TRUE(log.Contains("Stranger"));
}

// ---- player values ----

class PlayerValuesTest : public GameTest {};

TEST_F(PlayerValuesTest, AFreshDeviceHasSoundAndVibrationOnAndWritesNothingForUnchangedValues) {
    EXPECT_EQ(player().MusicOn(), 1);
    EXPECT_EQ(player().VibrateOn(), 1);
    int events = 0;
    player().OnMusicOnChanged.AddListener([&](int) { ++events; });
    player().SetMusicOn(1);
    EXPECT_EQ(events, 0);
    // The default lives in code only; a key appears with the first real change.
    EXPECT_FALSE(engine::Prefs::HasKey(PlayerData::kMusicOnKey));
    player().SetMusicOn(0);
    EXPECT_EQ(events, 1);
    // The fallback is 1, so reading 0 proves that the value was stored.
    EXPECT_EQ(engine::Prefs::GetInt(PlayerData::kMusicOnKey, 1), 0);
}

TEST_F(PlayerValuesTest, MoneyAmountsSurviveARestartExactly) {
    Build();
    StepFrames(60);
    const double diamond = 0.1 + 0.2;          // not a float, not a short decimal
    const double bonus = 16777217.25;          // past a float's exact integers
    player().SetDiamond(diamond);
    player().SetBonus(bonus);
    // A text form with six decimals would store this as 0. The checks below use exact equality, so
    // any rounding on the way to storage fails them.
    player().SetSilverCoin(1e-7);
    Restart();
    EXPECT_EQ(player().Diamond(), diamond);
    EXPECT_EQ(player().Bonus(), bonus);
    EXPECT_EQ(player().SilverCoin(), 1e-7);
}

TEST_F(PlayerValuesTest, SettingsChosenOnTheScreensOutliveARestart) {
    player().SetGuide(6);  // no start spotlight over the settings button
    ReachMain();
    engine::test::Tap(PanelMain::I()->BtnSet->gameObject());
    ASSERT_TRUE(PanelSet::IsShown());
    engine::test::Tap(PanelSet::I()->btnMusic->gameObject());
    EXPECT_EQ(player().MusicOn(), 0);
    EXPECT_FALSE(gm->bgm && gm->bgm->playing());
    engine::test::Tap(PanelSet::I()->btnShake->gameObject());
    EXPECT_EQ(player().VibrateOn(), 0);
    // Answers (on picture shown, off picture shown): (false, true) is a switch that is off, and
    // exactly one of the two should be set.
    auto onOff = [](engine::ui::Button* toggle) {
        return std::make_pair(toggle->gameObject()->FindChild(PanelStyle::kOnName)->activeSelf(),
                              toggle->gameObject()->FindChild(PanelStyle::kOffName)->activeSelf());
    };
    EXPECT_EQ(onOff(PanelSet::I()->btnMusic.get()), std::make_pair(false, true));
    engine::test::Tap(PanelSet::I()->btnClose->gameObject());
    // Index 2, which is level 3 when the game starts below.
    player().SetCurrLevel(2);
    player().SetScore(4000);

    Restart();
    EXPECT_EQ(player().MusicOn(), 0);
    EXPECT_EQ(player().VibrateOn(), 0);
    EXPECT_EQ(player().CurrLevel(), 2);
    EXPECT_EQ(player().Score(), 4000);
    EXPECT_FALSE(gm->bgm) << "no music starts while sound is off";

    // The pause screen shows the stored settings, and switching sound on starts the music.
    StartFromMain();
    EXPECT_EQ(game()->curLvData->level, 3);
    OpenPause();
    EXPECT_EQ(onOff(PanelPause::I()->btnMusic.get()), std::make_pair(false, true));
    EXPECT_EQ(onOff(PanelPause::I()->btnShake.get()), std::make_pair(false, true));
    engine::test::Tap(PanelPause::I()->btnMusic->gameObject());
    EXPECT_EQ(player().MusicOn(), 1);
    // The restart left no music source, so switching the sound on has to create one and not merely
    // resume it.
    ASSERT_TRUE(gm->bgm);
    EXPECT_TRUE(gm->bgm->playing());
    EXPECT_EQ(onOff(PanelPause::I()->btnMusic.get()), std::make_pair(true, false));
}

}  // namespace
