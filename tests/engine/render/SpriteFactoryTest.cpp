/*
 * Checks the sprites that the factory draws in code: shapes, a shaded ball, gradients and icons.
 * Most tests read single texels of the generated texture and compare alpha or colour at points
 * chosen for the geometry. Sprites are cached in static state, so the fixture resets the statics
 * before and after each test, which the cache test relies on when it counts entries. The last test
 * draws the sprites onto one sheet and saves it as an image for viewing.
 */
#include <gtest/gtest.h>

#include "engine/core/Statics.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteFactory.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using namespace engine::render;

namespace {

class SpriteFactoryTest : public ::testing::Test {
protected:
    void SetUp() override { ResetStatics(); }
    void TearDown() override { ResetStatics(); }
    static float Alpha(const Sprite& s, int x, int y) { return s.texture->GetPixel(x, y).a; }
};

TEST_F(SpriteFactoryTest, ShapesAreOpaqueInsideClearOutsideAndSoftAtTheEdge) {
    // Alpha must fall between the two bounds, with 0.01 of slack; equal bounds ask for a fully
    // opaque or fully clear texel.
    struct Case { std::string what; std::shared_ptr<Sprite> sprite; int x, y; float minAlpha, maxAlpha; };
    auto circle = SpriteFactory::Circle(64);
    auto ring = SpriteFactory::Ring(64, 8);
    // With radius 12 the corner arc is centred near (12, 12). Texel (0, 0) is about 16.3 from
    // there and is cut away, while (6, 6) is about 7.8 away and is filled.
    auto rrect = SpriteFactory::RoundedRect(80, 40, 12);
    auto outline = SpriteFactory::RoundedRect(80, 40, 12, 4);
    const Case cases[] = {
        {"circle centre", circle, 32, 32, 1, 1},
        {"circle corner", circle, 1, 1, 0, 0},
        {"circle edge is partly covered", circle, 32, 0, 0.2f, 0.8f},
        {"circle just inside the edge", circle, 32, 3, 1, 1},
        {"ring hole", ring, 32, 32, 0, 0},
        {"ring band", ring, 32, 3, 1, 1},
        {"ring inner edge", ring, 32, 8, 0.2f, 0.8f},
        {"rounded rect middle", rrect, 40, 20, 1, 1},
        {"rounded rect straight edge", rrect, 40, 0, 0.4f, 0.6f},
        {"rounded rect cut corner", rrect, 0, 0, 0, 0},
        {"rounded rect inside the corner arc", rrect, 6, 6, 1, 1},
        {"outline band", outline, 40, 1, 1, 1},
        {"outline hollow middle", outline, 40, 20, 0, 0},
    };
    for (const auto& c : cases) {
        float a = Alpha(*c.sprite, c.x, c.y);
        EXPECT_GE(a, c.minAlpha - 0.01f) << c.what;
        EXPECT_LE(a, c.maxAlpha + 0.01f) << c.what;
        // Colour is checked even where alpha is 0: clear texels have to be white too, so shape is
        // carried by alpha alone.
        EXPECT_EQ(c.sprite->texture->GetPixel(c.x, c.y).r, 1.0f) << c.what << ": masks are white";
    }
}

TEST_F(SpriteFactoryTest, RoundedRectHasNineSliceBordersCoveringItsCorners) {
    auto s = SpriteFactory::RoundedRect(64, 48, 12.5f);
    EXPECT_TRUE(s->hasBorder());
    // A radius of 12.5 gives a border of 13, rounded up so that the whole arc stays in the corner
    // slice. Columns 13 and 50 are the first and last between the borders, since 64 - 13 = 51.
    EXPECT_EQ(s->borderLeft, 13);
    EXPECT_EQ(s->borderRight, 13);
    EXPECT_EQ(s->borderTop, 13);
    EXPECT_EQ(s->borderBottom, 13);
    // The stretched middle column is the same all the way along.
    for (int y = 0; y < 48; ++y) EXPECT_EQ(Alpha(*s, 13, y), Alpha(*s, 50, y)) << y;
}

TEST_F(SpriteFactoryTest, BallIsLitFromTheTopLeftWithADarkerRim) {
    Color base{0.2f, 0.5f, 0.9f};
    auto ball = SpriteFactory::Ball(128, base);
    auto brightness = [&](int x, int y) {
        Color c = ball->texture->GetPixel(x, y);
        return c.r + c.g + c.b;
    };
    // The two points mirror each other through the centre, 24 texels away on both axes, so rim
    // shading affects them alike and the difference has to come from the light's direction.
    EXPECT_GT(brightness(40, 40), brightness(88, 88)) << "highlight top-left";
    EXPECT_GT(brightness(40, 40), base.r + base.g + base.b) << "highlight lighter than the base";
    // Row 124 is about 60 texels below the centre of a ball with a radius of about 64, close to
    // the rim.
    EXPECT_LT(brightness(64, 124), base.r + base.g + base.b) << "rim darker than the base";
    EXPECT_EQ(Alpha(*ball, 64, 64), 1);
    EXPECT_EQ(Alpha(*ball, 2, 2), 0);
    Color mid = ball->texture->GetPixel(64, 64);
    EXPECT_GT(mid.b, mid.r) << "keeps its hue";
}

TEST_F(SpriteFactoryTest, GradientRunsFromFirstToSecondColour) {
    // Eleven rows make ten steps, so row 0 and row 10 hit the end colours exactly and row 5 is the
    // midpoint.
    auto v = SpriteFactory::Gradient(4, 11, Color{1, 0, 0}, Color{0, 0, 1});
    EXPECT_EQ(v->texture->GetPixel(2, 0), (Color{1, 0, 0, 1}));
    EXPECT_EQ(v->texture->GetPixel(2, 10), (Color{0, 0, 1, 1}));
    EXPECT_NEAR(v->texture->GetPixel(2, 5).r, 0.5f, 0.01f);
    // The direction is vertical unless given, as the gradient above shows. Here alpha fades along
    // x, so any row would do.
    auto h = SpriteFactory::Gradient(11, 2, Color::white(), Color::clear(), SpriteFactory::GradientDirection::Horizontal);
    EXPECT_EQ(h->texture->GetPixel(0, 1).a, 1);
    EXPECT_EQ(h->texture->GetPixel(10, 1).a, 0);
}

TEST_F(SpriteFactoryTest, EveryIconIsAWhiteMaskWithInkAndClearCorners) {
    using Icon = SpriteFactory::Icon;
    // The list is written by hand: a new icon is not tested until it is added here, and the
    // contact sheet has a list of its own.
    for (Icon icon : {Icon::Star, Icon::Heart, Icon::Check, Icon::Cross, Icon::Play, Icon::Pause, Icon::Coin,
                      Icon::Gear, Icon::Arrow, Icon::Plus, Icon::Lightning, Icon::Bomb, Icon::Refresh, Icon::Hand}) {
        SCOPED_TRACE(SpriteFactory::IconName(icon));
        auto s = SpriteFactory::MakeIcon(icon, 64);
        ASSERT_EQ(s->texture->width(), 64);
        int ink = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) ink += Alpha(*s, x, y) > 0.5f;
        // The bounds are 341 and 3072 of 4096 texels, wide enough for thin and heavy icons but not
        // for an empty or solid square.
        EXPECT_GT(ink, 64 * 64 / 12) << "too little ink";
        EXPECT_LT(ink, 64 * 64 * 3 / 4) << "too much ink";
        EXPECT_EQ(Alpha(*s, 0, 63), 0);
        EXPECT_EQ(Alpha(*s, 63, 63), 0);
    }
    // Shapes where the centre tells them apart.
    EXPECT_EQ(Alpha(*SpriteFactory::MakeIcon(Icon::Star, 64), 32, 34), 1);
    EXPECT_EQ(Alpha(*SpriteFactory::MakeIcon(Icon::Gear, 64), 32, 32), 0) << "gear has a hole";
    EXPECT_EQ(Alpha(*SpriteFactory::MakeIcon(Icon::Pause, 64), 32, 32), 0) << "between the bars";
    EXPECT_EQ(Alpha(*SpriteFactory::MakeIcon(Icon::Plus, 64), 32, 32), 1);
    EXPECT_EQ(Alpha(*SpriteFactory::MakeIcon(Icon::Plus, 64), 8, 8), 0);
}

TEST_F(SpriteFactoryTest, SpritesAreCachedByTheirParameters) {
    auto a = SpriteFactory::Circle(32);
    // Comparing shared pointers compares addresses, so equality means the same sprite object and
    // not just an equal picture.
    EXPECT_EQ(SpriteFactory::Circle(32), a);
    EXPECT_NE(SpriteFactory::Circle(33), a);
    EXPECT_EQ(SpriteFactory::Ball(32, Color{1, 0, 0}), SpriteFactory::Ball(32, Color{1, 0, 0}));
    EXPECT_NE(SpriteFactory::Ball(32, Color{1, 0, 0}), SpriteFactory::Ball(32, Color{0, 1, 0}));
    EXPECT_EQ(SpriteFactory::White()->texture->width(), 1);
    EXPECT_EQ(SpriteFactory::White()->texture->GetPixel(0, 0), Color::white());
    // Two circles, two balls and the white sprite; repeated requests add nothing.
    EXPECT_EQ(SpriteFactory::cacheSize(), 5u);
    ResetStatics();
    EXPECT_EQ(SpriteFactory::cacheSize(), 0u);
    // Holding a keeps the old sprite alive, so a new one cannot reuse its address and pass for it.
    EXPECT_NE(SpriteFactory::Circle(32), a) << "fresh after a reset";
}

// A contact sheet of every procedural sprite, tinted, for a person to look at.
TEST_F(SpriteFactoryTest, ContactSheet) {
    SoftwareRenderer r(540, 300);
    r.BeginFrame(Color::FromRGB(0x203040));
    using Icon = SpriteFactory::Icon;
    int i = 0;
    for (Icon icon : {Icon::Star, Icon::Heart, Icon::Check, Icon::Cross, Icon::Play, Icon::Pause, Icon::Coin,
                      Icon::Gear, Icon::Arrow, Icon::Plus, Icon::Lightning, Icon::Bomb, Icon::Refresh, Icon::Hand}) {
        auto s = SpriteFactory::MakeIcon(icon, 64);
        // Seven icons to a row at a 75 pixel pitch: the last column starts at 460 and ends at 524,
        // inside the 540 wide sheet. The fourteen icons fill two rows, at y 10 and 85.
        r.DrawQuad(s->texture.get(), {10.0f + (i % 7) * 75.0f, 10.0f + (i / 7) * 75.0f, 64, 64}, Color::FromRGB(0xFFD040));
        ++i;
    }
    const unsigned colours[] = {0xE53935, 0x43A047, 0x1E88E5, 0xFDD835, 0x8E24AA};
    for (int k = 0; k < 5; ++k)
        r.DrawQuad(SpriteFactory::Ball(64, Color::FromRGB(colours[k]))->texture.get(), {10.0f + k * 75.0f, 160, 64, 64},
                   Color::white());
    // The draw call gets a raw texture pointer; the temporary sprite that owns it lives until the
    // end of the full statement.
    r.DrawQuad(SpriteFactory::Ring(64, 6)->texture.get(), {385, 160, 64, 64}, Color::white());
    r.DrawQuad(SpriteFactory::Circle(64)->texture.get(), {460, 160, 64, 64}, Color::FromRGB(0x80DEEA));
    // The texture is 8 x 64 and gets stretched across a strip of 520 x 55.
    r.DrawQuad(SpriteFactory::Gradient(8, 64, Color::FromRGB(0xFF8A65), Color::FromRGB(0x6A1B9A))->texture.get(),
               {10, 235, 520, 55}, Color::white());
    r.EndFrame();
    // Just the saving is asserted; how the sheet looks is left to the viewer.
    EXPECT_TRUE(r.SavePNG(::engine::test::ScreenshotPath("sprite_factory_sheet.png")));
}

}  // namespace
