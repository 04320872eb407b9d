#pragma once
#include <cstdint>
#include <string>

namespace Zorvik::Marlo::QzSDK {

// One award of a mini-game's list (a slot picture, a wheel segment, a sign-in day).
struct VyAward {
    std::string id;
    std::string sysCode;  // coin system of the award
    std::string sysName;
    std::string sysIcon;  // icon URL of the coin system
    std::string coinCode;
    std::string coinRuleName;
    double amount = 0;
    int32_t doubles = 0;  // 1: may still be doubled
};

}  // namespace Zorvik::Marlo::QzSDK
