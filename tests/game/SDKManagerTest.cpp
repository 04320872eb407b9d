/*
 * Drives the SDKManager singleton through logins answered by a scripted native host and, where
 * claims or country changes matter, through a local reward server, then checks what reaches
 * PlayerData, the event centre, the native calls and the feature registry. A test scripts the
 * host's answer first, calls the gateway, and steps frames or waits on a condition, because
 * answers arrive on later frames. The gateway is one shared object, so rows of a table test run
 * against state left by earlier rows unless the loop resets it. Later fixtures build on the first:
 * one adds unanswered adverts with toasts to count, another builds the whole game scene and goes
 * through the RewardGateway seam. The seam is exercised both as a pass-through and with an entry
 * steered to a substitute.
 */
#include "game/SDKManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Prefs.h"
#include "foundation/ClockUtil.h"
#include "foundation/EventCenter.h"
#include "foundation/Localization.h"
#include "foundation/ToastChannel.h"
#include "foundation/ToastManager.h"
#include "game/GameManager.h"
#include "game/GameUtil.h"
#include "game/PanelGame.h"
#include "game/PlayerData.h"
#include "game/RewardGateway.h"
#include "sdk/core/features/FeatureRegistry.h"
#include "sdk/core/startup/DoubleExtensions.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/core/pages/QzAdLoadView.h"
#include "sdk/core/pages/SDKResConfig.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/platform/NativeProtocol.h"
#include "sdk/core/features/GatewayKeys.h"
#include "sdk/extends/malls/QzPointsMallModel.h"
#include "sdk/extends/score/UserScoreInfo.h"
#include "sdk/extends/score/UserScoreSteps.h"
#include "sdk/extends/tasks/NoviceTaskFeature.h"
#include "sdk/extends/tasks/TasksFeature.h"
#include "sdk/extends/holiday/HolidayFeature.h"
#include "sdk/extends/malls/MallsFeature.h"
#include "sdk/extends/newcomer/NewcomerFeature.h"
#include "sdk/extends/pools/PoolsFeature.h"
#include "sdk/extends/score/ScoreFeature.h"
#include "sdk/rewards/boxes/BoxesFeature.h"
#include "sdk/rewards/scratch/ScratchFeature.h"
#include "sdk/rewards/signin/SignInFeature.h"
#include "sdk/rewards/wheel/WheelFeature.h"
#include "sdk/rewards/coins/ScoreHooks.h"
#include "sdk/extends/newwheel/NewWheelFeature.h"
#include "sdk/extends/newwheel/QzNewWheelModel.h"
#include "sdk/rewards/boxes/PopupBoxModel.h"
#include "sdk/rewards/coins/ScoreInfoSys.h"
#include "tests/sdk/core/SdkCoreTest.h"
#include "sdk/extends/newcomer/QzNewcomerWelfareView.h"
#include "sdk/extends/score/UserScoreInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TestInput.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/RewardServerFixture.h"

namespace {

namespace Qz = Zorvik::Marlo::QzSDK;
using Json = nlohmann::json;
using Zorvik::Marlo::Platform::NativeProtocol;
using Qz::ExtendsSceneType;

// The gateway over the scripted native host, with the reward host object and the advert
// loading page in place.
class SDKManagerGatewayTest : public Qz::test::SdkCoreTest {
protected:
    SDKManagerGatewayTest() {
        CreateHost();
        Qz::QzAdLoadView::RegisterTemplate();
        Qz::SDKResConfig pages;
        pages.uiConfig.push_back(
            {Qz::SceneType::AdLoad, Qz::QzAdLoadView::kTemplatePath, "Default", Qz::ShowType::Top});
        Qz::SDKResConfig::SetInstance(pages);
    }

    // Shorthand for the one gateway object. Repeated logins inside a test act on the same
    // instance, so balances, pass counts and flags carry over from one login to the next unless
    // something clears them.
    static SDKManager& sdk() { return SDKManager::Instance(); }

    // A login record with the given country, review flag and switches laid over the usual ones.
    static Json Record(const std::string& country = "ID", bool mstatus = false, const Json& switches = Json::object(),
                       int64_t serverTimeMs = 1'700'000'000'000) {
        // The fixture's usual login record is the base, so a test states just what it depends on.
        // The server time is in milliseconds and the default equals 1,700,000,000 seconds, the
        // value the clock test expects.
        Json record = LoginJson(serverTimeMs, country);
        record["configDto"]["mstatus"] = mstatus;
        // Switches are written last and by name: one that the base record already has is
        // overwritten, a new one is added, and the others keep their usual values. Passing
        // {"Balance", 2} therefore changes nothing but that entry.
        for (const auto& [name, value] : switches.items()) record["configDto"]["gameScenesMap"][name] = value;
        return record;
    }

    // Starts the gateway with the host answering the login with `record`, and lets it arrive.
    void LogIn(const Json& record = Record()) {
        // The answer is scripted before InitSDK sends the request, and a later LogIn scripts its
        // own record in its place. This is how a table test logs in with a different record on
        // every row.
        host.AnswerSuccess(NativeProtocol::SDKInit, {record.dump(), kHeader});
        sdk().InitSDK([this] { ++successes; }, [this] { ++failures; });
        // InitSDK returns before the answer has been handled; the record takes effect while these
        // frames run. Checks placed between the two calls would still see the state from before
        // the login.
        StepFrames(2);
    }

    // Game levels handed on for the points mall's level tasks, in order, read from the log.
    static std::vector<int> HandedLevels(const engine::test::LogCapture& log) {
        // Order and repeats are kept, because tests compare the whole sequence. A count that is
        // reset and then raised shows up as two entries, 0 and 1.
        std::vector<int> out;
        const std::string mark = "game level ";
        // A line without the mark is skipped. On a matching line std::stoi reads the digits right
        // after the mark and stops at the first other character; it throws if no number follows,
        // so changing the log wording makes these tests fail loudly or come back empty.
        for (const auto& line : log.lines)
            if (auto at = line.find(mark); at != std::string::npos) out.push_back(std::stoi(line.substr(at + mark.size())));
        return out;
    }

    // Noon local time is twelve hours from either midnight, so the time a test takes to run cannot
    // carry the clock into a neighbouring date.
    static void SetServerDay(int year, int month, int day) {
        ClockUtil::SetServerTime(DateTime::Civil(year, month, day, 12, 0, 0, DateTime::Kind::Local).ToUnixMs());
    }

    // The login callbacks count here through the captured this pointer. The counts add up over all
    // logins of one test and start at zero in the next, since the framework builds a new fixture
    // object for every test.
    int successes = 0;
    int failures = 0;
};

// ---- start-up, login and switches ----

TEST_F(SDKManagerGatewayTest, BeforeLoginTheGatewayAnswersAsWithoutAnAccount) {
    // With no record there is no review flag to read, and audio is then on. After a login the same
    // call follows the record's mstatus, so the value here is a default and not a remembered
    // setting.
    EXPECT_TRUE(sdk().AudioMode());
    EXPECT_EQ(sdk().BalanceStatus(), 0);
    EXPECT_FALSE(sdk().ExtendsSceneEntrance(ExtendsSceneType::BonusPool));
    EXPECT_EQ(SDKManager::GetCurrencyString(12345.678), Qz::DoubleExtensions::ToCurrencyString(12345.678, false));
    // A negative balance means that no balance has been heard yet. Zero cannot serve for that,
    // because a new player's real balance is 0 and is announced as such.
    EXPECT_LT(sdk().diamond, 0);
    EXPECT_LT(sdk().bonus, 0);
    // Without an account the game language decides.
    Localization::setLanguage(SDKManager::kSwitchLanguage);
    // Checks that the language change took hold. If it had not, the next expectation would be
    // testing whichever language was set before.
    ASSERT_EQ(Localization::getLanguage(), SDKManager::kSwitchLanguage);
    EXPECT_TRUE(sdk().IsIDLanguage());
    Localization::setLanguage("english");
    EXPECT_FALSE(sdk().IsIDLanguage());
}

TEST_F(SDKManagerGatewayTest, AfterLoginTheSwitchesAndCurrencyFollowTheRecord) {
    struct Case {
        const char* name;
        const char* country;
        bool mstatus;
        int balance;
        const char* language;
        bool audio, isId;
    };
    // Each row sets a game language that disagrees with the expected answer or does not matter to
    // it, which shows that the account's country decides once there is one. "BR" played in
    // Indonesian answers false, and "id" in English answers true because case is ignored. The last
    // row shows that the balance switch comes back as the raw number 2 rather than as on or off.
    const Case cases[] = {
        {"switch country", "ID", false, 1, "english", false, true},
        {"lower-case country", "id", true, 1, "english", true, true},
        {"other country in the switch language", "BR", true, 0, "indonesian", true, false},
        {"balance switch not exactly 1", "TH", false, 2, "indonesian", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Localization::setLanguage(c.language);
        LogIn(Record(c.country, c.mstatus, {{"Balance", c.balance}}));
        EXPECT_EQ(sdk().AudioMode(), c.audio);
        EXPECT_EQ(sdk().BalanceStatus(), c.balance);
        EXPECT_EQ(sdk().IsIDLanguage(), c.isId);
    }
    // One success for each of the four rows: logging in again on a gateway that is already logged
    // in still calls the success callback.
    EXPECT_EQ(successes, 4);
    // Logged in: amounts are formatted for the account's currency.
    LogIn(Record("ID"));
    EXPECT_EQ(SDKManager::GetCurrencyString(12345.678), Qz::DoubleExtensions::ToCurrencyString(12345.678, true));
    // Keeps the check above meaningful: if both formats gave the same text for this amount, the
    // equality would hold even with the wrong one in use.
    EXPECT_NE(SDKManager::GetCurrencyString(12345.678), Qz::DoubleExtensions::ToCurrencyString(12345.678, false));
}

TEST_F(SDKManagerGatewayTest, ExtensionGatesReadTheirOwnSwitch) {
    // The values differ on purpose: 1 opens a gate and 2 does not, so a gate that merely tested
    // for a non-zero switch would fail here. The points mall is expected open with ad_rebate on,
    // the switch the withdraw test also sets before opening the mall.
    LogIn(Record("ID", false, {{"bonus_pool", 1}, {"newcomer_task", 2}, {"ad_rebate", 1}, {"coin_wall", 1}}));
    EXPECT_TRUE(sdk().ExtendsSceneEntrance(ExtendsSceneType::BonusPool));
    EXPECT_TRUE(sdk().ExtendsSceneEntrance(ExtendsSceneType::PointsMall));
    EXPECT_FALSE(sdk().ExtendsSceneEntrance(ExtendsSceneType::NewcomerWelfare));  // 2 is not on
    EXPECT_FALSE(sdk().ExtendsSceneEntrance(ExtendsSceneType::DailyTask));        // no switch of its own
    EXPECT_FALSE(sdk().ExtendsSceneEntrance(ExtendsSceneType::IntegralWall));     // needs the advertising id
    EXPECT_FALSE(sdk().ExtendsSceneEntrance(ExtendsSceneType::None));
}

TEST_F(SDKManagerGatewayTest, ALoginCallsBackOnceAndAsksForTheAdvertisingId) {
    // The capture has to exist before the login, because the line about the advertising id is
    // written while the login is being handled.
    engine::test::LogCapture log;
    LogIn();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(SDKManager::sdkReady);
    EXPECT_TRUE(log.Contains("RequestIDFA"));
}

TEST_F(SDKManagerGatewayTest, AFailedLoginCallsFailAndLeavesTheGatewayLoggedOut) {
    // The failure is scripted in place of a record, so after the frames the fail callback has run
    // once, sdkReady is still false and AudioMode gives its answer for having no account.
    host.AnswerFailure(NativeProtocol::SDKInit);
    sdk().InitSDK([this] { ++successes; }, [this] { ++failures; });
    StepFrames(2);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 0);
    EXPECT_FALSE(SDKManager::sdkReady);
    EXPECT_TRUE(sdk().AudioMode());
    // Absent callbacks are fine too.
    sdk().InitSDK(nullptr, nullptr);
    StepFrames(2);
}

TEST_F(SDKManagerGatewayTest, TheGameClockStartsOnTheDeviceAndFollowsTheServerAfterLogin) {
    // The clock is compared in whole seconds, so the device's milliseconds are divided by 1000.
    // The allowance of 5 seconds absorbs the time that passes between taking this value and the
    // checks below.
    const int64_t device = DateTime::UtcNow().ToUnixMs() / 1000;
    const int64_t server = 1'700'000'000;  // the record's server time
    host.AnswerSuccess(NativeProtocol::SDKInit, {Record().dump(), kHeader});
    sdk().InitSDK(nullptr, nullptr);
    // Read before any frame is stepped, while the login answer has not been handled. InitSDK alone
    // must already have given the game a working clock.
    EXPECT_NEAR(static_cast<double>(ClockUtil::GetRealDateTimeStamp()), static_cast<double>(device), 5);
    StepFrames(2);
    EXPECT_NEAR(static_cast<double>(ClockUtil::GetRealDateTimeStamp()), static_cast<double>(server), 5);
    // Starting again (a retry) does not put the device's clock back.
    host.NoAnswer(NativeProtocol::SDKInit);
    // The host gives no answer this time, so no second record can set the server time again. If
    // the clock moved, InitSDK itself would have moved it, and the check below would see the
    // device's time.
    sdk().InitSDK(nullptr, nullptr);
    StepFrames(2);
    EXPECT_NEAR(static_cast<double>(ClockUtil::GetRealDateTimeStamp()), static_cast<double>(server), 5);
}

// ---- balances ----

TEST_F(SDKManagerGatewayTest, TheFirstCashUpdateAnnouncesTheBalanceAndNeverStartsTheBonusGuide) {
    // Both switches that the bonus guide needs are on and the first update carries a bonus of
    // 0.75, yet the guide stays at 0. The first update only loads known balances; it does not
    // count as earning a bonus.
    LogIn(Record("ID", false, {{"Balance", 1}, {"bonus_pool", 1}}));
    std::vector<double> inits;
    EventCenter::Register<double>(SDKManager::kDiamondInit, [&](double amount) { inits.push_back(amount); });
    // In double arithmetic this sum is slightly above 0.3. The comparisons below are exact, so
    // narrowing or rounding anywhere between the gateway and PlayerData would show.
    const double cash = 0.1 + 0.2;  // not a float value: kept to the last bit
    sdk().DiamondUpdate(cash, 0.75);
    EXPECT_EQ(inits, std::vector<double>{cash});
    EXPECT_EQ(PlayerData::I().Diamond(), cash);
    EXPECT_EQ(PlayerData::I().Bonus(), 0.75);
    EXPECT_EQ(sdk().diamond, cash);
    EXPECT_EQ(PlayerData::I().BonusGuide(), 0);
    // Later updates announce nothing more.
    sdk().DiamondUpdate(1e9 + 0.01, 0.75);
    EXPECT_EQ(inits.size(), 1u);
    // Near one billion, neighbouring float values are 64 apart, so a balance that passed through a
    // float would lose the 0.01.
    EXPECT_EQ(PlayerData::I().Diamond(), 1e9 + 0.01);
}

TEST_F(SDKManagerGatewayTest, ALaterBonusStartsTheBonusGuideOnlyWhenEveryConditionHolds) {
    // firstBonus is what the first update stores and secondBonus what the next one brings. The
    // guide may start only on the step from a stored bonus of zero to one above zero.
    struct Case {
        const char* name;
        double firstBonus;
        int guideBefore;
        int balance, bonusPool;
        double secondBonus;
        bool starts;
    };
    // The first row meets every condition, and each row after it changes exactly one value from
    // that row. A failing row therefore names the condition that is no longer honoured. In the
    // first row the stored bonus goes from 0 to 0.5 with both switches at 1 and the guide not yet
    // shown.
    const Case cases[] = {
        {"every condition", 0, 0, 1, 1, 0.5, true},
        {"stored bonus not zero", 0.01, 0, 1, 1, 0.5, false},
        {"guide shown before", 0, 1, 1, 1, 0.5, false},
        {"balance off", 0, 0, 0, 1, 0.5, false},
        {"bonus pool off", 0, 0, 1, 0, 0.5, false},
        {"no bonus", 0, 0, 1, 1, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogIn(Record("ID", false, {{"Balance", c.balance}, {"bonus_pool", c.bonusPool}}));
        // Makes the next DiamondUpdate count as a first one. The gateway object is shared by all
        // rows, and if the flag were still set, the update meant to load the starting bonus would
        // be handled as a later one and could start the guide itself.
        sdk().diamondReady = false;
        auto& player = PlayerData::I();
        // Set before the listener is added, so that preparing the row is not counted as a change
        // made by the gateway.
        player.SetBonusGuide(c.guideBefore);
        int guideChanges = 0;
        int id = player.OnBonusGuideChanged.AddListener([&](int) { ++guideChanges; });
        sdk().DiamondUpdate(5, c.firstBonus);
        EXPECT_EQ(guideChanges, 0);
        sdk().DiamondUpdate(6, c.secondBonus);
        // The count is needed beside the value. In the row where the guide was shown before,
        // BonusGuide is 1 either way, and only the count tells that the gateway did not set it
        // again.
        EXPECT_EQ(guideChanges, c.starts ? 1 : 0);
        EXPECT_EQ(player.BonusGuide(), c.starts ? 1 : c.guideBefore);
        EXPECT_EQ(player.Bonus(), c.secondBonus);
        // The listener refers to guideChanges, which ends with this pass of the loop, while
        // PlayerData lives on. Left in place, it would write to a dead variable on the next row.
        player.OnBonusGuideChanged.RemoveListener(id);
    }
}

TEST_F(SDKManagerGatewayTest, CoinAccountsOfTheLedgerReachSilverAndGold) {
    LogIn();
    std::vector<std::string> events;
    auto& player = PlayerData::I();
    // The amounts are written into the event text, so one list checks which event was raised, with
    // what value and in what order.
    EventCenter::Register<double>(SDKManager::kSilverCoinInit,
                                  [&](double v) { events.push_back("silver init " + PlayerData::AmountToText(v)); });
    EventCenter::Register<double>(SDKManager::kGoldCoinInit,
                                  [&](double v) { events.push_back("gold init " + PlayerData::AmountToText(v)); });
    // Added is heard while the stored amount is still the old one.
    EventCenter::Register(SDKManager::kSilverCoinAdded, [&] {
        events.push_back("silver added over " + PlayerData::AmountToText(player.SilverCoin()));
    });
    EventCenter::Register(SDKManager::kGoldCoinAdded, [&] {
        events.push_back("gold added over " + PlayerData::AmountToText(player.GoldCoin()));
    });
    struct Step {
        const char* sysCode;
        double amount;
        std::vector<std::string> events;
        double silver, gold;
    };
    // The steps build on one another, since each account remembers its last amount. Silver 10 is
    // the first amount and raises init; 10 again changes nothing; 4 is a drop, stored without an
    // event; 7.25 is a rise over 4 and raises added. Gold then starts with its own init,
    // independent of silver. An unknown account such as copper raises nothing and leaves both
    // amounts alone.
    const Step steps[] = {
        {"silver", 10, {"silver init 10"}, 10, 0},
        {"silver", 10, {}, 10, 0},
        {"silver", 4, {}, 4, 0},
        {"silver", 7.25, {"silver added over 4"}, 7.25, 0},
        {"gold", 3, {"gold init 3"}, 7.25, 3},
        {"gold", 2, {}, 7.25, 2},
        {"gold", 2.5, {"gold added over 2"}, 7.25, 2.5},
        {"copper", 99, {}, 7.25, 2.5},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.sysCode) + " " + PlayerData::AmountToText(s.amount));
        // The handlers registered above keep writing to this same vector, so it is emptied in
        // place and holds only the events of the current step.
        events.clear();
        Qz::ScoreInfoSys::UpdateScore(s.sysCode, s.amount);
        EXPECT_EQ(events, s.events);
        EXPECT_EQ(player.SilverCoin(), s.silver);
        EXPECT_EQ(player.GoldCoin(), s.gold);
    }
    // The gateway keeps its own copies of the amounts, which must agree with what it handed to
    // PlayerData.
    EXPECT_EQ(sdk().silverCoin, 7.25);
    EXPECT_EQ(sdk().goldCoin, 2.5);
}

TEST_F(SDKManagerGatewayTest, ASpendReReadsTheAccountsWhichThenReachTheGame) {
    LogIn();
    host.AnswerSuccess(NativeProtocol::SubUserScore, {Json{{"optCoin", 5}}.dump()});
    // The reads are left open so that the test can answer each one by hand below. That separates
    // the spend's own callback, which has already run, from the balances, which change only when
    // the reads come back.
    host.NoAnswer(NativeProtocol::GetUserCoinInfo);
    int spent = 0, refused = 0;
    sdk().SubUserScore(1, "coin", 5, [&] { ++spent; }, [&] { ++refused; });
    StepFrames(2);
    EXPECT_EQ(spent, 1);
    EXPECT_EQ(refused, 0);
    auto spend = host.LastCall(NativeProtocol::SubUserScore);
    ASSERT_TRUE(spend);
    // The first argument of SubUserScore is an index into the currency table, and the native side
    // receives the account's name: index 1 goes out as gold.
    EXPECT_EQ(Text(*spend, 0), "gold");
    // Every account is read again; the answers reach the game's balances.
    auto reads = host.CallsTo(NativeProtocol::GetUserCoinInfo);
    // The spend was from gold alone, yet both accounts are read again, one request each for silver
    // and gold.
    ASSERT_EQ(reads.size(), 2u);
    // Each answer goes to the id of one particular request and names its account in sysCode. The
    // text is the outcome, a bar, and then the record.
    engine::test::ScriptedHost::Reply(engine::test::ScriptedHost::IdOf(reads[0]),
                                      "success|" + Json{{"sysCode", "silver"}, {"coin", 40}}.dump());
    engine::test::ScriptedHost::Reply(engine::test::ScriptedHost::IdOf(reads[1]),
                                      "success|" + Json{{"sysCode", "gold"}, {"coin", 15}}.dump());
    StepFrames(2);
    EXPECT_EQ(PlayerData::I().SilverCoin(), 40);
    EXPECT_EQ(PlayerData::I().GoldCoin(), 15);

    // A failed native answer ends in the refused callback. The count of successful spends stays
    // where the first call left it.
    host.AnswerFailure(NativeProtocol::SubUserScore);
    sdk().SubUserScore(0, "coin", 5, [&] { ++spent; }, [&] { ++refused; });
    StepFrames(2);
    EXPECT_EQ(refused, 1);
    // Outside the currency table nothing is asked.
    size_t asked = host.CallsTo(NativeProtocol::SubUserScore).size();
    // Index 2 is just past the end of the table and -1 just before it. Neither sends a request nor
    // runs a callback, so a caller that waits for one of the two callbacks gets no answer for a
    // bad index; the counts checked below stay at 1 and 1.
    sdk().SubUserScore(2, "coin", 5, [&] { ++spent; }, [&] { ++refused; });
    sdk().SubUserScore(-1, "coin", 5, nullptr, nullptr);
    StepFrames(2);
    EXPECT_EQ(host.CallsTo(NativeProtocol::SubUserScore).size(), asked);
    EXPECT_EQ(spent, 1);
    EXPECT_EQ(refused, 1);
}

TEST_F(SDKManagerGatewayTest, WithdrawOpensTheNativePageOfItsCoinSystem) {
    LogIn(Record("ID", false, {{"ad_rebate", 1}}));
    sdk().Withdraw(1);
    auto call = host.LastCall(NativeProtocol::OpenWithdraw);
    ASSERT_TRUE(call);
    EXPECT_EQ(Text(*call, 1), "gold");
    // Index 2 is the points mall, whatever the table holds; other indices outside it do nothing.
    engine::test::LogCapture log;
    sdk().Withdraw(2);
    sdk().Withdraw(3);
    sdk().Withdraw(-1);
    // Still the one call from index 1: index 2 went to the mall instead of a native page, and 3
    // and -1 were dropped.
    EXPECT_EQ(host.CallsTo(NativeProtocol::OpenWithdraw).size(), 1u);
    EXPECT_EQ(Zorvik::Marlo::QzSDKExtends::QzPointsMallModel::Instance().sceneType, Qz::ExtendsSceneType::PointsMall)
        << "the mall asked for its page";
    EXPECT_FALSE(log.Contains("not available"));
}

// ---- level passes ----

TEST_F(SDKManagerGatewayTest, PassesCountPerDateAndStartAgainOnANewDate) {
    engine::test::LogCapture log;
    SetServerDay(2024, 3, 10);
    sdk().GamePass();
    sdk().GamePass();
    // Two passes give three entries: the first finds a new date and hands on the reset count 0
    // before it hands on 1, and the second hands on 2. The reset is passed on so that the level
    // tasks also start the new date from zero.
    EXPECT_EQ(HandedLevels(log), (std::vector<int>{0, 1, 2}));  // the first pass finds a new date
    // The count is stored under its key as passes are made, which is what lets it outlive the run.
    EXPECT_EQ(engine::Prefs::GetInt(SDKManager::kPassCountKey), 2);

    log.lines.clear();
    SetServerDay(2024, 3, 11);
    sdk().GamePass();
    EXPECT_EQ(HandedLevels(log), (std::vector<int>{0, 1}));

    // The same day of the year one year on is another date.
    sdk().GamePass();
    // Only the output of the next pass may remain. The pass just made raised the count to 2, so a
    // date wrongly taken for the same one would hand on 3 here instead of 0 and 1.
    log.lines.clear();
    SetServerDay(2025, 3, 12);  // day 71 of 2025, as 2024-03-11 is day 71 of 2024
    // Guards the example itself: the case proves something only while both dates have the same day
    // number, which the leap day of 2024 brings about (31 + 29 + 11 and 31 + 28 + 12 are both 71).
    ASSERT_EQ(DateTime::Civil(2025, 3, 12).dayOfYear(), DateTime::Civil(2024, 3, 11).dayOfYear());
    sdk().GamePass();
    EXPECT_EQ(HandedLevels(log), (std::vector<int>{0, 1}));
    EXPECT_EQ(sdk().passCount, 1);
    // The points mall's level tasks read the count from the shared score state.
    EXPECT_EQ(Zorvik::Marlo::QzSDKExtends::UserScoreInfo::GameLevel(), 1);
    EXPECT_FALSE(log.Contains("not available"));
}

TEST_F(SDKManagerGatewayTest, ThePassCountSurvivesARestartOnTheSameDate) {
    // The record carries the present time, so the device clock used before login and the server
    // clock used after it agree on the date, and the stored count is not dropped over a difference
    // between the two.
    const Json record = Record("ID", false, Json::object(), DateTime::UtcNow().ToUnixMs());
    LogIn(record);
    sdk().GamePass();
    sdk().GamePass();
    // A new run on the same date: statics gone, preferences read again from disk.
    world.reset();
    // The order matters: the old world goes while the statics it may use still exist, and the new
    // one is built only after they are reset. The data path is then set to the same directory, so
    // the preferences saved by the first run are the ones found again.
    engine::ResetStatics();
    world = std::make_unique<engine::World>();
    engine::Application::SetPersistentDataPath(dataDir.path());
    UseServer("http://127.0.0.1:9");
    // Answers for the second run are scripted on this new host; the fixture's own host served the
    // run that has just ended.
    engine::test::ScriptedHost restarted;
    CreateHost();
    restarted.AnswerSuccess(NativeProtocol::SDKInit, {record.dump(), kHeader});
    sdk().InitSDK([this] { ++successes; }, nullptr);
    StepFrames(2);
    EXPECT_EQ(successes, 2);
    // The count is back as soon as the login is done, before any pass is made.
    EXPECT_EQ(sdk().passCount, 2);
    sdk().GamePass();
    // Continues from the restored 2. A restart taken for a new date would have reset the count and
    // stored 1.
    EXPECT_EQ(engine::Prefs::GetInt(SDKManager::kPassCountKey), 3);
}

// ---- adverts ----

class SDKManagerAdvertTest : public SDKManagerGatewayTest {
protected:
    // PlayAd is left unanswered by default, so each test sends the advert's events itself and
    // decides how far the advert gets.
    SDKManagerAdvertTest() {
        GameUtil::Create(nullptr);
        host.NoAnswer(NativeProtocol::PlayAd);
    }
    // Answers 0 while there is no default channel, so that a count can be taken before any toast
    // has been shown.
    size_t Toasts() {
        auto* channel = ToastManager::defaultChannel();
        return channel ? channel->shown().size() : 0;
    }
};

TEST_F(SDKManagerAdvertTest, ARewardIsGrantedOnlyWhenEarnedAndTheAdvertClosed) {
    using AdType = Qz::AdType;
    struct Case {
        const char* name;
        AdType type;
        std::vector<std::string> events;
        int granted, failed;
        bool toast;
    };
    // For a rewarded advert, rewardFinish or playFinish earns the reward and close pays it out;
    // close without either is a failure, and earning without close gives no callback yet. An
    // interstitial has nothing to earn, so closing it is enough. Only a rewarded advert that
    // cannot load shows a toast, since there the player asked for it. In the row with willShowFail
    // and close, two bad events still give a single failure.
    const Case cases[] = {
        {"rewarded and closed", AdType::reward, {"loadShow", "rewardFinish", "close"}, 1, 0, false},
        {"played to the end and closed", AdType::reward, {"loadShow", "playFinish", "close"}, 1, 0, false},
        {"closed early", AdType::reward, {"loadShow", "close"}, 0, 1, false},
        {"earned but not closed yet", AdType::reward, {"loadShow", "rewardFinish"}, 0, 0, false},
        {"rewarded advert cannot load", AdType::reward, {"loadFail"}, 0, 1, true},
        {"second rewarded kind closed early", AdType::reward2, {"loadShow", "close"}, 0, 1, false},
        {"could not show", AdType::reward, {"loadShow", "willShowFail", "close"}, 0, 1, false},
        {"interstitial cannot load", AdType::Interstitial, {"loadFail"}, 0, 1, false},
        {"interstitial closed", AdType::Interstitial, {"loadShow", "close"}, 1, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int granted = 0, failed = 0;
        // The toast is judged by growth of the count, so toasts already in the channel do not
        // affect the row.
        size_t toastsBefore = Toasts();
        sdk().AdPlay("booster_bomb", c.type, [&] { ++granted; }, [&] { ++failed; });
        auto call = host.LastCall(NativeProtocol::PlayAd);
        ASSERT_TRUE(call);
        EXPECT_EQ(Text(*call, 1), "booster_bomb");
        EXPECT_EQ(Text(*call, 3), "size_smart");
        for (const auto& e : c.events) ASSERT_TRUE(host.ReplyTo(NativeProtocol::PlayAd, e));
        StepFrames(2);
        EXPECT_EQ(granted, c.granted);
        EXPECT_EQ(failed, c.failed);
        EXPECT_EQ(Toasts() > toastsBefore, c.toast);
        // Clears this row's toasts before the next row takes its starting count.
        ToastManager::ClearToast(ToastManager::kDefaultChannelName);
    }
}

// ---- the rebate through the local reward server ----

// The newcomer programme and the bonus pool through the gateway, against the local server: the
// pop-up shows the starting balance, its end starts the game's newcomer guide, levels count
// from then on; the bonus pool opens its page and hides the guide mask.
TEST_F(SDKManagerGatewayTest, TheNewcomerPopupAndTheBonusPoolOpenThroughTheGateway) {
    engine::test::RewardServerFixture server;
    const Json switches = {{"Balance", 1}, {"bonus_pool", 1}, {"newcomer_task", 1}};
    // The switches are set before the device logs in, so that the login record made by the server
    // already carries them.
    server.SetAdmin("newcomer-device", {{"switches", switches}});
    auto login = server.LoginDevice("newcomer-device");
    ASSERT_TRUE(login.ok);
    UseServer(server.url());
    host.AnswerSuccess(NativeProtocol::SDKInit, {login.loginInfo.dump(), login.adHeader});
    sdk().InitSDK(nullptr, nullptr);
    ASSERT_TRUE(StepUntil([] { return SDKManager::sdkReady; }));
    int guides = 0, hides = 0;
    // Both guide events are counted from before the first gateway call, so an event raised too
    // early would show up in the exact counts below.
    EventCenter::Register(SDKManager::kGuideNewcomer, [&] { ++guides; });
    EventCenter::Register(SDKManager::kHideGuide, [&] { ++hides; });
    engine::test::LogCapture log;
    namespace Extends = Zorvik::Marlo::QzSDKExtends;
    int before = Extends::UserScoreInfo::NewcomerWelfareGame_level();
    sdk().AddNewcomer();
    // Levels passed before the programme has started are dropped, not saved up, which is why the
    // later count is before + 1 and not before + 2.
    EXPECT_EQ(Extends::UserScoreInfo::NewcomerWelfareGame_level(), before) << "not counted before the programme";

    sdk().OpenNewcomer();
    // Looks the view up afresh each time instead of keeping a pointer, and gives null for a view
    // that is missing or hidden. The same helper can therefore wait for the pop-up to open and
    // later tell that it has closed.
    auto popup = [] {
        auto* go = Qz::SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::NewcomerWelfare);
        return go && go->activeInHierarchy() ? go->GetComponent<Extends::QzNewcomerWelfareView>() : nullptr;
    };
    ASSERT_TRUE(StepUntil([&] { return popup() != nullptr; }));
    StepFrames(2);
    EXPECT_EQ(popup()->moneyTxt->text(), "$0.5");
    // A tap is delivered through the event system, which has to exist before the button is
    // pressed.
    engine::test::EnsureEventSystem();
    engine::test::Tap(popup()->withDrawBtn->gameObject());
    StepFrames(3);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(guides, 1) << "the pop-up's end starts the newcomer guide";
    sdk().AddNewcomer();
    EXPECT_EQ(Extends::UserScoreInfo::NewcomerWelfareGame_level(), before + 1);

    sdk().OpenBonusPool();
    // The hide event is raised by the call itself, before the page is up: it is checked before any
    // further frame is stepped.
    EXPECT_EQ(hides, 1);
    ASSERT_TRUE(StepUntil([] {
        auto* go = Qz::SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::BonusPool);
        return go && go->activeInHierarchy();
    }));
    EXPECT_FALSE(log.Contains("not available"));
}

TEST_F(SDKManagerGatewayTest, AdvertRebatesFeedTheCashBalanceAndStartTheBonusGuide) {
    engine::test::RewardServerFixture server;
    const Json switches = {{"Balance", 1}, {"bonus_pool", 1}};
    server.SetAdmin("gateway-device", {{"switches", switches}});
    auto login = server.LoginDevice("gateway-device");
    ASSERT_TRUE(login.ok);
    UseServer(server.url());
    host.AnswerSuccess(NativeProtocol::SDKInit, {login.loginInfo.dump(), login.adHeader});
    std::vector<double> inits;
    // Registered before InitSDK, because the starting balance is announced once after login and a
    // later listener would miss it.
    EventCenter::Register<double>(SDKManager::kDiamondInit, [&](double v) { inits.push_back(v); });
    sdk().InitSDK(nullptr, nullptr);
    StepFrames(2);
    ASSERT_TRUE(SDKManager::sdkReady);
    // The cash starts from the bonus-pool record at login: a new player's 0.
    ASSERT_TRUE(StepUntil([&] { return !inits.empty(); }));
    EXPECT_EQ(inits, std::vector<double>{0});

    // Makes one claim and waits for its answer. The answers are collected in a list, so a
    // comparison with a one-element list also shows that the callback ran no more than once by
    // then.
    auto rebate = [&] {
        StepSeconds(1.0);  // one signed claim per second: the server takes a signature once
        std::vector<std::pair<double, double>> got;
        sdk().AdRebate([&](double coins, double bonus) { got.push_back({coins, bonus}); });
        EXPECT_TRUE(StepUntil([&] { return !got.empty(); }));
        return got;
    };
    // The first claim brings 100 coins and no bonus, so the cash goes from 0 to 100. No second
    // init is raised and the guide stays off, because the bonus is still 0.
    EXPECT_EQ(rebate(), (std::vector<std::pair<double, double>>{{100, 0}}));
    EXPECT_EQ(inits, std::vector<double>{0});
    EXPECT_EQ(PlayerData::I().Diamond(), 100);
    EXPECT_EQ(PlayerData::I().BonusGuide(), 0);

    server.SetAdminForUser(login.userId, {{"switches", switches}, {"adRebate", {{"addCoin", 12}, {"addBonus", 0.25}}}});
    EXPECT_EQ(rebate(), (std::vector<std::pair<double, double>>{{12, 0.25}}));
    // The claim's amounts are added to the balances: 100 + 12 = 112 coins and 0 + 0.25 bonus. This
    // is the first step of the bonus above zero after the balance is known, so the guide starts.
    EXPECT_EQ(sdk().diamond, 112);
    EXPECT_EQ(sdk().bonus, 0.25);
    EXPECT_EQ(PlayerData::I().Bonus(), 0.25);
    EXPECT_EQ(PlayerData::I().BonusGuide(), 1);
    EXPECT_EQ(inits.size(), 1u);

    // A failed request still answers, with zeros.
    server.SetAdminForUser(login.userId, {{"faults", {{"*", {{"status", 503}}}}}});
    EXPECT_EQ(rebate(), (std::vector<std::pair<double, double>>{{0, 0}}));
    // The zeros of a failed request are a normal answer to the caller and leave the balance as it
    // was, so a caller never has to wait for a claim that failed.
    EXPECT_EQ(sdk().diamond, 112);
}

// ---- country change ----

// Against the reward server: a refused change (another account named) changes nothing and logs
// in no more; an agreed one logs in again, and that login brings the new country's currency.
TEST_F(SDKManagerGatewayTest, TheCountryChangeLogsInAgainOnceTheServerAgrees) {
    // Declared before the server, which is given options taken from it. Locals are destroyed in
    // reverse order, so the log outlives the server that reports to it.
    engine::test::ServerRequestLog requests;
    engine::test::RewardServerFixture server(requests.Options());
    auto login = server.LoginDevice("country-device", "BR");
    auto other = server.LoginDevice("other-device", "TH");
    ASSERT_TRUE(login.ok && other.ok);
    UseServer(server.url());

    // Without an account nothing is sent.
    sdk().ChangeCountryCode();
    StepFrames(3);
    EXPECT_EQ(requests.Count(wire::kCountryChangePath), 0u);

    host.AnswerSuccess(NativeProtocol::SDKInit, {login.loginInfo.dump(), login.adHeader});
    sdk().InitSDK(nullptr, nullptr);
    ASSERT_TRUE(StepUntil([] { return SDKManager::sdkReady; }));
    // The baseline for both halves of the test: a refused change must leave this number as it is,
    // and an agreed one must raise it by exactly one.
    size_t logins = host.CallsTo(NativeProtocol::SDKInit).size();
    engine::test::LogCapture log;

    // A record naming another account than its advert header's: the server refuses.
    Qz::FrameConst::loginInfo->accountDto.userId = other.userId;
    // The record now names the other account while the advert header still belongs to the first
    // one. The test waits for the refusal in the log and then steps a few more frames, so that a
    // wrongly started login would have time to appear.
    sdk().ChangeCountryCode();
    ASSERT_TRUE(StepUntil([&] { return log.Contains("country change refused"); }));
    StepFrames(3);
    EXPECT_EQ(Qz::FrameConst::loginInfo->accountDto.countryCode, "BR");
    EXPECT_EQ(host.CallsTo(NativeProtocol::SDKInit).size(), logins);
    // The account that was named must not have been changed either; its country is read back from
    // the server with a new login.
    EXPECT_EQ(server.LoginDevice("other-device").loginInfo["accountDto"]["countryCode"], "TH");

    // Puts the account's own id back, so that record and header agree again and the server can
    // accept the change.
    Qz::FrameConst::loginInfo->accountDto.userId = login.userId;
    host.NoAnswer(NativeProtocol::SDKInit);
    // The new login is left unanswered for now. The scripted record from the start still says BR,
    // so answering with it would hide the state between the server's agreement and the next login.
    sdk().ChangeCountryCode();
    ASSERT_TRUE(StepUntil([&] { return host.CallsTo(NativeProtocol::SDKInit).size() == logins + 1; }));
    // The country in the record is already the new one before the login is answered.
    EXPECT_EQ(Qz::FrameConst::loginInfo->accountDto.countryCode, "ID");
    // The next login answers the new country and its currency.
    auto again = server.LoginDevice("country-device");
    ASSERT_TRUE(again.ok);
    // The open login is answered by hand with the record that the server made after the change, as
    // outcome, record and header separated by bars.
    ASSERT_TRUE(host.ReplyTo(NativeProtocol::SDKInit, "success|" + again.loginInfo.dump() + "|" + again.adHeader));
    // Waits on the currency and not on the country, because the country was changed earlier and
    // would end the wait at once. Only the new record brings IDR.
    ASSERT_TRUE(StepUntil([] { return Qz::FrameConst::loginInfo->accountDto.currency == "IDR"; }));
    EXPECT_EQ(Qz::FrameConst::loginInfo->accountDto.countryCode, "ID");
    EXPECT_TRUE(sdk().IsIDLanguage());
}

// ---- the reward features' operations ----

// What a feature was handed: the listener's class and what it names.
std::string Handed(const Qz::PageListener& listener) {
    // A missing listener is a valid outcome with its own text: the points mall is opened with
    // none. The casts tell the two listener classes apart, so a page handed the wrong kind is seen
    // in the result.
    if (!listener) return "no listener";
    if (auto* scene = dynamic_cast<SceneLogListener*>(listener.get()))
        return "SceneLogListener " + std::string(Qz::SceneTypeName(scene->sceneType));
    if (auto* guide = dynamic_cast<GuideViewListener*>(listener.get())) return "GuideViewListener " + guide->viewName;
    return "another listener";
}
// The second overload lets one spy serve operations that take numbers as well as those that take a
// listener; a call with 0 and 1 is written as the name followed by both.
std::string Handed(int32_t value) { return std::to_string(value); }

// Answers `op` in the feature by writing down its name and what it was handed.
template <typename Sig>
void Spy(Qz::Feature& feature, const Qz::Op<Sig>& op, std::vector<std::string>& reached) {
    // The name is copied into the answer, while the list is held by reference and must outlive the
    // registered feature. The argument types are left open, so one body fits every operation whose
    // arguments have a Handed overload, including operations with none.
    feature.Answer(op, [&reached, name = std::string(op.name)](auto... args) {
        std::string line = name;
        ((line += " " + Handed(args)), ...);
        reached.push_back(line);
    });
}

TEST_F(SDKManagerGatewayTest, EachFeatureOperationReachesItsFeatureWithItsListener) {
    namespace Ex = Zorvik::Marlo::QzSDKExtends;
    LogIn(Record("ID", false, {{"Openbox__offline", 1}, {"Checkin", 1}}));  // the gateway registers the features
    std::vector<std::string> reached;
    // Takes a feature description by value, replaces the answers of the listed operations and
    // registers the result over the real feature. All operations of a feature must be named in one
    // call: a second call would start from a new description without the first call's spies.
    auto spied = [&](Qz::Feature feature, const auto&... ops) {
        (Spy(feature, ops, reached), ...);
        EXPECT_TRUE(Qz::FeatureRegistry::Register(std::move(feature)));
    };
    using Boxes = Qz::BoxesFeature;
    spied(Boxes::Describe(), Boxes::kOpenFloatBox, Boxes::kRemoveFloatBox, Boxes::kOpenBubbleBox,
          Boxes::kRemoveBubbleBox, Boxes::kOpenPopupBox, Boxes::kOpenOfflineBox);
    spied(Qz::ScratchFeature::Describe(), Qz::ScratchFeature::kOpen);
    spied(Qz::WheelFeature::Describe(), Qz::WheelFeature::kOpen);
    spied(Qz::SignInFeature::Describe(), Qz::SignInFeature::kOpen);
    spied(Ex::NewWheelFeature::Describe(), Ex::NewWheelFeature::kOpenSlot);
    spied(Ex::NewcomerFeature::Describe(), Ex::NewcomerFeature::kOpenNewcomer);
    // The newcomer level count is answered by the score feature, not by the newcomer feature,
    // although its name suggests the latter.
    spied(Ex::ScoreFeature::Describe(), Qz::gateway::kAddNewcomerWelfareData);
    spied(Ex::NoviceTaskFeature::Describe(), Ex::NoviceTaskFeature::kOpenNoviceTask);
    spied(Ex::PoolsFeature::Describe(), Ex::PoolsFeature::kOpenBonusPool);
    spied(Ex::TasksFeature::Describe(), Ex::TasksFeature::kShowDailyTaskGuide);
    spied(Ex::HolidayFeature::Describe(), Ex::HolidayFeature::kAddChristmas);
    spied(Ex::MallsFeature::Describe(), Ex::MallsFeature::kShowPointsMall, Ex::MallsFeature::kSetGameLevel);

    // An empty reached list means that the call must stop in the gateway. The quiet flag adds that
    // it must not write any log line either, which is asked only of the entries with no operation
    // behind them.
    struct Case {
        const char* what;
        std::function<void()> call;
        std::vector<std::string> reached;
        bool quiet = false;  // logs nothing either
    };
    // The rows run in order on one gateway and some depend on it. The first GamePass row expects
    // the reset 0 and then 1, and the next row expects 2; the daily-task guide is called twice in
    // one row and must arrive once. Moving or repeating such rows changes what is right for them.
    const std::vector<Case> cases = {
        {"OpenFloatBox", [] { sdk().OpenFloatBox(); }, {"OpenFloatBox SceneLogListener FloatBox"}},
        {"RemoveFloatBox", [] { sdk().RemoveFloatBox(); }, {"RemoveFloatBox"}},
        {"OpenBubbleBox", [] { sdk().OpenBubbleBox(); }, {"OpenBubbleBox SceneLogListener BubbleBox"}},
        {"RemoveBubbleBox", [] { sdk().RemoveBubbleBox(); }, {"RemoveBubbleBox"}},
        {"OpenPopupBox", [] { sdk().OpenPopupBox(); }, {"OpenPopupBox SceneLogListener PopupBox"}},
        {"OpenOfflineBox", [] { sdk().OpenOfflineBox(); }, {"OpenOfflineBox SceneLogListener OfflineBox"}},
        {"OpenScratchCard", [] { sdk().OpenScratchCard(); }, {"OpenScratchCard SceneLogListener ScratchCard"}},
        {"OpenTurntable", [] { sdk().OpenTurntable(); }, {"OpenTurntable SceneLogListener Turntable"}},
        {"OpenSignInView: sign-in's gate never opens", [] { sdk().OpenSignInView(); }, {}},
        {"OpenSlot", [] { sdk().OpenSlot(); }, {"OpenSlot GuideViewListener NewLuckyWheel"}},
        {"OpenNewcomer", [] { sdk().OpenNewcomer(); }, {"OpenNewcomer GuideViewListener NewcomerWelfare"}},
        {"AddNewcomer", [] { sdk().AddNewcomer(); }, {"AddNewcomerWelfareData 0 1"}},
        {"OpenNoviceTask", [] { sdk().OpenNoviceTask(); }, {"OpenNoviceTask GuideViewListener NoviceTask"}},
        {"OpenBonusPool", [] { sdk().OpenBonusPool(); }, {"OpenBonusPool"}},
        {"ShowDailyTaskGuide, twice", [] { sdk().ShowDailyTaskGuide(); sdk().ShowDailyTaskGuide(); },
         {"ShowDailyTaskGuide"}},
        {"AddChristmas", [] { sdk().AddChristmas(); }, {"AddChristmas"}},
        {"Withdraw(2): the points mall", [] { sdk().Withdraw(2); }, {"ShowPointsMall no listener"}},
        // The login's server day is a new day: the count starts again, then counts this pass.
        {"GamePass: the day's count", [] { sdk().GamePass(); }, {"SetGameLevel 0", "SetGameLevel 1"}},
        {"GamePass again", [] { sdk().GamePass(); }, {"SetGameLevel 2"}},
        {"OpenIntegralWall", [] { sdk().OpenIntegralWall(); }, {}, true},
        {"OpenLuckyDraw", [] { sdk().OpenLuckyDraw(); }, {}, true},
        {"OpenFriendsPrize", [] { sdk().OpenFriendsPrize(); }, {}, true},
        {"OpenInviteTask", [] { sdk().OpenInviteTask(); }, {}, true},
    };
    for (const auto& c : cases) {
        reached.clear();
        // A new capture for each row, so a message from an earlier call cannot fail a later one.
        engine::test::LogCapture log;
        c.call();
        EXPECT_EQ(reached, c.reached) << c.what;
        EXPECT_FALSE(log.Contains("not available")) << c.what;
        if (c.quiet) {
            EXPECT_TRUE(log.lines.empty()) << c.what;
        }
    }

    // The score listener InitSDK hooks passes the shared coins and bonus on to the balances.
    Ex::UserScoreInfo::scoreListener().Invoke(12, 3);
    EXPECT_EQ(sdk().diamond, 12);
    EXPECT_EQ(sdk().bonus, 3);
    EXPECT_EQ(PlayerData::I().Diamond(), 12);
}

// ---- features without their pages in this build ----

TEST_F(SDKManagerGatewayTest, FeatureCallsKeepTheirGates) {
    // The sign-in switch is on and the offline box is off, so the silence below has two causes:
    // one gate that ignores its switch and one that obeys it.
    LogIn(Record("ID", false, {{"Checkin", 1}, {"Openbox__offline", 0}}));
    engine::test::LogCapture log;
    sdk().OpenSignInView();  // sign-in's gate never opens
    sdk().OpenOfflineBox();  // switched off
    EXPECT_FALSE(log.Contains("not available"));
    LogIn(Record("ID", false, {{"Openbox__offline", 1}}));
    sdk().OpenOfflineBox();  // switched on: the box's own gating answers
    EXPECT_FALSE(log.Contains("the offline box is not available"));

    // The daily-task guide is asked once a run, and its closed gate keeps it shut.
    log.lines.clear();
    using Tasks = Zorvik::Marlo::QzSDKExtends::TasksFeature;
    const auto* guide = Qz::FeatureRegistry::Find(Tasks::kShowDailyTaskGuide);
    // Two things are checked: that the operation is registered, and that its answer can be called,
    // since the wrapper below calls it.
    ASSERT_TRUE(guide && *guide);
    int asked = 0;
    Qz::Feature counting = Tasks::Describe();
    // The answer is copied into the wrapper, because registering the new feature replaces the one
    // that the found pointer belongs to. The copy lets the real answer still run after each count,
    // so its closed gate is tested too.
    counting.Answer(Tasks::kShowDailyTaskGuide, [&asked, answer = *guide] {
        ++asked;
        answer();
    });
    ASSERT_TRUE(Qz::FeatureRegistry::Register(std::move(counting)));
    sdk().ShowDailyTaskGuide();
    sdk().ShowDailyTaskGuide();
    StepFrames(3);
    // The second call in the same run does not reach the feature, even though the first one showed
    // nothing.
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(Qz::SDKUIManager::Instance().IsShow(Qz::ExtendsSceneType::DailyTaskGuide));
    EXPECT_FALSE(log.Contains("not available"));

    // The newcomer programme's level count goes to the shared score state (while the
    // programme runs), with no word of a missing feature.
    using Score = Zorvik::Marlo::QzSDKExtends::UserScoreInfo;
    std::vector<std::pair<int, int>> counted;
    // Starts from the present steps and replaces two of them, so the other steps go on working.
    // The programme is reported as running because this test never starts it, and without that the
    // level would not be counted.
    auto steps = Zorvik::Marlo::QzSDKExtends::UserScoreSteps::Get();
    steps.newcomerRunning = [] { return true; };
    steps.newcomerDataListener = [&](int32_t type, int32_t count) { counted.push_back({type, count}); };
    Zorvik::Marlo::QzSDKExtends::UserScoreSteps::Set(steps);
    log.lines.clear();
    sdk().AddNewcomer();
    // One call gives one notice, with type 0 and a count of 1.
    EXPECT_EQ(counted, (std::vector<std::pair<int, int>>{{0, 1}}));
    EXPECT_EQ(Score::NewcomerWelfareGame_level(), 1);
    EXPECT_FALSE(log.Contains("not available"));

    // Achievements without a reward server answer as a failed read: step 0, and the claim
    // simply goes on.
    int step = -1, claimed = 0;
    // The step starts at -1 so that an answer of 0 can be told from no answer at all, and the wait
    // below needs both callbacks to have run. A game that waits for either one is not held up by a
    // missing server.
    sdk().GetAchieveData([&](int32_t s) { step = s; });
    sdk().ShowAchieveReward([&] { ++claimed; });
    EXPECT_TRUE(StepUntil([&] { return step >= 0 && claimed > 0; }));
    EXPECT_EQ(step, 0);
    EXPECT_EQ(claimed, 1);
}

// OpenSlot is the new lucky wheel: the build's wheel takes the gateway's guide listener, and a
// refused opening (the feature switched off) reaches that listener.
TEST_F(SDKManagerGatewayTest, OpenSlotOpensTheNewLuckyWheelWithTheGuideListener) {
    LogIn(Record("ID", false, {{"new_lucky_wheel", 1}}));
    engine::test::LogCapture log;
    sdk().OpenSlot();
    // Read directly after the call, with no frame in between, while the wheel's model still holds
    // the listener. The pointer is only looked at here; the model keeps ownership.
    auto* listener = dynamic_cast<GuideViewListener*>(Zorvik::Marlo::QzSDKExtends::QzNewWheelModel::Instance().listener.get());
    ASSERT_TRUE(listener) << "the wheel keeps the gateway's listener while it opens";
    EXPECT_EQ(listener->viewName, SDKManager::kNewLuckyWheelView);
    EXPECT_FALSE(log.Contains("not available"));
    EXPECT_TRUE(Qz::FeatureRegistry::Find(Zorvik::Marlo::QzSDKExtends::NewWheelFeature::kOpenSlot));
}

// The novice task refused (its switch off): the gateway's listener leads to the pop-up box.
TEST_F(SDKManagerGatewayTest, ARefusedNoviceTaskLeadsToThePopupBox) {
    LogIn(Record("ID", false, {{"new_user_envelope", 0}}));
    engine::test::LogCapture log;
    sdk().OpenNoviceTask();
    EXPECT_TRUE(log.Contains("NoviceTask: "));
    EXPECT_FALSE(log.Contains("not available"));
    // This flag is the visible trace of the request: it is true until the gateway asks for the box
    // without a loading toast, which sets it to false. The refusal leads there within the call, so
    // no frame has to be stepped.
    EXPECT_FALSE(Qz::PopupBoxModel::Instance().isLoading) << "the pop-up box was asked for";
}

TEST_F(SDKManagerGatewayTest, AFailedNoviceTaskPageLeadsToThePopupBox) {
    engine::test::LogCapture log;
    // A failed wheel page must not lead to the box, so the flag is still true afterwards. This
    // also gives the starting value that makes the change to false below count as proof.
    GuideViewListener(SDKManager::kNewLuckyWheelView).OnFail("closed");
    EXPECT_FALSE(log.Contains("pop-up box"));
    EXPECT_TRUE(Qz::PopupBoxModel::Instance().isLoading);
    GuideViewListener(SDKManager::kNoviceTaskView).OnFail("closed");
    EXPECT_TRUE(log.Contains("NoviceTask: closed"));
    // The pop-up box was asked for, without its loading toast.
    EXPECT_FALSE(log.Contains("pop-up box is not available"));
    // Only the view name differs between the two listeners, and the name alone decides that the
    // novice task's failure goes on to the pop-up box.
    EXPECT_FALSE(Qz::PopupBoxModel::Instance().isLoading);
}

// ---- the game's table ----

// The game scene itself, logging in from its loading screen through the table.
class SDKManagerSceneTest : public SDKManagerGatewayTest {
protected:
    SDKManagerSceneTest() {
        // Scripted before the scene is built, because the loading screen starts the login itself
        // and this fixture never calls InitSDK.
        host.AnswerSuccess(NativeProtocol::SDKInit,
                           {Record("ID", false, {{"Balance", 1}, {"bonus_pool", 1}, {"newcomer_task", 1}}).dump(), kHeader});
        host.NoAnswer(NativeProtocol::PlayAd);
        // Set to the opposite of what the record says, so that finding it false later proves that
        // the login changed it.
        GameManager::mAuditMode = true;
        GameManager::BuildScene();
        StepFrames(70);
    }
};

TEST_F(SDKManagerSceneTest, TheGameReachesTheGatewayThroughItsSeam) {
    using G = RewardGateway;
    // The loading screen logged in through the seam; the review flag came from the record.
    EXPECT_TRUE(SDKManager::sdkReady);
    EXPECT_FALSE(GameManager::mAuditMode);
    // An entry of the seam is named by a pointer to the gateway's member. The same form calls
    // methods, static functions and, further down, reads data fields.
    EXPECT_EQ(G::Call<&SDKManager::BalanceStatus>(), 1);
    EXPECT_FALSE(G::Call<&SDKManager::AudioMode>());
    EXPECT_TRUE(G::Call<&SDKManager::ExtendsSceneEntrance>(ExtendsSceneType::BonusPool));
    EXPECT_EQ(G::Call<&SDKManager::GetCurrencyString>(12345.678), SDKManager::GetCurrencyString(12345.678));

    // Balances the gateway heard of are what the seam answers.
    EXPECT_LT(G::Call<&SDKManager::diamond>(), 0);
    // Before this update the seam gives the negative value for a balance not yet heard of.
    // Afterwards it gives 3.5 and a bonus of 0, so it reads the gateway's present fields and not a
    // copy taken earlier.
    sdk().DiamondUpdate(3.5, 0);
    EXPECT_EQ(G::Call<&SDKManager::diamond>(), 3.5);
    EXPECT_EQ(G::Call<&SDKManager::bonus>(), 0);

    // The game's adverts are rewarded ones: closed early is no grant.
    int granted = 0, failed = 0;
    G::Call<&SDKManager::AdPlay>("revival", SDKManager::AdType::reward, [&] { ++granted; }, [&] { ++failed; });
    // The advert's kind goes to the native side as text, and a rewarded advert is sent as 0.
    EXPECT_EQ(Text(*host.LastCall(NativeProtocol::PlayAd), 2), "0");
    ASSERT_TRUE(host.ReplyTo(NativeProtocol::PlayAd, "loadShow"));
    ASSERT_TRUE(host.ReplyTo(NativeProtocol::PlayAd, "close"));
    StepFrames(2);
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(failed, 1);

    // The difference is compared, not a fixed number, so the check does not rely on how many
    // passes were counted before.
    int before = sdk().passCount;
    G::Call<&SDKManager::GamePass>();
    EXPECT_EQ(sdk().passCount, before + 1);
    G::Call<&SDKManager::Withdraw>(0);
    EXPECT_EQ(Text(*host.LastCall(NativeProtocol::OpenWithdraw), 1), "silver");
    G::Call<&SDKManager::TrackGameIn>(7);
    EXPECT_FALSE(host.CallsTo(NativeProtocol::ReportEvent).empty());

    // A steered entry answers in the gateway's place, the others still reach it; cleared, the
    // gateway answers again.
    G::Steer<&SDKManager::BalanceStatus>([] { return 7; });
    EXPECT_EQ(G::Call<&SDKManager::BalanceStatus>(), 7);
    EXPECT_FALSE(G::Call<&SDKManager::AudioMode>());
    G::Steered<&SDKManager::BalanceStatus>() = nullptr;
    EXPECT_EQ(G::Call<&SDKManager::BalanceStatus>(), 1);
}

TEST_F(SDKManagerSceneTest, GuidesOfTheGamePanelStartFromTheGateway) {
    PanelGame::Show();
    StepFrames(2);
    ASSERT_TRUE(GameUtil::Instance);
    // The later checks expect an empty guide name, which holds only if no guide is left over from
    // opening the panel.
    GameUtil::Instance->HideGuideMask();  // the main screen's own guide
    // The guides point at the entrances in the panel's entrance row.
    PanelGame* game = PanelGame::Instance();
    ASSERT_TRUE(game);
    // The loop holds the addresses of the panel's two fields, so an entrance found below is stored
    // in the panel itself. A field that is already filled is left alone.
    for (auto* slot : {&game->mNewcomer, &game->mBonus}) {
        if (*slot) continue;
        const char* name = slot == &game->mBonus ? PanelGame::kBonusEntranceName : PanelGame::kNewcomerEntranceName;
        *slot = game->gameObject()->FindChild(std::string("Entrances/") + name);
        ASSERT_TRUE(*slot) << name;
        (*slot)->SetActive(true);
    }
    // The end of the newcomer-welfare page points at the newcomer entrance (shown while the
    // programme runs; its first activation refreshes it, hidden before the programme started).
    game->mNewcomer->SetActive(true);
    // The second activation is needed: the first one runs the refresh, which hides the entrance
    // again while the programme has not started, and the guide needs a visible entrance to point
    // at.
    game->mNewcomer->SetActive(true);
    // The end of another page with the same listener class starts no guide; only the newcomer
    // page's name does. Checking this first keeps the guide seen below from having an earlier
    // cause.
    GuideViewListener(SDKManager::kNewLuckyWheelView).OnDestroy();
    EXPECT_EQ(GameUtil::Instance->GetCurGuide(), "");
    GuideViewListener(SDKManager::kNewcomerWelfareView).OnDestroy();
    StepFrames(2);
    EXPECT_EQ(GameUtil::Instance->GetCurGuide(), PanelGame::kNewcomerGuide);
    // Removes the newcomer guide, so that the empty name expected after the next update says
    // something about the bonus guide alone.
    GameUtil::Instance->HideGuideMask();

    // The first bonus after the cash balance is known points at the bonus entrance.
    sdk().DiamondUpdate(1, 0);
    EXPECT_EQ(GameUtil::Instance->GetCurGuide(), "");
    // The update before this one made the balance known with a bonus of 0. This one lifts the
    // bonus to 0.5 with both switches on, so the guide that the earlier table test sees as a
    // number is shown here on the panel.
    sdk().DiamondUpdate(1, 0.5);
    StepFrames(2);
    EXPECT_EQ(GameUtil::Instance->GetCurGuide(), PanelGame::kBonusGuide);
}

}  // namespace
