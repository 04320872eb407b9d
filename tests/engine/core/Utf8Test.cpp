/*
 * Checks the utf8 helpers: decoding with replacement of bad bytes, validation, encoding, and
 * cutting or counting by code point. The parameterized test gives each byte string to both Decode
 * and IsValid, so the two must agree on what is malformed.
 */
#include <gtest/gtest.h>

#include "engine/core/Utf8.h"

using namespace engine;

namespace {

struct DecodeCase {
    // Becomes the test's name suffix, so it must be unique and hold only characters GoogleTest
    // accepts there.
    const char* name;
    std::string bytes;
    std::u32string expected;
};

class Utf8DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8DecodeTest, DecodesOrReplacesEachBadByte) {
    EXPECT_EQ(utf8::Decode(GetParam().bytes), GetParam().expected);
    // Validity is derived from the expected text, so a case whose input properly encodes U+FFFD
    // itself would not fit this table.
    EXPECT_EQ(utf8::IsValid(GetParam().bytes), GetParam().expected.find(U'\uFFFD') == std::u32string::npos);
}

// Each bad byte gives its own U+FFFD: the cut-off E0 B8 gives two, the surrogate ED A0 80 three.
// The literal before "b" is split because the hex escape would otherwise take the b as a digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8DecodeTest,
    ::testing::Values(DecodeCase{"Ascii", "Pop!", U"Pop!"}, DecodeCase{"Cyrillic", "Лоп", U"Лоп"},
                      DecodeCase{"Thai", "ป๊อป", U"ป๊อป"}, DecodeCase{"Emoji", "\xF0\x9F\x8E\x88", U"\U0001F388"},
                      DecodeCase{"StrayContinuation", "a\x80" "b", U"a\uFFFDb"},
                      DecodeCase{"Truncated", "a\xE0\xB8", U"a\uFFFD\uFFFD"},
                      DecodeCase{"Overlong", "\xC0\xAF", U"\uFFFD\uFFFD"},
                      DecodeCase{"Surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"}),
    [](const auto& info) { return info.param.name; });

TEST(Utf8Test, EncodeRoundTrips) {
    std::u32string text = U"R$5 · Лопай · ป๊อป · \U0001F388";
    EXPECT_EQ(utf8::Decode(utf8::Encode(text)), text);
}

// Cuts keep whole letters: a byte cut of "Иван" after two bytes leaves one letter, of Thai
// after two bytes half of one.
TEST(Utf8Test, FirstAndLastCutAtCodePoints) {
    struct Case {
        const char* name;
        std::string text;
        size_t n;
        std::string first, last;
    };
    const Case cases[] = {
        {"ascii", "abcdef", 2, "ab", "ef"},
        {"cyrillic", "Иван", 2, "Ив", "ан"},
        {"thai", "สมชาย", 2, "สม", "าย"},
        {"emoji", "a\U0001F388b\U0001F389", 2, "a\U0001F388", "b\U0001F389"},
        {"shorter than n", "Я", 2, "Я", "Я"},
        {"exactly n", "ยา", 2, "ยา", "ยา"},
        {"nothing", "abc", 0, "", ""},
        {"empty", "", 3, "", ""},
        {"stray continuations stay with the byte before", "\x80\x80z", 1, "\x80\x80", "z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utf8::First(c.text, c.n), c.first);
        EXPECT_EQ(utf8::Last(c.text, c.n), c.last);
        // Only valid input promises a valid cut; the stray continuation case is exempt.
        EXPECT_TRUE(utf8::IsValid(std::string(utf8::First(c.text, c.n))) || !utf8::IsValid(c.text));
    }
    // Counts are code points, not bytes: these 4 letters take 8 bytes, the 5 Thai ones 15.
    EXPECT_EQ(utf8::CodePointCount("Иван"), 4u);
    EXPECT_EQ(utf8::CodePointCount("สมชาย"), 5u);
}

}  // namespace
