// A pointer booster bought with the desktop app's simulated advert, as a player buys it: tap
// the booster, watch the advert, leave it by its close button (once, or with a quick second
// tap) or by INSTALL, then aim. The tap that leaves the advert never reaches the board, and the
// booster always waits for its aim.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/TestInput.h"
#include "game/Ball.h"
#include "game/GameManager.h"
#include "game/PanelGame.h"
#include "game/PanelMain.h"
#include "game/PanelNewLevel.h"
#include "game/PlayerData.h"
#include "host/AppStartup.h"
#include "host/DesktopAdOverlay.h"
#include "host/GameScene.h"
#include "tests/support/EngineTest.h"

namespace {

class AdvertBoosterTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        engine::Application::SetPersistentDataPath(dataDir.path());
        engine::Application::SetScreenSize(540, 960);
        engine::Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        host::AppOptions options;
        options.dataDir = dataDir.path();
        options.seed = 7;
        startup = host::BuildGameScene(options);
        ASSERT_TRUE(StepUntil([] { return PanelMain::IsShown(); }, std::chrono::seconds(30), 1.0f / 30.0f));
        // A returning player: no guide stands between the player and the board.
        PlayerData::I().SetGuide(6);
        PlayerData::I().SetNovice(1);
        engine::test::Tap(PanelMain::I()->BtnStart->gameObject());
        StepSeconds(2.1);
        ASSERT_FALSE(PanelNewLevel::IsBlocking());
        ASSERT_TRUE(GameManager::Instance->canPlay);
    }
    void TearDown() override {
        EngineTest::TearDown();
        startup.reset();
    }

    PanelGame* game() { return PanelGame::I(); }

    // Taps the bomb and waits (real time) until its advert offers the close button.
    void WatchBombAdvert() {
        boardBefore = game()->mLeftBalls.size();
        engine::test::Tap(game()->mBtnBomb->gameObject());
        ASSERT_TRUE(StepUntil([] { return DesktopAdOverlay::Current() && DesktopAdOverlay::Current()->played(); },
                              std::chrono::seconds(10)));
    }
    engine::GameObject* OverlayChild(const char* name) {
        auto* overlay = DesktopAdOverlay::Current();
        if (!overlay) return nullptr;
        auto* go = overlay->gameObject()->FindChild(name);
        if (!go) {
            for (auto* t : overlay->gameObject()->GetComponentsInChildren<engine::RectTransform>(true))
                if (t->gameObject()->name == name) return t->gameObject();
        }
        return go;
    }
    // A mouse click as a desktop delivers a quick one: down and up within one frame.
    void Click(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        engine::Vector2 at = engine::test::ScreenCenterOf(go);
        engine::test::PointerMove(at);
        Step();
        engine::ui::Input::InjectMouseDown(at);
        engine::ui::Input::InjectMouseUp(at);
        Step();
    }
    // A few frames with real time passing, for the advert's close to travel back.
    void Settle(int frames = 10) {
        for (int i = 0; i < frames; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            Step();
        }
    }
    // The aim: the finger goes onto a ball, then down and up.
    void AimAt(Ball* ball) {
        engine::Vector2 at = engine::test::ScreenCenterOf(ball->gameObject());
        engine::test::PointerMove(at);
        Step();
        engine::test::TapAt(at);
    }
    void ExpectTheBombWaitsThenFires() {
        size_t before = game()->mLeftBalls.size();
        EXPECT_EQ(before, boardBefore) << "nothing popped by the tap that left the advert";
        ASSERT_TRUE(game()->propPointer) << "the aiming pointer shows";
        EXPECT_EQ(game()->activeBooster(), PanelGame::Booster::Bomb);
        // It waits: a second later it still does.
        StepSeconds(1);
        ASSERT_TRUE(game()->propPointer);
        AimAt(game()->mLeftBalls[30].get());
        EXPECT_FALSE(game()->propPointer);
        EXPECT_LT(game()->mLeftBalls.size(), before) << "the bomb went off where it was aimed";
    }

    engine::test::TempDir dataDir;
    std::unique_ptr<AppStartup> startup;
    std::vector<std::string> opened;
    size_t boardBefore = 0;
};

TEST_F(AdvertBoosterTest, ClosingTheAdvertWithTheCrossGivesTheAimingPointer) {
    for (bool quickClick : {false, true}) {
        SCOPED_TRACE(quickClick ? "a click within one frame" : "a tap over two frames");
        ASSERT_NO_FATAL_FAILURE(WatchBombAdvert());
        if (quickClick) Click(OverlayChild(DesktopAdOverlay::kCloseButtonName));
        else engine::test::Tap(OverlayChild(DesktopAdOverlay::kCloseButtonName));
        Settle();
        ASSERT_EQ(DesktopAdOverlay::Current(), nullptr);
        ASSERT_NO_FATAL_FAILURE(ExpectTheBombWaitsThenFires());
        // The bomb's animation ends and the next booster may be bought.
        StepSeconds(1.5);
        ASSERT_TRUE(game()->CanUseBooster());
    }
}

TEST_F(AdvertBoosterTest, AQuickSecondTapOnTheCrossReachesNothingBelow) {
    ASSERT_NO_FATAL_FAILURE(WatchBombAdvert());
    engine::Vector2 cross = engine::test::ScreenCenterOf(OverlayChild(DesktopAdOverlay::kCloseButtonName));
    engine::test::TapAt(cross);
    Settle(3);
    // The second tap of a double tap, where the cash pill is under the cross.
    engine::test::TapAt(cross);
    Settle();
    EXPECT_TRUE(opened.empty());
    ExpectTheBombWaitsThenFires();
}

TEST_F(AdvertBoosterTest, TappingInstallLeavesTheAdvertWithoutDroppingTheBomb) {
    ASSERT_NO_FATAL_FAILURE(WatchBombAdvert());
    Click(OverlayChild("Install"));
    Settle();
    if (DesktopAdOverlay::Current()) {
        // The advert stayed up after the store link: the cross still closes it.
        engine::test::Tap(OverlayChild(DesktopAdOverlay::kCloseButtonName));
        Settle();
    }
    ExpectTheBombWaitsThenFires();
}

}  // namespace
