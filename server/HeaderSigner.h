#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace reward_server {

enum class SignCheck { Good, Bad, Stale };

// The signed advert header: a digest over the header's user id, device id, time and a secret,
// checked against the server's clock.
class HeaderSigner {
public:
    explicit HeaderSigner(std::string secret) : secret_(std::move(secret)) {}

    // The protocol's own functions (protocol/Signing.h), which the client signs with too.
    static std::string UrlEncode(std::string_view text);
    static std::string Md5Hex(std::string_view bytes);

    // The sign member for a header's identity values and time text.
    std::string Sign(const std::string& userId, const std::string& deviceId, const std::string& ts) const;
    // Checks the header object's time and sign members against the server's clock (seconds).
    SignCheck Check(const nlohmann::json& header, int64_t nowSeconds) const;
    // Adds fresh time and sign members (tests and tools sign the way the client does).
    nlohmann::json Signed(nlohmann::json header, int64_t nowSeconds) const;

private:
    std::string secret_;
};

}  // namespace reward_server
