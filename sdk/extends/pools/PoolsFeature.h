#pragma once
#include "sdk/core/features/FeatureRegistry.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The reward pools: the bonus pool (record, page, entrance rows), the withdraw-record page
// (bonus pool and the other sources), the bonus pool's rule page and the daily bonus's page.
struct PoolsFeature {
    static constexpr const char* kId = "pools";
    // The game's bonus-pool opening: the click report, the guide mask hidden, the page.
    static constexpr QzSDK::Op<void()> kOpenBonusPool{"OpenBonusPool", "the bonus pool"};
    static QzSDK::Feature Describe();
};

}  // namespace Zorvik::Marlo::QzSDKExtends
