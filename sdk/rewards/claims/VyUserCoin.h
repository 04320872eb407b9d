#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Zorvik::Marlo::QzSDK {

// The coin account after an award.
struct VyUserCoin {
    std::string sysCode;
    std::string prdId;
    std::string deviceId;
    double coin = 0;  // balance
    double totalAdd = 0;

    static bool Read(const nlohmann::json& json, VyUserCoin& out);
};

}  // namespace Zorvik::Marlo::QzSDK
