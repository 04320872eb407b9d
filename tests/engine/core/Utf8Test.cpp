#include <gtest/gtest.h>

#include "engine/core/Utf8.h"

using namespace engine;

namespace {

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::u32string expected;
};

class Utf8DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8DecodeTest, DecodesOrReplacesEachBadByte) {
    EXPECT_EQ(utf8::Decode(GetParam().bytes), GetParam().expected);
    EXPECT_EQ(utf8::IsValid(GetParam().bytes), GetParam().expected.find(U'\uFFFD') == std::u32string::npos);
}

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

}  // namespace
