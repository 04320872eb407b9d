// The lucky draw in the desktop app, a new player against the local reward server: the
// lucky-draw entrance opens the page, the guide's draw stops on the sixth cell, draws spend keys
// and then the desktop's simulated advert, and the shopping row opens its link in the browser;
// coming back to the app adds a key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/TestInput.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNode.h"
#include "game/SDKManager.h"
#include "host/DesktopAdOverlay.h"
#include "sdk/Features.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/extends/draws/LuckyDrawRules.h"
#include "sdk/extends/draws/QzLuckyDrawPhoneView.h"
#include "sdk/extends/draws/RotaryTablePanel.h"
#include "sdk/extends/framework/QzExtendsEntrance.h"
#include "tests/host/DesktopAdFixture.h"

namespace {

namespace QzSDK = Zorvik::Marlo::QzSDK;
namespace X = Zorvik::Marlo::QzSDKExtends;
using QzSDK::SDKUIManager;
using R = X::LuckyDrawRules;

class DesktopLuckyDrawTest : public desktop_test::DesktopAdFixture {
protected:
    void SetUp() override {
        DesktopAdFixture::SetUp();
        engine::Resources::SetAssetRoot(BALLPOP_SOURCE_DIR "/assets");
        SDKUIManager::ConnectStartup();
        QzSDK::RegisterFeatures();
        engine::Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        engine::Application::SetUrlOpener(nullptr);
        DesktopAdFixture::TearDown();
    }
    static X::QzLuckyDrawPhoneView* Page() {
        auto* go = SDKUIManager::Instance().GetExtendsView(QzSDK::ExtendsSceneType::LuckyDrawPhone);
        return go && go->activeInHierarchy() ? go->GetComponent<X::QzLuckyDrawPhoneView>() : nullptr;
    }
    static bool RulesShown() {
        auto* go = SDKUIManager::Instance().GetExtendsView(QzSDK::ExtendsSceneType::LuckyDrawPhoneRule);
        return go && go->activeInHierarchy();
    }
    // The entrance as the game's board carries it.
    X::QzExtendsEntrance* Entrance() {
        engine::GameObject* screen = engine::GameObject::Create("Board");
        QzSDK::QzViewLayout::PageCanvas(*screen);
        auto node = engine::ui::UiNode(screen).Child("LuckyDraw").Anchor({0.5f, 0.5f}).Size({112, 112})
                        .Sliced(engine::render::SpriteFactory::White(), engine::Color(1, 1, 1, 1)).Clickable();
        node.Child(X::QzExtendsEntrance::kLightName).Stretch().go()->AddComponent<engine::ui::Animation>();
        node.Child(X::QzExtendsEntrance::kTipsName).Size({20, 20}).Active(false);
        auto* entrance = node.go()->AddComponent<X::QzExtendsEntrance>();
        entrance->sceneType = QzSDK::ExtendsSceneType::LuckyDrawPhone;
        entrance->FlushUI();
        return entrance;
    }
    void RunOut(X::QzLuckyDrawPhoneView* page) {
        ASSERT_TRUE(StepUntil([&] { return !page->lockView; }, std::chrono::seconds(20)));
    }
    void Tap(engine::ui::Button* button) { engine::test::Tap(button->gameObject()); }

    std::vector<std::string> opened;
};

TEST_F(DesktopLuckyDrawTest, ANewPlayerDrawsThroughTheGuideThenWithKeysAdvertsAndAShoppingVisit) {
    ASSERT_NO_FATAL_FAILURE(InstallHost([](DesktopHost::Config& c) {
        c.advertShowDelaySeconds = 0.1;
        c.advertPlaySeconds = 0.3;
        c.advertCloseAfterSeconds = 0.1;
    }));
    bool loggedIn = false;
    SDKManager::Instance().InitSDK([&] { loggedIn = true; }, [&] { loggedIn = true; });
    ASSERT_TRUE(StepUntil([&] { return loggedIn && SDKManager::sdkReady; }));
    auto* entrance = Entrance();
    ASSERT_TRUE(entrance->gameObject()->activeSelf()) << "the desktop's login switches the lucky draw on";
    engine::test::Tap(entrance->gameObject());
    ASSERT_TRUE(StepUntil([] { return Page() != nullptr; }, std::chrono::seconds(10)));
    StepFrames(2);
    auto* page = Page();
    ASSERT_TRUE(page->isGuideing);
    ASSERT_TRUE(page->lazadaBean.show) << "the shopping stand-in offered a campaign";

    // The guide: its draw stops on the sixth cell; it ends at the rules.
    Tap(page->guideButton.get());
    Tap(page->drawBtn.get());
    RunOut(page);
    EXPECT_EQ(page->tablePanel->currentIndex, 5);
    Tap(page->TipsOk.get());
    Tap(page->guideButton.get());
    Tap(page->guideButton.get());
    Tap(page->peraturanBtn.get());
    StepFrames(2);
    EXPECT_FALSE(page->isGuideing);
    ASSERT_TRUE(RulesShown());
    SDKUIManager::Instance().DestroyView(QzSDK::ExtendsSceneType::LuckyDrawPhoneRule);
    StepFrames(2);

    // Keys until none is left; each draw costs one of the day's draws.
    for (int draw = 0; draw < 30 && R::keyCount() > 0; ++draw) {
        const int left = R::EveryDayDrawCount();
        Tap(page->drawBtn.get());
        RunOut(page);
        EXPECT_EQ(R::EveryDayDrawCount(), left - 1);
        if (page->TipsView->activeSelf()) Tap(page->TipsOk.get());
    }
    ASSERT_EQ(R::keyCount(), 0);
    ASSERT_TRUE(page->drawBtnAds->activeSelf());

    // Then the simulated advert: watched to its end, it draws without a key.
    const int left = R::EveryDayDrawCount();
    Tap(page->drawBtn.get());
    EXPECT_TRUE(page->isLockView);
    // The player waits out the advert and closes it.
    ASSERT_TRUE(StepUntil([&] { return CloseButton() != nullptr && CloseButton()->activeInHierarchy(); },
                          std::chrono::seconds(10)));
    EXPECT_EQ(R::EveryDayDrawCount(), left) << "nothing drawn before the advert closes";
    engine::test::Tap(CloseButton());
    ASSERT_TRUE(StepUntil([&] { return page->lockView; }, std::chrono::seconds(10)));
    EXPECT_EQ(R::EveryDayDrawCount(), left - 1);
    RunOut(page);
    if (page->TipsView->activeSelf()) Tap(page->TipsOk.get());

    // The shopping visit: the link opens in the browser; coming back adds a key.
    const int keys = R::keyCount();
    auto* shop = page->luckyDrawTaskItems[0].get();
    Tap(shop->redeemButton.get());
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back(), page->lazadaBean.clickUrl);
    StepFrames(30);
    world->SetApplicationFocus(true);
    ASSERT_TRUE(StepUntil([] { return R::lazadaCount() == 1; }, std::chrono::seconds(10)));
    EXPECT_EQ(R::keyCount(), keys + 1);
    EXPECT_EQ(shop->taskCountTxt->text(), "1/1");
}

}  // namespace
