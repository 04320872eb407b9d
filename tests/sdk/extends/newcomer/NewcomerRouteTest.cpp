/*
 * Checks the newcomer programme's HTTP routes against a local reward server, with no user
 * interface involved. Each test logs a device in, changes the account through claims, payouts or
 * admin settings, and then reads the programme again to see what the server kept. Time is moved by
 * setting the seconds left, from which the server works out the current day.
 */
#include <gtest/gtest.h>

#include <string>

#include "protocol/Newcomer.h"
#include "protocol/Withdraw.h"
#include "server/Protocol.h"
#include "tests/support/RewardServerFixture.h"

namespace {

using engine::test::RewardServerFixture;
using nlohmann::json;
namespace nc = wire::newcomer;
namespace protocol = reward_server::protocol;

// The newcomer programme against the local server: the record from the account's start, the
// claims and the programme's payout.
class NewcomerRouteTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can rely on a valid
    // header and user id.
    void SetUp() override {
        login = fx.LoginDevice("desk-newcomer");
        ASSERT_TRUE(login.ok);
    }
    RewardServerFixture::HttpReply Programme() { return fx.Get(wire::kNewcomerPath, login.adHeader); }
    // Takes the raw body, so that malformed requests can be sent as well as proper ones.
    json Claim(const std::string& body) { return fx.Post(wire::kNewcomerTakePath, body, login.adHeader).json; }
    // Asks for 5 on purpose, far above what the programme pays, to show that the server does not
    // go by the requested amount.
    json Withdraw() {
        return fx.Post(wire::kWithdrawApplyPath,
                       json{{"amount", 5}, {"type", nc::kWithdrawSource}, {"id", 1}, {"withdrawType", "email"}}.dump(),
                       login.adHeader)
            .json;
    }
    // Names the account by user id instead of the login header, and returns the answer so that
    // refusals can be checked.
    json SetAdmin(const json& member) {
        return fx.Post(protocol::kAdminSettingPath,
                       json{{"userId", login.userId}, {"setting", {{nc::kAdminMember, member}}}}.dump())
            .json;
    }
    // The id of the first task of `day`.
    static int64_t TaskOf(const json& data, int day) {
        for (const auto& t : data[nc::kTaskList])
            if (t[nc::kDay] == day) return t[nc::kId].get<int64_t>();
        // No task has come up for that day; the tests expect real ids, so -1 marks a missing one.
        return -1;
    }

    RewardServerFixture fx;
    RewardServerFixture::Login login;
};

TEST_F(NewcomerRouteTest, ANewAccountsProgrammeRunsSevenDaysWithTasksOfTheFourKinds) {
    auto reply = Programme();
    ASSERT_EQ(reply.json["code"], 0) << reply.body;
    json data = reply.json["data"];
    ASSERT_TRUE(data[nc::kLeftTime].is_string());
    // The seconds left travel as text. A new account has 7 * 86400 = 604800 of them, and the check
    // allows up to a minute for the test's own running time.
    int64_t left = std::stoll(data[nc::kLeftTime].get<std::string>());
    EXPECT_GT(left, 7 * 86400 - 60);
    EXPECT_LE(left, 7 * 86400);
    EXPECT_EQ(data[nc::kDuration], 7);
    EXPECT_EQ(data[nc::kWithdraw], 0);
    EXPECT_DOUBLE_EQ(data[nc::kAmount].get<double>(), data[nc::kInitAmount].get<double>());
    std::set<std::string> kinds;
    for (const auto& t : data[nc::kTaskList]) {
        kinds.insert(t[nc::kGameCode].get<std::string>());
        EXPECT_EQ(t[nc::kTaked], 0);
    }
    EXPECT_EQ(kinds, (std::set<std::string>{nc::kGameLevel, nc::kInstall, nc::kAdNum, nc::kInvite}));
    EXPECT_NE(fx.Get(wire::kNewcomerPath).json["code"], 0) << "no record without the advert header";
}

TEST_F(NewcomerRouteTest, AClaimAddsOncePerTaskWhoseDayHasCome) {
    json data = Programme().json["data"];
    const int64_t today = TaskOf(data, 1), tomorrow = TaskOf(data, 2);
    const double start = data[nc::kAmount].get<double>();
    struct Case {
        const char* what;
        std::string body;
        int code;
        double balance;
    };
    // The cases share one account and run in order: the second is refused because the first
    // succeeded, and the balance must stay at start + 0.1 from then on. Well-formed but
    // unclaimable ids get one code, malformed bodies another.
    const Case cases[] = {
        {"day 1 on day 1", json{{nc::kTaskId, today}}.dump(), 0, start + 0.1},
        {"the same again", json{{nc::kTaskId, today}}.dump(), nc::kNotClaimableCode, start + 0.1},
        {"a day not come", json{{nc::kTaskId, tomorrow}}.dump(), nc::kNotClaimableCode, start + 0.1},
        {"no such task", json{{nc::kTaskId, 9999}}.dump(), nc::kNotClaimableCode, start + 0.1},
        {"wrapped under data", json{{"data", {{nc::kTaskId, today}}}}.dump(), protocol::kBadRequest, start + 0.1},
        {"a text id", json{{nc::kTaskId, "1"}}.dump(), protocol::kBadRequest, start + 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        json answer = Claim(c.body);
        EXPECT_EQ(answer["code"], c.code) << answer.dump();
        json now = Programme().json["data"];
        EXPECT_NEAR(now[nc::kAmount].get<double>(), c.balance, 1e-9);
    }
    const json after = Programme().json["data"];
    for (const auto& t : after[nc::kTaskList]) EXPECT_EQ(t[nc::kTaked], t[nc::kId] == today ? 1 : 0);
    // Two days later (two whole days less left) the day-2 task is claimable.
    ASSERT_EQ(SetAdmin({{nc::kLeftTime, std::to_string(5 * 86400 - 10)}})["code"], 0);
    // 604800 - 431990 = 172810 seconds have passed, which is two whole days, so the account is on
    // day 3 and the day-2 task has come.
    EXPECT_EQ(Claim(json{{nc::kTaskId, tomorrow}}.dump())["code"], 0);
}

TEST_F(NewcomerRouteTest, OnceOverTheProgrammeAndItsClaimsAnswerCode100) {
    // Read while the programme still runs, because once it is over the answer carries a code and
    // the task id is still needed for the claims.
    json data = Programme().json["data"];
    // Text that is not a positive whole number is accepted by the admin route and then counts as
    // over, the fraction and the word included.
    for (const char* left : {"0", "-5", "1.5", "soon"}) {
        SCOPED_TRACE(left);
        ASSERT_EQ(SetAdmin({{nc::kLeftTime, left}})["code"], 0);
        EXPECT_EQ(Programme().json["code"], nc::kOverCode);
        EXPECT_EQ(Claim(json{{nc::kTaskId, TaskOf(data, 1)}}.dump())["code"], nc::kOverCode);
    }
}

TEST_F(NewcomerRouteTest, ThePayoutIsTheWithdrawalAmountOnceTheBalanceReachedIt) {
    EXPECT_EQ(Withdraw()["code"], wire::withdraw::kNotWithdrawableCode) << "0.5 of 1.0";
    EXPECT_EQ(Programme().json["data"][nc::kWithdraw], 0);
    // 0.95 stays just short of the 1.0 needed; the claim's 0.1 then lifts the balance to 1.05.
    ASSERT_EQ(SetAdmin({{nc::kInitAmount, 0.95}})["code"], 0);
    EXPECT_EQ(Withdraw()["code"], wire::withdraw::kNotWithdrawableCode) << "0.95 of 1.0";
    json data = Programme().json["data"];
    ASSERT_EQ(Claim(json{{nc::kTaskId, TaskOf(data, 1)}}.dump())["code"], 0);  // 1.05 now
    json paid = Withdraw();
    ASSERT_EQ(paid["code"], 0) << paid.dump();
    EXPECT_DOUBLE_EQ(paid["data"]["amount"].get<double>(), 1.0) << "the withdrawal amount, not the asked 5";
    // A repeated request gets an answer marked as replayed instead of a second payout.
    EXPECT_EQ(Withdraw()["data"]["replayed"], true);
    EXPECT_EQ(Programme().json["data"][nc::kWithdraw], 1);
}

TEST_F(NewcomerRouteTest, ABadAdminMemberIsRefused) {
    // In turn: not an object, seconds left as a number instead of text, a negative duration, a
    // negative amount, a task id given as text, and an unknown key.
    const json refused[] = {
        "no object", {{nc::kLeftTime, 5}}, {{nc::kDuration, -1}}, {{nc::kAmount, -1}},
        {{nc::kTaskList, {{{nc::kId, "x"}}}}}, {{"other", 1}},
    };
    for (const auto& member : refused) EXPECT_EQ(SetAdmin(member)["code"], protocol::kBadRequest) << member.dump();
}

}  // namespace
