#include "sdk/core/startup/HeaderUtils.h"

#include <openssl/evp.h>

#include <chrono>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "foundation/ClockUtil.h"
#include "protocol/JsonDepth.h"
#include "sdk/core/startup/FrameConst.h"

namespace Zorvik::Marlo::QzSDK {

namespace {
std::string secretOverride;
engine::StaticReset resetSecret([] { secretOverride.clear(); });

bool IsSafe(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '!' || c == '*' || c == '(' || c == ')';
}
}  // namespace

std::string HeaderUtils::secret() {
    if (!secretOverride.empty()) return secretOverride;
    if (const char* env = std::getenv("REWARD_SIGN_SECRET"); env && *env) return env;
    return kDefaultSecret;
}

void HeaderUtils::SetSecret(std::string s) { secretOverride = std::move(s); }

int64_t HeaderUtils::SigningSeconds() {
    if (ClockUtil::synchronised()) return ClockUtil::GetRealDateTimeStamp();
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::string HeaderUtils::UrlEncode(const std::string& str) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(str.size());
    for (unsigned char c : str) {
        if (IsSafe(c) || c == ' ') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string HeaderUtils::ToMD5(const std::string& str) {
    std::string encoded = UrlEncode(str);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(encoded.data(), encoded.size(), digest, &length, EVP_md5(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

void HeaderUtils::ChangeHeader() {
    const auto& header = FrameConst::AdHeader();
    if (!header) return;
    // The header keeps its members in their order: the time and sign are set in place, or
    // appended when new.
    nlohmann::ordered_json json;
    if (protocol::JsonTextAdmissible(*header)) json = nlohmann::ordered_json::parse(*header, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Warning("advert header is not a JSON object; left unsigned");
        return;
    }
    auto text = [&](const char* member) -> std::string {
        auto it = json.find(member);
        return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    std::string time = std::to_string(SigningSeconds());
    std::string plain = "userId=" + text(kFirstSignedMember) + "&deviceId=" + text(kSecondSignedMember) +
                        "&ts=" + time + "&key=" + secret();
    json[kTimeMember] = time;
    json[kSignMember] = ToMD5(plain);
    FrameConst::SetAdHeader(json.dump());
}

}  // namespace Zorvik::Marlo::QzSDK
