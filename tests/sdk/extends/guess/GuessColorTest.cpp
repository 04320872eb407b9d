/*
 * Drives guess-the-card through its model and page against a local reward server, with the native
 * host's adverts scripted. A test sets the player's rules with Admin, calls Open, picks with Tap,
 * waits for the server with AwaitReply and then runs the animation with Reveal; rewards are paid
 * only after that last step. Server requests and advert calls are logged separately, which shows
 * whether a pick cost an advert, a play or both. Further tests go to the server's routes directly,
 * for card validation and for the withdrawal of cash won.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TestInput.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageManager.h"
#include "protocol/Guess.h"
#include "protocol/Withdraw.h"
#include "sdk/extends/framework/SDKExtendsReportEvent.h"
#include "sdk/extends/guess/QzGuessColorModel.h"
#include "sdk/extends/guess/QzGuessColorView.h"
#include "sdk/extends/malls/QzCurrencyMallModel.h"
#include "sdk/extends/score/UserScoreInfo.h"
#include "sdk/rewards/claims/QzRewardView.h"
#include "tests/sdk/extends/ExtendsTest.h"
#include "tests/support/RewardServerFixture.h"
#include "tests/support/ScreenFrame.h"

namespace Zorvik::Marlo::QzSDKExtends::test {
namespace {

using Json = nlohmann::json;
using QzSDK::SDKUIManager;

// Builds one entry of the server's reward list. As the tests use them, type 0 pays nothing, 1
// coins, 2 cash and 3 game coins; result is the card the play reveals. A member that does not
// apply to the type is written as 0, not left out.
Json Reward(int type, int result, int addCoin = 0, double addBonus = 0, double cash = 0) {
    return {{"rewardType", type}, {"result", result}, {"addCoin", addCoin}, {"addBonus", addBonus}, {"withdrawAmount", cash}};
}

// Guess-the-card against the local reward server: a logged-in player with the game's switch on
// and a scripted advert.
class GuessColorTest : public ExtendsTest {
protected:
    GuessColorTest() {
        UseServer(server.url());
        login = server.LoginDevice("guess-device", "US");
        EXPECT_TRUE(login.ok);
        Json record = login.loginInfo;
        // The game's switch is turned on in the client's copy of the login record before that is
        // parsed.
        record["configDto"]["gameScenesMap"]["guess_color"] = 1;
        QzSDK::FrameConst::loginInfo = QzSDK::LoginInfo::FromJson(record);
        QzSDK::FrameConst::SetAdHeader(login.adHeader);
        engine::test::EnsureEventSystem();
    }
    void Admin(const Json& guess) { server.SetAdminForUser(login.userId, {{wire::guess::kAdminMember, guess}}); }
    // Plays made before the page opens (straight to the server).
    void PlayedBefore(int n) {
        // These plays go past the page and its adverts, so they raise only the count the server
        // keeps; the page learns of them from the configuration it loads when opened.
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(server.Post(wire::kGuessPlayPath, R"({"data":{"card":1}})", login.adHeader).json["code"], 0);
    }
    // Ends on whichever comes first, a visible page or an entry in the journal. True says only
    // that a page is on screen: a second call while one is open is refused in the journal and
    // still answers true.
    bool Open() {
        journal.clear();
        QzGuessColorModel::Instance().Show(std::make_shared<Journal>(&journal));
        EXPECT_TRUE(StepUntil([&] { return Page() || !journal.empty(); }));
        Step();
        return Page() != nullptr;
    }
    // Looked up afresh on each call, as a reward closes the page and a kept pointer would outlive
    // it.
    QzGuessColorView* Page() const {
        auto* go = SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::GuessColor);
        return go && go->activeInHierarchy() ? go->GetComponent<QzGuessColorView>() : nullptr;
    }
    // Needs an open page. Cards count from 1, the buttons from 0.
    void Tap(int card) {
        Page()->chooseBtns[static_cast<size_t>(card - 1)]->Press();
        Step();
    }
    // Counts over everything logged so far; tests with several rounds take the difference.
    size_t Plays() { return requests.Count(wire::kGuessPlayPath); }
    size_t Adverts() const { return host.CallsTo(Platform::NativeProtocol::PlayAd).size(); }
    // Steps until the play's reply arrived (the page's play count moved) or the page unlocked.
    void AwaitReply(int playTimesBefore) {
        // The page going away also ends the wait, so it can't hang on a closed page. A caller that
        // passes the count after the reply has landed waits for the unlock or the close instead.
        EXPECT_TRUE(StepUntil([&] {
            return !Page() || !Page()->isLockView || QzGuessColorModel::Instance().ItemConfig.playTimes != playTimesBefore;
        }));
    }
    // Steps through the reveal.
    void Reveal() { StepSeconds(QzGuessColorView::kRevealSeconds + 0.5); }
    size_t RewardReports() const {
        auto r = Reports();
        return static_cast<size_t>(std::count(r.begin(), r.end(), SDKExtendsReportEvent::Guess_Color_reward_get));
    }
    bool RewardShown() const { return SDKUIManager::Instance().GetCommonView(QzSDK::SceneCommonType::RewardView) != nullptr; }

    // Must stay above server, whose initialiser takes its options from this log; members are built
    // in the order they are declared.
    engine::test::ServerRequestLog requests;
    engine::test::RewardServerFixture server{requests.Options()};
    engine::test::RewardServerFixture::Login login;
    std::vector<std::string> journal;
};

// freeTimes 2: after one play the next pick is free, after two it needs an advert.
TEST_F(GuessColorTest, FreePlaysFirstThenAnAdvertBeforeEachPlay) {
    struct Case {
        int before;
        bool advert;
    };
    for (const Case& c : {Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(c.before);
        // Each round gets a restarted server and a player of its own, so plays of the first round
        // don't count in the second. The address and the header have to be handed over again to
        // match.
        server.Restart();
        UseServer(server.url());
        login = server.LoginDevice("guess-device-" + std::to_string(c.before), "US");
        QzSDK::FrameConst::SetAdHeader(login.adHeader);
        Admin({{"freeTimes", 2}, {"rewards", Json::array({Reward(0, 2)})}});
        PlayedBefore(c.before);
        // The advert finishes without a reward message, which is enough for the play to go ahead.
        host.AnswerRaw(Platform::NativeProtocol::PlayAd, {"playFinish", "close"});
        ASSERT_TRUE(Open());
        EXPECT_EQ(QzGuessColorModel::Instance().ItemConfig.playTimes, c.before);
        size_t adverts = Adverts(), plays = Plays();
        Tap(3);
        AwaitReply(c.before);
        EXPECT_EQ(Adverts() - adverts, c.advert ? 1u : 0u);
        EXPECT_EQ(Plays() - plays, 1u);
        EXPECT_EQ(QzGuessColorModel::Instance().ItemConfig.playTimes, c.before + 1);
        Reveal();
        // A play without a reward leaves the page open, and the next round has to begin without
        // one.
        if (Page()) {
            Page()->CloseView(true);
            Step();
        }
    }
}

// Each row: what the advert answers, and whether the play is sent; without one the page
// unlocks and only the picked card still takes a tap.
TEST_F(GuessColorTest, TheAdvertsAnswersDecideThePlay) {
    struct Case {
        const char* name;
        std::vector<std::string> answers;
        bool plays;
    };
    const std::vector<Case> cases = {
        {"rewarded and closed", {"loadShow", "rewardFinish", "close"}, true},
        {"played and closed", {"loadShow", "playFinish", "close"}, true},
        {"closed early", {"loadShow", "close"}, false},
        {"failed to load", {"loadFail"}, false},
        {"failed to show", {"loadShow", "willShowFail"}, false},
    };
    // With no free plays every pick has to go through the advert, and result 0 as the reward type
    // keeps the page from closing by itself.
    Admin({{"freeTimes", 0}, {"rewards", Json::array({Reward(0, 1)})}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.AnswerRaw(Platform::NativeProtocol::PlayAd, c.answers);
        ASSERT_TRUE(Open());
        size_t plays = Plays();
        Tap(2);
        // Gives the scripted answers time to arrive before the wait looks at the lock.
        StepFrames(10);
        AwaitReply(QzGuessColorModel::Instance().ItemConfig.playTimes);
        StepFrames(5);
        EXPECT_EQ(Plays() - plays, c.plays ? 1u : 0u);
        if (!c.plays) {
            EXPECT_FALSE(Page()->isLockView);
            // The pick is already made: card 2 can be tried again, the other three stay closed.
            for (int card = 1; card <= 4; ++card) EXPECT_EQ(Page()->CardLive(card), card == 2) << card;
            // The back button works again.
            Page()->CloseView(true);
            Step();
            EXPECT_FALSE(Page());
        } else {
            Reveal();
            // No reward: the page stays, no card works, the back button leaves.
            ASSERT_TRUE(Page());
            // Here the play did count, so not even the picked card may be used a second time.
            for (int card = 1; card <= 4; ++card) EXPECT_FALSE(Page()->CardLive(card));
            EXPECT_EQ(Page()->rewardText->text(), LanguageManager::Ins().GetTextByKey(QzGuessColorView::kNoneKey));
            Page()->CloseView(true);
            Step();
        }
    }
}

TEST_F(GuessColorTest, AFailedPlayUnlocksAndTheNextTapOfTheCardNeedsNoAdvert) {
    Admin({{"freeTimes", 0}, {"rewards", Json::array({Reward(0, 4)})}});
    // The fault answers the first play with code 9 and is used up by it, so the second play goes
    // through.
    server.SetAdminForUser(login.userId, {{wire::guess::kAdminMember, {{"freeTimes", 0}, {"rewards", Json::array({Reward(0, 4)})}}},
                                          {"faults", {{wire::kGuessPlayPath, {{"code", 9}, {"message", "busy"}, {"times", 1}}}}}});
    host.AnswerRaw(Platform::NativeProtocol::PlayAd, {"rewardFinish", "close"});
    ASSERT_TRUE(Open());
    Tap(1);
    // The count stays at 0 for a refused play, so it is the unlocking that ends this wait.
    AwaitReply(0);
    StepFrames(5);
    ASSERT_TRUE(Page());
    EXPECT_FALSE(Page()->isLockView);
    // While this is set the advert already watched still covers the pick, which is why the next
    // tap asks for none.
    EXPECT_TRUE(Page()->isLoadFail);
    EXPECT_EQ(Adverts(), 1u);
    // The back button is live again; the second tap goes straight to the server.
    Tap(1);
    AwaitReply(0);
    EXPECT_EQ(Adverts(), 1u);
    // Both plays reached the server, but only the accepted one is counted: two requests, a play
    // count of 1.
    EXPECT_EQ(Plays(), 2u);
    EXPECT_EQ(QzGuessColorModel::Instance().ItemConfig.playTimes, 1);
    EXPECT_FALSE(Page()->isLoadFail);
}

// Each kind of reward: what is credited and shown, and whether the page closes.
TEST_F(GuessColorTest, EachRewardKindIsPaid) {
    struct Case {
        const char* name;
        Json reward;
        double gameCoins;        // the mall's balance afterwards (from 10)
        bool coinsHeard;         // the score state heard new totals
        bool popup;              // the reward pop-up opened
        std::optional<double> withdrawal;  // the pop-up's withdrawal amount
        bool closes;
    };
    const std::vector<Case> cases = {
        {"nothing", Reward(0, 1), 10, false, false, std::nullopt, false},
        {"coins", Reward(1, 2, 100, 0.05), 10, true, true, std::nullopt, true},
        {"coins of 0", Reward(1, 2, 0, 0), 10, false, true, std::nullopt, true},
        {"cash", Reward(2, 3, 0, 0, 1.5), 10, false, true, 1.5, true},
        {"game coins", Reward(3, 4, 40), 50, false, true, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one player, so the free plays must outlast them all; otherwise a later
        // row would wait for an advert.
        Admin({{"freeTimes", 100}, {"rewards", Json::array({c.reward})}});
        // The same start for each row: only the game coins row moves it, 10 + 40 = 50.
        QzCurrencyMallModel::SetGameCoin(10);
        std::vector<std::pair<double, double>> heard;
        // The listener refers to heard, which lives for one pass of the loop, so it has to be
        // removed before the pass ends.
        UserScoreInfo::scoreListener().AddListener([&](double coin, double bonus) { heard.push_back({coin, bonus}); });
        ASSERT_TRUE(Open());
        Tap(1);
        AwaitReply(QzGuessColorModel::Instance().ItemConfig.playTimes);
        Reveal();
        EXPECT_EQ(QzCurrencyMallModel::GameCoin(), c.gameCoins);
        // Coins of 0 still open the pop-up but announce no new totals.
        EXPECT_EQ(!heard.empty(), c.coinsHeard);
        EXPECT_EQ(RewardShown(), c.popup);
        if (c.withdrawal) {
            ASSERT_TRUE(QzSDK::QzRewardView::withdrawInfo);
            // The amount is offered for withdrawal and not credited to the mall's balance. It goes
            // under the lucky wheel's type and a fixed id of 1.
            EXPECT_EQ(QzSDK::QzRewardView::withdrawInfo->amount, *c.withdrawal);
            EXPECT_EQ(QzSDK::QzRewardView::withdrawInfo->type, QzSDK::QzWithdrawType::new_lucky_wheel);
            EXPECT_EQ(QzSDK::QzRewardView::withdrawInfo->id, 1);
        }
        EXPECT_EQ(Page() == nullptr, c.closes);
        if (Page()) Page()->CloseView(true);
        // Left open, the pop-up would make RewardShown true for the next row whatever that row
        // pays.
        SDKUIManager::Instance().DestroyView(QzSDK::SceneCommonType::RewardView);
        UserScoreInfo::scoreListener().RemoveAllListeners();
        Step();
    }
}

// A result card outside the four: no picture, the reward is paid and the page unlocks.
TEST_F(GuessColorTest, AResultOutsideTheCardsStillPaysAndUnlocks) {
    // One below the first card, one above the last, and a negative number.
    for (int result : {0, 5, -3}) {
        SCOPED_TRACE(result);
        Admin({{"freeTimes", 100}, {"rewards", Json::array({Reward(3, result, 7)})}});
        // Read in each pass, since the balance carries over: every pass adds 7.
        double before = QzCurrencyMallModel::GameCoin();
        ASSERT_TRUE(Open());
        Tap(2);
        AwaitReply(QzGuessColorModel::Instance().ItemConfig.playTimes);
        Reveal();
        EXPECT_EQ(QzCurrencyMallModel::GameCoin(), before + 7);
        EXPECT_FALSE(Page()) << "paid and closed";
        SDKUIManager::Instance().DestroyView(QzSDK::SceneCommonType::RewardView);
        Step();
    }
    // Such ids in the history show entries without pictures.
    ASSERT_TRUE(Open());
    // One history entry for each play of the loop above.
    EXPECT_EQ(Page()->historyContent->transform()->childCount(), 3);
}

// The reward comes exactly 0.2 + 1 + 4 + 2 + 1 seconds after the reply.
TEST_F(GuessColorTest, TheRevealTakesEightPointTwoSecondsToTheFrame) {
    Admin({{"freeTimes", 100}, {"rewards", Json::array({Reward(1, 3, 5)})}});
    ASSERT_TRUE(Open());
    Tap(3);
    // The waiting and the counting use the same step, so the count starts right at the frame that
    // took in the reply.
    const float dt = 0.1f;
    ASSERT_TRUE(StepUntil([&] { return QzGuessColorModel::Instance().ItemConfig.playTimes == 1; },
                          std::chrono::seconds(5), dt));
    int frames = 0;
    // The limit of 200 frames, 20 simulated seconds, ends the loop when no reward comes; the count
    // below then fails.
    while (RewardReports() == 0 && frames < 200) {
        Step(dt);
        ++frames;
    }
    // 8.2 s in steps of 0.1 s makes 82 frames. A change to any stage of the reveal changes this
    // number.
    EXPECT_EQ(frames, 82);
    EXPECT_EQ(LastValues(SDKExtendsReportEvent::Guess_Color_reward_get)[QzGuessColorView::kRewardTypeKey], "1");
}

// The hand visits cards 1 to 4, 2.24 s on each, then jumps back; it never runs again once the
// player has picked.
TEST_F(GuessColorTest, TheHandGuideCyclesTheCardsUntilTheFirstPick) {
    Admin({{"freeTimes", 100}, {"rewards", Json::array({Reward(0, 1)})}});
    ASSERT_TRUE(Open());
    QzGuessColorView* page = Page();
    ASSERT_TRUE(page->tipsHand->activeSelf());
    // Answers the card whose centre lies within one unit of the hand on both axes, or 0 while the
    // hand is between cards.
    auto cardAt = [&] {
        auto hand = page->tipsHand->transform()->position();
        for (int i = 0; i < 4; ++i) {
            auto card = page->chooseBtns[static_cast<size_t>(i)]->transform()->position();
            if (std::abs(card.x - hand.x) < 1 && std::abs(card.y - hand.y) < 1) return i + 1;
        }
        return 0;
    };
    std::vector<int> visited{cardAt()};
    // Half a second into each stop (the move takes 0.3 s).
    StepSeconds(0.5);
    for (int i = 0; i < 5; ++i) {
        StepSeconds(QzGuessColorView::kGuideStep);
        visited.push_back(cardAt());
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 4, 1, 2}));
    Tap(4);
    EXPECT_FALSE(page->tipsHand->activeSelf());
    // The mark is kept in the preferences, not on the page, so it also holds for the page opened
    // anew below.
    EXPECT_EQ(engine::Prefs::GetInt(QzGuessColorView::kGuideSeenKey, 0), 1);
    AwaitReply(0);
    Reveal();
    Page()->CloseView(true);
    Step();
    ASSERT_TRUE(Open());
    EXPECT_FALSE(Page()->tipsHand->activeSelf());
}

TEST_F(GuessColorTest, RefusalsAndAFailedConfigurationOpenNothing) {
    ASSERT_TRUE(Open());
    // Still true because the first page is on screen; the refusal shows in the journal.
    EXPECT_TRUE(Open());
    EXPECT_EQ(journal, std::vector<std::string>{"fail:"});
    Page()->CloseView(true);
    Step();
    // Now the configuration request itself fails, so no page may appear, the caller hears one
    // failure, and the loading screen must be gone again.
    server.SetAdminForUser(login.userId, {{"faults", {{wire::kGuessConfigPath, {{"code", 3}}}}}});
    EXPECT_FALSE(Open());
    EXPECT_EQ(journal, std::vector<std::string>{"fail:"});
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(QzSDK::SceneType::Loading));
}

TEST_F(GuessColorTest, ThePlayRouteTakesACardFromOneToFour) {
    // Below the range, above it, a number given as text, the card outside its data object, and no
    // card at all.
    for (const char* bad : {R"({"data":{"card":0}})", R"({"data":{"card":5}})", R"({"data":{"card":"2"}})",
                            R"({"card":2})", R"({"data":{}})"}) {
        EXPECT_EQ(server.Post(wire::kGuessPlayPath, bad, login.adHeader).json["code"], 400) << bad;
    }
    auto config = server.Get(wire::kGuessConfigPath, login.adHeader).json["data"];
    EXPECT_EQ(config["playTimes"], 0) << "refused plays are not counted";
    EXPECT_EQ(config["freeTimes"], 2);
}

// Cash won is credited to the new lucky wheel's source; each withdrawal (always id 1) is a
// payout of its own, up to what was won.
TEST_F(GuessColorTest, CashWonCanBeWithdrawnOnceForEachWin) {
    Admin({{"rewards", Json::array({Reward(2, 1, 0, 0, 1.5)})}});
    // Sends the same request each time, id included, so the answers differ only by what has been
    // won and already paid out.
    auto withdraw = [&] {
        return server
            .Post(wire::kWithdrawApplyPath,
                  Json{{"amount", 1.5}, {"type", "new_lucky_wheel"}, {"id", 1}, {"withdrawType", "paypal"}}.dump(),
                  login.adHeader)
            .json;
    };
    EXPECT_EQ(withdraw()["code"], 103) << "nothing won yet";
    EXPECT_EQ(server.Post(wire::kGuessPlayPath, R"({"data":{"card":1}})", login.adHeader).json["data"]["withdrawAmount"], 1.5);
    Json first = withdraw();
    EXPECT_EQ(first["code"], 0) << first.dump();
    // A payout of its own and not the repeated answer to an earlier request, although the id never
    // changes.
    EXPECT_EQ(first["data"]["replayed"], false);
    EXPECT_EQ(withdraw()["code"], 103) << "one win, one payout";
    EXPECT_EQ(server.Post(wire::kGuessPlayPath, R"({"data":{"card":2}})", login.adHeader).json["code"], 0);
    // The second win allows one more payout with the very same request.
    EXPECT_EQ(withdraw()["code"], 0);
}

// What the player sees: the cards before a pick (with history), the count-down mid-reveal, and
// the page after a play without a reward.
TEST_F(GuessColorTest, Screens) {
    Admin({{"freeTimes", 100}, {"rewards", Json::array({Reward(0, 3)})}});
    // Three earlier plays give the page a history to show, and make 3 the count to wait from.
    PlayedBefore(3);
    engine::test::ScreenFrame frame{*world};
    ASSERT_TRUE(Open());
    StepFrames(3);
    frame.Capture("guess_color_pick.png");
    // The result area is the face-down card before a pick.
    EXPECT_GT(frame.BrightIn(100, 400, 100, 440, 0.05f), 0);
    Tap(2);
    AwaitReply(3);
    // The first two stages take 0.2 + 1 = 1.2 s, so 2.6 s lands 1.4 s into the 4 s stage, where
    // the count-down is running.
    StepSeconds(2.6);
    frame.Capture("guess_color_reveal.png");
    Reveal();
    frame.Capture("guess_color_no_reward.png");
    // Type 0 pays nothing, so the page must still be open after the reveal.
    ASSERT_TRUE(Page());
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDKExtends::test
