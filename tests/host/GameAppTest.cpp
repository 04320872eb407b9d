/*
 * Builds the whole game scene and steps it from the loading panel to the main one, once with the
 * embedded server and once with an address where login fails. Each test fills in the options
 * first, since the scene is built from them, and keeps the returned startup object to read the
 * login state.
 */
#include "host/GameScene.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Application.h"
#include "game/PanelLoading.h"
#include "game/PanelMain.h"
#include "host/AppStartup.h"
#include "sdk/core/startup/FrameConst.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"

namespace {

namespace QzSDK = Zorvik::Marlo::QzSDK;

// The game as the desktop app starts it: embedded reward server, desktop native host, the game
// scene logging in from its loading screen.
class GameAppTest : public engine::test::EngineTest {
protected:
    // Members are constructed before this body runs, so the folder's path is ready, and it is set
    // before a test builds the scene.
    GameAppTest() { engine::Application::SetPersistentDataPath(dataDir.path()); }
    void TearDown() override {
        EngineTest::TearDown();
        // Released after the base teardown but before dataDir, which lasts until the fixture is
        // destroyed.
        startup.reset();
    }

    // Steps until the main screen shows (the loading bar has its own pacing).
    bool StepUntilMain() {
        return StepUntil([] { return PanelMain::IsShown(); }, std::chrono::seconds(30), 1.0f / 30.0f);
    }

    host::AppOptions options;
    engine::test::TempDir dataDir;
    std::unique_ptr<AppStartup> startup;
};

TEST_F(GameAppTest, TheLoadingScreenLogsInAgainstTheEmbeddedServerThenHandsOverToMain) {
    engine::test::LogCapture log;
    options.dataDir = dataDir.path();
    startup = host::BuildGameScene(options);
    ASSERT_TRUE(startup->embeddedServer());
    Step();
    EXPECT_TRUE(PanelLoading::IsShown());
    ASSERT_TRUE(StepUntilMain());
    EXPECT_FALSE(PanelLoading::IsShown());
    EXPECT_EQ(startup->state(), AppStartup::State::LoggedIn);
    ASSERT_TRUE(QzSDK::FrameConst::loginInfo);
    EXPECT_TRUE(log.Contains("reward layer: logged in as user"));
    EXPECT_TRUE(log.Contains("reward layer: feature switches:"));
}

TEST_F(GameAppTest, AnUnreachableServerIsAFailedLoginAndTheGameStillReachesMain) {
    int deadPort = 0;
    {
        // The inner scope ends this server before the scene is built, leaving a port number that
        // was just in use.
        engine::test::LoopbackServer gone;
        deadPort = gone.Start();
    }
    engine::test::LogCapture log;
    options.server = "http://127.0.0.1:" + std::to_string(deadPort);
    options.dataDir = dataDir.path();
    startup = host::BuildGameScene(options);
    EXPECT_FALSE(startup->embeddedServer());
    ASSERT_TRUE(StepUntilMain());
    // Main shows after either outcome, so the state and the empty loginInfo tell failure from
    // success.
    EXPECT_EQ(startup->state(), AppStartup::State::LoginFailed);
    EXPECT_FALSE(QzSDK::FrameConst::loginInfo);
    EXPECT_TRUE(log.Contains("login failed"));
}

}  // namespace
