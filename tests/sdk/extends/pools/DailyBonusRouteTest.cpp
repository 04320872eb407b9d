#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "protocol/Pools.h"
#include "protocol/Withdraw.h"
#include "server/Protocol.h"
#include "server/SqliteDb.h"
#include "tests/support/RewardServerFixture.h"

namespace {

using engine::test::RewardServerFixture;
using nlohmann::json;
namespace protocol = reward_server::protocol;
namespace daily = wire::daily;

int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Code points of a UTF-8 text (continuation bytes are not counted).
size_t CodePoints(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

// The daily bonus's record against the local server: an empty POST, the share paid once a
// server day, and the admin member replacing any value.
class DailyBonusRouteTest : public ::testing::Test {
protected:
    void SetUp() override {
        login = fx.LoginDevice("desk-daily");
        ASSERT_TRUE(login.ok);
    }
    json Record() {
        auto reply = fx.Post(wire::kDailyBonusPath, "", login.adHeader);
        EXPECT_EQ(reply.status, 200) << reply.body;
        EXPECT_EQ(reply.json["code"], 0) << reply.body;
        return reply.json["data"];
    }
    json Withdraw(double amount, int id = 1, const char* type = "daily_bonus") {
        return fx.Post(wire::kWithdrawApplyPath,
                       json{{"amount", amount}, {"type", type}, {"id", id}, {"withdrawType", "email"}}.dump(),
                       login.adHeader)
            .json;
    }
    RewardServerFixture::HttpReply SetAdmin(const json& dailyBonus) {
        return fx.Post(protocol::kAdminSettingPath,
                       json{{"userId", login.userId}, {"setting", {{daily::kAdminMember, dailyBonus}}}}.dump());
    }
    // A share paid on the previous server day, keyed as the cash-out keys it.
    void PaidYesterday(int64_t cents) {
        fx.Get(wire::kWithdrawListPath, login.adHeader);  // the cash-out makes its tables
        std::string error;
        auto db = reward_server::SqliteDb::Open(fx.dbPath(), error);
        ASSERT_TRUE(db) << error;
        auto insert = db->Query(
            "INSERT INTO withdraw_payouts(user_id, source, amount_id, cents, withdraw_type, ctime, transfer_status) "
            "VALUES(?, 'daily_bonus', ?, ?, 'email', '2000-01-01 00:00:00', 2)",
            login.userId, NowSeconds() / 86400 - 1, cents);
        ASSERT_TRUE(insert.Run()) << db->lastError();
    }

    RewardServerFixture fx;
    RewardServerFixture::Login login;
};

TEST_F(DailyBonusRouteTest, ANewPlayersRecordHoldsEveryMember) {
    int64_t before = NowSeconds();
    json data = Record();
    EXPECT_EQ(data[daily::kIsTakeEnvelope], 0);
    EXPECT_EQ(data[daily::kIsTakeBonus], 0);
    EXPECT_DOUBLE_EQ(data[daily::kDailyBonusAmount].get<double>(), 0.5);
    EXPECT_EQ(data[daily::kDailyBonusTotalAmount], 0);
    EXPECT_DOUBLE_EQ(data[daily::kMinWithdrawAmount].get<double>(), 0.3);
    EXPECT_GT(data[daily::kNewUserEnvelopeAmount].get<double>(), 0);
    EXPECT_GE(data[daily::kCurTime].get<int64_t>(), before);
    EXPECT_LE(data[daily::kCurTime].get<int64_t>(), NowSeconds());
    EXPECT_EQ(data.size(), 14u);

    // Rank rows: Thai and Cyrillic names of one to three code points, more than three rows.
    const json& rows = data[daily::kRankList];
    ASSERT_GT(rows.size(), 3u);
    bool thai = false, cyrillic = false;
    size_t shortest = 9, longest = 0;
    for (const auto& row : rows) {
        std::string name = row[daily::kName];
        shortest = std::min(shortest, CodePoints(name));
        longest = std::max(longest, CodePoints(name));
        thai |= name.rfind("\xE0\xB8", 0) == 0;  // U+0E00..U+0E3F
        cyrillic |= static_cast<unsigned char>(name[0]) == 0xD0 || static_cast<unsigned char>(name[0]) == 0xD1;
        EXPECT_TRUE(row[daily::kRank].is_number_integer());
        EXPECT_TRUE(row[daily::kDailyBonusTotalAmount].is_number());
    }
    EXPECT_TRUE(thai);
    EXPECT_TRUE(cyrillic);
    EXPECT_EQ(shortest, 1u);
    EXPECT_EQ(longest, 3u);

    // Bands: one refused, one without a ceiling.
    bool refused = false, open = false;
    for (const auto& band : data[daily::kEcpmItems]) {
        refused |= band[daily::kCanTake] == 0;
        open |= band[daily::kMaxECPM] == -1;
    }
    EXPECT_TRUE(refused);
    EXPECT_TRUE(open);

    // Without the advert header there is no record.
    EXPECT_NE(fx.Post(wire::kDailyBonusPath, "").json["code"], 0);
}

TEST_F(DailyBonusRouteTest, TheAdminMemberReplacesAnyValue) {
    struct Case {
        const char* member;
        json value;
    };
    const Case cases[] = {
        {daily::kIsTakeEnvelope, 1},
        {daily::kEnvelopeVideo, 1},
        {daily::kNewUserEnvelopeAmount, 2.5},
        {daily::kIsTakeBonus, 1},
        {daily::kBonusVideo, 1},
        {daily::kDailyBonusAmount, 0.2},
        {daily::kDailyBonusTotalAmount, 12.75},
        {daily::kMinWithdrawAmount, 1},
        {daily::kMyRank, 0.0999},
        {daily::kCurTime, 1700000000},
        {daily::kIsLocalZone, 1},
        {daily::kEnvelopeRewardType, 1},
        {daily::kEnvelopeRewardType, 2},
        {daily::kEnvelopeRewardType, 3},
        {daily::kRankList, json::array({{{daily::kDailyBonusTotalAmount, 1}, {daily::kName, "Ая"}, {daily::kRank, 1}}})},
        {daily::kRankList, json::array()},
        {daily::kEcpmItems,
         json::array({{{daily::kMinECPM, 0}, {daily::kMaxECPM, -1}, {daily::kCanTake, 0}}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " = " + c.value.dump());
        EXPECT_EQ(SetAdmin({{c.member, c.value}}).json["code"], 0);
        json data = Record();
        EXPECT_EQ(data[c.member], c.value);
        EXPECT_EQ(data.size(), 14u);
    }
}

TEST_F(DailyBonusRouteTest, ABadAdminMemberIsRefusedAndChangesNothing) {
    ASSERT_EQ(SetAdmin({{daily::kDailyBonusAmount, 0.75}}).json["code"], 0);
    const json refused[] = {
        "not an object",
        {{daily::kIsTakeBonus, 2}},
        {{daily::kDailyBonusAmount, -0.01}},
        {{daily::kMyRank, 1.5}},
        {{daily::kEnvelopeRewardType, "2"}},
        {{daily::kRankList, "rows"}},
        {{daily::kRankList, json::array({{{daily::kName, "Ян"}}})}},
        {{daily::kEcpmItems, json::array({{{daily::kMinECPM, 0}, {daily::kMaxECPM, -1}, {daily::kCanTake, 2}}})}},
        {{"share", 1}},
    };
    for (const auto& setting : refused) {
        SCOPED_TRACE(setting.dump());
        EXPECT_EQ(SetAdmin(setting).json["code"], protocol::kBadRequest);
        EXPECT_DOUBLE_EQ(Record()[daily::kDailyBonusAmount].get<double>(), 0.75);
    }
}

// The share pays the day's own amount when it reaches the least amount, whatever is asked;
// otherwise 105 and nothing paid.
TEST_F(DailyBonusRouteTest, ThePayoutIsTheDaysOwnShareWhenWithdrawable) {
    struct Case {
        const char* what;
        json setting;
        int code;
        double paid;
    };
    const Case cases[] = {
        {"the default share", json::object(), 0, 0.5},
        {"exactly the least", {{daily::kDailyBonusAmount, 0.4}, {daily::kMinWithdrawAmount, 0.4}}, 0, 0.4},
        {"below the least", {{daily::kDailyBonusAmount, 0.2}}, wire::withdraw::kNotWithdrawableCode, 0},
        {"no share", {{daily::kDailyBonusAmount, 0}}, wire::withdraw::kNotWithdrawableCode, 0},
        {"already taken", {{daily::kIsTakeBonus, 1}}, wire::withdraw::kNotWithdrawableCode, 0},
    };
    int device = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        login = fx.LoginDevice("desk-daily-case-" + std::to_string(device++));
        ASSERT_TRUE(login.ok);
        if (!c.setting.empty()) {
            ASSERT_EQ(SetAdmin(c.setting).json["code"], 0);
        }
        json reply = Withdraw(99);  // the asked amount is not what pays
        EXPECT_EQ(reply["code"], c.code) << reply.dump();
        json data = Record();
        if (c.code == 0) {
            EXPECT_DOUBLE_EQ(reply["data"]["amount"].get<double>(), c.paid);
            EXPECT_EQ(data[daily::kIsTakeBonus], 1);
            EXPECT_DOUBLE_EQ(data[daily::kDailyBonusTotalAmount].get<double>(), c.paid);
        } else {
            EXPECT_EQ(data[daily::kDailyBonusTotalAmount], 0);
        }
    }
}

// The day is the key: the id sent every day does not make day two a replay, and a second
// request the same day pays nothing.
TEST_F(DailyBonusRouteTest, ThePayoutKeysOnTheServerDay) {
    PaidYesterday(30);
    json data = Record();
    EXPECT_EQ(data[daily::kIsTakeBonus], 0) << "yesterday's payout is not today's";
    EXPECT_DOUBLE_EQ(data[daily::kDailyBonusTotalAmount].get<double>(), 0.3);
    json first = Withdraw(0.5);
    ASSERT_EQ(first["code"], 0) << first.dump();
    EXPECT_EQ(first["data"]["replayed"], false);
    EXPECT_DOUBLE_EQ(first["data"]["amount"].get<double>(), 0.5);
    json again = Withdraw(0.5);
    EXPECT_EQ(again["code"], 0);
    EXPECT_EQ(again["data"]["replayed"], true);
    EXPECT_EQ(again["data"]["amount"], 0);
    json otherId = Withdraw(0.5, 2);
    EXPECT_EQ(otherId["data"].value("amount", 0.0), 0.0) << otherId.dump();
    data = Record();
    EXPECT_EQ(data[daily::kIsTakeBonus], 1);
    EXPECT_DOUBLE_EQ(data[daily::kDailyBonusTotalAmount].get<double>(), 0.8);
}

// The envelope's payout is what the record answers: a refused withdrawal leaves it offered, a
// paid one is never offered again, whatever the admin member says.
TEST_F(DailyBonusRouteTest, APaidEnvelopeIsNotOfferedAgain) {
    auto setWithdraw = [&](bool on) {
        auto reply = fx.Post(protocol::kAdminSettingPath,
                             json{{"userId", login.userId}, {"setting", {{"withdrawStatus", on}}}}.dump());
        ASSERT_EQ(reply.status, 200) << reply.body;
    };
    EXPECT_EQ(Record()[daily::kIsTakeEnvelope], 0);
    setWithdraw(false);
    json refused = Withdraw(1, 1, "new_user_envelope");
    EXPECT_NE(refused["code"], 0) << refused.dump();
    EXPECT_EQ(Record()[daily::kIsTakeEnvelope], 0) << "a refused payout changes nothing";
    setWithdraw(true);
    json paid = Withdraw(1, 1, "new_user_envelope");
    ASSERT_EQ(paid["code"], 0) << paid.dump();
    EXPECT_EQ(Record()[daily::kIsTakeEnvelope], 1);
    ASSERT_EQ(SetAdmin({{daily::kIsTakeEnvelope, 0}}).status, 200);
    EXPECT_EQ(Record()[daily::kIsTakeEnvelope], 1) << "a paid envelope is offered again";
    EXPECT_EQ(Record()[daily::kIsTakeBonus], 0) << "the envelope is not today's share";
}

}  // namespace
