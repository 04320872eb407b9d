#include <gtest/gtest.h>

#include "engine/core/Statics.h"
#include "sdk/core/startup/DoubleExtensions.h"
#include "sdk/core/startup/FrameConst.h"

using namespace Zorvik::Marlo::QzSDK;

namespace {

struct FormatCase {
    double amount;
    const char* expected;
};

class CurrencyStringTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(CurrencyStringTest, PicksTheTierAndCutsWithoutDroppingACent) {
    EXPECT_EQ(DoubleExtensions::ToCurrencyString(GetParam().amount, false), GetParam().expected) << GetParam().amount;
}

INSTANTIATE_TEST_SUITE_P(
    Tiers, CurrencyStringTest,
    ::testing::Values(FormatCase{0.0005, "0"}, FormatCase{-3, "-3"}, FormatCase{0, "0"},
                      FormatCase{0.001, "0.001"}, FormatCase{0.0095, "0.009"}, FormatCase{0.01, "0.01"},
                      FormatCase{0.29, "0.29"},  // a naive cut gives 0.28
                      FormatCase{2.01, "2.01"},  // ... and 2.00
                      FormatCase{0.5, "0.50"}, FormatCase{5, "5.00"}, FormatCase{999.999, "999.99"}, FormatCase{1000, "1.00K"},
                      FormatCase{1150, "1.15K"},  // ... and 1.14K
                      FormatCase{1500, "1.50K"}, FormatCase{999999, "999.99K"}, FormatCase{1e6, "1.00M"},
                      FormatCase{2.5e9, "2.50B"}, FormatCase{7.777e12, "7.77T"}, FormatCase{3e15, "3.00P"},
                      FormatCase{1.234e18, "1.23E"}));

TEST(DoubleExtensionsTest, IdrStyleOnlyWhenAdjustedForAnIdrAccount) {
    engine::ResetStatics();
    EXPECT_EQ(DoubleExtensions::ToIDRString(0.5), "0");
    EXPECT_EQ(DoubleExtensions::ToIDRString(1), "1");
    EXPECT_EQ(DoubleExtensions::ToIDRString(999999.9), "999.999");
    EXPECT_EQ(DoubleExtensions::ToIDRString(1e6), "1Jt");
    EXPECT_EQ(DoubleExtensions::ToIDRString(1.55e6), "1,55Jt");
    EXPECT_EQ(DoubleExtensions::ToIDRString(2.01e9), "2,01M");

    EXPECT_EQ(DoubleExtensions::ToCurrencyString(15000, true), "15.00K");  // no login yet
    LoginInfo login;
    login.accountDto.currency = "IDR";
    FrameConst::loginInfo = login;
    EXPECT_EQ(DoubleExtensions::ToCurrencyString(15000, true), "15.000");
    EXPECT_EQ(DoubleExtensions::ToCurrencyString(15000, false), "15.00K");
    engine::ResetStatics();
}

TEST(DoubleExtensionsTest, ParsesServerAmountsWhateverTheDeviceLocale) {
    EXPECT_DOUBLE_EQ(DoubleExtensions::ParseToDouble("1,234.5"), 1234.5);
    EXPECT_DOUBLE_EQ(DoubleExtensions::ParseToDouble("0.29"), 0.29);
    EXPECT_DOUBLE_EQ(DoubleExtensions::ParseToDouble("-2"), -2);
    EXPECT_FALSE(DoubleExtensions::TryParseToDouble("12abc"));
    EXPECT_FALSE(DoubleExtensions::TryParseToDouble(""));
    EXPECT_FALSE(DoubleExtensions::TryParseToDouble("nan"));
    EXPECT_EQ(DoubleExtensions::ParseToDouble("not a number"), 0);
}

}  // namespace
