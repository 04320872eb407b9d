#pragma once
#include <cstdint>

#include "sdk/core/features/FeatureRegistry.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The malls: the points mall and its pages, customer service, the payee form, and the reward
// pages' and guides' hooks into them.
struct MallsFeature {
    static constexpr const char* kId = "malls";
    // The gateway's way to the points mall (QzPointsMallModel.Show) and to its level tasks'
    // count of levels passed today (QzPointsMallModel.SetGameLevel).
    static constexpr QzSDK::Op<void(QzSDK::PageListener)> kShowPointsMall{"ShowPointsMall", "the points mall"};
    static constexpr QzSDK::Op<void(int32_t level)> kSetGameLevel{"SetGameLevel", "the points mall's level count"};

    static QzSDK::Feature Describe();
};

}  // namespace Zorvik::Marlo::QzSDKExtends
