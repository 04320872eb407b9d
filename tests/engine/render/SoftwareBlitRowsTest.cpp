/*
 * Checks that the software pixel routines give the same bytes by different routes: plain or SIMD
 * row code, with or without the traits Inspect reports, upright quad or plain copy, clipped or
 * whole. Draws go into a Target, a frame of repeatable noise, and the pixel buffers are then
 * compared. The SIMD level is a shared setting, so code that changes it puts the earlier level
 * back. Further tests compare with values worked out separately: halved texels, trait flags, and a
 * triangle mesh that must blend each pixel once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/render/SoftwareBlit.h"

using namespace engine;
using namespace engine::render;

namespace {

// A frame of odd width whose rows are padded (pitch wider than the row), over a background of
// noise with every kind of alpha, so row ends, tails shorter than a SIMD step and blending over
// translucent pixels all show.
constexpr int W = 37, H = 23, kPad = 3;

// The seed is fixed, so two new Targets hold the same pixels and any difference after drawing
// comes from the drawing. The frame points into the vector: copying a Target would leave the
// copy's frame aimed at the original's pixels.
struct Target {
    std::vector<uint32_t> pixels;
    SoftwareBlit::Frame frame;
    Target() : pixels(size_t{W + kPad} * H) {
        std::mt19937 rng(11);
        for (uint32_t& p : pixels) p = rng();
        // The pitch is in bytes, (37 + 3) * 4 = 160. The three padding pixels of a row hold noise
        // too, so a write past the row's end shows up in a comparison of the buffers.
        frame = {reinterpret_cast<uint8_t*>(pixels.data()), W, H, (W + kPad) * 4};
    }
};

// Copying the bytes keeps the order r, g, b, a in memory whatever the byte order of the machine,
// which a build from shifts would not.
uint32_t Pack(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    const uint8_t bytes[4] = {r, g, b, a};
    uint32_t p;
    std::memcpy(&p, bytes, 4);
    return p;
}

// Premultiplied images of one kind: noise with partial alpha, opaque noise, a colour per row,
// one colour.
enum class Kind { Noise, Opaque, Rows, Plain, Columns };
struct Picture {
    std::vector<uint32_t> texels;
    int width, height;
    // The image borrows the texels, so the picture must outlive it. Without traits the flags keep
    // their defaults and the drawing code has no short cut to take; with them it may choose a
    // faster path that has to match.
    SoftwareBlit::Image Image(bool traits) const {
        SoftwareBlit::Image image{texels.data(), width, height};
        if (traits) {
            const auto t = SoftwareBlit::Inspect(texels.data(), width, height);
            image.opaque = t.opaque;
            image.uniformRows = t.uniformRows;
            image.plain = t.plain;
            image.rowsAlike = t.rowsAlike;
        }
        return image;
    }
};
// Builds the picture with straight alpha from a fixed seed, so the same arguments give the same
// picture, then converts it to premultiplied texels.
Picture Make(Kind kind, int width, int height, unsigned seed = 5) {
    std::mt19937 rng(seed);
    std::vector<uint8_t> rgba(size_t(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        const uint32_t rowColour = rng();
        // Columns depends on x alone, which makes its rows identical: x 0 gives 0x01020304 * 7 =
        // 0x070E151C in each row.
        for (int x = 0; x < width; ++x) {
            uint32_t v = kind == Kind::Plain ? 0x9C40B0D0u : kind == Kind::Rows ? rowColour
                       : kind == Kind::Columns ? 0x01020304u * static_cast<uint32_t>(x + 7) : rng();
            uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
            std::memcpy(p, &v, 4);
            if (kind == Kind::Opaque) p[3] = 255;
            if (kind == Kind::Noise && x % 5 == 0) p[3] = (y % 2) ? 255 : 0;  // runs of the extremes too
        }
    }
    Picture pic{{}, width, height};
    // The second argument counts pixels, hence the division of the byte count by 4.
    SoftwareBlit::Premultiply(rgba.data(), rgba.size() / 4, pic.texels);
    return pic;
}

// White leaves texels unchanged. The alpha of a tint decides whether an opaque image stays opaque:
// kOpaqueTint keeps it so, while kTint and kFaint make it blend with the background.
const uint8_t kWhite[4] = {255, 255, 255, 255}, kTint[4] = {200, 100, 50, 180}, kOpaqueTint[4] = {90, 200, 255, 255},
              kFaint[4] = {255, 255, 255, 20};
const RectInt kAll{0, 0, W, H};

struct DrawCase {
    const char* name;
    // Draws into the frame; `traits` says whether images carry what Inspect found.
    std::function<void(const SoftwareBlit::Frame&, bool traits)> draw;
};
// GoogleTest finds this overload when it prints a parameter; otherwise it would dump the bytes of
// the struct.
void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

// Draws one case on a new Target at the given level and returns the pixels. The level found on
// entry is set again before returning, so later tests run at the level they would have had.
std::vector<uint32_t> Render(const DrawCase& c, SoftwareBlit::Simd level, bool traits) {
    const auto before = SoftwareBlit::simd();
    SoftwareBlit::SetSimd(level);
    Target t;
    c.draw(t.frame, traits);
    SoftwareBlit::SetSimd(before);
    return t.pixels;
}

// Every row code this machine runs, and the short cuts taken for opaque images and images of
// one colour per row, give exactly the bytes of the plain C++ general path.
class RowCodeTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(RowCodeTest, EveryPathGivesTheBytesOfThePlainGeneralPath) {
    const auto reference = Render(GetParam(), SoftwareBlit::Simd::Scalar, false);
    // Guards against a case that lies wholly outside its clip or frame, for which the comparisons
    // below would hold trivially.
    EXPECT_NE(reference, Target().pixels) << "the case draws something";
    const SoftwareBlit::Simd levels[] = {SoftwareBlit::Simd::Scalar, SoftwareBlit::Simd::Sse2, SoftwareBlit::Simd::Avx2};
    for (auto level : levels) {
        // Relies on the levels being ordered from narrow to wide; those the machine cannot run are
        // passed over.
        if (level > SoftwareBlit::widestSimd()) continue;
        for (bool traits : {false, true}) {
            const auto got = Render(GetParam(), level, traits);
            int diffs = 0;
            // Runs over padding as well as visible pixels. Index 85 is reported as 5,2, since a
            // stored row is 40 pixels long; an x of 37 or more lies in the padding. The first
            // three differences are printed and the rest are just counted.
            for (size_t i = 0; i < got.size(); ++i)
                if (got[i] != reference[i] && ++diffs <= 3)
                    ADD_FAILURE() << "row code " << static_cast<int>(level) << (traits ? " with" : " without")
                                  << " traits: pixel " << i % (W + kPad) << "," << i / (W + kPad) << " differs";
            EXPECT_EQ(diffs, 0);
        }
    }
}

// Where a source's corners land when it is turned by `degrees` about `centre` (and scaled).
struct Corners {
    Vector2 at[4];
};
// The corners come in the order top left, top right, bottom right, bottom left of the source,
// which is the order CopyQuad expects. With y pointing down a positive angle turns clockwise: at
// 90 degrees the top-left corner lands where the top-right one was.
Corners Turn(Vector2 centre, float width, float height, float degrees) {
    const float a = degrees * 3.14159265f / 180.0f, c = std::cos(a), s = std::sin(a);
    auto at = [&](float x, float y) { return Vector2{centre.x + x * c - y * s, centre.y + x * s + y * c}; };
    const float hx = width / 2, hy = height / 2;
    return {{at(-hx, -hy), at(hx, -hy), at(hx, hy), at(-hx, hy)}};
}

// A nine-slice picture: noise corners, edges whose slices are a colour per row (top, bottom) or
// one row repeated (left, right), a middle of one colour; the picture as a whole is none of these.
constexpr int kSlice = 4;
Picture MakeSliced() {
    Picture pic = Make(Kind::Noise, 3 * kSlice, 3 * kSlice, 9);
    auto at = [&](int x, int y) -> uint32_t& { return pic.texels[static_cast<size_t>(y) * pic.width + x]; };
    // Rows 4 to 7 repeat row 0, so the left and right slices have identical rows. The middle
    // columns written here are replaced by the next loop.
    for (int y = kSlice; y < 2 * kSlice; ++y)
        for (int x = 0; x < pic.width; ++x) at(x, y) = at(x, 0);
    // In the middle columns each row takes its own first texel, giving the top and bottom slices
    // one colour per row; the centre block takes a single texel throughout.
    for (int y = 0; y < pic.height; ++y)
        for (int x = kSlice; x < 2 * kSlice; ++x) at(x, y) = y >= kSlice && y < 2 * kSlice ? at(0, 0) : at(0, y);
    return pic;
}
// Built during static initialisation, so the Inspect-free path through Make and Premultiply has to
// work before main runs.
const Picture kSliced = MakeSliced();
// The slice at column i, row j (0 to 2) of kSliced.
RectInt SliceOf(int i, int j) { return {i * kSlice, j * kSlice, kSlice, kSlice}; }
// kSliced drawn as a nine-slice box over `box`, each slice carrying what Inspect finds in it
// alone when `traits`.
void DrawSliced(const SoftwareBlit::Frame& f, RectInt clip, RectInt box, const uint8_t tint[4], bool traits) {
    // The borders are 3 wide and 2 high on screen but come from slices of 4 x 4 texels, so corners
    // are scaled as well. A box of {1, 1, 30, 19} is cut at x 1, 4, 28, 31 and y 1, 3, 18, 20.
    const int xs[4] = {box.x, box.x + 3, box.x + box.width - 3, box.x + box.width};
    const int ys[4] = {box.y, box.y + 2, box.y + box.height - 2, box.y + box.height};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const RectInt src = SliceOf(i, j);
            SoftwareBlit::Image image{kSliced.texels.data(), kSliced.width, kSliced.height};
            if (traits) {
                const auto t = SoftwareBlit::Inspect(image, src);
                // The fields are filled by position, so their order must match the declaration of
                // Image. The flags describe src alone and would be wrong for the picture as a
                // whole, so this image may be drawn with that same src only.
                image = {image.texels, image.width, image.height, t.opaque, t.uniformRows, t.plain, t.rowsAlike};
            }
            SoftwareBlit::Copy(f, clip, image, src, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, tint);
        }
}

// The drawing lambdas refer to these globals without capturing them. The sizes are small and
// mostly odd, so rows end partway through a SIMD step.
const Picture kNoise = Make(Kind::Noise, 29, 17), kOpaque = Make(Kind::Opaque, 21, 11), kRows = Make(Kind::Rows, 4, 16),
              kPlain = Make(Kind::Plain, 9, 9), kSmall = Make(Kind::Noise, 9, 7, 8),
              kColumns = Make(Kind::Columns, 6, 14);

// The name of a case becomes part of the test's name, so it must be unique and made of letters and
// digits. Where a case draws twice, the second draw blends over the first on the same frame.
INSTANTIATE_TEST_SUITE_P(
    Cases, RowCodeTest,
    ::testing::Values(
        DrawCase{"CopyTexelForTexel",
                 [](auto& f, bool t) { SoftwareBlit::Copy(f, kAll, kNoise.Image(t), {0, 0, 29, 17}, {3, 2, 29, 17}, kWhite); }},
        DrawCase{"CopyTinted",
                 [](auto& f, bool t) { SoftwareBlit::Copy(f, kAll, kNoise.Image(t), {2, 1, 25, 15}, {5, 4, 25, 15}, kTint); }},
        DrawCase{"CopyOpaquePartlyOffTheFrame",
                 [](auto& f, bool t) { SoftwareBlit::Copy(f, kAll, kOpaque.Image(t), {0, 0, 21, 11}, {-4, -3, 21, 11}, kWhite); }},
        DrawCase{"CopyOpaqueTintedOpaque",
                 [](auto& f, bool t) { SoftwareBlit::Copy(f, kAll, kOpaque.Image(t), {0, 0, 21, 11}, {20, 15, 21, 11}, kOpaqueTint); }},
        DrawCase{"CopyOpaqueFaintTint",
                 [](auto& f, bool t) { SoftwareBlit::Copy(f, kAll, kOpaque.Image(t), {0, 0, 21, 11}, {1, 1, 21, 11}, kFaint); }},
        DrawCase{"CopyOpaqueScaledInAClip",
                 [](auto& f, bool t) {
                     // Stretches 21 x 11 texels to 35 x 21 pixels. The clip starts at x 4 while
                     // the picture starts at -2, so sampling has to begin six pixels into the row.
                     SoftwareBlit::Copy(f, {4, 3, 19, 13}, kOpaque.Image(t), {0, 0, 21, 11}, {-2, 0, 35, 21}, kWhite);
                 }},
        DrawCase{"CopyRowsStretchedOverTheFrame",
                 [](auto& f, bool t) { SoftwareBlit::Copy(f, kAll, kRows.Image(t), {0, 0, 4, 16}, {0, 0, W, H}, kWhite); }},
        DrawCase{"CopyRowsTintedInAClip",
                 [](auto& f, bool t) { SoftwareBlit::Copy(f, {5, 3, 17, 9}, kRows.Image(t), {1, 2, 3, 11}, {-1, 2, 40, 19}, kTint); }},
        DrawCase{"CopyRowsTexelForTexel",
                 [](auto& f, bool t) { SoftwareBlit::Copy(f, kAll, kRows.Image(t), {0, 3, 4, 12}, {30, 5, 4, 12}, kFaint); }},
        DrawCase{"CopyPlainSliceStretched",
                 [](auto& f, bool t) { SoftwareBlit::Copy(f, kAll, kPlain.Image(t), {3, 3, 2, 2}, {2, 7, 33, 5}, kTint); }},
        DrawCase{"CopyColumnsStretchedAndShrunk",
                 [](auto& f, bool t) {
                     // Five columns are widened to 33 pixels here, and six are narrowed to 4
                     // below, while the height grows both times.
                     SoftwareBlit::Copy(f, kAll, kColumns.Image(t), {1, 0, 5, 14}, {2, 1, 33, 19}, kTint);
                     SoftwareBlit::Copy(f, {0, 4, 30, 9}, kColumns.Image(t), {0, 0, 6, 14}, {20, 0, 4, 23}, kWhite);
                 }},
        DrawCase{"NineSliceBoxesWithTheTraitsOfEachSlice",
                 [](auto& f, bool t) {
                     DrawSliced(f, kAll, {1, 1, 30, 19}, kWhite, t);
                     DrawSliced(f, {4, 5, 25, 11}, {-2, 3, 36, 17}, kTint, t);
                 }},
        DrawCase{"CopyNoiseStretchedAndShrunk",
                 [](auto& f, bool t) {
                     SoftwareBlit::Copy(f, kAll, kSmall.Image(t), {0, 0, 9, 7}, {1, 1, 31, 19}, kWhite);
                     SoftwareBlit::Copy(f, {0, 0, 20, 23}, kNoise.Image(t), {0, 0, 29, 17}, {10, 3, 13, 6}, kTint);
                 }},
        DrawCase{"FillTranslucentOddSpans",
                 [](auto& f, bool) {
                     const uint8_t c[4] = {30, 160, 90, 140};
                     // Three pixels are fewer than one SSE2 step of four. The next fill is cut by
                     // its clip to x 4 to 29, and these 26 pixels leave a remainder of two after
                     // steps of four or of eight.
                     SoftwareBlit::Fill(f, kAll, {1, 2, 3, 20}, c);
                     SoftwareBlit::Fill(f, {0, 0, 30, 23}, {4, 0, 40, 9}, c);
                 }},
        DrawCase{"FillOpaqueAndAlmostClear",
                 [](auto& f, bool) {
                     // An alpha of 1 is the weakest fill that still blends, so the outcome rests
                     // on how the row codes round.
                     const uint8_t opaque[4] = {10, 20, 30, 255}, faint[4] = {250, 240, 230, 1};
                     SoftwareBlit::Fill(f, kAll, {-5, 5, 20, 7}, opaque);
                     SoftwareBlit::Fill(f, kAll, {0, 0, W, H}, faint);
                 }},
        DrawCase{"QuadTurnedPartlyOffTheFrame",
                 [](auto& f, bool t) {
                     SoftwareBlit::CopyQuad(f, kAll, kNoise.Image(t), {0, 0, 29, 17}, Turn({18.3f, 11.6f}, 29, 17, 21).at, kWhite);
                     SoftwareBlit::CopyQuad(f, kAll, kOpaque.Image(t), {0, 0, 21, 11}, Turn({33, 2}, 30, 16, -8).at, kTint);
                 }},
        DrawCase{"QuadMirroredStretchedInAClip",
                 [](auto& f, bool t) {
                     Corners c = Turn({17, 12}, 40, 20, 5);
                     // Swapping the corners within the top pair and within the bottom pair mirrors
                     // the picture from left to right.
                     std::swap(c.at[0], c.at[1]);
                     std::swap(c.at[2], c.at[3]);
                     SoftwareBlit::CopyQuad(f, {3, 2, 28, 17}, kSmall.Image(t), {1, 1, 7, 5}, c.at, kFaint);
                 }},
        DrawCase{"QuadsOfOneColourRowsAndColumns",
                 [](auto& f, bool t) {
                     SoftwareBlit::CopyQuad(f, kAll, kPlain.Image(t), {0, 0, 9, 9}, Turn({9, 9}, 14, 12, 12).at, kTint);
                     SoftwareBlit::CopyQuad(f, kAll, kRows.Image(t), {0, 0, 4, 16}, Turn({24, 10}, 8, 18, -3).at, kWhite);
                     SoftwareBlit::CopyQuad(f, kAll, kColumns.Image(t), {0, 0, 6, 14}, Turn({30, 15}, 6, 14, 40).at, kWhite);
                 }},
        DrawCase{"TexturedTrianglesTurnedStretchedAndClipped",
                 [](auto& f, bool t) {
                     // The corners lie past the left, right and bottom borders of the frame, so
                     // spans must be cut there without shifting the texture.
                     const Vector2 a[3] = {{-2.5f, 3.1f}, {38.6f, 1.2f}, {14.2f, 24.7f}};
                     const Vector2 ta[3] = {{0, 0}, {29, 3}, {8, 17}};
                     SoftwareBlit::CopyTriangle(f, kAll, kNoise.Image(t), a, ta, kWhite);
                     const Vector2 b[3] = {{35.4f, 22.8f}, {4.1f, 20.3f}, {30.7f, -1.6f}};
                     const Vector2 tb[3] = {{-2, 1}, {10, 8}, {4, -3}};  // past the image's edges: clamped
                     SoftwareBlit::CopyTriangle(f, {2, 1, 30, 20}, kSmall.Image(t), b, tb, kTint);
                 }},
        DrawCase{"TrianglesFlatAndShaded",
                 [](auto& f, bool) {
                     const Vector2 a[3] = {{-3.5f, 1.2f}, {40.7f, 4.9f}, {12.3f, 25.1f}};
                     // Equal colours at the corners ask for a flat fill; the differing ones
                     // further down must be interpolated, alpha included.
                     const uint32_t flat[3] = {Pack(200, 40, 90, 150), Pack(200, 40, 90, 150), Pack(200, 40, 90, 150)};
                     SoftwareBlit::FillTriangle(f, kAll, a, flat);
                     const Vector2 b[3] = {{30.2f, -2}, {2.6f, 18.4f}, {36.9f, 22.2f}};
                     const uint32_t shaded[3] = {Pack(255, 0, 0, 0), Pack(0, 255, 0, 200), Pack(10, 20, 255, 255)};
                     SoftwareBlit::FillTriangle(f, {3, 2, 30, 18}, b, shaded);
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// A quad drawn upright at its source's size gives exactly the bytes of the plain copy, at
// every row code, with and without traits.
TEST(TurnedQuadTest, AnUprightQuadAtTheSourceSizeIsThePlainCopy) {
    struct Case {
        const Picture* picture;
        RectInt src;
        int x, y;
        const uint8_t* tint;
    };
    // The cases include pictures that hang over the left, right and bottom borders, so quad and
    // copy must agree on cutting as well as on texels.
    const Case cases[] = {{&kNoise, {0, 0, 29, 17}, 3, 2, kWhite},
                          {&kNoise, {2, 1, 25, 15}, -5, 11, kTint},
                          {&kOpaque, {0, 0, 21, 11}, 20, 15, kOpaqueTint},
                          {&kRows, {0, 3, 4, 12}, 30, 5, kFaint},
                          {&kColumns, {0, 0, 6, 14}, 1, 1, kWhite}};
    for (const Case& c : cases) {
        for (auto level : {SoftwareBlit::Simd::Scalar, SoftwareBlit::Simd::Sse2, SoftwareBlit::Simd::Avx2}) {
            if (level > SoftwareBlit::widestSimd()) continue;
            for (bool traits : {false, true}) {
                SCOPED_TRACE(testing::Message() << "at " << c.x << "," << c.y << " row code " << static_cast<int>(level)
                                                << (traits ? " with traits" : ""));
                // SetSimd returns the level it replaced, which is set again below before the
                // comparison.
                const auto before = SoftwareBlit::SetSimd(level);
                Target copy, quad;
                SoftwareBlit::Copy(copy.frame, kAll, c.picture->Image(traits), c.src,
                                   {c.x, c.y, c.src.width, c.src.height}, c.tint);
                const float x0 = static_cast<float>(c.x), y0 = static_cast<float>(c.y);
                const float x1 = x0 + static_cast<float>(c.src.width), y1 = y0 + static_cast<float>(c.src.height);
                // Corners are pixel edges, not centres: a source 29 wide drawn at x 3 runs from 3
                // to 32 and fills pixels 3 to 31. Corners on centres would shift the sampling by
                // half a pixel.
                const Vector2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
                SoftwareBlit::CopyQuad(quad.frame, kAll, c.picture->Image(traits), c.src, corners, c.tint);
                SoftwareBlit::SetSimd(before);
                EXPECT_EQ(quad.pixels, copy.pixels);
            }
        }
    }
}

// An image shown at exactly half its size: each pixel is the filter's blend at weight one half
// of its 2x2 texels (vertical pair first, each step rounded), wherever a clip starts the row.
TEST(HalvedCopyTest, EachPixelIsTheRoundedMeanOfItsFourTexels) {
    const Picture big = Make(Kind::Noise, 38, 22, 3);
    std::vector<uint32_t> halved;
    SoftwareBlit::Scale(big.Image(false), {0, 0, 38, 22}, 19, 11, halved);
    // Blends two texels channel by channel, rounding halves up: 10 and 13 give (1280 + 1664 + 128)
    // >> 8 = 12.
    auto mean = [](uint32_t a, uint32_t b) {
        uint32_t out = 0;
        for (int c = 0; c < 4; ++c) {
            const uint32_t x = (a >> (8 * c)) & 255, y = (b >> (8 * c)) & 255;
            out |= ((x * 128 + y * 128 + 128) >> 8) << (8 * c);
        }
        return out;
    };
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 19; ++x) {
            // Points at the top-left texel of the 2 x 2 block. The picture has no row padding, so
            // the texel below is 38 further on; for pixel (3, 2) the block starts at 4 * 38 + 6 =
            // 158.
            const uint32_t* top = &big.texels[static_cast<size_t>(2 * y) * 38 + 2 * x];
            const uint32_t* bottom = top + 38;
            // Rounding twice is not the same as averaging four at once: a pair 0, 1 and a pair 0,
            // 0 give 1 and 0, then 1, where a single mean of 0.25 would round to 0.
            const uint32_t expected = mean(mean(top[0], bottom[0]), mean(top[1], bottom[1]));
            EXPECT_EQ(halved[static_cast<size_t>(y) * 19 + x], expected) << x << "," << y;
        }
    // Drawn inside a clip that starts mid-row, the pixels are those of the whole draw.
    Target whole, clipped;
    SoftwareBlit::Copy(whole.frame, kAll, big.Image(false), {0, 0, 38, 22}, {1, 2, 19, 11}, kTint);
    // The clip starts five pixels into the drawn row, so the row code begins at another texel than
    // in the whole draw and its steps fall differently.
    const RectInt clip{6, 4, 9, 7};
    SoftwareBlit::Copy(clipped.frame, clip, big.Image(false), {0, 0, 38, 22}, {1, 2, 19, 11}, kTint);
    for (int y = clip.y; y < clip.y + clip.height; ++y)
        for (int x = clip.x; x < clip.x + clip.width; ++x) {
            const size_t i = static_cast<size_t>(y) * (W + kPad) + x;
            EXPECT_EQ(clipped.pixels[i], whole.pixels[i]) << x << "," << y;
        }
}

// What Inspect reports, on the edges of each answer.
TEST(ImageTraitsTest, OpaqueOneColourAndAlikeRowsAreFoundExactly) {
    struct Case {
        const char* name;
        std::vector<uint32_t> texels;
        int width, height;
        bool opaque, uniformRows, plain, rowsAlike;
    };
    // The faint red is premultiplied, so its red is no higher than its alpha of 254, one short of
    // opaque.
    const uint32_t red = Pack(255, 0, 0, 255), blue = Pack(0, 0, 255, 255), faintRed = Pack(254, 0, 0, 254);
    // Plain goes with uniformRows and rowsAlike both being true, as in the first row of the table.
    // Two opaque columns have alike rows but no uniform ones. An empty image answers false to
    // everything, though a check over no texels would hold trivially.
    const Case cases[] = {
        {"one opaque colour", {red, red, red, red}, 2, 2, true, true, true, true},
        {"an opaque colour per row", {red, red, blue, blue}, 2, 2, true, true, false, false},
        {"opaque columns", {red, blue, red, blue}, 2, 2, true, false, false, true},
        {"one texel just under opaque", {red, red, red, faintRed}, 2, 2, false, false, false, false},
        {"a clear row", {0, 0, 0, red, red, red}, 3, 2, false, true, false, false},
        {"one texel off in the last row", {red, red, red, red, red, blue}, 3, 2, true, false, false, false},
        {"empty", {}, 0, 0, false, false, false, false},
    };
    for (const Case& c : cases) {
        // For the empty case data() may be null, so Inspect has to settle the zero size before it
        // reads a texel.
        const auto t = SoftwareBlit::Inspect(c.texels.data(), c.width, c.height);
        EXPECT_EQ(t.opaque, c.opaque) << c.name;
        EXPECT_EQ(t.uniformRows, c.uniformRows) << c.name;
        EXPECT_EQ(t.plain, c.plain) << c.name;
        EXPECT_EQ(t.rowsAlike, c.rowsAlike) << c.name;
    }
}

// The traits of a slice are its own: a nine-slice picture's middle is one colour, its edges a
// colour per row or one row repeated, though the picture is none of these.
TEST(ImageTraitsTest, ASliceHasTraitsOfItsOwn) {
    const SoftwareBlit::Image image{kSliced.texels.data(), kSliced.width, kSliced.height};
    const auto whole = SoftwareBlit::Inspect(kSliced.texels.data(), kSliced.width, kSliced.height);
    EXPECT_FALSE(whole.uniformRows || whole.rowsAlike);
    EXPECT_TRUE(SoftwareBlit::Inspect(image, SliceOf(1, 1)).plain);
    for (RectInt top : {SliceOf(1, 0), SliceOf(1, 2)}) {
        const auto t = SoftwareBlit::Inspect(image, top);
        EXPECT_TRUE(t.uniformRows && !t.rowsAlike);
    }
    for (RectInt side : {SliceOf(0, 1), SliceOf(2, 1)}) {
        const auto t = SoftwareBlit::Inspect(image, side);
        EXPECT_TRUE(t.rowsAlike && !t.uniformRows);
    }
    EXPECT_FALSE(SoftwareBlit::Inspect(image, SliceOf(0, 0)).rowsAlike);
    // Starts at x 12, one past the last column, so no texel is covered and the answers are those
    // of an empty image.
    const auto outside = SoftwareBlit::Inspect(image, {kSliced.width, 0, 4, 4});
    EXPECT_FALSE(outside.opaque || outside.uniformRows || outside.plain || outside.rowsAlike);
}

// A mesh of translucent triangles sharing edges, at whole and fractional corners and slopes of
// every kind, blends each pixel exactly once: no gap, no doubled pixel, inside a clip or not.
TEST(TriangleMeshTest, TranslucentTrianglesSharingEdgesCoverEachPixelOnce) {
    constexpr int MW = 131, MH = 97;
    struct Case {
        unsigned seed;
        int columns, rows;
        RectInt clip;
    };
    const Case cases[] = {{1, 4, 3, {0, 0, MW, MH}},
                          {2, 9, 7, {0, 0, MW, MH}},
                          {3, 17, 13, {0, 0, MW, MH}},
                          {4, 6, 11, {13, 7, 61, 45}},
                          {5, 1, 1, {0, 0, MW, MH}}};
    // The colour has straight alpha: over opaque black, red 40 at alpha 128 gives 40 * 128 / 255,
    // about 20.
    const uint32_t colour = Pack(40, 120, 250, 128);
    for (const Case& c : cases) {
        std::mt19937 rng(c.seed);
        std::uniform_real_distribution<float> jitter(-0.3f, 0.3f);
        // Corners on a jittered grid; the outer ones past the frame so the mesh covers all of it.
        std::vector<Vector2> grid;
        for (int j = 0; j <= c.rows; ++j)
            for (int i = 0; i <= c.columns; ++i) {
                // The grid runs from 6 before the frame to 6 past it. With four columns over 143
                // units the corners stand 35.75 apart: -6, 29.75 and so on up to 137.
                float x = -6 + (MW + 12.0f) * i / c.columns, y = -6 + (MH + 12.0f) * j / c.rows;
                // Inner corners move by at most 0.3 of a cell, so two neighbours keep at least 0.4
                // of a cell between them before rounding. Outer corners are not moved this way and
                // stay outside the frame.
                if (i > 0 && i < c.columns) x += jitter(rng) * (MW + 12.0f) / c.columns;
                if (j > 0 && j < c.rows) y += jitter(rng) * (MH + 12.0f) / c.rows;
                if (rng() % 3 == 0) x = std::floor(x);  // whole corners too
                grid.push_back({x, y});
            }
        std::vector<uint32_t> pixels(size_t{MW} * MH, Pack(0, 0, 0, 255));
        const SoftwareBlit::Frame frame{reinterpret_cast<uint8_t*>(pixels.data()), MW, MH, MW * 4};
        const uint32_t colours[3] = {colour, colour, colour};
        // A row of the grid has one corner more than it has cells, hence the stride of columns +
        // 1.
        auto at = [&](int i, int j) { return grid[size_t(j) * (c.columns + 1) + i]; };
        for (int j = 0; j < c.rows; ++j)
            for (int i = 0; i < c.columns; ++i) {
                Vector2 p00 = at(i, j), p10 = at(i + 1, j), p01 = at(i, j + 1), p11 = at(i + 1, j + 1);
                // Either diagonal, as long as the two halves do not fold over each other.
                bool diagonal = rng() % 2;
                // Writes the two halves of a cell and tells whether both are usable. With d the
                // cut runs from p00 to p11, otherwise from p10 to p01; the shared corners are the
                // same values in both halves, so the edge is identical.
                auto split = [&](bool d, Vector2* t1, Vector2* t2) {
                    const Vector2 a[3] = {p00, p10, d ? p11 : p01}, b[3] = {d ? p00 : p10, p11, p01};
                    std::copy(a, a + 3, t1);
                    std::copy(b, b + 3, t2);
                    // Twice the signed area, positive for corners in the order p00, p10, p11:
                    // (0,0), (1,0), (1,1) gives 1. A half that folds over turns negative or zero.
                    auto area = [](const Vector2* t) {
                        return (t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[1].y - t[0].y) * (t[2].x - t[0].x);
                    };
                    return area(t1) > 0 && area(t2) > 0;
                };
                Vector2 t1[3], t2[3];
                if (!split(diagonal, t1, t2)) {
                    // This call also does work: it fills t1 and t2 with the other cut, which the
                    // fills below then draw.
                    ASSERT_TRUE(split(!diagonal, t1, t2)) << "a cell of the grid folded";
                }
                SoftwareBlit::FillTriangle(frame, c.clip, t1, colours);
                SoftwareBlit::FillTriangle(frame, c.clip, t2, colours);
            }
        // One blend over black gives red 20. A gap would leave 0, and a second blend would bring
        // it to about 30, so both mistakes differ from this value.
        const uint32_t once = Pack(20, 60, 125, 255), untouched = Pack(0, 0, 0, 255);
        int wrong = 0;
        for (int y = 0; y < MH; ++y)
            for (int x = 0; x < MW; ++x) {
                const bool inClip = x >= c.clip.x && x < c.clip.x + c.clip.width && y >= c.clip.y &&
                                    y < c.clip.y + c.clip.height;
                // The counter advances on mismatches alone, since the comparison comes first, and
                // the first three are described.
                if (pixels[size_t(y) * MW + x] != (inClip ? once : untouched) && ++wrong <= 3)
                    ADD_FAILURE() << "seed " << c.seed << ": pixel " << x << "," << y << " blended "
                                  << (inClip ? "other than once" : "outside the clip");
            }
        EXPECT_EQ(wrong, 0) << "seed " << c.seed;
    }
}

}  // namespace
