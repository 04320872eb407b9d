/*
 * Drives the country change, the cash-out checks, the attribution upload and the debug prefix as
 * one account logged in from "BR". Most tests run a table of requests and compare both the HTTP
 * status and the code in the reply's envelope. The two differ: a missing advert header is HTTP 401
 * and an unknown route 404, while a refusal of an identified caller is HTTP 200 with a nonzero
 * code. A country change is confirmed by logging in again, since the login reply carries the
 * account's stored country and currency.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/Withdraw.h"
#include "server/Protocol.h"
#include "tests/support/RewardServerFixture.h"

namespace {

using engine::test::RewardServerFixture;
using nlohmann::json;
namespace protocol = reward_server::protocol;

class ConsoleRouteTest : public ::testing::Test {
protected:
    void SetUp() override {
        login = fx.LoginDevice("desk-console", "BR");
        ASSERT_TRUE(login.ok);
    }

    // Values go into the query unescaped, so callers must pass text that is valid in a URL. The
    // default caller member "game" is the one the route accepts; the refusal test passes "web".
    std::string CountryQuery(int64_t userId, const std::string& country, const std::string& from = "game") {
        return std::string(protocol::kCountryChangePath) + "?" + protocol::kCountryFromKey + "=" + from + "&" +
               protocol::kCountryUserIdKey + "=" + std::to_string(userId) + "&" + protocol::kCountryCodeKey + "=" +
               country;
    }
    // Logs in with SetUp's device id and passes no country, so the reply shows what the server
    // stored for that account.
    json Relogin() {
        auto again = fx.LoginDevice("desk-console");
        EXPECT_TRUE(again.ok);
        return again.loginInfo["accountDto"];
    }

    RewardServerFixture fx;
    RewardServerFixture::Login login;
};

TEST_F(ConsoleRouteTest, TheCountryChangeMovesTheHeadersAccountAndTheNextLoginAnswersIt) {
    // The code is sent in lower case and must come back, and be stored, as "ID".
    auto reply = fx.Get(CountryQuery(login.userId, "id"), login.adHeader);
    ASSERT_EQ(reply.status, 200) << reply.body;
    EXPECT_EQ(reply.json["code"], 0);
    EXPECT_EQ(reply.json["data"][protocol::kCountryCodeKey], "ID");
    json account = Relogin();
    EXPECT_EQ(account["countryCode"], "ID");
    // The currency follows the country without being sent: ID gives IDR.
    EXPECT_EQ(account["currency"], "IDR");
    EXPECT_EQ(account["userId"], login.userId);
}

TEST_F(ConsoleRouteTest, TheCountryChangeRefusesAnotherAccountAndBadQueriesAndChangesNothing) {
    // A second real account, so the test can check that a refused change left the target alone as
    // well as the caller.
    auto other = fx.LoginDevice("desk-other", "TH");
    ASSERT_TRUE(other.ok);
    struct Case {
        const char* what;
        std::string path;
        std::string header;
        int status;
        int code;
    };
    // A foreign id and an id without an account get the same code, so the reply doesn't tell which
    // ids exist. "1x" starts with a digit but must be refused: the whole value has to be a number.
    const std::vector<Case> cases = {
        {"another account's id", CountryQuery(other.userId, "ID"), login.adHeader, 200, protocol::kForbidden},
        {"an account that does not exist", CountryQuery(other.userId + 100, "ID"), login.adHeader, 200,
         protocol::kForbidden},
        {"no such country code", CountryQuery(login.userId, "I1"), login.adHeader, 200, protocol::kBadRequest},
        {"no caller member", CountryQuery(login.userId, "ID", "web"), login.adHeader, 200, protocol::kBadRequest},
        {"a user id that is not a number", std::string(protocol::kCountryChangePath) + "?from=game&userId=1x&countryCode=ID",
         login.adHeader, 200, protocol::kBadRequest},
        {"no advert header", CountryQuery(login.userId, "ID"), "", 401, protocol::kUnauthorized},
    };
    for (const auto& c : cases) {
        auto reply = fx.Get(c.path, c.header);
        EXPECT_EQ(reply.status, c.status) << c.what;
        EXPECT_EQ(reply.json["code"], c.code) << c.what << " " << reply.body;
    }
    // Checked after all the refusals, so a change made by any one of them would show here.
    EXPECT_EQ(Relogin()["countryCode"], "BR");
    auto otherAgain = fx.LoginDevice("desk-other");
    EXPECT_EQ(otherAgain.loginInfo["accountDto"]["countryCode"], "TH") << "the foreign account kept its country";
}

TEST_F(ConsoleRouteTest, TheCashOutChecksAnswerTheEnvelope) {
    struct Case {
        const char* what;
        const char* path;
        std::string body;
        int code;
    };
    const std::string typeKey = wire::withdraw::kTypeKey;
    // The two routes treat a missing body differently: the coin system check needs its data and
    // refuses, while the payee check accepts no body or an empty object but still refuses text
    // that isn't JSON.
    const std::vector<Case> cases = {
        {"a coin system", protocol::kWithdrawTestPath, json{{"data", {{typeKey, "silver"}}}}.dump(), 0},
        {"no coin system", protocol::kWithdrawTestPath, json{{"data", json::object()}}.dump(), protocol::kBadRequest},
        {"a coin system that is not text", protocol::kWithdrawTestPath, json{{"data", {{typeKey, 3}}}}.dump(),
         protocol::kBadRequest},
        {"no body", protocol::kWithdrawTestPath, "", protocol::kBadRequest},
        {"the payee check, no body", protocol::kWithdrawAccountTestPath, "", 0},
        {"the payee check, an empty object", protocol::kWithdrawAccountTestPath, "{}", 0},
        {"the payee check, not JSON", protocol::kWithdrawAccountTestPath, "nope", protocol::kBadRequest},
    };
    for (const auto& c : cases) {
        auto reply = fx.Post(c.path, c.body, login.adHeader);
        EXPECT_EQ(reply.status, 200) << c.what;
        EXPECT_EQ(reply.json["code"], c.code) << c.what << " " << reply.body;
        EXPECT_TRUE(reply.json.contains("message")) << c.what;
    }
    // The body "{}" lacks its data too, yet the answer is 401 and not a bad request, so the
    // missing header decides first.
    EXPECT_EQ(fx.Post(protocol::kWithdrawTestPath, "{}", "").status, 401) << "the account's own checks only";
}

TEST_F(ConsoleRouteTest, TheAttributionUploadReadsItsObjectBetweenPrefixAndSuffix) {
    const std::string prefix = protocol::kAttributionBodyPrefix;
    const std::string suffix = protocol::kAttributionBodySuffix;
    json inner = {{"af_status", "Organic"}, {"media_source", "desktop"}};
    // The attribution object is dumped to text before it goes in, so data holds JSON inside a JSON
    // string.
    json upload = {{"data", inner.dump()}, {"source", "console"}, {"channel", "console"}};
    // Inside the object's own brace this opens 601 levels and closes none; the route must answer
    // it with an ordinary refusal.
    std::string deep(600, '[');
    struct Case {
        const char* what;
        std::string body;
        int code;
    };
    // The prefix and the suffix are both required, and what lies between them must be an object:
    // an array is refused, and so is the empty text left when they stand alone.
    const std::vector<Case> cases = {
        {"the upload", prefix + upload.dump() + suffix, 0},
        {"without its prefix", upload.dump() + suffix, protocol::kBadRequest},
        {"without its suffix", prefix + upload.dump(), protocol::kBadRequest},
        {"plain JSON", upload.dump(), protocol::kBadRequest},
        {"not an object inside", prefix + "[1,2]" + suffix, protocol::kBadRequest},
        {"nested too deep", prefix + "{\"a\":" + deep + suffix, protocol::kBadRequest},
        {"prefix and suffix alone", prefix + suffix, protocol::kBadRequest},
    };
    for (const auto& c : cases) {
        auto reply = fx.Post(protocol::kAttributionUploadPath, c.body, login.adHeader);
        EXPECT_EQ(reply.status, 200) << c.what;
        EXPECT_EQ(reply.json["code"], c.code) << c.what << " " << reply.body;
    }
}

// The debug servers are the same routes below the debug prefix: the same account, the same
// answers, the same refusals.
TEST_F(ConsoleRouteTest, TheDebugPrefixAnswersTheSameRoutes) {
    // Held as std::string so that + joins it to the route constants.
    const std::string debug = protocol::kDebugPrefix;
    auto config = fx.Post(debug + protocol::kSdkConfigPath, "{}", login.adHeader);
    EXPECT_EQ(config.status, 200);
    EXPECT_EQ(config.json["code"], 0) << config.body;
    // Compared with the plain route's answer for the same account, not with fixed values, so a
    // change of defaults doesn't touch this test.
    EXPECT_EQ(config.json["data"], fx.Post(protocol::kSdkConfigPath, "{}", login.adHeader).json["data"]);

    auto check = fx.Post(debug + protocol::kWithdrawAccountTestPath, "", login.adHeader);
    EXPECT_EQ(check.json["code"], 0) << check.body;
    const std::string prefix = protocol::kAttributionBodyPrefix;
    // An empty object between prefix and suffix is enough to be accepted.
    auto upload = fx.Post(debug + protocol::kAttributionUploadPath, prefix + "{}" + protocol::kAttributionBodySuffix,
                          login.adHeader);
    EXPECT_EQ(upload.json["code"], 0) << upload.body;
    auto moved = fx.Get(debug + CountryQuery(login.userId, "TH"), login.adHeader);
    EXPECT_EQ(moved.json["code"], 0) << moved.body;
    // The move went through the debug route and the login through the plain one, so both must work
    // on the same stored account.
    EXPECT_EQ(Relogin()["currency"], "THB");

    // The prefix opens no way round the advert header, and an unknown route below it, or the
    // prefix alone, is not found.
    EXPECT_EQ(fx.Post(debug + protocol::kSdkConfigPath, "{}", "").status, 401);
    EXPECT_EQ(fx.Post(debug + "/api/no/such/route", "{}", login.adHeader).status, 404);
    EXPECT_EQ(fx.Post(debug, "{}", login.adHeader).status, 404);
    EXPECT_EQ(fx.Post(debug + debug + protocol::kSdkConfigPath, "{}", login.adHeader).status, 404)
        << "one debug prefix, not any number";
}

}  // namespace
