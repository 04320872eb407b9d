#pragma once
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// HMAC-SHA256 (RFC 2104 over SHA-256), OpenSSL's, shared by the shopping-campaign request of
// the client and the local stand-in that checks it.
namespace wire {

using HmacSha256Digest = std::array<std::uint8_t, 32>;

inline HmacSha256Digest HmacSha256(std::string_view key, std::string_view message) {
    HmacSha256Digest out{};
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(message.data()),
         message.size(), out.data(), &length);
    return out;
}

// Two lower-case hexadecimal digits a byte, 64 in all.
inline std::string HmacSha256Hex(std::string_view key, std::string_view message) {
    static constexpr char hex[] = "0123456789abcdef";
    HmacSha256Digest digest = HmacSha256(key, message);
    std::string text;
    text.reserve(digest.size() * 2);
    for (std::uint8_t b : digest) {
        text.push_back(hex[b >> 4]);
        text.push_back(hex[b & 0x0F]);
    }
    return text;
}

}  // namespace wire
