#include "protocol/Signing.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// Fixed vectors: the client and the local server both sign with these functions, so a change to
// an escape, a label, the digest or the default secret must show up here.
TEST(SigningTest, UrlEncodeKeepsTheSafeSetAndEscapesEveryOtherByteInUpperCase) {
    struct Case {
        const char* text;
        const char* encoded;
    };
    const std::vector<Case> cases = {
        {"", ""},
        {"Az09-_.!*()", "Az09-_.!*()"},
        {"a b", "a b"},  // a space stays a space, never '+'
        {"a b=c&d", "a b%3Dc%26d"},
        {"userId=1&key=x/y", "userId%3D1%26key%3Dx%2Fy"},
        {"\xC3\xA9", "%C3%A9"},  // a two-byte letter: two escapes
        {"~+%", "%7E%2B%25"},
        {"\x7F\xFF", "%7F%FF"},
    };
    for (const auto& c : cases) EXPECT_EQ(wire::UrlEncode(c.text), c.encoded) << c.text;
    EXPECT_EQ(wire::UrlEncode(std::string("a\0b", 3)), "a%00b");
}

TEST(SigningTest, Md5HexIsThirtyTwoLowerCaseDigits) {
    EXPECT_EQ(wire::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(wire::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(wire::Md5Hex("a%3Db"), "b8109027f4ba0c1e912cfddf657760fe");
}

TEST(SigningTest, SignIsTheDigestOfTheEncodedLabelledPlainText) {
    EXPECT_EQ(wire::SignPlain("12", "desk-1", "1700000000", wire::kDefaultSignSecret),
              "userId=12&deviceId=desk-1&ts=1700000000&key=qz-reward-sign-7Hk2pW9x");
    EXPECT_EQ(wire::Sign("12", "desk-1", "1700000000", wire::kDefaultSignSecret), "c91b8faa3c8a921e65a7f406af5b9e77");
    // Absent identity values add nothing; the secret is encoded like the rest.
    EXPECT_EQ(wire::Sign("", "", "5", "s p"), "4b6d3d22b6eff847302b089254928557");
    EXPECT_NE(wire::Sign("12", "desk-1", "1700000000", "other"), wire::Sign("12", "desk-1", "1700000000", wire::kDefaultSignSecret));
}

class SignSecretTest : public ::testing::Test {
protected:
    SignSecretTest() {
        if (const char* value = std::getenv(wire::kSignSecretSetting)) saved = value;
    }
    ~SignSecretTest() override {
        if (saved) setenv(wire::kSignSecretSetting, saved->c_str(), 1);
        else unsetenv(wire::kSignSecretSetting);
    }
    std::optional<std::string> saved;
};

TEST_F(SignSecretTest, TheSettingWinsWhenSetAndNotEmpty) {
    unsetenv(wire::kSignSecretSetting);
    EXPECT_EQ(wire::SignSecret(), wire::kDefaultSignSecret);
    setenv(wire::kSignSecretSetting, "", 1);
    EXPECT_EQ(wire::SignSecret(), wire::kDefaultSignSecret);
    setenv(wire::kSignSecretSetting, "from-the-setting", 1);
    EXPECT_EQ(wire::SignSecret(), "from-the-setting");
}

}  // namespace
