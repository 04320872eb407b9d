#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace Zorvik::Marlo::QzSDK {

// One coin system of the native coin ledger, as the ledger describes it.
struct PellworthCoinConfig {
    std::string configName;
    std::string icon;  // URL
    std::string sysCode;
    int32_t withdrawAble = 0;
    double convertCoin = 0;  // value of one coin

    // Total: nullopt when the value is not an object or a member has the wrong type; absent
    // members keep their defaults.
    static std::optional<PellworthCoinConfig> FromJson(const nlohmann::json& json);
};

}  // namespace Zorvik::Marlo::QzSDK
