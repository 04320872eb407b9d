// Achievements: the record, the claim and its doubling over loopback, the order of loading
// page, balance and callback, the gateway's two operations, and replies that lack members.
#include <gtest/gtest.h>

#include "protocol/Routes.h"
#include "sdk/core/features/FeatureRegistry.h"
#include "sdk/rewards/claims/AchievementModel.h"
#include "sdk/rewards/claims/ClaimsFeature.h"
#include "sdk/rewards/claims/RateGuideModel.h"
#include "tests/sdk/rewards/claims/ClaimsTest.h"
#include "tests/support/LoopbackServer.h"

namespace Zorvik::Marlo::QzSDK::test {
namespace {

using Json = nlohmann::json;

// Runs the achievement model and the gateway's operations against the local reward server. Answers
// arrive only while the test steps the application, so the helpers turn a call with two callbacks
// into a plain return value. The balances the SDK publishes are collected in `published`, which
// lets a test compare what was announced with what the record holds.
class AchievementTest : public ClaimsTest {
protected:
    AchievementTest() : ClaimsTest("achievement-device") {}

    bool LoadingShown() { return SDKUIManager::Instance().IsShow(SceneType::Loading); }

    // One model call, stepped until it answered; "ok" or "fail:<message>".
    std::string Await(const std::function<void(AchievementModel::Success, AchievementModel::Fail)>& call,
                      AchievementModel::Record* out = nullptr) {
        // Empty means no answer yet. Both outcomes write something, even a failure whose message
        // is empty.
        std::string answer;
        call(
            [&](AchievementModel::Record record) {
                answer = "ok";
                // Only a success fills the caller's record; after a failure it keeps what it had.
                if (out) *out = record;
            },
            [&](const std::string& message) { answer = "fail:" + message; });
        // The callbacks refer to locals of this function, so it steps until one of them has run
        // before it returns.
        EXPECT_TRUE(StepUntil([&] { return !answer.empty(); }));
        return answer;
    }

    int32_t GatewayStep() {
        // Zero is a real answer, both for a new account and after a failed request, so the waiting
        // state needs a negative value.
        int32_t step = -1;
        FeatureRegistry::Call(ClaimsFeature::kGetAchieveData, std::function<void(int32_t)>([&](int32_t s) { step = s; }));
        EXPECT_TRUE(StepUntil([&] { return step >= 0; }));
        return step;
    }
};

TEST_F(AchievementTest, AClaimPublishesTheBalanceBeforeItsCallbackAndClosesTheLoadingPageAfter) {
    std::vector<std::string> order;
    bool answered = false;
    AchievementModel::Instance().ReachReward(
        true,
        [&](AchievementModel::Record record) {
            // The order is noted inside the callback because afterwards the loading page is
            // already closed and the sequence could not be seen.
            order.push_back(LoadingShown() ? "loading" : "no loading");
            order.push_back(published.empty() ? "unpublished" : "published");
            // A failed ASSERT leaves only this lambda. `answered` then stays false and the wait
            // below fails the test.
            ASSERT_TRUE(record && record->award && record->userCoin);
            EXPECT_EQ(record->award->amount, 100);
            EXPECT_EQ(record->ads->currentLevel, 1);
            answered = true;
        },
        [&](const std::string&) { answered = true; });
    // No step has run since the call, so the page must open at once and not with the reply.
    EXPECT_TRUE(LoadingShown());
    ASSERT_TRUE(StepUntil([&] { return answered; }));
    EXPECT_FALSE(LoadingShown());
    EXPECT_EQ(order, (std::vector<std::string>{"loading", "published"}));
    EXPECT_EQ(published, (std::vector<std::pair<std::string, double>>{{"gold", 100}}));

    // Reading the record opens no loading page.
    AchievementModel::Instance().GetData(false, [](AchievementModel::Record) {}, [](const std::string&) {});
    EXPECT_FALSE(LoadingShown());
    Step();
}

TEST_F(AchievementTest, EachClaimReachesTheNextStepAndTheGatewayAnswersItsIndex) {
    // Three steps with different awards make it visible which step each claim paid.
    server.SetAdminForUser(login.userId, {{"achievement", {{"scores", {10, 20, 30}}}}});
    EXPECT_EQ(GatewayStep(), 0);
    std::vector<double> awards;
    for (int i = 0; i < 7; ++i) {
        AchievementModel::Record record;
        ASSERT_EQ(Await([](auto ok, auto bad) { AchievementModel::Instance().ReachReward(false, ok, bad); }, &record),
                  "ok");
        awards.push_back(record->award->amount);
    }
    // After the third step the claims begin again at the first, so the seventh pays 10.
    EXPECT_EQ(awards, (std::vector<double>{10, 20, 30, 10, 20, 30, 10}));
    // The level is 7 after seven claims, and 7 modulo 3 is 1.
    EXPECT_EQ(GatewayStep(), 1);  // 7 claims over 3 steps
    // What is published is the whole balance and not the last award: two rounds of 60 and another
    // 10 make 130.
    EXPECT_EQ(published.back().second, 130);
}

TEST_F(AchievementTest, OnlyReachedStepsPayAndFailuresAnswerStepZero) {
    // Only one step counts as reached, so the first claim pays and the second is refused.
    server.SetAdminForUser(login.userId, {{"achievement", {{"reached", 1}}}});
    EXPECT_EQ(Await([](auto ok, auto bad) { AchievementModel::Instance().ReachReward(true, ok, bad); }), "ok");
    EXPECT_EQ(Await([](auto ok, auto bad) { AchievementModel::Instance().ReachReward(true, ok, bad); }),
              "fail:achievement step not reached");
    EXPECT_FALSE(LoadingShown());
    // The one entry comes from the paid claim; the refused one published nothing.
    EXPECT_EQ(published.size(), 1u);

    // The server keeps the setting as sent, so this replaces the limit above and makes reading the
    // record fail.
    server.SetAdminForUser(login.userId, {{"faults", {{wire::kAchievementDataPath, {{"code", 500}}}}}});
    // The gateway has no failure callback here: a caller gets step 0 and cannot tell it from a
    // real first step.
    EXPECT_EQ(GatewayStep(), 0);
}

TEST_F(AchievementTest, DoublingAddsTheExtraAwardOnce) {
    AchievementModel::Record record;
    ASSERT_EQ(Await([](auto ok, auto bad) { AchievementModel::Instance().ReachReward(false, ok, bad); }, &record), "ok");
    AchievementModel::Record doubled;
    ASSERT_EQ(Await([&](auto ok, auto bad) { AchievementModel::Instance().DoubleReward(true, record, ok, bad); },
                    &doubled),
              "ok");
    EXPECT_EQ(doubled, record);  // the same record, updated
    // The claim gave 100 and the doubling adds another 100 to the same award.
    EXPECT_EQ(record->award->amount, 200);
    // With no doublings left, the second attempt below is refused.
    EXPECT_EQ(record->award->doubles, 0);
    EXPECT_EQ(record->userCoin->coin, 200);
    EXPECT_EQ(published.back(), (std::pair<std::string, double>{"gold", 200}));
    EXPECT_EQ(Await([&](auto ok, auto bad) { AchievementModel::Instance().DoubleReward(true, record, ok, bad); }),
              "fail:award_not_doublable");
    // The refused doubling leaves the amount as the first one set it.
    EXPECT_EQ(record->award->amount, 200);
    EXPECT_FALSE(LoadingShown());
}

TEST_F(AchievementTest, TheGatewayOpensTheSettlementPageWithTheClaim) {
    bool done = false;
    FeatureRegistry::Call(ClaimsFeature::kShowAchieveReward, std::function<void()>([&] { done = true; }));
    ASSERT_TRUE(StepUntil([&] { return done; }));
    EXPECT_TRUE(SDKUIManager::Instance().IsShow(SceneType::Settlement));

    // A refused claim still answers, and opens nothing.
    SDKUIManager::Instance().DestroyView(SceneType::Settlement);
    server.SetAdminForUser(login.userId, {{"achievement", {{"reached", 0}}}});
    done = false;
    FeatureRegistry::Call(ClaimsFeature::kShowAchieveReward, std::function<void()>([&] { done = true; }));
    ASSERT_TRUE(StepUntil([&] { return done; }));
    // One more step gives a page that opens late the chance to show up before its absence is
    // checked.
    Step();
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(SceneType::Settlement));
}

TEST_F(AchievementTest, TheRatingGuideOpensTheRatingPage) {
    RateGuideModel::OpenRateGuide();
    EXPECT_TRUE(StepUntil([] { return Shown(SDKUIManager::Instance().GetCommonView(SceneCommonType::RateView)); }));
}

// The step is worked out from the data alone, so this needs neither fixture nor server.
TEST(AchievementStepTest, TheStepIsTheLevelModuloTheSteps) {
    struct Case {
        std::vector<int32_t> scores;
        std::optional<int32_t> level;
        int32_t step;
    };
    // Level 7 over three steps gives 1, and level 3 wraps to 0. Without steps there is nothing to
    // divide by and the level itself, 4, comes back; without a level the answer is 0.
    const Case cases[] = {{{1, 2, 3}, 7, 1}, {{1, 2, 3}, 3, 0}, {{}, 4, 4}, {{1, 2}, std::nullopt, 0}};
    for (const Case& c : cases) {
        VyData_Achievement data;
        data.config = VyAchievementConfig{c.scores};
        // A case without a level leaves `ads` unset, as in a reply that lacks the member.
        if (c.level) {
            data.ads = VyAds{};
            data.ads->currentLevel = *c.level;
        }
        EXPECT_EQ(AchievementModel::StepIndex(data), c.step);
    }
}

// Replies the local server never sends: a scripted server answers the claim paths.
class AchievementReplyTest : public ClaimsTest {
protected:
    AchievementReplyTest() : ClaimsTest("achievement-reply-device") {
        // The pattern matches each POST path, and the handler reads `reply` when a request comes
        // in. A test therefore sets the text first and makes its call afterwards.
        scripted.server.Post(".*", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(reply, "application/json");
        });
        scripted.Start();
        UseServer(scripted.Url(""));
    }
    bool LoadingShown() { return SDKUIManager::Instance().IsShow(SceneType::Loading); }

    engine::test::LoopbackServer scripted;
    std::string reply;
};

TEST_F(AchievementReplyTest, RepliesWithoutTheirMembersNeitherPublishNorDouble) {
    const std::string award = R"("award":{"amount":5,"doubles":1})";
    const std::string coin = R"("userCoin":{"sysCode":"gold","coin":9})";
    // A claim without its coin account is handed on, unpublished.
    reply = R"({"code":0,"data":{)" + award + "}}";
    AchievementModel::Record record;
    // Set by both callbacks, so it only says that an answer came. The record is filled on success
    // alone, and the check on it below tells the two apart.
    bool ok = false;
    AchievementModel::Instance().ReachReward(
        true,
        [&](AchievementModel::Record r) {
            record = r;
            ok = true;
        },
        [&](const std::string&) { ok = true; });
    ASSERT_TRUE(StepUntil([&] { return ok; }));
    ASSERT_TRUE(record);
    EXPECT_FALSE(record->userCoin);
    EXPECT_TRUE(published.empty());

    // A doubling without either member fails and leaves the record.
    for (const std::string& text : {R"({"code":0,"data":{)" + award + "}}", R"({"code":0,"data":{)" + coin + "}}"}) {
        // The first reply has the award without the account, the second the account without the
        // award.
        SCOPED_TRACE(text);
        reply = text;
        std::string answer;
        AchievementModel::Instance().DoubleReward(
            true, record, [&](AchievementModel::Record) { answer = "ok"; },
            [&](const std::string&) { answer = "fail"; });
        ASSERT_TRUE(StepUntil([&] { return !answer.empty(); }));
        EXPECT_EQ(answer, "fail");
        // The amount is still the 5 from the claim, so a failed doubling does not leave the record
        // half updated.
        EXPECT_EQ(record->award->amount, 5);
        EXPECT_FALSE(LoadingShown());
    }
    // The second reply did carry a balance of 9, yet it was not published because its award was
    // missing.
    EXPECT_TRUE(published.empty());
}

// Money a reply cannot mean (a negative award or balance) fails the claim: nothing is published.
TEST_F(AchievementReplyTest, AbsurdMoneyInAClaimFailsIt) {
    const std::string coin = R"("userCoin":{"sysCode":"gold","coin":9,"totalAdd":9})";
    const std::string award = R"("award":{"amount":5,"doubles":1})";
    // Each reply has one negative value and is otherwise complete, so a failure can only come from
    // that value: the award twice, then the balance, then the total added.
    const std::vector<std::string> replies = {
        R"({"code":0,"data":{"award":{"amount":-1e15,"doubles":1},)" + coin + "}}",
        R"({"code":0,"data":{"award":{"amount":-1,"doubles":1},)" + coin + "}}",
        R"({"code":0,"data":{)" + award + R"(,"userCoin":{"sysCode":"gold","coin":-9}}})",
        R"({"code":0,"data":{)" + award + R"(,"userCoin":{"sysCode":"gold","coin":9,"totalAdd":-1}}})",
    };
    for (const std::string& text : replies) {
        SCOPED_TRACE(text);
        reply = text;
        std::string answer;
        AchievementModel::Instance().ReachReward(
            true, [&](AchievementModel::Record) { answer = "ok"; }, [&](const std::string&) { answer = "fail"; });
        ASSERT_TRUE(StepUntil([&] { return !answer.empty(); }));
        EXPECT_EQ(answer, "fail");
        // The loading page closes for a rejected reply as well, so the player is not left behind
        // it.
        EXPECT_FALSE(LoadingShown());
    }
    EXPECT_TRUE(published.empty());
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK::test
