// The cross-promotion pop-ups as their caller opens them over the local server: the app of the
// day taking turns across days, installed apps skipped, a picture not yet cached, the media
// pop-up once a day (whole dates), and both pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/TestInput.h"
#include "foundation/DateTime.h"
#include "foundation/ImageLoader.h"
#include "foundation/RemoteLoader.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/extends/promotions/QzPromotionModels.h"
#include "tests/sdk/extends/ExtendsTest.h"
#include "tests/support/RewardServerFixture.h"
#include "tests/support/ScreenFrame.h"

namespace Zorvik::Marlo::QzSDKExtends::test {
namespace {

using QzSDK::SDKUIManager;

class PromotionsTest : public ExtendsTest {
protected:
    PromotionsTest() {
        engine::test::EnsureEventSystem();
        UseServer(server.url());
        auto login = server.LoginDevice("desk-promotions");
        EXPECT_TRUE(login.ok);
        QzSDK::FrameConst::loginInfo = QzSDK::LoginInfo::FromJson(login.loginInfo);
        QzSDK::FrameConst::SetAdHeader(login.adHeader);
        host.AnswerValue(Platform::NativeProtocol::IsInstalled, false);
        engine::Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    // Apps A, B, C (sort 1, 2, 3) with pictures of this server.
    void ThreeApps() {
        nlohmann::json list = nlohmann::json::array();
        const char* names[] = {"alpha", "beta", "gamma"};
        for (int i = 0; i < 3; ++i)
            list.push_back({{"id", i + 1}, {"image", server.url(std::string("/api/offerwall/picture/") + names[i] + ".png")},
                            {"mediaSource", "m"}, {"oneLinkUrl", std::string("https://partner.onelink.me/") + names[i]},
                            {"prdId", names[i]}, {"pkgName", std::string("com.partner.") + names[i]}, {"sort", i + 1}});
        server.SetAdmin("desk-promotions", {{"sdkConfig", {{"popUpAdVOList", list}}}});
    }
    // Opens the app pop-up once: the app shown, or "" when it failed; the page is closed again.
    std::string OpenApp() {
        std::vector<std::string> life;
        QzPopUpAdModel::Instance().Show(std::make_shared<Journal>(&life));
        StepUntil([&] { return !life.empty(); });
        StepFrames(2);
        if (!SDKUIManager::Instance().IsShow(ExtendsSceneType::PopUpAd)) return "";
        SDKUIManager::Instance().DestroyView(ExtendsSceneType::PopUpAd);
        StepFrames(2);
        return QzPopUpAdModel::Instance().popUpAdConfig.prdId;
    }
    // The device's installed packages.
    void Install(std::vector<std::string> packages) {
        host.recording().On(Platform::NativeProtocol::IsInstalled).Invoke([packages](const engine::interop::Args& args) {
            for (const auto& arg : args)
                if (const auto* s = std::get_if<std::string>(&arg))
                    if (std::find(packages.begin(), packages.end(), *s) != packages.end()) return engine::interop::Value(true);
            return engine::interop::Value(false);
        });
    }
    // A day passes: every stored day goes one back.
    static void NextDay() {
        for (const char* key : {QzPopUpAdModel::kPickDayKey, QzWeMediaAdModel::kDayKey})
            if (int day = engine::Prefs::GetInt(key, 0); day != 0) engine::Prefs::SetInt(key, day - 1);
    }
    // Every app's picture in the disk cache, as earlier requests leave them.
    void CachePictures() {
        for (const char* name : {"alpha", "beta", "gamma"}) {
            std::string url = server.url(std::string("/api/offerwall/picture/") + name + ".png");
            ImageLoader::SetImage(url, nullptr);
            EXPECT_TRUE(StepUntil([&] { return RemoteLoader::isExists(url); })) << url;
        }
    }

    engine::test::RewardServerFixture server;
    std::vector<std::string> opened;
};

TEST_F(PromotionsTest, TheAppsTakeTurnsAcrossDaysSkippingInstalledOnes) {
    ThreeApps();
    // The first request starts the downloads; the pictures are not cached yet.
    EXPECT_EQ(OpenApp(), "");
    CachePictures();
    struct Case {
        const char* what;
        std::vector<std::string> installed;
        std::vector<std::string> days;
    } cases[] = {
        {"none installed", {}, {"alpha", "beta", "gamma", "alpha"}},
        {"beta installed", {"com.partner.beta"}, {"gamma", "alpha", "gamma", "alpha"}},
    };
    for (const auto& c : cases) {
        Install(c.installed);
        std::vector<std::string> shown;
        for (size_t d = 0; d < c.days.size(); ++d) {
            NextDay();
            shown.push_back(OpenApp());
            // The same day keeps its app.
            EXPECT_EQ(OpenApp(), shown.back()) << c.what << " day " << d;
        }
        EXPECT_EQ(shown, c.days) << c.what;
    }
}

TEST_F(PromotionsTest, AnAppInstalledTheSameDayGivesWayToTheNext) {
    ThreeApps();
    OpenApp();
    CachePictures();
    EXPECT_EQ(OpenApp(), "alpha");
    Install({"com.partner.alpha"});
    EXPECT_EQ(OpenApp(), "beta");
}

TEST_F(PromotionsTest, TheInstallButtonOpensTheAttributionLink) {
    engine::test::ScreenFrame frame(*world);
    ThreeApps();
    OpenApp();
    CachePictures();
    QzPopUpAdModel::Instance().Show(nullptr);
    ASSERT_TRUE(StepUntil([] { return SDKUIManager::Instance().IsShow(ExtendsSceneType::PopUpAd); }));
    StepSeconds(4);
    frame.Capture("popup_ad.png");
    auto* page = engine::FindObjectsOfType<QzPopUpAdView>().front();
    engine::test::Tap(page->open->gameObject());
    EXPECT_EQ(opened, std::vector<std::string>{"https://partner.onelink.me/alpha?pid=m&c=ballpop"});
    EXPECT_EQ(QzPopUpAdModel::InstallLink({0, 0, "", "x", "https://a.example/p?q=1", "id", "pkg", 0}, "game"),
              "https://a.example/p?q=1&pid=x&c=game");
}

TEST_F(PromotionsTest, TheMediaPopUpComesOnceADayAndAnsweresEveryRefusal) {
    engine::test::ScreenFrame frame(*world);
    std::vector<std::string> life;
    QzWeMediaAdModel::Instance().Show(std::make_shared<Journal>(&life));
    ASSERT_TRUE(StepUntil([] { return SDKUIManager::Instance().IsShow(ExtendsSceneType::WeMedia); }));
    StepSeconds(1);
    frame.Capture("we_media.png");
    // Open already: refused out loud.
    std::vector<std::string> again;
    QzWeMediaAdModel::Instance().Show(std::make_shared<Journal>(&again));
    EXPECT_EQ(again, std::vector<std::string>{"fail:"});
    auto* page = engine::FindObjectsOfType<QzWeMediaAdView>().front();
    engine::test::Tap(page->open->gameObject());
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/ballpop-news"});
    StepFrames(2);
    // The same day: refused.
    std::vector<std::string> sameDay;
    QzWeMediaAdModel::Instance().Show(std::make_shared<Journal>(&sameDay));
    EXPECT_EQ(sameDay, std::vector<std::string>{"fail:"});
    // The same day of the year a year later is another day.
    engine::Prefs::SetInt(QzWeMediaAdModel::kDayKey, static_cast<int>(DateTime::Now().DayNumber() - 365));
    QzWeMediaAdModel::Instance().Show(nullptr);
    EXPECT_TRUE(StepUntil([] { return SDKUIManager::Instance().IsShow(ExtendsSceneType::WeMedia); }));
}

TEST_F(PromotionsTest, TheAppPopUpFollowsItsGate) {
    LogIn(0);
    std::vector<std::string> life;
    QzPopUpAdModel::Instance().Show(std::make_shared<Journal>(&life));
    EXPECT_EQ(life, std::vector<std::string>{"fail:"});
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDKExtends::test
