// Frames with nothing to do allocate nothing: the main screen waiting for the player and a
// level at rest, drawn by the headless software renderer at the window's size, with every
// heap allocation of the test's thread counted (the counting allocator linked into this test
// program).
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "game/PanelMain.h"
#include "game/PlayerData.h"
#include "host/AppStartup.h"
#include "host/GameScene.h"
#include "sdk/core/startup/SDKGaming.h"
#include "sdk/extends/offerwall/QzBannerItem.h"
#include "tests/game/GameFixture.h"
#include "tests/support/alloc/AllocationCounter.h"

namespace gametest {
namespace {

void UseSoftwareRenderer(engine::World& world) {
    world.Service<engine::render::RenderSystem>().SetRenderer(
        std::make_unique<engine::render::SoftwareRenderer>(540, 960));
}

class FrameAllocationTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        UseSoftwareRenderer(*world);
    }

    // Allocations over `frames` frames, after `settle` seconds for caches to fill, tweens to
    // reach their loops and the guide's spotlight to settle on its target.
    alloc::Counts IdleFrames(int frames = 120, double settle = 4) {
        StepSeconds(settle);
        alloc::Scope scope;
        StepFrames(frames);
        return scope.Read();
    }
};

TEST_F(FrameAllocationTest, TheMainScreenOfAReturningPlayer) {
    ReachMainAsReturningPlayer();
    auto counts = IdleFrames();
    EXPECT_EQ(counts.allocations, 0u) << counts.bytes << " bytes";
}

TEST_F(FrameAllocationTest, TheMainScreenOnAFirstLaunchWithTheStartGuideUp) {
    ReachMain();
    ASSERT_EQ(GameUtil::Instance->GetCurGuide(), PanelMain::kStartGuide);
    auto counts = IdleFrames();
    EXPECT_EQ(counts.allocations, 0u) << counts.bytes << " bytes";
}

// Past the level's first end-of-level check (which builds the neighbour table once), and over
// the checks that follow every two seconds.
TEST_F(FrameAllocationTest, ALevelAtRest) {
    ReachMainAsReturningPlayer();
    StartFromMain();
    ASSERT_FALSE(game()->mLeftBalls.empty());
    auto counts = IdleFrames(static_cast<int>(3 * PanelGame::kCheckInterval * 60), PanelGame::kFirstCheckDelay);
    EXPECT_EQ(counts.allocations, 0u) << counts.bytes << " bytes";
    EXPECT_FALSE(game()->levelEnded);
}

// The desktop app's own scene, as the player runs it: the reward layer logged in against the
// embedded server, its online-time counter writing to the preferences store every second, and
// the login's time-out coming due on the main screen.
class AppFrameAllocationTest : public engine::test::EngineTest {
protected:
    void TearDown() override {
        EngineTest::TearDown();
        startup.reset();
    }

    // A returning player's main screen, reached against the embedded server in real time.
    bool ReachMain() {
        engine::Application::SetPersistentDataPath(dataDir.path());
        UseSoftwareRenderer(*world);
        PlayerData::I().SetGuide(6);
        PlayerData::I().SetNovice(1);
        host::AppOptions options;
        options.headless = true;
        options.dataDir = dataDir.path();
        options.seed = 7;
        startup = host::BuildGameScene(options);
        return StepUntil([this] { return PanelMain::IsShown() && startup->started(); }, std::chrono::seconds(30));
    }

    engine::test::TempDir dataDir;
    std::unique_ptr<AppStartup> startup;
};

TEST_F(AppFrameAllocationTest, TheMainScreenWithTheOnlineClockWritingEverySecond) {
    namespace QzSDK = Zorvik::Marlo::QzSDK;
    ASSERT_TRUE(ReachMain());
    // The promotion banner's slide moves report each move (an event with its values): they
    // allocate by design, every few seconds, and are left out of this idle measure.
    if (auto* banner = Zorvik::Marlo::QzSDKExtends::QzBannerItem::Instance.get()) banner->gameObject()->SetActive(false);
    StepSeconds(3);
    int secondsBefore = engine::Prefs::GetInt(QzSDK::SDKGaming::kOnlineSecondsKey);
    alloc::Scope scope;
    StepSeconds(GameManager::kDefaultLoginTimeout);
    auto counts = scope.Read();
    EXPECT_EQ(counts.allocations, 0u) << counts.bytes << " bytes";
    // The writes happened, and reached the file.
    int seconds = engine::Prefs::GetInt(QzSDK::SDKGaming::kOnlineSecondsKey);
    EXPECT_GE(seconds - secondsBefore, static_cast<int>(GameManager::kDefaultLoginTimeout) - 1);
    engine::Prefs::Reopen();
    EXPECT_EQ(engine::Prefs::GetInt(QzSDK::SDKGaming::kOnlineSecondsKey), seconds);
}

}  // namespace
}  // namespace gametest
