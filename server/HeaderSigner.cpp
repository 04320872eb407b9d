/*
 * Signs advert headers and checks them by computing the signature again. Both directions take the
 * user id, device id and time text from the header, add the secret and go through the same
 * protocol function, so a header from Signed() passes Check() while its time is within the window.
 */
#include "server/HeaderSigner.h"

#include <openssl/crypto.h>

#include <charconv>

#include "server/Protocol.h"

namespace reward_server {

namespace {

// A missing or non-string id counts as empty text, alike when signing and when checking.
std::string TextMember(const nlohmann::json& obj, const char* key) {
    auto it = obj.find(key);
    return it != obj.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// CRYPTO_memcmp takes the same time wherever the texts differ, but reads equal lengths from both,
// hence the size test first.
bool SameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

std::string HeaderSigner::UrlEncode(std::string_view text) { return protocol::UrlEncode(text); }

std::string HeaderSigner::Md5Hex(std::string_view bytes) { return protocol::Md5Hex(bytes); }

std::string HeaderSigner::Sign(const std::string& userId, const std::string& deviceId, const std::string& ts) const {
    return protocol::Sign(userId, deviceId, ts, secret_);
}

SignCheck HeaderSigner::Check(const nlohmann::json& header, int64_t nowSeconds) const {
    if (!header.is_object()) return SignCheck::Bad;
    auto ts = header.find(protocol::kHeaderTime);
    auto sign = header.find(protocol::kHeaderSign);
    if (ts == header.end() || !ts->is_string() || sign == header.end() || !sign->is_string()) return SignCheck::Bad;
    const std::string& tsText = ts->get_ref<const std::string&>();
    int64_t seconds = 0;
    // Eighteen digits fit in an int64_t.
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
    // The age is judged after the signature, so Stale means a matching signature with a time too
    // far off in either direction; a difference of exactly the window is still Good.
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
