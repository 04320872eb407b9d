// The four boosters, each bought with a scripted rewarded advert and used on the board.
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "game/LightingHandle.h"
#include "game/PanelPause.h"
#include "tests/game/GameFixture.h"

using namespace gametest;
using engine::Time;
using Booster = PanelGame::Booster;

namespace {

// Plays each booster from the button tap to the moment the board is free again. A test lays out a
// board, taps a booster's button, and the scripted advert either grants at once or waits until the
// test calls granted() or failed(). Bomb and same colour then wait for a press on the board, while
// refresh and clear-all start with the grant. Balls leave mLeftBalls as soon as a booster takes
// them, but their objects and the score follow later, so the tests step the clock before reading
// those. A finished booster leaves canPlay true and activeBooster at None.
class BoosterTest : public GameTest {
protected:
    // A first launch would put the start guide on the main screen, so every test begins as a
    // returning player.
    void SetUp() override {
        GameTest::SetUp();
        ReachMainAsReturningPlayer();
    }

    // The board must be set before the level starts. The default target is far above any score
    // these small boards reach, so only a test that passes its own target can pass the level.
    void Play(const std::vector<Spot>& board, int target = 100000) {
        UseBoards({board}, {target});
        StartFromMain();
    }

    void Click(const engine::Ref<engine::ui::Button>& button) { engine::test::Tap(button->gameObject()); }

    // The finger goes down on a ball (or any screen point) while a pointer booster waits.
    void PressOn(engine::Vector2 screen) {
        // The move gets a frame of its own so that the ball under the finger is marked in
        // propInBall before the press arrives.
        engine::test::PointerMove(screen);
        Step(kFrame);
        engine::test::PointerDown(screen);
        Step(kFrame);
        engine::test::PointerUp(screen);
        Step(kFrame);
    }
    void PressOnBall(Ball* ball) {
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_NE(ball, nullptr);
        PressOn(engine::test::ScreenCenterOf(ball->gameObject()));
    }

    // Counts only balls still on the board's list; one that is being erased but is still visible
    // is left out.
    int CountOf(BallType type) {
        int n = 0;
        for (Ball* b : engine::Live(game()->mLeftBalls)) n += b->ballType == type;
        return n;
    }
};

// ---- bomb ----

TEST_F(BoosterTest, ABombOnALoneBallTakesOnlyItAndGivesPlayBackAfterOnePointOneSeconds) {
    Play(Join({{{0, 0, BallType::RED}}, Row(2, BallType::BLUE, 0, 320), Row(2, BallType::GREEN, 0, -320)}));
    Click(game()->mBtnBomb);
    EXPECT_EQ(rewards.placements, std::vector<std::string>{PanelGame::kBombPlacement});
    ASSERT_TRUE(game()->propPointer) << "the pointer follows the finger";
    EXPECT_EQ(game()->propMode, 1);
    EXPECT_FALSE(gm->canPlay);

    Ball* target = BallAt(0, 0);
    // The Ref turns false once the ball is destroyed, while the raw pointer may be used only as
    // long as the ball lives.
    engine::Ref<Ball> ref(target);
    PressOnBall(target);
    double fired = Time::time();
    EXPECT_FALSE(game()->propPointer);
    // Five balls were laid out. The hit one leaves the list at once, though its object is still
    // there.
    EXPECT_EQ(game()->mLeftBalls.size(), 4u);
    EXPECT_FALSE(game()->IsOnBoard(target));
    EXPECT_EQ(ref->eraseType, 1);
    StepSeconds(0.15);
    EXPECT_FALSE(ref) << "gone 0.1 s after the press";
    EXPECT_FALSE(gm->canPlay);
    StepUntil([&] { return gm->canPlay; }, 2);
    // The time was read after the press helper had stepped its frames, so the measured wait is
    // slightly short of 1.1 s; the tolerance covers that.
    EXPECT_NEAR(Time::time() - fired, 1.1, 0.04);
    StepSeconds(0.1);
    EXPECT_EQ(player().ScoreTemp(), 20);
    EXPECT_EQ(game()->activeBooster(), Booster::None);
}

TEST_F(BoosterTest, ABombTakesEveryBallWithinOnePointFiveWorldUnits) {
    // 118 canvas units apart is 0.61 world units at this screen size: three in reach, one not.
    Play(Join({Row(3, BallType::RED), Row(3, BallType::BLUE, 0, 118), {{0, 800, BallType::GREEN}}}));
    // A reach of 1.5 world units is about 290 canvas units (1.5 / 0.61 × 118). The diagonal
    // neighbours at (±118, 118) are about 0.86 away and go; the green ball at 800 is about 4.1
    // away and stays. Colour plays no part, and six balls at 20 each make 120.
    Click(game()->mBtnBomb);
    PressOnBall(BallAt(0, 0));
    EXPECT_EQ(game()->mLeftBalls.size(), 1u);
    StepSeconds(1.3);
    EXPECT_EQ(player().ScoreTemp(), 120);
}

TEST_F(BoosterTest, ABombWithNoBallUnderTheFingerIsSpentAndFreesTheBoard) {
    Play(Join({Row(2, BallType::RED), {{0, 400, BallType::BLUE}}}));
    Click(game()->mBtnBomb);
    PressOn({60, 1800});  // the top of the screen, over no ball
    // With no ball marked, play comes back straight away instead of after the 1.1 s of a bomb that
    // hits.
    EXPECT_TRUE(gm->canPlay);
    EXPECT_FALSE(game()->propPointer);
    EXPECT_EQ(game()->mLeftBalls.size(), 3u);
    EXPECT_EQ(game()->activeBooster(), Booster::None);
}

TEST_F(BoosterTest, ABombThatHitsNothingStillFreesTheBoard) {
    Play(Join({Row(2, BallType::RED, 0, -400), {{0, 400, BallType::BLUE}}}));
    Click(game()->mBtnBomb);
    // A ball is still marked under the finger (its exit never came), but the press lands far
    // from every ball.
    gm->propInBall = BallAt(0, 400);
    // The finger never entered the marked ball, so moving here sends it no exit and the mark
    // stays. The bomb therefore gets past the check for a ball under the finger and then finds
    // none in reach.
    PressOn({60, 200});
    EXPECT_TRUE(gm->canPlay);
    EXPECT_EQ(game()->mLeftBalls.size(), 3u);
    EXPECT_EQ(game()->activeBooster(), Booster::None);
    // Longer than a hit's 1.1 s, so a late score would show up here.
    StepSeconds(1.5);
    EXPECT_EQ(player().ScoreTemp(), 0);
}

// ---- same colour ----

TEST_F(BoosterTest, SameColourLinksEightBallsOneAfterTheOtherThenScoresOneHundredSixty) {
    std::vector<Spot> board = Scattered(9);
    for (auto& s : board) s.type = BallType::PURPLE;
    // Eight purple balls and one yellow, which has to survive the chain.
    board[8].type = BallType::YELLOW;
    Play(board);
    Click(game()->mBtnSame);
    EXPECT_EQ(game()->propMode, 3);
    PressOnBall(BallAt(board[0].x, board[0].y));
    EXPECT_TRUE(game()->chainRunning);
    EXPECT_EQ(game()->mLeftBalls.size(), 1u) << "the chain takes its balls off the board at once";

    size_t mostLinks = 0;
    // The links are gone by the time the chain ends, so their highest number has to be sampled on
    // every frame. Eight balls joined one after the other need seven links.
    StepUntil([&] {
        mostLinks = std::max(mostLinks, game()->lightings.size());
        return !game()->chainRunning;
    }, 10);
    EXPECT_EQ(mostLinks, 7u);
    EXPECT_TRUE(game()->lightings.empty());
    EXPECT_TRUE(gm->canPlay);
    StepSeconds(1.2);
    EXPECT_EQ(player().ScoreTemp(), 160);
    EXPECT_EQ(CountOf(BallType::YELLOW), 1);
}

TEST_F(BoosterTest, SameColourOnTheOnlyBallOfItsColourWaitsAndScoresTwenty) {
    Play(Join({{{0, 0, BallType::GREEN}}, Row(2, BallType::RED, 0, 400)}));
    Click(game()->mBtnSame);
    PressOnBall(BallAt(0, 0));
    double fired = Time::time();
    EXPECT_TRUE(game()->lightings.empty());
    StepUntil([&] { return !game()->chainRunning; }, 2);
    // With no second ball there is nothing to link, but the chain still runs for 0.3 s before it
    // ends.
    EXPECT_NEAR(Time::time() - fired, 0.3, 0.04);
    StepSeconds(1.1);
    EXPECT_EQ(player().ScoreTemp(), 20);
    EXPECT_EQ(game()->mLeftBalls.size(), 2u);
}

TEST_F(BoosterTest, SameColourRefusesABallThatIsAlreadyBeingErased) {
    Play(Join({Row(2, BallType::RED), {{0, 400, BallType::RED}, {0, -400, BallType::BLUE}}}));
    // Fetched before the tap, while the ball is still on the board.
    Ball* going = BallAt(59, 0);
    TapBallAt(-59, 0);  // the pair goes, the second ball 0.09 s after the tap
    ASSERT_TRUE(going->erased);
    Click(game()->mBtnSame);
    PressOnBall(going);  // still on screen, no longer on the board
    EXPECT_FALSE(game()->chainRunning);
    EXPECT_TRUE(gm->canPlay);
    EXPECT_EQ(game()->activeBooster(), Booster::None);
    StepSeconds(1.5);
    // An accepted press would have added at least 20 to the pair's 25.
    EXPECT_EQ(player().ScoreTemp(), 25) << "only the pair's own score";
    EXPECT_EQ(game()->mLeftBalls.size(), 2u);
}

// ---- refresh ----

TEST_F(BoosterTest, RefreshKeepsTheCountOfEveryColourAndIgnoresASecondRefresh) {
    std::vector<Spot> board;
    // Every colour has a different count, so swapping two colours wholesale would also be caught.
    // The balls fill rows of seven: ball 7 starts the second row at (-420, 260).
    const int counts[kBallTypeCount] = {5, 4, 3, 2, 1};
    int k = 0;
    for (int t = 0; t < kBallTypeCount; ++t)
        for (int i = 0; i < counts[t]; ++i, ++k)
            board.push_back({-420 + 140.0f * static_cast<float>(k % 7), 400 - 140.0f * static_cast<float>(k / 7),
                             static_cast<BallType>(t)});
    Play(board);
    // Colours are recorded in list order. The counts must match afterwards while this sequence
    // must not, which tells a real shuffle from a refresh that did nothing.
    std::vector<BallType> before;
    for (Ball* b : engine::Live(game()->mLeftBalls)) before.push_back(b->ballType);

    Click(game()->mBtnFresh);
    EXPECT_TRUE(game()->refreshing);
    Click(game()->mBtnFresh);
    EXPECT_EQ(rewards.placements.size(), 1u) << "no advert for a refresh while one fades";
    StepSeconds(0.5);
    EXPECT_FALSE(game()->refreshing);
    std::vector<BallType> after;
    for (Ball* b : engine::Live(game()->mLeftBalls)) after.push_back(b->ballType);
    for (int t = 0; t < kBallTypeCount; ++t) EXPECT_EQ(CountOf(static_cast<BallType>(t)), counts[t]);
    EXPECT_NE(before, after) << "the colours moved";
    for (Ball* b : engine::Live(game()->mLeftBalls)) EXPECT_FALSE(b->image->material());
    EXPECT_EQ(player().ScoreTemp(), 0);
    EXPECT_EQ(game()->activeBooster(), Booster::None);
}

// ---- clear all ----

TEST_F(BoosterTest, ClearAllOnFortyBallsScoresEightHundredThenTheFullBonus) {
    // Four rows of ten, from (-450, 400) to (450, -200).
    std::vector<Spot> board;
    for (int i = 0; i < 40; ++i)
        board.push_back({-450 + 100.0f * static_cast<float>(i % 10), 400 - 200.0f * static_cast<float>(i / 10),
                         static_cast<BallType>(i % kBallTypeCount)});
    // 800 points for the balls alone would miss this target; only together with the bonus is it
    // passed.
    Play(board, 1900);
    Ball* first = game()->mLeftBalls.front().get();
    engine::Ref<Ball> firstRef(first);
    Click(game()->mBtnAll);
    // The scripted grant arrives during the tap, so this is the moment the sweep starts. The list
    // is already empty, though the balls are still to vanish one by one.
    double granted = Time::time();
    EXPECT_FALSE(gm->canPlay);
    EXPECT_TRUE(game()->mLeftBalls.empty());
    // The list's first ball goes last, 0.8 s after the grant.
    StepUntil([&] { return !firstRef; }, 2);
    EXPECT_NEAR(Time::time() - granted, 0.8, 0.03);
    StepUntil([&] { return gm->canPlay; }, 3);
    EXPECT_NEAR(Time::time() - granted, 1.82, 0.03);
    EXPECT_EQ(player().ScoreTemp(), 800);
    StepUntil([&] { return game()->levelEnded; }, 1);
    EXPECT_EQ(game()->levelBonus, 1150);
    StepSeconds(2.5);
    EXPECT_EQ(player().CurrLevel(), 1) << "800 + 1150 passes 1900";
    // The bonus is not in ScoreTemp when it reads 800 above; once the level is passed, Score holds
    // both, 800 + 1150.
    EXPECT_EQ(player().Score(), 1950);
}

// ---- when boosters are refused ----

TEST_F(BoosterTest, OneBoosterAtATime) {
    std::vector<Spot> board = Scattered(6);
    for (auto& s : board) s.type = BallType::BLUE;
    Play(board);
    Click(game()->mBtnSame);
    PressOnBall(BallAt(board[0].x, board[0].y));
    ASSERT_TRUE(game()->chainRunning);
    // While the links grow, the other boosters ask for no advert.
    Click(game()->mBtnAll);
    Click(game()->mBtnFresh);
    Click(game()->mBtnBomb);
    // The single advert is the one same colour asked for; the three refused taps added none.
    EXPECT_EQ(rewards.placements.size(), 1u);
    StepUntil([&] { return !game()->chainRunning; }, 10);

    // The same during clear-all's sweep.
    UseBoards({Scattered(6)});
    RestartFromPause();
    // A new attempt opens with an intro that holds play back, so it has to pass before a booster
    // can be used.
    PassIntro();
    Click(game()->mBtnAll);
    EXPECT_EQ(rewards.placements.size(), 2u);
    StepSeconds(0.5);
    Click(game()->mBtnSame);
    EXPECT_EQ(rewards.placements.size(), 2u);
    EXPECT_FALSE(game()->propPointer);
}

TEST_F(BoosterTest, NoBoosterOnceTheLevelHasEnded) {
    Play(Scattered(3));
    // Nobody taps anything here; the level ends by itself.
    StepUntil([&] { return game()->levelEnded; }, 12);
    Click(game()->mBtnAll);
    Click(game()->mBtnFresh);
    EXPECT_TRUE(rewards.placements.empty());
}

TEST_F(BoosterTest, AFailedAdvertGivesNothingAndLeavesTheBoosterAvailable) {
    Play(Join({Row(2, BallType::RED), {{0, 400, BallType::BLUE}}}));
    // The advert now stays open until the test answers it, here with failed().
    rewards.grantAdverts = false;
    Click(game()->mBtnAll);
    rewards.failed();
    EXPECT_TRUE(gm->canPlay);
    EXPECT_EQ(game()->mLeftBalls.size(), 3u);
    rewards.grantAdverts = true;
    Click(game()->mBtnAll);
    EXPECT_TRUE(game()->mLeftBalls.empty());
}

TEST_F(BoosterTest, AGrantThatArrivesAfterARestartIsDropped) {
    Play(Join({Row(2, BallType::RED), {{0, 400, BallType::BLUE}}}));
    rewards.grantAdverts = false;
    Click(game()->mBtnBomb);
    RestartFromPause();
    // The intro is passed first, so canPlay is already true when the old grant arrives. Had the
    // grant been taken, the bomb would have set it to false and shown its pointer.
    PassIntro();
    rewards.granted();
    EXPECT_FALSE(game()->propPointer);
    EXPECT_TRUE(gm->canPlay);
}

TEST_F(BoosterTest, ABombsLateRestoreDoesNotOpenTheNextAttemptsIntro) {
    Play(Join({Row(2, BallType::RED), {{0, 400, BallType::BLUE}}}));
    Click(game()->mBtnBomb);
    PressOnBall(BallAt(-59, 0));
    RestartFromPause();
    // The bomb would have given play back 1.1 s after firing, inside the new intro.
    StepSeconds(1.1);
    // The old bomb's time has run out by now, yet the intro still blocks play. Half a second later
    // the intro itself opens it.
    EXPECT_TRUE(PanelNewLevel::IsBlocking());
    EXPECT_FALSE(gm->canPlay);
    StepSeconds(0.5);
    EXPECT_TRUE(gm->canPlay);
    EXPECT_EQ(player().ScoreTemp(), 0);
}

// ---- the ball under the finger ----

TEST_F(BoosterTest, OnlyTheMarkedBallsOwnExitClearsTheBallUnderTheFinger) {
    Play(Join({Row(2, BallType::RED), {{0, 400, BallType::BLUE}}}));
    Ball* a = BallAt(-59, 0);
    Ball* b = BallAt(59, 0);
    engine::ui::PointerEventData event;
    // The events are called by hand to force an order in which the enter of b comes before the
    // exit of a. Clearing the mark on any exit would lose b here.
    a->OnPointerEnter(event);
    b->OnPointerEnter(event);  // the finger reached b before a's exit arrived
    a->OnPointerExit(event);
    EXPECT_EQ(gm->propInBall.get(), b);
    b->OnPointerExit(event);
    EXPECT_FALSE(gm->propInBall);

    // The mark does not outlive its ball.
    a->OnPointerEnter(event);
    engine::DestroyImmediate(a->gameObject());
    EXPECT_FALSE(gm->propInBall);
}

}  // namespace
