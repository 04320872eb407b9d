/*
 * Checks the coin routes of the reward server over HTTP: listing the coin systems, adding and
 * subtracting coins, and reading balances back. Tests go through Call, which posts as the
 * fixture's account unless given another header; Move and Balance build on it. Balances live on
 * the server per account and per sysCode, so a test usually moves coins first and then reads the
 * balance to see what was really stored.
 */
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "protocol/Coins.h"
#include "server/Protocol.h"
#include "tests/support/RewardServerFixture.h"

namespace {

using engine::test::RewardServerFixture;
using nlohmann::json;
namespace protocol = reward_server::protocol;

class CoinRouteTest : public ::testing::Test {
protected:
    void SetUp() override {
        login = fx.LoginDevice("desk-coin");
        ASSERT_TRUE(login.ok);
    }
    // A null body is sent as empty text, not as the word null, and an empty header means the
    // fixture's own login. HTTP 200 is expected even for refusals, because these routes report
    // them in the JSON code.
    json Call(const char* path, const json& body, const std::string& header = {}) {
        auto reply = fx.Post(path, body.is_null() ? "" : body.dump(), header.empty() ? login.adHeader : header);
        EXPECT_EQ(reply.status, 200) << path << " " << reply.body;
        return reply.json;
    }
    // The count is JSON, not a number, so that tests can also send text, a bool or null in its
    // place.
    json Move(const char* path, const char* sysCode, const json& count, const std::string& header = {}) {
        return Call(path, {{"sysCode", sysCode}, {"coinCode", "game"}, {"backup", "level pass"}, {"coinCount", count}},
                    header);
    }
    // Asks the server each time, so it shows the stored balance and not one worked out from
    // earlier replies. A refused request has no coin to convert, and get<double>() then throws and
    // fails the test.
    double Balance(const char* sysCode, const std::string& header = {}) {
        json reply = Call(protocol::kUserCoinInfoPath, {{"sysCode", sysCode}}, header);
        return reply["data"][protocol::kUserCoinKey]["coin"].get<double>();
    }

    RewardServerFixture fx;
    RewardServerFixture::Login login;
};

TEST_F(CoinRouteTest, ConfigListNamesTheCoinSystems) {
    json reply = Call(protocol::kCoinConfigListPath, nullptr);
    ASSERT_EQ(reply["code"], 0);
    const json& list = reply["data"][protocol::kCoinConfigListKey];
    ASSERT_TRUE(list.is_array());
    // Must stop the test on failure, since the next lines index the first two entries. It is a
    // lower bound because there may be more systems; other tests here use "points".
    ASSERT_GE(list.size(), 2u);
    EXPECT_EQ(list[0]["sysCode"], "silver");
    EXPECT_EQ(list[1]["sysCode"], "gold");
    for (const auto& c : list) {
        EXPECT_TRUE(c["configName"].is_string());
        EXPECT_TRUE(c["icon"].is_string());
        EXPECT_TRUE(c["withdrawAble"].is_number_integer());
        EXPECT_TRUE(c["convertCoin"].is_number());
    }
}

TEST_F(CoinRouteTest, AddThenSubtractMovesTheBalanceAndAnswersTheOperation) {
    // An account that has never moved a coin reads as 0, not as an error.
    EXPECT_EQ(Balance("gold"), 0.0);

    json add = Move(protocol::kAddScorePath, "gold", 1000);
    ASSERT_EQ(add["code"], 0);
    EXPECT_EQ(add["data"]["optCoin"], 1000.0);
    EXPECT_EQ(add["data"]["userCoin"]["sysCode"], "gold");
    // Refers into add, which therefore has to stay unchanged until the request numbers are
    // compared further down.
    const json& detail = add["data"]["userCoinDetail"];
    EXPECT_EQ(detail["backup"], "level pass");
    EXPECT_EQ(detail["beforeCoin"], 0.0);
    EXPECT_EQ(detail["actualCoin"], 1000.0);
    EXPECT_EQ(detail["operateCoin"], 1000.0);

    json sub = Move(protocol::kSubScorePath, "gold", "250.0");  // a decimal text is accepted too
    ASSERT_EQ(sub["code"], 0);
    EXPECT_EQ(sub["data"]["userCoinDetail"]["beforeCoin"], 1000.0);
    // actualCoin is the balance after the move: 1000 before, 250 taken, 750 left.
    EXPECT_EQ(sub["data"]["userCoinDetail"]["actualCoin"], 750);
    EXPECT_NE(sub["data"]["userCoinDetail"]["requestNo"], detail["requestNo"]);

    json info = Call(protocol::kUserCoinInfoPath, {{"sysCode", "gold"}});
    const json& coin = info["data"][protocol::kUserCoinKey];
    EXPECT_EQ(coin["coin"], 750);
    EXPECT_EQ(coin["totalAdd"], 1000.0);  // subtractions do not lower the total added
    EXPECT_EQ(coin["balance"], "750.00");
    // One gold is worth 0.001, so 750 converts to 0.75. The comparison allows for rounding in the
    // last digits of the double.
    EXPECT_DOUBLE_EQ(coin["convertCoin"].get<double>(), 750 * 0.001);
    EXPECT_EQ(Balance("silver"), 0.0);  // systems are separate accounts
}

TEST_F(CoinRouteTest, SubtractionBelowZeroIsRefusedAndChangesNothing) {
    ASSERT_EQ(Move(protocol::kAddScorePath, "silver", 100)["code"], 0);
    // One coin more than the 100 held: the whole operation is refused, not cut down to what is
    // there.
    json refused = Move(protocol::kSubScorePath, "silver", 101);
    EXPECT_EQ(refused["code"], protocol::kInsufficientCoins);
    EXPECT_FALSE(refused.contains("data"));
    EXPECT_EQ(Balance("silver"), 100.0);
    // Spending exactly the balance is fine.
    EXPECT_EQ(Move(protocol::kSubScorePath, "silver", 100)["code"], 0);
    EXPECT_EQ(Balance("silver"), 0.0);
    EXPECT_EQ(Move(protocol::kSubScorePath, "silver", 1)["code"], protocol::kInsufficientCoins);
}

// Both devices use the same sysCode, so only the account header separates them: the second cannot
// spend the first one's 5 coins, and its attempt leaves them in place.
TEST_F(CoinRouteTest, AccountsDoNotShareCoins) {
    auto other = fx.LoginDevice("desk-coin-2");
    ASSERT_TRUE(other.ok);
    ASSERT_EQ(Move(protocol::kAddScorePath, "gold", 5)["code"], 0);
    EXPECT_EQ(Balance("gold", other.adHeader), 0.0);
    EXPECT_EQ(Move(protocol::kSubScorePath, "gold", 5, other.adHeader)["code"], protocol::kInsufficientCoins);
    EXPECT_EQ(Balance("gold"), 5.0);
}

TEST_F(CoinRouteTest, BadBodiesAreRefused) {
    struct Case {
        const char* path;
        json body;
        int code;
    };
    // A sysCode that is missing or not text is a bad request, while a well-formed but unknown one
    // is not found. The three add rows leave out coinCount, backup and coinCode in turn, so each
    // of them is required.
    const std::vector<Case> cases = {
        {protocol::kUserCoinInfoPath, json::object(), protocol::kBadRequest},
        {protocol::kUserCoinInfoPath, {{"sysCode", 3}}, protocol::kBadRequest},
        {protocol::kUserCoinInfoPath, {{"sysCode", "diamond"}}, protocol::kNotFound},
        {protocol::kGenerateCoinPath, {{"sysCode", "diamond"}}, protocol::kNotFound},
        {protocol::kUserCoinInfoCodePath, {{"sysCode", "gold"}}, protocol::kBadRequest},
        {protocol::kAddScorePath, {{"sysCode", "gold"}, {"coinCode", "c"}, {"backup", "b"}}, protocol::kBadRequest},
        {protocol::kAddScorePath, {{"sysCode", "gold"}, {"coinCode", "c"}, {"coinCount", 1}}, protocol::kBadRequest},
        {protocol::kAddScorePath, {{"sysCode", "gold"}, {"backup", "b"}, {"coinCount", 1}}, protocol::kBadRequest},
    };
    for (const auto& c : cases) EXPECT_EQ(Call(c.path, c.body)["code"], c.code) << c.path << " " << c.body;

    // Numeric text must be a plain decimal that fits: "1,5" has a comma, "1e999" is too large for
    // a double and " 1" starts with a space, whereas "250.0" is accepted above.
    for (const json& count : {json("abc"), json("1,5"), json("1e999"), json(" 1"), json(true), json(nullptr)})
        EXPECT_EQ(Move(protocol::kAddScorePath, "gold", count)["code"], protocol::kBadRequest) << count;
    // Posted directly, because Call can only send the dump of a valid JSON value.
    auto notJson = fx.Post(protocol::kAddScorePath, "{", login.adHeader);
    EXPECT_EQ(notJson.json.value("code", 0), protocol::kBadRequest);
    // None of the refused adds may have left a coin behind.
    EXPECT_EQ(Balance("gold"), 0.0);
}

TEST_F(CoinRouteTest, CodeInfoAndGenerateAnswerTheirRecords) {
    ASSERT_EQ(Move(protocol::kAddScorePath, "points", 12)["code"], 0);
    // The coins were added under the code "game" but are asked for under "mall", and the answer is
    // still 12: the balance belongs to the system, and the coin code is just repeated in the
    // reply.
    json info = Call(protocol::kUserCoinInfoCodePath, {{"sysCode", "points"}, {"coinCode", "mall"}});
    ASSERT_EQ(info["code"], 0);
    EXPECT_EQ(info["data"]["sysCode"], "points");
    EXPECT_EQ(info["data"]["coinCode"], "mall");
    EXPECT_EQ(info["data"]["coin"], 12.0);

    json generated = Call(protocol::kGenerateCoinPath, {{"sysCode", "silver"}});
    ASSERT_EQ(generated["code"], 0);
    EXPECT_EQ(generated["data"][protocol::kCoinConfigKey]["sysCode"], "silver");
    EXPECT_EQ(generated["data"][protocol::kCoinConfigKey]["configName"], "Silver");
}

TEST_F(CoinRouteTest, ConcurrentOperationsAllCount) {
    // Four threads adding 2 coins 25 times each must end at exactly 200; an update lost between
    // two requests would leave less.
    constexpr int kThreads = 4, kEach = 25;
    std::vector<std::thread> threads;
    // One slot per thread, so the threads count their failures without a lock.
    std::vector<int> failures(kThreads, 0);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            // Each thread has its own client, so the requests travel on separate connections and
            // can overlap on the server.
            httplib::Client client("127.0.0.1", fx.port());
            client.set_tcp_nodelay(true);
            client.set_keep_alive(true);
            httplib::Headers headers = {{protocol::kClientHeaderName, protocol::kDefaultClientHeaderValue},
                                        {protocol::kAdHeaderName, login.adHeader}};
            json body = {{"sysCode", "gold"}, {"coinCode", "game"}, {"backup", "x"}, {"coinCount", 2}};
            for (int i = 0; i < kEach; ++i) {
                auto res = client.Post(protocol::kAddScorePath, headers, body.dump(), "application/json");
                if (!res || res->status != 200) ++failures[t];
            }
        });
    }
    // The joins must come before the checks: only then are the counters final and the last adds
    // answered.
    for (auto& th : threads) th.join();
    for (int f : failures) EXPECT_EQ(f, 0);
    EXPECT_EQ(Balance("gold"), 2.0 * kThreads * kEach);
}

}  // namespace
