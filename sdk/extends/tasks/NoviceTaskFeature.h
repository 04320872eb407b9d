#pragma once
#include "sdk/core/features/FeatureRegistry.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The novice task: the gateway's opener, the reward and card pages' hooks into its model and
// the extension reports.
struct NoviceTaskFeature {
    static constexpr const char* kId = "novice-task";
    // The gateway's opener of the novice-task reward page (NoviceTaskModel.Show).
    static constexpr QzSDK::Op<void(QzSDK::PageListener)> kOpenNoviceTask{"OpenNoviceTask", "the novice task"};

    static QzSDK::Feature Describe();
};

}  // namespace Zorvik::Marlo::QzSDKExtends
