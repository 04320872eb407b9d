// An achievement reward in the desktop app: the game's gateway claims it from the local reward
// server, the settlement page publishes the new balance to the game, and closing the page plays
// its interstitial as the desktop's simulated advert.
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/ui/TestInput.h"
#include "foundation/ButtonCustom.h"
#include "game/PlayerData.h"
#include "game/SDKManager.h"
#include "host/DesktopAdOverlay.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/rewards/claims/QzSettlementView.h"
#include "sdk/rewards/claims/SettlementModel.h"
#include "tests/host/DesktopAdFixture.h"

namespace {

namespace QzSDK = Zorvik::Marlo::QzSDK;
using QzSDK::SceneType;
using QzSDK::SDKUIManager;

// Adds to the advert fixture what a claim needs: currencies, the asset folder and the reward
// layer's start-up connections.
class DesktopClaimsTest : public desktop_test::DesktopAdFixture {
protected:
    void SetUp() override {
        DesktopAdFixture::SetUp();
        // Starts from the configuration the base SetUp has just stored, so the local server's
        // address in it is kept; a fresh one would lose it.
        QzSDK::SDKConfig config = *QzSDK::SDKConfig::Instance();
        config.currencyConfig = {{"silver", "Silver", ""}, {"gold", "Gold", ""}};
        QzSDK::SDKConfig::SetInstance(config);
        engine::Resources::SetAssetRoot(BALLPOP_SOURCE_DIR "/assets");
        SDKUIManager::ConnectStartup();
    }

    // A page that was never made and one that is hidden both give null, so the test can wait for
    // the page to close without caring which of the two happens.
    QzSDK::QzSettlementView* Page() {
        engine::GameObject* go = SDKUIManager::Instance().GetView(SceneType::Settlement);
        return go && go->activeInHierarchy() ? go->GetComponent<QzSDK::QzSettlementView>() : nullptr;
    }
};

TEST_F(DesktopClaimsTest, AClaimedAchievementReachesTheGameAndItsInterstitialPlaysOnTheDesktop) {
    ASSERT_NO_FATAL_FAILURE(InstallHost([](DesktopHost::Config& c) {
        c.advertShowDelaySeconds = 0.1;
        c.advertPlaySeconds = 0.2;
        c.advertCloseAfterSeconds = 0.1;
    }));
    // The device id exists only once the host is installed. The account gets a single achievement
    // of 150, no doubling and one interstitial.
    server.SetAdmin(host->deviceId(), {{"achievement", {{"scores", {150}}, {"doubles", 0}, {"interstitial", 1}}}});
    bool loggedIn = false;
    // Both callbacks set the same flag, so it tells only that the login has ended; sdkReady has to
    // be true as well before a claim is made.
    SDKManager::Instance().InitSDK([&] { loggedIn = true; }, [&] { loggedIn = true; });
    ASSERT_TRUE(StepUntil([&] { return loggedIn && SDKManager::sdkReady; }));

    bool claimed = false;
    SDKManager::Instance().ShowAchieveReward([&] { claimed = true; });
    ASSERT_TRUE(StepUntil([&] { return claimed && Page() != nullptr; }));
    EXPECT_EQ(PlayerData::I().GoldCoin(), 150);

    int closes = 0;
    QzSDK::SettlementModel::closeCallback().AddListener([&] { ++closes; });
    // The button starts the closing, but the page stays up until the interstitial has played and
    // gone.
    engine::test::Tap(Page()->getBtn->gameObject());
    ASSERT_TRUE(StepUntil([] { return DesktopAdOverlay::Current() != nullptr; }));
    EXPECT_NE(Page(), nullptr);  // the page waits for the advert
    ASSERT_TRUE(StepUntil([&] { return Page() == nullptr; }));
    EXPECT_EQ(closes, 1);
}

}  // namespace
