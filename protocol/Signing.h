#pragma once
#include <openssl/evp.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

// The signed advert header (server/PROTOCOL.md, "Signed header"): the client signs, the local
// server checks, both with these functions. The MD5 is OpenSSL's EVP, called inline, so the
// `protocol` target links OpenSSL::Crypto for its users.
namespace wire {

// plain = label + userId + label + deviceId + label + ts + label + secret.
inline constexpr const char* kSignLabelUserId = "userId=";
inline constexpr const char* kSignLabelDeviceId = "&deviceId=";
inline constexpr const char* kSignLabelTime = "&ts=";
inline constexpr const char* kSignLabelSecret = "&key=";

// The secret is a setting: this environment variable, else the default.
inline constexpr const char* kSignSecretSetting = "REWARD_SIGN_SECRET";
inline constexpr const char* kDefaultSignSecret = "qz-reward-sign-7Hk2pW9x";
// How far the time member may be from the server's clock, either way.
inline constexpr std::int64_t kSignWindowSeconds = 300;

// The secret setting's value now: the environment variable when set and not empty, else the
// default.
inline std::string SignSecret() {
    const char* value = std::getenv(kSignSecretSetting);
    return value && *value ? std::string(value) : std::string(kDefaultSignSecret);
}

// Form-URL escape: ASCII letters, digits and -_.!*() stay, a space stays a space, every other
// byte becomes %XX in upper case.
inline std::string UrlEncode(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                    c == '_' || c == '.' || c == '!' || c == '*' || c == '(' || c == ')' || c == ' ';
        if (safe) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

// 32 lower-case hex digits of the MD5 of the bytes; empty when the digest is not available
// (an OpenSSL without MD5), which no check accepts.
inline std::string Md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr) != 1) return {};
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (unsigned int i = 0; i < size; ++i) {
        out.push_back(hex[digest[i] >> 4]);
        out.push_back(hex[digest[i] & 15]);
    }
    return out;
}

// The text the signature is taken over.
inline std::string SignPlain(std::string_view userId, std::string_view deviceId, std::string_view ts,
                             std::string_view secret) {
    std::string plain;
    plain.append(kSignLabelUserId).append(userId);
    plain.append(kSignLabelDeviceId).append(deviceId);
    plain.append(kSignLabelTime).append(ts);
    plain.append(kSignLabelSecret).append(secret);
    return plain;
}

// The sign member for a header's user id, device id and time text: MD5 of the encoded plain.
inline std::string Sign(std::string_view userId, std::string_view deviceId, std::string_view ts,
                        std::string_view secret) {
    return Md5Hex(UrlEncode(SignPlain(userId, deviceId, ts, secret)));
}

}  // namespace wire
