#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <string>

#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using namespace engine::render;
using engine::render::test::Near;
using engine::render::test::Rgba;

namespace {

constexpr int W = 160, H = 120;

Rgba PixelOf(const std::vector<uint8_t>& px, int x, int y) {
    const uint8_t* p = &px[(size_t(y) * W + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// One frame over black, drawn by `draw`, with axis-aligned quads drawn straight into the frame
// (`direct`) or every triangle left to SDL's rasterizer.
std::vector<uint8_t> Frame(bool direct, const std::function<void(SoftwareRenderer&)>& draw,
                           Color background = Color::black()) {
    SoftwareRenderer r(W, H);
    r.SetRectFastPath(direct);
    r.BeginFrame(background);
    draw(r);
    r.EndFrame();
    return r.ReadPixels();
}

struct SameAsTrianglesCase {
    const char* name;
    std::function<void(SoftwareRenderer&)> draw;
};
void PrintTo(const SameAsTrianglesCase& c, std::ostream* os) { *os << c.name; }

// Quads drawn directly cover exactly the pixels SDL covers for them, in the same colours.
// Textures here are one colour, so how texels are sampled cannot matter. (SDL places a quad
// whose left or top edge is a negative fraction one pixel further right or down than its
// corners say; such quads are left out here.)
class DirectQuadsTest : public ::testing::TestWithParam<SameAsTrianglesCase> {};

TEST_P(DirectQuadsTest, CoverTheSamePixelsInTheSameColoursAsTriangles) {
    const auto direct = Frame(true, GetParam().draw), triangles = Frame(false, GetParam().draw);
    ASSERT_EQ(direct.size(), triangles.size());
    int coverageDiffs = 0, colourDiffs = 0, covered = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            Rgba a = PixelOf(direct, x, y), b = PixelOf(triangles, x, y);
            bool inA = a.r || a.g || a.b, inB = b.r || b.g || b.b;
            covered += inB;
            if (inA != inB) {
                if (++coverageDiffs <= 3) ADD_FAILURE() << "coverage differs at " << x << "," << y;
            } else if (!Near(a, b, 3)) {
                if (++colourDiffs <= 3) ADD_FAILURE() << "at " << x << "," << y << ": " << Near(a, b, 3).message();
            }
        }
    EXPECT_GT(covered, 0) << "the case draws something";
    EXPECT_EQ(coverageDiffs, 0);
    EXPECT_EQ(colourDiffs, 0);
}

const auto kSolid = Texture::Create(8, 8, Color{1, 0.8f, 0.4f, 0.6f});

// A textured quad turned by `degrees` about its centre, scaled by `scale`, as two triangles
// (the way the UI emits a rotated image); `mirror` flips its u.
void Turned(SoftwareRenderer& r, const Texture* texture, Vector2 centre, Vector2 size, float degrees, Color colour,
            bool mirror = false) {
    const float a = degrees * 3.14159265f / 180.0f, c = std::cos(a), s = std::sin(a);
    auto at = [&](float x, float y) { return Vector2{centre.x + x * c - y * s, centre.y + x * s + y * c}; };
    const float hx = size.x / 2, hy = size.y / 2, u0 = mirror ? 1.0f : 0.0f, u1 = mirror ? 0.0f : 1.0f;
    std::vector<Vertex> quad = {{at(-hx, -hy), colour, {u0, 0}},
                                {at(hx, -hy), colour, {u1, 0}},
                                {at(hx, hy), colour, {u1, 1}},
                                {at(-hx, hy), colour, {u0, 1}}};
    r.DrawGeometry(texture, quad, {0, 1, 2, 2, 3, 0});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DirectQuadsTest,
    ::testing::Values(
        SameAsTrianglesCase{"OpaqueFillAtFractionalCorners",
                            [](SoftwareRenderer& r) { r.DrawQuad(nullptr, {10.3f, 5.7f, 40.6f, 30.2f}, Color{1, 0, 0}); }},
        SameAsTrianglesCase{"TranslucentFillsOverlapping",
                            [](SoftwareRenderer& r) {
                                r.DrawQuad(nullptr, {10, 10, 60, 40}, Color{0, 1, 0, 0.5f});
                                r.DrawQuad(nullptr, {40.5f, 30.5f, 60, 40}, Color{0, 0, 1, 0.25f});
                            }},
        SameAsTrianglesCase{"TintedTextureTexelForTexel",
                            [](SoftwareRenderer& r) { r.DrawQuad(kSolid.get(), {20, 20, 8, 8}, Color{0.5f, 1, 1, 0.8f}); }},
        SameAsTrianglesCase{"TextureStretchedUp",
                            [](SoftwareRenderer& r) { r.DrawQuad(kSolid.get(), {5.5f, 8.25f, 97, 61}, Color{1, 1, 1, 0.7f}); }},
        SameAsTrianglesCase{"TextureShrunk",
                            [](SoftwareRenderer& r) { r.DrawQuad(kSolid.get(), {30, 30, 5, 3}, Color::white()); }},
        SameAsTrianglesCase{"PartlyOffEveryEdge",
                            [](SoftwareRenderer& r) {
                                r.DrawQuad(kSolid.get(), {-20, -10, 60, 40}, Color::white());
                                r.DrawQuad(nullptr, {130.5f, 100.5f, 60, 40}, Color{1, 0, 1});
                            }},
        SameAsTrianglesCase{"TurnedTexture",
                            [](SoftwareRenderer& r) { Turned(r, kSolid.get(), {80, 60}, {70, 40}, 17, Color::white()); }},
        SameAsTrianglesCase{"TurnedTintedAndStretched",
                            [](SoftwareRenderer& r) { Turned(r, kSolid.get(), {70.3f, 50.6f}, {90, 55}, -6, Color{0.5f, 1, 1, 0.8f}); }},
        SameAsTrianglesCase{"MirroredAndTurnedOverEdges",
                            [](SoftwareRenderer& r) {
                                Turned(r, kSolid.get(), {10, 10}, {60, 30}, 33, Color::white(), true);
                                Turned(r, kSolid.get(), {150, 110}, {50, 50}, 90, Color::white());
                            }},
        SameAsTrianglesCase{"TurnedInsideAClip",
                            [](SoftwareRenderer& r) {
                                r.SetClip(RectInt{30, 20, 50, 40});
                                Turned(r, kSolid.get(), {60, 50}, {100, 80}, 4, Color::white());
                            }},
        SameAsTrianglesCase{"TexturedFanOfOneTint",
                            [](SoftwareRenderer& r) {
                                // A pie slice as a radial fill emits it: a fan from the centre.
                                std::vector<Vertex> fan = {{{80.3f, 60.6f}, Color{1, 1, 1, 0.9f}, {0.5f, 0.5f}}};
                                for (int i = 0; i <= 5; ++i) {
                                    const float a = 0.3f + 0.25f * static_cast<float>(i);
                                    fan.push_back({{80.3f + 55 * std::cos(a), 60.6f + 55 * std::sin(a)}, Color{1, 1, 1, 0.9f},
                                                   {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)}});
                                }
                                std::vector<int> order;
                                for (int i = 1; i <= 5; ++i) order.insert(order.end(), {0, i, i + 1});
                                r.DrawGeometry(kSolid.get(), fan, order);
                            }},
        SameAsTrianglesCase{"TexturedTrianglesTintedOffEdgesInAClip",
                            [](SoftwareRenderer& r) {
                                const Color c{0.5f, 1, 0.7f, 0.8f};
                                std::vector<Vertex> v = {{{-12.4f, 30.2f}, c, {0, 0}}, {{90.7f, -8.1f}, c, {1, 0}},
                                                         {{60.2f, 140.5f}, c, {1, 1}}, {{150.3f, 70.8f}, c, {0, 1}}};
                                r.SetClip(RectInt{5, 10, 140, 100});
                                r.DrawGeometry(kSolid.get(), v, {0, 1, 2, 2, 1, 3});
                            }},
        SameAsTrianglesCase{"InsideAClip",
                            [](SoftwareRenderer& r) {
                                r.SetClip(RectInt{30, 20, 50, 40});
                                r.DrawQuad(kSolid.get(), {0, 0, 100, 100}, Color::white());
                                r.DrawQuad(nullptr, {60, 50, 80, 60}, Color{0, 1, 1});
                                r.SetClip(RectInt{0, 0, 0, 0});
                                r.DrawQuad(nullptr, {0, 0, W, H}, Color{1, 1, 1});
                            }}),
    [](const auto& info) { return std::string(info.param.name); });

// A texture scaled up is filtered; a rectangle of it (a slice) never picks up texels from
// beside it, and transparent texels do not darken the edges of opaque ones.
TEST(DirectQuadsFilteringTest, StretchedTexturesBlendNeighboursButStayInsideTheirSlice) {
    auto halves = Texture::Create(4, 1, Color{1, 0, 0});
    halves->SetPixel(2, 0, Color{0, 0, 1});
    halves->SetPixel(3, 0, Color{0, 0, 1});
    halves->Apply();
    auto px = Frame(true, [&](SoftwareRenderer& r) {
        r.DrawQuad(halves.get(), {0, 0, 80, 10}, Color::white());                    // whole: red to blue
        r.DrawQuad(halves.get(), {0, 20, 80, 10}, Color::white(), {0, 0, 0.5f, 1});  // left slice only
    });
    EXPECT_TRUE(Near(PixelOf(px, 1, 5), {255, 0, 0, 255}, 2));
    EXPECT_TRUE(Near(PixelOf(px, 78, 5), {0, 0, 255, 255}, 2));
    Rgba middle = PixelOf(px, 40, 5);
    EXPECT_GT(middle.r, 60);
    EXPECT_GT(middle.b, 60);
    for (int x = 0; x < 80; ++x) EXPECT_TRUE(Near(PixelOf(px, x, 25), {255, 0, 0, 255}, 2)) << "x " << x;

    auto edge = Texture::Create(2, 1, Color::clear());
    edge->SetPixel(0, 0, Color::white());
    edge->Apply();
    auto over = Frame(true, [&](SoftwareRenderer& r) { r.DrawQuad(edge.get(), {0, 0, 100, 10}, Color::white()); },
                      Color::white());
    for (int x = 0; x < 100; ++x) EXPECT_TRUE(Near(PixelOf(over, x, 5), {255, 255, 255, 255}, 1)) << "x " << x;
}

// Slices of one image meet at fractional edges: each pixel along the row is drawn exactly once,
// with no gap and no doubled blend where two slices meet.
TEST(DirectQuadsSeamTest, NeighbouringQuadsNeitherGapNorOverlap) {
    auto px = Frame(true, [](SoftwareRenderer& r) {
        const float edges[] = {3.6f, 10.3f, 17.7f, 24.5f, 31.2f, 40.9f, 47.5f, 60.0f};
        for (size_t i = 0; i + 1 < std::size(edges); ++i)
            r.DrawQuad(nullptr, {edges[i], 2.4f, edges[i + 1] - edges[i], 5.2f}, Color{1, 1, 1, 0.5f});
    });
    for (int x = 3; x < 60; ++x) EXPECT_TRUE(Near(PixelOf(px, x, 4), {128, 128, 128, 255}, 2)) << "x " << x;
    EXPECT_TRUE(Near(PixelOf(px, 60, 4), {0, 0, 0, 255}, 0));
}

// A texture drawn straight into the frame and one handed to SDL (a lone triangle) show the
// pixels last applied on both paths, whichever drew it first.
TEST(DirectQuadsTextureTest, ATextureShowsItsAppliedPixelsOnBothPaths) {
    SoftwareRenderer r(W, H);
    auto tex = Texture::Create(4, 4, Color{1, 0, 0});
    auto paint = [&](Color c) {
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) tex->SetPixel(x, y, c);
        tex->Apply();
    };
    const std::vector<Vertex> triangle = {{{60, 10}, Color::white(), {0, 0}},
                                          {{110, 10}, Color::white(), {1, 0}},
                                          {{60, 60}, Color::white(), {0, 1}}};
    auto frame = [&](bool quad) {
        r.BeginFrame(Color::black());
        if (quad) r.DrawQuad(tex.get(), {0, 0, 40, 40}, Color::white());
        else r.DrawGeometry(tex.get(), triangle, {});
        r.EndFrame();
        return quad ? PixelOf(r.ReadPixels(), 20, 20) : PixelOf(r.ReadPixels(), 70, 20);
    };
    EXPECT_TRUE(Near(frame(true), {255, 0, 0, 255}, 2));
    paint(Color{0, 0, 1});
    EXPECT_TRUE(Near(frame(false), {0, 0, 255, 255}, 2));
    paint(Color{0, 1, 0});
    EXPECT_TRUE(Near(frame(true), {0, 255, 0, 255}, 2));
    EXPECT_TRUE(Near(frame(false), {0, 255, 0, 255}, 2));
}

// A textured triangle drawn directly takes the texel under each pixel centre through its
// corners' texture coordinates: the quarters of colour land where the mapping puts them,
// mirrored and turned; triangles with corners of different colours still draw (through SDL).
TEST(DirectTexturedTrianglesTest, EachPixelTakesTheTexelItsCoordinatesMapTo) {
    auto tex = Texture::Create(2, 2);
    const uint8_t quarters[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 0, 255};
    std::copy(std::begin(quarters), std::end(quarters), tex->mutablePixels().begin());
    tex->Apply();
    // Corner (10, 10) takes uv (1, 0) (green), (110, 10) uv (1, 1) (yellow), (10, 110) uv (0, 0) (red).
    std::vector<Vertex> v = {{{10, 10}, Color::white(), {1, 0}}, {{110, 10}, Color::white(), {1, 1}},
                             {{10, 110}, Color::white(), {0, 0}}};
    std::vector<Vertex> shaded = {{{150, 100}, Color{1, 0, 1}, {0, 0}}, {{159, 100}, Color{0, 1, 1}, {0, 0}},
                                  {{150, 119}, Color{1, 1, 1}, {0, 0}}};
    auto px = Frame(true, [&](SoftwareRenderer& r) {
        r.DrawGeometry(tex.get(), v, {});
        r.DrawGeometry(tex.get(), shaded, {});
    });
    EXPECT_TRUE(Near(PixelOf(px, 14, 14), {0, 255, 0, 255}, 2)) << "uv (1, 0)";
    EXPECT_TRUE(Near(PixelOf(px, 100, 14), {255, 255, 0, 255}, 2)) << "uv (1, 1)";
    EXPECT_TRUE(Near(PixelOf(px, 14, 100), {255, 0, 0, 255}, 2)) << "uv (0, 0)";
    EXPECT_TRUE(Near(PixelOf(px, 40, 40), {0, 255, 0, 255}, 2)) << "uv (0.7, 0.3)";
    EXPECT_TRUE(Near(PixelOf(px, 100, 100), {0, 0, 0, 255}, 2)) << "outside the triangle";
    const Rgba s = PixelOf(px, 151, 101);
    EXPECT_GT(s.r, 100) << "the shaded triangle draws";
}

// Quads drawn directly and triangles left to SDL keep their drawing order.
TEST(DirectQuadsOrderTest, InterleavedQuadsAndTrianglesLayerInOrder) {
    std::vector<Vertex> triangle = {{{80, 10}, Color{0, 1, 0}, {}}, {{150, 110}, Color{0, 1, 0}, {}},
                                    {{10, 110}, Color{0, 1, 0}, {}}};
    auto px = Frame(true, [&](SoftwareRenderer& r) {
        r.DrawQuad(nullptr, {0, 0, W, H}, Color{1, 0, 0});
        r.DrawGeometry(nullptr, triangle, {});
        r.DrawQuad(nullptr, {70, 70, 20, 20}, Color{0, 0, 1});
    });
    EXPECT_TRUE(Near(PixelOf(px, 2, 2), {255, 0, 0, 255}, 2));
    EXPECT_TRUE(Near(PixelOf(px, 80, 100), {0, 255, 0, 255}, 2));
    EXPECT_TRUE(Near(PixelOf(px, 80, 80), {0, 0, 255, 255}, 2));
}

// Scaled quads keep resampled copies between frames; a changed texture or size is resampled
// again, and copies of sizes no longer drawn are let go.
TEST(DirectQuadsCacheTest, ResampledCopiesFollowTheTextureAndDoNotPileUp) {
    SoftwareRenderer r(W, H);
    auto tex = Texture::Create(4, 4, Color{1, 0, 0});
    tex->SetPixel(0, 0, Color::white());  // not one colour, so it is resampled
    auto frame = [&](float size) {
        r.BeginFrame(Color::black());
        r.DrawQuad(tex.get(), {0, 0, size, size}, Color::white());
        r.EndFrame();
        return r.ReadPixels();
    };
    EXPECT_TRUE(Near(PixelOf(frame(50), 25, 25), {255, 0, 0, 255}, 2));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) tex->SetPixel(x, y, x + y ? Color{0, 1, 0} : Color::white());
    tex->Apply();
    EXPECT_TRUE(Near(PixelOf(frame(50), 25, 25), {0, 255, 0, 255}, 2)) << "changed texture shows";
    for (int size = 10; size < 100; ++size) frame(static_cast<float>(size));
    EXPECT_LE(r.cachedScaledImages(), 2u);
    EXPECT_EQ(r.cachedTextures(), 1u);
}

// A picture that changes at one size (a count-down's digits) is kept again in the storage of
// the copy let go, and draws its own pixels.
TEST(DirectQuadsCacheTest, AChangedPictureOfOneSizeReusesTheCopyLetGo) {
    SoftwareRenderer r(W, H);
    const Color colours[] = {Color{1, 0, 0}, Color{0, 1, 0}, Color{0, 0, 1}};
    std::vector<std::shared_ptr<Texture>> pictures;
    for (Color c : colours) {
        pictures.push_back(Texture::Create(4, 4, c));
        pictures.back()->SetPixel(0, 0, Color::white());  // not one colour, so it is resampled
    }
    auto frame = [&](const Texture* picture) {
        r.BeginFrame(Color::black());
        r.DrawQuad(picture, {0, 0, 50, 50}, Color::white());
        r.EndFrame();
        return r.ReadPixels();
    };
    for (size_t i = 0; i < pictures.size(); ++i) {
        SCOPED_TRACE(i);
        std::vector<uint8_t> px;
        for (int f = 0; f < 40; ++f) px = frame(pictures[i].get());  // long enough to be kept
        EXPECT_EQ(r.cachedScaledImages(), 1u);
        EXPECT_EQ(r.spareScaledImages(), 0u) << "the copy let go before is in use again";
        auto c = colours[i];
        EXPECT_TRUE(Near(PixelOf(px, 25, 25), {uint8_t(c.r * 255), uint8_t(c.g * 255), uint8_t(c.b * 255), 255}, 2));
        frame(nullptr);  // frames without it let the copy go, its storage kept
        frame(nullptr);
        EXPECT_EQ(r.cachedScaledImages(), 0u);
        EXPECT_EQ(r.spareScaledImages(), 1u);
    }
}

// A frame is cleared only when its first draw does not set every pixel itself: whatever the
// first draw, nothing of the frame before shows through.
TEST(DirectClearTest, NothingOfTheLastFrameShowsThroughTheFirstDraw) {
    struct Case {
        const char* name;
        std::function<void(SoftwareRenderer&, const Texture* opaque, const Texture* half)> draw;
        Rgba at00, atCorner;  // pixels (0, 0) and (W - 1, H - 1)
    };
    const Rgba green{0, 255, 0, 255}, blue{0, 0, 255, 255}, whiteOnGreen{128, 255, 128, 255};
    const Case cases[] = {
        {"nothing drawn", [](auto&, auto*, auto*) {}, green, green},
        {"an opaque image over all", [](auto& r, auto* o, auto*) { r.DrawQuad(o, {0, 0, W, H}, Color::white()); }, blue,
         blue},
        {"an opaque image over all but the last column",
         [](auto& r, auto* o, auto*) { r.DrawQuad(o, {0, 0, W - 1, H}, Color::white()); }, blue, green},
        {"an opaque image over all, clipped",
         [](auto& r, auto* o, auto*) {
             r.SetClip(RectInt{0, 0, W, H - 10});
             r.DrawQuad(o, {0, 0, W, H}, Color::white());
         },
         blue, green},
        {"an opaque image over all, faintly tinted",
         [](auto& r, auto* o, auto*) { r.DrawQuad(o, {0, 0, W, H}, Color{1, 1, 1, 0.5f}); }, Rgba{0, 128, 128, 255},
         Rgba{0, 128, 128, 255}},
        {"a translucent image over all",
         [](auto& r, auto*, auto* h) { r.DrawQuad(h, {-5, -5, W + 10, H + 10}, Color::white()); }, whiteOnGreen,
         whiteOnGreen},
        {"an opaque colour over all", [](auto& r, auto*, auto*) { r.DrawQuad(nullptr, {0, 0, W, H}, Color{0, 0, 1}); },
         blue, blue},
        {"an opaque image in the middle, a translucent one over it and the rest",
         [](auto& r, auto* o, auto* h) {
             r.DrawQuad(o, {10, 10, W - 20, H - 20}, Color::white());
             r.DrawQuad(h, {0, 0, W, H}, Color::white());
         },
         whiteOnGreen, whiteOnGreen},
        {"an opaque colour in a corner, clipped",
         [](auto& r, auto*, auto*) {
             r.SetClip(RectInt{0, 0, 5, 5});
             r.DrawQuad(nullptr, {-10, -10, W, H}, Color{0, 0, 1});
             r.SetClip(std::nullopt);
             r.DrawQuad(nullptr, {W - 1, 0, 1, 1}, Color{0, 0, 1});
         },
         blue, green},
        {"a translucent colour over all, then an image",
         [](auto& r, auto* o, auto*) {
             r.DrawQuad(nullptr, {0, 0, W, H}, Color{1, 1, 1, 0.5f});
             r.DrawQuad(o, {0, 0, 10, 10}, Color::white());
         },
         blue, whiteOnGreen},
        {"two translucent colours over all",
         [](auto& r, auto*, auto*) {
             r.DrawQuad(nullptr, {-3, -3, W + 6, H + 6}, Color{1, 1, 1, 0.5f});
             r.DrawQuad(nullptr, {0, 0, W, H}, Color{0, 0, 0, 0.5f});
         },
         Rgba{64, 128, 64, 255}, Rgba{64, 128, 64, 255}},
        {"a translucent colour over all, clipped",
         [](auto& r, auto*, auto*) {
             r.SetClip(RectInt{0, 0, W, H - 10});
             r.DrawQuad(nullptr, {0, 0, W, H}, Color{1, 1, 1, 0.5f});
         },
         whiteOnGreen, green},
        {"a triangle first",
         [](auto& r, auto* o, auto*) {
             std::vector<Vertex> tri = {{{0, 0}, Color{0, 0, 1}, {}}, {{20, 0}, Color{0, 0, 1}, {}}, {{0, 20}, Color{0, 0, 1}, {}}};
             r.DrawGeometry(nullptr, tri, {});
             r.DrawQuad(o, {0, 0, W, H - 1}, Color::white());
         },
         blue, green},
    };
    auto opaque = Texture::Create(8, 8, Color{0, 0, 1});
    auto half = Texture::Create(8, 8, Color{1, 1, 1, 0.5f});
    for (const Case& c : cases) {
        SoftwareRenderer r(W, H);
        for (int frame = 0; frame < 40; ++frame) {  // past the frames a resampled copy waits for
            r.BeginFrame(Color{1, 0, 0});
            r.EndFrame();
            r.BeginFrame(Color{0, 1, 0});
            c.draw(r, opaque.get(), half.get());
            r.EndFrame();
            const auto px = r.ReadPixels();
            EXPECT_TRUE(Near(PixelOf(px, 0, 0), c.at00, 2)) << c.name << ", frame " << frame;
            EXPECT_TRUE(Near(PixelOf(px, W - 1, H - 1), c.atCorner, 2)) << c.name << ", frame " << frame;
            if (HasFailure()) return;
        }
    }
}

// A first draw that the clear is folded into (a colour over the whole frame) or that the clear
// leaves out (an opaque image or colour over part of it) gives the bytes of clearing first.
TEST(DirectClearTest, AFirstDrawTheClearMakesRoomForGivesTheBytesOfClearingFirst) {
    const std::vector<Vertex> clear = {{{0, 0}, Color::clear(), {}}, {{20, 0}, Color::clear(), {}},
                                       {{0, 20}, Color::clear(), {}}};
    auto picture = Texture::Create(8, 8, Color{0.2f, 0.6f, 1, 0.7f});
    auto opaque = Texture::Create(8, 8, Color{0.9f, 0.3f, 0.1f, 1});
    opaque->SetPixel(0, 0, Color{0.1f, 0.2f, 0.3f, 1});
    struct Case {
        const char* name;
        std::function<void(SoftwareRenderer&)> first;
    };
    const Case cases[] = {
        {"a dark colour over all", [](auto& r) { r.DrawQuad(nullptr, {0, 0, W, H}, Color{0, 0, 0, 0.55f}); }},
        {"a faint colour over all", [](auto& r) { r.DrawQuad(nullptr, {-2, 0, W + 5, H}, Color{0.3f, 0.7f, 0.1f, 0.2f}); }},
        {"an opaque colour over all", [](auto& r) { r.DrawQuad(nullptr, {0, 0, W, H}, Color{1, 1, 1, 1}); }},
        {"an opaque image in the middle", [&](auto& r) { r.DrawQuad(opaque.get(), {7, 9, 100, 61}, Color::white()); }},
        {"an opaque image tinted, partly off the frame",
         [&](auto& r) { r.DrawQuad(opaque.get(), {-30, 50, 90, 200}, Color{0.5f, 1, 0.2f, 1}); }},
        {"an opaque colour, clipped",
         [](auto& r) {
             r.SetClip(RectInt{20, 10, 40, 30});
             r.DrawQuad(nullptr, {0, 0, W, 25}, Color{0, 0, 1});
             r.SetClip(std::nullopt);
         }},
    };
    for (const Case& c : cases) {
        auto frame = [&](bool clearFirst) {
            return Frame(true, [&](SoftwareRenderer& r) {
                if (clearFirst) r.DrawGeometry(nullptr, clear, {});  // clears, draws nothing
                c.first(r);
                r.DrawQuad(picture.get(), {10, 10, 30, 30}, Color::white());
            }, Color{0.1f, 0.5f, 0.9f, 0.8f});
        };
        EXPECT_EQ(frame(false), frame(true)) << c.name;
    }
}

// A picture drawn at one size more than once in a frame (one icon on each cell of a page) is
// kept at once, and a copy let go comes back while its storage is untaken, with its own
// pixels, not those of a picture that took the storage meanwhile.
TEST(DirectQuadsCacheTest, APictureDrawnTwiceInAFrameIsKeptAndComesBackWithItsOwnPixels) {
    SoftwareRenderer r(W, H);
    auto picture = [](Color c) {
        auto t = Texture::Create(4, 4, c);
        t->SetPixel(0, 0, Color::white());  // not one colour, so it is resampled
        return t;
    };
    auto red = picture(Color{1, 0, 0}), green = picture(Color{0, 1, 0});
    auto frame = [&](const Texture* t) {
        r.BeginFrame(Color::black());
        if (t) {
            r.DrawQuad(t, {0, 0, 50, 50}, Color::white());
            r.DrawQuad(t, {60, 0, 50, 50}, Color::white());
        }
        r.EndFrame();
        return r.ReadPixels();
    };
    auto px = frame(red.get());
    EXPECT_EQ(r.cachedScaledImages(), 1u) << "kept in its first frame";
    EXPECT_TRUE(Near(PixelOf(px, 85, 25), {255, 0, 0, 255}, 2));
    const auto first = px;
    frame(nullptr);
    frame(nullptr);
    EXPECT_EQ(r.spareScaledImages(), 1u);
    px = frame(red.get());
    EXPECT_EQ(px, first) << "the copy let go comes back";
    EXPECT_EQ(r.spareScaledImages(), 0u);
    frame(nullptr);
    frame(nullptr);
    px = frame(green.get());  // takes the red copy's storage
    EXPECT_TRUE(Near(PixelOf(px, 25, 25), {0, 255, 0, 255}, 2));
    frame(nullptr);
    frame(nullptr);
    px = frame(red.get());
    EXPECT_EQ(px, first) << "red again, resampled";
}

}  // namespace
