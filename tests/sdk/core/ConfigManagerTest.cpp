#include "sdk/core/startup/ConfigManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/Application.h"
#include "protocol/Routes.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/core/config/HomeBannerSlot.h"
#include "sdk/core/startup/QzSDK.h"
#include "tests/support/LoggedInSdkTest.h"
#include "tests/support/LoopbackServer.h"

namespace Zorvik::Marlo::QzSDK::test {
namespace {

using Json = nlohmann::json;
using namespace std::chrono_literals;

Json Placement(const std::string& id, int isShow, int isApi, Json images = Json::array()) {
    return {{"Placement", id}, {"isShow", isShow}, {"isApi", isApi}, {"images", images}, {"time", 4}, {"image", ""},
            {"index", 0}};
}

class ConfigManagerTest : public LoggedInSdkTest {
protected:
    ConfigManagerTest() {
        CreateHost();
        banner = engine::GameObject::Create("QzBannerItem");
        banner->SetActive(false);
        HomeBannerSlot::Register(banner);
        engine::Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        materials.server.Get("/v1/materials", [this](const httplib::Request& req, httplib::Response& res) {
            ++materialRequests;
            {
                std::lock_guard lock(mutex);
                materialsAdHeader = req.get_header_value("X-Ad-Header");
                materialsAppKey = req.get_param_value("appKey");
            }
            std::this_thread::sleep_for(100ms);
            res.set_content(materialsReply, "application/json");
        });
        materials.Start();
        ConfigManager::SetMaterialsUrl(materials.Url("/v1/materials"));
    }

    // Logs in as a device whose client configuration is `clientConfig`, then fetches it.
    void LoginWithConfig(const Json& clientConfig, const std::string& country = "TH") {
        server.SetAdmin("desk-1", {{"clientConfig", clientConfig}, {"switches", {{"client_json", 0}}}, {"country", country}});
        Login("desk-1");
        ASSERT_TRUE(FrameConst::loginInfo);
        bool done = false;
        ConfigManager::Instance().GetConfig([&](const ConfigModel&) { done = true; },
                                            [&](const std::string&) { done = true; });
        ASSERT_TRUE(StepUntil([&] { return done; }));
    }

    std::atomic<int> materialRequests{0};
    std::mutex mutex;
    std::string materialsAdHeader, materialsAppKey;
    std::string materialsReply = Json{{"code", 0},
                                      {"data",
                                       {{{"placement_id", "home-1"}, {"country_code", "idn"}, {"urls", {"https://m/idn"}}},
                                        {{"placement_id", "home-1"}, {"country_code", "id,th"}, {"urls", {"https://m/1", "https://m/2"}}},
                                        {{"placement_id", "wall-2"}, {"country_code", ""}, {"urls", {"https://m/wall"}}}}}}
                                     .dump();
    engine::GameObject* banner = nullptr;
    std::vector<std::string> opened;
    // Last, so its handler is done before the members it uses go.
    engine::test::LoopbackServer materials;
};

TEST_F(ConfigManagerTest, TheHomePlacementBecomesTheBannerAndOkSpinStarts) {
    LoginWithConfig({{"OKSpin",
                      {{"AppKey", "ok-key"},
                       {"home", Placement("home-1", 1, 0, {"https://img/a", "https://img/b"})},
                       {"offerwall", Placement("wall-2", 1, 0)}}},
                     {"SceneAd", {{"OKSpinPlacement", "scene-3"}}},
                     {"Larkwood", {{"type", 1}, {"url", "https://promo"}}}});
    auto& manager = ConfigManager::Instance();
    ASSERT_TRUE(manager.bannerItem);
    EXPECT_EQ(manager.bannerItem->type, static_cast<int>(QzOtherItemType::OkSpin));
    EXPECT_EQ(manager.bannerItem->images, (std::vector<std::string>{"https://img/a", "https://img/b"}));
    EXPECT_EQ(manager.bannerItem->time, 4);
    EXPECT_TRUE(banner->activeSelf());
    // One start of the kit with the three placements in use, each once.
    auto call = host.LastCall("InitOKSpin");
    ASSERT_TRUE(call);
    EXPECT_EQ(Text(*call, 1), "ok-key");
    EXPECT_EQ(Json::parse(Text(*call, 2)), (Json{"home-1", "wall-2", "scene-3"}));
    EXPECT_EQ(materialRequests.load(), 0);
    EXPECT_EQ(manager.GetOkSpinOfferWallUrl(), "");
}

TEST_F(ConfigManagerTest, WithoutAShownHomePlacementTheLinkPromotionIsTheBanner) {
    LoginWithConfig({{"OKSpin", {{"AppKey", "k"}, {"home", Placement("home-1", 0, 0)}}},
                     {"Larkwood", {{"type", 0}, {"url", "https://promo"}, {"images", {"https://p.png"}}}}});
    auto larkwood = std::dynamic_pointer_cast<Larkwood>(ConfigManager::Instance().bannerItem);
    ASSERT_TRUE(larkwood);
    EXPECT_EQ(larkwood->type, static_cast<int>(QzOtherItemType::Larkwood));
    EXPECT_EQ(larkwood->url, "https://promo");
    EXPECT_TRUE(banner->activeSelf());
    EXPECT_FALSE(host.recording().WasCalled("InitOKSpin"));
}

TEST_F(ConfigManagerTest, MaterialsComeOncePerRunWithoutRewardHeadersAndFollowTheCountry) {
    LoginWithConfig({{"OKSpin",
                      {{"AppKey", "ok-key"},
                       {"home", Placement("home-1", 1, 1, {"https://img/fallback"})},
                       {"offerwall", Placement("wall-2", 1, 1)}}}});
    auto& manager = ConfigManager::Instance();
    EXPECT_FALSE(banner->activeSelf());  // until the materials arrive
    // A caller during the download waits for it, and is answered once.
    std::vector<const std::vector<OKSpinMaterials>*> waiter;
    manager.GetOkSpinMaterials("ok-key", [&](const std::vector<OKSpinMaterials>* m) { waiter.push_back(m); });
    EXPECT_TRUE(waiter.empty());
    ASSERT_TRUE(StepUntil([&] { return !waiter.empty(); }));
    StepFrames(3);
    ASSERT_EQ(waiter.size(), 1u);
    ASSERT_NE(waiter[0], nullptr);
    EXPECT_EQ(materialRequests.load(), 1);
    {
        std::lock_guard lock(mutex);
        EXPECT_TRUE(materialsAdHeader.empty());
        EXPECT_EQ(materialsAppKey, "ok-key");
    }
    // TH is listed whole in "id,th"; "idn" holds "id" only as a piece of another code.
    EXPECT_EQ(manager.bannerItem->images, (std::vector<std::string>{"https://m/1", "https://m/2"}));
    EXPECT_TRUE(banner->activeSelf());
    EXPECT_EQ(manager.GetOkSpinOfferWallUrl(), "https://m/wall");
    // Stored for the run: a later caller is answered at once.
    int later = 0;
    manager.GetOkSpinMaterials("ok-key", [&](const std::vector<OKSpinMaterials>* m) { later += m != nullptr; });
    EXPECT_EQ(later, 1);
    EXPECT_EQ(materialRequests.load(), 1);
}

// A failed download, by transport or by code, answers its waiters with nothing and stores
// nothing, so the next call downloads again, even one made from inside the failure's answer.
TEST_F(ConfigManagerTest, AFailedMaterialsDownloadStoresNothingAndTheNextCallTriesAgain) {
    int deadPort = 0;
    {
        engine::test::LoopbackServer gone;
        deadPort = gone.Start();
    }
    ConfigManager::SetMaterialsUrl("http://127.0.0.1:" + std::to_string(deadPort) + "/v1/materials");
    materialsReply = Json{{"code", 5}, {"message", "busy"}}.dump();
    LoginWithConfig({{"OKSpin", {{"AppKey", "ok-key"}, {"home", Placement("home-1", 1, 1, {"https://img/fallback"})}}}});
    auto& manager = ConfigManager::Instance();
    std::vector<bool> answers;  // per answer: whether it brought a list
    auto ask = [&] {
        manager.GetOkSpinMaterials("ok-key", [&](const std::vector<OKSpinMaterials>* m) { answers.push_back(m != nullptr); });
    };
    ask();
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
    EXPECT_FALSE(answers[0]);
    EXPECT_FALSE(ConfigManager::okSpinMaterials());

    ConfigManager::SetMaterialsUrl(materials.Url("/v1/materials"));
    ask();
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
    EXPECT_FALSE(answers[1]);
    EXPECT_EQ(materialRequests.load(), 1);

    manager.GetOkSpinMaterials("ok-key", [&](const std::vector<OKSpinMaterials>* m) {
        answers.push_back(m != nullptr);
        if (answers.size() > 3) return;
        materialsReply = Json{{"code", 0}, {"data", Json::array()}}.dump();  // no request is running now
        ask();
    });
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 4; }));
    StepFrames(3);
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(materialRequests.load(), 3);
    EXPECT_TRUE(ConfigManager::okSpinMaterials());
}

TEST_F(ConfigManagerTest, MaterialUrlsMatchWholeCountryCodes) {
    LoginWithConfig({{"OKSpin", {{"AppKey", "k"}, {"offerwall", Placement("wall-2", 1, 1)}}}}, "ID");
    ASSERT_TRUE(StepUntil([] { return ConfigManager::okSpinMaterials().has_value(); }));
    auto& manager = ConfigManager::Instance();
    struct Case {
        const char* country;
        std::optional<std::string> first;
    };
    const Case cases[] = {{"ID", "https://m/1"}, {"th", "https://m/1"}, {"IDN", "https://m/idn"}, {"BR", std::nullopt},
                          {"", std::nullopt}};
    for (const auto& c : cases) {
        FrameConst::loginInfo->accountDto.countryCode = c.country;
        auto urls = manager.GetOkSpinUrls("home-1");
        EXPECT_EQ(urls ? std::optional<std::string>(urls->front()) : std::nullopt, c.first) << c.country;
        // An entry with no country list serves everyone.
        EXPECT_TRUE(manager.GetOkSpinUrls("wall-2")) << c.country;
    }
    FrameConst::loginInfo.reset();
    EXPECT_FALSE(manager.GetOkSpinUrls("home-1"));
    EXPECT_TRUE(manager.GetOkSpinUrls("wall-2"));
}

TEST_F(ConfigManagerTest, SceneAdvertsComeAtTheFirstAndEveryRepeatOpening) {
    struct Case {
        const char* name;
        bool ready;
        const char* link;
        std::vector<int> shownAt;
        size_t linksOpened;
    };
    const Case cases[] = {
        {"placement ready", true, "", {3, 8, 13}, 0},
        {"link instead", false, "https://promo.example/x", {3, 8, 13}, 3},
        {"no link", false, "", {}, 0},
        {"link that is not a web page", false, "javascript:alert(1)", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigManager::Instance() = ConfigManager();
        opened.clear();
        host.AnswerValue("IsOKSpinReady", c.ready);
        LoginWithConfig({{"SceneAd",
                          {{"OKSpinPlacement", "scene-3"},
                           {"ClickURL", c.link},
                           {"FloatBoxFirstInterstitial", 3},
                           {"FloatBoxInterstitial", 5}}}});
        std::vector<int> shown;
        for (int opening = 1; opening <= 13; ++opening)
            if (ConfigManager::Instance().IsTimeToShowSceneAd("FloatBox")) shown.push_back(opening);
        EXPECT_EQ(shown, c.shownAt);
        EXPECT_EQ(opened.size(), c.linksOpened);
        // Bubble boxes have no numbers here, and other scenes never show one.
        for (int i = 0; i < 10; ++i) {
            EXPECT_FALSE(ConfigManager::Instance().IsTimeToShowSceneAd("BubbleBox"));
            EXPECT_FALSE(ConfigManager::Instance().IsTimeToShowSceneAd("PopupBox"));
        }
    }
}

// An opening whose first advert cannot be shown still gets the repeat rule's advert, and each
// advert shown is reported with its scene, kind and placement or link.
TEST_F(ConfigManagerTest, AFirstAdvertThatCannotShowLeavesTheOpeningToTheRepeatRule) {
    auto sceneReports = [this] {
        std::vector<Json> out;
        for (const auto& call : host.CallsTo("ReportEvent"))
            if (Text(call, 0) == ConfigManager::kSceneAdEvent) out.push_back(Json::parse(Text(call, 1)));
        return out;
    };
    int readyAsks = 0;  // the placement is not ready for the first ask only
    host.recording().On("IsOKSpinReady").Invoke([&readyAsks] { return ++readyAsks != 1; });
    LoginWithConfig({{"SceneAd",
                      {{"OKSpinPlacement", "scene-3"}, {"FloatBoxFirstInterstitial", 3}, {"FloatBoxInterstitial", 3}}}});
    std::vector<int> shown;
    for (int opening = 1; opening <= 9; ++opening)
        if (ConfigManager::Instance().IsTimeToShowSceneAd("FloatBox")) shown.push_back(opening);
    EXPECT_EQ(shown, (std::vector<int>{3, 6, 9}));
    StepFrames(2);
    std::vector<Json> reports = sceneReports();
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0], (Json{{"scene", "FloatBox"}, {"type", "OkSpin"}, {"placement", "scene-3"}}));

    // Not ready with a link: the link opens and is what the report names.
    ConfigManager::Instance() = ConfigManager();
    host.AnswerValue("IsOKSpinReady", false);
    LoginWithConfig({{"SceneAd",
                      {{"OKSpinPlacement", "scene-3"},
                       {"ClickURL", "https://promo.example/x"},
                       {"BubbleBoxFirstInterstitial", 1}}}});
    EXPECT_TRUE(ConfigManager::Instance().IsTimeToShowSceneAd("BubbleBox"));
    StepFrames(2);
    reports = sceneReports();
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_EQ(reports[3], (Json{{"scene", "BubbleBox"}, {"type", "Larkwood"}, {"url", "https://promo.example/x"}}));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://promo.example/x"}));
}

TEST_F(ConfigManagerTest, AFailedFetchReachesItsFailureCallback) {
    server.SetAdmin("desk-1", {{"switches", {{"client_json", 0}}}, {"faults", {{wire::kClientConfigPath, {{"code", 3}}}}}});
    Login("desk-1");
    ASSERT_TRUE(FrameConst::loginInfo);
    std::optional<std::string> failed;
    ConfigManager::Instance().GetConfig(nullptr, [&](const std::string& m) { failed = m; });
    ASSERT_TRUE(StepUntil([&] { return failed.has_value(); }));
    EXPECT_EQ(*failed, "");
    EXPECT_FALSE(ConfigManager::Instance().configModel());
    EXPECT_FALSE(ConfigManager::Instance().isFetching());
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK::test
