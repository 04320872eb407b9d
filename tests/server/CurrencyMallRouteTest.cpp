#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/Coins.h"
#include "protocol/Malls.h"
#include "protocol/Withdraw.h"
#include "tests/support/RewardServerFixture.h"

namespace {

using engine::test::RewardServerFixture;
using nlohmann::json;
namespace currency = wire::currency;

// The currency mall's offers redeemed through the cash-out: each offer up to its limit, each
// payout spending its price in game coins.
class CurrencyMallRouteTest : public ::testing::Test {
protected:
    void SetUp() override {
        login = fx.LoginDevice("desk-currency");
        ASSERT_TRUE(login.ok);
    }
    json Redeem(int id, double amount) {
        return fx
            .Post(wire::kWithdrawApplyPath,
                  json{{"amount", amount}, {"type", currency::kSource}, {"id", id}, {"withdrawType", "paypal"}}.dump(),
                  login.adHeader)
            .json;
    }
    int64_t Coins() {
        return fx.Post(wire::kGameCoinTotalPath, "", login.adHeader).json["data"][wire::gamecoin::kCoins].get<int64_t>();
    }
    int Times(int id) {
        auto page = fx.Post(wire::kCurrencyMallPath, R"({"gameCoin":0,"gameLevel":0})", login.adHeader).json["data"];
        for (const auto& offer : page["withdrawItems"])
            if (offer["id"] == id) return offer["withdrawTimes"].get<int>();
        return -1;
    }

    RewardServerFixture fx;
    RewardServerFixture::Login login;
};

TEST_F(CurrencyMallRouteTest, EachRedemptionUpToTheLimitPaysAndSpendsItsPriceInGameCoins) {
    fx.SetAdminForUser(login.userId,
                       {{currency::kAdminMember,
                         {{"exchange", 0.03},
                          {"items", json::array({{{"id", 11}, {"type", 1}, {"amount", 1}, {"maxWithdrawTimes", 2}}})}}},
                        {wire::gamecoin::kAdminMember, {{"balance", 1000}}}});
    struct Step {
        double amount;
        int code;
        int64_t coins;  // the server's total after it
        int times;
    };
    // 1 / 0.03 = 33.3 coins: 34 a payout.
    const std::vector<Step> steps = {
        {1, 0, 966, 1},
        {1, 0, 932, 2},
        {1, wire::withdraw::kNotWithdrawableCode, 932, 2},  // the limit
        {2, wire::withdraw::kNotWithdrawableCode, 932, 2},  // not its price
    };
    for (const Step& s : steps) {
        json reply = Redeem(11, s.amount);
        EXPECT_EQ(reply["code"], s.code) << reply.dump();
        EXPECT_EQ(Coins(), s.coins);
        EXPECT_EQ(Times(11), s.times);
    }
    EXPECT_EQ(Redeem(99, 1)["code"], wire::withdraw::kNotWithdrawableCode) << "no such offer";
}

TEST_F(CurrencyMallRouteTest, TheServersTotalStopsAtZeroAndAnExactPriceIsNotRoundedUp) {
    fx.SetAdminForUser(login.userId,
                       {{currency::kAdminMember,
                         {{"exchange", 0.01},
                          {"items", json::array({{{"id", 1}, {"type", 1}, {"amount", 1}, {"maxWithdrawTimes", 5}}})}}},
                        {wire::gamecoin::kAdminMember, {{"balance", 150}}}});
    EXPECT_EQ(Redeem(1, 1)["code"], 0);
    EXPECT_EQ(Coins(), 50);
    // Coins the device holds but the server never saw: the payout goes through, the total is 0.
    EXPECT_EQ(Redeem(1, 1)["code"], 0);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(CurrencyMallRouteTest, BadAdminMembersAreRefused) {
    for (const json& bad : {json(1), json{{"exchange", "0.1"}}, json{{"items", json::object()}}, json{{"icon", ""}},
                            json{{"withdrawType", 3}}}) {
        std::string error;
        EXPECT_FALSE(fx.server().SetAdminSetting(login.userId, {{currency::kAdminMember, bad}}, &error)) << bad.dump();
    }
}

}  // namespace
