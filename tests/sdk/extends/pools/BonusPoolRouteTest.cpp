#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "protocol/Ads.h"
#include "protocol/Pools.h"
#include "protocol/Withdraw.h"
#include "server/HeaderSigner.h"
#include "server/Protocol.h"
#include "server/SqliteDb.h"
#include "tests/support/RewardServerFixture.h"

namespace {

using engine::test::RewardServerFixture;
using nlohmann::json;
using reward_server::HeaderSigner;
namespace protocol = reward_server::protocol;
namespace pools = wire::pools;

int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The bonus pool's record against the local server: what the advert rebate credited on each
// server day, the bonus-pool payout of the day, and the admin member laid over them.
class BonusPoolRouteTest : public ::testing::Test {
protected:
    void SetUp() override {
        login = fx.LoginDevice("desk-pool");
        ASSERT_TRUE(login.ok);
    }
    json Record() {
        auto reply = fx.Get(wire::kBonusPoolPath, login.adHeader);
        EXPECT_EQ(reply.status, 200) << reply.body;
        EXPECT_EQ(reply.json["code"], 0) << reply.body;
        return reply.json["data"];
    }
    // One rebate claim, signed with its own time (a signature is taken once).
    json Rebate() {
        json header = json::parse(login.adHeader);
        std::string signedHeader = HeaderSigner(protocol::kDefaultSignSecret).Signed(header, NowSeconds() - claims++).dump();
        auto reply = fx.Post(wire::kAdRebatePath, R"({"data":{"gameCode":"Slot"}})", signedHeader);
        EXPECT_EQ(reply.json["code"], 0) << reply.body;
        return reply.json["data"];
    }
    // A rebate bonus credited a day earlier, written into the ledger as the server would have.
    // The rebate keeps its bonus per currency: the account's own.
    void CreditYesterday(int64_t cents) {
        std::string error;
        auto db = reward_server::SqliteDb::Open(fx.dbPath(), error);
        ASSERT_TRUE(db) << error;
        int64_t yesterdayMs = (NowSeconds() - 86400) * 1000;
        auto insert = db->Query(
            "INSERT INTO ledger(user_id, sys_code, coin_code, backup, before_coin, actual_coin, operate_coin, "
            "created_ms) SELECT user_id, 'ad_rebate_bonus_' || currency, 'Slot', 'advert rebate', 0, ?, ?, ? "
            "FROM accounts WHERE user_id = ?",
            cents, cents, yesterdayMs, login.userId);
        ASSERT_TRUE(insert.Run()) << db->lastError();
    }
    RewardServerFixture::HttpReply SetAdmin(const json& bonusPool) {
        return fx.Post(protocol::kAdminSettingPath,
                       json{{"userId", login.userId}, {"setting", {{pools::kAdminMember, bonusPool}}}}.dump());
    }

    RewardServerFixture fx;
    RewardServerFixture::Login login;
    int claims = 0;
};

TEST_F(BonusPoolRouteTest, ANewPlayersRecordHoldsTheDefaults) {
    int64_t before = NowSeconds();
    json data = Record();
    EXPECT_EQ(data[pools::kCoin], 0);
    EXPECT_EQ(data[pools::kTake], 0);
    EXPECT_EQ(data[pools::kTodayBonus], 0.0);
    EXPECT_EQ(data[pools::kYesterdayBonus], 0.0);
    EXPECT_DOUBLE_EQ(data[pools::kMinAmount].get<double>(), 0.3);
    EXPECT_DOUBLE_EQ(data[pools::kMaxAmount].get<double>(), 50);
    EXPECT_EQ(data[pools::kRate], 1);
    EXPECT_EQ(data[pools::kIsLocalZone], 0);
    EXPECT_GE(data[pools::kCurTime].get<int64_t>(), before);
    EXPECT_LE(data[pools::kCurTime].get<int64_t>(), NowSeconds());
    // Without the advert header there is no record.
    EXPECT_NE(fx.Get(wire::kBonusPoolPath).json["code"], 0);
}

TEST_F(BonusPoolRouteTest, RebateBonusCountsPerServerDayAndThePayoutTakesIt) {
    fx.SetAdminForUser(login.userId, {{"adRebate", {{"addCoin", 10}, {"addBonus", 0.25}}}});
    CreditYesterday(40);
    // The rebate's own bonus is today's figure: yesterday's credit is not in it.
    EXPECT_DOUBLE_EQ(Rebate()["bonus"].get<double>(), 0.25);
    EXPECT_DOUBLE_EQ(Rebate()["bonus"].get<double>(), 0.5);
    json data = Record();
    EXPECT_EQ(data[pools::kCoin], 20);
    EXPECT_DOUBLE_EQ(data[pools::kTodayBonus].get<double>(), 0.5);
    EXPECT_DOUBLE_EQ(data[pools::kYesterdayBonus].get<double>(), 0.4);
    EXPECT_EQ(data[pools::kTake], 0);

    // Another withdrawal source leaves it; today's bonus-pool payout takes it.
    auto apply = [&](const char* type) {
        auto reply = fx.Post(wire::kWithdrawApplyPath,
                             json{{"amount", 0.4}, {"type", type}, {"id", 1}, {"withdrawType", "email"}}.dump(),
                             login.adHeader);
        EXPECT_EQ(reply.json["code"], 0) << reply.body;
    };
    apply("daily_bonus");
    EXPECT_EQ(Record()[pools::kTake], 0);
    apply("bonus_pool");
    data = Record();
    EXPECT_EQ(data[pools::kTake], 1);
    EXPECT_DOUBLE_EQ(data[pools::kYesterdayBonus].get<double>(), 0.4);  // the figure stays; take says it is paid
}

TEST_F(BonusPoolRouteTest, TheAdminMemberOverridesAnyValue) {
    struct Case {
        const char* member;
        json value;
    };
    const Case cases[] = {
        {pools::kCoin, 1234},         {pools::kTake, 1},           {pools::kTake, true},
        {pools::kTodayBonus, 2.5},    {pools::kYesterdayBonus, 7.25}, {pools::kMinAmount, 5},
        {pools::kMaxAmount, 100},     {pools::kRate, 100},         {pools::kIsLocalZone, 1},
        {pools::kCurTime, 1700000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " = " + c.value.dump());
        EXPECT_EQ(SetAdmin({{c.member, c.value}}).json["code"], 0);
        json data = Record();
        EXPECT_EQ(data[c.member], c.value);
        EXPECT_EQ(data.size(), 9u);
    }
}

TEST_F(BonusPoolRouteTest, ABadAdminMemberIsRefusedAndChangesNothing) {
    ASSERT_EQ(SetAdmin({{pools::kCoin, 5}}).json["code"], 0);
    const json refused[] = {
        "not an object",
        {{pools::kRate, 0}},            // the client divides by it
        {{pools::kRate, 1.5}},
        {{pools::kTake, 2}},
        {{pools::kIsLocalZone, -1}},
        {{pools::kTodayBonus, -0.01}},
        {{pools::kMinAmount, "1"}},
        {{pools::kCurTime, "now"}},
        {{"bonus", 1}},
    };
    for (const auto& setting : refused) {
        SCOPED_TRACE(setting.dump());
        EXPECT_EQ(SetAdmin(setting).json["code"], protocol::kBadRequest);
        EXPECT_EQ(Record()[pools::kCoin], 5);
    }
}

}  // namespace
