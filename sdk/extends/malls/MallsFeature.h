#pragma once
#include <cstdint>

#include "sdk/core/features/FeatureRegistry.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The malls, as far as this build has them: the guides' hooks into the points mall and the
// player's coin record, and customer service for the card page.
struct MallsFeature {
    static constexpr const char* kId = "malls";
    // The gateway's way to the points mall (QzPointsMallModel.Show) and to its level tasks'
    // count of levels passed today (QzPointsMallModel.SetGameLevel, not in this build yet).
    static constexpr QzSDK::Op<void(QzSDK::PageListener)> kShowPointsMall{"ShowPointsMall", "the points mall"};
    static constexpr QzSDK::Op<void(int32_t level)> kSetGameLevel{"SetGameLevel", "the points mall's level count"};

    static QzSDK::Feature Describe();
};

}  // namespace Zorvik::Marlo::QzSDKExtends
