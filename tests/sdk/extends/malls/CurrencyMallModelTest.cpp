#include <algorithm>
#include <locale>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Prefs.h"
#include "protocol/Malls.h"
#include "sdk/extends/malls/QzCurrencyMallModel.h"
#include "sdk/extends/score/UserScoreInfo.h"
#include "sdk/rewards/coins/CustomCoinModel.h"
#include "tests/sdk/extends/ExtendsTest.h"
#include "tests/support/RewardServerFixture.h"

namespace Zorvik::Marlo::QzSDKExtends::test {
namespace {

using Json = nlohmann::json;
using QzSDK::SDKUIManager;

// A locale whose decimal point is a comma, as on many devices.
struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// The currency mall's model against the local reward server, a logged-in player with the
// mall's switch on.
class CurrencyMallModelTest : public ExtendsTest {
protected:
    CurrencyMallModelTest() {
        UseServer(server.url());
        login = server.LoginDevice("currency-device", "US");
        EXPECT_TRUE(login.ok);
        SetSwitch(1);
        QzSDK::FrameConst::SetAdHeader(login.adHeader);
    }
    void SetSwitch(int on) {
        Json record = login.loginInfo;
        record["configDto"]["gameScenesMap"]["custom_withdraw"] = on;
        QzSDK::FrameConst::loginInfo = QzSDK::LoginInfo::FromJson(record);
    }
    void Admin(const Json& setting) { server.SetAdminForUser(login.userId, setting); }
    // Shows the mall; true when its page opened (else the listener heard a failure).
    bool Open() {
        journal.clear();
        QzCurrencyMallModel::Instance().Show(std::make_shared<Journal>(&journal));
        EXPECT_TRUE(StepUntil([&] { return IsOpen() || !journal.empty(); }));
        Step();
        return IsOpen();
    }
    static bool IsOpen() { return SDKUIManager::Instance().IsShow(ExtendsSceneType::CurrencyMall); }
    void Close() {
        SDKUIManager::Instance().DestroyView(ExtendsSceneType::CurrencyMall);
        Step();
    }
    size_t PageRequests() { return requests.Count(wire::kCurrencyMallPath); }

    engine::test::ServerRequestLog requests;
    engine::test::RewardServerFixture server{requests.Options()};
    engine::test::RewardServerFixture::Login login;
    std::vector<std::string> journal;
};

TEST_F(CurrencyMallModelTest, TheBalanceAndRatesForwardToTheStoredGameCoin) {
    std::vector<double> heard;
    QzCurrencyMallModel::scoreSyncListener().AddListener([&](double v) { heard.push_back(v); });
    QzCurrencyMallModel::SetGameCoinShowRate(3);
    // The same value twice is told twice, times the display rate.
    for (double v : {40.0, 40.0, 0.5}) QzCurrencyMallModel::SetGameCoin(v);
    EXPECT_EQ(heard, (std::vector<double>{120, 120, 1.5}));
    EXPECT_EQ(QzSDK::CustomCoinModel::GameCoin(), 0.5);
    EXPECT_EQ(QzCurrencyMallModel::GameCoinRate(), QzSDK::CustomCoinModel::kGameCoinRate);
    QzCurrencyMallModel::SetGameInfo(17);
    EXPECT_EQ(UserScoreInfo::GameLevel(), 17);
    QzCurrencyMallModel::SetGameLevel(4);
    EXPECT_EQ(QzCurrencyMallModel::GameLevel(), 4);
}

// Stored as invariant text whatever the device's number format.
TEST_F(CurrencyMallModelTest, AStoredBalanceReadsBackTheSameUnderACommaDecimalLocale) {
    std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    for (double v : {1234.5, 0.125, 1e15, 0.0}) {
        QzCurrencyMallModel::SetGameCoin(v);
        EXPECT_EQ(QzCurrencyMallModel::GameCoin(), v);
        EXPECT_EQ(engine::Prefs::GetString(QzSDK::CustomCoinModel::kGameCoinStoreKey).find(','), std::string::npos);
    }
    std::locale::global(before);
}

// Each row: the balance, the admin member, and the record the page gets: cash value and units.
TEST_F(CurrencyMallModelTest, TheRecordCarriesTheLocalCashValueAndUnits) {
    struct Case {
        const char* name;
        double balance;
        Json setting;
        double cash;
        double units;
    };
    const std::vector<Case> cases = {
        {"a balance of 0 still opens", 0, Json::object(), 0, 0},
        {"the default exchange", 1000, Json::object(), 10, 1000},
        {"exchange 0.5", 1000, {{"exchange", 0.5}}, 500, 1000},
        {"exchange 0: no cash value", 1000, {{"exchange", 0}}, 0, 1000},
        {"a negative exchange: no cash value", 1000, {{"exchange", -2}}, 0, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Admin({{wire::currency::kAdminMember, c.setting}});
        QzCurrencyMallModel::SetGameCoin(c.balance);
        ASSERT_TRUE(Open()) << testing::PrintToString(journal);
        const auto& record = QzCurrencyMallModel::Instance().commonData;
        ASSERT_TRUE(record);
        EXPECT_EQ(record->amount, c.cash);
        EXPECT_EQ(record->coin, c.units);
        EXPECT_EQ(record->withdrawType, "paypal");
        Close();
    }
}

// Refusals send nothing and tell the listener with the blank text; a refused reply opens
// nothing and keeps the last record.
TEST_F(CurrencyMallModelTest, RefusalsAndFailedRequestsOpenNothing) {
    QzCurrencyMallModel::SetGameCoin(200);
    ASSERT_TRUE(Open());
    ASSERT_TRUE(QzCurrencyMallModel::Instance().commonData);
    EXPECT_EQ(PageRequests(), 1u);
    // Already open: refused, no request.
    EXPECT_TRUE(Open());
    EXPECT_EQ(journal, std::vector<std::string>{"fail:"});
    EXPECT_EQ(PageRequests(), 1u);
    Close();
    // The switch off: refused, no request.
    SetSwitch(0);
    EXPECT_FALSE(Open());
    EXPECT_EQ(journal, std::vector<std::string>{"fail:"});
    EXPECT_EQ(PageRequests(), 1u);
    SetSwitch(1);
    // The server refuses: the listener hears it, the page stays shut, the record stays.
    Admin({{"faults", {{wire::kCurrencyMallPath, {{"code", 7}, {"message", "mall closed"}}}}}});
    QzCurrencyMallModel::SetGameCoin(900);
    EXPECT_FALSE(Open());
    EXPECT_EQ(journal, std::vector<std::string>{"fail:"});
    EXPECT_EQ(QzCurrencyMallModel::Instance().commonData->coin, 200);
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(QzSDK::SceneType::Loading));
    // No server: the same.
    UseServer("http://127.0.0.1:9");
    EXPECT_FALSE(Open());
    EXPECT_EQ(journal, std::vector<std::string>{"fail:"});
    // A null listener makes a refusal silent.
    QzCurrencyMallModel::Instance().Show(nullptr);
    Step();
}

// The request's body is the two members themselves; the server refuses any other shape.
TEST_F(CurrencyMallModelTest, ThePageRequestIsABareObjectOfCoinsAndLevel) {
    struct Case {
        const char* name;
        std::string body;
        int code;
    };
    const std::vector<Case> cases = {
        {"bare", R"({"gameCoin":1200.5,"gameLevel":3})", 0},
        {"under data", R"({"data":{"gameCoin":1200,"gameLevel":3}})", 400},
        {"coins as text", R"({"gameCoin":"1200","gameLevel":3})", 400},
        {"level as a fraction", R"({"gameCoin":1200,"gameLevel":3.5})", 400},
        {"negative coins", R"({"gameCoin":-1,"gameLevel":3})", 400},
        {"no level", R"({"gameCoin":1})", 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto reply = server.Post(wire::kCurrencyMallPath, c.body, login.adHeader);
        EXPECT_EQ(reply.json["code"], c.code) << reply.body;
    }
    // The record as the server sends it: all three kinds, one the page does not show, the
    // special tasks with the level sent, and the new-user and unchecked offers.
    auto reply = server.Post(wire::kCurrencyMallPath, R"({"gameCoin":100,"gameLevel":6})", login.adHeader);
    auto page = QzWithdrawPage::FromJson(reply.json["data"]);
    ASSERT_TRUE(page);
    std::vector<int> types;
    bool newUser = false, unCheck = false, levelTask = false;
    for (const auto& offer : page->withdrawItems) {
        types.push_back(offer.type);
        newUser = newUser || offer.resetType == WithdrawItems::kNewUserResetType;
        unCheck = unCheck || offer.unCheck == 1;
        for (const auto& task : offer.tasks)
            levelTask = levelTask || (task.gameCode == wire::malls::kGameLevelTask && task.currentLevel == 6);
    }
    for (int type : {1, 2, 3, 9}) EXPECT_NE(std::find(types.begin(), types.end(), type), types.end()) << type;
    EXPECT_TRUE(newUser);
    EXPECT_TRUE(unCheck);
    EXPECT_TRUE(levelTask);
}

TEST_F(CurrencyMallModelTest, SignInAnswersTheDayOnceADay) {
    std::vector<std::pair<int, bool>> heard;
    for (int i = 0; i < 2; ++i) {
        QzCurrencyMallModel::Instance().Sign([&](int32_t day, bool ok) { heard.push_back({day, ok}); });
        StepFrames(30);
        ASSERT_TRUE(StepUntil([&] { return requests.Count(wire::kRebateSignPath) == static_cast<size_t>(i + 1); }));
        StepFrames(5);
    }
    // The second of the day is refused by the server: logged, not told.
    EXPECT_EQ(heard, (std::vector<std::pair<int, bool>>{{1, true}}));
    auto reply = server.Post(wire::kCurrencyMallPath, R"({"gameCoin":0,"gameLevel":0})", login.adHeader);
    EXPECT_EQ(reply.json["data"]["sign"], true);
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDKExtends::test
