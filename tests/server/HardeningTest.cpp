// Bad input and faults against the local reward server: every answer is an envelope, and nothing
// it answers loses, doubles or invents money.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "protocol/Ads.h"
#include "protocol/Coins.h"
#include "server/AccountStore.h"
#include "server/HeaderSigner.h"
#include "server/Protocol.h"
#include "server/RequestContext.h"
#include "tests/support/JsonMutations.h"
#include "tests/support/RewardServerFixture.h"

namespace {

using engine::test::RewardServerFixture;
using nlohmann::json;
namespace protocol = reward_server::protocol;

int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string Nested(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

class HardeningTest : public ::testing::Test {
protected:
    void SetUp() override {
        login = fx.LoginDevice("desk-hard");
        ASSERT_TRUE(login.ok);
    }
    json Move(const char* path, const json& count) {
        json body = {{"sysCode", "gold"}, {"coinCode", "c"}, {"backup", "b"}, {"coinCount", count}};
        return fx.Post(path, body.dump(), login.adHeader).json;
    }
    json Balance() {
        return fx.Post(protocol::kUserCoinInfoPath, R"({"sysCode":"gold"})", login.adHeader)
            .json["data"][protocol::kUserCoinKey]["coin"];
    }
    // A signed copy of the login's advert header at the given time text.
    std::string SignedAt(const std::string& ts) {
        json header = json::parse(login.adHeader);
        header[protocol::kHeaderTime] = ts;
        header[protocol::kHeaderSign] = fx.server().signer().Sign(header["userId"].get<std::string>(), header["deviceId"].get<std::string>(), ts);
        return header.dump();
    }
    std::string Request(const std::string& method, const std::string& target, const std::string& headers = "") {
        return method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + protocol::kClientHeaderName + ": " +
               protocol::kDefaultClientHeaderValue + "\r\n" + headers + "\r\n";
    }

    RewardServerFixture fx;
    RewardServerFixture::Login login;
};

// Each row: what was sent, the envelope code answered, the gold balance afterwards.
TEST_F(HardeningTest, MoneyMovesInWholeCoinsOrNotAtAll) {
    struct Row {
        const char* path;
        json count;
        int code;
        json balance;
    };
    const int64_t max = 1'000'000'000'000'000;  // the balance limit, 10^15 coins
    const std::vector<Row> rows = {
        {protocol::kAddScorePath, 10, 0, 10},
        {protocol::kSubScorePath, 0.5, protocol::kBadAmount, 10},
        {protocol::kAddScorePath, 5e-324, protocol::kBadAmount, 10},
        {protocol::kAddScorePath, 1e-9, protocol::kBadAmount, 10},
        {protocol::kAddScorePath, "0.5", protocol::kBadAmount, 10},
        {protocol::kAddScorePath, 0, protocol::kBadAmount, 10},
        {protocol::kAddScorePath, -5, protocol::kBadAmount, 10},
        {protocol::kAddScorePath, "-5", protocol::kBadAmount, 10},
        {protocol::kAddScorePath, 1e300, protocol::kBadAmount, 10},
        {protocol::kAddScorePath, 2.0, 0, 12},        // a whole number written as a fraction
        {protocol::kAddScorePath, "3.00", 0, 15},     // and as a text
        {protocol::kAddScorePath, max - 15, 0, max},  // up to the limit exactly
        {protocol::kAddScorePath, 1, protocol::kBalanceLimit, max},
        {protocol::kAddScorePath, max, protocol::kBalanceLimit, max},
        {protocol::kSubScorePath, max, 0, 0},
        {protocol::kAddScorePath, max + 1, protocol::kBadAmount, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.path) + " " + row.count.dump());
        json reply = Move(row.path, row.count);
        EXPECT_EQ(reply.value("code", -1), row.code);
        EXPECT_EQ(Balance(), row.balance);
        if (row.code == 0) {
            // A success moved the balance by exactly its amount.
            const json& detail = reply["data"]["userCoinDetail"];
            int64_t moved = detail["actualCoin"].get<int64_t>() - detail["beforeCoin"].get<int64_t>();
            EXPECT_EQ(moved < 0 ? -moved : moved, detail["operateCoin"].get<int64_t>());
        } else {
            EXPECT_FALSE(reply.contains("data"));
        }
    }
}

TEST_F(HardeningTest, TenAddsOfTheLargestAmountNeverLoseACoin) {
    const int64_t big = 100'000'000'000'000;  // 10^14
    for (int i = 0; i < 10; ++i) ASSERT_EQ(Move(protocol::kAddScorePath, big).value("code", -1), 0);
    json one = Move(protocol::kAddScorePath, 1);
    EXPECT_EQ(one.value("code", -1), protocol::kBalanceLimit);
    EXPECT_EQ(Balance(), 10 * big);
    ASSERT_EQ(Move(protocol::kSubScorePath, 1).value("code", -1), 0);
    json again = Move(protocol::kAddScorePath, 1);
    EXPECT_EQ(again["data"]["userCoinDetail"]["actualCoin"], 10 * big);
}

// Each row: how the signed header was sent, the envelope code, the rebate coins afterwards.
TEST_F(HardeningTest, ASignedClaimIsCreditedOnce) {
    const std::string body = R"({"data":{"gameCode":"Slot"}})";
    const std::string now = std::to_string(NowSeconds());
    const std::string header = SignedAt(now);
    auto coins = [&](const RewardServerFixture::HttpReply& r) { return r.json["data"].value("coins", -1); };

    auto first = fx.Post(wire::kAdRebatePath, body, header);
    EXPECT_EQ(first.json.value("code", -1), 0);
    EXPECT_EQ(coins(first), 100);

    auto again = fx.Post(wire::kAdRebatePath, body, header);
    EXPECT_EQ(again.json.value("code", -1), protocol::kReplayedSignature);
    EXPECT_FALSE(again.json.contains("data"));
    EXPECT_EQ(fx.Get(wire::kAdRebatePath, header).json.value("code", -1), protocol::kReplayedSignature);

    fx.Restart();  // the record outlives the process
    EXPECT_EQ(fx.Get(wire::kAdRebatePath, header).json.value("code", -1), protocol::kReplayedSignature);
    EXPECT_EQ(fx.Post(wire::kAdRebatePath, body, header).json.value("code", -1), protocol::kReplayedSignature);

    // A time with a leading zero is not the protocol's text of that time.
    EXPECT_EQ(fx.Post(wire::kAdRebatePath, body, SignedAt("0" + now)).json.value("code", -1), protocol::kBadSignature);
    // Another second is another claim; the header check route keeps its own record.
    auto next = fx.Get(wire::kAdRebatePath, SignedAt(std::to_string(NowSeconds() + 1)));
    EXPECT_EQ(next.json.value("code", -1), 0);
    EXPECT_EQ(coins(next), 200);
    EXPECT_EQ(fx.Post(protocol::kHeaderVerifyPath, "", header).json.value("code", -1), 0);
}

TEST_F(HardeningTest, DeepJsonIsRefusedBeforeAnythingRecursiveReadsIt) {
    for (size_t depth : {size_t{600}, size_t{30'000}, size_t{100'000}}) {
        SCOPED_TRACE(depth);
        std::string setting = R"({"deviceId":"desk-deep","setting":{"clientConfig":{"a":)" + Nested(depth) + "}}}";
        auto reply = fx.Post(protocol::kAdminSettingPath, setting);
        EXPECT_EQ(reply.status, 200);
        EXPECT_EQ(reply.json.value("code", -1), protocol::kBadRequest);
    }
    // An advert header that deep (a header line is at most 8 KB).
    std::string header = R"({"userId":")" + std::to_string(login.userId) + R"(","x":)" + Nested(3000) + "}";
    auto deepHeader = fx.Post(protocol::kUserCoinInfoPath, R"({"sysCode":"gold"})", header);
    EXPECT_EQ(deepHeader.status, 401);
    EXPECT_EQ(deepHeader.json.value("code", -1), protocol::kUnauthorized);
    // Nothing was stored, and a setting of ordinary depth still is.
    EXPECT_FALSE(fx.server().store()->FindByDevice("desk-deep").has_value());
    auto shallow = fx.Post(protocol::kAdminSettingPath,
                           R"({"deviceId":"desk-deep","setting":{"clientConfig":{"a":)" + Nested(100) + "}}}");
    EXPECT_EQ(shallow.json.value("code", -1), 0);
}

TEST_F(HardeningTest, ABodyWithTextAfterANulByteIsNotJson) {
    std::string body = std::string(R"({"sysCode":"gold"})") + '\0' + "garbage";
    EXPECT_EQ(fx.Post(protocol::kUserCoinInfoPath, body, login.adHeader).json.value("code", -1), protocol::kBadRequest);
}

TEST_F(HardeningTest, TheBodyLimitHoldsForChunkedUploads) {
    const std::string chunk(64 * 1024, 'a');
    size_t sent = 0;
    auto reply = fx.Raw(Request("POST", protocol::kUserCoinInfoPath, "Transfer-Encoding: chunked\r\n"), [&] {
        if (sent >= 50u << 20) return std::string("0\r\n\r\n");
        sent += chunk.size();
        return "10000\r\n" + chunk + "\r\n";
    });
    EXPECT_EQ(reply.status, 413);
    // The server closes on a client that is still sending, so TCP may reset the connection
    // before the reply's body is read; the envelope is checked when it arrived.
    if (!reply.body.empty() && reply.json.is_object()) {
        EXPECT_EQ(reply.json.value("code", -1), protocol::kPayloadTooLarge);
    }
    EXPECT_LT(sent, 50u << 20);  // the server stopped reading long before the end

    // A small chunked body is read like any other.
    std::string small = R"({"sysCode":"gold"})";
    char size[16];
    std::snprintf(size, sizeof size, "%zx", small.size());
    auto ok = fx.Raw(Request("POST", protocol::kUserCoinInfoPath,
                             "Transfer-Encoding: chunked\r\n" + std::string(protocol::kAdHeaderName) + ": " +
                                 login.adHeader + "\r\n") +
                     size + "\r\n" + small + "\r\n0\r\n\r\n");
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.json.value("code", -1), 0);
}

// Each row: a request the HTTP library refuses by itself, the status and envelope code.
TEST_F(HardeningTest, TheLibrarysOwnRefusalsCarryTheEnvelope) {
    const size_t kOverLimit = protocol::kMaxBodyBytes + 1;
    struct Row {
        const char* name;
        std::string request;
        int status;
    };
    const std::vector<Row> rows = {
        // Sent whole: the library reads a body over the limit to its end before it answers.
        {"body over the limit",
         Request("POST", protocol::kClientConfigPath, "Content-Length: " + std::to_string(kOverLimit) + "\r\n") +
             std::string(kOverLimit, 'x'),
         413},
        {"request line over 8 KB", Request("GET", "/" + std::string(9000, 'a')), 414},
        {"header over 8 KB", Request("POST", protocol::kClientConfigPath, "X-Long: " + std::string(9000, 'b') + "\r\n"), 400},
        {"not HTTP", "HELLO\r\n\r\n", 400},
        {"OPTIONS on no route", Request("OPTIONS", "/nowhere"), 404},
        {"OPTIONS on a route", Request("OPTIONS", protocol::kClientConfigPath), 405},
        {"PATCH on a route", Request("PATCH", protocol::kClientConfigPath, "Content-Length: 0\r\n"), 405},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto reply = fx.Raw(row.request);
        EXPECT_EQ(reply.status, row.status);
        ASSERT_TRUE(reply.json.is_object()) << reply.body;
        EXPECT_EQ(reply.json.value("code", -1), row.status);
        EXPECT_TRUE(reply.json.value("message", json()).is_string());
    }
}

// The server's reading of outside JSON against the library on damaged bodies (NUL bytes among
// the damage): an object exactly when the library reads one and the text holds no NUL.
TEST(RequestReadingTest, AgreesWithTheJsonLibraryOnDamagedBodies) {
    const std::string seed =
        R"({"sysCode":"gold","coinCode":"c","backup":"level pass","coinCount":12,"data":{"gameCode":"Slot"}})";
    engine::test::JsonMutations mutations(3, std::string(engine::test::JsonMutations::kAlphabet) + '\0');
    int objects = 0;
    for (int i = 0; i < 4000; ++i) {
        std::string text = mutations.Next(seed);
        auto read = reward_server::RequestContext::ReadObject(text);
        json lib = json::parse(text, nullptr, false);
        bool expected = text.find('\0') == std::string::npos && lib.is_object();
        ASSERT_EQ(read.has_value(), expected) << text;
        if (expected) {
            ++objects;
            ASSERT_EQ(*read, lib) << text;
        }
    }
    EXPECT_GT(objects, 100);
}

}  // namespace
