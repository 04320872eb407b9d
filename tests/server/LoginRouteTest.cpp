#include <gtest/gtest.h>

#include "protocol/Withdraw.h"
#include "protocol/Coins.h"
#include "server/DefaultConfigs.h"
#include "protocol/Routes.h"
#include "server/Protocol.h"
#include "tests/support/RewardServerFixture.h"

namespace {

using engine::test::RewardServerFixture;
using nlohmann::json;
namespace protocol = reward_server::protocol;

class LoginRouteTest : public ::testing::Test {
protected:
    RewardServerFixture fx;
};

TEST_F(LoginRouteTest, FirstLoginCreatesTheAccountAndLaterLoginsLoadIt) {
    auto first = fx.LoginDevice("desk-1");
    ASSERT_TRUE(first.ok);
    const json& acc = first.loginInfo["accountDto"];
    EXPECT_GE(acc["userId"].get<int64_t>(), 1);
    EXPECT_TRUE(acc["newUser"].get<bool>());
    EXPECT_EQ(acc["deviceId"], "desk-1");
    EXPECT_EQ(acc["inviteCode"].get<std::string>().size(), 8u);
    EXPECT_EQ(acc["accessToken"].get<std::string>().size(), 32u);
    EXPECT_EQ(acc["email"], "");
    EXPECT_GT(acc["currentTimeStamp"].get<int64_t>(), 1'600'000'000'000);  // milliseconds

    auto again = fx.LoginDevice("desk-1");
    ASSERT_TRUE(again.ok);
    const json& acc2 = again.loginInfo["accountDto"];
    EXPECT_EQ(acc2["userId"], acc["userId"]);
    EXPECT_EQ(acc2["inviteCode"], acc["inviteCode"]);
    EXPECT_EQ(acc2["accessToken"], acc["accessToken"]);
    EXPECT_EQ(acc2["ctime"], acc["ctime"]);
    EXPECT_FALSE(acc2["newUser"].get<bool>());
    EXPECT_EQ(again.adHeader, first.adHeader);

    auto other = fx.LoginDevice("desk-2");
    ASSERT_TRUE(other.ok);
    EXPECT_NE(other.userId, first.userId);
    EXPECT_NE(other.loginInfo["accountDto"]["inviteCode"], acc["inviteCode"]);
}

// The address an account bound comes back with each later login (the client then asks no more),
// also after a restart of the server; a refused bind leaves the login's address as it was.
TEST_F(LoginRouteTest, TheBoundAddressComesBackWithEveryLogin) {
    auto first = fx.LoginDevice("desk-mail");
    ASSERT_TRUE(first.ok);
    EXPECT_EQ(first.loginInfo["accountDto"]["email"], "");
    auto bind = [&](const std::string& email) {
        return fx.Post(wire::kEmailBindPath, json{{"data", {{"email", email}}}}.dump(), first.adHeader);
    };
    ASSERT_EQ(bind("player@example.com").json.value("code", -1), 0);
    EXPECT_EQ(fx.LoginDevice("desk-mail").loginInfo["accountDto"]["email"], "player@example.com");
    EXPECT_NE(bind("not an address").json.value("code", 0), 0);
    fx.Restart();
    EXPECT_EQ(fx.LoginDevice("desk-mail").loginInfo["accountDto"]["email"], "player@example.com");
    EXPECT_EQ(fx.LoginDevice("desk-other").loginInfo["accountDto"]["email"], "");
}

TEST_F(LoginRouteTest, AccountSurvivesAServerRestartOnTheSameDatabase) {
    auto first = fx.LoginDevice("desk-keep");
    ASSERT_TRUE(first.ok);
    fx.Restart();
    auto again = fx.LoginDevice("desk-keep");
    ASSERT_TRUE(again.ok);
    EXPECT_EQ(again.userId, first.userId);
    EXPECT_EQ(again.adHeader, first.adHeader);
    // The advert header handed out before the restart still opens the account.
    auto reply = fx.Post(protocol::kCoinConfigListPath, "", first.adHeader);
    EXPECT_EQ(reply.status, 200);
}

TEST_F(LoginRouteTest, LoginRecordHasEverySwitchOnByDefaultAndTheAdvertHeaderNamesTheAccount) {
    auto login = fx.LoginDevice("desk-switch");
    ASSERT_TRUE(login.ok);
    const json& config = login.loginInfo["configDto"];
    EXPECT_FALSE(config["mstatus"].get<bool>());
    EXPECT_TRUE(config["withdrawStatus"].get<bool>());
    const json& map = config["gameScenesMap"];
    ASSERT_EQ(map.size(), 28u);
    for (const auto& name : reward_server::DefaultConfigs::SwitchNames()) EXPECT_EQ(map.value(name, -1), 1) << name;

    json header = json::parse(login.adHeader);
    EXPECT_EQ(header["userId"], std::to_string(login.userId));
    EXPECT_EQ(header["deviceId"], "desk-switch");
    EXPECT_EQ(header["token"], login.loginInfo["accountDto"]["accessToken"]);
    // Both texts travel inside '|'-separated native replies.
    EXPECT_EQ(login.adHeader.find('|'), std::string::npos);
    EXPECT_EQ(login.loginInfo.dump().find('|'), std::string::npos);
}

TEST_F(LoginRouteTest, AdminSwitchesAndReviewFlagReachTheLoginRecord) {
    fx.SetAdmin("desk-admin", {{"switches", {{"Slot", 0}, {"Openbox__float", 2}}}, {"mstatus", true}});
    auto login = fx.LoginDevice("desk-admin");
    ASSERT_TRUE(login.ok);
    const json& config = login.loginInfo["configDto"];
    EXPECT_TRUE(config["mstatus"].get<bool>());
    EXPECT_EQ(config["gameScenesMap"]["Slot"], 0);
    EXPECT_EQ(config["gameScenesMap"]["Openbox__float"], 2);
    EXPECT_EQ(config["gameScenesMap"]["LuckyScratch"], 1);
    // The account was made by the admin call; its first login is still the new-user login.
    EXPECT_TRUE(login.loginInfo["accountDto"]["newUser"].get<bool>());
}

struct CountryCase {
    const char* country;
    const char* currency;
    const char* symbol;
};

class LoginCountryTest : public LoginRouteTest, public ::testing::WithParamInterface<CountryCase> {};

TEST_P(LoginCountryTest, AdminCountryPicksTheCurrency) {
    const CountryCase& c = GetParam();
    fx.SetAdmin("desk-country", {{"country", c.country}});
    auto login = fx.LoginDevice("desk-country", "US");
    ASSERT_TRUE(login.ok);
    const json& acc = login.loginInfo["accountDto"];
    EXPECT_EQ(acc["countryCode"], c.country);
    EXPECT_EQ(acc["currency"], c.currency);
    EXPECT_EQ(acc["symbol"], c.symbol);
}

INSTANTIATE_TEST_SUITE_P(Countries, LoginCountryTest,
                         ::testing::Values(CountryCase{"ID", "IDR", "Rp"}, CountryCase{"BR", "BRL", "R$"},
                                           CountryCase{"TH", "THB", "\u0E3F"}, CountryCase{"RU", "RUB", "\u20BD"},
                                           CountryCase{"NG", "NGN", "\u20A6"}, CountryCase{"US", "USD", "$"},
                                           CountryCase{"PH", "PHP", "\u20B1"}, CountryCase{"ZZ", "USD", "$"}));

TEST_F(LoginRouteTest, DeviceRegionSetsTheCountryOfANewAccountOnly) {
    auto first = fx.LoginDevice("desk-region", "th");
    ASSERT_TRUE(first.ok);
    EXPECT_EQ(first.loginInfo["accountDto"]["countryCode"], "TH");
    EXPECT_EQ(first.loginInfo["accountDto"]["currency"], "THB");
    // A later login from another region keeps the account's country.
    auto later = fx.LoginDevice("desk-region", "BR");
    EXPECT_EQ(later.loginInfo["accountDto"]["countryCode"], "TH");
    // No region at all: the default country.
    auto plain = fx.LoginDevice("desk-plain");
    EXPECT_EQ(plain.loginInfo["accountDto"]["countryCode"], "US");
    EXPECT_EQ(plain.loginInfo["accountDto"]["currency"], "USD");
}

TEST_F(LoginRouteTest, BadLoginBodiesAreRefused) {
    const std::string tooLong(129, 'a');
    const std::vector<std::string> bodies = {
        "",  // no device id at all
        "not json",
        R"([1,2])",
        R"({"deviceId": ""})",
        R"({"deviceId": 12})",
        R"({"deviceId": "a|b"})",
        R"({"deviceId": "spa ce"})",
        json{{"deviceId", tooLong}}.dump(),
        R"({"deviceId": "ok", "countryCode": 5})",
        R"({"deviceId": "ok", "loginConfig": "text"})",
    };
    for (const auto& body : bodies) {
        auto reply = fx.Post(protocol::kLoginPath, body);
        EXPECT_EQ(reply.status, 200) << body;
        EXPECT_EQ(reply.json.value("code", 0), protocol::kBadRequest) << body;
        EXPECT_FALSE(reply.json.contains("data")) << body;
    }
}

TEST_F(LoginRouteTest, LoginConfigIsAccepted) {
    json body = {{"deviceId", "desk-cfg"},
                 {"loginConfig", {{"prdid", "ballpop"}, {"cversion", "12"}, {"isDebug", false}}}};
    auto reply = fx.Post(protocol::kLoginPath, body.dump());
    EXPECT_EQ(reply.json.value("code", -1), 0);
}

}  // namespace
