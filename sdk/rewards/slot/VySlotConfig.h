#pragma once
#include <vector>

#include "sdk/rewards/claims/VyAward.h"

namespace Zorvik::Marlo::QzSDK {

// The slot's picture list: one award per reel position.
struct VySlotConfig {
    std::vector<VyAward> awards;
};

}  // namespace Zorvik::Marlo::QzSDK
