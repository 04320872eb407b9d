#include <map>
#include <memory>
#include <string>
#include <vector>

#include "protocol/Draws.h"
#include "protocol/Hmac.h"
#include "protocol/Shopping.h"
#include "sdk/extends/draws/LazadaUtils.h"
#include "tests/sdk/extends/ExtendsTest.h"
#include "tests/support/RewardServerFixture.h"

namespace Zorvik::Marlo::QzSDKExtends::test {
namespace {

namespace sh = wire::shopping;
using nlohmann::json;

TEST(ShoppingSignTest, TheSignedTextFollowsTheServicesRule) {
    struct Case {
        const char* what;
        LazadaUtils::Pairs params;
        std::string signedText;  // what the HMAC covers
    };
    for (const Case& c : {
             Case{"keys in ordinal order", {{"b", "2"}, {"a", "1"}, {"C", "3"}}, "/pathC3a1b2"},
             Case{"an empty value adds nothing", {{"a", ""}, {"b", "2"}}, "/pathb2"},
             Case{"an empty key adds nothing", {{"", "x"}, {"b", "2"}}, "/pathb2"},
             Case{"no pairs: the path alone", {}, "/path"},
             Case{"values as they are", {{"ids", "[\"1\",\"2\"]"}}, "/pathids[\"1\",\"2\"]"},
         }) {
        EXPECT_EQ(LazadaUtils::Sign(c.params, "secret", "/path"), wire::HmacSha256Hex("secret", c.signedText)) << c.what;
    }
    EXPECT_EQ(LazadaUtils::Sign({}, "secret", "/path").size(), 64u);
}

std::map<std::string, std::string> QueryOf(const std::string& url) {
    std::map<std::string, std::string> out;
    std::string query = url.substr(url.find('?') + 1);
    size_t start = 0;
    while (start <= query.size()) {
        size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        std::string pair = query.substr(start, end - start);
        size_t eq = pair.find('=');
        out[pair.substr(0, eq)] = eq == std::string::npos ? "" : pair.substr(eq + 1);
        start = end + 1;
    }
    return out;
}

TEST(ShoppingSignTest, TheUrlCarriesEveryParameterAndASignatureOverTheOthers) {
    engine::ResetStatics();
    std::string url = LazadaUtils::BuildUrl("gaid-1", "", 1'700'000'000'123);
    auto q = QueryOf(url);
    EXPECT_EQ(q[sh::kTimestamp], "1700000000123");
    EXPECT_EQ(q[sh::kCountry], "") << "an empty value stays in the query";
    EXPECT_EQ(q[sh::kGaid], "gaid-1");
    json ids = json::parse(q[sh::kCampaignIds]);
    ASSERT_EQ(ids.size(), 10u);
    EXPECT_EQ(ids[0], sh::kCampaignIdList[0]);
    LazadaUtils::Pairs unsigned_;
    for (const auto& [k, v] : q)
        if (k != sh::kSign) unsigned_.emplace_back(k, v);
    const auto& s = LazadaUtils::settings();
    EXPECT_EQ(q[sh::kSign], LazadaUtils::Sign(unsigned_, s.appSecret, s.apiPath));
    EXPECT_EQ(url.find(s.appSecret), std::string::npos) << "the secret never travels";
    EXPECT_NE(LazadaUtils::BuildUrl("gaid-1", "", 1'700'000'000'124), url) << "a millisecond later, another signature";
}

TEST(ShoppingReplyTest, OnlyAnAvailableListedCampaignIsOffered) {
    engine::ResetStatics();
    const std::string first = sh::kCampaignIdList[0], second = sh::kCampaignIdList[1], third = sh::kCampaignIdList[2];
    auto reply = [](const json& code, const json& campaigns) {
        return json{{"code", code}, {"data", {{"campaigns", campaigns}, {"token", "tok"}}}}.dump();
    };
    auto entry = [](const std::string& id, bool available) {
        return json{{"campaignId", id}, {"campaignName", "n"}, {"available", available}};
    };
    struct Case {
        const char* what;
        long status;
        std::string text;
        std::string offered;  // empty: the empty result
    };
    for (const Case& c : {
             Case{"the first available, in the reply's order", 200,
                  reply("0", json::array({entry(first, false), entry(third, true), entry(second, true)})), third},
             Case{"none available", 200, reply("0", json::array({entry(first, false)})), ""},
             Case{"another code", 200, reply("IncompleteSignature", json::array({entry(second, true)})), ""},
             Case{"a code that is no text", 200, reply(0, json::array({entry(second, true)})), ""},
             Case{"an id the table lacks", 200, reply("0", json::array({entry("123", true), entry(second, true)})), ""},
             Case{"not an object", 200, "[1,2]", ""},
             Case{"not JSON", 200, "<html>", ""},
             Case{"HTTP 500", 500, reply("0", json::array({entry(second, true)})), ""},
             Case{"a transport failure", 0, "", ""},
         }) {
        LazadaBean bean = LazadaUtils::ReadReply(c.status, c.text);
        EXPECT_EQ(bean.show, !c.offered.empty()) << c.what;
        EXPECT_EQ(bean.campaignId, c.offered) << c.what;
        if (!bean.show) {
            EXPECT_TRUE(bean.token.empty() && bean.eventId.empty() && bean.clickUrl.empty()) << c.what;
            continue;
        }
        EXPECT_EQ(bean.token, "tok");
        EXPECT_EQ(bean.eventId.size(), 32u) << bean.eventId;
        EXPECT_EQ(bean.eventId.find('-'), std::string::npos);
        EXPECT_EQ(bean.clickUrl, LazadaUtils::settings().campaignTable[2].clickUrl);
        EXPECT_EQ(bean.clickTrackingUrl.rfind(QzSDK::FrameConst::Host(), 0), 0u) << "the stand-in's tracking link";
    }
    auto a = LazadaUtils::ReadReply(200, reply("0", json::array({entry(second, true)})));
    auto b = LazadaUtils::ReadReply(200, reply("0", json::array({entry(second, true)})));
    EXPECT_TRUE(a.show && b.show);
    EXPECT_NE(a.eventId, b.eventId) << "two offers never share an event id";
}

// The query against the local stand-in, as the lucky draw sends it.
class ShoppingRequestTest : public ExtendsTest {
protected:
    ShoppingRequestTest() {
        UseServer(server.url());
        login = server.LoginDevice("shop-device", "ID");
        QzSDK::FrameConst::loginInfo = QzSDK::LoginInfo::FromJson(login.loginInfo);
        QzSDK::FrameConst::SetAdHeader(login.adHeader);
    }
    std::vector<LazadaBean> Ask() {
        std::vector<LazadaBean> heard;
        LazadaUtils::RatRequest("gaid-1", "ID", [&](const LazadaBean& bean) { heard.push_back(bean); });
        StepUntil([&] { return !heard.empty(); });
        StepFrames(3);
        return heard;
    }
    engine::test::RewardServerFixture server;
    engine::test::RewardServerFixture::Login login;
};

TEST_F(ShoppingRequestTest, TheStandInChecksTheSignatureAndOffersTheFirstOpenCampaign) {
    auto heard = Ask();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].show);
    EXPECT_EQ(heard[0].campaignId, sh::kCampaignIdList[1]) << "the first campaign is closed";
    EXPECT_EQ(heard[0].token.rfind("shop-token-", 0), 0u);

    // Another secret signs what the stand-in refuses: the empty result, once.
    auto settings = LazadaUtils::settings();
    settings.appSecret = "not-the-secret";
    LazadaUtils::SetSettings(settings);
    heard = Ask();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FALSE(heard[0].show);
}

TEST_F(ShoppingRequestTest, ALateAnswerEndsOnceAtTheTimeOut) {
    auto settings = LazadaUtils::settings();
    settings.timeoutSeconds = 0.3;  // the 30 s of the product, shortened
    LazadaUtils::SetSettings(settings);
    ASSERT_EQ(server.Post(wire::kShoppingAdminPath, json{{sh::kDelayMs, 3000}}.dump()).status, 200);
    auto heard = Ask();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FALSE(heard[0].show);
    StepSeconds(0.5);
    EXPECT_EQ(heard.size(), 1u);
    server.Post(wire::kShoppingAdminPath, json{{sh::kDelayMs, 0}}.dump());
}

// The draw's configuration and the visit check: a click ping with an issued token counts.
TEST_F(ShoppingRequestTest, TheVisitCountsOnceTheClickPingOfTheOffersTokenCame) {
    auto config = server.Post(wire::kLuckyDrawConfigPath, R"({"data":{"gameCode":"lucky_draw"}})", login.adHeader);
    ASSERT_EQ(config.json["code"], 0) << config.body;
    json inner = json::parse(config.json["data"][wire::draws::kConfig].get<std::string>());
    EXPECT_EQ(inner[wire::draws::kCampaignSwitch], 1);
    std::map<int, int> perType;
    int zeroChance = 0;
    for (const auto& cell : inner[wire::draws::kCells]) {
        ++perType[cell["RewardType"].get<int>()];
        zeroChance += cell["Chance"] == 0;
    }
    EXPECT_EQ(perType, (std::map<int, int>{{0, 8}, {1, 8}, {2, 8}, {3, 8}}));
    EXPECT_EQ(zeroChance, 1);

    auto heard = Ask();
    ASSERT_TRUE(heard.size() == 1 && heard[0].show);
    auto visit = [&](const std::string& token) {
        return server.Get(std::string(wire::kLuckyDrawVisitPath) + "?token=" + token, login.adHeader).json["data"];
    };
    EXPECT_EQ(visit(heard[0].token), 0);
    std::string click = heard[0].clickTrackingUrl.substr(QzSDK::FrameConst::Host().size());
    auto ping = server.Get(click + "&sub_token=" + heard[0].token + "&sub_event=" + heard[0].eventId);
    EXPECT_EQ(ping.status, 200);
    EXPECT_EQ(visit(heard[0].token), 1);
    EXPECT_EQ(visit("shop-token-unknown"), 0);
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDKExtends::test
