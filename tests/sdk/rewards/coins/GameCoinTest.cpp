/*
 * Checks the game coin from both ends: what the local reward server answers on the wire, and what
 * CustomCoinModel makes of it and stores. Total and Add go through the client model, while Route
 * posts to the same server directly and so shows values the client has not touched. Admin settings
 * are made for the device that is logged in, and have to be in place before the request they
 * should affect. The last test needs no requests: it writes stored text directly and checks how it
 * is read back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Prefs.h"
#include "protocol/Coins.h"
#include "sdk/rewards/coins/CustomCoinModel.h"
#include "tests/support/LoggedInSdkTest.h"

namespace Zorvik::Marlo::QzSDK {
namespace {

using nlohmann::json;
namespace gamecoin = wire::gamecoin;

// Used for the login as well as for the admin settings; with two different names the settings
// would not reach the player under test.
constexpr const char* kDevice = "desk-game-coin";

// The game coin against the local reward server: what the two requests answer and store.
class GameCoinTest : public test::LoggedInSdkTest {
protected:
    // The host has to exist before the login is adopted, and Route needs that login for its
    // header.
    void SetUp() override {
        SdkCoreTest::SetUp();
        CreateHost();
        AdoptLogin(kDevice);
    }
    // Takes a plain function pointer, which is enough for the model's two static requests. The
    // frames after the first answer give a wrongly repeated callback time to arrive.
    double Await(void (*call)(CustomCoinModel::Finish)) {
        std::vector<double> got;
        call([&](double v) { got.push_back(v); });
        EXPECT_TRUE(StepUntil([&] { return !got.empty(); }));
        StepFrames(2);
        EXPECT_EQ(got.size(), 1u);
        return got.empty() ? -1 : got.front();
    }
    double Total() { return Await(CustomCoinModel::ReqTotalCoin); }
    double Add() { return Await(CustomCoinModel::ReqAddCoin); }
    // The HTTP status is 200 even when the server refuses; the refusal is in the reply's "code",
    // as with 423 in the limit row below.
    json Route(const char* path) {
        auto reply = server.Post(path, "", login.adHeader);
        EXPECT_EQ(reply.status, 200) << reply.body;
        return reply.json;
    }
};

TEST_F(GameCoinTest, ANewPlayerHasNoCoinsAndEachAddGivesTheDefault) {
    EXPECT_EQ(Total(), 0);
    EXPECT_EQ(CustomCoinModel::GameCoinShowRate(), 1);
    EXPECT_EQ(Add(), gamecoin::kDefaultAdd * CustomCoinModel::GameCoinShowRate());
    EXPECT_EQ(CustomCoinModel::GameCoin(), gamecoin::kDefaultAdd);
    // The rate is 1, as checked above, so coins added and displayed amount are the same number
    // here.
    EXPECT_EQ(Add(), gamecoin::kDefaultAdd);
    EXPECT_EQ(CustomCoinModel::GameCoin(), 2 * gamecoin::kDefaultAdd);
    EXPECT_EQ(Total(), 2 * gamecoin::kDefaultAdd);
    // One request per Add: the client neither repeats an add nor sends one along with a total.
    EXPECT_EQ(requests.Count(wire::kGameCoinAddPath), 2u);
}

// Each row: the admin member, then what total and one add answer on the wire.
TEST_F(GameCoinTest, TheAdminSettingSetsBalanceAddAndRate) {
    struct Row {
        const char* name;
        json setting;
        int64_t total;
        int64_t showRate;
        int addCode;
        int64_t afterAdd;
    };
    // The rows build on each other and must stay in this order. Balance 500 plus the default 100
    // gives 600; the same 500 again changes nothing, so the next add gives 700. A different
    // balance replaces the coins: 40 + 7 = 47, then 41 with add 0 stays 41. At the limit an add of
    // 1 is refused with 423.
    const std::vector<Row> rows = {
        {"balance", {{"balance", 500}}, 500, 1, 0, 600},
        {"the same balance again keeps the coins added", {{"balance", 500}}, 600, 1, 0, 700},
        {"a new balance replaces them", {{"balance", 40}, {"add", 7}, {"showRate", 3}}, 40, 3, 0, 47},
        {"add 0", {{"balance", 41}, {"add", 0}}, 41, 1, 0, 41},
        {"the limit", {{"balance", 1'000'000'000'000'000}, {"add", 1}}, 1'000'000'000'000'000, 1, 423,
         1'000'000'000'000'000},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        server.SetAdmin(kDevice, {{gamecoin::kAdminMember, row.setting}});
        json total = Route(wire::kGameCoinTotalPath);
        EXPECT_EQ(total["code"], 0);
        EXPECT_EQ(total["data"][gamecoin::kCoins], row.total);
        // A setting that leaves out the rate goes back to 1, as the row after the rate of 3 shows.
        EXPECT_EQ(total["data"][gamecoin::kShowRate], row.showRate);
        json add = Route(wire::kGameCoinAddPath);
        EXPECT_EQ(add["code"], row.addCode) << add.dump();
        if (row.addCode == 0) {
            EXPECT_EQ(add["data"][gamecoin::kCoins], row.afterAdd);
        }
        // Asked again after the add, so the refused row also proves that the balance did not move.
        EXPECT_EQ(Route(wire::kGameCoinTotalPath)["data"][gamecoin::kCoins], row.afterAdd);
    }
}

TEST_F(GameCoinTest, BadAdminSettingsAreRefused) {
    // In turn: not an object, a negative balance, a fraction, a number given as text, a rate
    // beyond 32 signed bits, an unknown member, and a balance one above the limit that the test
    // above accepts.
    for (const json& bad : {json(3), json{{"balance", -1}}, json{{"balance", 1.5}}, json{{"add", "5"}},
                            json{{"showRate", 3'000'000'000LL}}, json{{"rate", 1}},
                            json{{"balance", 1'000'000'000'000'001LL}}}) {
        SCOPED_TRACE(bad.dump());
        std::string error;
        // The server object is called directly because the error text is needed too: it has to
        // name the member at fault.
        EXPECT_FALSE(server.server().SetAdminSettingForDevice(kDevice, {{gamecoin::kAdminMember, bad}}, &error));
        EXPECT_NE(error.find("gameCoin"), std::string::npos) << error;
    }
}

TEST_F(GameCoinTest, TheClientTakesTheServersRateAndBalance) {
    server.SetAdmin(kDevice, {{gamecoin::kAdminMember, {{"balance", 250}, {"showRate", 4}, {"add", 5}}}});
    EXPECT_EQ(Total(), 250);
    EXPECT_EQ(CustomCoinModel::GameCoinShowRate(), 4);
    std::vector<double> shown;
    CustomCoinModel::gameCoinListener().AddListener([&](double v) { shown.push_back(v); });
    EXPECT_EQ(Add(), 20);  // 5 coins at rate 4
    EXPECT_EQ(CustomCoinModel::GameCoin(), 255);
    // The listener gets the displayed amount, 255 * 4, and not the stored 255.
    EXPECT_EQ(shown, std::vector<double>{1020});
}

// A stored balance or rate that does not read is its default; a balance that is not a number
// is never stored.
TEST_F(GameCoinTest, BadStoredValuesReadAsDefaultsAndNonFiniteBalancesAreRefused) {
    struct Row {
        const char* text;
        double balance;
        double rate;
    };
    // The whole text must read as a finite number. "1e999" is too large for a double, and "12,5"
    // is refused although the server's replies may carry commas. The defaults are 0 for the
    // balance and 1 for the rate.
    for (const Row& row : std::vector<Row>{{"12.5", 12.5, 12.5}, {"inf", 0, 1}, {"nan", 0, 1}, {"1e999", 0, 1},
                                           {"12,5", 0, 1}, {"abc", 0, 1}, {"", 0, 1}}) {
        SCOPED_TRACE(row.text);
        // Written straight to the store, since SetGameCoin would not let a non-finite balance
        // through.
        engine::Prefs::SetString(CustomCoinModel::kGameCoinStoreKey, row.text);
        engine::Prefs::SetString(CustomCoinModel::kShowRateStoreKey, row.text);
        EXPECT_EQ(CustomCoinModel::GameCoin(), row.balance);
        EXPECT_EQ(CustomCoinModel::GameCoinShowRate(), row.rate);
    }
    // With the rate at 1 the listener's numbers equal the balance. The 30 is stored before the
    // listener is added, so the list starts empty.
    CustomCoinModel::SetGameCoinShowRate(1);
    CustomCoinModel::SetGameCoin(30);
    std::vector<double> shown;
    CustomCoinModel::gameCoinListener().AddListener([&](double v) { shown.push_back(v); });
    for (double bad : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                       std::numeric_limits<double>::quiet_NaN()}) {
        CustomCoinModel::SetGameCoin(bad);
        EXPECT_EQ(CustomCoinModel::GameCoin(), 30);
    }
    // A refused balance is not announced either, so listeners do not see a value that was not
    // stored.
    EXPECT_TRUE(shown.empty());
    // The same value again is told again.
    CustomCoinModel::SetGameCoin(30);
    CustomCoinModel::SetGameCoin(30);
    EXPECT_EQ(shown, (std::vector<double>{30, 30}));
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK
