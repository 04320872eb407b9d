#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Statics.h"
#include "foundation/ClockUtil.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/core/startup/HeaderUtils.h"

using namespace Zorvik::Marlo::QzSDK;

namespace {

class HeaderUtilsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::ResetStatics(); }
    void TearDown() override { engine::ResetStatics(); }
};

TEST_F(HeaderUtilsTest, UrlEncodeEscapesUpperCaseAndKeepsSpaces) {
    EXPECT_EQ(HeaderUtils::UrlEncode("a b=c&d"), "a b%3Dc%26d");
    EXPECT_EQ(HeaderUtils::UrlEncode("é"), "%C3%A9");  // two escapes for a two-byte letter
    EXPECT_EQ(HeaderUtils::UrlEncode("Az09-_.!*()"), "Az09-_.!*()");
}

TEST_F(HeaderUtilsTest, ToMD5IsThe32DigitDigestOfTheEncodedText) {
    EXPECT_EQ(HeaderUtils::ToMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    // The digest is taken over the encoded text: "a=b" is hashed as "a%3Db".
    EXPECT_EQ(HeaderUtils::ToMD5("a=b"), "b8109027f4ba0c1e912cfddf657760fe");
    EXPECT_EQ(HeaderUtils::ToMD5("x").size(), 32u);
}

TEST_F(HeaderUtilsTest, ChangeHeaderSignsWithTheServerClockAndIsStableWithinASecond) {
    HeaderUtils::ChangeHeader();  // no header: nothing happens
    EXPECT_FALSE(FrameConst::AdHeader());

    ClockUtil::SetServerTime(1'700'000'000'000);
    FrameConst::SetAdHeader(R"({"userId":"12","deviceId":"desk-1","token":"t0k3n","ts":"1"})");
    HeaderUtils::ChangeHeader();
    auto first = nlohmann::json::parse(*FrameConst::AdHeader());
    EXPECT_EQ(first["ts"], "1700000000");
    EXPECT_EQ(first["token"], "t0k3n");
    std::string expected =
        HeaderUtils::ToMD5("userId=12&deviceId=desk-1&ts=1700000000&key=" + std::string(HeaderUtils::kDefaultSecret));
    EXPECT_EQ(first["sign"], expected);
    // Members keep their order: the time is rewritten in place, the sign appended.
    EXPECT_EQ(FrameConst::AdHeader()->rfind(R"({"userId":"12","deviceId":"desk-1","token":"t0k3n","ts":"1700000000","sign":")", 0),
              0u)
        << *FrameConst::AdHeader();
    HeaderUtils::ChangeHeader();
    EXPECT_EQ(nlohmann::json::parse(*FrameConst::AdHeader())["sign"], expected);
}

TEST_F(HeaderUtilsTest, SecretIsASettingAndAHeaderThatIsNotJsonIsLeftAlone) {
    ClockUtil::SetServerTime(1'700'000'000'000);
    FrameConst::SetAdHeader(R"({"userId":"1","deviceId":"d"})");
    HeaderUtils::SetSecret("other");
    HeaderUtils::ChangeHeader();
    EXPECT_EQ(nlohmann::json::parse(*FrameConst::AdHeader())["sign"],
              HeaderUtils::ToMD5("userId=1&deviceId=d&ts=1700000000&key=other"));

    FrameConst::SetAdHeader("plain-token");
    HeaderUtils::ChangeHeader();
    EXPECT_EQ(*FrameConst::AdHeader(), "plain-token");
}

}  // namespace
