#include <gtest/gtest.h>

#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Spotlight.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using namespace engine::render;

namespace {

// White screen under a 75% black dim: the hole stays white (255), the dim reads about 64.
class SpotlightTest : public ::testing::Test {
protected:
    static constexpr int W = 300, H = 200;
    SoftwareRenderer r{W, H};
    std::vector<uint8_t> px;

    void Draw(const Spotlight::Mesh& mesh, const std::string& png) {
        r.BeginFrame(Color::white());
        r.DrawGeometry(nullptr, mesh.vertices, mesh.indices);
        r.EndFrame();
        px = r.ReadPixels();
        EXPECT_TRUE(r.SavePNG(::engine::test::ScreenshotPath(png)));
    }
    int Grey(int x, int y) const { return px[(size_t(y) * W + x) * 4]; }
};

const Color kDim{0, 0, 0, 0.75f};

TEST_F(SpotlightTest, CircleHoleIsClearAndTheRestIsDimmed) {
    Draw(Spotlight::Build(Rect{0, 0, W, H}, Vector2{150, 100}, 40, kDim), "spotlight_circle.png");
    struct Probe { int x, y; int lo, hi; const char* what; };
    for (Probe p : {Probe{150, 100, 250, 255, "centre"}, Probe{150 + 36, 100, 240, 255, "inside the edge"},
                    Probe{150, 100 - 36, 240, 255, "inside the top edge"}, Probe{150 + 44, 100, 55, 75, "just outside"},
                    Probe{2, 2, 55, 75, "corner"}, Probe{W - 2, H - 2, 55, 75, "far corner"},
                    Probe{150 + 28, 100 + 28, 55, 75, "outside on the diagonal"}}) {
        EXPECT_GE(Grey(p.x, p.y), p.lo) << p.what;
        EXPECT_LE(Grey(p.x, p.y), p.hi) << p.what;
    }
}

TEST_F(SpotlightTest, RoundedRectHoleKeepsItsCornersDimmed) {
    Draw(Spotlight::Build(Rect{0, 0, W, H}, Rect{50, 50, 200, 80}, 20, kDim), "spotlight_rounded_rect.png");
    EXPECT_GE(Grey(150, 90), 250);
    EXPECT_GE(Grey(55, 90), 240) << "straight left edge reaches the rect";
    EXPECT_GE(Grey(150, 54), 240) << "straight top edge reaches the rect";
    EXPECT_LE(Grey(52, 52), 75) << "rounded corner stays dim";
    EXPECT_LE(Grey(150, 40), 75);
    EXPECT_LE(Grey(10, 190), 75);
}

TEST_F(SpotlightTest, HoleLeavingTheScreenStillDimsEverythingElse) {
    Draw(Spotlight::Build(Rect{0, 0, W, H}, Vector2{W - 10, 10}, 50, kDim), "spotlight_offscreen.png");
    EXPECT_GE(Grey(W - 5, 5), 250);
    EXPECT_LE(Grey(5, H - 5), 75);
    EXPECT_LE(Grey(5, 5), 75);
    EXPECT_LE(Grey(W - 5, H - 5), 75);
}

}  // namespace
