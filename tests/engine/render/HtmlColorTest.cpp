// HTML colour texts as a caller reads them: each form, the case rules, and the texts that are
// not a colour.
#include "engine/render/HtmlColor.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Statics.h"
#include "engine/render/TextLayout.h"

using engine::Color;
using engine::render::ParseHtmlColor;

namespace {

// One row of the table: a text and the colour it must read to.
struct Case {
    std::string text;
    std::optional<Color> expected;  // nullopt: not a colour
};

// Channels as bytes, so the table reads like the texts.
Color Bytes(int r, int g, int b, int a = 255) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

TEST(HtmlColorTest, EachFormReadsToItsChannels) {
    // Three and four digit forms double each digit, so #F80 means FF 88 00. Forms without alpha
    // digits come out opaque, as the default of 255 in Bytes expects, and names match in either
    // case.
    const std::vector<Case> cases = {
        {"#FF0000", Bytes(255, 0, 0)},
        {"#00ff0080", Bytes(0, 255, 0, 128)},
        {"#12345678", Bytes(0x12, 0x34, 0x56, 0x78)},
        {"#AbCdEf", Bytes(0xAB, 0xCD, 0xEF)},
        {"#F80", Bytes(0xFF, 0x88, 0x00)},
        {"#f808", Bytes(0xFF, 0x88, 0x00, 0x88)},
        {"#000", Bytes(0, 0, 0)},
        {"#00000000", Bytes(0, 0, 0, 0)},
        {"red", Bytes(255, 0, 0)},
        {"RED", Bytes(255, 0, 0)},
        {"Yellow", Bytes(255, 255, 0)},
        {"grey", Bytes(128, 128, 128)},
        {"gray", Bytes(128, 128, 128)},
        {"lightblue", Bytes(0xAD, 0xD8, 0xE6)},
        {"darkblue", Bytes(0, 0, 0xA0)},
        {"orange", Bytes(255, 0xA5, 0)},
        {"white", Bytes(255, 255, 255)},
        {"black", Bytes(0, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto got = ParseHtmlColor(c.text);
        // Stops the test here on a failed reading, since the lines below dereference the result.
        ASSERT_TRUE(got.has_value());
        EXPECT_FLOAT_EQ(got->r, c.expected->r);
        EXPECT_FLOAT_EQ(got->g, c.expected->g);
        EXPECT_FLOAT_EQ(got->b, c.expected->b);
        EXPECT_FLOAT_EQ(got->a, c.expected->a);
    }
}

TEST(HtmlColorTest, TextsThatAreNoColourFail) {
    // Several of these have a valid length and fail on content alone: "-FFFFF", "+FFFFF" and
    // "0x1234" are six characters that a general number reader such as strtol would accept. The
    // explicit length of 8 keeps the trailing zero byte inside the string, where a plain literal
    // would lose it.
    const std::vector<std::string> texts = {
        "", "#", "#F", "#FF", "#FFFFF", "#FFFFFFF", "#FFFFFFFFF", "FF0000", "#GG0000", "#FF 000", " #FF0000",
        "#FF0000 ", "'red'", "\"red\"", "redd", "re", "rgb(1,2,3)", "transparent", std::string("#FF0000\0", 8),
        "#-FFFFF", "#+FFFFF", "#0x1234"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ParseHtmlColor(text), std::nullopt);
    }
}

// Rich text reads its colour tags with the same rules (quoted values too), and leaves a tag it
// cannot read as text.
// Laying text out opens the font chain; the statics' reset closes it again.
class RichTextColourTest : public ::testing::Test {
protected:
    // Resetting before the test as well means that it starts without a font chain or other statics
    // left by an earlier one.
    void SetUp() override { engine::ResetStatics(); }
    void TearDown() override { engine::ResetStatics(); }
};

TEST_F(RichTextColourTest, ColourTagsUseTheSameReading) {
    using engine::render::TextLayout;
    using engine::render::TextSettings;
    // A row without a colour marks a tag that must stay in the text as it was written.
    struct Row {
        std::string tag;
        std::optional<Color> colour;
    };
    const std::vector<Row> rows = {
        {"<color=#F80>", Bytes(0xFF, 0x88, 0x00)},
        {"<color=\"#00FF0080\">", Bytes(0, 255, 0, 128)},
        {"<color='Lime'>", Bytes(0, 255, 0)},
        {"<color=#GG0000>", std::nullopt},
        {"<color=rgb(1,2,3)>", std::nullopt},
    };
    // Lays out one line at size 40 in a box of 2000, wide enough for the longest tag to be shown
    // as text. The base colour is white, which no tag in the table asks for, so a colour that was
    // applied can be told from the default.
    auto layOut = [](const std::string& text) {
        TextSettings s;
        s.text = text;
        s.fontSize = 40;
        s.width = 2000;
        s.height = 200;
        s.richText = true;
        s.color = Color::white();
        return TextLayout::Layout(s);
    };
    // The width of a lone "x" is the yardstick: a tag that was read adds nothing to it, a tag left
    // as text makes the line wider.
    const float plainWidth = layOut("x").preferredSize.x;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.tag);
        auto layout = layOut(row.tag + "x");
        ASSERT_FALSE(layout.quads.empty());
        if (row.colour) {
            EXPECT_FLOAT_EQ(layout.preferredSize.x, plainWidth) << "the tag is not drawn";
            // The x comes last in the text, so the last quad is the one that carries the tag's
            // colour.
            Color got = layout.quads.back().color;
            EXPECT_FLOAT_EQ(got.r, row.colour->r);
            EXPECT_FLOAT_EQ(got.g, row.colour->g);
            EXPECT_FLOAT_EQ(got.b, row.colour->b);
            EXPECT_FLOAT_EQ(got.a, row.colour->a);
        } else {
            EXPECT_GT(layout.preferredSize.x, plainWidth) << "an unread tag stays as text";
            EXPECT_EQ(layout.quads.back().color, Color::white());
        }
    }
}

}  // namespace
