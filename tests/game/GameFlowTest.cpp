// The game from start-up to the level result, played through the screens.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Time.h"
#include "foundation/Localization.h"
#include "game/PanelAgain.h"
#include "game/PanelEnd.h"
#include "game/PanelPause.h"
#include "game/PanelRevival.h"
#include "sdk/core/config/SceneType.h"
#include "sdk/extends/framework/QzExtendsEntrance.h"
#include "tests/game/GameFixture.h"

using namespace gametest;
using engine::Time;

namespace {

// Counts the Ball components that still exist under the board. The level-end test needs this next
// to `mLeftBalls`, because the end check empties that list at once while the ball objects go one
// after another. A null board counts as 0, so a board that is gone reads as having no balls.
int BallsUnder(engine::Transform* board) {
    return board ? static_cast<int>(board->gameObject()->GetComponentsInChildren<Ball>().size()) : 0;
}

// ---- loading ----

class LoadingTest : public GameTest {};

// Keeps the login callbacks unanswered while the bar fills. 80 frames is well past the 51 to 53
// the bar takes, so from then on the login is the only thing holding the loading screen, and one
// frame after the answer must be enough.
TEST_F(LoadingTest, HandsOverOnTheFirstFrameBothTheBarAndTheLoginAreDone) {
    rewards.holdLogin = true;
    Build();
    StepFrames(80);
    EXPECT_TRUE(PanelLoading::IsShown()) << "the bar is full but the login has not answered";
    EXPECT_FALSE(PanelMain::IsShown());
    rewards.loginOk();
    StepFrames(1);
    EXPECT_TRUE(PanelMain::IsShown());
    EXPECT_FALSE(PanelLoading::IsShown());
    EXPECT_FALSE(GameManager::mAuditMode);
    EXPECT_EQ(rewards.logins, 1);
}

TEST_F(LoadingTest, TheBarRunsFiftyOneFramesWhenTheLoginAnswersAtOnce) {
    Build();
    int frames = 0;
    // The cap of 200 frames ends the loop if the main screen never comes; the upper bound checked
    // below then fails instead of the test hanging.
    while (!PanelMain::IsShown() && frames < 200) {
        Step(kFrame);
        ++frames;
        // The rounded bar itself is as long as the share loaded (its ends stay round).
        if (frames == 20) {
            auto* bar = PanelLoading::I()->resSlider.get();
            float track = bar->gameObject()->parent()->rectTransform()->rect().width;
            // The bar is drawn by its width, not by cropping, so the width must equal the track's
            // width times `fillAmount`, to within one unit.
            EXPECT_NEAR(bar->rectTransform()->rect().width, track * bar->fillAmount(), 1.0f);
            // 20 of about 51 frames is 0.39 of the run, so 0.3 proves the bar is moving without
            // fixing its exact pace.
            EXPECT_GT(bar->fillAmount(), 0.3f);
        }
    }
    EXPECT_GE(frames, 51);
    EXPECT_LE(frames, 53);
    EXPECT_EQ(PanelLoading::I()->resSlider->fillAmount(), 1.0f);
}

// The scripted login calls `fail` straight from the request. `ReachMain` asserts that the main
// screen is shown, so the handover itself is checked there.
TEST_F(LoadingTest, AFailedLoginStillHandsOverInAuditMode) {
    rewards.loginSucceeds = false;
    ReachMain();
    EXPECT_TRUE(GameManager::mAuditMode);
}

TEST_F(LoadingTest, ALoginThatNeverAnswersTimesOutAsFailed) {
    rewards.holdLogin = true;
    Build();
    // Can be set only after `Build`, which creates the manager, and is set before the first frame
    // is stepped. The two waits below then fall on either side of it: 2.9 s and 3.1 s.
    gm->loginTimeout = 3;
    StepSeconds(2.9);
    EXPECT_TRUE(PanelLoading::IsShown());
    StepSeconds(0.2);
    EXPECT_TRUE(PanelMain::IsShown());
    EXPECT_TRUE(GameManager::mAuditMode);
    // A late answer after the time-out changes nothing.
    rewards.loginOk();
    StepFrames(2);
    EXPECT_TRUE(GameManager::mAuditMode);
}

TEST_F(LoadingTest, WithoutNetworkRetriesFourTimesThenShowsTheDialog) {
    // The reachability provider reads `online` at every query, so changing the flag in the middle
    // of the test takes effect at the next check.
    online = false;
    Build();
    // Checks at 0, 1, 2, 3 and 4 s; each retry is counted when it is scheduled.
    StepSeconds(2.9);
    // By 2.9 s the checks at 0, 1 and 2 s have failed, and each has scheduled a retry.
    EXPECT_EQ(PanelLoading::I()->retryCount, 3);
    StepSeconds(1.0);
    EXPECT_EQ(PanelLoading::I()->retryCount, 4);
    EXPECT_FALSE(GameUtil::Instance->modal) << "no dialog before the check at 4 s";
    StepSeconds(0.2);
    // The fifth check, at 4 s, finds the retries used up: it opens the dialog and leaves the count
    // at 4.
    EXPECT_EQ(PanelLoading::I()->retryCount, 4);
    ASSERT_TRUE(GameUtil::Instance->modal);
    EXPECT_TRUE(GameUtil::Instance->modal->activeSelf());
    // The login is not requested while the network is missing, so it cannot fail and put the game
    // in audit mode.
    EXPECT_EQ(rewards.logins, 0);

    // Confirming without network shows the dialog again at once.
    auto* confirm = GameUtil::Instance->modal->FindChild(GameUtil::kModalConfirm);
    engine::test::Tap(confirm);
    StepFrames(1);
    EXPECT_TRUE(GameUtil::Instance->modal->activeSelf());
    EXPECT_EQ(PanelLoading::I()->retryCount, 4);

    online = true;
    engine::test::Tap(confirm);
    StepFrames(3);
    EXPECT_FALSE(GameUtil::Instance->modal->activeSelf());
    EXPECT_EQ(rewards.logins, 1);
    EXPECT_TRUE(PanelMain::IsShown());
}

// ---- the first level for a new player ----

class FirstRunTest : public GameTest {};

// Starts from an empty data folder, so the guide begins at step 1. The spotlight and the level
// intro each keep `canPlay` false; it becomes true only when both are over.
TEST_F(FirstRunTest, TheStartButtonIsSpotlitThenTheLevelOneGuideOpens) {
    ReachMain();
    EXPECT_EQ(player().Guide(), 1);
    EXPECT_EQ(GameUtil::Instance->GetCurGuide(), PanelMain::kStartGuide);
    EXPECT_FALSE(gm->canPlay);

    engine::test::Tap(PanelMain::I()->BtnStart->gameObject());
    EXPECT_TRUE(GameUtil::Instance->GetCurGuide().empty());
    EXPECT_TRUE(PanelGame::IsShown());
    EXPECT_TRUE(PanelNewLevel::IsBlocking());
    EXPECT_FALSE(gm->canPlay);
    EXPECT_EQ(game()->curLvData->level, 1);
    EXPECT_EQ(player().Guide(), 2);

    // 1.6 s is just past the 1.5 s intro and still short of the guide screen's 2 s; the next 0.5 s
    // brings the total to 2.1 s.
    StepSeconds(1.6);
    EXPECT_FALSE(PanelNewLevel::IsBlocking());
    EXPECT_TRUE(gm->canPlay);
    EXPECT_FALSE(PanelGuide::IsShown());
    StepSeconds(0.5);
    EXPECT_TRUE(PanelGuide::IsShown()) << "2 s after level 1 starts";
    CloseGuideScreen();
    EXPECT_FALSE(PanelGuide::IsShown());

    // The default board: 72 balls, coloured by the first row's rates (40/30/30 of 72).
    ASSERT_EQ(game()->mLeftBalls.size(), 72u);
    // The shares are cut down to whole balls: 72 × 0.4 = 28.8 gives 28 and 72 × 0.3 = 21.6 gives
    // 21 twice. That makes 70, and the 2 balls left over go to the fourth colour.
    int counts[kBallTypeCount] = {};
    for (Ball* b : engine::Live(game()->mLeftBalls)) ++counts[static_cast<int>(b->ballType)];
    EXPECT_EQ(counts[0], 28);
    EXPECT_EQ(counts[1], 21);
    EXPECT_EQ(counts[2], 21);
    EXPECT_EQ(counts[3], 2);  // what the rates leave over is red
    EXPECT_EQ(counts[4], 0);
}

TEST_F(FirstRunTest, TheFirstEraseSpotlightsTheCashThenTheSecondOpensTheNewcomerProgramme) {
    ReachMain();
    // Each pair sits at x = -59 and 59, which is 118 apart and so touching. The pairs are 300
    // apart in height, so every tap below erases exactly one pair. The boards go in after the
    // scene is built, because they replace the manager's level table, and before Start is tapped.
    UseBoards({Join({Row(2, BallType::RED, 0, 300), Row(2, BallType::BLUE, 0, 0), Row(2, BallType::GREEN, 0, -300)})});
    StartFromMain();
    TapBall(BallAt(-59, 300));
    EXPECT_EQ(player().Novice(), 1);
    EXPECT_EQ(GameUtil::Instance->GetCurGuide(), PanelGame::kCashGuide);
    EXPECT_FALSE(gm->canPlay) << "the spotlight holds the board";
    EXPECT_EQ(rewards.Count("OpenPopupBox"), 0);

    // A tap while the spotlight is up does nothing.
    TapBallAt(-59, 0);
    // Six balls less the first pair: the blue pair is still there.
    EXPECT_EQ(game()->mLeftBalls.size(), 4u);

    // The cash display takes the spotlight away and gives the board back.
    engine::test::Tap(game()->mDiamond->gameObject()->parent());
    EXPECT_TRUE(gm->canPlay);
    TapBallAt(-59, 0);
    EXPECT_EQ(rewards.Count("OpenNewcomer"), 1);
    EXPECT_EQ(rewards.Count("OpenPopupBox"), 0);
    TapBallAt(-59, -300);
    EXPECT_EQ(rewards.Count("OpenPopupBox"), 1);
    EXPECT_EQ(rewards.Count("OpenBubbleBox"), 1);
    EXPECT_EQ(rewards.Count("OpenFloatBox"), 1);
}

// The guide steps are tied to level numbers, so the table has two empty boards in front to make
// indices 2 and 3 levels 3 and 4. Each spotlight moves the saved guide step on by one when it
// opens, and that is what keeps it from opening a second time.
TEST_F(FirstRunTest, LevelsThreeAndFourSpotlightTheirEntrancesOnce) {
    SetSwitches({"old_invited", "coin_wall"});
    // Set before the scene is built: step 3 is past the start button's spotlight and the level 1
    // guide, so the next one due is the level 3 entrance.
    player().SetGuide(3);
    player().SetNovice(1);
    ReachMain();
    UseBoards({{}, {}, Row(2, BallType::RED), Row(2, BallType::RED)});
    player().SetCurrLevel(2);
    engine::test::Tap(PanelMain::I()->BtnStart->gameObject());
    EXPECT_EQ(GameUtil::Instance->GetCurGuide(), PanelGame::kOldInviteGuide);
    EXPECT_TRUE(game()->invitationAdEntrance->activeInHierarchy());
    EXPECT_EQ(player().Guide(), 4);
    StepSeconds(2);
    // `StartFromMain` is not used here, as the spotlight has to be checked right after the tap.
    // After 2 s the 1.5 s intro is over, so only the spotlight can still be holding the board.
    EXPECT_FALSE(gm->canPlay) << "the spotlight outlasts the intro";
    // The entrance itself takes the spotlight away.
    engine::test::Tap(game()->invitationAdEntrance.get());
    EXPECT_TRUE(gm->canPlay);

    player().SetCurrLevel(3);
    game()->StartGame();
    EXPECT_EQ(GameUtil::Instance->GetCurGuide(), PanelGame::kOfferwallGuide);
    EXPECT_EQ(player().Guide(), 5);
    // Takes the level 4 spotlight away without a tap, so that anything shown after the next
    // `StartGame` would be a new one.
    GameUtil::Instance->HideGuideMask();
    game()->StartGame();  // level 4 again: the step has run
    EXPECT_TRUE(GameUtil::Instance->GetCurGuide().empty());
    EXPECT_EQ(player().Guide(), 5);
}

// The board screen's extension entrances follow the login record's switches; a tap runs the
// row its family registered (none in this build registers one: the tap does nothing else).
TEST_F(FirstRunTest, TheExtensionEntrancesFollowTheirSwitches) {
    // One login record and what it must show. `switches` are the keys set to 1; the two flags are
    // the expected visibility of the entrances.
    struct Case {
        std::vector<std::string> switches;
        bool luckyDraw, offerwall;
    };
    // The last row also turns the daily task's own switch on, which proves that its entrance stays
    // hidden for another reason than a missing switch.
    const std::vector<Case> cases = {
        {{}, false, false},
        {{"lucky_draw"}, true, false},
        {{"coin_wall"}, false, true},
        {{"lucky_draw", "coin_wall", "daily_task"}, true, true},
    };
    using Zorvik::Marlo::QzSDKExtends::QzExtendsEntrance;
    // Switched on before the screen first starts: the screen's own refresh shows them.
    SetSwitches({"lucky_draw"});
    player().SetGuide(6);
    player().SetNovice(1);
    ReachMain();
    StartFromMain();
    EXPECT_TRUE(game()->luckyDrawEntrance->activeInHierarchy());
    EXPECT_FALSE(game()->integralWallEntrance->activeInHierarchy());
    // Looked up by name beside the lucky draw entrance; the assert guards the loop below, which
    // uses the pointer in every case.
    engine::GameObject* daily = game()->luckyDrawEntrance->parent()->FindChild(PanelGame::kDailyTaskEntranceName);
    ASSERT_TRUE(daily);
    for (const auto& c : cases) {
        SetSwitches(c.switches);
        // `SetSwitches` only replaces the login record. The entrances do not watch it, so each one
        // is refreshed by hand before its state is read.
        for (auto* go : {game()->luckyDrawEntrance.get(), game()->integralWallEntrance.get(), daily})
            go->GetComponent<QzExtendsEntrance>()->FlushUI();
        EXPECT_EQ(game()->luckyDrawEntrance->activeSelf(), c.luckyDraw) << c.switches.size();
        EXPECT_EQ(game()->integralWallEntrance->activeSelf(), c.offerwall) << c.switches.size();
        EXPECT_FALSE(daily->activeSelf()) << "the daily task's gate stays closed";
    }
    // `entrances` is a copy, so the new row counts only once `Set` hands it back. The last case
    // left the lucky draw entrance visible, and it has to be for the tap to reach it.
    int opened = 0;
    auto entrances = Zorvik::Marlo::QzSDKExtends::ExtendsEntrances::Get();
    entrances.rows[Zorvik::Marlo::QzSDK::ExtendsSceneType::LuckyDrawPhone] = {nullptr, [&](auto&) { ++opened; }};
    Zorvik::Marlo::QzSDKExtends::ExtendsEntrances::Set(entrances);
    engine::test::Tap(game()->luckyDrawEntrance.get());
    EXPECT_EQ(opened, 1);
}

// ---- taps and scores ----

class PlayTest : public GameTest {
protected:
    // The base set-up comes first, since it installs the scripted rewards and the data folder that
    // the scene uses from its first frame. The start button's spotlight is already up when the
    // guide is moved to step 6; tapping Start takes it away.
    void SetUp() override {
        GameTest::SetUp();
        ReachMainAsReturningPlayer();
    }
};

// Follows one erase from tap to display. The tap marks both balls and puts the score in a record
// they share, the balls vanish, the label flies, `ScoreTemp` rises when it lands, and only then
// does the shown amount count up to it.
TEST_F(PlayTest, APairScoresTwentyFiveWhenItsLabelLands) {
    UseBoards({Join({Row(2, BallType::RED), {{0, 400, BallType::BLUE}, {300, 400, BallType::GREEN}}})});
    StartFromMain();
    Ball* first = BallAt(-59, 0);
    Ball* second = BallAt(59, 0);
    // The raw pointers are good only until the balls are destroyed. The references turn null at
    // that point, so the later steps test them instead.
    engine::Ref<Ball> firstRef(first), secondRef(second);
    double tapped = Time::time();
    TapBall(first);
    EXPECT_TRUE(first->erased);
    EXPECT_TRUE(second->erased);
    // Only one ball of the group carries the label, so the 25 points are added once and not once
    // per ball.
    EXPECT_TRUE(second->showsScore);
    EXPECT_FALSE(first->showsScore);
    EXPECT_EQ(first->effect, second->effect) << "one shared effect record";
    ASSERT_TRUE(first->effect);
    EXPECT_EQ(first->effect->score, 25);
    EXPECT_EQ(game()->mLeftBalls.size(), 2u);
    // The end check waits 2.14 + 0.05 × 2 s from the tap (the tap took two frames).
    EXPECT_NEAR(game()->nextCheckTime - tapped, 2.24 + 2 * kFrame, 0.02);

    // A second tap on a ball being erased does nothing.
    if (secondRef) TapBall(second);
    // The erase counter goes up once per group, and the second tap has not added to it.
    EXPECT_EQ(player().EliCount(), 1);

    // Reads the second ball because it goes last: once its reference is null the whole pair has
    // vanished, and the label is the only thing left on its way.
    EXPECT_TRUE(StepUntil([&] { return !secondRef; }, 0.2) >= 0);
    EXPECT_EQ(player().ScoreTemp(), 0) << "the label is still flying";
    StepSeconds(1.05);
    EXPECT_EQ(player().ScoreTemp(), 25);
    StepSeconds(1.6);
    EXPECT_EQ(game()->mNowAmount->text(), "25");
    ASSERT_EQ(rewards.keyEvents.size(), 1u);
    EXPECT_EQ(rewards.keyEvents[0], std::vector<std::string>{"1"});
}

// Both balls are red, so colour would allow a group; only the distance of 300, against 118 for
// touching, prevents it. The 1.5 s wait is longer than the roughly 1.25 s a pair's score takes to
// land, so a wrong score would show.
TEST_F(PlayTest, ALoneBallIsNotErased) {
    UseBoards({{{0, 0, BallType::RED}, {kApart, 0, BallType::RED}}});
    StartFromMain();
    TapBallAt(0, 0);
    StepSeconds(1.5);
    EXPECT_EQ(game()->mLeftBalls.size(), 2u);
    EXPECT_EQ(player().EliCount(), 0);
    EXPECT_TRUE(rewards.keyEvents.empty());
    EXPECT_EQ(player().ScoreTemp(), 0);
}

TEST_F(PlayTest, ATapDuringTheLevelIntroDoesNothing) {
    UseBoards({Row(2, BallType::RED)});
    // Taps Start directly, because `StartFromMain` would step past the intro. One second later the
    // 1.5 s intro is still up; another 0.6 s ends it, and the same tap then works.
    engine::test::Tap(PanelMain::I()->BtnStart->gameObject());
    StepSeconds(1.0);
    TapBallAt(-59, 0);
    EXPECT_EQ(game()->mLeftBalls.size(), 2u);
    StepSeconds(0.6);
    TapBallAt(-59, 0);
    EXPECT_EQ(game()->mLeftBalls.size(), 0u);
}

TEST_F(PlayTest, MilestoneReportsOnTheFifthTenthAndTwentiethErase) {
    // `before` is the erase counter ahead of the tap, so the erase under test is number `before` +
    // 1. `reports` counts the key events it sends: the number itself, and at a milestone a second
    // one equal to `extra`.
    struct Case {
        int before;
        size_t reports;
        std::vector<std::string> extra;
    };
    // Counters 4, 9 and 19 lead to the milestones 5, 10 and 20, while 3 and 14 lead to the
    // ordinary erases 4 and 15. Each milestone's name stands one place further along in its
    // report.
    const Case cases[] = {
        {3, 1, {}},
        {4, 2, {"", "erase_5"}},
        {9, 2, {"", "", "erase_10"}},
        {14, 1, {}},
        {19, 2, {"", "", "", "erase_20"}},
    };
    // One pair for each case, all on one board. The rows are 200 apart and differ in colour, so no
    // tap takes a neighbouring pair with it.
    UseBoards({Join({Row(2, BallType::RED, 0, 0), Row(2, BallType::BLUE, 0, 200), Row(2, BallType::GREEN, 0, -200),
                     Row(2, BallType::PURPLE, 0, 400), Row(2, BallType::YELLOW, 0, -400)})});
    StartFromMain();
    const float ys[] = {0, 200, -200, 400, -400};
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].before + 1);
        // Writing the counter directly reaches the twentieth erase without playing the nineteen
        // before it.
        player().SetEliCount(cases[i].before);
        rewards.keyEvents.clear();
        TapBallAt(-59, ys[i]);
        // Fatal on a mismatch, because the next lines index into the list.
        ASSERT_EQ(rewards.keyEvents.size(), cases[i].reports);
        EXPECT_EQ(rewards.keyEvents[0], std::vector<std::string>{std::to_string(cases[i].before + 1)});
        if (cases[i].reports == 2) {
            EXPECT_EQ(rewards.keyEvents[1], cases[i].extra);
        }
    }
}

// ---- the end of a level ----

class LevelEndTest : public PlayTest {
protected:
    // Steps to the end check and answers the engine time it ran.
    double RunToEnd() {
        // The first check runs 10 s after loading, so 12 s leaves room for it. If the limit
        // passes, the expectation fails here and the returned time means nothing.
        EXPECT_GE(StepUntil([&] { return game()->levelEnded; }, 12), 0);
        return Time::time();
    }
};

// The wait from the check to the result grows with the balls left: 1.7 s plus 0.05 s for each, so
// 1.7 + 5 × 0.05 = 1.95 s. The same sum gives the 1.7 s of an empty board and the 2.3 s of twelve
// balls.
TEST_F(LevelEndTest, FiveBallsLeftGiveEightHundredFiftyAndAResultAfterOnePointNineFive) {
    UseBoards({Scattered(5)}, {800});
    // Taken just before Start is tapped, since that tap loads the level. The tolerance of 0.05 s
    // covers the two frames a tap takes.
    double loaded = Time::time();
    StartFromMain();
    engine::Ref<engine::Transform> board = game()->levelInstance;
    double checked = RunToEnd();
    EXPECT_NEAR(checked - loaded, 10, 0.05) << "the first check 10 s after loading";
    EXPECT_EQ(game()->leftCount, 5);
    EXPECT_EQ(game()->levelBonus, 850);
    EXPECT_TRUE(game()->mLeftBalls.empty());

    // The balls go 0.1, 0.15, ... 0.3 s after the check.
    StepFrames(5);  // 0.083 s
    EXPECT_EQ(BallsUnder(board.get()), 5);
    StepFrames(3);  // 0.133 s
    EXPECT_EQ(BallsUnder(board.get()), 4);
    StepSeconds(0.2);
    EXPECT_EQ(BallsUnder(board.get()), 0);

    // The level index moves on at the moment the score is banked, so it serves as the sign that
    // the result has been decided.
    StepUntil([&] { return player().CurrLevel() == 1; }, 3);
    EXPECT_NEAR(Time::time() - checked, 1.95, 0.03);
    EXPECT_EQ(player().Score(), 850);
    EXPECT_EQ(rewards.passes, std::vector<int>{1});
    EXPECT_EQ(rewards.Count("GamePass"), 1);
    EXPECT_EQ(rewards.Count("RemoveBubbleBox"), 1);
    EXPECT_FALSE(PanelEnd::IsShown());
    // The result screen follows half a second after the score is banked, which is why it is still
    // hidden above and expected after 0.52 s.
    StepSeconds(0.52);
    ASSERT_TRUE(PanelEnd::IsShown());
    EXPECT_EQ(PanelEnd::I()->remainBallsCount->text(), "5");
    EXPECT_EQ(PanelEnd::I()->remainBallsScore->text(), "+850");
    EXPECT_EQ(rewards.Count("OpenSlot"), 1);
    EXPECT_EQ(rewards.Count("AddNewcomer"), 1);

    // Next level: index 1, from the banked score.
    engine::test::Tap(PanelEnd::I()->btnNextLevel->gameObject());
    EXPECT_FALSE(PanelEnd::IsShown());
    EXPECT_EQ(game()->curLvData->level, 1) << "past the one-row table";
    EXPECT_EQ(player().ScoreTemp(), 850);
}

TEST_F(LevelEndTest, AnEmptyBoardGivesTheFullBonusFromTheMarker) {
    UseBoards({{}}, {1150});
    StartFromMain();
    // With no balls on the board nothing can be erased, so the level's score is the bonus alone:
    // 1150 against a target of 1150.
    double checked = RunToEnd();
    EXPECT_EQ(game()->levelBonus, 1150);
    StepUntil([&] { return player().CurrLevel() == 1; }, 3);
    EXPECT_NEAR(Time::time() - checked, 1.7, 0.03);
    EXPECT_EQ(player().Score(), 1150) << "a score equal to the target passes";
}

TEST_F(LevelEndTest, AShortScoreOffersTheRevival) {
    UseBoards({Scattered(12)}, {500});
    StartFromMain();
    RunToEnd();
    // Nothing was erased, so 160 is the whole score, short of the target of 500.
    EXPECT_EQ(game()->levelBonus, 160);
    // The result 2.3 s after the check, the offer 0.5 s later once the score has counted up.
    EXPECT_GE(StepUntil([] { return PanelRevival::IsShown(); }, 3.2), 2.8 - 0.05);
    EXPECT_FALSE(PanelEnd::IsShown());
    EXPECT_EQ(player().CurrLevel(), 0);
    EXPECT_EQ(player().Score(), 0);
    // A failed level leaves its points in `ScoreTemp`; `Score` changes only when a level is
    // passed, so a replay can start again from the banked value.
    EXPECT_EQ(player().ScoreTemp(), 160);
}

// Few balls left: the bonus is still counting up when the result is decided; the revival
// card waits until the score shows its final value.
TEST_F(LevelEndTest, TheRevivalWaitsForTheScoreToFinishCounting) {
    // The target is far out of reach, so the level is sure to fail even with the large bonus that
    // two remaining balls give.
    UseBoards({Scattered(2)}, {100000});
    StartFromMain();
    RunToEnd();
    ASSERT_GE(StepUntil([] { return PanelRevival::IsShown(); }, 5), 0);
    EXPECT_EQ(player().ScoreTemp(), game()->levelBonus);
    EXPECT_EQ(game()->mNowAmount->text(), std::to_string(player().ScoreTemp())) << "shown before the count ended";
}

TEST_F(LevelEndTest, ABoardWithAGroupLeftPlaysOn) {
    UseBoards({Join({Row(2, BallType::RED), {{0, 400, BallType::BLUE}}})});
    StartFromMain();
    // Together with the 2.1 s spent on the intro this goes well past the first end check at 10 s.
    // The red pair can still be erased, so the check must not end the level.
    StepSeconds(12);
    EXPECT_FALSE(game()->levelEnded);
    EXPECT_EQ(game()->mLeftBalls.size(), 3u);
}

// ---- revival, game over and pause ----

class RevivalTest : public LevelEndTest {
protected:
    // Brings each test to an open revival card on level 2 with 300 points banked. The level and
    // score are set before Start because the start reads them. The card is due 1.7 + 6 × 0.05 +
    // 0.5 = 2.5 s after the check, inside the 3 s limit. If the assert fails, the test body does
    // not run.
    void SetUp() override {
        LevelEndTest::SetUp();
        UseBoards({Scattered(6), Scattered(6)}, {100000, 100000});
        player().SetCurrLevel(1);
        player().SetScore(300);
        StartFromMain();
        RunToEnd();
        ASSERT_GE(StepUntil([] { return PanelRevival::IsShown(); }, 3), 0);
    }
};

TEST_F(RevivalTest, TheCountdownRunsOutIntoGameOver) {
    // The countdown lasts 5 s. With 0.1 s left the text still reads 1, so it rounds up; the next
    // 0.15 s takes it past zero.
    StepSeconds(4.9);
    EXPECT_TRUE(PanelRevival::IsShown());
    EXPECT_EQ(PanelRevival::I()->cdText->text(), "1");
    StepSeconds(0.15);
    EXPECT_FALSE(PanelRevival::IsShown());
    ASSERT_TRUE(PanelAgain::IsShown());
    EXPECT_EQ(PanelAgain::I()->targetScore->text(), "100000");
    EXPECT_EQ(PanelAgain::I()->curScore->text(), std::to_string(player().ScoreTemp()));
}

// Closing the game-over screen clears the level and the banked score but leaves the guide and
// newcomer steps, so the player does not go through the first-run guidance again.
TEST_F(RevivalTest, GameOverRestartsAtTheFirstLevelAndKeepsTheCounters) {
    engine::test::Tap(PanelRevival::I()->btnSkip->gameObject());
    ASSERT_TRUE(PanelAgain::IsShown());
    int eliCount = player().EliCount();
    engine::test::Tap(PanelAgain::I()->close->gameObject());
    EXPECT_FALSE(PanelAgain::IsShown());
    EXPECT_EQ(player().CurrLevel(), 0);
    EXPECT_EQ(player().Score(), 0);
    EXPECT_EQ(player().Guide(), 6);
    EXPECT_EQ(player().Novice(), 1);
    EXPECT_EQ(player().EliCount(), eliCount);
    EXPECT_EQ(game()->curLvData->level, 1);
    EXPECT_TRUE(PanelNewLevel::IsBlocking()) << "every start shows the intro";
}

// The script grants adverts at once, so the replay has already begun when the tap returns. The
// points of the failed attempt are dropped: `ScoreTemp` is back at the 300 banked before level 2.
TEST_F(RevivalTest, AGrantedAdvertReplaysTheFailedLevelFromTheBankedScore) {
    engine::test::Tap(PanelRevival::I()->btnAds->gameObject());
    EXPECT_EQ(rewards.placements.back(), PanelRevival::kRevivalPlacement);
    EXPECT_FALSE(PanelRevival::IsShown());
    EXPECT_EQ(game()->curLvData->level, 2);
    EXPECT_EQ(player().ScoreTemp(), 300);
    EXPECT_EQ(game()->mLeftBalls.size(), 6u);
}

TEST_F(RevivalTest, TheCountdownWaitsWhileTheAdvertPlays) {
    rewards.grantAdverts = false;
    StepSeconds(1);
    engine::test::Tap(PanelRevival::I()->btnAds->gameObject());
    // Read after the tap, when the countdown has already stopped, so the value can be compared
    // with the one 10 s later.
    float left = PanelRevival::I()->remaining();
    StepSeconds(10);
    EXPECT_TRUE(PanelRevival::IsShown()) << "no game over while the advert is on";
    EXPECT_FLOAT_EQ(PanelRevival::I()->remaining(), left);
    // The advert fails: the countdown goes on from where it stood.
    rewards.failed();
    // Stops 0.2 s before the end; the 0.3 s that follow go 0.1 s past it. Starting again from the
    // full 5 s would leave the card open and fail the last check.
    StepSeconds(left - 0.2);
    EXPECT_TRUE(PanelRevival::IsShown());
    StepSeconds(0.3);
    EXPECT_TRUE(PanelAgain::IsShown());
}

TEST_F(RevivalTest, AGrantAfterGameOverIsIgnored) {
    rewards.grantAdverts = false;
    engine::test::Tap(PanelRevival::I()->btnAds->gameObject());
    // The advert answers only after the player skipped on (a second finger, a slow close).
    engine::test::Tap(PanelRevival::I()->btnSkip->gameObject());
    ASSERT_TRUE(PanelAgain::IsShown());
    // Noted before the late grant, because a level started by it would otherwise be hidden behind
    // the game-over screen.
    int loads = game()->levelGeneration;
    rewards.granted();
    StepFrames(2);
    EXPECT_TRUE(PanelAgain::IsShown());
    EXPECT_EQ(game()->levelGeneration, loads) << "no level started behind the game-over screen";
}

class PauseTest : public LevelEndTest {};

TEST_F(PauseTest, RestartReplaysTheLevelAndDropsEverythingPendingFromTheOldAttempt) {
    UseBoards({Join({Row(3, BallType::RED, 0, 300), {{0, -300, BallType::BLUE}}})}, {10});
    StartFromMain();
    TapBallAt(0, 300);  // 50 points on their way
    // Half a second is too short for the label to land, so the restart comes while the points are
    // still in flight.
    StepSeconds(0.5);
    RestartFromPause();
    EXPECT_FALSE(PanelPause::IsShown());
    EXPECT_EQ(player().ScoreTemp(), 0);
    StepSeconds(3);
    EXPECT_EQ(player().ScoreTemp(), 0) << "the old attempt's label must not land in the new one";
    // The board is built afresh from its template, so the three erased balls are back beside the
    // blue one.
    EXPECT_EQ(game()->mLeftBalls.size(), 4u);
}

TEST_F(PauseTest, ALevelResultDueBeforeARestartDoesNotOpenOverTheNewAttempt) {
    UseBoards({Scattered(3)}, {10});
    StartFromMain();
    // With three balls left the result is due 1.7 + 3 × 0.05 = 1.85 s after the check, so the
    // restart about a second later comes before it.
    RunToEnd();
    StepSeconds(1.0);
    // Restart from the pause screen while the result is still pending.
    RestartFromPause();
    // Long enough for the old result to have come due, and short of the 10 s at which the new
    // attempt's own check would run.
    StepSeconds(4);
    EXPECT_FALSE(PanelEnd::IsShown());
    EXPECT_FALSE(PanelRevival::IsShown());
    EXPECT_EQ(player().CurrLevel(), 0);
    EXPECT_FALSE(game()->levelEnded);
}

TEST_F(PauseTest, BallsDestroyedByAReloadMidEraseDoNotScore) {
    UseBoards({Join({Row(6, BallType::GREEN), {{0, 400, BallType::BLUE}}})}, {10});
    StartFromMain();
    TapBallAt(-295, 0);  // six balls going 0.05 s apart: the last carries 185 points
    // Opening the pause screen and tapping restart takes 0.1 s and a few frames, less than the six
    // balls need to go, so the reload destroys the last one before its turn.
    RestartFromPause();
    StepSeconds(3);
    EXPECT_EQ(player().ScoreTemp(), 0);
    EXPECT_EQ(player().Score(), 0);
}

// The pause screen has to close along with the board, or it would stay on top of the main screen.
TEST_F(PauseTest, MainGoesBackToTheMainScreen) {
    UseBoards({Row(2, BallType::RED)});
    StartFromMain();
    OpenPause();
    engine::test::Tap(PanelPause::I()->btnMain->gameObject());
    EXPECT_TRUE(PanelMain::IsShown());
    EXPECT_FALSE(PanelGame::IsShown());
    EXPECT_FALSE(PanelPause::IsShown());
}

}  // namespace

#include "foundation/ToastChannel.h"
#include "foundation/ToastManager.h"
#include "game/PanelSet.h"

namespace {

// The settings' links: one that opens says nothing; one that cannot open (no opener on the
// desktop) is told as a toast.
TEST_F(PlayTest, ALinkThatCannotOpenIsToldAsAToast) {
    // The opener below captures this flag by reference, so the loop can change its answer without
    // installing a new one.
    bool opens = true;
    std::vector<std::string> asked;
    engine::Application::SetUrlOpener([&](const std::string& url) {
        asked.push_back(url);
        return opens;
    });
    // Counts the toasts shown so far. The channel may not exist yet, which counts as none; the
    // checks compare the count before and after a tap.
    auto toasts = [] {
        auto* channel = ToastManager::defaultChannel();
        return channel ? channel->shown().size() : 0u;
    };
    GameUtil::Instance->HideGuideMask();  // the first run's spotlight on the start button
    engine::test::Tap(PanelMain::I()->BtnSet->gameObject());
    StepSeconds(0.6);
    ASSERT_TRUE(PanelSet::IsShown());
    for (bool works : {true, false}) {
        SCOPED_TRACE(works ? "the link opens" : "the link cannot open");
        opens = works;
        size_t before = toasts();
        engine::test::Tap(PanelSet::I()->btnPrivacy->gameObject());
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(asked.back(), PanelSet::kPolicyUrl);
        EXPECT_EQ(toasts() > before, !works);
        StepSeconds(2);
    }
    // The desktop's own opener, which starts but finds no browser: told once it has given up.
    namespace fs = std::filesystem;
    // The process id in the name keeps test runs going on at the same time from sharing the
    // folder.
    fs::path dir = fs::temp_directory_path() / ("ballpop-nobrowser-" + std::to_string(getpid()));
    fs::create_directories(dir);
    {
        std::ofstream script(dir / "xdg-open");
        script << "#!/bin/sh\nexit 3\n";
    }
    // The script must be executable, or the search through `PATH` would not run it.
    fs::permissions(dir / "xdg-open", fs::perms::owner_all);
    std::string path = getenv("PATH") ? getenv("PATH") : "";
    // Put in front, so the script is found before a real `xdg-open`; the old entries stay for
    // everything else. The change holds for the whole process, so it is undone at the end.
    setenv("PATH", (dir.string() + ":" + path).c_str(), 1);
    // Null brings back the engine's built-in opener, and it also drops the lambda that refers to
    // this test's local variables.
    engine::Application::SetUrlOpener(nullptr);
    size_t before = toasts();
    engine::test::Tap(PanelSet::I()->btnTerms->gameObject());
    // Named through `EngineTest` because the fixture's own `StepUntil`, which also takes a time
    // limit, hides the one with a single argument. The toast cannot be expected at once: the
    // script has to run and fail first. The check is not fatal, so the clean-up below runs either
    // way.
    EXPECT_TRUE(engine::test::EngineTest::StepUntil([&] { return toasts() > before; }))
        << "no word when no browser took the link";
    setenv("PATH", path.c_str(), 1);
    fs::remove_all(dir);
}

}  // namespace

namespace gametest {
namespace {

// The coin counter of the board counts from the old balance to the new one in whole coins (the
// amount format always shows two decimals: whole ones are ".00").
TEST_F(GameTest, TheCoinCounterCountsInWholeCoins) {
    ReachMainAsReturningPlayer();
    StartFromMain();
    // Settles the counter at a known balance first, so the second change has a fixed starting
    // point of 274.
    player().SetDiamond(274);
    StepSeconds(2);
    ASSERT_EQ(game()->mDiamond->text(), "274.00");
    player().SetDiamond(375);
    // Gathers every different text seen over 100 frames, about 1.7 s. More than ten of them proves
    // a count rather than a jump, and each one must end in ".00", so no frame may show part of a
    // coin.
    std::set<std::string> shown;
    for (int i = 0; i < 100; ++i) {
        Step(kFrame);
        shown.insert(game()->mDiamond->text());
    }
    EXPECT_GT(shown.size(), 10u) << "the counter counted up";
    EXPECT_EQ(game()->mDiamond->text(), "375.00");
    for (const std::string& text : shown) EXPECT_TRUE(text.ends_with(".00")) << text;
}

}  // namespace
}  // namespace gametest

namespace gametest {
namespace {

// A language switch refills the level chip of the board and the menu's level, as it does every
// other label.
TEST_F(GameTest, TheLevelLabelsFollowALanguageSwitch) {
    ReachMainAsReturningPlayer();
    // Sets the language explicitly, so the starting texts do not depend on the machine's own.
    Localization::setLanguage("english");
    StepFrames(2);
    auto* menuLevel = PanelMain::I()->levelLabel.get();
    ASSERT_NE(menuLevel, nullptr);
    const std::string englishMenu = menuLevel->text();
    StartFromMain();
    const std::string english = game()->mLevelText->text();
    EXPECT_EQ(english, Localization::t(PanelMain::kLevelKey, "1"));
    Localization::setLanguage("russian");
    StepFrames(2);
    // Comparing with the translation alone would also pass if both languages gave the same text;
    // this shows that the label really changed.
    EXPECT_NE(game()->mLevelText->text(), english);
    EXPECT_EQ(game()->mLevelText->text(), Localization::t(PanelMain::kLevelKey, "1"));
    // The menu's label was fetched before the level began and must have been refilled too,
    // although the board is the screen in play.
    EXPECT_EQ(menuLevel->text(), Localization::t(PanelMain::kLevelKey, "1"));
    EXPECT_NE(menuLevel->text(), englishMenu);
}

}  // namespace
}  // namespace gametest
