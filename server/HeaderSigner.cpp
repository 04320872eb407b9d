#include "server/HeaderSigner.h"

#include <openssl/evp.h>
#include <openssl/crypto.h>

#include <cctype>
#include <charconv>

#include "server/Protocol.h"

namespace reward_server {

namespace {

std::string TextMember(const nlohmann::json& obj, const char* key) {
    auto it = obj.find(key);
    return it != obj.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool SameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

std::string HeaderSigner::UrlEncode(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (unsigned char c : text) {
        bool safe = (c < 128 && std::isalnum(c)) || c == '-' || c == '_' || c == '.' || c == '!' || c == '*' ||
                    c == '(' || c == ')' || c == ' ';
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

std::string HeaderSigner::Md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    bool ok = ctx && EVP_DigestInit_ex(ctx, EVP_md5(), nullptr) == 1 &&
              EVP_DigestUpdate(ctx, bytes.data(), bytes.size()) == 1 && EVP_DigestFinal_ex(ctx, digest, &size) == 1;
    EVP_MD_CTX_free(ctx);
    if (!ok) return {};
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < size; ++i) {
        out.push_back(hex[digest[i] >> 4]);
        out.push_back(hex[digest[i] & 15]);
    }
    return out;
}

std::string HeaderSigner::Sign(const std::string& userId, const std::string& deviceId, const std::string& ts) const {
    std::string plain = std::string(protocol::kSignLabelUserId) + userId + protocol::kSignLabelDeviceId + deviceId +
                        protocol::kSignLabelTime + ts + protocol::kSignLabelSecret + secret_;
    return Md5Hex(UrlEncode(plain));
}

SignCheck HeaderSigner::Check(const nlohmann::json& header, int64_t nowSeconds) const {
    if (!header.is_object()) return SignCheck::Bad;
    auto ts = header.find(protocol::kHeaderTime);
    auto sign = header.find(protocol::kHeaderSign);
    if (ts == header.end() || !ts->is_string() || sign == header.end() || !sign->is_string()) return SignCheck::Bad;
    const std::string& tsText = ts->get_ref<const std::string&>();
    int64_t seconds = 0;
    if (tsText.empty() || tsText.size() > 18) return SignCheck::Bad;
    auto [end, ec] = std::from_chars(tsText.data(), tsText.data() + tsText.size(), seconds);
    // Decimal digits only, without a sign or a leading zero: one time has one text, so one claim
    // has one signature.
    if (ec != std::errc() || end != tsText.data() + tsText.size() || tsText[0] == '-' ||
        (tsText[0] == '0' && tsText.size() > 1))
        return SignCheck::Bad;
    std::string expected =
        Sign(TextMember(header, protocol::kHeaderUserId), TextMember(header, protocol::kHeaderDeviceId), tsText);
    if (expected.empty() || !SameText(expected, sign->get_ref<const std::string&>())) return SignCheck::Bad;
    int64_t skew = nowSeconds - seconds;
    if (skew > protocol::kSignWindowSeconds || skew < -protocol::kSignWindowSeconds) return SignCheck::Stale;
    return SignCheck::Good;
}

nlohmann::json HeaderSigner::Signed(nlohmann::json header, int64_t nowSeconds) const {
    std::string ts = std::to_string(nowSeconds);
    header[protocol::kHeaderTime] = ts;
    header[protocol::kHeaderSign] =
        Sign(TextMember(header, protocol::kHeaderUserId), TextMember(header, protocol::kHeaderDeviceId), ts);
    return header;
}

}  // namespace reward_server
