#pragma once
#include <cstdint>
#include <vector>

#include "sdk/rewards/claims/VyAward.h"

namespace Zorvik::Marlo::QzSDK {

// The seven-day sign-in state: today's position, whether today is claimed, the day awards.
struct VySignConfig {
    int32_t currentDay = 0;
    int32_t checkedToday = 0;  // 1: today's award claimed
    std::vector<VyAward> awards;
};

}  // namespace Zorvik::Marlo::QzSDK
