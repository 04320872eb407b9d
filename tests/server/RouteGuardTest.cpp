// The route guards, as a route reads its body with them: each body of the table against each
// guard, the value read or the refusal's message.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "server/Protocol.h"
#include "server/RequestContext.h"
#include "tests/support/RewardServerFixture.h"

namespace {

using engine::test::RewardServerFixture;
using nlohmann::json;
using reward_server::Reply;
using reward_server::RequestContext;
namespace protocol = reward_server::protocol;

class RouteGuardTest : public ::testing::Test {
protected:
    // A route's context over `body`.
    RequestContext Context(const std::string& body) {
        bodies.push_back(body);
        return RequestContext(request, bodies.back(), *fx.server().store(), options, fx.server().signer(),
                              [](int) { return true; });
    }
    // The message of a refusal (and that it is the bad-request envelope).
    static std::string Refusal(const Reply& reply) {
        json envelope = json::parse(reply.body);
        EXPECT_EQ(reply.status, 200);
        EXPECT_EQ(envelope.value("code", -1), protocol::kBadRequest);
        return envelope.value("message", "");
    }

    RewardServerFixture fx;
    reward_server::ServerOptions options;
    httplib::Request request;
    std::deque<std::string> bodies;  // a context keeps a view of its body
};

TEST_F(RouteGuardTest, RequireBodyTakesAnObjectOrNothing) {
    struct Row {
        std::string body;
        bool ok;
    };
    for (const Row& row : std::vector<Row>{{"", true},
                                           {R"({"a":1})", true},
                                           {"[1]", false},
                                           {"12", false},
                                           {R"({"a":)", false},
                                           {std::string(R"({"a":"x)") + '\0' + R"("})", false}}) {
        SCOPED_TRACE(row.body);
        auto ctx = Context(row.body);
        auto body = reward_server::RequireBody(ctx);
        EXPECT_EQ(static_cast<bool>(body), row.ok);
        if (!row.ok) {
            EXPECT_EQ(Refusal(body.refusal), "body is not a JSON object");
        }
    }
}

TEST_F(RouteGuardTest, TextMembersWithinTheirSize) {
    struct Row {
        std::string body;
        std::optional<std::string> required;  // RequireText(code, 4); nullopt: refused
        std::optional<std::string> optional;  // OptionalText(code, 4)
    };
    const std::vector<Row> rows = {
        {R"({"code":"abcd"})", "abcd", "abcd"},
        {R"({"code":""})", "", ""},
        {R"({"code":"abcde"})", std::nullopt, std::nullopt},
        {R"({"code":"\u00e9\u00e9\u00e9"})", std::nullopt, std::nullopt},  // six bytes
        {R"({"code":5})", std::nullopt, std::nullopt},
        {R"({"code":null})", std::nullopt, std::nullopt},
        {R"({"code":["a"]})", std::nullopt, std::nullopt},
        {R"({"other":"a"})", std::nullopt, ""},
        {"", std::nullopt, ""},
        {"[]", std::nullopt, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.body);
        auto ctx = Context(row.body);
        auto required = reward_server::RequireText(ctx, "code", 4);
        ASSERT_EQ(static_cast<bool>(required), row.required.has_value());
        if (required) {
            EXPECT_EQ(*required, *row.required);
        } else {
            EXPECT_EQ(Refusal(required.refusal), "code missing");
        }
        auto optional = reward_server::OptionalText(ctx, "code", 4, "bad code");
        ASSERT_EQ(static_cast<bool>(optional), row.optional.has_value());
        if (optional) {
            EXPECT_EQ(*optional, *row.optional);
        } else {
            EXPECT_EQ(Refusal(optional.refusal), "bad code");
        }
    }
}

TEST_F(RouteGuardTest, IntegersWithinTheirBounds) {
    struct Row {
        std::string body;
        std::optional<int64_t> value;  // RequireInteger(n, -5, 9); nullopt: refused
    };
    const std::vector<Row> rows = {
        {R"({"n":-5})", -5},
        {R"({"n":9})", 9},
        {R"({"n":0})", 0},
        {R"({"n":10})", std::nullopt},
        {R"({"n":-6})", std::nullopt},
        {R"({"n":5.0})", std::nullopt},
        {R"({"n":"5"})", std::nullopt},
        {R"({"n":true})", std::nullopt},
        {R"({"n":9223372036854775808})", std::nullopt},
        {R"({"n":18446744073709551615})", std::nullopt},
        {R"({})", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.body);
        auto ctx = Context(row.body);
        auto n = reward_server::RequireInteger(ctx, "n", -5, 9);
        ASSERT_EQ(static_cast<bool>(n), row.value.has_value());
        if (n) {
            EXPECT_EQ(*n, *row.value);
        } else {
            EXPECT_EQ(Refusal(n.refusal), "n missing");
        }
    }
    // The whole range of int64 is there to be asked for.
    auto ctx = Context(R"({"n":-9223372036854775808})");
    auto lowest = reward_server::RequireInteger(ctx, "n", INT64_MIN, INT64_MAX);
    ASSERT_TRUE(lowest);
    EXPECT_EQ(*lowest, INT64_MIN);
}

TEST_F(RouteGuardTest, AnOptionalObjectIsAnObjectOrAbsent) {
    struct Row {
        std::string body;
        bool ok;
        bool present;
    };
    for (const Row& row : std::vector<Row>{{R"({"cfg":{"a":1}})", true, true},
                                           {R"({"cfg":{}})", true, true},
                                           {R"({})", true, false},
                                           {"", true, false},
                                           {R"({"cfg":[1]})", false, false},
                                           {R"({"cfg":"x"})", false, false},
                                           {"[]", false, false}}) {
        SCOPED_TRACE(row.body);
        auto ctx = Context(row.body);
        auto cfg = reward_server::OptionalObject(ctx, "cfg");
        ASSERT_EQ(static_cast<bool>(cfg), row.ok);
        if (cfg) {
            EXPECT_EQ(*cfg != nullptr, row.present);
        } else {
            EXPECT_EQ(Refusal(cfg.refusal), "cfg missing");
        }
    }
}

}  // namespace
