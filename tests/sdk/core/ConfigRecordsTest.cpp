/*
 * Feeds JSON text and hand-built settings to the configuration records and checks the values,
 * defaults and refusals that come out. A record's Parse or FromJson answers an empty result when a
 * value has the wrong type, so one bad entry refuses the whole record, while an absent key falls
 * back to its default or stays empty. The hosts are derived from the shared SDKConfig instance at
 * the moment of the call, so a test sets or resets that instance before it asks FrameConst. The
 * scene tables are fixed and are checked against each other.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "sdk/core/config/ConfigModel.h"
#include "sdk/core/startup/EnterSDKConfigManager.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/core/config/GameCode.h"
#include "sdk/core/config/LoginConfig.h"
#include "sdk/core/config/QzEnterSdkConfig.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/platform/NativeProtocol.h"
#include "tests/support/EngineTest.h"

namespace Zorvik::Marlo::QzSDK {
namespace {

using Json = nlohmann::json;

class ConfigRecordsTest : public engine::test::EngineTest {};

TEST_F(ConfigRecordsTest, SceneConfigDefaultsByGameCode) {
    // The expected first, interval and lock values per code. The four Openbox codes have rules of
    // their own; the last row shows that a code nobody knows gets zeros and not an error.
    struct Case {
        const char* code;
        int first, interval, lock;
    };
    const Case cases[] = {
        {"Openbox__float", 2, 30, 2},  {"Openbox__offline", 0, 30, 0}, {"Openbox__bubble", 5, 30, 5},
        {"Openbox__popup", 5, 30, 5},  {"Slot", 0, 0, 0},              {"LuckyScratch", 0, 0, 0},
        {"LuckyWheel", 0, 0, 0},       {"unknown", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Before any configuration arrived, the manager answers the built-in rules, unstored.
        QzGameSceneConfig d = EnterSDKConfigManager::Instance().GetGameSceneConfig(c.code);
        EXPECT_EQ(d.firstTimes, c.first);
        EXPECT_EQ(d.lockInterval, c.interval);
        EXPECT_EQ(d.lockTimes, c.lock);
        // These limits do not depend on the code, so the unknown one has them too.
        EXPECT_EQ(d.levelMaxPerRound, 1);
        EXPECT_EQ(d.levelMaxPerDay, -1);
        EXPECT_EQ(d.firstInterstitial + d.screenInterstitial + d.doubles, 0);
        // The answer is not stamped with the code that was asked for; a caller that needs the code
        // must keep it.
        EXPECT_FALSE(d.gameCode);
    }
    // After eight lookups the store is still empty, so asking for a missing code must not insert
    // an entry.
    EXPECT_TRUE(EnterSDKConfigManager::Instance().AdGameCodeConfigs.empty());
}

TEST_F(ConfigRecordsTest, PerFeatureConfigurationMapsTotally) {
    // Brace depth decides the JSON shape: a list made up of text-and-value pairs becomes an
    // object, and one more pair of braces around it makes an array holding that object.
    Json good = {{"popUpAdVOList", {{{"id", 1}, {"country", 2}, {"image", "i"}, {"pkgName", "p"}, {"sort", 3}}}},
                 {"announceConfig", {{"marquee", {{"content", "hi"}, {"interval", 30}}}, {"popUpAnnounce", {{"content", ""}}}}},
                 {"gameSceneConfigList", {{{"gameCode", "Slot"}, {"firstTimes", 1}, {"levelMaxPerDay", 10}}}},
                 {"needCustomCoin", 1}};
    auto config = QzEnterSdkConfig::Parse(good.dump());
    ASSERT_TRUE(config);
    EXPECT_EQ(config->popUpAdVOList.at(0).sort, 3);
    EXPECT_EQ(config->announceConfig->marquee->content, "hi");
    EXPECT_EQ(config->gameSceneConfigList.at(0).gameCode, "Slot");
    EXPECT_EQ(config->gameSceneConfigList.at(0).levelMaxPerDay, 10);
    EXPECT_EQ(config->gameSceneConfigList.at(0).levelMaxPerRound, 1);  // absent: default
    EXPECT_EQ(config->needCustomCoin, 1);
    // An empty object is a valid configuration; its nested records are absent, not built from
    // defaults.
    EXPECT_FALSE(QzEnterSdkConfig::Parse("{}")->announceConfig);

    struct Bad {
        const char* name;
        Json json;
    };
    // Each row breaks one rule. In the second, one brace level fewer turns the list into the
    // object {"gameCode":"Slot"}. In the last, 1 << 40 is 1099511627776, above the 32-bit maximum
    // of 2147483647; cutting it to 32 bits would give a plausible 0, so it has to be refused.
    const Bad bad[] = {
        {"not an object", Json::array()},
        {"list not an array", {{"gameSceneConfigList", {{"gameCode", "Slot"}}}}},
        {"entry not an object", {{"gameSceneConfigList", {1}}}},
        {"code not a text", {{"gameSceneConfigList", {{{"gameCode", 4}}}}}},
        {"count not an integer", {{"gameSceneConfigList", {{{"firstTimes", "2"}}}}}},
        {"interval a fraction", {{"announceConfig", {{"marquee", {{"interval", 1.5}}}}}}},
        {"entry null", {{"popUpAdVOList", {nullptr}}}},
        {"count beyond 32 bits", {{"gameSceneConfigList", {{{"lockTimes", int64_t{1} << 40}}}}}},
    };
    for (const auto& b : bad) EXPECT_FALSE(QzEnterSdkConfig::Parse(b.json.dump())) << b.name;
    // Text left over after a complete value refuses the document, even when the value itself is
    // good.
    EXPECT_FALSE(QzEnterSdkConfig::Parse(good.dump() + ","));
}

TEST_F(ConfigRecordsTest, ClientConfigurationMapsTotally) {
    Json json = {{"Larkwood", {{"type", 1}, {"images", {"a.png"}}, {"time", 5}, {"url", "https://l"}}},
                 {"OKSpin",
                  {{"AppKey", "k"},
                   {"home", {{"Placement", "home-1"}, {"isShow", 1}, {"images", {"x", "y"}}, {"time", 3}}}}},
                 {"SceneAd", {{"OKSpinPlacement", "scene-1"}, {"FloatBoxFirstInterstitial", 3}}},
                 {"WeMedia", {{"ShowURL", "s"}, {"ClickURL", "c"}}}};
    auto model = ConfigModel::Parse(json.dump());
    ASSERT_TRUE(model);
    EXPECT_EQ(model->Larkwood->url, "https://l");
    EXPECT_EQ(model->OKSpin->home->images.size(), 2u);
    EXPECT_FALSE(model->OKSpin->offerwall);
    EXPECT_EQ(model->SceneAd->FloatBoxFirstInterstitial, 3);
    EXPECT_EQ(model->WeMedia->ClickURL, "c");
    // The wrong type sits three levels down, in a list of texts, and still empties the whole
    // result.
    EXPECT_FALSE(ConfigModel::Parse(Json{{"OKSpin", {{"home", {{"images", {1, 2}}}}}}}.dump()));
    EXPECT_FALSE(ConfigModel::Parse(Json{{"Larkwood", "text"}}.dump()));
    EXPECT_FALSE(ConfigModel::Parse("{not json"));
    EXPECT_FALSE(ConfigModel::Parse("{}")->OKSpin);
}

TEST_F(ConfigRecordsTest, LoginConfigDefaultsAndWireForm) {
    LoginConfig c;
    EXPECT_FALSE(c.isDebug);
    EXPECT_FALSE(c.isOpenLog);
    EXPECT_TRUE(c.enableInnerTrack);
    // The two defaults are protocol words and not numbers of their own, so a change of those
    // constants changes a fresh login configuration as well.
    EXPECT_EQ(c.cversion, Platform::NativeProtocol::SuccessWord);
    EXPECT_EQ(c.waitForATTTimeout, Platform::NativeProtocol::FailureWord);
    Json wire = c.ToJson();
    // Every key is written even when its field still has the default, so the receiver does not
    // have to tell absent from default.
    for (const char* key : {"appleAppID", "waitForATTTimeout", "is_AppKey", "topOnConfig", "ascribeKey",
                            "adjustAppToken", "taAppID", "isDebug", "customHost", "channel", "cversion", "prdid",
                            "startFrom", "tag", "enableInnerTrack", "isOpenLog"})
        EXPECT_TRUE(wire.contains(key)) << key;
    EXPECT_TRUE(wire["topOnConfig"].contains("rewardUnitId2"));
    auto back = LoginConfig::FromJson(wire);
    ASSERT_TRUE(back);
    // Comparing the written forms covers each field that ToJson writes, without an equality
    // operator on the record.
    EXPECT_EQ(back->ToJson(), wire);
    EXPECT_FALSE(LoginConfig::FromJson({{"isDebug", "yes"}}));
}

TEST_F(ConfigRecordsTest, TheShippedAssetLoadsAndAMissingOneFailsClearly) {
    SDKConfig* shipped = SDKConfig::Instance();
    ASSERT_TRUE(shipped);
    EXPECT_EQ(shipped->SDK_VERSION, SDKConfig::VySDKVersion);
    EXPECT_FALSE(shipped->loginConfig.isDebug);
    EXPECT_EQ(shipped->loginConfig.cversion, "1");
    // Stops the test here if the list is short, because the next two lines index into it.
    ASSERT_GE(shipped->currencyConfig.size(), 2u);
    EXPECT_EQ(shipped->currencyConfig[0].sysCode, "silver");
    EXPECT_EQ(shipped->currencyConfig[1].sysCode, "gold");

    // Drops the configuration loaded above; otherwise Instance would answer that one and never
    // look in the empty folder.
    engine::ResetStatics();
    engine::test::TempDir empty;
    engine::Resources::SetAssetRoot(empty.path());
    // The capture has to exist before Instance is called, since the message is logged during that
    // call.
    engine::test::LogCapture log;
    EXPECT_EQ(SDKConfig::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("missing"));
    // With no configuration the host is an empty text, not a bare "/api" that would look like a
    // usable path.
    EXPECT_EQ(FrameConst::ServerHost(), "");
    engine::ResetStatics();
}

TEST_F(ConfigRecordsTest, HostsFollowTheLoginConfiguration) {
    struct Case {
        bool debug;
        const char* custom;
        const char* debugHost;   // nullptr: the setting's default
        const char* centerHost;  // nullptr: the setting's default
        std::string host, center;
    };
    // With debug on, the debug host serves both columns and the custom and center hosts are
    // ignored. With debug off, the custom host wins over the default unless it is empty, and the
    // center host stands by itself. A trailing slash is cut: a debug host ending in "/debug/"
    // gives "/debug/pay" and not "/debug//pay".
    const Case cases[] = {
        {true, "http://127.0.0.1:1", nullptr, nullptr, FrameConst::kDebugHost, FrameConst::kDebugHost},
        {false, "http://127.0.0.1:1/", nullptr, nullptr, "http://127.0.0.1:1", FrameConst::kCenterHost},
        {false, "", nullptr, nullptr, FrameConst::kDefaultHost, FrameConst::kCenterHost},
        // Set by a build (the desktop app: its embedded server).
        {true, "http://127.0.0.1:1", "http://127.0.0.1:1/debug/", "http://127.0.0.1:1", "http://127.0.0.1:1/debug",
         "http://127.0.0.1:1/debug"},
        {false, "http://127.0.0.1:1", "http://127.0.0.1:1/debug", "http://127.0.0.1:1/", "http://127.0.0.1:1",
         "http://127.0.0.1:1"},
    };
    for (const auto& c : cases) {
        // A new record per case, so a debug or center host set by one row cannot reach the next.
        SDKConfig config;
        config.loginConfig.isDebug = c.debug;
        config.loginConfig.customHost = c.custom;
        if (c.debugHost) config.loginConfig.debugHost = c.debugHost;
        if (c.centerHost) config.loginConfig.centerHost = c.centerHost;
        SDKConfig::SetInstance(config);
        EXPECT_EQ(FrameConst::Host(), c.host);
        EXPECT_EQ(FrameConst::ServerHost(), c.host + "/api");
        EXPECT_EQ(FrameConst::AccountServerHost(), c.host + "/account");
        EXPECT_EQ(FrameConst::CommonServerHost(), c.host + "/common");
        EXPECT_EQ(FrameConst::PayServerHost(), c.host + "/pay");
        EXPECT_EQ(FrameConst::CoinServerHost(), c.host + "/coin");
        // Attribution is the one service here that follows the center host.
        EXPECT_EQ(FrameConst::AttributionServerHost(), c.center + "/attribution");
    }
}

TEST_F(ConfigRecordsTest, GameSceneTablesCoverTheSameTenScenes) {
    const auto& codes = FrameConst::gameCodeMap();
    ASSERT_EQ(codes.size(), 10u);
    EXPECT_EQ(codes.front(), std::make_pair(SceneType::SignIn, GameCode::Checkin));
    EXPECT_EQ(FrameConst::GameCodeOf(SceneType::ScratchCard), GameCode::LuckyScratch);
    EXPECT_EQ(FrameConst::GameCodeOf(SceneType::Turntable), GameCode::LuckyWheel);
    // A scene outside the table has no code, and the lookup says so with an empty result.
    EXPECT_FALSE(FrameConst::GameCodeOf(SceneType::Toast));
    for (const auto& [scene, code] : codes) {
        EXPECT_TRUE(FrameConst::ReportNameOf(scene)) << SceneTypeName(scene);
        // The name of a code must parse back to the same code, so the two conversions have to be
        // changed together.
        EXPECT_EQ(ParseGameCode(GameCodeName(code)), code);
    }
    EXPECT_EQ(FrameConst::gameStaticMap().size(), 10u);
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK
