#include <gtest/gtest.h>

#include <cctype>
#include <chrono>

#include "protocol/Coins.h"
#include "server/HeaderSigner.h"
#include "server/Protocol.h"
#include "tests/support/RewardServerFixture.h"

namespace {

using engine::test::RewardServerFixture;
using nlohmann::json;
using reward_server::HeaderSigner;
namespace protocol = reward_server::protocol;

int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

TEST(HeaderSignerTest, EncodingAndDigestFollowTheProtocolText) {
    EXPECT_EQ(HeaderSigner::UrlEncode("aZ09-_.!*() "), "aZ09-_.!*() ");
    EXPECT_EQ(HeaderSigner::UrlEncode("userId=1&key=x/y"), "userId%3D1%26key%3Dx%2Fy");
    EXPECT_EQ(HeaderSigner::UrlEncode("\xC3\xA9"), "%C3%A9");  // a two-byte letter: two escapes
    EXPECT_EQ(HeaderSigner::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(HeaderSigner::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The plain text is encoded before hashing.
    HeaderSigner signer("s");
    EXPECT_EQ(signer.Sign("1", "d", "2"), HeaderSigner::Md5Hex("userId%3D1%26deviceId%3Dd%26ts%3D2%26key%3Ds"));
}

class SignedHeaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        login = fx.LoginDevice("desk-sign");
        ASSERT_TRUE(login.ok);
        header = json::parse(login.adHeader);
    }
    RewardServerFixture::HttpReply Verify(const std::string& adHeader) {
        return fx.Post(protocol::kHeaderVerifyPath, "", adHeader);
    }

    RewardServerFixture fx;
    RewardServerFixture::Login login;
    json header;
};

TEST_F(SignedHeaderTest, SignedRouteChecksSignatureAndTime) {
    const int64_t now = NowSeconds();
    HeaderSigner right(protocol::kDefaultSignSecret);
    HeaderSigner wrong("not-the-secret");
    json tampered = right.Signed(header, now);
    tampered[protocol::kHeaderSign] = std::string(32, '0');
    json numericTime = header;
    numericTime[protocol::kHeaderTime] = now;
    numericTime[protocol::kHeaderSign] = right.Sign(header["userId"].get<std::string>(), header["deviceId"].get<std::string>(), std::to_string(now));
    json upperSign = right.Signed(header, now);
    std::string s = upperSign[protocol::kHeaderSign];
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    upperSign[protocol::kHeaderSign] = s;

    struct Case {
        const char* name;
        std::string header;
        int status;
        int code;
    };
    const std::vector<Case> cases = {
        {"good", right.Signed(header, now).dump(), 200, 0},
        {"good, near the window's edge", right.Signed(header, now - protocol::kSignWindowSeconds + 5).dump(), 200, 0},
        {"wrong secret", wrong.Signed(header, now).dump(), 200, protocol::kBadSignature},
        {"stale time", right.Signed(header, now - protocol::kSignWindowSeconds - 5).dump(), 200,
         protocol::kStaleSignature},
        {"time far ahead", right.Signed(header, now + protocol::kSignWindowSeconds + 5).dump(), 200,
         protocol::kStaleSignature},
        {"not signed", login.adHeader, 200, protocol::kBadSignature},
        {"sign changed", tampered.dump(), 200, protocol::kBadSignature},
        {"time not text", numericTime.dump(), 200, protocol::kBadSignature},
        {"sign in upper case", upperSign.dump(), 200, protocol::kBadSignature},
        {"not JSON", "userId=1;sign=abc", 401, protocol::kUnauthorized},
    };
    for (const auto& c : cases) {
        auto reply = Verify(c.header);
        EXPECT_EQ(reply.status, c.status) << c.name;
        EXPECT_EQ(reply.json.value("code", -1), c.code) << c.name;
        if (c.code == 0) {
            EXPECT_EQ(reply.json["data"]["userId"], login.userId) << c.name;
        }
    }
}

TEST_F(SignedHeaderTest, SignedHeaderStillWorksOnUnsignedRoutes) {
    json signedHeader = HeaderSigner(protocol::kDefaultSignSecret).Signed(header, NowSeconds());
    auto reply = fx.Post(protocol::kCoinConfigListPath, "", signedHeader.dump());
    EXPECT_EQ(reply.json.value("code", -1), 0);
}

TEST(SignedHeaderSecretTest, ServerUsesTheSecretSetting) {
    reward_server::ServerOptions options;
    options.signSecret = "test-secret";
    RewardServerFixture fx(options);
    auto login = fx.LoginDevice("desk-secret");
    ASSERT_TRUE(login.ok);
    json header = json::parse(login.adHeader);
    const int64_t now = NowSeconds();
    auto custom = fx.Post(protocol::kHeaderVerifyPath, "", HeaderSigner("test-secret").Signed(header, now).dump());
    EXPECT_EQ(custom.json.value("code", -1), 0);
    auto byDefault =
        fx.Post(protocol::kHeaderVerifyPath, "", HeaderSigner(protocol::kDefaultSignSecret).Signed(header, now).dump());
    EXPECT_EQ(byDefault.json.value("code", -1), protocol::kBadSignature);
}

}  // namespace
