// Frames with nothing to do allocate nothing: the main screen waiting for the player and a
// level at rest, drawn by the headless software renderer at the window's size, with every
// heap allocation of the test's thread counted (the counting allocator linked into this test
// program).
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "tests/game/GameFixture.h"
#include "tests/support/alloc/AllocationCounter.h"

namespace gametest {
namespace {

class FrameAllocationTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        world->Service<engine::render::RenderSystem>().SetRenderer(
            std::make_unique<engine::render::SoftwareRenderer>(540, 960));
    }

    // Allocations over `frames` frames, after four seconds for caches to fill, tweens to reach
    // their loops and the guide's spotlight to settle on its target.
    alloc::Counts IdleFrames(int frames = 120) {
        StepSeconds(4);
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

TEST_F(FrameAllocationTest, ALevelAtRest) {
    ReachMainAsReturningPlayer();
    StartFromMain();
    ASSERT_FALSE(game()->mLeftBalls.empty());
    auto counts = IdleFrames();
    EXPECT_EQ(counts.allocations, 0u) << counts.bytes << " bytes";
}

}  // namespace
}  // namespace gametest
