/*
 * Lays out strings with TextLayout and checks the quads, line counts, sizes and cache counters
 * that come back, drawing some of them on a software frame to look at pixels. A layout passes from
 * settings to font look-up to runs, and each run that shows something becomes one quad holding a
 * texture, a rect in box units and a colour. The opened fonts, found files, fallback families and
 * both text caches are shared by the whole process. Tests that compare exact counters therefore
 * depend on starting from reset statics, and on the order of their own Layout calls.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Statics.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/TextLayout.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using namespace engine::render;

namespace {

// Resetting on both sides keeps a test from inheriting cached runs or fallback families, and from
// leaving its own behind for whichever test runs next in the process.
class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { ResetStatics(); }
    void TearDown() override { ResetStatics(); }

    // Leaving the width at 0 means no wrapping limit: such texts are expected on one line per
    // newline, even though wrapping is on by default, as the 120-wide single word further down
    // shows.
    static TextSettings Box(std::string text, float width = 0, float height = 0) {
        TextSettings s;
        s.text = std::move(text);
        s.width = width;
        s.height = height;
        return s;
    }

    // Draws a layout at `origin` on a fresh black frame and counts lit pixels.
    static int Ink(const TextLayoutResult& r, SoftwareRenderer& target, Vector2 origin = {10, 10}) {
        // Clearing to black first means that whatever is lit afterwards came from the quads alone.
        target.BeginFrame(Color::black());
        // Quad rects are relative to the text box, so the origin is added here and not by the
        // layout.
        for (auto& q : r.quads)
            target.DrawQuad(q.texture.get(), {origin.x + q.rect.x, origin.y + q.rect.y, q.rect.width, q.rect.height},
                            q.color);
        target.EndFrame();
        auto px = target.ReadPixels();
        int lit = 0;
        // Four bytes make a pixel and the fourth, alpha, is left out of the sum. A grey of 67 per
        // channel sums to 201 and counts as lit, while 66 sums to 198 and does not, so the
        // faintest edges of glyphs are ignored.
        for (size_t i = 0; i < px.size(); i += 4) lit += (px[i] + px[i + 1] + px[i + 2]) > 200;
        return lit;
    }

    // Matches a part of the path so that the font directory does not matter. The hyphen in
    // "NotoSans-Regular" is significant: it keeps a NotoSansThai file from matching, which plain
    // "NotoSans" would not.
    static bool FileHas(const std::string& path, const std::string& part) { return path.find(part) != std::string::npos; }
};

// One quad for each string also shows that the spaces and the comma stay in the run of the letters
// around them and do not split it.
TEST_F(TextLayoutTest, LatinCyrillicAndThaiAllDrawWithAFontThatHasThem) {
    struct Case { std::string what, text, font; int runs; };
    const Case cases[] = {
        {"latin", "Hello World", "NotoSans-Regular", 1},
        {"cyrillic", "Привет, мир", "NotoSans-Regular", 1},
        {"thai", "สวัสดีครับ", "NotoSansThai", 1},
        {"thai with tone marks", "ภาษาไทย ง่ายนิดเดียว", "NotoSansThai", 1},
    };
    SoftwareRenderer target(480, 80);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = TextLayout::Layout(Box(c.text));
        // Has to be an ASSERT, because quads[0] is read straight after and an empty layout would
        // index past the end.
        ASSERT_EQ(static_cast<int>(r.quads.size()), c.runs);
        EXPECT_TRUE(FileHas(r.quads[0].font, c.font)) << r.quads[0].font;
        EXPECT_GT(Ink(r, target), 300) << "draws visible glyphs";
        EXPECT_EQ(r.lines, 1);
    }
}

// Four words give three quads: Latin, Cyrillic and digits share one font, so only the Thai word
// forces a change of run, once going in and once coming out. Each space belongs to the run before
// it.
TEST_F(TextLayoutTest, MixedScriptLineSplitsIntoRunsByGlyphCoverage) {
    auto r = TextLayout::Layout(Box("Score สวัสดี Счёт 42"));
    ASSERT_EQ(r.quads.size(), 3u);
    EXPECT_TRUE(FileHas(r.quads[0].font, "NotoSans-Regular"));  // "Score "
    EXPECT_TRUE(FileHas(r.quads[1].font, "NotoSansThai"));      // "สวัสดี "
    EXPECT_TRUE(FileHas(r.quads[2].font, "NotoSans-Regular"));  // "Счёт 42"
    // Runs sit side by side on one baseline.
    EXPECT_LT(r.quads[0].rect.xMax(), r.quads[1].rect.x + 1);
    // The one unit of slack lets a run's edge glyph reach slightly over its neighbour, while a
    // real overlap or a wrong order still fails.
    EXPECT_LT(r.quads[1].rect.xMax(), r.quads[2].rect.x + 1);
    // Tops are compared, not baselines, so the tolerance has to absorb the difference in glyph
    // height between the two fonts.
    EXPECT_NEAR(r.quads[1].rect.y, r.quads[0].rect.y, 4);
    SoftwareRenderer target(540, 80);
    // Called for its drawing and not its count: the frame it leaves in the target is what SavePNG
    // writes next.
    Ink(r, target);
    EXPECT_TRUE(target.SavePNG(::engine::test::ScreenshotPath("text_mixed_scripts.png")));
}

TEST_F(TextLayoutTest, WrapAndAlignmentPlaceLinesInTheBox) {
    const std::string text = "The quick brown fox jumps over the lazy dog";
    // The expected line counts depend on the metrics of the default font and size, so changing
    // either means working them out again.
    struct Case {
        std::string what;
        TextSettings::HAlign h;
        TextSettings::VAlign v;
        bool wrap;
        float width, height;
        int lines;
    };
    const Case cases[] = {
        {"wraps at the width", TextSettings::Left, TextSettings::Top, true, 300, 400, 3},
        {"narrow box wraps more", TextSettings::Left, TextSettings::Top, true, 150, 400, 5},
        {"overflow keeps one line", TextSettings::Left, TextSettings::Top, false, 300, 400, 1},
        {"centre/middle", TextSettings::Center, TextSettings::Middle, true, 300, 400, 3},
        {"right/bottom", TextSettings::Right, TextSettings::Bottom, true, 300, 400, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TextSettings s = Box(text, c.width, c.height);
        s.alignment = c.h;
        s.verticalAlignment = c.v;
        s.wrap = c.wrap;
        auto r = TextLayout::Layout(s);
        EXPECT_EQ(r.lines, c.lines);
        // The text has one font and one colour, so each line is exactly one quad. The checks below
        // rely on that when they take the first and last quads as the first and last lines.
        ASSERT_EQ(static_cast<int>(r.quads.size()), c.lines);
        // The bottom edge is the last line's top plus one line height, since a quad's own height
        // need not equal the line height. With three 44-unit lines aligned to the bottom of a
        // 400-unit box, the first sits at 268, the last at 356, and 356 + 44 gives 400.
        float top = r.quads.front().rect.y, bottom = r.quads.back().rect.y + r.contentSize.y / c.lines;
        for (auto& q : r.quads) {
            // With wrapping off the single line is wider than its 300-unit box on purpose, so the
            // width limit applies to the wrapped cases only.
            if (c.wrap) {
                EXPECT_LE(q.rect.width, c.width + 0.5f) << "line " << q.line;
            }
            if (c.h == TextSettings::Left) {
                EXPECT_NEAR(q.rect.x, 0, 0.5f);
            }
            if (c.h == TextSettings::Right) {
                EXPECT_NEAR(q.rect.xMax(), c.width, 1.0f);
            }
            if (c.h == TextSettings::Center) {
                EXPECT_NEAR(q.rect.center().x, c.width / 2, 1.0f);
            }
        }
        if (c.v == TextSettings::Top) {
            EXPECT_NEAR(top, 0, 2);
        }
        if (c.v == TextSettings::Bottom) {
            EXPECT_NEAR(bottom, c.height, 2);
        }
        // For three 44-unit lines the block is 132 high, so it runs from 134 to 266 and its middle
        // is 200, half of the box.
        if (c.v == TextSettings::Middle) {
            EXPECT_NEAR((top + bottom) / 2, c.height / 2, 2);
        }
        EXPECT_GT(r.preferredSize.x, 600) << "preferred width is the unwrapped line";
        // The two preferred sizes are measured differently: the width ignores wrapping, while the
        // height is that of the lines as wrapped at the given width.
        EXPECT_NEAR(r.preferredSize.y, r.contentSize.y, 0.01f);
    }
}

TEST_F(TextLayoutTest, LineHeightFollowsFontSizeSpacingAndNewlines) {
    auto one = TextLayout::Layout(Box("Line"));
    // Two newlines in a row leave an empty third line, which takes up height although it has
    // nothing to draw.
    auto three = TextLayout::Layout(Box("Line\nLine\n\nLine"));
    EXPECT_EQ(three.lines, 4) << "an empty line still counts";
    EXPECT_NEAR(three.preferredSize.y, 4 * one.preferredSize.y, 0.5f);
    TextSettings spaced = Box("A\nB");
    spaced.lineSpacing = 2;
    auto r = TextLayout::Layout(spaced);
    EXPECT_NEAR(r.quads[1].rect.y - r.quads[0].rect.y, 2 * one.preferredSize.y, 1);
    TextSettings big = Box("Line");
    // The expected factor of 2 rests on the default font size being 32, so this check moves with
    // that default.
    big.fontSize = 64;
    EXPECT_NEAR(TextLayout::Layout(big).preferredSize.y, 2 * one.preferredSize.y, 2);
}

TEST_F(TextLayoutTest, LongWordsAndThaiBreakBetweenGlyphs) {
    auto word = TextLayout::Layout(Box("Supercalifragilisticexpialidocious", 120));
    // The word has no space to break at, so more than two lines can only come from breaking inside
    // it.
    EXPECT_GT(word.lines, 2);
    for (auto& q : word.quads) EXPECT_LE(q.rect.width, 120.5f);

    // Thai writes no spaces between words; a long line still fits the box.
    auto thai = TextLayout::Layout(Box("ยินดีต้อนรับสู่เกมลูกบอลที่สนุกที่สุด", 150));
    EXPECT_GT(thai.lines, 1);
    for (auto& q : thai.quads) {
        EXPECT_LE(q.rect.width, 150.5f);
        EXPECT_TRUE(FileHas(q.font, "NotoSansThai"));
    }
    // Breaking loses no glyphs: the lines add up to the unbroken width (give or take the
    // overhang of each line's last glyph).
    float sum = 0;
    for (auto& q : thai.quads) sum += q.rect.width;
    // The allowance grows with the number of lines because each break can add its own overhang:
    // four lines may differ by 12 units in total.
    EXPECT_NEAR(sum, thai.preferredSize.x, 3.0f * thai.lines);
    // Confirms that each line is a single quad, without which the sum above would not be a sum of
    // line widths.
    EXPECT_EQ(thai.quads.size(), static_cast<size_t>(thai.lines));
}

TEST_F(TextLayoutTest, ClipVerticalDropsLinesThatDoNotFit) {
    const std::string text = "one two three four five six seven eight nine ten";
    TextSettings s = Box(text, 120, 100);
    // A box height alone drops nothing: the same settings without clipVertical keep the lines that
    // run past the bottom.
    auto overflow = TextLayout::Layout(s);
    s.clipVertical = true;
    auto clipped = TextLayout::Layout(s);
    EXPECT_GT(overflow.lines, clipped.lines);
    // Two lines end at 88 and fit, while a third would end at 132, so it is dropped whole and not
    // cut through.
    EXPECT_EQ(clipped.lines, 2);  // 44-unit lines in a 100-unit box
    for (auto& q : clipped.quads) EXPECT_LE(q.rect.y, 100);
}

TEST_F(TextLayoutTest, RichTextColourTagsTintTheirRuns) {
    TextSettings s = Box("Win <color=#FF0000>100</color> <color=#00FF0080>coins</color> <color=yellow>now</color>");
    // Half alpha on the whole text lets the test see that a tag's alpha is multiplied with it and
    // does not replace it.
    s.color = Color{1, 1, 1, 0.5f};
    auto r = TextLayout::Layout(s);
    ASSERT_EQ(r.quads.size(), 4u) << "blank runs between the tags draw nothing";
    // For the second tag, 80 in hex is 128 of 255, about 0.502, and times 0.5 that gives 0.251,
    // within the tolerance of 0.25. Tags without an alpha part count as opaque and end at 0.5.
    const Color want[] = {{1, 1, 1, 0.5f}, {1, 0, 0, 0.5f}, {0, 1, 0, 0.25f}, {1, 1, 0, 0.5f}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(r.quads[i].color.r, want[i].r, 0.01f) << i;
        EXPECT_NEAR(r.quads[i].color.g, want[i].g, 0.01f) << i;
        EXPECT_NEAR(r.quads[i].color.b, want[i].b, 0.01f) << i;
        EXPECT_NEAR(r.quads[i].color.a, want[i].a, 0.01f) << i << ": the text's alpha still fades tagged runs";
    }
    // Tags take no room: the tagged line is as wide as the plain one.
    auto plain = TextLayout::Layout(Box("Win 100 coins now"));
    // The tagged line is measured in several pieces and the plain one in a single piece, so small
    // rounding differences are allowed.
    EXPECT_NEAR(r.preferredSize.x, plain.preferredSize.x, 2);
}

TEST_F(TextLayoutTest, BoldSizeAndUnknownTags) {
    auto bold = TextLayout::Layout(Box("a <b>bold</b> move"));
    // The runs are the text before the tag, the bold word and the text after it. A bold run comes
    // from a different font file, which is why the path is enough to tell them apart.
    ASSERT_EQ(bold.quads.size(), 3u);
    EXPECT_TRUE(FileHas(bold.quads[1].font, "Bold"));
    EXPECT_FALSE(FileHas(bold.quads[0].font, "Bold"));

    auto sized = TextLayout::Layout(Box("x<size=64>Big</size>x"));
    ASSERT_EQ(sized.quads.size(), 3u);
    // 64 against the default 32 should double the height; 1.8 leaves room for rounding to whole
    // pixels.
    EXPECT_GT(sized.quads[1].rect.height, 1.8f * sized.quads[0].rect.height);
    EXPECT_NEAR(sized.quads[0].rect.yMax(), sized.quads[1].rect.yMax(), 12) << "shared baseline, roughly";

    auto unknown = TextLayout::Layout(Box("<wave>hi</wave>"));
    // The tag has to stay visible as typed: 15 characters against 2 is well over three times the
    // width.
    EXPECT_GT(unknown.preferredSize.x, TextLayout::Layout(Box("hi")).preferredSize.x * 3) << "shown as text";
    TextSettings raw = Box("<color=red>x</color>");
    // With rich text off even a known tag is literal, so the 20 characters make one run in the
    // default white.
    raw.richText = false;
    auto r = TextLayout::Layout(raw);
    ASSERT_EQ(r.quads.size(), 1u);
    EXPECT_EQ(r.quads[0].color, Color::white());
    EXPECT_GT(r.preferredSize.x, TextLayout::Layout(Box("x")).preferredSize.x * 5);
}

TEST_F(TextLayoutTest, UnchangedTextIsServedFromTheCaches) {
    TextSettings s = Box("Coins: 1,250", 400, 60);
    auto first = TextLayout::Layout(s);
    auto stats = TextLayout::cacheStats();
    // A first layout misses in both caches: the outer one, which holds finished layouts, and the
    // inner one, which holds rasterized runs.
    EXPECT_EQ(stats.layoutMisses, 1u);
    EXPECT_EQ(stats.runMisses, 1u);

    auto again = TextLayout::Layout(s);
    ASSERT_EQ(again.quads.size(), 1u);
    EXPECT_EQ(again.quads[0].texture, first.quads[0].texture) << "same texture, not re-rasterized";
    // A layout hit returns without asking the run cache, which is why runHits is still only 1
    // after the next, different layout.
    EXPECT_EQ(TextLayout::cacheStats().layoutHits, 1u);

    // A new box for the same run: laid out again, but its glyphs come from the run cache.
    s.alignment = TextSettings::Right;
    auto moved = TextLayout::Layout(s);
    stats = TextLayout::cacheStats();
    EXPECT_EQ(stats.runMisses, 1u);
    EXPECT_EQ(stats.runHits, 1u);
    EXPECT_EQ(moved.quads[0].texture, first.quads[0].texture);

    // Runs are cached as whole strings and not glyph by glyph, so one changed digit costs a new
    // run.
    s.text = "Coins: 1,251";
    TextLayout::Layout(s);
    EXPECT_EQ(TextLayout::cacheStats().runMisses, 2u);
}

TEST_F(TextLayoutTest, CachesStayWithinTheirBounds) {
    // The first number bounds the runs and the second the layouts, as the two entry counts below
    // show.
    TextLayout::SetCacheCapacity(4, 2);
    for (int i = 0; i < 10; ++i) TextLayout::Layout(Box("value " + std::to_string(i)));
    auto stats = TextLayout::cacheStats();
    EXPECT_EQ(stats.runEntries, 4u);
    EXPECT_EQ(stats.layoutEntries, 2u);
    // The most recent stay; the oldest went first.
    TextLayout::Layout(Box("value 9"));
    // The ten texts all differ, so this is the first hit there has been.
    EXPECT_EQ(TextLayout::cacheStats().layoutHits, 1u);
    TextLayout::Layout(Box("value 0"));
    // Ten misses from the loop plus this one: "value 0" has left both caches, and "value 9" before
    // it added none.
    EXPECT_EQ(TextLayout::cacheStats().runMisses, 11u);
}

// A counter that changes every frame at a large size must not pile up megabytes of pixels.
TEST_F(TextLayoutTest, CachesStayWithinTheirPixelBudget) {
    TextSettings s = Box("", 1000, 300);
    s.fontSize = 160;
    for (int i = 0; i < 300; ++i) {
        // Steps of 7 from 1000 to 3093 give 300 different strings of equal length, so no pass is
        // answered by an earlier one and the runs take up similar space.
        s.text = "+" + std::to_string(1000 + i * 7);
        TextLayout::Layout(s);
    }
    auto stats = TextLayout::cacheStats();
    EXPECT_LT(stats.runEntries, 300u) << "large runs leave by bytes before the count bound";
    EXPECT_LE(stats.runBytes, TextLayout::kCacheByteBudget);
    EXPECT_LE(stats.layoutBytes, TextLayout::kCacheByteBudget);
    // The newest text is still served from the caches.
    TextLayout::Layout(s);
    EXPECT_EQ(TextLayout::cacheStats().layoutHits, stats.layoutHits + 1);
}

TEST_F(TextLayoutTest, PixelScaleRasterizesAtScreenResolution) {
    TextSettings s = Box("Play", 400, 100);
    auto base = TextLayout::Layout(s);
    s.pixelScale = 0.5f;  // a 1080-wide canvas on a 540-wide window
    auto half = TextLayout::Layout(s);
    ASSERT_EQ(half.quads.size(), 1u);
    // Glyphs are rasterized at font size times pixelScale, so half the scale halves the texture,
    // give or take whole-pixel rounding.
    EXPECT_NEAR(half.quads[0].texture->height(), base.quads[0].texture->height() / 2.0f, 2);
    // The rect undoes the scale: a texture of 20 pixels in place of 40 is still drawn 40 units
    // high, so layout does not depend on the window's resolution.
    EXPECT_NEAR(half.quads[0].rect.height, base.quads[0].rect.height, 3) << "same size in box units";
    EXPECT_NEAR(half.preferredSize.x, base.preferredSize.x, 4);
}

TEST_F(TextLayoutTest, MissingFontsDrawNothingAndSayItOnce) {
    // With no fallbacks left and a family that has no file, there is nothing to draw with. Doing
    // this before the capture and the first layout makes each of the three passes fail in the same
    // way.
    FontLibrary::SetFallbackFamilies({});
    engine::test::LogCapture log;
    TextSettings s = Box("hello");
    s.fontFamily = "/nonexistent/font.ttf";
    for (int i = 0; i < 3; ++i) {
        // The text changes on each pass so that each layout has to look for a font again; an
        // unchanged text could hide a repeated warning behind the cache.
        s.text = "hello " + std::to_string(i);
        auto r = TextLayout::Layout(s);
        EXPECT_TRUE(r.quads.empty());
        EXPECT_EQ(r.lines, 0);
    }
    int mentions = 0;
    for (auto& line : log.lines) mentions += line.find("no usable font") != std::string::npos;
    EXPECT_EQ(mentions, 1);
    // An unknown family name still falls back through the chain.
    FontLibrary::SetFallbackFamilies({"DejaVu Sans"});
    s.fontFamily = "/nonexistent/font.ttf";
    // These settings equal those of the last failed pass, text included, so the empty result from
    // then must not be served once the fallbacks have changed.
    auto r = TextLayout::Layout(s);
    ASSERT_EQ(r.quads.size(), 1u);
    EXPECT_TRUE(FileHas(r.quads[0].font, "DejaVuSans"));
}

// Files looked up ahead, on their own thread, answer as a look-up then would: families by
// name and weight, the fallbacks with them, a path, a family with no file (said once).
TEST_F(TextLayoutTest, FilesLookedUpAheadAnswerAsALookUpThen) {
    const std::vector<std::string> families = {"Noto Sans", "DejaVu Sans", "/nonexistent/font.ttf"};
    FontLibrary::SetFallbackFamilies({"Noto Sans Thai"});
    std::map<std::string, std::string> direct;  // by family and weight
    auto key = [](const std::string& family, bool bold) { return family + (bold ? " bold" : ""); };
    std::vector<std::string> directChain;
    int directWarnings = 0;
    {
        // This capture ends with its scope, before the second one opens, so the warnings of the
        // two passes are counted apart.
        engine::test::LogCapture log;
        for (auto& family : families)
            for (bool bold : {false, true}) direct[key(family, bold)] = FontLibrary::FindFile(family, bold);
        directChain = FontLibrary::Chain("Noto Sans", true);
        for (auto& line : log.lines) directWarnings += line.find("no font file") != std::string::npos;
    }
    ASSERT_FALSE(direct[key("Noto Sans", false)].empty());
    // Guards the comparison below: if both weights gave the same path, mixing them up would go
    // unnoticed.
    ASSERT_NE(direct[key("Noto Sans", false)], direct[key("Noto Sans", true)]) << "the weights are two files";
    EXPECT_TRUE(direct[key("/nonexistent/font.ttf", false)].empty());

    // Forgets what the direct look-ups found, so the second pass cannot be answered from them. The
    // fallbacks are then set again before the look-ahead starts, since it covers them too.
    ResetStatics();
    FontLibrary::SetFallbackFamilies({"Noto Sans Thai"});
    engine::test::LogCapture log;
    FontLibrary::FindFilesAhead(families);
    FontLibrary::FindFilesAhead(families);  // a second ask while the first runs looks nothing up twice
    EXPECT_EQ(FontLibrary::Chain("Noto Sans", true), directChain) << "the fallback was looked up with them";
    for (auto& family : families)
        for (bool bold : {false, true}) EXPECT_EQ(FontLibrary::FindFile(family, bold), direct[key(family, bold)]) << family;
    int warnings = 0;
    for (auto& line : log.lines) warnings += line.find("no font file") != std::string::npos;
    // The family without a file is asked for in both weights in each pass, yet it must be reported
    // once and not once per weight.
    EXPECT_EQ(warnings, directWarnings);
    EXPECT_EQ(warnings, 1) << "the family without a file is said once";
}

// A size readied ahead lays out as it would have: the same runs, the same pixels, with its
// font open already and nothing left in the text caches by the readying.
TEST_F(TextLayoutTest, AFontReadiedAheadLaysOutTheSameWithItsFontOpen) {
    TextSettings s = Box("Lucky Scratch 1", 400, 60);
    s.fontSize = 56;
    // 56 times 0.46 is 25.76 pixels, so PrepareFont and Layout must round a fractional size in the
    // same way or the layout would open a second font.
    s.pixelScale = 0.46f;
    // The quads are read again after the reset below, so they have to keep their textures alive
    // without the cache.
    const TextLayoutResult cold = TextLayout::Layout(s);
    ASSERT_FALSE(cold.quads.empty());

    ResetStatics();
    TextSettings style = s;
    // A different text shows that only the style matters to PrepareFont.
    style.text = "ignored";
    TextLayout::PrepareFont(style);
    // Counted after the preparing and before the layout, so a font opened by the layout itself
    // would show as a higher number.
    const size_t open = FontLibrary::openFonts();
    EXPECT_EQ(TextLayout::cacheStats().layoutEntries, 0u);
    EXPECT_EQ(TextLayout::cacheStats().runEntries, 0u);
    const TextLayoutResult warm = TextLayout::Layout(s);
    EXPECT_EQ(FontLibrary::openFonts(), open) << "the layout opened no font";
    ASSERT_EQ(warm.quads.size(), cold.quads.size());
    for (size_t i = 0; i < warm.quads.size(); ++i) {
        EXPECT_EQ(warm.quads[i].rect, cold.quads[i].rect);
        EXPECT_EQ(warm.quads[i].texture->pixels(), cold.quads[i].texture->pixels());
    }
    EXPECT_EQ(warm.lines, cold.lines);
    EXPECT_EQ(warm.preferredSize, cold.preferredSize);
}

// Past the cap of open handles the least recently used close, one at a time: a size readied
// ahead outlives a size used once before it, and the handles in use stay open.
TEST_F(TextLayoutTest, PastTheOpenFontCapTheLeastRecentlyUsedSizesClose) {
    // Open handles are told apart by file path and pixel size, so the path is found first to ask
    // about single sizes later.
    const std::string file = FontLibrary::FindFile("Noto Sans", false);
    ASSERT_FALSE(file.empty());
    TextSettings once = Box("Once");
    once.fontSize = 11;
    TextLayout::Layout(once);
    ASSERT_TRUE(FontLibrary::IsOpen(file, 11));
    TextSettings readied = Box("ignored");
    readied.fontSize = 57;
    TextLayout::PrepareFont(readied);
    ASSERT_TRUE(FontLibrary::IsOpen(file, 57));

    // New sizes, one a layout, until the size used once is closed.
    const int bound = 3 * static_cast<int>(FontLibrary::kMaxOpenFonts);
    // Starting at 100 keeps the new sizes clear of 11 and 57, so neither of those is used again by
    // accident.
    int size = 100;
    for (; FontLibrary::IsOpen(file, 11) && size < 100 + bound; ++size) {
        TextSettings s = Box("Size");
        s.fontSize = size;
        TextLayout::Layout(s);
        // One handle above the cap is tolerated while a new size comes in; a larger excess means
        // that closing lags behind opening.
        EXPECT_LE(FontLibrary::openFonts(), FontLibrary::kMaxOpenFonts + 1) << size;
    }
    ASSERT_FALSE(FontLibrary::IsOpen(file, 11)) << "the sizes past the cap closed nothing";
    // Size 57 was opened right after 11, so it is next in line to close. Finding it open at this
    // moment shows that handles go one at a time.
    EXPECT_TRUE(FontLibrary::IsOpen(file, 57)) << "the size readied ahead was closed with it";
    EXPECT_GE(FontLibrary::openFonts(), FontLibrary::kMaxOpenFonts) << "only the oldest handles close";
    // The loop has already moved size on, so the last size laid out is one less.
    EXPECT_TRUE(FontLibrary::IsOpen(file, size - 1));

    // The readied size draws without opening its font again, and, in use, outlives a whole
    // cap's worth of sizes opened after it.
    TextSettings use = Box("Readied");
    use.fontSize = 57;
    const size_t before = FontLibrary::openFonts();
    ASSERT_FALSE(TextLayout::Layout(use).quads.empty());
    EXPECT_LE(FontLibrary::openFonts(), before) << "the readied size was opened again";
    // The size carries on from the first loop, so each pass still asks for a font that was not
    // opened before.
    for (int i = 0; i < bound; ++i, ++size) {
        TextSettings s = Box("Size");
        s.fontSize = size;
        TextLayout::Layout(s);
        if (i % 16 == 0) {
            // The number makes the text new each time. A repeated text could be answered from the
            // caches without touching the font, and 57 would then age like an unused size.
            TextSettings again = Box("Readied " + std::to_string(i));
            again.fontSize = 57;
            TextLayout::Layout(again);
        }
    }
    EXPECT_TRUE(FontLibrary::IsOpen(file, 57));
    // Size 100 was the first of the first loop and is not asked for again, so it is among the
    // oldest handles by now.
    EXPECT_FALSE(FontLibrary::IsOpen(file, 100)) << "a size not used since closed";
}

TEST_F(TextLayoutTest, EmptyAndBrokenInputIsHarmless) {
    EXPECT_TRUE(TextLayout::Layout(Box("")).quads.empty());
    EXPECT_TRUE(TextLayout::Layout(Box("   ")).quads.empty());
    // The bytes ff and fe cannot occur in UTF-8, and e0 opens a three-byte sequence that never
    // finishes; the text must still come out as one line.
    EXPECT_EQ(TextLayout::Layout(Box("\xff\xfe bad utf8 \xe0")).lines, 1);
    // A colour with two digits and closing tags without an opening one must not swallow the letter
    // between them.
    EXPECT_TRUE(TextLayout::Layout(Box("<color=#12>x</color></color></b>")).quads.size() >= 1u);
    TextSettings tiny = Box("wrap me please", 1, 1);
    // No glyph fits a width of 1, so wrapping must still come to an end, and no line fits a height
    // of 1, so clipping leaves none.
    tiny.clipVertical = true;
    EXPECT_EQ(TextLayout::Layout(tiny).lines, 0);
}

// A text panel for a person to look at: alignment, wrap, colour tags, three scripts.
TEST_F(TextLayoutTest, TextPanelScreenshot) {
    SoftwareRenderer target(540, 420);
    target.BeginFrame(Color::FromRGB(0x22303C));
    struct Block { std::string text; TextSettings::HAlign h; float y; };
    const Block blocks[] = {
        {"Left aligned text that wraps across lines in its box", TextSettings::Left, 10},
        {"<color=#FFD54F>Centred</color> with <color=#EF5350>colour</color> tags", TextSettings::Center, 110},
        {"Привет, мир — right", TextSettings::Right, 170},
        {"ภาษาไทยอ่านง่ายและสวยงามมากครับ", TextSettings::Left, 230},
        {"Mixed: Hello สวัสดี Привет", TextSettings::Center, 340},
    };
    for (auto& b : blocks) {
        // Boxes of 500 units starting at x 20 leave equal margins of 20 on the 540-wide target.
        TextSettings s = Box(b.text, 500, 100);
        s.alignment = b.h;
        s.fontSize = 30;
        // A quad without a texture is filled with its colour; this faint rule shows the top and
        // width of each box, so alignment can be judged by eye.
        target.DrawQuad(nullptr, {20, b.y, 500, 1}, Color{1, 1, 1, 0.2f});
        for (auto& q : TextLayout::Layout(s).quads)
            target.DrawQuad(q.texture.get(), {20 + q.rect.x, b.y + q.rect.y, q.rect.width, q.rect.height}, q.color);
    }
    target.EndFrame();
    EXPECT_TRUE(target.SavePNG(::engine::test::ScreenshotPath("text_panel.png")));
}

}  // namespace
