#pragma once
#include "sdk/core/features/FeatureRegistry.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The new lucky wheel: its page, the gateway's way in after a level and its entrance row.
struct NewWheelFeature {
    static constexpr const char* kId = "new-lucky-wheel";
    // QzNewWheelModel.Show with the gateway's guide listener.
    static constexpr QzSDK::Op<void(QzSDK::PageListener)> kOpenSlot{"OpenSlot", "the new lucky wheel"};

    static QzSDK::Feature Describe();
};

}  // namespace Zorvik::Marlo::QzSDKExtends
