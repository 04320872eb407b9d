#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "protocol/Malls.h"
#include "protocol/Withdraw.h"
#include "tests/support/RewardServerFixture.h"

namespace {

using engine::test::RewardServerFixture;
using nlohmann::json;
namespace malls = wire::malls;

// The points mall's routes against the local server: its page record, the daily sign-in, the
// novice coins and the mall items' redemptions through the cash-out.
class MallRouteTest : public ::testing::Test {
protected:
    void SetUp() override {
        login = fx.LoginDevice("desk-mall");
        ASSERT_TRUE(login.ok);
    }
    json Page() {
        auto reply = fx.Get(wire::kPointsMallPath, login.adHeader);
        EXPECT_EQ(reply.json["code"], 0) << reply.body;
        return reply.json["data"];
    }
    int Redeem(int id, double amount) {
        auto reply = fx.Post(wire::kWithdrawApplyPath,
                             json{{"amount", amount}, {"type", malls::kMallSource}, {"id", id}, {"withdrawType", "email"}}.dump(),
                             login.adHeader);
        return reply.json.value("code", -1);
    }
    static const json* Item(const json& page, int id) {
        for (const auto& item : page["withdrawItems"])
            if (item["id"] == id) return &item;
        return nullptr;
    }

    RewardServerFixture fx;
    RewardServerFixture::Login login;
};

TEST_F(MallRouteTest, ThePageHasTheThreeKindsTheNewUserItemAndTheFourTaskKinds) {
    fx.SetAdminForUser(login.userId, {{"malls", {{"rate", 100}}}, {"withdraw", {{"balances", {{"ad_rebate", 12.5}}}}}});
    json page = Page();
    EXPECT_DOUBLE_EQ(page["amount"].get<double>(), 12.5);
    EXPECT_DOUBLE_EQ(page["coin"].get<double>(), 1250);
    EXPECT_EQ(page["sign"], false);
    std::set<int> kinds;
    std::set<std::string> codes;
    bool newUser = false, unCheck = false;
    for (const auto& item : page["withdrawItems"]) {
        kinds.insert(item["type"].get<int>());
        newUser = newUser || item["resetType"] == 3;
        unCheck = unCheck || item["unCheck"] == 1;
        for (const auto& task : item["tasks"]) codes.insert(task["gameCode"].get<std::string>());
    }
    EXPECT_EQ(kinds, (std::set<int>{1, 2, 3}));
    EXPECT_TRUE(newUser && unCheck);
    for (const char* code : {malls::kSignTask, malls::kInviteTask, malls::kGameLevelTask, malls::kAdNumTask})
        EXPECT_TRUE(codes.count(code)) << code;
    EXPECT_GT(codes.size(), 4u) << "and another kind";
}

// Each redemption of an item is a payout of its own, up to the item's limit; the page counts
// them and takes them off the balance.
TEST_F(MallRouteTest, AnItemRedeemsUpToItsLimitAndThePageCountsTheRedemptions) {
    struct Case {
        int id;
        double amount;
        int code;
    };
    const std::vector<Case> cases = {
        {2, 0.5, 0}, {2, 0.5, 0}, {2, 0.5, 0}, {2, 0.5, malls::kItemLimitCode},  // item 2: three times
        {2, 0.4, malls::kNoSuchItemCode},                                         // not its price
        {99, 1, malls::kNoSuchItemCode},                                          // no such item
    };
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(Redeem(cases[i].id, cases[i].amount), cases[i].code) << i;
    json page = Page();
    EXPECT_EQ((*Item(page, 2))["withdrawTimes"], 3);
    EXPECT_EQ((*Item(page, 3))["withdrawTimes"], 0);
    EXPECT_DOUBLE_EQ(page["amount"].get<double>(), 10 - 1.5);
}

TEST_F(MallRouteTest, SignInOnceADayCountsForTheSignInTasks) {
    auto sign = [&] { return fx.Get(wire::kRebateSignPath, login.adHeader).json; };
    json first = sign();
    EXPECT_EQ(first["code"], 0);
    EXPECT_EQ(first["data"][malls::kDay], 1);
    EXPECT_EQ(first["data"][malls::kSignResult], true);
    json again = sign();
    EXPECT_EQ(again["code"], malls::kSignedTodayCode);
    json page = Page();
    EXPECT_EQ(page["sign"], true);
    EXPECT_EQ((*Item(page, 1))["tasks"][0]["currentLevel"], 1);
}

TEST_F(MallRouteTest, TheNoviceCoinsComeOnceAsTexts) {
    fx.SetAdminForUser(login.userId, {{"malls", {{"noviceCoin", 30}}}});
    auto coin = [&] { return fx.Post(wire::kNoviceCoinPath, "{}", login.adHeader).json; };
    json first = coin();
    ASSERT_EQ(first["code"], 0) << first.dump();
    EXPECT_EQ(first["data"][malls::kReward], "30");
    EXPECT_EQ(first["data"][malls::kBalance], "30");
    EXPECT_EQ(coin()["code"], malls::kCoinTakenCode);
}

TEST_F(MallRouteTest, TheEnvelopeCarriesItsEcpmBandsAndBadBandsAreRefused) {
    json bands = json::array({{{"minECPM", 0}, {"maxECPM", 5}, {"canTake", 1}, {"id", 1}},
                              {{"minECPM", 5}, {"maxECPM", -1}, {"canTake", 0}, {"id", 2}}});
    fx.SetAdminForUser(login.userId, {{"withdraw", {{"envelope", {{"ecpmItems", bands}}}}}});
    json reply = fx.Post(wire::kNoviceEnvelopePath, "{}", login.adHeader).json;
    EXPECT_EQ(reply["data"][malls::kEcpmItems], bands);
    std::string error;
    for (const json& bad : {json{{"minECPM", "x"}}, json{{"canTake", -1}}, json{{"other", 1}}})
        EXPECT_FALSE(fx.server().SetAdminSetting(login.userId, {{"withdraw", {{"envelope", {{"ecpmItems", {bad}}}}}}}, &error))
            << bad.dump();
    EXPECT_FALSE(fx.server().SetAdminSetting(login.userId, {{"malls", {{"rate", 0}}}}, &error));
}

}  // namespace
