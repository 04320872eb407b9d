#include "sdk/core/startup/HeaderUtils.h"

#include <chrono>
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
}  // namespace

std::string HeaderUtils::secret() {
    if (!secretOverride.empty()) return secretOverride;
    return wire::SignSecret();
}

void HeaderUtils::SetSecret(std::string s) { secretOverride = std::move(s); }

int64_t HeaderUtils::SigningSeconds() {
    if (ClockUtil::synchronised()) return ClockUtil::GetRealDateTimeStamp();
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::string HeaderUtils::UrlEncode(const std::string& str) { return wire::UrlEncode(str); }

std::string HeaderUtils::ToMD5(const std::string& str) { return wire::Md5Hex(wire::UrlEncode(str)); }

void HeaderUtils::ChangeHeader() {
    const auto& header = FrameConst::AdHeader();
    if (!header) return;
    // The header keeps its members in their order: the time and sign are set in place, or
    // appended when new.
    nlohmann::ordered_json json;
    if (wire::JsonTextAdmissible(*header)) json = nlohmann::ordered_json::parse(*header, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Warning("advert header is not a JSON object; left unsigned");
        return;
    }
    auto text = [&](const char* member) -> std::string {
        auto it = json.find(member);
        return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    std::string time = std::to_string(SigningSeconds());
    std::string sign = wire::Sign(text(kFirstSignedMember), text(kSecondSignedMember), time, secret());
    json[kTimeMember] = time;
    json[kSignMember] = sign;
    FrameConst::SetAdHeader(json.dump());
}

}  // namespace Zorvik::Marlo::QzSDK
