// The local server's offerwall: a wall per account, claims paid once, the cash credited to the
// coin_wall source the cash-out debits, and the pictures the wall points at.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/render/GifAnimation.h"
#include "engine/render/Texture.h"
#include "protocol/Offerwall.h"
#include "protocol/Withdraw.h"
#include "server/AccountStore.h"
#include "server/MoneyUnits.h"
#include "server/RewardServer.h"
#include "tests/support/RewardServerFixture.h"

namespace {

using engine::test::RewardServerFixture;
using nlohmann::json;

// gtest builds a new fixture object for each test, so every test gets its own fx. Each test also
// logs in under its own device name, and the wall, the claims and the balances it reads belong to
// that login.
class OfferwallRoutesTest : public ::testing::Test {
protected:
    // Posts the advertising id under "data" with the login's advert header and hands back the
    // whole reply, so the caller has to check "code" before it reads "data". The json is returned
    // by value: keep it in a local while references into it are in use.
    json Wall(const RewardServerFixture::Login& login) {
        json body = {{"data", {{wire::offerwall::kGaidKey, "ad-id-1"}}}};
        return fx.Post(wire::kOfferwallConfigPath, body.dump(), login.adHeader).json;
    }
    // The path decides whether the claim is for cash or for coins; the body is the same for both.
    // Refusals are returned like successes, since the tests compare the code themselves.
    json Claim(const RewardServerFixture::Login& login, const char* path, const std::string& prdid, int taskId) {
        json body = {{"data", {{wire::offerwall::kPrdIdKey, prdid}, {wire::offerwall::kTaskIdKey, taskId}}}};
        return fx.Post(path, body.dump(), login.adHeader).json;
    }
    // Matches the task id inside the named app only, because a task is identified by both values
    // together. The result points into the wall passed in, so that wall must outlive it, and
    // nullptr means no such pair. The wall must be a successful reply: operator[] on a const json
    // requires the key to exist.
    static const json* TaskOf(const json& wall, const std::string& prdid, int taskId) {
        for (const auto& app : wall["data"]["withdrawItems"])
            if (app["prdId"] == prdid)
                for (const auto& task : app["tasks"])
                    if (task["id"] == taskId) return &task;
        return nullptr;
    }
    RewardServerFixture fx;
};

// The flags gather what appears anywhere in the wall, and the expectations come after the loops:
// no single app has to show every state, but the wall as a whole must.
TEST_F(OfferwallRoutesTest, TheDefaultWallHasTasksInEveryStateAndPromotions) {
    auto login = fx.LoginDevice("desk-wall");
    ASSERT_TRUE(login.ok);
    json wall = Wall(login);
    ASSERT_EQ(wall["code"], 0) << wall.dump();
    const json& data = wall["data"];
    std::set<int> invitedTypes;
    bool video = false, taked = false, install = false, home = false;
    for (const auto& app : data["withdrawItems"]) {
        invitedTypes.insert(app["invitedType"].get<int>());
        home = home || !app["homeImage"].get<std::string>().empty();
        for (const auto& task : app["tasks"]) {
            video = video || task["video"] == 1;
            taked = taked || task["taked"] == 1;
            install = install || task["gameCode"] == wire::offerwall::kInstallGameCode;
        }
    }
    // Comparing whole sets fails on a missing type and also on an unexpected one, so a new
    // invitedType or promotion type in the default wall has to be added here.
    EXPECT_EQ(invitedTypes, (std::set<int>{0, 1, 2}));
    EXPECT_TRUE(video && taked && install && home);
    EXPECT_EQ(data["rewardType"], 1);
    EXPECT_GE(data["weight"], 1);
    EXPECT_FALSE(data["prdIdAdNumMap"].empty());
    std::set<std::string> kinds;
    bool gif = false;
    for (const auto& other : data["otherCoinWallItems"]) {
        kinds.insert(other["type"].get<std::string>());
        gif = gif || other["image"].get<std::string>().ends_with(".gif");
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"OkSpin", "Larkwood"}));
    EXPECT_TRUE(gif);
    // The default wall holds tasks that are already taken, yet a new account starts with both
    // amounts at zero: the taked mark in the wall alone credits nothing.
    EXPECT_EQ(data["amount"], 0.0);
    EXPECT_EQ(data["totalAmount"], 0.0);
}

// Follows one account from claim to cash-out. Every step builds on the balance left by the step
// before, so the order matters throughout.
TEST_F(OfferwallRoutesTest, AFinishedTaskPaysOnceAndTheCashWithdrawsToZero) {
    auto login = fx.LoginDevice("desk-claim");
    ASSERT_TRUE(login.ok);
    struct Case {
        const char* what;
        const char* path;
        const char* prdid;
        int taskId;
        int code;
        const char* credited;
        const char* balance;
    };
    // The rows run in order on one account. Task 202 must be paid in the first row for the second
    // to be a repeat, and the last balance is a running total: 0.50 + 0.20 = 0.70. That total also
    // shows that the refused rows in between credited nothing.
    const Case cases[] = {
        {"a finished cash task", wire::kOfferwallCashClaimPath, "beta", 202, 0, "0.50", "0.50"},
        {"the same task again", wire::kOfferwallCashClaimPath, "beta", 202, wire::offerwall::kClaimedCode, "", ""},
        {"a task claimed already in the wall", wire::kOfferwallCashClaimPath, "delta", 403, wire::offerwall::kClaimedCode, "", ""},
        {"an unfinished task", wire::kOfferwallCashClaimPath, "alpha", 102, wire::offerwall::kNotFinishedCode, "", ""},
        {"no such task", wire::kOfferwallCashClaimPath, "alpha", 999, wire::offerwall::kNoSuchTaskCode, "", ""},
        {"another app's task id", wire::kOfferwallCashClaimPath, "gamma", 202, wire::offerwall::kNoSuchTaskCode, "", ""},
        {"a second finished task adds up", wire::kOfferwallCashClaimPath, "gamma", 301, 0, "0.20", "0.70"},
    };
    for (const auto& c : cases) {
        json reply = Claim(login, c.path, c.prdid, c.taskId);
        EXPECT_EQ(reply["code"], c.code) << c.what << " " << reply.dump();
        // Only a paid claim is read for its amounts; the refused rows leave both texts empty
        // because their reply data is not looked at.
        if (c.code == 0) {
            EXPECT_EQ(reply["data"][wire::offerwall::kCreditedKey], c.credited) << c.what;
            EXPECT_EQ(reply["data"][wire::offerwall::kBalanceKey], c.balance) << c.what;
        }
    }
    // The wall is fetched again after the claims, since the earlier replies are copies. It must
    // now carry the new balance and mark the paid task as taken.
    json wall = Wall(login);
    EXPECT_DOUBLE_EQ(wall["data"]["amount"].get<double>(), 0.7);
    ASSERT_TRUE(TaskOf(wall, "beta", 202));
    EXPECT_EQ((*TaskOf(wall, "beta", 202))["taked"], 1);

    // The cash-out pays what the claims credited, whatever the client asks.
    auto apply = [&](double amount, int id) {
        // Only the amount and the id change between calls; the source and the payout method stay
        // fixed, so a different code comes from the balance.
        json body = {{wire::withdraw::kAmountKey, amount}, {wire::withdraw::kTypeKey, "coin_wall"},
                     {wire::withdraw::kIdKey, id}, {wire::withdraw::kWithdrawTypeKey, "pix"}};
        return fx.Post(wire::kWithdrawApplyPath, body.dump(), login.adHeader).json;
    };
    // 5.0 is more than the 0.70 available and is refused without using any of it, which is why the
    // exact 0.7 still goes through next.
    EXPECT_EQ(apply(5.0, 1)["code"], wire::withdraw::kOverBalanceCode);
    EXPECT_EQ(apply(0.7, 2)["code"], 0);
    wall = Wall(login);
    EXPECT_DOUBLE_EQ(wall["data"]["amount"].get<double>(), 0.0);
    // The cash-out empties amount but leaves totalAmount at 0.7: one is what can still be
    // withdrawn, the other what was earned. With nothing left, even 0.01 is over the balance.
    EXPECT_DOUBLE_EQ(wall["data"]["totalAmount"].get<double>(), 0.7);
    EXPECT_EQ(apply(0.01, 3)["code"], wire::withdraw::kOverBalanceCode);
}

TEST_F(OfferwallRoutesTest, CoinClaimsPayThePointsOnce) {
    auto login = fx.LoginDevice("desk-coins");
    ASSERT_TRUE(login.ok);
    // Replaces the wall with one app and one finished task (level 2 of 2). The extra pair of
    // braces around the app and around the task makes each a one-element array; without it the
    // json would be an object.
    fx.SetAdmin("desk-coins", {{"offerwall",
                                {{"rewardType", 0},
                                 {"withdrawItems",
                                  {{{"prdId", "zeta"},
                                    {"tasks", {{{"id", 1}, {"gameCode", "level"}, {"levels", 2}, {"currentLevel", 2},
                                                {"amount", 40}, {"taked", 0}}}}}}}}}});
    json wall = Wall(login);
    EXPECT_EQ(wall["data"]["rewardType"], 0);
    json first = Claim(login, wire::kOfferwallCoinClaimPath, "zeta", 1);
    ASSERT_EQ(first["code"], 0) << first.dump();
    // Points are written as whole numbers, "40", where cash has two decimals, "0.50". Credited and
    // balance agree because this is the account's first claim.
    EXPECT_EQ(first["data"][wire::offerwall::kCreditedKey], "40");
    EXPECT_EQ(first["data"][wire::offerwall::kBalanceKey], "40");
    EXPECT_EQ(Claim(login, wire::kOfferwallCoinClaimPath, "zeta", 1)["code"], wire::offerwall::kClaimedCode);
}

// A coin claim the ledger refuses (the points would pass their limit) is one refused
// transaction: no claim is recorded, nothing is paid, and the task can still be claimed.
TEST_F(OfferwallRoutesTest, ACoinClaimTheLedgerRefusesLeavesTheTaskUnclaimed) {
    auto login = fx.LoginDevice("desk-coins-full");
    ASSERT_TRUE(login.ok);
    fx.SetAdmin("desk-coins-full", {{"offerwall",
                                     {{"rewardType", 0},
                                      {"withdrawItems",
                                       {{{"prdId", "zeta"},
                                         {"tasks", {{{"id", 1}, {"gameCode", "level"}, {"levels", 2},
                                                     {"currentLevel", 2}, {"amount", 40}, {"taked", 0}}}}}}}}}});
    auto* store = fx.server().store();
    reward_server::LedgerOp op;
    // Moves the balance directly in the store to 10 below the limit, so the 40 points of the task
    // cannot fit.
    ASSERT_EQ(store->Move(login.userId, "points", "", "test", reward_server::MoneyUnits::kMax - 10, op),
              reward_server::MoveResult::Ok);
    json refused = Claim(login, wire::kOfferwallCoinClaimPath, "zeta", 1);
    EXPECT_EQ(refused["code"], wire::kBalanceLimit) << refused.dump();
    // The balance must be exactly what it was: the claim is neither paid in part nor cut down to
    // the 10 that would fit.
    EXPECT_EQ(store->Coin(login.userId, "points")->coin, reward_server::MoneyUnits::kMax - 10);
    json wall = Wall(login);
    ASSERT_EQ(wall["code"], 0) << wall.dump();
    const json* task = TaskOf(wall, "zeta", 1);
    ASSERT_NE(task, nullptr);
    EXPECT_EQ((*task)["taked"], 0);

    // Taking 100 off leaves room for 110, so the same claim now succeeds. The repeat after it is
    // refused as claimed, which shows that the mark is set by the paid claim and not by the
    // refused one.
    ASSERT_EQ(store->Move(login.userId, "points", "", "test", -100, op), reward_server::MoveResult::Ok);
    json paid = Claim(login, wire::kOfferwallCoinClaimPath, "zeta", 1);
    EXPECT_EQ(paid["code"], 0) << paid.dump();
    EXPECT_EQ(Claim(login, wire::kOfferwallCoinClaimPath, "zeta", 1)["code"], wire::offerwall::kClaimedCode);
}

TEST_F(OfferwallRoutesTest, PicturesNeedNoHeadersAndDecode) {
    auto login = fx.LoginDevice("desk-pictures");
    ASSERT_TRUE(login.ok);
    json wall = Wall(login);
    std::vector<std::string> urls;
    for (const auto& app : wall["data"]["withdrawItems"]) urls.push_back(app["image"]);
    for (const auto& other : wall["data"]["otherCoinWallItems"]) urls.push_back(other["image"]);
    // An empty list would let the loop below pass without checking a single picture.
    ASSERT_FALSE(urls.empty());
    for (const auto& url : urls) {
        // rfind with position 0 can match only at the start, so this is a prefix test. The substr
        // below relies on it to cut the server's address off and leave the path.
        ASSERT_EQ(url.rfind(fx.url(), 0), 0u) << url;
        // A plain client with no advert header, unlike the requests made through the fixture's
        // helpers.
        httplib::Client client(fx.url());
        auto reply = client.Get(url.substr(fx.url().size()));
        ASSERT_TRUE(reply) << url;
        EXPECT_EQ(reply->status, 200) << url;
        auto picture = engine::render::GifAnimation::FromBytes(reply->body);
        ASSERT_TRUE(picture) << url;
        // Checked both ways: a .gif must hold more than one frame, and any other picture must not.
        // FromBytes reads still pictures too.
        EXPECT_EQ(picture->frames().size() > 1, url.ends_with(".gif")) << url;
    }
}

}  // namespace
