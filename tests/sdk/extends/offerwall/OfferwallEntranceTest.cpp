// The board's offerwall entrance as the player meets it over the local server: the badge for
// new offers, the home pop-up once a run (not on the first-start day) opening the wall on its
// app, the tap opening the wall and clearing the badge, and the install count.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/TestInput.h"
#include "engine/ui/UiNode.h"
#include "foundation/DateTime.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/core/startup/QzSDK.h"
#include "sdk/extends/framework/QzExtendsEntrance.h"
#include "sdk/extends/offerwall/QzIntegralWallHomeModel.h"
#include "sdk/extends/offerwall/QzIntegralWallModel.h"
#include "sdk/extends/score/UserScoreInfo.h"
#include "sdk/extends/score/UserScoreSteps.h"
#include "tests/sdk/extends/ExtendsTest.h"
#include "tests/support/RewardServerFixture.h"
#include "tests/support/ScreenFrame.h"

namespace Zorvik::Marlo::QzSDKExtends::test {
namespace {

using QzSDK::SDKUIManager;

class OfferwallEntranceTest : public ExtendsTest {
protected:
    OfferwallEntranceTest() {
        engine::test::EnsureEventSystem();
        UseServer(server.url());
        auto login = server.LoginDevice("desk-wall-entrance");
        EXPECT_TRUE(login.ok);
        QzSDK::FrameConst::loginInfo = QzSDK::LoginInfo::FromJson(login.loginInfo);
        QzSDK::FrameConst::SetAdHeader(login.adHeader);
        SetAdId("ad-id-entrance");
        host.AnswerValue(Platform::NativeProtocol::IsInstalled, false);
        host.AnswerValue(Platform::NativeProtocol::IsOKSpinReady, false);
        screen = engine::GameObject::Create("Screen");
        QzSDK::QzViewLayout::PageCanvas(*screen);
    }
    void FirstStartDaysAgo(int days) {
        engine::Prefs::SetInt(QzSDK::QzSDK::kInstallDayKey, static_cast<int>(DateTime::Now().DayNumber() - days));
    }
    QzExtendsEntrance* Make() {
        auto node = engine::ui::UiNode(screen).Child("IntegralWallEntrance").Anchor({0.5f, 0.5f}).Size({112, 112})
                        .Sliced(engine::render::SpriteFactory::White(), engine::Color(1, 1, 1, 1)).Clickable();
        auto light = node.Child(QzExtendsEntrance::kLightName).Stretch();
        light.go()->AddComponent<engine::ui::Animation>();
        light.Active(false);
        node.Child(QzExtendsEntrance::kTipsName).Size({20, 20}).Active(false);
        node.Active(false);
        auto* entrance = node.go()->AddComponent<QzExtendsEntrance>();
        entrance->sceneType = ExtendsSceneType::IntegralWall;
        entrance->FlushUI();
        return entrance;
    }
    static bool Badge(QzExtendsEntrance* e) { return e->gameObject()->FindChild(QzExtendsEntrance::kTipsName)->activeSelf(); }
    static bool Shown(ExtendsSceneType t) { return SDKUIManager::Instance().IsShow(t); }

    engine::test::RewardServerFixture server;
    engine::GameObject* screen = nullptr;
};

TEST_F(OfferwallEntranceTest, ANewPlayerSeesTheBadgeAndTheTapOpensTheWallAndClearsIt) {
    FirstStartDaysAgo(0);
    // The newcomer programme runs, as its family would say.
    UserScoreSteps steps = UserScoreSteps::Get();
    steps.newcomerRunning = [] { return true; };
    UserScoreSteps::Set(std::move(steps));
    auto* entrance = Make();
    ASSERT_TRUE(entrance->gameObject()->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return Badge(entrance); }));
    // The first-start day: no home pop-up.
    StepFrames(10);
    EXPECT_FALSE(Shown(ExtendsSceneType::IntegralWallHome));
    engine::test::Tap(entrance->gameObject());
    ASSERT_TRUE(StepUntil([] { return Shown(ExtendsSceneType::IntegralWall); }));
    EXPECT_FALSE(Badge(entrance));
    // The next refresh of the screen knows the offers: no badge.
    SDKUIManager::Instance().DestroyView(ExtendsSceneType::IntegralWall);
    entrance->FlushUI();
    StepSeconds(0.5);
    EXPECT_FALSE(Badge(entrance));
    // Installed or invitation apps of the wall count for the newcomer programme.
    EXPECT_EQ(UserScoreInfo::NewcomerWelfareInstall(), 3);  // beta, gamma, delta
}

TEST_F(OfferwallEntranceTest, TheHomePopUpComesOnceARunAndOpensTheWallOnItsApp) {
    FirstStartDaysAgo(2);
    engine::test::ScreenFrame frame(*world);
    auto* entrance = Make();
    ASSERT_TRUE(StepUntil([] { return Shown(ExtendsSceneType::IntegralWallHome); }));
    // alpha is not installed: it comes before gamma, whatever their places.
    EXPECT_EQ(QzIntegralWallHomeModel::Instance().integralItem.prdId, "alpha");
    StepFrames(30);
    frame.Capture("offerwall_home.png");
    auto* home = engine::FindObjectsOfType<QzIntegralWallHomeView>().front();
    engine::test::Tap(home->open->gameObject());
    ASSERT_TRUE(StepUntil([] { return Shown(ExtendsSceneType::IntegralWall); }));
    EXPECT_FALSE(Shown(ExtendsSceneType::IntegralWallHome));
    StepSeconds(1);
    // The wall scrolled to its app once: the target is spent.
    EXPECT_FALSE(QzIntegralWallModel::Instance().targetPrdid);
    SDKUIManager::Instance().DestroyView(ExtendsSceneType::IntegralWall);
    entrance->FlushUI();
    StepSeconds(0.5);
    EXPECT_FALSE(Shown(ExtendsSceneType::IntegralWallHome));
}

TEST_F(OfferwallEntranceTest, TheHomePopUpPicksItsTitleByLanguage) {
    QzIntegralWallHomeView view;
    view.title_en = engine::render::SpriteFactory::White();
    view.title_ru = engine::render::SpriteFactory::Circle(8);
    view.title_br = engine::render::SpriteFactory::Circle(10);
    view.title_id = engine::render::SpriteFactory::Circle(12);
    struct Case {
        int code;
        std::shared_ptr<engine::render::Sprite> title;
    } cases[] = {{1, view.title_ru}, {5, view.title_br}, {11, view.title_id}, {7, view.title_en}, {14, view.title_en}};
    for (const auto& c : cases) EXPECT_EQ(view.TitleFor(c.code), c.title) << c.code;
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDKExtends::test
