/*
 * Runs a reward server and checks, over HTTP, how a stored admin setting changes what one account
 * is answered. A test stores a setting for a logged-in user or a device id, then posts to a route
 * as that account and reads the status, the JSON code and the message. The later tests turn to the
 * settings themselves: which shapes are refused or accepted, how a module adds a member of its
 * own, and what secret the admin routes demand. The server keeps the setting between requests and
 * a counted fault is used up by them, so the order of calls inside a test matters.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>
#include <thread>

#include "protocol/Coins.h"
#include "protocol/Rating.h"
#include "server/AdminSetting.h"
#include "server/AccountStore.h"
#include "server/Protocol.h"
#include "server/RouteTable.h"
#include "tests/support/RewardServerFixture.h"

namespace {

using engine::test::RewardServerFixture;
using nlohmann::json;
namespace protocol = reward_server::protocol;

// GoogleTest builds a new fixture object per test, so the server fixture and the login are made
// anew and a fault set in one test does not have to be cleared for the next.
class AdminFaultTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests may use login.adHeader
    // and login.userId without checking them again.
    void SetUp() override {
        login = fx.LoginDevice("desk-fault");
        ASSERT_TRUE(login.ok);
    }
    // A later call takes the place of the earlier faults: in the table test below "code alone"
    // expects an empty message right after a case that had set "config off" on the same path.
    void Faults(const json& faults) { fx.SetAdminForUser(login.userId, {{"faults", faults}}); }
    RewardServerFixture::HttpReply Config() { return fx.Post(protocol::kClientConfigPath, "{}", login.adHeader); }
    // A missing code counts as a failure because the default is -1, not 0. The is_object check has
    // to come first, since value() throws on JSON that is not an object.
    static bool IsOk(const RewardServerFixture::HttpReply& r) {
        return r.status == 200 && r.json.is_object() && r.json.value("code", -1) == 0;
    }

    RewardServerFixture fx;
    RewardServerFixture::Login login;
};

TEST_F(AdminFaultTest, EachFailureModeShapesTheReply) {
    // The code and message columns are read only when isJson is true; the other rows fill them
    // with 0 and "".
    struct Case {
        const char* name;
        json fault;
        int status;
        bool isJson;  // the body is JSON
        int code;
        const char* message;
    };
    // A bare code keeps HTTP 200 and gets an empty message. A bare status is repeated as the code,
    // so 503 answers code 503 with the message "injected failure", while an explicit code and
    // message override both: status 400 with code 12 answers 12 and "m".
    const std::vector<Case> cases = {
        {"code with message", {{"code", 7}, {"message", "config off"}}, 200, true, 7, "config off"},
        {"code alone", {{"code", -3}}, 200, true, -3, ""},
        {"status", {{"status", 503}}, 503, true, 503, "injected failure"},
        {"status with code and message", {{"status", 400}, {"code", 12}, {"message", "m"}}, 400, true, 12, "m"},
        {"status 204", {{"status", 204}}, 204, false, 0, ""},
        {"status with a body of its own", {{"status", 502}, {"body", "<html>Bad Gateway</html>"}}, 502, false, 0, ""},
        {"malformed", {{"malformed", true}}, 200, false, 0, ""},
    };
    for (const auto& c : cases) {
        Faults({{protocol::kClientConfigPath, c.fault}});
        auto reply = Config();
        EXPECT_EQ(reply.status, c.status) << c.name;
        if (c.isJson) {
            // Has to stop the test when it fails, because the value() calls that follow throw on
            // anything but an object.
            ASSERT_TRUE(reply.json.is_object()) << c.name << ": " << reply.body;
            EXPECT_EQ(reply.json.value("code", 0), c.code) << c.name;
            // The default "?" tells a missing message from an empty one: a reply without the
            // member would not equal the "" that "code alone" expects.
            EXPECT_EQ(reply.json.value("message", "?"), c.message) << c.name;
            EXPECT_FALSE(reply.json.contains("data")) << c.name;
        } else if (c.fault.contains("body")) {
            // A body given in the fault is sent as it stands, with no JSON wrapped around it.
            EXPECT_EQ(reply.body, c.fault["body"]) << c.name;
        } else if (c.status == 200) {
            EXPECT_FALSE(reply.body.empty()) << c.name;
            // The malformed fault needs both checks: some text did arrive, and it could not be
            // parsed, which leaves reply.json null. The 204 row instead ends in the last branch,
            // where no body may be sent.
            EXPECT_TRUE(reply.json.is_null()) << c.name << ": body parsed as JSON: " << reply.body;
        } else {
            EXPECT_TRUE(reply.body.empty()) << c.name;
        }
        // Other routes of the account are untouched.
        EXPECT_TRUE(IsOk(fx.Post(protocol::kSdkConfigPath, "{}", login.adHeader))) << c.name;
    }
}

// "*" is the fallback for routes without an entry of their own. The rate config route has one and
// answers 5, while the client config and coin list routes answer 9.
TEST_F(AdminFaultTest, ExactPathWinsOverEveryRouteAndOtherAccountsAreUntouched) {
    Faults({{"*", {{"code", 9}}}, {protocol::kRateConfigPath, {{"code", 5}}}});
    EXPECT_EQ(Config().json.value("code", 0), 9);
    EXPECT_EQ(fx.Post(protocol::kCoinConfigListPath, "", login.adHeader).json.value("code", 0), 9);
    EXPECT_EQ(fx.Post(protocol::kRateConfigPath, "", login.adHeader).json.value("code", 0), 5);
    // Logs in while the "*" fault is in force, so a fault that leaked out of its account would
    // show in this login or in the config request after it.
    auto other = fx.LoginDevice("desk-healthy");
    EXPECT_TRUE(IsOk(fx.Post(protocol::kClientConfigPath, "{}", other.adHeader)));
    // Admin routes are never faulted.
    auto admin = fx.Post(protocol::kAdminSettingGetPath, json{{"userId", login.userId}}.dump());
    EXPECT_EQ(admin.json.value("code", -1), 0);
    // The setting reads back with the fault still in it, so the 0 above comes from the admin route
    // being exempt and not from the fault having gone.
    EXPECT_EQ(admin.json["data"]["setting"]["faults"]["*"]["code"], 9);
}

// With times at 2 the first two requests answer 500 and the third is normal again.
TEST_F(AdminFaultTest, CountedFaultStopsAfterItsTimes) {
    Faults({{protocol::kClientConfigPath, {{"status", 500}, {"times", 2}}}});
    EXPECT_EQ(Config().status, 500);
    EXPECT_EQ(Config().status, 500);
    EXPECT_TRUE(IsOk(Config()));
    EXPECT_TRUE(IsOk(Config()));
    auto setting = fx.server().AdminSettingOf(login.userId);
    ASSERT_TRUE(setting);
    // A used-up fault is removed from the stored setting, not kept with a count of zero. This also
    // holds if the whole faults member is gone, since [] then yields null and contains() on null
    // is false.
    EXPECT_FALSE((*setting)["faults"].contains(protocol::kClientConfigPath));
}

// A login request carries no account header yet, so the server has to find the account, and with
// it the fault, from the deviceId in the body. With times at 1 the next login of the same device
// succeeds.
TEST_F(AdminFaultTest, LoginFaultsApplyToTheDevicesAccount) {
    fx.SetAdmin("desk-fault", {{"faults", {{protocol::kLoginPath, {{"code", 77}, {"times", 1}}}}}});
    auto failed = fx.Post(protocol::kLoginPath, R"({"deviceId":"desk-fault"})");
    EXPECT_EQ(failed.json.value("code", 0), 77);
    EXPECT_TRUE(fx.LoginDevice("desk-fault").ok);
    EXPECT_TRUE(fx.LoginDevice("desk-fresh").ok);
}

TEST_F(AdminFaultTest, DelayHoldsTheReplyBackThenAnswersNormally) {
    constexpr int kDelayMs = 60;
    Faults({{protocol::kClientConfigPath, {{"delayMs", kDelayMs}}}});
    // The steady clock is used because a change of the system time during the request cannot
    // distort the measured span.
    auto start = std::chrono::steady_clock::now();
    auto reply = Config();
    auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(IsOk(reply));
    // Only the lower bound is checked; how much longer than 60 ms the reply takes depends on the
    // load of the machine.
    EXPECT_GE(elapsed, std::chrono::milliseconds(kDelayMs));

    // A delay combined with a code answers the code after the delay.
    Faults({{protocol::kClientConfigPath, {{"delayMs", 20}, {"code", 4}}}});
    EXPECT_EQ(Config().json.value("code", 0), 4);
}

TEST_F(AdminFaultTest, ClientTimeOutOnADelayedReplyAndStopEndsTheDelay) {
    Faults({{protocol::kClientConfigPath, {{"delayMs", 30000}}}});
    // A client of its own, because the test needs a 100 ms read timeout against a 30000 ms delay.
    // It has to send the account header itself, or the request would not belong to the account
    // that has the fault.
    httplib::Client client("127.0.0.1", fx.port());
    client.set_read_timeout(std::chrono::milliseconds(100));
    auto res = client.Post(protocol::kClientConfigPath,
                           {{protocol::kClientHeaderName, protocol::kDefaultClientHeaderValue},
                            {protocol::kAdHeaderName, login.adHeader}},
                           "{}", "application/json");
    EXPECT_FALSE(res);
    // Read, not a connection error: the request was sent and it was the wait for the reply that
    // ran out.
    EXPECT_EQ(res.error(), httplib::Error::Read);
    // The server's handler is still holding the request; stopping must not wait the 30 s out.
    fx.Stop();
    EXPECT_FALSE(fx.server().running());
}

TEST_F(AdminFaultTest, InvalidSettingsAreRefused) {
    // Each row breaks one rule. Some are wrong types, such as "1" for a switch or "10" for a
    // balance; others are out of range, such as code 0, which would mean success, or times 0, a
    // fault that could never fire. Misspelt members are refused too, so a typo cannot pass as a
    // setting without effect.
    const std::vector<json> bad = {
        json::array(),
        {{"unknown", 1}},
        {{"switches", {{"NoSuchSwitch", 1}}}},
        {{"switches", {{"Slot", "1"}}}},
        {{"country", "BRA"}},
        {{"country", 12}},
        {{"mstatus", 1}},
        {{"clientConfig", "text"}},
        {{"faults", {{"/x", {{"code", 0}}}}}},
        {{"faults", {{"/x", {{"status", 200}}}}}},
        {{"faults", {{"/x", {{"status", 100}}}}}},
        {{"faults", {{"/x", {{"delayMs", -1}}}}}},
        {{"faults", {{"/x", {{"times", 0}}}}}},
        {{"faults", {{"/x", {{"malformed", "yes"}}}}}},
        {{"faults", {{"/x", {{"typo", 1}}}}}},
        {{"faults", {{"/x", {{"status", 502}, {"body", 1}}}}}},
        {{"withdraw", 1}},
        {{"withdraw", {{"balances", {{"daily_task", -1}}}}}},
        {{"withdraw", {{"balances", {{"daily_task", "10"}}}}}},
        {{"withdraw", {{"bindLimit", -1}}}},
        {{"withdraw", {{"list", {{"businessCode", "invitation"}}}}}},
        {{"withdraw", {{"typo", 1}}}},
        // Members the feature modules check.
        {{"adRebate", {{"addCoin", -1}}}},
        {{"adRebate", {{"asText", 1}}}},
        {{"rateConfig", "text"}},
        {{"achievement", 1}},
    };
    // Every bad setting goes in twice, through the server object and through the HTTP route, so
    // both entrances must apply the same checks. The error text is new in each round, so a
    // non-empty one comes from this call.
    for (const auto& setting : bad) {
        std::string error;
        EXPECT_FALSE(fx.server().SetAdminSetting(login.userId, setting, &error)) << setting;
        EXPECT_FALSE(error.empty()) << setting;
        auto reply = fx.Post(protocol::kAdminSettingPath, json{{"userId", login.userId}, {"setting", setting}}.dump());
        EXPECT_EQ(reply.json.value("code", 0), protocol::kBadRequest) << setting;
    }
    std::string error;
    // The empty object is a valid setting, so the refusal can only be about the user id. The route
    // tells the two apart: kNotFound here, kBadRequest for a bad setting.
    EXPECT_FALSE(fx.server().SetAdminSetting(999999, json::object(), &error));
    auto unknown = fx.Post(protocol::kAdminSettingPath, json{{"userId", 999999}, {"setting", json::object()}}.dump());
    EXPECT_EQ(unknown.json.value("code", 0), protocol::kNotFound);
}

TEST_F(AdminFaultTest, EachFeatureModulesMemberIsAcceptedInItsShape) {
    // The counterpart of the refused rows: addCoin 5 passes where -1 did not, a balance may be a
    // fraction such as 2.5, and an empty object is enough for rateConfig and achievement.
    const std::vector<json> good = {
        {{"adRebate", {{"addCoin", 5}, {"asText", true}}}},
        {{"rateConfig", json::object()}},
        {{"achievement", json::object()}},
        {{"withdraw", {{"balances", {{"daily_task", 2.5}}}, {"bindLimit", 1}}}},
    };
    for (const auto& setting : good) {
        std::string error;
        EXPECT_TRUE(fx.server().SetAdminSetting(login.userId, setting, &error)) << setting << ": " << error;
    }
}

// A member is the module's: a route table that never had it refuses it as unknown, and a second
// module cannot claim a name already taken.
TEST(AdminSettingMembersTest, AMemberIsKnownOnceItsModuleAddsItsCheck) {
    // A bare table with no module's members in it, so "sample" is unknown until the test adds it.
    reward_server::RouteTable table;
    const json setting = {{"sample", {{"limit", 3}}}};
    std::string error;
    EXPECT_FALSE(reward_server::AdminSetting::Validate(setting, table, error));
    EXPECT_EQ(error, "unknown member 'sample'");

    // A check returns true, or fills in the reason and returns false. A missing limit becomes null
    // and is left to IntIn to judge; against 0 and 5 the limit 3 passes and 9 fails.
    auto check = [](const json& value, std::string& why) {
        if (value.is_object() && reward_server::AdminSetting::IntIn(value.value("limit", json()), 0, 5)) return true;
        why = "sample has a bad 'limit'";
        return false;
    };
    ASSERT_TRUE(table.AddSettingMember("sample", check));
    // The name alone decides: even the very same check is refused the second time.
    EXPECT_FALSE(table.AddSettingMember("sample", check));
    error.clear();
    EXPECT_TRUE(reward_server::AdminSetting::Validate(setting, table, error)) << error;
    EXPECT_FALSE(reward_server::AdminSetting::Validate({{"sample", {{"limit", 9}}}}, table, error));
    // The reason written by the module's check reaches the caller unchanged.
    EXPECT_EQ(error, "sample has a bad 'limit'");
}

TEST_F(AdminFaultTest, AdminRouteSetsASettingBeforeTheFirstLogin) {
    // Naming a device that has never logged in creates its account and answers the user id; the
    // login below must then find that same account.
    auto set = fx.Post(protocol::kAdminSettingPath,
                       json{{"deviceId", "desk-new"}, {"setting", {{"country", "id"}}}}.dump());
    ASSERT_EQ(set.json.value("code", -1), 0);
    int64_t userId = set.json["data"]["userId"];
    auto login2 = fx.LoginDevice("desk-new", "BR");
    ASSERT_TRUE(login2.ok);
    EXPECT_EQ(login2.userId, userId);
    // The setting's "id" wins over the "BR" given at login, is turned to upper case in the account
    // and also decides the currency.
    EXPECT_EQ(login2.loginInfo["accountDto"]["countryCode"], "ID");
    EXPECT_EQ(login2.loginInfo["accountDto"]["currency"], "IDR");

    auto got = fx.Post(protocol::kAdminSettingGetPath, json{{"deviceId", "desk-new"}}.dump());
    // The setting itself is kept as it was sent, in lower case. The extra parentheses keep the
    // macro from splitting the braces at the comma.
    EXPECT_EQ(got.json["data"]["setting"], (json{{"country", "id"}}));
    // Reading, unlike setting, does not create an account for an unseen device.
    auto missing = fx.Post(protocol::kAdminSettingGetPath, json{{"deviceId", "desk-none"}}.dump());
    EXPECT_EQ(missing.json.value("code", 0), protocol::kNotFound);
}

// Any local process reaches the port: without the secret an admin route neither reads nor
// changes a setting.
TEST_F(AdminFaultTest, AdminRoutesWantTheSecret) {
    struct Row {
        const char* name;
        std::string adminSecret;  // the server's; empty: admin routes off
        // nullopt sends no header at all, while "" sends the header with an empty value.
        std::optional<std::string> sent;
        int status;
    };
    // In the last row the server's secret and the sent one are both empty. They are equal, yet the
    // answer must be 403, because an empty server secret turns the admin routes off.
    const std::vector<Row> rows = {
        {"no secret sent", "s3cret", std::nullopt, 403},
        {"a wrong secret", "s3cret", "s3cre", 403},
        {"an empty secret", "s3cret", "", 403},
        {"the secret", "s3cret", "s3cret", 200},
        {"admin routes off", "", "", 403},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        reward_server::ServerOptions options;
        options.adminSecret = row.adminSecret;
        // A server of its own: the fixture always has a secret.
        reward_server::RewardServer server(":memory:", options);
        ASSERT_GT(server.Start(), 0);
        httplib::Client client("127.0.0.1", server.port());
        // The login goes out without the admin secret and has to work in every row, even with the
        // admin routes off.
        auto login = client.Post(protocol::kLoginPath, {{protocol::kClientHeaderName, protocol::kClientHeaderValue}},
                                 R"({"deviceId":"desk-target"})", "application/json");
        ASSERT_TRUE(login);
        const int64_t userId = json::parse(login->body)["data"]["loginInfo"]["accountDto"]["userId"].get<int64_t>();
        httplib::Headers headers = {{protocol::kClientHeaderName, protocol::kClientHeaderValue}};
        if (row.sent) headers.emplace(protocol::kAdminSecretHeaderName, *row.sent);
        const json set = {{"userId", userId}, {"setting", {{"withdraw", {{"newUserAmount", 1e9}}}}}};
        const json byDevice = {{"deviceId", "desk-new"}, {"setting", json::object()}};
        // The first body names an existing account, the second a device without one, so a refusal
        // must prevent both a change and a creation.
        for (const json& body : {set, byDevice}) {
            auto res = client.Post(protocol::kAdminSettingPath, headers, body.dump(), "application/json");
            ASSERT_TRUE(res);
            EXPECT_EQ(res->status, row.status);
            EXPECT_EQ(json::parse(res->body).value("code", -1), row.status == 200 ? 0 : protocol::kForbidden);
        }
        auto got = client.Post(protocol::kAdminSettingGetPath, headers, json{{"userId", userId}}.dump(),
                               "application/json");
        ASSERT_TRUE(got);
        EXPECT_EQ(got->status, row.status);
        json reply = json::parse(got->body);
        EXPECT_EQ(reply.contains("data"), row.status == 200);
        // Refused: the account's setting is untouched and no account was made for the device.
        EXPECT_EQ(server.AdminSettingOf(userId)->contains("withdraw"), row.status == 200);
        EXPECT_EQ(server.store()->FindByDevice("desk-new").has_value(), row.status == 200);
    }
}

}  // namespace
