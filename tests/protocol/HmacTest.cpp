#include "protocol/Hmac.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Bytes(size_t n, char c) { return std::string(n, c); }

std::string FromHex(const std::string& hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

// RFC 4231's HMAC-SHA-256 test cases (case 5, a truncated output, is left out).
TEST(HmacTest, TheRfc4231VectorsHold) {
    struct Case {
        std::string key, data, mac;
    };
    const std::string big = Bytes(131, '\xaa');
    for (const Case& c : {
             Case{Bytes(20, '\x0b'), "Hi There", "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
             Case{"Jefe", "what do ya want for nothing?",
                  "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
             Case{Bytes(20, '\xaa'), Bytes(50, '\xdd'),
                  "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
             Case{FromHex("0102030405060708090a0b0c0d0e0f10111213141516171819"), Bytes(50, '\xcd'),
                  "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
             Case{big, "Test Using Larger Than Block-Size Key - Hash Key First",
                  "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
             Case{big,
                  "This is a test using a larger than block-size key and a larger than block-size data. The key needs "
                  "to be hashed before being used by the HMAC algorithm.",
                  "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
         }) {
        EXPECT_EQ(wire::HmacSha256Hex(c.key, c.data), c.mac) << c.data.substr(0, 20);
    }
}

TEST(HmacTest, AnEmptyKeyAndMessageStillSign) {
    EXPECT_EQ(wire::HmacSha256Hex("", ""), "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
}

}  // namespace
