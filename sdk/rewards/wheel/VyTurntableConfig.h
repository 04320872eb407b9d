#pragma once
#include <vector>

#include "sdk/rewards/claims/VyAward.h"

namespace Zorvik::Marlo::QzSDK {

// The lucky wheel's segments, one award each.
struct VyTurntableConfig {
    std::vector<VyAward> awards;
};

}  // namespace Zorvik::Marlo::QzSDK
