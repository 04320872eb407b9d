#include <gtest/gtest.h>

#include "protocol/Coins.h"
#include "protocol/Rating.h"
#include "server/Protocol.h"
#include "tests/support/RewardServerFixture.h"

namespace {

using engine::test::RewardServerFixture;
using nlohmann::json;
namespace protocol = reward_server::protocol;

class HeaderCheckTest : public ::testing::Test {
protected:
    // A raw POST with exactly the headers given.
    RewardServerFixture::HttpReply Raw(const std::string& path, const httplib::Headers& headers) {
        httplib::Client client("127.0.0.1", fx.port());
        client.set_tcp_nodelay(true);
        RewardServerFixture::HttpReply out;
        auto res = client.Post(path, headers, "{}", "application/json");
        if (!res) return out;
        out.status = res->status;
        out.json = json::parse(res->body, nullptr, false);
        return out;
    }

    RewardServerFixture fx;
};

TEST_F(HeaderCheckTest, EveryAccountRouteRefusesMissingOrWrongHeaders) {
    auto login = fx.LoginDevice("desk-h");
    ASSERT_TRUE(login.ok);
    auto other = fx.LoginDevice("desk-other");
    json header = json::parse(login.adHeader);
    auto with = [&](const char* key, const json& value) {
        json h = header;
        h[key] = value;
        return h.dump();
    };
    const std::string client = protocol::kDefaultClientHeaderValue;
    struct Case {
        const char* name;
        httplib::Headers headers;
    };
    const std::vector<Case> cases = {
        {"no headers", {}},
        {"no client header", {{protocol::kAdHeaderName, login.adHeader}}},
        {"wrong client header",
         {{protocol::kClientHeaderName, client + "x"}, {protocol::kAdHeaderName, login.adHeader}}},
        {"no advert header", {{protocol::kClientHeaderName, client}}},
        {"advert header not JSON", {{protocol::kClientHeaderName, client}, {protocol::kAdHeaderName, "abc"}}},
        {"wrong token", {{protocol::kClientHeaderName, client}, {protocol::kAdHeaderName, with("token", "0")}}},
        {"token not text",
         {{protocol::kClientHeaderName, client}, {protocol::kAdHeaderName, with("token", 1)}}},
        {"unknown user", {{protocol::kClientHeaderName, client}, {protocol::kAdHeaderName, with("userId", "9")}}},
        {"user id not decimal",
         {{protocol::kClientHeaderName, client}, {protocol::kAdHeaderName, with("userId", "1e5")}}},
        {"device of another account",
         {{protocol::kClientHeaderName, client}, {protocol::kAdHeaderName, with("deviceId", "desk-other")}}},
        {"other account's token",
         {{protocol::kClientHeaderName, client},
          {protocol::kAdHeaderName,
           with("token", other.loginInfo["accountDto"]["accessToken"].get<std::string>())}}},
    };
    for (const char* path : {protocol::kClientConfigPath, protocol::kSdkConfigPath, protocol::kRateConfigPath,
                             protocol::kCoinConfigListPath, protocol::kUserCoinInfoPath}) {
        for (const auto& c : cases) {
            auto reply = Raw(path, c.headers);
            EXPECT_EQ(reply.status, 401) << path << ": " << c.name;
            EXPECT_EQ(reply.json.value("code", 0), protocol::kUnauthorized) << path << ": " << c.name;
            EXPECT_FALSE(reply.json.contains("data")) << path << ": " << c.name;
        }
    }
    // The same request with the right headers goes through.
    auto good = Raw(protocol::kCoinConfigListPath,
                    {{protocol::kClientHeaderName, client}, {protocol::kAdHeaderName, login.adHeader}});
    EXPECT_EQ(good.status, 200);
    EXPECT_EQ(good.json.value("code", -1), 0);
}

TEST_F(HeaderCheckTest, LoginNeedsOnlyTheClientHeaderAndAdminNeedsItToo) {
    const std::string body = R"({"deviceId":"desk-l"})";
    httplib::Client client("127.0.0.1", fx.port());
    auto none = client.Post(protocol::kLoginPath, body, "application/json");
    ASSERT_TRUE(none);
    EXPECT_EQ(none->status, 401);
    auto admin = client.Post(protocol::kAdminSettingPath, R"({"deviceId":"desk-l","setting":{}})", "application/json");
    ASSERT_TRUE(admin);
    EXPECT_EQ(admin->status, 401);
    auto ok = fx.Post(protocol::kLoginPath, body);
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.json.value("code", -1), 0);
}

TEST_F(HeaderCheckTest, ServerWithAnotherClientHeaderValueWantsThatValue) {
    reward_server::ServerOptions options;
    options.clientHeaderValue = "other-client/2";
    RewardServerFixture custom(options);
    EXPECT_TRUE(custom.LoginDevice("desk-c").ok);  // the fixture sends the configured value
    httplib::Client client("127.0.0.1", custom.port());
    auto res = client.Post(protocol::kLoginPath, {{protocol::kClientHeaderName, protocol::kDefaultClientHeaderValue}},
                           R"({"deviceId":"desk-c"})", "application/json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 401);
}

TEST_F(HeaderCheckTest, UnknownRoutesAndMethodsAnswerAnEnvelope) {
    auto login = fx.LoginDevice("desk-r");
    auto unknown = fx.Post("/api/nothing-here", "{}", login.adHeader);
    EXPECT_EQ(unknown.status, 404);
    EXPECT_EQ(unknown.json.value("code", 0), protocol::kNotFound);

    httplib::Client client("127.0.0.1", fx.port());
    auto get = client.Get(protocol::kClientConfigPath,
                          {{protocol::kClientHeaderName, protocol::kDefaultClientHeaderValue},
                           {protocol::kAdHeaderName, login.adHeader}});
    ASSERT_TRUE(get);
    EXPECT_EQ(get->status, 405);
    EXPECT_EQ(json::parse(get->body, nullptr, false).value("code", 0), protocol::kMethodNotAllowed);
}

}  // namespace
