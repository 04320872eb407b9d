// Money against the local reward server as an attacker would send it: parallel bursts released
// together, refused answers, odd spellings of signed fields. A claim is paid once, and a refused
// answer leaves the database as it was.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <latch>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "protocol/Ads.h"
#include "protocol/Claims.h"
#include "protocol/Coins.h"
#include "protocol/Withdraw.h"
#include "server/AccountStore.h"
#include "server/Protocol.h"
#include "server/SqliteDb.h"
#include "tests/support/RewardServerFixture.h"

namespace {

using engine::test::RewardServerFixture;
using nlohmann::json;
namespace protocol = reward_server::protocol;

constexpr int64_t kMax = 1'000'000'000'000'000;  // the balance limit, 10^15

int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Every row of every table, as text: what a refused answer must leave alone.
std::map<std::string, std::vector<std::string>> Snapshot(const std::string& dbPath) {
    std::map<std::string, std::vector<std::string>> out;
    std::string error;
    auto db = reward_server::SqliteDb::Open(dbPath, error, true);
    EXPECT_TRUE(db) << error;
    if (!db) return out;
    std::vector<std::string> tables;
    {
        auto q = db->Query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
        while (q.Step()) tables.push_back(q.Text(0));
    }
    for (const auto& table : tables) {
        std::string columns;
        {
            auto q = db->Query("SELECT name FROM pragma_table_info(?)", table);
            while (q.Step()) columns += (columns.empty() ? "quote(" : " || ',' || quote(") + q.Text(0) + ")";
        }
        // Our own table names, not outside text.
        std::string sql = "SELECT " + columns + " FROM \"" + table + "\" ORDER BY rowid";
        auto q = db->Query(sql.c_str());
        auto& rows = out[table];
        while (q.Step()) rows.push_back(q.Text(0));
    }
    return out;
}

// Public: the table rows below reach into it.
class MoneyClaimTest : public ::testing::Test {
public:
    RewardServerFixture::Login LogIn(const std::string& device, const json& setting = json::object()) {
        if (!setting.empty()) fx.SetAdmin(device, setting);
        auto login = fx.LoginDevice(device);
        EXPECT_TRUE(login.ok);
        return login;
    }
    json Post(const RewardServerFixture::Login& login, const std::string& path, const json& body = json::object()) {
        return fx.Post(path, body.dump(), login.adHeader).json;
    }
    int64_t Gold(const RewardServerFixture::Login& login) {
        return Post(login, protocol::kUserCoinInfoPath, {{"sysCode", "gold"}})["data"][protocol::kUserCoinKey]["coin"]
            .get<int64_t>();
    }
    // The advert header with a fresh signature, the user id spelled as given.
    std::string Signed(const RewardServerFixture::Login& login, const std::string& userIdText = "") {
        json header = json::parse(login.adHeader);
        if (!userIdText.empty()) header["userId"] = userIdText;
        return fx.server().signer().Signed(header, NowSeconds()).dump();
    }
    // Every reply of `n` clients that post at once.
    std::vector<json> Burst(int n, const std::function<json(httplib::Client&)>& send) {
        std::vector<json> replies(static_cast<size_t>(n));
        std::latch ready(n);
        std::vector<std::thread> threads;
        for (int i = 0; i < n; ++i)
            threads.emplace_back([&, i] {
                httplib::Client client("127.0.0.1", fx.port());
                client.set_read_timeout(30, 0);
                ready.arrive_and_wait();
                replies[static_cast<size_t>(i)] = send(client);
            });
        for (auto& t : threads) t.join();
        return replies;
    }
    json PostWith(httplib::Client& client, const std::string& path, const std::string& adHeader,
                  const std::string& body = "{}") {
        auto res = client.Post(path, {{protocol::kClientHeaderName, protocol::kClientHeaderValue},
                                      {protocol::kAdHeaderName, adHeader}},
                               body, "application/json");
        return res ? json::parse(res->body, nullptr, false) : json();
    }

    RewardServerFixture fx;
    std::string lastSigned;
};

TEST_F(MoneyClaimTest, ParallelReachesPayEachStepOnceAndNeverPassReached) {
    struct Row {
        int parallel;
        int reached;
        int64_t gold;  // the sum of the reached steps' scores (100, 200, 300, 500)
    };
    const std::vector<Row> rows = {{2, 1, 100}, {100, 1, 100}, {100, 3, 600}, {2, 0, 0}};
    int round = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.parallel << " parallel, reached " << row.reached);
        auto login = LogIn("desk-burst-" + std::to_string(round++), {{"achievement", {{"reached", row.reached}}}});
        auto replies = Burst(row.parallel, [&](httplib::Client& c) {
            return PostWith(c, protocol::kAchievementReachPath, login.adHeader);
        });
        std::map<std::string, int> paidSteps;
        int refused = 0;
        for (const auto& reply : replies) {
            ASSERT_TRUE(reply.is_object());
            if (reply["code"] == 0) ++paidSteps[reply["data"]["award"]["id"].get<std::string>()];
            else if (reply["code"] == 430) ++refused;
        }
        EXPECT_EQ(paidSteps.size(), static_cast<size_t>(row.reached));
        for (const auto& [step, times] : paidSteps) EXPECT_EQ(times, 1) << step;
        EXPECT_EQ(refused, row.parallel - row.reached);
        EXPECT_EQ(Gold(login), row.gold);
        auto data = Post(login, protocol::kAchievementDataPath);
        EXPECT_EQ(data["data"]["ads"]["currentLevel"], row.reached);
    }
}

TEST_F(MoneyClaimTest, ParallelDoublesOfOneAwardPayOnce) {
    for (int parallel : {2, 50}) {
        auto login = LogIn("desk-double-" + std::to_string(parallel));
        ASSERT_EQ(Post(login, protocol::kAchievementReachPath)["code"], 0);
        auto replies = Burst(parallel, [&](httplib::Client& c) {
            return PostWith(c, protocol::kRewardDoublePath, login.adHeader, R"({"gameCode":"Achievement"})");
        });
        int paid = 0;
        for (const auto& reply : replies) paid += reply["code"] == 0 ? 1 : 0;
        EXPECT_EQ(paid, 1);
        EXPECT_EQ(Gold(login), 200);  // step 1 (100) and its double
    }
}

// Each row makes a state, then sends a request that is refused: the code is the row's and not
// one row of the database changed.
TEST_F(MoneyClaimTest, EveryMoneyRouteRefusingChangesNothing) {
    using Login = RewardServerFixture::Login;
    struct Row {
        const char* name;
        json setting;
        std::function<void(MoneyClaimTest&, const Login&)> setUp;
        std::function<json(MoneyClaimTest&, const Login&)> send;
        int code;
    };
    auto fillGold = [](int64_t leave) {
        return [leave](MoneyClaimTest& t, const Login& l) {
            ASSERT_EQ(t.Post(l, protocol::kAddScorePath,
                             {{"sysCode", "gold"}, {"coinCode", "c"}, {"backup", "b"}, {"coinCount", kMax - leave}})["code"],
                      0);
        };
    };
    auto fillStore = [](const char* system, int64_t leave) {
        return [system, leave](MoneyClaimTest& t, const Login& l) {
            reward_server::LedgerOp op;
            ASSERT_EQ(t.fx.server().store()->Move(l.userId, system, "", "test", kMax - leave, op),
                      reward_server::MoveResult::Ok);
        };
    };
    auto post = [](const char* path, json body = json::object()) {
        return [path, body](MoneyClaimTest& t, const Login& l) { return t.Post(l, path, body); };
    };
    auto score = [](const char* path, json count) {
        return [path, count](MoneyClaimTest& t, const Login& l) {
            return t.Post(l, path, {{"sysCode", "gold"}, {"coinCode", "c"}, {"backup", "b"}, {"coinCount", count}});
        };
    };
    auto withdraw = [](json amount, const char* type, json id) {
        return [amount, type, id](MoneyClaimTest& t, const Login& l) {
            return t.Post(l, protocol::kWithdrawApplyPath,
                          {{"amount", amount}, {"type", type}, {"id", id}, {"withdrawType", "virtual_card"}});
        };
    };
    auto rebate = [](MoneyClaimTest& t, const Login& l) {
        return t.fx.Post(protocol::kAdRebatePath, R"({"data":{"gameCode":"Slot"}})", t.Signed(l)).json;
    };
    auto reach = [](MoneyClaimTest& t, const Login& l) { ASSERT_EQ(t.Post(l, protocol::kAchievementReachPath)["code"], 0); };
    auto nothing = [](MoneyClaimTest&, const Login&) {};
    auto payOnce = [](MoneyClaimTest& t, const Login& l) {
        ASSERT_EQ(t.Post(l, protocol::kWithdrawApplyPath,
                         {{"amount", 0}, {"type", "new_user_envelope"}, {"id", 1}, {"withdrawType", "virtual_card"}})["code"],
                  0);
    };
    auto bindOnce = [](MoneyClaimTest& t, const Login& l) {
        ASSERT_EQ(t.Post(l, protocol::kPayAccountBindPath,
                         {{"payeeInfo", {{"payeeAccount", "a@b.co"}, {"payeeName", "A"}}}, {"withdrawType", "pp"}})["code"],
                  0);
    };
    const uint64_t past64 = 18446744073709551615ull;  // 2^64-1
    const std::vector<Row> rows = {
        {"add a fraction", {}, nothing, score(protocol::kAddScorePath, 0.5), protocol::kBadAmount},
        {"add past the limit", {}, fillGold(5), score(protocol::kAddScorePath, 6), protocol::kBalanceLimit},
        {"subtract past the balance", {}, fillGold(kMax - 5), score(protocol::kSubScorePath, 6),
         protocol::kInsufficientCoins},
        {"reach past reached", {{"achievement", {{"reached", 0}}}}, nothing, post(protocol::kAchievementReachPath), 430},
        {"reach past the gold limit", {}, fillGold(50), post(protocol::kAchievementReachPath), protocol::kBalanceLimit},
        {"double with nothing open", {}, nothing, post(protocol::kRewardDoublePath, {{"gameCode", "Achievement"}}), 431},
        {"double past the gold limit", {},
         [&](MoneyClaimTest& t, const Login& l) {
             reach(t, l);
             fillGold(150)(t, l);
         },
         post(protocol::kRewardDoublePath, {{"gameCode", "Achievement"}}), protocol::kBalanceLimit},
        {"rebate past the coin limit", {}, fillStore("ad_rebate", 50), rebate, protocol::kBalanceLimit},
        // The rebate keeps its bonus per currency (a US account: USD).
        {"rebate whose bonus passes its limit", {{"adRebate", {{"addBonus", 1}}}}, fillStore("ad_rebate_bonus_USD", 50),
         rebate, protocol::kBalanceLimit},
        {"rebate signed twice", {},
         [&](MoneyClaimTest& t, const Login& l) { t.lastSigned = t.Signed(l); ASSERT_EQ(t.fx.Post(protocol::kAdRebatePath, R"({"data":{"gameCode":"Slot"}})", t.lastSigned).json["code"], 0); },
         [](MoneyClaimTest& t, const Login&) { return t.fx.Post(protocol::kAdRebatePath, R"({"data":{"gameCode":"Slot"}})", t.lastSigned).json; },
         protocol::kReplayedSignature},
        {"rebate with a bad body", {}, nothing,
         [](MoneyClaimTest& t, const Login& l) { return t.fx.Post(protocol::kAdRebatePath, R"({"data":{}})", t.Signed(l)).json; },
         protocol::kBadRequest},
        {"withdraw 1e-9", {}, nothing, withdraw(1e-9, "daily_task", 1), protocol::kBadRequest},
        {"withdraw an id past 64 bits", {}, nothing, withdraw(1, "daily_task", past64), protocol::kBadRequest},
        {"withdraw while off", {{"withdrawStatus", false}}, nothing, withdraw(1, "daily_task", 1), 102},
        {"withdraw over the balance", {}, nothing, withdraw(10.01, "daily_task", 1), 103},
        {"withdraw past the total", {{"withdraw", {{"totalLimit", 0.5}}}}, nothing, withdraw(1, "daily_task", 1), 104},
        {"withdraw an unlisted invitation", {}, nothing, withdraw(5, "invitation", 3), 105},
        {"withdraw the envelope twice", {}, payOnce, withdraw(0, "new_user_envelope", 2), 106},
        {"bind past the limit", {{"withdraw", {{"bindLimit", 1}}}}, bindOnce,
         post(protocol::kPayAccountBindPath,
              {{"payeeInfo", {{"payeeAccount", "c@d.co"}, {"payeeName", "C"}}}, {"withdrawType", "pp"}}),
         101},
        {"bind an e-mail that is none", {}, nothing, post(protocol::kEmailBindPath, {{"data", {{"email", "a@"}}}}),
         protocol::kBadRequest},
    };
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto login = LogIn("desk-refuse-" + std::to_string(n++), row.setting);
        row.setUp(*this, login);
        auto before = Snapshot(fx.dbPath());
        json reply = row.send(*this, login);
        EXPECT_EQ(reply["code"], row.code) << reply.dump();
        EXPECT_FALSE(reply.contains("data"));
        EXPECT_EQ(Snapshot(fx.dbPath()), before);
    }
}

TEST_F(MoneyClaimTest, ARefusedDoubleKeepsItsOfferAndARefusedReachItsStep) {
    auto login = LogIn("desk-keep");
    ASSERT_EQ(Post(login, protocol::kAchievementReachPath)["code"], 0);  // step 1: 100, open to doubling
    ASSERT_EQ(Post(login, protocol::kAddScorePath,
                   {{"sysCode", "gold"}, {"coinCode", "c"}, {"backup", "b"}, {"coinCount", kMax - 150}})["code"],
              0);
    EXPECT_EQ(Post(login, protocol::kRewardDoublePath, {{"gameCode", "Achievement"}})["code"], protocol::kBalanceLimit);
    EXPECT_EQ(Post(login, protocol::kAchievementReachPath)["code"], protocol::kBalanceLimit);
    ASSERT_EQ(Post(login, protocol::kSubScorePath,
                   {{"sysCode", "gold"}, {"coinCode", "c"}, {"backup", "b"}, {"coinCount", kMax - 150}})["code"],
              0);
    auto doubled = Post(login, protocol::kRewardDoublePath, {{"gameCode", "Achievement"}});
    EXPECT_EQ(doubled["code"], 0);
    EXPECT_EQ(doubled["data"]["award"]["amount"], 100);
    auto next = Post(login, protocol::kAchievementReachPath);
    EXPECT_EQ(next["data"]["award"]["id"], "achievement-2");  // the refused reach did not count
    EXPECT_EQ(Gold(login), 400);
}

// The signature covers the user id text, so every spelling of one account would be a new
// signature: only the canonical one is taken.
TEST_F(MoneyClaimTest, OnlyTheCanonicalUserIdIsAnAccount) {
    auto login = LogIn("desk-spell");
    const std::string id = std::to_string(login.userId);
    struct Row {
        std::string userId;
        int status;
    };
    const std::vector<Row> rows = {{"0" + id, 401}, {"00" + id, 401}, {"+" + id, 401}, {" " + id, 401},
                                   {id + " ", 401}, {"-" + id, 401},  {id, 200}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.userId);
        auto reply = fx.Post(protocol::kAdRebatePath, R"({"data":{"gameCode":"Slot"}})", Signed(login, row.userId));
        EXPECT_EQ(reply.status, row.status);
        EXPECT_EQ(reply.json["code"], row.status == 200 ? 0 : 401);
    }
    auto rebates = fx.server().store()->Coin(login.userId, "ad_rebate");
    ASSERT_TRUE(rebates);
    EXPECT_EQ(rebates->coin, 100);  // one claim paid
}

}  // namespace
