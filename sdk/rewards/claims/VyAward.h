#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Zorvik::Marlo::QzSDK {

// One award of a reward record.
struct VyAward {
    std::string id;
    std::string sysCode;  // coin system of the award
    std::string sysName;
    std::string sysIcon;  // icon URL of the coin system
    std::string coinCode;
    std::string coinRuleName;
    double amount = 0;
    int32_t doubles = 0;  // 1: may still be doubled

    // Total: false when the value is not an object or a member has the wrong type.
    static bool Read(const nlohmann::json& json, VyAward& out);
};

}  // namespace Zorvik::Marlo::QzSDK
