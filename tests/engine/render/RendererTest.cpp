/*
 * Draws small scenes with the software renderer and probes single pixels, then checks textures and
 * the recording NullRenderer. A frame runs from BeginFrame through clips and draws to EndFrame,
 * and its pixels are read after that. Textures are uploaded into a cache inside the renderer,
 * keyed to their version, so the tests follow when a change reaches the screen and when an unused
 * upload is dropped.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/render/NullRenderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using namespace engine::render;
using engine::render::test::Near;
using engine::render::test::Rgba;

namespace {

// Draws straight on a software renderer (no world needed).
class SoftwareRendererTest : public ::testing::Test {
protected:
    // Width and height differ, so swapped axes would show up in the probes.
    static constexpr int W = 200, H = 100;
    SoftwareRenderer r{W, H};
    std::vector<uint8_t> px;

    // Ends the frame and copies its pixels into px, which At reads; a probe before the first call
    // would index an empty vector.
    void Finish() {
        r.EndFrame();
        px = r.ReadPixels();
        ASSERT_EQ(px.size(), size_t(W) * H * 4);
    }
    // Rows are stored top first with four bytes per pixel, so (90, 10) starts at byte (10 * 200 +
    // 90) * 4 = 8360.
    Rgba At(int x, int y) const {
        const uint8_t* p = &px[(size_t(y) * W + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

// Near compares red, green and blue, so the alpha given here takes no part in the checks.
const Rgba kRed{255, 0, 0, 255}, kBlack{0, 0, 0, 255}, kBlue{0, 0, 255, 255};

TEST_F(SoftwareRendererTest, UntexturedQuadCoversExactlyItsRectangle) {
    r.BeginFrame(Color::black());
    r.DrawQuad(nullptr, {40, 20, 50, 30}, Color{1, 0, 0});
    Finish();
    struct Probe { int x, y; Rgba expected; };
    // The rectangle starts at (40, 20) and is 50 x 30, so it covers x 40 to 89 and y 20 to 49. The
    // probes sit on both sides of each edge: x 89 is red and x 90 is black.
    for (Probe p : {Probe{40, 20, kRed}, Probe{89, 49, kRed}, Probe{65, 35, kRed}, Probe{39, 35, kBlack},
                    Probe{90, 35, kBlack}, Probe{65, 19, kBlack}, Probe{65, 50, kBlack}}) {
        EXPECT_TRUE(Near(At(p.x, p.y), p.expected, 2)) << "at " << p.x << "," << p.y;
    }
}

TEST_F(SoftwareRendererTest, TextureIsTintedAndBlendedByItsAlpha) {
    auto tex = Texture::Create(2, 2, Color::white());
    // On the 100 x 100 quad each texel spans 50 pixels, so this one governs the top-right quarter.
    // Probes near the outer corners keep clear of the blend between texels.
    tex->SetPixel(1, 0, Color{1, 1, 1, 0.5f});  // top-right half transparent
    r.BeginFrame(Color::black());
    r.DrawQuad(tex.get(), {0, 0, 100, 100}, Color{0, 1, 0});
    Finish();
    EXPECT_TRUE(Near(At(10, 90), {0, 255, 0, 255}, 3));
    EXPECT_TRUE(Near(At(90, 10), {0, 128, 0, 255}, 12));  // half green over black
    EXPECT_TRUE(Near(At(150, 50), kBlack, 0));
}

TEST_F(SoftwareRendererTest, ClipRectangleLimitsDrawingUntilCleared) {
    r.BeginFrame(Color::black());
    r.SetClip(RectInt{0, 0, 100, 100});
    r.DrawQuad(nullptr, {0, 0, 200, 50}, Color{1, 0, 0});
    r.SetClip(RectInt{0, 0, 0, 0});  // empty: nothing at all, not "no clip"
    r.DrawQuad(nullptr, {0, 0, 200, 100}, Color{0, 1, 0});
    r.SetClip(std::nullopt);
    r.DrawQuad(nullptr, {0, 50, 200, 50}, Color{0, 0, 1});
    Finish();
    // Red here shows two things: the first clip let the quad through, and the empty clip held back
    // the green one drawn over the same spot.
    EXPECT_TRUE(Near(At(50, 25), kRed, 2));
    EXPECT_TRUE(Near(At(150, 25), kBlack, 0));
    EXPECT_TRUE(Near(At(150, 75), kBlue, 2));
}

TEST_F(SoftwareRendererTest, ChangedTextureIsUploadedAgainOnlyAfterApply) {
    auto tex = Texture::Create(4, 4, Color{1, 0, 0});
    auto frame = [&] {
        r.BeginFrame(Color::black());
        r.DrawQuad(tex.get(), {0, 0, 50, 50}, Color::white());
        Finish();
        return At(25, 25);
    };
    EXPECT_TRUE(Near(frame(), kRed, 2));
    // SetPixel changes the texels but leaves the version as it was, so the renderer goes on
    // drawing its earlier upload until Apply.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) tex->SetPixel(x, y, Color{0, 0, 1});
    EXPECT_TRUE(Near(frame(), kRed, 2)) << "unchanged version keeps the uploaded copy";
    tex->Apply();
    EXPECT_TRUE(Near(frame(), kBlue, 2));
    // The new upload replaced the old one instead of being added beside it.
    EXPECT_EQ(r.cachedTextures(), 1u);
}

// An upload made ahead is what the first draw shows (pixels changed without Apply after it do
// not show), however many frames later that draw comes; once drawn, or once its texture is
// gone, it leaves the cache as any unused upload does.
TEST_F(SoftwareRendererTest, TextureUploadedAheadIsKeptUntilItsFirstDraw) {
    // Frames without a draw make the cache age; entries are dropped after a number of frames, not
    // after a time.
    auto idle = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            r.BeginFrame(Color::black());
            r.EndFrame();
        }
    };
    auto draw = [&](const Texture& tex) {
        r.BeginFrame(Color::black());
        r.DrawQuad(&tex, {0, 0, 50, 50}, Color::white());
        Finish();
        return At(25, 25);
    };
    auto paint = [](Texture& tex, Color c) {
        for (int y = 0; y < tex.height(); ++y)
            for (int x = 0; x < tex.width(); ++x) tex.SetPixel(x, y, c);
    };
    auto tex = Texture::Create(4, 4, Color{1, 0, 0});
    r.Prepare(tex);
    EXPECT_EQ(r.cachedTextures(), 1u);
    paint(*tex, Color{0, 0, 1});  // not applied: the draw must show the upload made ahead
    idle(1000);                   // past the frames an unused upload is kept
    EXPECT_EQ(r.cachedTextures(), 1u);
    EXPECT_TRUE(Near(draw(*tex), kRed, 2)) << "drawn from the upload made ahead";
    idle(1000);
    EXPECT_EQ(r.cachedTextures(), 0u) << "once drawn it is an upload like any other";

    // Changed before its draw: uploaded again.
    auto changed = Texture::Create(4, 4, Color{1, 0, 0});
    r.Prepare(changed);
    paint(*changed, Color{0, 0, 1});
    changed->Apply();
    EXPECT_TRUE(Near(draw(*changed), kBlue, 2));

    // Prepared and never drawn: kept while it lives, dropped once it is gone.
    auto waiting = Texture::Create(4, 4, Color{1, 0, 0});
    r.Prepare(waiting);
    idle(1000);
    EXPECT_EQ(r.cachedTextures(), 1u);
    // Releases the texture itself. The upload made ahead loses its protection with it and goes
    // after enough idle frames.
    waiting.reset();
    idle(1000);
    EXPECT_EQ(r.cachedTextures(), 0u);
}

TEST_F(SoftwareRendererTest, IndexedGeometryWithVertexColours) {
    std::vector<Vertex> v = {{{0, 0}, Color{1, 0, 0}, {}}, {{200, 0}, Color{1, 0, 0}, {}},
                             {{200, 100}, Color{0, 0, 1}, {}}, {{0, 100}, Color{0, 0, 1}, {}}};
    r.BeginFrame(Color::black());
    // Two triangles share the diagonal from vertex 0 to vertex 2. Colours run from red on the top
    // edge to blue on the bottom one, so row 2 is still about 97 percent red, near 249.
    r.DrawGeometry(nullptr, v, {0, 1, 2, 0, 2, 3});
    Finish();
    Rgba top = At(100, 2), bottom = At(100, 97);
    EXPECT_GT(top.r, 240);
    EXPECT_GT(bottom.b, 240);
}

TEST_F(SoftwareRendererTest, ResizeChangesTheFrameSize) {
    r.Resize(64, 32);
    EXPECT_EQ(r.width(), 64);
    EXPECT_EQ(r.height(), 32);
    r.BeginFrame(Color::white());
    r.EndFrame();
    EXPECT_EQ(r.ReadPixels().size(), size_t(64) * 32 * 4);
}

TEST_F(SoftwareRendererTest, SavePNGWritesTheFrame) {
    engine::test::TempDir dir;
    r.BeginFrame(Color::black());
    r.DrawQuad(nullptr, {0, 0, 100, 100}, Color{1, 0, 0});
    r.EndFrame();
    std::string path = dir.path() + "/frame.png";
    ASSERT_TRUE(r.SavePNG(path));
    auto back = Texture::FromFile(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), W);
    EXPECT_EQ(back->height(), H);
    // The extra parentheses are needed because the preprocessor would split the braced colour at
    // its commas into several macro arguments.
    EXPECT_EQ(back->GetPixel(50, 50), (Color{1, 0, 0, 1}));
    EXPECT_EQ(back->GetPixel(150, 50), (Color{0, 0, 0, 1}));
}

TEST(TextureTest, DecodesImageBytesAndRefusesOthers) {
    EXPECT_EQ(Texture::FromBytes("not an image"), nullptr);
    EXPECT_EQ(Texture::FromBytes(""), nullptr);
    engine::test::TempDir dir;
    // The renderer's own PNG serves as the valid image, so the test needs no picture file beside
    // it.
    SoftwareRenderer r(3, 2);
    r.BeginFrame(Color{0, 0, 1});
    r.EndFrame();
    ASSERT_TRUE(r.SavePNG(dir.path() + "/b.png"));
    std::ifstream in(dir.path() + "/b.png", std::ios::binary);
    // The parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto t = Texture::FromBytes(bytes);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width(), 3);
    EXPECT_EQ(t->GetPixel(2, 1), (Color{0, 0, 1, 1}));
    EXPECT_EQ(t->GetPixel(3, 0), Color::clear()) << "outside reads clear";
}

TEST(TextureTest, CopyFromTakesTheOverlapAndBumpsTheVersion) {
    auto big = Texture::Create(4, 4, Color{1, 0, 0});
    auto small = Texture::Create(2, 2, Color{0, 1, 0});
    uint64_t before = big->version();
    // Copies the 2 x 2 overlap and leaves the rest, so (1, 1) turns green while (2, 2) stays red.
    // The version rises without a call to Apply.
    big->CopyFrom(*small);
    EXPECT_GT(big->version(), before);
    EXPECT_EQ(big->GetPixel(1, 1), (Color{0, 1, 0, 1}));
    EXPECT_EQ(big->GetPixel(2, 2), (Color{1, 0, 0, 1}));
    EXPECT_NE(big->id(), small->id());
}

TEST(NullRendererTest, RecordsDrawsTexturesAndClipsPerFrame) {
    NullRenderer r(320, 240);
    auto tex = Texture::Create(2, 2);
    r.BeginFrame(Color{0.5f, 0, 0});
    r.DrawQuad(nullptr, {0, 0, 10, 10}, Color::white());
    r.SetClip(RectInt{1, 2, 3, 4});
    r.DrawQuad(tex.get(), {0, 0, 10, 10}, Color::white());
    r.EndFrame();
    EXPECT_EQ(r.drawCalls(), 2);
    // Each quad counts as four vertices.
    EXPECT_EQ(r.vertexCount(), 8u);
    EXPECT_EQ(r.lastTexture(), tex.get());
    EXPECT_EQ(r.draws[1].textureId, tex->id());
    // A draw records the clip in force when it was made, so the first quad has none although one
    // was set later in the frame.
    EXPECT_FALSE(r.draws[0].clip.has_value());
    EXPECT_EQ(r.draws[1].clip, (RectInt{1, 2, 3, 4}));
    EXPECT_EQ(r.lastClear, (Color{0.5f, 0, 0}));
    EXPECT_EQ(r.frames, 1);
    r.BeginFrame(Color::black());
    EXPECT_EQ(r.drawCalls(), 0) << "a new frame starts empty";
    EXPECT_TRUE(r.clips.empty());
}

}  // namespace
