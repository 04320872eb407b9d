// Frames with nothing to do allocate nothing: the main screen waiting for the player and a
// level at rest, drawn by the headless software renderer at the window's size, with every
// heap allocation of the test's thread counted (the counting allocator linked into this test
// program).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/Resources.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "game/PanelMain.h"
#include "game/PlayerData.h"
#include "host/AppStartup.h"
#include "host/DesktopHost.h"
#include "host/GameScene.h"
#include "sdk/core/pages/SDKUIManager.h"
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

// The minute of online time coming round on the idle main screen: its report goes through the
// native bridge to the desktop host, which writes it to its report file.
TEST_F(AppFrameAllocationTest, TheMainScreenWhileAMinuteOfOnlineTimeIsReported) {
    namespace QzSDK = Zorvik::Marlo::QzSDK;
    ASSERT_TRUE(ReachMain());
    // As above: the promotion banner's slide reports allocate by design and are left out.
    if (auto* banner = Zorvik::Marlo::QzSDKExtends::QzBannerItem::Instance.get()) banner->gameObject()->SetActive(false);
    StepSeconds(3);
    // Two seconds short of the next whole minute.
    const int seconds = engine::Prefs::GetInt(QzSDK::SDKGaming::kOnlineSecondsKey);
    const int minute = seconds / 60 + 1;
    engine::Prefs::SetInt(QzSDK::SDKGaming::kOnlineSecondsKey, minute * 60 - 2);
    // The minute before was reported already: a player some minutes into the run.
    engine::Prefs::SetInt(QzSDK::SDKGaming::kLastReportedMinuteKey, minute - 1);
    const std::string reports = (std::filesystem::path(dataDir.path()) / DesktopHost::kReportFileName).string();
    auto reportLines = [&] {
        std::ifstream in(reports);
        std::string line;
        int online = 0;
        while (std::getline(in, line)) online += line.find("online_time") != std::string::npos;
        return online;
    };
    const int before = reportLines();
    alloc::Scope scope;
    StepSeconds(4);
    auto counts = scope.Read();
    EXPECT_EQ(counts.allocations, 0u) << counts.bytes << " bytes";
    EXPECT_EQ(engine::Prefs::GetInt(QzSDK::SDKGaming::kLastReportedMinuteKey), minute);
    EXPECT_EQ(reportLines(), before + 1);
}

// The scratch page's covers (eight of 680 x 680 pixels) are made in the spare time of the
// frames before its first open, not in the opening frame: that frame allocates less than the
// covers would take.
TEST_F(AppFrameAllocationTest, TheScratchPagesFirstOpenFindsItsCoversMadeAhead) {
    namespace QzSDK = Zorvik::Marlo::QzSDK;
    ASSERT_TRUE(ReachMain());
    ASSERT_TRUE(StepUntil([] { return engine::Resources::pendingPreparations() == 0; }, std::chrono::seconds(30)));
    alloc::Scope scope;
    QzSDK::SDKUIManager::Instance().ShowView(QzSDK::SceneType::ScratchCard, nullptr);
    StepFrames(1);
    auto counts = scope.Read();
    ASSERT_TRUE(QzSDK::SDKUIManager::Instance().IsShow(QzSDK::SceneType::ScratchCard));
    constexpr uint64_t kCoverBytes = 8ull * 680 * 680 * 4;
    EXPECT_LT(counts.bytes, kCoverBytes) << counts.bytes << " bytes";
}

}  // namespace
}  // namespace gametest
