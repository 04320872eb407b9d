// A cash source's rule comes from the module of the feature owning it: a fixture module here
// gives one source a credited balance, a day key and a redemption limit, and the withdrawal
// follows it; the sources nobody owns keep the opening balance less payouts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/Withdraw.h"
#include "sdk/rewards/withdraw/server/WithdrawSources.h"
#include "server/Protocol.h"
#include "server/RouteTable.h"
#include "tests/support/RewardServerFixture.h"

namespace {

using engine::test::RewardServerFixture;
using nlohmann::json;
namespace protocol = reward_server::protocol;
using reward_server::WithdrawDecision;
using reward_server::WithdrawRequest;
using reward_server::WithdrawSource;

constexpr int kDay = 20270104;
constexpr int kLimitReached = 107;

// What a seasonal module would add: 2.50 credited, one payout per amount id a day, two
// payouts at most.
WithdrawSource SeasonalRule() {
    WithdrawSource rule{.name = "daily_task"};
    rule.credited = [](const WithdrawRequest&) { return std::optional<int64_t>(250); };
    rule.debitKey = [](const WithdrawRequest& r) { return int64_t{kDay} * 1000 + r.amountId; };
    rule.pay = [](const WithdrawRequest& r) {
        auto q = r.db.Query("SELECT COUNT(*) FROM withdraw_payouts WHERE user_id = ? AND source = ?",
                            r.account.userId, r.source);
        if (q.Step() && q.Int(0) >= 2) return WithdrawDecision{.code = kLimitReached, .message = "limit reached"};
        return WithdrawDecision{.cents = r.cents};
    };
    return rule;
}

class WithdrawSourcesTest : public ::testing::Test {
protected:
    json Apply(const RewardServerFixture::Login& login, const char* source, double amount, int id) {
        json body = {{wire::withdraw::kAmountKey, amount},
                     {wire::withdraw::kTypeKey, source},
                     {wire::withdraw::kIdKey, id},
                     {wire::withdraw::kWithdrawTypeKey, "pix"}};
        return fx.Post(protocol::kWithdrawApplyPath, body.dump(), login.adHeader).json;
    }

    RewardServerFixture fx;
};

TEST_F(WithdrawSourcesTest, AFeaturesRuleDecidesItsSourcesWithdrawals) {
    ASSERT_TRUE(reward_server::AddWithdrawSource(fx.server().routes(), SeasonalRule()));
    // A source has one rule: a second module cannot take it over.
    EXPECT_FALSE(reward_server::AddWithdrawSource(fx.server().routes(), SeasonalRule()));
    auto login = fx.LoginDevice("desk-sources");
    ASSERT_TRUE(login.ok);

    struct Case {
        const char* what;
        double amount;
        int id;
        int code;
        bool replayed;
    };
    const std::vector<Case> cases = {
        {"first payout", 1.0, 1, 0, false},
        {"the same key again is the first answer", 1.0, 1, 0, true},
        {"above what is credited less paid", 2.0, 2, wire::withdraw::kOverBalanceCode, false},
        {"a refused one debited nothing", 1.5, 2, 0, false},
        {"past the rule's limit", 0.01, 3, kLimitReached, false},
    };
    for (const auto& c : cases) {
        json reply = Apply(login, "daily_task", c.amount, c.id);
        EXPECT_EQ(reply.value("code", -1), c.code) << c.what << ": " << reply;
        if (c.code == 0) {
            EXPECT_EQ(reply["data"].value("replayed", !c.replayed), c.replayed) << c.what;
        }
    }
}

TEST_F(WithdrawSourcesTest, SourcesWithoutARuleKeepTheOpeningBalanceLessPayouts) {
    // daily_task: the one source whose feature keeps the cash-out's own rule.
    auto set = fx.LoginDevice("desk-default");
    auto fresh = fx.LoginDevice("desk-default-2");
    ASSERT_TRUE(set.ok && fresh.ok);
    fx.SetAdminForUser(set.userId, {{"withdraw", {{"balances", {{"daily_task", 3.0}}}}}});
    struct Case {
        const RewardServerFixture::Login* login;
        const char* source;
        double amount;
        int id;
        int code;
    };
    const std::vector<Case> cases = {
        {&set, "daily_task", 2.0, 1, 0},
        {&set, "daily_task", 1.5, 2, wire::withdraw::kOverBalanceCode},
        {&set, "daily_task", 1.0, 2, 0},
        {&fresh, "daily_task", 10.0, 1, 0},  // the default opening balance, 10.00
        {&fresh, "daily_task", 0.01, 2, wire::withdraw::kOverBalanceCode},
        {&fresh, "no_such_source", 1.0, 1, protocol::kBadRequest},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Apply(*c.login, c.source, c.amount, c.id).value("code", -1), c.code) << c.source << " " << c.amount;
}

}  // namespace
