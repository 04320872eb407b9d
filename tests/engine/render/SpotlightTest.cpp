/*
 * Renders spotlight meshes, a dim layer with a hole in it, through the software renderer and
 * checks the resulting pixels. The first tests sample a few points around circular and rounded
 * holes. The parameterised test then visits every pixel of the screen and compares it with a
 * signed distance computed separately from the mesh, which tells whether the pixel belongs to the
 * hole, the dim or the soft edge between them. Both kinds share one fixture that draws a mesh,
 * reads the pixels back and saves a screenshot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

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
    // Returns the first of four bytes per pixel, which is enough as the picture is grey. Pixel (2,
    // 1) is at (300 + 2) * 4 = 1208. Draw must have run first, or px is empty.
    int Grey(int x, int y) const { return px[(size_t(y) * W + x) * 4]; }
};

// Over white this leaves 255 * 0.25 = 63.75, which reads as 64.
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
    // Pixel centre (52.5, 52.5) is 17.5 from the arc's centre (70, 70) on both axes, about 24.7
    // away and so outside the radius of 20, although it is within the rect.
    EXPECT_LE(Grey(52, 52), 75) << "rounded corner stays dim";
    EXPECT_LE(Grey(150, 40), 75);
    EXPECT_LE(Grey(10, 190), 75);
}

TEST_F(SpotlightTest, HoleLeavingTheScreenStillDimsEverythingElse) {
    // The circle reaches from x 240 to 340 and y -40 to 60, so it crosses the right and top edges
    // of the screen.
    Draw(Spotlight::Build(Rect{0, 0, W, H}, Vector2{W - 10, 10}, 50, kDim), "spotlight_offscreen.png");
    EXPECT_GE(Grey(W - 5, 5), 250);
    EXPECT_LE(Grey(5, H - 5), 75);
    EXPECT_LE(Grey(5, 5), 75);
    EXPECT_LE(Grey(W - 5, H - 5), 75);
}

// The dim is one translucent layer: every pixel clear of the feathered edge is blended exactly
// once (no seam where the bands around the hole meet the fan inside its box, none between thin
// triangles), and the hole is untouched. Meshes are drawn scaled and shifted as a canvas
// would place them.
struct SeamCase {
    // Also used in the screenshot's file name and as the test name, so it must be unique and made
    // of characters GoogleTest accepts there.
    const char* name;
    // A mesh point lands on the screen at point * scale + offset.
    float scale;
    Vector2 offset;
    std::function<Spotlight::Mesh(Rect screen)> build;
    std::function<float(Vector2)> sdf;  // signed distance to the hole's edge, mesh units
};
// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const SeamCase& c, std::ostream* os) { *os << c.name; }

float CircleSdf(Vector2 p, Vector2 c, float r) { return Vector2::Distance(p, c) - r; }
// Measures from the box shrunk by r on each side, then takes r off again, which rounds the
// corners. At the centre of a 200 x 80 box with r 20, qx is -80 and qy is -20, so the result is
// -20 - 20 = -40, the distance to the nearest side.
float BoxSdf(Vector2 p, Rect box, float r) {
    Vector2 c = box.center();
    float qx = std::fabs(p.x - c.x) - box.width / 2 + r, qy = std::fabs(p.y - c.y) - box.height / 2 + r;
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

class SpotlightSeamTest : public SpotlightTest, public ::testing::WithParamInterface<SeamCase> {};

TEST_P(SpotlightSeamTest, TheDimIsOneEvenLayerAroundAnUntouchedHole) {
    const SeamCase& c = GetParam();
    // The screen in mesh units, a unit wider each way as the UI builds it.
    const Rect screen{-c.offset.x / c.scale - 1, -c.offset.y / c.scale - 1, W / c.scale + 2, H / c.scale + 2};
    Spotlight::Mesh mesh = c.build(screen);
    for (Vertex& v : mesh.vertices) v.position = v.position * c.scale + c.offset;
    Draw(mesh, std::string("spotlight_seams_") + c.name + ".png");
    constexpr float kEdge = 1.5f / 2 + 2;  // the feather's half width plus snapping to whole pixels
    int seams = 0, holes = 0, dimmed = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Undoes the placement above for the pixel's centre; the distance is then scaled back
            // so that it compares with kEdge in pixels.
            Vector2 local = (Vector2{x + 0.5f, y + 0.5f} - c.offset) * (1 / c.scale);
            float d = c.sdf(local) * c.scale;
            if (d > kEdge) {
                ++dimmed;
                // A pixel dimmed twice would read about 16 and a gap 255, so the exact value finds
                // both. The counter sees every bad pixel, but just the first three are reported in
                // detail.
                if (Grey(x, y) != 64 && ++seams <= 3) ADD_FAILURE() << "dim pixel " << x << "," << y << " is " << Grey(x, y);
            } else if (d < -kEdge && Grey(x, y) != 255 && ++holes <= 3) {
                ADD_FAILURE() << "hole pixel " << x << "," << y << " is " << Grey(x, y);
            }
        }
    // Guards against passing with nothing compared. Hole pixels have no such check because some
    // cases have none: the bar 5 high is at most 2.5 deep, less than kEdge's 2.75.
    EXPECT_GT(dimmed, 0);
    EXPECT_EQ(seams, 0);
    EXPECT_EQ(holes, 0);
}

// Scales and fractional positions put edges between whole pixels. The scaled-down circle, for
// example, has its centre near (111.9, 77.6) on screen and a radius of about 36.1.
INSTANTIATE_TEST_SUITE_P(
    Holes, SpotlightSeamTest,
    ::testing::Values(
        SeamCase{"Circle", 1, {0, 0}, [](Rect s) { return Spotlight::Build(s, Vector2{150, 100}, 40, kDim); },
                 [](Vector2 p) { return CircleSdf(p, {150, 100}, 40); }},
        SeamCase{"CircleAtFractionsScaledDown", 0.37f, {0.4f, 0.7f},
                 [](Rect s) { return Spotlight::Build(s, Vector2{301.3f, 207.9f}, 97.6f, kDim); },
                 [](Vector2 p) { return CircleSdf(p, {301.3f, 207.9f}, 97.6f); }},
        SeamCase{"RoundedRectScaledUp", 2, {-0.5f, 0.25f},
                 [](Rect s) { return Spotlight::Build(s, Rect{20.2f, 30.6f, 80.3f, 25.1f}, 8, kDim); },
                 [](Vector2 p) { return BoxSdf(p, {20.2f, 30.6f, 80.3f, 25.1f}, 8); }},
        SeamCase{"CircleOffTheCorner", 1, {0, 0}, [](Rect s) { return Spotlight::Build(s, Vector2{290, 10}, 50, kDim); },
                 [](Vector2 p) { return CircleSdf(p, {290, 10}, 50); }},
        SeamCase{"WideThinBarWiderThanTheScreen", 1, {0, 0},
                 [](Rect s) { return Spotlight::Build(s, Rect{-200, 98, 700, 5}, 2, kDim); },
                 [](Vector2 p) { return BoxSdf(p, {-200, 98, 700, 5}, 2); }},
        SeamCase{"HoleOfNoSize", 1, {0, 0}, [](Rect s) { return Spotlight::Build(s, Vector2{77.5f, 33.5f}, 0, kDim); },
                 [](Vector2 p) { return CircleSdf(p, {77.5f, 33.5f}, 0); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
