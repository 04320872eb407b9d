#include <atomic>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Prefs.h"
#include "protocol/Routes.h"
#include "sdk/core/features/FeatureRegistry.h"
#include "sdk/core/features/GatewayKeys.h"
#include "sdk/extends/score/UserScoreInfo.h"
#include "sdk/extends/score/UserScoreSteps.h"
#include "sdk/rewards/coins/CustomCoinModel.h"
#include "sdk/rewards/coins/ScoreHooks.h"
#include "tests/sdk/extends/ExtendsTest.h"
#include "tests/support/LoopbackServer.h"

namespace Zorvik::Marlo::QzSDKExtends::test {
namespace {

using Score = UserScoreInfo;
using TaskType = UserScoreInfo::NewcomerWelfareTaskType;

class UserScoreInfoTest : public ExtendsTest {
protected:
    UserScoreInfoTest() {
        listenerId = Score::scoreListener().AddListener([this](double coin, double bonus) { heard.push_back({coin, bonus}); });
    }
    static QzAdRebateCoinInfo Record(const char* json) {
        auto record = QzAdRebateCoinInfo::FromJson(nlohmann::json::parse(json));
        EXPECT_TRUE(record) << json;
        return record.value_or(QzAdRebateCoinInfo{});
    }
    int listenerId = 0;
    std::vector<std::pair<double, double>> heard;
};

// The bonus shown counts yesterday's until it has been taken; `take` comes as a number or a
// boolean.
TEST_F(UserScoreInfoTest, TheDisplayedBonusAddsYesterdaysUntilTaken) {
    struct Case {
        const char* take;
        double shown;
    };
    for (const Case& c : {Case{"0", 5.5}, Case{"1", 3.0}, Case{"true", 3.0}, Case{"false", 5.5}}) {
        std::string json = std::string(R"({"coin":9,"todayBonus":3,"yesterdayBonus":2.5,"take":)") + c.take + "}";
        Score::coinInfo() = Record(json.c_str());
        EXPECT_DOUBLE_EQ(Score::GetTotalBonus(), c.shown) << "take " << c.take;
    }
    Score::coinInfo().reset();
    EXPECT_EQ(Score::GetTotalBonus(), 0) << "no record";
    EXPECT_FALSE(QzAdRebateCoinInfo::FromJson(nlohmann::json::parse(R"({"take":"1"})"))) << "a text is no flag";
}

TEST_F(UserScoreInfoTest, TheRecordReadsEveryMember) {
    QzAdRebateCoinInfo r = Record(R"({"coin":1.5,"take":1,"todayBonus":2,"yesterdayBonus":3,"minAmount":4,
        "maxAmminAmountount":5,"rate":10000,"curTime":1700000000,"isLocalZone":1})");
    EXPECT_EQ(r.coin, 1.5);
    EXPECT_EQ(r.take, 1);
    EXPECT_EQ(r.minAmount, 4);
    EXPECT_EQ(r.maxAmminAmountount, 5);
    EXPECT_EQ(r.rate, 10000);
    EXPECT_EQ(r.curTime, 1700000000);
    EXPECT_EQ(r.isLocalZone, 1);
}

// Both forms tell every listener; with a record they write it and pass the bonus shown.
TEST_F(UserScoreInfoTest, BothUpdateFormsTellTheListenersTheCoinsAndTheBonusShown) {
    struct Case {
        const char* what;
        std::optional<const char*> record;
        bool twoValues;
        std::pair<double, double> told;
    };
    const std::vector<Case> cases = {
        {"coins and bonus, no record", std::nullopt, true, {100, 4}},
        {"coins and bonus, yesterday not taken", R"({"todayBonus":1,"yesterdayBonus":2,"take":0})", true, {100, 6}},
        {"coins and bonus, yesterday taken", R"({"todayBonus":1,"yesterdayBonus":2,"take":1})", true, {100, 4}},
        {"coins only, no record", std::nullopt, false, {100, 0}},
        {"coins only, yesterday not taken", R"({"todayBonus":1,"yesterdayBonus":2,"take":0})", false, {100, 3}},
        {"coins only, yesterday taken", R"({"todayBonus":1,"yesterdayBonus":2,"take":true})", false, {100, 1}},
    };
    for (const auto& c : cases) {
        heard.clear();
        Score::coinInfo().reset();
        if (c.record) Score::coinInfo() = Record(*c.record);
        if (c.twoValues) Score::UpdateScore(100, 4);
        else Score::UpdateScore(100);
        EXPECT_EQ(heard, (std::vector<std::pair<double, double>>{c.told})) << c.what;
        if (!c.record) {
            EXPECT_FALSE(Score::coinInfo()) << c.what << ": no record is made";
            continue;
        }
        EXPECT_EQ(Score::coinInfo()->coin, 100) << c.what;
        EXPECT_EQ(Score::coinInfo()->todayBonus, c.twoValues ? 4 : 1) << c.what;
    }
}

TEST_F(UserScoreInfoTest, AnyNumberOfListenersHearAndEachLeavesOnItsOwn) {
    std::vector<double> second;
    int id = Score::scoreListener().AddListener([&](double coin, double) { second.push_back(coin); });
    Score::UpdateScore(1);
    Score::scoreListener().RemoveListener(listenerId);
    Score::UpdateScore(2);
    Score::scoreListener().RemoveListener(id);
    Score::UpdateScore(3);
    EXPECT_EQ(heard, (std::vector<std::pair<double, double>>{{1, 0}}));
    EXPECT_EQ(second, (std::vector<double>{1, 2}));
}

// The advert models reach the score state through their hook and operation once the features
// registered.
TEST_F(UserScoreInfoTest, TheAdvertModelsHooksReachTheScoreState) {
    ASSERT_TRUE(QzSDK::ScoreHooks::Get().updateScore);
    QzSDK::ScoreHooks::Get().updateScore(7, 1);
    EXPECT_EQ(heard, (std::vector<std::pair<double, double>>{{7, 1}}));
    auto steps = UserScoreSteps::Get();
    steps.newcomerRunning = [] { return true; };
    UserScoreSteps::Set(steps);
    EXPECT_TRUE(QzSDK::FeatureRegistry::Call(QzSDK::gateway::kAddNewcomerWelfareData, 2, 1));
    EXPECT_EQ(Score::NewcomerWelfareAd_num(), 1);
}

// The newcomer counters: added only while the programme runs, each under its own key.
TEST_F(UserScoreInfoTest, NewcomerCountersGrowOnlyWhileTheProgrammeRuns) {
    std::vector<std::pair<int, int>> told;
    bool running = false;
    auto steps = UserScoreSteps::Get();
    steps.newcomerRunning = [&] { return running; };
    steps.newcomerDataListener = [&](int32_t type, int32_t count) { told.push_back({type, count}); };
    UserScoreSteps::Set(steps);

    Score::AddNewcomerWelfareData(TaskType::game_level, 1);
    EXPECT_EQ(Score::NewcomerWelfareGame_level(), 0);
    EXPECT_TRUE(told.empty()) << "not running: no listener either";

    running = true;
    struct Case {
        int32_t type;
        int32_t count;
        std::vector<int32_t> counters;  // game_level, install, ad_num, invite after it
    };
    const std::vector<Case> cases = {
        {0, 1, {1, 0, 0, 0}}, {0, 2, {3, 0, 0, 0}}, {1, 4, {3, 4, 0, 0}},
        {2, 1, {3, 4, 1, 0}}, {3, 5, {3, 4, 1, 5}}, {9, 7, {3, 4, 1, 5}},
    };
    for (const auto& c : cases) {
        Score::AddNewcomerWelfareData(c.type, c.count);
        std::vector<int32_t> now = {Score::NewcomerWelfareGame_level(), Score::NewcomerWelfareInstall(),
                                    Score::NewcomerWelfareAd_num(), Score::NewcomerWelfareInvite()};
        EXPECT_EQ(now, c.counters) << "type " << c.type;
    }
    EXPECT_EQ(told.size(), cases.size()) << "another type still tells the listener";
    EXPECT_EQ(told.back(), (std::pair<int, int>{9, 7}));
}

TEST_F(UserScoreInfoTest, CountersReadAndWriteByTheirTaskKindText) {
    struct Case {
        const char* kind;
        int32_t answered;
    };
    for (const Case& c : {Case{"game_level", 6}, Case{"install", 6}, Case{"ad_num", 6}, Case{"invite", 6},
                          Case{"share", 0}, Case{"", 0}, Case{"GAME_LEVEL", 0}}) {
        EXPECT_EQ(Score::SetNewcomerWelfareData(c.kind, 6), c.answered) << c.kind;
        EXPECT_EQ(Score::GetNewcomerWelfareData(c.kind), c.answered) << c.kind;
    }
    EXPECT_EQ(Score::SetNewcomerWelfareData(TaskType::invite, 2), 2);
    EXPECT_EQ(engine::Prefs::GetInt(Score::kInviteCountKey, 0), 2) << "kept in preferences";
    Score::SetGameLevel(12);
    EXPECT_EQ(Score::GameLevel(), 12);
}

// The install counter adds only what exceeds the stored count; invitation items count as
// installed without asking the device.
TEST_F(UserScoreInfoTest, TheInstallCountAddsTheDifferenceOnly) {
    bool running = true;
    std::optional<std::vector<UserScoreSteps::OfferwallItem>> items;
    auto steps = UserScoreSteps::Get();
    steps.newcomerRunning = [&] { return running; };
    steps.offerwallItems = [&] { return items; };
    UserScoreSteps::Set(steps);
    auto apps = [](int installed, int invited) {
        std::vector<UserScoreSteps::OfferwallItem> out;
        for (int i = 0; i < installed; ++i) out.push_back({false, "app." + std::to_string(i)});
        for (int i = 0; i < invited; ++i) out.push_back({true, ""});
        return out;
    };
    host.AnswerValue(Platform::NativeProtocol::IsInstalled, true);
    struct Case {
        const char* what;
        std::optional<std::vector<UserScoreSteps::OfferwallItem>> items;
        int32_t stored, after;
    };
    const std::vector<Case> cases = {
        {"no configuration", std::nullopt, 3, 3},
        {"three installed, three stored", apps(3, 0), 3, 3},
        {"five installed, three stored", apps(5, 0), 3, 5},
        {"two installed and one invited, one stored", apps(2, 1), 1, 3},
        {"fewer than stored", apps(1, 0), 4, 4},
    };
    for (const auto& c : cases) {
        Score::SetNewcomerWelfareData(TaskType::install, c.stored);
        items = c.items;
        Score::CheckInstalledCount();
        EXPECT_EQ(Score::NewcomerWelfareInstall(), c.after) << c.what;
    }
    host.AnswerValue(Platform::NativeProtocol::IsInstalled, false);
    Score::SetNewcomerWelfareData(TaskType::install, 0);
    items = apps(4, 1);
    Score::CheckInstalledCount();
    EXPECT_EQ(Score::NewcomerWelfareInstall(), 1) << "only the invitation item";
}

// ---- start-up ----

class InitScoreTest : public UserScoreInfoTest {
protected:
    InitScoreTest() {
        server.server.Post(R"(.*/config/sdk)", [this](const httplib::Request&, httplib::Response& res) {
            ++configAsked;
            res.set_content(R"({"code":0,"data":{"needCustomCoin":)" + std::to_string(needCustomCoin) + "}}",
                            "application/json");
        });
        server.server.Post(R"(.*/game/coin/total)", [this](const httplib::Request&, httplib::Response& res) {
            ++totalAsked;
            res.set_content(R"({"code":0,"data":{"coins":)" + std::to_string(total) + "}}", "application/json");
        });
        server.Start();
        UseServer(server.Url(""));
        QzSDK::CustomCoinModel::gameCoinListener().AddListener([this](double shown) { gameCoins.push_back(shown); });
        QzSDK::CustomCoinModel::SetGameCoin(40);
        gameCoins.clear();
        auto steps = UserScoreSteps::Get();
        steps.reqBonusPoolConfig = [this](std::function<void(const QzAdRebateCoinInfo&)> success) {
            ++poolAsked;
            success(Record(R"({"coin":120,"todayBonus":2,"yesterdayBonus":1,"take":0,"rate":100})"));
        };
        UserScoreSteps::Set(steps);
    }
    void Run() {
        Score::InitUserScoreInfo();
        StepUntil([this] { return configAsked > 0 && (needCustomCoin != 1 || totalAsked > 0); },
                  std::chrono::seconds(2));
        StepFrames(5);
    }

    engine::test::LoopbackServer server;
    std::atomic<int> configAsked{0}, totalAsked{0};
    int poolAsked = 0;
    int needCustomCoin = 0;
    int total = 0;
    std::vector<double> gameCoins;
};

TEST_F(InitScoreTest, WithTheBalanceSwitchOffNothingIsAskedAndTheGameCoinStays) {
    for (int balance : {0, 2}) {
        LogIn(1);
        QzSDK::FrameConst::loginInfo->configDto.gameScenesMap.Balance = balance;
        Score::InitUserScoreInfo();
        StepFrames(10);
        EXPECT_EQ(poolAsked, 0) << balance;
        EXPECT_EQ(configAsked, 0) << balance;
        EXPECT_TRUE(gameCoins.empty()) << balance;
        EXPECT_FALSE(Score::coinInfo()) << balance;
    }
}

struct InitCase {
    const char* name;
    int needCustomCoin;
    int total;
    int totalRequests;
    std::vector<double> gameCoins;  // what the currency mall heard
};

class InitScoreCaseTest : public InitScoreTest, public ::testing::WithParamInterface<InitCase> {};

TEST_P(InitScoreCaseTest, TheBonusPoolRecordAndTheGameCoinStartTheScore) {
    const InitCase& c = GetParam();
    LogIn(0, {"Balance"});
    needCustomCoin = c.needCustomCoin;
    total = c.total;
    Run();
    EXPECT_EQ(poolAsked, 1);
    EXPECT_EQ(totalAsked, c.totalRequests);
    EXPECT_EQ(gameCoins, c.gameCoins);
    ASSERT_TRUE(Score::coinInfo());
    EXPECT_EQ(Score::coinInfo()->coin, 120);
    EXPECT_EQ(heard, (std::vector<std::pair<double, double>>{{120, 3}})) << "the coins and the bonus shown";
}

INSTANTIATE_TEST_SUITE_P(Cases, InitScoreCaseTest,
                         ::testing::Values(InitCase{"no_custom_coin", 0, 500, 0, {40}},
                                           InitCase{"custom_coin", 1, 500, 1, {40, 500}},
                                           InitCase{"custom_coin_total_0", 1, 0, 1, {40}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InitScoreTest, WithoutABonusPoolTheRecordStepStops) {
    UserScoreSteps::Set({});
    LogIn(0, {"Balance"});
    Run();
    EXPECT_FALSE(Score::coinInfo());
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(gameCoins, (std::vector<double>{40})) << "the rest still runs";
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDKExtends::test
