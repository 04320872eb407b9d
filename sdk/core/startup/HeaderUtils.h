#pragma once
#include <cstdint>
#include <string>

#include "protocol/Headers.h"
#include "protocol/Signing.h"

namespace Zorvik::Marlo::QzSDK {

// Signs the advert header for the claims the server must trust: a fresh time and an MD5 digest
// over two identity values of the header, that time and a secret (the server recomputes it
// with the same protocol function).
class HeaderUtils {
public:
    // Header members read and written by the signing.
    static constexpr const char* kFirstSignedMember = wire::kHeaderUserId;
    static constexpr const char* kSecondSignedMember = wire::kHeaderDeviceId;
    static constexpr const char* kTimeMember = wire::kHeaderTime;
    static constexpr const char* kSignMember = wire::kHeaderSign;
    static constexpr const char* kDefaultSecret = wire::kDefaultSignSecret;

    // Rewrites FrameConst's advert header with fresh time and sign members; nothing when the
    // header is absent or not a JSON object (it is then left as it is).
    static void ChangeHeader();
    // 32 lower-case hex digits: MD5 of the UTF-8 bytes of UrlEncode(str).
    static std::string ToMD5(const std::string& str);
    // Form-URL escaping of every character outside the safe set, with upper-case escapes;
    // a space stays a space.
    static std::string UrlEncode(const std::string& str);

    // The signing secret is a setting (REWARD_SIGN_SECRET, else the default), never a literal
    // in the signing code; the server reads the same setting.
    static std::string secret();
    static void SetSecret(std::string secret);
    // Seconds used for the time member: the server clock once synchronised, else the device's.
    static int64_t SigningSeconds();
};

}  // namespace Zorvik::Marlo::QzSDK
