/*
 * Posts to the configuration routes as one logged-in account and checks the defaults, then what a
 * stored admin setting does to them. SetUp logs in, and Data() posts, checks the reply's envelope
 * and hands back its data member. A setting has to be stored before the Data() call that should
 * show it. The client configuration is replaced whole, the sdk and rating settings are merged over
 * their defaults, and game scene settings are laid over the rows they name.
 */
#include <gtest/gtest.h>

#include <set>

#include "protocol/Coins.h"
#include "protocol/Rating.h"
#include "server/DefaultConfigs.h"
#include "server/Protocol.h"
#include "tests/support/RewardServerFixture.h"

namespace {

using engine::test::RewardServerFixture;
using nlohmann::json;
namespace protocol = reward_server::protocol;

class ConfigRouteTest : public ::testing::Test {
protected:
    void SetUp() override {
        login = fx.LoginDevice("desk-config");
        ASSERT_TRUE(login.ok);
    }
    // The data member of a successful reply.
    json Data(const char* path) {
        // The checks here are EXPECT because googletest's ASSERT macros only work in functions
        // returning void; a failed one is reported and the caller goes on.
        auto reply = fx.Post(path, "{}", login.adHeader);
        EXPECT_EQ(reply.status, 200) << path;
        // The fallbacks -1 and "x" can't pass, so a missing code or message fails like a wrong
        // one.
        EXPECT_EQ(reply.json.value("code", -1), 0) << path;
        EXPECT_EQ(reply.json.value("message", "x"), "") << path;
        // A reply without data gives null. Indexing null by a key yields null again, so the
        // callers' type checks fail instead of throwing.
        return reply.json.is_object() ? reply.json.value("data", json()) : json();
    }

    RewardServerFixture fx;
    RewardServerFixture::Login login;
};

TEST_F(ConfigRouteTest, ClientConfigurationIsJsonTextInsideTheData) {
    json data = Data(protocol::kClientConfigPath);
    ASSERT_TRUE(data[protocol::kClientConfigKey].is_string());
    // With exceptions off, text that isn't JSON gives a discarded value, which the is_object check
    // below catches.
    json model = json::parse(data[protocol::kClientConfigKey].get<std::string>(), nullptr, false);
    ASSERT_TRUE(model.is_object());
    for (const char* key : {"Larkwood", "OKSpin", "SceneAd", "WeMedia"}) EXPECT_TRUE(model[key].is_object()) << key;
    EXPECT_TRUE(model["OKSpin"]["home"].is_object());
    EXPECT_TRUE(model["OKSpin"]["offerwall"].is_object());
    // Nothing sends the client to a third party by default.
    EXPECT_EQ(model["OKSpin"]["home"]["isApi"], 0);
    EXPECT_EQ(model["OKSpin"]["offerwall"]["isApi"], 0);
    EXPECT_TRUE(model["SceneAd"]["FloatBoxFirstInterstitial"].is_number_integer());
}

TEST_F(ConfigRouteTest, AdminClientConfigReplacesTheRecord) {
    // Only SceneAd is given. Under a merge OKSpin and the other default members would survive, so
    // equality with this object proves replacement.
    json custom = {{"SceneAd", {{"OKSpinPlacement", "p1"}, {"FloatBoxFirstInterstitial", 3}, {"FloatBoxInterstitial", 5}}}};
    fx.SetAdminForUser(login.userId, {{"clientConfig", custom}});
    json data = Data(protocol::kClientConfigPath);
    // Parsed values are compared, not text, so key order and spacing don't matter.
    EXPECT_EQ(json::parse(data[protocol::kClientConfigKey].get<std::string>()), custom);
}

TEST_F(ConfigRouteTest, FeatureConfigurationHasEveryGameCodeOnce) {
    json data = Data(protocol::kSdkConfigPath);
    EXPECT_TRUE(data["popUpAdVOList"].is_array());
    EXPECT_TRUE(data["needCustomCoin"].is_number_integer());
    EXPECT_TRUE(data["announceConfig"]["marquee"]["content"].is_string());
    EXPECT_TRUE(data["announceConfig"]["marquee"]["interval"].is_number_integer());
    const json& list = data["gameSceneConfigList"];
    ASSERT_TRUE(list.is_array());
    std::set<std::string> codes;
    for (const auto& row : list) {
        // The set drops repeats, which the size comparison after the loop relies on: eleven rows
        // with one code twice would give 11 against 10.
        codes.insert(row["gameCode"].get<std::string>());
        for (const char* key : {"firstTimes", "lockInterval", "lockTimes", "levelMaxPerRound", "levelMaxPerDay",
                                "firstInterstitial", "screenInterstitial", "doubles"})
            EXPECT_TRUE(row[key].is_number_integer()) << row["gameCode"] << " " << key;
    }
    EXPECT_EQ(list.size(), codes.size()) << "a game code is repeated";
    const auto& all = reward_server::DefaultConfigs::GameCodes();
    // Sets compare without regard to order, so the rows may come in another order than
    // GameCodes().
    EXPECT_EQ(codes, std::set<std::string>(all.begin(), all.end()));
    // The literal guards GameCodes() itself: a code dropped from both it and the rows would still
    // pass the comparison above.
    EXPECT_EQ(codes.size(), 10u);  // every GameCode value but None
}

TEST_F(ConfigRouteTest, AdminSdkConfigIsMergedOverTheDefault) {
    // json::array makes this a list of one row. The row carries its members in full because
    // nothing is filled in from the default row for Slot.
    json rows = json::array({{{"gameCode", "Slot"}, {"firstTimes", 9}, {"lockInterval", 1}, {"lockTimes", 1},
                              {"levelMaxPerRound", 1}, {"levelMaxPerDay", -1}, {"firstInterstitial", 0},
                              {"screenInterstitial", 0}, {"doubles", 0}}});
    fx.SetAdminForUser(login.userId, {{"sdkConfig", {{"needCustomCoin", 1}, {"gameSceneConfigList", rows}}}});
    json data = Data(protocol::kSdkConfigPath);
    EXPECT_EQ(data["needCustomCoin"], 1);
    EXPECT_EQ(data["gameSceneConfigList"], rows);  // an array replaces the whole list
    EXPECT_TRUE(data["announceConfig"].is_object());  // untouched members stay
}

TEST_F(ConfigRouteTest, AdminGameSceneRowsAreLaidOverTheirGameCodesOnly) {
    // The setting is keyed by game code and names only the members to change.
    fx.SetAdminForUser(login.userId, {{"gameScenes", {{"LuckyScratch", {{"levelMaxPerDay", 3}, {"doubles", 0}}},
                                                      {"Slot", {{"levelMaxPerRound", -1}}}}}});
    json rows = Data(protocol::kSdkConfigPath)["gameSceneConfigList"];
    json defaults = reward_server::DefaultConfigs::SdkConfig()["gameSceneConfigList"];
    // The loop indexes both lists by the same i, so unequal sizes must stop the test here.
    ASSERT_EQ(rows.size(), defaults.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        // Start from the default row and patch only what was set: LuckyScratch gets levelMaxPerDay
        // 3 and doubles 0 and keeps the rest. Comparing by index also requires the rows to stay in
        // default order.
        json want = defaults[i];
        if (want["gameCode"] == "LuckyScratch") want.merge_patch({{"levelMaxPerDay", 3}, {"doubles", 0}});
        if (want["gameCode"] == "Slot") want.merge_patch({{"levelMaxPerRound", -1}});
        EXPECT_EQ(rows[i], want) << want["gameCode"];
    }
}

TEST_F(ConfigRouteTest, AdminGameSceneRowsAreCheckedOnTheWayIn) {
    // In order: not an object, an unknown game code, a row that isn't an object, an attempt to set
    // gameCode, a number given as text, and a fraction.
    const json bad[] = {
        {{"gameScenes", json::array()}},
        {{"gameScenes", {{"NoSuchGame", {{"doubles", 1}}}}}},
        {{"gameScenes", {{"Slot", 1}}}},
        {{"gameScenes", {{"Slot", {{"gameCode", "Other"}}}}}},
        {{"gameScenes", {{"Slot", {{"doubles", "1"}}}}}},
        {{"gameScenes", {{"Slot", {{"doubles", 1.5}}}}}},
    };
    for (const json& setting : bad) {
        // A new string for each case, so an earlier case's message can't satisfy the check for
        // this one.
        std::string error;
        EXPECT_FALSE(fx.server().SetAdminSetting(login.userId, setting, &error).has_value()) << setting.dump();
        EXPECT_FALSE(error.empty()) << setting.dump();
    }
}

TEST_F(ConfigRouteTest, RatingConfigurationDefaultAndOverride) {
    // This first reply is also the baseline: the title must still equal it after the override,
    // which sets status and versionLimit only.
    json data = Data(protocol::kRateConfigPath);
    EXPECT_EQ(data["status"], 1);
    EXPECT_EQ(data["versionLimit"], "");
    for (const char* key : {"prdId", "appleId", "title", "content"}) EXPECT_TRUE(data[key].is_string()) << key;
    EXPECT_TRUE(data["dayLimit"].is_number_integer());
    EXPECT_TRUE(data["totalLimit"].is_number_integer());

    fx.SetAdminForUser(login.userId, {{"rateConfig", {{"status", 0}, {"versionLimit", "3,4"}}}});
    json custom = Data(protocol::kRateConfigPath);
    EXPECT_EQ(custom["status"], 0);
    EXPECT_EQ(custom["versionLimit"], "3,4");
    EXPECT_EQ(custom["title"], data["title"]);
}

TEST_F(ConfigRouteTest, RoutesWithoutABodyAcceptAnEmptyBody) {
    // Data() sends "{}"; here the body has no bytes at all, and the routes must not refuse it as
    // bad JSON.
    auto reply = fx.Post(protocol::kRateConfigPath, "", login.adHeader);
    EXPECT_EQ(reply.json.value("code", -1), 0);
    auto list = fx.Post(protocol::kCoinConfigListPath, "", login.adHeader);
    EXPECT_EQ(list.json.value("code", -1), 0);
}

}  // namespace
