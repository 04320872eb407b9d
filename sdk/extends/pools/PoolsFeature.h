#pragma once
#include "sdk/core/features/FeatureRegistry.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The reward pools, as far as this build has them: the withdraw-record page (bonus pool and
// the other sources), the bonus pool's rule page, and the bonus-pool record that the score
// state asks for at login.
struct PoolsFeature {
    static constexpr const char* kId = "pools";
    static QzSDK::Feature Describe();
};

}  // namespace Zorvik::Marlo::QzSDKExtends
